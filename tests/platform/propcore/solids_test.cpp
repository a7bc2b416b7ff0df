// The solid phases of the property core: their enthalpies stand on the
// liquid's basis, their volumes add, and components without solid data take
// their liquid's values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "propcore_support.h"
#include "solids.h"

namespace propcore {
namespace {

TEST(PropcoreSolids, MeltWithTheirHeatsOfFusionAndMixWithoutHeatOrVolumeOfMixing) {
  const Mixture m = Make({"WATER", "BENZENE", "ETHANOL"});
  const double water[] = {1, 0, 0}, benzene[] = {0, 1, 0}, ethanol[] = {0, 0, 1};

  // At its melting point a solid lies its published heat of fusion below its
  // liquid: ice 6.01 kJ/mol at 0 C, benzene 9.87 kJ/mol at 5.53 C.
  struct Melt {
    const double* z;
    double t, hfus;
  };
  for (const Melt& c : {Melt{water, 0.0, 6.01}, Melt{benzene, 5.53, 9.87}}) {
    double hl = 0, hs = 0;
    ASSERT_EQ(LiquidEnthalpy(m, c.t, c.z, hl), kOk);
    ASSERT_EQ(SolidEnthalpy(m, c.t, c.z, hs), kOk);
    EXPECT_NEAR(hl - hs, c.hfus * 1e-3, 1e-6) << c.t;
  }

  // Ethanol, which does not freeze at these temperatures, enters as its liquid.
  double hs = 0, hl = 0, rhos = 0, rhol = 0;
  ASSERT_EQ(SolidEnthalpy(m, -10.0, ethanol, hs), kOk);
  ASSERT_EQ(LiquidEnthalpy(m, -10.0, ethanol, hl), kOk);
  EXPECT_DOUBLE_EQ(hs, hl);
  ASSERT_EQ(SolidMassDensity(m, -10.0, ethanol, rhos), kOk);
  ASSERT_EQ(LiquidMassDensity(m, -10.0, ethanol, rhol), kOk);
  EXPECT_DOUBLE_EQ(rhos, rhol);

  // A mixed solid's enthalpy is the mole-weighted sum of its solids'.
  const double z[] = {0.5, 0.3, 0.2};
  double h = 0, hw = 0, hb = 0;
  ASSERT_EQ(SolidEnthalpy(m, -10.0, z, h), kOk);
  ASSERT_EQ(SolidEnthalpy(m, -10.0, water, hw), kOk);
  ASSERT_EQ(SolidEnthalpy(m, -10.0, benzene, hb), kOk);
  EXPECT_NEAR(h, 0.5 * hw + 0.3 * hb + 0.2 * hs, 1e-15);
  // Amounts in the same ratio are the same solid.
  const double amounts[] = {5.0, 3.0, 2.0};
  double ha = 0;
  ASSERT_EQ(SolidEnthalpy(m, -10.0, amounts, ha), kOk);
  EXPECT_NEAR(ha, h, 1e-12 * std::fabs(h));

  // Equal masses of ice (917 kg/m3) and solid benzene (1010 kg/m3) fill the
  // sum of their volumes.
  const double equalMasses[] = {1.0 / 18.015, 1.0 / 78.114, 0.0};
  double rho = 0;
  ASSERT_EQ(SolidMassDensity(m, -10.0, equalMasses, rho), kOk);
  EXPECT_NEAR(rho, 2.0 / (1.0 / 917.0 + 1.0 / 1010.0), 1e-9);
}

TEST(PropcoreSolids, RefuseAnEmptyOrUnreadableSolid) {
  const Mixture m = Make({"WATER", "BENZENE"});
  const double none[] = {0, 0}, nan[] = {std::numeric_limits<double>::quiet_NaN(), 1.0}, ice[] = {1, 0};
  double v = 0;
  EXPECT_EQ(SolidMassDensity(m, 0.0, none, v), kBadInput);
  EXPECT_EQ(SolidMassDensity(m, 0.0, nan, v), kBadInput);
  EXPECT_EQ(SolidEnthalpy(m, 0.0, nan, v), kBadInput);
  EXPECT_EQ(SolidEnthalpy(m, std::numeric_limits<double>::infinity(), ice, v), kBadInput);
  EXPECT_EQ(SolidEnthalpy(m, 0.0, nullptr, v), kBadInput);
}

}  // namespace
}  // namespace propcore
