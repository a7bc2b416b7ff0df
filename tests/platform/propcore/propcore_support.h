// Shared by the property core's tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "propcore.h"

namespace propcore {

inline Mixture Make(std::vector<std::string> names) {
  Mixture m;
  EXPECT_EQ(Mixture::Make(names, m), kOk);
  return m;
}

}  // namespace propcore
