// The free-water models from the command line: listed, described, and a
// toluene-water flash solved to the core's heteroazeotrope.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "freewater_solve.h"
#include "host/commands.h"
#include "tests/support/library_types.h"

namespace freewater {
namespace {

using ::testing::HasSubstr;

struct Outcome {
  int status;
  std::string out, err;
};

Outcome Command(const std::vector<std::string>& args) {
  static const TableTypeSource types = LibraryTypeTable();
  std::ostringstream out, err;
  const int status = RunCommand(types, args, out, err);
  return {status, out.str(), err.str()};
}

TEST_F(FrameworkTest, TheFourTypesAreListedAndDescribed) {
  const Outcome types = Command({"types"});
  for (const char* t : {"PROPS_FLASH2W", "PROPS_FLASH2W_EXT", "PROPS_LWE", "PROPS_LWE_EXT"}) {
    SCOPED_TRACE(t);
    EXPECT_THAT(types.out, HasSubstr(std::string(t) + "\n"));
    const Outcome d = Command({"describe", t});
    EXPECT_EQ(d.status, 0) << d.err;
    EXPECT_THAT(d.out, HasSubstr("WATERID"));
  }
}

TEST_F(FrameworkTest, AParentFormsEquationsAloneFailNamingTheReference) {
  const Outcome o = Command({"equations", "PROPS_LWE_EXT", "--components", "TOLUENE,WATER"});
  EXPECT_NE(o.status, 0);
  EXPECT_THAT(o.err, HasSubstr("external reference"));
}

TEST_F(FrameworkTest, ATolueneWaterFlashSolvesToTheHeteroazeotrope) {
  const Outcome o = Command({"solve", "PROPS_FLASH2W", "--components", "TOLUENE,WATER", "--set", "FLASHBASIS=ProcedurePV",
                         "--fix", "P=1.01325", "--fix", "VF=0.3", "--fix", "Z[TOLUENE]=0.5", "--fix", "Z[WATER]=0.5"});
  ASSERT_EQ(o.status, 0) << o.err;
  const propcore::FlashResult r = CoreFlash(kEven, propcore::FlashSpec::kPV, kOneAtm, 0.3);
  // The line of T: "T = value ..."; read the value.
  const size_t at = o.out.find("\nT ");
  ASSERT_NE(at, std::string::npos) << o.out;
  std::istringstream line(o.out.substr(at + 1));
  std::string name, eq;
  double t = 0;
  line >> name >> eq >> t;
  EXPECT_NEAR(t, r.t, 1e-8) << o.out;
}

}  // namespace
}  // namespace freewater
