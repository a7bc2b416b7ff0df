// The stand-alone pot without a vapour-liquid flash: a liquid alone, a liquid
// with a solid that precipitates and dissolves, and vapour, liquid and solid
// together. Counts against the closed forms, residuals at set states, the
// settings refused, and small runs held against hand mass and energy balances.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "host/integrator.h"
#include "host/newton.h"
#include "host/system.h"
#include "host/properties_file.h"
#include "platform/framework/ql_record.h"
#include "platform/routines/propcore/propcore.h"
#include "pot_host.h"
#include "tests/column/column_fixture.h"
#include "tests/column/test_components.h"
#include "tests/host/host_fixture.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// A stand-alone shortcut pot in normal operation under simple properties and
// phase equilibrium, heated at a given duty, without reactions or extras.
const std::vector<std::string> kPot = {
    "CONFIGURATION=Pot",      "INITMODE=Normal",          "CALCPROPS=false",
    "HEATLOSS=false",         "HEATCAP=false",            "USEREACTIONS=false",
    "POT.PROPOPTION=Simple",  "POT.PHASEEQUILIBRIUM=Yes", "POT.MODELDETAIL=Shortcut",
};

// A salt A that precipitates as its solid AS from the solvent W, and a second
// salt B; all of molar weight 100.
const std::string kSalts = std::string(kTestComponents) + R"(  - {name: A, mw: 100, hf: 0, psat: {a: 5.0, b: 1500, c: 230}, cpig: 1.0e-6, hvap: 3.0e7, rhol: 10}
  - {name: AS, mw: 100, hf: 0, psat: {a: 3.0, b: 1500, c: 230}, cpig: 1.0e-6, hvap: 3.0e7, rhol: 10}
  - {name: B, mw: 100, hf: 0, psat: {a: 5.0, b: 1500, c: 230}, cpig: 1.0e-6, hvap: 3.0e7, rhol: 10}
  - {name: W, mw: 100, hf: 0, psat: {a: 6.0, b: 1500, c: 230}, cpig: 1.0e-6, hvap: 3.0e7, rhol: 10}
)";

std::vector<std::string> With(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A solid-liquid pot of A, AS and W, A precipitating as AS.
const std::vector<std::string> kSaltPot = With(kPot, {"VALIDPHASES=Solid-Liquid", "POT.SOLIDCOMPS=AS",
                                                      "POT.PRECIPITATINGCOMPS=A"});
const std::vector<std::string> kSaltList = {"A", "AS", "W"};

class PotSolidsTest : public PotHostTest {
 protected:
  std::string ComponentsText() const override { return kSalts; }
  // A precipitation run's pot: a charge of A and AS (kmol, as text) in 80
  // kmol of W at 25 C and a fixed 1 bar, every molar weight 100, A
  // precipitating as AS with KPEQ = exp(ln 0.1) and GAMMA 1, no duty.
  void SaltCharge(const std::string& a, const std::string& as, const std::vector<std::string>& extra = {}) {
    const std::string lnK = "-2.302585092994046";
    Host(With(With(kSaltPot, {"POT.SOLIDBASIS=Mole fraction"}),
              Fixed({{"POT.P", "1"}, {"POT.RHOML", "1000"}, {"MWC[A]", "100"}, {"MWC[AS]", "100"},
                     {"MWC[W]", "100"}})),
         kSaltList,
         With({"POT.PRECIPITATEDSOLID[A]=AS", "POT.THERMALSPEC=Duty", "POT.QR=0", "POT.T=25", "POT.KPA[A]=" + lnK,
               "POT.KPB[A]=0", "POT.KPC[A]=0", "POT.KPD[A]=0", "POT.MC[A]=" + a, "POT.MC[AS]=" + as, "POT.MC[W]=80",
               "POT.MC[W]=80"},
              extra));
  }
  QL_POTZW& Host(const std::vector<std::string>& settings, const std::vector<std::string>& components,
                 const std::vector<std::string>& later = {}, const std::vector<std::string>& fon = {},
                 const std::vector<std::string>& liqdraw = {}) {
    return PotHost(settings, components, {.fon = fon, .liqdraw = liqdraw}, later);
  }
};

// Counts -------------------------------------------------------------------------------------

TEST_F(PotSolidsTest, EquationCountsFollowTheClosedForms) {
  struct Case {
    const char* what;
    std::vector<std::string> settings, components, later, fon, liqdraw;
    int count;
  } cases[] = {
      {"liquid only, simple", {"VALIDPHASES=Liquid-Only"}, {"LIGHT", "HEAVY"}, {}, {}, {}, 23 * 2 + 50},
      {"liquid only, simple, n = 3", {"VALIDPHASES=Liquid-Only"}, {"LIGHT", "HEAVY", "LIGHTCP"}, {}, {}, {},
       23 * 3 + 50},
      {"liquid only, rigorous", {"VALIDPHASES=Liquid-Only", "POT.PROPOPTION=Rigorous"}, {"LIGHT", "HEAVY"}, {}, {},
       {}, 23 * 2 + 51},
      {"liquid only, a charge and a draw", {"VALIDPHASES=Liquid-Only"}, {"LIGHT", "HEAVY"}, {}, {"F1"}, {"D1"},
       26 * 2 + 61},
      // n = 3, one solid, one precipitating component: 33n + 61 - s + 6p.
      {"solid-liquid with precipitation", {"VALIDPHASES=Solid-Liquid", "POT.SOLIDCOMPS=AS",
                                           "POT.PRECIPITATINGCOMPS=A"},
       kSaltList, {"POT.PRECIPITATEDSOLID[A]=AS"}, {}, {}, 33 * 3 + 61 - 1 + 6},
      // n = 3, one solid, none precipitating: 44n + 72 - s.
      {"vapour-liquid-solid, rigorous",
       {"VALIDPHASES=Vapor-Liquid-Solid", "POT.PROPOPTION=Rigorous", "POT.SOLIDCOMPS=LIGHTCP"},
       {"LIGHT", "HEAVY", "LIGHTCP"}, {}, {}, {}, 44 * 3 + 72 - 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QL_POTZW& pot = Host(With(kPot, c.settings), c.components, With(c.later, {"POT.THERMALSPEC=Duty"}), c.fon,
                         c.liqdraw);
    EXPECT_EQ(EquationCount(pot), c.count);
    EXPECT_EQ(pot.Book().ownEqnCount, EquationCount(pot));
    EXPECT_EQ(QL_CheckAgreement(pot), "");
  }
}

// The simple balances leave no outflow x cp x dT/dt term, and the solid-liquid
// one is not negated: with nothing flowing, Q / SFACTOR is the whole residual.
TEST_F(PotSolidsTest, TheSimpleHeatBalancesCarryOnlyTheHoldupsHeat) {
  struct Case {
    const char* phases;
    const char* name;
    double residual;
  } cases[] = {{"Liquid-Only", "QL_Eqn658", -0.05}, {"Solid-Liquid", "HBalSimple", 0.05}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phases);
    QL_POTZW& pot = Host(With(kPot, {std::string("VALIDPHASES=") + c.phases}), {"LIGHT", "HEAVY"},
                         {"POT.THERMALSPEC=Duty", "POT.Q=0.5", "POT.QENV=0", "POT.QREACT=0", "POT.SFACTOR=10",
                          "POT.FL_OVER=100", "POT.MW=50", "POT.MWL=50", "POT.CP=2", "POT.CPL=2"});
    EXPECT_NEAR(ResidualOf(c.name), c.residual, 1e-12);
    EXPECT_THAT(Tree(pot, c.name), Not(HasSubstr("FL_OVER")));
  }
}

// Refusals -----------------------------------------------------------------------------------

TEST_F(PotSolidsTest, APrecipitatedSolidMustBeAnotherSolidOfItsOwn) {
  struct Case {
    const char* what;
    std::vector<std::string> settings, components, later;
    std::string value;
  } cases[] = {
      {"outside SOLIDCOMPS", kSaltPot, kSaltList, {"POT.PRECIPITATEDSOLID[A]=W"}, "\"W\""},
      {"itself precipitating", kSaltPot, kSaltList, {"POT.PRECIPITATEDSOLID[A]=A"}, "\"A\""},
      {"shared by two", With(kSaltPot, {"POT.PRECIPITATINGCOMPS=A,B"}), {"A", "B", "AS", "W"},
       {"POT.PRECIPITATEDSOLID[A]=AS", "POT.PRECIPITATEDSOLID[B]=AS"}, "\"AS\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string why = ErrorOf([&] { Host(c.settings, c.components, c.later); });
    EXPECT_THAT(why, HasSubstr("PRECIPITATEDSOLID"));
    EXPECT_THAT(why, HasSubstr(c.value));
  }
  const std::string why =
      ErrorOf([&] { Host(With(kPot, {"VALIDPHASES=Liquid-Only", "POT.PHASEEQUILIBRIUM=No"}), {"LIGHT", "HEAVY"}); });
  EXPECT_THAT(why, HasSubstr("PHASEEQUILIBRIUM"));
  EXPECT_THAT(why, HasSubstr("\"Liquid-Only\""));
}

// Residuals at set states --------------------------------------------------------------------

TEST_F(PotSolidsTest, SolidResidualsAtSetStatesMatchTheWorkedNumbers) {
  const std::string solid = "POT.PRECIPITATEDSOLID[A]=AS";
  struct Case {
    const char* what;
    std::vector<std::string> settings, later;
    const char* equation;
    double residual;
  } cases[] = {
      // Without solids nothing is solid: MS 0, ZS 0 (over the floor 1e-05),
      // and the nearly empty solid takes the fixed density (and enthalpy).
      {"no solids: MS", {"VALIDPHASES=Solid-Liquid"}, {"POT.MS=0"}, "QL_Eqn703", 0.0},
      {"no solids: ZS", {"VALIDPHASES=Solid-Liquid"}, {"POT.MS=0", "POT.ZS[A]=0"}, "QL_Eqn704", 0.0},
      {"no solids: density", {"VALIDPHASES=Solid-Liquid"}, {"POT.ZMS[A]=0", "POT.ZMS[W]=0", "POT.RHOMS=250"},
       "QL_Eqn712", 0.0},
      {"no solids, rigorous: enthalpy", {"VALIDPHASES=Solid-Liquid", "POT.PROPOPTION=Rigorous"},
       {"POT.ZS[A]=0", "POT.ZS[W]=0", "POT.HS=0.025"}, "QL_Eqn708", 0.0},
      // A solvent without solid data (RHOMC 0) does not enter the solid's volume.
      {"solid volume over the solids", kSaltPot,
       {solid, "RHOMC[W]=0", "RHOMC[AS]=2000", "POT.ZMS[AS]=1", "POT.ZMS[W]=0", "POT.RHOMSINVERSE=0.0005"},
       "QL_Eqn711", 0.0},
      // At equilibrium nothing moves.
      {"PROD = KPEQ: precipitation", kSaltPot, {solid, "POT.PROD[A]=0.1", "POT.KPEQ[A]=0.1", "POT.PRATE[A]=0"},
       "QL_Eqn756", 0.0},
      {"PROD = KPEQ: dissolution", kSaltPot,
       {solid, "POT.PROD[A]=0.1", "POT.KPEQ[A]=0.1", "POT.DRATE[A]=0", "POT.MC[AS]=5"}, "QL_Eqn758", 0.0},
      {"PROD = KPEQ: net", kSaltPot, {solid, "POT.PRATE[A]=0", "POT.DRATE[A]=0", "POT.SRATE[A]=0"}, "QL_Eqn764",
       0.0},
      // Above equilibrium: 1e5 x 0.1 / (0.1 + 1e-7) kmol/h precipitate.
      {"supersaturated", kSaltPot, {solid, "POT.PROD[A]=0.2", "POT.KPEQ[A]=0.1", "POT.PRATE[A]=0"}, "QL_Eqn756",
       -1e4 / (0.1 + 1e-7)},
      // Below: the same rate dissolves, halved while the solid holds half the floor.
      {"undersaturated, little solid", kSaltPot,
       {solid, "POT.PROD[A]=0", "POT.KPEQ[A]=0.1", "POT.DRATE[A]=0", "POT.MC[AS]=5e-6"}, "QL_Eqn758",
       -0.5 * 1e4 / (0.1 + 1e-7)},
      // KPEQ 0 leaves the rate finite: 1e5 x 0.1 / 1e-7.
      {"KPEQ 0", kSaltPot, {solid, "POT.PROD[A]=0.1", "POT.KPEQ[A]=0", "POT.PRATE[A]=0"}, "QL_Eqn756", -1e11},
      // The solid gains what A loses.
      {"the solid's rate", kSaltPot, {solid, "POT.SRATE[A]=-3", "POT.SRATE[AS]=3"}, "QL_Eqn765", 0.0},
      // The five bases of the product, gamma 2.
      {"mole fraction", With(kSaltPot, {"POT.SOLIDBASIS=Mole fraction"}),
       {solid, "POT.ZPREC[A]=0.1", "POT.GAMMA[A]=2", "POT.PROD[A]=0.2"}, "QL_Eqn759", 0.0},
      {"mole concentration", With(kSaltPot, {"POT.SOLIDBASIS=Mole concentration"}),
       {solid, "POT.CL[A]=3", "POT.GAMMA[A]=2", "POT.PROD[A]=6"}, "QL_Eqn760", 0.0},
      // 3 kmol/m3 of A in a liquid whose largest mass concentration is 800 kg/m3.
      {"molality", With(kSaltPot, {"POT.SOLIDBASIS=Molality"}),
       {solid, "POT.CL[A]=3", "POT.CML[A]=300", "POT.CML[AS]=0", "POT.CML[W]=800", "POT.GAMMA[A]=2",
        "POT.PROD[A]=0.0075"},
       "QL_Eqn761", 0.0},
      // A pot without liquid: the floor 1e-05 keeps 0 / 0 away.
      {"molality without liquid", With(kSaltPot, {"POT.SOLIDBASIS=Molality"}),
       {solid, "POT.CL[A]=0", "POT.CML[A]=0", "POT.CML[AS]=0", "POT.CML[W]=0", "POT.GAMMA[A]=1", "POT.PROD[A]=0"},
       "QL_Eqn761", 0.0},
      {"mass fraction", With(kSaltPot, {"POT.SOLIDBASIS=Mass fraction"}),
       {solid, "POT.XM[A]=0.25", "POT.GAMMA[A]=2", "POT.PROD[A]=0.5"}, "QL_Eqn762", 0.0},
      {"mass concentration", With(kSaltPot, {"POT.SOLIDBASIS=Mass concentration"}),
       {solid, "POT.CML[A]=30", "POT.GAMMA[A]=2", "POT.PROD[A]=60"}, "QL_Eqn763", 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const bool salts = c.later.size() && c.later[0] == solid;
    Host(With(kPot, c.settings), salts ? kSaltList : std::vector<std::string>{"A", "W"},
         With(c.later, {"POT.THERMALSPEC=Duty"}));
    const double r = ResidualOf(c.equation);
    EXPECT_TRUE(std::isfinite(r));
    EXPECT_NEAR(r, c.residual, 1e-9 * std::max(1.0, std::fabs(c.residual)));
  }
}

// Runs --------------------------------------------------------------------------------------

// The liquid pot of the runs: LIGHT (A) and HEAVY (B) both of molar weight
// 100, 2.0 kJ/kg/K and 1000 kg/m3, at a fixed 1 bar, at rest at 25 C. Under
// simple properties nothing sets the liquid's mass density, so it is fixed
// with the pressure.
const std::vector<std::string> kLiquid = With(
    With(kPot, {"VALIDPHASES=Liquid-Only", "RHOMC[LIGHT]=1000", "RHOMC[HEAVY]=1000"}),
    Fixed({{"MWC[LIGHT]", "100"}, {"MWC[HEAVY]", "100"}, {"POT.P", "1"}, {"POT.RHOML", "1000"}}));

// A run of the built pot to until (model time units), the values at each
// output time by the pot's variable path.
using Values = std::function<double(const std::string&)>;
void RunPot(HostSession& session, double until, const std::function<void(double, const Values&)>& out) {
  Tape tape = session.CompileEquations();
  Simulator sim(tape);
  SimulationOptions o;
  o.until = until;
  o.interval = until / 10.0;
  o.relativeTolerance = 1e-9;
  o.absoluteTolerance = 1e-11;
  const std::vector<std::string> columns = sim.Columns();
  sim.Run(o, [&](double t, const std::vector<double>& v) {
    out(t, [&](const std::string& path) -> double {
      for (size_t k = 0; k < columns.size(); ++k)
        if (columns[k] == "POT." + path) return v[k];
      ADD_FAILURE() << "no column " << path;
      return NAN;
    });
  });
}

// 10 kmol of B, fed 2 kmol/h of A at the pot's temperature and drawn at
// 2 kmol/h: a perfectly mixed tank, X(A) = 1 - exp(-0.2 t).
TEST_F(PotSolidsTest, AChargeMixesIntoTheLiquidAtItsRate) {
  const std::string f = "FON.CONNECTION[F1].";
  const std::vector<std::string> charge =
      Fixed({{"POT." + f + "F", "2"}, {"POT." + f + "Z[LIGHT]", "1"}, {"POT." + f + "Z[HEAVY]", "0"},
             {"POT." + f + "T", "25"}, {"POT." + f + "P", "1"}, {"POT." + f + "H", "0"},
             {"POT." + f + "AV", "1"}, {"POT.LIQDRAW.CONNECTION[D1].F", "2"}});
  for (int scaler : {3600, 60}) {
    SCOPED_TRACE(scaler);
    const double unit = scaler == 3600 ? 1.0 : 60.0;  // model time units per hour
    Host(kLiquid, {"LIGHT", "HEAVY"},
         With(charge, {"POT.THERMALSPEC=Duty", "POT.QR=0", "POT.T=25", "POT.MC[LIGHT]=0", "POT.MC[HEAVY]=10",
                       "POT.TIMESCALER=" + std::to_string(scaler)}),
         {"F1"}, {"D1"});
    int checked = 0;
    RunPot(*session_, 10.0 * unit, [&](double t, const Values& v) {
      const double hours = t / unit;
      EXPECT_NEAR(v("M"), 10.0, 1e-9);
      EXPECT_NEAR(v("T"), 25.0, 1e-9);
      EXPECT_NEAR(v("X[LIGHT]"), 1.0 - std::exp(-0.2 * hours), 1e-5);
      if (std::fabs(hours - 5.0) < 1e-9) {
        EXPECT_NEAR(v("X[LIGHT]"), 0.632121, 1e-5);
      }
      if (std::fabs(hours - 10.0) < 1e-9) {
        EXPECT_NEAR(v("X[LIGHT]"), 0.864665, 1e-5);
        ++checked;
      }
    });
    EXPECT_EQ(checked, 1);
  }
}

// 1000 kg at 2 kJ/kg/K heated with 0.18 GJ/h warms at 90 K/h; the duty in W
// is the negative of 0.18 GJ/h.
TEST_F(PotSolidsTest, AHeatedLiquidWarmsAtItsHeatCapacity) {
  Host(kLiquid, {"LIGHT", "HEAVY"},
       {"POT.THERMALSPEC=Duty", "POT.QR=0.18", "POT.T=25", "POT.MC[LIGHT]=5", "POT.MC[HEAVY]=5"});
  int checked = 0;
  RunPot(*session_, 1.0, [&](double t, const Values& v) {
    EXPECT_NEAR(v("T"), 25.0 + 90.0 * t, 1e-6 * 90.0);
    EXPECT_NEAR(v("QWR"), -50000.0, 1e-6);
    EXPECT_NEAR(v("QW"), -50000.0, 1e-6);
    ++checked;
  });
  EXPECT_GT(checked, 5);
}

// A precipitates as AS until A's liquid fraction is KPEQ = exp(KPA) = 0.1:
// 80 kmol of W keep 80/9 kmol of A dissolved, the rest of the 20 is solid.
// That state is where the solubility link, the liquid's composition and the
// rates all rest.
TEST_F(PotSolidsTest, ASaltRestsAtItsSolubility) {
  auto exact = [](double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", v);
    return std::string(text);
  };
  const std::string a = exact(80.0 / 9.0), as = exact(100.0 / 9.0);
  QL_POTZW& pot = Host(With(kSaltPot, {"POT.SOLIDBASIS=Mole fraction"}), kSaltList,
                       {"POT.PRECIPITATEDSOLID[A]=AS", "POT.THERMALSPEC=Duty", "POT.T=25",
                        "POT.KPA[A]=-2.302585092994046", "POT.KPB[A]=0", "POT.KPC[A]=0", "POT.KPD[A]=0",
                        "POT.KSOLID[1].T=25", "POT.KSOLID[1].KPEQ[A]=0.1", "POT.KPEQ[A]=0.1",
                        "POT.MC[A]=" + a, "POT.MC[AS]=" + as, "POT.MC[W]=80", "POT.MLC[A]=" + a,
                        "POT.MLC[AS]=0", "POT.MLC[W]=80", "POT.ZL[A]=0.1", "POT.ZPREC[A]=0.1",
                        "POT.GAMMA[A]=1", "POT.PROD[A]=0.1", "POT.PRATE[A]=0", "POT.DRATE[A]=0",
                        "POT.SRATE[A]=0", "POT.SRATE[AS]=0"});
  EXPECT_EQ(pot.STOIC.Find("A", "AS").Real(), -1.0);
  EXPECT_EQ(pot.STOIC.Find("A", "A").Real(), 1.0);
  for (const char* name : {"QL_Eqn376", "liqdcompsolids", "QL_Eqn755", "QL_Eqn759", "QL_Eqn756", "QL_Eqn758",
                           "QL_Eqn764", "QL_Eqn765"}) {
    SCOPED_TRACE(name);
    EXPECT_NEAR(ResidualOf(name), 0.0, 1e-9);
  }
}

// The start of a precipitation run: 20 kmol of A in 80 of W, no solid yet,
// KPEQ = exp(ln 0.1). A's liquid fraction 0.2 lies above 0.1, so A starts to
// precipitate at 1e5 x (0.2 - 0.1) / (0.1 + 1e-7) kmol/h and AS gains the same.
// The empty solid gives SIGMA_ZS = RHOMSINVERSE = 0, below the lower bounds of
// their types (1e-9, 2e-8): the pot's own bounds must admit it, or the start
// has no solution within them. From the pot's own start values (MCSL 0, ln K
// 0) Newton on the whole system makes KPEQ negative, past the pole of the
// rates at KPEQ = -1e-7; the start solve gets there block by block.
TEST_F(PotSolidsTest, APrecipitationRunStartsAtItsSupersaturation) {
  SaltCharge("20", "0");
  Tape tape = session_->CompileEquations();
  EquationSystem start(tape, SystemMode::Start);
  std::vector<double> x(static_cast<size_t>(start.Cols()));
  start.ReadUnknowns(x.data(), nullptr);
  SolveWithPasses(start, 0.0, x, nullptr);
  start.WriteUnknowns(x.data(), nullptr);
  QL_POTZW& pot = Pot();
  const double rate = 1e5 * 0.1 / (0.1 + 1e-7);
  struct Case {
    const char* what;
    double value, expected;
  } cases[] = {
      {"KPEQ", R(pot.KPEQ.Find("A")), 0.1},
      {"ZL(A)", R(pot.ZL.Find("A")), 0.2},
      {"PROD", R(pot.PROD.Find("A")), 0.2},
      {"PRATE", R(pot.PRATE.Find("A")), rate},
      {"DRATE", R(pot.DRATE.Find("A")), 0.0},
      {"dMC(A)/dt", pot.MC.Find("A").DERIVATIVE().Real(), -rate},
      {"dMC(AS)/dt", pot.MC.Find("AS").DERIVATIVE().Real(), rate},
      {"dMC(W)/dt", pot.MC.Find("W").DERIVATIVE().Real(), 0.0},
      {"SIGMA_ZS", R(pot.SIGMA_ZS), 0.0},
      {"RHOMS", R(pot.RHOMS), 250.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(c.value, c.expected, 1e-9 * std::max(1.0, std::fabs(c.expected)));
  }
}

// The one-hour run from a clear solution: A precipitates as AS until A's
// liquid fraction is KPEQ = 0.1. With A + AS = 20 and 80 of W,
// x_A = MC(A) / (MC(A) + 80) = 0.1 gives MC(A) = 80/9 and MC(AS) = 100/9; the
// total stays 100. On the way the solid passes the floors of its fractions:
// within 1e-15 kmol its mass fractions reach 0.001 and its density switches
// from 250 to the computed one, and at 1e-5 kmol its mole fractions stop
// rising (about 1e-10 h in), where the step shrinks by orders of magnitude.
TEST_F(PotSolidsTest, ASaltPrecipitatesToItsSolubilityWithinAnHour) {
  SaltCharge("20", "0");
  int checked = 0;
  RunPot(*session_, 1.0, [&](double t, const Values& v) {
    EXPECT_NEAR(v("MC[A]") + v("MC[AS]") + v("MC[W]"), 100.0, 1e-9);
    if (std::fabs(t - 1.0) > 1e-12) return;
    EXPECT_NEAR(v("ZL[A]"), 0.1, 1e-6);
    EXPECT_NEAR(v("MC[AS]"), 100.0 / 9.0, 1e-4);
    EXPECT_NEAR(v("MC[A]"), 80.0 / 9.0, 1e-4);
    ++checked;
  });
  EXPECT_EQ(checked, 1);
}

}  // namespace
