// The internal material stream: its members and statements, the equations it
// builds by the connection of its ports and the specification of its flows,
// the molar-weight procedure counted on an enclosing model, and a stream
// solved against numbers worked by hand from the molar weights of benzene and
// toluene (78.114, 92.141), with an inlet whose fractions leave 0.2
// unassigned.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "streams/materialstreamvek.h"
#include "tests/streams/stream_fixture.h"

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

using Vek = QL_MATERIALSTREAMVEK;

const std::vector<std::string> kTwo = {"BENZENE", "TOLUENE"};
const std::vector<std::string> kThree = {"BENZENE", "TOLUENE", "P-XYLENE"};

class VekTest : public StreamTest {
 protected:
  Vek& Make(const std::vector<std::string>& components, const std::vector<StreamSetting>& settings) {
    return Built<Vek>("MATERIALSTREAMVEK", components, settings);
  }
  // The names of the root's equations, each once, in build order.
  std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (const auto& e : session_->root().ExprEvents())
      if (e.kind == QL_ExprEvent::Equation && (out.empty() || out.back() != e.text)) out.push_back(e.text);
    return out;
  }
};

TEST_F(VekTest, RegistersItsSeventeenPropertiesAndBoundsItsTemperature) {
  Vek fresh;
  std::vector<std::string> names;
  for (const auto& e : fresh.Properties())
    if (e.name != "ComponentList") names.push_back(e.name);
  EXPECT_THAT(names, ElementsAreArray({"T_MAX", "T_MIN", "NCOMP", "FR", "F", "FMR", "FM", "T", "P", "MWC", "MW", "RHO",
                                       "RHOM", "ZN", "ZMN", "IN_F", "OUT_P"}));
  EXPECT_EQ(fresh.FindEntry("NCOMP")->description, nullptr);
  EXPECT_EQ(fresh.FindEntry("IN_F")->direction, QL_DirInput);
  EXPECT_EQ(fresh.FindEntry("OUT_P")->direction, QL_DirOutput);
  EXPECT_STREQ(fresh.QL_DefaultDESCRIPTION(), "Stream MATERIALSTREAMVEK\tV12");

  Vek& s = Make(kThree, {});
  EXPECT_EQ(s.NCOMP.Integer(), 3);
  // 20 K to 10000 K, beyond the temperature type's own bounds.
  EXPECT_EQ(s.T.LOWER().Real(), -253.15);
  EXPECT_EQ(s.T.UPPER().Real(), 9726.85);
  for (const auto& c : kThree) {
    EXPECT_TRUE(s.ZN.Find(c).RECORD().v()) << c;
    EXPECT_TRUE(s.ZMN.Find(c).RECORD().v()) << c;
  }
}

TEST_F(VekTest, BuildsItsEquationsOnlyWithAPortConnected) {
  struct Case {
    const char* what;
    std::vector<StreamSetting> settings;
    int constant, perComponent;
  } cases[] = {
      {"no port connected", {}, 0, 0},
      {"IN_F connected", {Set("IN_F.IsConnected", "true")}, 15, 4},
      {"only OUT_P connected", {Set("OUT_P.IsConnected", "true")}, 15, 4},
  };
  for (const auto& c : cases) {
    for (const auto* list : {&kTwo, &kThree}) {
      const int n = static_cast<int>(list->size());
      Vek& s = Make(*list, c.settings);
      const int expected = c.constant + c.perComponent * n;
      EXPECT_EQ(BuildEquations(), expected) << c.what << ", n = " << n;
      EXPECT_EQ(static_cast<int>(NamesAndGroups(s.Book().groupBase).size()), expected) << c.what;
      EXPECT_EQ(QL_CheckAgreement(s), "") << c.what;
    }
  }
}

TEST_F(VekTest, TheSpecifiedFlowThatIsGivenSetsTheFlow) {
  struct Case {
    const char* what;
    std::vector<StreamSetting> settings;
    std::vector<std::string> pair;
  } cases[] = {
      {"FR fixed", {Fix("FR", 10.0)}, {"QL_Eqn6", "QL_Eqn7"}},
      {"FR connected", {}, {"QL_Eqn6", "QL_Eqn7"}},
      {"both fixed, FR first", {Fix("FR", 10.0), Fix("FMR", 500.0)}, {"QL_Eqn6", "QL_Eqn7"}},
      {"FMR fixed", {Fix("FMR", 500.0)}, {"QL_Eqn8", "QL_Eqn9"}},
      {"FMR connected", {}, {"QL_Eqn8", "QL_Eqn9"}},
      {"neither", {}, {"QL_Eqn10", "QL_Eqn11"}},
  };
  for (const auto& c : cases) {
    Vek& s = Make(kTwo, std::vector<StreamSetting>{Set("IN_F.IsConnected", "true")} + c.settings);
    // A connection statement marks the variables it joins.
    if (std::string(c.what) == "FR connected") s.FR.ISCONNECTED().AssignUser(RQValue(true));
    if (std::string(c.what) == "FMR connected") s.FMR.ISCONNECTED().AssignUser(RQValue(true));
    BuildEquations();
    std::vector<std::string> expected = {"QL_Eqn2", "QL_Eqn3", "QL_Eqn4", "QL_Eqn5"};
    expected.insert(expected.end(), c.pair.begin(), c.pair.end());
    for (int n = 12; n <= 23; ++n) expected.push_back("QL_Eqn" + std::to_string(n));
    EXPECT_EQ(Names(), expected) << c.what;
  }
}

TEST_F(VekTest, TreesFollowTheFormulas) {
  Make(kTwo, {Set("IN_F.IsConnected", "true"), Fix("FMR", 500.0)});
  BuildEquations();
  EXPECT_EQ(Tree("QL_Eqn2"),
            "(- MW (+ (sum (* MWC[BENZENE] IN_F.Z[BENZENE]) (* MWC[TOLUENE] IN_F.Z[TOLUENE])) "
            "(* 75.0 (max (- 1 (sum IN_F.Z[BENZENE] IN_F.Z[TOLUENE])) 0))))");
  EXPECT_EQ(Tree("QL_Eqn4"), "(- 1.0 (* RHO IN_F.V))");
  EXPECT_EQ(Tree("QL_Eqn8"), "(- (* FMR IN_F.AV) FM)");
  EXPECT_EQ(Tree("QL_Eqn13"), "(- OUT_P.Z[BENZENE] ZN[BENZENE])");
  EXPECT_EQ(Tree("QL_Eqn16"),
            "(- (* ZMN[BENZENE] (+ 1e-05 (sum (* MWC[BENZENE] ZN[BENZENE]) (* MWC[TOLUENE] ZN[TOLUENE])))) "
            "(* (* (sum ZN[BENZENE] ZN[TOLUENE]) ZN[BENZENE]) MWC[BENZENE]))");
  EXPECT_EQ(Tree("QL_Eqn17"), "(- OUT_P.F IN_F.F)");
  EXPECT_EQ(Tree("QL_Eqn23"), "(- OUT_P.AV IN_F.AV)");
}

TEST_F(VekTest, TheMolarWeightsComeFromTheirProcedure) {
  Vek& s = Make(kTwo, {Set("IN_F.IsConnected", "true")});
  BuildEquations();
  std::vector<std::string> procedures;
  for (const auto& e : s.ExprEvents()) {
    if (e.kind != QL_ExprEvent::ProcEquation) continue;
    procedures.push_back(e.text);
    EXPECT_EQ(e.group - s.Book().groupBase, 787);
    ASSERT_NE(e.procEq, nullptr);
    EXPECT_EQ(e.procEq->CallSite(), 244461472);
    EXPECT_TRUE(e.procEq->Torn());
  }
  EXPECT_EQ(procedures.size(), 2u);
  EXPECT_THAT(procedures.front(), HasSubstr("QL_Eqn1"));
}

// An enclosing model counts the procedure's equations; the stream builds them.
TEST_F(VekTest, AnEnclosingModelCountsTheProcedure) {
  SetComponents(kTwo);
  QL_GENERICMODEL holder(true, nullptr);
  Vek s(true, &holder);
  for (QL_ModelType* m : std::initializer_list<QL_ModelType*>{&s.IN_F, &s.OUT_P, &s}) m->SetDims();
  for (QL_ModelType* m : std::initializer_list<QL_ModelType*>{&s.IN_F, &s.OUT_P, &s}) m->ExecuteAssignments(1000, 0);
  s.IN_F.IsConnected.AssignUser(RQValue(true));
  RunEquations(s);
  EXPECT_THAT(QL_RenderIncidence(holder), Contains(HasSubstr("procedure +2")));
  EXPECT_THAT(QL_RenderIncidence(s), Not(Contains(HasSubstr("procedure"))));
  EXPECT_EQ(s.Book().ownEqnCount, 15 + 4 * 2);
}

TEST_F(VekTest, AnEmptyComponentListLeavesTheUnassignedFractionAt75) {
  SetComponents({});
  Vek s;
  for (QL_ModelType* m : std::initializer_list<QL_ModelType*>{&s.IN_F, &s.OUT_P, &s}) m->SetDims();
  for (QL_ModelType* m : std::initializer_list<QL_ModelType*>{&s.IN_F, &s.OUT_P, &s}) m->ExecuteAssignments(1000, 0);
  s.OUT_P.IsConnected.AssignUser(RQValue(true));
  EXPECT_EQ(s.NCOMP.Integer(), 0);
  EquationRun run = RunEquations(s);
  EXPECT_EQ(run.setUp, 15);
  std::vector<std::string> trees = QL_RenderTrees(s);
  EXPECT_THAT(trees, Contains(HasSubstr("QL_Eqn2 g787: (- MW (+ (sum) (* 75.0 (max (- 1 (sum)) 0))))")));
  EXPECT_THAT(trees, Not(Contains(HasSubstr("proc"))));
}

// Fractions (0.5, 0.3) leave 0.2 unassigned, which weighs 75:
// MW = 0.5 * 78.114 + 0.3 * 92.141 + 0.2 * 75 = 81.6993.
TEST_F(VekTest, AStreamBetweenTwoUnitsReportsItsTotals) {
  const double mw = 0.5 * 78.114 + 0.3 * 92.141 + 0.2 * 75.0;
  const std::vector<StreamSetting> inlet = {Set("IN_F.IsConnected", "true"), Fix("IN_F.Z[BENZENE]", 0.5),
                                            Fix("IN_F.Z[TOLUENE]", 0.3),     Fix("IN_F.T", 80.0),
                                            Fix("IN_F.P", 1.5),              Fix("IN_F.H", -0.02),
                                            Fix("IN_F.V", 0.1),              Fix("IN_F.AV", 0.5)};
  Vek& s = Make(kTwo, inlet + std::vector<StreamSetting>{Fix("FR", 10.0)});
  BuildEquations();
  Solve();
  EXPECT_NEAR(s.MWC.Find("BENZENE").Real(), 78.114, 1e-9);
  EXPECT_NEAR(s.MWC.Find("TOLUENE").Real(), 92.141, 1e-9);
  EXPECT_NEAR(s.MW.Real(), mw, 1e-9);
  EXPECT_NEAR(s.MW.Real(), 81.6993, 1e-9);
  for (QL_VarParam* flow : std::initializer_list<QL_VarParam*>{&s.F, &s.OUT_P.F, &s.IN_F.F})
    EXPECT_NEAR(flow->Real(), 5.0, 1e-9) << flow->Path();
  EXPECT_NEAR(s.FM.Real(), 408.4965, 1e-7);
  EXPECT_NEAR(s.FMR.Real(), s.FM.Real(), 1e-9);
  EXPECT_NEAR(s.RHO.Real(), 10.0, 1e-9);
  EXPECT_NEAR(s.RHOM.Real(), 10.0 * mw, 1e-7);
  EXPECT_NEAR(s.ZMN.Find("BENZENE").Real(), 0.5 * 78.114 * 0.8 / (1e-05 + 0.5 * 78.114 + 0.3 * 92.141), 1e-9);
  EXPECT_NEAR(s.ZMN.Find("BENZENE").Real(), 0.468455, 1e-6);
  EXPECT_NEAR(s.ZMN.Find("TOLUENE").Real(), 0.331545, 1e-6);
  EXPECT_NEAR(s.OUT_P.T.Real(), 80.0, 1e-12);
  EXPECT_NEAR(s.T.Real(), 80.0, 1e-12);
  EXPECT_NEAR(s.OUT_P.H.Real(), -0.02, 1e-12);
  EXPECT_NEAR(s.ZN.Find("TOLUENE").Real(), 0.3, 1e-12);

  // The mass flow given instead: FM = FMR * AV.
  Vek& m = Make(kTwo, inlet + std::vector<StreamSetting>{Fix("FMR", 500.0)});
  BuildEquations();
  Solve();
  EXPECT_NEAR(m.FM.Real(), 250.0, 1e-9);
  EXPECT_NEAR(m.F.Real(), 250.0 / mw, 1e-9);
  EXPECT_NEAR(m.F.Real(), 3.060002, 1e-6);
  EXPECT_NEAR(m.FR.Real(), m.F.Real(), 1e-12);
  EXPECT_NEAR(m.IN_F.F.Real(), m.F.Real(), 1e-12);
}

}  // namespace
