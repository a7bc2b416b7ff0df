// How dynamic runs and solves end when the model leaves what it may do: an
// unknown past its bound, end times at the edges of what the integrator can
// take, and failures that must name the equation behind them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "host/commands.h"
#include "host/integrator.h"
#include "host_fixture.h"

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

struct Outcome {
  int status = 0;
  std::string out, err;
  std::vector<std::string> rows;  // output lines after the header
  std::string firstError() const { return err.substr(0, err.find('\n')); }
};

class RunFailureTest : public HostTest {
 protected:
  Outcome Dornavel(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    Outcome o;
    o.status = RunCommand(HostTestTypes(), args, out, err);
    o.out = out.str();
    o.err = err.str();
    std::istringstream in(o.out);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) o.rows.push_back(line);
    return o;
  }
  std::string RunError(const std::string& type, const std::vector<std::string>& settings, double until) {
    auto session = Built(type, settings);
    Tape tape = session->CompileEquations();
    Simulator sim(tape);
    SimulationOptions o;
    o.until = until;
    return ErrorOf([&] { sim.Run(o, [](double, const std::vector<double>&) {}); });
  }
};

TEST_F(RunFailureTest, ARunStopsWhereAnUnknownLeavesItsBoundsAndKeepsTheRowsBefore) {
  // A closed tank filled at 100 per unit time: its level (bounded by 0 and
  // 100) reaches the upper bound at t = 1.
  struct Case {
    const char* until;
    int status;
  } cases[] = {{"1", 0}, {"3", 1}};
  for (const auto& c : cases) {
    Outcome o = Dornavel({"simulate", "HTANK", "--set", "OUTLET=Closed", "--set", "FIN=100", "--until", c.until,
                          "--interval", "0.25"});
    EXPECT_EQ(o.status, c.status) << c.until << ": " << o.err;
    // The time of the step that left the bounds, from the message.
    double stopped = std::atof(c.until);
    if (c.status != 0) {
      EXPECT_THAT(o.firstError(), StartsWith("dornavel: H = "));
      EXPECT_THAT(o.firstError(), HasSubstr(" lies above its upper bound 100 at t = "));
      size_t at = o.firstError().rfind("t = ");
      ASSERT_NE(at, std::string::npos);
      stopped = std::atof(o.firstError().c_str() + at + 4);
      EXPECT_GT(stopped, 1.0);
      EXPECT_LT(stopped, 3.0);
    } else {
      EXPECT_EQ(o.err, "");
    }
    // Every row up to there, and none after it.
    ASSERT_EQ(o.rows.size(), static_cast<size_t>(std::floor(stopped / 0.25 + 1e-9)) + 1) << c.until;
    for (size_t n = 0; n < o.rows.size(); ++n) {
      double t = 0, h = 0;
      ASSERT_EQ(std::sscanf(o.rows[n].c_str(), "%lf,%lf", &t, &h), 2) << o.rows[n];
      EXPECT_DOUBLE_EQ(t, 0.25 * static_cast<double>(n));
      EXPECT_NEAR(h, 100.0 * t, 1e-6) << o.rows[n];
    }
  }
}

TEST_F(RunFailureTest, EndTimesAtTheEdgesOfTheIntegrator) {
  // So short a run that nothing can change: the start and end rows, equal.
  Outcome o = Dornavel({"simulate", "HDECAY", "--set", "X=0.3", "--until", "1e-300"});
  EXPECT_EQ(o.status, 0) << o.err;
  ASSERT_EQ(o.rows.size(), 2u);
  EXPECT_EQ(o.rows[0], "0,0.3");
  EXPECT_EQ(o.rows[1], "1e-300,0.3");
  // Too late an end to represent: refused before anything runs, with no
  // blame on algebraic unknowns the model does not have.
  o = Dornavel({"simulate", "HDECAY", "--until", "1.7e308"});
  EXPECT_EQ(o.status, 2);
  EXPECT_THAT(o.firstError(), StartsWith("dornavel: the end time 1.7e+308 is beyond what the integrator can represent"));
  EXPECT_EQ(o.out, "");
}

TEST_F(RunFailureTest, AnUndefinedFunctionIsBlamedInEitherOrder) {
  // der(A) = -1 from A = 1 with B = ln(A): past t = 1 the logarithm is undefined.
  for (bool logFirst : {false, true}) {
    QL_HEXPR::equations() = [logFirst](QL_HEXPR& m, EquationBuilder& b) {
      if (logFirst) b.Eq("Log", 1, m.B, Ln(m.A));
      b.Eq("Fall", 0, Der(m.A), -1.0);
      if (!logFirst) b.Eq("Log", 1, m.B, Ln(m.A));
    };
    std::string e = RunError("HEXPR", {"A.SPEC=initial", "A=1", "B=0"}, 2.0);
    EXPECT_THAT(e, HasSubstr("HEXPR (Model HEXPR): Log")) << logFirst;
    EXPECT_THAT(e, Not(HasSubstr("Fall"))) << logFirst;
  }
}

TEST_F(RunFailureTest, ACorrectorThatCannotConvergeNamesTheEquationsAndUnknownsAtFault) {
  // der(A) = 1 from A = 0 with B^2 = 1 - A: past t = 1 B has no value.
  QL_HEXPR::equations() = [](QL_HEXPR& m, EquationBuilder& b) {
    b.Eq("Rise", 0, Der(m.A), 1.0);
    b.Eq("Root", 1, m.B * m.B, 1.0 - m.A);
  };
  std::string e = RunError("HEXPR", {"A.SPEC=initial", "A=0", "B=1"}, 2.0);
  EXPECT_THAT(e, HasSubstr("the integration failed at t = "));
  EXPECT_THAT(e, HasSubstr("the largest scaled residuals are in HEXPR (Model HEXPR): Root"));
  EXPECT_THAT(e, HasSubstr("the largest weighted error estimates are of "));
}

TEST_F(RunFailureTest, ASingularSolveNamesTheEquationOfTheBranchInForce) {
  // A tank whose wall ends below the weir has no steady state: its dry
  // branch is singular (Q = 0 leaves the level undetermined), not the weir's.
  Outcome o = Dornavel({"solve", "HTANK", "--set", "H=1", "--set", "H.SPEC=steady", "--set", "H.UPPER=1.5"});
  EXPECT_EQ(o.status, 1);
  EXPECT_THAT(o.firstError(), HasSubstr("Dry"));
  EXPECT_THAT(o.firstError(), Not(HasSubstr("Weir")));
}

}  // namespace
