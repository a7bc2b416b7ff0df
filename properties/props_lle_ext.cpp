#include "props_lle_ext.h"

QL_GENERATED_DEFINE(QL_PROPS_LLE_EXT)
QL_TYPE_DEFINE(QL_KLLSPECTYPE_PROPS_LLE_EXT)
QL_TYPE_DEFINE(QL_KLLBASISTYPE_PROPS_LLE_EXT)

namespace {

// Call sites; each has its own registration value, the fitting calls flag 1.
enum Site : int {
  kPhaseFactor1 = 1,
  kPhaseFactor2 = 2,
  kRigFit = 3,
  kRigMW1 = 4,
  kRigMW2 = 5,
  kRigEnth1 = 6,  // enthalpy and density of liquid 1, then of liquid 2
  kRigK = 10,
  kPolK = 11,
  kPolEnth1 = 12,  // enthalpy and density of liquid 1
  kPolEnth2 = 14,  // and of liquid 2
  kLocFit = 16,
  kLocLiquid1 = 17,  // enthalpy, mass density and molar weight of liquid 1
  kLocLiquid2 = 20,  // and of liquid 2
  kLocK = 23,
  kLocRigK = 24,
};
using Sites = QL_SiteTable<24>;
const Sites kSites(
    {
        {1, 230704304},  {2, 230700384},  {3, 230702176},  {4, 230701728},  {5, 230705536},  {6, 230701280},
        {7, 230707328},  {8, 230703072},  {9, 230703520},  {10, 230701616}, {11, 230700944}, {12, 230704528},
        {13, 230703296}, {14, 230705200}, {15, 230700496}, {16, 230703632}, {17, 230703968}, {18, 230704640},
        {19, 230704752}, {20, 230700608}, {21, 230700720}, {22, 230705312}, {23, 230705424}, {24, 230706096},
    },
    {kRigFit, kLocFit});

// Group offsets.
enum : int {
  kComponents = 619,
  kEnthalpy = 620,
  kFractions = 621,
  kEquilibrium = 622,
  kSums = 623,
  kExistence = 624,
  kProperties = 625,
};

// Mode number of the liquid-liquid fitting call.
enum : int { kModeFitLle = 20 };

std::vector<QL_GlobalSlot> Globals(QL_PROPS_LLE_EXT& m) {
  return {{m.C_TO_K, QL_FamilyGlobal::C_TO_K},
          {m.GLOBALFLASHBASIS, QL_FamilyGlobal::GLOBALFLASHBASIS},
          {m.GLOBALFLASHSMOOTHTOL, QL_FamilyGlobal::GLOBALFLASHSMOOTHTOL},
          {m.GLOBALLLSTABILITYCHECK, QL_FamilyGlobal::GLOBALLLSTABILITYCHECK},
          {m.GLOBALPROPMODE, QL_FamilyGlobal::GLOBALPROPMODE},
          {m.P_MAX, QL_FamilyGlobal::P_MAX},
          {m.P_MIN, QL_FamilyGlobal::P_MIN},
          {m.T_MAX, QL_FamilyGlobal::T_MAX},
          {m.T_MIN, QL_FamilyGlobal::T_MIN}};
}

class Section : public QL_TwoLiquidCalls<QL_PROPS_LLE_EXT, Sites> {
 public:
  Section(EquationBuilder& b, QL_PROPS_LLE_EXT& m) : QL_TwoLiquidCalls(b, m, kSites, kProperties) {}

  Liquid L1() {
    return {1, *m_.X1, m_.K, m_.EFF, m_.LOCK1, *m_.LF1, m_.L1FACTOR, *m_.HL1, m_.RHOL1, m_.RHOML1, m_.MWL1};
  }
  Liquid L2() {
    return {2, *m_.X2, m_.K, m_.EFF, m_.LOCK2, *m_.LF2, m_.L2FACTOR, *m_.HL2, m_.RHOL2, m_.RHOML2, m_.MWL2};
  }

  // The component, enthalpy and fraction balances of the split.
  void Balances() {
    Liquid l1 = L1(), l2 = L2();
    for (const char* c : b_.Strings(comps_))
      b_.Eq("Comp_constraint", kComponents, m_.Z.Find(c), (l1.LF * l1.X.Find(c)) + (l2.LF * l2.X.Find(c)));
    b_.Eq("Enth_constraint", kEnthalpy, m_.H, (l1.LF * l1.HL) + (l2.LF * l2.HL));
    b_.Eq("Phase_fractions", kFractions, 1.0, l1.LF + l2.LF);
  }

  // x2 (1 + LOCK2) = (1 + LOCK1) EFF K x1 for every component, x the mole,
  // mass or standard-volume fraction KLLBASIS names (a value outside the
  // three fails the build, naming it).
  void Equilibrium() {
    b_.Switch(m_.KLLBASIS, {
                               {"Mole", [&] { MoleEquilibrium(); }},
                               {"Mass", [&] { WeightedEquilibrium(m_.MWC); }},
                               {"StdVol", [&] { WeightedEquilibrium(m_.VLSTDC); }},
                           });
  }

  // The composition sums, and the existence of each liquid: smoothed, or
  // through the phase-factor routine with ZFACTOR held at 1.
  void Existence() {
    Liquid l1 = L1(), l2 = L2();
    b_.Eq("Equilibrium2", kSums, l1.FACTOR + Sum(l1.X), l2.FACTOR + Sum(l2.X));
    if (b_.Is(m_.FLASHBASIS, "SmoothEquation")) {
      QL_SmoothExistence(b_, "Equilibrium3", kExistence, l1.FACTOR, l1.LF, m_.FLASHSMOOTHTOL);
      QL_SmoothExistence(b_, "Equilibrium4", kExistence, l2.FACTOR, l2.LF, m_.FLASHSMOOTHTOL);
      return;
    }
    PhaseFactor(kPhaseFactor1, "Equilibrium3", kExistence, l1.LF, l1.FACTOR);
    PhaseFactor(kPhaseFactor2, "Equilibrium4", kExistence, l2.LF, l2.FACTOR);
    b_.Res("Equilibrium5", kExistence, -1.0 + m_.ZFACTOR);
  }

  // The liquids' properties and K-values from the property routines.
  void Rigorous() {
    Liquid l1 = L1(), l2 = L2();
    const bool plain = b_.Is(m_.POLYMERPROP, "No");
    if (plain && b_.Is(m_.LLSTABILITYCHECK, "On")) {
      Fit(kRigFit);
    } else {
      b_.Zero("QL_Eqn14", g_, m_.LOCK1);
      b_.Zero("QL_Eqn15", g_, m_.LOCK2);
    }
    MolarDensity(l1, "Rig_mole_dens_liq1");
    MolarDensity(l2, "Rig_mole_dens_liq2");
    LiquidMolarWeight(l1, kRigMW1, "Rig_molweight1");
    LiquidMolarWeight(l2, kRigMW2, "Rig_molweight2");
    if (plain) {
      LiquidEnthalpy(l1, kRigEnth1, "Rig_enth_mol_liq1");
      LiquidDensity(l1, kRigEnth1 + 1, "Rig_dens_mol_liq1");
      LiquidEnthalpy(l2, kRigEnth1 + 2, "Rig_enth_mol_liq2");
      LiquidDensity(l2, kRigEnth1 + 3, "Rig_dens_mol_liq2");
      if (b_.Is(m_.KLLSPEC, "Property method") || b_.Is(m_.KLLSPEC, "Property method, rigorous"))
        RigorousK(kRigK);
      else
        Correlation();
      return;
    }
    Call<QLProc_PKLLVALUESP_MOL>(kPolK, "QL_Eqn26", kModeProperty, [&](Args& a) {
      a.Var(*m_.T).Var(*m_.P), All(a, l1.X), Polymer(a), All(a, l2.X), All(a, m_.K);
    });
    PolymerLiquid(l1, kPolEnth1, "QL_Eqn27", "QL_Eqn28");
    PolymerLiquid(l2, kPolEnth2, "QL_Eqn29", "QL_Eqn30");
  }

  // The fitted local properties: the fitting call, each liquid's properties,
  // then the K-values from the source KLLSPEC names.
  void Local() {
    Fit(kLocFit);
    LocalLiquid(L1(), kLocLiquid1, {"Loc_enth_mol_liq1", "Loc_dens_mass_liq1", "Loc_molewt_liq1", "Loc_mole_dens_liq1"});
    LocalLiquid(L2(), kLocLiquid2, {"Loc_enth_mol_liq2", "Loc_dens_mass_liq2", "Loc_molewt_liq2", "Loc_mole_dens_liq2"});
    if (b_.Is(m_.KLLSPEC, "Property method"))
      Call<QLProc_PKLLVALUESL>(kLocK, "Loc_kllvalues", kModeProperty,
                               [&](Args& a) { a.Var(*m_.T).Var(m_.DSID), All(a, m_.K); });
    else if (b_.Is(m_.KLLSPEC, "Property method, rigorous"))
      RigorousK(kLocRigK);
    else
      Correlation();
  }

 private:
  Ex Sum(QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION>& x) {
    return b_.Sigma(comps_, [&](const char* c) { return Ex(x.Find(c)); });
  }

  void MoleEquilibrium() {
    Liquid l1 = L1(), l2 = L2();
    for (const char* c : b_.Strings(comps_))
      b_.Eq("Equilibrium1", kEquilibrium, l2.X.Find(c) * (1 + l2.LOCK),
            ((1 + l1.LOCK) * m_.EFF.Find(c)) * (m_.K.Find(c) * l1.X.Find(c)));
  }

  // The mole form with each fraction x w / sum of x w and both sums cleared.
  template <class W>
  void WeightedEquilibrium(W& w) {
    Liquid l1 = L1(), l2 = L2();
    auto weighted = [&](QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION>& x) {
      return b_.Sigma(comps_, [&](const char* j) { return x.Find(j) * w.Find(j); });
    };
    for (const char* c : b_.Strings(comps_))
      b_.Eq("Equilibrium1", kEquilibrium, (l2.X.Find(c) * w.Find(c)) * (weighted(l1.X) * (1 + l2.LOCK)),
            ((1 + l1.LOCK) * m_.EFF.Find(c)) * ((m_.K.Find(c) * l1.X.Find(c)) * (w.Find(c) * weighted(l2.X))));
  }

  // K = exp(A + B / TK + C ln TK + D TK), TK = T + C_TO_K in kelvin.
  void Correlation() {
    auto tk = [&] { return *m_.T + *m_.C_TO_K; };
    for (const char* c : b_.Strings(comps_))
      b_.Eq("Poly_kllvalues", g_, m_.K.Find(c),
            Exp((m_.KLL_A.Find(c) + (m_.KLL_B.Find(c) / tk())) +
                ((m_.KLL_C.Find(c) * Ln(tk())) + (m_.KLL_D.Find(c) * tk()))));
  }

  void RigorousK(int site) {
    Call<QLProc_PKLLVALUES>(site, "Rig_kllvalues", kModeProperty, [&](Args& a) {
      a.Var(*m_.T).Var(*m_.P), All(a, *m_.X1), All(a, *m_.X2), All(a, m_.K);
    });
  }

  // The fitted liquid-liquid data set and the lock terms.
  void Fit(int site) {
    Liquid l1 = L1(), l2 = L2();
    Call<QLProc_PLLEKC_PAR>(site, "Loc_lle_par", kModeFitLle, [&](Args& a) {
      a.Var(*m_.T).Var(*m_.P), All(a, l1.X), All(a, l2.X), a.Var(l1.LF).Var(l2.LF), All(a, m_.K);
      a.Var(l1.HL).Var(l2.HL).Var(l1.RHOML).Var(l2.RHOML).Var(l1.RHOL).Var(l2.RHOL).Var(l1.MWL).Var(l2.MWL);
      a.Var(m_.LIQIDMETHOD), Keys(a), a.Var(m_.DSID).Var(m_.LOCK1).Var(m_.LOCK2);
    });
  }
};

}  // namespace

void QL_PROPS_LLE_EXT::PropertyList(QL_Registrar& r) {
  QL_RegisterReferences(r, Globals(*this),
                        {{HL1, "HL1"}, {HL2, "HL2"}, {LF1, "LF1"}, {LF2, "LF2"}, {P, "P"}, {T, "T"}, {X1, "X1"},
                         {X2, "X2"}});
  r(PROPMODE, "PROPMODE", "Physical property calculation method");
  QL_RegisterMode(r, FLASHBASIS, QL_FamilyMode::FLASHBASIS);
  QL_RegisterMode(r, FLASHSMOOTHTOL, QL_FamilyMode::FLASHSMOOTHTOL);
  QL_RegisterStabilityCheck(r, *this);
  r(KLLSPEC, "KLLSPEC", "KLL calculation option")(KLLBASIS, "KLLBASIS", "KLL basis");
  QL_RegisterKeyComponents(r, *this);
  r(Z, "Z")(H, "H")(RHOL1, "RHOL1")(RHOL2, "RHOL2")(MWL1, "MWL1")(MWL2, "MWL2");
  r(EFF, "EFF", "Component equilibrium efficiency");
  r(KLL_A, "KLL_A", "First polynominal coefficient")(KLL_B, "KLL_B", "Second polynominal coefficient");
  r(KLL_C, "KLL_C", "Third polynominal coefficient")(KLL_D, "KLL_D", "Fourth polynominal coefficient");
  r(K, "K")(RHOML1, "RHOML1")(RHOML2, "RHOML2")(LOCK1, "LOCK1")(LOCK2, "LOCK2");
  r(L1FACTOR, "L1FACTOR")(L2FACTOR, "L2FACTOR")(ZFACTOR, "ZFACTOR")(DSID, "DSID");
  r(MWC, "MWC", "Component molar weight")(VLSTDC, "VLSTDC", "Component std. liq. volume");
  QL_RegisterMode(r, POLYMERPROP, QL_FamilyMode::POLYMERPROP);
  r(SEGMENTS, "SEGMENTS")(ZMOMC, "ZMOMC")(SFLOWC, "SFLOWC")(SMOMC, "SMOMC");
}

void QL_PROPS_LLE_EXT::Dims() {
  KEYCOMPSA.SetDim(QL_KEYCOMPSA_SET1);
  for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&Z, &EFF, &KLL_A, &KLL_B, &KLL_C, &KLL_D, &K, &MWC, &VLSTDC})
    a->SetDim(*ComponentList);
  SFLOWC.SetDim(SEGMENTS);
}

void QL_PROPS_LLE_EXT::GlobalAssignments(QL_Assigner& s) {
  QL_Statements st(s);
  st.Globals(Globals(*this));
}

void QL_PROPS_LLE_EXT::IndexSets(QL_Assigner& s) { QL_Flash3KeySet(s, *this); }

// Statements 11 on: the modes from the globals, the key components, the
// enclosing model's bounds and start compositions, the fixed efficiencies
// and the fixed component data the user gives, the polymer option.
void QL_PROPS_LLE_EXT::Assignments(QL_Assigner& s) {
  QL_Statements st(s, 11);
  const RQValue& comps = (*ComponentList).v();
  st.Copy(PROPMODE, GLOBALPROPMODE);
  st.Copy(FLASHBASIS, GLOBALFLASHBASIS);
  st.Copy(FLASHSMOOTHTOL, GLOBALFLASHSMOOTHTOL);
  st.Copy(LLSTABILITYCHECK, GLOBALLLSTABILITYCHECK);
  QL_KeyComponentStatements(st, *this);
  st.Bounds(*T, T_MIN, T_MAX);
  st.Bounds(*P, P_MIN, P_MAX);
  st.StartValues(*X1, comps);
  st.StartValues(*X2, comps);
  st.StartValues(Z, comps);
  st.Fixed(EFF, comps, 1.0);
  for (Coefficients* a : {&KLL_A, &KLL_B, &KLL_C, &KLL_D}) st.SpecFixed(*a, comps);
  st.SpecFixed(MWC, comps);
  st.SpecFixed(VLSTDC, comps);
  st.Set(POLYMERPROP, "No");
  st.RigorousIfPolymer(PROPMODE, POLYMERPROP);
}

void QL_PROPS_LLE_EXT::Equations(EquationBuilder& b) {
  Section s(b, *this);
  s.Balances();
  s.Equilibrium();
  s.Existence();
  if (b.Is(PROPMODE, "Rigorous"))
    s.Rigorous();
  else
    s.Local();
}
