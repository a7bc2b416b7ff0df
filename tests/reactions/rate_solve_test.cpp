// Reaction rates solved and integrated in the holdup unit against closed
// forms: first-order decay, relaxation to equilibrium, the catalyst basis,
// adsorption-limited rates and the reaction model's generation rates.
#include <gmock/gmock.h>

#include <dlfcn.h>

#include <cmath>

#include "rate_fixture.h"

namespace {

std::string Num(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

const std::string kR1 = "IRXNCFG.RXNPARAM[R1].";

// A -> B, first order in A, in kmol/cum-hr with k = 0.1 /h.
std::vector<std::string> FirstOrder(const std::string& cls) {
  return LiquidReaction(cls, {{"A", -1}, {"B", 1}}) +
         std::vector<std::string>{kR1 + "ACTIVECOMPS=A", kR1 + "EXPONENT[A]=1", kR1 + "PRE_EXP=0.1",
                                  kR1 + "RATEUNITVOL=kmol/cum-hr"};
}

// C_A / C_A0 over the run, and the run's end values left in the unit.
class DecayTest : public RateTest {
 protected:
  Profile ExpectDecay(const std::vector<std::string>& settings, double c0,
                      const std::function<double(double)>& ratio, double until) {
    Unit(settings, {"A", "B"});
    Profile p = Run(until, 1.0);
    EXPECT_FALSE(p.times.empty());
    for (double t : p.times) EXPECT_NEAR(p.at(t, "N[A]") / c0, ratio(t), 2e-5) << "t = " << t;
    return p;
  }
};

TEST_F(DecayTest, APowerLawReactionDecaysAsItsClosedForm) {
  // RATE 0.2 at C_A 2 (the unit's factor 0.00027777778 is 1/3600 within 1e-8).
  Unit(FirstOrder("PowerLaw") + Holdup({{"A", 2}, {"B", 8}}), {"A", "B"});
  EXPECT_LT(Solve(), 1e-9);
  EXPECT_NEAR(rxn().RATE.Find("R1").v(), 0.2, 1e-8);
  EXPECT_NEAR(rxn().COMPRATE.Find("Liquid", "A").v(), -0.2, 1e-8);
  EXPECT_NEAR(rxn().COMPRATE.Find("Liquid", "B").v(), 0.2, 1e-8);
  // C_A / C_A0 = exp(-0.1 t): 0.90484 at 1 h, 0.60653 at 5 h, 0.36788 at 10 h.
  Profile p = ExpectDecay(FirstOrder("PowerLaw") + Holdup({{"A", 2}, {"B", 8}}), 2,
                          [](double t) { return std::exp(-0.1 * t); }, 10);
  EXPECT_NEAR(p.at(1, "N[A]") / 2, 0.90484, 2e-5);
  EXPECT_NEAR(p.at(5, "N[A]") / 2, 0.60653, 2e-5);
  EXPECT_NEAR(p.at(10, "N[A]") / 2, 0.36788, 2e-5);
}

// A <-> B with KEQ 4 from C_A0 = 10: C_A / C0 = 0.2 + 0.8 exp(-0.125 t),
// 0.42920 at 10 h, whether the reverse constant comes from the equilibrium
// constant or from user coefficients with the same ratio.
TEST_F(DecayTest, AReversibleReactionRelaxesToItsEquilibrium) {
  const std::vector<std::string> reversible = FirstOrder("PowerLaw") +
                                              std::vector<std::string>{kR1 + "REVERSIBLE=Yes"} +
                                              Holdup({{"A", 10}, {"B", 0}});
  struct Row {
    const char* name;
    std::vector<std::string> settings;
  };
  const Row rows[] = {
      {"automatic", {kR1 + "KEQCOEF[1,1]=" + Num(std::log(4.0))}},
      {"user-specified",
       {kR1 + "REVPARAMCALC=User-Specified", kR1 + "POWERLAW[1].AF=0", kR1 + "POWERLAW[1].AR=" + Num(std::log(0.25)),
        kR1 + "EXPONENTREV[A]=0", kR1 + "EXPONENTREV[B]=1"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Profile p = ExpectDecay(reversible + r.settings, 10, [](double t) { return 0.2 + 0.8 * std::exp(-0.125 * t); }, 10);
    EXPECT_NEAR(p.at(10, "N[A]") / 10, 0.42920, 2e-5);
  }
  // Long after, B / A is the equilibrium constant.
  Unit(reversible + rows[0].settings, {"A", "B"});
  Run(200, 50);
  EXPECT_NEAR(unit().N.Find("B").v() / unit().N.Find("A").v(), 4, 1e-4);
  EXPECT_NEAR(rxn().KEQ.Find("R1").v(), 4, 1e-9);
}

// On the catalyst basis: (1 - 0.4) * 2000 kg/m3 * 1e-4 /h = 0.12 /h of decay,
// whatever the holdup, as RATE * HOLDUP is the rate per reacting volume.
TEST_F(DecayTest, ACatalystRateDecaysByItsCatalystFactorWhateverTheHoldup) {
  for (double holdup : {1.0, 0.5}) {
    SCOPED_TRACE(holdup);
    Profile p = ExpectDecay(
        FirstOrder("PowerLaw") + Holdup({{"A", 2}, {"B", 8}}) +
            std::vector<std::string>{kR1 + "RBASIS=Cat-Wt", kR1 + "RATEUNITCATWT=kmol/kg-hr", kR1 + "PRE_EXP=1e-4",
                                     FixedSetting("IRXNCFGMODEL[1].BEDVOIDAGE", 0.4),
                                     FixedSetting("IRXNCFGMODEL[1].CATDENSITY", 2000),
                                     FixedSetting("IRXNMODEL[1].HOLDUP[Liquid]", holdup)},
        2, [](double t) { return std::exp(-0.12 * t); }, 10);
    EXPECT_NEAR(p.at(10, "N[A]") / 2, 0.30119, 2e-5);
  }
}

TEST_F(DecayTest, ACustomRateWithItsFactorAtOneDecaysAsThePowerLaw) {
  Profile p = ExpectDecay(FirstOrder("Custom") + Holdup({{"A", 2}, {"B", 8}}), 2,
                          [](double t) { return std::exp(-0.1 * t); }, 10);
  EXPECT_NEAR(p.at(5, "N[A]") / 2, 0.60653, 2e-5);
  EXPECT_EQ(dist().CUSTOM.Find(1).CUSTOMTERM.v(), 1);
}

class RateValueTest : public RateTest {};

// Terms 1 (no component) and 0.5 C_A under the power 2, k 0.1:
// RATE = 0.1 * 2 / (1 + 0.5 * 2)^2 = 0.05 at C_A 2.
TEST_F(RateValueTest, AnLhhwRateIsDividedByItsAdsorptionExpression) {
  const std::string lp = kR1 + "LHHW[1].";
  Unit(FirstOrder("LHHW") + Holdup({{"A", 2}, {"B", 8}}) +
           std::vector<std::string>{lp + "NADSTERM=2", lp + "ADSPARAM[2].ACTIVECOMPS=A", lp + "ADSPARAM[2].EXPONENT[A]=1",
                                    lp + "ADS_POWER=2", lp + "KADSCOEF[2,1]=" + Num(std::log(0.5))},
       {"A", "B"});
  EXPECT_LT(Solve(), 1e-9);
  EXPECT_NEAR(rxn().RATE.Find("R1").v(), 0.05, 1e-9);
  EXPECT_NEAR(dist().LHHW.Find(1).ADSEXPRESS.v(), 4, 1e-9);
}

// A -> 2 B at RATE 1 (k 0.5, C_A 2) in a holdup fraction of 0.5: the
// generation rates are -0.5 and +1 times the total activity, and the heat
// correction of the phase carries the same factors.
TEST_F(RateValueTest, TheReactionModelScalesTheRatesByHoldupActivityAndStoichiometry) {
  struct Row {
    double activity;
    double compA, compB;
  };
  for (const Row& r : {Row{1, -0.5, 1}, Row{0.4, -0.2, 0.4}}) {
    SCOPED_TRACE(r.activity);
    Unit(LiquidReaction("PowerLaw", {{"A", -1}, {"B", 2}}) + Holdup({{"A", 2}, {"B", 8}}) +
             std::vector<std::string>{kR1 + "ACTIVECOMPS=A", kR1 + "PRE_EXP=0.5", kR1 + "RATEUNITVOL=kmol/cum-hr",
                                      FixedSetting("IRXNMODEL[1].HOLDUP[Liquid]", 0.5), "IRXNCFG.RXNACTDEF=CAT",
                                      "IRXNCFG.ACTIVEACT[R1]=CAT", "IRXNCFG.RXNACT[CAT]=" + Num(r.activity)},
         {"A", "B"});
    EXPECT_LT(Solve(), 1e-9);
    EXPECT_NEAR(rxn().RATE.Find("R1").v(), 1, 1e-8);
    EXPECT_NEAR(cm().TOTALACT.Find("R1").v(), r.activity, 1e-12);
    EXPECT_NEAR(rxn().COMPRATE.Find("Liquid", "A").v(), r.compA, 1e-8);
    EXPECT_NEAR(rxn().COMPRATE.Find("Liquid", "B").v(), r.compB, 1e-8);
    // "No": the corrections are zero.
    EXPECT_EQ(rxn().QRXNCORRPHASE.Find("Liquid").v(), 0);
    EXPECT_EQ(rxn().QRXNCORR.v(), 0);
  }
}

// The mean molar weight of water and ethanol at 0.5 / 0.5 from the
// published molar weights 18.015 and 46.069: 32.042.
TEST_F(RateValueTest, TheReactionModelGivesThePhasesMeanMolarWeight) {
  Unit(LiquidReaction("PowerLaw", {{"WATER", -1}, {"ETHANOL", 1}}) +
           Holdup({{"WATER", 5}, {"ETHANOL", 5}}) +
           std::vector<std::string>{kR1 + "ACTIVECOMPS=WATER", FixedSetting("IRXNCFGMODEL[1].MWS[WATER]", 18.015),
                                    FixedSetting("IRXNCFGMODEL[1].MWS[ETHANOL]", 46.069)},
       {"WATER", "ETHANOL"});
  EXPECT_LT(Solve(), 1e-9);
  EXPECT_NEAR(rxn().MW.Find("Liquid").v(), 32.042, 1e-9);
}

// The solution mode the stand-in routine reports, for the test's span.
class SolutionMode {
 public:
  explicit SolutionMode(double mode) {
    lib_ = dlopen((QL_ProcedureLibraryDirectory() + "/libfabrel.so").c_str(), RTLD_NOW);
    EXPECT_NE(lib_, nullptr);
    if (lib_) set_ = reinterpret_cast<void (*)(double)>(dlsym(lib_, "fabrel_set_solution_mode"));
    EXPECT_NE(set_, nullptr);
    if (set_) set_(mode);
  }
  ~SolutionMode() {
    if (set_) set_(0.0);
    if (lib_) dlclose(lib_);
  }
  SolutionMode(const SolutionMode&) = delete;
  SolutionMode& operator=(const SolutionMode&) = delete;

 private:
  void* lib_ = nullptr;
  void (*set_)(double) = nullptr;
};

// A <-> B with KEQ 4 and the class's rate factor 1000.
std::vector<std::string> Equilibrium() {
  return LiquidReaction("Equil", {{"A", -1}, {"B", 1}}) +
         std::vector<std::string>{kR1 + "KEQCOEF[1,1]=" + Num(std::log(4.0))};
}

TEST_F(RateValueTest, AnEquilibriumRateRelaxesTheQuotientToTheConstant) {
  // Any mode but 1 keeps the relaxation rate: 1000 * (4 - C_B / C_A) / 4.
  {
    SolutionMode mode(0.0);
    Unit(Equilibrium() + Holdup({{"A", 5}, {"B", 5}}), {"A", "B"});
    EXPECT_LT(Solve(), 1e-8);
    EXPECT_NEAR(rxn().RATE.Find("R1").v(), 750, 1e-6);
    EXPECT_NEAR(dist().EQUIL.Find(1).CONCPROD.v(), 1, 1e-12);
    Run(1, 0.5);
    EXPECT_NEAR(unit().N.Find("B").v() / unit().N.Find("A").v(), 4, 1e-4);
  }
  // In mode 1 the equation is the equilibrium itself and the balances give
  // the rate: Z_A 0.2, Z_B 0.8 and RATE 0 in the closed holdup.
  SolutionMode mode(1.0);
  Unit(Equilibrium() + Holdup({{"A", 5}, {"B", 5}}) + std::vector<std::string>{"FORM=Steady"}, {"A", "B"});
  EXPECT_LT(Solve(), 1e-9);
  EXPECT_NEAR(rxn().Z.Find("Liquid", "A").v(), 0.2, 1e-9);
  EXPECT_NEAR(rxn().Z.Find("Liquid", "B").v(), 0.8, 1e-9);
  EXPECT_NEAR(dist().EQUIL.Find(1).CONCPROD.v(), 4, 1e-9);
  EXPECT_NEAR(rxn().KEQ.Find("R1").v(), 4, 1e-9);
  EXPECT_NEAR(rxn().RATE.Find("R1").v(), 0, 1e-9);
}

// p_A = 1 bar (half of 2 bar): k p_A / (1 + K_A p_A)^2 = 0.1 / 1.5^2, with
// k 0.1 and K_A 0.5 per bar in "bar" or 1e-6 and 5e-6 per N/m2 in "N/sqm";
// only the second scales its driving force (1e5) and adsorption (2.25).
TEST_F(RateValueTest, AnLhhwRateInPartialPressuresIsTheSameInEitherUnit) {
  struct Row {
    const char* unit;
    double k, ka, drvscale, adsscale;
  };
  const std::string lp = kR1 + "LHHW[1].";
  for (const Row& r : {Row{"bar", 0.1, 0.5, 1, 1}, Row{"N/sqm", 1e-6, 5e-6, 1e5, 2.25}}) {
    SCOPED_TRACE(r.unit);
    Unit(PhaseReaction("Vapor", "Partial pressure", "LHHW", {{"A", -1}, {"B", 1}}) +
             Holdup({{"A", 5}, {"B", 5}}, "Vapor") +
             std::vector<std::string>{kR1 + "ACTIVECOMPS=A", kR1 + "PRESUNIT=" + r.unit, kR1 + "PRE_EXP=" + Num(r.k),
                                      kR1 + "RATEUNITVOL=kmol/cum-hr", lp + "NADSTERM=2",
                                      lp + "ADSPARAM[2].ACTIVECOMPS=A", lp + "ADSPARAM[2].EXPONENT[A]=1",
                                      lp + "ADS_POWER=2", lp + "KADSCOEF[2,1]=" + Num(std::log(r.ka)),
                                      FixedSetting("IRXNMODEL[1].P", 2)},
         {"A", "B"});
    EXPECT_LT(Solve(), 1e-9);
    EXPECT_NEAR(rxn().RATE.Find("R1").v(), 0.1 / 2.25, 1e-9);
    EXPECT_NEAR(0.1 / 2.25, 0.044444, 1e-6);
    QL_LHHWRXNRATE& m = dist().LHHW.Find(1);
    EXPECT_NEAR(m.DRVSCALE.v(), r.drvscale, 1e-9 * r.drvscale);
    EXPECT_NEAR(m.ADSSCALE.v(), r.adsscale, 1e-12);
  }
}

// The generalised LHHW rate reads the adsorption expression of its class's
// subclass: on the data of the LHHW case, (1 + 0.5 * 2)^2 = 4 and the same
// 0.05. A second reaction of the subclass, A -> C with k 0.2, divides by the
// same expression: 0.2 * 2 / 4 = 0.1. Nothing starts the unknowns here: the
// class node's own start values must lead the solver to the answer.
TEST_F(RateValueTest, GeneralisedLhhwRatesShareTheirSubclasssAdsorption) {
  const std::string sub = "IRXNCFG.CLSPARAM[1].GLHHW[1].";
  const std::vector<std::string> subclass = {"IRXNCFG.CLSPARAM[1].NSUBCLS=1", sub + "PHASE=Liquid",
                                             sub + "CBASIS=Molarity", sub + "NADSTERM=2",
                                             sub + "ADSPARAM[2].ACTIVECOMPS=A", sub + "ADSPARAM[2].EXPONENT[A]=1",
                                             sub + "ADS_POWER=2", sub + "KADSCOEF[2,1]=" + Num(std::log(0.5))};
  Unit(FirstOrder("GLHHW") + subclass + Holdup({{"A", 2}, {"B", 8}}), {"A", "B"});
  EXPECT_LT(Solve(), 1e-9);
  EXPECT_NEAR(rxn().CLSDIST.Find(1).GLHHW.Find(1).ADSEXPRESS.v(), 4, 1e-9);
  EXPECT_NEAR(rxn().RATE.Find("R1").v(), 0.05, 1e-9);

  const std::string r2 = "IRXNCFG.RXNPARAM[R2].";
  Unit(FirstOrder("GLHHW") + subclass +
           std::vector<std::string>{"IRXNCFG.RXNSET=R1,R2", "IRXNCFG.RXNLIST[2]=R2", "IRXNCFG.RXNCLS[R2,1]=1",
                                    "IRXNCFG.RXNCLS[R2,2]=1", "IRXNCFG.RXNCONCTYPE[R2]=1", r2 + "PHASE=Liquid",
                                    r2 + "CBASIS=Molarity", r2 + "ACTIVECOMPS=A", r2 + "EXPONENT[A]=1",
                                    r2 + "PRE_EXP=0.2", r2 + "RATEUNITVOL=kmol/cum-hr", r2 + "REACTANTS=A",
                                    r2 + "PRODUCTS=C", "IRXNCFG.CSTOICH[Liquid,A].ACTIVERXN=R1,R2",
                                    "IRXNCFG.CSTOICH[Liquid,A].COEF[R2]=-1", "IRXNCFG.CSTOICH[Liquid,C].ACTIVERXN=R2",
                                    "IRXNCFG.CSTOICH[Liquid,C].COEF[R2]=1"} +
           Holdup({{"A", 2}, {"B", 6}, {"C", 2}}),
       {"A", "B", "C"});
  EXPECT_LT(Solve(), 1e-9);
  EXPECT_NEAR(rxn().CLSDIST.Find(1).GLHHW.Find(1).ADSEXPRESS.v(), 4, 1e-9);
  EXPECT_NEAR(rxn().RATE.Find("R1").v(), 0.05, 1e-8);
  EXPECT_NEAR(rxn().RATE.Find("R2").v(), 0.1, 1e-8);
  EXPECT_NEAR(rxn().COMPRATE.Find("Liquid", "A").v(), -0.15, 1e-8);
}

// CALCULATEPP: PARTIALPRESSURE = Y P, 0.3 of 2 bar is 0.6 bar. CALCULATEPSAT:
// water at 25 C, published 3.169 kPa, within 0.5 %.
TEST_F(RateValueTest, ACustomRateComputesTheQuantitiesItsFlagsAskFor) {
  const std::string cp = kR1 + "CUSTOM[1].";
  const std::string m = "IRXNMODEL[1].RXNDIST[R1].CUSTOM[1].";
  Unit(FirstOrder("Custom") + Holdup({{"A", 2}, {"B", 8}}) +
           std::vector<std::string>{cp + "CALCULATEPP=true", FixedSetting("IRXNMODEL[1].P", 2),
                                    FixedSetting(m + "Y[A]", 0.3), FixedSetting(m + "Y[B]", 0.7)},
       {"A", "B"});
  EXPECT_LT(Solve(), 1e-9);
  QL_CUSTOMRXNRATE& c = dist().CUSTOM.Find(1);
  EXPECT_NEAR(c.PARTIALPRESSURE.Find("A").v(), 0.6, 1e-12);
  EXPECT_NEAR(c.PARTIALPRESSURE.Find("B").v(), 1.4, 1e-12);

  Unit(LiquidReaction("Custom", {{"WATER", -1}, {"ETHANOL", 1}}) + Holdup({{"WATER", 2}, {"ETHANOL", 8}}) +
           std::vector<std::string>{kR1 + "ACTIVECOMPS=WATER", kR1 + "PRE_EXP=0.1", kR1 + "RATEUNITVOL=kmol/cum-hr",
                                    cp + "CALCULATEPSAT=true"},
       {"WATER", "ETHANOL"});
  EXPECT_LT(Solve(), 1e-9);
  EXPECT_NEAR(dist().CUSTOM.Find(1).PSAT.Find("WATER").v(), 0.03169, 0.005 * 0.03169);
}

// With the heat of reaction calculated, the phase's correction carries the
// holdup, the homotopy fraction and the total activity as the generation
// rates do. Methanol to ethanol with the user's -0.030 GJ/kmol: the published
// vapour formation enthalpies, -200.94 and -234.95 kJ/mol, leave a correction
// of -0.03401 + 0.030 = -0.00401 GJ/kmol in the reaction's phase, and at
// RATE 1, HOLDUP 0.5 and TOTALACT 0.4 the phase takes 0.2 of it, -0.000802
// GJ/m3/hr; the total is the sum of the phases.
TEST_F(RateValueTest, TheHeatCorrectionCarriesTheFactorsOfTheGenerationRates) {
  Unit(LiquidReaction("PowerLaw", {{"METHANOL", -1}, {"ETHANOL", 1}}) + Holdup({{"METHANOL", 2}, {"ETHANOL", 8}}) +
           std::vector<std::string>{kR1 + "ACTIVECOMPS=METHANOL", kR1 + "PRE_EXP=0.5", kR1 + "RATEUNITVOL=kmol/cum-hr",
                                    FixedSetting("IRXNMODEL[1].HOLDUP[Liquid]", 0.5), "IRXNCFG.RXNACTDEF=CAT",
                                    "IRXNCFG.ACTIVEACT[R1]=CAT", "IRXNCFG.RXNACT[CAT]=0.4",
                                    "IRXNCFG.CALCHEATOFREACTION=Yes", kR1 + "DHOPT=User-Specified",
                                    kR1 + "DHRXNREF=-0.030", kR1 + "PHASE_DH=Vapor",
                                    "IRXNCFGMODEL[1].CALCDHRXN[1].SUMREAC[R1]=-1",
                                    "IRXNCFGMODEL[1].CALCDHRXN[1].SUMPROD[R1]=1"},
       {"METHANOL", "ETHANOL"});
  EXPECT_LT(Solve(), 1e-9);
  EXPECT_NEAR(cm().DHRXNCORRPHASE.Find("Liquid", "R1").v(), -0.00401, 1e-5);
  EXPECT_NEAR(rxn().RATE.Find("R1").v(), 1, 1e-8);
  EXPECT_NEAR(rxn().QRXNCORRPHASE.Find("Liquid").v(), -0.000802, 2e-6);
  EXPECT_NEAR(rxn().QRXNCORR.v(), rxn().QRXNCORRPHASE.Find("Liquid").v(), 1e-12);
}

}  // namespace
