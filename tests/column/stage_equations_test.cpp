// The stage's equations inside its test parent: which equations the options
// build, their names and groups, the agreement of incidence and trees, and
// solved states of one stage against hand-worked balances of the test
// components LIGHT and HEAVY.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

using ::testing::HasSubstr;

namespace {

class StageEquationsTest : public StageTest {
 protected:
  // The parent with the components and settings, built with its equations;
  // draws names VAPDRAW and LIQDRAW connections made before a second build.
  QL_STAGEZW& Host(const std::vector<std::string>& settings, const std::vector<std::string>& components,
                   const std::vector<std::string>& vapdraw = {}, const std::vector<std::string>& liqdraw = {},
                   const std::vector<std::string>& drawSettings = {}) {
    std::function<void(QL_STAGEZW&)> connect;
    if (!vapdraw.empty() || !liqdraw.empty())
      connect = [&](QL_STAGEZW& st) {
        for (const auto& c : vapdraw) st.VAPDRAW.Connect(c.c_str());
        for (const auto& c : liqdraw) st.LIQDRAW.Connect(c.c_str());
      };
    return StageHost(components, settings, connect,
                     drawSettings.empty() ? std::vector<std::vector<std::string>>{}
                                          : std::vector<std::vector<std::string>>{drawSettings});
  }
  // The stage's equation indices by group offset: 590..613 together, 616 and
  // 617 (the two branches of a run-time IF share one index).
  struct Counts {
    int copies = 0, rates = 0, main = 0, other = 0;
  };
  Counts CountByGroup() {
    Counts c;
    const auto declared = Declared(Stage());
    const auto indices = Indices(Stage());
    std::set<int> seen;
    for (size_t k = 0; k < declared.size(); ++k) {
      if (!seen.insert(indices[k].second).second) continue;
      const std::string& d = declared[k];
      const int g = std::stoi(d.substr(d.rfind(" g") + 2));
      if (g >= 590 && g <= 613)
        ++c.copies;
      else if (g == 616)
        ++c.rates;
      else if (g == 617)
        ++c.main;
      else
        ++c.other;
    }
    return c;
  }
};

// Counts --------------------------------------------------------------------------------

// Own equations by the options against the block formulas, group by group,
// for two and three components; incidence and trees agree in every case.
TEST_F(StageEquationsTest, EquationCountsFollowTheOptions) {
  struct Case {
    const char* what;
    std::vector<std::string> settings;
    std::vector<std::string> vapdraw, liqdraw;
    int copies0, copiesN;  // 590..613: copies0 + copiesN * n
    int main0, mainN;      // 617
  } cases[] = {
      {"defaults (Murphree)", {}, {}, {}, 3, 1, 34, 9},
      {"vaporization", {"STAGE[1].EFFTYPE=Vaporization"}, {}, {}, 3, 1, 34, 8},
      {"high-gain controller", {"FIXEDPHOLDUPFLOWMETH=High-gain-controller"}, {}, {}, 3, 1, 32, 9},
      {"mass basis", {"HOLDUPBASIS=Mass"}, {}, {}, 3, 1, 34, 9},
      {"volume basis", {"HOLDUPBASIS=Volume"}, {}, {}, 3, 1, 34, 9},
      {"two liquids", {"VALIDPHASES=Vapor-Liquid-Liquid"}, {}, {}, 6, 1, 46, 12},
      {"free water", {"VALIDPHASES=Vapor-Liquid-FreeWater"}, {}, {}, 6, 1, 46, 12},
      {"a vapour draw", {}, {"D1"}, {}, 3, 1, 40, 10},
      {"a liquid draw", {}, {}, {"L1"}, 3, 1, 39, 10},
      {"heat loss", {"HEATLOSS=true"}, {}, {}, 3, 1, 34, 9},
      {"properties calculated", {"CALCPROPS=true"}, {}, {}, 3, 1, 34, 9},
      {"torn viscosity", {"CALCPROPS=true", "TEARVISCOSITY=true"}, {}, {}, 3, 1, 34, 9},
      {"metal heat", {"HEATCAP=true"}, {}, {}, 3, 1, 34, 9},
      {"total reflux", {"INITMODE=TotalReflux"}, {}, {}, 0, 0, 0, 0},
  };
  // Free water needs WATER in the list.
  const std::vector<std::string> lists[] = {{"METHANOL", "WATER"}, {"ETHANOL", "WATER", "METHANOL"}};
  for (const auto& list : lists) {
    const int n = static_cast<int>(list.size());
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", n = " + std::to_string(n));
      QL_STAGEZW& st = Host(c.settings, list, c.vapdraw, c.liqdraw);
      const bool normal = c.main0 != 0;
      const Counts got = CountByGroup();
      EXPECT_EQ(got.copies, c.copies0 + c.copiesN * n);
      EXPECT_EQ(got.rates, normal ? n + 1 : 0);
      EXPECT_EQ(got.main, c.main0 + c.mainN * n);
      EXPECT_EQ(got.other, 0);
      EXPECT_EQ(st.Book().ownEqnCount, EquationCount(st));
      EXPECT_EQ(QL_CheckAgreement(st), "");
    }
  }
}

TEST_F(StageEquationsTest, DefaultsDeclareTheirEquationsInOrder) {
  Host({}, {"LIGHT", "HEAVY"});
  std::vector<std::string> want;
  auto add = [&](const char* name, int g, int times = 1) {
    for (int k = 0; k < times; ++k) want.push_back(std::string(name) + " g" + std::to_string(g));
  };
  add("QL_Eqn1", 590, 2);
  add("QL_Eqn2", 591);
  add("QL_Eqn3", 592);
  add("QL_Eqn4", 593);
  add("QL_Eqn122", 616, 2);
  add("QL_Eqn123", 616);
  const std::pair<int, int> main[] = {{124, 1}, {125, 2}, {128, 1}, {129, 1}, {130, 1}, {131, 1}, {133, 2},
                                      {136, 1}, {137, 1}, {139, 1}, {140, 1}, {148, 2}, {158, 1}, {159, 1},
                                      {160, 1}, {256, 1}, {257, 2}, {258, 1}, {259, 1}, {260, 1}, {261, 1},
                                      {262, 1}, {263, 1}, {264, 2}, {265, 1}, {266, 1}, {267, 1}, {268, 1},
                                      {269, 1}, {297, 1}, {299, 1}, {301, 1}, {302, 1}, {303, 2}, {304, 2},
                                      {305, 2}, {309, 1}, {312, 2}, {313, 1}, {317, 1}, {321, 1}, {322, 1},
                                      {323, 1}};
  for (const auto& [n, times] : main)
    add(n == 297 ? "QL_Eqn297[1]" : ("QL_Eqn" + std::to_string(n)).c_str(), 617, times);
  EXPECT_EQ(Declared(Stage()), want);
  EXPECT_EQ(want.size(), 60u);
}

// The energy balance with a liquid-1 draw connected, leaf by leaf: the direct
// form opens with the draws, the lagged form with its accumulation; the
// material balance lists the draw after the stage's own streams.
TEST_F(StageEquationsTest, BalancesWithADrawListTheirNonZerosInFormulaOrder) {
  using V = std::vector<std::string>;
  const V leaving = {"HV", "HL", "Q", "QENV", "QREACT", "LIQIN.F", "LIQIN.H", "VAPIN.F", "VAPIN.H", "LIQOUT.F",
                     "LIQOUT.H"};
  const V draw = {"LIQ1DRAW.CONNECTION[D1].F", "HL1"};
  struct Case {
    const char* what;
    const char* method;
    const char* name;
    V want;
  } cases[] = {
      {"direct", "High-gain-controller", "QL_Eqn127", Join(Join(Join(draw, {"$E"}), leaving), {"FV_OUT", "HV"})},
      {"lagged", "Energy-balance", "QL_Eqn129",
       Join(Join(Join({"E_", "$MC[LIGHT]", "$MC[HEAVY]", "$E_DUM", "MC[LIGHT]", "MC[HEAVY]"}, draw), leaving),
            {"FV_OUTU", "HV"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QL_STAGEZW& st = StageHost({"LIGHT", "HEAVY"},
                               {"VALIDPHASES=Vapor-Liquid-Liquid", std::string("FIXEDPHOLDUPFLOWMETH=") + c.method},
                               [](QL_STAGEZW& s) { s.LIQ1DRAW.Connect("D1"); });
    EXPECT_EQ(IncidenceOf(st, c.name), c.want);
    EXPECT_EQ(IncidenceOf(st, "QL_Eqn125"),
              (V{"$MC[LIGHT]", "LIQIN.F", "LIQIN.Z[LIGHT]", "VAPIN.F", "VAPIN.Z[LIGHT]", "LIQOUT.F",
                 "LIQOUT.Z[LIGHT]", "FV_OUT", "Y[LIGHT]", "LIQ1DRAW.CONNECTION[D1].F",
                 "LIQ1DRAW.CONNECTION[D1].Z[LIGHT]", "RATE[LIGHT]"}));
  }
}

// Frame ---------------------------------------------------------------------------------

// Both branches of a run-time IF take one index; the factory gives no stage
// when storage runs out.
TEST_F(StageEquationsTest, BranchesShareAnIndexAndAFailedAllocationGivesNoStage) {
  QL_STAGEZW& st = Host({"CALCPROPS=true"}, {"LIGHT", "HEAVY"});
  std::map<std::string, int> index;
  for (const auto& [name, i] : Indices(st)) index.emplace(name, i);
  ASSERT_TRUE(index.count("QL_Eqn315[1]") && index.count("QL_Eqn316"));
  EXPECT_EQ(index["QL_Eqn315[1]"], index["QL_Eqn316"]);
  EXPECT_EQ(index["QL_Eqn319[1]"], index["QL_Eqn320"]);
  EXPECT_EQ(index["QL_Eqn318[1]"] + 1, index["QL_Eqn319[1]"]);

  QL_FailNextAllocations(1);
  EXPECT_EQ(QL_MakeInstance<QL_STAGEZW>(), nullptr);
  QL_FailNextAllocations(0);
}

// A torn liquid viscosity marks its call, and only it, as torn; a failing
// base declares nothing and keeps the stage's group base and counts.
TEST_F(StageEquationsTest, TheTornViscosityCallIsMarkedAndAFailingBaseDeclaresNothing) {
  for (const bool torn : {true, false}) {
    SCOPED_TRACE(torn ? "torn" : "not torn");
    QL_STAGEZW& st = Host({"CALCPROPS=true", std::string("TEARVISCOSITY=") + (torn ? "true" : "false")},
                          {"LIGHT", "HEAVY"});
    std::map<std::string, int> calls, marked;
    for (const QL_ExprEvent& e : st.ExprEvents()) {
      if (e.kind != QL_ExprEvent::ProcEquation || !e.procEq) continue;
      const std::string& full = e.procEq->EquationName();
      const std::string name = full.substr(0, full.find('['));
      ++calls[name];
      if (e.procEq->Torn()) ++marked[name];
    }
    // The liquid viscosity, torn or under its holdup test; the vapour
    // viscosity, the surface tension and the outlets' draw routines.
    EXPECT_EQ(calls.count("QL_Eqn314"), torn ? 1u : 0u);
    EXPECT_EQ(calls.count("QL_Eqn315"), torn ? 0u : 1u);
    EXPECT_EQ(calls.count("QL_Eqn318"), 1u);
    EXPECT_EQ(calls.count("QL_Eqn319"), 1u);
    EXPECT_EQ(marked, torn ? (std::map<std::string, int>{{"QL_Eqn314", 1}}) : (std::map<std::string, int>{}));
  }

  ExpectFailingBaseLeavesGroups(Host({}, {"LIGHT", "HEAVY"}));
}

// Solved states ---------------------------------------------------------------------------

// One stage at 1 bar: 10 kmol/hr of liquid (40 % LIGHT, H 0) from above and
// 12 kmol/hr of vapour (60 % LIGHT, H 0.03) from below, holdups steady. With
// HL 0 and HV 0.03 the energy balance gives the vapour up, 12 + DUTY/0.03 (+
// QENV/0.03); the component balance with y = 2x/(1 + x) gives x; T is the
// bubble point of x.
std::vector<std::string> SteadyFeeds() {
  std::vector<std::string> s = Fixed({{"STAGE[1].P", "1"},
                                      {"MWC[LIGHT]", "50"},
                                      {"MWC[HEAVY]", "50"},
                                      {"STAGE[1].VAPIN.F", "12"},
                                      {"STAGE[1].VAPIN.Z[LIGHT]", "0.6"},
                                      {"STAGE[1].VAPIN.Z[HEAVY]", "0.4"},
                                      {"STAGE[1].VAPIN.H", "0.03"}});
  for (const char* a : {"STAGE[1].LIQIN.F=10", "STAGE[1].LIQIN.Z[LIGHT]=0.4", "STAGE[1].LIQIN.Z[HEAVY]=0.6",
                        "STAGE[1].LIQIN.H=0", "STAGE[1].MC[LIGHT].SPEC=steady", "STAGE[1].MC[HEAVY].SPEC=steady",
                        "STAGE[1].T=120", "STAGE[1].FV_OUT=12", "STAGE[1].FV_OUTU=12", "STAGE[1].LIQOUT.F=10",
                        "STAGE[1].FL_OUTR=10", "STAGE[1].X[LIGHT]=0.42", "STAGE[1].X[HEAVY]=0.58",
                        "STAGE[1].Y[LIGHT]=0.59", "STAGE[1].Y[HEAVY]=0.41"})
    s.push_back(a);
  return s;
}

TEST_F(StageEquationsTest, ASteadyStageMeetsTheHandWorkedBalances) {
  const double x0 = 0.415506;
  struct Case {
    const char* what;
    std::vector<std::string> settings, vapdraw, liqdraw, drawSettings;
    double fv, fl, x, t;
  } cases[] = {
      {"no duty", {}, {}, {}, {}, 12, 10, x0, 120.810},
      {"duty 0.06", {"STAGE[1].DUTY=0.06"}, {}, {}, {}, 14, 8, 0.4, 121.203},
      {"heat loss", Join({"HEATLOSS=true"}, Fixed({{"TAMB", "25"}})), {}, {}, {}, 11.98850, 10.01150, 0.415596,
       120.808},
      {"a vapour draw", {}, {"D1"}, {}, Fixed({{"STAGE[1].VAPDRAW.CONNECTION[D1].F", "2"}}), 10, 10, x0, 120.810},
      {"a liquid draw", {}, {}, {"L1"}, Fixed({{"STAGE[1].LIQDRAW.CONNECTION[L1].F", "3"}}), 12, 7, x0, 120.810},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QL_STAGEZW& st = Host(Join(SteadyFeeds(), c.settings), {"LIGHT", "HEAVY"}, c.vapdraw, c.liqdraw, c.drawSettings);
    EXPECT_LE(SolveSquare(), 1e-8);
    const double x = R(st.X.Find("LIGHT"));
    EXPECT_NEAR(x, c.x, 1e-6);
    EXPECT_NEAR(R(st.Y.Find("LIGHT")), 2 * x / (1 + x), 1e-9);
    EXPECT_NEAR(R(st.T), TestBubblePoint(x), 1e-6);
    EXPECT_NEAR(R(st.T), c.t, 1e-3);
    EXPECT_NEAR(R(st.FV_OUT), c.fv, 1e-5);
    EXPECT_NEAR(R(st.LIQOUT.F), c.fl, 1e-5);
    EXPECT_NEAR(R(st.VAPOUT.F), c.fv, 1e-5);
    // Holdup at its set point; every derived holdup and energy from it.
    EXPECT_NEAR(R(st.ML), 2.5, 1e-9);
    EXPECT_NEAR(R(st.VL), 0.25, 1e-9);
    EXPECT_NEAR(R(st.MML), 125, 1e-7);
    EXPECT_NEAR(R(st.MM), 125, 1e-7);
    // E_ = HL - 1e-4 P MWL/RHOML, HL 0 within the test components' 1e-6 Cp.
    EXPECT_NEAR(R(st.E_), -1e-5, 1e-9);
    EXPECT_NEAR(R(st.E), -2.5e-5, 2.5e-9);
    EXPECT_NEAR(R(st.HVAP), 0.03, 1e-9);
    EXPECT_NEAR(R(st.XM.Find("LIGHT")), x, 1e-9);
    EXPECT_NEAR(R(st.LIQOUT.V), 0.1, 1e-12);
    EXPECT_NEAR(R(st.VISCL), 1.0, 1e-12);
    EXPECT_NEAR(R(st.VISCV), 1.0, 1e-12);
    EXPECT_NEAR(R(st.SURFL), 0.05, 1e-12);
    if (std::string(c.what) == "heat loss") {
      EXPECT_NEAR(R(st.QENV), 0.0005 * 2 * 0.0036 * (25 - R(st.T)), 1e-12);
      EXPECT_NEAR(R(st.QENV), -3.4491e-4, 1e-8);
    }
    for (const auto& d : c.vapdraw) {
      QL_MATERIALPORT& p = st.VAPDRAW.CONNECTION.Find(d.c_str());
      EXPECT_NEAR(R(p.Z.Find("LIGHT")), R(st.Y.Find("LIGHT")), 1e-9);
      EXPECT_NEAR(R(p.H), 0.03, 1e-9);
      EXPECT_NEAR(R(p.AV), 1.0, 1e-9);
    }
    for (const auto& d : c.liqdraw) {
      QL_MATERIALPORT& p = st.LIQDRAW.CONNECTION.Find(d.c_str());
      EXPECT_NEAR(R(p.Z.Find("LIGHT")), x, 1e-9);
      EXPECT_NEAR(R(p.AV), 1.0, 1e-12);
    }
  }
}

// The vapour outlet's molar volume is the inverse of the vapour's molar
// density from the flash model: the ideal gas at 1 bar and 120.810 C.
TEST_F(StageEquationsTest, TheVapourOutletCarriesTheIdealGasVolume) {
  QL_STAGEZW& st = Host(SteadyFeeds(), {"LIGHT", "HEAVY"});
  ASSERT_LE(Solve(), 1e-8);
  EXPECT_NEAR(R(st.VAPOUT.V), 32.7552, 1e-3);
  EXPECT_NEAR(R(st.VAPOUT.V) * R(st.RHOV), 1.0, 1e-12);
}

// The transport properties at the DUTY 0 state come from the property
// routines, equal to the core's values at the stage's T and phase
// compositions, while the liquid holdup allows: below 1e-5 kmol the surface
// tension is held at 0.05, below 1e-6 the liquid viscosity at 1.0. The vapour
// viscosity is always calculated. The test components carry toluene's
// transport data.
TEST_F(StageEquationsTest, TransportPropertiesComeFromTheCoreWhileThereIsLiquid) {
  propcore::Mixture mixture;
  const std::vector<std::string> names = {"LIGHT", "HEAVY"};
  ASSERT_EQ(propcore::Mixture::Make(names, mixture), propcore::kOk);
  struct Case {
    const char* what;
    std::vector<std::string> settings;
    bool liquidViscosity, surfaceTension;  // from the routine, else the constant
  } cases[] = {
      {"a full stage", {}, true, true},
      {"5e-6 kmol of liquid", {"STAGE[1].MLR=5e-6", "STAGE[1].ML=5e-6"}, true, false},
      {"5e-7 kmol of liquid", {"STAGE[1].MLR=5e-7", "STAGE[1].ML=5e-7"}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QL_STAGEZW& st = Host(Join(Join(SteadyFeeds(), {"CALCPROPS=true"}), c.settings), names);
    ASSERT_LE(Solve(), 1e-8);
    const double t = R(st.T);
    const double x[] = {R(st.X.Find("LIGHT")), R(st.X.Find("HEAVY"))};
    const double y[] = {R(st.Y.Find("LIGHT")), R(st.Y.Find("HEAVY"))};
    EXPECT_NEAR(x[0], 0.415506, 1e-6);
    double mul = 0, muv = 0, sigma = 0;
    ASSERT_EQ(propcore::LiquidViscosity(mixture, t, x, mul), propcore::kOk);
    ASSERT_EQ(propcore::VaporViscosity(mixture, t, y, muv), propcore::kOk);
    ASSERT_EQ(propcore::SurfaceTension(mixture, t, x, sigma), propcore::kOk);
    // Real values, away from the constants they replace.
    ASSERT_GT(std::fabs(mul - 1.0), 0.1);
    ASSERT_GT(std::fabs(muv - 1.0), 0.1);
    ASSERT_GT(std::fabs(sigma - 0.05), 1e-3);
    EXPECT_NEAR(R(st.VISCL), c.liquidViscosity ? mul : 1.0, 1e-9 * mul);
    EXPECT_NEAR(R(st.VISCV), muv, 1e-9 * muv);
    EXPECT_NEAR(R(st.SURFL), c.surfaceTension ? sigma : 0.05, 1e-9 * sigma);
  }
}

// Residuals at set states ---------------------------------------------------------------

TEST_F(StageEquationsTest, ResidualsAtSetStatesMatchTheWorkedNumbers) {
  struct Case {
    const char* what;
    std::vector<std::string> settings;
    std::vector<std::string> fab;
    const char* equation;
    double residual;
  } cases[] = {
      // Metal heat: 100 kg x 0.5 kJ/kg/K x 80 C = 0.004 GJ.
      {"metal heat counted",
       {"PRESSUREHOLDUPS=Calculated", "HEATCAP=true", "STAGE[1].E=0.004", "STAGE[1].MV=0", "STAGE[1].ML=0",
        "STAGE[1].V=0", "STAGE[1].MASS=100", "STAGE[1].CP=0.5", "STAGE[1].T=80"},
       {}, "QL_Eqn135", 0.0},
      {"metal heat missing",
       {"PRESSUREHOLDUPS=Calculated", "HEATCAP=true", "STAGE[1].E=0", "STAGE[1].MV=0", "STAGE[1].ML=0",
        "STAGE[1].V=0", "STAGE[1].MASS=100", "STAGE[1].CP=0.5", "STAGE[1].T=80"},
       {}, "QL_Eqn135", -0.004},
      // Pressure-volume term: 1e-4 x 1 bar x 2 m3 = 0.0002 GJ taken from E.
      {"pressure-volume term",
       {"PRESSUREHOLDUPS=Calculated", "STAGE[1].E=0", "STAGE[1].MV=0", "STAGE[1].ML=0", "STAGE[1].P=1",
        "STAGE[1].V=2"},
       {}, "QL_Eqn134", 0.0002},
      // 10 kmol/hr of vapour with 30 from above: 40 leave, a quarter of them the stage's own.
      {"vapour with the feed from above",
       {"EPS=0", "STAGE[1].FV_OUT=10", "STAGE[1].FV_AB[F1]=30", "STAGE[1].VAPOUT.F=40"}, {"F1"}, "QL_Eqn253", 0.0},
      {"its composition",
       {"EPS=0", "STAGE[1].FV_OUT=10", "STAGE[1].FV_AB[F1]=30", "STAGE[1].VAPOUT.F=40", "STAGE[1].Y[LIGHT]=0.6",
        "STAGE[1].Y_AB[LIGHT,F1]=0.2", "STAGE[1].VAPOUT.Z[LIGHT]=0.3"},
       {"F1"}, "QL_Eqn254", 0.0},
      {"a liquid of 800 kg/m3 and 80 kg/kmol",
       {"STAGE[1].RHOML=800", "STAGE[1].MWL=80", "STAGE[1].LIQOUT.V=0.1"}, {}, "QL_Eqn269", 0.0},
      // The pseudo pressure controller 10 % above its set point: 0.1 x 1000 x 1.
      {"high-gain controller",
       {"FIXEDPHOLDUPFLOWMETH=High-gain-controller", "STAGE[1].P=1.1", "STAGE[1].PR=1", "STAGE[1].FV_OUT=100"}, {},
       "QL_Eqn138", 0.0},
      {"high-gain controller below its set point",
       {"FIXEDPHOLDUPFLOWMETH=High-gain-controller", "STAGE[1].P=0.9", "STAGE[1].PR=1", "STAGE[1].FV_OUT=0"}, {},
       "QL_Eqn138", 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    session_ = std::make_unique<HostSession>(StageTestTypes(), "STAGEHOST");
    session_->SetComponents({"LIGHT", "HEAVY"});
    session_->Build();
    for (const auto& f : c.fab) Stage().FAB.Connect(f.c_str());
    for (const auto& a : c.settings) session_->Set(a);
    session_->Build();
    session_->BuildEquations();
    EXPECT_NEAR(ResidualOf(c.equation), c.residual, 1e-12);
  }
}

// Dynamics --------------------------------------------------------------------------------

// The liquid holdup starts 0.5 kmol above its set point at the steady
// composition: the controller brings it back with the rate
// FL_OUTR V_GAIN / MLR = 10 / 2.5 = 4 per hour while x stays put.
TEST_F(StageEquationsTest, TheHoldupReturnsToItsSetPointAsTheControllerSays) {
  const double x = 0.415506;
  for (const double until : {0.25, 0.5}) {
    SCOPED_TRACE(until);
    std::vector<std::string> s = SteadyFeeds();
    for (const std::string& a :
         {std::string("INITIALCOND=Total reflux"), std::string("STAGE[1].MC[LIGHT].SPEC=initial"),
          std::string("STAGE[1].MC[HEAVY].SPEC=initial"), "STAGE[1].MC[LIGHT]=" + std::to_string(3.0 * x),
          "STAGE[1].MC[HEAVY]=" + std::to_string(3.0 * (1 - x)), std::string("STAGE[1].X[LIGHT]=0.415506"),
          std::string("STAGE[1].X[HEAVY]=0.584494"), std::string("STAGE[1].T=120.81")})
      s.push_back(a);
    QL_STAGEZW& st = Host(s, {"LIGHT", "HEAVY"});
    Tape tape = session_->CompileEquations();
    Simulator sim(tape);
    SimulationOptions o;
    o.until = until;
    o.interval = until;
    ASSERT_NO_THROW(sim.Run(o, [](double, const std::vector<double>&) {}));
    const double excess = 0.5 * std::exp(-4.0 * until);
    EXPECT_NEAR(R(st.ML) - 2.5, excess, 1e-3 * excess);
    EXPECT_NEAR(R(st.X.Find("LIGHT")), x, 1e-5);
  }
}

// The holdup at its set point and the energy lag 0.001 GJ/kmol above E_:
// E_DUM follows E_ at the gain K = 100 per hour, E_DUM - E_ = 0.001 e^(-100 t),
// and the lagged energy balance with HL 0 and HV 0.03 lets the vapour carry
// the released M dE_DUM/dt: FV_OUT = 12 + (2.5 0.1/0.03) e^(-100 t).
TEST_F(StageEquationsTest, TheEnergyLagDecaysAndItsReleaseLeavesAsVapour) {
  const double x = 0.415506;
  std::vector<std::string> s = SteadyFeeds();
  for (const std::string& a :
       {std::string("INITIALCOND=Total reflux"), std::string("STAGE[1].MC[LIGHT].SPEC=initial"),
        std::string("STAGE[1].MC[HEAVY].SPEC=initial"), "STAGE[1].MC[LIGHT]=" + std::to_string(2.5 * x),
        "STAGE[1].MC[HEAVY]=" + std::to_string(2.5 * (1 - x)), std::string("STAGE[1].X[LIGHT]=0.415506"),
        std::string("STAGE[1].X[HEAVY]=0.584494"), std::string("STAGE[1].T=120.81"),
        std::string("STAGE[1].E_DUM.SPEC=initial"), std::string("STAGE[1].E_DUM=0.00099")})
    s.push_back(a);
  QL_STAGEZW& st = Host(s, {"LIGHT", "HEAVY"});
  Tape tape = session_->CompileEquations();
  Simulator sim(tape);
  const std::vector<std::string> columns = sim.Columns();
  const auto fv = std::find(columns.begin(), columns.end(), st.FV_OUT.Path());
  ASSERT_NE(fv, columns.end());
  std::map<double, double> flow;  // FV_OUT by output time
  SimulationOptions o;
  o.until = 0.01;
  o.interval = 0.01;
  ASSERT_NO_THROW(sim.Run(o, [&](double t, const std::vector<double>& v) {
    flow[t] = v[static_cast<size_t>(fv - columns.begin())];
  }));
  ASSERT_TRUE(flow.count(0.0));
  EXPECT_NEAR(flow[0.0], 12 + 2.5 * 0.1 / 0.03, 1e-3 * 20.333);
  EXPECT_NEAR(flow[0.0], 20.333, 1e-2);
  const double decay = std::exp(-1.0);
  EXPECT_NEAR(R(st.E_DUM) - R(st.E_), 0.001 * decay, 1e-3 * 0.001 * decay);
  EXPECT_NEAR(R(st.E_DUM) - R(st.E_), 3.679e-4, 1e-7);
  EXPECT_NEAR(R(st.FV_OUT), 12 + 2.5 * 0.1 / 0.03 * decay, 1e-3 * 15.066);
  EXPECT_NEAR(R(st.FV_OUT), 15.066, 2e-2);
}

// Failures --------------------------------------------------------------------------------

TEST_F(StageEquationsTest, PhasesWithoutEquationsFailUnderNormal) {
  const std::string why = ErrorOf([&] { Host({"VALIDPHASES=Liquid-Only"}, {"LIGHT", "HEAVY"}); });
  EXPECT_THAT(why, AllOf(HasSubstr("VALIDPHASES"), HasSubstr("Liquid-Only")));
  // A zero set point is not guarded: the evaluation fails naming the equation.
  Host(Join(SteadyFeeds(), {"STAGE[1].MLR=0"}), {"LIGHT", "HEAVY"});
  EXPECT_THAT(ErrorOf([&] { Solve(); }), HasSubstr("QL_Eqn140"));
  // Outside "Normal" nothing is built, so nothing fails.
  EXPECT_EQ(ErrorOf([&] { Host({"VALIDPHASES=Liquid-Only", "INITMODE=TotalReflux"}, {"LIGHT", "HEAVY"}); }), "");
}

}  // namespace
