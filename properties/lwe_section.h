// The liquid free-water model, written once for both of its forms:
// QL_PROPS_LWE on its own variables and QL_PROPS_LWE_EXT on the enclosing
// model's. A liquid of composition Z splits into an organic liquid (1) and
// free water (2), which holds the component WATERID alone. A form M has
// members of the same names; T, P, X1, X2, LF1, LF2, HL1 and HL2 are own
// members or external references. The form supplies its group offsets and
// site table; everything else is the same.
#pragma once

#include "freewater_calls.h"

namespace ql_lwe {
enum Site : int {
  kFactor1 = 1, kFactor2,
  kRigEnthLiq2, kRigDensLiq2, kRigMWLiq1, kRigEnthLiq1, kRigDensLiq1, kRigKlw,
  kRigEnthLiq1Pol, kRigDensLiq1Pol, kRigKlwPol,
  kLocFit, kLocEnthLiq1, kLocDensLiq1, kLocMWLiq1, kLocEnthLiq2, kLocDensLiq2, kLocKlw,
  kLast = kLocKlw
};
}  // namespace ql_lwe

using QL_LweSites = QL_SiteTable<ql_lwe::kLast>;
using QL_LweBinding = QL_FreeWaterBinding<ql_lwe::kLast>;

template <class M>
class QL_LweSection : QL_FreeWaterCalls<M, ql_lwe::kLast> {
  using Base = QL_FreeWaterCalls<M, ql_lwe::kLast>;
  using typename Base::Args;
  using Base::All;
  using Base::b_;
  using Base::comps_;
  using Base::m_;
  // Offsets from the first group.
  enum : int {
    kMolarWeight = 0, kComponents, kEnthalpy, kFractions, kWater, kSums, kFactors, kFreeWater, kProperties
  };

 public:
  QL_LweSection(EquationBuilder& b, M& m, const QL_LweBinding& k) : Base(b, m, k) {}

  void Build() {
    using namespace ql_lwe;
    auto& LF1 = QL_Bound(m_.LF1);
    auto& LF2 = QL_Bound(m_.LF2);
    auto& X1 = QL_Bound(m_.X1);
    auto& X2 = QL_Bound(m_.X2);
    Eq("QL_Eqn1", kMolarWeight, *m_.MWW, m_.MWL2);
    for (const char* c : b_.Strings(comps_))
      Eq("Comp_constraint", kComponents, m_.Z.Find(c), (LF1 * X1.Find(c)) + (LF2 * X2.Find(c)));
    Eq("Enth_constraint", kEnthalpy, m_.H, (LF1 * QL_Bound(m_.HL1)) + (LF2 * QL_Bound(m_.HL2)));
    Eq("Phase_fractions", kFractions, 1.0, LF1 + LF2);
    const char* water = this->Water("Equilibrium1");
    Eq("Equilibrium1", kWater, X2.Find(water), (m_.KLW * m_.EFF) * X1.Find(water));
    Eq("Equilibrium2", kSums, m_.L1FACTOR + b_.Sigma(comps_, [&](const char* c) { return Ex(X1.Find(c)); }),
       m_.L2FACTOR + b_.Sigma(comps_, [&](const char* c) { return Ex(X2.Find(c)); }));
    if (b_.Is(m_.FLASHBASIS, "SmoothEquation")) {
      Smoothed("Equilibrium3", m_.L1FACTOR, LF1);
      Smoothed("Equilibrium4", m_.L2FACTOR, LF2);
    } else {
      Call<QLProc_PPHASEFAC>(kFactor1, kFactors, "Equilibrium3", kModePhaseFactor,
                             [&](Args& a) { a.Var(LF1).Var(m_.L1FACTOR).Var(m_.ZFACTOR); });
      Call<QLProc_PPHASEFAC>(kFactor2, kFactors, "Equilibrium4", kModePhaseFactor,
                             [&](Args& a) { a.Var(LF2).Var(m_.L2FACTOR).Var(m_.ZFACTOR); });
      b_.Res("Equilibrium5", this->k_.first + kFactors, -1.0 + m_.ZFACTOR);
    }
    const QL_SetValue organic = this->AllButWater();
    for (const char* c : QL_StrKeys(organic)) b_.Zero("FW_constraint", this->k_.first + kFreeWater, X2.Find(c));
    if (b_.Is(m_.PROPMODE, "Rigorous"))
      RigorousBlock();
    else
      LocalBlock();
  }

 private:
  void Eq(const char* name, int offset, Ex lhs, Ex rhs) { b_.Eq(name, this->k_.first + offset, lhs, rhs); }
  template <class P>
  void Call(int site, int offset, const char* name, int mode, const std::function<void(Args&)>& args) {
    Base::template Call<P>(site, offset, name, mode, args);
  }
  template <class P>
  void Property(int site, const char* name, int mode, const std::function<void(Args&)>& args) {
    Call<P>(site, kProperties, name, mode, args);
  }
  void Smoothed(const char* name, QL_VarParam& factor, QL_VarParam& fraction) {
    Eq(name, kFactors, factor, 0.5 * ((factor - fraction) + Sqrt(Sqr(factor - fraction) + m_.FLASHSMOOTHTOL)));
  }

  void RigorousBlock() {
    using namespace ql_lwe;
    auto& T = QL_Bound(m_.T);
    auto& P = QL_Bound(m_.P);
    auto& X1 = QL_Bound(m_.X1);
    auto& HL1 = QL_Bound(m_.HL1);
    Property<QLProc_PENTH_MOL_WAT>(kRigEnthLiq2, "Rig_enth_mol_liq2", kModeProperty,
                                   [&](Args& a) { a.Var(T).Var(P).Var(QL_Bound(m_.HL2)); });
    Property<QLProc_PDENS_MOL_WAT>(kRigDensLiq2, "Rig_dens_mol_liq2", kModeProperty,
                                   [&](Args& a) { a.Var(T).Var(P).Var(m_.RHOL2); });
    Property<QLProc_PMOLWEIGHT>(kRigMWLiq1, "Rig_molweight1", kModeProperty,
                                [&](Args& a) { All(a, X1), a.Var(m_.MWL1); });
    this->MolarDensity("Rig_mole_dens_liq1", kProperties, m_.RHOML1, m_.MWL1, m_.RHOL1);
    this->MolarDensity("Rig_mole_dens_liq2", kProperties, m_.RHOML2, *m_.MWW, m_.RHOL2);
    auto state = [&](Args& a) { a.Var(T).Var(P), All(a, X1); };
    if (b_.Is(m_.POLYMERPROP, "No")) {
      Property<QLProc_PENTH_MOL_LIQ>(kRigEnthLiq1, "Rig_enth_mol_liq1", kModeProperty,
                                     [&](Args& a) { state(a), a.Var(HL1); });
      Property<QLProc_PDENS_MOL_LIQ>(kRigDensLiq1, "Rig_dens_mol_liq1", kModeProperty,
                                     [&](Args& a) { state(a), a.Var(m_.RHOL1); });
      Property<QLProc_PKLWVALUES>(kRigKlw, "Rig_klwvalues", kModeProperty, [&](Args& a) { state(a), a.Var(m_.KLW); });
    } else {
      auto polymer = [&](Args& a) { state(a), this->Polymer(a); };
      Property<QLProc_PENTH_MOL_LIQP>(kRigEnthLiq1Pol, "QL_Eqn21", kModeProperty,
                                      [&](Args& a) { polymer(a), a.Var(HL1); });
      Property<QLProc_PDENS_MOL_LIQP>(kRigDensLiq1Pol, "QL_Eqn22", kModeProperty,
                                      [&](Args& a) { polymer(a), a.Var(m_.RHOL1); });
      Property<QLProc_PKLWVALUESP>(kRigKlwPol, "QL_Eqn23", kModeProperty,
                                   [&](Args& a) { polymer(a), a.Var(m_.KLW); });
    }
  }

  void LocalBlock() {
    using namespace ql_lwe;
    auto& T = QL_Bound(m_.T);
    auto& X1 = QL_Bound(m_.X1);
    auto& HL1 = QL_Bound(m_.HL1);
    auto& HL2 = QL_Bound(m_.HL2);
    Property<QLProc_PLWE_PAR>(kLocFit, "Loc_lwe_par", kModeFit, [&](Args& a) {
      a.Var(T).Var(QL_Bound(m_.P)), All(a, X1), a.Var(QL_Bound(m_.LF1)).Var(QL_Bound(m_.LF2)).Var(m_.KLW);
      a.Var(HL1).Var(HL2).Var(m_.RHOML1).Var(m_.RHOML2).Var(m_.RHOL1).Var(m_.RHOL2).Var(m_.MWL1).Var(m_.DSID);
    });
    Property<QLProc_PENTH_MOL_LIQL>(kLocEnthLiq1, "Loc_enth_mol_liq1", kModeProperty,
                                    [&](Args& a) { a.Var(T), All(a, X1), a.Var(m_.DSID).Int(1).Var(HL1); });
    Property<QLProc_PDENS_MASS_LIQL>(kLocDensLiq1, "Loc_dens_mass_liq1", kModeProperty,
                                     [&](Args& a) { a.Var(T).Var(m_.DSID).Int(1).Var(m_.RHOML1); });
    Property<QLProc_PMOLWEIGHTL>(kLocMWLiq1, "Loc_molewt_liq1", kModeProperty,
                                 [&](Args& a) { All(a, X1), a.Var(m_.DSID).Var(m_.MWL1); });
    this->MolarDensity("Loc_mole_dens_liq1", kProperties, m_.RHOML1, m_.MWL1, m_.RHOL1);
    Property<QLProc_PENTH_MOL_WATL>(kLocEnthLiq2, "Loc_enth_mol_liq2", kModeProperty,
                                    [&](Args& a) { a.Var(T).Var(m_.DSID).Var(HL2); });
    Property<QLProc_PDENS_MASS_WATL>(kLocDensLiq2, "Loc_dens_mass_liq2", kModeProperty,
                                     [&](Args& a) { a.Var(T).Var(m_.DSID).Var(m_.RHOML2); });
    this->MolarDensity("Loc_mole_dens_liq2", kProperties, m_.RHOML2, *m_.MWW, m_.RHOL2);
    Property<QLProc_PKLWVALUEL>(kLocKlw, "Loc_klwvalues", kModeProperty,
                                [&](Args& a) { a.Var(T).Var(m_.DSID).Var(m_.KLW); });
  }
};

// The globals both forms reference.
template <class M>
std::vector<QL_GlobalSlot> QL_LweGlobals(M& m) {
  return {{m.GLOBALFLASHBASIS, QL_FamilyGlobal::GLOBALFLASHBASIS},
          {m.GLOBALFLASHSMOOTHTOL, QL_FamilyGlobal::GLOBALFLASHSMOOTHTOL},
          {m.GLOBALPROPMODE, QL_FamilyGlobal::GLOBALPROPMODE},
          {m.MWW, QL_FamilyGlobal::MWW},
          {m.P_MAX, QL_FamilyGlobal::P_MAX},
          {m.P_MIN, QL_FamilyGlobal::P_MIN},
          {m.T_MAX, QL_FamilyGlobal::T_MAX},
          {m.T_MIN, QL_FamilyGlobal::T_MIN},
          {m.WATERID, QL_FamilyGlobal::WATERID}};
}

// The assignment statements of both forms; in the parent-variable form the
// bounds and start values land on the enclosing model's T, P, X1 and X2.
template <class M>
void QL_LweStatements(QL_Assigner& s, M& m) {
  QL_Statements st(s);
  st.Globals(QL_LweGlobals(m));
  const RQValue& comps = (*m.ComponentList).v();
  st.Copy(m.PROPMODE, m.GLOBALPROPMODE);
  st.Copy(m.FLASHBASIS, m.GLOBALFLASHBASIS);
  st.Copy(m.FLASHSMOOTHTOL, m.GLOBALFLASHSMOOTHTOL);
  st.Bounds(QL_Bound(m.T), m.T_MIN, m.T_MAX);
  st.Bounds(QL_Bound(m.P), m.P_MIN, m.P_MAX);
  st.StartValues(QL_Bound(m.X1), comps);
  st.StartValues(QL_Bound(m.X2), comps);
  st.StartValues(m.Z, comps);
  st.Copy(m.MWL2, m.MWW);
  st.Set(m.EFF.SPEC(), QL_SpecFixed);
  st.Set(m.EFF, 1.0);
  st.Set(m.POLYMERPROP, "No");
  st.RigorousIfPolymer(m.PROPMODE, m.POLYMERPROP);
}
