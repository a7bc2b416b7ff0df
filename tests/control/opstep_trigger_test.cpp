// The trigger: its registrations and detector trees, its starting statements,
// and the runs that arm and fire it, with the measured value driven by a
// parent's profile or fixed on the trigger alone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "opstep_hosts.h"
#include "platform/framework/ql_record.h"
#include "tests/host/host_fixture.h"

using ::testing::ElementsAre;

namespace {

class TriggerTest : public HostTest {};

TEST_F(TriggerTest, DetectorIsTwoRunTimeIfsOverItsOwnVariables) {
  QL_TRIGGER t;
  EXPECT_THAT(QL_RenderRegistrations(t),
              ElementsAre("ComponentList own 0 none", "MEASUREDVAR own 0 none",
                          "THRESHOLD own 0 none", "CALCULATEDOUTPUT own 0 none",
                          "X own 0 none", "STARTTIME own 0 none"));
  EquationRun run = RunEquations(t);
  EXPECT_EQ(run.setUp, 2);
  EXPECT_EQ(run.jac, 2);
  EXPECT_EQ(t.Book().ownEqnCount, 2);
  EXPECT_THAT(QL_RenderTrees(t),
              ElementsAre("eq 0 QL_Eqn1 g780: (+ -1.0 X)", "conditional",
                          "if QL_If1 first=0 pos=1: (and (and (>= STARTTIME 0) (> (time) STARTTIME)) "
                          "(< MEASUREDVAR THRESHOLD))",
                          "eq 0 QL_Eqn2 g780: (id $X)", "conditional", "eq 1 QL_Eqn3 g781: (+ -1.0 CALCULATEDOUTPUT)",
                          "conditional", "if QL_If2 first=1 pos=1: (and (>= MEASUREDVAR THRESHOLD) (> X 0.5))",
                          "eq 1 QL_Eqn4 g781: (id CALCULATEDOUTPUT)", "conditional"));
  // Only the residuals' variables: nothing the conditions alone read.
  EXPECT_THAT(QL_RenderIncidence(t), ElementsAre("g780: X", "conditional", "g780: $X", "conditional",
                                                 "g781: CALCULATEDOUTPUT", "conditional", "g781: CALCULATEDOUTPUT",
                                                 "conditional"));
  EXPECT_EQ(QL_CheckAgreement(t), "");
}

TEST_F(TriggerTest, StatementsStartItDisarmedWithTheirStamps) {
  QL_TRIGGER t;
  EXPECT_THAT(AssignOnceInOrder(t, 4),
              ElementsAre("assign CALCULATEDOUTPUT = 0 (b=7 a=5 k=1)", "assign X = 0 (b=7 a=5 k=2)",
                          "assign X.SPEC = spec 2 (b=7 a=5 k=3)", "assign STARTTIME = -1 (b=7 a=5 k=4)"));
}

// Threshold 80. "ramp" 60 + 20 t reaches it at t = 1; "hump"
// 100 - 80 (t - 1.25)^2 lies above it for 0.75 < t < 1.75. Both lie below it
// at the start time 0.5, where the trigger arms.
TEST_F(TriggerTest, ArmsAfterTheStartAndFiresWhileAtOrAboveTheThreshold) {
  struct Row {
    double t;
    double x, out;
  };
  struct Switch {
    const char* condition;
    bool value;
    double t;
  };
  struct Case {
    const char* profile;
    std::vector<Switch> switches;
    std::vector<Row> rows;
  };
  const Case cases[] = {
      {"ramp",
       {{"QL_If1", true, 0.5}, {"QL_If1", false, 1.0}, {"QL_If2", true, 1.0}},
       {{0.4, 0, 0}, {0.6, 1, 0}, {0.9, 1, 0}, {1.1, 1, 1}}},
      {"hump",
       {{"QL_If1", true, 0.5}, {"QL_If1", false, 0.75}, {"QL_If2", true, 0.75}, {"QL_If1", true, 1.75},
        {"QL_If2", false, 1.75}},
       {{0.4, 0, 0}, {0.7, 1, 0}, {1.5, 1, 1}, {2.0, 1, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.profile);
    HostSession s(OpStepTestTypes(), "TRIGGERHOST");
    s.Set("PROFILE", c.profile);
    s.Set("TRIG.THRESHOLD=80");
    s.Set("TRIG.STARTTIME=0.5");
    s.Build();
    RunRows p = RunOf(s.CompileEquations(), 2.0, 0.1);
    ASSERT_EQ(p.events.size(), c.switches.size());
    for (size_t n = 0; n < c.switches.size(); ++n) {
      EXPECT_EQ(p.events[n].condition, std::string("TRIG (Model TRIGGER): condition ") + c.switches[n].condition) << n;
      EXPECT_EQ(p.events[n].value, c.switches[n].value) << n;
      EXPECT_NEAR(p.events[n].time, c.switches[n].t, 1e-6) << n;
    }
    for (const Row& r : c.rows) {
      EXPECT_NEAR(p.at(r.t, "TRIG.X"), r.x, 1e-9) << r.t;
      EXPECT_NEAR(p.at(r.t, "TRIG.CALCULATEDOUTPUT"), r.out, 1e-9) << r.t;
    }
  }
}

// The trigger alone, its measured value fixed: below the threshold with the
// step started at 0 it arms just after the start; at or above the threshold
// from the start it never arms, nor without a start; a value at the
// threshold does not arm it but keeps an armed one fired.
TEST_F(TriggerTest, AFixedValueArmsOnlyStrictlyBelowTheThresholdAfterTheStart) {
  struct Case {
    std::vector<std::string> fixes;
    double x0;         // X's initial value, the row at t = 0
    double x, out;     // after the start
    bool arms = false;  // QL_If1 becomes true at the start
  };
  const Case cases[] = {
      {{"MEASUREDVAR=70", "STARTTIME=0"}, 0, 1, 0, true},
      {{"MEASUREDVAR=85", "STARTTIME=0"}, 0, 0, 0},
      {{"MEASUREDVAR=70"}, 0, 0, 0},  // STARTTIME held at -1, its statement's value
      {{"MEASUREDVAR=80", "STARTTIME=0"}, 0, 0, 0},
      {{"MEASUREDVAR=80", "STARTTIME=0"}, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.fixes) + " X " + std::to_string(c.x0));
    HostSession s(OpStepTestTypes(), "TRIGGER");
    for (const char* f : {"THRESHOLD=80", "MEASUREDVAR=0", "STARTTIME=-1"}) s.Fix(f);
    for (const auto& f : c.fixes) s.Fix(f);
    s.Set("X", std::to_string(c.x0));
    s.Build();
    RunRows p = RunOf(s.CompileEquations(), 2.0, 0.5);
    ASSERT_EQ(p.events.size(), c.arms ? 1u : 0u);
    if (c.arms) {
      EXPECT_EQ(p.events[0].condition, "TRIGGER (Model TRIGGER): condition QL_If1");
      EXPECT_EQ(p.events[0].time, 0.0);
      EXPECT_TRUE(p.events[0].value);
    }
    ASSERT_EQ(p.times.size(), 5u);
    EXPECT_EQ(p.at(0.0, "X"), c.x0);
    for (double t : {0.5, 1.0, 1.5, 2.0}) {
      EXPECT_NEAR(p.at(t, "X"), c.x, 1e-9) << t;
      EXPECT_NEAR(p.at(t, "CALCULATEDOUTPUT"), c.out, 1e-9) << t;
    }
  }
}

}  // namespace
