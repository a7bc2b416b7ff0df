#include "host_fixture.h"

std::unique_ptr<HostSession> HostTest::Built(const std::string& type, const std::vector<std::string>& settings,
                                             const std::vector<std::string>& components) {
  auto s = std::make_unique<HostSession>(HostTestTypes(), type);
  if (!components.empty()) s->SetComponents(components);
  for (const auto& a : settings) s->Set(a);
  s->Build();
  return s;
}

void HostTest::TearDown() {
  QL_HEXPR::equations() = [](QL_HEXPR&, EquationBuilder&) {};
  FrameworkTest::TearDown();
}

int ColumnOf(const EquationSystem& sys, const std::string& label) {
  for (int k = 0; k < sys.Cols(); ++k)
    if (sys.UnknownLabel(k) == label) return k;
  return -1;
}

std::vector<std::string> UnknownLabels(const EquationSystem& sys) {
  std::vector<std::string> out;
  for (int k = 0; k < sys.Cols(); ++k) out.push_back(sys.UnknownLabel(k));
  return out;
}
