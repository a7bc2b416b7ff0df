#include "estimation_fixture.h"

#include "tests/support/library_types.h"

const TableTypeSource& EstimationTypes() {
  static const TableTypeSource types = LibraryTypeTable();
  return types;
}

std::unique_ptr<HostSession> EstimationTest::BuiltType(const std::string& type,
                                                       const std::vector<std::string>& settings,
                                                       const std::vector<std::string>& components) {
  return Built(EstimationTypes(), type, settings, components);
}

void OneRound(QL_ModelType& m) {
  m.SetDims();
  m.ExecuteAssignments(1000, 0);
}

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
