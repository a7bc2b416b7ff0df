// The free-water models' structure: counts under every option for one to three
// components, registrations, assignment statements, equation names, groups
// and trees, and the water component check.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "freewater_solve.h"
#include "platform/framework/ql_record.h"

namespace freewater {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// ---- Counts ------------------------------------------------------------------------

struct CountCase {
  const char* flashBasis;
  const char* propMode;
  const char* polymer;
  const char* effType;
  int base;
};

// Own equations of the flash model: 4 n + base.
const CountCase kFlashCounts[] = {
    {"Equation", "Rigorous", "No", "Vaporization", 22},
    {"Equation", "Rigorous", "Yes", "Murphree", 22},
    {"Equation", "Local", "No", "Vaporization", 23},
    {"equation", "Local", "No", "Murphree", 23},
    {"SmoothEquation", "Rigorous", "Yes", "Vaporization", 21},
    {"SmoothEquation", "Rigorous", "No", "Murphree", 21},
    {"SMOOTHEQUATION", "Local", "No", "Murphree", 22},
    {"Procedure", "Rigorous", "No", "Vaporization", 22},
    {"Procedure", "Local", "Yes", "Murphree", 22},
    {"ProcedurePH", "Rigorous", "Yes", "Vaporization", 22},
    {"procedureph", "Local", "No", "Vaporization", 22},
    {"ProcedurePV", "Rigorous", "No", "Murphree", 22},
    {"ProcedureTV", "Local", "Yes", "Vaporization", 22},
};

// Own equations of the liquid model: 2 n + base.
const CountCase kLiquidCounts[] = {
    {"SmoothEquation", "Rigorous", "No", "", 14},
    {"smoothequation", "Rigorous", "Yes", "", 14},
    {"SmoothEquation", "Local", "No", "", 15},
    {"Equation", "Rigorous", "No", "", 15},
    {"ProcedurePV", "Rigorous", "Yes", "", 15},
    {"Equation", "Local", "No", "", 16},
    {"Procedure", "Local", "Yes", "", 16},
};

const std::vector<std::string> kLists[] = {{"WATER"}, {"TOLUENE", "WATER"}, {"WATER", "BENZENE", "TOLUENE"}};

void ExpectCount(QL_ModelType& m, const QL_LevelBook& book, int expected) {
  EquationRun run = RunEquations(m);
  EXPECT_EQ(QL_CheckAgreement(m), "");
  EXPECT_EQ(QL_CheckTrees(m), "");
  EXPECT_EQ(book.ownEqnCount, expected);
  EXPECT_EQ(run.setUp, expected);
  EXPECT_EQ(run.jac, expected);
}

template <class M>
void Choose(M& m, const CountCase& c) {
  m.FLASHBASIS.AssignUser(RQValue(c.flashBasis));
  m.PROPMODE.AssignUser(RQValue(c.propMode));
  if constexpr (requires { m.POLYMERPROP; }) m.POLYMERPROP.AssignUser(RQValue(c.polymer));
}

class CountTest : public FrameworkTest, public ::testing::WithParamInterface<CountCase> {
 protected:
  // The plain form M and the submodel of the holder H (reached by sub) with the
  // case's options count perComponent n + base equations for one to three components.
  template <class M, class H, class Sub>
  void ExpectCounts(const CountCase& c, int perComponent, Sub sub);
};

template <class M, class H, class Sub>
void CountTest::ExpectCounts(const CountCase& c, int perComponent, Sub sub) {
  QL_Session::Get().SetListOption("Default", "SEGMENTS", {"A", "B"});
  for (const auto& list : kLists) {
    const int n = static_cast<int>(list.size());
    SCOPED_TRACE(n);
    SetComponents(list);
    const int expected = perComponent * n + c.base;
    {
      M m;
      Choose(m, c);
      if constexpr (requires { m.EFFTYPE; }) m.EFFTYPE.AssignUser(RQValue(c.effType));
      RunBuildSteps(m);
      ExpectCount(m, m.Book(), expected);
    }
    {
      H h;
      RunBuildSteps(h);
      auto& model = sub(h);
      Choose(model, c);
      if constexpr (requires { h.EFFTYPE; }) h.EFFTYPE.AssignUser(RQValue(c.effType));
      RunBuildSteps(h);
      ExpectCount(model, model.Book(), expected);
    }
  }
}

class Flash2WCountTest : public CountTest {};

TEST_P(Flash2WCountTest, BothFormsCountTheirEquationsForOneToThreeComponents) {
  ExpectCounts<QL_PROPS_FLASH2W, QL_FLASH2WHOLDER>(GetParam(), 4,
                                                   [](QL_FLASH2WHOLDER& h) -> auto& { return h.PFLASH2W.Find(1); });
}

INSTANTIATE_TEST_SUITE_P(EveryBranch, Flash2WCountTest, ::testing::ValuesIn(kFlashCounts), [](const auto& info) {
  const CountCase& c = info.param;
  return std::string(c.flashBasis) + "_" + c.propMode + "_" + c.polymer + "_" + c.effType;
});

class LweCountTest : public CountTest {};

TEST_P(LweCountTest, BothFormsCountTheirEquationsForOneToThreeComponents) {
  ExpectCounts<QL_PROPS_LWE, QL_LWEHOLDER>(GetParam(), 2, [](QL_LWEHOLDER& h) -> auto& { return h.PLWE.Find(1); });
}

INSTANTIATE_TEST_SUITE_P(EveryBranch, LweCountTest, ::testing::ValuesIn(kLiquidCounts), [](const auto& info) {
  const CountCase& c = info.param;
  return std::string(c.flashBasis) + "_" + c.propMode + "_" + c.polymer;
});

// ---- Registration ---------------------------------------------------------------

// "NAME kind 0 desc" lines as the recorder renders them.
std::vector<std::string> Rendered(const std::vector<std::string>& globals, const std::vector<std::string>& externals,
                                  const std::vector<std::string>& own) {
  static const std::map<std::string, std::string> kDescriptions = {
      {"GLOBALFLASHBASIS", "Global flash calculation method"},
      {"GLOBALFLASHSMOOTHTOL", "Global tolerance for SmoothEquation flash"},
      {"GLOBALPROPDAMPING", "Flag for damping local property coefficients"},
      {"GLOBALPROPMODE", "Global property mode"},
      {"P_MAX", "Pressure upper limit (bar)"},
      {"P_MIN", "Pressure lower limit (bar)"},
      {"T_MAX", "Temperature upper limit (C)"},
      {"T_MIN", "Temperature lower limit (C)"},
      {"WATERID", "Water component ID"},
      {"EFFTYPE", "Efficiency type"},
      {"FLASHBASIS", "Basis for solving flash"},
      {"PROPDAMPING", "Local property damping flag"},
      {"FLASHSMOOTHTOL", "Tolerance for SmoothEquation Flash"},
      {"EFF1", "Liquid 1 component efficiency"},
      {"EFF2", "Liquid 2 component efficiency"},
      {"EFF", "Water equilibrium efficiency"},
  };
  std::vector<std::string> out = {"ComponentList own 0 none"};
  auto add = [&](const std::string& n, const char* kind, bool described) {
    auto it = kDescriptions.find(n);
    out.push_back(n + " " + kind + " 0 " + (described && it != kDescriptions.end() ? "\"" + it->second + "\"" : "none"));
  };
  for (const auto& n : globals) add(n, "global", true);
  for (const auto& n : externals) add(n, "external", false);
  for (const auto& n : own) add(n, "own", true);
  return out;
}

std::vector<std::string> WithPropMode(std::vector<std::string> lines, const char* description) {
  for (auto& l : lines)
    if (l.rfind("PROPMODE own", 0) == 0) l = std::string("PROPMODE own 0 \"") + description + "\"";
  return lines;
}

TEST_F(FrameworkTest, TheFourTypesRegisterTheirPropertiesInMemberOrder) {
  const std::vector<std::string> flashGlobals = {"GLOBALFLASHBASIS", "GLOBALFLASHSMOOTHTOL", "GLOBALPROPDAMPING",
                                                 "GLOBALPROPMODE", "MWW", "P_MAX", "P_MIN", "T_MAX", "T_MIN",
                                                 "WATERID"};
  QL_PROPS_FLASH2W flash;
  EXPECT_THAT(QL_RenderRegistrations(flash),
              ElementsAreArray(WithPropMode(
                  Rendered(flashGlobals, {},
                           {"PROPMODE", "EFFTYPE", "FLASHBASIS", "RIGOR", "PROPDAMPING", "FLASHSMOOTHTOL", "T", "P",
                            "X1", "X2", "Y", "Z", "LF1", "LF2", "VF", "VFR", "H", "HL1", "HL2", "HV", "RHOL1", "RHOL2",
                            "RHOV", "MWL1", "MWL2", "MWV", "EFF1", "EFF2", "YIN", "RESID", "K1", "K1W", "K2W",
                            "RHOML1", "RHOML2", "VFACTOR", "L1FACTOR", "L2FACTOR", "ZFACTOR", "DSID", "POLYMERPROP",
                            "SEGMENTS", "ZMOMC", "SFLOWC", "SMOMC"}),
                  "Property calculation method")));
  EXPECT_EQ(flash.Properties().size(), 56u);  // the component list and 55 members
  QL_PROPS_FLASH2W_EXT flashExt;
  EXPECT_THAT(QL_RenderRegistrations(flashExt),
              ElementsAreArray(WithPropMode(
                  Rendered(flashGlobals,
                           {"EFFTYPE", "HL1", "HL2", "HV", "LF1", "LF2", "MWV", "P", "RHOV", "T", "VF", "X1", "X2", "Y"},
                           {"PROPMODE", "FLASHBASIS", "RIGOR", "PROPDAMPING", "FLASHSMOOTHTOL", "Z", "VFR", "H",
                            "RHOL1", "RHOL2", "MWL1", "MWL2", "EFF1", "EFF2", "YIN", "RESID", "K1", "K1W", "K2W",
                            "RHOML1", "RHOML2", "VFACTOR", "L1FACTOR", "L2FACTOR", "ZFACTOR", "DSID"}),
                  "Property calculation method")));
  EXPECT_EQ(flashExt.Properties().size(), 51u);
  const std::vector<std::string> liquidGlobals = {"GLOBALFLASHBASIS", "GLOBALFLASHSMOOTHTOL", "GLOBALPROPMODE", "MWW",
                                                  "P_MAX", "P_MIN", "T_MAX", "T_MIN", "WATERID"};
  QL_PROPS_LWE liquid;
  EXPECT_THAT(QL_RenderRegistrations(liquid),
              ElementsAreArray(WithPropMode(
                  Rendered(liquidGlobals, {},
                           {"PROPMODE", "FLASHBASIS", "FLASHSMOOTHTOL", "T", "P", "X1", "X2", "Z", "LF1", "LF2", "H",
                            "HL1", "HL2", "RHOL1", "RHOL2", "MWL1", "MWL2", "EFF", "KLW", "RHOML1", "RHOML2",
                            "L1FACTOR", "L2FACTOR", "ZFACTOR", "DSID", "POLYMERPROP", "SEGMENTS", "ZMOMC", "SFLOWC",
                            "SMOMC"}),
                  "Physical property calculation method")));
  QL_PROPS_LWE_EXT liquidExt;
  EXPECT_THAT(QL_RenderRegistrations(liquidExt),
              ElementsAreArray(WithPropMode(
                  Rendered(liquidGlobals, {"HL1", "HL2", "LF1", "LF2", "P", "T", "X1", "X2"},
                           {"PROPMODE", "FLASHBASIS", "FLASHSMOOTHTOL", "Z", "H", "RHOL1", "RHOL2", "MWL1", "MWL2",
                            "EFF", "KLW", "RHOML1", "RHOML2", "L1FACTOR", "L2FACTOR", "ZFACTOR", "DSID", "POLYMERPROP",
                            "SEGMENTS", "ZMOMC", "SFLOWC", "SMOMC"}),
                  "Physical property calculation method")));
  EXPECT_EQ(liquid.Properties().size(), 40u);
  EXPECT_EQ(liquidExt.Properties().size(), 40u);
  EXPECT_TRUE(liquidExt.ContainerDerivesFrom("model props_lwe_ext\tv12"));
  EXPECT_FALSE(liquidExt.ContainerDerivesFrom("Model PROPS_LWE\tV12"));
  EXPECT_FALSE(flash.ContainerDerivesFrom("Model PROPS_FLASH2W_EXT\tV12"));
}

// ---- Assignments -------------------------------------------------------------------

// Statement numbers (k=N) of the assignments an instance ran at precedence a,
// and the targets they reached.
std::vector<std::pair<int, std::string>> Statements(const std::vector<std::string>& log, int a) {
  static const std::regex line(R"(assign (\S+) = (.*) \(b=\d+ a=(\d+) k=(\d+)\).*)");
  std::vector<std::pair<int, std::string>> out;
  std::smatch m;
  for (const auto& l : log)
    if (std::regex_match(l, m, line) && std::stoi(m[3]) == a) out.emplace_back(std::stoi(m[4]), m[1].str());
  return out;
}

// The distinct statement numbers, in the order they ran.
std::vector<int> Numbers(const std::vector<std::pair<int, std::string>>& st) {
  std::vector<int> out;
  for (const auto& [k, target] : st)
    if (out.empty() || out.back() != k) out.push_back(k);
  return out;
}

std::vector<int> OneTo(int n) {
  std::vector<int> out;
  for (int k = 1; k <= n; ++k) out.push_back(k);
  return out;
}

const std::vector<std::string> kFour = {"WATER", "BENZENE", "TOLUENE", "ACETONE"};

TEST_F(FrameworkTest, TheStatementsRunOneToTheirLastWithoutGap) {
  SetComponents(kFour);
  {
    QL_PROPS_FLASH2W m;
    m.POLYMERPROP.AssignUser(RQValue("yes"));
    RunBuildSteps(m);
    Log();
    m.ExecuteAssignments(1000, 0);
    EXPECT_EQ(Numbers(Statements(Log(), 1000)), OneTo(35));
    for (auto* a : {&m.X1, &m.X2, &m.Y, &m.Z}) EXPECT_EQ(a->Find("ACETONE").Real(), 0.25);
    EXPECT_EQ(m.VFR.LOWER().Real(), -1.0);
    EXPECT_EQ(m.VFR.UPPER().Real(), 1001.0);
    EXPECT_EQ(m.MWL2.Real(), 18.01528);
    EXPECT_EQ(m.EFF2.SPEC().v(), QL_SpecFixed);
    EXPECT_EQ(std::string(m.RIGOR.v()), "DECANT");
  }
  {
    QL_FLASH2WHOLDER h;
    RunBuildSteps(h);
    auto& sub = h.PFLASH2W.Find(1);
    Log();
    sub.ExecuteAssignments(990, 0);
    EXPECT_EQ(Numbers(Statements(Log(), 990)), OneTo(28));
    EXPECT_EQ(sub.Z.Find("ACETONE").Real(), 0.5);
    EXPECT_EQ(h.T.LOWER().Real(), -253.15);
    EXPECT_EQ(h.P.UPPER().Real(), 500.0);
  }
  {
    QL_PROPS_LWE m;
    m.POLYMERPROP.AssignUser(RQValue("YES"));
    RunBuildSteps(m);
    Log();
    m.ExecuteAssignments(1000, 0);
    EXPECT_EQ(Numbers(Statements(Log(), 1000)), OneTo(24));
    EXPECT_EQ(std::string(m.PROPMODE.v()), "Rigorous");
  }
  {
    QL_LWEHOLDER h;
    RunBuildSteps(h);
    auto& sub = h.PLWE.Find(1);
    Log();
    sub.ExecuteAssignments(990, 0);
    // Statement 24 runs only with polymer properties on.
    EXPECT_EQ(Numbers(Statements(Log(), 990)), OneTo(23));
    // The submodel's start values land on the holder's compositions.
    EXPECT_EQ(h.X1.Find("ACETONE").Real(), 0.25);
    EXPECT_EQ(h.X2.Find("WATER").Real(), 0.25);
    EXPECT_EQ(h.T.UPPER().Real(), 9726.85);
  }
}

// A value the user gave the parent's composition outranks the submodel's start value.
TEST_F(FrameworkTest, TheUsersValueOutranksTheSubmodelsStartValue) {
  SetComponents(kBinary);
  QL_LWEHOLDER h;
  h.X1.SetDim(*h.ComponentList);
  h.X1.Find("WATER").AssignUser(RQValue(0.01));
  RunBuildSteps(h);
  EXPECT_EQ(h.X1.Find("WATER").Real(), 0.01);
  EXPECT_EQ(h.X1.Find("TOLUENE").Real(), 0.5);
}

// ---- Equations ---------------------------------------------------------------------

struct LastGroup {
  explicit LastGroup(int g) { QL_ModelType::m_stLastGroup = g; }
  ~LastGroup() { QL_ModelType::m_stLastGroup = 0; }
};

// The equation names in order (a procedure's outputs once, by its registered name).
std::vector<std::string> Names(const QL_ModelType& m) {
  static const std::regex eq(R"((eq|proc) \d+ ([A-Za-z0-9_]+)(\[[^\]]*\])? g(\d+):.*)");
  std::vector<std::string> out;
  std::smatch s;
  for (const auto& line : QL_RenderTrees(m))
    if (std::regex_match(line, s, eq)) {
      const std::string name = s[2].str() + " g" + s[4].str();
      if (out.empty() || out.back() != name) out.push_back(name);
    }
  return out;
}

TEST_F(FrameworkTest, TheFlashModelsBuildTheirTreesInOrderAndGroup) {
  SetComponents({"TOLUENE", "WATER", "BENZENE"});
  LastGroup base(100);
  QL_PROPS_FLASH2W m;
  RunBuildSteps(m);
  RunEquations(m);
  const auto trees = QL_RenderTrees(m);
  ASSERT_GE(trees.size(), 3u);
  EXPECT_EQ(trees[0], "eq 0 Phase_fractions g164: (- 1.0 (+ (+ VF LF1) LF2))");
  EXPECT_EQ(trees[1], "eq 1 Required_VF g165: (- VFR (+ (- VF VFACTOR) (* 1000 (* L1FACTOR L2FACTOR))))");
  EXPECT_EQ(trees[2], "eq 2 QL_Eqn3 g166: (- ::MWW MWL2)");
  EXPECT_THAT(trees, ::testing::Contains("eq 13 FW_Constraint g167: (id X2[TOLUENE])"));
  EXPECT_THAT(trees, ::testing::Contains("eq 14 FW_Constraint g167: (id X2[BENZENE])"));
  EXPECT_THAT(Names(m), ElementsAreArray({"Phase_fractions g164", "Required_VF g165", "QL_Eqn3 g166",
                                          "Enth_constraint g167", "Mole_fractions g167", "Equilibrium3 g167",
                                          "Equilibrium4 g167", "Equilibrium5 g167", "Equilibrium6 g167",
                                          "Equilibrium7 g167", "Equilibrium8 g167", "FW_Constraint g167",
                                          "Rig_dens_mol_vap g167", "Rig_mole_dens_liq1 g167",
                                          "Rig_mole_dens_liq2 g167", "Rig_MW_liq1 g167", "Rig_MW_vap g167",
                                          "Rig_enth_mol_vap g167", "Rig_dens_mol_liq2 g167",
                                          "Rig_enth_mol_liq2 g167", "Rig_dens_mol_liq1 g167",
                                          "Rig_enth_mol_liq1 g167", "Rig_kvalues1 g167", "Rig_kvalues2 g167",
                                          "Rig_Equilibrium1a g167", "Rig_Equilibrium2a g167"}));
  EXPECT_THAT(trees, ::testing::Contains(HasSubstr("Rig_Equilibrium2a g167: (- (* (* EFF2 K2W) X2[WATER]) Y[WATER])")));
  EXPECT_THAT(trees, ::testing::Contains("eq 17 Rig_mole_dens_liq2 g167: (- (/ (* 0.05 RHOML2) ::MWW) (* 0.05 RHOL2))"));

  QL_FLASH2WHOLDER h;
  RunBuildSteps(h);
  auto& sub = h.PFLASH2W.Find(1);
  RunEquations(sub);
  EXPECT_THAT(Names(sub), ElementsAreArray({"Phase_fractions g154", "Required_VF g155", "QL_Eqn3 g156",
                                            "Enth_constraint g157", "Mole_fractions g157", "Equilibrium3 g157",
                                            "Equilibrium4 g157", "Equilibrium5 g157", "Equilibrium6 g157",
                                            "Equilibrium7 g157", "Equilibrium8 g157", "FW_Constraint g157",
                                            "Rig_Equilibrium1a g157", "Rig_Equilibrium2a g157",
                                            "Rig_dens_mol_vap g157", "Rig_dens_mol_liq1 g157",
                                            "Rig_dens_mol_liq2 g157", "Rig_mole_dens_liq1 g157",
                                            "Rig_mole_dens_liq2 g157", "Rig_MW_liq1 g157", "Rig_MW_vap g157",
                                            "Rig_enth_mol_vap g157", "Rig_enth_mol_liq1 g157",
                                            "Rig_enth_mol_liq2 g157", "Rig_kvalues1 g157", "Rig_kvalues2 g157"}));
}

TEST_F(FrameworkTest, TheParentFormsProcedureFlashesCarryTheirOrdinalNames) {
  SetComponents(kBinary);
  for (auto [basis, flash] : {std::pair{"ProcedurePH", "QL_Eqn54 g57"}, std::pair{"Procedure", "QL_Eqn60 g57"}}) {
    SCOPED_TRACE(basis);
    QL_FLASH2WHOLDER h;
    RunBuildSteps(h);
    auto& sub = h.PFLASH2W.Find(1);
    sub.FLASHBASIS.AssignUser(RQValue(basis));
    RunBuildSteps(h);
    RunEquations(sub);
    std::vector<std::string> expected = {"Phase_fractions g54", "Required_VF g55", "QL_Eqn3 g56",
                                         "Equilibrium5 g57",    "Equilibrium6 g57", "Equilibrium7 g57",
                                         "Equilibrium8 g57"};
    if (std::string(basis) == "Procedure") expected.push_back("Enth_constraint g57");
    for (const char* n : {flash, "Proc_dens_mol_vap g57", "Proc_dens_mol_liq1 g57", "Proc_dens_mol_liq2 g57",
                          "Proc_mole_dens_liq1 g57", "Proc_mole_dens_liq2 g57", "Proc_MW_liq1 g57", "Proc_MW_vap g57",
                          "Proc_kvalues1 g57", "Proc_kvalues2 g57"})
      expected.push_back(n);
    EXPECT_THAT(Names(sub), ElementsAreArray(expected));
  }
}

TEST_F(FrameworkTest, TheLiquidModelBuildsItsTreesInOrderAndGroup) {
  SetComponents({"TOLUENE", "WATER"});
  QL_PROPS_LWE m;
  RunBuildSteps(m);
  RunEquations(m);
  const auto trees = QL_RenderTrees(m);
  EXPECT_EQ(trees[0], "eq 0 QL_Eqn1 g652: (- ::MWW MWL2)");
  EXPECT_EQ(trees[4], "eq 4 Phase_fractions g655: (- 1.0 (+ LF1 LF2))");
  EXPECT_EQ(trees[5], "eq 5 Equilibrium1 g656: (- X2[WATER] (* (* KLW EFF) X1[WATER]))");
  EXPECT_THAT(trees, ::testing::Contains("eq 10 FW_constraint g659: (id X2[TOLUENE])"));
  QL_LWEHOLDER h;
  RunBuildSteps(h);
  RunEquations(h.PLWE.Find(1));
  const auto ext = QL_RenderTrees(h.PLWE.Find(1));
  EXPECT_EQ(ext[5], "eq 5 Equilibrium1 g630: (- ::X2[WATER] (* (* KLW EFF) ::X1[WATER]))");
  EXPECT_EQ(Names(m).size(), Names(h.PLWE.Find(1)).size());
}

}  // namespace
}  // namespace freewater
