#include "props_flash3_ext.h"

QL_GENERATED_DEFINE(QL_PROPS_FLASH3_EXT)

namespace {
// Registration values by call site (numbered as in the model on its own
// variables); the fitting calls carry flag 1.
const QL_Flash3Sites kSites(
    {
        {1, 230624224},  {2, 230628480},  {3, 230621536},  {4, 230622544},  {5, 230621760},  {6, 230623440},
        {7, 230627808},  {8, 230625008},  {9, 230625120},  {10, 230625232}, {11, 230622880}, {12, 230626240},
        {13, 230627024}, {14, 230623328}, {15, 230624896}, {16, 230624336}, {17, 230624672}, {18, 230624448},
        {19, 230624784}, {20, 230623216}, {29, 230625680}, {30, 230625792}, {31, 230626016}, {32, 230622096},
        {33, 230627920}, {34, 230625904}, {35, 230626352}, {36, 230627584}, {37, 230622992}, {38, 230622656},
        {39, 230627472}, {40, 230626464}, {41, 230626800}, {42, 230628144}, {43, 230630384}, {44, 230635536},
        {45, 230632624}, {46, 230628592}, {47, 230633072}, {48, 230634416}, {49, 230629712}, {51, 230631952},
        {53, 230630720}, {55, 230630496}, {57, 230634192}, {58, 230632512}, {59, 230633184}, {60, 230633856},
        {65, 230630832}, {66, 230633408}, {67, 230630944}, {68, 230631056},
    },
    {kS3RigFit, kS3RigFit + 1, kS3LocFit, kS3LocFit + 1});
const QL_Flash3Binding kBinding{51, kSites, {"QL_Eqn58", "Proc_flashPV", "Proc_flashTV", "QL_Eqn64"}};
}  // namespace

void QL_PROPS_FLASH3_EXT::PropertyList(QL_Registrar& r) {
  QL_RegisterReferences(r, QL_Flash3Globals(*this),
                        {{EFFTYPE, "EFFTYPE"},
                         {HL1, "HL1"},
                         {HL2, "HL2"},
                         {HV, "HV"},
                         {LF1, "LF1"},
                         {LF2, "LF2"},
                         {MWV, "MWV"},
                         {P, "P"},
                         {RHOV, "RHOV"},
                         {T, "T"},
                         {VF, "VF"},
                         {X1, "X1"},
                         {X2, "X2"},
                         {Y, "Y"}});
  QL_RegisterMode(r, PROPMODE, QL_FamilyMode::PROPMODE);
  QL_RegisterMode(r, FLASHBASIS, QL_FamilyMode::FLASHBASIS);
  r(RIGOR, "RIGOR");
  QL_RegisterMode(r, PROPDAMPING, QL_FamilyMode::PROPDAMPING);
  QL_RegisterMode(r, FLASHSMOOTHTOL, QL_FamilyMode::FLASHSMOOTHTOL);
  QL_RegisterLiquidIdentification(r, *this);
  QL_RegisterMode(r, VALIDPHASES, QL_FamilyMode::VALIDPHASES);
  r(Z, "Z")(VFR, "VFR")(H, "H")(RHOL1, "RHOL1")(RHOL2, "RHOL2")(MWL1, "MWL1")(MWL2, "MWL2");
  r(EFF1, "EFF1", "Liquid 1 component efficiency")(EFF2, "EFF2", "Liquid 2 component efficiency");
  r(YIN, "YIN")(RESID, "RESID")(K1, "K1")(K2, "K2")(RHOML1, "RHOML1")(RHOML2, "RHOML2");
  r(LOCK1, "LOCK1")(LOCK2, "LOCK2")(VFACTOR, "VFACTOR")(L1FACTOR, "L1FACTOR")(L2FACTOR, "L2FACTOR");
  r(ZFACTOR, "ZFACTOR")(DSID, "DSID");
}

void QL_PROPS_FLASH3_EXT::Dims() {
  KEYCOMPSA.SetDim(QL_KEYCOMPSA_SET1);
  for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&Z, &EFF1, &EFF2, &YIN, &RESID, &K1, &K2})
    a->SetDim(*ComponentList);
}

void QL_PROPS_FLASH3_EXT::GlobalAssignments(QL_Assigner& s) { QL_Flash3GlobalStatements(s, *this); }
void QL_PROPS_FLASH3_EXT::IndexSets(QL_Assigner& s) { QL_Flash3KeySet(s, *this); }
void QL_PROPS_FLASH3_EXT::Assignments(QL_Assigner& s) { QL_Flash3Statements(s, *this); }

// The rigorous block: stability, equilibrium relations, vapour, liquid 1 and
// liquid 2 properties, K-values, molar weights. After a procedure flash: the
// densities, molar weights and K-values.
void QL_PROPS_FLASH3_EXT::Equations(EquationBuilder& b) {
  QL_Flash3Section<QL_PROPS_FLASH3_EXT> s(b, *this, kBinding);
  auto l1 = s.L1();
  auto l2 = s.L2();
  s.Fractions();
  if (s.EquationBasis()) {
    s.EquationFlash();
    if (!s.RigorousMode()) {
      s.LocalBlock();
      return;
    }
    s.Stability();
    s.Efficiency();
    s.VapourEnthalpy(kS3RigEnthV, "Rig_enth_mol_vap");
    s.VapourDensity(kS3RigDensV, "Rig_dens_mol_vap");
    s.LiquidEnthalpy(l1, kS3RigEnth1, "Rig_enth_mol_liq1");
    s.LiquidDensity(l1, kS3RigDens1, "Rig_dens_mol_liq1");
    s.MolarDensity(l1, "Rig_mole_dens_liq1");
    s.LiquidEnthalpy(l2, kS3RigEnth2, "Rig_enth_mol_liq2");
    s.LiquidDensity(l2, kS3RigDens2, "Rig_dens_mol_liq2");
    s.MolarDensity(l2, "Rig_mole_dens_liq2");
    s.KValues(l1, kS3RigK1, "Rig_kvalues1");
    s.KValues(l2, kS3RigK2, "Rig_kvalues2");
    s.LiquidMolarWeight(l1, kS3RigMW1, "Rig_MW_liq1");
    s.LiquidMolarWeight(l2, kS3RigMW2, "Rig_MW_liq2");
    s.VapourMolarWeight(kS3RigMWV, "Rig_MW_vap");
    return;
  }
  s.ProcedureFlash();
  s.VapourDensity(kS3ProcDensV, "Proc_dens_mol_vap");
  s.LiquidDensity(l1, kS3ProcDens1, "Proc_dens_mol_liq1");
  s.MolarDensity(l1, "Proc_mole_dens_liq1");
  s.LiquidDensity(l2, kS3ProcDens2, "Proc_dens_mol_liq2");
  s.MolarDensity(l2, "Proc_mole_dens_liq2");
  s.LiquidMolarWeight(l1, kS3ProcMW1, "Proc_MW_liq1");
  s.LiquidMolarWeight(l2, kS3ProcMW2, "Proc_MW_liq2");
  s.VapourMolarWeight(kS3ProcMWV, "Proc_MW_vap");
  s.KValues(l1, kS3ProcK1, "Proc_kvalues1");
  s.KValues(l2, kS3ProcK2, "Proc_kvalues2");
}
