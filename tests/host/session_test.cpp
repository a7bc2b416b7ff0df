// The build driver: user settings outrank generated assignments and survive
// rebuilds, settings reach submodels that the assignments create, and every
// build failure names the instance and what it could not reach.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "host_fixture.h"

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class SessionTest : public HostTest {};

TEST_F(SessionTest, UserValuesOutrankGeneratedAssignmentsAcrossRebuilds) {
  auto s = Built("HTANK", {"FIN=3", "H.SPEC=fixed", "H.UPPER=50"});
  auto& m = static_cast<QL_HTANK&>(s->root());
  s->Build();
  EXPECT_DOUBLE_EQ(m.FIN.Real(), 3.0);
  EXPECT_FALSE(m.FIN.IsDefaultAssignment());
  EXPECT_EQ(m.H.SPEC().fv(), QL_SpecFixed);  // the type assigns SPEC initial
  EXPECT_DOUBLE_EQ(m.H.QL_UPPERValue(), 50.0);
  EXPECT_DOUBLE_EQ(m.HMAX.Real(), 2.0);
  EXPECT_TRUE(m.HMAX.IsDefaultAssignment());
}

TEST_F(SessionTest, SettingsReachSubmodelsTheAssignmentsCreate) {
  auto s = Built("TESTMODEL", {"WITHSUB=true", "SUB[1].Y=4"}, {"WATER", "ETHANOL"});
  auto& m = static_cast<QL_TESTMODEL&>(s->root());
  ASSERT_EQ(m.SUB.Count(), 1u);
  EXPECT_DOUBLE_EQ(m.SUB.Find(1).Y.Real(), 4.0);  // the parent's statement assigns 7
  auto counts = s->BuildEquations();
  ASSERT_EQ(counts.size(), 3u);  // the model, the submodel and the port, in registration order
  EXPECT_EQ(s->InstanceLabel(*counts[1].first), "SUB[1] (Model TESTSUB)");
  EXPECT_EQ(counts[1].second, 1);
  EXPECT_EQ(s->InstanceLabel(*counts[2].first), "IN_F (Port TESTPORT)");
}

TEST_F(SessionTest, StructuresNamedThroughReferencesAreBuiltToo) {
  auto s = Built("HREF", {"CONFIG=TRIG1"});
  auto counts = s->BuildEquations();
  ASSERT_EQ(counts.size(), 2u);
  EXPECT_EQ(s->InstanceLabel(*counts[1].first), "TRIG1 (Structure TESTTRIGGER)");
  EXPECT_EQ(counts[1].second, 2);
}

// A path through a global-structure reference reaches the structure it
// names; its own attributes stay reachable, and a reference that names no
// structure yet leaves the setting waiting, then refused.
TEST_F(SessionTest, SettingsPassThroughAStructureReferenceIntoTheStructure) {
  auto s = Built("HREF", {"CONFIG=TRIG1", "CONFIG.THRESHOLD=2.5", "CONFIG.X.UPPER=7"});
  auto& t = static_cast<QL_TESTTRIGGER&>(*static_cast<QL_HREF&>(s->root()).CONFIG);
  EXPECT_EQ(t.THRESHOLD.v(), 2.5);
  EXPECT_EQ(t.X.UPPER().Real(), 7);
  EXPECT_THAT(ErrorOf([&] { Built("HREF", {"CONFIG.THRESHOLD=2.5"}); }),
              ::testing::HasSubstr("reference CONFIG of the instance names no structure yet"));
}

// A start value computed from zero defaults (a quotient by a zero area) is
// never stored; the value assigned before it stays.
TEST_F(SessionTest, AStartValueThatIsNotFiniteIsRefusedAndTheOldValueStays) {
  QL_REALVARIABLE v(true);
  QL_Value good(2.0, 0u, 5u, 1);
  ASSERT_EQ(v.Assign(&good), QL_AssignDone);
  for (double bad : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::nan("")}) {
    QL_Value value(bad, 0u, 9u, 2);
    EXPECT_EQ(v.Assign(&value), QL_AssignRejected);
    EXPECT_EQ(v.v(), 2.0);
  }
}

TEST_F(SessionTest, BadSettingsAreUsageErrorsThatListWhatIsValid) {
  struct Case {
    std::string setting;
    std::string message;
  } cases[] = {
      {"FOO=1", "unknown property 'FOO' of the instance (properties: ComponentList, PI, HEADTYPE, WITHSUB, K, T"},
      {"T.FOO=1", "unknown property 'FOO' of T (properties: none); attributes: VALUE, SPEC, LOWER, UPPER"},
      {"K=abc", "K takes a number, not 'abc'"},
      {"WITHSUB=maybe", "WITHSUB takes a logical value (true, false, yes, no, 1, 0), not 'maybe'"},
      {"T.SPEC=loose", "T.SPEC takes one of free (1), initial (2), fixed (4), steady (8), not 'loose'"},
      {"K.SPEC=fixed", "K.SPEC: only variables have a specification"},
      {"K[1]=2", "K of the instance is not an array; it takes no key"},
      {"SUB[1].Y=4", "setting SUB[1].Y: array SUB has no element [1] (its index sets hold {})"},
      {"X[1,2]=0", "array X has 1 dimension(s); 2 key(s) given"},
      {"IN_F=1", "IN_F is not a variable, parameter or set; it takes no value"},
      {"K", "a setting is NAME=VALUE, not 'K'"},
      {"X[WATER.T=1", "property path 'X[WATER.T': missing ]"},
  };
  for (const auto& c : cases) {
    std::string error = ErrorOf([&] { Built("TESTMODEL", {c.setting}, {"WATER"}); });
    EXPECT_THAT(error, HasSubstr(c.message)) << c.setting;
    try {
      Built("TESTMODEL", {c.setting}, {"WATER"});
    } catch (const HostError& e) {
      EXPECT_EQ(e.exit(), kExitUsage) << c.setting;
    }
  }
  EXPECT_THAT(ErrorOf([&] { Built("HTANK", {"OUTLET=Pipe"}); }),
              HasSubstr("OUTLET: 'Pipe' is not a valid value; the valid values are: Weir, Closed"));
  EXPECT_EQ(ErrorOf([&] { Built("HTANK", {"OUTLET=closed"}); }), "");
  EXPECT_THAT(ErrorOf([&] { HostSession s(HostTestTypes(), "NOPE"); }),
              HasSubstr("unknown type 'NOPE'; the types are: HCONNECT, HDAE, HDECAY"));
}

TEST_F(SessionTest, BuildFailuresNameTheInstanceAndWhatItCouldNotReach) {
  // An external reference with no enclosing model.
  EXPECT_THAT(ErrorOf([&] { Built("TESTSUB")->BuildEquations(); }),
              HasSubstr("SetUpEquations of TESTSUB (Model TESTSUB): external reference T is not bound"));
  // A missing array element.
  QL_HEXPR::equations() = [](QL_HEXPR& m, EquationBuilder& b) { b.Eq("E", 0, m.W.Find(7), 1.0); };
  EXPECT_THAT(ErrorOf([&] { Built("HEXPR")->BuildEquations(); }),
              HasSubstr("SetUpEquations of HEXPR (Model HEXPR): array W has no element [7]"));
  // A negative status of a build step.
  auto s = Built("HTANK");
  s->root().injectedSetUpStatus = -3;
  EXPECT_EQ(ErrorOf([&] { s->BuildEquations(); }), "SetUpEquations of HTANK (Model HTANK) failed with status -3");
  // SetUpEquations and JacPattern that disagree.
  QL_HEXPR::equations() = [](QL_HEXPR& m, EquationBuilder& b) {
    b.Eq("E", 0, m.A, 1.0);
    if (b.Incidence()) b.Eq("Extra", 0, m.B, 1.0);
  };
  EXPECT_EQ(ErrorOf([&] { Built("HEXPR")->BuildEquations(); }),
            "HEXPR (Model HEXPR): SetUpEquations declared 2 equations but JacPattern built 1");
}

}  // namespace
