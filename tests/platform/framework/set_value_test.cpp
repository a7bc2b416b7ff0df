// The framework's integer-set values as the generated code builds them: a
// range whose upper end is the smallest int (no upper end given) and the
// removal of one element.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/framework/ql_value.h"

namespace {

TEST(SetValueTest, ARangeWithoutUpperEndHoldsItsFirstElement) {
  struct Case {
    int lo, hi;
    std::vector<int> members;
  } cases[] = {
      {4, INT_MIN, {4}},
      {-3, INT_MIN, {-3}},
      {INT_MIN, INT_MIN, {INT_MIN}},
      {2, 5, {2, 3, 4, 5}},
      {5, 4, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(QL_IntSetValue(c.lo, c.hi).Ints(), c.members) << c.lo << ".." << c.hi;
}

TEST(SetValueTest, SubtractingAnIntegerRemovesThatElementOnly) {
  QL_IntSetValue stages(1, 5);
  stages -= 2;
  EXPECT_EQ(stages.Ints(), (std::vector<int>{1, 3, 4, 5}));
  stages -= 7;  // not a member: nothing changes
  stages -= 5;
  EXPECT_EQ(stages.Ints(), (std::vector<int>{1, 3, 4}));
  // A string set of numbers loses the element's text.
  QL_StrSetValue names("1\"2\"3\"");
  names -= 2;
  EXPECT_EQ(names.Strings(), (std::vector<std::string>{"1", "3"}));
}

}  // namespace
