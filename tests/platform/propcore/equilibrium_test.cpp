// Activity coefficients, K-values, fugacity coefficients and the numeric
// Jacobian of the property core.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "propcore_support.h"

namespace propcore {
namespace {

// The binary NRTL equations written out for ethanol (1) and water (2).
TEST(PropcoreActivity, BinaryMatchesTheNrtlEquations) {
  const Mixture m = Make({"ethanol", "water"});
  const double t = 70.0, tk = t + kCtoK, x1 = 0.35, x2 = 0.65;
  const double t12 = -0.8009 + 246.18 / tk, t21 = 3.4578 - 586.0809 / tk;
  const double g12 = std::exp(-0.3 * t12), g21 = std::exp(-0.3 * t21);
  const double lng1 = x2 * x2 * (t21 * std::pow(g21 / (x1 + x2 * g21), 2) + t12 * g12 / std::pow(x2 + x1 * g12, 2));
  const double lng2 = x1 * x1 * (t12 * std::pow(g12 / (x2 + x1 * g12), 2) + t21 * g21 / std::pow(x1 + x2 * g21, 2));
  const double x[2] = {x1, x2};
  double gamma[2];
  ASSERT_EQ(ActivityCoefficients(m, t, x, gamma), kOk);
  EXPECT_NEAR(std::log(gamma[0]), lng1, 1e-12);
  EXPECT_NEAR(std::log(gamma[1]), lng2, 1e-12);
}

// Gibbs-Duhem: sum_i x_i d ln gamma_i / dx_k = 0; the derivatives also match
// differences of ln gamma, in a four-component liquid with several binaries.
TEST(PropcoreActivity, DerivativesAreConsistent) {
  const Mixture m = Make({"water", "ethanol", "n-hexane", "acetone"});
  const int n = 4;
  const std::vector<double> x{0.4, 0.25, 0.15, 0.2};
  const double t = 45.0;
  std::vector<double> gamma(n), dx(n * n), dt(n);
  ASSERT_EQ(ActivityCoefficients(m, t, x.data(), gamma.data(), dx.data(), dt.data()), kOk);
  for (int k = 0; k < n; ++k) {
    double gd = 0;
    for (int i = 0; i < n; ++i) gd += x[i] * dx[i * n + k];
    EXPECT_NEAR(gd, 0.0, 1e-12) << k;
  }
  auto lng = [&](double tt, const std::vector<double>& xx, int i) {
    std::vector<double> g(n);
    EXPECT_EQ(ActivityCoefficients(m, tt, xx.data(), g.data()), kOk);
    return std::log(g[i]);
  };
  const double h = 1e-6;
  for (int i = 0; i < n; ++i) {
    EXPECT_NEAR(dt[i], (lng(t + h * 100, x, i) - lng(t - h * 100, x, i)) / (200 * h), 1e-7);
    for (int k = 0; k < n; ++k) {
      std::vector<double> up = x, down = x;
      up[k] += h;
      down[k] -= h;
      EXPECT_NEAR(dx[i * n + k], (lng(t, up, i) - lng(t, down, i)) / (2 * h), 1e-6) << i << "," << k;
    }
  }
}

TEST(PropcoreKValues, AreGammaPsatOverPWithTheirJacobian) {
  const Mixture m = Make({"methanol", "water", "nitrogen"});
  const int n = 3;
  const std::vector<double> x{0.3, 0.69, 0.01};
  const double t = 60.0, p = 1.2;
  std::vector<double> k(n), jac(n * (n + 2)), gamma(n), psat(n);
  ASSERT_EQ(KValues(m, t, p, x.data(), k.data(), jac.data()), kOk);
  ActivityCoefficients(m, t, x.data(), gamma.data());
  VaporPressures(m, t, psat.data());
  for (int i = 0; i < n; ++i) EXPECT_NEAR(k[i], gamma[i] * psat[i] / p, 1e-12 * k[i]);

  std::vector<double> in{t, p, x[0], x[1], x[2]}, numeric(n * (n + 2));
  auto f = [&](const double* v, double* out) { return KValues(m, v[0], v[1], v + 2, out); };
  ASSERT_EQ(NumericJacobian(f, in, n, numeric.data()), kOk);
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n + 2; ++c)
      EXPECT_NEAR(jac[r * (n + 2) + c], numeric[r * (n + 2) + c], 1e-5 * std::fabs(k[r])) << r << "," << c;
}

TEST(PropcoreFugacity, CapsTheLiquidsAndLeavesTheIdealGasAtOne) {
  const Mixture m = Make({"nitrogen", "water"});
  const double x[2] = {0.01, 0.99};
  double phi[2], jac[2 * 4];
  // Nitrogen far above its critical point at a low pressure: capped.
  ASSERT_EQ(LiquidFugacityCoefficients(m, 25.0, 1e-4, x, phi, jac), kOk);
  EXPECT_EQ(phi[0], kFugacityCap);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(jac[c], 0.0);
  double psat[2];
  VaporPressures(m, 25.0, psat);
  EXPECT_GT(psat[0] / 1e-4, kFugacityCap);
  EXPECT_LT(phi[1], kFugacityCap);
  ASSERT_EQ(VaporFugacityCoefficients(m, 25.0, 1.0, x, phi), kOk);
  EXPECT_EQ(phi[0], 1.0);
  EXPECT_EQ(phi[1], 1.0);
}

TEST(PropcoreKValues, FreeWaterFormsTakeTheWaterAtInfiniteDilutionWithoutIt) {
  const Mixture wet = Make({"toluene", "water"});
  const double x1[2] = {0.998, 0.002};
  double k1w = 0, k2w = 0, psat[2], gamma[2];
  ASSERT_EQ(FreeWaterKValues(wet, 80.0, 1.0, x1, k1w, k2w), kOk);
  VaporPressures(wet, 80.0, psat);
  ActivityCoefficients(wet, 80.0, x1, gamma);
  EXPECT_NEAR(k2w, psat[1], 1e-12);
  EXPECT_NEAR(k1w, gamma[1] * psat[1], 1e-9 * k1w);
  EXPECT_GT(k1w, 100 * k2w);  // water is far from ideal in toluene

  // Toluene alone: the free water is pure water, and the water in the first
  // liquid is infinitely dilute.
  const Mixture dry = Make({"toluene"});
  const double pure[1] = {1.0}, dilute[2] = {1.0, 0.0};
  ASSERT_EQ(FreeWaterKValues(dry, 80.0, 1.0, pure, k1w, k2w), kOk);
  ActivityCoefficients(wet, 80.0, dilute, gamma);
  EXPECT_NEAR(k2w, psat[1], 1e-12);
  EXPECT_NEAR(k1w, gamma[1] * psat[1], 1e-9 * k1w);
}

TEST(PropcoreKValues, LiquidLiquidJacobianMatchesDifferences) {
  const Mixture m = Make({"1-butanol", "water"});
  const std::vector<double> in{30.0, 0.45, 0.55, 0.02, 0.98};
  double k[2], jac[2 * 5], numeric[2 * 5];
  ASSERT_EQ(LiquidLiquidKValues(m, in[0], &in[1], &in[3], k, jac), kOk);
  auto f = [&](const double* v, double* out) { return LiquidLiquidKValues(m, v[0], v + 1, v + 3, out); };
  ASSERT_EQ(NumericJacobian(f, in, 2, numeric), kOk);
  for (int e = 0; e < 10; ++e) EXPECT_NEAR(jac[e], numeric[e], 1e-5 * std::fabs(k[e / 5])) << e;
}

TEST(PropcoreJacobian, StepsInsideBoundsAndPinsWhatCannotMove) {
  // f = (a^2, a b), with a failure above a = 1: the a column must be one-sided.
  auto f = [](const double* v, double* out) {
    if (v[0] > 1.0) return kBadInput;
    out[0] = v[0] * v[0];
    out[1] = v[0] * v[1];
    return kOk;
  };
  const std::vector<double> in{1.0, 3.0};
  double jac[4];
  ASSERT_EQ(NumericJacobian(f, in, 2, jac), kOk);
  EXPECT_NEAR(jac[0], 2.0, 1e-5);
  EXPECT_NEAR(jac[1], 0.0, 1e-9);
  EXPECT_NEAR(jac[2], 3.0, 1e-5);
  EXPECT_NEAR(jac[3], 1.0, 1e-9);
  // A pinned input (lower == upper) has a zero column, never 0/0.
  const double lower[2] = {0.0, 3.0}, upper[2] = {2.0, 3.0};
  ASSERT_EQ(NumericJacobian(f, in, 2, jac, lower, upper), kOk);
  EXPECT_EQ(jac[1], 0.0);
  EXPECT_EQ(jac[3], 0.0);
  // When every evaluation fails, the failure comes back.
  auto never = [](const double*, double*) { return kNotConverged; };
  EXPECT_EQ(NumericJacobian(never, in, 2, jac), kNotConverged);
}

}  // namespace
}  // namespace propcore
