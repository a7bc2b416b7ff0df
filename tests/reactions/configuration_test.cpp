// The reaction-set definition, the two parameter unions inside a
// configuration, and the configuration's derived members: classes,
// components, phases and reverse exponents.
#include <gmock/gmock.h>

#include <sstream>

#include "host/commands.h"
#include "reaction_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

class ConfigurationTest : public ReactionTest {
 protected:
  QL_ZOXRXNCFG& Cfg(HostSession& s) { return static_cast<QL_ZOXRXNCFG&>(s.root()); }
  // A configuration with one reaction R1 of class CLS and the settings given.
  std::unique_ptr<HostSession> OneReaction(const char* cls, std::vector<std::string> more,
                                           const std::vector<std::string>& components = {"A", "B", "C", "D"}) {
    std::vector<std::string> settings = {"RXNSET=R1", "RXNLIST[1]=R1", "NCLS=1", std::string("ACTIVECLS[1]=") + cls,
                                         "RXNCLS[R1,1]=1", "RXNCLS[R1,2]=1"};
    settings.insert(settings.end(), more.begin(), more.end());
    return Built("ZOXRXNCFG", settings, components);
  }
};

TEST_F(ConfigurationTest, BaseDefinitionCountsAndNumbersItsMembers) {
  auto s = Built("ZOXRXNBASECFG", {"RXNSET=R1,R2,R3", "NCLS=2", "RXNACTDEF=CAT,POISON"}, {"A", "B"});
  auto& b = static_cast<QL_ZOXRXNBASECFG&>(s->root());
  EXPECT_EQ(b.NRXN.v(), 3);
  EXPECT_THAT(IntMembers(b.RXNLISTSET), ElementsAre(1, 2, 3));
  EXPECT_THAT(IntMembers(b.QL_RXNLIST_SET1), ElementsAre(1, 2, 3));
  EXPECT_EQ(b.RXNLIST.Count(), 3u);
  EXPECT_THAT(IntMembers(b.CLSSET), ElementsAre(1, 2));
  EXPECT_THAT(IntMembers(b.QL_ACTIVECLS_SET1), ElementsAre(1, 2));
  EXPECT_THAT(IntMembers(b.QL_RXNCLS_SET2), ElementsAre(1, 2));
  EXPECT_THAT(IntMembers(b.QL_ACTIVECONCTYPE_SET2), ElementsAre(1, 2));
  EXPECT_THAT(IntMembers(b.CONCTYPESET), IsEmpty());
  EXPECT_EQ(b.RXNCLS.Count(), 6u);
  for (const char* a : {"CAT", "POISON"}) {
    EXPECT_EQ(b.RXNACT.Find(a).v(), 1.0);
    EXPECT_TRUE(IsFixed(b.RXNACT.Find(a)));
  }
  EXPECT_STREQ(b.ZOXVERSION.fv(), "20.0");
  EXPECT_STREQ(b.PROPOPTION.fv(), "Rigorous");
  EXPECT_STREQ(b.CALCHEATOFREACTION.fv(), "Yes");
  EXPECT_EQ(b.EPSPOW.v(), 0.0001);
  EXPECT_TRUE(b.REACTIONSVALID.fv());
  // No phase is active, so there is no stoichiometry.
  EXPECT_EQ(b.CSTOICH.Count(), 0u);
}

TEST_F(ConfigurationTest, OneCallFollowsTheReactionSetFromACountOfZero) {
  QL_ZOXRXNBASECFG b;
  b.RXNSET.AssignUser(QL_StrSetValue(R"(R1"R2"R3")"));
  b.SetDims();
  EXPECT_EQ(b.NRXN.v(), 0);
  b.ExecuteAssignments(1000, 0);
  EXPECT_EQ(b.NRXN.v(), 3);
  EXPECT_THAT(IntMembers(b.QL_RXNLIST_SET1), ElementsAre(1, 2, 3));
}

// What a reaction record holds after the build, by class and options.
struct UnionCase {
  std::vector<std::string> settings;  // on RXNPARAM[R1] unless they name a configuration property
  const char* record;                 // the one class record with an element
  size_t keqcoef;
  size_t dteq;
  const char* phaseDh;
};

TEST_F(ConfigurationTest, ReactionRecordHoldsTheRecordsItsClassAndOptionsNeed) {
  const UnionCase cases[] = {
      {{}, "POWERLAW", 0, 0, "Vapor"},
      {{"RXNCLASS=Equil"}, "EQUIL", 4, 1, "Vapor"},
      {{"RXNCLASS=Equil", "KEQMETHOD=Rigorous"}, "EQUIL", 0, 1, "Vapor"},
      {{"RXNCLASS=Equil", "KEQMETHOD=Rigorous", "PROPOPTION=Simple"}, "EQUIL", 4, 1, "Vapor"},
      {{"RXNCLASS=glhhw"}, "GLHHW", 0, 0, "Vapor"},
      {{"RXNCLASS=Custom"}, "CUSTOM", 0, 0, "Vapor"},
      {{"RXNCLASS=LHHW", "REVERSIBLE=Yes"}, "LHHW", 4, 1, "Vapor"},
      {{"RXNCLASS=LHHW", "REVERSIBLE=Yes", "REVPARAMCALC=User-Specified"}, "LHHW", 0, 0, "Vapor"},
      {{"PHASE=Liquid2"}, "POWERLAW", 0, 0, "Liquid"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.settings));
    std::vector<std::string> settings = {"RXNSET=R1"};
    for (const auto& x : c.settings)
      settings.push_back(x.rfind("PROPOPTION", 0) == 0 ? x : "RXNPARAM[R1]." + x);
    auto s = Built("ZOXRXNCFG", settings, {"A", "B"});
    auto& R = Cfg(*s).RXNPARAM.Find("R1");
    std::vector<std::string> records;
    const std::pair<const char*, QL_Matrix*> arrays[] = {
        {"POWERLAW", &R.POWERLAW}, {"LHHW", &R.LHHW}, {"GLHHW", &R.GLHHW}, {"EQUIL", &R.EQUIL}, {"CUSTOM", &R.CUSTOM}};
    for (const auto& [name, a] : arrays) {
      if (a->Count() == 0) continue;
      records.push_back(name);
      EXPECT_EQ(a->Count(), 1u);
    }
    EXPECT_THAT(records, ElementsAre(c.record));
    ASSERT_EQ(R.KEQCOEF.Count(), c.keqcoef);
    for (int j = 1; j <= static_cast<int>(c.keqcoef); ++j) {
      auto& k = R.KEQCOEF.Find(1, j);
      EXPECT_EQ(k.v(), 0.0);
      EXPECT_TRUE(IsFixed(k));
      EXPECT_EQ(k.LOWER().Real(), -1e15);
      EXPECT_EQ(k.UPPER().Real(), 1e15);
    }
    ASSERT_EQ(R.DTEQ.Count(), c.dteq);
    if (c.dteq) {
      EXPECT_EQ(R.DTEQ.Find(1).v(), 0.0);
      EXPECT_TRUE(IsFixed(R.DTEQ.Find(1)));
    }
    EXPECT_STREQ(R.PHASE_DH.fv(), c.phaseDh);
  }
}

TEST_F(ConfigurationTest, FreshReactionRecordDefaults) {
  auto s = Built("ZOXRXNCFG", {"RXNSET=R1"}, {"A"});
  auto& R = Cfg(*s).RXNPARAM.Find("R1");
  EXPECT_STREQ(R.REVERSIBLE.fv(), "No");
  EXPECT_THAT(Members(R.ACTIVECOMPSREV), IsEmpty());
  struct Fixed {
    QL_REALVARIABLE* v;
    double value;
  } fixed[] = {{&R.PRE_EXP, 0}, {&R.ACT_ENERGY, 0}, {&R.TEMP_EXP, 0}, {&R.TREF, 25}, {&R.TREF_DH, 25},
               {&R.PREF_DH, 1.01325}, {&R.RATEUNITCONV, 1}};
  for (const auto& f : fixed) {
    EXPECT_EQ(f.v->v(), f.value) << f.v->Name();
    EXPECT_TRUE(IsFixed(*f.v)) << f.v->Name();
  }
  EXPECT_EQ(R.CONCUNITCONV1.Real(), 1.0);
  EXPECT_EQ(R.CONCUNITCONV2.Real(), 0.0);
  EXPECT_STREQ(R.HASIONS.fv(), "No");
  EXPECT_STREQ(R.DHOPT.fv(), "Calculated");
}

TEST_F(ConfigurationTest, RateUnitsConvertToKmolPerVolumeOrCatalystMassPerSecond) {
  // 1 lbmol/cuft-hr = 0.45359237 kmol / 0.3048^3 m3 / 3600 s. The factors are
  // written to eight or more digits.
  const double lbmolPerCuftHr = 0.45359237 / (0.3048 * 0.3048 * 0.3048) / 3600.0;
  struct Case {
    const char* basis;
    const char* unit;
    double factor;
    int statement;
  } cases[] = {
      {"Reac-Vol", "kmol/cum-s", 1, 49},         {"Reac-Vol", "lbmol/cuft-hr", lbmolPerCuftHr, 50},
      {"Reac-Vol", "kmol/cum-hr", 1 / 3600.0, 51}, {"Reac-Vol", "mol/cc-s", 1000, 52},
      {"Cat-Wt", "kmol/kg-s", 1, 53},            {"Cat-Wt", "lbmol/lb-hr", 1 / 3600.0, 54},
      {"Cat-Wt", "kmol/kg-hr", 1 / 3600.0, 55},  {"Cat-Wt", "mol/gm-s", 1, 56},
  };
  for (const auto& c : cases) {
    std::string prop = std::string(c.basis) == "Reac-Vol" ? "RATEUNITVOL" : "RATEUNITCATWT";
    auto s = Built("ZOXRXNCFG", {"RXNSET=R1", std::string("RXNPARAM[R1].RBASIS=") + c.basis,
                                 "RXNPARAM[R1]." + prop + "=" + c.unit});
    auto& conv = Cfg(*s).RXNPARAM.Find("R1").RATEUNITCONV;
    EXPECT_NEAR(conv.v(), c.factor, 1e-7 * c.factor) << c.unit;
    EXPECT_EQ(conv.stampK(), c.statement) << c.unit;
  }
}

TEST_F(ConfigurationTest, ClassRecordHoldsTheRecordsItsClassNeeds) {
  struct Case {
    const char* cls;
    size_t glhhw;
    size_t equil;
  } cases[] = {{"GLHHW", 1, 0}, {"Equil", 0, 1}, {"LHHW", 0, 0}, {"Custom", 0, 0}, {"PowerLaw", 0, 0}};
  for (const auto& c : cases) {
    auto s = Built("ZOXCLSPARAMUNION", {std::string("RXNCLASS=") + c.cls});
    auto& u = static_cast<QL_ZOXCLSPARAMUNION&>(s->root());
    EXPECT_EQ(u.GLHHW.Count(), c.glhhw) << c.cls;
    EXPECT_EQ(u.EQUIL.Count(), c.equil) << c.cls;
    EXPECT_EQ(u.NSUBCLS.v(), 1);
    EXPECT_EQ(u.NSUBCLS.LOWER().Integer(), 1);
    EXPECT_EQ(u.NSUBCLS.UPPER().Integer(), 1);
  }
  // NSUBCLS 0 on entry: the second pass sees the 1 that the statements set.
  QL_ZOXCLSPARAMUNION u;
  u.RXNCLASS.AssignUser(RQValue("GLHHW"));
  u.NSUBCLS.AssignUser(RQValue(0));
  u.NSUBCLS.SetDefault(RQValue(0));
  u.SetDims();
  u.ExecuteAssignments(1000, 0);
  EXPECT_EQ(u.GLHHW.Count(), 1u);
}

// The esterification CH3COOH + C2H5OH = CH3COOC2H5 + H2O in the liquid.
const std::vector<std::string> kEster = {"ACETIC-ACID", "ETHANOL", "ETHYL-ACETATE", "WATER"};

std::vector<std::string> EsterSettings() {
  std::vector<std::string> s = {"RXNSET=R1",
                                "RXNLIST[1]=R1",
                                "NCLS=1",
                                "ACTIVECLS[1]=PowerLaw",
                                "RXNCLS[R1,1]=1",
                                "RXNCLS[R1,2]=1",
                                "RXNPARAM[R1].PHASE=Liquid",
                                "RXNPARAM[R1].REACTANTS=ACETIC-ACID,ETHANOL",
                                "RXNPARAM[R1].PRODUCTS=ETHYL-ACETATE,WATER",
                                "RXNPARAM[R1].ACTIVECOMPS=ACETIC-ACID,ETHANOL",
                                "RXNPARAM[R1].REVERSIBLE=Yes",
                                "RXNPARAM[R1].RATEUNITVOL=kmol/cum-hr"};
  const int coef[] = {-1, -1, 1, 1};
  for (int n = 0; n < 4; ++n) {
    s.push_back("CSTOICH[Liquid," + kEster[n] + "].ACTIVERXN=R1");
    s.push_back("CSTOICH[Liquid," + kEster[n] + "].COEF[R1]=" + std::to_string(coef[n]));
  }
  return s;
}

TEST_F(ConfigurationTest, EsterificationDerivesTheElementaryReverseRate) {
  auto s = Built("ZOXRXNCFG", EsterSettings(), kEster);
  auto& cfg = Cfg(*s);
  EXPECT_STREQ(cfg.ID.fv(), "ZOX");
  EXPECT_THAT(Members(cfg.ACTIVEPHASE), ElementsAre("Liquid"));
  EXPECT_EQ(cfg.CSTOICH.Count(), 4u);
  for (const auto& comp : kEster) EXPECT_TRUE(IsFixed(cfg.CSTOICH.Find("Liquid", comp.c_str()).COEF.Find("R1"))) << comp;
  EXPECT_STREQ(cfg.CLSPARAM.Find(1).RXNCLASS.fv(), "PowerLaw");
  auto& R = cfg.RXNPARAM.Find("R1");
  EXPECT_STREQ(R.RXNCLASS.fv(), "PowerLaw");
  EXPECT_EQ(R.RXNCLASS.stampK(), 3);
  EXPECT_EQ(R.ISUBCLS.v(), 1);
  ASSERT_EQ(R.POWERLAW.Count(), 1u);
  EXPECT_EQ(R.POWERLAW.Find(1).AR.v(), -10.0);
  EXPECT_EQ(R.LHHW.Count() + R.GLHHW.Count() + R.EQUIL.Count() + R.CUSTOM.Count(), 0u);
  EXPECT_THAT(Members(R.RXNCOMPS), UnorderedElementsAre("ACETIC-ACID", "ETHANOL", "ETHYL-ACETATE", "WATER"));
  EXPECT_THAT(Members(R.ACTIVECOMPSREV), UnorderedElementsAre("ACETIC-ACID", "ETHANOL", "ETHYL-ACETATE", "WATER"));
  EXPECT_EQ(R.EXPONENT.Find("ACETIC-ACID").v(), 1.0);
  EXPECT_EQ(R.EXPONENT.Find("ETHANOL").v(), 1.0);
  // r = k1 C_AcOH C_EtOH - k2 C_EtOAc C_H2O: a reactant's reverse exponent is
  // its forward exponent plus its coefficient, 1 + (-1) = 0; a product, not
  // active forward, takes its coefficient 1. The user's REVERSIBLE "Yes"
  // outranks the record's "No", and the configuration's exponents outrank the
  // record's 0.
  EXPECT_STREQ(R.REVERSIBLE.fv(), "Yes");
  struct Rev {
    const char* comp;
    double exponent;
    int statement;
  } revs[] = {{"ACETIC-ACID", 0, 9}, {"ETHANOL", 0, 9}, {"ETHYL-ACETATE", 1, 10}, {"WATER", 1, 10}};
  for (const auto& r : revs) {
    auto& e = R.EXPONENTREV.Find(r.comp);
    EXPECT_EQ(e.v(), r.exponent) << r.comp;
    EXPECT_EQ(e.stampK(), r.statement) << r.comp;
    EXPECT_TRUE(IsFixed(e)) << r.comp;
  }
  EXPECT_EQ(R.KEQCOEF.Count(), 4u);
  EXPECT_EQ(R.DTEQ.Count(), 1u);
  EXPECT_NEAR(R.RATEUNITCONV.v(), 1 / 3600.0, 1e-7 / 3600.0);
}

TEST_F(ConfigurationTest, ReverseExponentsOfTheFourCases) {
  // A + B = C with forward exponents A 1 (set 2 by the user) and D 1, reverse
  // driving force over A, B, C, D and E.
  auto s = OneReaction("PowerLaw", {"RXNPARAM[R1].PHASE=Liquid", "RXNPARAM[R1].REACTANTS=A,B",
                                    "RXNPARAM[R1].PRODUCTS=C", "RXNPARAM[R1].ACTIVECOMPS=A,D",
                                    "RXNPARAM[R1].EXPONENT[A]=2", "RXNPARAM[R1].REVERSIBLE=Yes",
                                    "RXNPARAM[R1].ACTIVECOMPSREV=A,B,C,D,E", "CSTOICH[Liquid,A].ACTIVERXN=R1",
                                    "CSTOICH[Liquid,A].COEF[R1]=-1", "CSTOICH[Liquid,B].ACTIVERXN=R1",
                                    "CSTOICH[Liquid,B].COEF[R1]=-1", "CSTOICH[Liquid,C].ACTIVERXN=R1",
                                    "CSTOICH[Liquid,C].COEF[R1]=1"},
                          {"A", "B", "C", "D", "E"});
  auto& R = Cfg(*s).RXNPARAM.Find("R1");
  struct Rev {
    const char* comp;
    double exponent;
    int statement;
  } revs[] = {{"A", 1, 9}, {"B", -1, 10}, {"C", 1, 10}, {"D", 1, 11}, {"E", 0, 12}};
  for (const auto& r : revs) {
    EXPECT_EQ(R.EXPONENTREV.Find(r.comp).v(), r.exponent) << r.comp;
    EXPECT_EQ(R.EXPONENTREV.Find(r.comp).stampK(), r.statement) << r.comp;
  }
}

TEST_F(ConfigurationTest, UserSpecifiedOrIrreversibleReactionsKeepTheRecordsReverseExponents) {
  struct Case {
    const char* cls;
    std::vector<std::string> settings;
  } cases[] = {
      {"PowerLaw", {"RXNPARAM[R1].REVERSIBLE=Yes", "RXNPARAM[R1].REVPARAMCALC=User-Specified"}},
      {"PowerLaw", {"RXNPARAM[R1].REVERSIBLE=No", "RXNPARAM[R1].ACTIVECOMPSREV=A,C"}},
      {"Equil", {"RXNPARAM[R1].REVERSIBLE=Yes", "RXNPARAM[R1].ACTIVECOMPSREV=A,C"}},
  };
  for (const auto& [cls, c] : cases) {
    std::vector<std::string> more = {"RXNPARAM[R1].REACTANTS=A", "RXNPARAM[R1].PRODUCTS=C",
                                     "RXNPARAM[R1].ACTIVECOMPS=A", "CSTOICH[Vapor,A].COEF[R1]=-1",
                                     "CSTOICH[Vapor,A].ACTIVERXN=R1"};
    more.insert(more.end(), c.begin(), c.end());
    auto s = OneReaction(cls, more);
    auto& R = Cfg(*s).RXNPARAM.Find("R1");
    ASSERT_EQ(R.EXPONENTREV.Count(), 2u) << ::testing::PrintToString(c);
    for (const char* comp : {"A", "C"}) {
      EXPECT_EQ(R.EXPONENTREV.Find(comp).v(), 0.0) << comp;
      EXPECT_EQ(R.EXPONENTREV.Find(comp).stampK(), 28) << comp;
    }
  }
}

TEST_F(ConfigurationTest, AdsorbedComponentsJoinTheReactionsComponents) {
  // LHHW: the terms of the reaction's own record.
  auto lhhw = OneReaction("LHHW", {"RXNPARAM[R1].REACTANTS=A,B", "RXNPARAM[R1].PRODUCTS=C",
                                   "RXNPARAM[R1].LHHW[1].NADSTERM=2", "RXNPARAM[R1].LHHW[1].ADSPARAM[1].ACTIVECOMPS=A",
                                   "RXNPARAM[R1].LHHW[1].ADSPARAM[2].ACTIVECOMPS=D"});
  auto& R = Cfg(*lhhw).RXNPARAM.Find("R1");
  EXPECT_THAT(Members(R.RXNCOMPS), ElementsAre("A", "B", "C", "D"));
  EXPECT_EQ(R.RXNCOMPS.stampK(), 5);

  // Two generalised-LHHW classes: each reaction takes its own class's terms.
  auto two = Built("ZOXRXNCFG",
                   {"RXNSET=R1,R2", "RXNLIST[1]=R1", "RXNLIST[2]=R2", "NCLS=2", "ACTIVECLS[1]=GLHHW",
                    "ACTIVECLS[2]=GLHHW", "RXNCLS[R1,1]=1", "RXNCLS[R1,2]=1", "RXNCLS[R2,1]=2", "RXNCLS[R2,2]=1",
                    "RXNPARAM[R1].REACTANTS=A", "RXNPARAM[R2].REACTANTS=B",
                    "CLSPARAM[1].GLHHW[1].ADSPARAM[1].ACTIVECOMPS=D",
                    "CLSPARAM[2].GLHHW[1].ADSPARAM[1].ACTIVECOMPS=E"},
                   {"A", "B", "C", "D", "E"});
  EXPECT_THAT(Members(Cfg(*two).RXNPARAM.Find("R1").RXNCOMPS), ElementsAre("A", "D"));
  EXPECT_THAT(Members(Cfg(*two).RXNPARAM.Find("R2").RXNCOMPS), ElementsAre("B", "E"));
  EXPECT_EQ(Cfg(*two).RXNPARAM.Find("R2").RXNCOMPS.stampK(), 6);

  // Subclass 2 of a class the user gave two subclasses.
  auto sub = OneReaction("GLHHW", {"RXNCLS[R1,2]=2", "RXNPARAM[R1].REACTANTS=A", "CLSPARAM[1].NSUBCLS=2",
                                   "CLSPARAM[1].NSUBCLS.UPPER=2", "CLSPARAM[1].GLHHW[1].ADSPARAM[1].ACTIVECOMPS=D",
                                   "CLSPARAM[1].GLHHW[2].ADSPARAM[1].ACTIVECOMPS=E"});
  EXPECT_EQ(Cfg(*sub).RXNPARAM.Find("R1").ISUBCLS.v(), 2);
  EXPECT_THAT(Members(Cfg(*sub).RXNPARAM.Find("R1").RXNCOMPS), ElementsAre("A", "E"));
}

TEST_F(ConfigurationTest, ActivePhasesAreThoseOfTheReactions) {
  auto s = Built("ZOXRXNCFG", {"RXNSET=R1,R2,R3", "RXNPARAM[R1].PHASE=Liquid", "RXNPARAM[R2].PHASE=Liquid",
                               "RXNPARAM[R3].PHASE=Vapor"},
                 {"A"});
  EXPECT_THAT(Members(Cfg(*s).ACTIVEPHASE), UnorderedElementsAre("Liquid", "Vapor"));
  EXPECT_EQ(Cfg(*s).CSTOICH.Count(), 2u);
  auto none = Built("ZOXRXNCFG", {}, {"A"});
  EXPECT_THAT(Members(Cfg(*none).ACTIVEPHASE), IsEmpty());
}

TEST_F(ConfigurationTest, TwoConfigurationsDoNotShareTheirDerivedSets) {
  auto liquid = Built("ZOXRXNCFG", {"RXNSET=R1", "RXNPARAM[R1].PHASE=Liquid"}, {"A"});
  auto vapor = Built("ZOXRXNCFG", {"RXNSET=R1", "RXNPARAM[R1].PHASE=Vapor"}, {"A"});
  EXPECT_THAT(Members(Cfg(*liquid).ACTIVEPHASE), ElementsAre("Liquid"));
  EXPECT_THAT(Members(Cfg(*vapor).ACTIVEPHASE), ElementsAre("Vapor"));
}

TEST_F(ConfigurationTest, DescribeAnswersForEveryTypeCreatedAlone) {
  for (const auto& type : ReactionTestTypes().Types()) {
    if (type.rfind("TEST", 0) == 0) continue;
    std::ostringstream out, err;
    EXPECT_EQ(RunCommand(ReactionTestTypes(), {"describe", type, "--components", "A,B"}, out, err), 0)
        << type << ": " << err.str();
    EXPECT_NE(out.str().find(type), std::string::npos) << type;
  }
}

}  // namespace
