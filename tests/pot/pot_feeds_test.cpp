// The column pot's feeds and the pot's flash initialisation, inside the test
// parent with the test components LIGHT and HEAVY: which equations the options
// build, residuals of the feed links at set states, a column pot boiling at
// steady state, and the initial charge flashed against hand flash results.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "frame/exports.h"
#include "host/properties_file.h"
#include "platform/framework/ql_record.h"
#include "platform/routines/propcore/propcore.h"
#include "procedures/flash_procs.h"
#include "pot_host.h"
#include "tests/column/column_fixture.h"
#include "tests/column/test_components.h"
#include "tests/host/host_fixture.h"

namespace {

// The column pot's base case: a vapour-liquid shortcut pot under rigorous
// properties at fixed pressure holdups, heated at a given duty, fed by one
// surface connection without Murphree efficiencies and without reactions.
const std::vector<std::string> kColumn = {
    "CONFIGURATION=Batch distillation column",
    "INITMODE=Normal",
    "VALIDPHASES=Vapor-Liquid",
    "CALCPROPS=false",
    "HEATLOSS=false",
    "HEATCAP=false",
    "USEREACTIONS=false",
    "PRESSUREHOLDUPS=Fixed",
    "FIXEDPHOLDUPFLOWMETH=Energy-balance",
    "POT.PROPOPTION=Rigorous",
    "POT.PHASEEQUILIBRIUM=Yes",
    "POT.VFBOUNDINGMETHOD=Slack",
    "POT.MODELDETAIL=Shortcut",
    "POT.EFFTYPE=Vaporization",
};

// A stand-alone vapour-liquid pot.
const std::vector<std::string> kStandAlone = {
    "CONFIGURATION=Pot",      "INITMODE=Normal",   "VALIDPHASES=Vapor-Liquid",  "CALCPROPS=false",
    "HEATLOSS=false",         "HEATCAP=false",     "USEREACTIONS=false",        "POT.PROPOPTION=Rigorous",
    "POT.PHASEEQUILIBRIUM=Yes", "POT.MODELDETAIL=Shortcut",
};

// The connections of FON and FAB; one surface feed by default.
struct Connections {
  std::vector<std::string> fon = {"F1"}, fab;
};

class PotFeedsTest : public PotHostTest {
 protected:
  QL_POTZW& Host(const std::vector<std::string>& settings, const Connections& c = {},
                 const std::vector<std::string>& later = {},
                 const std::vector<std::string>& components = {"LIGHT", "HEAVY"}) {
    return PotHost(settings, components, {.fon = c.fon, .fab = c.fab}, later);
  }
};

// Counts -------------------------------------------------------------------------------------

TEST_F(PotFeedsTest, EquationCountsFollowTheOptions) {
  struct Case {
    const char* what;
    std::vector<std::string> settings;
    Connections connections;
    int perComponent, fixed;
  } cases[] = {
      {"column base case", kColumn, {}, 23, 55},
      {"high-gain controller", Join(kColumn, {"FIXEDPHOLDUPFLOWMETH=High-gain-controller"}), {}, 23, 55},
      {"hard bound", Join(kColumn, {"POT.VFBOUNDINGMETHOD=Hardbound"}), {}, 23, 54},
      {"calculated holdups", Join(kColumn, {"PRESSUREHOLDUPS=Calculated"}), {}, 25, 55},
      {"a feed from above", kColumn, {{"F1"}, {"A1"}}, 26, 66},
      {"Murphree", Join(kColumn, {"POT.EFFTYPE=Murphree"}), {}, 27, 65},
      {"Murphree, two feeds", Join(kColumn, {"POT.EFFTYPE=Murphree"}), {{"F1", "F2"}, {}}, 30, 75},
      {"total reflux at a duty", Join(kColumn, {"INITMODE=TotalReflux", "POT.THERMALSPEC=Duty"}), {}, 10, 10},
      {"total reflux at a boil-up",
       Join(kColumn, {"INITMODE=TotalReflux", "POT.THERMALSPEC=Mass boilup rate"}), {}, 10, 9},
      {"column flash", Join(kColumn, {"INITMODE=Flash", "INITIALCOND=Total reflux"}), {}, 12, 14},
      {"stand-alone flash", Join(kStandAlone, {"INITMODE=Flash", "INITIALCOND=Initial charge"}), {{}, {}}, 12, 13},
  };
  const std::vector<std::string> lists[] = {{"LIGHT", "HEAVY"}, {"LIGHT", "HEAVY", "LIGHTCP"}};
  for (const auto& names : lists) {
    const int n = static_cast<int>(names.size());
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", n = " + std::to_string(n));
      QL_POTZW& pot = Host(c.settings, c.connections, {}, names);
      EXPECT_EQ(EquationCount(pot), c.perComponent * n + c.fixed);
      EXPECT_EQ(pot.Book().ownEqnCount, EquationCount(pot));
      EXPECT_EQ(QL_CheckAgreement(pot), "");
    }
  }
}

}  // namespace

namespace {

// Feeds ----------------------------------------------------------------------------------------

// The feed links at states set by hand: each residual is zero only at the
// value the worked numbers give.
TEST_F(PotFeedsTest, FeedLinksHoldAtWorkedStates) {
  const std::vector<std::string> murphree = Join(kColumn, {"POT.EFFTYPE=Murphree"});
  const std::vector<std::string> threePhase = Join(murphree, {"VALIDPHASES=Vapor-Liquid-Liquid"});
  struct Case {
    const char* what;
    std::vector<std::string> settings;
    Connections connections;
    std::vector<std::string> state;
    const char* equation;
    double tolerance = 1e-12;
  } cases[] = {
      // Below a liquid fraction of 0.01 the carried vapour fades: 0.005 / 0.01 of Y_ON.
      {"one surface feed, almost dry", murphree, {},
       {"POT.LF=0.005", "POT.Y_ON[LIGHT,F1]=0.6", "POT.PFLASH2[1].YIN[LIGHT]=0.3"}, "QL_Eqn353"},
      {"one surface feed, wet", murphree, {},
       {"POT.LF=0.02", "POT.Y_ON[LIGHT,F1]=0.6", "POT.PFLASH2[1].YIN[LIGHT]=0.6"}, "QL_Eqn353"},
      // Two feeds with vapour: (1 x 0.6 + 3 x 0.2) / 4 = 0.3.
      {"two surface feeds with vapour", murphree, {{"F1", "F2"}, {}},
       {"POT.LF=0.5", "POT.FV_ON[F1]=1", "POT.FV_ON[F2]=3", "POT.Y_ON[LIGHT,F1]=0.6", "POT.Y_ON[LIGHT,F2]=0.2",
        "POT.PFLASH2[1].YIN[LIGHT]=0.3"},
       "QL_Eqn354"},
      // Without vapour the plain mean over NONS = 2: (0.6 + 0.2) / 2 = 0.4.
      {"two surface feeds without vapour", murphree, {{"F1", "F2"}, {}},
       {"POT.LF=0.5", "POT.FV_ON[F1]=0", "POT.FV_ON[F2]=0", "POT.Y_ON[LIGHT,F1]=0.6", "POT.Y_ON[LIGHT,F2]=0.2",
        "POT.PFLASH2[1].YIN[LIGHT]=0.4"},
       "QL_Eqn355"},
      // A three-phase surface flash without liquid gives the whole share to
      // liquid 1, exactly; with liquid, 1 - 0.1 / 0.4 but for the 1e-10 guard.
      {"three-phase surface flash without liquid", threePhase, {},
       {"POT.PFLASH3ON[1,F1].LF1=0", "POT.PFLASH3ON[1,F1].LF2=0", "POT.BETAON[F1]=1"}, "QL_Eqn340", 0.0},
      {"three-phase surface flash, liquid split", threePhase, {},
       {"POT.PFLASH3ON[1,F1].LF1=0.3", "POT.PFLASH3ON[1,F1].LF2=0.1", "POT.BETAON[F1]=0.75"}, "QL_Eqn340", 1e-9},
      // A feed from above without liquid: the division gives a share of 0.
      {"three-phase feed from above without liquid", Join(kColumn, {"VALIDPHASES=Vapor-Liquid-Liquid"}),
       {{"F1"}, {"A1"}}, {"POT.PFLASH3AB[1,A1].LF1=0", "POT.LFAB[A1]=0", "POT.BETAAB[A1]=0"}, "QL_Eqn304[1]"},
      {"three-phase feed from above, liquid split", Join(kColumn, {"VALIDPHASES=Vapor-Liquid-Liquid"}),
       {{"F1"}, {"A1"}}, {"POT.PFLASH3AB[1,A1].LF1=0.2", "POT.LFAB[A1]=0.8", "POT.BETAAB[A1]=0.25"}, "QL_Eqn304[1]"},
      // The feed from above flashes at the pot's pressure times its ratio.
      {"pressure of the feed from above", kColumn, {{"F1"}, {"A1"}}, {"POT.P=1.3", "POT.P_ABC[A1]=1.3"},
       "QL_Eqn285"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Host(c.settings, c.connections, c.state);
    EXPECT_NEAR(ResidualOf(c.equation), 0.0, c.tolerance);
  }
}

// Each residual above moves when the state leaves the worked value, so a
// link that ignored its inputs would fail there.
TEST_F(PotFeedsTest, FeedLinksMoveWithTheirInputs) {
  Host(Join(kColumn, {"POT.EFFTYPE=Murphree"}), {}, {"POT.LF=0.005", "POT.Y_ON[LIGHT,F1]=0.6", "POT.PFLASH2[1].YIN[LIGHT]=0.6"});
  EXPECT_NEAR(ResidualOf("QL_Eqn353"), 0.3, 1e-12);
  // Two feeds: branch 2's residual NONS x YIN - f x sum = 2 x 0.6 - 0.8.
  Host(Join(kColumn, {"POT.EFFTYPE=Murphree"}), {{"F1", "F2"}, {}},
       {"POT.LF=0.5", "POT.FV_ON[F1]=0", "POT.FV_ON[F2]=0", "POT.Y_ON[LIGHT,F1]=0.6", "POT.Y_ON[LIGHT,F2]=0.2",
        "POT.PFLASH2[1].YIN[LIGHT]=0.6"});
  EXPECT_NEAR(ResidualOf("QL_Eqn355"), 0.4, 1e-12);
}

// The ratio of the feed's pressure to the pot's is fixed at 1 by the pot's
// statements.
TEST_F(PotFeedsTest, TheFeedFromAboveFlashesAtThePotsPressure) {
  QL_POTZW& pot = Host(kColumn, {{"F1"}, {"A1"}});
  EXPECT_EQ(pot.P_RATAB.Find("A1").Real(), 1.0);
  EXPECT_EQ(pot.P_RATAB.Find("A1").SPEC().v(), QL_SpecFixed);
}

}  // namespace

namespace {

// The boiling column pot ----------------------------------------------------------------------

// A column pot fed 10 kmol/h at z(LIGHT) 0.4 and boiled at 0.3 GJ/h holds
// still: all the duty vaporises 10 kmol/h (0.3 / 0.03), which leaves at the
// feed's composition, so the liquid of 2.5 / 10 kmol has x = 0.25 and the
// vapour 2 x 0.25 / 1.25 = 0.4, at the liquid's bubble point. The test
// components' ideal-gas Cp of 1e-6 kJ/kmol/K gives the liquid 1e-12 GJ/kmol
// per K above 25 C, so the feed enters at the pot liquid's enthalpy,
// 1e-12 x (125.2976 - 25) GJ/kmol, and brings no sensible heat.
TEST_F(PotFeedsTest, AColumnPotBoilsAtSteadyState) {
  const std::string feed = "POT.FON.CONNECTION[F1].";
  const std::string liquidEnthalpy = "1.002976e-10";
  QL_POTZW& pot =
      Host(Join(kColumn, {"POT.VFBOUNDINGMETHOD=Hardbound", "INITIALCOND=Initial charge", "POT.THERMALSPEC=Duty"}),
           {},
           Join(Fixed({{"MWC[LIGHT]", "50"}, {"MWC[HEAVY]", "50"}, {"POT.P", "1"}, {"POT.QR", "0.3"},
                       {feed + "F", "10"}, {feed + "Z[LIGHT]", "0.4"}, {feed + "Z[HEAVY]", "0.6"}, {feed + "H", liquidEnthalpy}}),
                {"POT.MC[LIGHT]=2.5", "POT.MC[HEAVY]=7.5", "POT.T=125", "POT.X[LIGHT]=0.25", "POT.X[HEAVY]=0.75",
                 "POT.Y[LIGHT]=0.4", "POT.Y[HEAVY]=0.6", "POT.FV_OUT=10", "POT.HV=0.03", "POT.HL=0", "POT.M=10",
                 "POT.ML=10", "POT.LF=1", "POT.VF=0", "POT.SFACTOR=10", "POT.SFACTOR1=10", "POT.Q=0.3",
                 "POT.QNET=0.3", "POT.MWL=50", "POT.MWV=50", "POT.RHOL=10"}));
  ASSERT_LT(Solve(), 1e-9);
  EXPECT_NEAR(R(pot.FV_OUT), 10.0, 1e-8);
  EXPECT_NEAR(R(pot.X.Find("LIGHT")), 0.25, 1e-8);
  EXPECT_NEAR(R(pot.Y.Find("LIGHT")), 0.4, 1e-8);
  EXPECT_NEAR(R(pot.T), 1500.0 / (7.0 - std::log10(750.0617 / 1.25)) - 230.0, 1e-4);
  EXPECT_NEAR(R(pot.T), 125.2976, 1e-4);
  for (const char* i : {"LIGHT", "HEAVY"}) EXPECT_NEAR(pot.MC.Find(i).DERIVATIVE().Real(), 0.0, 1e-8) << i;
  EXPECT_NEAR(R(pot.VAPOUT.F), 10.0, 1e-8);
  EXPECT_NEAR(R(pot.VAPOUT.Z.Find("LIGHT")), 0.4, 1e-8);
  EXPECT_NEAR(R(pot.FBOILUPRATE), 10.0, 1e-8);
  EXPECT_NEAR(R(pot.FMBOILUPRATE), 500.0, 1e-6);
}

// Flash initialisation --------------------------------------------------------------------------

// The charge of 0.5 / 0.5 flashed at 1 bar. At 121 C, with s = Psat(HEAVY) / P,
// the liquid holds (1 - s) / s of LIGHT and the vapour 2 (1 - s), and the
// lever rule gives the vapour fraction; at the bubble point the liquid is the
// charge and the vapour 2 x 0.5 / 1.5.
TEST_F(PotFeedsTest, TheInitialChargeIsFlashed) {
  const std::vector<std::string> charge = Fixed({{"MWC[LIGHT]", "50"}, {"MWC[HEAVY]", "50"}, {"POT.P", "1"},
                                                 {"POT.ZNINITIAL[LIGHT]", "0.5"}, {"POT.ZNINITIAL[HEAVY]", "0.5"}});
  {
    QL_POTZW& pot = Host(Join(kStandAlone, {"INITMODE=Flash", "INITIALCOND=Initial charge"}), {{}, {}},
                         Join(charge, Fixed({{"POT.T", "121"}})));
    ASSERT_LT(Solve(), 1e-9);
    const double s = std::pow(10.0, 7.0 - 1500.0 / (121.0 + 230.0)) / 750.0617;
    EXPECT_NEAR(s, 0.710230, 1e-6);
    const double y = 2.0 * (1.0 - s), x = (1.0 - s) / s;
    EXPECT_NEAR(R(pot.Y.Find("LIGHT")), y, 1e-6);
    EXPECT_NEAR(R(pot.X.Find("LIGHT")), x, 1e-6);
    EXPECT_NEAR(R(pot.VF), (0.5 - x) / (y - x), 1e-6);
    EXPECT_NEAR(R(pot.VF), 0.536327, 1e-6);
    EXPECT_NEAR(R(pot.HV), 0.03, 1e-6);
    EXPECT_NEAR(R(pot.HL), 0.0, 1e-6);
    EXPECT_NEAR(R(pot.RHOL), 10.0, 1e-6);
    EXPECT_NEAR(R(pot.MWL), 50.0, 1e-6);
  }
  {
    QL_POTZW& pot = Host(Join(kColumn, {"INITMODE=Flash", "INITIALCOND=Total reflux"}), {},
                         Join(charge, Fixed({{"POT.VFBUB", "0"}})));
    ASSERT_LT(Solve(), 1e-9);
    EXPECT_NEAR(R(pot.T), TestBubblePoint(0.5), 1e-4);
    EXPECT_NEAR(R(pot.T), 118.7566, 1e-4);
    EXPECT_NEAR(R(pot.Y.Find("LIGHT")), 2.0 / 3.0, 1e-6);
    EXPECT_NEAR(R(pot.X.Find("LIGHT")), 0.5, 1e-6);
  }
}

// The three-phase flashes take their key-component argument over "0" and
// then the key components: its dimension, the last of the inputs, counts them.
TEST_F(PotFeedsTest, KeyComponentFlashesTakeZeroAndTheKeys) {
  struct Case {
    std::vector<std::string> settings;
    const char* call;
  } cases[] = {
      {Join(kStandAlone, {"VALIDPHASES=Vapor-Liquid-Liquid", "INITIALCOND=Initial charge"}), "QL_Eqn623["},
      {Join(kColumn, {"VALIDPHASES=Vapor-Liquid-Liquid", "INITIALCOND=Total reflux"}), "QL_Eqn629["},
  };
  // The dimension of the key-component argument of the call.
  auto keyArgument = [](QL_POTZW& pot, const std::string& call) -> int64_t {
    for (const QL_ExprEvent& e : pot.ExprEvents()) {
      if (e.kind != QL_ExprEvent::ProcEquation || !e.procEq || e.procEq->EquationName().rfind(call, 0) != 0) continue;
      const auto* p = e.procEq->Procedure();
      if (const auto* kc = dynamic_cast<const QLProc_PFLASH3KC*>(p)) return kc->Dims()[kc->FirstOutDim() - 1];
      if (const auto* kc = dynamic_cast<const QLProc_PFLASH3PVKC*>(p)) return kc->Dims()[kc->FirstOutDim() - 1];
    }
    ADD_FAILURE() << "no call " << call;
    return -1;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    for (const auto& [keys, count] : std::vector<std::pair<std::string, int64_t>>{
             {"", 1}, {"KEYCOMPS=LIGHT", 2}, {"KEYCOMPS=LIGHT,HEAVY", 3}}) {
      std::vector<std::string> settings = Join(c.settings, {"INITMODE=Flash"});
      if (!keys.empty()) settings.push_back(keys);
      QL_POTZW& pot = Host(settings, {{}, {}});
      EXPECT_EQ(keyArgument(pot, c.call), count) << keys;
      std::vector<std::string> want = {"0"};
      if (count > 1) want.push_back("LIGHT");
      if (count > 2) want.push_back("HEAVY");
      EXPECT_EQ(pot.QL_KEYCOMPSA_SET1.Value().Strings(), want);
    }
  }
}

}  // namespace
namespace {

// Trees ------------------------------------------------------------------------------------------

// The two-liquid feed families and the carried vapour of two surface feeds,
// and the three-phase bubble-point flash, against their formulas.
TEST_F(PotFeedsTest, TheFeedAndFlashTreesFollowTheirFormulas) {
  struct Row {
    const char* equation;
    const char* tree;
  };
  auto check = [&](QL_POTZW& pot, std::initializer_list<Row> rows) {
    for (const Row& r : rows) EXPECT_EQ(Tree(pot, r.equation), r.tree) << r.equation;
  };
  QL_POTZW& feeds =
      Host(Join(kColumn, {"POT.EFFTYPE=Murphree", "VALIDPHASES=Vapor-Liquid-Liquid"}), {{"F1", "F2"}, {"A1"}});
  EXPECT_EQ(QL_CheckAgreement(feeds), "");
  check(feeds,
        {{"QL_Eqn281", "(id VS)"},
         {"QL_Eqn285", "(- P_ABC[A1] (* P_RATAB[A1] P))"},
         {"QL_Eqn300",
          "(- (+ (* BETAAB[A1] PFLASH3AB[1,A1].X1[LIGHT]) (* (- 1 BETAAB[A1]) PFLASH3AB[1,A1].X2[LIGHT])) "
          "X_AB[LIGHT,A1])"},
         {"QL_Eqn305", "(- (+ PFLASH3AB[1,A1].LF1 PFLASH3AB[1,A1].LF2) LFAB[A1])"},
         {"QL_Eqn332", "(- PFLASH3ON[1,F1].P P)"},
         {"QL_Eqn340",
          "(+ BETAON[F1] (+ -1.0 (/ PFLASH3ON[1,F1].LF2 (+ 1e-10 (+ PFLASH3ON[1,F1].LF1 PFLASH3ON[1,F1].LF2)))))"},
         {"QL_Eqn357",
          "(- (* PFLASH3[1].YIN[LIGHT] (sum FV_ON[F1] FV_ON[F2])) (* (/ LF (max LF 0.01)) (sum (* FV_ON[F1] "
          "Y_ON[LIGHT,F1]) (* FV_ON[F2] Y_ON[LIGHT,F2]))))"},
         {"QL_Eqn358",
          "(- (* NONS PFLASH3[1].YIN[LIGHT]) (* (/ LF (max LF 0.01)) (sum Y_ON[LIGHT,F1] Y_ON[LIGHT,F2])))"},
         {"QL_Eqn362", "(id FV_VENT)"}});
  // Both branches of each component's condition share one index.
  std::map<std::string, std::vector<int>> at;
  for (const auto& [name, index] : Indices(feeds)) at[name].push_back(index);
  EXPECT_EQ(at["QL_Eqn357"], at["QL_Eqn358"]);
  EXPECT_EQ(at["QL_Eqn357"].size(), 2u);

  // One free-water surface feed: a plain equation per component on the pot's free-water flash.
  QL_POTZW& water = Host(Join(kColumn, {"POT.EFFTYPE=Murphree", "VALIDPHASES=Vapor-Liquid-FreeWater"}), {}, {},
                         {"LIGHT", "WATER"});
  EXPECT_EQ(QL_CheckAgreement(water), "");
  check(water,
        {{"QL_Eqn351",
          "(+ BETAON[F1] (+ -1.0 (/ PFLASH2WON[1,F1].LF2 (+ 1e-10 (+ PFLASH2WON[1,F1].LF1 PFLASH2WON[1,F1].LF2)))))"},
         {"QL_Eqn359", "(- PFLASH2W[1].YIN[LIGHT] (* (/ LF (max LF 0.01)) Y_ON[LIGHT,F1]))"}});

  QL_POTZW& flash =
      Host(Join(kColumn, {"INITMODE=Flash", "INITIALCOND=Total reflux", "VALIDPHASES=Vapor-Liquid-Liquid"}), {});
  check(flash, {{"QL_Eqn630", "(- X[LIGHT] (+ (* (- 1 LF2) X1[LIGHT]) (* LF2 X2[LIGHT])))"},
                {"QL_Eqn631", "(+ LF1 (+ -1.0 LF2))"},
                {"QL_Eqn633", "(- MWL (sum (* X[LIGHT] ::MWC[LIGHT]) (* X[HEAVY] ::MWC[HEAVY])))"}});
}

}  // namespace

namespace {

// Procedures ---------------------------------------------------------------------------------

// Each family's procedure calls under their own statement, call site, mode
// and group: the division of the feeds from above, the flashes of the
// initial charge and the liquid density after them.
TEST_F(PotFeedsTest, ProceduresAreRegisteredWithTheirSites) {
  struct Site {
    int site, mode, group;
  };
  struct Case {
    const char* what;
    std::vector<std::string> settings;
    Connections connections;
    std::vector<std::string> components;
    std::map<std::string, Site> sites;
  } cases[] = {
      {"two liquids above", Join(kColumn, {"VALIDPHASES=Vapor-Liquid-Liquid"}), {{}, {"A1"}}, {"LIGHT", "HEAVY"},
       {{"QL_Eqn304", {0xE3EA6D0, 20, 463}}}},
      {"free water above", Join(kColumn, {"VALIDPHASES=Vapor-Liquid-FreeWater"}), {{}, {"A1"}}, {"LIGHT", "WATER"},
       {{"QL_Eqn315", {0xE3EB7E0, 20, 463}}}},
      {"charge flashed", Join(kStandAlone, {"INITMODE=Flash", "INITIALCOND=Initial charge"}), {{}, {}},
       {"LIGHT", "HEAVY"}, {{"QL_Eqn622", {0xE3CFFC0, 100, 464}}, {"QL_Eqn626", {0xE3D1990, 0, 464}}}},
      {"charge flashed, two liquids",
       Join(kStandAlone, {"INITMODE=Flash", "INITIALCOND=Initial charge", "VALIDPHASES=Vapor-Liquid-Liquid"}), {{}, {}},
       {"LIGHT", "HEAVY"}, {{"QL_Eqn623", {0xE3D0A40, 100, 464}}, {"QL_Eqn626", {0xE3D1990, 0, 464}}}},
      {"bubble point", Join(kColumn, {"INITMODE=Flash", "INITIALCOND=Total reflux"}), {}, {"LIGHT", "HEAVY"},
       {{"QL_Eqn628", {0xE3D05E0, 100, 464}}, {"QL_Eqn632", {0xE3D10D0, 0, 464}}}},
      {"bubble point, two liquids",
       Join(kColumn, {"INITMODE=Flash", "INITIALCOND=Total reflux", "VALIDPHASES=Vapor-Liquid-Liquid"}), {},
       {"LIGHT", "HEAVY"}, {{"QL_Eqn629", {0xE3D0650, 100, 464}}, {"QL_Eqn632", {0xE3D10D0, 0, 464}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QL_POTZW& pot = Host(c.settings, c.connections, {}, c.components);
    EXPECT_EQ(QL_CheckAgreement(pot), "");
    std::set<std::string> seen;
    for (const QL_ExprEvent& e : pot.ExprEvents()) {
      if (e.kind != QL_ExprEvent::ProcEquation || !e.procEq) continue;
      const std::string& full = e.procEq->EquationName();
      const std::string name = full.substr(0, full.find('['));
      auto site = c.sites.find(name);
      if (site == c.sites.end()) continue;
      seen.insert(name);
      EXPECT_EQ(e.procEq->CallSite(), site->second.site) << name;
      EXPECT_EQ(e.procEq->Procedure()->ModeValue(), site->second.mode) << name;
      EXPECT_EQ(e.group - pot.Book().groupBase, site->second.group) << name;
    }
    EXPECT_EQ(seen.size(), c.sites.size());
  }
}

}  // namespace
