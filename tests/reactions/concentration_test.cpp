// Concentrations on each basis, solved by the host in the test unit: the
// converter of the one concentration type receives its phase's state from the
// copier and gives CONC; the expected values are worked by hand or are the
// property data's own.
#include <gmock/gmock.h>

#include "support_fixture.h"

namespace {

constexpr double kMwWater = 18.015;
constexpr double kMwEthanol = 46.069;

struct BasisCase {
  const char* name;
  std::string phase, basis;
  std::vector<std::string> components;
  std::vector<std::string> state;  // fixed values of the reaction model and the configuration model
  std::vector<std::pair<std::string, double>> conc;  // expected CONC by component
  double tol;                                        // relative
};

class ConcentrationTest : public SupportTest {};

TEST_F(ConcentrationTest, EachBasisGivesTheConcentrationOfItsDefinition) {
  const double mwMix = 0.5 * kMwWater + 0.5 * kMwEthanol;
  const BasisCase cases[] = {
      {"partial pressure is Z P in N/m2", "Liquid", "Partial pressure", {"WATER", "ETHANOL"},
       {FixedSetting("RXN[1].P", 2), FixedSetting("RXN[1].Z[Liquid,WATER]", 0.25), FixedSetting("RXN[1].Z[Liquid,ETHANOL]", 0.75)},
       {{"WATER", 50000}, {"ETHANOL", 150000}}, 1e-12},
      {"molarity is Z RHO", "Liquid", "Molarity", {"WATER", "ETHANOL"},
       {FixedSetting("RXN[1].RHO[Liquid]", 20), FixedSetting("RXN[1].Z[Liquid,WATER]", 0.25),
        FixedSetting("RXN[1].Z[Liquid,ETHANOL]", 0.75)},
       {{"WATER", 5}, {"ETHANOL", 15}}, 1e-12},
      {"mass fraction weighs Z by the molar weights", "Liquid", "mass FRACTION", {"WATER", "ETHANOL"},
       {FixedSetting("RXN[1].Z[Liquid,WATER]", 0.5), FixedSetting("RXN[1].Z[Liquid,ETHANOL]", 0.5),
        FixedSetting("RXN[1].MW[Liquid]", mwMix), FixedSetting("IRXNCFGMODEL[1].MWS[WATER]", kMwWater),
        FixedSetting("IRXNCFGMODEL[1].MWS[ETHANOL]", kMwEthanol)},
       {{"WATER", 0.28112}, {"ETHANOL", 0.71888}}, 2e-5},
      {"molality is mol per kg of water", "Liquid", "Molality", {"WATER", "ETHANOL"},
       {FixedSetting("RXN[1].Z[Liquid,WATER]", 0.9), FixedSetting("RXN[1].Z[Liquid,ETHANOL]", 0.1),
        FixedSetting("IRXNCFGMODEL[1].MWS[WATER]", kMwWater)},
       {{"ETHANOL", 6.1677}, {"WATER", 55.509}}, 2e-5},
      {"molality without water falls back to molarity", "Liquid", "Molality", {"WATER", "ETHANOL"},
       // The branch in force is the start's: the converter starts without water.
       {FixedSetting("RXN[1].Z[Liquid,WATER]", 0), FixedSetting("RXN[1].Z[Liquid,ETHANOL]", 1), FixedSetting("RXN[1].RHO[Liquid]", 17),
        FixedSetting("IRXNCFGMODEL[1].MWS[WATER]", kMwWater), "RXN[1].DRVFORCE[1].Z[WATER]=0"},
       {{"ETHANOL", 17}, {"WATER", 0}}, 1e-12},
      {"activity of an ideal vapour at twice the reference pressure and half its fraction", "Vapor", "Activity",
       {"METHANOL", "ETHANOL"},
       {FixedSetting("RXN[1].P", 2.0265), FixedSetting("RXN[1].T", 120), FixedSetting("RXN[1].Z[Vapor,METHANOL]", 0.5),
        FixedSetting("RXN[1].Z[Vapor,ETHANOL]", 0.5)},
       {{"METHANOL", 1}, {"ETHANOL", 1}}, 1e-9},
      // The vapour pressure of methanol at 25 C, 16.9 kPa (127 mmHg).
      {"fugacity of a pure liquid is its vapour pressure", "Liquid", "Fugacity", {"METHANOL"},
       {FixedSetting("RXN[1].P", 1), FixedSetting("RXN[1].T", 25), FixedSetting("RXN[1].Z[Liquid,METHANOL]", 1)},
       {{"METHANOL", 16900}}, 0.01},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Unit(OneReaction(c.phase, c.basis) + Mixture(c.phase, c.components) + c.state, c.components);
    EXPECT_LT(Solve(), 1e-8);
    QL_MF2CONC& d = rxn().DRVFORCE.Find(1);
    for (const auto& [comp, value] : c.conc)
      EXPECT_NEAR(d.CONC.Find(comp).v(), value, c.tol * std::max(1.0, value)) << comp;
  }
}

TEST_F(ConcentrationTest, ABasisThatNoEquationsServeFailsTheBuildNamingIt) {
  struct Refusal {
    std::string basis;
    std::vector<std::string> components;
    std::string message;
  };
  const Refusal cases[] = {
      {"Molar ratio", {"WATER", "ETHANOL"}, "CBASIS \"Molar ratio\""},
      {"Molality", {"METHANOL", "ETHANOL"}, "water component Water (WATERID)"},
      {"Molal gamma", {"METHANOL", "ETHANOL"}, "water component Water (WATERID)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.basis);
    Unit(OneReaction("Liquid", c.basis) + Mixture("Liquid", c.components), c.components);
    try {
      session_->CompileEquations();
      ADD_FAILURE() << "the build went through";
    } catch (const std::exception& e) {
      EXPECT_THAT(e.what(), ::testing::HasSubstr(c.message));
    }
  }
}

}  // namespace
