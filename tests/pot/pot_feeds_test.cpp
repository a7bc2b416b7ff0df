// The column pot's feeds and the pot's flash initialisation, inside the test
// parent with the test components LIGHT and HEAVY: which equations the options
// build, residuals of the feed links at set states, a column pot boiling at
// steady state, and the initial charge flashed against hand flash results.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "frame/exports.h"
#include "host/properties_file.h"
#include "platform/framework/ql_record.h"
#include "platform/routines/propcore/propcore.h"
#include "pot_host.h"
#include "tests/column/column_fixture.h"
#include "tests/column/test_components.h"
#include "tests/host/host_fixture.h"

namespace {

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The column pot's base case: a vapour-liquid shortcut pot under rigorous
// properties at fixed pressure holdups, heated at a given duty, fed by one
// surface connection without Murphree efficiencies and without reactions.
const std::vector<std::string> kColumn = {
    "CONFIGURATION=Batch distillation column",
    "INITMODE=Normal",
    "VALIDPHASES=Vapor-Liquid",
    "CALCPROPS=false",
    "HEATLOSS=false",
    "HEATCAP=false",
    "USEREACTIONS=false",
    "PRESSUREHOLDUPS=Fixed",
    "FIXEDPHOLDUPFLOWMETH=Energy-balance",
    "POT.PROPOPTION=Rigorous",
    "POT.PHASEEQUILIBRIUM=Yes",
    "POT.VFBOUNDINGMETHOD=Slack",
    "POT.MODELDETAIL=Shortcut",
    "POT.EFFTYPE=Vaporization",
};

// A stand-alone vapour-liquid pot.
const std::vector<std::string> kStandAlone = {
    "CONFIGURATION=Pot",      "INITMODE=Normal",   "VALIDPHASES=Vapor-Liquid",  "CALCPROPS=false",
    "HEATLOSS=false",         "HEATCAP=false",     "USEREACTIONS=false",        "POT.PROPOPTION=Rigorous",
    "POT.PHASEEQUILIBRIUM=Yes", "POT.MODELDETAIL=Shortcut",
};

// The connections of FON and FAB; one surface feed by default.
struct Connections {
  std::vector<std::string> fon = {"F1"}, fab;
};

class PotFeedsTest : public ColumnTest {
 protected:
  void SetUp() override {
    ColumnTest::SetUp();
    LoadPropertiesFile(WriteTestFile("dornavel_pot_feeds_components.yaml", kTestComponents));
  }
  void TearDown() override {
    propcore::ClearUserData();
    ColumnTest::TearDown();
  }
  // The parent with the settings, built; the connections are made, then the
  // later settings (THERMALSPEC among them, whose valid values come from the
  // pot's own statements) given before a second build with the equations.
  QL_POTZW& Host(const std::vector<std::string>& settings, const Connections& c = {},
                 const std::vector<std::string>& later = {},
                 const std::vector<std::string>& components = {"LIGHT", "HEAVY"}) {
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
    for (const auto& d : c.fon) pot.FON.Connect(d.c_str());
    for (const auto& d : c.fab) pot.FAB.Connect(d.c_str());
    session_->Build();
    for (const auto& a : second) session_->Set(a);
    session_->Build();
    session_->BuildEquations();
    return pot;
  }
  QL_POTZW& Pot() { return static_cast<QL_POTHOST&>(session_->root()).POT; }
  static double R(QL_VarParam& v) { return v.Real(); }
};

// Counts -------------------------------------------------------------------------------------

TEST_F(PotFeedsTest, EquationCountsFollowTheOptions) {
  struct Case {
    const char* what;
    std::vector<std::string> settings;
    Connections connections;
    int perComponent, fixed;
  } cases[] = {
      {"column base case", kColumn, {}, 23, 55},
      {"high-gain controller", Join(kColumn, {"FIXEDPHOLDUPFLOWMETH=High-gain-controller"}), {}, 23, 55},
      {"hard bound", Join(kColumn, {"POT.VFBOUNDINGMETHOD=Hardbound"}), {}, 23, 54},
      {"calculated holdups", Join(kColumn, {"PRESSUREHOLDUPS=Calculated"}), {}, 25, 55},
      {"a feed from above", kColumn, {{"F1"}, {"A1"}}, 26, 66},
      {"Murphree", Join(kColumn, {"POT.EFFTYPE=Murphree"}), {}, 27, 65},
      {"Murphree, two feeds", Join(kColumn, {"POT.EFFTYPE=Murphree"}), {{"F1", "F2"}, {}}, 30, 75},
      {"total reflux at a duty", Join(kColumn, {"INITMODE=TotalReflux", "POT.THERMALSPEC=Duty"}), {}, 10, 10},
      {"total reflux at a boil-up",
       Join(kColumn, {"INITMODE=TotalReflux", "POT.THERMALSPEC=Mass boilup rate"}), {}, 10, 9},
      {"column flash", Join(kColumn, {"INITMODE=Flash", "INITIALCOND=Total reflux"}), {}, 12, 14},
      {"stand-alone flash", Join(kStandAlone, {"INITMODE=Flash", "INITIALCOND=Initial charge"}), {{}, {}}, 12, 13},
  };
  const std::vector<std::string> lists[] = {{"LIGHT", "HEAVY"}, {"LIGHT", "HEAVY", "LIGHTCP"}};
  for (const auto& names : lists) {
    const int n = static_cast<int>(names.size());
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", n = " + std::to_string(n));
      QL_POTZW& pot = Host(c.settings, c.connections, {}, names);
      EXPECT_EQ(EquationCount(pot), c.perComponent * n + c.fixed);
      EXPECT_EQ(pot.Book().ownEqnCount, EquationCount(pot));
      EXPECT_EQ(QL_CheckAgreement(pot), "");
    }
  }
}

}  // namespace
