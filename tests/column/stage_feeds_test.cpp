// The stage's fed streams, its ties to its internals model and its reactions
// inside the test parent: the equations each option adds, and solved states
// of one stage against hand-worked balances of the test components LIGHT and
// HEAVY, the hydraulics' own forms and the first-order reaction's decay.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <map>
#include <set>

#include "column_fixture.h"
#include "frame/exports.h"
#include "host/integrator.h"
#include "host/properties_file.h"
#include "platform/routines/propcore/propcore.h"
#include "stage_host.h"
#include "test_components.h"
#include "tests/host/host_fixture.h"
#include "tests/reactions/rate_fixture.h"

using ::testing::HasSubstr;

namespace {

class StageFeedsTest : public StageTest {
 protected:
  // The parent over the components, its stage connected to the FAB and FON
  // feeds, then the settings, built with its equations.
  // Settings after the reaction sets exist: later, with a build between.
  QL_STAGEZW& Host(const std::vector<std::string>& settings, const std::vector<std::string>& components,
                   const std::vector<std::string>& fab = {}, const std::vector<std::string>& fon = {},
                   const std::vector<std::string>& later = {}) {
    std::vector<std::vector<std::string>> groups = {settings};
    if (!later.empty()) groups.push_back(later);
    return StageHost(components, {},
                     [&](QL_STAGEZW& st) {
                       for (const auto& c : fab) st.FAB.Connect(c.c_str());
                       for (const auto& c : fon) st.FON.Connect(c.c_str());
                     },
                     groups);
  }
  // The stage's equation indices in the group offset.
  int CountIn(int group) {
    const auto declared = Declared(Stage());
    const auto indices = Indices(Stage());
    std::set<int> seen;
    for (size_t k = 0; k < declared.size(); ++k) {
      const std::string& d = declared[k];
      if (std::stoi(d.substr(d.rfind(" g") + 2)) == group) seen.insert(indices[k].second);
    }
    return static_cast<int>(seen.size());
  }
  // The incidence of the stage's first equation of that name: its leaves.
  std::vector<std::string> IncidenceOf(const std::string& name) { return ColumnTest::IncidenceOf(Stage(), name); }
};

// Feed of 10 kmol/hr, z(LIGHT) 0.5, H 0.009 GJ/kmol: with HL 0 and HV 0.03 the
// flash gives VF 0.3, and z = 0.3 y + 0.7 x with y = 2x/(1 + x) gives x.
const double kFeedX = 0.448775;
const double kFeedY = 0.619524;

std::vector<std::string> Feed(const std::string& port) {
  const std::string c = "STAGE[1]." + port + ".CONNECTION[F1].";
  return Fixed({{c + "F", "10"}, {c + "Z[LIGHT]", "0.5"}, {c + "Z[HEAVY]", "0.5"}, {c + "H", "0.009"}});
}

// One stage at 1 bar with 12 kmol/hr of vapour (60 % LIGHT, H 0.03) from
// below, no liquid from above, holdups steady.
std::vector<std::string> SteadyStage() {
  return Fixed({{"STAGE[1].P", "1"},
                {"MWC[LIGHT]", "50"},
                {"MWC[HEAVY]", "50"},
                {"STAGE[1].VAPIN.F", "12"},
                {"STAGE[1].VAPIN.Z[LIGHT]", "0.6"},
                {"STAGE[1].VAPIN.Z[HEAVY]", "0.4"},
                {"STAGE[1].VAPIN.H", "0.03"}}) +
         std::vector<std::string>{"STAGE[1].MC[LIGHT].SPEC=steady", "STAGE[1].MC[HEAVY].SPEC=steady",
                                  "STAGE[1].T=120",  "STAGE[1].FV_OUT=12",  "STAGE[1].FV_OUTU=12",
                                  "STAGE[1].LIQOUT.F=7", "STAGE[1].FL_OUTR=7", "STAGE[1].X[LIGHT]=0.44",
                                  "STAGE[1].X[HEAVY]=0.56", "STAGE[1].Y[LIGHT]=0.6", "STAGE[1].Y[HEAVY]=0.4"};
}

// Fed streams ----------------------------------------------------------------------------

// What one connection adds to group 617, n = 3: above 4 + 2 + n + 2n + 4
// rows (and the split routine with two liquids); on the stage 3 + 1 + n + 2n
// + 4 rows (and the split quotient with two liquids), and the mixed vapour's
// n compositions.
TEST_F(StageFeedsTest, OneConnectionAddsItsSplitAndFlashRows) {
  const std::vector<std::string> three = {"ETHANOL", "WATER", "METHANOL"};
  struct Case {
    const char* what;
    std::vector<std::string> settings;
    std::vector<std::string> fab, fon;
    int added;
  } cases[] = {
      {"above, one liquid", {}, {"F1"}, {}, 20},
      {"above, two liquids", {"VALIDPHASES=Vapor-Liquid-Liquid"}, {"F1"}, {}, 21},
      {"above, free water", {"VALIDPHASES=Vapor-Liquid-FreeWater"}, {"F1"}, {}, 21},
      {"on, one liquid", {}, {}, {"F1"}, 19 + 3},
      {"on, two liquids", {"VALIDPHASES=Vapor-Liquid-Liquid"}, {}, {"F1"}, 20 + 3},
      {"on, free water", {"VALIDPHASES=Vapor-Liquid-FreeWater"}, {}, {"F1"}, 20 + 3},
      {"reflux only", {}, {}, {"Reflux(1)"}, 0},
      {"on, not flashed under vaporization", {"STAGE[1].EFFTYPE=Vaporization"}, {}, {"F1"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Host(c.settings, three);
    const int before = CountIn(617);
    QL_STAGEZW& st = Host(c.settings, three, c.fab, c.fon);
    EXPECT_EQ(CountIn(617) - before, c.added);
    EXPECT_EQ(st.Book().ownEqnCount, EquationCount(st));
    EXPECT_EQ(QL_CheckAgreement(st), "");
  }
}

// The liquid of two phases mixed by the split fraction: five leaves for four
// variables, BETAAB twice; the on-stage split quotient guarded against no liquid.
TEST_F(StageFeedsTest, TwoLiquidRowsMixByTheSplitFraction) {
  QL_STAGEZW& st = Host({"VALIDPHASES=Vapor-Liquid-Liquid"}, {"LIGHT", "HEAVY"}, {"F1"}, {"F2"});
  EXPECT_EQ(IncidenceOf("QL_Eqn200"),
            (std::vector<std::string>{"BETAAB[F1]", "PFLASH3AB[1,F1].X1[LIGHT]", "BETAAB[F1]",
                                      "PFLASH3AB[1,F1].X2[LIGHT]", "X_AB[LIGHT,F1]"}));
  EXPECT_EQ(Tree(st, "QL_Eqn240"),
            "(+ BETAON[F2] (+ -1.0 (/ PFLASH3ON[1,F2].LF2 (+ 1e-10 (+ PFLASH3ON[1,F2].LF1 PFLASH3ON[1,F2].LF2)))))");
}

struct SteadyFeedCase {
  const char* what;
  std::string port;
  double fvOut, x, t;
};

// The stage's balances with the feed's parts: above, its liquid joins the
// holdup and its vapour passes to VAPOUT; on the stage the whole feed joins
// the holdup and its vapour part joins the vapour entering from below.
TEST_F(StageFeedsTest, AFeedAboveOrOnTheStageMeetsTheHandWorkedBalances) {
  const SteadyFeedCase cases[] = {
      {"above", "FAB", 12, 0.436135, 120.296},  // 12 * 0.6 + 7 xf = 12 y + 7 x
      {"on", "FON", 15, 0.437828, 120.254},     // 12 * 0.6 + 10 * 0.5 = 15 y + 7 x
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const bool above = c.port == "FAB";
    QL_STAGEZW& st = Host(SteadyStage() + Feed(c.port), {"LIGHT", "HEAVY"}, above ? std::vector<std::string>{"F1"}
                                                                              : std::vector<std::string>{},
                          above ? std::vector<std::string>{} : std::vector<std::string>{"F1"});
    double residual = 1.0;
    EXPECT_NO_THROW(residual = Solve());
    EXPECT_LE(residual, 1e-8);
    // The feed's flash.
    if (above) {
      EXPECT_NEAR(R(st.FL_AB.Find("F1")), 7, 1e-6);
      EXPECT_NEAR(R(st.FV_AB.Find("F1")), 3, 1e-6);
      EXPECT_NEAR(R(st.P_ABC.Find("F1")), 1, 1e-12);
      EXPECT_NEAR(R(st.H_ABC.Find("F1")), 0.009, 1e-12);
      EXPECT_NEAR(R(st.X_AB.Find("LIGHT", "F1")), kFeedX, 1e-6);
      EXPECT_NEAR(R(st.Y_AB.Find("LIGHT", "F1")), kFeedY, 1e-6);
      EXPECT_NEAR(R(st.T_ABC.Find("F1")), TestBubblePoint(R(st.X_AB.Find("LIGHT", "F1"))), 1e-6);
    } else {
      EXPECT_NEAR(R(st.FL_ON.Find("F1")), 7, 1e-6);
      EXPECT_NEAR(R(st.FV_ON.Find("F1")), 3, 1e-6);
      EXPECT_NEAR(R(st.X_ON.Find("LIGHT", "F1")), kFeedX, 1e-6);
      EXPECT_NEAR(R(st.Y_ON.Find("LIGHT", "F1")), kFeedY, 1e-6);
      EXPECT_NEAR(R(st.T_ONC.Find("F1")), TestBubblePoint(R(st.X_ON.Find("LIGHT", "F1"))), 1e-6);
      // 12 kmol/hr at 0.6 mixed with 3 at the feed's vapour.
      EXPECT_NEAR(R(st.Y_HYD.Find("LIGHT")), (12 * 0.6 + 3 * kFeedY) / 15, 1e-6);
      EXPECT_NEAR(R(st.Y_HYD.Find("LIGHT")), 0.603905, 1e-6);
    }
    // The stage.
    const double x = R(st.X.Find("LIGHT"));
    const double y = R(st.Y.Find("LIGHT"));
    EXPECT_NEAR(x, c.x, 1e-6);
    EXPECT_NEAR(y, 2 * x / (1 + x), 1e-9);
    EXPECT_NEAR(R(st.T), TestBubblePoint(x), 1e-6);
    EXPECT_NEAR(R(st.T), c.t, 1e-3);
    EXPECT_NEAR(R(st.FV_OUT), c.fvOut, 1e-6);
    EXPECT_NEAR(R(st.LIQOUT.F), 7, 1e-6);
    EXPECT_NEAR(R(st.VAPOUT.F), 15, 1e-6);
    EXPECT_NEAR(R(st.VAPOUT.H), 0.03, 1e-8);
    // Component and energy balances over the stage.
    const double inLight = 12 * 0.6 + 10 * 0.5;
    EXPECT_NEAR(R(st.VAPOUT.F) * R(st.VAPOUT.Z.Find("LIGHT")) + 7 * x, inLight, 1e-6);
    EXPECT_NEAR(R(st.VAPOUT.F) * R(st.VAPOUT.H) + R(st.LIQOUT.F) * R(st.LIQOUT.H), 12 * 0.03 + 10 * 0.009, 1e-6);
    if (above) {
      EXPECT_NEAR(R(st.VAPOUT.Z.Find("LIGHT")), 0.609804, 1e-6);
    } else {
      EXPECT_NEAR(R(st.VAPOUT.Z.Find("LIGHT")), y, 1e-9);
    }
  }
}


// A water/n-hexane liquid that splits, fed above and onto a two-liquid stage:
// at the core's three-phase flash of the feed at its pressure and enthalpy,
// the split fraction is LF1/(LF1 + LF2) and the liquid part the two liquids
// mixed by it; a feed without liquid keeps both splits finite.
TEST_F(StageFeedsTest, TwoLiquidFeedsSplitAsTheCoresThreePhaseFlash) {
  const std::vector<std::string> comps = {"WATER", "N-HEXANE"};
  propcore::Mixture mix;
  ASSERT_EQ(propcore::Mixture::Make(comps, mix), propcore::kOk);
  const double z[] = {0.5, 0.5};
  propcore::FlashResult at25;
  ASSERT_EQ(propcore::Flash(mix, propcore::Phases::kVaporLiquidLiquid, propcore::FlashSpec::kTP, 25, 1, z, at25),
            propcore::kOk);
  propcore::FlashResult r;
  ASSERT_EQ(propcore::Flash(mix, propcore::Phases::kVaporLiquidLiquid, propcore::FlashSpec::kPH, 1, at25.h, z, r),
            propcore::kOk);
  ASSERT_GT(r.lf1, 0.1);
  ASSERT_GT(r.lf2, 0.1);
  const double liquid = r.lf1 + r.lf2;
  const double beta = r.lf1 / liquid;
  // The liquid part: both liquids' moles over the liquid's.
  const double x0 = (r.lf1 * r.x1[0] + r.lf2 * r.x2[0]) / liquid;
  const double hl = (r.lf1 * r.hl1 + r.lf2 * r.hl2) / liquid;
  auto num = [](double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", v);
    return std::string(text);
  };
  auto flashState = [&](const std::string& pf, double lf1, double lf2) {
    return std::vector<std::string>{pf + "LF1=" + num(lf1),          pf + "LF2=" + num(lf2),
                                    pf + "X1[WATER]=" + num(r.x1[0]), pf + "X2[WATER]=" + num(r.x2[0]),
                                    pf + "HL1=" + num(r.hl1),         pf + "HL2=" + num(r.hl2)};
  };
  const std::vector<std::string> above = flashState("STAGE[1].PFLASH3AB[1,F1].", r.lf1, r.lf2) +
                                         std::vector<std::string>{"STAGE[1].BETAAB[F1]=" + num(beta),
                                                                  "STAGE[1].LFAB[F1]=" + num(liquid),
                                                                  "STAGE[1].X_AB[WATER,F1]=" + num(x0),
                                                                  "STAGE[1].HL_AB[F1]=" + num(hl)};
  const std::vector<std::string> on =
      flashState("STAGE[1].PFLASH3ON[1,F2].", r.lf1, r.lf2) +
      std::vector<std::string>{"STAGE[1].BETAON[F2]=" + num(beta)};
  Host(std::vector<std::string>{"VALIDPHASES=Vapor-Liquid-Liquid"} + above + on, comps, {"F1"}, {"F2"});
  EXPECT_NEAR(ResidualOf("QL_Eqn204[1]"), 0.0, 1e-12);  // BETAAB
  EXPECT_NEAR(ResidualOf("QL_Eqn205"), 0.0, 1e-12);     // LFAB
  EXPECT_NEAR(ResidualOf("QL_Eqn200"), 0.0, 1e-12);     // X_AB(WATER)
  EXPECT_NEAR(ResidualOf("QL_Eqn201"), 0.0, 1e-12);     // HL_AB
  EXPECT_NEAR(ResidualOf("QL_Eqn240"), 0.0, 1e-9);      // BETAON, within the guard
  // Without liquid: the quotient routine gives 0 above, the guard 1 on the stage.
  Host(std::vector<std::string>{"VALIDPHASES=Vapor-Liquid-Liquid"} + flashState("STAGE[1].PFLASH3AB[1,F1].", 0, 0) +
           flashState("STAGE[1].PFLASH3ON[1,F2].", 0, 0) +
           std::vector<std::string>{"STAGE[1].BETAAB[F1]=0", "STAGE[1].LFAB[F1]=0", "STAGE[1].BETAON[F2]=1"},
       comps, {"F1"}, {"F2"});
  EXPECT_NEAR(ResidualOf("QL_Eqn204[1]"), 0.0, 1e-12);
  EXPECT_NEAR(ResidualOf("QL_Eqn240"), 0.0, 1e-12);
}

// Internals ------------------------------------------------------------------------------

// The ties to the internals model, n = 3: eight copies, the vapour from below
// (five rows, or for vendor internals with an on-stage feed seven rows, the
// mixing enthalpy and the viscosity of the mixed vapour), and what the type
// needs of the transport properties.
TEST_F(StageFeedsTest, TheInternalsTiesFollowTheTypeAndItsOptions) {
  const std::vector<std::string> three = {"ETHANOL", "WATER", "METHANOL"};
  const std::string calc = "PRESSUREHOLDUPS=Calculated";
  struct Case {
    const char* what;
    std::vector<std::string> settings;
    std::vector<std::string> fon;
    int ties, copies;  // group 614; groups 608..613 (the mixed vapour's properties)
  } cases[] = {
      {"tray", {calc, "STAGE[1].INTTYPE=Tray"}, {}, 13, 0},
      {"tray, flooding", {calc, "STAGE[1].INTTYPE=Tray", "STAGE[1].FLOOD_CALC=Yes"}, {}, 14, 0},
      {"tray, flooding, two liquids",
       {calc, "STAGE[1].INTTYPE=Tray", "STAGE[1].FLOOD_CALC=Yes", "VALIDPHASES=Vapor-Liquid-Liquid"}, {}, 15, 0},
      {"tray, fixed with flooding calcs", {"PRESSUREHOLDUPS=fixed WITH flooding calcs", "STAGE[1].INTTYPE=Tray"}, {},
       13, 0},
      {"packing", {calc, "STAGE[1].INTTYPE=Packing"}, {}, 14, 0},
      {"packing, flooding", {calc, "STAGE[1].INTTYPE=Packing", "STAGE[1].FLOOD_CALC=Yes"}, {}, 15, 0},
      {"vendor tray", {calc, "STAGE[1].INTTYPE=Vendor Tray"}, {}, 17, 0},
      {"vendor tray with a feed", {calc, "STAGE[1].INTTYPE=Vendor Tray"}, {"F1"}, 19, 3 + 5},
      {"fixed", {"STAGE[1].INTTYPE=Vendor Tray"}, {"F1"}, 0, 0},
      {"total reflux", {calc, "INITMODE=TotalReflux"}, {}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QL_STAGEZW& st = Host(c.settings, three, {}, c.fon);
    EXPECT_EQ(CountIn(614), c.ties);
    int copies = 0;
    for (int g = 608; g <= 613; ++g) copies += CountIn(g);
    EXPECT_EQ(copies, c.copies);
    EXPECT_EQ(st.Book().ownEqnCount, EquationCount(st));
    EXPECT_EQ(QL_CheckAgreement(st), "");
  }
  // The vapour flow handed to vendor internals: VAPIN's and each feed's.
  for (const auto& feeds : {std::vector<std::string>{"F1"}, std::vector<std::string>{"F1", "F2"}}) {
    Host({calc, "STAGE[1].INTTYPE=Vendor Tray"}, three, {}, feeds);
    EXPECT_EQ(IncidenceOf("QL_Eqn33").size(), 2 + feeds.size());
    EXPECT_EQ(IncidenceOf("QL_Eqn40").size(), 3 * feeds.size() + 6);  // with EPS twice
  }
}

// Vendor internals read the viscosity of the vapour entering the stage, from
// VAPIN's own state or from the mixed vapour; at zero vapour flow the mixing
// enthalpy still fixes HV_HYD, at VAPIN's enthalpy.
TEST_F(StageFeedsTest, VendorInternalsGetTheEnteringVapoursViscosity) {
  const std::vector<std::string> comps = {"ETHANOL", "WATER"};
  const double y[] = {0.3, 0.7};
  propcore::Mixture mix;
  ASSERT_EQ(propcore::Mixture::Make(comps, mix), propcore::kOk);
  double mu = 0;
  ASSERT_EQ(propcore::VaporViscosity(mix, 95.0, y, mu), propcore::kOk);
  ASSERT_GT(mu, 0);
  const std::vector<std::string> vendor = {"PRESSUREHOLDUPS=Calculated", "STAGE[1].INTTYPE=Vendor Tray"};
  struct Case {
    const char* what;
    std::vector<std::string> fon, state;
    const char* call;
  } cases[] = {
      {"from below", {}, {"STAGE[1].VAPIN.T=95", "STAGE[1].VAPIN.P=1", "STAGE[1].VAPIN.Z[ETHANOL]=0.3",
                          "STAGE[1].VAPIN.Z[WATER]=0.7"}, "QL_Eqn46[1]"},
      {"mixed", {"F1"}, {"STAGE[1].TV_HYD=95", "STAGE[1].PV_HYD=1", "STAGE[1].Y_HYD[ETHANOL]=0.3",
                         "STAGE[1].Y_HYD[WATER]=0.7"}, "QL_Eqn39[1]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    char text[64];
    std::snprintf(text, sizeof text, "STAGE[1].VISCVIN=%.17g", mu);
    Host(vendor + c.state + std::vector<std::string>{text}, comps, {}, c.fon);
    EXPECT_NEAR(ResidualOf(c.call), 0.0, 1e-12 * mu);
  }
  const std::vector<std::string> still = {"EPS=1e-6", "STAGE[1].VAPIN.F=0", "STAGE[1].FV_ON[F1]=0",
                                          "STAGE[1].VAPIN.H=0.03", "STAGE[1].HV_ON[F1]=-0.2"};
  Host(vendor + still + std::vector<std::string>{"STAGE[1].HV_HYD=0.03"}, comps, {}, {"F1"});
  EXPECT_NEAR(ResidualOf("QL_Eqn40"), 0.0, 1e-15);
  // Away from it the residual is EPS times the difference: a defined step.
  Host(vendor + still + std::vector<std::string>{"STAGE[1].HV_HYD=0.05"}, comps, {}, {"F1"});
  EXPECT_NEAR(ResidualOf("QL_Eqn40"), 1e-6 * 0.02, 1e-15);
}


// Reactions ------------------------------------------------------------------------------

// The configuration CFG as reaction set 1 (and 2) of the stage: settings that
// address it through IRXNCFG are moved onto the stage's reference.
std::vector<std::string> OnStage(const std::vector<std::string>& settings) {
  std::vector<std::string> out;
  for (const std::string& a : settings)
    out.push_back(a.rfind("IRXNCFG.", 0) == 0 ? "STAGE[1].IRXNCFG[1]." + a.substr(8) : a);
  return out;
}

// The stage's reaction sets; the reactions are switched on with the
// configuration named (Named), once the sets exist.
std::vector<std::string> ReactionSets(int n) {
  return {"STAGE[1].NREACTIONSETS=" + std::to_string(n),
          "STAGE[1].NREACTIONSETS2=" + std::to_string(n)};
}

// LIGHT -> HEAVY, first order in LIGHT, k = 0.1 /h on molarity, in the phase.
std::vector<std::string> FirstOrder(const std::string& cls, const std::string& phase = "Liquid") {
  const std::string r = "STAGE[1].IRXNCFG[1].RXNPARAM[R1].";
  return std::vector<std::string>{"STAGE[1].IRXNCFG[1]=CFG", "USEREACTIONS=true"} +
         OnStage(PhaseReaction(phase, "Molarity", cls, {{"LIGHT", -1}, {"HEAVY", 1}})) +
         std::vector<std::string>{r + "ACTIVECOMPS=LIGHT", r + "EXPONENT[LIGHT]=1", r + "PRE_EXP=0.1",
                                  r + "RATEUNITVOL=kmol/cum-hr"};
}

// Custom variables of R1 on the stage's configuration: (name, type, phase) each.
std::vector<std::string> CustomVariables(const std::vector<std::array<std::string, 3>>& vars) {
  return OnStage(CustomRateVariables(vars));
}

// Group 616 against the configuration, n = 2: the molar weights and four
// copies, each active phase's density, compositions and holdup fraction, the
// custom concentrations as basis x phase, the rates and the heat.
TEST_F(StageFeedsTest, TheReactionEquationsFollowTheConfiguration) {
  const std::vector<std::string> two = {"LIGHT", "HEAVY"};
  const int n = 2;
  struct Case {
    const char* what;
    std::vector<std::string> settings, later;
    int homotopy, rates;  // groups 615 and 616
  } cases[] = {
      {"no reactions", {}, {}, 0, n + 1},
      {"reactions off", ReactionSets(1), {"STAGE[1].IRXNCFG[1]=CFG"}, 0, n + 1},
      {"liquid", ReactionSets(1), FirstOrder("PowerLaw"), 1, n + 4 + (n + 2) + n + 1},
      {"custom: molarity and mass fraction, liquid and vapour", ReactionSets(1),
       FirstOrder("Custom") +
           CustomVariables({{"V1", "Molarity", "Liquid"}, {"V2", "Mass Fraction", "Vapor"}}),
       1, n + 4 + (n + 2) + n + 1 + 4 * n},
      {"custom switched off", ReactionSets(1),
       FirstOrder("Custom") + CustomVariables({{"V1", "Molarity", "Liquid"}}) +
           std::vector<std::string>{"STAGE[1].IRXNCFG[1].RXNPARAM[R1].STATUS=Off"},
       1, n + 4 + (n + 2) + n + 1},
      {"molality has no vapour form", ReactionSets(1),
       FirstOrder("Custom") + CustomVariables({{"V1", "Molality", "Vapor"}}), 1, n + 4 + (n + 2) + n + 1},
      {"two liquids, liquid 1", ReactionSets(1) + std::vector<std::string>{"VALIDPHASES=Vapor-Liquid-Liquid"},
       FirstOrder("PowerLaw", "Liquid1"), 1, n + 4 + (n + 2) + n + 1},
      // A configuration without reactions: no phase, an empty rate sum.
      {"free water, no active phase", ReactionSets(1) + std::vector<std::string>{"VALIDPHASES=Vapor-Liquid-FreeWater"},
       {"STAGE[1].IRXNCFG[1]=CFG", "USEREACTIONS=true"}, 1, n + 4 + n + 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> comps =
        std::string(c.what).find("free water") == 0 ? std::vector<std::string>{"METHANOL", "WATER"} : two;
    QL_STAGEZW& st = Host(c.settings, comps, {}, {}, c.later);
    EXPECT_EQ(CountIn(615), c.homotopy);
    EXPECT_EQ(CountIn(616), c.rates);
    EXPECT_EQ(st.Book().ownEqnCount, EquationCount(st));
    EXPECT_EQ(QL_CheckAgreement(st), "");
    EXPECT_EQ(st.IRXNMODEL.TryFind(1) != nullptr, c.homotopy == 1);
  }
}

// The worked numbers at set states.
TEST_F(StageFeedsTest, ReactionResidualsAtSetStatesMatchTheWorkedNumbers) {
  struct Case {
    const char* what;
    std::vector<std::string> settings, later;
    const char* equation;
    double residual;
  } cases[] = {
      // V 2 m3, generation 0.5 and 0.25 kmol/hr/m3 in two sets: 1.5 kmol/hr.
      {"rates over two sets", ReactionSets(2) + std::vector<std::string>{"PRESSUREHOLDUPS=Calculated"},
       FirstOrder("PowerLaw") + std::vector<std::string>{"STAGE[1].IRXNCFG[2]=CFG", "STAGE[1].V=2",
                                                         "STAGE[1].IRXNMODEL[1].COMPRATE[Liquid,LIGHT]=0.5",
                                                         "STAGE[1].IRXNMODEL[2].COMPRATE[Liquid,LIGHT]=0.25",
                                                         "STAGE[1].RATE[LIGHT]=1.5"},
       "QL_Eqn118", 0.0},
      // x 0.1 of 0.5 kmol over 0.8 of 10 kg: 0.05 / 8.
      {"molality", ReactionSets(1),
       FirstOrder("Custom") + CustomVariables({{"V1", "Molality", "Liquid"}}) +
           std::vector<std::string>{"STAGE[1].X[LIGHT]=0.1", "STAGE[1].ML=0.5", "STAGE[1].XM[LIGHT]=0.2",
                                    "STAGE[1].XM[HEAVY]=0.8", "STAGE[1].MML=10",
                                    "STAGE[1].IRXNMODEL[1].RXNDIST[R1].CUSTOM[1].MOLALL[LIGHT]=0.00625"},
       "QL_Eqn70", 0.0},
      // Under "Fixed" the liquid fills the reacting volume.
      {"liquid share", ReactionSets(1), FirstOrder("PowerLaw") +
                                            std::vector<std::string>{"STAGE[1].IRXNMODEL[1].HOLDUP[Liquid]=0.75"},
       "QL_Eqn97", -0.25},
      {"vapour share", ReactionSets(1),
       FirstOrder("PowerLaw", "Vapor") + std::vector<std::string>{"STAGE[1].IRXNMODEL[1].HOLDUP[Vapor]=0.25"},
       "QL_Eqn93", 0.25},
      {"liquid 2 share", ReactionSets(1) + std::vector<std::string>{"VALIDPHASES=Vapor-Liquid-Liquid"},
       FirstOrder("PowerLaw", "Liquid2") + std::vector<std::string>{"STAGE[1].VL2=0.1", "STAGE[1].VL=0.4",
                                                         "STAGE[1].IRXNMODEL[1].HOLDUP[Liquid2]=0.25"},
       "QL_Eqn117", 0.0},
      // An empty stage: the divisions take the floored volume, the residuals stay finite.
      {"empty, liquid 1 share", ReactionSets(1) + std::vector<std::string>{"VALIDPHASES=Vapor-Liquid-Liquid"},
       FirstOrder("PowerLaw", "Liquid1") + std::vector<std::string>{"STAGE[1].VL1=0", "STAGE[1].VL=0",
                                                         "STAGE[1].IRXNMODEL[1].HOLDUP[Liquid1]=0.5"},
       "QL_Eqn113", 0.5},
      {"empty, molarity", ReactionSets(1),
       FirstOrder("Custom") + CustomVariables({{"V1", "Molarity", "Liquid"}}) +
           std::vector<std::string>{"STAGE[1].X[LIGHT]=0.5", "STAGE[1].ML=0", "STAGE[1].VL=0",
                                    "STAGE[1].IRXNMODEL[1].RXNDIST[R1].CUSTOM[1].CONCL[LIGHT]=3"},
       "QL_Eqn64", 3.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Host(c.settings, {"LIGHT", "HEAVY"}, {}, {}, c.later);
    EXPECT_NEAR(ResidualOf(c.equation), c.residual, 1e-12);
  }
}

TEST_F(StageFeedsTest, AnActivePhaseTheStageDoesNotGiveFailsTheBuild) {
  const struct {
    const char* phases;
    std::vector<std::string> components;
    const char* active;
  } cases[] = {
      {"Vapor-Liquid", {"LIGHT", "HEAVY"}, "Liquid2"},
      {"Vapor-Liquid-FreeWater", {"METHANOL", "WATER"}, "Liquid"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phases);
    const std::string why = ErrorOf([&] {
      Host(ReactionSets(1) + std::vector<std::string>{std::string("VALIDPHASES=") + c.phases}, c.components, {}, {},
           OnStage(PhaseReaction(c.active, "Molarity", "PowerLaw", {{c.components[0], -1}, {c.components[1], 1}})) +
               std::vector<std::string>{"STAGE[1].IRXNCFG[1]=CFG", "USEREACTIONS=true"});
    });
    EXPECT_THAT(why, AllOf(HasSubstr("reaction set 1 (CFG)"), HasSubstr(std::string("\"") + c.active + "\""),
                           HasSubstr("VALIDPHASES"), HasSubstr(c.phases)));
  }
}

// A closed stage holding 2.5 kmol at 80 % LIGHT, LIGHT -> HEAVY in the liquid:
// RATE(LIGHT) = -VL 0.1 RHOL x = -0.1 MC(LIGHT), so MC(LIGHT) decays as
// exp(-0.1 t); LIGHT and HEAVY have one enthalpy, so nothing boils off.
TEST_F(StageFeedsTest, AFirstOrderReactionOnAClosedStageDecaysAsItsClosedForm) {
  const double x0 = 0.8;
  for (const double until : {5.0, 10.0}) {
    SCOPED_TRACE(until);
    const std::vector<std::string> closed =
        Fixed({{"STAGE[1].P", "1"},
               {"MWC[LIGHT]", "50"},
               {"MWC[HEAVY]", "50"},
               {"STAGE[1].VAPIN.F", "0"},
               {"STAGE[1].VAPIN.Z[LIGHT]", "0.6"},
               {"STAGE[1].VAPIN.Z[HEAVY]", "0.4"},
               {"STAGE[1].VAPIN.H", "0.03"},
               {"STAGE[1].HOMFRACREAC", "1"}}) +
        std::vector<std::string>{"INITIALCOND=Total reflux", "STAGE[1].MC[LIGHT].SPEC=initial",
                                 "STAGE[1].MC[HEAVY].SPEC=initial", "STAGE[1].MC[LIGHT]=2",
                                 "STAGE[1].MC[HEAVY]=0.5", "STAGE[1].X[LIGHT]=0.8", "STAGE[1].X[HEAVY]=0.2",
                                 "STAGE[1].Y[LIGHT]=0.888889", "STAGE[1].Y[HEAVY]=0.111111",
                                 "STAGE[1].T=" + std::to_string(TestBubblePoint(x0)), "STAGE[1].FV_OUT=0",
                                 "STAGE[1].FV_OUTU=0", "STAGE[1].LIQOUT.F=0", "STAGE[1].FL_OUTR=0"} +
        ReactionSets(1);
    const std::vector<std::string> reaction =
        FirstOrder("PowerLaw") +
        std::vector<std::string>{"STAGE[1].IRXNMODEL[1].T=" + std::to_string(TestBubblePoint(x0)),
                                 "STAGE[1].IRXNMODEL[1].P=1", "STAGE[1].IRXNMODEL[1].RHO[Liquid]=10",
                                 "STAGE[1].IRXNMODEL[1].HOLDUP[Liquid]=1", "STAGE[1].IRXNMODEL[1].Z[Liquid,LIGHT]=0.8",
                                 "STAGE[1].IRXNMODEL[1].Z[Liquid,HEAVY]=0.2"};
    QL_STAGEZW& st = Host(closed, {"LIGHT", "HEAVY"}, {}, {}, reaction);
    Tape tape = session_->CompileEquations();
    Simulator sim(tape);
    SimulationOptions o;
    o.until = until;
    o.interval = until;
    ASSERT_NO_THROW(sim.Run(o, [](double, const std::vector<double>&) {}));
    const double ratio = R(st.MC.Find("LIGHT")) / 2;
    EXPECT_NEAR(ratio, std::exp(-0.1 * until), 2e-5);
    EXPECT_NEAR(ratio, until == 5.0 ? 0.60653 : 0.36788, 2e-5);
    EXPECT_NEAR(R(st.MC.Find("LIGHT")) + R(st.MC.Find("HEAVY")), 2.5, 1e-6);
    EXPECT_NEAR(R(st.FV_OUT), 0, 1e-6);
    EXPECT_NEAR(R(st.LIQOUT.F), 0, 1e-6);
    EXPECT_NEAR(R(st.RATE.Find("LIGHT")), -0.1 * R(st.MC.Find("LIGHT")), 1e-6);
  }
}

}  // namespace
