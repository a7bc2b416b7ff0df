// Equilibrium constants, heats of reaction, total activities and adsorption
// expressions solved by the host in the test unit, against hand values and
// published property data.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "support_fixture.h"

namespace {

std::string Num(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

class EquilibriumTest : public SupportTest {
 protected:
  // One equilibrium reaction R1 in the phase over the components, its
  // constant computed by the reaction model's EQUILCALC at T.
  void KeqUnit(const std::string& phase, double t, const std::vector<std::pair<std::string, double>>& coefs,
               const std::vector<std::string>& more, const std::vector<std::string>& components) {
    std::vector<std::string> s = OneReaction(phase, "Molarity") + Mixture(phase, components);
    s.push_back("IRXNCFG.ACTIVECLS[1]=Equil");
    s.push_back("RXN[1].IRXN=R1");
    s.push_back(FixedSetting("RXN[1].T", t));
    for (auto& x : Stoichiometry(phase, coefs)) s.push_back(x);
    s.insert(s.end(), more.begin(), more.end());
    Unit(s, components);
  }
  // KeqUnit, solved.
  void Keq(const std::string& phase, double t, const std::vector<std::pair<std::string, double>>& coefs,
           const std::vector<std::string>& more, const std::vector<std::string>& components) {
    KeqUnit(phase, t, coefs, more, components);
    EXPECT_LT(Solve(), 1e-8);
  }
  double lnK() { return rxn().LNKEQ.Find("R1").v(); }
  double K() { return rxn().KEQ.Find("R1").v(); }
};

TEST_F(EquilibriumTest, CorrelationGivesTheConstantWithinItsBounds) {
  struct Row {
    const char* name;
    double a, b, t;
    double lnk, k;
    double start;  // of LNKEQ, with KEQ its exponential: near the bounds, exp is far from linear
  };
  const Row rows[] = {
      {"A = ln 4", std::log(4.0), 0, 25, std::log(4.0), 4, 1},
      {"B / TK at 100 C", 0, -1000, 100, -1000 / 373.15, std::exp(-1000 / 373.15), 1},
      {"held at 35 above", 40, 0, 25, 35, 1e15, 34.99},
      {"held at -35 below", -40, 0, 25, -35, std::exp(-35.0), -34.99},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Keq("Liquid", r.t, {{"A", -1}, {"B", 1}},
        {"IRXNCFG.RXNPARAM[R1].KEQCOEF[1,1]=" + Num(r.a), "IRXNCFG.RXNPARAM[R1].KEQCOEF[1,2]=" + Num(r.b), "RXN[1].LNKEQ[R1]=" + Num(r.start),
         "RXN[1].KEQ[R1]=" + Num(std::min(std::exp(r.start), 1e15))},
        {"A", "B"});
    EXPECT_NEAR(lnK(), r.lnk, 1e-6);
    EXPECT_NEAR(K(), r.k, 1e-6 * r.k);
  }
  EXPECT_NEAR(-1000 / 373.15, -2.67989, 1e-5);
}

// Methanol to ethanol in the gas at 25 C: the Gibbs energies of formation of
// the gases, -162.24 and -167.85 kJ/mol, give ln K = 5610 / (R 298.15).
TEST_F(EquilibriumTest, IdealGasRouteUsesTheGibbsEnergiesOfFormation) {
  Keq("Vapor", 25, {{"METHANOL", -1}, {"ETHANOL", 1}},
      {"IRXNCFG.RXNPARAM[R1].KEQMETHOD=Rigorous", "IRXNCFG.RXNPARAM[R1].HASIONS=No"}, {"METHANOL", "ETHANOL"});
  EXPECT_NEAR(lnK(), 2.2631, 1e-4);
  EXPECT_NEAR(K(), 9.613, 1e-3);
}

TEST_F(EquilibriumTest, ElectrolyteRouteTiesTheLogarithmToTheRoutinesConstant) {
  Keq("Liquid", 25, {{"METHANOL", -1}, {"ETHANOL", 1}},
      {"IRXNCFG.RXNPARAM[R1].KEQMETHOD=rigorous", "IRXNCFG.RXNPARAM[R1].HASIONS=Yes"}, {"METHANOL", "ETHANOL"});
  EXPECT_GT(K(), 0);
  EXPECT_NEAR(lnK(), std::log(K()), 1e-9);
  QL_CALCKEQ& e = rxn().EQUILCALC.Find(1);
  EXPECT_EQ(e.STOIC_COEF.Find("METHANOL").v(), -1);
  EXPECT_EQ(e.STOIC_COEF.Find("ETHANOL").v(), 1);
}

// A constant that would not be finite and positive (ln K beyond the range of
// a double either way) is the routine's failure, not a value: the solve stops
// at the start naming the procedure equation and the routine's flag, 93 (a
// result that would not be finite), as the caller's status -1093.
TEST_F(EquilibriumTest, ElectrolyteConstantOutsideTheDoublesFailsThroughTheRoutinesFlag) {
  struct Row {
    const char* name;
    double ethanol;  // ln K = -sum nu_i (G_i / RT + ln Psat_i), about 70 nu_ETHANOL
  };
  const Row rows[] = {{"K infinite", 1e307}, {"K zero", -1e307}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    // The coefficient handed to the routine starts there, within bounds
    // widened to hold it.
    const std::string nu = "RXN[1].EQUILCALC[1].STOIC_COEF[ETHANOL]";
    KeqUnit("Liquid", 25, {{"METHANOL", -1}, {"ETHANOL", 1}},
            {"IRXNCFG.RXNPARAM[R1].KEQMETHOD=Rigorous", "IRXNCFG.RXNPARAM[R1].HASIONS=Yes", nu + ".LOWER=-1e308",
             nu + ".UPPER=1e308", nu + "=" + Num(r.ethanol)},
            {"METHANOL", "ETHANOL"});
    tape_ = session_->CompileEquations();
    EquationSystem sys(tape_, SystemMode::Start);
    std::vector<double> x(static_cast<size_t>(sys.Cols()));
    sys.ReadUnknowns(x.data(), nullptr);
    const std::string error = ErrorText([&] { SolveWithPasses(sys, 0.0, x, nullptr); });
    EXPECT_THAT(error, ::testing::HasSubstr("LnKeqTermRigElec"));
    EXPECT_THAT(error, ::testing::HasSubstr("failed with status -1093"));
  }
}

class HeatOfReactionTest : public SupportTest {};

// A -> B with CPMC 2 and 2.5 kJ/kg/K and MW 50 from 25 to 75 C:
// HREAC = 2 * 50 * 50 kJ/kmol = 0.005 GJ/kmol, HPROD = 0.00625 GJ/kmol.
TEST_F(HeatOfReactionTest, SimpleOptionAddsTheSensibleHeatsToTheSpecifiedValue) {
  std::vector<std::string> s = OneReaction("Liquid", "Molarity") + Mixture("Liquid", {"A", "B"});
  for (auto& x : Stoichiometry("Liquid", {{"A", -1}, {"B", 1}})) s.push_back(x);
  for (const char* x : {"IRXNCFG.PROPOPTION=Simple", "IRXNCFG.CALCHEATOFREACTION=Yes",
                        "IRXNCFG.RXNPARAM[R1].DHRXNREF=-0.05", "IRXNCFGMODEL[1].CPMC[A]=2",
                        "IRXNCFGMODEL[1].CPMC[B]=2.5"})
    s.push_back(x);
  for (auto& x : {FixedSetting("IRXNCFGMODEL[1].MWS[A]", 50), FixedSetting("IRXNCFGMODEL[1].MWS[B]", 50),
                  FixedSetting("IRXNCFGMODEL[1].T", 75)})
    s.push_back(x);
  for (const char* x : {"IRXNCFGMODEL[1].CALCDHRXN[1].SUMREAC[R1]=-1", "IRXNCFGMODEL[1].CALCDHRXN[1].SUMPROD[R1]=1"})
    s.push_back(x);
  Unit(s, {"A", "B"});
  EXPECT_LT(Solve(), 1e-10);
  QL_CALCDHRXN& d = cm().CALCDHRXN.Find(1);
  EXPECT_STREQ(d.PROPOPTION.v(), "Simple");
  EXPECT_NEAR(d.HREAC.Find("R1").v(), 0.005, 1e-12);
  EXPECT_NEAR(d.HPROD.Find("R1").v(), 0.00625, 1e-12);
  EXPECT_NEAR(d.DHPROP.Find("R1").v(), 0.00125, 1e-12);
  EXPECT_NEAR(cm().HREACTION.Find("R1").v(), -0.04875, 1e-12);
  EXPECT_NEAR(cm().DHRXNREF.Find("R1").v(), -0.05, 1e-12);
  EXPECT_EQ(cm().DHRXNCORR.Find("R1").v(), 0);
  EXPECT_EQ(cm().DHRXNCORRPHASE.Find("Liquid", "R1").v(), 0);
}

// Methanol to ethanol in the vapour at 25 C: the formation enthalpies,
// -200.94 and -234.95 kJ/mol, give DHPROP = -0.03401 GJ/kmol.
TEST_F(HeatOfReactionTest, UserSpecifiedValueLeavesItsDifferenceInTheReactionsPhase) {
  std::vector<std::string> s = OneReaction("Vapor", "Molarity") + Mixture("Vapor", {"METHANOL", "ETHANOL"}) +
                               Mixture("Liquid", {"METHANOL", "ETHANOL"});
  for (auto& x : Stoichiometry("Vapor", {{"METHANOL", -1}, {"ETHANOL", 1}})) s.push_back(x);
  // A second reaction in the liquid makes a second active phase.
  for (const char* x :
       {"IRXNCFG.RXNSET=R1,R2", "IRXNCFG.RXNLIST[2]=R2", "IRXNCFG.RXNCLS[R2,1]=1", "IRXNCFG.RXNCLS[R2,2]=1",
        "IRXNCFG.RXNPARAM[R2].PHASE=Liquid", "IRXNCFG.RXNPARAM[R2].REACTANTS=ETHANOL",
        "IRXNCFG.RXNPARAM[R2].PRODUCTS=METHANOL", "IRXNCFG.CSTOICH[Liquid,ETHANOL].ACTIVERXN=R2",
        "IRXNCFG.CSTOICH[Liquid,ETHANOL].COEF[R2]=-1", "IRXNCFG.CSTOICH[Liquid,METHANOL].ACTIVERXN=R2",
        "IRXNCFG.CSTOICH[Liquid,METHANOL].COEF[R2]=1", "IRXNCFG.CALCHEATOFREACTION=Yes",
        "IRXNCFG.RXNPARAM[R1].DHOPT=User-Specified", "IRXNCFG.RXNPARAM[R1].DHRXNREF=-0.030",
        "IRXNCFG.RXNPARAM[R1].PHASE_DH=Vapor", "IRXNCFGMODEL[1].CALCDHRXN[1].SUMREAC[R1]=-1",
        "IRXNCFGMODEL[1].CALCDHRXN[1].SUMPROD[R1]=1", "IRXNCFGMODEL[1].CALCDHRXN[1].SUMREAC[R2]=-1",
        "IRXNCFGMODEL[1].CALCDHRXN[1].SUMPROD[R2]=1"})
    s.push_back(x);
  Unit(s, {"METHANOL", "ETHANOL"});
  EXPECT_LT(Solve(), 1e-9);
  QL_CALCDHRXN& d = cm().CALCDHRXN.Find(1);
  EXPECT_NEAR(d.DHPROP.Find("R1").v(), -0.03401, 1e-5);
  EXPECT_NEAR(cm().DHRXNREF.Find("R1").v(), -0.030, 1e-12);
  EXPECT_NEAR(cm().DHRXNCORR.Find("R1").v(), -0.00401, 1e-5);
  EXPECT_NEAR(cm().DHRXNCORRPHASE.Find("Vapor", "R1").v(), -0.00401, 1e-5);
  EXPECT_EQ(cm().DHRXNCORRPHASE.Find("Liquid", "R1").v(), 0);
}

class ActivityTest : public SupportTest {};

TEST_F(ActivityTest, TotalActivityIsTheProductOfTheActiveClasses) {
  std::vector<std::string> s = OneReaction("Liquid", "Molarity") + Mixture("Liquid", {"A", "B"});
  for (const char* x : {"IRXNCFG.RXNACTDEF=CAT,POISON,SPARE", "IRXNCFG.ACTIVEACT[R1]=CAT,POISON",
                        "IRXNCFG.RXNACT[CAT]=0.5", "IRXNCFG.RXNACT[POISON]=0.8", "IRXNCFG.RXNACT[SPARE]=0.1"})
    s.push_back(x);
  Unit(s, {"A", "B"});
  EXPECT_LT(Solve(), 1e-12);
  EXPECT_NEAR(cm().TOTALACT.Find("R1").v(), 0.4, 1e-14);
}

}  // namespace
