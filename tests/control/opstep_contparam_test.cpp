// The controller structure: its properties, its option types' defaults and
// valid values, and the stage numbers it keeps among the column's inner
// stages.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "opstep_hosts.h"
#include "platform/framework/ql_record.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

class ControllerTest : public OpStepHostTest {
 protected:
  std::unique_ptr<HostSession> Built(int nstage) { return Host({"NSTAGE=" + std::to_string(nstage)}); }
  static QL_CONTPARAMSTRUCT& controller(HostSession& s) { return host(s).CONTROLLER; }
};

TEST_F(ControllerTest, RegistersItsExternalStageCountThenItsOwnFields) {
  QL_CONTPARAMSTRUCT c;
  std::vector<std::string> lines = QL_RenderRegistrations(c);
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_THAT(std::vector<std::string>(lines.begin() + 1, lines.end()),
              ElementsAreArray({"NSTAGE external 0 none", "PVTYPE own 0 \"Controller process variable type\"",
                                "PVSTAGE own 0 \"Controller process variable stage\"",
                                "PVPHASE own 0 \"Controller process variable phase\"",
                                "PVCOMP own 0 \"Controller process variable component\"",
                                "OPLOC own 0 \"Controller output location\"",
                                "OPTYPE own 0 \"Controller output variable type\"",
                                "OPHTMODE own 0 \"Controller output heat transfer mode\"",
                                "OPPHASE own 0 \"Controller output variable phase\"",
                                "OPCHARGE own 0 \"Controller output variable charge stream\"",
                                "OPSDRAW own 0 \"Controller output variable side draw stream\"",
                                "OPVARNAME own 0 \"Name of variable being manipulated. Used for F+ only.\"",
                                "PVVARNAME own 0 \"Name of process variable being controlled. Used for F+ only.\"",
                                "OPVARUNIT own 0 \"Base unit of variable being manipulated. Used for F+ only.\"",
                                "PVVARUNIT own 0 \"Base unit of process variable being controlled. Used for F+ only.\"",
                                "OPSTAGE own 0 \"Controller output variable stage\""}));
}

TEST_F(ControllerTest, OptionsStartBlankOrEmptyWithTheirTabledValues) {
  QL_CONTPARAMSTRUCT c;
  struct Row {
    QL_STRINGPARAMETER* p;
    const char* value;
    size_t elements;
    const char* second;  // the element after the blank or empty first one
    const char* last;
  };
  const Row rows[] = {
      {&c.PVTYPE, " ", 41, "2nd condenser mass fraction", "Stage temperature"},
      {&c.PVPHASE, " ", 5, "Liquid", "Vapor"},
      {&c.OPLOC, "", 11, "2nd condenser", "Stage"},
      {&c.OPTYPE, " ", 31, "Condenser temperature", "Volume flow rate"},
      {&c.OPHTMODE, "", 3, "Cooling", "Heating"},
      {&c.OPPHASE, " ", 3, "Liquid 1", "Liquid 2"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.p->Name());
    EXPECT_STREQ(r.p->v(), r.value);
    const std::vector<std::string>& valid = r.p->VALID().Value().Strings();
    ASSERT_EQ(valid.size(), r.elements);
    EXPECT_EQ(valid[0], r.value);
    EXPECT_EQ(valid[1], r.second);
    EXPECT_EQ(valid.back(), r.last);
  }
  EXPECT_TRUE(c.PVPHASE.IsValidText("Liquid"));
  EXPECT_FALSE(c.OPPHASE.IsValidText("Liquid"));
  EXPECT_TRUE(c.OPTYPE.IsValidText("Side draw flow rate"));
  EXPECT_FALSE(c.PVTYPE.IsValidText("Side draw flow rate"));
  // Until the statements give it the component list, PVCOMP has no valid set.
  EXPECT_TRUE(c.PVCOMP.VALID().Value().Strings().empty());
}

// Both stage numbers: lower bound, upper bound, then value.
TEST_F(ControllerTest, StagesStayStrictlyBetweenCondenserAndPot) {
  QL_Session::Get().SetLogging(true);
  struct Case {
    std::vector<int> nstage;  // built in turn
    std::vector<int> range;
    int first;  // the first statement on PVSTAGE; OPSTAGE's is 7 later
  };
  const Case cases[] = {
      {{10}, {9, 2, 9}, 1}, {{3}, {2, 2, 2}, 1},      {{2}, {2, 2, 2}, 4},
      {{1}, {2, 2, 2}, 4},  {{0}, {2, 2, 2}, 4},      {{10, 3}, {2, 2, 2}, 1},
      {{3, 10}, {9, 2, 9}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.nstage));
    auto s = Built(c.nstage[0]);
    for (size_t n = 1; n < c.nstage.size(); ++n) {
      s->Set("NSTAGE=" + std::to_string(c.nstage[n]));
      Log();
      s->Build();
    }
    const std::vector<std::string> log = Log();
    std::vector<int> pv = StatementsOn(log, "CONTROLLER.PVSTAGE", 3);
    std::vector<int> op = StatementsOn(log, "CONTROLLER.OPSTAGE", 3);
    EXPECT_THAT(pv, ElementsAre(c.first, c.first + 1, c.first + 2));
    EXPECT_THAT(op, ElementsAre(c.first + 7, c.first + 8, c.first + 9));
    for (QL_INTEGERPARAMETER* p : {&controller(*s).PVSTAGE, &controller(*s).OPSTAGE}) {
      EXPECT_EQ(p->v(), c.range[0]) << p->Name();
      EXPECT_EQ(p->LOWER().Integer(), c.range[1]) << p->Name();
      EXPECT_EQ(p->UPPER().Integer(), c.range[2]) << p->Name();
    }
  }
}

}  // namespace
