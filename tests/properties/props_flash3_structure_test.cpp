// The three-phase flash model's structure: registrations, the key-component
// set, assignment statements, and equation counts, names and groups under
// every option.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/framework/ql_record.h"
#include "properties/props_flash3.h"
#include "tests/support/fixture.h"

namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

const std::vector<std::string> kThree = {"WATER", "1-BUTANOL", "ETHANOL"};

std::vector<std::string> Names(const std::vector<std::string>& rendered) {
  std::vector<std::string> out;
  for (const auto& l : rendered) out.push_back(l.substr(0, l.find(' ')));
  return out;
}

TEST_F(FrameworkTest, Flash3RegistersSixtyOnePropertiesWithTheKeySetBeforeItsArray) {
  QL_PROPS_FLASH3 m;
  const std::vector<std::string> expected = {
      "ComponentList", "GLOBALFLASHBASIS", "GLOBALFLASHSMOOTHTOL", "GLOBALLLSTABILITYCHECK", "GLOBALPROPDAMPING",
      "GLOBALPROPMODE", "P_MAX", "P_MIN", "T_MAX", "T_MIN", "PROPMODE", "EFFTYPE", "FLASHBASIS", "RIGOR",
      "PROPDAMPING", "FLASHSMOOTHTOL", "LLSTABILITYCHECK", "KEYCOMPS", "QL_KEYCOMPSA_SET1", "KEYCOMPSA",
      "LIQIDMETHOD", "VALIDPHASES", "T", "P", "X1", "X2", "Y", "Z", "LF1", "LF2", "VF", "VFR", "H", "HL1", "HL2",
      "HV", "RHOL1", "RHOL2", "RHOV", "MWL1", "MWL2", "MWV", "EFF1", "EFF2", "YIN", "RESID", "K1", "K2", "RHOML1",
      "RHOML2", "LOCK1", "LOCK2", "VFACTOR", "L1FACTOR", "L2FACTOR", "ZFACTOR", "DSID", "POLYMERPROP", "SEGMENTS",
      "ZMOMC", "SFLOWC", "SMOMC"};
  const auto rendered = QL_RenderRegistrations(m);
  EXPECT_THAT(Names(rendered), ElementsAreArray(expected));
  EXPECT_EQ(rendered.size(), 62u);  // the base's component list and 61 own
  auto line = [&](const std::string& name) {
    for (const auto& l : rendered)
      if (l.rfind(name + " ", 0) == 0) return l;
    return std::string();
  };
  EXPECT_EQ(line("GLOBALLLSTABILITYCHECK"),
            "GLOBALLLSTABILITYCHECK global 0 \"Check for liquid-liquid stability - requires tearing = Update\"");
  EXPECT_EQ(line("LLSTABILITYCHECK"), "LLSTABILITYCHECK own 0 \"Check for liquid-liquid stability\"");
  EXPECT_EQ(line("KEYCOMPS"), "KEYCOMPS own 0 \"Key components\"");
  EXPECT_EQ(line("EFF2"), "EFF2 own 0 \"Liquid 2 component efficiency\"");
}

TEST_F(FrameworkTest, Flash3DerivesFromItsWholeIdentityTextInAnyCase) {
  QL_PROPS_FLASH3 m;
  EXPECT_TRUE(m.ContainerDerivesFrom("MODEL PROPS_FLASH3\tV12"));
  EXPECT_FALSE(m.ContainerDerivesFrom("PROPS_FLASH3"));
}

// The key-component set always holds "0" first; KEYCOMPSA names each key
// component and leaves "0" empty.
TEST_F(FrameworkTest, Flash3KeyComponentSetIsZeroFollowedByTheKeyComponents) {
  struct Row {
    std::vector<std::string> keys;
    std::vector<std::string> set;
  };
  SetComponents(kThree);
  for (const Row& row : {Row{{}, {"0"}}, Row{{"A", "B"}, {"0", "A", "B"}}}) {
    QL_PROPS_FLASH3 m;
    if (!row.keys.empty()) m.KEYCOMPS.AssignUser(RQValue::MakeStrSet(row.keys));
    RunBuildSteps(m);
    EXPECT_EQ(m.QL_KEYCOMPSA_SET1.v().Strings(), row.set);
    EXPECT_STREQ(m.KEYCOMPSA.Find("0").v(), "");
    for (const auto& k : row.keys) EXPECT_EQ(m.KEYCOMPSA.Find(k.c_str()).v(), k);
  }
}

TEST_F(FrameworkTest, Flash3StatementsGiveStartValuesBoundsAndFixedEfficiencies) {
  SetComponents(kThree);
  QL_PROPS_FLASH3 m;
  RunBuildSteps(m);
  for (auto* a : {&m.X1, &m.X2, &m.Y, &m.Z})
    for (const auto& c : kThree) EXPECT_DOUBLE_EQ(a->Find(c.c_str()).Real(), 1.0 / 3.0) << c;
  for (const auto& c : kThree) {
    for (auto* eff : {&m.EFF1, &m.EFF2}) {
      EXPECT_EQ(eff->Find(c.c_str()).Real(), 1.0);
      EXPECT_EQ(eff->Find(c.c_str()).SPEC().v(), QL_SpecFixed);
    }
    EXPECT_EQ(m.RESID.Find(c.c_str()).Real(), 0.0);
    EXPECT_EQ(m.RESID.Find(c.c_str()).SPEC().v(), QL_SpecFixed);
  }
  EXPECT_EQ(m.T.LOWER().Real(), -253.15);
  EXPECT_EQ(m.T.UPPER().Real(), 9726.85);
  EXPECT_EQ(m.P.LOWER().Real(), 1e-5);
  EXPECT_EQ(m.P.UPPER().Real(), 500.0);
  EXPECT_EQ(m.VFR.LOWER().Real(), -1.0);
  EXPECT_EQ(m.VFR.UPPER().Real(), 1001.0);
  EXPECT_STREQ(m.LLSTABILITYCHECK.v(), "On");
  EXPECT_STREQ(m.RIGOR.v(), "FULL");
  EXPECT_STREQ(m.VALIDPHASES.v(), "Vapor-Liquid-Liquid");
  EXPECT_STREQ(m.PROPMODE.v(), "Rigorous");
}

// A polymer model forced by the user stays rigorous whatever the global says.
TEST_F(FrameworkTest, Flash3PolymerByTheUserKeepsTheRigorousMode) {
  SetComponents(kThree);
  QL_PROPS_FLASH3 m;
  m.POLYMERPROP.AssignUser(RQValue("Yes"));
  RunBuildSteps(m);
  (*m.GLOBALPROPMODE).AssignUser(RQValue("Local"));
  RunBuildSteps(m);
  EXPECT_STREQ(m.PROPMODE.v(), "Rigorous");
}

// ---- Counts ------------------------------------------------------------------------

struct CountCase {
  const char* flashBasis;
  const char* propMode;
  const char* polymer;
  const char* stability;
  const char* effType;
  const char* damping;
  int base;  // own equations: base + 5 NC
};

const CountCase kCounts[] = {
    {"Equation", "Rigorous", "No", "On", "Vaporization", "Off", 23},
    {"Equation", "Rigorous", "No", "Off", "Vaporization", "Off", 22},
    {"Equation", "Rigorous", "No", "On", "Murphree", "On", 23},
    {"Equation", "Rigorous", "Yes", "On", "Vaporization", "Off", 22},
    {"Equation", "Rigorous", "Yes", "Off", "Murphree", "Off", 22},
    {"SmoothEquation", "Rigorous", "No", "On", "Vaporization", "Off", 22},
    {"SmoothEquation", "Rigorous", "No", "Off", "Murphree", "Off", 21},
    {"Equation", "Local", "No", "Off", "Vaporization", "Off", 23},
    {"Equation", "Local", "No", "On", "Murphree", "On", 23},
    {"SmoothEquation", "Local", "No", "Off", "Vaporization", "On", 22},
    {"Procedure", "Rigorous", "No", "On", "Vaporization", "Off", 20},
    {"Procedure", "Rigorous", "Yes", "On", "Vaporization", "Off", 20},
    {"ProcedurePH", "Rigorous", "No", "On", "Vaporization", "Off", 20},
    {"ProcedurePH", "Local", "Yes", "On", "Murphree", "Off", 20},
    {"ProcedurePV", "Rigorous", "No", "On", "Vaporization", "Off", 20},
    {"ProcedurePV", "Rigorous", "Yes", "On", "Vaporization", "Off", 20},
    {"ProcedureTV", "Rigorous", "No", "On", "Vaporization", "Off", 20},
    {"ProcedureTV", "Rigorous", "Yes", "Off", "Murphree", "Off", 20},
};

class Flash3CountTest : public FrameworkTest, public ::testing::WithParamInterface<CountCase> {};

void Choose(QL_PROPS_FLASH3& m, const CountCase& c) {
  m.FLASHBASIS.AssignUser(RQValue(c.flashBasis));
  m.PROPMODE.AssignUser(RQValue(c.propMode));
  m.POLYMERPROP.AssignUser(RQValue(c.polymer));
  m.LLSTABILITYCHECK.AssignUser(RQValue(c.stability));
  m.EFFTYPE.AssignUser(RQValue(c.effType));
  m.PROPDAMPING.AssignUser(RQValue(c.damping));
}

TEST_P(Flash3CountTest, SetUpAndPatternAgreeOnTheFormulasCount) {
  const CountCase& c = GetParam();
  QL_Session::Get().SetListOption("Default", "SEGMENTS", {"A", "B"});
  for (size_t n : {size_t{0}, size_t{2}, size_t{3}}) {
    SCOPED_TRACE(n);
    SetComponents(std::vector<std::string>(kThree.begin(), kThree.begin() + static_cast<long>(n)));
    QL_PROPS_FLASH3 m;
    Choose(m, c);
    RunBuildSteps(m);
    EquationRun run = RunEquations(m);
    const int expected = c.base + 5 * static_cast<int>(n);
    EXPECT_EQ(QL_CheckAgreement(m), "");
    EXPECT_EQ(QL_CheckTrees(m), "");
    EXPECT_EQ(run.setUp, expected);
    EXPECT_EQ(run.jac, expected);
    // The procedure bases other than PH declare the enthalpy balance; PH does not.
    const auto trees = QL_RenderTrees(m);
    const bool enthalpy = std::any_of(trees.begin(), trees.end(),
                                      [](const std::string& t) { return t.find(" Enth_constraint ") != std::string::npos; });
    EXPECT_EQ(enthalpy, std::string(c.flashBasis) != "ProcedurePH");
    // Without the fitting call the locks are held at 0.
    const bool fit = std::any_of(trees.begin(), trees.end(),
                                 [](const std::string& t) { return t.find(" Loc_flash3_par[") != std::string::npos; });
    const bool equationBasis = std::string(c.flashBasis).find("Equation") != std::string::npos;
    const bool expectFit = equationBasis && (std::string(c.propMode) == "Local" ||
                                             (std::string(c.polymer) == "No" && std::string(c.stability) == "On"));
    EXPECT_EQ(fit, expectFit);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryBranch, Flash3CountTest, ::testing::ValuesIn(kCounts), [](const auto& info) {
  const CountCase& c = info.param;
  return std::string(c.flashBasis) + "_" + c.propMode + "_" + c.polymer + "_" + c.stability + "_" + c.effType + "_" +
         c.damping;
});

struct LastGroup {
  explicit LastGroup(int g) { QL_ModelType::m_stLastGroup = g; }
  ~LastGroup() { QL_ModelType::m_stLastGroup = 0; }
};

// The default path, two components: names, groups and trees in order.
TEST_F(FrameworkTest, Flash3DefaultPathBuildsItsEquationsInOrderAndGroup) {
  SetComponents({"WATER", "1-BUTANOL"});
  QL_PROPS_FLASH3 m;
  RunBuildSteps(m);
  LastGroup base(100);
  RunEquations(m);
  const auto trees = QL_RenderTrees(m);
  std::vector<std::string> heads;
  for (const auto& t : trees)
    if (t.rfind("call", 0) != 0) heads.push_back(t.substr(0, t.find(':')));
  EXPECT_THAT(heads,
              ElementsAreArray({"eq 0 Phase_fractions g161",
                                "eq 1 Required_VF g162",
                                "eq 2 Enth_constraint g163",
                                "eq 3 Comp_constraint g163",
                                "eq 4 Comp_constraint g163",
                                "eq 5 Equilibrium3 g163",
                                "eq 6 Equilibrium4 g163",
                                "proc 7 Equilibrium5[1] g163",
                                "proc 8 Equilibrium6[1] g163",
                                "proc 9 Equilibrium7[1] g163",
                                "eq 10 Equilibrium8 g163",
                                "proc 11 Loc_flash3_par[1] g163",
                                "proc 12 Loc_flash3_par[2] g163",
                                "proc 13 Loc_flash3_par[3] g163",
                                "proc 14 Rig_enth_mol_vap[1] g163",
                                "proc 15 Rig_dens_mol_vap[1] g163",
                                "eq 16 Rig_mole_dens_liq1 g163",
                                "eq 17 Rig_mole_dens_liq2 g163",
                                "proc 18 Rig_MW_liq1[1] g163",
                                "proc 19 Rig_MW_liq2[1] g163",
                                "proc 20 Rig_MW_vap[1] g163",
                                "proc 21 Rig_enth_mol_liq1[1] g163",
                                "proc 22 Rig_dens_mol_liq1[1] g163",
                                "proc 23 Rig_enth_mol_liq2[1] g163",
                                "proc 24 Rig_dens_mol_liq2[1] g163",
                                "proc 25 Rig_kvalues1[1_1] g163",
                                "proc 26 Rig_kvalues1[1_2] g163",
                                "proc 27 Rig_kvalues2[1_1] g163",
                                "proc 28 Rig_kvalues2[1_2] g163",
                                "proc 29 Rig_Equilibrium1a[1_1] g163",
                                "proc 30 Rig_Equilibrium1a[1_2] g163",
                                "proc 31 Rig_Equilibrium2a[1_1] g163",
                                "proc 32 Rig_Equilibrium2a[1_2] g163"}));
  EXPECT_EQ(trees[0], "eq 0 Phase_fractions g161: (- 1.0 (+ (+ VF LF1) LF2))");
  EXPECT_EQ(trees[1], "eq 1 Required_VF g162: (- VFR (+ (- VF VFACTOR) (* 1000 (* L1FACTOR L2FACTOR))))");
  EXPECT_EQ(trees[5], "eq 5 Equilibrium3 g163: (- (+ VFACTOR (sum Y[WATER] Y[1-BUTANOL])) (+ L1FACTOR (sum X1[WATER] "
                      "X1[1-BUTANOL])))");
}

TEST_F(FrameworkTest, Flash3SmoothedAndPolymerMurphreeFormsAreWrittenOut) {
  SetComponents({"WATER", "1-BUTANOL"});
  QL_Session::Get().SetListOption("Default", "SEGMENTS", {"A"});
  QL_PROPS_FLASH3 m;
  m.FLASHBASIS.AssignUser(RQValue("smoothequation"));
  m.POLYMERPROP.AssignUser(RQValue("Yes"));
  m.EFFTYPE.AssignUser(RQValue("Murphree"));
  RunBuildSteps(m);
  LastGroup base(0);
  RunEquations(m);
  const auto trees = QL_RenderTrees(m);
  auto has = [&](const std::string& t) { return std::find(trees.begin(), trees.end(), t) != trees.end(); };
  EXPECT_TRUE(has("eq 7 Equilibrium5 g63: (- L1FACTOR (* 0.5 (+ (- L1FACTOR LF1) (sqrt (+ (sqr (- L1FACTOR LF1)) "
                  "FLASHSMOOTHTOL)))))"));
  EXPECT_TRUE(has("eq 9 Equilibrium7 g63: (- VFACTOR (* 0.5 (+ (- VFACTOR VF) (sqrt (+ (sqr (- VFACTOR VF)) "
                  "FLASHSMOOTHTOL)))))"));
  EXPECT_TRUE(has("eq 10 QL_Eqn16 g63: (id LOCK1)")) << ::testing::PrintToString(trees);
  const std::string murphree1 =
      "(- Y[1-BUTANOL] (+ YIN[1-BUTANOL] (* EFF1[1-BUTANOL] (- (* (* (+ 1 LOCK1) K1[1-BUTANOL]) X1[1-BUTANOL]) "
      "YIN[1-BUTANOL]))))";
  size_t q43 = trees.size(), q44 = 0;
  for (size_t k = 0; k < trees.size(); ++k) {
    if (trees[k].find(" QL_Eqn43 ") != std::string::npos) q43 = std::min(q43, k);
    if (trees[k].find(" QL_Eqn44 ") != std::string::npos) q44 = k;
    if (trees[k].find(" QL_Eqn43 ") != std::string::npos && trees[k].find("1-BUTANOL") != std::string::npos) {
      EXPECT_THAT(trees[k], HasSubstr(murphree1));
    }
  }
  EXPECT_EQ(q44, trees.size() - 1);
  EXPECT_EQ(q43, trees.size() - 4);
}

// A FLASHBASIS that passed no valid-set check matches no basis: the build
// fails naming the property and its value.
TEST_F(FrameworkTest, Flash3UnmatchedFlashBasisFailsTheBuild) {
  SetComponents({"WATER", "1-BUTANOL"});
  QL_PROPS_FLASH3 m;
  RunBuildSteps(m);
  QL_Value any(QL_StrSetValue(nullptr), 0, 1000, 1);
  m.FLASHBASIS.VALID().Assign(&any);
  m.FLASHBASIS.AssignUser(RQValue("Decant"));
  try {
    m.SetUpEquations();
    FAIL() << "no error";
  } catch (const QL_FatalError& e) {
    EXPECT_THAT(e.message, HasSubstr("FLASHBASIS \"Decant\""));
  }
}

}  // namespace
