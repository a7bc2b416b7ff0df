// The simple property models inside a unit that holds their component data:
// the flash split by Henry's law, the single-phase properties, the ranking of
// the primary phases they write into the unit, and their structure.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "media_fixture.h"
#include "property_parents.h"

namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

const std::vector<std::string> kGasWaterEthanol = {"NITROGEN", "WATER", "ETHANOL"};

// "PATH.SPEC=fixed" and "PATH=VALUE".
void Fixed(std::vector<std::string>& s, const std::string& path, double v) {
  s.push_back(path + ".SPEC=fixed");
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  s.push_back(path + "=" + buf);
}

// Nitrogen over water and ethanol: the unit's data and the flash's state.
std::vector<std::string> GasOverLiquid(double t, const char* henryUnits) {
  std::vector<std::string> s = {"WITHPVAP=false",
                                "WITHPLIQ=false",
                                "COMPPRIMARYPHASE[NITROGEN]=Vapor",
                                "COMPPRIMARYPHASE[WATER]=Liquid",
                                "COMPPRIMARYPHASE[ETHANOL]=Liquid",
                                "HUSER[NITROGEN]=1000",
                                std::string("HUNITS[NITROGEN]=") + henryUnits,
                                "MWC[NITROGEN]=28.014",
                                "MWC[WATER]=18.015",
                                "MWC[ETHANOL]=46.069"};
  Fixed(s, "FLASH[1].T", t);
  Fixed(s, "FLASH[1].P", 2);
  const double z[] = {0.2, 0.5, 0.3};
  for (size_t i = 0; i < 3; ++i) Fixed(s, "FLASH[1].Z[" + kGasWaterEthanol[i] + "]", z[i]);
  return s;
}

class SimpleModelsTest : public MediaTest {
 protected:
  QL_TESTSIMPLEPARENT& SolveUnit(const std::vector<std::string>& settings) {
    return SolveAs<QL_TESTSIMPLEPARENT>("TESTSIMPLEPARENT", settings);
  }
};

// ---- Flash --------------------------------------------------------------------------

// Henry's law for nitrogen, hand-worked: X(N2) = P / H, XL(N2) = X / (1 - X),
// 0.2 = (1 - VF) XL(N2) + VF.
TEST_F(SimpleModelsTest, NitrogenSplitsByHenrysLaw) {
  Components(kGasWaterEthanol);
  struct Case {
    const char* units;
    double henryBar;
  } cases[] = {{"bar", 1000}, {"atm", 1013.25}, {"ATM", 1013.25}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.units);
    auto& f = SolveUnit(GasOverLiquid(25, c.units)).FLASH.Find(1);
    const double x = 2.0 / c.henryBar;
    const double xl = x / (1 - x);
    const double vf = (0.2 - xl) / (1 - xl);
    EXPECT_NEAR(f.Y.Find("NITROGEN").Real(), 1.0, 1e-12);
    EXPECT_NEAR(f.X.Find("NITROGEN").Real(), x, 1e-10);
    EXPECT_NEAR(f.VF.Real(), vf, 1e-10);
    EXPECT_NEAR(f.X.Find("WATER").Real(), 0.625 * (1 - x), 1e-10);
    EXPECT_NEAR(f.Y.Find("WATER").Real(), 0.0, 1e-12);
  }
  auto& f = SolveUnit(GasOverLiquid(25, "bar")).FLASH.Find(1);
  EXPECT_NEAR(f.VF.Real(), 0.1976 / 0.996, 1e-10);
  EXPECT_NEAR(f.X.Find("WATER").Real(), 0.62375, 1e-10);
  EXPECT_NEAR(f.MW.Real(), 28.431, 1e-9);
  EXPECT_NEAR(f.MWV.Real(), 28.014, 1e-9);
  EXPECT_NEAR(f.MWL.Real(), 28.53525, 1e-9);
  // Ideal gas: 2 / (0.0831433 * 298.15).
  EXPECT_NEAR(f.RHOV.Real(), 0.0806804, 1e-7);
  EXPECT_NEAR(f.VFR.Real(), f.VF.Real(), 1e-10);
}

TEST_F(SimpleModelsTest, EnthalpiesVanishAtTheReferenceTemperature) {
  Components(kGasWaterEthanol);
  auto& f = SolveUnit(GasOverLiquid(15, "bar")).FLASH.Find(1);
  EXPECT_NEAR(f.H.Real(), 0.0, 1e-14);
  EXPECT_NEAR(f.HL.Real(), 0.0, 1e-14);
  EXPECT_NEAR(f.HV.Real(), 0.0, 1e-14);
  auto& warm = SolveUnit(GasOverLiquid(25, "bar")).FLASH.Find(1);
  // 1e6 H = CP (T + 273.15 - 288.15), CP = max(1, 1 kJ/kg/K * MW) with the default CPMC 1.
  EXPECT_NEAR(warm.H.Real(), 28.431 * 10 / 1e6, 1e-12);
}

// Without a "Vapor" component the vapour part is empty: the flash still solves.
TEST_F(SimpleModelsTest, AnAllLiquidListSolves) {
  Components({"WATER", "ETHANOL"});
  std::vector<std::string> s = {"WITHPVAP=false", "WITHPLIQ=false", "MWC[WATER]=18.015", "MWC[ETHANOL]=46.069"};
  Fixed(s, "FLASH[1].T", 25);
  Fixed(s, "FLASH[1].P", 1);
  Fixed(s, "FLASH[1].Z[WATER]", 0.5);
  Fixed(s, "FLASH[1].Z[ETHANOL]", 0.5);
  // Started with a vapour phase factor: at VF > 0 with both factors 0 the phase
  // fractions' slope in the phase-factor relations vanishes.
  s.push_back("FLASH[1].VFACTOR=0.5");
  auto& f = SolveUnit(s).FLASH.Find(1);
  EXPECT_NEAR(f.VF.Real(), 0.0, 1e-10);
  EXPECT_NEAR(f.VFACTOR.Real(), 1.0, 1e-10);
  EXPECT_NEAR(f.LFACTOR.Real(), 0.0, 1e-10);
  EXPECT_NEAR(f.VFR.Real(), -1.0, 1e-10);
  EXPECT_NEAR(f.MWV.Real(), 1e-5, 1e-15);
  EXPECT_NEAR(f.ZV.Find("WATER").Real(), 0.0, 1e-15);
  EXPECT_NEAR(f.X.Find("WATER").Real(), 0.5, 1e-10);
}

// Without a "Liquid" component the liquid part is empty: the flash is all
// vapour, and the liquid density is that of a liquid of the whole mixture
// mixed ideally, so that it stays finite.
TEST_F(SimpleModelsTest, AnAllVapourListSolves) {
  Components({"METHANOL", "NITROGEN"});
  std::vector<std::string> s = {"WITHPVAP=false",        "WITHPLIQ=false",        "COMPPRIMARYPHASE[METHANOL]=Vapor",
                                "COMPPRIMARYPHASE[NITROGEN]=Vapor", "MWC[METHANOL]=32.042", "MWC[NITROGEN]=28.014",
                                "RHOMC[METHANOL]=791",  "RHOMC[NITROGEN]=808"};
  Fixed(s, "FLASH[1].T", 25);
  Fixed(s, "FLASH[1].P", 1);
  Fixed(s, "FLASH[1].Z[METHANOL]", 0.5);
  Fixed(s, "FLASH[1].Z[NITROGEN]", 0.5);
  auto& f = SolveUnit(s).FLASH.Find(1);
  EXPECT_NEAR(f.VF.Real(), 1.0, 1e-10);
  EXPECT_NEAR(f.LF.Real(), 0.0, 1e-10);
  EXPECT_NEAR(f.Y.Find("METHANOL").Real(), 0.5, 1e-10);
  const double mw = 0.5 * 32.042 + 0.5 * 28.014;
  const double zmMethanol = 0.5 * 32.042 / mw;
  EXPECT_NEAR(f.RHOL.Real(), 1.0 / (mw * (zmMethanol / 791 + (1 - zmMethanol) / 808)), 1e-9);
}

// Each HUNITS branch converts HUSER 1 at RHOL 10: the residual of
// HCONST - value at HCONST = 5 gives the value.
TEST_F(SimpleModelsTest, HenryUnitsConvertToBar) {
  Components({"NITROGEN", "WATER", "ETHANOL", "METHANOL"});
  const std::vector<std::pair<std::string, std::string>> units = {
      {"NITROGEN", "atm"}, {"WATER", "atm.l/mol"}, {"ETHANOL", "bar.l/mol"}, {"METHANOL", "bar"}};
  std::vector<std::string> s = {"WITHPVAP=false", "WITHPLIQ=false"};
  std::vector<std::string> at = {"FLASH[1].RHOL=10"};
  for (const auto& [c, u] : units) {
    s.push_back("HUNITS[" + c + "]=" + u);
    s.push_back("HUSER[" + c + "]=1");
    at.push_back("FLASH[1].HCONST[" + c + "]=5");
  }
  const std::vector<double> f = Residuals("TESTSIMPLEPARENT", s, at);
  struct Row {
    const char* name;
    double value;
  } rows[] = {{"Hatm", 1.01325}, {"Hatlmol", 10.1325}, {"Hbarlmol", 10}, {"Hbar", 1}};
  for (const auto& r : rows) {
    int found = 0;
    for (int k = 0; k < System().Rows(); ++k) {
      const std::string label = System().RowLabel(k);
      if (!std::regex_search(label, std::regex(std::string("\\b") + r.name + "\\b"))) continue;
      ++found;
      EXPECT_NEAR(5 - f[static_cast<size_t>(k)], r.value, 1e-12) << label;
    }
    EXPECT_EQ(found, 1) << r.name;
  }
}

// ---- Single-phase models --------------------------------------------------------------

std::vector<std::string> OneComponent(const char* model, double t, std::vector<std::string> data) {
  std::vector<std::string> s = {"WITHFLASH=false", std::string("WITH") + (std::string(model) == "PVAP" ? "PLIQ" : "PVAP") + "=false"};
  s.insert(s.end(), data.begin(), data.end());
  const std::string m = std::string(model) + "[1].";
  Fixed(s, m + "T", t);
  Fixed(s, m + "P", 1.01325);
  Fixed(s, m + (std::string(model) == "PVAP" ? "Y" : "X") + "[WATER]", 1);
  return s;
}

TEST_F(SimpleModelsTest, VaporPropertiesOfOneComponent) {
  Components({"WATER"});
  auto& v = SolveUnit(OneComponent("PVAP", 25, {"MWC[WATER]=18", "CPMC[WATER]=4.1813"})).PVAP.Find(1);
  // 1.01325 / (0.0831433 * 298.15); 4.1813 * 18.
  EXPECT_NEAR(v.RHO.Real(), 0.0408747, 1e-7);
  EXPECT_NEAR(v.CP.Real(), 75.2634, 1e-9);
  EXPECT_NEAR(v.MW.Real(), 18, 1e-12);
  auto& hot = SolveUnit(OneComponent("PVAP", 100, {"MWC[WATER]=18", "CPMC[WATER]=4.1813"})).PVAP.Find(1);
  // 75.2634 * (373.15 - 288.15) / 1e6.
  EXPECT_NEAR(hot.H.Real(), 0.006397389, 1e-12);
  // The floors: CPM at least 0.1, CP = max(1, 0.1 * 18).
  auto& thin = SolveUnit(OneComponent("PVAP", 25, {"MWC[WATER]=18", "CPMC[WATER]=0.05"})).PVAP.Find(1);
  EXPECT_NEAR(thin.CPM.Real(), 0.1, 1e-12);
  EXPECT_NEAR(thin.CP.Real(), 1.8, 1e-12);
}

TEST_F(SimpleModelsTest, LiquidDensityByIdealMixing) {
  Components({"WATER"});
  auto& l = SolveUnit(OneComponent("PLIQ", 25, {"MWC[WATER]=18", "RHOMC[WATER]=1000"})).PLIQ.Find(1);
  EXPECT_NEAR(l.RHO.Real(), 1000.0 / 18.0, 1e-9);
  Components({"WATER", "ETHANOL"});
  // Volume additivity: 1 / RHO = MW (xm1 / 1000 + xm2 / 789), mass fractions of 0.5/0.5 mol.
  std::vector<std::string> s = {"WITHFLASH=false", "WITHPVAP=false", "MWC[WATER]=18", "MWC[ETHANOL]=46",
                                "RHOMC[WATER]=1000", "RHOMC[ETHANOL]=789"};
  Fixed(s, "PLIQ[1].T", 25);
  Fixed(s, "PLIQ[1].P", 1);
  Fixed(s, "PLIQ[1].X[WATER]", 0.5);
  Fixed(s, "PLIQ[1].X[ETHANOL]", 0.5);
  auto& mix = SolveUnit(s).PLIQ.Find(1);
  const double mw = 32, xm1 = 9.0 / 32, xm2 = 23.0 / 32;
  EXPECT_NEAR(mix.RHO.Real(), 1.0 / (mw * (xm1 / 1000 + xm2 / 789)), 1e-9);
}

// A user's primary phase outranks what the simple vapour and liquid models
// write into the unit; the indicators follow the phase that stands.
TEST_F(SimpleModelsTest, TheUsersPrimaryPhaseSurvivesTheSubmodelsStatements) {
  Components(kGasWaterEthanol);
  auto& unit = dynamic_cast<QL_TESTSIMPLEPARENT&>(Build("TESTSIMPLEPARENT", {"COMPPRIMARYPHASE[NITROGEN]=Vapor"}));
  EXPECT_STREQ(unit.COMPPRIMARYPHASE.Find("NITROGEN").v(), "Vapor");
  EXPECT_EQ(unit.FLASH.Find(1).VCOMP.Find("NITROGEN").v(), 1);
  EXPECT_EQ(unit.PVAP.Find(1).VCOMP.Find("NITROGEN").v(), 1);
  EXPECT_EQ(unit.PLIQ.Find(1).LCOMP.Find("NITROGEN").v(), 0);
  auto& lower = dynamic_cast<QL_TESTSIMPLEPARENT&>(
      Build("TESTSIMPLEPARENT", {"WITHPVAP=false", "COMPPRIMARYPHASE[NITROGEN]=vapor", "COMPPRIMARYPHASE[WATER]=solid"}));
  EXPECT_EQ(lower.FLASH.Find(1).VCOMP.Find("NITROGEN").v(), 1);
  EXPECT_EQ(lower.FLASH.Find(1).SCOMP.Find("WATER").v(), 1);
  EXPECT_EQ(lower.FLASH.Find(1).LCOMP.Find("ETHANOL").v(), 1);
  EXPECT_EQ(lower.PLIQ.Find(1).LCOMP.Find("ETHANOL").v(), 1);
  EXPECT_EQ(lower.PLIQ.Find(1).LCOMP.Find("WATER").v(), 0);
}

// ---- Structure ------------------------------------------------------------------------

// "name group" of every equation and call a model built, from its trees.
std::vector<std::string> NamesAndGroups(QL_ModelType& m) {
  static const std::regex line(R"((?:eq|proc) \d+ (\S+?)(?:\[[^\]]*\])? (g\d+):.*)");
  std::vector<std::string> out;
  std::smatch s;
  for (const auto& l : QL_RenderTrees(m))
    if (std::regex_match(l, s, line)) out.push_back(s[1].str() + " " + s[2].str());
  return out;
}

template <class M>
int64_t OwnCount(M& m) {
  RunEquations(m);
  EXPECT_EQ(QL_CheckAgreement(m), "");
  return m.Book().ownEqnCount;
}

TEST_F(FrameworkTest, SimpleModelsCountTheirEquationsForAnyNumberOfComponents) {
  for (size_t n : {size_t{0}, size_t{1}, size_t{3}}) {
    SCOPED_TRACE(n);
    SetComponents(std::vector<std::string>(kGasWaterEthanol.begin(), kGasWaterEthanol.begin() + static_cast<long>(n)));
    QL_TESTSIMPLEPARENT unit;
    RunBuildSteps(unit);
    const int64_t k = static_cast<int64_t>(n);
    EXPECT_EQ(OwnCount(unit.FLASH.Find(1)), 9 * k + 20);
    EXPECT_EQ(OwnCount(unit.PVAP.Find(1)), 2 * k + 5);
    EXPECT_EQ(OwnCount(unit.PLIQ.Find(1)), 2 * k + 5);
  }
}

// The flash builds one branch per component in groups 97 and 98, each
// equation in its own group; the single-phase models in their ranges.
TEST_F(FrameworkTest, SimpleModelsBuildTheirEquationsInOrderAndGroup) {
  SetComponents({"NITROGEN", "WATER", "ETHANOL"});
  QL_TESTSIMPLEPARENT unit;
  RunBuildSteps(unit);
  unit.COMPPRIMARYPHASE.Find("NITROGEN").AssignUser(RQValue("Vapor"));
  unit.COMPPRIMARYPHASE.Find("WATER").AssignUser(RQValue("Liquid"));
  unit.COMPPRIMARYPHASE.Find("ETHANOL").AssignUser(RQValue("Solid"));
  unit.HUNITS.Find("NITROGEN").AssignUser(RQValue("bar.l/mol"));
  unit.HUNITS.Find("WATER").AssignUser(RQValue("atm"));
  unit.HUNITS.Find("ETHANOL").AssignUser(RQValue("atm.l/mol"));
  RunBuildSteps(unit);
  struct LastGroup {
    LastGroup() { QL_ModelType::m_stLastGroup = 0; }
    ~LastGroup() { QL_ModelType::m_stLastGroup = 0; }
  } base;
  std::vector<std::string> expected;
  auto each = [&](const char* name, int g) {
    for (int i = 0; i < 3; ++i) expected.push_back(std::string(name) + " g" + std::to_string(g));
  };
  each("zlcalc", 78), each("zvcalc", 79), each("zmlcalc", 80), each("zmvcalc", 81), each("zmcalc", 82);
  const char* single[] = {"MWcalc", "Cpcalc", "Cpmcalc", "MWvcalc", "Rhovcalc", "Cpvcalc", "Cpvmcalc",
                          "MWlcalc", "Rholcalc", "Cplcalc", "Cplmcalc", "hvcalc", "hlcalc", "hcalc"};
  for (int k = 0; k < 14; ++k) expected.push_back(std::string(single[k]) + " g" + std::to_string(83 + k));
  for (const char* h : {"Hbarlmol", "Hatm", "Hatlmol"}) expected.push_back(std::string(h) + " g97");
  for (const char* e : {"massbal2", "Henry", "yliq", "xliq", "yliq", "xsol"}) expected.push_back(std::string(e) + " g98");
  each("QL_Eqn29", 99);
  for (const char* e : {"QL_Eqn30 g100", "massbal2 g101", "lfac g102", "fac g103", "zfac g104", "vfrcalc g105"})
    expected.push_back(e);
  auto& flash = unit.FLASH.Find(1);
  RunEquations(flash);
  EXPECT_THAT(NamesAndGroups(flash), ElementsAreArray(expected));
  const auto trees = QL_RenderTrees(flash);
  EXPECT_THAT(trees, ::testing::Contains(HasSubstr("Henry g98: (- X[NITROGEN] (/ (* Y[NITROGEN] P) HCONST[NITROGEN]))")));
  EXPECT_THAT(trees, ::testing::Contains(HasSubstr("Rholcalc g91: (- 1.0 (* (* RHOL MWL) (sum")));
  EXPECT_THAT(trees, ::testing::Contains(HasSubstr("hcalc g96: (- (* 1e+06 H) (* CP (- (+ T ::C_TO_K) ::TREF_SP)))")));
  auto& pvap = unit.PVAP.Find(1);
  RunEquations(pvap);
  EXPECT_THAT(NamesAndGroups(pvap),
              ElementsAreArray({"ylcalc g106", "ylcalc g106", "ylcalc g106", "mascomp g107", "mascomp g107",
                                "mascomp g107", "molweight g108", "density g109", "Cpmass g110", "CpMol g111",
                                "Enthalpy g112"}));
  auto& pliq = unit.PLIQ.Find(1);
  RunEquations(pliq);
  EXPECT_THAT(NamesAndGroups(pliq),
              ElementsAreArray({"QL_Eqn1 g71", "QL_Eqn1 g71", "QL_Eqn1 g71", "QL_Eqn2 g72", "QL_Eqn2 g72",
                                "QL_Eqn2 g72", "QL_Eqn3 g73", "QL_Eqn4 g74", "QL_Eqn5 g75", "QL_Eqn6 g76",
                                "QL_Eqn7 g77"}));
  EXPECT_THAT(QL_RenderTrees(pliq), ::testing::Contains(HasSubstr("QL_Eqn6 g76: (- CP (max 1 (* CPM MW)))")));
}

TEST_F(SimpleModelsTest, ASimpleModelMadeAloneFailsNamingItsFirstReference) {
  Components({"WATER"});
  for (const char* type : {"SIMPLE_FLASH2", "SIMPLE_PVAP", "SIMPLE_PLIQ"}) {
    const std::string why = ErrorOf([&] { Build(type); });
    EXPECT_THAT(why, ::testing::AllOf(HasSubstr(type), HasSubstr("external reference"))) << type;
  }
}

TEST_F(FrameworkTest, SimpleModelsRegisterTheirPropertiesInOrder) {
  auto render = [](std::initializer_list<std::pair<const char*, const char*>> rows, const char* kind) {
    std::vector<std::string> out;
    for (auto [name, desc] : rows)
      out.push_back(std::string(name) + " " + kind + " 0 " + (desc ? "\"" + std::string(desc) + "\"" : "none"));
    return out;
  };
  auto join = [](std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> out = {"ComponentList own 0 none"};
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  };
  const auto cToK = render({{"C_TO_K", nullptr}}, "global");
  const auto rgas = render({{"RGAS", "Ideal gas constant (m3bar/kmol/k)"}}, "global");
  const auto tref = render({{"TREF_SP", "Stream reference temperature in K for simple properties"}}, "global");
  QL_SIMPLE_PVAP pvap;
  EXPECT_THAT(QL_RenderRegistrations(pvap),
              ElementsAreArray(join(
                  {cToK, rgas, tref,
                   render({{"COMPPRIMARYPHASE", nullptr}, {"CPMC", nullptr}, {"MWC", nullptr}, {"RHOMC", nullptr}},
                          "external"),
                   render({{"Y", "Mole fraction"}, {"T", "Temperature"}, {"P", "Pressure"}, {"VCOMP", nullptr},
                           {"YL", nullptr}, {"YM", "Vapor mass fraction"}, {"RHO", "Mixure mass ensity"},
                           {"CP", "Mixure mass heat capacity"}, {"CPM", "Mixure mass heat capacity"},
                           {"MW", "Mixure molar weight"}, {"H", "Molar enthalpy"}},
                          "own")})));
  QL_SIMPLE_PLIQ pliq;
  EXPECT_THAT(QL_RenderRegistrations(pliq),
              ElementsAreArray(join(
                  {cToK, tref,
                   render({{"COMPPRIMARYPHASE", nullptr}, {"CPMC", nullptr}, {"MWC", nullptr}, {"RHOMC", nullptr}},
                          "external"),
                   render({{"X", "Mole fraction"}, {"T", "Temperature"}, {"P", "Pressure"}, {"LCOMP", nullptr},
                           {"XL", nullptr}, {"XM", "Liquid mass fraction"}, {"RHO", "Mixure mass density"},
                           {"CP", "Mixure mole heat capacity"}, {"CPM", "Mixure mass heat capacity"},
                           {"MW", "Mixure molar weight"}, {"H", "Molar enthalpy"}, {"SIGMAXL", nullptr}},
                          "own")})));
  QL_SIMPLE_FLASH2 flash;
  EXPECT_THAT(
      QL_RenderRegistrations(flash),
      ElementsAreArray(join(
          {cToK, rgas, tref,
           render({{"COMPPRIMARYPHASE", nullptr}, {"CPMC", nullptr}, {"HUNITS", nullptr}, {"HUSER", nullptr},
                   {"MWC", nullptr}, {"RHOMC", nullptr}, {"VALIDPHASES", nullptr}},
                  "external"),
           render({{"ATM_TO_BAR", nullptr},
                   {"EPS", nullptr},
                   {"VCOMP", nullptr},
                   {"LCOMP", nullptr},
                   {"SCOMP", nullptr},
                   {"Z", "Mole fraction"},
                   {"T", "Temperature"},
                   {"P", "Pressure"},
                   {"ZM", "Mass fraction"},
                   {"HCONST", "Component Henry's constant in bar"},
                   {"Y", "Vapor equilibrium molefraction"},
                   {"YM", "Vapor mass fraction"},
                   {"X", "Liquid equilibrium molefraction"},
                   {"XM", "Liquid mass fraction"},
                   {"RHO", "Mixure mass ensity"},
                   {"CP", "Mixure molar heat capacity"},
                   {"MW", "Mixure molar weight"},
                   {"RHOV", "Vapor mixure mass ensity"},
                   {"CPV", "Vapor molar heat capacity"},
                   {"MWV", "Vapor molar weight"},
                   {"RHOL", "Liquid mass ensity"},
                   {"CPL", "Liquid mass heat capacity"},
                   {"MWL", "Liquid molar weight"},
                   {"H", "Molar enthalpy"},
                   {"HL", "Liquid molar enthalpy"},
                   {"HV", "Vapor molar enthalpy"},
                   {"LF", "Liquid mole fraction"},
                   {"VF", "Vapor mole fraction"},
                   {"VFR", nullptr},
                   {"ZL", nullptr},
                   {"ZV", nullptr},
                   {"ZML", nullptr},
                   {"ZMV", nullptr},
                   {"XL", nullptr},
                   {"CPM", "Mixture mass heat capacity"},
                   {"CPVM", "Vapor mixture heat capacity"},
                   {"CPLM", "Liquid mixture heat capacity"},
                   {"VFACTOR", nullptr},
                   {"LFACTOR", nullptr},
                   {"ZFACTOR", nullptr}},
                  "own")})));
}

}  // namespace

namespace {

// "target k=N" of the statements one instance ran at precedence a.
std::vector<std::string> StatementNumbers(const std::vector<std::string>& log, int a) {
  static const std::regex line(R"(assign (\S+) = .* \(b=\d+ a=(\d+) k=(\d+)\).*)");
  std::vector<std::string> out;
  std::smatch s;
  for (const auto& l : log)
    if (std::regex_match(l, s, line) && std::stoi(s[2]) == a) out.push_back(s[1].str() + " k=" + s[3].str());
  return out;
}

// The flash's 29 statements over two components, one "Vapor" and one
// "Solid": each FOR its own loop, the indicators in one last loop whose branch
// picks the statement numbers.
TEST_F(FrameworkTest, TheSimpleFlashNumbersItsStatementsByBranch) {
  SetComponents({"NITROGEN", "SAND"});
  QL_TESTSIMPLEPARENT unit;
  unit.WITHPVAP.AssignUser(RQValue(false));
  unit.WITHPLIQ.AssignUser(RQValue(false));
  RunBuildSteps(unit);
  unit.COMPPRIMARYPHASE.Find("NITROGEN").AssignUser(RQValue("Vapor"));
  unit.COMPPRIMARYPHASE.Find("SAND").AssignUser(RQValue("Solid"));
  auto& flash = unit.FLASH.Find(1);
  Log();
  flash.ExecuteAssignments(990, 0);
  std::vector<std::string> expected = {"C_TO_K k=1", "RGAS k=2", "TREF_SP k=3", "CPMC[NITROGEN].UPPER k=4",
                                       "CPMC[SAND].UPPER k=4", "HUSER[NITROGEN].LOWER k=5", "HUSER[SAND].LOWER k=5",
                                       "FLASH[1].ATM_TO_BAR k=6", "FLASH[1].EPS k=7"};
  int k = 8;
  for (const char* a : {"Z", "Y", "YM", "X", "XM"}) {
    for (const char* c : {"NITROGEN", "SAND"}) expected.push_back("FLASH[1]." + std::string(a) + "[" + c + "] k=" + std::to_string(k));
    ++k;
  }
  for (const char* b : {"VFR.LOWER k=13", "VFR.UPPER k=14", "CPM.LOWER k=15", "CPM.UPPER k=16", "CPVM.LOWER k=17",
                        "CPVM.UPPER k=18", "CPLM.LOWER k=19", "CPLM.UPPER k=20", "VCOMP[NITROGEN] k=21",
                        "LCOMP[NITROGEN] k=22", "SCOMP[NITROGEN] k=23", "VCOMP[SAND] k=27", "LCOMP[SAND] k=28",
                        "SCOMP[SAND] k=29"})
    expected.push_back(std::string("FLASH[1].") + b);
  EXPECT_THAT(StatementNumbers(Log(), 990), ElementsAreArray(expected));
  EXPECT_EQ(flash.VCOMP.Find("NITROGEN").v(), 1);
  EXPECT_EQ(flash.SCOMP.Find("SAND").v(), 1);
  EXPECT_EQ(flash.LCOMP.Find("SAND").v(), 0);
}

// The single-phase models write their phase word into the unit's array and
// mark by what stands there: the liquid model's statements 3 to 10.
TEST_F(FrameworkTest, TheSimpleLiquidNumbersItsStatementsOneToTen) {
  SetComponents({"WATER"});
  QL_TESTSIMPLEPARENT unit;
  unit.WITHPVAP.AssignUser(RQValue(false));
  unit.WITHFLASH.AssignUser(RQValue(false));
  RunBuildSteps(unit);
  Log();
  unit.PLIQ.Find(1).ExecuteAssignments(990, 0);
  EXPECT_THAT(StatementNumbers(Log(), 990),
              ElementsAreArray({"C_TO_K k=1", "TREF_SP k=2", "COMPPRIMARYPHASE[WATER] k=3", "CPMC[WATER].UPPER k=4",
                                "PLIQ[1].X[WATER] k=5", "PLIQ[1].XM[WATER] k=6", "PLIQ[1].CPM.LOWER k=7",
                                "PLIQ[1].CPM.UPPER k=8", "PLIQ[1].LCOMP[WATER] k=9"}));
}

}  // namespace
