// The property core's databank, component context and phase properties.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "propcore_support.h"

namespace propcore {
namespace {

TEST(PropcoreDatabank, LooksUpNamesWithoutRegardToCase) {
  ASSERT_NE(FindComponent("Water"), nullptr);
  EXPECT_EQ(FindComponent("n-HEXANE"), FindComponent("N-HEXANE"));
  EXPECT_EQ(FindComponent("water "), nullptr);
  EXPECT_EQ(FindComponent(""), nullptr);

  Mixture m;
  std::string message;
  const std::vector<std::string> names{"water", "ETHANOL", "unobtainium"};
  EXPECT_EQ(Mixture::Make(names, m, &message), kUnknownComponent);
  EXPECT_NE(message.find("unobtainium"), std::string::npos);
  EXPECT_EQ(Mixture::Make({}, m, &message), kNoComponents);
}

TEST(PropcoreDatabank, FindsWaterAndTheBinariesOfTheList) {
  const Mixture wet = Make({"toluene", "Water"});
  EXPECT_EQ(wet.WaterIndex(), 1);
  EXPECT_TRUE(wet.NonIdealLiquid());
  const Mixture dry = Make({"benzene", "toluene"});
  EXPECT_EQ(dry.WaterIndex(), -1);
  EXPECT_FALSE(dry.NonIdealLiquid());
}

TEST(PropcoreContext, HoldsOneCurrentListAndNamesAFailure) {
  Context& c = Context::Instance();
  EXPECT_EQ(&c, &Context::Instance());
  const std::vector<std::string> first{"methanol", "water"};
  ASSERT_EQ(c.Select(first), kOk);
  const Mixture* current = c.Current();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->Size(), 2);
  ASSERT_EQ(c.Select(first), kOk);
  EXPECT_EQ(c.Current(), current);

  const std::vector<std::string> bad{"methanol", "kryptonite"};
  EXPECT_EQ(c.Select(bad), kUnknownComponent);
  EXPECT_EQ(c.Current(), nullptr);
  EXPECT_NE(c.Message().find("kryptonite"), std::string::npos);

  const std::vector<std::string> second{"acetone"};
  ASSERT_EQ(c.Select(second), kOk);
  EXPECT_EQ(c.Current()->Component(0).name, std::string("ACETONE"));
  EXPECT_TRUE(c.Message().empty());
  c.Clear();
  EXPECT_EQ(c.Current(), nullptr);
}

// Every component boils at its normal boiling point under one atmosphere,
// and its vapour pressure rises smoothly through and beyond the range of its
// correlation.
TEST(PropcoreVaporPressure, BoilsAtTheNormalBoilingPointAndStaysMonotonic) {
  for (const ComponentData& c : Databank()) {
    SCOPED_TRACE(c.name);
    const Mixture m = Make({c.name});
    double p = 0;
    ASSERT_EQ(VaporPressures(m, c.tb - kCtoK, &p), kOk);
    EXPECT_NEAR(p, 1.01325, 0.01 * 1.01325);
    // Continuous with a continuous slope: over each step ln P rises by the
    // trapezoid of its derivative.
    const double step = 0.25;
    double previous = 0, previousSlope = 0;
    for (double t = -240; t <= 1000; t += step) {
      double ps = 0, dps = 0;
      ASSERT_EQ(VaporPressures(m, t, &ps, &dps), kOk);
      ASSERT_TRUE(std::isfinite(ps) && std::isfinite(dps) && ps > 0);
      ASSERT_GE(ps, previous) << t;
      const double slope = dps / ps;
      if (previous > 0) {
        const double rise = 0.5 * step * (slope + previousSlope);
        ASSERT_NEAR(std::log(ps / previous), rise, 0.01 * rise + 1e-9) << t;
      }
      previous = ps;
      previousSlope = slope;
    }
  }
}

// Published values at 25 C; the tolerance is the correlations' accuracy.
TEST(PropcoreProperties, MatchPublishedValuesAt25C) {
  using Fn = Status (*)(const Mixture&, double, const double*, double&, Gradient*);
  const struct {
    const char* component;
    Fn property;
    double expected;
    double tolerance;  // relative
  } cases[] = {
      {"water", LiquidMassDensity, 997.0, 0.01},     {"ethanol", LiquidMassDensity, 785.1, 0.01},
      {"benzene", LiquidMassDensity, 873.6, 0.01},   {"n-hexane", LiquidMassDensity, 654.8, 0.01},
      {"water", LiquidHeatCapacity, 75.3, 0.01},     {"ethanol", LiquidHeatCapacity, 112.4, 0.02},
      {"water", VaporHeatCapacity, 33.58, 0.01},     {"benzene", VaporHeatCapacity, 82.4, 0.02},
      {"water", LiquidViscosity, 0.890, 0.04},       {"ethanol", LiquidViscosity, 1.074, 0.04},
      {"toluene", LiquidViscosity, 0.560, 0.04},     {"nitrogen", VaporViscosity, 0.0178, 0.03},
      {"water", LiquidConductivity, 0.607, 0.02},    {"acetone", LiquidConductivity, 0.161, 0.03},
      {"water", SurfaceTension, 0.0720, 0.02},       {"benzene", SurfaceTension, 0.0282, 0.02},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.component);
    const Mixture m = Make({c.component});
    const double x = 1.0;
    double v = 0;
    ASSERT_EQ(c.property(m, 25.0, &x, v, nullptr), kOk);
    EXPECT_NEAR(v, c.expected, c.tolerance * c.expected);
  }
}

TEST(PropcoreEnthalpy, StandsOnHeatsOfFormationAndVaporisation) {
  const Mixture m = Make({"ethanol", "methanol", "1-propanol", "water"});
  const double eye[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  // At 25 C the vapour enthalpy is the heat of formation (kJ/mol = 1e-3 GJ/kmol).
  for (int i = 0; i < 4; ++i) {
    double h = 0;
    ASSERT_EQ(VaporEnthalpy(m, 25.0, eye[i], h), kOk);
    EXPECT_NEAR(h, m.Component(i).hf / 1000.0, 1e-12);
  }
  // Ethanol + methanol -> 1-propanol + water: the heat of reaction is the
  // difference of formation enthalpies, not about zero.
  const double nu[4] = {-1, -1, 1, 1};
  auto reaction = [&](double t) {
    double h = 0;
    EXPECT_EQ(VaporEnthalpy(m, t, nu, h), kOk);
    return h;
  };
  EXPECT_NEAR(reaction(25.0), (-255.20 - 241.818 + 234.95 + 200.94) / 1000.0, 1e-9);
  // Away from 25 C the vapour enthalpy follows its heat capacity (trapezoid).
  const int steps = 2000;
  double integral = 0;
  for (int k = 0; k < steps; ++k) {
    const double t0 = 25.0 + 175.0 * k / steps, t1 = 25.0 + 175.0 * (k + 1) / steps;
    double c0 = 0, c1 = 0;
    VaporHeatCapacity(m, t0, nu, c0);
    VaporHeatCapacity(m, t1, nu, c1);
    integral += 0.5 * (c0 + c1) * (t1 - t0) * 1e-6;
  }
  EXPECT_NEAR(reaction(200.0) - reaction(25.0), integral, 1e-8);
  // Water's liquid lies its heat of vaporisation (40.66 kJ/mol at 100 C) below its vapour.
  double hv = 0, hl = 0;
  VaporEnthalpy(m, 100.0, eye[3], hv);
  LiquidEnthalpy(m, 100.0, eye[3], hl);
  EXPECT_NEAR(hv - hl, 0.04066, 2e-5);
}

// The liquid's heat capacity is the temperature slope of its enthalpy: a pot
// heated at Q warms at Q / (M Cp). Every component of the databank alone, and
// mixtures whose enthalpy slope once missed Cp by 1 to 24 %.
TEST(PropcoreEnthalpy, LiquidSlopeIsTheLiquidHeatCapacity) {
  std::vector<std::vector<std::string>> lists;
  for (const ComponentData& c : Databank()) lists.push_back({c.name});
  for (const auto& [a, b] : {std::pair{"2-PROPANOL", "WATER"}, {"ETHYL ACETATE", "ETHANOL"}, {"METHANOL", "WATER"},
                             {"CYCLOHEXANE", "TOLUENE"}, {"N-HEXANE", "N-HEPTANE"}})
    lists.push_back({a, b});
  lists.push_back({"ACETONE", "METHANOL", "WATER"});
  for (const auto& names : lists) {
    const Mixture m = Make(names);
    const size_t n = names.size();
    for (double t : {25.0, 60.0, 100.0}) {
      for (double lead : {1.0, 0.3}) {
        if (n == 1 && lead != 1.0) continue;
        std::vector<double> x(n, (1.0 - lead) / std::max<double>(1.0, static_cast<double>(n - 1)));
        x[0] = n == 1 ? 1.0 : lead;
        SCOPED_TRACE(names[0] + (n > 1 ? " +" + std::to_string(n - 1) : "") + " at " + std::to_string(t) +
                     " C, x0 " + std::to_string(x[0]));
        const double h = 0.01;
        double up = 0, down = 0, cp = 0;
        ASSERT_EQ(LiquidEnthalpy(m, t + h, x.data(), up), kOk);
        ASSERT_EQ(LiquidEnthalpy(m, t - h, x.data(), down), kOk);
        ASSERT_EQ(LiquidHeatCapacity(m, t, x.data(), cp), kOk);
        const double slope = (up - down) / (2 * h) * 1e6;  // GJ/kmol/K to kJ/kmol/K
        EXPECT_NEAR(slope, cp, 1e-4 * cp);
      }
    }
  }
}

TEST(PropcoreGibbs, IsTheFormationValueAt25CAndObeysGibbsHelmholtz) {
  const Mixture m = Make({"water", "benzene", "nitrogen", "acetone"});
  std::vector<double> g(4), gp(4), gm(4);
  ASSERT_EQ(IdealGasGibbs(m, 25.0, g.data()), kOk);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(g[i], m.Component(i).gf / 1000.0, 1e-12);
  // d(G/T)/dT = -H/T^2 with H the vapour enthalpy.
  const double t = 150.0, tk = t + kCtoK, step = 0.01;
  IdealGasGibbs(m, t + step, gp.data());
  IdealGasGibbs(m, t - step, gm.data());
  for (int i = 0; i < 4; ++i) {
    std::vector<double> x(4, 0.0);
    x[i] = 1;
    double h = 0;
    VaporEnthalpy(m, t, x.data(), h);
    const double slope = (gp[i] / (tk + step) - gm[i] / (tk - step)) / (2 * step);
    EXPECT_NEAR(slope, -h / (tk * tk), 1e-9) << m.Component(i).name;
  }
}

// The scalar properties of a phase at T and a composition.
using ScalarProperty = Status (*)(const Mixture&, double, const double*, double&, Gradient*);
const struct {
  const char* name;
  ScalarProperty property;
} kScalarProperties[] = {
    {"vapour enthalpy", VaporEnthalpy},  {"liquid enthalpy", LiquidEnthalpy},
    {"liquid density", LiquidMolarDensity}, {"liquid mass density", LiquidMassDensity},
    {"liquid Cp", LiquidHeatCapacity},   {"vapour Cp", VaporHeatCapacity},
    {"conductivity", LiquidConductivity}, {"liquid viscosity", LiquidViscosity},
    {"vapour viscosity", VaporViscosity}, {"surface tension", SurfaceTension},
};

// Gradients of every scalar property against central differences, at a
// three-component liquid or vapour.
TEST(PropcoreProperties, GradientsMatchFiniteDifferences) {
  const Mixture m = Make({"ethanol", "water", "benzene"});
  const double t = 55.0;
  const std::vector<double> x{0.3, 0.5, 0.2};
  for (const auto& c : kScalarProperties) {
    SCOPED_TRACE(c.name);
    double v = 0;
    Gradient g;
    ASSERT_EQ(c.property(m, t, x.data(), v, &g), kOk);
    ASSERT_EQ(g.dx.size(), 3u);
    auto at = [&](double tt, const std::vector<double>& xx) {
      double r = 0;
      EXPECT_EQ(c.property(m, tt, xx.data(), r, nullptr), kOk);
      return r;
    };
    const double h = 1e-4;
    EXPECT_NEAR(g.dT, (at(t + h, x) - at(t - h, x)) / (2 * h), 1e-6 * std::fabs(v) + 1e-12);
    for (int k = 0; k < 3; ++k) {
      std::vector<double> up = x, down = x;
      up[k] += h;
      down[k] -= h;
      EXPECT_NEAR(g.dx[k], (at(t, up) - at(t, down)) / (2 * h), 1e-6 * std::fabs(v) + 1e-12) << k;
    }
  }
  double rho = 0;
  Gradient g;
  ASSERT_EQ(VaporMolarDensity(m, t, 2.0, rho, &g), kOk);
  EXPECT_DOUBLE_EQ(rho, 2.0 / (kRgas * (t + kCtoK)));
  EXPECT_DOUBLE_EQ(g.dP, rho / 2.0);
  EXPECT_NEAR(g.dT, -rho / (t + kCtoK), 1e-15);
}

// A mixture's properties are those of its normalised composition: fractions
// given in the right ratio but summing to 2 or to 0.5 describe the same
// liquid, so a stream fixed by its concentrations C = x rho has one solution.
TEST(PropcoreProperties, AreEvaluatedAtTheNormalisedComposition) {
  const Mixture m = Make({"benzene", "toluene"});
  const double x[2] = {0.6, 0.4}, twice[2] = {1.2, 0.8}, half[2] = {0.3, 0.2};
  for (const auto& c : kScalarProperties) {
    SCOPED_TRACE(c.name);
    double v = 0, v2 = 0, vh = 0;
    ASSERT_EQ(c.property(m, 25.0, x, v, nullptr), kOk);
    ASSERT_EQ(c.property(m, 25.0, twice, v2, nullptr), kOk);
    ASSERT_EQ(c.property(m, 25.0, half, vh, nullptr), kOk);
    EXPECT_NEAR(v2, v, 1e-12 * std::fabs(v));
    EXPECT_NEAR(vh, v, 1e-12 * std::fabs(v));
  }
  // By hand: 1 / (0.6 / 11.176126 + 0.4 / 9.376264), the pure molar densities
  // of benzene and toluene at 25 C mixed ideally.
  double rho = 0, mw = 0;
  ASSERT_EQ(LiquidMolarDensity(m, 25.0, twice, rho), kOk);
  EXPECT_NEAR(rho, 10.379174, 1e-6 * 10.379174);
  ASSERT_EQ(MolarWeight(m, half, mw), kOk);
  EXPECT_NEAR(mw, 0.6 * 78.114 + 0.4 * 92.141, 1e-9);
}

TEST(PropcoreProperties, RejectInputsThatWouldGiveNoNumber) {
  const Mixture m = Make({"water", "ethanol"});
  const double nan = std::nan("");
  const double good[2] = {0.5, 0.5}, bad[2] = {0.5, nan}, none[2] = {0, 0};
  double v = 0;
  EXPECT_EQ(LiquidEnthalpy(m, nan, good, v), kBadInput);
  EXPECT_EQ(LiquidEnthalpy(m, 25, bad, v), kBadInput);
  EXPECT_EQ(LiquidMolarDensity(m, 25, none, v), kBadInput);
  EXPECT_EQ(VaporMolarDensity(m, 25, 0.0, v), kBadInput);
  double gamma[2];
  EXPECT_EQ(ActivityCoefficients(m, 25, none, gamma), kBadInput);
}

}  // namespace
}  // namespace propcore
