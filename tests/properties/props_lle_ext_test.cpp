// The liquid-liquid model on its enclosing model's variables: its registrations
// and option types, its statements and their rank against the holder's and the
// user's, its equations under every option, and the splits of water and
// 1-butanol it solves on the holder's variables.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "flash3_solve.h"
#include "host/errors.h"
#include "lle_holder.h"
#include "platform/framework/ql_record.h"
#include "properties/props_lle_ext.h"
#include "tests/host/host_fixture.h"

namespace {

using ::testing::AllOf;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

const std::vector<std::string> kThree = {"WATER", "1-BUTANOL", "ETHANOL"};

std::vector<std::string> Names(const std::vector<std::string>& rendered) {
  std::vector<std::string> out;
  for (const auto& l : rendered) out.push_back(l.substr(0, l.find(' ')));
  return out;
}

TEST_F(FrameworkTest, LleRegistersItsFiftyFourPropertiesWithTheKeySetBeforeItsArray) {
  QL_PROPS_LLE_EXT m;
  const auto rendered = QL_RenderRegistrations(m);
  EXPECT_THAT(Names(rendered),
              ElementsAreArray({"ComponentList", "C_TO_K", "GLOBALFLASHBASIS", "GLOBALFLASHSMOOTHTOL",
                                "GLOBALLLSTABILITYCHECK", "GLOBALPROPMODE", "P_MAX", "P_MIN", "T_MAX", "T_MIN", "HL1",
                                "HL2", "LF1", "LF2", "P", "T", "X1", "X2", "PROPMODE", "FLASHBASIS", "FLASHSMOOTHTOL",
                                "LLSTABILITYCHECK", "KLLSPEC", "KLLBASIS", "KEYCOMPS", "QL_KEYCOMPSA_SET1", "KEYCOMPSA",
                                "LIQIDMETHOD", "Z", "H", "RHOL1", "RHOL2", "MWL1", "MWL2", "EFF", "KLL_A", "KLL_B",
                                "KLL_C", "KLL_D", "K", "RHOML1", "RHOML2", "LOCK1", "LOCK2", "L1FACTOR", "L2FACTOR",
                                "ZFACTOR", "DSID", "MWC", "VLSTDC", "POLYMERPROP", "SEGMENTS", "ZMOMC", "SFLOWC",
                                "SMOMC"}));
  auto line = [&](const std::string& name) {
    for (const auto& l : rendered)
      if (l.rfind(name + " ", 0) == 0) return l;
    return std::string();
  };
  EXPECT_EQ(line("C_TO_K"), "C_TO_K global 0 none");
  EXPECT_EQ(line("X1"), "X1 external 0 none");
  EXPECT_EQ(line("PROPMODE"), "PROPMODE own 0 \"Physical property calculation method\"");
  EXPECT_EQ(line("KLLSPEC"), "KLLSPEC own 0 \"KLL calculation option\"");
  EXPECT_EQ(line("KLLBASIS"), "KLLBASIS own 0 \"KLL basis\"");
  EXPECT_EQ(line("KLL_D"), "KLL_D own 0 \"Fourth polynominal coefficient\"");
  EXPECT_EQ(line("VLSTDC"), "VLSTDC own 0 \"Component std. liq. volume\"");
  EXPECT_EQ(line("POLYMERPROP"), "POLYMERPROP own 0 none");
  EXPECT_TRUE(m.ContainerDerivesFrom("model props_lle_ext\tv12"));
  EXPECT_FALSE(m.ContainerDerivesFrom("PROPS_LLE_EXT"));
}

// The two option types of this model: their own defaults and valid sets.
TEST_F(FrameworkTest, LleOptionTypesHaveTheirOwnDefaultsAndValidSets) {
  struct Row {
    QL_STRINGPARAMETER* p;
    const char* value;
    std::vector<std::string> valid;
  };
  QL_KLLSPECTYPE_PROPS_LLE_EXT spec(true);
  QL_KLLBASISTYPE_PROPS_LLE_EXT basis(true);
  for (const Row& row : {Row{&spec, "Property method", {"KLL correlation", "Property method", "Property method, rigorous"}},
                         Row{&basis, "Mole", {"Mass", "Mole", "StdVol"}}}) {
    EXPECT_STREQ(row.p->v(), row.value);
    EXPECT_EQ(row.p->VALID().Value().Strings(), row.valid);
  }
  // The shared K option keeps its own default.
  EXPECT_STREQ(QL_KLLSPECPARAM(true).v(), "Property method, rigorous");
}

// ---- Statements ---------------------------------------------------------------------

TEST_F(FrameworkTest, LleStatementsStartTheHoldersLiquidsAndFixTheComponentData) {
  SetComponents(kThree);
  QL_LLEHOLDER h;
  h.OWNSTART.AssignUser(RQValue(false));
  RunBuildSteps(h);
  auto& m = h.PLLE.Find(1);
  for (auto* a : {&h.X1, &h.X2, &m.Z})
    for (const auto& c : kThree) EXPECT_DOUBLE_EQ(a->Find(c.c_str()).Real(), 1.0 / 3.0) << c;
  for (const auto& c : kThree) {
    EXPECT_EQ(m.EFF.Find(c.c_str()).Real(), 1.0);
    for (auto* a : std::initializer_list<QL_BASE_S*>{&m.EFF, &m.KLL_A, &m.KLL_B, &m.KLL_C, &m.KLL_D, &m.MWC, &m.VLSTDC})
      EXPECT_EQ(static_cast<QL_Variable*>(a->ElementAt(0))->SPEC().v(), QL_SpecFixed);
  }
  EXPECT_EQ(h.T.LOWER().Real(), -253.15);
  EXPECT_EQ(h.T.UPPER().Real(), 9726.85);
  EXPECT_EQ(h.P.LOWER().Real(), 1e-5);
  EXPECT_EQ(h.P.UPPER().Real(), 500.0);
  EXPECT_EQ((*m.C_TO_K).Real(), 273.15);
  EXPECT_STREQ(m.LLSTABILITYCHECK.v(), "On");
  EXPECT_STREQ(m.FLASHBASIS.v(), "Equation");
  EXPECT_EQ(m.FLASHSMOOTHTOL.Real(), 1e-6);
  EXPECT_STREQ(m.POLYMERPROP.v(), "No");
  EXPECT_STREQ(m.PROPMODE.v(), "Rigorous");
  EXPECT_EQ(m.QL_KEYCOMPSA_SET1.v().Strings(), std::vector<std::string>{"0"});
}

TEST_F(FrameworkTest, LleKeyComponentSetIsZeroFollowedByTheKeyComponents) {
  SetComponents(kThree);
  QL_LLEHOLDER h;
  RunBuildSteps(h);
  auto& m = h.PLLE.Find(1);
  m.KEYCOMPS.AssignUser(RQValue::MakeStrSet({"A", "B"}));
  RunBuildSteps(h);
  EXPECT_EQ(m.QL_KEYCOMPSA_SET1.v().Strings(), (std::vector<std::string>{"0", "A", "B"}));
  EXPECT_STREQ(m.KEYCOMPSA.Find("0").v(), "");
  EXPECT_STREQ(m.KEYCOMPSA.Find("A").v(), "A");
  EXPECT_STREQ(m.KEYCOMPSA.Find("B").v(), "B");
}

// The submodel's bounds on the holder's T and its start values of X1 take
// effect only where neither the holder's statements nor the user set them.
TEST_F(FrameworkTest, LleStatementsOnTheHoldersVariablesYieldToTheHolderAndTheUser) {
  SetComponents(kThree);
  struct Row {
    bool own;
    bool user;
    double lower, upper, x1;
  };
  for (const Row& row : {Row{false, false, -253.15, 9726.85, 1.0 / 3.0}, Row{true, false, 0.0, 500.0, 0.5},
                         Row{false, true, 10.0, 9726.85, 0.2}}) {
    QL_LLEHOLDER h;
    h.OWNSTART.AssignUser(RQValue(row.own));
    RunBuildSteps(h);
    if (row.user) {
      h.T.LOWER().AssignUser(RQValue(10.0));
      h.X1.Find("WATER").AssignUser(RQValue(0.2));
      RunBuildSteps(h);
    }
    EXPECT_EQ(h.T.LOWER().Real(), row.lower);
    EXPECT_EQ(h.T.UPPER().Real(), row.upper);
    EXPECT_DOUBLE_EQ(h.X1.Find("WATER").Real(), row.x1);
    EXPECT_DOUBLE_EQ(h.X2.Find("WATER").Real(), 1.0 / 3.0);
  }
}

// A polymer model forced by the user stays rigorous whatever the global says.
TEST_F(FrameworkTest, LlePolymerByTheUserKeepsTheRigorousMode) {
  SetComponents(kThree);
  QL_LLEHOLDER h;
  RunBuildSteps(h);
  auto& m = h.PLLE.Find(1);
  m.POLYMERPROP.AssignUser(RQValue("Yes"));
  (*m.GLOBALPROPMODE).AssignUser(RQValue("Local"));
  RunBuildSteps(h);
  EXPECT_STREQ(m.PROPMODE.v(), "Rigorous");
}

// ---- Equations ----------------------------------------------------------------------

struct Options {
  const char* propMode = "Rigorous";
  const char* flashBasis = "Equation";
  const char* stability = "On";
  const char* polymer = "No";
  const char* kllSpec = "Property method";
  const char* kllBasis = "Mole";
};

// The holder built with the submodel's options set by the user.
void Build(QL_LLEHOLDER& h, const Options& o) {
  RunBuildSteps(h);
  auto& m = h.PLLE.Find(1);
  m.PROPMODE.AssignUser(RQValue(o.propMode));
  m.FLASHBASIS.AssignUser(RQValue(o.flashBasis));
  m.LLSTABILITYCHECK.AssignUser(RQValue(o.stability));
  m.POLYMERPROP.AssignUser(RQValue(o.polymer));
  m.KLLSPEC.AssignUser(RQValue(o.kllSpec));
  m.KLLBASIS.AssignUser(RQValue(o.kllBasis));
  RunBuildSteps(h);
}

// The equation names in order, procedure outputs once per call.
std::vector<std::string> CallNames(const QL_ModelType& m) {
  std::vector<std::string> names;
  for (const auto& t : QL_RenderTrees(m)) {
    if (t.rfind("call", 0) == 0) continue;
    const size_t start = t.find(' ', t.find(' ') + 1) + 1;
    std::string name = t.substr(start, t.find_first_of("[ :", start) - start);
    if (names.empty() || names.back() != name || t.rfind("eq", 0) == 0) names.push_back(name);
  }
  return names;
}

// The rendered line that starts with a prefix ("eq 9 ").
std::string Line(const std::vector<std::string>& lines, const std::string& prefix) {
  for (const auto& l : lines)
    if (l.rfind(prefix, 0) == 0) return l;
  return "";
}

bool Has(const std::vector<std::string>& names, const char* name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

struct CountCase {
  const char* what;
  Options options;
  int base;  // own equations: 3 NC + base
  const char* kSource;  // the equation that gives K
  bool fit;             // "Loc_lle_par" present (else LOCK1, LOCK2 held at 0)
};

const CountCase kCounts[] = {
    {"RigorousCheckOn", {}, 17, "Rig_kllvalues", true},
    {"RigorousCheckOff", {.stability = "Off"}, 16, "Rig_kllvalues", false},
    {"RigorousSmoothCheckOff", {.flashBasis = "SmoothEquation", .stability = "Off"}, 15, "Rig_kllvalues", false},
    {"RigorousProcedurePV", {.flashBasis = "ProcedurePV"}, 17, "Rig_kllvalues", true},
    {"RigorousPropertyMethodRigorous", {.kllSpec = "Property method, rigorous"}, 17, "Rig_kllvalues", true},
    {"RigorousCorrelation", {.kllSpec = "KLL correlation"}, 17, "Poly_kllvalues", true},
    {"RigorousPolymer", {.polymer = "Yes"}, 16, "QL_Eqn26", false},
    {"RigorousPolymerCorrelation", {.polymer = "Yes", .kllSpec = "KLL correlation"}, 16, "QL_Eqn26", false},
    {"LocalSmoothPropertyMethod", {.propMode = "Local", .flashBasis = "SmoothEquation"}, 16, "Loc_kllvalues", true},
    {"LocalCheckOffRigorousK",
     {.propMode = "Local", .stability = "Off", .kllSpec = "Property method, rigorous"}, 17, "Rig_kllvalues", true},
    {"LocalCorrelationMass",
     {.propMode = "Local", .kllSpec = "KLL correlation", .kllBasis = "Mass"}, 17, "Poly_kllvalues", true},
    {"RigorousStdVol", {.kllBasis = "stdvol"}, 17, "Rig_kllvalues", true},
};

class LleCountTest : public FrameworkTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(LleCountTest, SetUpAndPatternAgreeOnTheFormulasCount) {
  const CountCase& c = GetParam();
  for (size_t n : {size_t{0}, size_t{2}, size_t{3}}) {
    SCOPED_TRACE(n);
    SetComponents(std::vector<std::string>(kThree.begin(), kThree.begin() + static_cast<long>(n)));
    QL_LLEHOLDER h;
    Build(h, c.options);
    auto& m = h.PLLE.Find(1);
    EquationRun run = RunEquations(m);
    const int expected = 3 * static_cast<int>(n) + c.base;
    EXPECT_EQ(QL_CheckAgreement(m), "");
    EXPECT_EQ(QL_CheckTrees(m), "");
    EXPECT_EQ(run.setUp, expected);
    EXPECT_EQ(run.jac, expected);
    if (n == 0) continue;
    const auto names = CallNames(m);
    EXPECT_TRUE(Has(names, c.kSource)) << ::testing::PrintToString(names);
    int sources = 0;
    for (const char* k : {"Rig_kllvalues", "Loc_kllvalues", "Poly_kllvalues", "QL_Eqn26"}) sources += Has(names, k);
    EXPECT_EQ(sources, 1) << ::testing::PrintToString(names);
    EXPECT_EQ(Has(names, "Loc_lle_par"), c.fit);
    EXPECT_EQ(Has(names, "QL_Eqn14"), !c.fit);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryBranch, LleCountTest, ::testing::ValuesIn(kCounts),
                         [](const auto& info) { return std::string(info.param.what); });

// The default path over two components: names, groups and order, and the
// trees of the balances and of the mole-basis equilibrium.
TEST_F(FrameworkTest, LleDefaultPathBuildsItsEquationsInOrderAndGroup) {
  SetComponents({"WATER", "1-BUTANOL"});
  QL_LLEHOLDER h;
  Build(h, {});
  auto& m = h.PLLE.Find(1);
  LastGroup base(1000);
  RunEquations(m);
  const auto trees = QL_RenderTrees(m);
  std::vector<std::string> heads;
  for (const auto& t : trees)
    if (t.rfind("call", 0) != 0) heads.push_back(t.substr(0, t.find(':')));
  EXPECT_THAT(heads, ElementsAreArray({"eq 0 Comp_constraint g1619",
                                       "eq 1 Comp_constraint g1619",
                                       "eq 2 Enth_constraint g1620",
                                       "eq 3 Phase_fractions g1621",
                                       "eq 4 Equilibrium1 g1622",
                                       "eq 5 Equilibrium1 g1622",
                                       "eq 6 Equilibrium2 g1623",
                                       "proc 7 Equilibrium3[1] g1624",
                                       "proc 8 Equilibrium4[1] g1624",
                                       "eq 9 Equilibrium5 g1624",
                                       "proc 10 Loc_lle_par[1] g1625",
                                       "proc 11 Loc_lle_par[2] g1625",
                                       "proc 12 Loc_lle_par[3] g1625",
                                       "eq 13 Rig_mole_dens_liq1 g1625",
                                       "eq 14 Rig_mole_dens_liq2 g1625",
                                       "proc 15 Rig_molweight1[1] g1625",
                                       "proc 16 Rig_molweight2[1] g1625",
                                       "proc 17 Rig_enth_mol_liq1[1] g1625",
                                       "proc 18 Rig_dens_mol_liq1[1] g1625",
                                       "proc 19 Rig_enth_mol_liq2[1] g1625",
                                       "proc 20 Rig_dens_mol_liq2[1] g1625",
                                       "proc 21 Rig_kllvalues[1_1] g1625",
                                       "proc 22 Rig_kllvalues[1_2] g1625"}));
  EXPECT_EQ(Line(trees, "eq 1 "),
            "eq 1 Comp_constraint g1619: (- Z[1-BUTANOL] (+ (* ::LF1 ::X1[1-BUTANOL]) (* ::LF2 ::X2[1-BUTANOL])))");
  EXPECT_EQ(Line(trees, "eq 2 "), "eq 2 Enth_constraint g1620: (- H (+ (* ::LF1 ::HL1) (* ::LF2 ::HL2)))");
  EXPECT_EQ(Line(trees, "eq 3 "), "eq 3 Phase_fractions g1621: (- 1.0 (+ ::LF1 ::LF2))");
  EXPECT_EQ(Line(trees, "eq 5 "),
            "eq 5 Equilibrium1 g1622: (- (* ::X2[1-BUTANOL] (+ 1 LOCK2)) (* (* (+ 1 LOCK1) EFF[1-BUTANOL]) "
            "(* K[1-BUTANOL] ::X1[1-BUTANOL])))");
  EXPECT_EQ(Line(trees, "eq 6 "),
            "eq 6 Equilibrium2 g1623: (- (+ L1FACTOR (sum ::X1[WATER] ::X1[1-BUTANOL])) (+ L2FACTOR (sum "
            "::X2[WATER] ::X2[1-BUTANOL])))");
  EXPECT_EQ(Line(trees, "eq 9 "), "eq 9 Equilibrium5 g1624: (+ -1.0 ZFACTOR)");
  EXPECT_EQ(Line(trees, "eq 13 "), "eq 13 Rig_mole_dens_liq1 g1625: (- (/ (* 0.05 RHOML1) MWL1) (* 0.05 RHOL1))");
}

// The mass basis, the smoothed existence conditions and the correlation,
// written out: every mass-basis equation refers to every component's X1, X2
// and MWC, each T + C_TO_K is its own node, and ZFACTOR occurs nowhere.
TEST_F(FrameworkTest, LleMassBasisSmoothedFormAndCorrelationAreWrittenOut) {
  SetComponents({"WATER", "1-BUTANOL"});
  QL_LLEHOLDER h;
  Build(h, {.flashBasis = "smoothequation", .stability = "Off", .kllSpec = "KLL correlation", .kllBasis = "MASS"});
  auto& m = h.PLLE.Find(1);
  LastGroup base(0);
  RunEquations(m);
  const auto trees = QL_RenderTrees(m);
  EXPECT_EQ(Line(trees, "eq 4 "),
            "eq 4 Equilibrium1 g622: (- (* (* ::X2[WATER] MWC[WATER]) (* (sum (* ::X1[WATER] MWC[WATER]) (* "
            "::X1[1-BUTANOL] MWC[1-BUTANOL])) (+ 1 LOCK2))) (* (* (+ 1 LOCK1) EFF[WATER]) (* (* K[WATER] "
            "::X1[WATER]) (* MWC[WATER] (sum (* ::X2[WATER] MWC[WATER]) (* ::X2[1-BUTANOL] MWC[1-BUTANOL]))))))");
  EXPECT_EQ(Line(trees, "eq 7 "),
            "eq 7 Equilibrium3 g624: (- L1FACTOR (* 0.5 (+ (- L1FACTOR ::LF1) (sqrt (+ (sqr (- L1FACTOR ::LF1)) "
            "FLASHSMOOTHTOL)))))");
  EXPECT_EQ(Line(trees, "eq 8 "),
            "eq 8 Equilibrium4 g624: (- L2FACTOR (* 0.5 (+ (- L2FACTOR ::LF2) (sqrt (+ (sqr (- L2FACTOR ::LF2)) "
            "FLASHSMOOTHTOL)))))");
  EXPECT_EQ(Line(trees, "eq 9 "), "eq 9 QL_Eqn14 g625: (id LOCK1)");
  EXPECT_EQ(Line(trees, "eq 19 "),
            "eq 19 Poly_kllvalues g625: (- K[WATER] (exp (+ (+ KLL_A[WATER] (/ KLL_B[WATER] (+ ::T ::C_TO_K))) (+ (* "
            "KLL_C[WATER] (ln (+ ::T ::C_TO_K))) (* KLL_D[WATER] (+ ::T ::C_TO_K))))))");
  for (const auto& t : trees) EXPECT_THAT(t, ::testing::Not(HasSubstr("ZFACTOR")));
  int equilibria = 0;
  for (const auto& line : QL_RenderIncidence(m)) {
    if (line.find("X1[WATER]") == std::string::npos || line.find("MWC[WATER]") == std::string::npos) continue;
    ++equilibria;
    for (const char* leaf : {"X1[WATER]", "X1[1-BUTANOL]", "X2[WATER]", "X2[1-BUTANOL]", "MWC[WATER]",
                             "MWC[1-BUTANOL]"})
      EXPECT_THAT(line, HasSubstr(leaf));
  }
  EXPECT_EQ(equilibria, 2);
}

// A KLLBASIS that passed no valid-set check matches no basis: the build
// fails naming the property and its value.
TEST_F(FrameworkTest, LleUnmatchedKllBasisFailsTheBuild) {
  SetComponents({"WATER", "1-BUTANOL"});
  QL_LLEHOLDER h;
  RunBuildSteps(h);
  auto& m = h.PLLE.Find(1);
  QL_Value any(QL_StrSetValue(nullptr), 0, 1000, 1);
  m.KLLBASIS.VALID().Assign(&any);
  m.KLLBASIS.AssignUser(RQValue("Volume"));
  try {
    m.SetUpEquations();
    FAIL() << "no error";
  } catch (const QL_FatalError& e) {
    EXPECT_THAT(e.message, HasSubstr("KLLBASIS \"Volume\""));
  }
}

}  // namespace

namespace {

// ---- Solved by the host -------------------------------------------------------------

const std::string kSub = "PLLE[1].";

// Mutual solubilities at 25 C: mole fraction of 1-butanol in the
// butanol-rich liquid and in the water-rich liquid.
constexpr double kRich = 0.491;
constexpr double kLean = 0.0199;

std::vector<std::string> Feed(double butanol) {
  return Join({Fixed(kSub + "Z[WATER]", 1.0 - butanol), Fixed(kSub + "Z[1-BUTANOL]", butanol)});
}

// Liquid 1 started butanol-rich, liquid 2 water-rich: equal liquids also
// solve the equations.
std::vector<std::string> At25(double butanol, std::vector<std::string> more = {}) {
  return Join({Fixed("T", 25.0), Fixed("P", kAtm3), Feed(butanol), Starting("X1[WATER]", 0.5),
               Starting("X1[1-BUTANOL]", 0.5), Starting("X2[WATER]", 0.98), Starting("X2[1-BUTANOL]", 0.02),
               Starting("LF1", 0.4), Starting("LF2", 0.6), more});
}

double Butanol(QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION>& x) { return x.Find("1-BUTANOL").Real(); }

TEST_F(Flash3Test, LleFromThePropertyMethodSplitsIntoTheSaturatedLiquids) {
  Build("LLEHOLDER", At25(0.2));
  EXPECT_LE(Solve(), 1e-9);
  auto& h = Root<QL_LLEHOLDER>();
  EXPECT_NEAR(Butanol(h.X1), kRich, 1e-5);
  EXPECT_NEAR(Butanol(h.X2), kLean, 1e-5);
  EXPECT_NEAR(h.LF1.Real(), 0.38230, 1e-5);
  EXPECT_NEAR(h.LF2.Real(), 0.61770, 1e-5);
  auto& m = h.PLLE.Find(1);
  EXPECT_NEAR(m.K.Find("1-BUTANOL").Real(), kLean / kRich, 1e-4);
  // The overall enthalpy is the liquids' by the lever rule.
  EXPECT_NEAR(m.H.Real(), h.LF1.Real() * h.HL1.Real() + h.LF2.Real() * h.HL2.Real(), 1e-9 * std::fabs(m.H.Real()));
}

// K from the correlation with only its constant term: K(1-BUTANOL) = 0.05,
// K(WATER) = 2 on the basis KLLBASIS names. Over two components the basis
// fractions of 1-butanol are f1 = (1 - Kw) / (Kb - Kw) and f2 = Kb f1; the mole
// fractions follow with the weights, and LF1 by the lever rule on Z.
TEST_F(Flash3Test, LleFromTheCorrelationSolvesTheClosedFormOnItsBasis) {
  struct Row {
    const char* basis;
    double z;
    double wWater, wButanol;  // 1, 1 on the mole basis
    double x1, x2, lf1;       // the closed form's values
  };
  const double kb = 0.05, kw = 2.0;
  for (const Row& row : {Row{"Mole", 0.2, 1.0, 1.0, 0.512821, 0.025641, 0.357895},
                         Row{"Mass", 0.1, 18.015, 74.123, 0.203716, 0.006355, 0.474485}}) {
    SCOPED_TRACE(row.basis);
    std::vector<std::string> more = {kSub + "KLLSPEC=KLL correlation", kSub + std::string("KLLBASIS=") + row.basis};
    for (const char* c : {"WATER", "1-BUTANOL"}) {
      const std::string e = std::string("[") + c + "]";
      const bool water = std::string(c) == "WATER";
      more = Join({more, Starting(kSub + "KLL_A" + e, std::log(water ? kw : kb)), Starting(kSub + "KLL_B" + e, 0.0),
                   Starting(kSub + "KLL_C" + e, 0.0), Starting(kSub + "KLL_D" + e, 0.0),
                   Starting(kSub + "MWC" + e, water ? row.wWater : row.wButanol),
                   Starting(kSub + "K" + e, water ? kw : kb)});
    }
    Build("LLEHOLDER", At25(row.z, more));
    EXPECT_LE(Solve(), 1e-9);
    auto& h = Root<QL_LLEHOLDER>();
    const double f1 = (1.0 - kw) / (kb - kw), f2 = kb * f1;
    auto mole = [&](double f) {
      return (f / row.wButanol) / (f / row.wButanol + (1.0 - f) / row.wWater);
    };
    const double x1 = mole(f1), x2 = mole(f2), lf1 = (row.z - x2) / (x1 - x2);
    EXPECT_NEAR(Butanol(h.X1), x1, 1e-9);
    EXPECT_NEAR(Butanol(h.X2), x2, 1e-9);
    EXPECT_NEAR(h.LF1.Real(), lf1, 1e-9);
    EXPECT_NEAR(Butanol(h.X1), row.x1, 1e-6);
    EXPECT_NEAR(Butanol(h.X2), row.x2, 1e-6);
    EXPECT_NEAR(h.LF1.Real(), row.lf1, 1e-6);
    EXPECT_NEAR(h.PLLE.Find(1).K.Find("WATER").Real(), kw, 1e-12);
  }
}

// The tape's Jacobian of the written-out forms (mass basis, smoothed
// existence, correlation) against differences of the residuals.
TEST_F(Flash3Test, LleWrittenOutFormsHaveTheJacobianOfTheirResiduals) {
  Build("LLEHOLDER", At25(0.2, {kSub + "KLLSPEC=KLL correlation", kSub + "KLLBASIS=Mass",
                                kSub + "FLASHBASIS=SmoothEquation", kSub + "FLASHSMOOTHTOL=1e-4",
                                kSub + "MWC[WATER]=18.015", kSub + "MWC[1-BUTANOL]=74.123",
                                kSub + "KLL_A[WATER]=0.5", kSub + "KLL_B[WATER]=-100", kSub + "KLL_C[WATER]=0.1",
                                kSub + "KLL_D[WATER]=0.001", kSub + "KLL_A[1-BUTANOL]=-1", kSub + "KLL_B[1-BUTANOL]=50",
                                kSub + "KLL_C[1-BUTANOL]=-0.2", kSub + "KLL_D[1-BUTANOL]=0.002", kSub + "L1FACTOR=0.1",
                                kSub + "L2FACTOR=0.2"}));
  tape_ = session_->CompileEquations();
  EquationSystem sys(tape_, SystemMode::Start);
  sys.RefreshInputs();
  std::vector<double> x(static_cast<size_t>(sys.Cols()));
  sys.ReadUnknowns(x.data(), nullptr);
  // The local fit's data-set identifier is the one its routine issues, as at
  // the start of a solve, not whichever number the library would issue next.
  sys.StartFromProcedureOutputs(0.0, x.data());
  ExpectJacobianMatchesDifferences(sys, 0.0, x, "LLEHOLDER");
}

// Local properties fitted at the rigorous solution keep it.
TEST_F(Flash3Test, LleLocalPropertiesStartedAtTheRigorousSolutionStayThere) {
  Build("LLEHOLDER", At25(0.2));
  ASSERT_LE(Solve(), 1e-9);
  auto& r = Root<QL_LLEHOLDER>();
  const double x1 = Butanol(r.X1), x2 = Butanol(r.X2), lf1 = r.LF1.Real();
  std::vector<std::string> start = {kSub + "PROPMODE=Local"};
  for (const char* c : {"WATER", "1-BUTANOL"})
    for (auto [name, a] : {std::pair{"X1", &r.X1}, std::pair{"X2", &r.X2}})
      start.push_back(Starting(std::string(name) + "[" + c + "]", a->Find(c).Real())[0]);
  start.push_back(Starting("LF1", r.LF1.Real())[0]);
  start.push_back(Starting("LF2", r.LF2.Real())[0]);
  Build("LLEHOLDER", Join({Fixed("T", 25.0), Fixed("P", kAtm3), Feed(0.2), start}));
  EXPECT_LE(Solve(), 1e-9);
  auto& h = Root<QL_LLEHOLDER>();
  EXPECT_STREQ(h.PLLE.Find(1).PROPMODE.v(), "Local");
  EXPECT_NEAR(Butanol(h.X1), x1, 1e-8);
  EXPECT_NEAR(Butanol(h.X2), x2, 1e-8);
  EXPECT_NEAR(h.LF1.Real(), lf1, 1e-8);
}

TEST_F(Flash3Test, LleAloneFailsItsBuildNamingTheReference) {
  const std::string why = HostErrorOf([&] {
    Build("PROPS_LLE_EXT", {});
    session_->CompileEquations();
  });
  EXPECT_THAT(why, AllOf(HasSubstr("PROPS_LLE_EXT"), HasSubstr("external reference")));
}

}  // namespace
