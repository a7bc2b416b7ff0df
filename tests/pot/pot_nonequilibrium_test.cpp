// The stand-alone pot whose vapour and liquid are not in equilibrium: which
// equations its options build, residuals of the transfer, Henry and phase
// split equations at set states, the settings refused, and a pot of LIGHT and
// HEAVY set at the equilibrium split, where nothing may move.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "host/newton.h"
#include "host/properties_file.h"
#include "platform/framework/ql_record.h"
#include "platform/routines/propcore/propcore.h"
#include "pot_host.h"
#include "tests/column/column_fixture.h"
#include "tests/column/test_components.h"
#include "tests/host/host_fixture.h"

using ::testing::HasSubstr;

namespace {

// A stand-alone shortcut vapour-liquid pot at a given duty, without reactions,
// vent or transport properties, its phases out of equilibrium.
const std::vector<std::string> kBase = {
    "CONFIGURATION=Pot",          "INITMODE=Normal",         "VALIDPHASES=Vapor-Liquid",
    "CALCPROPS=false",            "HEATLOSS=false",          "HEATCAP=false",
    "USEREACTIONS=false",         "POT.PROPOPTION=Rigorous", "POT.PHASEEQUILIBRIUM=No",
    "POT.MODELDETAIL=Shortcut",
};

class PotNonEquilibriumTest : public PotHostTest {
 protected:
  // The FON connections are made before the later settings.
  QL_POTZW& Host(const std::vector<std::string>& settings, const std::vector<std::string>& components,
                 const std::vector<std::string>& feeds = {}, const std::vector<std::string>& later = {}) {
    return PotHost(settings, components, {.fon = feeds}, later);
  }
  // The names the pot declared from the first of first to the last of last.
  std::vector<std::string> Stretch(const std::string& first, const std::string& last) {
    const std::vector<std::string> all = Declared(Pot());
    auto begin = std::find_if(all.begin(), all.end(), [&](const std::string& s) { return s.rfind(first + " ", 0) == 0; });
    auto end = std::find_if(all.rbegin(), all.rend(), [&](const std::string& s) { return s.rfind(last + " ", 0) == 0; });
    if (begin == all.end() || end == all.rend()) return {};
    return {begin, end.base()};
  }
};

// Counts -------------------------------------------------------------------------------------

TEST_F(PotNonEquilibriumTest, EquationCountsFollowTheOptions) {
  struct Case {
    const char* what;
    std::vector<std::string> settings;
    std::vector<std::string> feeds;
    int perComponent, fixed;
  } cases[] = {
      {"rigorous", {}, {}, 40, 68},
      {"simple", {"POT.PROPOPTION=Simple"}, {}, 41, 68},
      {"rigorous with a feed", {}, {"F1"}, 43, 78},
  };
  for (const std::vector<std::string>& names :
       {std::vector<std::string>{"LIGHT", "HEAVY"}, std::vector<std::string>{"LIGHT", "HEAVY", "LIGHTCP"}}) {
    const int n = static_cast<int>(names.size());
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", n = " + std::to_string(n));
      QL_POTZW& pot = Host(Join(kBase, c.settings), names, c.feeds);
      EXPECT_EQ(EquationCount(pot), c.perComponent * n + c.fixed);
      EXPECT_EQ(pot.Book().ownEqnCount, EquationCount(pot));
      EXPECT_EQ(QL_CheckAgreement(pot), "");
    }
  }
}

// The stand-alone block of group 463: the K-value and enthalpy procedures,
// the gas-liquid rates, then the split, each family in its own loop.
TEST_F(PotNonEquilibriumTest, TheRigorousBlockDeclaresItsEquationsInOrder) {
  Host(kBase, {"LIGHT", "HEAVY"});
  const std::vector<std::string> want = {
      "Rig_kvalues[1_1] g463", "Rig_kvalues[1_2] g463", "Rig_Enthalpy[1] g463", "Qconvert g463",
      "QRconvert g463",      "QL_Eqn381[1] g463",   "QL_Eqn385 g463",       "QL_Eqn385 g463",
      "NEy g463",            "NEy g463",            "QL_Eqn404 g463",       "QL_Eqn405 g463",
      "NECeq g463",          "NECeq g463",          "NEMcVL g463",          "NEMcVL g463",
      "NEx g463",            "NEx g463",            "NECbulk g463",         "NECbulk g463",
  };
  EXPECT_EQ(Stretch("Rig_kvalues[1_1]", "NECbulk"), want);
}

// One feed: its split, its flash's links (T, P, the Z links, Y and X by
// component, the enthalpies and fractions), then the phase balances by
// component, vapour first.
TEST_F(PotNonEquilibriumTest, AFeedIsSplitByItsOwnFlash) {
  struct Case {
    const char* properties;
    int flash;  // the number of the first flash link
  } cases[] = {{"Rigorous", 436}, {"Simple", 446}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.properties);
    Host(Join(kBase, {std::string("POT.PROPOPTION=") + c.properties}), {"LIGHT", "HEAVY"}, {"F1"});
    auto eqn = [](int n) { return "QL_Eqn" + std::to_string(n) + " g464"; };
    std::vector<std::string> want = {eqn(433), eqn(434), eqn(435), eqn(c.flash), eqn(c.flash + 1)};
    for (int k = 0; k < 2; ++k) want.push_back(eqn(c.flash + 2));
    for (int k = 0; k < 2; ++k) {
      want.push_back(eqn(c.flash + 3));
      want.push_back(eqn(c.flash + 4));
    }
    for (int n = c.flash + 5; n <= c.flash + 9; ++n) want.push_back(eqn(n));
    for (int k = 0; k < 2; ++k) {
      want.push_back(eqn(456));
      want.push_back(eqn(457));
    }
    EXPECT_EQ(Stretch("QL_Eqn433", "QL_Eqn457"), want);
  }
}

// Henry's constant by the unit of each user value; Henry's law for the gases,
// the overall fraction for the others; the heat capacity after them.
TEST_F(PotNonEquilibriumTest, SimplePropertiesTakeHenrysConstantsInTheirUnits) {
  Host(Join(kBase, {"POT.PROPOPTION=Simple", "HUNITS[LIGHT]=atm", "HUNITS[HEAVY]=bar.l/mol", "HUNITS[LIGHTCP]=bar",
                    "COMPPRIMARYPHASE[LIGHT]=Vapor", "COMPPRIMARYPHASE[HEAVY]=Liquid",
                    "COMPPRIMARYPHASE[LIGHTCP]=Vapor"}),
       {"LIGHT", "HEAVY", "LIGHTCP"});
  const std::vector<std::string> want = {"QL_Eqn368 g463", "QL_Eqn370 g463", "QL_Eqn371 g463", "Henry g463",
                                         "xliq g463",      "Henry g463",     "QL_Eqn374 g463"};
  EXPECT_EQ(Stretch("QL_Eqn368", "QL_Eqn374"), want);
  const std::vector<std::string> rates = {"QL_Eqn382 g463", "QL_Eqn383 g463", "QL_Eqn382 g463"};
  EXPECT_EQ(Stretch("QL_Eqn382", "QL_Eqn382"), rates);
}

// Residuals at set states --------------------------------------------------------------------

TEST_F(PotNonEquilibriumTest, ResidualsAtSetStatesMatchTheWorkedNumbers) {
  const std::vector<std::string> simple = {"POT.PROPOPTION=Simple", "COMPPRIMARYPHASE[LIGHT]=Vapor"};
  struct Case {
    const char* what;
    std::vector<std::string> settings;
    const char* equation;
    double residual;
  } cases[] = {
      // XEQ HCONST = Y P: 0.25 x 2 = 0.5 x 1.
      {"Henry's law", Join(simple, {"POT.HCONST[LIGHT]=2", "POT.Y[LIGHT]=0.5", "POT.P=1", "POT.XEQ[LIGHT]=0.25"}),
       "Henry", 0.0},
      // A vanishing constant leaves -Y P.
      {"Henry's law, vanishing constant",
       Join(simple, {"POT.HCONST[LIGHT]=1e-30", "POT.Y[LIGHT]=0.5", "POT.P=1", "POT.XEQ[LIGHT]=0.25"}), "Henry", -0.5},
      // 1.01325 bar to the atm.
      {"Henry's constant in atm", Join(simple, {"HUNITS[LIGHT]=atm", "HUSER[LIGHT]=2", "POT.HCONST[LIGHT]=3"}),
       "QL_Eqn368", 3 * 1.01325 - 2},
      // KLA RHOL (XEQ - X) = 2 x 10 x (0.3 - 0.2).
      {"gas-liquid rate",
       {"POT.KLA=2", "POT.RHOL=10", "POT.XEQ[LIGHT]=0.3", "POT.X[LIGHT]=0.2", "POT.NT[LIGHT]=2"}, "QL_Eqn385", 0.0},
      // The heat capacity never falls below 1.
      {"heat capacity floor", Join(simple, {"CPMC[LIGHT]=0.5", "CPMC[HEAVY]=0.5", "POT.ZM[LIGHT]=0.4",
                                            "POT.ZM[HEAVY]=0.4", "POT.CP=1"}),
       "QL_Eqn374", 0.0},
      {"heat capacity above the floor", Join(simple, {"CPMC[LIGHT]=2.5", "CPMC[HEAVY]=2.5", "POT.ZM[LIGHT]=0.5",
                                                      "POT.ZM[HEAVY]=0.5", "POT.CP=2"}),
       "QL_Eqn374", -0.5},
      // A phase without holdup: X 0.3 against the floor of 1e-05.
      {"empty liquid", {"POT.MLC_NE[LIGHT]=0", "POT.MLC_NE[HEAVY]=0", "POT.X[LIGHT]=0.3"}, "NEx", 3e-06},
      // The liquid fraction: 40 of 40 + 10.
      {"liquid fraction",
       {"POT.MLC_NE[LIGHT]=30", "POT.MLC_NE[HEAVY]=10", "POT.MVC_NE[LIGHT]=6", "POT.MVC_NE[HEAVY]=4", "POT.LF=0.8"},
       "QL_Eqn404", 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Host(Join(kBase, c.settings), {"LIGHT", "HEAVY"});
    EXPECT_NEAR(ResidualOf(c.equation), c.residual, 1e-12);
  }
}

// A salt A of molar weight 100 dissolved in W that precipitates as its solid
// AS: the solid-liquid rate on the chosen basis, by which of the two is there.
TEST_F(PotNonEquilibriumTest, SolidLiquidRatesFollowTheBasisAndWhatIsThere) {
  LoadPropertiesFile(WriteTestFile("dornavel_pot_nonequilibrium_salts.yaml", R"(components:
  - {name: A, mw: 100, hf: 0, psat: {a: 5.0, b: 1500, c: 230}, cpig: 1.0e-6, hvap: 3.0e7, rhol: 10}
  - {name: AS, mw: 100, hf: 0, psat: {a: 3.0, b: 1500, c: 230}, cpig: 1.0e-6, hvap: 3.0e7, rhol: 10}
  - {name: W, mw: 100, hf: 0, psat: {a: 6.0, b: 1500, c: 230}, cpig: 1.0e-6, hvap: 3.0e7, rhol: 10}
)"));
  const std::vector<std::string> pot = Join(kBase, {"VALIDPHASES=Solid-Liquid", "POT.PROPOPTION=Simple",
                                                    "POT.SOLIDCOMPS=AS", "POT.PRECIPITATINGCOMPS=A"});
  const std::vector<std::string> rate = {"POT.KLA_SOLID=2", "POT.XEQ_SOLID[A]=0.5"};
  const std::vector<std::string> solid = {"POT.MLC_NE[AS]=1", "POT.MLC_NE[A]=1"};
  const std::vector<std::string> dissolved = {"POT.MLC_NE[AS]=0", "POT.MLC_NE[A]=1"};
  const std::vector<std::string> neither = {"POT.MLC_NE[AS]=0", "POT.MLC_NE[A]=0"};
  struct Case {
    const char* what;
    std::vector<std::string> later;
    const char* equation;
    double residual;
  } cases[] = {
      // KLA_SOLID (XEQ_SOLID - CL) = 2 (0.5 - 0.3) = 0.4 dissolves; the solid loses it.
      {"solid present", Join(Join(rate, solid), {"POT.SOLIDBASIS=Mole concentration", "POT.CL[A]=0.3",
                                                 "POT.NT_SOLID[A]=0.4"}),
       "QL_Eqn391", 0.0},
      {"solid present, the solid's share", Join(solid, {"POT.NT_SOLID[A]=0.4", "POT.NT_SOLID[AS]=-0.4"}),
       "QL_Eqn401", 0.0},
      // Without solid, an undersaturated liquid forms none ...
      {"dissolved, undersaturated", Join(Join(rate, dissolved), {"POT.SOLIDBASIS=Mole concentration",
                                                                 "POT.CL[A]=0.3", "POT.NT_SOLID[AS]=0"}),
       "QL_Eqn396", 0.0},
      // ... and a supersaturated one forms 2 (0.7 - 0.5) = 0.4.
      {"dissolved, supersaturated", Join(Join(rate, dissolved), {"POT.SOLIDBASIS=Mole concentration",
                                                                 "POT.CL[A]=0.7", "POT.NT_SOLID[AS]=0.4"}),
       "QL_Eqn396", 0.0},
      {"neither", Join(neither, {"POT.NT_SOLID[A]=0.25"}), "QL_Eqn400", 0.25},
      // A liquid without mass concentration: the molality's divisor is floored,
      // its coefficient 0.
      {"molality without liquid",
       Join(Join(rate, solid), {"POT.SOLIDBASIS=Molality", "POT.CL[A]=0.3", "POT.CML[A]=0", "POT.CML[AS]=0",
                                "POT.CML[W]=0", "POT.NT_SOLID[A]=0"}),
       "QL_Eqn392", 0.0},
      // (KLA_SOLID x 150 / 100)(0.5 - 0.2) = 0.9.
      {"mass fraction", Join(Join(rate, solid), {"POT.SOLIDBASIS=Mass fraction", "POT.CML[A]=50", "POT.CML[AS]=50",
                                                 "POT.CML[W]=50", "MWC[A]=100", "POT.XM[A]=0.2",
                                                 "POT.NT_SOLID[A]=0.9"}),
       "QL_Eqn393", 0.0},
      // A pot without liquid: X 0.3 against the floor of 1e-05.
      {"no liquid", {"POT.MLC[A]=0", "POT.MLC[AS]=0", "POT.MLC[W]=0", "POT.X[A]=0.3"}, "NExsl", 3e-06},
      // Neither precipitating nor solid: no solid-liquid transfer.
      {"the solvent", {"POT.NT_SOLID[W]=0.125"}, "QL_Eqn402", 0.125},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Host(pot, {"A", "AS", "W"}, {}, Join({"POT.PRECIPITATEDSOLID[A]=AS"}, c.later));
    EXPECT_NEAR(ResidualOf(c.equation), c.residual, 1e-12);
  }
}

// Refusals -----------------------------------------------------------------------------------

TEST_F(PotNonEquilibriumTest, PhaseSetsWithoutASplitAreRefused) {
  for (const char* phases : {"Liquid-Only", "Vapor-Liquid-Liquid", "Vapor-Liquid-FreeWater"}) {
    SCOPED_TRACE(phases);
    const std::string why = ErrorOf([&] {
      Host(Join(kBase, {std::string("VALIDPHASES=") + phases}), {"LIGHT", "HEAVY"});
    });
    EXPECT_THAT(why, HasSubstr("PHASEEQUILIBRIUM \"No\""));
    EXPECT_THAT(why, HasSubstr(std::string("\"") + phases + "\""));
  }
}

// The pot at rest --------------------------------------------------------------------------

// 121 C and 1 bar: HEAVY's vapour pressure is s = 0.710230 bar, LIGHT's 2s, so
// the liquid holds x = (1 - s)/s of LIGHT and the vapour y = 2(1 - s). 100 kmol
// of liquid at 10 kmol/m3 leave 2 m3 of the 12 for the vapour, which holds
// 2/(0.0831433 x 394.15) kmol.
TEST_F(PotNonEquilibriumTest, APotAtTheEquilibriumSplitStaysThere) {
  // Antoine in mmHg, 760 mmHg to the standard atmosphere of 1.01325 bar.
  const double s = std::pow(10.0, 7.0 - 1500.0 / (121.0 + 230.0)) * 1.01325 / 760.0;
  ASSERT_NEAR(s, 0.710230, 1e-6);
  const double x = (1.0 - s) / s, y = 2.0 * (1.0 - s);
  const double vapour = 2.0 / (0.0831433 * 394.15);
  auto value = [](double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", v);
    return std::string(text);
  };
  // The column's molar weights are constants.
  std::vector<std::string> state = Join(Fixed({{"MWC[LIGHT]", "50"}, {"MWC[HEAVY]", "50"}}), {
      "POT.VREACTOR=12", "POT.T=121", "POT.QR=0", "POT.MLC_NE[LIGHT]=" + value(100 * x),
      "POT.MLC_NE[HEAVY]=" + value(100 * (1 - x)), "POT.MVC_NE[LIGHT]=" + value(vapour * y),
      "POT.MVC_NE[HEAVY]=" + value(vapour * (1 - y)),
      // Start values near the answer.
      "POT.P=1", "POT.RHOL=10", "POT.RHOV=0.0305", "POT.X[LIGHT]=0.4", "POT.X[HEAVY]=0.6", "POT.Y[LIGHT]=0.58",
      "POT.Y[HEAVY]=0.42", "POT.XEQ[LIGHT]=0.4", "POT.XEQ[HEAVY]=0.6", "POT.ML=100", "POT.MV=0.061", "POT.M=100.061",
      "POT.VL=10", "POT.VV=2", "POT.V=12", "POT.VACTIVE=12", "POT.LF=0.9994", "POT.VF=0.0006", "POT.SFACTOR=100",
      "POT.SFACTOR1=100", "POT.HV=0.03", "POT.MWL=50", "POT.MWV=50", "POT.MW=50", "POT.RHO=8.3"});
  QL_POTZW& pot = Host(kBase, {"LIGHT", "HEAVY"}, {}, state);
  ASSERT_LT(Solve(), 1e-9);
  EXPECT_NEAR(R(pot.P), 1.0, 1e-6);
  for (const char* i : {"LIGHT", "HEAVY"}) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(R(pot.XEQ.Find(i)), R(pot.X.Find(i)), 1e-8);
    EXPECT_NEAR(R(pot.NT.Find(i)), 0.0, 1e-9);
    EXPECT_NEAR(pot.MLC_NE.Find(i).DERIVATIVE().Real(), 0.0, 1e-9);
    EXPECT_NEAR(pot.MVC_NE.Find(i).DERIVATIVE().Real(), 0.0, 1e-9);
  }
  EXPECT_NEAR(R(pot.X.Find("LIGHT")), x, 1e-8);
  EXPECT_NEAR(R(pot.Y.Find("LIGHT")), y, 1e-8);
  EXPECT_NEAR(pot.E.DERIVATIVE().Real(), 0.0, 1e-9);
  EXPECT_EQ(R(pot.FV_VENT), 0.0);
}

}  // namespace
