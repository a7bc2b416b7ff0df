// The salts of the property core: their solutions' properties against
// published values, their heats of solution, and their staying in the liquid.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "aqueous.h"
#include "propcore_support.h"

namespace propcore {
namespace {

// Saturated solutions at 25 C: sodium chloride 26.45 mass% (x = 0.0998),
// potassium chloride 26.22 mass% (x = 0.0791).
TEST(PropcoreSalts, SaturatedSolutionsHaveTheirPublishedProperties) {
  const struct {
    const char* salt;
    double x;
    double density, viscosity, tension;  // kg/m3, cP, N/m
  } cases[] = {
      {"NaCl", 0.0998, 1197.0, 1.9, 0.082},
      {"KCl", 0.0791, 1174.0, 1.0, 0.079},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.salt);
    const Mixture m = Make({"water", c.salt});
    const double x[] = {1.0 - c.x, c.x};
    double rho = 0, mu = 0, sigma = 0;
    ASSERT_EQ(LiquidMassDensity(m, 25.0, x, rho), kOk);
    ASSERT_EQ(LiquidViscosity(m, 25.0, x, mu), kOk);
    ASSERT_EQ(SurfaceTension(m, 25.0, x, sigma), kOk);
    EXPECT_NEAR(rho, c.density, 0.02 * c.density);
    EXPECT_NEAR(mu, c.viscosity, 0.05 * c.viscosity);
    EXPECT_NEAR(sigma, c.tension, 0.02 * c.tension);
  }
}

// Dissolving the crystal takes its heat of solution at infinite dilution:
// 3.88 kJ/mol for sodium chloride, 17.15 for potassium chloride (published:
// 3.88 and 17.22).
TEST(PropcoreSalts, DissolvingTakesTheHeatOfSolution) {
  const Mixture m = Make({"NACL", "NACL(S)", "KCL", "KCL(S)"});
  const double nacl[] = {1, -1, 0, 0}, kcl[] = {0, 0, 1, -1};
  double h = 0;
  ASSERT_EQ(LiquidEnthalpy(m, 25.0, nacl, h), kOk);
  EXPECT_NEAR(h, 3.88e-3, 1e-9);
  ASSERT_EQ(LiquidEnthalpy(m, 25.0, kcl, h), kOk);
  EXPECT_NEAR(h, 17.15e-3, 1e-9);
}

// A boiling brine leaves its salt in the liquid, and the crystal is not found
// in the liquid's vapour either.
TEST(PropcoreSalts, BoilingBrineKeepsItsSalt) {
  const Mixture m = Make({"water", "NaCl", "NaCl(s)"});
  const double z[] = {0.9, 0.08, 0.02};
  FlashResult r;
  ASSERT_EQ(Flash(m, Phases::kVaporLiquid, FlashSpec::kPV, 1.01325, 0.5, z, r), kOk);
  EXPECT_GT(r.t, 99.0);
  EXPECT_LT(r.y[1] + r.y[2], 1e-12);
  EXPECT_NEAR(r.x1[1], 0.16, 1e-9);
}

}  // namespace
}  // namespace propcore
