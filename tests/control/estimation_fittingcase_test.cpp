// The fitting-case structure: its experiments' defaults and the count of the
// active ones, the base parameters a ratio parameter may take, the
// unselected parameters, the correlation matrix and the change flags.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "control/estimation/fittingcasestruct.h"
#include "estimation_fixture.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class FittingCaseTest : public EstimationTest {};

// Three candidates, two of them base parameters; the first and the third are ratios.
const std::vector<std::string> kRatioSettings = {"AVAILABLEVARSSET=K1,K2,K3", "BASEPARAMETERSSET=K1,K2",
                                                 "AVAILABLEVARS[K1].SPECV=ratio", "AVAILABLEVARS[K3].SPECV=Ratio"};

TEST_F(FittingCaseTest, EveryExperimentStartsInactiveConsistentAndOfWeightOne) {
  auto s = BuiltType("FITTINGCASESTRUCT", {"EXPERIMENTSSET=E1,E2,E3"});
  auto& f = RootOf<QL_FITTINGCASESTRUCT>(*s);
  for (const char* e : {"E1", "E2", "E3"}) {
    EXPECT_FALSE(f.EXPERIMENTACTIVE.Find(e).v()) << e;
    EXPECT_TRUE(f.EXPERIMENTCONSISTENCY.Find(e).v()) << e;
    EXPECT_EQ(f.EXPERIMENTWEIGHT.Find(e).v(), 1.0) << e;
    EXPECT_EQ(f.EXPERIMENTWEIGHT.Find(e).LOWER().Real(), 0.0) << e;
  }
  // Every experiment has a place for its results, active or not.
  EXPECT_THAT(f.ACTIVEEXPERIMENTSSET.v().Strings(), ElementsAre("E1", "E2", "E3"));
  ASSERT_EQ(f.EXPERIMENTRESULTS.Count(), 3u);
  EXPECT_THAT(f.EXPERIMENTRESULTS.Find("E2").DEFAULTFEEDSET.v().Strings(), ElementsAre("Liquid feed"));
  EXPECT_EQ(f.NUMBEROFACTIVEEXPERIMENTS.v(), 0.0);

  auto two = BuiltType("FITTINGCASESTRUCT",
                       {"EXPERIMENTSSET=E1,E2,E3", "EXPERIMENTACTIVE[E1]=true", "EXPERIMENTACTIVE[E3]=true"});
  EXPECT_EQ(RootOf<QL_FITTINGCASESTRUCT>(*two).NUMBEROFACTIVEEXPERIMENTS.v(), 2.0);

  auto none = BuiltType("FITTINGCASESTRUCT", {});
  auto& n = RootOf<QL_FITTINGCASESTRUCT>(*none);
  EXPECT_EQ(n.ACTIVEEXPERIMENTSSET.Size(), 0);
  EXPECT_EQ(n.EXPERIMENTRESULTS.Count(), 0u);
  EXPECT_EQ(n.NUMBEROFACTIVEEXPERIMENTS.v(), 0.0);
}

TEST_F(FittingCaseTest, ARatioParameterIsBasedOnAnotherBaseParameter) {
  const std::vector<std::string>& settings = kRatioSettings;
  auto s = BuiltType("FITTINGCASESTRUCT", settings);
  auto& f = RootOf<QL_FITTINGCASESTRUCT>(*s);
  struct Case {
    const char* var;
    std::vector<const char*> accepted, refused;
  };
  const Case cases[] = {
      {"K1", {"K2", "k2"}, {"K1", "K3", ""}},  // the other base parameter only
      {"K3", {"K1", "K2"}, {"K3"}},            // not a base parameter itself: both
  };
  for (const auto& c : cases) {
    QL_BASEPARAM& base = f.AVAILABLEVARS.Find(c.var).BASEPARAMETER;
    for (const char* t : c.accepted) EXPECT_TRUE(base.IsValidText(t)) << c.var << " takes " << t;
    for (const char* t : c.refused) EXPECT_FALSE(base.IsValidText(t)) << c.var << " refuses " << t;
  }
  // A parameter that is estimated names no base parameter: its choice is its type's own.
  QL_BASEPARAM& estimated = f.AVAILABLEVARS.Find("K2").BASEPARAMETER;
  const RQValue& valid = estimated.VALID().Value();
  for (const char* k : {"K1", "K2", "K3"}) EXPECT_FALSE(valid >= k) << k;
  QL_BASEPARAM fresh(true);
  EXPECT_EQ(valid, fresh.VALID().Value());
  EXPECT_EQ(estimated.VALID().stampK(), 17);

  // The host refuses a base outside the choice, naming the setting.
  EXPECT_THAT(
      ErrorOf([&] { BuiltType("FITTINGCASESTRUCT", Joined(settings, {"AVAILABLEVARS[K1].BASEPARAMETER=K3"})); }),
      HasSubstr("AVAILABLEVARS[K1].BASEPARAMETER"));
}

TEST_F(FittingCaseTest, TheUserChoosesARatioParametersBase) {
  // The setting reaches the parameter before the statements have given it
  // its choice: then only its type's own valid set, a lone double quote, stands.
  auto s = BuiltType("FITTINGCASESTRUCT", Joined(kRatioSettings, {"AVAILABLEVARS[K1].BASEPARAMETER=K2"}));
  EXPECT_STREQ(RootOf<QL_FITTINGCASESTRUCT>(*s).AVAILABLEVARS.Find("K1").BASEPARAMETER.v(), "K2");
}

TEST_F(FittingCaseTest, UnselectedParametersAreTheAvailableOnesNotSelected) {
  struct Case {
    const char* selected;  // null: none selected
    std::vector<std::string> unselected;
  };
  const Case cases[] = {
      {"K2,X9", {"K1", "K3"}},  // a name that is not available changes nothing
      {nullptr, {"K1", "K2", "K3"}},
      {"K3,K1,K2", {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> settings = {"AVAILABLEVARSSET=K1,K2,K3"};
    if (c.selected) settings.push_back(std::string("SELECTEDVARSSET=") + c.selected);
    auto s = BuiltType("FITTINGCASESTRUCT", settings);
    EXPECT_EQ(RootOf<QL_FITTINGCASESTRUCT>(*s).UNSELECTEDVARSSET.v().Strings(), c.unselected)
        << (c.selected ? c.selected : "none");
  }
}

TEST_F(FittingCaseTest, CorrelationIsAZeroSquareOverTheEstimatedParameters) {
  auto s = BuiltType("FITTINGCASESTRUCT", {"ESTIMATEDVARSSET=K1,K2"});
  auto& f = RootOf<QL_FITTINGCASESTRUCT>(*s);
  ASSERT_EQ(f.CORRELATION.Dimensions(), 2);
  EXPECT_EQ(f.CORRELATION.DimensionSet(0), &f.ESTIMATEDVARSSET);
  EXPECT_EQ(f.CORRELATION.DimensionSet(1), &f.ESTIMATEDVARSSET);
  ASSERT_EQ(f.CORRELATION.Count(), 4u);
  for (const char* i : {"K1", "K2"})
    for (const char* j : {"K1", "K2"}) {
      EXPECT_EQ(f.CORRELATION.Find(i, j).v(), 0.0) << i << "," << j;
      EXPECT_EQ(f.CORRELATION.Find(i, j).stampK(), 12) << i << "," << j;
    }

  auto none = BuiltType("FITTINGCASESTRUCT", {});
  EXPECT_EQ(RootOf<QL_FITTINGCASESTRUCT>(*none).CORRELATION.Count(), 0u);
}

TEST_F(FittingCaseTest, ACaseStandsModifiedWithNoResultsAndNoOtherChange) {
  auto s = BuiltType("FITTINGCASESTRUCT", {});
  auto& f = RootOf<QL_FITTINGCASESTRUCT>(*s);
  EXPECT_TRUE(f.MODIFIEDSINCELASTFIT.v());
  for (QL_LOGICALPARAMETER* flag :
       {&f.FITTINGRESULTSPRESENT, &f.REACTIONMODIFIED, &f.EXPERIMENTMODIFIED, &f.RXNMODELSSETMODIFIED,
        &f.EXPERIMENTSSETMODIFIED, &f.PHASEEQUILIBRIUMMODIFIED, &f.HAVELEGALEXPERIMENT})
    EXPECT_FALSE(flag->v()) << flag->Name();
  EXPECT_STREQ(f.FITTINGOPTION.v(), "Rate constants");
}

}  // namespace
