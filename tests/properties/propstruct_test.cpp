// The simple property structures: their values after the assignments, and the
// component-data array following the simple list rather than the structure's.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "properties/propstruct.h"
#include "tests/support/fixture.h"

namespace {

TEST_F(FrameworkTest, AComponentStructureHoldsTheDefaultsOfWater) {
  QL_COMPSTRUCT c;
  RunBuildSteps(c);
  EXPECT_STREQ(c.PRIMARYPHASE.v(), "Liquid");
  EXPECT_EQ(c.MW.Real(), 18.0);
  EXPECT_EQ(c.CP_MASS.Real(), 4.1813);
  EXPECT_EQ(c.CP_MASS.LOWER().Real(), 1e-30);
  EXPECT_EQ(c.CP_MASS.UPPER().Real(), 1e10);
  EXPECT_EQ(c.RHOM.Real(), 1000.0);
  EXPECT_EQ(c.H.LOWER().Real(), 0.0);
  EXPECT_STREQ(c.HUNITS.v(), "bar");
  for (QL_REALPARAMETER* k : {&c.KPA, &c.KPB, &c.KPC, &c.KPD}) EXPECT_EQ(k->Real(), 0.0);
  EXPECT_EQ(c.GAMMA.Real(), 1.0);
}

TEST_F(FrameworkTest, APropertyStructureNamesItsOwnListForBothMethods) {
  SetComponents({"WATER", "ETHANOL", "METHANOL"});
  QL_PROPSTRUCT p;
  RunBuildSteps(p);
  EXPECT_STREQ(p.PROPOPTION.v(), "Simple");
  EXPECT_STREQ(p.HUNITS.v(), "bar");
  EXPECT_STREQ(p.SOLIDBASIS.v(), "Mole fraction");
  EXPECT_EQ(p.SOLIDCOMPS.v().SetSize(), 0);
  EXPECT_EQ(p.PRECIPITATINGCOMPS.v().SetSize(), 0);
  EXPECT_EQ(p.PRECIPITATEDSOLID.Count(), 0u);
  EXPECT_TRUE(p.SAMESIMPLEANDRIGCOMPLISTS.v());
  EXPECT_STREQ(p.SIMPLECOMPLIST.ListName(), p.ComponentList.ListName());
  EXPECT_STREQ(p.RIGCOMPLIST.ListName(), p.ComponentList.ListName());
  EXPECT_EQ(p.COMPONENTS.Count(), 3u);
  EXPECT_EQ(p.COMPONENTS.Find("ETHANOL").MW.Real(), 18.0);
  EXPECT_EQ(p.DUMMYCOMPONENT.RHOM.Real(), 1000.0);
}

// COMPONENTS runs over the simple list, MWC over the structure's own.
TEST_F(FrameworkTest, TheComponentDataFollowTheSimpleList) {
  SetComponents({"WATER", "ETHANOL", "METHANOL"});
  QL_Session::Get().SetComponents("Simple", {"WATER", "ETHANOL"});
  QL_PROPSTRUCT p;
  p.SIMPLECOMPLIST.AssignUser(RQValue("Simple"));
  RunBuildSteps(p);
  EXPECT_EQ(p.COMPONENTS.Count(), 2u);
  EXPECT_EQ(p.MWC.Count(), 3u);
  EXPECT_EQ(p.IS_PRECIPITATING_COMP.Count(), 3u);
  EXPECT_EQ(p.COMPONENTS.Find("WATER").MW.Real(), 18.0);
  RunEquations(p);
  EXPECT_EQ(p.Book().ownEqnCount, 0);
}

}  // namespace

namespace {

TEST_F(FrameworkTest, TheStructuresRegisterTheirMembersInOrder) {
  QL_PROPSTRUCT p;
  EXPECT_THAT(QL_RenderRegistrations(p),
              ::testing::ElementsAreArray(
                  {"ComponentList own 0 none", "PROPOPTION own 0 \"Properties calculation option\"",
                   "SIMPLECOMPLIST own 0 none", "RIGCOMPLIST own 0 none", "COMPONENTS own 0 none",
                   "DUMMYCOMPONENT own 0 none", "HUNITS own 0 \"Units used for Henry' law constant\"",
                   "SOLIDCOMPS own 0 \"Solid Components\"",
                   "PRECIPITATINGCOMPS own 0 \"Precipitating Components in liquid phase\"",
                   "PRECIPITATEDSOLID own 0 \"Solid precipitate\"",
                   "SOLIDBASIS own 0 \"Basis for calculation of the solubility product\"",
                   "IS_PRECIPITATING_COMP own 0 none", "PRECIPITATED_SOLID_IDX own 0 none", "KBASIS own 0 none",
                   "MWC own 0 \"Component molar weights\"",
                   "SAMESIMPLEANDRIGCOMPLISTS own 0 \"Is the same components used in simple and rigorous calculations\""}));
  QL_COMPSTRUCT c;
  EXPECT_THAT(QL_RenderRegistrations(c),
              ::testing::ElementsAreArray({"ComponentList own 0 none", "PRIMARYPHASE own 0 \"Primary phase\"",
                                           "MW own 0 \"Molecular weight\"", "CP_MASS own 0 \"Mass heat capacity\"",
                                           "RHOM own 0 \"Mass density\"", "H own 0 \"Henry's constant\"",
                                           "HUNITS own 0 none", "KPA own 0 none", "KPB own 0 none", "KPC own 0 none",
                                           "KPD own 0 none", "GAMMA own 0 none"}));
}

}  // namespace
