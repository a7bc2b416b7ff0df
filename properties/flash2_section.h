// The two-phase flash property model, written once for both of its forms:
// QL_PROPS_FLASH2 on its own phase variables and QL_PROPS_FLASH2_EXT on the
// enclosing model's. A form M has members of the same names; its phase
// variables (T, P, X, Y, LF, VF, HL, HV, RHOV, MWV, EFFTYPE) are own members or
// external references, and M::kParentVariables says which. The form supplies
// its group offsets and its call-site table.
#pragma once

#include <type_traits>

#include "family.h"
#include "procedures/efficiency_procs.h"
#include "procedures/equilibrium_procs.h"
#include "procedures/flash_procs.h"
#include "procedures/local_efficiency_procs.h"
#include "procedures/local_fit_procs.h"
#include "procedures/local_kvalue_procs.h"
#include "procedures/local_phase_procs.h"
#include "procedures/phase_property_procs.h"
#include "procedures/vessel_procs.h"
#include "types/parameter_types.h"
#include "types/string_parameter_types.h"
#include "types/variable_types.h"

using QL_Flash2Sites = QL_SiteTable<58>;

// Group offsets of a form: Phase_fractions in first, Required_VF in first + 1,
// everything else in first + 2.
struct QL_Flash2Binding {
  int first;
  const QL_Flash2Sites& sites;
};

// Mode numbers of the procedure classes.
enum : int { kModeProperty = 0, kModeFit = 10, kModePhaseFactor = 20, kModeFlash = 100 };

template <class M>
class QL_Flash2Section {
 public:
  QL_Flash2Section(EquationBuilder& b, M& m, const QL_Flash2Binding& k)
      : b_(b), m_(m), k_(k), g_(k.first + 2), comps_(*m.ComponentList) {}

  void Build() {
    auto& VF = QL_Bound(m_.VF);
    auto& LF = QL_Bound(m_.LF);
    b_.Eq("Phase_fractions", k_.first, 1.0, VF + LF);
    b_.Eq("Required_VF", k_.first + 1, m_.VFR, (VF - m_.VFACTOR) + m_.LFACTOR);
    if (b_.Is(m_.FLASHBASIS, "Equation") || b_.Is(m_.FLASHBASIS, "SmoothEquation")) {
      EquationBases();
    } else {
      PhaseFactors(37);
      b_.Switch(m_.FLASHBASIS, {
                                   {"ProcedurePH", [&] { Flash<QLProc_PFLASHPH, QLProc_PFLASHPHP>(40, "Proc_flashPH", "Proc_flashPHPol"); }},
                                   {"ProcedurePV", [&] { EnthalpyThenFlash<QLProc_PFLASHPV, QLProc_PFLASHPVP>(43, "Proc_flashPV", "Proc_flashPVOL"); }},
                                   {"ProcedureTV", [&] { EnthalpyThenFlash<QLProc_PFLASHTV, QLProc_PFLASHTVP>(46, "Proc_flashTV", "Proc_flashTVOL"); }},
                                   {"Procedure", [&] { EnthalpyThenFlash<QLProc_PFLASH, QLProc_PFLASHP_MOL>(49, "Proc_flash", "Proc_flashPol"); }},
                               });
      ProcedureBasisProperties();
    }
  }

 private:
  using Args = QL_ProcArgs;

  // An array argument over the component list, and the polymer attributes.
  template <class A>
  void All(Args& a, A& array) {
    QL_ArrayArg(a, comps_, array);
  }
  void Polymer(Args& a) { QL_PolymerArgs(a, m_); }

  // One call at a site of the form's table.
  template <class P>
  void Call(int site, const char* name, int mode, const std::function<void(Args&)>& args) {
    QL_SiteCall<P>(b_, m_, k_.sites, site, name, g_, mode, args);
  }

  void Enthalpy() {
    auto& VF = QL_Bound(m_.VF);
    auto& LF = QL_Bound(m_.LF);
    b_.Eq("Enth_constraint", g_, m_.H, (VF * QL_Bound(m_.HV)) + (LF * QL_Bound(m_.HL)));
  }

  void MolarDensity(const char* name) { b_.Eq(name, g_, (0.05 * m_.RHOML) / m_.MWL, 0.05 * m_.RHOL); }

  // Equilibrium3 and Equilibrium4 through the phase-factor routine at sites
  // site and site + 1, and Equilibrium5 holding its output at 1.
  void PhaseFactors(int site) {
    auto& VF = QL_Bound(m_.VF);
    auto& LF = QL_Bound(m_.LF);
    Call<QLProc_PPHASEFAC>(site, "Equilibrium3", kModePhaseFactor,
                           [&](Args& a) { a.Var(LF).Var(m_.LFACTOR).Var(m_.ZFACTOR); });
    Call<QLProc_PPHASEFAC>(site + 1, "Equilibrium4", kModePhaseFactor,
                           [&](Args& a) { a.Var(VF).Var(m_.VFACTOR).Var(m_.ZFACTOR); });
    b_.Res("Equilibrium5", g_, -1.0 + m_.ZFACTOR);
  }

  void EquationBases() {
    auto& VF = QL_Bound(m_.VF);
    auto& LF = QL_Bound(m_.LF);
    auto& X = QL_Bound(m_.X);
    auto& Y = QL_Bound(m_.Y);
    Enthalpy();
    for (const char* c : b_.Strings(comps_))
      b_.Eq("Comp_constraint", g_, m_.Z.Find(c), (VF * Y.Find(c)) + (LF * X.Find(c)));
    b_.Eq("Equilibrium2", g_, m_.VFACTOR + b_.Sigma(comps_, [&](const char* c) { return Ex(Y.Find(c)); }),
          m_.LFACTOR + b_.Sigma(comps_, [&](const char* c) { return Ex(X.Find(c)); }));
    if (b_.Is(m_.FLASHBASIS, "Equation")) {
      PhaseFactors(6);
    } else {
      b_.Eq("Equilibrium3", g_, m_.LFACTOR,
            0.5 * ((m_.LFACTOR - LF) + Sqrt(Sqr(m_.LFACTOR - LF) + m_.FLASHSMOOTHTOL)));
      b_.Eq("Equilibrium4", g_, m_.VFACTOR,
            0.5 * ((m_.VFACTOR - VF) + Sqrt(Sqr(m_.VFACTOR - VF) + m_.FLASHSMOOTHTOL)));
    }
    if (b_.Is(m_.PROPMODE, "Rigorous"))
      RigorousBlock();
    else
      LocalBlock();
  }

  void RigorousBlock() {
    auto& T = QL_Bound(m_.T);
    auto& P = QL_Bound(m_.P);
    auto& X = QL_Bound(m_.X);
    auto& Y = QL_Bound(m_.Y);
    Call<QLProc_PENTH_MOL_VAP>(11, "Rig_enth_mol_vap", kModeProperty,
                               [&](Args& a) { a.Var(T).Var(P), All(a, Y), a.Var(QL_Bound(m_.HV)); });
    Call<QLProc_PDENS_MOL_VAP>(12, "Rig_dens_mol_vap", kModeProperty,
                               [&](Args& a) { a.Var(T).Var(P), All(a, Y), a.Var(QL_Bound(m_.RHOV)); });
    MolarDensity("Rig_mole_dens_liq");
    Call<QLProc_PMOLWEIGHT>(14, "Rig_MW_liq", kModeProperty, [&](Args& a) { All(a, X), a.Var(m_.MWL); });
    Call<QLProc_PMOLWEIGHT>(15, "Rig_MW_vap", kModeProperty, [&](Args& a) { All(a, Y), a.Var(QL_Bound(m_.MWV)); });
    const bool vaporization = b_.Is(QL_Bound(m_.EFFTYPE), "Vaporization");
    if (b_.Is(m_.POLYMERPROP, "No")) {
      Call<QLProc_PENTH_MOL_LIQ>(16, "Rig_enth_mol_liq", kModeProperty,
                                 [&](Args& a) { a.Var(T).Var(P), All(a, X), a.Var(QL_Bound(m_.HL)); });
      Call<QLProc_PDENS_MOL_LIQ>(17, "Rig_dens_mol_liq", kModeProperty,
                                 [&](Args& a) { a.Var(T).Var(P), All(a, X), a.Var(m_.RHOL); });
      if (vaporization)
        Call<QLProc_PYKX>(18, "Rig_Equilibrium1a", kModeProperty, [&](Args& a) {
          All(a, Y), All(a, X), All(a, m_.EFF), a.Real(0.0).Var(T).Var(P).Var(m_.VALIDPHASES), All(a, m_.RESID);
        });
      else
        Call<QLProc_PYKX_MURPHREE>(19, "Rig_Equilibrium1b", kModeProperty, [&](Args& a) {
          All(a, Y), All(a, X), All(a, m_.EFF), a.Real(0.0), All(a, m_.YIN);
          a.Var(T).Var(P).Var(m_.VALIDPHASES), All(a, m_.RESID);
        });
      return;
    }
    Call<QLProc_PENTH_MOL_LIQP>(20, "QL_Eqn20", kModeProperty,
                                [&](Args& a) { a.Var(T).Var(P), All(a, X), Polymer(a), a.Var(QL_Bound(m_.HL)); });
    Call<QLProc_PDENS_MOL_LIQP>(21, "QL_Eqn21", kModeProperty,
                                [&](Args& a) { a.Var(T).Var(P), All(a, X), Polymer(a), a.Var(m_.RHOL); });
    Call<QLProc_PKVALUESP_MOL>(22, "QL_Eqn22", kModeProperty,
                               [&](Args& a) { a.Var(T).Var(P), All(a, X), Polymer(a), All(a, Y), All(a, m_.K); });
    if (vaporization) {
      Call<QLProc_PYKXP>(23, "Rig_Equilibrium1a", kModeProperty, [&](Args& a) {
        All(a, Y), All(a, X), All(a, m_.EFF), a.Real(0.0).Var(T).Var(P), Polymer(a);
        a.Var(m_.VALIDPHASES), All(a, m_.RESID);
      });
    } else {
      for (const char* c : b_.Strings(comps_)) {
        auto& yin = m_.YIN.Find(c);
        b_.Eq("Rig_Equilibrium1b", g_, Y.Find(c),
              yin + (m_.EFF.Find(c) * ((m_.K.Find(c) * X.Find(c)) - yin)));
      }
    }
  }

  void LocalBlock() {
    auto& T = QL_Bound(m_.T);
    auto& P = QL_Bound(m_.P);
    auto& X = QL_Bound(m_.X);
    auto& Y = QL_Bound(m_.Y);
    const int damping = b_.Is(m_.PROPDAMPING, "Off") ? 0 : 1;
    Call<QLProc_PFLASH2_PAR>(damping ? 26 : 25, "Loc_flash2_par", kModeFit, [&](Args& a) {
      a.Var(T).Var(P), All(a, X), All(a, Y), a.Var(QL_Bound(m_.LF)), All(a, m_.K);
      a.Var(QL_Bound(m_.HL)).Var(QL_Bound(m_.HV)).Var(m_.RHOML).Var(QL_Bound(m_.RHOV)).Var(m_.MWL);
      a.Var(QL_Bound(m_.MWV)).Int(damping).Var(m_.DSID);
    });
    const bool vaporization = b_.Is(QL_Bound(m_.EFFTYPE), "Vaporization");
    QL_StringSetIter it(b_.SetOf(comps_));
    while (it.Next()) {
      const char* c = it.String();
      auto front = [&](Args& a) { a.Var(Y.Find(c)).Var(X.Find(c)).Var(m_.EFF.Find(c)).Real(0.0); };
      auto back = [&](Args& a) { a.Var(T).Var(P).StrIter(it).Var(m_.DSID).Int(1).Var(m_.RESID.Find(c)); };
      if (vaporization)
        Call<QLProc_PYKXL>(27, "Loc_Equilibrium1a", kModeProperty, [&](Args& a) { front(a), back(a); });
      else
        Call<QLProc_PYKX_MURPHREEL>(28, "Loc_Equilibrium1b", kModeProperty,
                                    [&](Args& a) { front(a), a.Var(m_.YIN.Find(c)), back(a); });
    }
    Call<QLProc_PENTH_MOL_VAPL>(29, "Loc_enth_mol_vap", kModeProperty,
                                [&](Args& a) { a.Var(T).Var(P), All(a, Y), a.Var(m_.DSID).Var(QL_Bound(m_.HV)); });
    Call<QLProc_PDENS_MOL_VAPL>(30, "Loc_dens_mol_vap", kModeProperty,
                                [&](Args& a) { a.Var(T).Var(P).Var(m_.DSID).Var(QL_Bound(m_.RHOV)); });
    Call<QLProc_PENTH_MOL_LIQL>(31, "Loc_enth_mol_liq", kModeProperty,
                                [&](Args& a) { a.Var(T), All(a, X), a.Var(m_.DSID).Int(1).Var(QL_Bound(m_.HL)); });
    Call<QLProc_PDENS_MASS_LIQL>(32, "Loc_dens_mass_liq", kModeProperty,
                                 [&](Args& a) { a.Var(T).Var(m_.DSID).Int(1).Var(m_.RHOML); });
    Call<QLProc_PMOLWEIGHTL>(33, "Loc_MW_liq1", kModeProperty,
                             [&](Args& a) { All(a, X), a.Var(m_.DSID).Var(m_.MWL); });
    MolarDensity("Loc_mole_dens_liq");
    Call<QLProc_PMOLWEIGHTL>(35, "Loc_MW_vap", kModeProperty,
                             [&](Args& a) { All(a, Y), a.Var(m_.DSID).Var(QL_Bound(m_.MWV)); });
    Call<QLProc_PKVALUESL>(36, "Loc_kvalues1", kModeProperty,
                           [&](Args& a) { a.Var(T).Var(P).Var(m_.DSID).Int(1), All(a, m_.K); });
  }

  // The flash of a procedure basis at site (plain) or site + 1 (polymer). Its
  // first two inputs are the specification; Z and, for the polymer form, the
  // polymer attributes follow; then its outputs.
  template <class Plain, class Poly>
  void Flash(int site, const char* plain, const char* poly) {
    auto& T = QL_Bound(m_.T);
    auto& P = QL_Bound(m_.P);
    auto& VF = QL_Bound(m_.VF);
    auto& X = QL_Bound(m_.X);
    auto& Y = QL_Bound(m_.Y);
    auto& HV = QL_Bound(m_.HV);
    auto& HL = QL_Bound(m_.HL);
    std::function<void(Args&)> spec, outputs;
    if constexpr (std::is_same_v<Plain, QLProc_PFLASHPH>) {
      spec = [&](Args& a) { a.Var(P).Var(m_.H); };
      outputs = [&](Args& a) { a.Var(T).Var(VF), All(a, Y), All(a, X), a.Var(HV).Var(HL); };
    } else if constexpr (std::is_same_v<Plain, QLProc_PFLASHPV>) {
      spec = [&](Args& a) { a.Var(P).Var(VF); };
      outputs = [&](Args& a) { a.Var(T), All(a, Y), All(a, X), a.Var(HV).Var(HL); };
    } else if constexpr (std::is_same_v<Plain, QLProc_PFLASHTV>) {
      spec = [&](Args& a) { a.Var(T).Var(VF); };
      outputs = [&](Args& a) { a.Var(P), All(a, Y), All(a, X), a.Var(HV).Var(HL); };
    } else {
      spec = [&](Args& a) { a.Var(T).Var(P); };
      outputs = [&](Args& a) { All(a, Y), All(a, X), a.Var(VF).Var(HV).Var(HL); };
    }
    if (b_.Is(m_.POLYMERPROP, "No"))
      Call<Plain>(site, plain, kModeFlash, [&](Args& a) { spec(a), All(a, m_.Z), outputs(a); });
    else
      Call<Poly>(site + 1, poly, kModeFlash, [&](Args& a) { spec(a), All(a, m_.Z), Polymer(a), outputs(a); });
  }

  // The bases whose flash does not take H: the enthalpy balance, then the flash.
  template <class Plain, class Poly>
  void EnthalpyThenFlash(int site, const char* plain, const char* poly) {
    Enthalpy();
    Flash<Plain, Poly>(site, plain, poly);
  }

  void ProcedureBasisProperties() {
    auto& T = QL_Bound(m_.T);
    auto& P = QL_Bound(m_.P);
    auto& X = QL_Bound(m_.X);
    auto& Y = QL_Bound(m_.Y);
    if (b_.Is(m_.POLYMERPROP, "No")) {
      Call<QLProc_PDENS_MOL_LIQ>(51, "Proc_dens_mol_liq", kModeProperty,
                                 [&](Args& a) { a.Var(T).Var(P), All(a, X), a.Var(m_.RHOL); });
      Call<QLProc_PKVALUES>(52, "Proc_kvalues", kModeProperty,
                            [&](Args& a) { a.Var(T).Var(P), All(a, X), All(a, Y), All(a, m_.K); });
    } else {
      Call<QLProc_PDENS_MOL_LIQP>(53, "Proc_dens_mol_liqPol", kModeProperty,
                                  [&](Args& a) { a.Var(T).Var(P), All(a, X), Polymer(a), a.Var(m_.RHOL); });
      Call<QLProc_PKVALUESP_MOL>(54, "Proc_kvaluesPol", kModeProperty,
                                 [&](Args& a) { a.Var(T).Var(P), All(a, X), Polymer(a), All(a, Y), All(a, m_.K); });
    }
    Call<QLProc_PDENS_MOL_VAP>(55, "Proc_dens_mol_vap", kModeProperty,
                               [&](Args& a) { a.Var(T).Var(P), All(a, Y), a.Var(QL_Bound(m_.RHOV)); });
    MolarDensity("Proc_mole_dens_liq");
    Call<QLProc_PMOLWEIGHT>(57, "Proc_MW_liq", kModeProperty, [&](Args& a) { All(a, X), a.Var(m_.MWL); });
    Call<QLProc_PMOLWEIGHT>(58, "Proc_MW_vap", kModeProperty, [&](Args& a) { All(a, Y), a.Var(QL_Bound(m_.MWV)); });
  }

  EquationBuilder& b_;
  M& m_;
  const QL_Flash2Binding& k_;
  int g_;
  QL_STRINGSET& comps_;
};

// The assignment statements of both forms. The parent-variable form gives no
// EFFTYPE statement (the parent's is used) and no start values, and sets
// VALIDPHASES right after the copies; the numbers follow from what is given.
// The globals both forms reference.
template <class M>
std::vector<QL_GlobalSlot> QL_Flash2Globals(M& m) {
  return {{m.GLOBALFLASHBASIS, QL_FamilyGlobal::GLOBALFLASHBASIS},
              {m.GLOBALFLASHSMOOTHTOL, QL_FamilyGlobal::GLOBALFLASHSMOOTHTOL},
              {m.GLOBALPROPDAMPING, QL_FamilyGlobal::GLOBALPROPDAMPING},
              {m.GLOBALPROPMODE, QL_FamilyGlobal::GLOBALPROPMODE},
              {m.P_MAX, QL_FamilyGlobal::P_MAX},
              {m.P_MIN, QL_FamilyGlobal::P_MIN},
              {m.T_MAX, QL_FamilyGlobal::T_MAX},
              {m.T_MIN, QL_FamilyGlobal::T_MIN}};
}

template <class M>
void QL_Flash2Statements(QL_Assigner& s, M& m) {
  constexpr bool parent = M::kParentVariables;
  QL_Statements st(s);
  st.Globals(QL_Flash2Globals(m));
  const RQValue& comps = (*m.ComponentList).v();
  st.Copy(m.PROPMODE, m.GLOBALPROPMODE);
  if constexpr (!parent) st.Set(QL_Bound(m.EFFTYPE), "Vaporization");
  st.Copy(m.FLASHBASIS, m.GLOBALFLASHBASIS);
  st.Copy(m.PROPDAMPING, m.GLOBALPROPDAMPING);
  st.Copy(m.FLASHSMOOTHTOL, m.GLOBALFLASHSMOOTHTOL);
  if constexpr (parent) st.Set(m.VALIDPHASES, "Vapor-Liquid");
  st.Bounds(QL_Bound(m.T), m.T_MIN, m.T_MAX);
  st.Bounds(QL_Bound(m.P), m.P_MIN, m.P_MAX);
  if constexpr (!parent) {
    st.StartValues(QL_Bound(m.X), comps);
    st.StartValues(QL_Bound(m.Y), comps);
    st.StartValues(m.Z, comps);
  }
  st.Set(m.VFR.LOWER(), -1);
  st.Set(m.VFR.UPPER(), 2);
  st.Fixed(m.EFF, comps, 1.0);
  if constexpr (!parent) st.StartValues(m.YIN, comps);
  st.Fixed(m.RESID, comps, 0.0);
  st.Polymer(m.POLYMERPROP, m.SEGMENTS, m.ComponentList);
  if constexpr (!parent) st.Set(m.VALIDPHASES, "Vapor-Liquid");
  st.RigorousIfPolymer(m.PROPMODE, m.POLYMERPROP);
}
