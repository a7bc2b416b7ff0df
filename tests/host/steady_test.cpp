// The steady-state solve and the rows of a run: in the steady state every
// variable that is not fixed is an unknown, every time derivative is zero and
// the solution-mode routine reports 1, for that solve only; a run's rows are
// solutions at their times, also where an algebraic unknown bends within a
// step.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "host/commands.h"
#include "host/integrator.h"
#include "host_fixture.h"
#include "procedures/power_procs.h"

using ::testing::Contains;
using ::testing::HasSubstr;

namespace {

class SteadyTest : public HostTest {
 protected:
  std::vector<std::string> Lines(const std::vector<std::string>& args, int status = 0) {
    std::ostringstream out, err;
    EXPECT_EQ(RunCommand(HostTestTypes(), args, out, err), status) << err.str();
    std::vector<std::string> v;
    std::istringstream in(out.str() + err.str());
    for (std::string line; std::getline(in, line);) v.push_back(line);
    return v;
  }
};

// der(A) = P - A with P 1.5, and C the solution mode.
void RelaxationWithMode(QL_HEXPR& m, EquationBuilder& b) {
  b.Eq("Rate", 0, Der(m.A), m.P - m.A);
  b.Procedure<QLProc_PSOLMODE>("Mode", 0, 1, 0, 0, [&](QL_ProcArgs& a) { a.Var(m.C); });
}

TEST_F(SteadyTest, TheSteadyStateHasZeroRatesAndItsOwnSolutionMode) {
  QL_HEXPR::equations() = RelaxationWithMode;
  // A initial at 7 holds at the start of a run, not in the steady state.
  const std::vector<std::string> settings = {"A.SPEC=initial", "A=7"};
  std::vector<std::string> args = {"solve", "HEXPR", "--steady", "--set", settings[0], "--set", settings[1]};
  std::vector<std::string> lines = Lines(args);
  EXPECT_THAT(lines, Contains(HasSubstr("HEXPR (steady state): 2 equations solved")));
  EXPECT_THAT(lines, Contains("A = 1.5"));
  EXPECT_THAT(lines, Contains("C = 1"));
  args.erase(args.begin() + 2);
  lines = Lines(args);
  EXPECT_THAT(lines, Contains("der(A) = -5.5"));
  EXPECT_THAT(lines, Contains("C = 0"));
  EXPECT_THAT(Lines({"solve", "HEXPR", "--steady=1"}, 2), Contains(HasSubstr("option --steady takes no value")));
}

TEST_F(SteadyTest, TheSolutionModeIsReportedOnlyWhileItsScopeLives) {
  QL_HEXPR::equations() = RelaxationWithMode;
  auto session = Built("HEXPR", {"A.SPEC=initial", "A=7"});
  auto mode = [&] {
    SolveInPlace(*session, SystemMode::Steady);
    return static_cast<QL_HEXPR&>(session->root()).C.Real();
  };
  {
    SolutionModeScope steady(1.0);
    EXPECT_EQ(mode(), 1.0);
  }
  EXPECT_EQ(mode(), 0.0);
}

// B = min(A, 1) with A = t bends at t = 1; a step that passes the bend
// would spoil the rows before it.
TEST_F(SteadyTest, RowsAreSolutionsAtTheirTimesAcrossAKink) {
  QL_HEXPR::equations() = [](QL_HEXPR& m, EquationBuilder& b) {
    b.Eq("Rate", 0, Der(m.A), 1.0);
    b.Eq("Clip", 0, m.B, Min(m.A, 1.0));
  };
  auto session = Built("HEXPR", {"A.SPEC=initial", "A=0"});
  const RunRows r = RunOf(session->CompileEquations(), 3.0, 0.25);
  ASSERT_EQ(r.times.size(), 13u);
  for (double t : r.times) {
    EXPECT_NEAR(r.at(t, "A"), t, 1e-9) << t;
    EXPECT_NEAR(r.at(t, "B"), std::min(t, 1.0), 1e-9) << t;
  }
}

}  // namespace
