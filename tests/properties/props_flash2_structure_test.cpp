// The flash model's structure: registrations, assignment statements, equation
// names, groups, trees and counts under every option, and its failures.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "flash2_solve.h"
#include "platform/framework/ql_record.h"

namespace {

using ::testing::AllOf;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// ---- Counts ------------------------------------------------------------------------

// Options of one build, and the own equation count for n components.
struct CountCase {
  const char* flashBasis;
  const char* propMode;
  const char* polymer;
  const char* effType;
  const char* damping;
  int base;
  int perComponent;
};

const CountCase kCounts[] = {
    {"Equation", "Rigorous", "No", "Vaporization", "Off", 14, 2},
    {"Equation", "Rigorous", "No", "Murphree", "Off", 14, 2},
    {"Equation", "Rigorous", "Yes", "Vaporization", "Off", 14, 3},
    {"Equation", "Rigorous", "Yes", "Murphree", "Off", 14, 3},
    {"Equation", "Local", "No", "Vaporization", "Off", 15, 3},
    {"Equation", "Local", "Yes", "Murphree", "On", 15, 3},
    {"SmoothEquation", "Rigorous", "No", "Vaporization", "Off", 13, 2},
    {"SmoothEquation", "Rigorous", "Yes", "Murphree", "Off", 13, 3},
    {"SmoothEquation", "Local", "No", "Murphree", "On", 14, 3},
    {"Procedure", "Local", "No", "Murphree", "On", 14, 3},
    {"Procedure", "Rigorous", "Yes", "Vaporization", "Off", 14, 3},
    {"ProcedurePH", "Rigorous", "No", "Vaporization", "Off", 14, 3},
    {"ProcedurePH", "Local", "Yes", "Vaporization", "Off", 14, 3},
    {"ProcedurePV", "Rigorous", "No", "Vaporization", "Off", 14, 3},
    {"ProcedurePV", "Rigorous", "Yes", "Murphree", "On", 14, 3},
    {"ProcedureTV", "Rigorous", "No", "Vaporization", "Off", 14, 3},
    {"ProcedureTV", "Local", "Yes", "Vaporization", "Off", 14, 3},
};

// The user's options on a model's own parameters, and the parent's EFFTYPE.
template <class M>
void ChooseOptions(M& m, QL_STRINGPARAMETER& effType, const CountCase& c) {
  m.FLASHBASIS.AssignUser(RQValue(c.flashBasis));
  m.PROPMODE.AssignUser(RQValue(c.propMode));
  m.POLYMERPROP.AssignUser(RQValue(c.polymer));
  m.PROPDAMPING.AssignUser(RQValue(c.damping));
  effType.AssignUser(RQValue(c.effType));
}

// SetUpEquations and JacPattern agree and count the formula's equations.
void ExpectCount(QL_ModelType& m, const QL_LevelBook& book, int expected) {
  EquationRun run = RunEquations(m);
  EXPECT_EQ(QL_CheckAgreement(m), "");
  EXPECT_EQ(QL_CheckTrees(m), "");
  EXPECT_EQ(book.ownEqnCount, expected);
  EXPECT_EQ(run.setUp, expected);
  EXPECT_EQ(run.jac, expected);
}

class Flash2CountTest : public FrameworkTest, public ::testing::WithParamInterface<CountCase> {};

const std::vector<std::string> kThree = {"BENZENE", "TOLUENE", "ACETONE"};

TEST_P(Flash2CountTest, BothFormsCountTheSameEquationsForAnyNumberOfComponents) {
  const CountCase& c = GetParam();
  // Polymer builds need segments; the list's option gives them.
  QL_Session::Get().SetListOption("Default", "SEGMENTS", {"A", "B"});
  for (size_t n : {size_t{0}, size_t{1}, size_t{3}}) {
    SCOPED_TRACE(n);
    SetComponents(std::vector<std::string>(kThree.begin(), kThree.begin() + static_cast<long>(n)));
    const int expected = c.base + c.perComponent * static_cast<int>(n);
    {
      QL_PROPS_FLASH2 m;
      ChooseOptions(m, m.EFFTYPE, c);
      RunBuildSteps(m);
      ExpectCount(m, m.Book(), expected);
    }
    {
      QL_FLASH2HOLDER h;
      RunBuildSteps(h);
      auto& sub = h.PFLASH2.Find(1);
      ChooseOptions(sub, h.EFFTYPE, c);
      RunBuildSteps(h);
      ExpectCount(sub, sub.Book(), expected);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryBranch, Flash2CountTest, ::testing::ValuesIn(kCounts), [](const auto& info) {
  const CountCase& c = info.param;
  return std::string(c.flashBasis) + "_" + c.propMode + "_" + c.polymer + "_" + c.effType + "_" + c.damping;
});

}  // namespace

namespace {

using ::testing::ElementsAre;

// ---- Registration ---------------------------------------------------------------

struct Registered {
  const char* name;
  const char* kind;
  const char* desc;  // null: none
};

const Registered kGlobals[] = {
    {"GLOBALFLASHBASIS", "global", "Global flash calculation method"},
    {"GLOBALFLASHSMOOTHTOL", "global", "Global tolerance for SmoothEquation flash"},
    {"GLOBALPROPDAMPING", "global", "Flag for damping local property coefficients"},
    {"GLOBALPROPMODE", "global", "Global property mode"},
    {"P_MAX", "global", "Pressure upper limit (bar)"},
    {"P_MIN", "global", "Pressure lower limit (bar)"},
    {"T_MAX", "global", "Temperature upper limit (C)"},
    {"T_MIN", "global", "Temperature lower limit (C)"},
};

std::vector<std::string> Rendered(std::initializer_list<std::vector<Registered>> groups) {
  std::vector<std::string> out = {"ComponentList own 0 none"};
  for (const auto& g : groups)
    for (const auto& r : g)
      out.push_back(std::string(r.name) + " " + r.kind + " 0 " + (r.desc ? "\"" + std::string(r.desc) + "\"" : "none"));
  return out;
}

std::vector<Registered> Own(std::initializer_list<const char*> names) {
  std::vector<Registered> out;
  for (const char* n : names) {
    const char* desc = nullptr;
    const std::string s = n;
    if (s == "PROPMODE") desc = "Property calculation method";
    if (s == "EFFTYPE") desc = "Efficiency type";
    if (s == "FLASHBASIS") desc = "Basis for solving flash";
    if (s == "PROPDAMPING") desc = "Local property damping flag";
    if (s == "FLASHSMOOTHTOL") desc = "Tolerance for SmoothEquation Flash";
    if (s == "EFF") desc = "Component VLE efficiency";
    out.push_back({n, "own", desc});
  }
  return out;
}

TEST_F(FrameworkTest, BothFormsRegisterTheirFortyThreePropertiesInMemberOrder) {
  const std::vector<Registered> globals(std::begin(kGlobals), std::end(kGlobals));
  QL_PROPS_FLASH2 plain;
  EXPECT_THAT(QL_RenderRegistrations(plain),
              ElementsAreArray(Rendered(
                  {globals, Own({"PROPMODE", "EFFTYPE", "FLASHBASIS", "PROPDAMPING", "FLASHSMOOTHTOL", "T", "P", "X",
                                 "Y", "Z", "LF", "VF", "VFR", "H", "HL", "HV", "RHOL", "RHOV", "MWL", "MWV", "EFF",
                                 "YIN", "RESID", "K", "RHOML", "VFACTOR", "LFACTOR", "ZFACTOR", "DSID", "POLYMERPROP",
                                 "SEGMENTS", "ZMOMC", "SFLOWC", "SMOMC", "VALIDPHASES"})})));
  std::vector<Registered> externals;
  for (const char* n : {"EFFTYPE", "HL", "HV", "LF", "MWV", "P", "RHOV", "T", "VF", "X", "Y"})
    externals.push_back({n, "external", nullptr});
  QL_PROPS_FLASH2_EXT ext;
  EXPECT_THAT(QL_RenderRegistrations(ext),
              ElementsAreArray(Rendered({globals, externals,
                                         Own({"PROPMODE", "FLASHBASIS", "PROPDAMPING", "FLASHSMOOTHTOL", "VALIDPHASES",
                                              "Z", "VFR", "H", "RHOL", "MWL", "EFF", "YIN", "RESID", "K", "RHOML",
                                              "VFACTOR", "LFACTOR", "ZFACTOR", "DSID", "POLYMERPROP", "SEGMENTS",
                                              "ZMOMC", "SFLOWC", "SMOMC"})})));
  EXPECT_TRUE(ext.ContainerDerivesFrom("model props_flash2_ext\tv12"));
  EXPECT_FALSE(ext.ContainerDerivesFrom("Model PROPS_FLASH2\tV12"));
  EXPECT_FALSE(plain.ContainerDerivesFrom("Model PROPS_FLASH2_EXT\tV12"));
}

TEST_F(FrameworkTest, TheFamilyOrdersNamesWithUnderscoreBeforeLetters) {
  EXPECT_TRUE(QL_FamilyNameLess("P_MAX", "P_MIN"));
  EXPECT_TRUE(QL_FamilyNameLess("XL_TR", "XLS_TR"));
  EXPECT_TRUE(QL_FamilyNameLess("DEL_PL", "delta_t"));
  EXPECT_TRUE(QL_FamilyNameLess("MWW", "P_MAX"));
  EXPECT_FALSE(QL_FamilyNameLess("T", "T"));
  EXPECT_TRUE(QL_FamilyNameLess("T", "T_MAX"));
}

// An element made by the holder's array factory owns its registrations.
TEST_F(FrameworkTest, AnArrayElementOwnsItsProperties) {
  SetComponents(kPair);
  QL_FLASH2HOLDER h;
  RunBuildSteps(h);
  auto& sub = h.PFLASH2.Find(1);
  ASSERT_EQ(sub.Properties().size(), 44u);  // the component list and the 43 members
  for (const auto& e : sub.Properties()) EXPECT_EQ(e.member->Owner(), &sub) << e.name;
  QL_PROPS_FLASH2 plain;
  for (const auto& e : plain.Properties()) EXPECT_EQ(e.member->Owner(), &plain) << e.name;
}

// ---- Assignments -------------------------------------------------------------------

// "target = value k=N" of the statements an instance ran at precedence a.
std::vector<std::string> Statements(const std::vector<std::string>& log, int a) {
  static const std::regex line(R"(assign (\S+) = (.*) \(b=\d+ a=(\d+) k=(\d+)\).*)");
  std::vector<std::string> out;
  std::smatch m;
  for (const auto& l : log)
    if (std::regex_match(l, m, line) && std::stoi(m[3]) == a) out.push_back(m[1].str() + " = " + m[2].str() + " k=" + m[4].str());
  return out;
}

std::string St(const std::string& target, const RQValue& v, int k) {
  return target + " = " + v.ToString() + " k=" + std::to_string(k);
}

std::vector<std::string> GlobalStatements() {
  return {St("GLOBALFLASHBASIS", RQValue("Equation"), 1), St("GLOBALFLASHSMOOTHTOL", RQValue(1e-6), 2),
          St("GLOBALPROPDAMPING", RQValue("Off"), 3),     St("GLOBALPROPMODE", RQValue("Rigorous"), 4),
          St("P_MAX", RQValue(500.0), 5),                 St("P_MIN", RQValue(1e-5), 6),
          St("T_MAX", RQValue(9726.85), 7),               St("T_MIN", RQValue(-253.15), 8)};
}

TEST_F(FrameworkTest, ThePlainFormNumbersItsStatementsOneToThirtyOne) {
  SetComponents({});
  QL_PROPS_FLASH2 m;
  m.POLYMERPROP.AssignUser(RQValue("yes"));
  Log();
  m.SetDims();
  m.ExecuteAssignments(1000, 0);
  std::vector<std::string> expected = GlobalStatements();
  for (const auto& s : {St("PROPMODE", RQValue("Rigorous"), 9), St("EFFTYPE", RQValue("Vaporization"), 10),
                        St("FLASHBASIS", RQValue("Equation"), 11), St("PROPDAMPING", RQValue("Off"), 12),
                        St("FLASHSMOOTHTOL", RQValue(1e-6), 13), St("T.LOWER", RQValue(-253.15), 14),
                        St("T.UPPER", RQValue(9726.85), 15), St("P.LOWER", RQValue(1e-5), 16),
                        St("P.UPPER", RQValue(500.0), 17), St("VFR.LOWER", RQValue(-1), 21),
                        St("VFR.UPPER", RQValue(2), 22), St("POLYMERPROP", RQValue("No"), 28),
                        St("SEGMENTS", RQValue::MakeStrSet({}), 29), St("VALIDPHASES", RQValue("Vapor-Liquid"), 30),
                        St("PROPMODE", RQValue("Rigorous"), 31)})
    expected.push_back(s);
  // The user's "yes" outranks statement 28, so the last statement fires.
  EXPECT_THAT(Statements(Log(), 1000), ElementsAreArray(expected));
}

TEST_F(FrameworkTest, StartValuesAreOneOverTheNumberOfComponents) {
  SetComponents({"BENZENE", "TOLUENE", "ACETONE", "METHANOL", "ETHANOL"});
  QL_PROPS_FLASH2 m;
  RunBuildSteps(m);
  for (auto* a : {&m.X, &m.Y, &m.Z, &m.YIN})
    for (const char* c : {"BENZENE", "ETHANOL"}) EXPECT_EQ(a->Find(c).Real(), 0.2) << c;
  EXPECT_EQ(m.EFF.Find("ACETONE").Real(), 1.0);
  EXPECT_EQ(m.EFF.Find("ACETONE").SPEC().v(), QL_SpecFixed);
  EXPECT_EQ(m.RESID.Find("METHANOL").Real(), 0.0);
  EXPECT_EQ(m.RESID.Find("METHANOL").SPEC().v(), QL_SpecFixed);
  Log();
  m.ExecuteAssignments(1000, 0);
  int starts = 0;
  for (const auto& s : Statements(Log(), 1000))
    for (const char* k : {" k=18", " k=19", " k=20", " k=25"})
      if (s.size() > 5 && s.compare(s.size() - 5, 5, k) == 0) ++starts;
  EXPECT_EQ(starts, 20);
}

TEST_F(FrameworkTest, TheParentFormNumbersItsStatementsOneToTwentySixAndSetsNoStartValues) {
  SetComponents({});
  QL_FLASH2HOLDER h;
  RunBuildSteps(h);
  Log();
  h.PFLASH2.Find(1).ExecuteAssignments(990, 0);
  std::vector<std::string> expected = GlobalStatements();
  const std::string own = "PFLASH2[1].";
  for (const auto& s :
       {St(own + "PROPMODE", RQValue("Rigorous"), 9), St(own + "FLASHBASIS", RQValue("Equation"), 10),
        St(own + "PROPDAMPING", RQValue("Off"), 11), St(own + "FLASHSMOOTHTOL", RQValue(1e-6), 12),
        St(own + "VALIDPHASES", RQValue("Vapor-Liquid"), 13), St("T.LOWER", RQValue(-253.15), 14),
        St("T.UPPER", RQValue(9726.85), 15), St("P.LOWER", RQValue(1e-5), 16), St("P.UPPER", RQValue(500.0), 17),
        St(own + "VFR.LOWER", RQValue(-1), 18), St(own + "VFR.UPPER", RQValue(2), 19),
        St(own + "POLYMERPROP", RQValue("No"), 24), St(own + "SEGMENTS", RQValue::MakeStrSet({}), 25)})
    expected.push_back(s);
  EXPECT_THAT(Statements(Log(), 990), ElementsAreArray(expected));
}

// The list's "SEGMENTS" option gives SEGMENTS, and with it SFLOWC's elements.
TEST_F(FrameworkTest, SegmentsComeFromTheComponentListsOption) {
  SetComponents(kPair);
  QL_Session::Get().SetListOption("default", "segments", {"STY", "BD", "AN"});
  QL_PROPS_FLASH2 m;
  RunBuildSteps(m);
  EXPECT_EQ(m.SEGMENTS.v().Strings(), (std::vector<std::string>{"STY", "BD", "AN"}));
  EXPECT_EQ(m.SFLOWC.Count(), 3u);
  EXPECT_EQ(m.SFLOWC.Find("BD").Real(), 10.0);
  QL_Session::Get().Reset();
  SetComponents(kPair);
  QL_PROPS_FLASH2 none;
  RunBuildSteps(none);
  EXPECT_EQ(none.SEGMENTS.v().SetSize(), 0);
  EXPECT_EQ(none.SFLOWC.Count(), 0u);
}

// ---- Equations ---------------------------------------------------------------------

// The framework's last group for one test: the group base the model records.
struct LastGroup {
  explicit LastGroup(int g) { QL_ModelType::m_stLastGroup = g; }
  ~LastGroup() { QL_ModelType::m_stLastGroup = 0; }
};

TEST_F(FrameworkTest, TheDefaultPathBuildsItsEquationsInOrderAndGroup) {
  SetComponents(kPair);
  QL_PROPS_FLASH2 m;
  RunBuildSteps(m);
  LastGroup base(100);
  RunEquations(m);
  EXPECT_THAT(
      QL_RenderTrees(m),
      ElementsAre("eq 0 Phase_fractions g158: (- 1.0 (+ VF LF))",
                  "eq 1 Required_VF g159: (- VFR (+ (- VF VFACTOR) LFACTOR))",
                  "eq 2 Enth_constraint g160: (- H (+ (* VF HV) (* LF HL)))",
                  "eq 3 Comp_constraint g160: (- Z[BENZENE] (+ (* VF Y[BENZENE]) (* LF X[BENZENE])))",
                  "eq 4 Comp_constraint g160: (- Z[TOLUENE] (+ (* VF Y[TOLUENE]) (* LF X[TOLUENE])))",
                  "eq 5 Equilibrium2 g160: (- (+ VFACTOR (sum Y[BENZENE] Y[TOLUENE])) (+ LFACTOR (sum X[BENZENE] "
                  "X[TOLUENE])))",
                  "proc 6 Equilibrium3[1] g160: ZFACTOR LF LFACTOR", "call g160",
                  "proc 7 Equilibrium4[1] g160: ZFACTOR VF VFACTOR", "call g160",
                  "eq 8 Equilibrium5 g160: (+ -1.0 ZFACTOR)",
                  "proc 9 Rig_enth_mol_vap[1] g160: HV T P Y[BENZENE] Y[TOLUENE]", "call g160",
                  "proc 10 Rig_dens_mol_vap[1] g160: RHOV T P Y[BENZENE] Y[TOLUENE]", "call g160",
                  "eq 11 Rig_mole_dens_liq g160: (- (/ (* 0.05 RHOML) MWL) (* 0.05 RHOL))",
                  "proc 12 Rig_MW_liq[1] g160: MWL X[BENZENE] X[TOLUENE]", "call g160",
                  "proc 13 Rig_MW_vap[1] g160: MWV Y[BENZENE] Y[TOLUENE]", "call g160",
                  "proc 14 Rig_enth_mol_liq[1] g160: HL T P X[BENZENE] X[TOLUENE]", "call g160",
                  "proc 15 Rig_dens_mol_liq[1] g160: RHOL T P X[BENZENE] X[TOLUENE]", "call g160",
                  "proc 16 Rig_Equilibrium1a[1_1] g160: RESID[BENZENE] Y[BENZENE] Y[TOLUENE] X[BENZENE] X[TOLUENE] "
                  "EFF[BENZENE] EFF[TOLUENE] T P",
                  "proc 17 Rig_Equilibrium1a[1_2] g160: RESID[TOLUENE] Y[BENZENE] Y[TOLUENE] X[BENZENE] X[TOLUENE] "
                  "EFF[BENZENE] EFF[TOLUENE] T P",
                  "call g160"));
}

// The parent form builds the same sequence in groups 48 to 50, on the parent's variables.
TEST_F(FrameworkTest, TheParentFormBuildsTheSameEquationsInItsOwnGroups) {
  SetComponents(kPair);
  QL_FLASH2HOLDER h;
  RunBuildSteps(h);
  auto& sub = h.PFLASH2.Find(1);
  LastGroup base(100);
  RunEquations(sub);
  const auto trees = QL_RenderTrees(sub);
  ASSERT_EQ(trees.size(), 27u);
  EXPECT_EQ(trees[0], "eq 0 Phase_fractions g148: (- 1.0 (+ ::VF ::LF))");
  EXPECT_EQ(trees[1], "eq 1 Required_VF g149: (- VFR (+ (- ::VF VFACTOR) LFACTOR))");
  EXPECT_EQ(trees[3], "eq 3 Comp_constraint g150: (- Z[BENZENE] (+ (* ::VF ::Y[BENZENE]) (* ::LF ::X[BENZENE])))");
  EXPECT_EQ(trees[26], "call g150");
}

TEST_F(FrameworkTest, TheSmoothedBasisWritesItsPhaseFactorConditionsOut) {
  SetComponents(kPair);
  QL_PROPS_FLASH2 m;
  m.FLASHBASIS.AssignUser(RQValue("SMOOTHEQUATION"));
  RunBuildSteps(m);
  LastGroup base(0);
  RunEquations(m);
  const auto trees = QL_RenderTrees(m);
  EXPECT_EQ(trees[6], "eq 6 Equilibrium3 g60: (- LFACTOR (* 0.5 (+ (- LFACTOR LF) (sqrt (+ (sqr (- LFACTOR LF)) FLASHSMOOTHTOL)))))");
  EXPECT_EQ(trees[7], "eq 7 Equilibrium4 g60: (- VFACTOR (* 0.5 (+ (- VFACTOR VF) (sqrt (+ (sqr (- VFACTOR VF)) FLASHSMOOTHTOL)))))");
  EXPECT_EQ(trees[8].rfind("proc 8 Rig_enth_mol_vap[1] g60:", 0), 0u) << trees[8];
}

}  // namespace
