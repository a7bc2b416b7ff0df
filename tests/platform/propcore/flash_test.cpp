// The property core's flash engines against closed forms, published phase
// equilibria and their own balances.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "propcore_support.h"

namespace propcore {
namespace {

constexpr double kAtm = 1.01325;

bool AllFinite(const FlashResult& r) {
  bool ok = std::isfinite(r.t) && std::isfinite(r.p) && std::isfinite(r.vf) && std::isfinite(r.lf1) &&
            std::isfinite(r.lf2) && std::isfinite(r.hv) && std::isfinite(r.hl1) && std::isfinite(r.hl2);
  for (const auto* v : {&r.y, &r.x1, &r.x2})
    for (double e : *v) ok = ok && std::isfinite(e);
  return ok;
}

// The phases hold the feed, and each present phase's compositions add to one.
void ExpectBalanced(const FlashResult& r, const std::vector<double>& z) {
  EXPECT_NEAR(r.vf + r.lf1 + r.lf2, 1.0, 1e-12);
  for (size_t i = 0; i < z.size(); ++i)
    EXPECT_NEAR(r.vf * r.y[i] + r.lf1 * r.x1[i] + r.lf2 * r.x2[i], z[i], 1e-9) << i;
  for (const auto* v : {&r.y, &r.x1, &r.x2}) {
    double s = 0;
    for (double e : *v) s += e;
    EXPECT_NEAR(s, 1.0, 1e-12);
  }
  EXPECT_NEAR(r.h, r.vf * r.hv + r.lf1 * r.hl1 + r.lf2 * r.hl2, 1e-14);
}

// Benzene and toluene mix ideally: Raoult's law gives every boundary in
// closed form.
TEST(PropcoreFlash, IdealBinaryFollowsRaoult) {
  const Mixture m = Make({"benzene", "toluene"});
  const std::vector<double> z{0.4, 0.6};
  const double t = 95.0;
  double ps[2];
  ASSERT_EQ(VaporPressures(m, t, ps), kOk);
  const double bubble = z[0] * ps[0] + z[1] * ps[1];
  const double dew = 1.0 / (z[0] / ps[0] + z[1] / ps[1]);

  FlashResult r;
  ASSERT_EQ(Flash(m, Phases::kVaporLiquid, FlashSpec::kTV, t, 0.0, z.data(), r), kOk);
  EXPECT_NEAR(r.p, bubble, 1e-9 * bubble);
  EXPECT_NEAR(r.y[0], z[0] * ps[0] / bubble, 1e-9);
  ASSERT_EQ(Flash(m, Phases::kVaporLiquid, FlashSpec::kTV, t, 1.0, z.data(), r), kOk);
  EXPECT_NEAR(r.p, dew, 1e-9 * dew);
  EXPECT_NEAR(r.x1[0], z[0] * dew / ps[0], 1e-9);

  // Between them the T-P flash has x = (P - P2)/(P1 - P2), y = x P1 / P.
  const double p = 0.5 * (bubble + dew);
  ASSERT_EQ(Flash(m, Phases::kVaporLiquid, FlashSpec::kTP, t, p, z.data(), r), kOk);
  const double x = (p - ps[1]) / (ps[0] - ps[1]), y = x * ps[0] / p;
  EXPECT_NEAR(r.x1[0], x, 1e-10);
  EXPECT_NEAR(r.y[0], y, 1e-10);
  EXPECT_NEAR(r.vf, (z[0] - x) / (y - x), 1e-10);
  ExpectBalanced(r, z);

  // The bubble temperature at the pressure found above is t again.
  ASSERT_EQ(Flash(m, Phases::kVaporLiquid, FlashSpec::kPV, bubble, 0.0, z.data(), r), kOk);
  EXPECT_NEAR(r.t, t, 1e-7);
  EXPECT_EQ(r.vf, 0.0);
  EXPECT_EQ(r.lf1, 1.0);
}

// A P-H flash returns the state whose enthalpy it was given, in each phase
// region and for each phase set.
TEST(PropcoreFlash, PressureEnthalpyFlashClosesTheEnergyBalance) {
  const struct {
    std::vector<std::string> names;
    std::vector<double> z;
    Phases phases;
    double t;
  } cases[] = {
      {{"ethanol", "water"}, {0.3, 0.7}, Phases::kVaporLiquid, 40.0},    // liquid
      {{"ethanol", "water"}, {0.3, 0.7}, Phases::kVaporLiquid, 85.0},    // two-phase
      {{"ethanol", "water"}, {0.3, 0.7}, Phases::kVaporLiquid, 140.0},   // vapour
      {{"toluene", "water", "nitrogen"}, {0.3, 0.6, 0.1}, Phases::kVaporLiquidLiquid, 60.0},
      {{"toluene", "water", "nitrogen"}, {0.3, 0.6, 0.1}, Phases::kVaporLiquidFreeWater, 70.0},
      {{"n-hexane", "water", "ethanol"}, {0.3, 0.4, 0.3}, Phases::kVaporLiquidLiquid, 40.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t);
    const Mixture m = Make(c.names);
    FlashResult tp, ph;
    ASSERT_EQ(Flash(m, c.phases, FlashSpec::kTP, c.t, kAtm, c.z.data(), tp), kOk);
    ExpectBalanced(tp, c.z);
    ASSERT_EQ(Flash(m, c.phases, FlashSpec::kPH, kAtm, tp.h, c.z.data(), ph), kOk);
    EXPECT_NEAR(ph.t, c.t, 1e-6);
    EXPECT_NEAR(ph.h, tp.h, 1e-10);
    EXPECT_NEAR(ph.vf, tp.vf, 1e-7);
    EXPECT_NEAR(ph.lf2, tp.lf2, 1e-6);
    for (size_t i = 0; i < c.z.size(); ++i) EXPECT_NEAR(ph.y[i], tp.y[i], 1e-6);
  }
}

// Ethanol and water: bubble points at one atmosphere with the vapour as rich
// as the liquid near the published azeotrope (89.4 mol% ethanol, 78.15 C).
TEST(PropcoreFlash, FindsTheEthanolWaterAzeotrope) {
  const Mixture m = Make({"ethanol", "water"});
  FlashResult r;
  auto excess = [&](double x) {
    const double z[2] = {x, 1 - x};
    EXPECT_EQ(Flash(m, Phases::kVaporLiquid, FlashSpec::kPV, kAtm, 0.0, z, r), kOk);
    return r.y[0] - x;
  };
  double lo = 0.6, hi = 0.99;
  ASSERT_GT(excess(lo), 0);
  ASSERT_LT(excess(hi), 0);
  for (int it = 0; it < 40; ++it) {
    const double mid = 0.5 * (lo + hi);
    (excess(mid) > 0 ? lo : hi) = mid;
  }
  EXPECT_NEAR(lo, 0.894, 0.01);
  EXPECT_NEAR(r.t, 78.15, 0.3);
}

// 1-butanol and water split into two liquids at 25 C (1.99 and 49.1 mol%
// butanol); the liquids are in equilibrium (equal activities), ordered by
// density (the butanol-rich one first) and their K-values are x2/x1.
TEST(PropcoreFlash, SplitsButanolAndWaterIntoTwoLiquids) {
  const Mixture m = Make({"1-butanol", "water"});
  const std::vector<double> z{0.2, 0.8};
  FlashResult r;
  ASSERT_EQ(Flash(m, Phases::kVaporLiquidLiquid, FlashSpec::kTP, 25.0, kAtm, z.data(), r), kOk);
  ExpectBalanced(r, z);
  EXPECT_EQ(r.vf, 0.0);
  EXPECT_NEAR(r.x1[0], 0.491, 2e-3);
  EXPECT_NEAR(r.x2[0], 0.0199, 2e-4);
  EXPECT_NEAR(r.lf2, (0.491 - 0.2) / (0.491 - 0.0199), 5e-3);
  double g1[2], g2[2], k[2];
  ActivityCoefficients(m, 25.0, r.x1.data(), g1);
  ActivityCoefficients(m, 25.0, r.x2.data(), g2);
  ASSERT_EQ(LiquidLiquidKValues(m, 25.0, r.x1.data(), r.x2.data(), k), kOk);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(g1[i] * r.x1[i], g2[i] * r.x2[i], 1e-9);
    EXPECT_NEAR(k[i], r.x2[i] / r.x1[i], 1e-8 * k[i]);
  }
  // With one liquid allowed the same feed stays one liquid.
  ASSERT_EQ(Flash(m, Phases::kVaporLiquid, FlashSpec::kTP, 25.0, kAtm, z.data(), r), kOk);
  EXPECT_EQ(r.lf2, 0.0);
  EXPECT_EQ(r.x1, z);
}

// Toluene, water and nitrogen at one atmosphere: three phases at 60 to 70 C.
class PropcoreWetFlash : public ::testing::Test {
 protected:
  FlashResult At(Phases phases, double t) {
    FlashResult r;
    EXPECT_EQ(Flash(m, phases, FlashSpec::kTP, t, kAtm, z.data(), r), kOk);
    ExpectBalanced(r, z);
    return r;
  }
  const Mixture m = Make({"toluene", "water", "nitrogen"});
  const std::vector<double> z{0.3, 0.6, 0.1};
};

// Every component's fugacity is the same in the vapour and both liquids.
TEST_F(PropcoreWetFlash, ThreePhaseSplitIsInEquilibrium) {
  const double t = 60.0;
  FlashResult r = At(Phases::kVaporLiquidLiquid, t);
  ASSERT_GT(r.vf, 0.01);
  ASSERT_GT(r.lf1, 0.01);
  ASSERT_GT(r.lf2, 0.01);
  EXPECT_GT(r.x1[0], 0.99);  // toluene, the lighter liquid, first
  EXPECT_GT(r.x2[1], 0.99);
  double k1[3], k2[3];
  KValues(m, t, kAtm, r.x1.data(), k1);
  KValues(m, t, kAtm, r.x2.data(), k2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(r.y[i], k1[i] * r.x1[i], 1e-9) << i;
    EXPECT_NEAR(r.y[i], k2[i] * r.x2[i], 1e-9) << i;
  }
  // Swapping the labels by key component puts the water-rich liquid first.
  const int keys[] = {0};
  ASSERT_EQ(OrderLiquids(m, LiquidOrder::kKeyComponents, keys, r), kOk);
  EXPECT_GT(r.x1[1], 0.99);
  EXPECT_GT(r.x2[0], 0.99);
}

// Miscible and ideal liquids pass the stability test: no second liquid.
TEST(PropcoreFlash, StableLiquidsDoNotSplit) {
  const struct {
    std::vector<std::string> names;
    std::vector<double> z;
    double t;
  } cases[] = {
      {{"benzene", "toluene"}, {0.5, 0.5}, 50.0},
      {{"ethanol", "water"}, {0.3, 0.7}, 50.0},
      {{"methanol", "acetone", "water"}, {0.2, 0.3, 0.5}, 40.0},
  };
  for (const auto& c : cases) {
    const Mixture m = Make(c.names);
    FlashResult r;
    ASSERT_EQ(Flash(m, Phases::kVaporLiquidLiquid, FlashSpec::kTP, c.t, kAtm, c.z.data(), r), kOk);
    EXPECT_EQ(r.lf2, 0.0) << c.names[0];
    EXPECT_EQ(r.x2, r.x1);
    EXPECT_EQ(r.hl2, r.hl1);
  }
}

// With free water the second liquid is pure water; where it is present the
// vapour carries water at its vapour pressure and water in the organic liquid
// is as active as pure water. The heterogeneous bubble point of toluene and
// water lies near the published 84.1 C.
TEST_F(PropcoreWetFlash, FreeWaterFormDecantsPureWater) {
  const double t = 70.0;
  FlashResult r = At(Phases::kVaporLiquidFreeWater, t);
  ASSERT_GT(r.lf2, 0.1);
  ASSERT_GT(r.vf, 0.01);
  EXPECT_EQ(r.x2[1], 1.0);
  double k1w = 0, k2w = 0, gamma[3];
  ASSERT_EQ(FreeWaterKValues(m, t, kAtm, r.x1.data(), k1w, k2w), kOk);
  EXPECT_NEAR(r.y[1], k2w, 1e-9);
  EXPECT_NEAR(r.y[1], k1w * r.x1[1], 1e-9);
  ActivityCoefficients(m, t, r.x1.data(), gamma);
  EXPECT_NEAR(gamma[1] * r.x1[1], 1.0, 1e-9);

  const std::vector<double> feed{0.4, 0.6, 0.0};
  ASSERT_EQ(Flash(m, Phases::kVaporLiquidFreeWater, FlashSpec::kPV, kAtm, 0.0, feed.data(), r), kOk);
  EXPECT_NEAR(r.t, 84.1, 0.6);
  EXPECT_GT(r.lf2, 0.5);

  // Without water in the list the form is the vapour-liquid flash.
  const Mixture dry = Make({"benzene", "toluene"});
  const std::vector<double> zd{0.5, 0.5};
  FlashResult vle;
  ASSERT_EQ(Flash(dry, Phases::kVaporLiquidFreeWater, FlashSpec::kTP, 95.0, kAtm, zd.data(), r), kOk);
  ASSERT_EQ(Flash(dry, Phases::kVaporLiquid, FlashSpec::kTP, 95.0, kAtm, zd.data(), vle), kOk);
  EXPECT_EQ(r.lf2, 0.0);
  EXPECT_EQ(r.y, vle.y);
}

// Across the bubble and dew points the T-P flash moves continuously from one
// phase with its incipient partner to two phases.
TEST(PropcoreFlash, PhasesAppearAtTheBubbleAndDewPoints) {
  const Mixture m = Make({"methanol", "water"});
  const std::vector<double> z{0.4, 0.6};
  FlashResult bubble, dew, r;
  ASSERT_EQ(Flash(m, Phases::kVaporLiquid, FlashSpec::kPV, kAtm, 0.0, z.data(), bubble), kOk);
  ASSERT_EQ(Flash(m, Phases::kVaporLiquid, FlashSpec::kPV, kAtm, 1.0, z.data(), dew), kOk);
  ASSERT_LT(bubble.t, dew.t);

  ASSERT_EQ(Flash(m, Phases::kVaporLiquid, FlashSpec::kTP, bubble.t - 1e-3, kAtm, z.data(), r), kOk);
  EXPECT_EQ(r.vf, 0.0);
  EXPECT_EQ(r.x1, z);
  EXPECT_NEAR(r.y[0], bubble.y[0], 1e-4);
  ASSERT_EQ(Flash(m, Phases::kVaporLiquid, FlashSpec::kTP, bubble.t + 1e-3, kAtm, z.data(), r), kOk);
  EXPECT_GT(r.vf, 0.0);
  EXPECT_LT(r.vf, 1e-3);

  ASSERT_EQ(Flash(m, Phases::kVaporLiquid, FlashSpec::kTP, dew.t + 1e-3, kAtm, z.data(), r), kOk);
  EXPECT_EQ(r.vf, 1.0);
  EXPECT_EQ(r.y, z);
  EXPECT_NEAR(r.x1[0], dew.x1[0], 1e-4);
  ASSERT_EQ(Flash(m, Phases::kVaporLiquid, FlashSpec::kTP, dew.t - 1e-3, kAtm, z.data(), r), kOk);
  EXPECT_LT(r.vf, 1.0);
  EXPECT_GT(r.vf, 1.0 - 1e-3);

  // The T-V flash at the bubble temperature finds the pressure back.
  ASSERT_EQ(Flash(m, Phases::kVaporLiquid, FlashSpec::kTV, bubble.t, 0.0, z.data(), r), kOk);
  EXPECT_NEAR(r.p, kAtm, 1e-8);
}

// A pure component boils at one temperature: a P-H or P-V flash lands on it
// and splits the phases by the lever rule.
TEST(PropcoreFlash, PureComponentBoilsAtOneTemperature) {
  const Mixture m = Make({"water"});
  const double z = 1.0;
  FlashResult liquid, vapour, r;
  ASSERT_EQ(Flash(m, Phases::kVaporLiquid, FlashSpec::kPV, kAtm, 0.0, &z, liquid), kOk);
  EXPECT_NEAR(liquid.t, 100.0, 0.05);
  ASSERT_EQ(Flash(m, Phases::kVaporLiquid, FlashSpec::kPV, kAtm, 0.3, &z, r), kOk);
  EXPECT_NEAR(r.t, liquid.t, 1e-6);
  EXPECT_NEAR(r.vf, 0.3, 1e-12);
  const double h = 0.25 * r.hv + 0.75 * r.hl1;
  ASSERT_EQ(Flash(m, Phases::kVaporLiquid, FlashSpec::kPH, kAtm, h, &z, r), kOk);
  EXPECT_NEAR(r.t, liquid.t, 1e-6);
  EXPECT_NEAR(r.vf, 0.25, 1e-6);
  EXPECT_NEAR(r.h, h, 1e-9);
}

// Impossible or malformed specifications fail through the status, and what is
// left in the result is still a number.
TEST(PropcoreFlash, ImpossibleSpecificationsFail) {
  const Mixture m = Make({"toluene", "water"});
  const std::vector<double> z{0.4, 0.6}, zeros{0, 0}, nan{0.4, std::nan("")};
  const struct {
    FlashSpec spec;
    double first, second;
    const std::vector<double>* z;
    Status expected;
  } cases[] = {
      {FlashSpec::kPV, kAtm, 1.5, &z, kBadInput},       // vapour fraction above one
      {FlashSpec::kTV, 50.0, -0.1, &z, kBadInput},      // and below zero
      {FlashSpec::kTP, 50.0, 0.0, &z, kBadInput},       // no pressure
      {FlashSpec::kPH, -1.0, -0.2, &z, kBadInput},      // negative pressure
      {FlashSpec::kTP, std::nan(""), kAtm, &z, kBadInput},
      {FlashSpec::kTP, 50.0, kAtm, &zeros, kBadInput},  // no feed
      {FlashSpec::kTP, 50.0, kAtm, &nan, kBadInput},
      {FlashSpec::kPH, kAtm, -5.0, &z, kNoSolution},    // colder than any liquid can be
      {FlashSpec::kPH, kAtm, 50.0, &z, kNoSolution},    // hotter than any vapour can be
  };
  for (const auto& c : cases) {
    for (Phases phases : {Phases::kVaporLiquid, Phases::kVaporLiquidLiquid, Phases::kVaporLiquidFreeWater}) {
      FlashResult r;
      EXPECT_EQ(Flash(m, phases, c.spec, c.first, c.second, c.z->data(), r), c.expected) << c.first << " " << c.second;
      EXPECT_TRUE(AllFinite(r));
    }
  }
}

TEST(PropcoreFlash, ReadsTheRigorOption) {
  EXPECT_EQ(ThreePhaseForm("DECANT"), Phases::kVaporLiquidFreeWater);
  EXPECT_EQ(ThreePhaseForm("decant"), Phases::kVaporLiquidFreeWater);
  EXPECT_EQ(ThreePhaseForm("FULL"), Phases::kVaporLiquidLiquid);
  EXPECT_EQ(ThreePhaseForm(""), Phases::kVaporLiquidLiquid);
}

}  // namespace
}  // namespace propcore
