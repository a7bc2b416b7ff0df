// The pot's reaction block inside its test parent: which equations the
// reaction sets, their active phases, custom measures and catalyst options
// build, residuals at set states, and a first-order reaction run against its
// closed form.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "frame/exports.h"
#include "host/integrator.h"
#include "host/properties_file.h"
#include "platform/framework/ql_record.h"
#include "platform/routines/propcore/propcore.h"
#include "pot_host.h"
#include "tests/column/column_fixture.h"
#include "tests/column/test_components.h"
#include "tests/host/host_fixture.h"
#include "tests/reactions/rate_fixture.h"

namespace {

// A stand-alone vapour-liquid shortcut pot under rigorous properties.
const std::vector<std::string> kBase = {
    "CONFIGURATION=Pot",      "INITMODE=Normal",         "VALIDPHASES=Vapor-Liquid",
    "CALCPROPS=false",        "HEATLOSS=false",          "HEATCAP=false",
    "POT.PROPOPTION=Rigorous", "POT.PHASEEQUILIBRIUM=Yes", "POT.MODELDETAIL=Shortcut",
};

// The pot's reaction sets, each bound to the parent's configuration of its
// index (RXNA, RXNB).
std::vector<std::string> Sets(int n) {
  std::vector<std::string> s = {"USEREACTIONS=true", "POT.NREACTIONSETS=" + std::to_string(n),
                                "POT.NREACTIONSETS2=" + std::to_string(n)};
  const char* names[] = {"RXNA", "RXNB"};
  for (int r = 1; r <= n; ++r) s.push_back("POT.IRXNCFG[" + std::to_string(r) + "]=" + names[r - 1]);
  return s;
}

// Settings written for a configuration reached through IRXNCFG, moved onto
// the parent's reference of the set.
std::vector<std::string> OnSet(int set, const std::vector<std::string>& settings) {
  std::vector<std::string> out;
  const std::string ref = "RXNCFG" + std::to_string(set) + ".";
  for (const std::string& a : settings) out.push_back(a.rfind("IRXNCFG.", 0) == 0 ? ref + a.substr(8) : a);
  return out;
}

// LIGHT -> HEAVY, first order in LIGHT on the molarity with k per hour, in
// the phase, as the configuration of the set.
std::vector<std::string> FirstOrder(int set, const std::string& phase, const std::string& cls = "PowerLaw",
                                    double k = 0.5) {
  const std::string r = "IRXNCFG.RXNPARAM[R1].";
  return OnSet(set, PhaseReaction(phase, "Molarity", cls, {{"LIGHT", -1}, {"HEAVY", 1}}) +
                        std::vector<std::string>{r + "ACTIVECOMPS=LIGHT", r + "EXPONENT[LIGHT]=1",
                                                 r + "PRE_EXP=" + std::to_string(k), r + "RATEUNITVOL=kmol/cum-hr"});
}

// The custom variables of R1 in the set: (name, type, phase) each.
std::vector<std::string> CustomVariables(int set, const std::vector<std::array<std::string, 3>>& vars) {
  return OnSet(set, CustomRateVariables(vars));
}

class PotReactionsTest : public PotHostTest {
 protected:
  QL_POTZW& Host(const std::vector<std::string>& settings, const std::vector<std::string>& later = {},
                 const std::vector<std::string>& components = {"LIGHT", "HEAVY"}) {
    return PotHost(settings, components, {}, later);
  }
  // The equations declared in the reaction block's group, in order.
  std::vector<std::string> ReactionRows(const QL_POTZW& pot) {
    std::vector<std::string> out;
    for (const std::string& d : Declared(pot))
      if (d.size() > 5 && d.compare(d.size() - 5, 5, " g459") == 0) out.push_back(d.substr(0, d.size() - 5));
    return out;
  }
};

// Counts -------------------------------------------------------------------------------------

// Each case adds to the same pot without reactions, whose block is RATE = 0
// per component, QREACT = 0 and VCAT = 0 (n + 2). A reaction set adds its
// homotopy link, its n molar weights, four state links and the links of its
// active phases (a density IF counting once, n compositions, a holdup
// fraction); then RATE per component, the heat and the catalyst volume.
TEST_F(PotReactionsTest, EquationCountsFollowTheReactionSets) {
  struct Case {
    const char* what;
    std::vector<std::string> options, reactions;
    int perComponent, fixed;  // growth over the same pot without reactions
  } cases[] = {
      // 1 + n + 4 + (n + 2) + n + 1 + 1 - (n + 2)
      {"liquid", {}, Sets(1) + FirstOrder(1, "Liquid"), 2, 7},
      // the configuration model's temperature too
      {"liquid, simple", {"POT.PROPOPTION=Simple"}, Sets(1) + FirstOrder(1, "Liquid"), 2, 8},
      // two sets of 1 + n + 1 + 4 + (n + 2), one rate sum
      {"two sets, simple", {"POT.PROPOPTION=Simple"}, Sets(2) + FirstOrder(1, "Liquid") + FirstOrder(2, "Liquid"),
       4, 16},
      // the vapour's block has no IF: three blocks of n + 2
      {"vapour and liquid 1 in two sets", {},
       Sets(2) + FirstOrder(1, "Vapor") + FirstOrder(2, "Liquid1"), 4, 14},
      // liquid 2 has no block beside one liquid
      {"liquid 2 beside one liquid", {}, Sets(1) + FirstOrder(1, "Liquid2"), 1, 5},
      // molarity and mass fraction, each asked for in the liquid and the
      // vapour (the flags are the reaction's): four rows per component
      {"custom measures", {},
       Sets(1) + FirstOrder(1, "Liquid", "Custom") +
           CustomVariables(1, {{{"V1", "Molarity", "Liquid"}}, {{"V2", "Mass Fraction", "Vapor"}}}),
       6, 7},
      // no molality of a vapour
      {"custom vapour molality", {},
       Sets(1) + FirstOrder(1, "Liquid", "Custom") + CustomVariables(1, {{{"V1", "Molality", "Vapor"}}}), 2, 7},
      // VCAT given, tied to the loading and to the bed
      {"catalyst by volume", {"POT.CATPRESENT=true", "POT.IGNORECATVOL=false"}, Sets(1) + FirstOrder(1, "Liquid"), 2,
       9},
      {"catalyst by density", {"POT.CATPRESENT=true", "POT.IGNORECATVOL=false", "POT.CATVOLSPEC=Density"},
       Sets(1) + FirstOrder(1, "Liquid"), 2, 8},
      {"catalyst volume ignored", {"POT.CATPRESENT=true", "POT.IGNORECATVOL=true"},
       Sets(1) + FirstOrder(1, "Liquid"), 2, 8},
      // a column pot: the second holdup form, the rates and heat over VL
      {"column pot", {"CONFIGURATION=Batch distillation column"}, Sets(1) + FirstOrder(1, "Liquid"), 2, 7},
  };
  const std::vector<std::string> lists[] = {{"LIGHT", "HEAVY"}, {"LIGHT", "HEAVY", "LIGHTCP"}};
  for (const auto& names : lists) {
    const int n = static_cast<int>(names.size());
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", n = " + std::to_string(n));
      const int without = EquationCount(Host(kBase + c.options, {}, names));
      QL_POTZW& pot = Host(kBase + c.options, c.reactions, names);
      ASSERT_EQ(pot.REACTIONSETS2.Value().SetSize(), SizeOfSet(&pot.REACTIONSETS.v()));
      EXPECT_EQ(EquationCount(pot) - without, c.perComponent * n + c.fixed);
      EXPECT_EQ(pot.Book().ownEqnCount, EquationCount(pot));
      EXPECT_EQ(QL_CheckAgreement(pot), "");
    }
  }
}

// Names and order ----------------------------------------------------------------------------

TEST_F(PotReactionsTest, TheBlockDeclaresItsRowsInOrder) {
  // Set 1 reacts in the vapour, set 2 in the liquid with a custom rate that
  // needs molarities and mass fractions in the liquid and the vapour.
  const std::vector<std::string> reactions =
      Sets(2) + FirstOrder(1, "Vapor") + FirstOrder(2, "Liquid", "Custom") +
      CustomVariables(2, {{{"V1", "Molarity", "Liquid"}}, {{"V2", "Mass Fraction", "Vapor"}}});
  struct Case {
    const char* what;
    std::vector<std::string> options;
    std::vector<std::string> rows;
  } cases[] = {
      {"stand-alone, simple",
       {"POT.PROPOPTION=Simple"},
       {"QL_Eqn157", "QL_Eqn157", "RxnCfgT", "QL_Eqn157", "QL_Eqn157", "RxnCfgT",
        // set 1: the vapour's density, compositions and share of the volume
        "QL_Eqn159", "QL_Eqn160", "QL_Eqn161", "QL_Eqn162", "QL_Eqn189", "QL_Eqn190", "QL_Eqn190", "QL_Eqn191",
        // set 2: per component the custom measures, the vapour's molarity
        // zero without a calculated vapour holdup; then the liquid's block
        "QL_Eqn159", "QL_Eqn160", "QL_Eqn161", "QL_Eqn162", "QL_Eqn163", "QL_Eqn168", "QL_Eqn178", "QL_Eqn182",
        "QL_Eqn163", "QL_Eqn168", "QL_Eqn178", "QL_Eqn182",
        "QL_Eqn193", "QL_Eqn194", "QL_Eqn195", "QL_Eqn195", "QL_Eqn196",
        // rates over V, minus the heats of reaction times the rates, no catalyst
        "TRateeq", "TRateeq", "QL_Eqn238", "QL_Eqn247"}},
      {"column, rigorous",
       {"CONFIGURATION=Batch distillation column"},
       {"QL_Eqn157", "QL_Eqn157", "QL_Eqn157", "QL_Eqn157",
        "QL_Eqn159", "QL_Eqn160", "QL_Eqn161", "QL_Eqn162", "QL_Eqn189", "QL_Eqn190", "QL_Eqn190", "QL_Eqn192",
        "QL_Eqn159", "QL_Eqn160", "QL_Eqn161", "QL_Eqn162", "QL_Eqn163", "QL_Eqn168", "QL_Eqn178", "QL_Eqn182",
        "QL_Eqn163", "QL_Eqn168", "QL_Eqn178", "QL_Eqn182",
        "QL_Eqn193", "QL_Eqn194", "QL_Eqn195", "QL_Eqn195", "QL_Eqn197",
        "QL_Eqn234", "QL_Eqn234", "QL_Eqn240", "QL_Eqn247"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QL_POTZW& pot = Host(kBase + c.options, reactions);
    EXPECT_EQ(ReactionRows(pot), c.rows);
    EXPECT_EQ(QL_CheckAgreement(pot), "");
  }
}

TEST_F(PotReactionsTest, TheTwoLiquidBranchLinksEachLiquid) {
  // Three sets would need a third configuration: two sets, liquid 1 and liquid 2.
  QL_POTZW& pot = Host(kBase + std::vector<std::string>{"VALIDPHASES=Vapor-Liquid-Liquid"},
                       Sets(2) + FirstOrder(1, "Liquid1") + FirstOrder(2, "Liquid2"));
  const std::vector<std::string> want = {
      "QL_Eqn157", "QL_Eqn157", "QL_Eqn157", "QL_Eqn157",
      "QL_Eqn159", "QL_Eqn160", "QL_Eqn161", "QL_Eqn162", "QL_Eqn212", "QL_Eqn213", "QL_Eqn214", "QL_Eqn214",
      "QL_Eqn215",
      "QL_Eqn159", "QL_Eqn160", "QL_Eqn161", "QL_Eqn162", "QL_Eqn217", "QL_Eqn218", "QL_Eqn219", "QL_Eqn219",
      "QL_Eqn220",
      "TRateeq", "TRateeq", "Qrxeq", "QL_Eqn247"};
  EXPECT_EQ(ReactionRows(pot), want);
  EXPECT_EQ(QL_CheckAgreement(pot), "");
  // In a column with fixed holdups the liquids' fractions are their shares of VL.
  QL_POTZW& column = Host(kBase + std::vector<std::string>{"VALIDPHASES=Vapor-Liquid-Liquid",
                                                           "CONFIGURATION=Batch distillation column"},
                          Sets(2) + FirstOrder(1, "Liquid1") + FirstOrder(2, "Liquid2"));
  EXPECT_EQ(Tree(column, "QL_Eqn216"), "(- IRXNMODEL[1].HOLDUP[Liquid1] (min (/ VL1 VL) 1))");
  EXPECT_EQ(Tree(column, "QL_Eqn221"), "(- IRXNMODEL[2].HOLDUP[Liquid2] (min (/ VL2 VL) 1))");
}

TEST_F(PotReactionsTest, CatalystOptionsChooseTheCatalystRows) {
  struct Case {
    const char* what;
    std::vector<std::string> options;
    std::vector<std::string> rows;
  } cases[] = {
      {"none", {}, {"QL_Eqn247"}},
      {"by volume", {"POT.CATPRESENT=true", "POT.IGNORECATVOL=false"}, {"QL_Eqn241", "QL_Eqn242", "QL_Eqn243"}},
      {"by density", {"POT.CATPRESENT=true", "POT.IGNORECATVOL=false", "POT.CATVOLSPEC=Density"},
       {"QL_Eqn242", "QL_Eqn243"}},
      // the pot's default
      {"volume ignored", {"POT.CATPRESENT=true"}, {"QL_Eqn244", "QL_Eqn246"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QL_POTZW& pot = Host(kBase + c.options, Sets(1) + FirstOrder(1, "Liquid"));
    std::vector<std::string> rows = ReactionRows(pot);
    rows.erase(rows.begin(), rows.end() - static_cast<long>(c.rows.size()));
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(QL_CheckAgreement(pot), "");
  }
}

// Residuals at set states --------------------------------------------------------------------

TEST_F(PotReactionsTest, ResidualsAtSetStatesMatchTheWorkedNumbers) {
  const std::vector<std::string> liquid = Sets(1) + FirstOrder(1, "Liquid");
  struct Case {
    const char* what;
    std::vector<std::string> options, later;
    const char* equation;
    double residual;
  } cases[] = {
      // The density IF: above 1e-05 kmol RHO - RHOL = 5 - 8, at or below it
      // the ELSE branch's RHO - 20.
      {"liquid held", {}, liquid + std::vector<std::string>{"POT.ML=2e-05", "POT.RHOL=8", "POT.IRXNMODEL[1].RHO[Liquid]=5"},
       "QL_Eqn193", -3.0},
      {"liquid at the threshold", {},
       liquid + std::vector<std::string>{"POT.ML=1e-05", "POT.RHOL=8", "POT.IRXNMODEL[1].RHO[Liquid]=5"}, "QL_Eqn194",
       -15.0},
      // Rates over V: 2 m3 x (0.5 + 0.25) kmol/m3/h from two sets.
      {"rates over two sets", {},
       Sets(2) + FirstOrder(1, "Liquid") + FirstOrder(2, "Liquid") +
           std::vector<std::string>{"POT.V=2", "POT.IRXNMODEL[1].COMPRATE[Liquid,LIGHT]=0.5",
                                    "POT.IRXNMODEL[2].COMPRATE[Liquid,LIGHT]=0.25", "POT.RATE[LIGHT]=1"},
       "TRateeq", -0.5},
      // Simple heat: QREACT + (-0.1 GJ/kmol x 2 kmol/m3/h) x 3 m3 = 0 - 0.6.
      {"simple heat", {"POT.PROPOPTION=Simple"},
       liquid + std::vector<std::string>{"POT.V=3", "POT.IRXNCFGMODEL[1].HREACTION[R1]=-0.1",
                                         "POT.IRXNMODEL[1].RATE[R1]=2", "POT.QREACT=0"},
       "QL_Eqn238", -0.6},
      // Rigorous heat: QREACT - QRXNCORR x V = 1 - 0.2 x 3.
      {"rigorous heat", {},
       liquid + std::vector<std::string>{"POT.V=3", "POT.IRXNMODEL[1].QRXNCORR=0.2", "POT.QREACT=1"}, "Qrxeq", 0.4},
      // The catalyst's volume ignored: VCAT 0 and the loading of the bed over V
      // (12 m3) or, in a liquid-only pot, over VL (3 m3): 2000 x 0.6 per m3.
      {"catalyst ignored, VCAT", {"POT.CATPRESENT=true", "POT.IGNORECATVOL=true"},
       liquid + std::vector<std::string>{"POT.VCAT=0.5"}, "QL_Eqn244", 0.5},
      {"catalyst ignored, loading over V", {"POT.CATPRESENT=true", "POT.IGNORECATVOL=true"},
       liquid + std::vector<std::string>{"POT.CATDENSITY=2000", "POT.V=12", "POT.VL=3", "POT.BEDVOIDAGE=0.4",
                                         "POT.CATWT=0"},
       "QL_Eqn246", 14400.0},
      {"catalyst ignored, loading over VL", {"POT.CATPRESENT=true", "POT.IGNORECATVOL=true", "VALIDPHASES=Liquid-Only"},
       liquid + std::vector<std::string>{"POT.CATDENSITY=2000", "POT.V=12", "POT.VL=3", "POT.BEDVOIDAGE=0.4",
                                         "POT.CATWT=0"},
       "QL_Eqn245", 3600.0},
      // The catalyst by volume: VCAT fills the bed's solid share of V.
      {"catalyst bed", {"POT.CATPRESENT=true", "POT.IGNORECATVOL=false"},
       liquid + std::vector<std::string>{"POT.VCAT=4", "POT.V=12", "POT.BEDVOIDAGE=0.75"}, "QL_Eqn243", 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Host(kBase + c.options, c.later);
    EXPECT_NEAR(ResidualOf(c.equation), c.residual, 1e-12);
  }
}

// A custom rate's measures of a phase that has gone stay finite: the
// divisions take at least 1e-05.
TEST_F(PotReactionsTest, CustomMeasuresOfAVanishedPhaseStayFinite) {
  const std::vector<std::string> options = {"VALIDPHASES=Vapor-Liquid-Liquid",
                                            "CONFIGURATION=Batch distillation column"};
  const std::string c = "POT.IRXNMODEL[1].RXNDIST[R1].CUSTOM[1].";
  struct Case {
    const char* what;
    std::vector<std::string> vars, state;
    const char* equation;
    double residual;
  } cases[] = {
      // 1e-7 kmol over the floor: 0.01 kmol/m3.
      {"molarity at VL2 0", {"Molarity"}, {"POT.VL2=0", "POT.ML2C[LIGHT]=1e-7", c + "CONCL2[LIGHT]=0.01"}, "QL_Eqn165",
       0.0},
      {"molarity held", {"Molarity"}, {"POT.VL2=0.5", "POT.ML2C[LIGHT]=1e-7", c + "CONCL2[LIGHT]=0.01"}, "QL_Eqn165",
       0.01 - 2e-7},
      // No mass in liquid 2: 1e-7 kmol over the floor of the largest mass.
      {"molality of an empty liquid", {"Molality"},
       {"POT.ML2C[LIGHT]=1e-7", "POT.MML2C[LIGHT]=0", "POT.MML2C[HEAVY]=0", c + "MOLALL2[LIGHT]=0"}, "QL_Eqn171",
       -0.01},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Host(kBase + options,
         Sets(1) + FirstOrder(1, "Liquid2", "Custom") + CustomVariables(1, {{{"V1", k.vars[0], "Liquid2"}}}) +
             k.state);
    const double r = ResidualOf(k.equation);
    EXPECT_TRUE(std::isfinite(r));
    EXPECT_NEAR(r, k.residual, 1e-12);
  }
}

// A first-order run ------------------------------------------------------------------------------

// A closed still of 50 kmol of each at its bubble point, unheated and
// without a vent; start values near that state. LIGHT turns into HEAVY at
// k = 0.5 /h in the liquid (set 1) and in the vapour (set 2), on each phase's
// molarity: RATE(LIGHT) = -k (VL RHOL X + VV RHOV Y) = -k MC(LIGHT), so
// MC(LIGHT) = 50 exp(-k t) however the phases share it.
const std::vector<std::string> kClosedStill =
    Fixed({{"MWC[LIGHT]", "50"}, {"MWC[HEAVY]", "50"}, {"POT.HOMFRACREAC", "1"}}) +
    std::vector<std::string>{"POT.VENT_VAPOR=false", "POT.QR=0", "POT.VREACTOR=12", "POT.MC[LIGHT]=50",
                             "POT.MC[HEAVY]=50", "POT.T=119.2207", "POT.P=1", "POT.RHOL=10", "POT.RHOML=500",
                             "POT.MWL=50", "POT.MWV=50", "POT.MW=50", "POT.RHOV=0.0307", "POT.RHO=8.333",
                             "POT.RHOMV=1.535", "POT.V=12", "POT.VACTIVE=12", "POT.M=100", "POT.ML=99.94",
                             "POT.MV=0.06", "POT.LF=0.9994", "POT.VF=0.0006", "POT.VL=9.994", "POT.VV=2.006",
                             "POT.Y[LIGHT]=0.667", "POT.Y[HEAVY]=0.333", "POT.HL=0", "POT.HV=0.03",
                             "POT.E=-0.0012", "POT.MM=5000", "POT.MML=4997", "POT.MMV=3", "POT.Q=0", "POT.QNET=0",
                             "POT.QENV=0", "POT.SFACTOR=100", "POT.SFACTOR1=100", "POT.FV_OUT=0", "POT.FV_VENT=0",
                             "POT.FMV_OUT=0", "POT.IRXNMODEL[1].RHO[Liquid]=10", "POT.IRXNMODEL[2].RHO[Vapor]=0.0307"};

// The start system is square; the run of the built pot to until hours
// reports at each output time, values by the pot's variable path.
void ExpectSquareAndRun(HostSession& session, double until,
                        const std::function<void(double, const std::function<double(const std::string&)>&)>& out) {
  {
    Tape tape = session.CompileEquations();
    EquationSystem sys(tape, SystemMode::Start);
    EXPECT_EQ(sys.Rows(), sys.Cols());
  }
  Tape tape = session.CompileEquations();
  Simulator sim(tape);
  SimulationOptions o;
  o.until = until;
  o.interval = until / 4.0;
  o.relativeTolerance = 1e-9;
  o.absoluteTolerance = 1e-11;
  const std::vector<std::string> columns = sim.Columns();
  ASSERT_NO_THROW(sim.Run(o, [&](double t, const std::vector<double>& v) {
    out(t, [&](const std::string& path) {
      for (size_t k = 0; k < columns.size(); ++k)
        if (columns[k] == "POT." + path) return v[k];
      ADD_FAILURE() << "no column " << path;
      return 0.0;
    });
  }));
}

TEST_F(PotReactionsTest, AFirstOrderReactionDecaysAsItsClosedForm) {
  Host(kBase, Sets(2) + FirstOrder(1, "Liquid") + FirstOrder(2, "Vapor") + kClosedStill);
  int checked = 0;
  ExpectSquareAndRun(*session_, 2.0, [&](double t, const auto& v) {
    ++checked;
    EXPECT_NEAR(v("MC[LIGHT]") / 50.0, std::exp(-0.5 * t), 1e-5 * std::exp(-0.5 * t)) << "t = " << t;
    EXPECT_NEAR(v("MC[LIGHT]") + v("MC[HEAVY]"), 100.0, 1e-8) << "t = " << t;
  });
  EXPECT_EQ(checked, 5);
  // After 2 h, e^-1 of the start.
  EXPECT_NEAR(R(Pot().MC.Find("LIGHT")) / 50.0, 0.367879, 1e-5 * 0.367879);
}

// A liquid-only pot under simple properties: LIGHT and HEAVY of molar weight
// 100, 2.0 kJ/kg/K and 1000 kg/m3, at a fixed 1 bar, unheated at 25 C, 5 kmol
// of each. LIGHT turns into HEAVY, first order on the molarity in the
// liquid: RATE(LIGHT) = VL (-k RHO Z(LIGHT)) = -k MC(LIGHT). Equal molar
// weights and heat capacities give the reaction no heat, so T stays. One set
// at 0.5 /h or two at 0.25 /h each: MC(LIGHT) = 5 exp(-0.5 t), e^-1 of the
// start after 2 h.
TEST_F(PotReactionsTest, AFirstOrderReactionInALiquidPotDecaysAsItsClosedForm) {
  const std::vector<std::string> pot =
      kBase +
      std::vector<std::string>{"VALIDPHASES=Liquid-Only", "POT.PROPOPTION=Simple", "RHOMC[LIGHT]=1000",
                               "RHOMC[HEAVY]=1000"} +
      // No equation of the simple liquid-only pot gives its mass density:
      // it is fixed at the components' 1000 kg/m3.
      Fixed({{"MWC[LIGHT]", "100"}, {"MWC[HEAVY]", "100"}, {"POT.P", "1"}, {"POT.HOMFRACREAC", "1"},
             {"POT.RHOML", "1000"}});
  struct Case {
    int sets;
    double k;
  } cases[] = {{1, 0.5}, {2, 0.25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sets);
    std::vector<std::string> later = Sets(c.sets) + std::vector<std::string>{"POT.THERMALSPEC=Duty", "POT.QR=0",
                                                                            "POT.T=25", "POT.MC[LIGHT]=5",
                                                                            "POT.MC[HEAVY]=5"};
    // Each configuration computes its heat of reaction on simple properties,
    // none at the reference, from the stoichiometric sums' start values -1
    // and 1.
    for (int s = 1; s <= c.sets; ++s) {
      const std::string heat = "POT.IRXNCFGMODEL[" + std::to_string(s) + "].CALCDHRXN[1].";
      later = later + FirstOrder(s, "Liquid", "PowerLaw", c.k) +
              OnSet(s, {"IRXNCFG.PROPOPTION=Simple", "IRXNCFG.CALCHEATOFREACTION=Yes",
                         "IRXNCFG.RXNPARAM[R1].DHRXNREF=0"}) +
              std::vector<std::string>{heat + "SUMREAC[R1]=-1", heat + "SUMPROD[R1]=1"};
    }
    Host(pot, later);
    int checked = 0;
    ExpectSquareAndRun(*session_, 2.0, [&](double t, const auto& v) {
      ++checked;
      EXPECT_NEAR(v("MC[LIGHT]") / 5.0, std::exp(-0.5 * t), 1e-5 * std::exp(-0.5 * t)) << "t = " << t;
      EXPECT_NEAR(v("MC[LIGHT]") + v("MC[HEAVY]"), 10.0, 1e-8) << "t = " << t;
      EXPECT_NEAR(v("T"), 25.0, 1e-8) << "t = " << t;
    });
    EXPECT_EQ(checked, 5);
    EXPECT_NEAR(R(Pot().MC.Find("LIGHT")) / 5.0, 0.367879, 1e-5 * 0.367879);
  }
}

}  // namespace
