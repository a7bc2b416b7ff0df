// The estimated-variable structure: its defaults, the working value, bounds
// and unit copied from the defaults, and the 95 % limits at two standard errors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "control/estimation/estimatedvarstruct.h"
#include "estimation_fixture.h"

namespace {

class EstimatedVarTest : public EstimationTest {};

TEST_F(EstimatedVarTest, ANewVariableHoldsTheUnsetSentinelEverywhere) {
  auto s = BuiltType("ESTIMATEDVARSTRUCT", {});
  auto& v = RootOf<QL_ESTIMATEDVARSTRUCT>(*s);
  for (QL_REALPARAMETER* p :
       {&v.INITIALVAL, &v.DEFAULTVAL, &v.DEFAULTUPPER, &v.DEFAULTLOWER, &v.LOWERBOUND, &v.UPPERBOUND})
    EXPECT_EQ(p->v(), 1e35) << p->Name();
  for (QL_REALPARAMETER* p : {&v.DEFAULTVAL, &v.DEFAULTUPPER, &v.DEFAULTLOWER})
    EXPECT_EQ(p->UPPER().Real(), 1e35) << p->Name();
  EXPECT_EQ(v.MULTIPLIER.v(), 1.0);
  EXPECT_EQ(v.SCALEV.v(), 1.0);
  EXPECT_EQ(v.STDERROR.v(), 0.0);
  EXPECT_FALSE(v.ISREACTORVAR.v());
  EXPECT_STREQ(v.SPECV.v(), "Estimate");
  EXPECT_STREQ(v.DEFAULTUOM.v(), "");
  EXPECT_STREQ(v.UNIT.v(), "");
  EXPECT_EQ(v.L95.v(), v.ESTIMATEDVAL.v());
  EXPECT_EQ(v.U95.v(), v.ESTIMATEDVAL.v());
  // The working values come from the defaults, after the defaults' own statements.
  EXPECT_EQ(v.INITIALVAL.stampK(), 15);
  EXPECT_EQ(v.UPPERBOUND.stampK(), 14);
  EXPECT_EQ(v.DEFAULTVAL.UPPER().stampK(), 5);
}

TEST_F(EstimatedVarTest, WorkingValueAndBoundsFollowTheDefaults) {
  auto s = BuiltType("ESTIMATEDVARSTRUCT", {"DEFAULTVAL=2.5", "DEFAULTLOWER=0.1", "DEFAULTUPPER=10"});
  auto& v = RootOf<QL_ESTIMATEDVARSTRUCT>(*s);
  EXPECT_EQ(v.INITIALVAL.v(), 2.5);
  EXPECT_EQ(v.LOWERBOUND.v(), 0.1);
  EXPECT_EQ(v.UPPERBOUND.v(), 10.0);
}

TEST_F(EstimatedVarTest, UnitFollowsTheDefaultUnit) {
  // UNIT's valid-value literal is the lone double quote: the empty set, so every text is valid.
  auto s = BuiltType("ESTIMATEDVARSTRUCT", {"DEFAULTUOM=kmol/hr"});
  EXPECT_STREQ(RootOf<QL_ESTIMATEDVARSTRUCT>(*s).UNIT.v(), "kmol/hr");
}

TEST_F(EstimatedVarTest, ConfidenceLimitsLieTwoStandardErrorsFromTheEstimate) {
  struct Case {
    const char* estimate;
    const char* error;
    double l95, u95;
  };
  const Case cases[] = {{"3.0", "0.25", 2.5, 3.5}, {"1.2e-3", "1.5e-4", 9.0e-4, 1.5e-3}, {"-1", "0", -1, -1}};
  for (const auto& c : cases) {
    auto s = BuiltType("ESTIMATEDVARSTRUCT",
                       {std::string("ESTIMATEDVAL=") + c.estimate, std::string("STDERROR=") + c.error});
    auto& v = RootOf<QL_ESTIMATEDVARSTRUCT>(*s);
    EXPECT_NEAR(v.L95.v(), c.l95, 1e-12) << c.estimate << " " << c.error;
    EXPECT_NEAR(v.U95.v(), c.u95, 1e-12) << c.estimate << " " << c.error;
  }
}

}  // namespace
