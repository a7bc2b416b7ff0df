// Dynamic runs against closed forms: exponential decay, a steady start, an
// index-1 system, and a run-time IF that switches when a level crosses a weir.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "host/integrator.h"
#include "host_fixture.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class IntegratorTest : public HostTest {
 protected:
  using Profile = RunRows;

  Profile Run(const std::string& type, const std::vector<std::string>& settings, double until, double interval) {
    session_ = Built(type, settings);
    tape_ = session_->CompileEquations();
    return RunOf(tape_, until, interval);
  }
  std::unique_ptr<HostSession> session_;
  Tape tape_;
};

TEST_F(IntegratorTest, ExponentialDecayFollowsItsClosedForm) {
  Profile p = Run("HDECAY", {}, 4.0, 0.5);
  ASSERT_EQ(p.times.size(), 9u);
  for (double t : p.times) EXPECT_NEAR(p.at(t, "X"), std::exp(-0.5 * t), 2e-5) << t;
  // The last values stay in the variables.
  EXPECT_NEAR(static_cast<QL_HDECAY&>(session_->root()).X.Real(), std::exp(-2.0), 2e-5);
}

TEST_F(IntegratorTest, ASteadyStartBeginsWithAZeroDerivative) {
  // With X steady the start solves K (U - X) = 0 for X, whatever X held.
  Profile p = Run("HDECAY", {"X.SPEC=steady", "U=2", "X=7"}, 1.0, 0.5);
  for (double t : p.times) EXPECT_NEAR(p.at(t, "X"), 2.0, 1e-9) << t;
  // With X initial at 7 it relaxes towards U.
  p = Run("HDECAY", {"U=2", "X=7"}, 1.0, 0.5);
  EXPECT_NEAR(p.at(1.0, "X"), 2.0 + 5.0 * std::exp(-0.5), 5e-5);
}

TEST_F(IntegratorTest, AnIndexOneSystemFollowsItsClosedForm) {
  Profile p = Run("HDAE", {}, 3.0, 0.25);
  EXPECT_THAT(p.columns, ElementsAre("X", "Z"));
  for (double t : p.times) {
    EXPECT_NEAR(p.at(t, "X"), (std::sin(t) - std::cos(t) + std::exp(-t)) / 2, 2e-5) << t;
    EXPECT_NEAR(p.at(t, "Z"), std::sin(t), 2e-6) << t;  // interpolated between steps
  }
}

TEST_F(IntegratorTest, TheWeirStartsToFlowWhenTheLevelCrossesIt) {
  // Fill rate 1, weir at 1.5, coefficient 2: the switch comes at t = 1.5.
  Profile p = Run("HTANK", {"HMAX=1.5"}, 4.0, 0.25);
  ASSERT_EQ(p.events.size(), 1u);
  EXPECT_NEAR(p.events[0].time, 1.5, 1e-8);
  EXPECT_TRUE(p.events[0].value);
  EXPECT_EQ(p.events[0].condition, "HTANK (Model HTANK): condition QL_If1");
  for (double t : p.times) {
    double h = t <= 1.5 ? t : 1.5 + 0.5 * (1.0 - std::exp(-2.0 * (t - 1.5)));
    EXPECT_NEAR(p.at(t, "H"), h, 2e-5) << t;
    EXPECT_NEAR(p.at(t, "Q"), t <= 1.5 ? 0.0 : 2.0 * (h - 1.5), 5e-5) << t;
  }
  // A closed outlet never switches: the level rises with the inflow.
  p = Run("HTANK", {"OUTLET=Closed"}, 4.0, 1.0);
  EXPECT_TRUE(p.events.empty());
  EXPECT_NEAR(p.at(4.0, "H"), 4.0, 1e-8);
}

TEST_F(IntegratorTest, AVariableHeldByItsDerivativeInOneBranchIsSetInTheOther) {
  // The worked trigger: X is held (der(X) = 0) until the time passes
  // STARTTIME while MEASUREDVAR is below THRESHOLD; then X = 1.
  Profile p = Run("TESTTRIGGER", {"STARTTIME=0.5", "THRESHOLD=1", "X.SPEC=initial", "X=0.2"}, 1.0, 0.25);
  ASSERT_EQ(p.events.size(), 1u);
  EXPECT_NEAR(p.events[0].time, 0.5, 1e-8);
  EXPECT_EQ(p.events[0].condition, "TESTTRIGGER (Structure TESTTRIGGER): condition QL_If1");
  for (double t : p.times) {
    EXPECT_NEAR(p.at(t, "X"), t < 0.5 ? 0.2 : 1.0, 1e-9) << t;  // the row at the switch shows its outcome
    EXPECT_EQ(p.at(t, "CALCULATEDOUTPUT"), 0.0) << t;
  }
  // With the measurement at the threshold X stays held, and above 0.5 it
  // raises the output.
  p = Run("TESTTRIGGER", {"STARTTIME=0.5", "THRESHOLD=1", "MEASUREDVAR=1", "X.SPEC=initial", "X=0.7"}, 1.0, 0.5);
  EXPECT_TRUE(p.events.empty());
  for (double t : p.times) {
    EXPECT_NEAR(p.at(t, "X"), 0.7, 1e-9) << t;
    EXPECT_NEAR(p.at(t, "CALCULATEDOUTPUT"), 1.0, 1e-9) << t;
  }
}

TEST_F(IntegratorTest, ConditionsThatCannotSettleAreAnErrorNotASilentAnswer) {
  EXPECT_THAT(ErrorOf([&] { Run("HTHERMO", {}, 3.0, 0.5); }),
              HasSubstr("the IF conditions cannot settle at t = 1: HTHERMO (Model HTHERMO): condition QL_If1 switches "
                        "back as soon as it switches"));
}

TEST_F(IntegratorTest, ASystemThatCannotStartIsAnError) {
  EXPECT_THAT(ErrorOf([&] { Run("HDECAY", {"X.SPEC=free"}, 1.0, 0.5); }),
              HasSubstr("the start of the run cannot be solved: the system is not square: 1 equations and 2 unknowns"));
  EXPECT_THAT(ErrorOf([&] { Run("HDECAY", {}, 0.0, 0.5); }), HasSubstr("the run must end after it starts"));
}

}  // namespace
