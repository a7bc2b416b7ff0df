// The change structure: its properties in their order, the defaults and
// valid values of its local option types, and the statements that fix, bound
// and start every new-value field.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "control/opsteps/changestruct.h"
#include "opstep_hosts.h"
#include "platform/framework/ql_record.h"

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::Not;

namespace {

class ChangeTest : public FrameworkTest {};

// The names of the registered properties, in order.
std::vector<std::string> Names(const QL_Containable& c) {
  std::vector<std::string> out;
  for (const auto& e : c.Properties()) out.push_back(e.name);
  return out;
}

TEST_F(ChangeTest, RegistersItsSixtyFourFieldsInOrder) {
  QL_CHANGESTRUCT c;
  const std::vector<std::string> expected = {
      "ComponentList", "LOC", "CHARGE", "RECEIVER", "CONTROLLER", "PHASE", "HTMODE", "CHANGE", "STAGE",
      "NEWMASSFLOW", "NEWMOLEFLOW", "NEWVOLUMEFLOW", "NEWDOSEMASS", "NEWDOSEVOL", "NEWDOSEMOLE", "NEWPRESSURE",
      "NEWTEMPERATURE", "NEWSUBCOOLING", "NEWSUBCOOLEDT", "NEWVAPORFRACTION", "NEWCOOLMASSFLOW", "NEWREFLUXRATIO",
      "NEWDISTMASSFLOW", "NEWDISTMOLEFLOW", "NEWREFLUXMASSFLOW", "NEWREFLUXMOLEFLOW", "NEWSETPOINT",
      "NEWSETPOINTTYPE", "NEWMODE", "NEWOUTPUT", "NEWOUTPUTTYPE", "NEWPOTDUTY", "NEWPOTTMED", "NEWPOTTMEDIN",
      "NEWPOTHTC", "NEWPOTFMMED", "NEWPOTPSTEAM", "NEWPOTTSTEAM", "NEWPOTFMSTEAM", "NEWHTMODE", "NEWFRACVAP",
      "NEWLIQUIDREC", "NEWLIQUID1REC", "NEWLIQUID2REC", "NEWVAPORREC", "NEWREFDUMPLREC", "NEWREFDUMPL1REC",
      "NEWREFDUMPL2REC", "NEWDUMPTORECEIVER", "NEWMOLEFRACTION", "NEWMASSFRACTION", "NEWLEVEL", "NEWDPCOL",
      "NEWDPSTAGE", "NEWSTAGEDUTY", "NEWSTAGEEFF", "RAMPTIME", "NEWMOLEHOLDUP", "NEWMASSHOLDUP", "NEWVOLUMEHOLDUP",
      "NEWBOILUPMASSFLOW", "NEWBOILUPMOLEFLOW", "NEWPOTTEMPERATURE", "NEWVENTPRESSURE", "NEWTDIFF"};
  EXPECT_THAT(Names(c), ElementsAreArray(expected));
  std::vector<std::string> lines = QL_RenderRegistrations(c);
  EXPECT_EQ(lines[15], "NEWPRESSURE own 0 \"New value for pressure\"");
  EXPECT_EQ(lines[63], "NEWVENTPRESSURE own 0 \"New value for pressure\"");
  EXPECT_EQ(lines[1],
            "LOC own 0 \"Location of the variable whose value is to be changed at the start of the operating step\"");
  EXPECT_EQ(lines[56], "RAMPTIME own 0 \"Time period over which value is ramped to new value\"");
}

TEST_F(ChangeTest, ANewChangeNamesNoPlaceAndOffersTheTabledValues) {
  QL_CHANGESTRUCT c;
  struct Row {
    QL_STRINGPARAMETER* p;
    const char* value;
    size_t elements;
    bool emptyValid;
  };
  const Row rows[] = {
      {&c.LOC, "", 27, true},          {&c.CHANGE, "", 41, true},         {&c.PHASE, "", 3, true},
      {&c.HTMODE, "", 5, true},        {&c.NEWMODE, "Manual", 2, false}, {&c.NEWHTMODE, "Heating", 2, false},
      {&c.NEWDUMPTORECEIVER, "No", 2, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.p->Name());
    EXPECT_STREQ(r.p->v(), r.value);
    EXPECT_EQ(r.p->VALID().Value().Strings().size(), r.elements);
    EXPECT_EQ(r.p->IsValidText(""), r.emptyValid);
  }
  // The literals as written, each a distinct element.
  const auto& quantities = c.CHANGE.VALID().Value().Strings();
  for (const char* q : {"Stage Efficiency", "Set point", "Molar flow rate", "Mole flow rate", "Column pressure drop",
                        "Volume holdup"})
    EXPECT_THAT(quantities, Contains(std::string(q)));
  EXPECT_THAT(quantities, Not(Contains(std::string("Stage efficiency"))));
  EXPECT_THAT(quantities, Not(Contains(std::string("Set Point"))));
  EXPECT_EQ(quantities.front(), "");
  EXPECT_EQ(c.LOC.VALID().Value().Strings()[1], "2nd condenser");
  EXPECT_EQ(c.LOC.VALID().Value().Strings().back(), "Vapor distillate receiver");
  EXPECT_TRUE(c.HTMODE.IsValidText("mass flow from pot"));
  EXPECT_FALSE(c.NEWMODE.IsValidText("Cascade"));
}

TEST_F(ChangeTest, EveryNewValueIsFixedWithItsTabledStartAndBounds) {
  QL_CHANGESTRUCT c;
  RunBuildSteps(c);
  ExpectVariables({
      {&c.NEWMASSFLOW, 0, 0, 1e10},
      {&c.NEWMOLEFLOW, 0, 0, 1e10},
      {&c.NEWVOLUMEFLOW, 0, 0, 1e10},
      {&c.NEWDOSEVOL, 0, 0, 1e10},
      {&c.NEWPRESSURE, 1.01325, 1e-10, 5e6},
      {&c.NEWTEMPERATURE, 20, -246, 5000},
      {&c.NEWSUBCOOLING, 10, -10000, 10000},  // its type's value and bounds
      {&c.NEWVAPORFRACTION, 1, 0, 1},
      {&c.NEWREFLUXRATIO, 0.5, 0, 1e30},
      {&c.NEWPOTDUTY, 0, -1e5, 1e5},
      {&c.NEWPOTTMED, 120, -246, 5000},
      {&c.NEWPOTHTC, 0.5, 0, 1000},
      {&c.NEWPOTPSTEAM, 100, 1e-10, 5e6},      // bar
      {&c.NEWPOTTSTEAM, 1.01325, -246, 5000},  // degrees C
      {&c.NEWLEVEL, 1, 0, 5e6},
      {&c.NEWDPCOL, 0.01, 0, 5e6},
      {&c.NEWDPSTAGE, 0.01, 0, 5e6},
      {&c.NEWSTAGEEFF, 1, 0, 1},
      {&c.RAMPTIME, 0, 0, 10000},
      {&c.NEWMOLEHOLDUP, 10, 1e-8, 1e10},
      {&c.NEWMASSHOLDUP, 500, 1e-6, 1e10},
      {&c.NEWVOLUMEHOLDUP, 0.5, 1e-9, 1e10},
      {&c.NEWPOTTEMPERATURE, 20, -246, 5000},
      {&c.NEWVENTPRESSURE, 1.01325, 1e-10, 5e6},
      {&c.NEWTDIFF, 10, -10000, 10000},
  });
  // Every variable of the change is an input of the run.
  int variables = 0;
  for (const auto& e : c.Properties())
    if (auto* v = dynamic_cast<QL_Variable*>(e.member)) {
      EXPECT_EQ(v->SPEC().v(), QL_SpecFixed) << e.name;
      ++variables;
    }
  EXPECT_EQ(variables, 44);
  EXPECT_STREQ(c.NEWSETPOINTTYPE.v(), "");
  EXPECT_STREQ(c.NEWOUTPUTTYPE.v(), "");
  EXPECT_STREQ(c.NEWMODE.v(), "Manual");
}

// One statement after another, 1 to 161, each stamped with the two
// integers; the steam pressure's value comes before its specification.
TEST_F(ChangeTest, StatementsRunOnceEachInTheirNumberedOrder) {
  QL_CHANGESTRUCT c;
  std::vector<std::string> lines = AssignOnceInOrder(c, 161);
  ASSERT_EQ(lines.size(), 161u);
  EXPECT_EQ(lines[3], "assign NEWMASSFLOW = 0 (b=7 a=5 k=4)");
  EXPECT_EQ(lines[89], "assign NEWPOTPSTEAM = 100 (b=7 a=5 k=90)");
  EXPECT_EQ(lines[90], "assign NEWPOTPSTEAM.SPEC = spec 4 (b=7 a=5 k=91)");
  EXPECT_EQ(lines[96], "assign NEWPOTTSTEAM = 1.01325 (b=7 a=5 k=97)");
  EXPECT_EQ(lines[160], "assign NEWTDIFF.SPEC = spec 4 (b=7 a=5 k=161)");
}

}  // namespace
