// What the estimation structures' tests share: an instance of a library type
// built as the host builds it, with the user's settings, and typed access to it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/host/host_fixture.h"

// The library's types, as the host's type table lists them.
const TableTypeSource& EstimationTypes();

class EstimationTest : public HostTest {
 protected:
  // The type created through the library's type table, its settings applied,
  // built through the host's rounds of SetDims and ExecuteAssignments.
  std::unique_ptr<HostSession> BuiltType(const std::string& type, const std::vector<std::string>& settings,
                                         const std::vector<std::string>& components = {});
};

template <class T>
T& RootOf(HostSession& s) {
  return dynamic_cast<T&>(s.root());
}

// The settings of a, then those of b.
std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b);

// SetDims and one ExecuteAssignments, as one of the host's rounds runs them on a root instance.
void OneRound(QL_ModelType& m);
