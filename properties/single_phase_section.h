// The single-phase property models, written once for their forms: the liquid
// model on its own T, P and X (QL_PROPS_LIQUID) or on the enclosing model's
// (QL_PROPS_LIQUID_EXT), and the vapour model (QL_PROPS_VAPOR). A form has
// members of the same names; its T, P and composition are own members or
// external references, and QL_Bound reaches either. The form supplies its
// group offset and its call-site table.
#pragma once

#include "family.h"
#include "procedures/local_fit_procs.h"
#include "procedures/local_phase_procs.h"
#include "procedures/phase_property_procs.h"
#include "types/string_parameter_types.h"
#include "types/variable_types.h"

// Call sites of the liquid forms: the rigorous calls, then the local ones.
enum QL_LiquidSite : int {
  kLiqRigEnth = 1,
  kLiqRigDens,
  kLiqPolyEnth,
  kLiqPolyDens,
  kLiqRigMolweight,
  kLiqLocParams,
  kLiqLocEnth,
  kLiqLocDens,
  kLiqLocMolweight,
};
using QL_LiquidSites = QL_SiteTable<kLiqLocMolweight>;

// The group offset of a liquid form's equations and its call sites.
struct QL_LiquidBinding {
  int group;
  const QL_LiquidSites& sites;
};

// Mode values of the calls: the fitting call's, and every other.
enum : int { kSinglePhaseModeProperty = 0, kSinglePhaseModeFit = 5 };

// The globals every single-phase model references.
template <class M>
std::vector<QL_GlobalSlot> QL_SinglePhaseGlobals(M& m) {
  return {{m.GLOBALPROPMODE, QL_FamilyGlobal::GLOBALPROPMODE},
          {m.P_MAX, QL_FamilyGlobal::P_MAX},
          {m.P_MIN, QL_FamilyGlobal::P_MIN},
          {m.T_MAX, QL_FamilyGlobal::T_MAX},
          {m.T_MIN, QL_FamilyGlobal::T_MIN}};
}

// The statements of a single-phase model: the globals, the mode copied from the
// global, the bounds of T and P from the global limits, the composition's start
// values, the polymer option and, last, a polymer model made rigorous.
template <class M, class A>
void QL_SinglePhaseStatements(QL_Assigner& s, M& m, A& composition) {
  QL_Statements st(s);
  st.Globals(QL_SinglePhaseGlobals(m));
  st.Copy(m.PROPMODE, m.GLOBALPROPMODE);
  st.Bounds(QL_Bound(m.T), m.T_MIN, m.T_MAX);
  st.Bounds(QL_Bound(m.P), m.P_MIN, m.P_MAX);
  st.StartValues(QL_Bound(composition), (*m.ComponentList).v());
  st.Polymer(m.POLYMERPROP, m.SEGMENTS, m.ComponentList);
  st.RigorousIfPolymer(m.PROPMODE, m.POLYMERPROP);
}

// The liquid's enthalpy, densities and molar weight: rigorous (plain or
// polymer) or from a fitted local data set, with RHOM / MW = RHO.
template <class M>
void QL_LiquidEquations(EquationBuilder& b, M& m, const QL_LiquidBinding& k) {
  using Args = QL_ProcArgs;
  auto& T = QL_Bound(m.T);
  auto& P = QL_Bound(m.P);
  auto& X = QL_Bound(m.X);
  auto& comps = *m.ComponentList;
  const int g = k.group;
  const int prop = kSinglePhaseModeProperty;
  auto tpx = [&](Args& a) { a.Var(T).Var(P), QL_ArrayArg(a, comps, X); };
  if (b.Is(m.PROPMODE, "Rigorous")) {
    if (b.Is(m.POLYMERPROP, "No")) {
      QL_SiteCall<QLProc_PENTH_MOL_LIQ>(b, m, k.sites, kLiqRigEnth, "Rig_enth_mol_liq", g, prop,
                                        [&](Args& a) { tpx(a), a.Var(m.H); });
      QL_SiteCall<QLProc_PDENS_MOL_LIQ>(b, m, k.sites, kLiqRigDens, "Rig_dens_mol_liq", g, prop,
                                        [&](Args& a) { tpx(a), a.Var(m.RHO); });
    } else {
      QL_SiteCall<QLProc_PENTH_MOL_LIQP>(b, m, k.sites, kLiqPolyEnth, "QL_Eqn3", g, prop,
                                         [&](Args& a) { tpx(a), QL_PolymerArgs(a, m), a.Var(m.H); });
      QL_SiteCall<QLProc_PDENS_MOL_LIQP>(b, m, k.sites, kLiqPolyDens, "QL_Eqn4", g, prop,
                                         [&](Args& a) { tpx(a), QL_PolymerArgs(a, m), a.Var(m.RHO); });
    }
    QL_SiteCall<QLProc_PMOLWEIGHT>(b, m, k.sites, kLiqRigMolweight, "Rig_molweight", g, prop,
                                   [&](Args& a) { QL_ArrayArg(a, comps, X), a.Var(m.MW); });
    b.Eq("Rig_dens_mass_liq", g, m.RHOM / m.MW, m.RHO);
    return;
  }
  QL_SiteCall<QLProc_PLIQUID_PAR>(b, m, k.sites, kLiqLocParams, "Loc_Params", g, kSinglePhaseModeFit,
                                  [&](Args& a) { tpx(a), a.Var(m.DSID); });
  QL_SiteCall<QLProc_PENTH_MOL_LIQL>(b, m, k.sites, kLiqLocEnth, "Loc_enth_mol_liq", g, prop, [&](Args& a) {
    a.Var(T), QL_ArrayArg(a, comps, X), a.Var(m.DSID).Int(1).Var(m.H);
  });
  QL_SiteCall<QLProc_PDENS_MASS_LIQL>(b, m, k.sites, kLiqLocDens, "Loc_dens_mass_liq", g, prop,
                                      [&](Args& a) { a.Var(T).Var(m.DSID).Int(1).Var(m.RHOM); });
  QL_SiteCall<QLProc_PMOLWEIGHTL>(b, m, k.sites, kLiqLocMolweight, "Loc_molweight", g, prop,
                                  [&](Args& a) { QL_ArrayArg(a, comps, X), a.Var(m.DSID).Var(m.MW); });
  b.Eq("Loc_dens_mol_liq", g, m.RHOM / m.MW, m.RHO);
}

// Call sites of the vapour model, by equation number.
enum QL_VaporSite : int {
  kVapRigEnth = 1,
  kVapRigDens,
  kVapPolyEnth,
  kVapPolyDens,
  kVapLocParams,
  kVapLocEnth,
  kVapLocDens,
  kVapRigMolweight,
};
using QL_VaporSites = QL_SiteTable<kVapRigMolweight>;

// The vapour's enthalpy and molar density, rigorous (plain or polymer) or
// from a fitted local data set, in group 69; its molar weight always by the
// rigorous procedure, alone in group 70.
template <class M>
void QL_VaporEquations(EquationBuilder& b, M& m, const QL_VaporSites& sites) {
  using Args = QL_ProcArgs;
  auto& comps = *m.ComponentList;
  const int g = 69;
  const int prop = kSinglePhaseModeProperty;
  auto tpy = [&](Args& a) { a.Var(m.T).Var(m.P), QL_ArrayArg(a, comps, m.Y); };
  if (b.Is(m.PROPMODE, "Rigorous")) {
    if (b.Is(m.POLYMERPROP, "No")) {
      QL_SiteCall<QLProc_PENTH_MOL_VAP>(b, m, sites, kVapRigEnth, "Rig_enth_mol_vap", g, prop,
                                        [&](Args& a) { tpy(a), a.Var(m.H); });
      QL_SiteCall<QLProc_PDENS_MOL_VAP>(b, m, sites, kVapRigDens, "Rig_dens_mol_vap", g, prop,
                                        [&](Args& a) { tpy(a), a.Var(m.RHO); });
    } else {
      QL_SiteCall<QLProc_PENTH_MOL_VAPP>(b, m, sites, kVapPolyEnth, "QL_Eqn3", g, prop,
                                         [&](Args& a) { tpy(a), QL_PolymerArgs(a, m), a.Var(m.H); });
      QL_SiteCall<QLProc_PDENS_MOL_VAPP>(b, m, sites, kVapPolyDens, "QL_Eqn4", g, prop,
                                         [&](Args& a) { tpy(a), QL_PolymerArgs(a, m), a.Var(m.RHO); });
    }
  } else {
    QL_SiteCall<QLProc_PVAPOR_PAR>(b, m, sites, kVapLocParams, "Loc_vapor_par", g, kSinglePhaseModeFit,
                                   [&](Args& a) { tpy(a), a.Var(m.DSID); });
    QL_SiteCall<QLProc_PENTH_MOL_VAPL>(b, m, sites, kVapLocEnth, "Loc_enth_mol_vap", g, prop,
                                       [&](Args& a) { tpy(a), a.Var(m.DSID).Var(m.H); });
    QL_SiteCall<QLProc_PDENS_MOL_VAPL>(b, m, sites, kVapLocDens, "Loc_dens_mol_vap", g, prop,
                                       [&](Args& a) { a.Var(m.T).Var(m.P).Var(m.DSID).Var(m.RHO); });
  }
  QL_SiteCall<QLProc_PMOLWEIGHT>(b, m, sites, kVapRigMolweight, "Rig_molweight", g + 1, prop,
                                 [&](Args& a) { QL_ArrayArg(a, comps, m.Y), a.Var(m.MW); });
}
