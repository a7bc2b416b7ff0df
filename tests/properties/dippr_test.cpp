// The DIPPR liquid correlations with published water coefficients against
// hand-worked values (and measured data within the correlations' accuracy),
// their default coefficients, the density's two forms, and the thermal-fluid
// data structure that feeds them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "media_fixture.h"
#include "properties/dipprconductivity.h"
#include "properties/dipprheatcapacity.h"
#include "properties/dipprmassdensity.h"
#include "properties/dipprviscosity.h"
#include "properties/thermalfluidpropstruct.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class DipprTest : public MediaTest {};

// Water at 25 C. The inputs are the medium's temperature, coefficients and
// molar weight, fixed as the enclosing model would give them.
std::vector<std::string> Water(std::vector<std::string> coefficients) {
  std::vector<std::string> s = {"T=25", "T.SPEC=fixed"};
  const char* names[] = {"A=", "B=", "C=", "D=", "E="};
  for (size_t k = 0; k < coefficients.size(); ++k) s.push_back(names[k] + coefficients[k]);
  return s;
}

TEST_F(DipprTest, WaterAt25CFromPublishedCoefficients) {
  auto& mu = SolveAs<QL_DIPPRVISCOSITY>("DIPPRVISCOSITY", Water({"-52.843", "3703.6", "5.866", "-5.879e-29", "10"}));
  EXPECT_NEAR(mu.TK.Real(), 298.15, 1e-9);
  EXPECT_NEAR(mu.MU.Real(), 0.9125308, 1e-6 * 0.9125308);
  EXPECT_NEAR(mu.MU.Real(), 0.890, 0.03 * 0.890);  // measured
  EXPECT_NEAR(mu.MUSI.Real(), 0.9125308e-3, 1e-6 * 0.9125308e-3);

  auto settings = Water({"5.459", "0.30542", "647.13", "0.081"});
  settings.insert(settings.end(), {"THRSWT=105", "MW=18.015"});
  auto& rho = SolveAs<QL_DIPPRMASSDENSITY>("DIPPRMASSDENSITY", settings);
  EXPECT_NEAR(rho.EXPONENT.Real(), 1.9512103, 1e-6);
  EXPECT_NEAR(rho.RHO.Real(), 55.231449, 1e-6 * 55.231449);
  EXPECT_NEAR(rho.RHOM.Real(), 994.99455, 1e-6 * 994.99455);
  EXPECT_NEAR(rho.RHOM.Real(), 997.05, 0.003 * 997.05);  // measured

  settings = Water({"276370", "-2090.1", "8.125", "-0.014116", "9.3701e-6"});
  settings.push_back("MW=18.015");
  auto& cp = SolveAs<QL_DIPPRHEATCAPACITY>("DIPPRHEATCAPACITY", settings);
  EXPECT_NEAR(cp.CP.Real(), 75.384204, 1e-6 * 75.384204);
  EXPECT_NEAR(cp.CPM.Real(), 4.1845242, 1e-6 * 4.1845242);
  EXPECT_NEAR(cp.CP.Real(), 75.33, 0.001 * 75.33);  // measured

  auto& kf = SolveAs<QL_DIPPRCONDUCTIVITY>("DIPPRCONDUCTIVITY", Water({"-0.432", "0.0057255", "-8.078e-6", "1.861e-9", "0"}));
  EXPECT_NEAR(kf.KF.Real(), 0.6062999, 1e-6 * 0.6062999);
  EXPECT_NEAR(kf.KF.Real(), 0.6065, 0.001 * 0.6065);  // measured
}

TEST_F(DipprTest, DefaultCoefficients) {
  // exp(1 + 0/TK + 0 ln TK + 0 TK^0) = e.
  auto& mu = SolveAs<QL_DIPPRVISCOSITY>("DIPPRVISCOSITY", {"T.SPEC=fixed"});
  EXPECT_NEAR(mu.MUSI.Real(), std::exp(1.0), 1e-12);
  EXPECT_NEAR(mu.MU.Real(), 1000 * std::exp(1.0), 1e-9);
  // The argument is capped at 10 before the exponential (MU = 1000 e^10 lies
  // beyond its upper bound, so this is checked on the residuals).
  auto capped = Residuals("DIPPRVISCOSITY", {"T.SPEC=fixed", "A=12"},
                          {"TK=298.15", "MUSI=22026.465794806718", "MU=22026465.794806718"});
  ASSERT_EQ(capped.size(), 3u);
  for (double v : capped) EXPECT_NEAR(v, 0.0, 1e-8);

  // The density polynomial with C = 1 gives RHO = 1 + TK^2, beyond RHO's upper
  // bound, so it is checked on the residuals: TK = 298.15, RHO = 88894.4225.
  auto r = Residuals("DIPPRMASSDENSITY", {"T.SPEC=fixed", "MW=2"}, {"TK=298.15", "RHO=88894.4225", "RHOM=177788.845"});
  ASSERT_EQ(r.size(), 3u);
  for (double v : r) EXPECT_NEAR(v, 0.0, 1e-8);
  auto off = Residuals("DIPPRMASSDENSITY", {"T.SPEC=fixed", "MW=2"}, {"TK=298.15", "RHO=88895.4225", "RHOM=177790.845"});
  EXPECT_NEAR(off[1], 1.0, 1e-8);

  // The 105 form with the default B = 0 is undefined: the evaluation fails
  // naming the equation.
  std::string error = ErrorOf([&] { Solve("DIPPRMASSDENSITY", {"T.SPEC=fixed", "THRSWT=105"}); });
  EXPECT_THAT(error, HasSubstr("QL_Eqn3"));
}

TEST_F(DipprTest, TreesAndCounts) {
  const std::string poly = "(+ (+ A (* B TK)) (+ (+ (* C (sqr TK)) (* D (^ TK 3))) (* E (^ TK 4))))";
  const std::string kelvin = "(- TK (+ 273.15 T))";
  struct Case {
    const char* type;
    std::vector<std::string> settings;
    int count;
    std::vector<std::string> trees;
  } cases[] = {
      {"DIPPRVISCOSITY",
       {},
       3,
       {"eq 0 QL_Eqn1 g127: " + kelvin,
        "eq 1 QL_Eqn2 g128: (- MUSI (exp (min (+ (+ A (/ B TK)) (+ (* C (ln TK)) (* D (^ TK E)))) 10)))",
        "eq 2 QL_Eqn3 g129: (- MU (* 1000.0 MUSI))"}},
      {"DIPPRMASSDENSITY",
       {},
       3,
       {"eq 0 QL_Eqn1 g124: " + kelvin, "eq 1 QL_Eqn2 g125: (- RHO " + poly + ")",
        "eq 2 QL_Eqn5 g126: (- (* RHO MW) RHOM)"}},
      {"DIPPRMASSDENSITY",
       {"THRSWT=0"},
       4,
       {"eq 0 QL_Eqn1 g124: " + kelvin, "eq 1 QL_Eqn3 g125: (- RHO (/ A (^ B EXPONENT)))",
        "eq 2 QL_Eqn4 g125: (- EXPONENT (+ 1 (^ (- 1 (/ TK C)) D)))", "eq 3 QL_Eqn5 g126: (- (* RHO MW) RHOM)"}},
      {"DIPPRHEATCAPACITY",
       {"THRSWT=105"},
       3,
       {"eq 0 QL_Eqn1 g121: " + kelvin, "eq 1 QL_Eqn2 g122: (- (* 1000 CP) " + poly + ")",
        "eq 2 QL_Eqn3 g123: (- CP (* CPM MW))"}},
      {"DIPPRCONDUCTIVITY",
       {"TRNSWT=7"},
       2,
       {"eq 0 QL_Eqn1 g119: " + kelvin, "eq 1 QL_Eqn2 g120: (- KF " + poly + ")"}},
      {"DIPPRVISCOSITY", {"TRNSWT=100"}, 3, {}},
  };
  for (const auto& c : cases) {
    auto& m = Build(c.type, c.settings);
    auto run = RunEquations(m);
    EXPECT_EQ(run.setUp, c.count) << c.type;
    EXPECT_EQ(run.jac, c.count) << c.type;
    if (!c.trees.empty()) {
      EXPECT_EQ(QL_RenderTrees(m), c.trees) << c.type;
    }
    EXPECT_EQ(QL_CheckAgreement(m), "") << c.type;
  }
  auto& d = Build("DIPPRMASSDENSITY");
  RunEquations(d);
  EXPECT_THAT(QL_RenderIncidence(d), ElementsAre("g124: TK T", "g125: RHO A B TK C TK D TK E TK", "g126: RHO MW RHOM"));
}

TEST_F(DipprTest, RegistrationAndDefaults) {
  const std::vector<std::string> head = {
      "ComponentList own 0 none",
      "A own 0 \"DIPPR equation parameter A\"",
      "B own 0 \"DIPPR equation parameter B\"",
      "C own 0 \"DIPPR equation parameter C\"",
      "D own 0 \"DIPPR equation parameter D\"",
      "E own 0 \"DIPPR equation parameter E\""};
  const std::string t = "T own 0 \"System Temperature\"", tk = "TK own 0 \"System Temperature in Kelvin\"";
  struct Case {
    const char* type;
    std::vector<std::string> rest;
    double c;
    const char* number;
    int value;
  } cases[] = {
      {"DIPPRVISCOSITY",
       {t, tk, "MUSI own 0 \" Liquid viscosity in SI units\"", "MU own 0 \" Liquid viscosity\"", "TRNSWT own 0 none"},
       0, "TRNSWT", 101},
      {"DIPPRMASSDENSITY",
       {"THRSWT own 0 \"DIPPR equation number\"", t, tk, "MW own 0 \"Thermal Fluid molecular weight\"",
        "RHO own 0 \"DIPPR Liquid molar density\"", "RHOM own 0 \"DIPPR Liquid mass density\"",
        "EXPONENT own 0 none"},
       1, "THRSWT", 100},
      {"DIPPRHEATCAPACITY",
       {t, tk, "MW own 0 \"Thermal Fluid molecular weight\"", "CP own 0 \"Molar heat capacity\"",
        "CPM own 0 \"Mass heat capacity\"", "THRSWT own 0 none"},
       0, "THRSWT", 100},
      {"DIPPRCONDUCTIVITY", {t, tk, "KF own 0 \"Liquid thermal conductivity\"", "TRNSWT own 0 none"}, 0, "TRNSWT", 100},
  };
  for (const auto& c : cases) {
    auto& m = Build(c.type);
    auto expected = head;
    expected.insert(expected.end(), c.rest.begin(), c.rest.end());
    EXPECT_EQ(QL_RenderRegistrations(m), expected) << c.type;
    auto value = [&](const char* name) { return dynamic_cast<QL_VarParam*>(m.FindProperty(name))->Real(); };
    EXPECT_EQ(value("A"), 1.0) << c.type;
    EXPECT_EQ(value("B"), 0.0) << c.type;
    EXPECT_EQ(value("C"), c.c) << c.type;
    EXPECT_EQ(value(c.number), c.value) << c.type;
  }
}

TEST_F(DipprTest, ThermalFluidStructureHoldsDataOnly) {
  auto& s = Build("THERMALFLUIDPROPSTRUCT");
  auto lines = QL_RenderRegistrations(s);
  ASSERT_EQ(lines.size(), 34u);
  EXPECT_EQ(lines[1], "CPLDIP_A own 0 none");
  EXPECT_EQ(lines[7], "CPLDIP_TUPPER own 0 none");
  EXPECT_EQ(lines[8], "DNLDIP_A own 0 none");
  EXPECT_EQ(lines[15], "KLDIP_A own 0 none");
  EXPECT_EQ(lines[22], "MULDIP_A own 0 none");
  EXPECT_EQ(lines[28], "MULDIP_TUPPER own 0 none");
  EXPECT_THAT(std::vector<std::string>(lines.begin() + 29, lines.end()),
              ElementsAre("MW own 0 none", "THRSWT_RHOL own 0 none", "THRSWT_CPL own 0 none",
                          "TRNSWT_VISL own 0 none", "TRNSWT_KL own 0 none"));
  auto& t = dynamic_cast<QL_THERMALFLUIDPROPSTRUCT&>(s);
  EXPECT_DOUBLE_EQ(t.MW.Real(), 18.0);
  EXPECT_EQ(RunEquations(s).setUp, 0);
  EXPECT_STREQ(s.QL_DefaultDESCRIPTION(), "Structure THERMALFLUIDPROPSTRUCT\tV12");
}

}  // namespace
