#include "simple_flash2.h"

#include "procedures/vessel_procs.h"

QL_GENERATED_DEFINE(QL_SIMPLE_FLASH2)

namespace {
// The phase-factor calls: mode number 20; no call-site number of their own.
constexpr int kModePhaseFactor = 20;
}  // namespace

void QL_SIMPLE_FLASH2::PropertyList(QL_Registrar& r) {
  QL_RegisterReferences(r,
                        {{C_TO_K, QL_FamilyGlobal::C_TO_K},
                         {RGAS, QL_FamilyGlobal::RGAS},
                         {TREF_SP, QL_FamilyGlobal::TREF_SP}},
                        {{COMPPRIMARYPHASE, "COMPPRIMARYPHASE"},
                         {CPMC, "CPMC"},
                         {HUNITS, "HUNITS"},
                         {HUSER, "HUSER"},
                         {MWC, "MWC"},
                         {RHOMC, "RHOMC"},
                         {VALIDPHASES, "VALIDPHASES"}});
  r(ATM_TO_BAR, "ATM_TO_BAR")(EPS, "EPS")(VCOMP, "VCOMP")(LCOMP, "LCOMP")(SCOMP, "SCOMP");
  r(Z, "Z", "Mole fraction")(T, "T", "Temperature")(P, "P", "Pressure")(ZM, "ZM", "Mass fraction");
  r(HCONST, "HCONST", "Component Henry's constant in bar")(Y, "Y", "Vapor equilibrium molefraction");
  r(YM, "YM", "Vapor mass fraction")(X, "X", "Liquid equilibrium molefraction")(XM, "XM", "Liquid mass fraction");
  r(RHO, "RHO", "Mixure mass ensity")(CP, "CP", "Mixure molar heat capacity")(MW, "MW", "Mixure molar weight");
  r(RHOV, "RHOV", "Vapor mixure mass ensity")(CPV, "CPV", "Vapor molar heat capacity");
  r(MWV, "MWV", "Vapor molar weight")(RHOL, "RHOL", "Liquid mass ensity");
  r(CPL, "CPL", "Liquid mass heat capacity")(MWL, "MWL", "Liquid molar weight")(H, "H", "Molar enthalpy");
  r(HL, "HL", "Liquid molar enthalpy")(HV, "HV", "Vapor molar enthalpy")(LF, "LF", "Liquid mole fraction");
  r(VF, "VF", "Vapor mole fraction")(VFR, "VFR")(ZL, "ZL")(ZV, "ZV")(ZML, "ZML")(ZMV, "ZMV")(XL, "XL");
  r(CPM, "CPM", "Mixture mass heat capacity")(CPVM, "CPVM", "Vapor mixture heat capacity");
  r(CPLM, "CPLM", "Liquid mixture heat capacity")(VFACTOR, "VFACTOR")(LFACTOR, "LFACTOR")(ZFACTOR, "ZFACTOR");
}

void QL_SIMPLE_FLASH2::Dims() {
  for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&VCOMP, &LCOMP, &SCOMP, &Z, &ZM, &HCONST, &Y, &YM, &X, &XM,
                                                        &ZL, &ZV, &ZML, &ZMV, &XL})
    a->SetDim(*ComponentList);
}

void QL_SIMPLE_FLASH2::Assignments(QL_Assigner& s) {
  QL_Statements st(s);
  st.Globals({{C_TO_K, QL_FamilyGlobal::C_TO_K}, {RGAS, QL_FamilyGlobal::RGAS}, {TREF_SP, QL_FamilyGlobal::TREF_SP}});
  const RQValue& comps = (*ComponentList).v();
  st.ForEach(comps, [&](int k, const char* c) { s.Set(k, (*CPMC).Find(c).UPPER(), 20.0); });
  st.ForEach(comps, [&](int k, const char* c) { s.Set(k, (*HUSER).Find(c).LOWER(), 0.0); });
  st.Set(ATM_TO_BAR, 1.01325);
  st.Set(EPS, 1e-5);
  for (QL_MoleFractions* a : {&Z, &Y, &YM, &X, &XM})
    st.ForEach(comps, [&](int k, const char* c) {
      if (auto* e = a->TryFind(c)) s.Set(k, *e, 0.0);
    });
  st.Set(VFR.LOWER(), -1);
  st.Set(VFR.UPPER(), 2);
  for (QL_CP_MASS* cp : {&CPM, &CPVM, &CPLM}) {
    st.Set(cp->LOWER(), 1e-30);
    st.Set(cp->UPPER(), 1e10);
  }
  // One loop of three branches, three statements each: the indicators of a
  // "Vapor", a "Liquid" and any other component.
  const int first = st.next();
  for (const char* c : QL_Strings(comps)) {
    const char* phase = (*COMPPRIMARYPHASE).Find(c).v();
    const int branch = RQValue::CompareCI(phase, "Vapor") == 0 ? 0 : RQValue::CompareCI(phase, "Liquid") == 0 ? 1 : 2;
    const int k = first + 3 * branch;
    QL_Indicators* marks[] = {&VCOMP, &LCOMP, &SCOMP};
    for (int m = 0; m < 3; ++m)
      if (auto* e = marks[m]->TryFind(c)) s.Set(k + m, *e, m == branch ? 1 : 0);
  }
}

void QL_SIMPLE_FLASH2::Equations(EquationBuilder& b) {
  auto& comps = *ComponentList;
  const bool anyLiquid = QL_AnyMarked(b, comps, LCOMP);
  const bool anyVapor = QL_AnyMarked(b, comps, VCOMP);
  QL_Renormalised(b, "zlcalc", 78, comps, ZL, Z, LCOMP, anyLiquid);
  QL_Renormalised(b, "zvcalc", 79, comps, ZV, Z, VCOMP, anyVapor);
  QL_Renormalised(b, "zmlcalc", 80, comps, ZML, ZM, LCOMP, anyLiquid);
  QL_Renormalised(b, "zmvcalc", 81, comps, ZMV, ZM, VCOMP, anyVapor);
  QL_Renormalised(b, "zmcalc", 82, comps, ZM, Z, *MWC);
  PhaseProperties(b);
  PhaseSplit(b);
}

// Molar weights, heat capacities, densities and enthalpies of the mixture (Z,
// ZM), the vapour components (ZV, ZMV) and the liquid components (ZL, ZML).
void QL_SIMPLE_FLASH2::PhaseProperties(EquationBuilder& b) {
  auto& comps = *ComponentList;
  auto& mwc = *MWC;
  auto& cpmc = *CPMC;
  auto& rhomc = *RHOMC;
  const Ex tk = T + *C_TO_K;
  b.Eq("MWcalc", 83, MW, Max(1e-5, QL_Weighted(b, comps, Z, mwc)));
  b.Eq("Cpcalc", 84, CP, Max(1, QL_Weighted(b, comps, ZM, cpmc) * MW));
  b.Eq("Cpmcalc", 85, CPM, Max(1, QL_Weighted(b, comps, ZM, cpmc)));
  b.Eq("MWvcalc", 86, MWV, Max(1e-5, QL_Weighted(b, comps, ZV, mwc)));
  b.Eq("Rhovcalc", 87, (RHOV * *RGAS) * tk, P);
  b.Eq("Cpvcalc", 88, CPV, Max(1, QL_Weighted(b, comps, ZMV, cpmc) * MWV));
  b.Eq("Cpvmcalc", 89, CPVM, Max(1, QL_Weighted(b, comps, ZMV, cpmc)));
  b.Eq("MWlcalc", 90, MWL, Max(1e-5, QL_Weighted(b, comps, ZL, mwc)));
  // A list without a "Liquid" component has no liquid of its own (ZML all 0,
  // where the liquid's density would read 1 = 0): the density is then that
  // of a liquid of the whole mixture, which keeps RHOL finite while LF is 0.
  if (QL_AnyMarked(b, comps, LCOMP) || b.SetOf(comps).SetSize() == 0)
    b.Eq("Rholcalc", 91, 1.0, (RHOL * MWL) * b.Sigma(comps, [&](const char* j) { return ZML.Find(j) / rhomc.Find(j); }));
  else
    b.Eq("Rholcalc", 91, 1.0, (RHOL * MW) * b.Sigma(comps, [&](const char* j) { return ZM.Find(j) / rhomc.Find(j); }));
  b.Eq("Cplcalc", 92, CPL, Max(1, QL_Weighted(b, comps, ZML, cpmc) * MWL));
  b.Eq("Cplmcalc", 93, CPLM, Max(1, QL_Weighted(b, comps, ZML, cpmc)));
  QL_SimpleEnthalpy(b, *this, "hvcalc", 94, HV, CPV);
  QL_SimpleEnthalpy(b, *this, "hlcalc", 95, HL, CPL);
  QL_SimpleEnthalpy(b, *this, "hcalc", 96, H, CP);
}

// Henry's constants in bar, the split of each component by its primary phase,
// the normalised liquid, and the phase fractions with their phase factors.
void QL_SIMPLE_FLASH2::PhaseSplit(EquationBuilder& b) {
  auto& comps = *ComponentList;
  for (const char* i : b.Strings(comps)) {
    auto& units = (*HUNITS).Find(i);
    auto& huser = (*HUSER).Find(i);
    auto& hconst = HCONST.Find(i);
    if (b.Is(units, "atm"))
      b.Eq("Hatm", 97, hconst, huser * ATM_TO_BAR);
    else if (b.Is(units, "atm.l/mol"))
      b.Eq("Hatlmol", 97, hconst, (huser * RHOL) * ATM_TO_BAR);
    else if (b.Is(units, "bar.l/mol"))
      b.Eq("Hbarlmol", 97, hconst, huser * RHOL);
    else
      b.Eq("Hbar", 97, hconst, huser);
  }
  for (const char* i : b.Strings(comps)) {
    auto& phase = (*COMPPRIMARYPHASE).Find(i);
    if (b.Is(phase, "Vapor")) {
      b.Eq("massbal2", 98, Z.Find(i), (LF * XL.Find(i)) + (VF * Y.Find(i)));
      b.Eq("Henry", 98, X.Find(i), (Y.Find(i) * P) / HCONST.Find(i));
      continue;
    }
    b.Zero("yliq", 98, Y.Find(i));
    if (b.Is(phase, "Solid"))
      b.Zero("xsol", 98, XL.Find(i));
    else
      b.Eq("xliq", 98, XL.Find(i), ZL.Find(i));
  }
  for (const char* i : b.Strings(comps))
    b.Eq("QL_Eqn29", 99, X.Find(i) * b.Sigma(comps, [&](const char* j) { return Ex(XL.Find(j)); }), XL.Find(i));
  b.Eq("QL_Eqn30", 100, 1, VF + LF);
  b.Eq("massbal2", 101, VFACTOR + b.Sigma(comps, [&](const char* j) { return Ex(Y.Find(j)); }),
       LFACTOR + b.Sigma(comps, [&](const char* j) { return Ex(X.Find(j)); }));
  b.Procedure<QLProc_PPHASEFAC>("lfac", 102, 0, 0, kModePhaseFactor,
                                [&](QL_ProcArgs& a) { a.Var(LF).Var(LFACTOR).Var(ZFACTOR); });
  b.Procedure<QLProc_PPHASEFAC>("fac", 103, 0, 0, kModePhaseFactor,
                                [&](QL_ProcArgs& a) { a.Var(VF).Var(VFACTOR).Var(ZFACTOR); });
  b.Res("zfac", 104, -1.0 + ZFACTOR);
  b.Eq("vfrcalc", 105, VFR, (VF - VFACTOR) + LFACTOR);
}
