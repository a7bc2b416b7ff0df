// Properties files: the rows a user adds to the property core, read through
// the entry the dornavel program uses, and the refusals of bad files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/properties_file.h"
#include "host_fixture.h"
#include "procedures/transport_procs.h"
#include "tests/procedures/proc_call.h"
#include "platform/routines/propcore/propcore.h"
#include "tests/source_dir.h"

using ::testing::HasSubstr;

namespace {

constexpr double kAtm = 1.01325;

class PropertiesFileTest : public HostTest {
 protected:
  void TearDown() override {
    propcore::ClearUserData();
    HostTest::TearDown();
  }
  // Writes text to a file of the test's own and returns its path.
  std::string File(const std::string& text) {
    return WriteTestFile("dornavel_properties_" + std::to_string(files_++) + ".yaml", text);
  }
  static propcore::Mixture Mix(std::vector<std::string> names) {
    propcore::Mixture m;
    EXPECT_EQ(propcore::Mixture::Make(names, m), propcore::kOk);
    return m;
  }
  // K-values of an equimolar liquid at T and one atmosphere.
  static std::vector<double> K(const propcore::Mixture& m, double t) {
    std::vector<double> x(m.Size(), 1.0 / m.Size()), k(m.Size());
    EXPECT_EQ(propcore::KValues(m, t, kAtm, x.data(), k.data()), propcore::kOk);
    return k;
  }

 private:
  int files_ = 0;
};

// Two rows that differ only in Antoine's A by log10 2.5: their K-values
// stand in the ratio 2.5 at every temperature, inside the vapour-pressure
// range and beyond it. The rows carry no transport data, whose routines fail
// naming the component and the field; the boiling point is where Antoine's
// form gives one atmosphere.
// Two rows with vapour pressures a factor 2.5 apart and no transport data.
const char* const kLightHeavy = R"(components:
  - name: LIGHT
    mw: 50
    psat: {a: 7.397940008672038, b: 1400, c: 220}
    cpig: 100
    hvap: 3.0e7
  - {name: HEAVY, mw: 60, psat: {a: 7.0, b: 1400, c: 220}, cpig: 120, hvap: 3.5e7}
)";

TEST_F(PropertiesFileTest, AntoineOnlyRowsHaveAConstantRelativeVolatility) {
  LoadPropertiesFile(File(kLightHeavy));
  const propcore::Mixture m = Mix({"light", "heavy"});
  for (double t : {-120.0, 0.0, 80.0, 150.0, 500.0}) {
    const std::vector<double> k = K(m, t);
    EXPECT_NEAR(k[0] / k[1], 2.5, 2.5e-12) << t;
  }
  const double heavyTb = 1400 / (7.0 - std::log10(760.0)) - 220;
  EXPECT_NEAR(m.Component(1).tb - propcore::kCtoK, heavyTb, 1e-6);

  const double x[2] = {0.5, 0.5};
  double v = 0;
  EXPECT_EQ(propcore::LiquidViscosity(m, 25.0, x, v), propcore::kMissingData);
  EXPECT_EQ(propcore::LiquidMolarDensity(m, 25.0, x, v), propcore::kMissingData);
  EXPECT_EQ(propcore::MissingDataMessage(m, propcore::kLiquidViscosityProperty), "component \"LIGHT\" has no mul data");
  // What the rows do carry answers.
  EXPECT_EQ(propcore::VaporHeatCapacity(m, 25.0, x, v), propcore::kOk);
  EXPECT_NEAR(v, 110.0, 1e-9);
}

// The example file kept with the sources: the constant volatilities 5.5 and
// 2.2 against its third component that it was built for.
TEST_F(PropertiesFileTest, ARoutineThatLacksARowsDataNamesTheComponentAndTheField) {
  LoadPropertiesFile(File(kLightHeavy));
  SetComponents({"LIGHT", "HEAVY"});
  QL_COMPONENTLISTNAME list;
  proc_call::Call call;
  proc_call::Build(call, proc_call::Make<QLProc_PVISC_LIQ>,
                   {proc_call::V(25.0), proc_call::V(1.01325), proc_call::VA({0.5, 0.5})}, {0}, &list);
  int status = 0;
  call.Computed(&status);
  EXPECT_LT(status, 0);
  EXPECT_THAT(call.proc->LastMessage(), HasSubstr("component \"LIGHT\" has no mul data"));
}

TEST_F(PropertiesFileTest, ExampleFileGivesTheVolatilitiesItWasBuiltFor) {
  LoadPropertiesFile(DORNAVEL_SOURCE_DIR "/examples/constant_volatility.yaml");
  const propcore::Mixture m = Mix({"CA-BENZENE", "CA-TOLUENE", "CA-P-XYLENE"});
  EXPECT_FALSE(m.NonIdealLiquid());
  for (double t : {20.0, 110.0, 140.0}) {
    const std::vector<double> k = K(m, t);
    EXPECT_NEAR(k[0] / k[2], 5.5, 5.5e-9) << t;
    EXPECT_NEAR(k[1] / k[2], 2.2, 2.2e-9) << t;
  }
}

// A full row with every correlation, and NRTL pairs: one between two user
// components, which gives the closed-form activity coefficients at infinite
// dilution, and one replacing a compiled-in pair. A compiled-in component
// replaced by a row marked so is found as the user's row and keeps its
// compiled-in pairs.
TEST_F(PropertiesFileTest, RowsAndPairsJoinTheCore) {
  LoadPropertiesFile(File(R"(components:
  - name: SOLVENT A
    mw: 72.1
    tc: 540
    pc: 52
    omega: 0.22
    tb: 339.1
    hf: -184.2
    gf: -79.7
    psat: {form: antoine, a: 6.99515, b: 1202.29, c: 226.254, tmin: 240, tmax: 420}
    cpig: {a: -49.85, b: 0.539, c: -3.627e-4, d: 9.54e-8}
    hvap: {a: 4.34e7, b: 0.38}
    rhol: {a: 1.1556, b: 0.26841, c: 540.15, d: 0.2857, tmin: 200, tmax: 520}
    cpl: {a: 45218, b: 223.8, tmin: 200, tmax: 400}
    kl: 0.12
    mul: 4.6e-4
    muv: {a: 2.88e-8, b: 0.985}
    sigma: {a: 0.0704, b: 1.2222}
  - {name: SOLVENT B, mw: 50, psat: {a: 7.2, b: 1300, c: 225}, cpig: 60, hvap: 3.2e7}
  - {name: Benzene, replace: true, mw: 78.114, psat: {a: 6.90565, b: 1211.033, c: 220.79}, cpig: 82.4, hvap: 3.07e7}
nrtl:
  - {i: SOLVENT A, j: SOLVENT B, aij: 0.2, bij: 100, aji: -0.1, bji: 250, alpha: 0.3}
  - {i: water, j: ethanol, replace: true, bij: 600, bji: -100, alpha: 0.3}
)"));
  const propcore::Mixture m = Mix({"solvent a", "solvent b"});
  ASSERT_TRUE(m.NonIdealLiquid());
  const double t = 60.0, tk = t + propcore::kCtoK;
  const double t12 = 0.2 + 100 / tk, t21 = -0.1 + 250 / tk;
  const double dilute[2] = {0.0, 1.0};
  double gamma[2];
  ASSERT_EQ(propcore::ActivityCoefficients(m, t, dilute, gamma), propcore::kOk);
  EXPECT_NEAR(std::log(gamma[0]), t21 + t12 * std::exp(-0.3 * t12), 1e-12);
  double rho = 0;
  const double pure[2] = {1.0, 0.0};
  EXPECT_EQ(propcore::LiquidMolarDensity(m, 25.0, pure, rho), propcore::kMissingData);  // B has none
  ASSERT_EQ(propcore::LiquidMolarDensity(Mix({"solvent a"}), 25.0, pure, rho), propcore::kOk);
  EXPECT_NEAR(rho, 1.1556 / std::pow(0.26841, 1 + std::pow(1 - 298.15 / 540.15, 0.2857)), 1e-12);

  // Water and ethanol take the file's pair: water's dilute activity follows it.
  const propcore::Mixture we = Mix({"water", "ethanol"});
  ASSERT_EQ(propcore::ActivityCoefficients(we, t, dilute, gamma), propcore::kOk);
  const double w12 = 600 / tk, w21 = -100 / tk;
  EXPECT_NEAR(std::log(gamma[0]), w21 + w12 * std::exp(-0.3 * w12), 1e-12);

  const propcore::ComponentData* benzene = propcore::FindComponent("BENZENE");
  ASSERT_NE(benzene, nullptr);
  EXPECT_EQ(benzene->cpig.a, 82.4);
  EXPECT_TRUE(Mix({"benzene", "water"}).NonIdealLiquid());
}

// Every refusal names the file, the row and the field, and leaves the core
// as it was: not even the good rows before the bad one are taken.
TEST_F(PropertiesFileTest, BadFilesAreRefusedAndChangeNothing) {
  const std::string good = "  - {name: GOOD, mw: 50, psat: {a: 7, b: 1400, c: 220}, cpig: 100, hvap: 3.0e7}\n";
  const std::string row = "  - {name: BAD, psat: {a: 7, b: 1400, c: 220}, cpig: 100, hvap: 3.0e7, ";
  const struct {
    std::string text;
    std::vector<std::string> parts;  // of the message
  } cases[] = {
      {"components:\n" + good + row + "}\n", {":3: components row 2 (BAD): the required field mw is missing"}},
      {"components:\n" + good + row + "mw: .nan}\n", {"components row 2 (BAD), field mw: is not a finite number"}},
      {"components:\n" + good + row + "mw: 1, pc: -3}\n", {"components row 2 (BAD), field pc: must be positive, not -3"}},
      {"components:\n" + good + good, {"components row 2 (GOOD), field name: \"GOOD\" is already a row"}},
      {"components:\n" + good + "nrtl:\n  - {i: GOOD, j: NOPE, alpha: 0.3}\n",
       {"nrtl row 1 (GOOD-NOPE), field j: \"NOPE\" is no known component"}},
      {"components:\n" + good + "  - {name: water, mw: 18, psat: {a: 8, b: 1700, c: 230}, cpig: 33, hvap: 4e7}\n",
       {"components row 2 (water), field name:", "say replace: true"}},
      {"components:\n" + good + row + "mw: 1, mww: 2}\n", {"components row 2 (BAD): unknown field \"mww\""}},
      {"components:\n" + good + row + "mw: 1, psat: {a: 7, b: 1400, c: -100}}\n", {"components row 2 (BAD)", "is given twice"}},
      {"components:\n" + good + row + "mw: 1, mul: -1}\n", {"components row 2 (BAD), field mul: must be positive"}},
      {"components:\n" + good + "  - [GOOD2, 50]\n", {"components row 2: must be a map of fields"}},
      {"components: [ {name: GOOD, mw: 5\n", {"is not YAML"}},
      {"components:\n" + good + "other: 1\n", {"unknown field \"other\""}},
  };
  const size_t before = propcore::KnownComponents().size();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string path = File(c.text);
    const std::string message = ErrorOf([&] {
      try {
        LoadPropertiesFile(path);
      } catch (const HostError& e) {
        EXPECT_EQ(e.exit(), kExitFailed);
        throw;
      }
    });
    EXPECT_THAT(message, HasSubstr("properties file " + path));
    for (const std::string& part : c.parts) EXPECT_THAT(message, HasSubstr(part));
    EXPECT_EQ(propcore::FindComponent("GOOD"), nullptr);
    EXPECT_EQ(propcore::KnownComponents().size(), before);
  }
  EXPECT_THAT(ErrorOf([] { LoadPropertiesFile("/nonexistent/props.yaml"); }),
              HasSubstr("properties file /nonexistent/props.yaml: no such file"));
}

}  // namespace
