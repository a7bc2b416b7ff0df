// The operating-step types through the dornavel program: listed, described
// alone or in a flowsheet, and a trigger run from the command line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "host/commands.h"
#include "tests/host/host_fixture.h"
#include "tests/support/library_types.h"

using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;

namespace {

class OpStepCommandsTest : public HostTest {
 protected:
  // The program's output for the arguments; a test failure when it fails.
  std::string Run(const std::vector<std::string>& args) {
    static const TableTypeSource types = LibraryTypeTable();
    std::ostringstream out, err;
    EXPECT_EQ(RunCommand(types, args, out, err), 0) << err.str();
    return out.str();
  }
};

TEST_F(OpStepCommandsTest, TypesAreListedAndDescribed) {
  std::istringstream listed(Run({"types"}));
  std::vector<std::string> names;
  for (std::string name; listed >> name;) names.push_back(name);
  EXPECT_THAT(names, IsSupersetOf({"TRIGGER", "OPERATINGSTEPMODEL", "OPERATINGSTEPSTRUCT", "CHANGESTRUCT",
                                   "SOLVEROPTIONSSTRUCT", "CONTPARAMSTRUCT"}));
  for (const char* alone : {"CHANGESTRUCT", "SOLVEROPTIONSSTRUCT", "TRIGGER"})
    EXPECT_THAT(Run({"describe", alone}), HasSubstr(std::string(alone) + ": ")) << alone;
  // In a flowsheet the statements read the column's stage count.
  EXPECT_THAT(Run({"describe", "OPERATINGSTEPSTRUCT", "--flowsheet", "--set", "NSTAGE=10"}),
              ContainsRegex("\nTRIGGERSTAGE +integer parameter +9 +\\[2, 9\\]"));
  EXPECT_THAT(Run({"describe", "CONTPARAMSTRUCT", "--flowsheet", "--set", "NSTAGE=10"}),
              ContainsRegex("\nOPSTAGE +integer parameter +9 +\\[2, 9\\]"));
  EXPECT_THAT(Run({"describe", "OPERATINGSTEPMODEL", "--flowsheet", "--set", "NTRIGGER=2"}),
              ContainsRegex("\nTRIGGERS +array of submodel +2 elements"));
}

TEST_F(OpStepCommandsTest, ATriggerRunsFromTheCommandLine) {
  EXPECT_EQ(Run({"simulate", "TRIGGER", "--fix", "STARTTIME=0.5", "--fix", "THRESHOLD=80", "--fix", "MEASUREDVAR=70",
                 "--until", "1", "--interval", "0.2"}),
            "time,X,CALCULATEDOUTPUT\n0,0,0\n0.2,0,0\n0.4,0,0\n0.6,1,0\n0.8,1,0\n1,1,0\n");
}

}  // namespace
