// A stage whose pressure and holdups come from its own tray hydraulics,
// solved at steady state inside its test parent: the state it shares with
// its internals model, against the tray's closed forms worked by hand and
// against the internals model run alone at the same loads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "column_fixture.h"

namespace {

class StageTrayTest : public StageTest {};

// A 1 m sieve tray: 90 % active area, 2 % holes, a 0.05 m weir of 0.726 D,
// 0.6 m spacing. The stage hands these to its internals model, and the
// model's own test parent reads them by the same names.
std::vector<std::string> SieveTrayData(const std::string& prefix) {
  std::vector<std::string> s = Fixed({{prefix + "D", "1"}, {prefix + "HT", "0.6"}, {prefix + "HW", "0.05"}});
  for (const char* p : {"PCTACTIVE=90", "PCTHOLE=2", "CD=0.8", "LWD=0.726"}) s.push_back(prefix + p);
  return s;
}

// The sieve tray worked by hand at a stage pressure of 1 bar, for a liquid
// of 10 kmol/m3 and 50 kg/kmol (500 kg/m3) leaving over the weir and a vapour
// of 50 kg/kmol and rhoV kmol/m3 coming up through the holes.
struct TrayByHand {
  double level, vl, v, pDiff;
};
TrayByHand SieveTrayByHand(double liquidOut, double vapourIn, double rhoV) {
  const double pi = 3.141593;  // the model's own value of pi
  const double active = 0.0025 * pi * 90, holes = 0.02 * active, weir = 0.726;
  // Francis weir: Q = 0.2104 L crest^1.5, Q in m3/hr, the crest in mm.
  const double q = liquidOut / 10;
  const double level = 0.05 + std::pow(q / (0.2104 * weir), 2.0 / 3.0) / 1000;
  // Dry orifice drop rho u^2 / 2 with u the hole velocity over CD, in bar,
  // plus the clear-liquid head rho_L g level.
  const double u = vapourIn / rhoV / (0.8 * holes) / 3600, rho = 50 * rhoV;
  const double dry = rho * u * u / 2 * 1e-5, head = 500 * 9.80665 * level * 1e-5;
  return {level, active * level, 0.25 * pi * 0.6, dry + head};
}

// A steady "Tray" stage with "Calculated" pressure and holdups at 1 bar: its
// vapour inlet pressure, liquid level and holdups come from its internals.
// Liquid (40 % LIGHT, saturated) comes from above and vapour (60 % LIGHT,
// saturated) from below; a cooling duty condenses duty / 0.03 kmol/hr of it,
// so the flows the tray carries differ from those the stage is given. The
// column would give the vapour's molar weight and density from the stage
// below; here they are fixed to the vapour's: 50 kg/kmol, ideal gas near
// 1 bar and 125 C.
TEST_F(StageTrayTest, ACalculatedTrayStageTakesItsPressureAndHoldupsFromItsInternals) {
  const std::string st = "STAGE[1].";
  const double rhoV = 0.0303;
  struct Case {
    const char* what;
    double liquidIn, vapourIn, duty;
  } cases[] = {
      {"adiabatic", 10, 12, 0},
      {"cooled", 10, 30, -0.06},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const double condensed = -c.duty / 0.03;
    const double liquidOut = c.liquidIn + condensed, vapourOut = c.vapourIn - condensed;
    const TrayByHand hand = SieveTrayByHand(liquidOut, c.vapourIn, rhoV);

    std::vector<std::string> settings = Join({"PRESSUREHOLDUPS=Calculated", st + "INTTYPE=Tray"}, SieveTrayData(st));
    settings = Join(settings, Fixed({{"MWC[LIGHT]", "50"},
                                     {"MWC[HEAVY]", "50"},
                                     {st + "P", "1"},
                                     {st + "DUTY", std::to_string(c.duty)},
                                     {st + "LIQIN.F", std::to_string(c.liquidIn)},
                                     {st + "LIQIN.Z[LIGHT]", "0.4"},
                                     {st + "LIQIN.Z[HEAVY]", "0.6"},
                                     {st + "LIQIN.H", "0"},
                                     {st + "VAPIN.F", std::to_string(c.vapourIn)},
                                     {st + "VAPIN.Z[LIGHT]", "0.6"},
                                     {st + "VAPIN.Z[HEAVY]", "0.4"},
                                     {st + "VAPIN.H", "0.03"},
                                     {st + "VAPIN.T", "125"},
                                     {st + "RHOVIN", std::to_string(rhoV)},
                                     {st + "MWVIN", "50"}}));
    // The tray sets the vapour inlet pressure. It starts above the stage's
    // pressure by more than the clear-liquid head, where the dry-tray
    // balance has its slope, and the level a few mm over the weir.
    for (const char* a : {"VAPIN.P.SPEC=free", "VAPIN.P=1.005", "INTERNALS[1].PV_IN=1.005", "INTERNALS[1].LEVEL=0.055",
                          "INTERNALS[1].LEVELT=0.055", "MC[LIGHT].SPEC=steady", "MC[HEAVY].SPEC=steady",
                          "E.SPEC=steady", "T=120", "X[LIGHT]=0.42", "X[HEAVY]=0.58", "Y[LIGHT]=0.59", "Y[HEAVY]=0.41"})
      settings.push_back(st + a);
    QL_STAGEZW& stage = StageHost({"LIGHT", "HEAVY"}, settings);
    ASSERT_LE(SolveSquare(), 1e-8);

    QL_INTERNALSZW& in = stage.INTERNALS.Find(1);
    const std::pair<QL_VarParam*, QL_VarParam*> tied[] = {
        {&stage.P, &in.P},           {&stage.VL, &in.VL},           {&stage.ML, &in.ML},
        {&stage.V, &in.V},           {&stage.RHOML, &in.RHOML},     {&stage.MWL, &in.MWL},
        {&stage.VAPIN.P, &in.PV_IN}, {&stage.LIQOUT.F, &in.FL_OUT}, {&stage.VAPIN.F, &in.FV_IN}};
    for (const auto& [own, model] : tied) EXPECT_NEAR(R(*own), R(*model), 1e-12) << model->Name();

    // The test components' enthalpies rise by 1e-9 GJ/kmol per K, which
    // moves the flows by less than 1e-6 kmol/hr.
    EXPECT_NEAR(R(stage.LIQOUT.F), liquidOut, 1e-6);
    EXPECT_NEAR(R(stage.FV_OUT), vapourOut, 1e-6);
    EXPECT_NEAR(R(stage.RHOML), 500, 1e-9);
    EXPECT_NEAR(R(in.LEVEL), hand.level, 1e-10);
    EXPECT_NEAR(R(stage.VL), hand.vl, 1e-10);
    EXPECT_NEAR(R(stage.ML), 10 * hand.vl, 1e-9);
    EXPECT_NEAR(R(stage.V), hand.v, 1e-12);
    EXPECT_NEAR(R(in.P_DIFF), hand.pDiff, 1e-10);
    EXPECT_NEAR(R(stage.VAPIN.P), 1 + hand.pDiff, 1e-10);

    // The internals model alone at the loads the stage handed it.
    const double pDiff = R(in.P_DIFF), level = R(in.LEVEL), vl = R(stage.VL);
    std::vector<std::pair<std::string, std::string>> loads;
    for (QL_VarParam* load :
         std::initializer_list<QL_VarParam*>{&in.P, &in.FL_OUT, &in.RHOML, &in.MWL, &in.FV_IN, &in.MWVIN, &in.RHOVIN}) {
      char text[32];
      std::snprintf(text, sizeof text, "%.17g", R(*load));
      loads.emplace_back("INTERNALS[1]." + load->Name(), text);
    }
    std::vector<std::string> alone = Join(SieveTrayData(""), Fixed(loads));
    // Started as the stage was, and with the hole area near its value: from
    // the default of 1 m2 Newton strays onto the flat side of the dry-tray
    // balance at the larger vapour load.
    for (const char* a :
         {"INTERNALS[1].LEVEL=0.055", "INTERNALS[1].LEVELT=0.055", "INTERNALS[1].PV_IN=1.005", "INTERNALS[1].AO=0.014"})
      alone.push_back(a);
    QL_INTERNALSZW& model = static_cast<QL_TESTSTAGE&>(Build("TESTSTAGE", alone)).Internals();
    ASSERT_LE(SolveSquare(), 1e-9);
    EXPECT_NEAR(R(model.P_DIFF), pDiff, 1e-12);
    EXPECT_NEAR(R(model.LEVEL), level, 1e-12);
    EXPECT_NEAR(R(model.VL), vl, 1e-12);
  }
}

}  // namespace
