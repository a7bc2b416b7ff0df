// The property-configuration classes through the template against the tolmex
// stand-in: Gibbs energies, the liquid equilibrium constant, molar weights
// and the solid-solubility configuration of the component list.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "platform/routines/propcore/aqueous.h"
#include "platform/routines/propcore/propcore.h"
#include "platform/routines/tolmex/property_config.h"
#include "procedures/property_config_procs.h"
#include "proc_support.h"

using ::testing::ElementsAre;

namespace {

const std::vector<std::string> kList{"WATER", "TOLUENE", "ETHANOL"};
constexpr double kR = 8.31433;  // kJ/kmol/K

class PropertyConfigTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    SetComponents(kList);
    ASSERT_EQ(propcore::Mixture::Make(kList, mixture_), propcore::kOk);
  }

  // A scalar input and an array input over n elements: T, Z or T, NU.
  template <class P>
  std::vector<double> Outputs(double t, const std::vector<double>& v, int nOut, int* status = nullptr) {
    QL_REALVARIABLE T{true};
    T.SetCurrentValue(t);
    auto in = Variables(v.size()), out = Variables(static_cast<size_t>(nOut));
    for (size_t k = 0; k < v.size(); ++k) in[k].SetCurrentValue(v[k]);
    BuiltCall<P> call;
    Build(
        call,
        [&](QL_DynamicProcExtensions& a) {
          a.AddVarArgument(T);
          Array(a, in);
          if (nOut == 1)
            a.AddVarArgument(out[0]);
          else
            Array(a, out);
        },
        &list_);
    return Negated(Residuals(*call.proc, status));
  }

  static std::deque<QL_REALVARIABLE> Variables(size_t n) {
    std::deque<QL_REALVARIABLE> v;
    for (size_t k = 0; k < n; ++k) v.emplace_back(true);
    return v;
  }
  static void Array(QL_DynamicProcExtensions& a, std::deque<QL_REALVARIABLE>& v) {
    a.BeginVarArgument();
    a.AddArgumentDimension(static_cast<int>(v.size()));
    for (auto& e : v) a.AppendArgumentVar(e);
  }
  // Outputs at 0: what the routine computed is the residual negated.
  static std::vector<double> Negated(std::vector<double> r) {
    for (double& x : r) x = -x;
    return r;
  }

  propcore::Mixture mixture_;
  QL_COMPONENTLISTNAME list_;
};

// Each component's ideal-gas Gibbs energy: its Gibbs energy of formation at
// 25 C, and at other temperatures consistent with its enthalpy through
// d(G/T)/dT = -H/T^2; the composition does not enter.
TEST_F(PropertyConfigTest, GibbsEnergiesAreTheFormationValuesCarriedInTemperature) {
  const auto at25 = Outputs<QLProc_PGIBBS_MOL_IDLGAS>(25.0, {0.2, 0.3, 0.5}, 3);
  EXPECT_NEAR(at25[0], -228.572e-3, 1e-9);
  EXPECT_NEAR(at25[1], 122.29e-3, 1e-9);
  EXPECT_NEAR(at25[2], -167.85e-3, 1e-9);
  EXPECT_EQ(Outputs<QLProc_PGIBBS_MOL_IDLGAS>(25.0, {1.0, 0.0, 0.0}, 3), at25);

  const double t = 120.0, h = 1e-3, tk = t + propcore::kCtoK;
  const auto up = Outputs<QLProc_PGIBBS_MOL_IDLGAS>(t + h, {0.2, 0.3, 0.5}, 3);
  const auto down = Outputs<QLProc_PGIBBS_MOL_IDLGAS>(t - h, {0.2, 0.3, 0.5}, 3);
  for (int i = 0; i < 3; ++i) {
    std::vector<double> pure(3, 0.0);
    pure[static_cast<size_t>(i)] = 1.0;
    double enthalpy = 0;
    ASSERT_EQ(propcore::VaporEnthalpy(mixture_, t, pure.data(), enthalpy), propcore::kOk);
    const double dGoverT = (up[i] / (tk + h) - down[i] / (tk - h)) / (2 * h);
    EXPECT_NEAR(-tk * tk * dGoverT, enthalpy, 1e-7) << kList[static_cast<size_t>(i)];
  }
}

// K of sum nu_i A_i in the liquid on pure-liquid standard states: the
// ideal-gas constant times prod Psat_i^-nu_i, bounded at 1e15 as the calling
// model bounds its other routes.
TEST_F(PropertyConfigTest, LiquidEquilibriumConstantStandsOnPureLiquids) {
  const double t = 60.0, rt = kR * (t + propcore::kCtoK);
  const auto g = Outputs<QLProc_PGIBBS_MOL_IDLGAS>(t, {0.2, 0.3, 0.5}, 3);
  std::vector<double> psat(3);
  ASSERT_EQ(propcore::VaporPressures(mixture_, t, psat.data()), propcore::kOk);
  struct Reaction {
    std::vector<double> nu;
    double k;
  };
  const std::vector<Reaction> reactions{
      {{-1.0, 0.0, 1.0}, std::exp(-(g[2] - g[0]) * 1e6 / rt) * psat[0] / psat[2]},
      // Coefficients that balance the Gibbs energies leave the vapour pressures.
      {{-1.0, 0.0, g[0] / g[2]}, psat[0] / std::pow(psat[2], g[0] / g[2])},
      {{0.0, 0.5, 0.5 * -g[1] / g[2]}, std::pow(psat[2], 0.5 * g[1] / g[2]) / std::sqrt(psat[1])},
      {{0.0, 0.0, 0.0}, 1.0},
      {{0.0, 0.0, 40.0}, 1e15},
  };
  for (const auto& r : reactions) {
    const auto k = Outputs<QLProc_PKEQ_ELEC>(t, r.nu, 1);
    ASSERT_EQ(k.size(), 1u);
    EXPECT_NEAR(k[0], r.k, 1e-10 * r.k) << r.nu[0] << " " << r.nu[1] << " " << r.nu[2];
  }
  const auto tiny = Outputs<QLProc_PKEQ_ELEC>(t, {0.0, 0.0, -40.0}, 1);
  EXPECT_GT(tiny[0], 0.0);
  EXPECT_LT(tiny[0], 1e-290);
}

// Molar weights from the databank; the list holds no crystal, so nothing
// precipitates; the basis is the mole fraction.
TEST_F(PropertyConfigTest, MolarWeightsAndTheSolidConfigurationOfTheList) {
  auto mw = Variables(3), flags = Variables(3), solids = Variables(3);
  QL_REALVARIABLE kbasis{true};
  BuiltCall<QLProc_PMOLWEIGHTS> weights;
  Build(weights, [&](QL_DynamicProcExtensions& a) { Array(a, mw); }, &list_);
  EXPECT_THAT(Negated(Residuals(*weights.proc)), ElementsAre(18.015, 92.141, 46.069));

  for (auto* v : {&flags, &solids})
    for (auto& e : *v) e.SetCurrentValue(7.0);
  kbasis.SetCurrentValue(7.0);
  BuiltCall<QLProc_PSOLID_SOLUBILITY_CONFIG> config;
  Build(
      config,
      [&](QL_DynamicProcExtensions& a) {
        Array(a, flags);
        Array(a, solids);
        a.AddVarArgument(kbasis);
      },
      &list_);
  int status = -1;
  EXPECT_THAT(Residuals(*config.proc, &status), ElementsAre(7.0, 7.0, 7.0, 7.0, 7.0, 7.0, 6.0));
  EXPECT_EQ(status, 0);
}

// A dissolved component precipitates as the crystal named after it, in any
// letter case; a crystal itself, or a component without its crystal, does not.
TEST(PrecipitatedSolid, PairsADissolvedComponentWithItsCrystal) {
  const std::vector<std::string> names{"WATER", "NaCl", "KCL", "NACL(S)", "KCL(S)", "TOLUENE"};
  std::vector<int> solids;
  for (size_t i = 0; i < names.size(); ++i) solids.push_back(tolmex::PrecipitatedSolid(names, i));
  EXPECT_THAT(solids, ElementsAre(-1, 3, 4, -1, -1, -1));
  const std::vector<std::string> noCrystal{"NACL", "WATER"};
  EXPECT_EQ(tolmex::PrecipitatedSolid(noCrystal, 0), -1);
}

// In a brine the dissolved salt precipitates as its crystal, and the
// dissolution's constant is the core's: the salt's activity at saturation.
TEST_F(PropertyConfigTest, ABrinePrecipitatesItsSaltAtTheCoresSolubility) {
  const std::vector<std::string> brine{"WATER", "NACL", "NACL(S)"};
  SetComponents(brine);
  propcore::Mixture m;
  ASSERT_EQ(propcore::Mixture::Make(brine, m), propcore::kOk);
  const double nu[] = {0.0, 1.0, -1.0};
  double lnk = 0;
  ASSERT_EQ(propcore::ElectrolyteLnK(m, 40.0, nu, lnk), propcore::kOk);
  const auto k = Outputs<QLProc_PKEQ_ELEC>(40.0, {0.0, 1.0, -1.0}, 1);
  EXPECT_NEAR(k[0], std::exp(lnk), 1e-12);
  EXPECT_LT(k[0], 0.2);

  auto flags = Variables(3), solids = Variables(3);
  QL_REALVARIABLE kbasis{true};
  BuiltCall<QLProc_PSOLID_SOLUBILITY_CONFIG> config;
  Build(
      config,
      [&](QL_DynamicProcExtensions& a) {
        Array(a, flags);
        Array(a, solids);
        a.AddVarArgument(kbasis);
      },
      &list_);
  EXPECT_THAT(Negated(Residuals(*config.proc)), ElementsAre(0.0, 1.0, 0.0, 0.0, 3.0, 0.0, 1.0));
}

TEST_F(PropertyConfigTest, FailuresReachTheCallerAsAFailureStatus) {
  int status = 0;
  Outputs<QLProc_PGIBBS_MOL_IDLGAS>(60.0, {0.5, 0.5}, 3, &status);
  EXPECT_EQ(status, -1092);  // a composition shorter than the list
  Outputs<QLProc_PKEQ_ELEC>(-300.0, {1.0, 0.0, -1.0}, 1, &status);
  EXPECT_EQ(status, -1104);  // below absolute zero: the core refuses
  Outputs<QLProc_PKEQ_ELEC>(60.0, {1.0, 0.0, -1.0}, 1, &status);
  EXPECT_EQ(status, 0);

  SetComponents({});
  std::deque<QL_REALVARIABLE> none;
  BuiltCall<QLProc_PSOLID_SOLUBILITY_CONFIG> config;
  QL_REALVARIABLE kbasis{true};
  Build(
      config,
      [&](QL_DynamicProcExtensions& a) {
        Array(a, none);
        Array(a, none);
        a.AddVarArgument(kbasis);
      },
      &list_);
  EXPECT_THAT(Residuals(*config.proc, &status), ElementsAre(-12345.0));
  EXPECT_EQ(status, -1091);
  Outputs<QLProc_PKEQ_ELEC>(60.0, {}, 1, &status);
  EXPECT_EQ(status, -1091);
}

}  // namespace
