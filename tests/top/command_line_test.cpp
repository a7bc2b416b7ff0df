// The dornavel program on the library's own types: settings a user makes on
// the command line reach the branches the types offer, and failures name
// what the user can act on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "host/commands.h"
#include "tests/host/host_fixture.h"
#include "tests/support/library_types.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

struct Outcome {
  int status = 0;
  std::string out, err;
};

class CommandLineTest : public HostTest {
 protected:
  static Outcome Run(const std::vector<std::string>& args) {
    static const TableTypeSource library = LibraryTypeTable();
    std::ostringstream out, err;
    Outcome o;
    o.status = RunCommand(library, args, out, err);
    o.out = out.str();
    o.err = err.str();
    return o;
  }
  // args followed by more.
  static std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }
};

// A pot on its own in a flowsheet, running normally.
const std::vector<std::string> kPotAlone = {"--flowsheet",   "--components", "A,B", "--set", "CONFIGURATION=Pot",
                                            "--set",         "INITMODE=Normal", "--set", "VALIDPHASES=Vapor-Liquid",
                                            "--set",         "MODELDETAIL=Shortcut"};

// The pot's statements give THERMALSPEC its valid values; a setting is held
// against them once they have run, not against the type's own set before.
TEST_F(CommandLineTest, ASettingIsCheckedAgainstTheValidSetTheStatementsGive) {
  Outcome o = Run(With({"equations", "POTZW"}, With(kPotAlone, {"--set", "THERMALSPEC=Temperature"})));
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_THAT(o.out, HasSubstr("QL_Eqn378"));
  EXPECT_THAT(o.out, Not(HasSubstr("QRconvert")));

  o = Run(With({"equations", "POTZW"}, With(kPotAlone, {"--set", "THERMALSPEC=Duty"})));
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_THAT(o.out, HasSubstr("QRconvert"));
  EXPECT_THAT(o.out, Not(HasSubstr("QL_Eqn378")));

  o = Run(With({"equations", "POTZW"}, With(kPotAlone, {"--set", "THERMALSPEC=Mole boilup rate"})));
  EXPECT_EQ(o.status, 2);
  EXPECT_THAT(o.err, HasSubstr("THERMALSPEC: 'Mole boilup rate' is not a valid value; the valid values are: Duty, "
                               "Temperature"));
}

// A type whose valid set is the lone double quote offers no values of its
// own: it takes any text, here the material of a dose, and the agitator
// condition of a heat transfer whose statements offer that condition.
TEST_F(CommandLineTest, ALoneQuoteValidSetTakesAnyText) {
  Outcome o = Run({"describe", "DOSESTRUCTZW", "--components", "A,B", "--set", "MATERIAL=Sodium hydroxide, 50 %"});
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_THAT(o.out, HasSubstr("\"Sodium hydroxide, 50 %\""));
  o = Run({"describe", "POTHEATTRANSFERZW", "--flowsheet", "--components", "A,B", "--set",
           "AGITATORCONDITION=Baffled, Re > 400"});
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_THAT(o.out, HasSubstr("\"Baffled, Re > 400\""));
}

}  // namespace
