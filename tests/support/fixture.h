// Test support: a clean framework session per test, fatal errors raised as
// QL_FatalError, and a small driver that builds an instance the way the host does.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/ql_record.h"
#include "platform/framework/qlnexp.h"

class FrameworkTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The session's event log since the last call.
  std::vector<std::string> Log();
  // Lines of the log that start with the prefix.
  std::vector<std::string> LogLines(const std::string& prefix);
  void SetComponents(const std::vector<std::string>& components);
};

// Every model instance under the root (the root first, then registered
// submodels, structures, ports and array elements, depth first).
std::vector<QL_ModelType*> InstancesUnder(QL_ModelType& root);

// SetDims and ExecuteAssignments on every instance until nothing changes
// (a = 1000 - 10 * depth), as the host does.
void RunBuildSteps(QL_ModelType& root);

// SetUpEquations then JacPattern on one instance, with list buffers sized from
// its non-zero count. Returns the JacPattern result.
struct EquationRun {
  int setUp = 0;
  int jac = 0;
  int64_t entries = 0;
};
EquationRun RunEquations(QL_ModelType& model);

// A built instance whose base SetUpEquations fails with -3: the status comes
// back, and the group base and own count stay those of its last build
// although the framework's last group has moved on.
template <class M>
void ExpectFailingBaseLeavesGroups(M& m) {
  const auto before = m.Book();
  ASSERT_GT(before.ownEqnCount, 0);
  const int last = QL_ModelType::m_stLastGroup;
  QL_ModelType::m_stLastGroup = before.groupBase + 1000;
  m.injectedSetUpStatus = -3;
  EXPECT_EQ(m.SetUpEquations(), -3);
  m.injectedSetUpStatus = 0;
  QL_ModelType::m_stLastGroup = last;
  EXPECT_EQ(m.Book().groupBase, before.groupBase);
  EXPECT_EQ(m.Book().ownEqnCount, before.ownEqnCount);
}
// Empty when every equation name a model handed over still reads as it did
// when handed over, once the stack its builder ran on has been overwritten;
// otherwise the first name that does not. A name kept in storage that dies
// before the model reads freed memory here (a sanitizer build stops on it).
std::string NamesNotKept(const QL_ModelType& model);
