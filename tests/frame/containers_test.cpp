// References, multi-dimensional arrays, multiports and connections.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "test_types.h"
#include "tests/support/fixture.h"

using ::testing::ElementsAre;

namespace {

// A structure and one derived from it, as targets of global-structure references.
class QL_TESTCFG : public QL_Generated<QL_TESTCFG, QL_GENERICSTRUCTURE> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_TESTCFG)
  static const char* IdentityText() { return "Structure TESTCFG\tV12"; }
  QL_INTEGERSET REACTIONS;
  void PropertyList(QL_Registrar& r) { r(REACTIONS, "REACTIONS"); }
};
QL_GENERATED_DEFINE(QL_TESTCFG)

class QL_TESTCFGPLUS : public QL_Generated<QL_TESTCFGPLUS, QL_TESTCFG> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_TESTCFGPLUS)
  static const char* IdentityText() { return "Structure TESTCFGPLUS\tV12"; }
};
QL_GENERATED_DEFINE(QL_TESTCFGPLUS)

// A model that reaches a structure by name and holds ports joined by a connection.
class QL_TESTHOLDER : public QL_Generated<QL_TESTHOLDER, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_TESTHOLDER)
  static const char* IdentityText() { return "Model TESTHOLDER\tV12"; }

  QL_GLOBALSTRUCTUREREFNAME<QL_TESTCFG> IRXNCFG;
  QL_GLOBALSTRUCTUREREFNAME<QL_TESTCFGPLUS> STRICTCFG;
  QL_TESTPORT OUTLET{true, nullptr};
  QL_TESTPORT INLET{true, nullptr};
  QL_CONNECTION LINK{true, nullptr};
  QL_REALVARIABLE A{true};
  QL_REALVARIABLE B{true};

  void PropertyList(QL_Registrar& r) {
    r(IRXNCFG, "IRXNCFG");
    r(STRICTCFG, "STRICTCFG");
    r.Out(OUTLET, "OUTLET");
    r.In(INLET, "INLET");
    r(LINK, "LINK");
    r(A, "A");
    r(B, "B");
  }
  void Assignments(QL_Assigner& s) {
    s.Connect(1, LINK, OUTLET, INLET);
    s.Connect(2, LINK, A, B);
  }
  void Equations(EquationBuilder& b) {
    b.Connect("QL_Connect1", 5, LINK, OUTLET, INLET);
    b.Connect("avar", 6, LINK, A, B);
  }
};
QL_GENERATED_DEFINE(QL_TESTHOLDER)

class ContainersTest : public FrameworkTest {};

TEST_F(ContainersTest, TargetIdsNameTheKindOfTheTarget) {
  EXPECT_STREQ(QL_External<QL_TESTSUB>().TargetContainerId(), "Model TESTSUB\tV12");
  EXPECT_STREQ(QL_External<QL_REALVARIABLE>().TargetContainerId(), QL_REALVARIABLE::QL_ContainerId);
  EXPECT_STREQ((QL_External<QL_ARRAY_S<QL_REALVARIABLE>>().TargetContainerId()), QL_Matrix::QL_ContainerId);
  EXPECT_STREQ(QL_External<QL_STRINGPARAMETER>().TargetContainerId(), QL_STRINGPARAMETER::QL_ContainerId);
}

TEST_F(ContainersTest, GlobalStructureReferenceCreatesAndFindsTheNamedStructure) {
  QL_TESTHOLDER h;
  h.IRXNCFG.AssignUser(RQValue("Rxn1"));
  QL_TESTCFG& cfg = *h.IRXNCFG;
  EXPECT_EQ(&*h.IRXNCFG, &cfg);  // the same instance on every dereference
  EXPECT_FALSE(cfg.Properties().empty());
  EXPECT_EQ(cfg.Owner(), nullptr);
  // A second, distinct instance under another name.
  h.IRXNCFG.AssignUser(RQValue("rxn2"));
  EXPECT_NE(&*h.IRXNCFG, &cfg);
  h.IRXNCFG.AssignUser(RQValue("RXN1"));
  EXPECT_EQ(&*h.IRXNCFG, &cfg);
}

TEST_F(ContainersTest, ReferencedTypeAcceptsDerivedStructuresOnly) {
  QL_TESTHOLDER h;
  QL_TESTCFG base;
  QL_TESTCFGPLUS plus;
  EXPECT_TRUE(h.IRXNCFG.IsReferencedType(&plus));
  EXPECT_TRUE(h.IRXNCFG.IsReferencedType(&base));
  EXPECT_FALSE(h.STRICTCFG.IsReferencedType(&base));
  // A name already taken by a structure of the wrong type is an error, not a bad cast.
  h.IRXNCFG.AssignUser(RQValue("Shared"));
  (void)*h.IRXNCFG;
  h.STRICTCFG.AssignUser(RQValue("Shared"));
  EXPECT_THROW((void)*h.STRICTCFG, QL_FatalError);
}

TEST_F(ContainersTest, StructureAssignRetargetsTheReferenceJustDereferenced) {
  QL_TESTHOLDER h;
  QL_Value named("First", 0, 1000, 1);
  h.IRXNCFG.Assign(&named);
  QL_TESTCFG& first = *h.IRXNCFG;
  EXPECT_STREQ(first.v(), "First");
  QL_Value v("Second", 0, 1000, 3);
  first.Assign(&v);
  EXPECT_STREQ(h.IRXNCFG.String(), "Second");
  EXPECT_NE(&*h.IRXNCFG, &first);
}

TEST_F(ContainersTest, EmptyStructureNameIsAnError) {
  QL_TESTHOLDER h;
  EXPECT_THROW((void)*h.IRXNCFG, QL_FatalError);
}

TEST_F(ContainersTest, MultiDimensionalArraysLookUpByEveryKeyKind) {
  QL_INTEGERSET ints;
  QL_STRINGSET strs(true);
  QL_Value iv(QL_IntSetValue(0, 2), 0, 0, 1);
  ints.Assign(&iv);
  QL_Value sv(QL_StrSetValue("Liquid\"Liquid1\""), 0, 0, 2);
  strs.Assign(&sv);

  QL_ARRAY_II<QL_REALVARIABLE> ii;
  ii.SetDim(ints, ints);
  QL_ARRAY_IS<QL_REALVARIABLE> is;
  is.SetDim(ints, strs);
  QL_ARRAY_SI<QL_REALVARIABLE> si;
  si.SetDim(strs, ints);
  QL_ARRAY_SS<QL_REALVARIABLE> ss;
  ss.SetDim(strs, strs);
  QL_ARRAY_SIS<QL_REALVARIABLE> sis;
  sis.SetDim(strs, ints, strs);

  EXPECT_EQ(ii.Count(), 9u);
  EXPECT_EQ(sis.Count(), 12u);
  // Key 0 is an ordinary key; "Liquid" and "Liquid1" are different keys; texts ignore case.
  EXPECT_NE(&ii.Find(0, 2), &ii.Find(2, 0));
  EXPECT_NE(&is.Find(0, "Liquid"), &is.Find(0, "Liquid1"));
  EXPECT_EQ(&si.Find("liquid1", 2), &si.Find("LIQUID1", 2));
  EXPECT_THAT(si.KeysAt(5), ElementsAre("Liquid1", "2"));
  EXPECT_NE(&ss.Find("Liquid", "Liquid1"), &ss.Find("Liquid1", "Liquid"));
  EXPECT_EQ(sis.Find("Liquid1", 1, "Liquid").Owner(), &sis);
  EXPECT_THROW(sis.Find("Vapor", 1, "Liquid"), QL_FatalError);
  // TryFind answers null for a missing element instead of failing.
  EXPECT_EQ(sis.TryFind("Vapor", 1, "Liquid"), nullptr);
  EXPECT_EQ(si.TryFind("liquid1", 2), &si.Find("LIQUID1", 2));
  EXPECT_EQ(ii.TryFind(0, 3), nullptr);
}

TEST_F(ContainersTest, MultiportAddsOnePortPerConnection) {
  SetComponents({"A", "B"});
  QL_MULTIPORT<QL_TESTPORT> mp;
  mp.AddProperty(&mp, "FEEDS", nullptr, QL_DirInput, false);
  EXPECT_THAT(QL_RenderRegistrations(mp), ElementsAre("CONNECTION own 0 \"Active Multiport connections\"", "FEEDS own 4 none"));
  EXPECT_EQ(mp.PortCount(true), 1);
  QL_PortType* f1 = mp.CreateConnectionPort("Feed1", 7);
  QL_PortType* f2 = mp.CreateConnectionPort("Feed2", 7);
  EXPECT_EQ(mp.PortCount(false), 3);
  EXPECT_EQ(mp.FindConnectionPort("feed1"), f1);
  EXPECT_EQ(f1->Direction(), QL_DirInput);
  EXPECT_EQ(mp.m_ConnectionNames.Size(), 2);
  int index = 0;
  EXPECT_EQ(mp.GetPort(index, false), &mp);
  EXPECT_EQ(index, -1);
  index = 2;
  EXPECT_EQ(mp.GetPort(index, true), f2);
  mp.Disconnect("Feed1");
  EXPECT_EQ(mp.PortCount(false), 2);
  EXPECT_EQ(mp.FindConnectionPort("Feed2"), f2);
}

TEST_F(ContainersTest, ConnectionEquatesEveryCommonVariableToMinusFrom) {
  SetComponents({"A", "B"});
  QL_TESTHOLDER h;
  RunBuildSteps(h);
  EXPECT_TRUE(h.INLET.F.ISCONNECTED().fv());
  EXPECT_TRUE(h.OUTLET.F.ISCONNECTEDASOUTPUT().fv());
  EXPECT_FALSE(h.INLET.F.ISCONNECTEDASOUTPUT().fv());
  EXPECT_TRUE(h.INLET.IsConnected.fv());
  auto run = RunEquations(h);
  EXPECT_EQ(run.setUp, 4);
  EXPECT_EQ(run.jac, 4);
  EXPECT_THAT(QL_RenderTrees(h),
              ElementsAre("eq 0 QL_Connect1 g5: (- INLET.F OUTLET.F)", "eq 1 QL_Connect1 g5: (- INLET.Z[A] OUTLET.Z[A])",
                          "eq 2 QL_Connect1 g5: (- INLET.Z[B] OUTLET.Z[B])", "eq 3 avar g6: (- B A)"));
  EXPECT_EQ(QL_CheckAgreement(h), "");
  EXPECT_EQ(run.entries, 8);
}

TEST_F(ContainersTest, ExpressionListsRefuseMoreTermsThanDeclared) {
  QL_TESTTRIGGER t;
  t.SetUpEquations();
  std::vector<long long> l1(2), l2(2);
  long long* p1 = l1.data();
  long long* p2 = l2.data();
  QL_Session::Get().listEnd = l1.data() + 2;
  EXPECT_THROW(t.JacPattern(p1, p2, nullptr), QL_FatalError);
  QL_Session::Get().listEnd = nullptr;
}

}  // namespace
