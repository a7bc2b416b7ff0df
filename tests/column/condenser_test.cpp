// The overhead condenser held by a small enclosing model, as the column holds
// it. The solved cases use the test components LIGHT, HEAVY and LIGHTCP.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>

#include "column/condenser/condenserzw.h"
#include "column_fixture.h"
#include "frame/exports.h"
#include "host/commands.h"
#include "host/properties_file.h"
#include "tests/host/host_fixture.h"
#include "platform/routines/propcore/propcore.h"
#include "test_components.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace {

// The enclosing model: the options the condenser reads by name, and the condenser.
class QL_CONDHOST : public QL_Generated<QL_CONDHOST, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_CONDHOST)
  static const char* IdentityText() { return "Model CONDHOST\tV12"; }

  QL_Global<QL_REALPARAMETER> EPS;
  QL_Global<QL_FLASHMODE> GLOBALFLASHBASIS;
  QL_REALPARAMETER PARENTEPS{true};
  QL_CONFIGPARAM CONFIGURATION{true};
  QL_LOGICALPARAMETER CALCPROPS{true};
  QL_INITMODEPARAM INITMODE{true};
  QL_ONOFF LLSTABILITYCHECK{true};
  QL_ARRAY_S<QL_MOLWEIGHT, QL_MOLWEIGHT> MWC;
  QL_INTEGERPARAMETER NCOMP{true};
  QL_STRINGPARAMETER PRESSUREHOLDUPS{true};
  QL_VALIDPHASESPARAM VALIDPHASES{true};
  QL_CONDENSERZW COND{true, nullptr};

  void PropertyList(QL_Registrar& r) {
    r(EPS, "EPS")(GLOBALFLASHBASIS, "GLOBALFLASHBASIS")(PARENTEPS, "PARENTEPS");
    r(CONFIGURATION, "CONFIGURATION")(CALCPROPS, "CALCPROPS")(INITMODE, "INITMODE");
    r(LLSTABILITYCHECK, "LLSTABILITYCHECK")(MWC, "MWC")(NCOMP, "NCOMP")(PRESSUREHOLDUPS, "PRESSUREHOLDUPS");
    r(VALIDPHASES, "VALIDPHASES")(COND, "COND");
  }
  void Dims() { MWC.SetDim(*ComponentList); }
  void Assignments(QL_Assigner& s) {
    const RQValue& comps = (*ComponentList).v();
    s.Set(1, NCOMP, SizeOfSet(&comps));
    for (const char* c : QL_Strings(comps)) {
      s.Set(2, MWC.Find(c).SPEC(), QL_SpecFixed);
      s.Set(2, MWC.Find(c), 50.0);
    }
    s.Set(3, PRESSUREHOLDUPS, "Fixed");
    s.Set(4, COND.P, 1.0);
    QL_MATERIALPORT& in = COND.VAPIN;
    for (QL_VarParam* v : {static_cast<QL_VarParam*>(&in.F), static_cast<QL_VarParam*>(&in.T),
                           static_cast<QL_VarParam*>(&in.H), static_cast<QL_VarParam*>(&in.AV)})
      s.Set(5, dynamic_cast<QL_Variable&>(*v).SPEC(), QL_SpecFixed);
    for (const char* c : QL_Strings(comps)) s.Set(6, in.Z.Find(c).SPEC(), QL_SpecFixed);
    s.Set(7, in.AV, 1.0);
    if (PARENTEPS.v() > 0) s.Set(8, *EPS, PARENTEPS.v());
  }
};
QL_GENERATED_DEFINE(QL_CONDHOST)

const TableTypeSource& Types() {
  static const TableTypeSource table = [] {
    TableTypeSource t;
    t.Add("CONDHOST", [] { return QL_MakeInstance<QL_CONDHOST>(); });
    t.Add("CONDENSERZW", [] { return QL_MakeInstance<QL_CONDENSERZW>(); });
    return t;
  }();
  return table;
}


const std::vector<std::string> kPair = {"LIGHT", "HEAVY"};

// A real as a setting's text, every digit kept.
std::string Num(double v) {
  std::ostringstream o;
  o.precision(17);
  o << v;
  return o.str();
}

double Bubble(double x, double p = 1.0) { return TestBubblePoint(x, p); }

class CondenserTest : public TestComponentsTest {
 protected:
  // The host with the settings, built (and its equations built unless told not to).
  QL_CONDENSERZW& Host(const std::vector<std::string>& settings, const std::vector<std::string>& components = kPair,
                       bool equations = true) {
    session_ = std::make_unique<HostSession>(Types(), "CONDHOST");
    session_->SetComponents(components);
    for (const auto& a : settings) session_->Set(a);
    session_->Build();
    if (equations) session_->BuildEquations();
    return Cond();
  }
  QL_CONDENSERZW& Cond() { return static_cast<QL_CONDHOST&>(session_->root()).COND; }
  // The overhead vapour: 10 kmol/hr of 50 % LIGHT at its dew point, H 0.03.
  static std::vector<std::string> Vapour(double f = 10.0, double t = 122.954, double h = 0.03) {
    return {"COND.VAPIN.F=" + Num(f), "COND.VAPIN.Z[LIGHT]=0.5", "COND.VAPIN.Z[HEAVY]=0.5",
            "COND.VAPIN.T=" + Num(t), "COND.VAPIN.H=" + Num(h)};
  }
  // Start values away from the equal phase compositions of the defaults,
  // where the equation basis's Jacobian is singular, and T near the answer.
  static std::vector<std::string> Start() {
    return {"COND.T=119",          "COND.X[LIGHT]=0.45", "COND.X[HEAVY]=0.55", "COND.Y[LIGHT]=0.62",
            "COND.Y[HEAVY]=0.38", "COND.RHOV=0.03",     "COND.VAPOUT.V=33"};
  }
  // The coolant-driven partial condenser: Newton from the statements'
  // estimates leaves the steep equilibrium line, so it starts near the state.
  static std::vector<std::string> CoolantStart() {
    return {"COND.T=120.5",        "COND.VF=0.45",        "COND.LF=0.55",      "COND.VFR=0.45",
            "COND.MWV=50",         "COND.RHOL=10",        "COND.X[LIGHT]=0.43", "COND.X[HEAVY]=0.57",
            "COND.Y[LIGHT]=0.6",   "COND.Y[HEAVY]=0.4",   "COND.Q=-0.16",      "COND.QCOOL=-0.16",
            "COND.TCOOLOUT=13.8",  "COND.DT1=109",        "COND.DT2=110.5",    "COND.LMTD=-110",
            "COND.LIQOUT.F=5.5",   "COND.VAPOUT.F=4.5"};
  }
  static std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  }
};

// Counts ------------------------------------------------------------------------------------

// Own equations by the options, against the formulas of the blocks that each
// option builds, for two and three components.
TEST_F(CondenserTest, EquationCountsFollowTheOptions) {
  struct Case {
    const char* what;
    std::vector<std::string> settings;
    int constant, perComponent;
  } cases[] = {
      {"defaults", {}, 30, 8},
      {"properties calculated", {"CALCPROPS=true"}, 30, 8},
      {"subcooled to a temperature", {"COND.CONDTYPE=Subcooled"}, 30, 8},
      {"subcooled by a degree", {"COND.CONDTYPE=Subcooled", "COND.SUBCOOLSPEC=Degree of subcooling"}, 31, 8},
      {"partial at a temperature", {"COND.CONDTYPE=Partial"}, 36, 9},
      {"partial at a vapour fraction", {"COND.CONDTYPE=Partial", "COND.PARTIALSPEC=Vapor fraction"}, 36, 9},
      {"partial by the coolant", {"COND.CONDTYPE=Partial", "COND.PARTIALSPEC=Coolant temperature"}, 42, 9},
      {"pressure drop", {"PRESSUREHOLDUPS=Calculated"}, 32, 8},
      {"second condenser: no pressure drop", {"PRESSUREHOLDUPS=Calculated", "COND.ISCOND2=true"}, 30, 8},
      {"Murphree", {"COND.EFFTYPE=Murphree"}, 30, 9},
      {"total reflux", {"INITMODE=TotalReflux"}, 1, 0},
      {"total reflux start, subcooled", {"INITMODE=TotalRefluxStart", "COND.CONDTYPE=Subcooled"}, 1, 0},
      {"bare pot", {"CONFIGURATION=pot"}, 0, 0},
      {"a flash initialisation", {"INITMODE=Flash"}, 0, 0},
      {"two liquids", {"VALIDPHASES=Vapor-Liquid-Liquid"}, 54, 12},
      {"two liquids, partial at a vapour fraction",
       {"VALIDPHASES=Vapor-Liquid-LiquidCondenser", "COND.CONDTYPE=Partial", "COND.PARTIALSPEC=Vapor fraction"}, 60, 13},
      {"free water", {"VALIDPHASES=Vapor-Liquid-FreeWater"}, 54, 12},
      {"free water in the condenser, partial by the coolant",
       {"VALIDPHASES=Vapor-Liquid-FreeWaterCondenser", "COND.CONDTYPE=Partial", "COND.PARTIALSPEC=Coolant temperature"},
       60 + 6, 13},
      {"free water, Murphree", {"VALIDPHASES=Vapor-Liquid-FreeWater", "COND.EFFTYPE=Murphree"}, 54, 13},
  };
  // Water among them, which the free-water submodel needs.
  const std::vector<std::string> two = {"LIGHT", "WATER"}, three = {"LIGHT", "HEAVY", "WATER"};
  for (const auto& components : {two, three}) {
    const int n = static_cast<int>(components.size());
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", n = " + std::to_string(n));
      QL_CONDENSERZW& cond = Host(c.settings, components);
      EXPECT_EQ(cond.Book().ownEqnCount, c.constant + c.perComponent * n);
      EXPECT_EQ(EquationCount(cond), c.constant + c.perComponent * n);
      EXPECT_EQ(QL_CheckAgreement(cond), "");
      EquationRun run = RunEquations(cond);
      EXPECT_EQ(run.setUp, run.jac);
    }
  }
}

TEST_F(CondenserTest, DefaultEquationsComeInOrderWithTheirGroups) {
  QL_CONDENSERZW& cond = Host({});
  std::vector<std::string> expected = {"QL_Eqn1 g511", "QL_Eqn1 g511", "QL_Eqn2 g512", "QL_Eqn3 g513",
                                       "QL_Eqn4 g514", "QL_Eqn5 g515"};
  for (const char* name : {"24", "29", "30", "30", "31", "31", "40", "41", "44", "44", "56", "57", "58", "58",
                           "59", "60", "61", "66", "67", "68", "69", "70", "103", "107", "108", "115", "116",
                           "120", "120", "121", "121", "122", "122", "129", "130", "136", "137", "138", "139", "147"})
    expected.push_back(std::string("QL_Eqn") + name + " g532");
  EXPECT_THAT(Declared(cond), ElementsAreArray(expected));
}

// The incidence of the equations that show the rule: repeated leaves twice,
// sums in place, a condition's leaves not at all, constants never.
TEST_F(CondenserTest, IncidenceFollowsTheTreesLeafByLeaf) {
  struct Case {
    std::vector<std::string> settings;
    const char* tree;
    const char* incidence;
  } cases[] = {
      {{}, "(- PFLASH2[1].Z[LIGHT] Z[LIGHT])", "PFLASH2[1].Z[LIGHT] Z[LIGHT]"},
      {{"COND.EFFTYPE=Murphree"}, "(- PFLASH2[1].YIN[LIGHT] VAPIN.Z[LIGHT])", "PFLASH2[1].YIN[LIGHT] VAPIN.Z[LIGHT]"},
      {{}, "(- (* ZMIN[LIGHT] (sum (* ::MWC[LIGHT] ZIN[LIGHT]) (* ::MWC[HEAVY] ZIN[HEAVY]))) (* (* (sum ZIN[LIGHT] ZIN[HEAVY]) ZIN[LIGHT]) ::MWC[LIGHT]))",
       "ZMIN[LIGHT] ::MWC[LIGHT] ZIN[LIGHT] ::MWC[HEAVY] ZIN[HEAVY] ZIN[LIGHT] ZIN[HEAVY] ZIN[LIGHT] ::MWC[LIGHT]"},
      {{"COND.CONDTYPE=Partial", "COND.PARTIALSPEC=Coolant temperature"},
       "(+ (* VAPIN.F VAPIN.H) (- Q (+ (* LIQOUT.F LIQOUT.H) (* VAPOUT.F VAPOUT.H))))",
       "VAPIN.F VAPIN.H Q LIQOUT.F LIQOUT.H VAPOUT.F VAPOUT.H"},
      {{"COND.CONDTYPE=Partial"}, "(- 1.0 (* VAPOUT.V RHOV))", "VAPOUT.V RHOV"},
      {{}, "(id Q_SUB_EXTRA)", "Q_SUB_EXTRA"},
      {{"PRESSUREHOLDUPS=Calculated"}, "(- AO (* 0.25 (* (* PI DIN) DIN)))", "AO PI DIN DIN"},
      {{"PRESSUREHOLDUPS=Calculated"},
       "(- (* 7.71604938271605e-08 (* (/ (* MWVIN VAPIN.F) AO) (max (/ (/ VAPIN.F AO) RHOVIN) 100))) (* 200000.0 (max 0 (- VAPIN.P P))))",
       "MWVIN VAPIN.F AO VAPIN.F AO RHOVIN VAPIN.P P"},
      {{"COND.CONDTYPE=Partial", "COND.PARTIALSPEC=Coolant temperature"},
       "(- QCOOL (* (* UCOND A) (* ::KW_TO_GJ_HR LMTD)))", "QCOOL UCOND A ::KW_TO_GJ_HR LMTD"},
      {{"COND.CONDTYPE=Partial", "COND.PARTIALSPEC=Coolant temperature"},
       "(- QCOOL (/ (* (* (max FCOOL ::EPS) CPCOOL) (- TCOOLIN TCOOLOUT)) ::GJ_TO_KJ))",
       "QCOOL FCOOL ::EPS CPCOOL TCOOLIN TCOOLOUT ::GJ_TO_KJ"},
      {{}, "(- (* ZM[LIGHT] (+ (* VF MWV) (* LF MWL))) (* Z[LIGHT] ::MWC[LIGHT]))", "ZM[LIGHT] VF MWV LF MWL Z[LIGHT] ::MWC[LIGHT]"},
      {{}, "(- XM[LIGHT] (min (/ (* X[LIGHT] ::MWC[LIGHT]) (max MWL 1e-05)) 1))", "XM[LIGHT] X[LIGHT] ::MWC[LIGHT] MWL"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tree);
    QL_CONDENSERZW& cond = Host(c.settings);
    const std::vector<std::string> trees = QL_RenderTrees(cond);
    const std::vector<std::string> incidence = QL_RenderIncidence(cond);
    // The k-th equation line of the trees pairs with the k-th incidence line.
    size_t k = 0;
    bool found = false;
    for (const std::string& line : trees) {
      if (line.rfind("eq ", 0) != 0) continue;
      if (line.size() >= std::string(c.tree).size() &&
          line.compare(line.size() - std::string(c.tree).size(), std::string::npos, c.tree) == 0) {
        found = true;
        break;
      }
      ++k;
    }
    ASSERT_TRUE(found) << ::testing::PrintToString(trees);
    std::vector<std::string> rows;
    for (const std::string& line : incidence)
      if (line.rfind("g", 0) == 0) rows.push_back(line);
    ASSERT_LT(k, rows.size());
    EXPECT_EQ(rows[k].substr(rows[k].find(": ") + 2), c.incidence);
  }
}

// Structure ---------------------------------------------------------------------------------

TEST_F(CondenserTest, RegistersItsMembersWithTheirDirectionsAndDescriptions) {
  QL_CONDENSERZW c;
  const auto& props = c.Properties();
  // The base's component list first, then the 123 members.
  ASSERT_EQ(props.size(), 1 + 123u);
  std::vector<std::string> names;
  for (const auto& e : props) names.push_back(e.name);
  EXPECT_EQ(names[1], "EPS");
  EXPECT_EQ(names[118], "QL_PFLASH2_SET1");
  EXPECT_THAT(std::vector<std::string>(names.begin() + 118, names.end()),
              ElementsAre("QL_PFLASH2_SET1", "PFLASH2", "QL_PFLASH3_SET1", "PFLASH3", "QL_PFLASH2W_SET1", "PFLASH2W"));
  // The inlet port has direction 4, the four outlets 8, the rest none; the
  // component list is the base's, every member the condenser's own.
  for (const auto& e : props) {
    const int expected = e.name == "VAPIN" ? 4
                         : (e.name == "VAPOUT" || e.name == "LIQOUT" || e.name == "LIQ1OUT" || e.name == "LIQ2OUT")
                             ? 8
                             : 0;
    EXPECT_EQ(e.direction, expected) << e.name;
    EXPECT_EQ(e.member->Owner(), &c) << e.name;
  }
  const std::vector<std::string> lines = QL_RenderRegistrations(c);
  EXPECT_THAT(lines, ::testing::Contains("Q_SUB_EXTRA own 0 \"Additional heat duty required to satify subcooling spec\""));
  EXPECT_THAT(lines, ::testing::Contains("RHOL2_OUT own 0 \"Molar density of 2nd liquid molar density\""));
  EXPECT_THAT(lines, ::testing::Contains("GLOBALFLASHBASIS global 0 \"Global flash calculation method\""));
  EXPECT_THAT(lines, ::testing::Contains("MWC external 0 none"));
  QL_CONDENSERZW bare(false, nullptr);
  EXPECT_TRUE(bare.Properties().empty());
}

TEST_F(CondenserTest, LocalOptionTypesListTheirValuesInOrder) {
  struct Case {
    QL_STRINGPARAMETER* p;
    const char* value;
    std::vector<std::string> valid;
  };
  QL_CONDENSERZW c;
  const Case cases[] = {
      {&c.CONDENSERTYPE, "Total", {"Partial", "Partial, with 2nd condenser", "Total"}},
      {&c.CONDTYPE, "Total", {"Partial", "Partial, with 2nd condenser", "Subcooled", "Total"}},
      {&c.PARTIALSPEC, "Temperature", {"Coolant temperature", "Temperature", "Vapor fraction"}},
      {&c.SUBCOOLSPEC, "Temperature", {"Degree of subcooling", "Temperature"}},
      {&c.SUBCSPEC, "None", {"Degree of subcooling", "None", "Temperature"}},
  };
  for (const auto& k : cases) {
    EXPECT_STREQ(k.p->QL_DefaultVALUE()->AsText(), k.value);
    EXPECT_EQ(k.p->QL_DefaultVALID(), k.p->QL_DefaultVALID());
    EXPECT_EQ(k.p->QL_DefaultVALID()->Strings(), k.valid);
  }
}

// Assignments -------------------------------------------------------------------------------

TEST_F(CondenserTest, AssignmentsDeriveTheKindAndFixItsSpecification) {
  {
    QL_CONDENSERZW& c = Host({}, kPair, false);
    EXPECT_STREQ(c.CONDENSERTYPE.v(), "Total");
    EXPECT_STREQ(c.SUBCSPEC.v(), "None");
    EXPECT_EQ(c.VFR.SPEC().v(), QL_SpecFixed);
    EXPECT_EQ(R(c.VFR), 0.0);
    EXPECT_NE(c.TSUB.SPEC().v(), QL_SpecFixed);
    EXPECT_NE(c.SUBCOOLING.SPEC().v(), QL_SpecFixed);
    ASSERT_NE(c.PFLASH2.TryFind(1), nullptr);
    EXPECT_STREQ(c.PFLASH2.Find(1).PROPMODE.v(), "Rigorous");
    EXPECT_STREQ(c.PFLASH2.Find(1).FLASHBASIS.v(), "Equation");
    EXPECT_EQ(R(*c.EPS), 1e-05);
    EXPECT_EQ(R(c.X.Find("LIGHT")), 0.5);
  }
  {
    QL_CONDENSERZW& c = Host({"COND.CONDTYPE=sUBCOOLED"}, kPair, false);
    EXPECT_STREQ(c.CONDENSERTYPE.v(), "Total");
    EXPECT_STREQ(c.SUBCSPEC.v(), "Temperature");
    EXPECT_EQ(c.TSUB.SPEC().v(), QL_SpecFixed);
    EXPECT_EQ(R(c.TSUB), 50.0);
  }
  {
    QL_CONDENSERZW& c =
        Host({"COND.CONDTYPE=Partial, with 2nd condenser", "COND.PARTIALSPEC=Vapor fraction"}, kPair, false);
    EXPECT_EQ(c.VFR.SPEC().v(), QL_SpecFixed);
    EXPECT_EQ(c.VFR.LOWER().Real(), 0.0);
    EXPECT_EQ(c.VFR.UPPER().Real(), 1.0);
    EXPECT_NE(c.T.SPEC().v(), QL_SpecFixed);
    EXPECT_NE(c.TCOOLIN.SPEC().v(), QL_SpecFixed);
  }
  // The coolant-side estimates carry the sign of the equations.
  {
    QL_CONDENSERZW& c =
        Host({"COND.CONDTYPE=Partial", "COND.PARTIALSPEC=Coolant temperature", "COND.VAPIN.T=80"}, kPair, false);
    EXPECT_EQ(c.TCOOLIN.SPEC().v(), QL_SpecFixed);
    EXPECT_DOUBLE_EQ(R(c.T), 60.0);
    EXPECT_DOUBLE_EQ(R(c.TCOOLOUT), 12.0);
    EXPECT_DOUBLE_EQ(R(c.DT1), 68.0);
    EXPECT_DOUBLE_EQ(R(c.DT2), 50.0);
    EXPECT_DOUBLE_EQ(R(c.LMTD), -59.0);
    EXPECT_NEAR(R(c.QCOOL), -2.124, 1e-12);
  }
  {
    QL_CONDENSERZW& c = Host({"COND.CONDTYPE=Partial", "COND.PARTIALSPEC=Coolant temperature", "COND.VAPIN.T=80",
                              "INITMODE=TotalReflux"},
                             kPair, false);
    EXPECT_EQ(c.TCOOLIN.SPEC().v(), QL_SpecFixed);
    EXPECT_DOUBLE_EQ(R(c.T), 50.0);
    EXPECT_EQ(c.PFLASH2.TryFind(1), nullptr);
  }
  // The enclosing model's value and the user's outrank the condenser's statements.
  {
    QL_CONDENSERZW& c = Host({"PARENTEPS=1e-06", "GLOBALFLASHBASIS=Procedure"}, kPair, false);
    EXPECT_EQ(R(*c.EPS), 1e-06);
    EXPECT_STREQ(c.PFLASH2.Find(1).FLASHBASIS.v(), "Procedure");
    EXPECT_EQ(R(c.P), 1.0);
  }
  {
    QL_CONDENSERZW& c = Host({"NCOMP=0"}, kPair, false);
    EXPECT_EQ(c.PFLASH2.TryFind(1), nullptr);
  }
}

// The phases decide which one flash submodel exists; it takes the condenser's
// property mode and flash basis, and the three-phase one also the enclosing
// model's stability test.
TEST_F(CondenserTest, PhasesChooseTheFlashSubmodelAndItTakesTheOptions) {
  struct Case {
    const char* phases;
    bool two, three, water;
  } cases[] = {
      {"Vapor-Liquid", true, false, false},
      {"Vapor-Liquid-LiquidCondenser", false, true, false},
      {"Vapor-Liquid-Liquid", false, true, false},
      {"Vapor-Liquid-FreeWater", false, false, true},
      {"Vapor-Liquid-FreeWaterCondenser", false, false, true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.phases);
    QL_CONDENSERZW& c = Host({std::string("VALIDPHASES=") + k.phases, "LLSTABILITYCHECK=On",
                              "GLOBALFLASHBASIS=Procedure"},
                             {"LIGHT", "WATER"}, false);
    EXPECT_EQ(c.PFLASH2.TryFind(1) != nullptr, k.two);
    EXPECT_EQ(c.PFLASH3.TryFind(1) != nullptr, k.three);
    EXPECT_EQ(c.PFLASH2W.TryFind(1) != nullptr, k.water);
    if (auto* f = c.PFLASH3.TryFind(1)) {
      EXPECT_STREQ(f->LLSTABILITYCHECK.v(), "On");
      EXPECT_STREQ(f->PROPMODE.v(), "Rigorous");
      EXPECT_STREQ(f->FLASHBASIS.v(), "Procedure");
    }
    if (auto* f = c.PFLASH2W.TryFind(1)) {
      EXPECT_STREQ(f->PROPMODE.v(), "Rigorous");
      EXPECT_STREQ(f->FLASHBASIS.v(), "Procedure");
    }
  }
}

// Solved cases ------------------------------------------------------------------------------

// 10 kmol/hr of 50 % LIGHT at its dew point, at 1 bar. Total: the liquid is
// the feed at its bubble point. Partial: x and y on the equilibrium line
// y = 2x/(1 + x) with the lever rule; at a fixed T, x = 1500/... solved for x;
// by the coolant, the duty UA LMTD equals the coolant's heat.
TEST_F(CondenserTest, SolvedStatesMatchTheHandWorkedBalances) {
  struct Case {
    const char* what;
    std::vector<std::string> settings;
    double t, x, y, vapour, liquid, q;
  } cases[] = {
      {"total", {}, Bubble(0.5), 0.5, 2.0 / 3.0, 0.0, 10.0, -0.3},
      {"partial at VFR 0.3", {"COND.CONDTYPE=Partial", "COND.PARTIALSPEC=Vapor fraction", "COND.VFR=0.3"}, 119.984,
       0.448775, 0.619524, 3.0, 7.0, -0.21},
      {"partial at 120 C", {"COND.CONDTYPE=Partial", "COND.T=120"}, 120.0, 0.448142, 0.618920, 3.036550, 6.963450,
       -0.208903},
      {"partial by the coolant",
       Join({{"COND.CONDTYPE=Partial", "COND.PARTIALSPEC=Coolant temperature", "COND.A=0.4"}, CoolantStart()}),
       120.723,
       0.418978, 0.590535, 4.722731, 5.277269, -0.158318},
  };
  for (const char* basis : {"Equation", "ProcedurePV"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", " + basis);
      QL_CONDENSERZW& cond =
          Host(Join({Vapour(), Start(), c.settings, {std::string("COND.PFLASH2[1].FLASHBASIS=") + basis}}));
      double residual = 1.0;
      EXPECT_NO_THROW(residual = Solve());
      EXPECT_LE(residual, 1e-8);
      EXPECT_NEAR(R(cond.T), c.t, 1e-3);
      EXPECT_NEAR(R(cond.X.Find("LIGHT")), c.x, 1e-6);
      EXPECT_NEAR(R(cond.Y.Find("LIGHT")), c.y, 1e-6);
      EXPECT_NEAR(R(cond.LIQOUT.F), c.liquid, 1e-5);
      if (c.vapour > 0) {
        EXPECT_NEAR(R(cond.VAPOUT.F), c.vapour, 1e-5);
      }
      EXPECT_NEAR(R(cond.Q), c.q, 1e-6);
      EXPECT_NEAR(R(cond.LIQOUT.V), 0.1, 1e-12);
      EXPECT_NEAR(R(cond.LIQOUT.H), 0.0, 1e-9);
      EXPECT_NEAR(R(cond.LIQOUT.Z.Find("LIGHT")), c.x, 1e-6);
      EXPECT_NEAR(R(cond.LIQOUT.AV), R(cond.VAPIN.AV), 1e-12);
    }
  }
}

TEST_F(CondenserTest, TotalCondenserReportsItsBubblePointAndDuties) {
  QL_CONDENSERZW& c = Host(Join({Vapour(), Start()}));
  EXPECT_LE(Solve(), 1e-8);
  EXPECT_NEAR(R(c.TBUB), R(c.T), 1e-12);
  EXPECT_NEAR(R(c.H_BUB), 0.0, 1e-9);
  EXPECT_NEAR(R(c.QCOND), -0.3, 1e-9);
  EXPECT_EQ(R(c.QSUB), 0.0);
  EXPECT_NEAR(R(c.LFM), 1.0, 1e-12);
  EXPECT_EQ(R(c.VFM), 0.0);
  EXPECT_NEAR(R(c.LIQOUT.T), Bubble(0.5), 1e-6);
  EXPECT_NEAR(R(c.ZMIN.Find("LIGHT")), 0.5, 1e-12);
}

TEST_F(CondenserTest, PartialCondensersSplitTheirProductsAndCoolantSide) {
  {
    QL_CONDENSERZW& c =
        Host(Join({Vapour(), Start(), {"COND.CONDTYPE=Partial", "COND.PARTIALSPEC=Vapor fraction", "COND.VFR=0.3"}}));
    EXPECT_LE(Solve(), 1e-8);
    EXPECT_NEAR(R(c.VAPOUT.Z.Find("LIGHT")), R(c.Y.Find("LIGHT")), 1e-12);
    EXPECT_NEAR(R(c.VAPOUT.H), 0.03, 1e-9);
    // Ideal gas at 1 bar: V = 0.0831446 (T + 273.15) m3/kmol.
    EXPECT_NEAR(R(c.VAPOUT.V), 32.6865, 1e-3);
    EXPECT_NEAR(R(c.LFM), 0.7, 1e-9);
    EXPECT_NEAR(R(c.VFM), 0.3, 1e-9);
  }
  {
    QL_CONDENSERZW& c = Host(Join(
        {Vapour(), Start(), {"COND.CONDTYPE=Partial", "COND.PARTIALSPEC=Coolant temperature", "COND.A=0.4"}, CoolantStart()}));
    EXPECT_LE(Solve(), 1e-8);
    EXPECT_NEAR(R(c.QCOOL), R(c.Q), 1e-12);
    EXPECT_NEAR(R(c.TCOOLOUT), 13.7875, 1e-4);
    // The inlet here is 122.954 C, a little below the exact dew point.
    EXPECT_NEAR(R(c.DT1), 109.1668, 5e-4);
    EXPECT_NEAR(R(c.DT2), 110.7231, 1e-4);
    EXPECT_NEAR(R(c.LMTD), -109.9431, 5e-4);
    EXPECT_NEAR(R(c.DT1), 122.954 - R(c.TCOOLOUT), 1e-9);
    EXPECT_NEAR(R(c.DT2), R(c.T) - 10.0, 1e-9);
    EXPECT_NEAR(R(c.LMTD), -(R(c.DT2) - R(c.DT1)) / std::log(R(c.DT2) / R(c.DT1)), 1e-9);
    // The coolant's heat: 10000 kg/hr at 4.18 kJ/kg/K.
    EXPECT_NEAR(R(c.QCOOL), 10000.0 * 4.18 * (10.0 - R(c.TCOOLOUT)) / 1e6, 1e-12);
  }
}

// LIGHTCP alone, total, 10 kmol/hr at its boiling point 108.912 C: HL is
// 1.5e-4 (T - 25) and HV = HL + 0.03 GJ/kmol.
TEST_F(CondenserTest, SubcoolingSplitsTheDutyAtTheBubblePoint) {
  const double tb = 1500.0 / (7.0 - std::log10(750.0617 / 2.0)) - 230.0;
  ASSERT_NEAR(tb, 108.912, 1e-3);
  auto hl = [](double t) { return 1.5e-4 * (t - 25.0); };
  struct Case {
    const char* what;
    std::vector<std::string> settings;
    double t, q, extra, qsub, qcond;
  } cases[] = {
      {"none", {}, tb, -0.3, 0.0, 0.0, -0.3},
      {"by 10 degrees", {"COND.CONDTYPE=Subcooled", "COND.SUBCOOLSPEC=Degree of subcooling", "COND.SUBCOOLING=10"},
       tb - 10.0, -0.3 - 0.015, -0.015, 0.015, 0.3},
      {"to 90 C", {"COND.CONDTYPE=Subcooled", "COND.TSUB=90"}, 90.0, -0.3 - 10.0 * (hl(tb) - hl(90.0)),
       -10.0 * (hl(tb) - hl(90.0)), 10.0 * (hl(tb) - hl(90.0)), 0.3},
      {"to 120 C, above the bubble point", {"COND.CONDTYPE=Subcooled", "COND.TSUB=120"}, tb, -0.3, 0.0, 0.0, 0.3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QL_CONDENSERZW& cond = Host(Join({{"COND.VAPIN.F=10", "COND.VAPIN.Z[LIGHTCP]=1", "COND.VAPIN.T=" + Num(tb),
                                       "COND.VAPIN.H=" + Num(hl(tb) + 0.03), "COND.T=" + Num(tb),
                                       "COND.PFLASH2[1].FLASHBASIS=ProcedurePV"},
                                      c.settings}),
                                {"LIGHTCP"});
    EXPECT_LE(Solve(), 1e-8);
    EXPECT_NEAR(R(cond.T), tb, 1e-6);
    EXPECT_NEAR(R(cond.T_CALC), c.t, 1e-6);
    EXPECT_NEAR(R(cond.LIQOUT.T), c.t, 1e-6);
    EXPECT_NEAR(R(cond.Q), c.q, 1e-6);
    EXPECT_NEAR(R(cond.Q_SUB_EXTRA), c.extra, 1e-6);
    EXPECT_NEAR(R(cond.QSUB), c.qsub, 1e-6);
    EXPECT_NEAR(R(cond.QCOND), c.qcond, 1e-6);
  }
}

// One velocity head of the inlet: with DIN 0.1 m, AO = pi/400; 10 kmol/hr of
// MW 50 at 0.04 kmol/m3 is rho 2 kg/m3 and v = 10/0.04/AO/3600 m/s.
TEST_F(CondenserTest, InletPressureDropIsOneVelocityHead) {
  const double ao = 0.25 * 3.141593 * 0.01;
  auto drop = [&](double f) {
    const double v = std::max(f / ao / 0.04, 100.0);  // m/hr
    return 7.71604938271605e-08 * (50.0 * f / ao * v) / 200000.0;
  };
  ASSERT_NEAR(drop(10.0), 7.81799e-4, 1e-9);
  for (double f : {10.0, 0.01}) {
    SCOPED_TRACE(f);
    QL_CONDENSERZW& c = Host(Join({Vapour(f), Start(), {"PRESSUREHOLDUPS=Calculated", "COND.MWVIN.SPEC=fixed", "COND.MWVIN=50",
                                              "COND.RHOVIN.SPEC=fixed", "COND.RHOVIN=0.04", "COND.VAPIN.P=1.1"}}));
    EXPECT_LE(Solve(), 1e-10);
    EXPECT_NEAR(R(c.AO), 0.00785398, 1e-8);
    EXPECT_NEAR(R(c.VAPIN.P) - R(c.P), drop(f), 1e-12);
  }
  QL_CONDENSERZW& second = Host(Join({Vapour(), {"PRESSUREHOLDUPS=Calculated", "COND.ISCOND2=true"}}));
  EXPECT_EQ(Tree(second, "QL_Eqn106"), "");
}

TEST_F(CondenserTest, TotalRefluxReportsTheLiquidTemperatureOnly) {
  struct Case {
    std::vector<std::string> settings;
    double t;
  } cases[] = {
      {{}, 80.0},
      {{"COND.CONDTYPE=Subcooled", "COND.SUBCOOLSPEC=Degree of subcooling", "COND.SUBCOOLING=5"}, 75.0},
      {{"COND.CONDTYPE=Subcooled", "COND.TSUB=70"}, 70.0},
      {{"COND.CONDTYPE=Subcooled", "COND.TSUB=90"}, 80.0},
  };
  for (const auto& c : cases) {
    QL_CONDENSERZW& cond = Host(Join({{"INITMODE=TotalReflux", "COND.T.SPEC=fixed", "COND.T=80"}, c.settings}));
    EXPECT_EQ(EquationCount(cond), 1);
    EXPECT_LE(Solve(), 1e-12);
    EXPECT_NEAR(R(cond.T_CALC), c.t, 1e-12);
  }
}

// Free water: the organic liquid leaves at LIQ1OUT and the water at LIQ2OUT.
// A total condenser's liquid product is the whole inlet, so the mixed liquid
// is the inlet's composition and liquid 1's share is LF1.
TEST_F(CondenserTest, FreeWaterLeavesAsTheSecondLiquid) {
  for (const char* eff : {"Vaporization", "Murphree"}) {
    SCOPED_TRACE(eff);
    QL_CONDENSERZW& c = Host(
        {"VALIDPHASES=Vapor-Liquid-FreeWater", std::string("COND.EFFTYPE=") + eff, "COND.VAPIN.F=10",
         "COND.VAPIN.Z[TOLUENE]=0.4", "COND.VAPIN.Z[WATER]=0.6", "COND.VAPIN.T=100", "COND.VAPIN.H=-0.1",
         "COND.PFLASH2W[1].FLASHBASIS=ProcedurePV", "COND.T=84", "COND.X1[TOLUENE]=0.99", "COND.X1[WATER]=0.01",
         "COND.X2[TOLUENE]=0", "COND.X2[WATER]=1", "COND.Y[TOLUENE]=0.4", "COND.Y[WATER]=0.6", "COND.LF1=0.4",
         "COND.LF2=0.6"},
        {"TOLUENE", "WATER"});
    const bool murphree = RQValue::CompareCI(eff, "Murphree") == 0;
    if (murphree) {
      EXPECT_THAT(Tree(c, "QL_Eqn23"), HasSubstr("PFLASH2W[1].YIN[TOLUENE]"));
    }
    double residual = 1.0;
    EXPECT_NO_THROW(residual = Solve());
    EXPECT_LE(residual, 1e-8);
    EXPECT_NEAR(R(c.LIQ2OUT.Z.Find("WATER")), 1.0, 1e-9);
    EXPECT_NEAR(R(c.LIQ2OUT.Z.Find("TOLUENE")), 0.0, 1e-9);
    EXPECT_NEAR(R(c.LIQ1OUT.F) + R(c.LIQ2OUT.F), 10.0, 1e-9);
    EXPECT_NEAR(R(c.X.Find("TOLUENE")), 0.4, 1e-9);
    EXPECT_NEAR(R(c.BETA), R(c.LF1), 1e-9);
    EXPECT_NEAR(R(c.HL_OUT), R(c.LF1) * R(c.HL1) + R(c.LF2) * R(c.HL2), 1e-9);
    if (murphree) {
      EXPECT_NEAR(R(c.PFLASH2W.Find(1).YIN.Find("TOLUENE")), 0.4, 1e-12);
    }
  }
}

// Water and 1-butanol, 70 % water, condensed totally at 1 bar: the core splits
// the liquid at its three-phase bubble point. The condenser's liquid is the
// whole inlet, its two liquids and their shares are the core's, and the
// mixed liquid's enthalpy is the shares' sum. The phase variables and the
// liquid outlets start at the core's bubble point (start values, as the
// user gives them), the rest at the statements' estimates; the molar
// weights are the components' own.
TEST_F(CondenserTest, TwoLiquidsMeetTheCoresThreePhaseBubblePoint) {
  const std::vector<std::string> names = {"WATER", "1-BUTANOL"};
  const double z[] = {0.7, 0.3};
  propcore::Mixture mixture;
  ASSERT_EQ(propcore::Mixture::Make(names, mixture), propcore::kOk);
  propcore::FlashResult core;
  ASSERT_EQ(propcore::Flash(mixture, propcore::Phases::kVaporLiquidLiquid, propcore::FlashSpec::kPV, 1.0, 0.0, z, core),
            propcore::kOk);
  // The bubble point splits the liquid.
  ASSERT_GT(core.lf1, 0.05);
  ASSERT_GT(core.lf2, 0.05);
  ASSERT_NEAR(core.vf, 0.0, 1e-12);
  std::vector<std::string> start = {"COND.T=" + Num(core.t), "COND.LF1=" + Num(core.lf1), "COND.LF2=" + Num(core.lf2),
                                    "COND.BETA=" + Num(core.lf1), "COND.HL1=" + Num(core.hl1),
                                    "COND.HL2=" + Num(core.hl2), "COND.LIQ1OUT.F=" + Num(10 * core.lf1),
                                    "COND.LIQ2OUT.F=" + Num(10 * core.lf2)};
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string c = "[" + names[i] + "]=";
    // The mass fractions need the components' own molar weights.
    start.push_back("MWC" + c + Num(mixture.Component(static_cast<int>(i)).mw));
    for (const auto& [name, v] : {std::pair<const char*, double>{"COND.X1", core.x1[i]}, {"COND.X2", core.x2[i]},
                                  {"COND.Y", core.y[i]}, {"COND.X", z[i]}})
      start.push_back(name + c + Num(v));
  }
  for (const char* basis : {"ProcedurePV", "Equation"}) {
    SCOPED_TRACE(basis);
    QL_CONDENSERZW& c =
        Host(Join({{"VALIDPHASES=Vapor-Liquid-Liquid", "COND.VAPIN.F=10", "COND.VAPIN.Z[WATER]=0.7",
                    "COND.VAPIN.Z[1-BUTANOL]=0.3", "COND.VAPIN.T=" + Num(core.t + 5), "COND.VAPIN.H=-0.2",
                    std::string("COND.PFLASH3[1].FLASHBASIS=") + basis},
                   start}),
             names);
    double residual = 1.0;
    EXPECT_NO_THROW(residual = Solve());
    EXPECT_LE(residual, 1e-8);
    for (size_t i = 0; i < names.size(); ++i) {
      SCOPED_TRACE(names[i]);
      EXPECT_NEAR(R(c.X.Find(names[i])), z[i], 1e-9);
      EXPECT_NEAR(R(c.X1.Find(names[i])), core.x1[i], 1e-6);
      EXPECT_NEAR(R(c.X2.Find(names[i])), core.x2[i], 1e-6);
    }
    EXPECT_NEAR(R(c.T), core.t, 1e-5);
    EXPECT_NEAR(R(c.LF1), core.lf1, 1e-6);
    EXPECT_NEAR(R(c.LIQ1OUT.F) + R(c.LIQ2OUT.F), 10.0, 1e-9);
    EXPECT_NEAR(R(c.LIQ1OUT.F), 10 * core.lf1, 1e-5);
    EXPECT_NEAR(R(c.BETA), R(c.LF1), 1e-9);
    EXPECT_NEAR(R(c.HL_OUT), R(c.LF1) * R(c.HL1) + R(c.LF2) * R(c.HL2), 1e-9);
    EXPECT_NEAR(R(c.HL_OUT), core.lf1 * core.hl1 + core.lf2 * core.hl2, 1e-7);
  }
}

// Failures ----------------------------------------------------------------------------------

TEST_F(CondenserTest, FailuresNameWhatIsWrong) {
  // A phase set with no submodel and no outlet.
  EXPECT_THAT(ErrorOf([&] { Host({"VALIDPHASES=Liquid-Only"}); }),
              ::testing::AllOf(HasSubstr("VALIDPHASES"), HasSubstr("Liquid-Only")));
  // No inlet diameter: the pressure drop cannot be evaluated.
  Host(Join({Vapour(), {"PRESSUREHOLDUPS=Calculated", "COND.DIN=0", "COND.AO=0", "COND.MWVIN.SPEC=fixed", "COND.MWVIN=50",
                        "COND.RHOVIN.SPEC=fixed", "COND.RHOVIN=0.04"}}));
  EXPECT_THAT(ErrorOf([&] { Solve(); }), HasSubstr("QL_Eqn106"));

  // A failed allocation of a procedure object names its equation, and a
  // factory under a failed allocation returns null.
  auto settings = std::vector<std::string>{"COND.CONDTYPE=Subcooled"};
  Host(settings, kPair, false);
  QL_FailNextAllocations(1);
  EXPECT_THAT(ErrorOf([&] { session_->BuildEquations(); }), HasSubstr("QL_Eqn62"));
  QL_FailNextAllocations(0);
  QL_FailNextAllocations(1);
  EXPECT_EQ(QL_MakeInstance<QL_CONDENSERZW>(), nullptr);
  QL_FailNextAllocations(0);

  // A failing base declares nothing and keeps the last group base.
  ExpectFailingBaseLeavesGroups(Host({}));

  // Alone, the condenser's equations name the first enclosing option it reads.
  std::ostringstream out, err;
  EXPECT_EQ(RunCommand(Types(), {"equations", "CONDENSERZW"}, out, err), 1);
  EXPECT_THAT(err.str(), HasSubstr("external reference VALIDPHASES is not bound"));
}

}  // namespace
