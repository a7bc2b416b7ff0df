// The column's reaction sections and the estimation reactor's record.
#include <gmock/gmock.h>

#include <sstream>

#include "reaction_fixture.h"
#include "reactions/reactorstruct.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

class RecordTest : public ReactionTest {};

std::string Text(double v) {
  std::ostringstream o;
  o.precision(17);
  o << v;
  return o.str();
}

TEST_F(RecordTest, SectionSpansItsStagesWithinTheColumn) {
  struct Case {
    std::vector<std::string> settings;
    std::vector<int> stages;
  } cases[] = {
      {{}, {10}},
      {{"SECTION.STARTSTAGE=2", "SECTION.ENDSTAGE=4"}, {2, 3, 4}},
      {{"SECTION.STARTSTAGE=3", "SECTION.ENDSTAGE=3"}, {3}},
      {{"SECTION.STARTSTAGE=5", "SECTION.ENDSTAGE=4"}, {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> settings = {"NSTAGE=10"};
    settings.insert(settings.end(), c.settings.begin(), c.settings.end());
    auto s = Built("TESTSECTIONHOLDER", settings);
    auto& section = static_cast<QL_TESTSECTIONHOLDER&>(s->root()).SECTION;
    EXPECT_THAT(IntMembers(section.STAGESET), ElementsAreArray(c.stages)) << ::testing::PrintToString(c.settings);
    for (QL_INTEGERPARAMETER* end : {&section.STARTSTAGE, &section.ENDSTAGE}) {
      EXPECT_EQ(end->LOWER().Integer(), 1);
      EXPECT_EQ(end->UPPER().Integer(), 10);
    }
  }
}

TEST_F(RecordTest, ChargeFractionsAreNormalisedWithAFloorOnTheirSum) {
  struct Case {
    std::vector<double> entered;
    std::vector<double> normalised;
  } cases[] = {
      {{0.2, 0.3}, {0.4, 0.6}},
      {{0.5, 0.5}, {0.5, 0.5}},
      {{0, 0}, {0, 0}},
      {{2e-7, 3e-7}, {0.2, 0.3}},  // the sum 5e-7 is below the floor 1e-6
  };
  const char* comps[] = {"WATER", "ETHANOL"};
  for (const auto& c : cases) {
    // Mole fractions and mass fractions are normalised each on their own.
    std::vector<std::string> settings;
    for (int n = 0; n < 2; ++n) {
      settings.push_back(std::string("ZR[") + comps[n] + "]=" + Text(c.entered[n]));
      settings.push_back(std::string("ZMR[") + comps[n] + "]=" + Text(c.entered[1 - n]));
    }
    auto s = Built("REACTORSTRUCT", settings, {"WATER", "ETHANOL"});
    auto& r = static_cast<QL_REACTORSTRUCT&>(s->root());
    for (int n = 0; n < 2; ++n) {
      EXPECT_NEAR(r.Z.Find(comps[n]).v(), c.normalised[n], 1e-12) << comps[n];
      EXPECT_NEAR(r.ZM.Find(comps[n]).v(), c.normalised[1 - n], 1e-12) << comps[n];
    }
  }
}

TEST_F(RecordTest, NewReactorRecordDefaults) {
  auto s = Built("REACTORSTRUCT", {}, {"WATER"});
  auto& r = static_cast<QL_REACTORSTRUCT&>(s->root());
  EXPECT_EQ(r.V.v(), 0.01);
  EXPECT_TRUE(r.IGNORECATVOL.fv());
  EXPECT_FALSE(r.ADIABATIC.fv());
  EXPECT_STREQ(r.CHARGEBASIS.fv(), "Mass");
  EXPECT_STREQ(r.COMPCHARGEBASIS.fv(), "Mass Fraction");
  EXPECT_STREQ(r.VALIDPHASES.fv(), "Liquid-Only");
  EXPECT_EQ(r.P_VENT.v(), 1.01325);
  EXPECT_EQ(r.MC.Find("WATER").v(), 2.5);
  EXPECT_EQ(r.ZM.Find("WATER").stampK(), 19);
}

}  // namespace
