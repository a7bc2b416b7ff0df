// The single-phase property models: the liquid on its own or its parent's
// variables and the vapour, solved against the property core and published
// data, in the rigorous, local and polymer forms, with their registrations,
// statements, counts and groups.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "media_fixture.h"
#include "platform/routines/propcore/propcore.h"
#include "properties/props_liquid.h"
#include "properties/props_vapor.h"
#include "property_parents.h"

namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

constexpr double kAtm = 1.01325;

// Enthalpy, molar density and molar weight of a liquid by the core.
struct CoreLiquid {
  double h = 0, rho = 0, mw = 0;
};
CoreLiquid CoreLiquidAt(const std::vector<std::string>& comps, double t, const std::vector<double>& x) {
  propcore::Mixture mix;
  EXPECT_EQ(propcore::Mixture::Make(comps, mix, nullptr), propcore::kOk);
  CoreLiquid c;
  EXPECT_EQ(propcore::LiquidEnthalpy(mix, t, x.data(), c.h), propcore::kOk);
  EXPECT_EQ(propcore::LiquidMolarDensity(mix, t, x.data(), c.rho), propcore::kOk);
  EXPECT_EQ(propcore::MolarWeight(mix, x.data(), c.mw), propcore::kOk);
  return c;
}

// T, P and the composition fixed, with a prefix for where they live.
std::vector<std::string> FixedState(double t, double p, const std::string& comp,
                                    const std::vector<std::pair<std::string, double>>& z, const std::string& prefix = "") {
  std::vector<std::string> s = {prefix + "T.SPEC=fixed", prefix + "T=" + std::to_string(t), prefix + "P.SPEC=fixed",
                                prefix + "P=1.01325"};
  if (p != kAtm) s[3] = prefix + "P=" + std::to_string(p);
  for (const auto& [c, v] : z) {
    s.push_back(prefix + comp + "[" + c + "].SPEC=fixed");
    s.push_back(prefix + comp + "[" + c + "]=" + std::to_string(v));
  }
  return s;
}

std::vector<std::string> With(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class SinglePhaseTest : public MediaTest {};

// ---- Liquid --------------------------------------------------------------------

TEST_F(SinglePhaseTest, LiquidWaterMatchesTheCoreAndMeasuredDensity) {
  Components({"WATER"});
  const auto state = FixedState(25, kAtm, "X", {{"WATER", 1.0}});
  const CoreLiquid core = CoreLiquidAt({"WATER"}, 25, {1.0});
  struct Mode {
    std::vector<std::string> settings;
    const char* what;
  } modes[] = {
      {{}, "rigorous"},
      {{"GLOBALPROPMODE=Local"}, "local"},
      {{"POLYMERPROP=Yes", "GLOBALPROPMODE=Local", "ZMOMC.SPEC=fixed", "SMOMC.SPEC=fixed"}, "polymer, made rigorous"},
  };
  for (const auto& m : modes) {
    SCOPED_TRACE(m.what);
    auto& liq = SolveAs<QL_PROPS_LIQUID>("PROPS_LIQUID", With(state, m.settings));
    EXPECT_NEAR(liq.H.Real(), core.h, 1e-9);
    EXPECT_NEAR(liq.RHO.Real(), core.rho, 1e-9);
    EXPECT_NEAR(liq.MW.Real(), core.mw, 1e-9);
    // Measured at 25 C: 55.35 kmol/m3, 997.05 kg/m3; MW 18.015.
    EXPECT_NEAR(liq.RHO.Real(), 55.35, 0.005 * 55.35);
    EXPECT_NEAR(liq.RHOM.Real(), 997.05, 0.005 * 997.05);
    EXPECT_NEAR(liq.RHOM.Real(), liq.RHO.Real() * liq.MW.Real(), 1e-9);
    EXPECT_NEAR(liq.MW.Real(), 18.015, 0.001);
  }
}

// The parent-variable form computes the same on the unit's T, P and X.
TEST_F(SinglePhaseTest, TheParentFormWorksOnTheUnitsVariables) {
  Components({"WATER", "METHANOL"});
  const auto state = FixedState(40, 2.0, "X", {{"WATER", 0.7}, {"METHANOL", 0.3}});
  const CoreLiquid core = CoreLiquidAt({"WATER", "METHANOL"}, 40, {0.7, 0.3});
  for (const char* mode : {"Rigorous", "Local"}) {
    SCOPED_TRACE(mode);
    auto& unit = SolveAs<QL_TESTLIQUIDPARENT>("TESTLIQUIDPARENT", With(state, {std::string("PLIQ[1].PROPMODE=") + mode}));
    auto& liq = unit.PLIQ.Find(1);
    EXPECT_NEAR(liq.H.Real(), core.h, 1e-9);
    EXPECT_NEAR(liq.RHO.Real(), core.rho, 1e-9);
    EXPECT_NEAR(liq.MW.Real(), core.mw, 1e-9);
  }
}

// Its statements bound the unit's T and P and give X its start values, unless
// the unit or the user gives them.
TEST_F(SinglePhaseTest, TheParentFormSetsTheUnitsBoundsAndStartValuesByRank) {
  Components({"WATER", "METHANOL", "ETHANOL", "ACETONE"});
  auto& unit = dynamic_cast<QL_TESTLIQUIDPARENT&>(Build("TESTLIQUIDPARENT"));
  EXPECT_EQ(unit.T.LOWER().Real(), -253.15);
  EXPECT_EQ(unit.T.UPPER().Real(), 9726.85);
  EXPECT_EQ(unit.P.LOWER().Real(), 1e-5);
  EXPECT_EQ(unit.P.UPPER().Real(), 500.0);
  EXPECT_EQ(unit.X.Find("ETHANOL").Real(), 0.25);
  Components({"WATER", "METHANOL"});
  auto& two = dynamic_cast<QL_TESTLIQUIDPARENT&>(Build("TESTLIQUIDPARENT", {"PARENTX=true"}));
  EXPECT_EQ(two.X.Find("WATER").Real(), 0.25) << "the unit's own statement outranks its submodel's 1/2";
  auto& user = dynamic_cast<QL_TESTLIQUIDPARENT&>(Build("TESTLIQUIDPARENT", {"X[WATER]=0.9"}));
  EXPECT_EQ(user.X.Find("WATER").Real(), 0.9);
  EXPECT_EQ(user.X.Find("METHANOL").Real(), 0.5);
}

// ---- Vapour --------------------------------------------------------------------

TEST_F(SinglePhaseTest, VaporDensityIsTheIdealGasAndMolarWeightThePublishedOne) {
  Components({"BENZENE", "TOLUENE"});
  const auto state = FixedState(100, kAtm, "Y", {{"BENZENE", 0.5}, {"TOLUENE", 0.5}});
  // P / (R T) with R = 8.314462618 J/mol/K, in kmol/m3.
  const double rho = kAtm * 1e5 / (8.314462618 * 373.15) / 1000.0;
  for (const char* mode : {"Rigorous", "Local"}) {
    SCOPED_TRACE(mode);
    auto& vap = SolveAs<QL_PROPS_VAPOR>("PROPS_VAPOR", With(state, {std::string("PROPMODE=") + mode}));
    EXPECT_NEAR(vap.RHO.Real(), rho, 1e-4 * rho);
    // Published molar weights 78.114 and 92.141.
    EXPECT_NEAR(vap.MW.Real(), 85.13, 0.01);
    propcore::Mixture mix;
    const std::vector<std::string> pair = {"BENZENE", "TOLUENE"};
    ASSERT_EQ(propcore::Mixture::Make(pair, mix, nullptr), propcore::kOk);
    const double y[] = {0.5, 0.5};
    double h = 0;
    ASSERT_EQ(propcore::VaporEnthalpy(mix, 100, y, h), propcore::kOk);
    EXPECT_NEAR(vap.H.Real(), h, 1e-9);
  }
}

// ---- Structure -----------------------------------------------------------------

// The framework's last group for one test: the group base the model records.
struct LastGroup {
  explicit LastGroup(int g) { QL_ModelType::m_stLastGroup = g; }
  ~LastGroup() { QL_ModelType::m_stLastGroup = 0; }
};

// "name group" of every equation and call a model built, from its trees.
std::vector<std::string> NamesAndGroups(QL_ModelType& m) {
  static const std::regex line(R"((?:eq|proc) \d+ (\S+?)(?:\[[^\]]*\])? (g\d+):.*)");
  std::vector<std::string> out;
  std::smatch s;
  for (const auto& l : QL_RenderTrees(m))
    if (std::regex_match(l, s, line)) out.push_back(s[1].str() + " " + s[2].str());
  return out;
}

struct BuildCase {
  const char* type;
  const char* propMode;
  const char* polymer;
  std::vector<std::string> equations;  // name and group at group base 100
};

class SinglePhaseBuildTest : public FrameworkTest, public ::testing::WithParamInterface<BuildCase> {};

template <class M>
void ExpectBuild(M& m, const BuildCase& c, int n) {
  m.PROPMODE.AssignUser(RQValue(c.propMode));
  m.POLYMERPROP.AssignUser(RQValue(c.polymer));
  RunBuildSteps(m);
  LastGroup base(100);
  EquationRun run = RunEquations(m);
  EXPECT_EQ(QL_CheckAgreement(m), "");
  EXPECT_EQ(m.Book().ownEqnCount, static_cast<int64_t>(c.equations.size()));
  EXPECT_EQ(run.jac, static_cast<int>(c.equations.size()));
  EXPECT_THAT(NamesAndGroups(m), ElementsAreArray(c.equations)) << n << " components";
}

// Every build declares one equation per call whatever the number of
// components, in its group, and SetUpEquations agrees with JacPattern.
TEST_P(SinglePhaseBuildTest, EquationsAndGroupsForAnyNumberOfComponents) {
  const BuildCase& c = GetParam();
  QL_Session::Get().SetListOption("Default", "SEGMENTS", {"A", "B"});
  const std::vector<std::string> three = {"BENZENE", "TOLUENE", "ACETONE"};
  for (int n : {0, 1, 3}) {
    SCOPED_TRACE(n);
    SetComponents(std::vector<std::string>(three.begin(), three.begin() + n));
    if (std::string(c.type) == "PROPS_LIQUID") {
      QL_PROPS_LIQUID m;
      ExpectBuild(m, c, n);
    } else {
      QL_PROPS_VAPOR m;
      ExpectBuild(m, c, n);
    }
  }
}

const BuildCase kBuilds[] = {
    {"PROPS_LIQUID", "Rigorous", "No",
     {"Rig_enth_mol_liq g168", "Rig_dens_mol_liq g168", "Rig_molweight g168", "Rig_dens_mass_liq g168"}},
    {"PROPS_LIQUID", "rigorous", "Yes", {"QL_Eqn3 g168", "QL_Eqn4 g168", "Rig_molweight g168", "Rig_dens_mass_liq g168"}},
    {"PROPS_LIQUID", "Local", "No",
     {"Loc_Params g168", "Loc_enth_mol_liq g168", "Loc_dens_mass_liq g168", "Loc_molweight g168",
      "Loc_dens_mol_liq g168"}},
    {"PROPS_VAPOR", "Rigorous", "No", {"Rig_enth_mol_vap g169", "Rig_dens_mol_vap g169", "Rig_molweight g170"}},
    {"PROPS_VAPOR", "RIGOROUS", "Yes", {"QL_Eqn3 g169", "QL_Eqn4 g169", "Rig_molweight g170"}},
    {"PROPS_VAPOR", "Local", "No",
     {"Loc_vapor_par g169", "Loc_enth_mol_vap g169", "Loc_dens_mol_vap g169", "Rig_molweight g170"}},
};

INSTANTIATE_TEST_SUITE_P(EveryBranch, SinglePhaseBuildTest, ::testing::ValuesIn(kBuilds), [](const auto& info) {
  std::string name = std::string(info.param.type) + "_" + info.param.propMode + "_" + info.param.polymer;
  return name;
});

// The fitting calls carry flag 1 and mode 5, the trees their exact form.
TEST_F(FrameworkTest, TheLiquidsDensityRelationAndItsCallSites) {
  SetComponents({"WATER"});
  QL_PROPS_LIQUID m;
  m.PROPMODE.AssignUser(RQValue("Local"));
  RunBuildSteps(m);
  RunEquations(m);
  const auto trees = QL_RenderTrees(m);
  EXPECT_THAT(trees, ::testing::Contains(HasSubstr("Loc_dens_mol_liq g68: (- (/ RHOM MW) RHO)")));
  EXPECT_THAT(trees, ::testing::Contains("proc 0 Loc_Params[1] g68: DSID T P X[WATER]"));
  EXPECT_THAT(trees, ::testing::Contains("proc 1 Loc_enth_mol_liq[1] g68: H T X[WATER] DSID"));
}

// Registrations: the globals in name order, then the externals, then the own
// members in member order.
TEST_F(FrameworkTest, SinglePhaseModelsRegisterTheirPropertiesInOrder) {
  const std::vector<std::string> globals = {
      "GLOBALPROPMODE global 0 \"Global property mode\"", "P_MAX global 0 \"Pressure upper limit (bar)\"",
      "P_MIN global 0 \"Pressure lower limit (bar)\"", "T_MAX global 0 \"Temperature upper limit (C)\"",
      "T_MIN global 0 \"Temperature lower limit (C)\""};
  auto expected = [&](std::vector<std::string> externals, std::vector<std::string> own) {
    std::vector<std::string> out = {"ComponentList own 0 none"};
    out.insert(out.end(), globals.begin(), globals.end());
    for (const auto& e : externals) out.push_back(e + " external 0 none");
    for (const auto& o : own)
      out.push_back(o + " own 0 " + (o == "PROPMODE" ? "\"Property calculation method\"" : "none"));
    return out;
  };
  QL_PROPS_LIQUID liquid;
  EXPECT_THAT(QL_RenderRegistrations(liquid),
              ElementsAreArray(expected({}, {"PROPMODE", "T", "P", "X", "H", "RHO", "MW", "RHOM", "DSID", "POLYMERPROP",
                                             "SEGMENTS", "ZMOMC", "SFLOWC", "SMOMC"})));
  QL_PROPS_LIQUID_EXT ext;
  EXPECT_THAT(QL_RenderRegistrations(ext),
              ElementsAreArray(expected({"P", "T", "X"}, {"PROPMODE", "H", "RHO", "MW", "RHOM", "DSID", "POLYMERPROP",
                                                          "SEGMENTS", "ZMOMC", "SFLOWC", "SMOMC"})));
  QL_PROPS_VAPOR vapor;
  EXPECT_THAT(QL_RenderRegistrations(vapor),
              ElementsAreArray(expected({}, {"PROPMODE", "T", "P", "Y", "H", "RHO", "MW", "DSID", "POLYMERPROP",
                                             "SEGMENTS", "ZMOMC", "SFLOWC", "SMOMC"})));
}

// Made alone, the parent form has no T, P or X to work on.
TEST_F(SinglePhaseTest, TheParentFormMadeAloneFailsNamingItsReference) {
  Components({"WATER"});
  const std::string why = ErrorOf([&] { Build("PROPS_LIQUID_EXT"); });
  EXPECT_THAT(why, ::testing::AllOf(HasSubstr("PROPS_LIQUID_EXT"), HasSubstr("external reference"),
                                    HasSubstr("property T")));
}

}  // namespace

namespace {

// The parent form builds the liquid's equations on the unit's variables, all
// in group 618, and counts 4 or 5 whatever the number of components.
TEST_F(FrameworkTest, TheParentFormBuildsInGroup618OnTheUnitsVariables) {
  const std::vector<std::string> three = {"WATER", "METHANOL", "ETHANOL"};
  for (int n : {0, 1, 3}) {
    SCOPED_TRACE(n);
    SetComponents(std::vector<std::string>(three.begin(), three.begin() + n));
    for (auto [mode, count] : {std::pair{"Rigorous", 4}, std::pair{"Local", 5}}) {
      QL_TESTLIQUIDPARENT unit;
      RunBuildSteps(unit);
      auto& liq = unit.PLIQ.Find(1);
      liq.PROPMODE.AssignUser(RQValue(mode));
      RunBuildSteps(unit);
      RunEquations(liq);
      EXPECT_EQ(QL_CheckAgreement(liq), "");
      EXPECT_EQ(liq.Book().ownEqnCount, count) << mode;
      for (const auto& l : NamesAndGroups(liq)) EXPECT_THAT(l, ::testing::EndsWith(" g618")) << mode;
    }
  }
  SetComponents({"WATER"});
  QL_TESTLIQUIDPARENT unit;
  RunBuildSteps(unit);
  RunEquations(unit.PLIQ.Find(1));
  EXPECT_THAT(QL_RenderTrees(unit.PLIQ.Find(1)),
              ::testing::Contains(HasSubstr("Rig_enth_mol_liq[1] g618: H ::T ::P ::X[WATER]")));
}

// The statements in order with their numbers: the globals, the mode, the
// bounds, the start values, the polymer option, the rigorous polymer model.
TEST_F(FrameworkTest, TheLiquidNumbersItsStatementsOneToFourteen) {
  SetComponents({"WATER", "METHANOL"});
  QL_PROPS_LIQUID m;
  m.POLYMERPROP.AssignUser(RQValue("YES"));
  m.SetDims();
  Log();
  m.ExecuteAssignments(1000, 0);
  static const std::regex line(R"(assign (\S+) = (.*) \(b=\d+ a=1000 k=(\d+)\).*)");
  std::vector<std::string> got;
  std::smatch s;
  for (const auto& l : Log())
    if (std::regex_match(l, s, line)) got.push_back(s[1].str() + " k=" + s[3].str());
  EXPECT_THAT(got, ElementsAreArray({"GLOBALPROPMODE k=1", "P_MAX k=2", "P_MIN k=3", "T_MAX k=4", "T_MIN k=5",
                                     "PROPMODE k=6", "T.LOWER k=7", "T.UPPER k=8", "P.LOWER k=9", "P.UPPER k=10",
                                     "X[WATER] k=11", "X[METHANOL] k=11", "POLYMERPROP k=12", "SEGMENTS k=13",
                                     "PROPMODE k=14"}));
  EXPECT_EQ(m.X.Find("METHANOL").Real(), 0.5);
}

}  // namespace
