// How the flash model fails: unbound references, a parent array without a
// component, option values outside the valid set, and a smoothed basis with
// no rounding at its corner.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "flash2_solve.h"
#include "host/errors.h"

namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

template <class F>
std::string HostErrorOf(F&& f) {
  try {
    f();
  } catch (const HostError& e) {
    return e.what();
  }
  return "";
}

TEST_F(Flash2Test, TheParentFormAloneFailsNamingItsUnboundReference) {
  const std::string why = HostErrorOf([&] {
    Build("PROPS_FLASH2_EXT", {});
    session_->CompileEquations();
  });
  EXPECT_THAT(why, AllOf(HasSubstr("PROPS_FLASH2_EXT"), HasSubstr("external reference"), HasSubstr("property T")));
}

TEST_F(Flash2Test, AParentArrayWithoutAComponentFailsNamingArrayAndComponent) {
  const std::string why = HostErrorOf([&] {
    Build("FLASH2HOLDER", {"SHORTX=true"});
    session_->CompileEquations();
  });
  EXPECT_THAT(why, AllOf(HasSubstr("X"), HasSubstr("TOLUENE")));
}

TEST_F(Flash2Test, AFlashBasisOutsideTheValidSetIsAUsageErrorListingTheValues) {
  const std::string why = HostErrorOf([&] { Build("PROPS_FLASH2", {"FLASHBASIS=Foo"}); });
  EXPECT_THAT(why, AllOf(HasSubstr("FLASHBASIS"), HasSubstr("Foo")));
  for (const char* v : {"Equation", "Procedure", "ProcedurePH", "ProcedurePV", "ProcedureTV", "SmoothEquation"})
    EXPECT_THAT(why, HasSubstr(v));
}

// With FLASHSMOOTHTOL 0 the smoothed condition has no derivative where the
// factor and its fraction are both 0: the host names the equation.
TEST_F(Flash2Test, TheSmoothedBasisWithoutToleranceFailsWhereFactorAndFractionVanish) {
  Build("PROPS_FLASH2", {"FLASHBASIS=SmoothEquation", "FLASHSMOOTHTOL=0", "LF=0", "LFACTOR=0", "T.SPEC=fixed",
                         "P.SPEC=fixed", "Z[BENZENE].SPEC=fixed", "Z[TOLUENE].SPEC=fixed"});
  const std::string why = HostErrorOf([&] { Solve(); });
  EXPECT_THAT(why, HasSubstr("Equilibrium3"));
}

}  // namespace
