// The side-draw stream in a flowsheet that holds the column's NCOMP: its
// members, the submodel and specifications its statements choose, the
// equations each option builds, the settings it refuses, and streams solved
// against numbers worked by hand (benzene/toluene from their molar weights
// and liquid densities, LIGHT/HEAVY at 10 kmol/m3).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "host/properties_file.h"
#include "streams/materialstreamyem.h"
#include "tests/streams/stream_fixture.h"

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace {

using Yem = QL_MATERIALSTREAMYEM;

const std::vector<std::string> kTwo = {"BENZENE", "TOLUENE"};
const std::vector<std::string> kThree = {"BENZENE", "TOLUENE", "P-XYLENE"};

class YemTest : public StreamTest {
 protected:
  // The stream over the components, the column's NCOMP their number.
  Yem& Make(const std::vector<std::string>& components, const std::vector<StreamSetting>& settings) {
    return Built<Yem>("MATERIALSTREAMYEM", components,
                      std::vector<StreamSetting>{Set("NCOMP", std::to_string(components.size()))} + settings);
  }
};

bool Fixed(QL_Variable& v) { return v.SPEC().Integer() == QL_SpecFixed; }

TEST_F(YemTest, RegistersItsThirtyNineProperties) {
  Yem fresh;
  std::vector<std::string> names;
  for (const auto& e : fresh.Properties())
    if (e.name != "ComponentList") names.push_back(e.name);
  EXPECT_THAT(names, ElementsAreArray({"UPDATEVERSION", "NCOMP", "IN_F", "OUT_P", "VALIDPHASES", "FLOWBASIS",
                                       "COMPBASIS", "TOTFLOWSPEC", "PROPOPTION", "F", "FM", "FV", "FR", "FMR", "ZR",
                                       "ZMR", "ZN", "ZMN", "C", "CM", "T", "P", "H", "MW", "RHO", "RHOM", "CPM",
                                       "COMPPRIMARYPHASE", "RHOMC", "CPMC", "MWC", "QL_PVAP_SET1", "PVAP",
                                       "QL_PLIQ_SET1", "PLIQ", "QL_PVAPSIMPLE_SET1", "PVAPSIMPLE",
                                       "QL_PLIQSIMPLE_SET1", "PLIQSIMPLE"}));
  EXPECT_EQ(fresh.FindEntry("NCOMP")->kind, QL_PropertyKind::External);
  EXPECT_EQ(fresh.FindEntry("IN_F")->direction, QL_DirInput);
  EXPECT_EQ(fresh.FindEntry("OUT_P")->direction, QL_DirOutput);
  EXPECT_STREQ(fresh.FindEntry("COMPPRIMARYPHASE")->description,
               "Component primary phase to use in simple properties");
  EXPECT_STREQ(fresh.COMPBASIS.String(), "Mass Fraction");
  EXPECT_STREQ(fresh.VALIDPHASES.String(), "Liquid");
}

TEST_F(YemTest, OptionsChooseTheSubmodelAndWhatIsFixed) {
  struct Case {
    const char* what;
    std::vector<StreamSetting> settings;
    const char* submodel;  // the one array with an element, or ""
    const char* composition;  // the array whose elements are fixed, or ""
    bool temperatureFixed;
    const char* total;  // the specified total fixed
  } cases[] = {
      {"defaults", {}, "PLIQ", "ZMR", true, "FMR"},
      {"simple vapour by mole", {Set("VALIDPHASES", "Vapor"), Set("PROPOPTION", "Simple"), Set("FLOWBASIS", "Mole")},
       "PVAPSIMPLE", "ZMR", true, "FR"},
      {"rigorous vapour by mole fractions", {Set("VALIDPHASES", "Vapor"), Set("COMPBASIS", "Mole fraction")}, "PVAP",
       "ZR", true, "FMR"},
      {"simple liquid", {Set("PROPOPTION", "Simple")}, "PLIQSIMPLE", "ZMR", true, "FMR"},
      {"a solid", {Set("VALIDPHASES", "Solid")}, "", "ZMR", true, "FMR"},
      {"mole concentrations", {Set("COMPBASIS", "Mole concentration")}, "PLIQ", "C", true, "FMR"},
      {"mass concentrations", {Set("COMPBASIS", "Mass concentration")}, "PLIQ", "CM", true, "FMR"},
      {"IN_F connected", {Set("IN_F.IsConnected", "true"), Set("FLOWBASIS", "Mole")}, "", "", false, "FR"},
  };
  for (const auto& c : cases) {
    Yem& s = Make(kTwo, c.settings);
    for (const auto& e : s.Properties()) {
      if (auto* array = dynamic_cast<QL_BASE_I*>(e.member)) {
        EXPECT_EQ(array->Count(), e.name == c.submodel ? 1u : 0u) << c.what << ": " << e.name;
      }
    }
    const std::pair<const char*, QL_BASE_S*> arrays[] = {{"ZR", &s.ZR}, {"ZMR", &s.ZMR}, {"C", &s.C}, {"CM", &s.CM}};
    for (const auto& [name, array] : arrays)
      for (const auto& component : kTwo)
        EXPECT_EQ(Fixed(dynamic_cast<QL_Variable&>(*array->Find(component.c_str()))),
                  std::string(name) == c.composition)
            << c.what << ": " << name;
    EXPECT_EQ(Fixed(s.T), c.temperatureFixed) << c.what;
    EXPECT_EQ(Fixed(s.P), c.temperatureFixed) << c.what;
    EXPECT_EQ(Fixed(s.IN_F.AV), c.temperatureFixed) << c.what;
    EXPECT_EQ(Fixed(s.FR), std::string(c.total) == "FR") << c.what;
    EXPECT_EQ(Fixed(s.FMR), std::string(c.total) == "FMR") << c.what;
    EXPECT_DOUBLE_EQ(s.ZR.Find("TOLUENE").Real(), 0.5) << c.what;
    EXPECT_DOUBLE_EQ(s.OUT_P.Z.Find("TOLUENE").Real(), 0.5) << c.what;
  }
}

TEST_F(YemTest, CountsFollowTheClosedForms) {
  struct Case {
    const char* what;
    std::vector<StreamSetting> settings;
    int constant, perComponent;
  } cases[] = {
      {"connected, rigorous", {Set("IN_F.IsConnected", "true")}, 16, 3},
      {"connected, simple", {Set("IN_F.IsConnected", "true"), Set("PROPOPTION", "Simple")}, 16, 2},
      {"connected, no components counted", {Set("IN_F.IsConnected", "true"), Set("NCOMP", "0")}, 16, 2},
      {"unconnected rigorous liquid", {}, 21, 9},
      {"unconnected simple vapour", {Set("VALIDPHASES", "Vapor"), Set("PROPOPTION", "Simple")}, 22, 8},
  };
  for (const auto& c : cases) {
    for (const auto* list : {&kTwo, &kThree}) {
      const int n = static_cast<int>(list->size());
      Yem& s = Make(*list, c.settings);
      const int expected = c.constant + c.perComponent * n;
      EXPECT_EQ(BuildEquations(), expected) << c.what << ", n = " << n;
      EXPECT_EQ(s.Book().ownEqnCount, expected) << c.what << ", n = " << n;
      EXPECT_EQ(static_cast<int>(NamesAndGroups(s.Book().groupBase).size()), expected) << c.what;
      EXPECT_EQ(QL_CheckAgreement(s), "") << c.what;
    }
  }
}

TEST_F(YemTest, TheMolarWeightsAreCalledBetweenTheCouplingsAndTheMolarWeight) {
  Yem& s = Make(kTwo, {});
  BuildEquations();
  std::vector<std::string> names;
  for (const std::string& line : NamesAndGroups(s.Book().groupBase))
    if (names.empty() || names.back() != line) names.push_back(line);
  const std::vector<std::string> head(names.begin(), names.begin() + 9);
  EXPECT_THAT(head, ElementsAreArray({"QL_Eqn6 +794", "QL_Eqn7 +795", "QL_Eqn8 +796", "QL_Eqn9 +797",
                                      "QL_Eqn10 +798", "MoleWeights[1_1] +811", "MoleWeights[1_2] +811", "ZnMW +812",
                                      "inoutAv +813"}));
  for (const auto& e : s.ExprEvents()) {
    if (e.kind != QL_ExprEvent::ProcEquation) continue;
    ASSERT_NE(e.procEq, nullptr);
    EXPECT_EQ(e.procEq->CallSite(), 233684176);
    EXPECT_TRUE(e.procEq->Torn());
  }
  // The specification block shares one group.
  EXPECT_EQ(names.back(), "MassConcCalc +829");
  EXPECT_EQ(Tree("ZnMW"),
            "(- MW (+ (sum (* MWC[BENZENE] ZN[BENZENE]) (* MWC[TOLUENE] ZN[TOLUENE])) "
            "(* 75 (max 0 (- 1 (sum ZN[BENZENE] ZN[TOLUENE]))))))");
  EXPECT_EQ(Tree("MassZnorm"),
            "(- (* (* IN_F.Z[BENZENE] (max (sum (/ ZMR[BENZENE] MWC[BENZENE]) (/ ZMR[TOLUENE] MWC[TOLUENE])) "
            "(/ 0.01 (maxlist MWC[BENZENE] MWC[TOLUENE])))) MWC[BENZENE]) ZMR[BENZENE])");
  EXPECT_EQ(Tree("MolarVol"), "(- 1.0 (* IN_F.V RHO))");
  EXPECT_EQ(Tree("MassFR"), "(- (* FMR IN_F.AV) FM)");
}

TEST_F(YemTest, SettingsThatLeaveTheStreamWithoutEquationsAreRefused) {
  struct Case {
    std::vector<StreamSetting> settings;
    std::string message;
  } cases[] = {
      {{Set("VALIDPHASES", "Liquid1")}, "option VALIDPHASES \"Liquid1\" with PROPOPTION \"Rigorous\""},
      {{Set("VALIDPHASES", "Liquid2")}, "option VALIDPHASES \"Liquid2\""},
      {{Set("VALIDPHASES", "Solid"), Set("PROPOPTION", "Simple")}, "option VALIDPHASES \"Solid\" with PROPOPTION \"Simple\""},
      {{Set("VALIDPHASES", "Solid-Liquid")}, "option VALIDPHASES \"Solid-Liquid\""},
      {{Set("COMPBASIS", "Mole fraction"), Set("ZR[BENZENE]", "0"), Set("ZR[TOLUENE]", "0")},
       "option COMPBASIS \"Mole fraction\" fixes ZR, whose elements sum to 0"},
      {{Set("ZMR[BENZENE]", "0"), Set("ZMR[TOLUENE]", "0")}, "option COMPBASIS \"Mass fraction\" fixes ZMR"},
      {{Set("COMPBASIS", "Mole concentration"), Set("C[BENZENE]", "0"), Set("C[TOLUENE]", "0")},
       "option COMPBASIS \"Mole concentration\" fixes C,"},
      {{Set("COMPBASIS", "Mass concentration"), Set("CM[BENZENE]", "0"), Set("CM[TOLUENE]", "0")},
       "option COMPBASIS \"Mass concentration\" fixes CM,"},
      // Connected, the stream takes its state from the inlet.
      {{Set("IN_F.IsConnected", "true"), Set("VALIDPHASES", "Solid"), Set("ZMR[BENZENE]", "0"),
        Set("ZMR[TOLUENE]", "0")},
       ""},
  };
  for (const auto& c : cases) {
    Make(kTwo, c.settings);
    const std::string error = ErrorOf([&] { BuildEquations(); });
    if (c.message.empty()) {
      EXPECT_EQ(error, "");
      continue;
    }
    EXPECT_THAT(error, HasSubstr(c.message));
    EXPECT_THAT(error, HasSubstr("MATERIALSTREAMYEM"));
  }
  // Alone, with no column to give its NCOMP.
  Build("MATERIALSTREAMYEM", kTwo, {}, false);
  EXPECT_THAT(ErrorOf([&] { BuildEquations(); }), HasSubstr("external reference NCOMP"));
}

TEST_F(YemTest, ASourceByMassFractionsGivesItsMolarComposition) {
  Yem& s = Make(kTwo, {Fix("FMR", 1000.0), Fix("ZMR[BENZENE]", 0.5), Fix("ZMR[TOLUENE]", 0.5), Fix("T", 25.0),
                       Fix("P", 1.01325)});
  BuildEquations();
  Solve();
  EXPECT_NEAR(s.MWC.Find("BENZENE").Real(), 78.114, 1e-9);
  EXPECT_NEAR(s.MWC.Find("TOLUENE").Real(), 92.141, 1e-9);
  // z = (0.5 / 78.114) / (0.5 / 78.114 + 0.5 / 92.141)
  const double z = (0.5 / 78.114) / (0.5 / 78.114 + 0.5 / 92.141);
  EXPECT_NEAR(s.IN_F.Z.Find("BENZENE").Real(), z, 1e-9);
  EXPECT_NEAR(s.ZN.Find("BENZENE").Real(), 0.541194, 1e-6);
  EXPECT_NEAR(s.ZR.Find("BENZENE").Real(), z, 1e-9);
  EXPECT_NEAR(s.MW.Real(), 84.5497, 1e-6 * 84.5497);
  EXPECT_NEAR(s.F.Real(), 11.82737, 1e-6 * 11.82737);
  EXPECT_NEAR(s.F.Real(), 1000.0 / (z * 78.114 + (1.0 - z) * 92.141), 1e-9);
  EXPECT_NEAR(s.RHO.Real(), 10.27149, 1e-6 * 10.27149);
  EXPECT_NEAR(s.C.Find("TOLUENE").Real(), (1.0 - z) * s.RHO.Real(), 1e-9);
}

// A concentration basis fixes the concentrations it names, the mole
// fractions are the concentrations over the density, and ZR and ZMR report
// them: of a vapour, and of a liquid, whose density the property core takes
// at the normalised composition (C (6, 4) at 10 kmol/m3 is ZN (0.6, 0.4), not
// any multiple of it).
TEST_F(YemTest, AConcentrationBasisGivesTheCompositionFromTheDensity) {
  LoadPropertiesFile(kLightHeavyFile);
  for (const auto& [v, phases] : {std::pair{kLightHeavyVapour, "Vapor"}, {kLightHeavyLiquid, "Liquid"}}) {
    for (const ConcentrationCase& c :
         {ConcentrationCase{"Mole concentration", "C", v.rho}, {"Mass concentration", "CM", 50.0 * v.rho}}) {
      SCOPED_TRACE(std::string(v.phase) + ", " + c.basis);
      Yem& s = Make(v.components,
                    v.Settings(c) + std::vector<StreamSetting>{Set("VALIDPHASES", phases), Fix("FMR", 100.0)});
      BuildEquations();
      Solve();
      EXPECT_NEAR(s.RHO.Real(), v.rho, 1e-9 * v.rho);
      EXPECT_NEAR(s.MW.Real(), 50.0, 1e-9);
      EXPECT_NEAR(s.F.Real(), 2.0, 1e-9);
      v.Expect({{QL_Elements(s.ZN), 1.0},
                {QL_Elements(s.IN_F.Z), 1.0},
                {QL_Elements(s.ZR), 1.0},
                {QL_Elements(s.ZMR), 1.0},
                {QL_Elements(s.C), v.rho},
                {QL_Elements(s.CM), 50.0 * v.rho}},
               c.basis);
    }
  }
}

TEST_F(YemTest, AConnectedStreamTakesItsFlowFromTheSpecification) {
  Yem& s = Make(kTwo, {Set("IN_F.IsConnected", "true"), Set("FLOWBASIS", "Mole"), Fix("FR", 2.0),
                       Fix("IN_F.Z[BENZENE]", 0.5), Fix("IN_F.Z[TOLUENE]", 0.5), Fix("IN_F.T", 80.0),
                       Fix("IN_F.P", 2.0), Fix("IN_F.H", -0.01), Fix("IN_F.V", 0.1), Fix("IN_F.AV", 0.5)});
  EXPECT_EQ(BuildEquations(), 22);
  Solve();
  EXPECT_NEAR(s.IN_F.F.Real(), 1.0, 1e-12);
  EXPECT_NEAR(s.F.Real(), 1.0, 1e-12);
  EXPECT_NEAR(s.OUT_P.F.Real(), 1.0, 1e-12);
  EXPECT_NEAR(s.MW.Real(), 0.5 * 78.114 + 0.5 * 92.141, 1e-9);
  EXPECT_NEAR(s.FMR.Real(), 2.0 * (0.5 * 78.114 + 0.5 * 92.141), 1e-9);
  EXPECT_NEAR(s.FV.Real(), 0.1, 1e-12);
  EXPECT_DOUBLE_EQ(s.OUT_P.T.Real(), 80.0);
}

}  // namespace
