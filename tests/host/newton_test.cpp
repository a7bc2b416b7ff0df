// Newton's method on small systems: a known root, and each way it fails
// with the equations or unknowns named.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/newton.h"
#include "host_fixture.h"

using ::testing::AllOf;
using ::testing::HasSubstr;

namespace {

class NewtonTest : public HostTest {
 protected:
  // Builds the type, solves its start system and writes the result back.
  NewtonResult Solve(const std::string& type, const std::vector<std::string>& settings,
                     const NewtonOptions& options = NewtonOptions()) {
    session_ = Built(type, settings);
    tape_ = session_->CompileEquations();
    EquationSystem sys(tape_, SystemMode::Start);
    std::vector<double> x(static_cast<size_t>(sys.Cols()));
    sys.ReadUnknowns(x.data(), nullptr);
    NewtonResult r = SolveNewton(sys, 0.0, x, nullptr, options);
    sys.WriteUnknowns(x.data(), nullptr);
    return r;
  }
  std::unique_ptr<HostSession> session_;
  Tape tape_;
};

TEST_F(NewtonTest, FindsTheRootOfASmallNonlinearSystem) {
  NewtonResult r = Solve("HNEWTON", {});
  auto& m = static_cast<QL_HNEWTON&>(session_->root());
  EXPECT_NEAR(m.X.Real(), 1.0, 1e-12);
  EXPECT_NEAR(m.Y.Real(), 2.0, 1e-12);
  EXPECT_LE(r.residual, 1e-8);
  EXPECT_LE(r.iterations, 8);
}

TEST_F(NewtonTest, UsesTheProcedureDerivativesAndConnectionEquations) {
  Solve("HPROCMODEL", {});
  auto& p = static_cast<QL_HPROCMODEL&>(session_->root());
  EXPECT_NEAR(p.Y1.Real(), 6.0, 1e-12);
  EXPECT_NEAR(p.Y2.Real(), 7.0, 1e-12);

  SetComponents({"A", "B"});
  Solve("HCONNECT", {"FOUT=2.5"});
  auto& c = static_cast<QL_HCONNECT&>(session_->root());
  EXPECT_DOUBLE_EQ(c.IN_P.F.Real(), 2.5);
  EXPECT_DOUBLE_EQ(c.IN_P.Z.Find("B").Real(), 0.2);
  EXPECT_TRUE(c.IN_P.F.ISCONNECTED().fv());
}

// The block-triangular order: a coupled pair is one block; a chain comes
// apart into single equations, each after the ones whose unknowns it uses.
TEST_F(NewtonTest, BlocksComeInTheOrderTheyCanBeSolved) {
  struct Case {
    const char* system;
    std::vector<std::vector<std::string>> blocks;  // equations, then unknowns, per block
  } cases[] = {
      {"Root", {{"Circle", "Product", "X", "Y"}}},
      {"Chain", {{"Given", "Y"}, {"Product", "X"}, {"Sum", "Z"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.system);
    session_ = Built("HNEWTON", {std::string("CASE=") + c.system});
    tape_ = session_->CompileEquations();
    EquationSystem sys(tape_, SystemMode::Start);
    std::vector<std::vector<std::string>> blocks;
    for (const auto& b : sys.Blocks()) {
      std::vector<std::string> names;
      for (int32_t r : b.rows) {  // "HNEWTON (Model HNEWTON): Sum (equation 0, group 0)"
        std::string label = sys.RowLabel(r), name = label.substr(label.find("): ") + 3);
        names.push_back(name.substr(0, name.find(' ')));
      }
      for (int32_t k : b.cols) names.push_back(sys.UnknownLabel(k));
      blocks.push_back(names);
    }
    EXPECT_EQ(blocks, c.blocks);
  }
  Solve("HNEWTON", {"CASE=Chain"});
  auto& m = static_cast<QL_HNEWTON&>(session_->root());
  EXPECT_NEAR(m.X.Real(), 2.0, 1e-12);
  EXPECT_NEAR(m.Y.Real(), 12.0, 1e-12);
  EXPECT_NEAR(m.Z.Real(), 6.0, 1e-12);

  session_ = Built("HNEWTON", {"CASE=NonSquare"});
  tape_ = session_->CompileEquations();
  EXPECT_TRUE(EquationSystem(tape_, SystemMode::Start).Blocks().empty());
}

TEST_F(NewtonTest, EveryFailureNamesWhatIsWrong) {
  struct Case {
    std::vector<std::string> settings;
    std::vector<std::string> fragments;
  } cases[] = {
      {{"CASE=Singular"}, {"the Jacobian is singular at iteration 1", "Twice (equation 1, group 0)", "its unknowns: X, Y"}},
      {{"CASE=NonSquare"},
       {"not square: 2 equations and 3 unknowns (3 free variables, 0 time derivatives), with 0 variables fixed",
        "1 degree(s) of freedom", "Unknowns that no equation determines: Z"}},
      {{"CASE=NonSquare", "Z.SPEC=fixed", "Y.SPEC=fixed"},
       {"over-specified by 1", "with 2 variables fixed", "Equations left without an unknown: HNEWTON (Model HNEWTON): Same"}},
      {{"CASE=Diverging"}, {"diverging: X reached"}},
      {{"CASE=Undefined", "X=-1"}, {"residuals that are not numbers at the start point", "Log (equation 0, group 0) = nan"}},
      {{"CASE=Undefined", "X=3", "X.LOWER=0.5"}, {}},  // the bound keeps X where ln is defined
  };
  for (const auto& c : cases) {
    std::string error = ErrorOf([&] { Solve("HNEWTON", c.settings); });
    if (c.fragments.empty()) {
      EXPECT_EQ(error, "");
    }
    for (const auto& f : c.fragments) EXPECT_THAT(error, HasSubstr(f)) << c.settings[0];
  }
}

// A start system whose one-unknown block Newton cannot solve: the tank's
// level started below the weir sees the dry branch, where the level has no
// slope; between its bounds the residual changes sign, and the bracket finds
// the steady level over the weir, FIN = K (H - HMAX): 1 = 2 (H - 2).
TEST_F(NewtonTest, AOneUnknownBlockIsBracketedBetweenItsBounds) {
  Solve("HTANK", {"H=1", "H.SPEC=steady"});
  auto& tank = static_cast<QL_HTANK&>(session_->root());
  EXPECT_NEAR(tank.H.Real(), 2.5, 1e-9);
  EXPECT_NEAR(tank.Q.Real(), 1.0, 1e-9);
  // Without a sign change between the bounds there is nothing to bracket:
  // the block is reported with the residual it leaves.
  EXPECT_THAT(ErrorOf([&] { Solve("HTANK", {"H=1", "H.SPEC=steady", "H.UPPER=1.5"}); }),
              AllOf(HasSubstr("block 2 of 2 (1 equation(s) in H) cannot be solved"),
                    HasSubstr("the residuals left are HTANK (Model HTANK): Dry (equation 1, group 1) = ")));
}

// A block that cannot be solved is reported with what it leaves: the
// unknowns it holds at their bounds and its largest residuals.
TEST_F(NewtonTest, ABlockWithoutASolutionNamesItsResidualsAndBounds) {
  // X + Y + Z = 20 with Y = 12 and X Y = 24 has X = 2; held at X <= 1 the
  // product cannot be met.
  std::string error = ErrorOf([&] { Solve("HNEWTON", {"CASE=Chain", "X.UPPER=1"}); });
  EXPECT_THAT(error, AllOf(HasSubstr("block 2 of 3 (1 equation(s) in X) cannot be solved with the blocks before it solved"),
                           HasSubstr("the residuals left are HNEWTON (Model HNEWTON): Product (equation 1, group 0) = -12"),
                           HasSubstr("held at their bounds: X = 1 (its upper bound)")));
}

TEST_F(NewtonTest, RunningOutOfIterationsNamesTheLargestResiduals) {
  NewtonOptions few;
  few.maxIterations = 2;
  EXPECT_THAT(ErrorOf([&] { Solve("HNEWTON", {}, few); }),
              AllOf(HasSubstr("no convergence after 2 iterations; the largest residuals are HNEWTON (Model HNEWTON): "),
                    HasSubstr("Circle (equation 0, group 0) = ")));
}

TEST_F(NewtonTest, AnEmptyIntervalBetweenBoundsStopsTheSolveNamingTheUnknown) {
  // Bounds inverted behind the build's checks, as a type's own statements could leave them.
  session_ = Built("HTANK", {"H=2.2", "H.SPEC=steady"});
  static_cast<QL_HTANK&>(session_->root()).H.LOWER().AssignUser(RQValue(200.0));
  tape_ = session_->CompileEquations();
  EquationSystem sys(tape_, SystemMode::Start);
  std::vector<double> x(static_cast<size_t>(sys.Cols()));
  sys.ReadUnknowns(x.data(), nullptr);
  EXPECT_EQ(ErrorOf([&] { SolveNewton(sys, 0.0, x, nullptr); }), "H: its lower bound 200 lies above its upper bound 100");
}

TEST_F(NewtonTest, AFailingProcedureStopsTheSolveWithItsStatus) {
  EXPECT_THAT(ErrorOf([&] { Solve("HPROCMODEL", {"FAIL=true"}); }),
              AllOf(HasSubstr("at the start point"), HasSubstr("Proc[1]"), HasSubstr("failed with status -1005")));
}

}  // namespace
