// The controller run in time and solved for its steady state: alone with a
// fixed PV (it integrates, clips, winds up no further than 101 percent, ramps
// in manual and relays) and closing a loop around a first-order plant. The
// expected values are closed forms worked from the equations; time in hours,
// ranges 0 to 100.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "host/commands.h"
#include "host/system.h"
#include "pid_fixture.h"
#include "tests/host/host_fixture.h"

using ::testing::HasSubstr;

namespace {

class PidDynamicsTest : public PidTest {};

// With PV fixed at 40 under Reverse action: PVSF 40, SPSF 50, no
// proportional change, DINTTERM = (50 - 40) / (20/60 h) = 30 %/h = DOP, so
// OP = OPMAN = 50 + 30 t up to 100 at t = 5/3 h. Then OP stays at 100 and the
// anti-windup gives dOPMAN/dt = 30 (101 - OPMAN): OPMAN = 101 - exp(-30 (t - 5/3)).
TEST_F(PidDynamicsTest, WithAFixedPvTheOutputIntegratesClipsAndWindsUpNoFurther) {
  Build("PIDINCR", {"ACTION=Reverse", "PV.SPEC=fixed", "PV=40"});
  Profile p = Simulate(2.0, 0.05);
  EXPECT_NEAR(p.at(0, "PVSF"), 40, 1e-9);
  EXPECT_NEAR(p.at(0, "SPSF"), 50, 1e-9);
  EXPECT_NEAR(p.at(0, "DPROPTERM"), 0, 1e-9);
  EXPECT_NEAR(p.at(0, "DINTTERM"), 30, 1e-9);
  EXPECT_NEAR(p.at(0, "DOP"), 30, 1e-9);
  for (double t : {0.5, 1.0, 1.5}) {
    EXPECT_NEAR(p.at(t, "OPMAN"), 50 + 30 * t, 1e-4 * (50 + 30 * t)) << t;
    EXPECT_NEAR(p.at(t, "OP"), 50 + 30 * t, 1e-4 * (50 + 30 * t)) << t;
  }
  // 101 - exp(-1) and 101 - exp(-10).
  for (auto [t, opman] : {std::pair{1.7, 100.63212}, std::pair{2.0, 100.99995}}) {
    EXPECT_NEAR(p.at(t, "OPMAN"), opman, 1e-4 * opman) << t;
    EXPECT_NEAR(p.at(t, "OP"), 100, 1e-4 * 100) << t;
  }
}

// The same under other settings, at 1 and 2 h.
TEST_F(PidDynamicsTest, ActionClippingAndDeadBandShapeTheOutput) {
  struct Case {
    std::vector<std::string> settings;
    double op1, op2, opman2;
  };
  const Case cases[] = {
      // Direct: OPMAN = 50 - 30 t down to 0 at 5/3 h, then towards -1.
      {{"ACTION=Direct"}, 20, 0, -1 + std::exp(-30 * (2 - 5.0 / 3.0))},
      // No clipping: no anti-windup either, OP = OPMAN = 50 + 30 t.
      {{"ACTION=Reverse", "OPCLIPPING=No"}, 80, 110, 110},
      // SPS - PVSF = 10 lies inside a lower dead band of 15: OPMAN is held.
      {{"ACTION=Reverse", "DBLOW=15"}, 50, 50, 50},
  };
  for (const Case& k : cases) {
    std::vector<std::string> settings = k.settings;
    settings.insert(settings.end(), {"PV.SPEC=fixed", "PV=40"});
    Build("PIDINCR", settings);
    Profile p = Simulate(2.0, 0.25);
    const std::string what = ::testing::PrintToString(k.settings);
    EXPECT_NEAR(p.at(1.0, "OP"), k.op1, 1e-4 * std::max(1.0, std::fabs(k.op1))) << what;
    EXPECT_NEAR(p.at(2.0, "OP"), k.op2, 1e-4 * std::max(1.0, std::fabs(k.op2))) << what;
    EXPECT_NEAR(p.at(2.0, "OPMAN"), k.opman2, 1e-4 * std::max(1.0, std::fabs(k.opman2))) << what;
  }
}

// In manual with OPMODE set OP takes OPFIXED at once and OPMAN follows at
// the rate 100000 per hour: OPMAN = 70 - 20 exp(-100000 t). SP tracks PV with
// a lag of one second: SP = 40 + 10 exp(-3600 t).
TEST_F(PidDynamicsTest, TheManualRampTakesOpfixed) {
  Build("PIDINCR", {"ACTION=Reverse", "PV.SPEC=fixed", "PV=40", "AUTOMAN=1", "OPMODE=1", "OPFIXED=70"});
  Profile p = Simulate(0.01, 0.0001);
  EXPECT_NEAR(p.at(0, "OP"), 70, 1e-4 * 70);
  EXPECT_NEAR(p.at(0.0001, "OPMAN"), 69.999092, 1e-4 * 70);  // 70 - 20 exp(-10)
  EXPECT_NEAR(p.at(0.0001, "OP"), 70, 1e-4 * 70);
  EXPECT_NEAR(p.at(0.0005, "SP"), 40 + 10 * std::exp(-3600 * 0.0005), 1e-3);
  EXPECT_NEAR(p.at(0.01, "SP"), 40, 1e-3);
  EXPECT_NEAR(p.at(0.01, "OPMAN"), 70, 1e-4 * 70);
}

// The relay swings OP by H = 5 percent of the range around the held OPMAN:
// upward under Reverse while PVSTEAR is not above SPS, under Direct while it
// is; never clipped.
TEST_F(PidDynamicsTest, TheRelaySwingsAroundTheHeldOutput) {
  struct Case {
    const char* action;
    double pv, opman, op;
  };
  const Case cases[] = {
      {"Reverse", 40, 50, 55}, {"Direct", 40, 50, 45}, {"Reverse", 60, 50, 45},
      {"Direct", 60, 50, 55},  {"Reverse", 50, 50, 55}, {"Direct", 50, 50, 45},
      {"Reverse", 40, 98, 103},
  };
  for (const Case& k : cases) {
    std::ostringstream pv, opman;
    pv << "PV=" << k.pv;
    opman << "OPMAN=" << k.opman;
    Build("PIDINCR", {std::string("ACTION=") + k.action, "PV.SPEC=fixed", pv.str(), opman.str(), "AUTOMAN=2"});
    Profile p = Simulate(1.0, 0.5);
    const std::string what = std::string(k.action) + " PV " + pv.str() + " " + opman.str();
    for (double t : {0.0, 1.0}) {
      EXPECT_NEAR(p.at(t, "OP"), k.op, 1e-6) << what << " at " << t;
      EXPECT_NEAR(p.at(t, "OPMAN"), k.opman, 1e-6) << what << " at " << t;
      EXPECT_NEAR(p.at(t, "SP"), 50, 1e-6) << what << " at " << t;
    }
  }
}

// The loop: with PID's integral time equal to the plant's time constant
// (20 min) and no PV filter, OP = 60 - 10 exp(-1.5 t) and
// PV = 50 - 10 exp(-1.5 t) + 5 exp(-3 t). PVFILTER at its lower bound (0.06 s)
// stands for no filter.
TEST_F(PidDynamicsTest, TheLoopFollowsItsClosedForm) {
  Build("PIDLOOP", {"PID.ACTION=Reverse", "PID.PVFILTER=0.001"});
  Profile p = Simulate(2.0, 0.5);
  for (double t : {0.5, 1.0, 2.0}) {
    EXPECT_NEAR(p.at(t, "PID.OP"), 60 - 10 * std::exp(-1.5 * t), 1e-3) << t;
    EXPECT_NEAR(p.at(t, "Y"), 50 - 10 * std::exp(-1.5 * t) + 5 * std::exp(-3 * t), 1e-3) << t;
  }
}

// With the 2-second PV filter the loop is the linear system of Y, PVSF and
// OPMAN (eigenvalues -1.50125, -3 and -1798.5), integrated apart to 1e-12.
TEST_F(PidDynamicsTest, TheLoopWithItsPvFilter) {
  Build("PIDLOOP", {"PID.ACTION=Reverse"});
  Profile p = Simulate(2.0, 0.5);
  struct Row {
    double t, op, pv;
  };
  for (const Row& r : {Row{0.5, 55.2793, 46.3929}, Row{1.0, 57.7715, 48.0190}, Row{2.0, 59.5034, 49.5154}}) {
    EXPECT_NEAR(p.at(r.t, "PID.OP"), r.op, 1e-3) << r.t;
    EXPECT_NEAR(p.at(r.t, "PID.PV"), r.pv, 1e-3) << r.t;
  }
}

// Steady state ------------------------------------------------------------------------------

// The loop settles where PV equals SPO: 20 + 0.5 U - 50 = 0 gives OP = U = 60.
TEST_F(PidDynamicsTest, TheLoopSteadyStateComesFromTheSteadyStateForms) {
  Build("PIDLOOP", {"PID.ACTION=Reverse"});
  SolveSteady();
  QL_PIDINCR& c = pid();
  EXPECT_NEAR(c.PV.v(), 50, 1e-8);
  EXPECT_NEAR(c.SP.v(), 50, 1e-8);
  EXPECT_NEAR(c.OP.v(), 60, 1e-8);
  EXPECT_NEAR(c.OPMAN.v(), 60, 1e-8);
  EXPECT_NEAR(c.DINTTERM.v(), 0, 1e-8);
  EXPECT_NEAR(c.SOLMODE.v(), 1, 1e-12);
}

// Alone with PV fixed at 40: SP = SPO in automatic (PV outside it, as SP
// tracks PV), and OP = OPMAN = OPSS whatever the mode; no relay in the
// steady state.
TEST_F(PidDynamicsTest, AloneTheSteadyStateOutputIsOpss) {
  struct Case {
    std::vector<std::string> settings;
    double sp, op;
  };
  const Case cases[] = {
      {{}, 45, 50},
      {{"OPSS=30"}, 45, 30},
      {{"AUTOMAN=2"}, 40, 50},
      {{"AUTOMAN=2", "PVTRACK=No", "ACTION=Reverse"}, 45, 50},
  };
  for (const Case& k : cases) {
    std::vector<std::string> settings = k.settings;
    settings.insert(settings.end(), {"PV.SPEC=fixed", "PV=40", "SPO=45"});
    Build("PIDINCR", settings);
    SolveSteady();
    QL_PIDINCR& c = pid();
    const std::string what = ::testing::PrintToString(k.settings);
    EXPECT_NEAR(c.SP.v(), k.sp, 1e-8) << what;
    EXPECT_NEAR(c.OP.v(), k.op, 1e-8) << what;
    EXPECT_NEAR(c.OPMAN.v(), k.op, 1e-8) << what;
    EXPECT_NEAR(c.SOLMODE.v(), 1, 1e-12) << what;
  }
}

// Outside a steady-state solve the routine reports 0 again: the start of a
// run is dynamic.
TEST_F(PidDynamicsTest, TheSolutionModeIsSteadyOnlyForTheSteadySolve) {
  Build("PIDINCR", {"ACTION=Reverse", "PV.SPEC=fixed", "PV=40"});
  SolveSteady();
  SolveInPlace(*session_, SystemMode::Start);
  EXPECT_EQ(pid().SOLMODE.v(), 0);
  EXPECT_NEAR(pid().DOP.v(), 30, 1e-9);
}

// The steady state alone: every variable that is not fixed is an unknown,
// every time derivative is zero.
TEST_F(PidDynamicsTest, TheSteadySystemHasNoTimeDerivatives) {
  Build("PIDINCR", {"PV.SPEC=fixed", "PV=40"});
  Tape tape = session_->CompileEquations();
  EquationSystem sys(tape, SystemMode::Steady);
  std::vector<std::string> labels;
  for (int k = 0; k < sys.Cols(); ++k) labels.push_back(sys.UnknownLabel(k));
  EXPECT_THAT(labels, ::testing::IsSupersetOf<std::string>({"SP", "OPMAN", "PVSF", "SPSF", "ERRDERIVF", "OP"}));
  EXPECT_THAT(labels, ::testing::Not(::testing::Contains(HasSubstr("der("))));
  EXPECT_EQ(sys.Rows(), sys.Cols());
}

// The command line ---------------------------------------------------------------------------

struct Outcome {
  int status;
  std::string out, err;
};
Outcome Command(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  int status = RunCommand(PidTypes(), args, out, err);
  return {status, out.str(), err.str()};
}

TEST_F(PidDynamicsTest, TheCommandLineSolvesTheSteadyState) {
  Outcome o = Command({"solve", "PIDINCR", "--steady", "--fix", "PV=40", "--set", "OPSS=30"});
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_THAT(o.out, HasSubstr("PIDINCR (steady state): 17 equations solved"));
  for (const char* line : {"\nSP = 50\n", "\nOP = 30\n", "\nOPMAN = 30\n", "\nSOLMODE = 1\n"})
    EXPECT_THAT(o.out, HasSubstr(line));
  // Without the option the start of a run is solved, in a dynamic mode:
  // under Direct action OPMAN falls at 30 %/h.
  o = Command({"solve", "PIDINCR", "--fix", "PV=40"});
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_THAT(o.out, HasSubstr("\nSOLMODE = 0\n"));
  EXPECT_THAT(o.out, HasSubstr("\nder(OPMAN) = -30\n"));
  EXPECT_THAT(Command({"--help"}).out, HasSubstr("solve TYPE --steady"));
  o = Command({"simulate", "PIDINCR", "--until", "1", "--steady"});
  EXPECT_EQ(o.status, 2);
  EXPECT_THAT(o.err, HasSubstr("unknown option '--steady'"));
  o = Command({"solve", "PIDINCR", "--steady=yes"});
  EXPECT_EQ(o.status, 2);
  EXPECT_THAT(o.err, HasSubstr("option --steady takes no value"));
}

// The README's example: PV fixed at 40 under Reverse action, every quarter hour.
TEST_F(PidDynamicsTest, TheReadmeExampleRuns) {
  Outcome o = Command({"simulate", "PIDINCR", "--set", "ACTION=Reverse", "--fix", "PV=40", "--until", "2", "--interval",
                   "0.25"});
  ASSERT_EQ(o.status, 0) << o.err;
  std::istringstream rows(o.out);
  std::string header, row;
  std::getline(rows, header);
  std::vector<std::string> columns;
  for (std::istringstream h(header); std::getline(h, row, ',');) columns.push_back(row);
  const size_t op = static_cast<size_t>(std::find(columns.begin(), columns.end(), "OP") - columns.begin());
  ASSERT_LT(op, columns.size());
  std::vector<double> ops;
  while (std::getline(rows, row)) {
    std::istringstream r(row);
    std::string cell;
    for (size_t c = 0; c <= op && std::getline(r, cell, ','); ++c)
      if (c == op) ops.push_back(std::stod(cell));
  }
  ASSERT_EQ(ops.size(), 9u);
  for (size_t n = 0; n < 7; ++n) EXPECT_NEAR(ops[n], 50 + 30 * 0.25 * static_cast<double>(n), 1e-3) << n;
  EXPECT_NEAR(ops[7], 100, 1e-3);
  EXPECT_THAT(o.err, HasSubstr("QL_If82 became true"));
}

}  // namespace
