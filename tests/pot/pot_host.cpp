#include "pot_host.h"

#include <gtest/gtest.h>

#include "frame/exports.h"
#include "host/properties_file.h"
#include "platform/routines/propcore/propcore.h"
#include "tests/column/test_components.h"
#include "tests/host/host_fixture.h"
#include "frame/statements.h"

QL_GENERATED_DEFINE(QL_POTHOST)

void QL_POTHOST::PropertyList(QL_Registrar& r) {
  QL_TEST_UNIT_OPTIONS(QL_MEMBER_REGISTER)
  QL_TEST_POT_OPTIONS(QL_MEMBER_REGISTER)
  r(RXNCFG1, "RXNCFG1");
  r(RXNCFG2, "RXNCFG2");
  r(POT, "POT");
}

void QL_POTHOST::Dims() {
  QL_TEST_UNIT_OPTIONS(QL_TEST_OPTION_DIMS)
  QL_TEST_POT_OPTIONS(QL_TEST_OPTION_DIMS)
}

// The column's own statements on the arrays the pot bounds: a specification
// and bounds the pot's statements must not overwrite.
void QL_POTHOST::Assignments(QL_Assigner& s) {
  s.Set(1, RXNCFG1, "RXNA");
  s.Set(2, RXNCFG2, "RXNB");
  s.Set(8, TRUECOMPLST, "TrueList");
  for (const char* c : QL_Strings((*ComponentList).v())) {
    s.Set(3, HUSER.Find(c).SPEC(), QL_SpecFree);
    s.Set(4, QL_AttributeOf(HUSER.Find(c), QL_Attr::Lower), -1.0);
    s.Set(5, QL_AttributeOf(CPMC.Find(c), QL_Attr::Lower), 0.5);
    s.Set(6, QL_AttributeOf(CPMC.Find(c), QL_Attr::Upper), 9.0);
    s.Set(7, CPMC.Find(c), 2.0);
  }
}

const TableTypeSource& PotHostTypes() {
  static const TableTypeSource table = [] {
    TableTypeSource t;
    t.Add("POTHOST", [] { return QL_MakeInstance<QL_POTHOST>(); });
    return t;
  }();
  return table;
}

void PotHostTest::SetUp() {
  ColumnTest::SetUp();
  // One file per suite: the suites load different texts and may run at once.
  const std::string suite = ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
  LoadPropertiesFile(WriteTestFile("dornavel_" + suite + ".yaml", ComponentsText()));
}

void PotHostTest::TearDown() {
  propcore::ClearUserData();
  ColumnTest::TearDown();
}

std::string PotHostTest::ComponentsText() const { return kTestComponents; }

QL_POTZW& PotHostTest::PotHost(const std::vector<std::string>& settings, const std::vector<std::string>& components,
                               const PotConnections& connections, const std::vector<std::string>& later) {
  session_ = std::make_unique<HostSession>(PotHostTypes(), "POTHOST");
  session_->SetComponents(components);
  std::vector<std::string> second;
  for (const auto& a : settings) {
    if (a.rfind("POT.THERMALSPEC=", 0) == 0)
      second.push_back(a);
    else
      session_->Set(a);
  }
  second.insert(second.end(), later.begin(), later.end());
  session_->Build();
  QL_POTZW& pot = Pot();
  bool connected = false;
  auto connect = [&connected](auto& port, const std::vector<std::string>& names) {
    for (const auto& n : names) port.Connect(n.c_str());
    connected = connected || !names.empty();
  };
  connect(pot.FON, connections.fon);
  connect(pot.FAB, connections.fab);
  connect(pot.VAPDRAW, connections.vapdraw);
  connect(pot.LIQDRAW, connections.liqdraw);
  if (connected) session_->Build();
  for (const auto& a : second) session_->Set(a);
  if (!second.empty()) session_->Build();
  session_->BuildEquations();
  return pot;
}

QL_POTZW& PotHostTest::Pot() { return static_cast<QL_POTHOST&>(session_->root()).POT; }
