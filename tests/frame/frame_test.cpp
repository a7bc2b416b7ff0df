#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "frame/exports.h"
#include "test_types.h"
#include "tests/support/fixture.h"

using ::testing::ElementsAre;

namespace {

class FrameTest : public FrameworkTest {};

// Identity and type compatibility ------------------------------------------------

TEST_F(FrameTest, ContainerDerivesFromComparesTheWholeIdentityWithoutCase) {
  QL_TESTMODEL m;
  struct Case {
    const char* name;
    bool expected;
  } cases[] = {
      {"Model TESTMODEL\tV12", true},
      {"model testmodel\tv12", true},
      {"MODEL TestModel\tV12", true},
      {"TESTMODEL", false},
      {"Model TESTMODEL", false},
      {"Model TESTMODEL V12", false},
      {"Model TESTSUB\tV12", false},
  };
  for (const auto& c : cases) EXPECT_EQ(m.ContainerDerivesFrom(c.name), c.expected) << c.name;
  EXPECT_STREQ(m.QL_DefaultDESCRIPTION(), "Model TESTMODEL\tV12");
}

TEST_F(FrameTest, DerivedTypeAcceptsEveryIdentityUpItsChainButNotBelow) {
  QL_TESTPORTPLUS plus;
  QL_TESTPORT port;
  EXPECT_TRUE(plus.ContainerDerivesFrom("Port TESTPORTPLUS\tV12"));
  EXPECT_TRUE(plus.ContainerDerivesFrom("Port TESTPORT\tV12"));
  EXPECT_FALSE(port.ContainerDerivesFrom("Port TESTPORTPLUS\tV12"));
}

// Registration --------------------------------------------------------------------

TEST_F(FrameTest, RegistrationFollowsMemberOrderWithIndexSetsBeforeTheirArrays) {
  QL_TESTMODEL m;
  EXPECT_THAT(QL_RenderRegistrations(m),
              ElementsAre("ComponentList own 0 none", "PI global 0 \"Pi\"", "HEADTYPE own 0 \"Head type\"",
                          "WITHSUB own 0 none", "K own 0 none", "T own 0 none", "D own 0 none", "L own 0 none",
                          "V own 0 none", "HOLDUP own 0 none", "MWMAX own 0 none", "X own 0 \"Mole fractions\"",
                          "QL_SUB_SET1 own 0 none", "SUB own 0 none", "IN_F own 4 \"Feed\""));
  // Every property is owned by the instance itself (no parent was given).
  for (const auto& e : m.Properties()) EXPECT_EQ(e.member->Owner(), &m) << e.name;
  EXPECT_TRUE(m.IN_F.HasHostPortType());
  EXPECT_EQ(m.IN_F.GetHostPortType(), QL_HostPortMaterial);
  // The embedded port registered its own members on itself first.
  EXPECT_THAT(QL_RenderRegistrations(m.IN_F),
              ElementsAre("ComponentList own 0 none", "IsConnected own 0 none", "F own 0 \"Molar flow rate\"",
                          "Z own 0 \"Mole fractions\""));
}

TEST_F(FrameTest, DerivedTypeRegistersItsBaseFirst) {
  QL_TESTPORTPLUS p;
  EXPECT_THAT(QL_RenderRegistrations(p),
              ElementsAre("ComponentList own 0 none", "IsConnected own 0 none", "F own 0 \"Molar flow rate\"",
                          "Z own 0 \"Mole fractions\"", "V own 0 \"Molar volume\""));
}

TEST_F(FrameTest, WithoutTheFullFlagNothingIsRegistered) {
  QL_TESTMODEL m(false, nullptr);
  EXPECT_TRUE(m.Properties().empty());
}

// Dimensions and assignments ---------------------------------------------------------

TEST_F(FrameTest, IndexSetStatementsRunOnBothPassesAndOrdinaryStatementsOnce) {
  SetComponents({"WATER", "ETHANOL"});
  QL_TESTMODEL m;
  m.WITHSUB.AssignUser(RQValue(true));
  m.SetDims();
  Log();
  m.ExecuteAssignments(1000, 7);
  std::vector<std::string> log;
  for (auto& line : Log())
    if (line.rfind("assign", 0) == 0 || line.rfind("indexset", 0) == 0) log.push_back(line);
  std::vector<std::string> kinds;
  for (auto& line : log) {
    size_t k = line.find(" k=");
    kinds.push_back(line.substr(0, line.find(' ')) + line.substr(k, line.find(')', k) - k));
  }
  EXPECT_THAT(kinds, ElementsAre("assign k=1", "indexset k=2", "assign k=3", "assign k=4", "assign k=5",
                                 "assign k=6", "assign k=6", "indexset k=2"));
  EXPECT_NE(log[1].find("pass 0"), std::string::npos);
  EXPECT_NE(log[7].find("pass 1"), std::string::npos);
  // (b, a) are the level's two arguments.
  EXPECT_NE(log[2].find("(b=7 a=1000 k=3)"), std::string::npos);
  EXPECT_DOUBLE_EQ(m.SUB.Find(1).Y.Real(), 7.0);
  EXPECT_DOUBLE_EQ(QL_Session::Get().FindGlobal("PI")->Real(), 3.14159);
}

TEST_F(FrameTest, OptionalSubmodelExistsOnlyWhileItsConditionHolds) {
  QL_TESTMODEL m;
  RunBuildSteps(m);
  EXPECT_EQ(m.SUB.Count(), 0u);
  EXPECT_EQ(m.QL_SUB_SET1.Size(), 0);
  m.WITHSUB.AssignUser(RQValue(true));
  RunBuildSteps(m);
  ASSERT_EQ(m.SUB.Count(), 1u);
  EXPECT_EQ(m.SUB.Find(1).Owner(), &m.SUB);
  m.WITHSUB.AssignUser(RQValue(false));
  RunBuildSteps(m);
  EXPECT_EQ(m.SUB.Count(), 0u);
}

TEST_F(FrameTest, DerivedLevelRunsItsBaseWithALoweredFirstArgumentAndNumbersFromOne) {
  SetComponents({"A", "B", "C"});
  QL_TESTPORTPLUS p;
  p.SetDims();
  Log();
  p.ExecuteAssignments(500, 0);
  auto log = LogLines("assign");
  ASSERT_EQ(log.size(), 5u);
  EXPECT_NE(log[0].find("a=499 k=1"), std::string::npos);
  EXPECT_NE(log[3].find("V = 0.5 (b=0 a=500 k=1)"), std::string::npos);
  EXPECT_NE(log[4].find("F.LOWER = -100000000 (b=0 a=500 k=2)"), std::string::npos);
  EXPECT_DOUBLE_EQ(p.Z.Find("b").Real(), 1.0 / 3);
}

TEST_F(FrameTest, GenericBaseReceivesTheLowestLevelAndItsStatusComesBackAfterEveryStatement) {
  SetComponents({"A", "B", "C"});
  QL_TESTPORTPLUS p;
  p.SetDims();
  p.injectedAssignmentStatus = -1;
  Log();
  EXPECT_EQ(p.ExecuteAssignments(500, 3), -1);
  // Two generated levels above the generic base: 500 -> 499 -> 498.
  EXPECT_EQ(p.receivedAssignmentA, 498);
  EXPECT_EQ(p.receivedAssignmentB, 3);
  EXPECT_EQ(LogLines("assign").size(), 5u);
  EXPECT_DOUBLE_EQ(p.V.Real(), 0.5);
}

TEST_F(FrameTest, GenericBaseSetDimsRunsAfterEveryLevelsOwnBindings) {
  SetComponents({"A", "B"});
  QL_TESTPORTPLUS p;
  Log();
  p.SetDims();
  std::vector<std::string> log = Log();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().rfind("basedims", 0), 0u);
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("basedims", 0) == 0; }), 1);
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("setdim Z ", 0) == 0; }), 1);
}

TEST_F(FrameTest, ForLoopOverAnEmptyComponentListAssignsNothing) {
  SetComponents({});
  QL_TESTPORT p;
  p.SetDims();
  Log();
  p.ExecuteAssignments(1000, 0);
  EXPECT_TRUE(LogLines("assign").empty());
  EXPECT_EQ(p.Z.Count(), 0u);
}

TEST_F(FrameTest, GeneratedAssignmentsDoNotOverrideUserValues) {
  QL_TESTMODEL m;
  m.K.AssignUser(RQValue(9.0));
  RunBuildSteps(m);
  EXPECT_DOUBLE_EQ(m.K.Real(), 9.0);
  EXPECT_FALSE(m.K.IsDefaultAssignment());
  EXPECT_EQ(std::string(m.HEADTYPE.String()), "Flat");
  EXPECT_TRUE(m.HEADTYPE.IsDefaultAssignment());
}

// A string parameter with a valid set, as option types declare them.
class QL_TESTMODE : public QL_STRINGPARAMETER {
 public:
  QL_TESTMODE() : QL_STRINGPARAMETER(false) { InitializeSystemAttributes(); }
  const QL_Value* QL_DefaultVALUE() override {
    static const QL_Value v("Rigorous");
    return &v;
  }
  const QL_Value* QL_DefaultVALID() override {
    static const QL_Value v(QL_StrSetValue("Rigorous\"Local\""));
    return &v;
  }
};

TEST_F(FrameTest, AssignRefusesTextsOutsideTheValidSetAndNonFiniteNumbers) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  QL_TESTMODE mode;
  QL_Value foo("Foo", 0, 5, 1), local("local", 0, 5, 2);
  EXPECT_EQ(mode.Assign(&foo), QL_AssignRejected);
  EXPECT_STREQ(mode.String(), "Rigorous");
  EXPECT_EQ(mode.AssignUser(RQValue("Foo")), QL_AssignRejected);
  EXPECT_STREQ(mode.String(), "Rigorous");
  EXPECT_TRUE(mode.IsDefaultAssignment());
  EXPECT_EQ(mode.Assign(&local), QL_AssignDone);  // the valid set ignores case
  EXPECT_STREQ(mode.String(), "local");
  // An empty valid set takes any text.
  QL_STRINGPARAMETER any(true);
  EXPECT_EQ(any.Assign(&foo), QL_AssignDone);
  EXPECT_STREQ(any.String(), "Foo");

  QL_REALPARAMETER p(true);
  QL_REALVARIABLE v(true);
  QL_Value two(2.0, 0, 5, 1);
  p.Assign(&two);
  v.Assign(&two);
  v.LOWER().Assign(&two);
  for (double bad : {nan, inf, -inf}) {
    QL_Value q(bad, 0, 6, 1);
    for (QL_VarParamProp* target : {static_cast<QL_VarParamProp*>(&p), static_cast<QL_VarParamProp*>(&v), &v.LOWER()}) {
      EXPECT_EQ(target->Assign(&q), QL_AssignRejected) << bad;
      EXPECT_EQ(target->AssignUser(RQValue(bad)), QL_AssignRejected) << bad;
      EXPECT_EQ(target->Real(), 2.0) << bad;
    }
  }
}

// Equations -------------------------------------------------------------------------------

TEST_F(FrameTest, TreesPrintAsTheirFormulasAndAgreeWithTheIncidence) {
  SetComponents({"WATER", "ETHANOL"});
  QL_TESTMODEL m;
  RunBuildSteps(m);
  auto run = RunEquations(m);
  EXPECT_EQ(run.setUp, 6);
  EXPECT_EQ(run.jac, 6);
  EXPECT_THAT(QL_RenderTrees(m),
              ElementsAre("eq 0 QL_Eqn1 g0: (- V (* 0.25 (* (* ::PI D) (* D L))))", "eq 1 QL_Eqn2 g1: (id (- HOLDUP V))",
                          "eq 2 QL_Eqn4 g2: (- X[WATER] (* K T))", "eq 3 QL_Eqn4 g2: (- X[ETHANOL] (* K T))",
                          "eq 4 Total g3: (- $HOLDUP (sum (* K X[WATER]) (* K X[ETHANOL])))",
                          "eq 5 Largest g3: (- MWMAX (maxlist X[WATER] X[ETHANOL]))"));
  EXPECT_EQ(QL_CheckAgreement(m), "");
  EXPECT_EQ(run.entries, m.m_nNonZeros);
  EXPECT_EQ(m.Book().ownEqnCount, 6);
  EXPECT_EQ(m.Book().ownExprCount, m.m_nNonZeros);
}

TEST_F(FrameTest, StructuralDecisionChoosesTheEquationThatExists) {
  QL_TESTMODEL m;
  RunBuildSteps(m);
  m.HEADTYPE.AssignUser(RQValue("elliptical"));
  RunEquations(m);
  EXPECT_EQ(QL_RenderTrees(m)[1], "eq 1 QL_Eqn3 g1: (- HOLDUP (* 2 V))");
  EXPECT_EQ(QL_CheckAgreement(m), "");
}

TEST_F(FrameTest, ListOperatorsOverAnEmptySetCloseAtOnceAndLoopsBuildNothing) {
  SetComponents({});
  QL_TESTMODEL m;
  RunBuildSteps(m);
  auto run = RunEquations(m);
  EXPECT_EQ(run.jac, 4);
  auto trees = QL_RenderTrees(m);
  EXPECT_EQ(trees[2], "eq 2 Total g3: (- $HOLDUP (sum))");
  EXPECT_EQ(trees[3], "eq 3 Largest g3: (- MWMAX (maxlist))");
  EXPECT_EQ(QL_CheckAgreement(m), "");
}

TEST_F(FrameTest, RunTimeIfMatchesTheWorkedExampleCallForCall) {
  QL_TESTTRIGGER t;
  auto run = RunEquations(t);
  EXPECT_EQ(run.setUp, 2);
  EXPECT_EQ(run.jac, 2);
  EXPECT_THAT(QL_RenderTrees(t),
              ElementsAre("eq 0 QL_Eqn1 g780: (+ -1.0 X)", "conditional",
                          "if QL_If1 first=0 pos=1: (and (and (>= STARTTIME 0) (> (time) STARTTIME)) (< MEASUREDVAR THRESHOLD))",
                          "eq 0 QL_Eqn2 g780: (id $X)", "conditional", "eq 1 QL_Eqn3 g781: (+ -1.0 CALCULATEDOUTPUT)",
                          "conditional", "if QL_If2 first=1 pos=1: (and (>= MEASUREDVAR THRESHOLD) (> X 0.5))",
                          "eq 1 QL_Eqn4 g781: (id CALCULATEDOUTPUT)", "conditional"));
  EXPECT_THAT(QL_RenderIncidence(t),
              ElementsAre("g780: X", "conditional", "g780: $X", "conditional", "g781: CALCULATEDOUTPUT", "conditional",
                          "g781: CALCULATEDOUTPUT", "conditional"));
  EXPECT_EQ(QL_CheckAgreement(t), "");
  // Condition leaves write no list entries.
  EXPECT_EQ(run.entries, 4);
}

TEST_F(FrameTest, ElseIfIsANestedIfWithItsPositionInTheChain) {
  QL_TESTCHAIN c;
  auto run = RunEquations(c);
  EXPECT_EQ(run.jac, 3);
  EXPECT_THAT(QL_RenderTrees(c),
              ElementsAre("eq 0 Before g0: (- A 1.0)", "eq 1 High g0: (- Y (* 2 A))", "conditional",
                          "if QL_If1 first=1 pos=1: (> A 2.0)", "eq 1 Mid g0: (- Y A)", "conditional",
                          "if QL_If2 first=1 pos=2: (> A 1.0)", "eq 1 Low g0: (id Y)", "conditional", "conditional",
                          "eq 2 After g0: (- A Y)"));
  EXPECT_EQ(QL_CheckAgreement(c), "");
}

TEST_F(FrameTest, EquationAfterAClosedChainTakesTheIndexPastItsLongestBranch) {
  struct Row {
    QL_TESTCHAIN::Closing closing;
    int count;         // equations both builders declare
    const char* after;  // the equation after the chain
  };
  for (const Row& row : {Row{QL_TESTCHAIN::WithEnd, 3, "eq 2 After g0: (- A Y)"},
                         Row{QL_TESTCHAIN::ShortElse, 4, "eq 3 After g0: (- A Y)"}}) {
    QL_TESTCHAIN c;
    c.closing = row.closing;
    auto run = RunEquations(c);
    EXPECT_EQ(run.setUp, row.count) << row.after;
    EXPECT_EQ(run.jac, row.count) << row.after;
    EXPECT_EQ(QL_RenderTrees(c).back(), row.after);
    EXPECT_EQ(QL_CheckAgreement(c), "") << row.after;
  }
}

TEST_F(FrameTest, AnIfLeftOpenFailsNamingTheModelAndTheIf) {
  QL_TESTCHAIN c;
  c.closing = QL_TESTCHAIN::LeftOpen;
  try {
    c.SetUpEquations();
    FAIL() << "no error";
  } catch (const QL_FatalError& e) {
    EXPECT_EQ(e.message, "Model TESTCHAIN: run-time IF QL_If1 was left without Else or End");
  }
}

TEST_F(FrameTest, NegativeBaseResultOfSetUpEquationsPassesThroughWithNothingElse) {
  QL_TESTTRIGGER t;
  t.injectedSetUpStatus = -1;
  EXPECT_EQ(t.SetUpEquations(), -1);
  EXPECT_TRUE(t.IncidenceEvents().empty());
  EXPECT_EQ(t.Book().ownEqnCount, 0);
}

TEST_F(FrameTest, NegativeBaseResultOfJacPatternPassesThroughWithNoTrees) {
  QL_TESTFAILJAC m;
  EXPECT_EQ(m.SetUpEquations(), 1);
  long long* none = nullptr;
  long long* none2 = nullptr;
  EXPECT_EQ(m.JacPattern(none, none2, nullptr), -4);
  EXPECT_TRUE(m.ExprEvents().empty());
}

TEST_F(FrameTest, JacPatternWithoutSetUpEquationsUsesGroupBaseZero) {
  QL_TESTTRIGGER t;
  QL_ModelType::m_stLastGroup = 0;
  long long* none = nullptr;
  long long* none2 = nullptr;
  EXPECT_EQ(t.JacPattern(none, none2, nullptr), 2);
  EXPECT_EQ(QL_RenderTrees(t)[0], "eq 0 QL_Eqn1 g780: (+ -1.0 X)");
}

TEST_F(FrameTest, GroupBaseComesFromTheFramework) {
  QL_TESTTRIGGER t;
  QL_ModelType::m_stLastGroup = 1000;
  RunEquations(t);
  QL_ModelType::m_stLastGroup = 0;
  EXPECT_EQ(t.Book().groupBase, 1000);
  EXPECT_EQ(QL_RenderTrees(t)[0], "eq 0 QL_Eqn1 g1780: (+ -1.0 X)");
}

// References ----------------------------------------------------------------------------

TEST_F(FrameTest, ExternalReferenceBindsToTheEnclosingModelsProperty) {
  QL_TESTMODEL m;
  m.WITHSUB.AssignUser(RQValue(true));
  RunBuildSteps(m);
  QL_TESTSUB& sub = m.SUB.Find(1);
  EXPECT_EQ(&*sub.T, &m.T);
  RunEquations(sub);
  EXPECT_THAT(QL_RenderTrees(sub), ElementsAre("eq 0 SubEq g2: (- Y (+ ::T ::EPS))"));
  EXPECT_DOUBLE_EQ((*sub.EPS).Real(), 1e-05);
}

TEST_F(FrameTest, SwitchRunsTheCaseItsValueNamesIgnoringCase) {
  struct Row {
    const char* value;
    std::vector<std::string> trees;
  };
  for (const Row& row : std::vector<Row>{{"temperature", {"eq 0 ByTemperature g0: (- Y 2.0)"}},
                                          {"PRESSURE", {"eq 0 ByPressure g0: (- Y 1.0)"}},
                                          {"Both", {"eq 0 First g0: (- Y 1.0)", "eq 1 Second g0: (- Y 2.0)"}}}) {
    QL_TESTSWITCH m;
    m.BASIS.AssignUser(RQValue(row.value));
    RunEquations(m);
    EXPECT_EQ(QL_RenderTrees(m), row.trees) << row.value;
    EXPECT_EQ(QL_CheckAgreement(m), "") << row.value;
  }
}

TEST_F(FrameTest, SwitchWithNoMatchingCaseFailsNamingParameterAndValue) {
  QL_TESTSWITCH m;
  m.BASIS.AssignUser(RQValue("Volume"));
  try {
    m.SetUpEquations();
    FAIL() << "no error";
  } catch (const QL_FatalError& e) {
    EXPECT_NE(e.message.find("BASIS \"Volume\" matches none of \"Pressure\", \"Temperature\", \"Both\""),
              std::string::npos)
        << e.message;
  }
}

TEST_F(FrameTest, UnboundExternalIsAFatalErrorNamingTheReference) {
  QL_TESTSUB alone;
  try {
    (void)*alone.T;
    FAIL() << "no error";
  } catch (const QL_FatalError& e) {
    EXPECT_NE(e.message.find("external reference T is not bound"), std::string::npos) << e.message;
  }
}

TEST_F(FrameTest, MissingArrayKeyIsAFatalErrorNamingArrayAndKey) {
  SetComponents({"WATER"});
  QL_TESTMODEL m;
  m.SetDims();
  try {
    (void)m.X.Find("METHANOL");
    FAIL() << "no error";
  } catch (const QL_FatalError& e) {
    EXPECT_NE(e.message.find("array X has no element [METHANOL]"), std::string::npos) << e.message;
  }
}

// Arrays and sets -----------------------------------------------------------------------------

TEST_F(FrameTest, ArrayFollowsItsSetKeepingSurvivingElements) {
  SetComponents({"A", "B"});
  QL_TESTMODEL m;
  m.SetDims();
  QL_REALVARIABLE* b = &m.X.Find("B");
  b->SetCurrentValue(0.7);
  SetComponents({"B", "C"});
  EXPECT_EQ(m.X.Count(), 2u);
  EXPECT_EQ(&m.X.Find("b"), b);
  EXPECT_DOUBLE_EQ(m.X.Find("B").Real(), 0.7);
  EXPECT_EQ(m.X.ElementAt(0), b);
}

TEST_F(FrameTest, ArrayOutlivingItsSetDoesNotTouchIt) {
  auto* set = new QL_INTEGERSET();
  QL_ARRAY_I<QL_REALVARIABLE> array;
  array.SetDim(*set);
  QL_Value v(QL_IntSetValue(1, 3), 0, 0, 1);
  set->Assign(&v);
  EXPECT_EQ(array.Count(), 3u);
  delete set;
  EXPECT_EQ(array.Count(), 3u);
  EXPECT_NO_FATAL_FAILURE(array.Find(2));
}

TEST_F(FrameTest, SetLiteralsInEveryForm) {
  struct Case {
    const char* literal;
    std::vector<std::string> elements;
  } cases[] = {
      {"Yes\"No\"", {"Yes", "No"}},
      // A lone double quote is the empty set; a leading one with more after
      // it is the empty text first.
      {"\"", {}},
      {"\"Liquid\"", {"", "Liquid"}},
      {"", {}},
      {nullptr, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(QL_StrSetValue(c.literal).Strings(), c.elements) << (c.literal ? c.literal : "null");
  EXPECT_EQ(QL_IntSetValue(1, 0).SetSize(), 0);
  EXPECT_EQ(QL_IntSetValue(2, 4).Ints(), (std::vector<int>{2, 3, 4}));
}

// Small functions and allocation ------------------------------------------------------------------

TEST_F(FrameTest, SmallFunctions) {
  double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(MaxReal(2, 2), 2);
  EXPECT_EQ(MaxReal(1, 3), 3);
  EXPECT_EQ(MaxReal(nan, 3), 3);
  EXPECT_TRUE(std::isnan(MaxReal(3, nan)));
  EXPECT_EQ(NegateLogical(true), 0);
  EXPECT_EQ(NegateLogical(false), 1);
  EXPECT_EQ(NegateInteger(5), 0);
  EXPECT_EQ(NegateInteger(0), 1);
  QL_StrSetValue phases("Liquid\"Vapor\"");
  EXPECT_EQ(IsInSet("liquid", &phases), 1);
  EXPECT_EQ(IsInSet("Liquid1", &phases), 0);
  QL_IntSetValue none(1, 0);
  EXPECT_EQ(SizeOfSet(&none), 0);
  QL_IntSetValue three(1, 3);
  EXPECT_EQ(IsInSetInteger(3, &three), 1);
}

}  // namespace

// The export conventions, shown on a test type.
QL_EXPORT_TYPE(TESTMODEL)
QL_EXPORT_TYPE(TESTTRIGGER)

namespace {

TEST_F(FrameTest, ExportsFollowThePerTypeConvention) {
  EXPECT_EQ(_CompatibilityTESTMODEL, 6);
  for (const QL_JacData* d : {&_JacDataTESTMODEL, &_JacDataTESTTRIGGER}) {
    EXPECT_EQ(d->words[0], 22);
    for (int n = 1; n <= 22; ++n) EXPECT_TRUE(d->words[n] >= -128 && d->words[n] <= 127);
    for (int n = 23; n < 55; ++n) EXPECT_TRUE(d->words[n] >= 0 && d->words[n] <= 255);
  }
  EXPECT_EQ(TESTMODELPropertyInfo(), TESTMODELPropertyInfo());
  EXPECT_NE(TESTMODELPropertyInfo(), TESTTRIGGERPropertyInfo());
  EXPECT_EQ(*static_cast<uint64_t*>(TESTMODELPropertyInfo()), 0u);
  QL_ModelType* m = TESTMODELFactory();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->RefCount(), 1);
  EXPECT_FALSE(m->Properties().empty());
  EXPECT_EQ(m->Release(), 0);
}

TEST_F(FrameTest, FactoryWithoutStorageReturnsNullAndConstructsNothing) {
  auto before = QL_GetAllocStats();
  QL_FailNextAllocations(1);
  EXPECT_EQ(TESTMODELFactory(), nullptr);
  auto after = QL_GetAllocStats();
  EXPECT_EQ(after.allocations, before.allocations);
  EXPECT_TRUE(LogLines("register").empty());
}

}  // namespace
