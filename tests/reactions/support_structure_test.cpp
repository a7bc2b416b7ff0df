// The frame of the reaction support models: registration, type questions,
// the assignments they make in the test unit, and the configuration reached
// through either reference kind.
#include <gmock/gmock.h>

#include "frame/exports.h"
#include "support_fixture.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

class SupportStructureTest : public SupportTest {};

TEST_F(SupportStructureTest, ConcentrationCopierRegistersItsReferencesInOrderWithoutDescriptions) {
  auto* c = static_cast<QL_CALCCONC*>(QL_MakeInstance<QL_CALCCONC>());
  std::vector<std::string> names;
  for (const auto& e : c->Properties()) {
    if (e.name == "ComponentList") continue;  // the generic base's
    names.push_back(e.name);
    EXPECT_EQ(e.description, nullptr) << e.name;
  }
  EXPECT_THAT(names, ElementsAre("DRVFORCE", "ICFG", "IRXNCFGMODEL", "MW", "P", "RHO", "Z", "IRXNCFG"));
  EXPECT_TRUE(c->ContainerDerivesFrom("model calcconc\tv12"));
  EXPECT_FALSE(c->ContainerDerivesFrom("CALCCONC"));
  c->Release();

  QL_CALCCONC quiet(false, nullptr);
  EXPECT_TRUE(quiet.Properties().empty());
}

TEST_F(SupportStructureTest, DerivedConfigurationModelAnswersForItsBaseAndListsTheBaseFirst) {
  auto* m = static_cast<QL_ZOXRXNCFGMODEL*>(QL_MakeInstance<QL_ZOXRXNCFGMODEL>());
  EXPECT_TRUE(m->ContainerDerivesFrom("Model ZOXRXNCFGMODEL\tV12"));
  EXPECT_TRUE(m->ContainerDerivesFrom("Model ZOXRXNBASECFGMODEL\tV12"));
  std::vector<std::string> names;
  for (const auto& e : m->Properties())
    if (e.name != "ComponentList") names.push_back(e.name);
  EXPECT_THAT(names, ElementsAre("IRXNCFG", "MWS", "BEDVOIDAGE", "CATDENSITY", "DHRXNREF", "DHRXNCORR",
                                 "DHRXNCORRPHASE", "PROPOPTION", "CPMC", "T", "COMPPRIMARYPHASE", "HREACTION",
                                 "RXNACT", "TOTALACT", "HOMFRACREAC", "RXNSTATUS", "CALCHEATOFREACTION",
                                 "QL_CALCDHRXN_SET1", "CALCDHRXN", "POWMETHOD", "EPSPOW"));
  m->Release();
}

TEST_F(SupportStructureTest, ReactionModelBaseStartsFromItsFixedValues) {
  std::vector<std::string> s = OneReaction("Liquid", "Molarity");
  s[0] = "IRXNCFG.RXNSET=R1,R2";
  for (const char* x : {"IRXNCFG.RXNLIST[2]=R2", "IRXNCFG.RXNCLS[R2,1]=1", "IRXNCFG.RXNCLS[R2,2]=1",
                        "IRXNCFG.RXNPARAM[R2].PHASE=Vapor"})
    s.push_back(x);
  Unit(s, {"A", "B", "C", "D"});
  QL_TESTRXNMODEL& m = rxn();
  EXPECT_EQ(m.Z.Count(), 8u);
  for (const char* p : {"Liquid", "Vapor"}) {
    for (const char* c : {"A", "B", "C", "D"}) EXPECT_EQ(m.Z.Find(p, c).v(), 0.25);
    EXPECT_EQ(m.HOLDUP.Find(p).v(), 0);
    EXPECT_EQ(m.HOLDUP.Find(p).UPPER().Real(), 1.01);
    EXPECT_EQ(m.CATEFF.Find(p).v(), 1);
    EXPECT_TRUE(IsFixed(m.CATEFF.Find(p)));
  }
  EXPECT_EQ(m.QREACTION.v(), 1.5);
  EXPECT_TRUE(IsFixed(m.QREACTION));
  for (const char* r : {"R1", "R2"}) {
    EXPECT_EQ(m.LNKEQ.Find(r).LOWER().Real(), -35);
    EXPECT_EQ(m.LNKEQ.Find(r).UPPER().Real(), 35);
    EXPECT_EQ(m.KEQ.Find(r).UPPER().Real(), 1e15);
  }
}

TEST_F(SupportStructureTest, ConfigurationModelTakesTheConfigurationsOptions) {
  std::vector<std::string> s = OneReaction("Liquid", "Molarity");
  for (const char* x : {"IRXNCFG.PROPOPTION=Simple", "IRXNCFG.EPSPOW=0.002", "IRXNCFG.CALCHEATOFREACTION=Yes",
                        "IRXNCFG.POWMETHOD=Procedure", "IRXNCFGMODEL[1].CPMC[B]=3.5"})
    s.push_back(x);
  Unit(s, {"A", "B"});
  EXPECT_STREQ(cm().PROPOPTION.v(), "Simple");
  EXPECT_STREQ(cm().POWMETHOD.v(), "Procedure");
  EXPECT_EQ(cm().EPSPOW.v(), 0.002);
  EXPECT_EQ(cm().HOMFRACREAC.v(), 1);
  EXPECT_TRUE(IsFixed(cm().HOMFRACREAC));
  ASSERT_EQ(cm().CALCDHRXN.Count(), 1u);
  QL_CALCDHRXN& d = cm().CALCDHRXN.Find(1);
  // The enclosing model's option outranks the submodel's own "Rigorous".
  EXPECT_STREQ(d.PROPOPTION.v(), "Simple");
  EXPECT_EQ(d.CPMC.Find("B").v(), 3.5);
  EXPECT_EQ(&*d.IRXNCFG, &cfg());
}

TEST_F(SupportStructureTest, ClassNodeHoldsOneAdsorptionSubmodelPerGeneralisedSubclass) {
  struct Row {
    const char* cls;
    int nsubcls;
    std::vector<int> subclasses;
  };
  const Row rows[] = {{"GLHHW", 3, {1, 2, 3}}, {"glhhw", 1, {1}}, {"PowerLaw", 1, {}}, {"LHHW", 1, {}}};
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.cls) + " " + std::to_string(r.nsubcls));
    std::vector<std::string> s = OneReaction("Liquid", "Molarity");
    s.push_back(std::string("IRXNCFG.ACTIVECLS[1]=") + r.cls);
    s.push_back("IRXNCFG.CLSPARAM[1].NSUBCLS.UPPER=" + std::to_string(r.nsubcls));
    s.push_back("IRXNCFG.CLSPARAM[1].NSUBCLS=" + std::to_string(r.nsubcls));
    Unit(s, {"A", "B"});
    QL_ZOXCLSDISTUNION& u = rxn().CLSDIST.Find(1);
    EXPECT_EQ(u.ICLS.v(), 1);
    std::vector<int> got;
    for (int k : IntMembers(u.QL_GLHHW_SET1)) {
      got.push_back(u.GLHHW.Find(k).ISUBCLS.v());
      EXPECT_EQ(&*u.GLHHW.Find(k).IRXNCFG, &cfg());
    }
    EXPECT_THAT(got, ElementsAreArray(r.subclasses));
  }
}

// Either reference may be followed first: the instance a reference typed with
// the base definition creates is the complete configuration.
TEST_F(SupportStructureTest, BaseAndCompleteReferencesNameOneConfigurationInEitherOrder) {
  for (bool baseFirst : {true, false}) {
    SCOPED_TRACE(baseFirst ? "base first" : "complete first");
    QL_Session::Get().Reset();
    QL_ZOXRXNBASEMODEL base;
    QL_CALCDHRXN complete;
    base.IRXNCFG.AssignUser(RQValue("SHARED"));
    complete.IRXNCFG.AssignUser(RQValue("SHARED"));
    QL_ZOXRXNBASECFG* first = baseFirst ? &*base.IRXNCFG : &*complete.IRXNCFG;
    QL_ZOXRXNBASECFG* second = baseFirst ? &*complete.IRXNCFG : &*base.IRXNCFG;
    EXPECT_EQ(first, second);
    EXPECT_NE(dynamic_cast<QL_ZOXRXNCFG*>(first), nullptr);
  }
}

}  // namespace
