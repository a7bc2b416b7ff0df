// What the rate models, the rate distribution and the reaction model declare
// for their options: equation names and group offsets in order, the passes
// in agreement, and the refusals that name what is wrong.
#include <gmock/gmock.h>

#include "platform/framework/ql_record.h"
#include "rate_fixture.h"

namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

const std::string kR1 = "IRXNCFG.RXNPARAM[R1].";

// A model with its group base.
struct Picked {
  QL_ModelType* model;
  int groupBase;
};
template <class M>
Picked Pick(M& m) {
  return {&m, m.Book().groupBase};
}

class RateStructureTest : public RateTest {
 protected:
  // Builds the unit over A, B and C and every instance's equations; the
  // declared equations of the model pick gives.
  std::vector<std::string> Build(const std::vector<std::string>& settings,
                                 const std::function<Picked(RateStructureTest&)>& pick) {
    Unit(settings + Holdup({{"A", 4}, {"B", 4}, {"C", 2}}), {"A", "B", "C"});
    session_->BuildEquations();
    Picked p = pick(*this);
    EXPECT_EQ(QL_CheckAgreement(*p.model), "");
    return Declared(*p.model, p.groupBase);
  }
};


TEST_F(RateStructureTest, EachOptionRowDeclaresItsEquationsInOrder) {
  struct Row {
    const char* name;
    std::vector<std::string> settings;
    std::function<Picked(RateStructureTest&)> model;
    std::vector<std::string> declared;
  };
  const std::vector<std::string> lhhwTerms = {
      kR1 + "LHHW[1].NADSTERM=2", kR1 + "LHHW[1].ADSPARAM[2].ACTIVECOMPS=A", kR1 + "LHHW[1].ADSPARAM[2].EXPONENT[A]=1"};
  const Row rows[] = {
      {"power law, irreversible, two forward components",
       LiquidReaction("PowerLaw", {{"A", -1}, {"B", -1}, {"C", 1}}) +
           std::vector<std::string>{kR1 + "ACTIVECOMPS=A,B"},
       [](RateStructureTest& t) { return Pick(t.dist().POWERLAW.Find(1)); },
       std::vector<std::string>{"RateConstant +13", "QL_Eqn6 +14", "QL_Eqn6 +14", "QL_Eqn8 +15", "QL_Eqn8 +15",
                                "DFTerm +16", "QL_Eqn20 +17", "QL_Eqn21 +17", "QL_Eqn22 +17", "ReactionRate +18"}},
      {"power law, reversible, automatic, by the power procedure",
       LiquidReaction("PowerLaw", {{"A", -1}, {"B", 1}}) +
           std::vector<std::string>{kR1 + "ACTIVECOMPS=A", kR1 + "REVERSIBLE=Yes", kR1 + "ACTIVECOMPSREV=B",
                                    "IRXNCFG.POWMETHOD=Procedure"},
       [](RateStructureTest& t) { return Pick(t.dist().POWERLAW.Find(1)); },
       std::vector<std::string>{"RateConstant +13", "QL_Eqn6 +14", "QL_Eqn6 +14", "QL_Eqn9 +15", "DFTerm +16",
                                "QL_Eqn14 +17", "QL_Eqn15 +17", "QL_Eqn16 +17", "QL_Eqn18 +17", "DFTermrev +17",
                                "ReactionRate +18"}},
      {"power law, reversible, user-specified, in partial pressures of N/sqm",
       LiquidReaction("PowerLaw", {{"A", -1}, {"B", 1}}) +
           std::vector<std::string>{kR1 + "ACTIVECOMPS=A", kR1 + "REVERSIBLE=Yes", kR1 + "ACTIVECOMPSREV=B",
                                    kR1 + "REVPARAMCALC=User-Specified", kR1 + "CBASIS=Partial pressure",
                                    kR1 + "PRESUNIT=N/sqm", "IRXNCFG.ACTIVECONCTYPE[1,2]=Partial pressure"},
       [](RateStructureTest& t) { return Pick(t.dist().POWERLAW.Find(1)); },
       std::vector<std::string>{"RateConstantP +13", "QL_Eqn6 +14", "QL_Eqn6 +14", "QL_Eqn7 +15", "DFTerm +16",
                                "DFConst +17", "DFConstRev +17", "RateConstantRev +17", "QL_Eqn17 +17",
                                "DFTermrev +17", "ReactionRate +18"}},
      {"LHHW, irreversible on A, two terms, the second on A",
       LiquidReaction("LHHW", {{"A", -1}, {"B", 1}}) + std::vector<std::string>{kR1 + "ACTIVECOMPS=A"} + lhhwTerms,
       [](RateStructureTest& t) { return Pick(t.dist().LHHW.Find(1)); },
       std::vector<std::string>{"QL_Eqn1 +19", "LnKadsTerm +20", "KadsTerm +20", "LnKadsTerm +20", "KadsTerm +20",
                                "QL_Eqn4 +21", "AdsExpressTerm +22", "RateConstant +23", "QL_Eqn13 +24",
                                "DFTerm +25", "QL_Eqn25 +26", "QL_Eqn26 +26", "QL_Eqn27 +26", "QL_Eqn28 +26",
                                "ReactionRate +27"}},
      {"generalised LHHW, irreversible, two forward components",
       LiquidReaction("GLHHW", {{"A", -1}, {"B", -1}, {"C", 1}}) +
           std::vector<std::string>{kR1 + "ACTIVECOMPS=A,B", "IRXNCFG.CLSPARAM[1].NSUBCLS=1",
                                    "IRXNCFG.CLSPARAM[1].GLHHW[1].PHASE=Liquid",
                                    "IRXNCFG.CLSPARAM[1].GLHHW[1].CBASIS=Molarity"},
       [](RateStructureTest& t) { return Pick(t.dist().GLHHW.Find(1)); },
       std::vector<std::string>{"RateConstant +28", "ConcU +29", "ConcU +29", "QL_Eqn7 +30", "QL_Eqn7 +30",
                                "DFTerm +31", "QL_Eqn19 +32", "QL_Eqn20 +32", "QL_Eqn21 +32", "ReactionRate +33"}},
      {"custom model of a reaction of another class, no property asked for",
       LiquidReaction("PowerLaw", {{"A", -1}, {"B", 1}}) +
           std::vector<std::string>{kR1 + "ACTIVECOMPS=A", "IRXNMODEL[1].RXNDIST[R1].RXNCLASS=Custom"},
       [](RateStructureTest& t) { return Pick(t.dist().CUSTOM.Find(1)); },
       std::vector<std::string>{"QL_Eqn1 +37"}},
      {"custom, every property of the liquid",
       LiquidReaction("Custom", {{"A", -1}, {"B", 1}}) +
           std::vector<std::string>{kR1 + "ACTIVECOMPS=A", kR1 + "CUSTOM[1].CALCULATEPHI=true",
                                    kR1 + "CUSTOM[1].CALCULATEGAMMA=true", kR1 + "CUSTOM[1].CALCULATEPH=true",
                                    kR1 + "CUSTOM[1].LIQUIDPHASE=true"},
       [](RateStructureTest& t) { return Pick(t.dist().CUSTOM.Find(1)); },
       std::vector<std::string>{"QL_Eqn1 +37", "QL_Eqn4 +40", "QL_Eqn4 +40", "QL_Eqn4 +40", "QL_Eqn5 +40",
                                "QL_Eqn5 +40", "QL_Eqn5 +40", "QL_Eqn14 +41", "QL_Eqn14 +41", "QL_Eqn14 +41",
                                "QL_Eqn15 +41", "QL_Eqn15 +41", "QL_Eqn15 +41", "QL_Eqn22 +42", "RateConstant +43",
                                "QL_Eqn31 +43", "DFTerm +43", "QL_Eqn34 +43", "QL_Eqn35 +43", "QL_Eqn36 +43",
                                "ReactionRate +43"}},
      {"reaction model, one phase, three components",
       LiquidReaction("PowerLaw", {{"A", -1}, {"B", 1}}) + std::vector<std::string>{kR1 + "ACTIVECOMPS=A"},
       [](RateStructureTest& t) { return Pick(t.rxn()); },
       std::vector<std::string>{"QL_Eqn1 +45", "QL_Eqn2 +46", "QL_Eqn2 +46", "QL_Eqn2 +46", "QL_Eqn5 +47",
                                "QL_Eqn6 +47"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_THAT(Build(r.settings, r.model), ElementsAreArray(r.declared));
  }
}

TEST_F(RateStructureTest, TheDistributionHoldsTheRateModelOfItsClassOnlyWhileTheReactionIsOn) {
  struct Row {
    const char* name;
    std::string cls;
    std::vector<std::string> settings;
    int filled;  // the class set holding {1}, in the order below; -1 for none
  };
  const char* const words[] = {"PowerLaw", "LHHW", "GLHHW", "Equil", "Custom"};
  const Row rows[] = {
      {"power law", "PowerLaw", {}, 0},
      {"LHHW", "LHHW", {}, 1},
      {"generalised LHHW", "GLHHW", {}, 2},
      {"equilibrium, the class word in capitals", "EQUIL", {}, 3},
      {"custom", "Custom", {}, 4},
      {"off in the configuration", "PowerLaw", {kR1 + "STATUS=Off"}, -1},
      {"off in the configuration model", "PowerLaw", {"IRXNCFGMODEL[1].RXNSTATUS[R1]=Off"}, -1},
      {"off in the reaction model", "PowerLaw", {"IRXNMODEL[1].RXNSTATUS[R1]=Off"}, -1},
      {"a component missing from the list", "PowerLaw", {kR1 + "RXNCOMPS=A,D"}, -1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Unit(LiquidReaction(r.cls, {{"A", -1}, {"B", 1}}) + std::vector<std::string>{kR1 + "ACTIVECOMPS=A"} + r.settings +
             Holdup({{"A", 4}, {"B", 6}}),
         {"A", "B"});
    QL_ZOXRXNDISTUNION& d = dist();
    QL_INTEGERSET* sets[] = {&d.QL_POWERLAW_SET1, &d.QL_LHHW_SET1, &d.QL_GLHHW_SET1, &d.QL_EQUIL_SET1,
                             &d.QL_CUSTOM_SET1};
    for (int k = 0; k < 5; ++k)
      EXPECT_EQ(IntMembers(*sets[k]), k == r.filled ? std::vector<int>{1} : std::vector<int>{}) << words[k];
    if (r.filled >= 0) continue;
    session_->BuildEquations();
    EXPECT_THAT(Declared(d, d.Book().groupBase), ElementsAreArray({"QL_Eqn1 +44"}));
  }
  // With every status "On" the rate model gives the rate, not the distribution.
  Unit(LiquidReaction("PowerLaw", {{"A", -1}, {"B", 1}}) + std::vector<std::string>{kR1 + "ACTIVECOMPS=A"} +
           Holdup({{"A", 4}, {"B", 6}}),
       {"A", "B"});
  session_->BuildEquations();
  EXPECT_TRUE(Declared(dist(), dist().Book().groupBase).empty());
  EXPECT_STREQ(rxn().RXNSTATUS.Find("R1").v(), "On");
  EXPECT_STREQ(dist().POWERLAW.Find(1).IRXNCFG.v(), "CFG");
}

TEST_F(RateStructureTest, AMissingComponentSwitchesTheReactionOffInTheReactionModel) {
  Unit(LiquidReaction("PowerLaw", {{"A", -1}, {"B", 1}}) +
           std::vector<std::string>{kR1 + "ACTIVECOMPS=A", kR1 + "RXNCOMPS=A,D"} + Holdup({{"A", 4}, {"B", 6}}),
       {"A", "B"});
  EXPECT_STREQ(rxn().RXNSTATUS.Find("R1").v(), "Off");
  // A user's "On" outranks the distribution's statement.
  Unit(LiquidReaction("PowerLaw", {{"A", -1}, {"B", 1}}) +
           std::vector<std::string>{kR1 + "ACTIVECOMPS=A", kR1 + "RXNCOMPS=A,D", "IRXNMODEL[1].RXNSTATUS[R1]=On"} +
           Holdup({{"A", 4}, {"B", 6}}),
       {"A", "B"});
  EXPECT_STREQ(rxn().RXNSTATUS.Find("R1").v(), "On");
}

TEST_F(RateStructureTest, WhatWouldLeaveARateWithoutItsEquationFailsTheBuildNamingIt) {
  struct Row {
    const char* name;
    std::vector<std::string> settings;
    std::vector<const char*> message;
  };
  const Row rows[] = {
      {"a conversion factor of 0", {kR1 + "CONCUNITCONV1=0"}, {"R1", "CONCUNITCONV1 is 0"}},
      {"a reaction the list does not name",
       {"IRXNCFG.RXNSET=R1,R2", "IRXNCFG.RXNCLS[R2,1]=1", "IRXNCFG.RXNCLS[R2,2]=1"},
       {"R2", "does not name it"}},
      {"a class word of none of the classes", {"IRXNMODEL[1].RXNDIST[R1].RXNCLASS=Batch"},
       {"R1", "RXNCLASS \"Batch\" matches none of"}},
      {"no concentration type given", {"IRXNCFG.RXNCONCTYPE[R1]=0"},
       {"R1", "RXNCONCTYPE of CFG gives it concentration type 0, which is none of"}},
      {"a concentration type the set does not have", {"IRXNCFG.RXNCONCTYPE[R1]=2"},
       {"R1", "concentration type 2, which is none of"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Unit(LiquidReaction("PowerLaw", {{"A", -1}, {"B", 1}}) + std::vector<std::string>{kR1 + "ACTIVECOMPS=A"} +
             r.settings + Holdup({{"A", 4}, {"B", 6}}),
         {"A", "B"});
    const std::string error = ErrorText([&] { session_->CompileEquations(); });
    for (const char* part : r.message) EXPECT_THAT(error, HasSubstr(part));
  }
}

// Two reactions in two phases over three components: 2 + 3 * 2 + 2 + 1
// equations, the generation rates component by component, phase by phase.
TEST_F(RateStructureTest, TheReactionModelDeclaresItsEquationsPhaseByPhaseWithinEachComponent) {
  std::vector<std::string> s = LiquidReaction("PowerLaw", {{"A", -1}, {"B", 1}}) +
                               std::vector<std::string>{kR1 + "ACTIVECOMPS=A"} +
                               std::vector<std::string>{"IRXNCFG.RXNSET=R1,R2", "IRXNCFG.RXNLIST[2]=R2",
                                                        "IRXNCFG.RXNCLS[R2,1]=1", "IRXNCFG.RXNCLS[R2,2]=1",
                                                        "IRXNCFG.RXNPARAM[R2].PHASE=Vapor", "IRXNCFG.NCONCTYPE=2",
                                                        "IRXNCFG.ACTIVECONCTYPE[2,1]=Vapor",
                                                        "IRXNCFG.ACTIVECONCTYPE[2,2]=Molarity",
                                                        "IRXNCFG.RXNCONCTYPE[R2]=2", "IRXNCFG.RXNPARAM[R2].ACTIVECOMPS=B",
                                                        "IRXNCFG.RXNPARAM[R2].REACTANTS=B",
                                                        "IRXNCFG.RXNPARAM[R2].PRODUCTS=C",
                                                        "IRXNCFG.CSTOICH[Vapor,B].ACTIVERXN=R2",
                                                        "IRXNCFG.CSTOICH[Vapor,B].COEF[R2]=-1",
                                                        "IRXNCFG.CSTOICH[Vapor,C].ACTIVERXN=R2",
                                                        "IRXNCFG.CSTOICH[Vapor,C].COEF[R2]=1"};
  EXPECT_THAT(Build(s, [](RateStructureTest& t) { return Pick(t.rxn()); }),
              ElementsAreArray({"QL_Eqn1 +45", "QL_Eqn1 +45", "QL_Eqn2 +46", "QL_Eqn2 +46", "QL_Eqn2 +46",
                                "QL_Eqn2 +46", "QL_Eqn2 +46", "QL_Eqn2 +46", "QL_Eqn5 +47", "QL_Eqn5 +47",
                                "QL_Eqn6 +47"}));
  std::vector<std::string> generated;
  for (const std::string& line : QL_RenderTrees(rxn()))
    if (line.find(" QL_Eqn2 ") != std::string::npos) {
      size_t from = line.find("(- ") + 3;
      generated.push_back(line.substr(from, line.find(' ', from) - from));
    }
  EXPECT_THAT(generated, ElementsAreArray({"COMPRATE[Liquid,A]", "COMPRATE[Vapor,A]", "COMPRATE[Liquid,B]",
                                           "COMPRATE[Vapor,B]", "COMPRATE[Liquid,C]", "COMPRATE[Vapor,C]"}));
  // Each rate model reads its own reaction's record: R2 is irreversible by
  // its record's default, so neither holds an equilibrium-constant model.
  for (const char* r : {"R1", "R2"}) {
    QL_POWERLAWRXNRATE& m = rxn().RXNDIST.Find(r).POWERLAW.Find(1);
    EXPECT_STREQ((*m.IRXN).v(), r);
    EXPECT_TRUE(IntMembers(m.QL_EQUILCALC_SET1).empty()) << r;
    EXPECT_THAT(Declared(m, m.Book().groupBase), ::testing::Contains("QL_Eqn20 +17")) << r;
  }
}

}  // namespace
