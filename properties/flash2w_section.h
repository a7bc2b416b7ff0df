// The free-water flash property model, written once for both of its forms:
// QL_PROPS_FLASH2W on its own phase variables and QL_PROPS_FLASH2W_EXT on the
// enclosing model's. Liquid 1 is the organic liquid, liquid 2 the free water,
// which holds the component WATERID alone. A form M has members of the same
// names; its phase variables (T, P, X1, X2, Y, LF1, LF2, VF, HL1, HL2, HV,
// RHOV, MWV, EFFTYPE) are own members or external references, and
// M::kParentVariables says which. The parent-variable form has no polymer
// members, names two flashes by their ordinals and orders some property
// equations differently; the form supplies its group offsets and site table.
#pragma once

#include "freewater_calls.h"

// Call sites, numbered in the order the section reaches them.
namespace ql_flash2w {
enum Site : int {
  kEqFactor1 = 1, kEqFactor2, kEqFactor3,
  kProcFactor1, kProcFactor2, kProcFactor3,
  kFlashPH, kFlashPHPol, kFlashPV, kFlashPVPol, kFlashTV, kFlashTVPol, kFlashTP, kFlashTPPol,
  kProcDensVap, kProcDensLiq2, kProcMWLiq1, kProcMWVap, kProcDensLiq1, kProcK1, kProcK2,
  kProcDensLiq1Pol, kProcK1Pol, kProcK2Pol,
  kLocEquilibrium1a, kLocEquilibrium1b, kLocFit, kLocEnthVap, kLocDensVap, kLocEnthLiq1, kLocDensLiq1,
  kLocMWLiq1, kLocEnthLiq2, kLocDensLiq2, kLocMWVap, kLocK1, kLocK2,
  kRigDensVap, kRigMWLiq1, kRigMWVap, kRigEnthVap, kRigDensLiq2, kRigEnthLiq2, kRigDensLiq1, kRigEnthLiq1,
  kRigK1, kRigK2, kRigEquilibrium1a, kRigEquilibrium1b, kRigDensLiq1Pol, kRigEnthLiq1Pol, kRigK1Pol, kRigK2Pol,
  kLast = kRigK2Pol
};
}  // namespace ql_flash2w

using QL_Flash2WSites = QL_SiteTable<ql_flash2w::kLast>;
using QL_Flash2WBinding = QL_FreeWaterBinding<ql_flash2w::kLast>;

template <class M>
class QL_Flash2WSection : QL_FreeWaterCalls<M, ql_flash2w::kLast> {
  using Base = QL_FreeWaterCalls<M, ql_flash2w::kLast>;
  using typename Base::Args;
  using Base::All;
  using Base::b_;
  using Base::comps_;
  using Base::m_;
  static constexpr bool kParent = M::kParentVariables;
  // Offsets from the first group: Phase_fractions, Required_VF, QL_Eqn3, the rest.
  enum : int { kFractions = 0, kRequired = 1, kMolarWeight = 2, kRest = 3 };

 public:
  QL_Flash2WSection(EquationBuilder& b, M& m, const QL_Flash2WBinding& k) : Base(b, m, k) {}

  void Build() {
    using namespace ql_flash2w;
    auto& VF = QL_Bound(m_.VF);
    auto& LF1 = QL_Bound(m_.LF1);
    auto& LF2 = QL_Bound(m_.LF2);
    Eq("Phase_fractions", kFractions, 1.0, (VF + LF1) + LF2);
    Eq("Required_VF", kRequired, m_.VFR, (VF - m_.VFACTOR) + (1000 * (m_.L1FACTOR * m_.L2FACTOR)));
    Eq("QL_Eqn3", kMolarWeight, *m_.MWW, m_.MWL2);
    if (b_.Is(m_.FLASHBASIS, "Equation") || b_.Is(m_.FLASHBASIS, "SmoothEquation")) {
      EquationBasis();
      return;
    }
    PhaseFactors(kProcFactor1);
    b_.Switch(m_.FLASHBASIS, {
                                 {"ProcedurePH", [&] { Flash(kFlashPH); }},
                                 {"ProcedurePV", [&] { Enthalpy(), Flash(kFlashPV); }},
                                 {"ProcedureTV", [&] { Enthalpy(), Flash(kFlashTV); }},
                                 {"Procedure", [&] { Enthalpy(), Flash(kFlashTP); }},
                             });
    ProcedureBasisProperties();
  }

 private:
  void Eq(const char* name, int offset, Ex lhs, Ex rhs) { b_.Eq(name, this->k_.first + offset, lhs, rhs); }
  template <class P>
  void Call(int site, const char* name, int mode, const std::function<void(Args&)>& args) {
    Base::template Call<P>(site, kRest, name, mode, args);
  }
  bool Plain() {
    if constexpr (kParent)
      return true;
    else
      return b_.Is(m_.POLYMERPROP, "No");
  }
  void Polymer(Args& a) {
    if constexpr (!kParent) Base::Polymer(a);
  }

  void Enthalpy() {
    Eq("Enth_constraint", kRest, m_.H,
       ((QL_Bound(m_.VF) * QL_Bound(m_.HV)) + (QL_Bound(m_.LF1) * QL_Bound(m_.HL1))) +
           (QL_Bound(m_.LF2) * QL_Bound(m_.HL2)));
  }

  // Equilibrium5 to 7 through the phase-factor routine at three sites from
  // `site`, and Equilibrium8 holding its output at 1.
  void PhaseFactors(int site) {
    Call<QLProc_PPHASEFAC>(site, "Equilibrium5", kModePhaseFactor,
                           [&](Args& a) { a.Var(QL_Bound(m_.LF1)).Var(m_.L1FACTOR).Var(m_.ZFACTOR); });
    Call<QLProc_PPHASEFAC>(site + 1, "Equilibrium6", kModePhaseFactor,
                           [&](Args& a) { a.Var(QL_Bound(m_.LF2)).Var(m_.L2FACTOR).Var(m_.ZFACTOR); });
    Call<QLProc_PPHASEFAC>(site + 2, "Equilibrium7", kModePhaseFactor,
                           [&](Args& a) { a.Var(QL_Bound(m_.VF)).Var(m_.VFACTOR).Var(m_.ZFACTOR); });
    b_.Res("Equilibrium8", this->k_.first + kRest, -1.0 + m_.ZFACTOR);
  }

  // factor = 0.5 (factor - fraction + sqrt((factor - fraction)^2 + FLASHSMOOTHTOL))
  void Smoothed(const char* name, QL_VarParam& factor, QL_VarParam& fraction) {
    Eq(name, kRest, factor, 0.5 * ((factor - fraction) + Sqrt(Sqr(factor - fraction) + m_.FLASHSMOOTHTOL)));
  }

  void EquationBasis() {
    auto& VF = QL_Bound(m_.VF);
    auto& LF1 = QL_Bound(m_.LF1);
    auto& LF2 = QL_Bound(m_.LF2);
    auto& X1 = QL_Bound(m_.X1);
    auto& X2 = QL_Bound(m_.X2);
    auto& Y = QL_Bound(m_.Y);
    Enthalpy();
    for (const char* c : b_.Strings(comps_))
      Eq("Mole_fractions", kRest, m_.Z.Find(c), ((VF * Y.Find(c)) + (LF1 * X1.Find(c))) + (LF2 * X2.Find(c)));
    Eq("Equilibrium3", kRest, m_.VFACTOR + b_.Sigma(comps_, [&](const char* c) { return Ex(Y.Find(c)); }),
       m_.L1FACTOR + b_.Sigma(comps_, [&](const char* c) { return Ex(X1.Find(c)); }));
    Eq("Equilibrium4", kRest, m_.VFACTOR + b_.Sigma(comps_, [&](const char* c) { return Ex(Y.Find(c)); }),
       m_.L2FACTOR + b_.Sigma(comps_, [&](const char* c) { return Ex(X2.Find(c)); }));
    if (b_.Is(m_.FLASHBASIS, "Equation")) {
      PhaseFactors(ql_flash2w::kEqFactor1);
    } else {
      Smoothed("Equilibrium5", m_.L1FACTOR, LF1);
      Smoothed("Equilibrium6", m_.L2FACTOR, LF2);
      Smoothed("Equilibrium7", m_.VFACTOR, VF);
    }
    const QL_SetValue organic = this->AllButWater();
    for (const char* c : QL_StrKeys(organic)) b_.Zero("FW_Constraint", this->k_.first + kRest, X2.Find(c));
    if (b_.Is(m_.PROPMODE, "Rigorous"))
      RigorousBlock();
    else
      LocalBlock();
  }

  // The water's vapour/free-water relation: vaporization form (product first
  // unless productFirst is false) or Murphree form.
  void WaterVaporization(const char* name, bool productFirst, int sets) {
    auto& X2 = QL_Bound(m_.X2);
    auto& Y = QL_Bound(m_.Y);
    const QL_SetValue water = this->WaterSet(sets, name);
    for (const char* w : QL_StrKeys(water)) {
      const Ex product = (m_.EFF2 * m_.K2W) * X2.Find(w);
      if (productFirst)
        Eq(name, kRest, product, Y.Find(w));
      else
        Eq(name, kRest, Y.Find(w), product);
    }
  }
  void WaterMurphree(const char* name) {
    auto& X2 = QL_Bound(m_.X2);
    auto& Y = QL_Bound(m_.Y);
    const QL_SetValue water = this->WaterSet(4, name);
    for (const char* w : QL_StrKeys(water)) {
      auto& yin = m_.YIN.Find(w);
      Eq(name, kRest, Y.Find(w), yin + (m_.EFF2 * ((m_.K2W * X2.Find(w)) - yin)));
    }
  }

  void LocalBlock() {
    using namespace ql_flash2w;
    auto& T = QL_Bound(m_.T);
    auto& P = QL_Bound(m_.P);
    auto& X1 = QL_Bound(m_.X1);
    auto& Y = QL_Bound(m_.Y);
    const bool vaporization = b_.Is(QL_Bound(m_.EFFTYPE), "Vaporization");
    QL_StringSetIter it(b_.SetOf(comps_));
    while (it.Next()) {
      const char* c = it.String();
      auto front = [&](Args& a) { a.Var(Y.Find(c)).Var(X1.Find(c)).Var(m_.EFF1.Find(c)).Real(0.0); };
      auto back = [&](Args& a) { a.Var(T).Var(P).StrIter(it).Var(m_.DSID).Int(1).Var(m_.RESID.Find(c)); };
      if (vaporization)
        Call<QLProc_PYKXL>(kLocEquilibrium1a, "Loc_Equilibrium1a", kModeProperty, [&](Args& a) { front(a), back(a); });
      else
        Call<QLProc_PYKX_MURPHREEL>(kLocEquilibrium1b, "Loc_Equilibrium1b", kModeProperty,
                                    [&](Args& a) { front(a), a.Var(m_.YIN.Find(c)), back(a); });
    }
    if (vaporization)
      WaterVaporization("Loc_Equilibrium2a", true, 2);
    else
      WaterMurphree("Loc_Equilibrium2b");
    auto& HL1 = QL_Bound(m_.HL1);
    auto& HL2 = QL_Bound(m_.HL2);
    auto& HV = QL_Bound(m_.HV);
    auto& RHOV = QL_Bound(m_.RHOV);
    auto& MWV = QL_Bound(m_.MWV);
    Call<QLProc_PFLASH2W_PAR>(kLocFit, "Loc_flash2w_par", kModeFit, [&](Args& a) {
      a.Var(T).Var(P), All(a, X1), All(a, Y), a.Var(QL_Bound(m_.LF1)).Var(QL_Bound(m_.LF2)), All(a, m_.K1);
      a.Var(m_.K2W).Var(HL1).Var(HL2).Var(HV).Var(m_.RHOML1).Var(m_.RHOML2).Var(m_.RHOL1).Var(m_.RHOL2);
      a.Var(RHOV).Var(m_.MWL1).Var(MWV).Var(m_.DSID);
    });
    Call<QLProc_PENTH_MOL_VAPL>(kLocEnthVap, "Loc_enth_mol_vap", kModeProperty,
                                [&](Args& a) { a.Var(T).Var(P), All(a, Y), a.Var(m_.DSID).Var(HV); });
    Call<QLProc_PDENS_MOL_VAPL>(kLocDensVap, "Loc_dens_mol_vap", kModeProperty,
                                [&](Args& a) { a.Var(T).Var(P).Var(m_.DSID).Var(RHOV); });
    Call<QLProc_PENTH_MOL_LIQL>(kLocEnthLiq1, "Loc_enth_mol_liq1", kModeProperty,
                                [&](Args& a) { a.Var(T), All(a, X1), a.Var(m_.DSID).Int(1).Var(HL1); });
    Call<QLProc_PDENS_MASS_LIQL>(kLocDensLiq1, "Loc_dens_mass_liq1", kModeProperty,
                                 [&](Args& a) { a.Var(T).Var(m_.DSID).Int(1).Var(m_.RHOML1); });
    Call<QLProc_PMOLWEIGHTL>(kLocMWLiq1, "Loc_molewt_liq1", kModeProperty,
                             [&](Args& a) { All(a, X1), a.Var(m_.DSID).Var(m_.MWL1); });
    this->MolarDensity("Loc_mole_dens_liq1", kRest, m_.RHOML1, m_.MWL1, m_.RHOL1);
    Call<QLProc_PENTH_MOL_WATL>(kLocEnthLiq2, "Loc_enth_mol_liq2", kModeProperty,
                                [&](Args& a) { a.Var(T).Var(m_.DSID).Var(HL2); });
    Call<QLProc_PDENS_MASS_WATL>(kLocDensLiq2, "Loc_dens_mass_liq2", kModeProperty,
                                 [&](Args& a) { a.Var(T).Var(m_.DSID).Var(m_.RHOML2); });
    this->MolarDensity("Loc_mole_dens_liq2", kRest, m_.RHOML2, *m_.MWW, m_.RHOL2);
    Call<QLProc_PMOLWEIGHTL>(kLocMWVap, "Loc_molewt_vap", kModeProperty,
                             [&](Args& a) { All(a, Y), a.Var(m_.DSID).Var(MWV); });
    Call<QLProc_PKVALUESL>(kLocK1, "Loc_kvalues1", kModeProperty,
                           [&](Args& a) { a.Var(T).Var(P).Var(m_.DSID).Int(1), All(a, m_.K1); });
    const QL_SetValue water = this->WaterSet(1, "Loc_K1W");
    for (const char* w : QL_StrKeys(water)) Eq("Loc_K1W", kRest, m_.K1W, m_.K1.Find(w));
    Call<QLProc_PKVALUES_WATL>(kLocK2, "Loc_kvalues2", kModeProperty,
                               [&](Args& a) { a.Var(T).Var(P).Var(m_.DSID).Var(m_.K2W); });
  }

  // The rigorous calls, one function each, so the two forms can order them.
  void RigDensVap() {
    Call<QLProc_PDENS_MOL_VAP>(ql_flash2w::kRigDensVap, "Rig_dens_mol_vap", kModeProperty, [&](Args& a) {
      a.Var(QL_Bound(m_.T)).Var(QL_Bound(m_.P)), All(a, QL_Bound(m_.Y)), a.Var(QL_Bound(m_.RHOV));
    });
  }
  void RigMolarDensities() {
    this->MolarDensity("Rig_mole_dens_liq1", kRest, m_.RHOML1, m_.MWL1, m_.RHOL1);
    this->MolarDensity("Rig_mole_dens_liq2", kRest, m_.RHOML2, *m_.MWW, m_.RHOL2);
  }
  void RigMolarWeights() {
    Call<QLProc_PMOLWEIGHT>(ql_flash2w::kRigMWLiq1, "Rig_MW_liq1", kModeProperty,
                            [&](Args& a) { All(a, QL_Bound(m_.X1)), a.Var(m_.MWL1); });
    Call<QLProc_PMOLWEIGHT>(ql_flash2w::kRigMWVap, "Rig_MW_vap", kModeProperty,
                            [&](Args& a) { All(a, QL_Bound(m_.Y)), a.Var(QL_Bound(m_.MWV)); });
  }
  void RigEnthVap() {
    Call<QLProc_PENTH_MOL_VAP>(ql_flash2w::kRigEnthVap, "Rig_enth_mol_vap", kModeProperty, [&](Args& a) {
      a.Var(QL_Bound(m_.T)).Var(QL_Bound(m_.P)), All(a, QL_Bound(m_.Y)), a.Var(QL_Bound(m_.HV));
    });
  }
  void RigDensLiq2() {
    Call<QLProc_PDENS_MOL_WAT>(ql_flash2w::kRigDensLiq2, "Rig_dens_mol_liq2", kModeProperty,
                               [&](Args& a) { a.Var(QL_Bound(m_.T)).Var(QL_Bound(m_.P)).Var(m_.RHOL2); });
  }
  void RigEnthLiq2() {
    Call<QLProc_PENTH_MOL_WAT>(ql_flash2w::kRigEnthLiq2, "Rig_enth_mol_liq2", kModeProperty,
                               [&](Args& a) { a.Var(QL_Bound(m_.T)).Var(QL_Bound(m_.P)).Var(QL_Bound(m_.HL2)); });
  }
  void RigDensLiq1() {
    Call<QLProc_PDENS_MOL_LIQ>(ql_flash2w::kRigDensLiq1, "Rig_dens_mol_liq1", kModeProperty, [&](Args& a) {
      a.Var(QL_Bound(m_.T)).Var(QL_Bound(m_.P)), All(a, QL_Bound(m_.X1)), a.Var(m_.RHOL1);
    });
  }
  void RigEnthLiq1() {
    Call<QLProc_PENTH_MOL_LIQ>(ql_flash2w::kRigEnthLiq1, "Rig_enth_mol_liq1", kModeProperty, [&](Args& a) {
      a.Var(QL_Bound(m_.T)).Var(QL_Bound(m_.P)), All(a, QL_Bound(m_.X1)), a.Var(QL_Bound(m_.HL1));
    });
  }
  void RigKValues() {
    auto state = [&](Args& a) {
      a.Var(QL_Bound(m_.T)).Var(QL_Bound(m_.P)), All(a, QL_Bound(m_.X1)), All(a, QL_Bound(m_.Y));
    };
    Call<QLProc_PKVALUES>(ql_flash2w::kRigK1, "Rig_kvalues1", kModeProperty,
                          [&](Args& a) { state(a), All(a, m_.K1); });
    Call<QLProc_PKVALUES_WAT>(ql_flash2w::kRigK2, "Rig_kvalues2", kModeProperty,
                              [&](Args& a) { state(a), a.Var(m_.K1W).Var(m_.K2W); });
  }
  // The vapour/liquid-1 efficiency procedure and the water equation.
  void RigEquilibrium(bool vaporization) {
    auto& T = QL_Bound(m_.T);
    auto& P = QL_Bound(m_.P);
    auto& X1 = QL_Bound(m_.X1);
    auto& Y = QL_Bound(m_.Y);
    if (vaporization) {
      Call<QLProc_PYKX_WAT>(ql_flash2w::kRigEquilibrium1a, "Rig_Equilibrium1a", kModeProperty, [&](Args& a) {
        All(a, Y), All(a, X1), All(a, m_.EFF1), a.Var(T).Var(P), All(a, m_.RESID);
      });
      WaterVaporization("Rig_Equilibrium2a", true, 2);
    } else {
      Call<QLProc_PYKX_MURPHREE_WAT>(ql_flash2w::kRigEquilibrium1b, "Rig_Equilibrium1b", kModeProperty, [&](Args& a) {
        All(a, Y), All(a, X1), All(a, m_.EFF1), All(a, m_.YIN), a.Var(T).Var(P), All(a, m_.RESID);
      });
      WaterMurphree("Rig_Equilibrium2b");
    }
  }

  void RigorousBlock() {
    const bool vaporization = b_.Is(QL_Bound(m_.EFFTYPE), "Vaporization");
    if constexpr (kParent) {
      RigEquilibrium(vaporization);
      RigDensVap();
      RigDensLiq1();
      RigDensLiq2();
      RigMolarDensities();
      RigMolarWeights();
      RigEnthVap();
      RigEnthLiq1();
      RigEnthLiq2();
      RigKValues();
    } else {
      RigDensVap();
      RigMolarDensities();
      RigMolarWeights();
      RigEnthVap();
      RigDensLiq2();
      RigEnthLiq2();
      if (Plain()) {
        RigDensLiq1();
        RigEnthLiq1();
        RigKValues();
        RigEquilibrium(vaporization);
      } else {
        RigorousPolymer(vaporization);
      }
    }
  }

  // The polymer variants: polymer property calls, then the vapour/liquid
  // relations as plain equations over every component and for the water.
  void RigorousPolymer(bool vaporization) {
    using namespace ql_flash2w;
    auto& T = QL_Bound(m_.T);
    auto& P = QL_Bound(m_.P);
    auto& X1 = QL_Bound(m_.X1);
    auto& Y = QL_Bound(m_.Y);
    auto state = [&](Args& a) { a.Var(T).Var(P), All(a, X1), Polymer(a); };
    Call<QLProc_PDENS_MOL_LIQP>(kRigDensLiq1Pol, "QL_Eqn32", kModeProperty, [&](Args& a) { state(a), a.Var(m_.RHOL1); });
    Call<QLProc_PENTH_MOL_LIQP>(kRigEnthLiq1Pol, "QL_Eqn33", kModeProperty,
                                [&](Args& a) { state(a), a.Var(QL_Bound(m_.HL1)); });
    Call<QLProc_PKVALUESP_MOL>(kRigK1Pol, "QL_Eqn34", kModeProperty, [&](Args& a) { state(a), All(a, Y), All(a, m_.K1); });
    Call<QLProc_PKVALUESP_WAT>(kRigK2Pol, "QL_Eqn35", kModeProperty,
                               [&](Args& a) { state(a), All(a, Y), a.Var(m_.K1W).Var(m_.K2W); });
    for (const char* c : b_.Strings(comps_)) {
      if (vaporization) {
        Eq("QL_Eqn36", kRest, Y.Find(c), (m_.EFF1.Find(c) * m_.K1.Find(c)) * X1.Find(c));
      } else {
        auto& yin = m_.YIN.Find(c);
        Eq("QL_Eqn38", kRest, Y.Find(c), yin + (m_.EFF1.Find(c) * ((m_.K1.Find(c) * X1.Find(c)) - yin)));
      }
    }
    if (vaporization)
      WaterVaporization("QL_Eqn37", false, 2);
    else
      WaterMurphree("QL_Eqn39");
  }

  // The flash of a procedure basis at its site (plain) or the next (polymer).
  void Flash(int site) {
    using namespace ql_flash2w;
    auto& T = QL_Bound(m_.T);
    auto& P = QL_Bound(m_.P);
    auto& VF = QL_Bound(m_.VF);
    auto& LF2 = QL_Bound(m_.LF2);
    auto phases = [&](Args& a) { All(a, QL_Bound(m_.Y)), All(a, QL_Bound(m_.X1)), All(a, QL_Bound(m_.X2)); };
    auto tail = [&](Args& a) { a.Var(LF2).Var(QL_Bound(m_.HV)).Var(QL_Bound(m_.HL1)).Var(QL_Bound(m_.HL2)); };
    std::function<void(Args&)> spec, outputs;
    switch (site) {
      case kFlashPH:
        spec = [&](Args& a) { a.Var(P).Var(m_.H); };
        outputs = [&](Args& a) { a.Var(T).Var(VF), phases(a), tail(a); };
        break;
      case kFlashPV:
        spec = [&](Args& a) { a.Var(P).Var(VF); };
        outputs = [&](Args& a) { a.Var(T), phases(a), tail(a); };
        break;
      case kFlashTV:
        spec = [&](Args& a) { a.Var(T).Var(VF); };
        outputs = [&](Args& a) { a.Var(P), phases(a), tail(a); };
        break;
      default:
        spec = [&](Args& a) { a.Var(T).Var(P); };
        outputs = [&](Args& a) { phases(a), a.Var(VF), tail(a); };
        break;
    }
    auto plain = [&](Args& a) { spec(a), All(a, m_.Z), a.Var(m_.RIGOR), outputs(a); };
    auto poly = [&](Args& a) { spec(a), All(a, m_.Z), Polymer(a), outputs(a); };
    const bool p = Plain();
    switch (site) {
      case kFlashPH:
        if (p) Call<QLProc_PFLASH3PH>(site, kParent ? "QL_Eqn54" : "Proc_flashPH", kModeFlash, plain);
        else Call<QLProc_PFLASH3PHP>(site + 1, "Proc_flashPHPol", kModeFlash, poly);
        break;
      case kFlashPV:
        if (p) Call<QLProc_PFLASH3PV>(site, "Proc_flashPV", kModeFlash, plain);
        else Call<QLProc_PFLASH3PVP>(site + 1, "Proc_flashPVPol", kModeFlash, poly);
        break;
      case kFlashTV:
        if (p) Call<QLProc_PFLASH3TV>(site, "Proc_flashTV", kModeFlash, plain);
        else Call<QLProc_PFLASH3TVP>(site + 1, "Proc_flashTVPol", kModeFlash, poly);
        break;
      default:
        if (p) Call<QLProc_PFLASH3>(site, kParent ? "QL_Eqn60" : "Proc_flash", kModeFlash, plain);
        else Call<QLProc_PFLASH3P_MOL>(site + 1, "Proc_flashPol", kModeFlash, poly);
        break;
    }
  }

  void ProcedureBasisProperties() {
    using namespace ql_flash2w;
    auto& T = QL_Bound(m_.T);
    auto& P = QL_Bound(m_.P);
    auto& X1 = QL_Bound(m_.X1);
    auto& Y = QL_Bound(m_.Y);
    auto densLiq1 = [&] {
      Call<QLProc_PDENS_MOL_LIQ>(kProcDensLiq1, "Proc_dens_mol_liq1", kModeProperty,
                                 [&](Args& a) { a.Var(T).Var(P), All(a, X1), a.Var(m_.RHOL1); });
    };
    Call<QLProc_PDENS_MOL_VAP>(kProcDensVap, "Proc_dens_mol_vap", kModeProperty,
                               [&](Args& a) { a.Var(T).Var(P), All(a, Y), a.Var(QL_Bound(m_.RHOV)); });
    if constexpr (kParent) densLiq1();
    Call<QLProc_PDENS_MOL_WAT>(kProcDensLiq2, "Proc_dens_mol_liq2", kModeProperty,
                               [&](Args& a) { a.Var(T).Var(P).Var(m_.RHOL2); });
    this->MolarDensity("Proc_mole_dens_liq1", kRest, m_.RHOML1, m_.MWL1, m_.RHOL1);
    this->MolarDensity("Proc_mole_dens_liq2", kRest, m_.RHOML2, *m_.MWW, m_.RHOL2);
    Call<QLProc_PMOLWEIGHT>(kProcMWLiq1, "Proc_MW_liq1", kModeProperty, [&](Args& a) { All(a, X1), a.Var(m_.MWL1); });
    Call<QLProc_PMOLWEIGHT>(kProcMWVap, "Proc_MW_vap", kModeProperty,
                            [&](Args& a) { All(a, Y), a.Var(QL_Bound(m_.MWV)); });
    auto state = [&](Args& a) { a.Var(T).Var(P), All(a, X1); };
    if (Plain()) {
      if constexpr (!kParent) densLiq1();
      Call<QLProc_PKVALUES>(kProcK1, "Proc_kvalues1", kModeProperty, [&](Args& a) { state(a), All(a, Y), All(a, m_.K1); });
      Call<QLProc_PKVALUES_WAT>(kProcK2, "Proc_kvalues2", kModeProperty,
                                [&](Args& a) { state(a), All(a, Y), a.Var(m_.K1W).Var(m_.K2W); });
    } else {
      Call<QLProc_PDENS_MOL_LIQP>(kProcDensLiq1Pol, "QL_Eqn82", kModeProperty,
                                  [&](Args& a) { state(a), Polymer(a), a.Var(m_.RHOL1); });
      Call<QLProc_PKVALUESP_MOL>(kProcK1Pol, "QL_Eqn83", kModeProperty,
                                 [&](Args& a) { state(a), Polymer(a), All(a, Y), All(a, m_.K1); });
      Call<QLProc_PKVALUESP_WAT>(kProcK2Pol, "QL_Eqn84", kModeProperty,
                                 [&](Args& a) { state(a), Polymer(a), All(a, Y), a.Var(m_.K1W).Var(m_.K2W); });
    }
  }
};

// The globals both forms reference.
template <class M>
std::vector<QL_GlobalSlot> QL_Flash2WGlobals(M& m) {
  return {{m.GLOBALFLASHBASIS, QL_FamilyGlobal::GLOBALFLASHBASIS},
          {m.GLOBALFLASHSMOOTHTOL, QL_FamilyGlobal::GLOBALFLASHSMOOTHTOL},
          {m.GLOBALPROPDAMPING, QL_FamilyGlobal::GLOBALPROPDAMPING},
          {m.GLOBALPROPMODE, QL_FamilyGlobal::GLOBALPROPMODE},
          {m.MWW, QL_FamilyGlobal::MWW},
          {m.P_MAX, QL_FamilyGlobal::P_MAX},
          {m.P_MIN, QL_FamilyGlobal::P_MIN},
          {m.T_MAX, QL_FamilyGlobal::T_MAX},
          {m.T_MIN, QL_FamilyGlobal::T_MIN},
          {m.WATERID, QL_FamilyGlobal::WATERID}};
}

// The assignment statements of both forms. The parent-variable form gives no
// EFFTYPE statement (the parent's is used), no start values and no polymer
// statements; the numbers follow from what is given.
template <class M>
void QL_Flash2WStatements(QL_Assigner& s, M& m) {
  constexpr bool parent = M::kParentVariables;
  QL_Statements st(s);
  st.Globals(QL_Flash2WGlobals(m));
  const RQValue& comps = (*m.ComponentList).v();
  st.Copy(m.PROPMODE, m.GLOBALPROPMODE);
  if constexpr (!parent) st.Set(QL_Bound(m.EFFTYPE), "Vaporization");
  st.Copy(m.FLASHBASIS, m.GLOBALFLASHBASIS);
  st.Set(m.RIGOR, "DECANT");
  st.Copy(m.PROPDAMPING, m.GLOBALPROPDAMPING);
  st.Copy(m.FLASHSMOOTHTOL, m.GLOBALFLASHSMOOTHTOL);
  st.Bounds(QL_Bound(m.T), m.T_MIN, m.T_MAX);
  st.Bounds(QL_Bound(m.P), m.P_MIN, m.P_MAX);
  if constexpr (!parent) {
    st.StartValues(QL_Bound(m.X1), comps);
    st.StartValues(QL_Bound(m.X2), comps);
    st.StartValues(QL_Bound(m.Y), comps);
    st.StartValues(m.Z, comps);
  }
  st.Set(m.VFR.LOWER(), -1);
  st.Set(m.VFR.UPPER(), 1001);
  st.Copy(m.MWL2, m.MWW);
  st.Fixed(m.EFF1, comps, 1.0);
  st.Set(m.EFF2.SPEC(), QL_SpecFixed);
  st.Set(m.EFF2, 1.0);
  st.Fixed(m.RESID, comps, 0.0);
  if constexpr (!parent) {
    st.Set(m.POLYMERPROP, "No");
    st.RigorousIfPolymer(m.PROPMODE, m.POLYMERPROP);
  }
}
