// The adsorption expression of a generalised-LHHW subclass, solved by the
// host in the test unit's class node, against hand values.
#include <gmock/gmock.h>

#include <cmath>

#include "support_fixture.h"

namespace {

class AdsorptionTest : public SupportTest {
 protected:
  // A generalised-LHHW class of one subclass in the liquid on the basis,
  // with the subclass settings (paths below its record) and the reaction
  // model's state over A and B.
  void Subclass(const std::string& basis, const std::vector<std::string>& sub, const std::vector<std::string>& more) {
    std::vector<std::string> s = OneReaction("Liquid", basis) + Mixture("Liquid", {"A", "B"});
    for (const char* x : {"IRXNCFG.ACTIVECLS[1]=GLHHW", "IRXNCFG.CLSPARAM[1].NSUBCLS=1",
                          "IRXNCFG.CLSPARAM[1].GLHHW[1].PHASE=Liquid"})
      s.push_back(x);
    s.push_back("IRXNCFG.CLSPARAM[1].GLHHW[1].CBASIS=" + basis);
    for (const auto& x : sub) s.push_back("IRXNCFG.CLSPARAM[1].GLHHW[1]." + x);
    Unit(s + more, {"A", "B"});
    EXPECT_LT(Solve(), 1e-9);
  }
  QL_GLHHWCLSDIST& dist() { return rxn().CLSDIST.Find(1).GLHHW.Find(1); }
};

// One term of A with exponent 1, power 2, all coefficients 0: the expression
// is (p_A)^2 / ADSSCALE, ADSSCALE being its value at 1 bar in N/sqm.
TEST_F(AdsorptionTest, PartialPressureInNewtonPerSquareMetreIsScaledByItsValueAtOneBar) {
  const std::vector<std::string> term = {"NADSTERM=1", "ADSPARAM[1].ACTIVECOMPS=A", "ADSPARAM[1].EXPONENT[A]=1",
                                         "ADS_POWER=2"};
  Subclass("Partial pressure", term + std::vector<std::string>{"PRESUNIT=N/sqm"},
           {FixedSetting("RXN[1].Z[Liquid,A]", 1), FixedSetting("RXN[1].Z[Liquid,B]", 0)});
  EXPECT_EQ(dist().ADSSCALE.v(), 1e10);
  EXPECT_NEAR(dist().CONCUSER.Find("A").v(), 1e5, 1e-6);
  EXPECT_NEAR(dist().ADSEXPRESS.v(), 1, 1e-12);
  EXPECT_TRUE(IsFixed(dist().ADSCOMPDRVFORCETERM.Find(1, "B")));
  EXPECT_FALSE(IsFixed(dist().ADSCOMPDRVFORCETERM.Find(1, "A")));

  Subclass("Partial pressure", term + std::vector<std::string>{"PRESUNIT=bar"},
           {FixedSetting("RXN[1].Z[Liquid,A]", 1), FixedSetting("RXN[1].Z[Liquid,B]", 0)});
  EXPECT_EQ(dist().ADSSCALE.v(), 1);
  EXPECT_NEAR(dist().CONCUSER.Find("A").v(), 1, 1e-12);
  EXPECT_NEAR(dist().ADSEXPRESS.v(), 1, 1e-12);
}

// A first term without components (its product is 1) and a second of A with
// K = 0.5: (1 + 0.5 * 2)^2 = 4, by the explicit power and by the procedure.
TEST_F(AdsorptionTest, TermsAddUnderThePowerByEitherPowerMethod) {
  for (const char* method : {"Standard", "Procedure"}) {
    SCOPED_TRACE(method);
    Subclass("Molarity",
             {"NADSTERM=2", "ADSPARAM[2].ACTIVECOMPS=A", "ADSPARAM[2].EXPONENT[A]=1", "ADS_POWER=2",
              "KADSCOEF[2,1]=" + std::to_string(std::log(0.5))},
             {std::string("IRXNCFG.POWMETHOD=") + method, FixedSetting("RXN[1].Z[Liquid,A]", 0.1),
              FixedSetting("RXN[1].RHO[Liquid]", 20)});
    EXPECT_NEAR(dist().CONCUSER.Find("A").v(), 2, 1e-12);
    EXPECT_NEAR(dist().ADSEXPRESS.v(), 4, 4e-6);
    EXPECT_EQ(dist().ADSSCALE.v(), 1);
  }
}

TEST_F(AdsorptionTest, AdsorptionConstantFollowsItsTemperatureLaw) {
  Subclass("Molarity",
           {"NADSTERM=1", "ADSPARAM[1].ACTIVECOMPS=A", "ADSPARAM[1].EXPONENT[A]=1", "ADS_POWER=1",
            "KADSCOEF[1,1]=1.5", "KADSCOEF[1,2]=-300"},
           {});
  EXPECT_NEAR(dist().LNKADS.Find(1).v(), 1.5 - 300 / 298.15, 1e-12);
  EXPECT_NEAR(dist().KADS.Find(1).v(), std::exp(1.5 - 300 / 298.15), 1e-12);
}

TEST_F(AdsorptionTest, AClassWithoutAMatchingConcentrationTypeFailsTheBuildNamingIt) {
  std::vector<std::string> s = OneReaction("Liquid", "Molarity") + Mixture("Liquid", {"A", "B"});
  for (const char* x : {"IRXNCFG.ACTIVECLS[1]=GLHHW", "IRXNCFG.CLSPARAM[1].NSUBCLS=1",
                        "IRXNCFG.CLSPARAM[1].GLHHW[1].PHASE=Liquid", "IRXNCFG.CLSPARAM[1].GLHHW[1].CBASIS=Molality"})
    s.push_back(x);
  Unit(s, {"A", "B"});
  EXPECT_THAT(ErrorText([&] { session_->CompileEquations(); }),
              ::testing::HasSubstr("1 subclass 1: no concentration type of CFG has phase \"Liquid\" and basis "
                                   "\"Molality\""));
}

}  // namespace
