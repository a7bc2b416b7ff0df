// The steam models: saturation pressure and temperature against steam-table
// values and the correlation's closed form, the branches of the run-time IF,
// the "Initialize" scripts, and the latent-heat polynomials.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "media_fixture.h"
#include "properties/steamlatentheat.h"
#include "properties/steamptot.h"
#include "properties/steamttop.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class SteamTest : public MediaTest {};

// Saturation pressure at a fixed temperature; the bar values of the
// correlation exp(f(T)) in N/m2, worked by hand, and beyond its range ln p
// scaled with the absolute temperature.
TEST_F(SteamTest, SaturationPressureFollowsTheCorrelationAndItsExtrapolation) {
  struct Case {
    std::vector<std::string> settings;
    double p;  // bar
    const char* what;
  } cases[] = {
      {{"T=100"}, 1.0126056, "normal boiling point; steam tables 1.01418 bar"},
      {{"T=0.01", "P=0.006"}, 610.563e-5, "triple point, first branch"},
      {{"T=0.01", "P=0.006", "TMIN=273"}, 610.563e-5, "triple point, third branch"},
      {{"T=373.98"}, 219.396, "critical point, second branch"},
      {{"T=373.98", "TMAX=700"}, 219.396, "critical point, third branch"},
      {{"T=-23.15", "P=0.003"}, 354.4384e-5, "250 K: f(273.16) scaled by 250/273.16"},
  };
  for (const auto& c : cases) {
    auto& m = SolveAs<QL_STEAMTTOP>("STEAMTTOP", c.settings);
    EXPECT_NEAR(m.P.Real(), c.p, 2e-6 * c.p) << c.what;
    EXPECT_NEAR(m.TABS.Real(), m.T.Real() + 273.15, 1e-9) << c.what;
  }
  auto& m = SolveAs<QL_STEAMTTOP>("STEAMTTOP", {"T=100"});
  EXPECT_NEAR(m.P.Real(), 1.01418, 0.002 * 1.01418);
  auto& cold = SolveAs<QL_STEAMTTOP>("STEAMTTOP", {"T=-23.15", "P=0.003"});
  EXPECT_NEAR(std::log(100000.0 * cold.P.Real()), 5.87053, 1e-5);
}

TEST_F(SteamTest, SaturationTemperatureAtAFixedPressure) {
  auto& m = SolveAs<QL_STEAMPTOT>("STEAMPTOT", {"P=1.01325"});
  EXPECT_NEAR(m.TABS.Real(), 373.1678, 1e-4);
  EXPECT_NEAR(m.T.Real(), 100.0178, 1e-4);
  EXPECT_EQ(m.P.SPEC().fv(), QL_SpecFixed);
  // Above the critical pressure the second branch holds:
  // TABS = TMAX ln(p) / ln(219.396 bar in N/m2).
  auto& high = SolveAs<QL_STEAMPTOT>("STEAMPTOT", {"P=250"});
  EXPECT_NEAR(high.TABS.Real(), 647.13 * std::log(2.5e7) / std::log(219.396e5), 1e-3);
}

// Low pressures start from a nearby value, as the "Initialize" script gives
// them: from 1 bar the first Newton step would fall below the floor.
// The floor of 10 N/m2: below it the left side no longer depends on P, so the
// equation holds at the one temperature where f reaches ln 10, about 98.06 K.
TEST_F(SteamTest, PressureFloorMakesTheLogarithmConstant) {
  auto residual = Residuals("STEAMTTOP", {"T=-175.09", "TABS=98.06", "P=1e-9"});
  ASSERT_EQ(residual.size(), 2u);
  EXPECT_NEAR(residual[1], 0.0, 1e-3);
  auto higher = Residuals("STEAMTTOP", {"T=-175.09", "TABS=98.06", "P=1e-12"});
  EXPECT_DOUBLE_EQ(higher[1], residual[1]);
}

TEST_F(SteamTest, TreesFollowTheCorrelation) {
  auto& m = Build("STEAMTTOP");
  RunEquations(m);
  const std::string f = "(+ (+ C1 (/ C2 (+ @ C3))) (+ (+ (* C4 @) (* C5 (ln @))) (* C6 (^ @ C7))))";
  auto with = [&](const std::string& x) {
    std::string s = f;
    for (size_t k; (k = s.find('@')) != std::string::npos;) s.replace(k, 1, x);
    return s;
  };
  const std::string lhs = "(ln (max (* 100000.0 P) 10))";
  EXPECT_THAT(QL_RenderTrees(m),
              ElementsAre("eq 0 QL_Eqn1 g117: (- TABS (+ T C_TO_K))",
                          "eq 1 QL_Eqn2 g118: (- " + lhs + " (/ (* " + with("TMIN") + " TABS) TMIN))", "conditional",
                          "if QL_If1 first=1 pos=1: (<= TABS TMIN)",
                          "eq 1 QL_Eqn3 g118: (- " + lhs + " (/ (* " + with("TMAX") + " TABS) TMAX))", "conditional",
                          "if QL_If2 first=1 pos=2: (>= TABS TMAX)",
                          "eq 1 QL_Eqn4 g118: (- " + lhs + " " + with("TABS") + ")", "conditional", "conditional"));
  EXPECT_THAT(QL_RenderIncidence(m),
              ElementsAre("g117: TABS T C_TO_K", "g118: P C1 C2 TMIN C3 C4 TMIN C5 TMIN C6 TMIN C7 TABS TMIN",
                          "conditional", "g118: P C1 C2 TMAX C3 C4 TMAX C5 TMAX C6 TMAX C7 TABS TMAX", "conditional",
                          "g118: P C1 C2 TABS C3 C4 TABS C5 TABS C6 TABS C7", "conditional", "conditional"));
  EXPECT_EQ(QL_CheckAgreement(m), "");
  EXPECT_EQ(m.SetUpEquations(), 2);

  auto& p = Build("STEAMPTOT");
  RunEquations(p);
  auto trees = QL_RenderTrees(p);
  EXPECT_EQ(trees[0], "eq 0 QL_Eqn1 g115: (- TABS (+ T C_TO_K))");
  EXPECT_THAT(trees[1], HasSubstr("QL_Eqn2 g116:"));
  EXPECT_EQ(p.SetUpEquations(), 2);
}

TEST_F(SteamTest, RegistrationAndAssignments) {
  const std::vector<std::string> names = {
      "C_TO_K own 0 none", "T own 0 \"Temperature\"", "TABS own 0 \"Absolute temperature\"", "P own 0 \"Pressure\"",
      "C1 own 0 none",     "C2 own 0 none",           "C3 own 0 none",
      "C4 own 0 none",     "C5 own 0 none",           "C6 own 0 none",
      "C7 own 0 none",     "TMIN own 0 none",         "TMAX own 0 none"};
  for (const char* type : {"STEAMTTOP", "STEAMPTOT"}) {
    auto& m = Build(type);
    auto lines = QL_RenderRegistrations(m);
    ASSERT_GE(lines.size(), names.size()) << type;
    EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(names.size()), lines.end()), names) << type;
  }
  auto& t = SolveAs<QL_STEAMTTOP>("STEAMTTOP");
  EXPECT_EQ(t.T.SPEC().fv(), QL_SpecFixed);
  EXPECT_NE(t.P.SPEC().fv(), QL_SpecFixed);
  EXPECT_DOUBLE_EQ(t.C_TO_K.Real(), 273.15);
  EXPECT_DOUBLE_EQ(t.C2.Real(), -7258.2);
  EXPECT_DOUBLE_EQ(t.C6.Real(), 4.1653e-6);
  EXPECT_DOUBLE_EQ(t.TMAX.Real(), 647.13);
  EXPECT_STREQ(t.QL_DefaultDESCRIPTION(), "Model STEAMTTOP\tV12");
}

std::string Utf8(const char16_t* s) {
  std::string out;
  for (; s && *s; ++s) out += static_cast<char>(*s);
  return out;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t k; (k = text.find('\n', start)) != std::string::npos; start = k + 1)
    lines.push_back(text.substr(start, k - start));
  return lines;
}

TEST_F(SteamTest, InitializeScriptsAreCarriedAsText) {
  QL_STEAMTTOP ttop;
  QL_STEAMPTOT ptot;
  for (const char16_t* name : {u"Initialize", u"initialize", u"INITIALIZE"}) {
    const char16_t* t = ttop.Script(name, 0);
    const char16_t* p = ptot.Script(name, 0);
    ASSERT_NE(t, nullptr);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::char_traits<char16_t>::length(t), 697u);
    EXPECT_EQ(std::char_traits<char16_t>::length(p), 195u);
  }
  for (const char16_t* other : {u"Initialise", u"", u"Initialize "}) {
    EXPECT_EQ(ttop.Script(other, 0), nullptr);
    EXPECT_EQ(ptot.Script(other, 0), nullptr);
  }
  EXPECT_EQ(ttop.Script(nullptr, 0), nullptr);

  std::string text = Utf8(ttop.Script(u"Initialize", 0));
  ASSERT_EQ(text.back(), '\n');
  auto lines = Lines(text);
  ASSERT_EQ(lines.size(), 29u);
  EXPECT_EQ(lines[0], "' Initialize controller parameters using steady state values");
  EXPECT_EQ(lines[2], "");
  // Without an input variable T falls back to its own value.
  EXPECT_EQ(lines[14], "In1 = T.value(\"K\")  ' Default value in case not connected and next statement fails");
  EXPECT_EQ(lines[16], "T.value(\"K\")  = In1");
  EXPECT_EQ(lines[18], " P1 = exp((C1 + C2/(Tmin+C3) + C4*Tmin + C5*log(Tmin) + C6*Tmin^C7) * In1/Tmin)");
  EXPECT_EQ(lines[25], "  P1 = 10");
  EXPECT_EQ(lines[27], "P.value(\"N/m2\")  = P1");
  EXPECT_EQ(lines[28], "");

  auto warning = Lines(Utf8(ptot.Script(u"Initialize", 0)));
  ASSERT_EQ(warning.size(), 5u);
  EXPECT_EQ(warning[3], "On Error Resume Next");
  EXPECT_EQ(warning[4], "Application.Msg \"WARNING! SteamPtoT block \" & Name & \" not initialized\"");
  // Both types share the first four lines.
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
            std::vector<std::string>(warning.begin(), warning.begin() + 4));
}

// Latent heat ---------------------------------------------------------------------

TEST_F(SteamTest, LatentHeatFromEitherPolynomial) {
  struct Case {
    std::vector<std::string> settings;
    double lambda;  // MJ/kg
  } cases[] = {
      {{"P.SPEC=fixed"}, 2.2143613},                           // pressure basis at 1.01325 bar
      {{"BASIS=Temperature", "T.SPEC=fixed"}, 2.2552912},      // 100 C; steam tables 2.2565
      {{"BASIS=temperature", "T.SPEC=fixed", "T=0"}, 2.3686183},  // the constant term
      {{"P.SPEC=fixed", "P=1e-30"}, 2.2387732},  // the constant term, at the lowest pressure allowed
  };
  for (const auto& c : cases) {
    auto& m = SolveAs<QL_STEAMLATENTHEAT>("STEAMLATENTHEAT", c.settings);
    EXPECT_NEAR(m.LAMBDA.Real(), c.lambda, 1e-7) << c.settings.back();
  }
  auto& m = SolveAs<QL_STEAMLATENTHEAT>("STEAMLATENTHEAT", {"BASIS=Temperature", "T.SPEC=fixed"});
  EXPECT_NEAR(m.LAMBDA.Real(), 2.2565, 0.001 * 2.2565);
}

TEST_F(SteamTest, LatentHeatBasisDecidesTheEquationAndItsIncidence) {
  auto& p = Build("STEAMLATENTHEAT");
  RunEquations(p);
  EXPECT_THAT(QL_RenderIncidence(p), ElementsAre("g114: LAMBDA P P P P"));
  EXPECT_THAT(QL_RenderTrees(p),
              ElementsAre("eq 0 QL_Eqn2 g114: (- LAMBDA (* 0.001 (+ (- (+ (- 2238.7732 (* 24.516781 P)) (* 0.422821 "
                          "(sqr P))) (* 0.0041797621 (^ P 3))) (* 1.4701015e-05 (^ P 4)))))"));
  auto& t = Build("STEAMLATENTHEAT", {"BASIS=TEMPERATURE"});
  RunEquations(t);
  EXPECT_THAT(QL_RenderIncidence(t), ElementsAre("g114: LAMBDA T T T T"));
  EXPECT_THAT(QL_RenderTrees(t),
              ElementsAre("eq 0 QL_Eqn1 g114: (- LAMBDA (* 0.001 (- (+ (- (+ 2368.6183 (* 0.85562916 T)) (* "
                          "0.028263215 (sqr T))) (* 0.00010112335 (^ T 3))) (* 1.7381222e-07 (^ T 4)))))"));
  EXPECT_THAT(QL_RenderRegistrations(t),
              ElementsAre("ComponentList own 0 none", "BASIS own 0 \"Basis for correlation\"",
                          "T own 0 \"temperature\"", "P own 0 \"Pressure\"",
                          "LAMBDA own 0 \"Latent heat of vaporization\""));
}

TEST_F(SteamTest, LatentHeatRefusesABasisOutsideItsValidSet) {
  std::string error = ErrorOf([&] { Build("STEAMLATENTHEAT", {"BASIS=Enthalpy"}); });
  EXPECT_THAT(error, HasSubstr("BASIS"));
  EXPECT_THAT(error, HasSubstr("Enthalpy"));
  // A value that reaches the build all the same fails naming BASIS and the value.
  QL_STEAMLATENTHEAT m;
  RunBuildSteps(m);
  m.BASIS.SetDefault(RQValue("Enthalpy"));  // past the check that assignments make
  std::string build;
  try {
    m.SetUpEquations();
  } catch (const QL_FatalError& e) {
    build = e.message;
  }
  EXPECT_THAT(build, HasSubstr("BASIS"));
  EXPECT_THAT(build, HasSubstr("Enthalpy"));
}

}  // namespace
