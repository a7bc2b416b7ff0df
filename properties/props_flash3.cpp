#include "props_flash3.h"

QL_GENERATED_DEFINE(QL_PROPS_FLASH3)

namespace {
// Registration values by call site; the fitting calls carry flag 1.
const QL_Flash3Sites kSites(
    {
        {1, 230610896},  {2, 230612576},  {3, 230607648},  {4, 230610224},  {5, 230612688},  {6, 230613024},
        {7, 230610448},  {8, 230611120},  {9, 230609328},  {10, 230611344}, {11, 230607872}, {12, 230610560},
        {13, 230607984}, {14, 230612800}, {15, 230611456}, {16, 230613808}, {17, 230613248}, {18, 230608096},
        {19, 230608208}, {20, 230608432}, {21, 230613136}, {22, 230612912}, {23, 230611568}, {24, 230608768},
        {25, 230609440}, {26, 230609664}, {27, 230610000}, {28, 230613696}, {29, 230617280}, {30, 230617728},
        {31, 230615600}, {32, 230619520}, {33, 230620976}, {34, 230620640}, {35, 230615040}, {36, 230614704},
        {37, 230616944}, {38, 230618960}, {39, 230617840}, {40, 230619632}, {41, 230616720}, {42, 230619744},
        {43, 230615936}, {44, 230616496}, {45, 230617392}, {46, 230614592}, {47, 230615712}, {48, 230616832},
        {49, 230615824}, {50, 230618176}, {51, 230620416}, {52, 230615264}, {53, 230619072}, {54, 230621312},
        {55, 230614256}, {56, 230619408}, {57, 230620080}, {58, 230618064}, {59, 230616608}, {60, 230618288},
        {61, 230614816}, {62, 230615152}, {63, 230615376}, {64, 230618400}, {65, 230620192}, {66, 230619856},
        {67, 230618848}, {68, 230615488},
    },
    {kS3RigFit, kS3RigFit + 1, kS3LocFit, kS3LocFit + 1});
const QL_Flash3Binding kBinding{61, kSites, {"Proc_flashPHKC", "Proc_flashPVKC", "Proc_flashTVKC", "Proc_flashKC"}};

using Section = QL_Flash3Section<QL_PROPS_FLASH3>;

// Stability, vapour properties, molar densities and weights, the liquid
// properties and K-values, then the equilibrium relations (written out for the
// polymer Murphree form, which has no routine).
void RigorousBlock(Section& s, QL_PROPS_FLASH3& m) {
  EquationBuilder& b = s.builder();
  auto l1 = s.L1();
  auto l2 = s.L2();
  s.Stability();
  s.VapourEnthalpy(kS3RigEnthV, "Rig_enth_mol_vap");
  s.VapourDensity(kS3RigDensV, "Rig_dens_mol_vap");
  s.MolarDensity(l1, "Rig_mole_dens_liq1");
  s.MolarDensity(l2, "Rig_mole_dens_liq2");
  s.LiquidMolarWeight(l1, kS3RigMW1, "Rig_MW_liq1");
  s.LiquidMolarWeight(l2, kS3RigMW2, "Rig_MW_liq2");
  s.VapourMolarWeight(kS3RigMWV, "Rig_MW_vap");
  if (s.Plain()) {
    s.LiquidEnthalpy(l1, kS3RigEnth1, "Rig_enth_mol_liq1");
    s.LiquidDensity(l1, kS3RigDens1, "Rig_dens_mol_liq1");
    s.LiquidEnthalpy(l2, kS3RigEnth2, "Rig_enth_mol_liq2");
    s.LiquidDensity(l2, kS3RigDens2, "Rig_dens_mol_liq2");
    s.KValues(l1, kS3RigK1, "Rig_kvalues1");
    s.KValues(l2, kS3RigK2, "Rig_kvalues2");
    s.Efficiency();
    return;
  }
  using Args = QL_ProcArgs;
  const char* names[2][3] = {{"QL_Eqn35", "QL_Eqn36", "QL_Eqn39"}, {"QL_Eqn37", "QL_Eqn38", "QL_Eqn40"}};
  for (const auto& l : {l1, l2}) {
    const int i = l.n - 1;
    s.PolymerLiquid(l, kS3PolEnth1 + 2 * i, names[i][0], names[i][1]);
  }
  for (const auto& l : {l1, l2}) {
    const int i = l.n - 1;
    s.Call<QLProc_PKVALUESP_MOL>(kS3PolK1 + i, names[i][2], kModeProperty, [&](Args& a) {
      a.Var(m.T).Var(m.P), s.All(a, l.X), s.Polymer(a), s.All(a, m.Y), s.All(a, l.K);
    });
  }
  if (s.Vaporization()) {
    for (const auto& l : {l1, l2})
      s.Call<QLProc_PYKXP>(kS3PolVapEff + l.n - 1, l.n == 1 ? "Rig_Equilibrium1a" : "Rig_Equilibrium2a",
                           kModeProperty, [&](Args& a) {
                             s.All(a, m.Y), s.All(a, l.X), s.All(a, l.EFF), a.Var(l.LOCK).Var(m.T).Var(m.P);
                             s.Polymer(a), a.Var(m.VALIDPHASES), s.All(a, m.RESID);
                           });
    return;
  }
  // y = yin + efficiency ((1 + lock) K x - yin), liquid 1 for every component, then liquid 2.
  for (const auto& l : {l1, l2})
    for (const char* c : b.Strings(s.comps())) {
      auto& yin = m.YIN.Find(c);
      b.Eq(l.n == 1 ? "QL_Eqn43" : "QL_Eqn44", s.group(), m.Y.Find(c),
           yin + (l.EFF.Find(c) * ((((1 + l.LOCK) * l.K.Find(c)) * l.X.Find(c)) - yin)));
    }
}

// After the flash call: the liquid densities and K-values, the vapour density,
// the molar densities and the molar weights.
void ProcedureProperties(Section& s, QL_PROPS_FLASH3& m) {
  using Args = QL_ProcArgs;
  auto l1 = s.L1();
  auto l2 = s.L2();
  if (s.Plain()) {
    s.LiquidDensity(l1, kS3ProcDens1, "Proc_dens_mol_liq1");
    s.KValues(l1, kS3ProcK1, "Proc_kvalues1");
    s.LiquidDensity(l2, kS3ProcDens2, "Proc_dens_mol_liq2");
    s.KValues(l2, kS3ProcK2, "Proc_kvalues2");
  } else {
    const char* names[2][2] = {{"QL_Eqn83", "QL_Eqn84"}, {"QL_Eqn85", "QL_Eqn86"}};
    for (const auto& l : {l1, l2}) {
      const int i = l.n - 1;
      s.Call<QLProc_PDENS_MOL_LIQP>(kS3ProcPolDens1 + 2 * i, names[i][0], kModeProperty, [&](Args& a) {
        a.Var(m.T).Var(m.P), s.All(a, l.X), s.Polymer(a), a.Var(l.RHOL);
      });
      s.Call<QLProc_PKVALUESP_MOL>(kS3ProcPolK1 + 2 * i, names[i][1], kModeProperty, [&](Args& a) {
        a.Var(m.T).Var(m.P), s.All(a, l.X), s.Polymer(a), s.All(a, m.Y), s.All(a, l.K);
      });
    }
  }
  s.VapourDensity(kS3ProcDensV, "Proc_dens_mol_vap");
  s.MolarDensity(l1, "Proc_mole_dens_liq1");
  s.MolarDensity(l2, "Proc_mole_dens_liq2");
  s.LiquidMolarWeight(l1, kS3ProcMW1, "Proc_MW_liq1");
  s.LiquidMolarWeight(l2, kS3ProcMW2, "Proc_MW_liq2");
  s.VapourMolarWeight(kS3ProcMWV, "Proc_MW_vap");
}
}  // namespace

void QL_PROPS_FLASH3::PropertyList(QL_Registrar& r) {
  QL_RegisterReferences(r, QL_Flash3Globals(*this));
  QL_RegisterMode(r, PROPMODE, QL_FamilyMode::PROPMODE);
  QL_RegisterMode(r, EFFTYPE, QL_FamilyMode::EFFTYPE);
  QL_RegisterMode(r, FLASHBASIS, QL_FamilyMode::FLASHBASIS);
  r(RIGOR, "RIGOR");
  QL_RegisterMode(r, PROPDAMPING, QL_FamilyMode::PROPDAMPING);
  QL_RegisterMode(r, FLASHSMOOTHTOL, QL_FamilyMode::FLASHSMOOTHTOL);
  QL_RegisterLiquidIdentification(r, *this);
  QL_RegisterMode(r, VALIDPHASES, QL_FamilyMode::VALIDPHASES);
  r(T, "T")(P, "P")(X1, "X1")(X2, "X2")(Y, "Y")(Z, "Z")(LF1, "LF1")(LF2, "LF2")(VF, "VF")(VFR, "VFR")(H, "H");
  r(HL1, "HL1")(HL2, "HL2")(HV, "HV")(RHOL1, "RHOL1")(RHOL2, "RHOL2")(RHOV, "RHOV");
  r(MWL1, "MWL1")(MWL2, "MWL2")(MWV, "MWV");
  r(EFF1, "EFF1", "Liquid 1 component efficiency")(EFF2, "EFF2", "Liquid 2 component efficiency");
  r(YIN, "YIN")(RESID, "RESID")(K1, "K1")(K2, "K2")(RHOML1, "RHOML1")(RHOML2, "RHOML2");
  r(LOCK1, "LOCK1")(LOCK2, "LOCK2")(VFACTOR, "VFACTOR")(L1FACTOR, "L1FACTOR")(L2FACTOR, "L2FACTOR");
  r(ZFACTOR, "ZFACTOR")(DSID, "DSID");
  QL_RegisterMode(r, POLYMERPROP, QL_FamilyMode::POLYMERPROP);
  r(SEGMENTS, "SEGMENTS")(ZMOMC, "ZMOMC")(SFLOWC, "SFLOWC")(SMOMC, "SMOMC");
}

void QL_PROPS_FLASH3::Dims() {
  KEYCOMPSA.SetDim(QL_KEYCOMPSA_SET1);
  for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&X1, &X2, &Y, &Z, &EFF1, &EFF2, &YIN, &RESID, &K1, &K2})
    a->SetDim(*ComponentList);
  SFLOWC.SetDim(SEGMENTS);
}

void QL_PROPS_FLASH3::GlobalAssignments(QL_Assigner& s) { QL_Flash3GlobalStatements(s, *this); }
void QL_PROPS_FLASH3::IndexSets(QL_Assigner& s) { QL_Flash3KeySet(s, *this); }
void QL_PROPS_FLASH3::Assignments(QL_Assigner& s) { QL_Flash3Statements(s, *this); }

void QL_PROPS_FLASH3::Equations(EquationBuilder& b) {
  Section s(b, *this, kBinding);
  s.Fractions();
  if (s.EquationBasis()) {
    s.EquationFlash();
    if (s.RigorousMode())
      RigorousBlock(s, *this);
    else
      s.LocalBlock();
  } else {
    s.ProcedureFlash();
    ProcedureProperties(s, *this);
  }
}
