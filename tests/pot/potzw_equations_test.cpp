// The pot's equations inside its test parent: which equations the options
// build, their names and groups, the settings refused, residuals at set
// states, and a stand-alone batch still of the test components LIGHT and
// HEAVY held against hand mass and energy balances and the Rayleigh path.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "frame/exports.h"
#include "host/integrator.h"
#include "host/properties_file.h"
#include "platform/framework/ql_record.h"
#include "platform/routines/propcore/propcore.h"
#include "pot_host.h"
#include "tests/column/column_fixture.h"
#include "tests/column/test_components.h"
#include "tests/host/host_fixture.h"

using ::testing::HasSubstr;

namespace {

// The base case: a stand-alone vapour-liquid shortcut pot under rigorous
// properties, heated at a given duty, without reactions or extras.
const std::vector<std::string> kBase = {
    "CONFIGURATION=Pot",          "INITMODE=Normal",        "VALIDPHASES=Vapor-Liquid",
    "CALCPROPS=false",            "HEATLOSS=false",         "HEATCAP=false",
    "USEREACTIONS=false",         "POT.PROPOPTION=Rigorous", "POT.PHASEEQUILIBRIUM=Yes",
    "POT.MODELDETAIL=Shortcut",
};

class PotEquationsTest : public PotHostTest {
 protected:
  struct Connections {
    std::vector<std::string> vapdraw, liqdraw, fon;
  };
  QL_POTZW& Host(const std::vector<std::string>& settings, const std::vector<std::string>& components,
                 const Connections& c = {}, const std::vector<std::string>& later = {}) {
    return PotHost(settings, components, {.fon = c.fon, .vapdraw = c.vapdraw, .liqdraw = c.liqdraw}, later);
  }
};

// Counts -------------------------------------------------------------------------------------

TEST_F(PotEquationsTest, EquationCountsFollowTheOptions) {
  struct Case {
    const char* what;
    std::vector<std::string> settings;
    Connections connections;
    int perComponent, fixed;
    bool water = false;  // free water needs WATER in the list
  } cases[] = {
      {"base case", {}, {}, 29, 58},
      {"a vapour draw", {}, {{"D1"}, {}, {}}, 30, 63},
      {"a liquid draw", {}, {{}, {"L1"}, {}}, 30, 63},
      {"simple properties", {"POT.PROPOPTION=Simple"}, {}, 31, 67},
      {"simple properties with a feed", {"POT.PROPOPTION=Simple"}, {{}, {}, {"F1"}}, 32, 70},
      {"temperature", {"POT.THERMALSPEC=Temperature"}, {}, 29, 58},
      {"temperature, simple properties", {"POT.THERMALSPEC=Temperature", "POT.PROPOPTION=Simple"}, {}, 31, 66},
      {"transport properties", {"CALCPROPS=true"}, {}, 29, 58},
      {"vent", {"POT.VENT_VAPOR=true"}, {}, 29, 58},
      {"detailed", {"POT.MODELDETAIL=Detailed"}, {}, 29, 64},
      {"two liquids", {"VALIDPHASES=Vapor-Liquid-Liquid"}, {}, 30, 71},
      {"free water", {"VALIDPHASES=Vapor-Liquid-FreeWater"}, {}, 30, 71, true},
      {"condenser liquid", {"VALIDPHASES=Vapor-Liquid-LiquidCondenser"}, {}, 25, 57},
      {"total reflux", {"INITMODE=TotalReflux"}, {}, 10, 8},
  };
  const std::vector<std::string> lists[] = {{"LIGHT", "HEAVY"}, {"LIGHT", "HEAVY", "LIGHTCP"}};
  for (const auto& names : lists) {
    const int n = static_cast<int>(names.size());
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", n = " + std::to_string(n));
      std::vector<std::string> list = names;
      if (c.water) list.back() = "WATER";
      QL_POTZW& pot = Host(Join(kBase, c.settings), list, c.connections);
      EXPECT_EQ(EquationCount(pot), c.perComponent * n + c.fixed);
      EXPECT_EQ(pot.Book().ownEqnCount, EquationCount(pot));
      EXPECT_EQ(QL_CheckAgreement(pot), "");
    }
  }
}

TEST_F(PotEquationsTest, TheBaseCaseDeclaresItsEquationsInOrder) {
  QL_POTZW& pot = Host(kBase, {"LIGHT", "HEAVY"});
  std::vector<std::string> want;
  auto add = [&](const std::string& name, int g, int times = 1) {
    for (int k = 0; k < times; ++k) want.push_back(name + " g" + std::to_string(g));
  };
  auto eqn = [](int n) { return "QL_Eqn" + std::to_string(n); };
  add(eqn(2), 304, 2);
  for (int n = 3; n <= 6; ++n) add(eqn(n), 302 + n);
  add(eqn(142), 444);
  // The charge copies: arrays once per component, the four totals once.
  for (int n = 143; n <= 156; ++n) add(eqn(n), 302 + n, (n == 145 || n == 146 || n == 149 || n == 150) ? 1 : 2);
  add(eqn(248), 459, 2);
  add(eqn(251), 459);
  add(eqn(252), 459);
  add("VactVRx", 460);
  for (const char* name : {"VLVrx", "Qconvert", "QRconvert", "QL_Eqn381[1]"}) add(name, 463);
  for (int n = 422; n <= 425; ++n) add(eqn(n), 463, 2);
  add(eqn(427), 463);
  add(eqn(428), 463);
  const std::pair<std::string, int> main[] = {
      {eqn(429), 1},      {"Sfactormaxeq", 1}, {"Sfactorproc[1]", 1}, {eqn(432), 2},      {"EBalVLrig", 1},
      {eqn(476), 1},      {eqn(485), 1},       {eqn(486), 1},         {eqn(487), 1},      {eqn(488), 1},
      {"RHOVL", 1},       {eqn(511), 2},       {eqn(512), 2},         {eqn(513), 2},      {eqn(516), 1},
      {eqn(517), 1},      {eqn(520), 2},       {eqn(521), 1},         {eqn(522), 2},      {eqn(523), 2},
      {eqn(528), 2},      {eqn(529), 2},       {eqn(530), 1},         {eqn(531), 1},      {"MWVL", 1},
      {eqn(533), 2},      {eqn(541), 1},       {eqn(542), 2},         {eqn(543), 1},      {eqn(545), 1},
      {eqn(546), 1},      {eqn(547), 1},       {eqn(548), 1},         {"QL_Eqn549[1]", 1}, {"QL_Eqn549[2]", 1},
      {eqn(550), 1},      {eqn(551), 1},       {eqn(552), 2},         {eqn(553), 2},      {eqn(554), 1},
      {eqn(555), 1},      {"QL_Eqn576[1]", 1}, {"QL_Eqn576[2]", 1},   {eqn(608), 1},      {eqn(609), 1},
      {eqn(610), 1},      {eqn(611), 1},       {eqn(620), 1},         {eqn(621), 1},
  };
  for (const auto& [name, times] : main) add(name, 464, times);
  add(eqn(766), 465);
  add(eqn(767), 466);
  add(eqn(768), 467);
  add(eqn(769), 468);
  ASSERT_EQ(want.size(), 116u);
  EXPECT_EQ(Declared(pot), want);
}

// In a column the liquid inlet's flow is held at zero while the inlet port is
// not connected; the port's own connection flag decides.
TEST_F(PotEquationsTest, TheInletFlowIsZeroUntilThePortIsConnected) {
  for (const bool connected : {false, true}) {
    SCOPED_TRACE(connected ? "connected" : "not connected");
    std::vector<std::string> settings = Join(kBase, {"CONFIGURATION=Batch distillation column"});
    if (connected) settings.push_back("POT.LIQIN.IsConnected=true");
    QL_POTZW& pot = Host(settings, {"LIGHT", "HEAVY"});
    const auto declared = Declared(pot);
    EXPECT_EQ(std::count(declared.begin(), declared.end(), "QL_Eqn142 g444"), connected ? 0 : 1);
  }
}

// The component balance with a liquid and a vapour draw, non-zero by
// non-zero: the draws follow the feeds in the formula's order.
TEST_F(PotEquationsTest, TheComponentBalanceWithDrawsListsItsNonZerosInFormulaOrder) {
  QL_POTZW& pot = Host(kBase, {"LIGHT", "HEAVY"}, {{"D1"}, {"L1"}, {}});
  EXPECT_EQ(IncidenceOf(pot, "QL_Eqn432"),
            (std::vector<std::string>{"LIQIN.F", "LIQIN.Z[LIGHT]", "$MC[LIGHT]", "TIMESCALER",
                                      "LIQDRAW.CONNECTION[L1].F", "LIQDRAW.CONNECTION[L1].Z[LIGHT]",
                                      "VAPDRAW.CONNECTION[D1].F", "VAPDRAW.CONNECTION[D1].Z[LIGHT]", "FV_OUT",
                                      "Y[LIGHT]", "FV_OVERFLOW", "Y[LIGHT]", "FL_OVER", "X[LIGHT]", "FL1_OVER",
                                      "X1[LIGHT]", "FL2_OVER", "X2[LIGHT]", "RATE[LIGHT]", "SFACTOR"}));
}

// The two branches of the transport IF take the same two indices.
TEST_F(PotEquationsTest, TheTransportBranchesShareTheirIndices) {
  QL_POTZW& pot = Host(Join(kBase, {"CALCPROPS=true"}), {"LIGHT", "HEAVY"});
  std::map<std::string, int> at;
  for (const auto& [name, index] : Indices(pot)) at.emplace(name, index);
  ASSERT_TRUE(at.count("QL_Eqn604[1]") && at.count("QL_Eqn606"));
  EXPECT_EQ(at["QL_Eqn604[1]"], at["QL_Eqn606"]);
  EXPECT_EQ(at["QL_Eqn605[1]"], at["QL_Eqn607"]);
  EXPECT_EQ(at["QL_Eqn605[1]"], at["QL_Eqn604[1]"] + 1);
}

// The procedure calls of the base case with transport properties: each
// under its site's registration value, mode and group; only the scale factor
// is torn.
TEST_F(PotEquationsTest, ProceduresAreRegisteredWithTheirSites) {
  struct Site {
    int site, mode, group;
    bool torn;
  };
  const std::map<std::string, Site> kSites = {
      {"QL_Eqn381", {0xE3CD0F0, 5, 463, false}},  {"Sfactorproc", {0xE3CF5B0, 0, 464, true}},
      {"QL_Eqn549", {0xE3CF3F0, 5, 464, false}},  {"QL_Eqn576", {0xE3D0F10, 5, 464, false}},
      {"QL_Eqn603", {0xE3D0030, 0, 464, false}},  {"QL_Eqn604", {0xE3D0D50, 0, 464, false}},
      {"QL_Eqn605", {0xE3D0B90, 0, 464, false}},
  };
  QL_POTZW& pot = Host(Join(kBase, {"CALCPROPS=true"}), {"LIGHT", "HEAVY"});
  std::set<std::string> seen;
  for (const QL_ExprEvent& e : pot.ExprEvents()) {
    if (e.kind != QL_ExprEvent::ProcEquation || !e.procEq) continue;
    const std::string& full = e.procEq->EquationName();
    const std::string name = full.substr(0, full.find('['));
    seen.insert(name);
    auto site = kSites.find(name);
    ASSERT_NE(site, kSites.end()) << name;
    EXPECT_EQ(e.procEq->CallSite(), site->second.site) << name;
    EXPECT_EQ(e.procEq->Procedure()->ModeValue(), site->second.mode) << name;
    EXPECT_EQ(e.group - pot.Book().groupBase, site->second.group) << name;
    EXPECT_EQ(e.procEq->Torn(), site->second.torn) << name;
  }
  EXPECT_EQ(seen.size(), kSites.size());
}

// A failing base stops the pot's walk before it declares anything.
TEST_F(PotEquationsTest, AFailingBaseLeavesTheGroupsAlone) {
  QL_POTZW& pot = Host(kBase, {"LIGHT", "HEAVY"});
  const QL_LevelBook before = pot.Book();
  pot.injectedSetUpStatus = -3;
  EXPECT_EQ(pot.SetUpEquations(), -3);
  EXPECT_EQ(pot.Book().groupBase, before.groupBase);
  EXPECT_EQ(pot.Book().ownEqnCount, before.ownEqnCount);
}

// Refusals -----------------------------------------------------------------------------------

TEST_F(PotEquationsTest, SettingsWithoutEquationsFailNamingThem) {
  struct Case {
    const char* what;
    std::vector<std::string> settings;
    Connections connections;
    std::vector<std::string> says;
  } cases[] = {
      {"liquid only in a column", {"CONFIGURATION=Batch distillation column", "VALIDPHASES=Liquid-Only"}, {},
       {"VALIDPHASES", "\"Liquid-Only\"", "column"}},
      {"simple with two liquids", {"VALIDPHASES=Vapor-Liquid-Liquid", "POT.PROPOPTION=Simple"}, {},
       {"PROPOPTION", "\"Vapor-Liquid-Liquid\""}},
      {"no equilibrium in a column", {"CONFIGURATION=Batch distillation column", "POT.PHASEEQUILIBRIUM=No"}, {},
       {"PHASEEQUILIBRIUM", "\"Batch distillation column\""}},
      {"no equilibrium with two liquids", {"VALIDPHASES=Vapor-Liquid-Liquid", "POT.PHASEEQUILIBRIUM=No"}, {},
       {"PHASEEQUILIBRIUM", "\"Vapor-Liquid-Liquid\""}},
      {"simple with calculated holdups in a column",
       {"CONFIGURATION=Batch distillation column", "PRESSUREHOLDUPS=Calculated", "POT.PROPOPTION=Simple"}, {},
       {"PROPOPTION", "PRESSUREHOLDUPS"}},
      {"Murphree feeds on a simple column pot",
       {"CONFIGURATION=Batch distillation column", "POT.PROPOPTION=Simple", "POT.EFFTYPE=Murphree"},
       {{}, {}, {"F1"}},
       {"EFFTYPE", "FON"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string why = ErrorOf([&] { Host(Join(kBase, c.settings), {"LIGHT", "HEAVY"}, c.connections); });
    for (const auto& s : c.says) EXPECT_THAT(why, HasSubstr(s));
  }
  // A stand-alone pot takes no liquid from above.
  const std::string why = ErrorOf([&] {
    session_ = std::make_unique<HostSession>(PotHostTypes(), "POTHOST");
    session_->SetComponents({"LIGHT", "HEAVY"});
    for (const auto& a : kBase) session_->Set(a);
    session_->Build();
    Pot().FAB.Connect("A1");
    session_->Build();
    session_->BuildEquations();
  });
  EXPECT_THAT(why, HasSubstr("FAB"));
}

// Residuals at set states --------------------------------------------------------------------

TEST_F(PotEquationsTest, ResidualsAtSetStatesMatchTheWorkedNumbers) {
  struct Case {
    const char* what;
    std::vector<std::string> settings;
    const char* equation;
    double residual;
  } cases[] = {
      // The vent passes K_VENT times the excess over its set pressure, nothing below it.
      {"vent open", {"POT.VENT_VAPOR=true", "POT.K_VENT=10", "POT.P=1.2", "POT.P_VENT=1.0", "POT.FV_VENT=2"},
       "QL_Eqn426", 0.0},
      {"vent shut", {"POT.VENT_VAPOR=true", "POT.K_VENT=10", "POT.P=0.9", "POT.P_VENT=1.0", "POT.FV_VENT=0"},
       "QL_Eqn426", 0.0},
      {"boil-up is the vent flow", {"POT.FV_VENT=2", "POT.FV_OUT=2"}, "QL_Eqn428", 0.0},
      // 1e6 W is 3.6 GJ/h, with the sign turned.
      {"duty from watts", {"POT.QW=1e6", "POT.Q=-3.6"}, "Qconvert", 0.0},
      // The lag at rest leaves T - TR; the rate that closes it is solved for below.
      {"temperature lag at rest", {"POT.THERMALSPEC=Temperature", "POT.TAUTFILTER=0.01", "POT.T=102", "POT.TR=100"},
       "QL_Eqn378", 2.0},
      // E = 40(-0.01) + 0.5(0.03) - 1e-4 (1)(12) = -0.3862 GJ.
      {"internal energy",
       {"POT.ML=40", "POT.HL=-0.01", "POT.MV=0.5", "POT.HV=0.03", "POT.P=1", "POT.VACTIVE=12", "POT.E=-0.3862"},
       "QL_Eqn476", 0.0},
      // With the vessel: + 1000 kg x 0.5 kJ/kg/K x 80 C = 0.04 GJ.
      {"internal energy with the vessel",
       {"POT.MODELDETAIL=Detailed", "HEATCAP=true", "POT.ML=40", "POT.HL=-0.01", "POT.MV=0.5", "POT.HV=0.03",
        "POT.P=1", "POT.VACTIVE=12", "POT.MASS=1000", "POT.CP=0.5", "POT.T=80", "POT.E=-0.3462"},
       "QL_Eqn479", 0.0},
      // A stand-alone pot's vapour outlet: no flow, the pot's vapour enthalpy, unit volume at the mixture density.
      {"vapour outlet flow", {"POT.VAPOUT.F=0"}, "QL_Eqn541", 0.0},
      {"vapour outlet volume", {"POT.VAPOUT.V=0.5", "POT.RHO=2"}, "QL_Eqn545", 0.0},
      // X 0.9 of a component of molar weight 100 in a liquid of 50 caps at a mass fraction of 1.
      {"capped mass fraction", {"MWC[LIGHT]=100", "POT.MWL=50", "POT.X[LIGHT]=0.9", "POT.XM[LIGHT]=1"},
       "QL_Eqn513", 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Host(kBase, {"LIGHT", "HEAVY"}, {}, c.settings);
    EXPECT_NEAR(ResidualOf(c.equation), c.residual, 1e-12);
  }
}

TEST_F(PotEquationsTest, TheColumnFormsHoldAtWorkedStates) {
  {
    // One feed from above: 3 kmol/h of the pot's vapour at 0.5 and 1 of the
    // feed's at 0.9 leave together, the mixing weighted with EPS 1e-5.
    session_ = std::make_unique<HostSession>(PotHostTypes(), "POTHOST");
    session_->SetComponents({"LIGHT", "HEAVY"});
    for (const auto& a : Join(kBase, {"CONFIGURATION=Batch distillation column"})) session_->Set(a);
    session_->Build();
    Pot().FAB.Connect("A1");
    for (const char* a : {"POT.FV_OUT=3", "POT.Y[LIGHT]=0.5", "POT.FV_AB[A1]=1", "POT.Y_AB[LIGHT,A1]=0.9",
                          "POT.VAPOUT.F=4", "POT.VAPOUT.Z[LIGHT]=0.59999975"})
      session_->Set(a);
    session_->Build();
    session_->BuildEquations();
    EXPECT_NEAR(ResidualOf("QL_Eqn534"), 0.0, 1e-12);
    EXPECT_NEAR(ResidualOf("QL_Eqn535"), 0.0, 1e-9);
  }

  // The pseudo pressure controller: 10 % above PR gives 1000 x 0.1 x F_OUTREF.
  Host(Join(kBase, {"CONFIGURATION=Batch distillation column", "FIXEDPHOLDUPFLOWMETH=High-gain-controller"}),
       {"LIGHT", "HEAVY"}, {}, {"POT.P=1.1", "POT.PR=1", "POT.F_OUTREF=1", "POT.P_GAIN=1000", "POT.FV_OUT=100"});
  EXPECT_NEAR(ResidualOf("QL_Eqn473"), 0.0, 1e-9);
}

// The simple energy balance counts no sensible heat for what leaves at the
// pot's own temperature: the boil-up does not enter it.
TEST_F(PotEquationsTest, TheSimpleEnergyBalanceIgnoresTheBoilUp) {
  double residual[2];
  for (int k = 0; k < 2; ++k) {
    Host(Join(kBase, {"POT.PROPOPTION=Simple"}), {"LIGHT", "HEAVY"}, {},
         {"POT.FV_OUT=" + std::to_string(100 * k), "POT.Q=0.5", "POT.QENV=0", "POT.QREACT=0", "POT.SFACTOR=10",
          "POT.MWV=50", "POT.CPV=2"});
    residual[k] = ResidualOf("HBalSimple");
  }
  // -(Q / SFACTOR) with the pot at rest and no streams.
  EXPECT_NEAR(residual[0], -0.05, 1e-12);
  EXPECT_EQ(residual[1], residual[0]);
}

// The draw routine's pressure form: the overflow band is 5 bar below P_MAX,
// the availability band 1e-4 bar above P_MIN, both in bar.
TEST_F(PotEquationsTest, TheVapourOverflowBandsAreInBar) {
  struct Case {
    double p, av, overflow;
  } cases[] = {{1.0, 1.0, 0.0}, {497.5, 1.0, 500000.0}, {6e-5, 0.5, 0.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.p);
    Host(kBase, {"LIGHT", "HEAVY"}, {},
         {"POT.P=" + std::to_string(c.p), "POT.AV_V=" + std::to_string(c.av),
          "POT.FV_OVERFLOW=" + std::to_string(c.overflow)});
    EXPECT_NEAR(ResidualOf("QL_Eqn576[1]"), 0.0, 1e-9);
    EXPECT_NEAR(ResidualOf("QL_Eqn576[2]"), 0.0, 1e-6);
  }
}

// The batch still ----------------------------------------------------------------------------

// Rayleigh's law for alpha = 2 from 100 kmol at x0 = 0.5: 100/L = 2(1 - x)^2/x.
double RayleighX(double L) {
  const double c = 100.0 / L / 2.0;  // (1 - x)^2 / x = c
  return ((2.0 + c) - std::sqrt((2.0 + c) * (2.0 + c) - 4.0)) / 2.0;
}

// The still's charge and duty; the column's molar weights are constants.
const std::vector<std::string> kStill = Join(Fixed({{"MWC[LIGHT]", "50"}, {"MWC[HEAVY]", "50"}}),
                                             {"POT.VENT_VAPOR=true", "POT.QR=0.3", "POT.VREACTOR=12",
                                              "POT.MC[LIGHT]=50", "POT.MC[HEAVY]=50", "POT.T=119.2207",
                                              // Start values near the closed vessel at the charge's bubble point.
                                              "POT.P=1", "POT.RHOL=10", "POT.RHOML=500", "POT.MWL=50",
                                              "POT.MWV=50", "POT.MW=50", "POT.RHOV=0.0307", "POT.RHO=8.333",
                                              "POT.RHOMV=1.535", "POT.V=12", "POT.VACTIVE=12", "POT.M=100",
                                              "POT.ML=99.94", "POT.MV=0.06", "POT.LF=0.9994", "POT.VF=0.0006",
                                              "POT.VL=9.994", "POT.VV=2.006", "POT.Y[LIGHT]=0.667",
                                              "POT.Y[HEAVY]=0.333", "POT.HL=0", "POT.HV=0.03", "POT.E=-0.0012",
                                              "POT.MM=5000", "POT.MML=4997", "POT.MMV=3", "POT.Q=0.3",
                                              "POT.QNET=0.3", "POT.QENV=0", "POT.SFACTOR=100", "POT.SFACTOR1=100",
                                              "POT.FV_OUT=0", "POT.FV_VENT=0", "POT.FMV_OUT=0"});

TEST_F(PotEquationsTest, TheClosedFormsHoldForRayleighsLaw) {
  EXPECT_NEAR(RayleighX(50.0), (3.0 - std::sqrt(5.0)) / 2.0, 1e-12);
  EXPECT_NEAR(RayleighX(25.0), 2.0 - std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(RayleighX(200.0 / 9.0), 0.25, 1e-12);
  EXPECT_NEAR(TestBubblePoint(0.5, 1.01325), 119.2207, 1e-4);
}

TEST_F(PotEquationsTest, ABatchStillFollowsTheRayleighPath) {
  for (int scaler : {3600, 60}) {
    SCOPED_TRACE(scaler);
    const double unit = scaler == 3600 ? 1.0 : 60.0;  // model time units per hour
    QL_POTZW& pot = Host(Join(kBase, Join(kStill, {"POT.TIMESCALER=" + std::to_string(scaler)})), {"LIGHT", "HEAVY"});
    {
      Tape tape = session_->CompileEquations();
      EquationSystem sys(tape, SystemMode::Start);
      ASSERT_EQ(sys.Rows(), sys.Cols()) << ErrorOf([&] { Solve(); });
    }
    Tape tape = session_->CompileEquations();
    Simulator sim(tape);
    SimulationOptions o;
    o.until = 70.0 / 9.0 * unit;
    o.interval = o.until / 20.0;
    o.relativeTolerance = 1e-8;
    o.absoluteTolerance = 1e-10;
    // The reported values by the pot's variable path.
    const std::vector<std::string> columns = sim.Columns();
    auto column = [&](const std::string& path) {
      for (size_t k = 0; k < columns.size(); ++k)
        if (columns[k] == "POT." + path) return k;
      ADD_FAILURE() << "no column " << path;
      return size_t{0};
    };
    const size_t cML = column("ML"), cX = column("X[LIGHT]"), cY = column("Y[LIGHT]"), cP = column("P"),
                 cT = column("T"), cFV = column("FV_OUT"), cMV = column("MV"), cM = column("M"),
                 cMC = column("MC[LIGHT]");
    double ml0 = NAN;
    int checked = 0;
    sim.Run(o, [&](double t, const std::vector<double>& v) {
      const double ml = v[cML], x = v[cX], p = v[cP];
      if (t == 0.0) {
        ml0 = ml;
        // The closed vessel at the charge's bubble point: the vent is shut.
        EXPECT_LT(p, 1.01325);
        EXPECT_GT(p, 1.0);
        return;
      }
      const double hours = t / unit;
      if (hours < 0.1) return;
      ++checked;
      EXPECT_NEAR(p, 1.01325 + v[cFV] / 1000.0, 1e-9);
      EXPECT_NEAR(v[cT], TestBubblePoint(x, p), 1e-6);
      // All the duty vaporises: 0.3 GJ/h / 0.03 GJ/kmol = 10 kmol/h.
      EXPECT_NEAR(ml, ml0 - 10.0 * hours, 0.01);
      EXPECT_NEAR(v[cFV], 10.0, 0.05);
      // Rayleigh on the liquid and the head space's vapour together.
      const double rx = RayleighX(ml);
      EXPECT_NEAR(x, rx, (ml >= 50.0 ? 0.002 : 0.01) * rx);
      // The head space, 12 m3 less the liquid at 10 kmol/m3, holds the ideal
      // gas at the pot's state, richer in LIGHT than the liquid.
      const double headSpace = 12.0 - ml / 10.0;
      EXPECT_NEAR(v[cMV], p * headSpace / (0.0831433 * (v[cT] + 273.15)), 1e-4 * v[cMV]);
      EXPECT_NEAR(v[cY], 2.0 * x / (1.0 + x), 1e-6);
      const double vented = (50.0 - v[cMC]) / (100.0 - v[cM]);
      EXPECT_NEAR(vented, (50.0 - rx * ml) / (100.0 - ml), 0.005 * vented);
    });
    EXPECT_GT(checked, 10);
    EXPECT_NEAR(R(pot.ML), ml0 - 77.7778, 0.01);
    EXPECT_NEAR(R(pot.X.Find("LIGHT")), 0.25, 0.01 * 0.25);
  }
}

}  // namespace
