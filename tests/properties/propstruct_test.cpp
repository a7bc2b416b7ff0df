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
