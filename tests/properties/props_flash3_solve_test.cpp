// The three-phase flash model solved by the host over water and 1-butanol,
// against the pair's mutual solubilities (the NRTL pair is fitted to them),
// the lever rule and the phase rule.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "flash3_solve.h"
#include "properties/props_flash3.h"

namespace {

// Mutual solubilities at 25 C: mole fraction of 1-butanol in the
// butanol-rich liquid and in the water-rich liquid.
constexpr double kRich = 0.491;
constexpr double kLean = 0.0199;

std::vector<std::string> Feed(double butanol) {
  return Join({Fixed("Z[WATER]", 1.0 - butanol), Fixed("Z[1-BUTANOL]", butanol)});
}

// Liquid 1 started butanol-rich, liquid 2 water-rich: equal liquids also
// solve the equations.
std::vector<std::string> LiquidsApart() {
  return Join({Starting("X1[WATER]", 0.5), Starting("X1[1-BUTANOL]", 0.5), Starting("X2[WATER]", 0.98),
               Starting("X2[1-BUTANOL]", 0.02), Starting("LF1", 0.4), Starting("LF2", 0.6),
               Starting("Y[WATER]", 0.03), Starting("Y[1-BUTANOL]", 0.005), Starting("VFACTOR", 0.9)});
}

std::vector<std::string> At25(std::initializer_list<std::vector<std::string>> more = {}) {
  std::vector<std::string> s = Join({Fixed("T", 25.0), Fixed("P", kAtm3), Feed(0.2), LiquidsApart()});
  for (const auto& m : more) s.insert(s.end(), m.begin(), m.end());
  return s;
}

double Of(QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION>& a, const char* c) { return a.Find(c).Real(); }

// The liquid-liquid split at 25 C, 1 atm, below the bubble point: no vapour,
// the liquids at the mutual solubilities and the lever rule between them.
void ExpectLiquidSplit(QL_PROPS_FLASH3& m, double tol) {
  EXPECT_NEAR(m.VF.Real(), 0.0, tol);
  EXPECT_NEAR(Of(m.X1, "1-BUTANOL"), kRich, 1e-5);
  EXPECT_NEAR(Of(m.X2, "1-BUTANOL"), kLean, 1e-5);
  const double lf1 = (0.2 - kLean) / (kRich - kLean);
  EXPECT_NEAR(m.LF1.Real(), lf1, 3e-5);
  EXPECT_NEAR(m.LF2.Real(), 1.0 - lf1, 3e-5);
  EXPECT_NEAR(m.LF1.Real(), 0.38230, 1e-5);
}

TEST_F(Flash3Test, AtTwentyFiveCelsiusTheMixtureSplitsIntoTheTwoSaturatedLiquids) {
  Build("PROPS_FLASH3", At25());
  EXPECT_LE(Solve(), 1e-9);
  auto& m = Root<QL_PROPS_FLASH3>();
  ExpectLiquidSplit(m, 1e-9);
  // The vapour that would form: its sum is the bubble pressure over P.
  const double sumY = Of(m.Y, "WATER") + Of(m.Y, "1-BUTANOL");
  EXPECT_NEAR(sumY, 0.035591, 2e-6);
  EXPECT_NEAR(m.VFACTOR.Real(), 1.0 - sumY, 1e-9);
  EXPECT_NEAR(m.VFACTOR.Real(), 0.964409, 2e-6);
  // Both liquids are in equilibrium with the same vapour.
  for (const char* c : {"WATER", "1-BUTANOL"}) {
    EXPECT_NEAR(m.K1.Find(c).Real() * Of(m.X1, c), Of(m.Y, c), 1e-9) << c;
    EXPECT_NEAR(m.K2.Find(c).Real() * Of(m.X2, c), Of(m.Y, c), 1e-9) << c;
  }
}

// The smoothed basis, the Murphree form and a polymer model forced by the
// user reach the same liquids.
TEST_F(Flash3Test, EveryFormReachesTheSameLiquidSplit) {
  struct Row {
    const char* name;
    std::vector<std::string> settings;
  };
  const std::vector<Row> rows = {
      {"smooth", {"FLASHBASIS=SmoothEquation"}},
      {"polymer", {"POLYMERPROP=Yes", "ZMOMC.SPEC=fixed", "SMOMC.SPEC=fixed"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Build("PROPS_FLASH3", At25({row.settings}));
    EXPECT_LE(Solve(), 1e-9);
    ExpectLiquidSplit(Root<QL_PROPS_FLASH3>(), 1e-5);
  }
}

// The Murphree relation at efficiency 0.5 from YIN gives the vapour halfway
// between YIN and the equilibrium vapour.
TEST_F(Flash3Test, MurphreeVapourLiesHalfwayBetweenTheEnteringAndTheEquilibriumVapour) {
  Build("PROPS_FLASH3", At25());
  ASSERT_LE(Solve(), 1e-9);
  auto& eq = Root<QL_PROPS_FLASH3>();
  const double y[2] = {Of(eq.Y, "WATER"), Of(eq.Y, "1-BUTANOL")};
  for (const char* polymer : {"No", "Yes"}) {
    SCOPED_TRACE(polymer);
    Build("PROPS_FLASH3",
          At25({{"EFFTYPE=Murphree", std::string("POLYMERPROP=") + polymer, "ZMOMC.SPEC=fixed", "SMOMC.SPEC=fixed"},
                Fixed("EFF1[WATER]", 0.5), Fixed("EFF1[1-BUTANOL]", 0.5), Fixed("EFF2[WATER]", 0.5),
                Fixed("EFF2[1-BUTANOL]", 0.5), Fixed("YIN[WATER]", 0.5), Fixed("YIN[1-BUTANOL]", 0.5)}));
    EXPECT_LE(Solve(), 1e-9);
    auto& m = Root<QL_PROPS_FLASH3>();
    ExpectLiquidSplit(m, 1e-9);
    EXPECT_NEAR(Of(m.Y, "WATER"), (0.5 + y[0]) / 2, 1e-8);
    EXPECT_NEAR(Of(m.Y, "1-BUTANOL"), (0.5 + y[1]) / 2, 1e-8);
  }
}

// Local properties fitted at the rigorous solution keep it.
TEST_F(Flash3Test, LocalPropertiesStartedAtTheRigorousSolutionStayThere) {
  Build("PROPS_FLASH3", At25());
  ASSERT_LE(Solve(), 1e-9);
  auto& r = Root<QL_PROPS_FLASH3>();
  const double x1 = Of(r.X1, "1-BUTANOL"), x2 = Of(r.X2, "1-BUTANOL"), lf1 = r.LF1.Real();
  // Every phase variable started at the rigorous solution.
  std::vector<std::string> start = {"PROPMODE=Local"};
  for (const char* c : {"WATER", "1-BUTANOL"})
    for (auto [name, a] : {std::pair{"X1", &r.X1}, std::pair{"X2", &r.X2}, std::pair{"Y", &r.Y}})
      start.push_back(Starting(std::string(name) + "[" + c + "]", a->Find(c).Real())[0]);
  for (auto [name, v] : {std::pair{"LF1", &r.LF1}, std::pair{"LF2", &r.LF2}})
    start.push_back(Starting(name, v->Real())[0]);
  Build("PROPS_FLASH3", Join({Fixed("T", 25.0), Fixed("P", kAtm3), Feed(0.2), start}));
  EXPECT_LE(Solve(), 1e-9);
  auto& m = Root<QL_PROPS_FLASH3>();
  EXPECT_NEAR(Of(m.X1, "1-BUTANOL"), x1, 1e-8);
  EXPECT_NEAR(Of(m.X2, "1-BUTANOL"), x2, 1e-8);
  EXPECT_NEAR(m.LF1.Real(), lf1, 1e-8);
}

}  // namespace

namespace {

// The three-phase state at 1 atm with a tenth of the feed vaporised: the
// heteroazeotropic boiling point of the pair (92.7 C published; the
// databank's constants give 93.76 C).
struct ThreePhase {
  double t, h, y, x1, x2, lf1, lf2;
};

ThreePhase Read(QL_PROPS_FLASH3& m) {
  return {m.T.Real(),          m.H.Real(),   Of(m.Y, "1-BUTANOL"), Of(m.X1, "1-BUTANOL"),
          Of(m.X2, "1-BUTANOL"), m.LF1.Real(), m.LF2.Real()};
}

class Flash3ThreePhaseTest : public Flash3Test {
 protected:
  ThreePhase SolvePV(double butanol, std::vector<std::string> more = {}) {
    Build("PROPS_FLASH3", Join({{"FLASHBASIS=ProcedurePV"}, Fixed("P", kAtm3), Fixed("VF", 0.1), Feed(butanol),
                                ThreePhaseStart(), more}));
    EXPECT_LE(Solve(), 1e-9);
    return Read(Root<QL_PROPS_FLASH3>());
  }
};

// Two feeds inside the three-phase region share T and the phase compositions
// (phase rule); only the liquid fractions move, by the lever rule.
TEST_F(Flash3ThreePhaseTest, TheProcedureBasisFindsTheHeteroazeotropeForEveryFeed) {
  for (auto [z, lf1, lf2] : {std::tuple{0.1, 0.0607, 0.8393}, std::tuple{0.3, 0.6111, 0.2889}}) {
    SCOPED_TRACE(z);
    const ThreePhase s = SolvePV(z);
    EXPECT_NEAR(s.t, 93.76, 0.005);
    EXPECT_NEAR(s.y, 0.2319, 5e-5);
    EXPECT_NEAR(s.x1, 0.4242, 5e-5);
    EXPECT_NEAR(s.x2, 0.0608, 5e-5);
    EXPECT_NEAR(s.lf1, lf1, 5e-5);
    EXPECT_NEAR(s.lf2, lf2, 5e-5);
    // Lever rule on the butanol balance.
    EXPECT_NEAR(0.1 * s.y + s.lf1 * s.x1 + s.lf2 * s.x2, z, 1e-12);
  }
}

// The other bases, given what the pressure-vapour-fraction flash found,
// return the rest of its state.
TEST_F(Flash3ThreePhaseTest, EveryBasisReproducesTheSameThreePhaseState) {
  const ThreePhase ref = SolvePV(0.1);
  struct Row {
    const char* name;
    std::vector<std::string> settings;
  };
  const std::vector<Row> rows = {
      {"Equation", Join({{"FLASHBASIS=Equation"}, Fixed("P", kAtm3), Fixed("VF", 0.1)})},
      {"ProcedurePH", Join({{"FLASHBASIS=ProcedurePH"}, Fixed("P", kAtm3), Fixed("H", ref.h)})},
      {"ProcedureTV", Join({{"FLASHBASIS=ProcedureTV"}, Fixed("T", ref.t), Fixed("VF", 0.1)})},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Build("PROPS_FLASH3", Join({ThreePhaseStart(), Starting("P", 1.0), Starting("VF", 0.12), row.settings, Feed(0.1)}));
    EXPECT_LE(Solve(), 1e-9);
    auto& m = Root<QL_PROPS_FLASH3>();
    const ThreePhase s = Read(m);
    EXPECT_NEAR(s.t, ref.t, 1e-6);
    EXPECT_NEAR(m.P.Real(), kAtm3, 1e-6);
    EXPECT_NEAR(m.VF.Real(), 0.1, 1e-6);
    EXPECT_NEAR(s.x1, ref.x1, 1e-6);
    EXPECT_NEAR(s.x2, ref.x2, 1e-6);
    EXPECT_NEAR(s.y, ref.y, 1e-6);
    EXPECT_NEAR(s.lf1, ref.lf1, 1e-6);
  }
}

// With 1-butanol as key component, liquid 2 is the liquid richer in it.
TEST_F(Flash3ThreePhaseTest, KeyComponentIdentificationSwapsTheLiquids) {
  const ThreePhase ref = SolvePV(0.1);
  const ThreePhase s = SolvePV(0.1, {"LIQIDMETHOD=Key components", "KEYCOMPS=1-BUTANOL"});
  EXPECT_NEAR(s.x1, ref.x2, 1e-9);
  EXPECT_NEAR(s.x2, ref.x1, 1e-9);
  EXPECT_NEAR(s.lf1, ref.lf2, 1e-9);
  EXPECT_NEAR(s.t, ref.t, 1e-9);
}

}  // namespace
