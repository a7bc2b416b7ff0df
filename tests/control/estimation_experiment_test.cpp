// The experiment structure: the feeds and products its reactor's phases
// allow, the measurement rows NPTS sizes, and the valid values it gives the
// stream, component and material selectors of itself and its members.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "control/estimation/experimentstruct.h"
#include "estimation_fixture.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace {

class ExperimentTest : public EstimationTest {};

struct PhaseCase {
  const char* validPhases;  // null: the reactor's default
  std::vector<std::string> defaultFeeds;
  std::vector<std::string> products;
  std::vector<std::pair<std::string, std::string>> feedPhases;  // FEEDS key, PHASE
};

const std::vector<PhaseCase> kPhaseCases = {
    {"vapor-only", {"Vapor feed"}, {"Vapor product"}, {{"Vapor feed", "Vapor"}}},
    {nullptr, {"Liquid feed"}, {"Liquid product"}, {{"Liquid feed", "Liquid"}}},
    {"Solid-Liquid", {"Liquid feed"}, {"Liquid product"}, {{"Liquid feed", "Liquid"}}},
    {"Vapor-Liquid",
     {"Liquid feed", "Vapor feed"},
     {"Liquid product", "Vapor product"},
     {{"Vapor feed", "Vapor"}, {"Liquid feed", "Liquid"}}},
    {"Vapor-Liquid-Liquid",
     {"Liquid feed", "Vapor feed"},
     {"Liquid product", "Vapor product"},
     {{"Vapor feed", "Vapor"}, {"Liquid feed", "Liquid"}}},
    {"Vapor-Liquid-Solid",
     {"Liquid feed", "Vapor feed"},
     {"Liquid product", "Vapor product"},
     {{"Vapor feed", "Vapor"}, {"Liquid feed", "Liquid"}}},
};

TEST_F(ExperimentTest, ReactorPhasesChooseTheFeedsAndProductsOnTheFirstCall) {
  for (const auto& c : kPhaseCases) {
    SCOPED_TRACE(c.validPhases ? c.validPhases : "default");
    QL_EXPERIMENTSTRUCT e;
    if (c.validPhases) e.REACTOR.VALIDPHASES.AssignUser(RQValue(c.validPhases));
    e.USERFEEDSET.AssignUser(RQValue::MakeStrSet({"F1"}));
    OneRound(e);
    EXPECT_THAT(e.DEFAULTFEEDSET.v().Strings(), ElementsAreArray(c.defaultFeeds));
    // The default feeds first, then the user's.
    EXPECT_THAT(e.FEEDSET.v().Strings(), ElementsAreArray(Joined(c.defaultFeeds, {"F1"})));
    EXPECT_THAT(e.PRODUCTSET.v().Strings(), ElementsAreArray(c.products));
    EXPECT_EQ(e.FEEDS.Count(), c.defaultFeeds.size() + 1);
    EXPECT_EQ(e.PRODUCTS.Count(), c.products.size());
    for (const auto& [feed, phase] : c.feedPhases) EXPECT_STREQ(e.FEEDS.Find(feed).PHASE.v(), phase.c_str()) << feed;
  }
}

// The feeds' own statements give their phase "Vapor"; the experiment's value
// stands above them once the host has built the feeds too.
TEST_F(ExperimentTest, FeedPhasesOutlastTheFeedsOwnStatements) {
  auto s = BuiltType("EXPERIMENTSTRUCT", {"REACTOR.VALIDPHASES=Vapor-Liquid", "USERFEEDSET=F1"});
  auto& e = RootOf<QL_EXPERIMENTSTRUCT>(*s);
  EXPECT_STREQ(e.FEEDS.Find("Liquid feed").PHASE.v(), "Liquid");
  EXPECT_STREQ(e.FEEDS.Find("Vapor feed").PHASE.v(), "Vapor");
  EXPECT_EQ(e.FEEDS.Find("Liquid feed").PHASE.stampK(), 22);
  EXPECT_STREQ(e.FEEDS.Find("F1").PHASE.v(), "Vapor");  // the stream's own default
}

TEST_F(ExperimentTest, NptsSizesTheMeasurementRows) {
  auto s = BuiltType("EXPERIMENTSTRUCT", {"NPTS=3"});
  auto& e = RootOf<QL_EXPERIMENTSTRUCT>(*s);
  for (QL_INTEGERSET* set : {&e.NPTSSET, &e.QL_TIMES_SET1, &e.QL_EXCLUDEFROMEXPERIMENT_SET1})
    EXPECT_THAT(set->v().Ints(), ElementsAre(1, 2, 3)) << set->Name();
  for (int i : {1, 2, 3}) {
    EXPECT_EQ(e.TIMES.Find(i).SPEC().v(), QL_SpecFixed) << i;
    EXPECT_FALSE(e.EXCLUDEFROMEXPERIMENT.Find(i).v()) << i;
    EXPECT_EQ(e.EXCLUDEFROMEXPERIMENT.Find(i).stampK(), 10) << i;
  }
  // Defaults of a new experiment.
  EXPECT_EQ(e.NDOSES.v(), 0);
  EXPECT_EQ(e.DOSESZW.Count(), 0u);
  EXPECT_EQ(e.DOSESET.Size(), 0);
  EXPECT_STREQ(e.INERT.v(), "");
  EXPECT_FALSE(e.INERTMISSING.v());
  EXPECT_EQ(e.NRXNCFG.v(), 0);

  auto none = BuiltType("EXPERIMENTSTRUCT", {});
  auto& n = RootOf<QL_EXPERIMENTSTRUCT>(*none);
  EXPECT_EQ(n.QL_TIMES_SET1.Size(), 0);
  EXPECT_EQ(n.TIMES.Count(), 0u);
  EXPECT_EQ(n.EXCLUDEFROMEXPERIMENT.Count(), 0u);
}

TEST_F(ExperimentTest, SelectorsOfferTheStreamsComponentsAndMaterialsOfTheBlock) {
  const std::vector<std::string> settings = {
      "MATERIALADDSET=A1",      "SIDEDRAWSET=S1", "USERFEEDSET=F1",
      "MEASUREMENTSET=M1,M2",   "NDOSES=2",       "MEASUREMENTS[M1].MEASUREMENT=Temperature",
      "MEASUREMENTS[M1].NPTS=2"};
  auto s = BuiltType("EXPERIMENTSTRUCT", settings, {"BENZENE", "TOLUENE"});
  auto& e = RootOf<QL_EXPERIMENTSTRUCT>(*s);
  EXPECT_THAT(e.STREAMSET.v().Strings(), ElementsAre("A1", "S1"));
  // A measurement names a material addition or a side draw, never a feed.
  std::vector<QL_STRINGPARAMETER*> streams = {&e.STREAMIDTYPE, &e.MEASUREMENTS.Find("M1").STREAMID,
                                              &e.MEASUREMENTS.Find("M2").STREAMID};
  for (QL_STRINGPARAMETER* p : streams) {
    EXPECT_THAT(p->VALID().Value().Strings(), ElementsAre("A1", "S1")) << p->Describe();
    EXPECT_TRUE(p->IsValidText("s1")) << p->Describe();
    EXPECT_FALSE(p->IsValidText("F1")) << p->Describe();
  }
  // Every dose, the dummy one too, chooses among the material additions.
  ASSERT_EQ(e.DOSESZW.Count(), 2u);
  for (QL_STRINGPARAMETER* p : {&e.DUMMYDOSE.MATERIAL, &e.DOSESZW.Find(1).MATERIAL, &e.DOSESZW.Find(2).MATERIAL}) {
    EXPECT_TRUE(p->IsValidText("A1")) << p->Describe();
    EXPECT_FALSE(p->IsValidText("S1")) << p->Describe();
  }
  EXPECT_TRUE(e.COMPONENTIDTYPE.IsValidText("TOLUENE"));
  EXPECT_FALSE(e.COMPONENTIDTYPE.IsValidText("WATER"));
  // The measurements are built with the experiment.
  EXPECT_EQ(e.MEASUREMENTS.Find("M1").NTEMP.v(), 2);

  // The host refuses a feed as a measured stream, naming the setting.
  std::string message = ErrorOf([&] {
    BuiltType("EXPERIMENTSTRUCT", Joined(settings, {"MEASUREMENTS[M2].STREAMID=F1"}), {"BENZENE", "TOLUENE"});
  });
  EXPECT_THAT(message, HasSubstr("MEASUREMENTS[M2].STREAMID"));
}

}  // namespace
