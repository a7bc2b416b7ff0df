// The solvents and reactive components of batch distillation against their
// published normal boiling points, and their mixtures against published
// atmospheric azeotropes and liquid splits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "propcore_support.h"

namespace propcore {
namespace {

constexpr double kAtm = 1.01325;

// The temperature (C) at which a pure component's vapour pressure is one
// atmosphere, by bisection on the vapour pressure alone.
double BoilingPoint(const std::string& name) {
  const Mixture m = Make({name});
  double lo = -150, hi = 400;
  for (int it = 0; it < 100; ++it) {
    const double mid = 0.5 * (lo + hi);
    double p = 0;
    EXPECT_EQ(VaporPressures(m, mid, &p), kOk);
    (p < kAtm ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

TEST(PropcoreMixtures, NewComponentsBoilAtTheirPublishedBoilingPoints) {
  const struct {
    const char* name;
    double tb;  // K
  } cases[] = {
      {"acetic acid", 391.05},  {"ethyl acetate", 350.26},    {"methyl acetate", 330.02},
      {"2-propanol", 355.41},   {"cyclohexane", 353.87},      {"p-xylene", 411.51},
      {"o-xylene", 417.59},     {"m-xylene", 412.27},         {"ethylbenzene", 409.35},
      {"chloroform", 334.33},   {"dichloromethane", 312.79},  {"tetrahydrofuran", 339.12},
      {"acetonitrile", 354.80},
  };
  for (const auto& c : cases) EXPECT_NEAR(BoilingPoint(c.name) + kCtoK, c.tb, 0.3) << c.name;
}

// The bubble point of a binary liquid with x of the first component, one
// liquid, at one atmosphere.
double BubblePoint(const Mixture& m, double x) {
  const double z[2] = {x, 1 - x};
  FlashResult r;
  EXPECT_EQ(Flash(m, Phases::kVaporLiquid, FlashSpec::kPV, kAtm, 0.0, z, r), kOk) << x;
  return r.t;
}

// The azeotrope of a binary: the extreme of its bubble-point curve, found by
// golden-section search over the composition.
struct Azeotrope {
  double t, x;
};
Azeotrope FindAzeotrope(const Mixture& m, bool maximum) {
  const double sign = maximum ? -1 : 1;
  auto f = [&](double x) { return sign * BubblePoint(m, x); };
  const double g = 0.5 * (std::sqrt(5.0) - 1);
  double a = 0.005, b = 0.995;
  double c = b - g * (b - a), d = a + g * (b - a);
  double fc = f(c), fd = f(d);
  while (b - a > 1e-5) {
    if (fc < fd) {
      b = d, d = c, fd = fc;
      c = b - g * (b - a), fc = f(c);
    } else {
      a = c, c = d, fc = fd;
      d = a + g * (b - a), fd = f(d);
    }
  }
  const double x = 0.5 * (a + b);
  return {BubblePoint(m, x), x};
}

TEST(PropcoreMixtures, AzeotropesAtOneAtmosphereMatchPublishedOnes) {
  const struct {
    const char* first;
    const char* second;
    double t;  // C
    double x;  // of the first
    bool maximum;
  } cases[] = {
      {"ethanol", "benzene", 67.9, 0.45, false},        {"methanol", "benzene", 57.5, 0.61, false},
      {"ethanol", "cyclohexane", 64.9, 0.44, false},    {"benzene", "cyclohexane", 77.6, 0.54, false},
      {"acetone", "methanol", 55.5, 0.79, false},       {"acetone", "chloroform", 64.5, 0.34, true},
      {"methanol", "chloroform", 53.5, 0.35, false},    {"ethanol", "ethyl acetate", 71.8, 0.46, false},
      {"2-propanol", "water", 80.3, 0.68, false},       {"tetrahydrofuran", "water", 63.8, 0.82, false},
      {"acetonitrile", "water", 76.5, 0.69, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first) + "-" + c.second);
    const Mixture m = Make({c.first, c.second});
    const Azeotrope az = FindAzeotrope(m, c.maximum);
    EXPECT_NEAR(az.t, c.t, 1.0);
    EXPECT_NEAR(az.x, c.x, 0.04);
    // A true extreme inside the range: both pure components boil on the
    // other side of it.
    const double pure[2] = {BubblePoint(m, 1.0), BubblePoint(m, 0.0)};
    for (double tb : pure) EXPECT_TRUE(c.maximum ? tb < az.t - 0.5 : tb > az.t + 0.5) << tb;
  }
}

// A liquid of the two components at T under enough pressure to stay liquid:
// its two liquids, or one.
FlashResult LiquidSplit(const Mixture& m, double t, double x) {
  const double z[2] = {x, 1 - x};
  FlashResult r;
  EXPECT_EQ(Flash(m, Phases::kVaporLiquidLiquid, FlashSpec::kTP, t, 10.0, z, r), kOk);
  EXPECT_EQ(r.vf, 0.0);
  return r;
}

// Methanol and n-hexane: partly miscible at 25 C, one liquid at 50 C (the
// published upper critical solution temperature is 42.6 C).
TEST(PropcoreMixtures, MethanolAndHexaneSplitBelowTheirCriticalSolutionTemperature) {
  const Mixture m = Make({"methanol", "n-hexane"});
  const FlashResult cold = LiquidSplit(m, 25.0, 0.5);
  EXPECT_GT(cold.lf1, 0.05);
  EXPECT_GT(cold.lf2, 0.05);
  EXPECT_GT(std::fabs(cold.x1[0] - cold.x2[0]), 0.3);
  for (double x : {0.2, 0.35, 0.5, 0.65, 0.8}) {
    const FlashResult warm = LiquidSplit(m, 50.0, x);
    EXPECT_TRUE(warm.lf1 == 0.0 || warm.lf2 == 0.0) << x;
  }
}

// Ethyl acetate and water at 25 C: about 8 wt% ester in the water-rich liquid
// and 3 wt% water in the ester-rich one (within a factor of 1.5).
TEST(PropcoreMixtures, EthylAcetateAndWaterHaveTheirPublishedSolubilities) {
  const Mixture m = Make({"ethyl acetate", "water"});
  const FlashResult r = LiquidSplit(m, 25.0, 0.3);
  ASSERT_GT(r.lf1, 0.0);
  ASSERT_GT(r.lf2, 0.0);
  auto massFraction = [](double x, double mwOf, double mwOther) { return x * mwOf / (x * mwOf + (1 - x) * mwOther); };
  const double mwEster = 88.106, mwWater = 18.015;
  // The lighter liquid comes first: the ester-rich one.
  const double waterInEster = massFraction(r.x1[1], mwWater, mwEster);
  const double esterInWater = massFraction(r.x2[0], mwEster, mwWater);
  EXPECT_GT(waterInEster, 0.03 / 1.5);
  EXPECT_LT(waterInEster, 0.03 * 1.5);
  EXPECT_GT(esterInWater, 0.08 / 1.5);
  EXPECT_LT(esterInWater, 0.08 * 1.5);
}

// Acetic acid and water have no azeotrope: the bubble point falls steadily
// from pure acid to pure water. So do acetic acid with ethanol and with ethyl
// acetate.
TEST(PropcoreMixtures, AceticAcidBoilsWithoutAzeotropes) {
  for (const char* other : {"water", "ethanol", "ethyl acetate"}) {
    SCOPED_TRACE(other);
    const Mixture m = Make({"acetic acid", other});
    double previous = BubblePoint(m, 1.0);
    for (int k = 99; k >= 0; --k) {
      const double t = BubblePoint(m, 0.01 * k);
      EXPECT_LT(t, previous) << 0.01 * k;
      previous = t;
    }
  }
}

}  // namespace
}  // namespace propcore
