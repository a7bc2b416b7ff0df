// The pot as a root instance in a flowsheet: its references bound to
// flowsheet properties, the batch still of the README run end to end through
// the command driver with the repository's LIGHT/HEAVY file, and the settings
// the pot refuses that only a flowsheet's untyped options can reach.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>

#include "host/commands.h"
#include "host/session.h"
#include "platform/routines/propcore/propcore.h"
#include "pot/potzw.h"
#include "tests/column/test_components.h"
#include "tests/host/host_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/library_types.h"
#include "tests/source_dir.h"

using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

const char* const kLightHeavy = DORNAVEL_SOURCE_DIR "/examples/light_heavy.yaml";

const TableTypeSource& Library() {
  static const TableTypeSource library = LibraryTypeTable();
  return library;
}

struct Outcome {
  int status = 0;
  std::string out, err;
};

class PotFlowsheetTest : public FrameworkTest {
 protected:
  void TearDown() override {
    propcore::ClearUserData();
    FrameworkTest::TearDown();
  }
  // A vapour-liquid pot of water and methanol in a flowsheet, built with the settings.
  std::unique_ptr<HostSession> InFlowsheet(const std::vector<std::string>& settings) {
    auto s = std::make_unique<HostSession>(Library(), "POTZW");
    s->UseFlowsheet();
    for (const char* a : {"CONFIGURATION=Pot", "INITMODE=Normal", "VALIDPHASES=Vapor-Liquid"}) s->Set(a);
    for (const auto& a : settings) s->Set(a);
    s->SetComponents({"WATER", "METHANOL"});
    s->Build();
    return s;
  }
  Outcome Run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    Outcome o;
    o.status = RunCommand(Library(), args, out, err);
    o.out = out.str();
    o.err = err.str();
    return o;
  }
};

// The README's batch still: 100 kmol, half LIGHT, at its bubble point at the
// vent pressure, boiled at 0.3 GJ/h.
std::vector<std::string> StillArgs(const std::string& verb, const std::vector<std::string>& more = {}) {
  std::vector<std::string> args = {verb,           "POTZW",        "--flowsheet",
                                   "--properties", kLightHeavy,    "--components",
                                   "LIGHT,HEAVY",  "--set",        "CONFIGURATION=Pot",
                                   "--set",        "INITMODE=Normal", "--set",
                                   "VALIDPHASES=Vapor-Liquid",    "--set",
                                   "MWC[LIGHT]=50", "--set",       "MWC[HEAVY]=50",
                                   "--set",        "VENT_VAPOR=true", "--set",
                                   "QR=0.3",       "--set",        "VREACTOR=12",
                                   "--set",        "MC[LIGHT]=50", "--set",
                                   "MC[HEAVY]=50", "--set",        "T=119.2207"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> out;
  std::stringstream in(line);
  for (std::string f; std::getline(in, f, ',');) out.push_back(f);
  return out;
}

// Rayleigh's law for alpha = 2 from 100 kmol at x0 = 0.5: 100/L = 2(1 - x)^2/x.
double RayleighX(double L) {
  const double c = 100.0 / L / 2.0;
  return ((2.0 + c) - std::sqrt((2.0 + c) * (2.0 + c) - 4.0)) / 2.0;
}

TEST_F(PotFlowsheetTest, TheReadmeBatchStillFollowsRayleighsPath) {
  Outcome o = Run(StillArgs("simulate", {"--until", "7.7778", "--interval", "0.7778"}));
  ASSERT_EQ(o.status, 0) << o.err;
  std::stringstream in(o.out);
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  const std::vector<std::string> header = Split(line);
  auto column = [&](const std::string& name) {
    auto at = std::find(header.begin(), header.end(), name);
    EXPECT_NE(at, header.end()) << name;
    return static_cast<size_t>(at - header.begin());
  };
  const size_t time = column("time"), ml = column("ML"), x = column("X[LIGHT]"), t = column("T"), p = column("P");
  std::vector<std::vector<double>> rows;
  while (std::getline(in, line)) {
    std::vector<double> row;
    for (const auto& f : Split(line)) row.push_back(std::stod(f));
    rows.push_back(row);
  }
  ASSERT_EQ(rows.size(), 11u);
  const auto& first = rows.front();
  const auto& last = rows.back();
  EXPECT_NEAR(last[time], 7.7778, 1e-9);
  // All heat vaporises: 0.3 GJ/h / 0.03 GJ/kmol = 10 kmol/h for 7.7778 h.
  const double L = last[ml];
  EXPECT_NEAR(L, first[ml] - 77.778, 0.01);
  EXPECT_NEAR(last[x], RayleighX(L), 0.01 * RayleighX(L));
  // The file's vapour pressures give the closed-form bubble point.
  EXPECT_NEAR(last[t], TestBubblePoint(last[x], last[p]), 1e-6);
  EXPECT_NEAR(first[t], 119.2207, 1e-9);
}

// The flowsheet's properties follow the pot's component list and the
// settings: arrays hold one fixed variable per component, a component-list
// name holds the pot's list, options keep their class's empty default.
TEST_F(PotFlowsheetTest, TheFlowsheetPropertiesFollowThePot) {
  EXPECT_THAT(ErrorOf([&] { InFlowsheet({"MWC[LIGHT]=50"}); }), HasSubstr("MWC[LIGHT]"));
  auto t = InFlowsheet({"MWC[WATER]=18"});
  auto& pot = static_cast<QL_POTZW&>(t->root());
  auto& mwc = *pot.MWC;
  ASSERT_EQ(mwc.Count(), 2u);
  EXPECT_EQ(mwc.Find("WATER").Real(), 18.0);
  EXPECT_EQ(mwc.Find("METHANOL").Real(), 75.0);  // the molar-weight class's default
  for (const char* c : {"WATER", "METHANOL"}) EXPECT_EQ(mwc.Find(c).SPEC().Integer(), QL_SpecFixed) << c;
  EXPECT_EQ(std::string((*pot.TRUECOMPLST).ListName()), "Default");
  EXPECT_EQ(std::string((*pot.INERT).String()), "");
  // Nothing encloses the pot but the flowsheet: the properties have no owner.
  EXPECT_EQ(mwc.Find("WATER").Path(), "MWC[WATER]");
}

TEST_F(PotFlowsheetTest, DescribeListsTheFlowsheetProperties) {
  Outcome o = Run({"describe", "POTZW", "--flowsheet", "--components", "WATER,METHANOL", "--set", "CONFIGURATION=Pot",
                   "--set", "INITMODE=Normal", "--set", "VALIDPHASES=Vapor-Liquid"});
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_THAT(o.out, Not(HasSubstr("needs an enclosing model")));
  EXPECT_THAT(o.out, ContainsRegex("\nMWC +flowsheet array of real variable, fixed +2 elements"));
  EXPECT_THAT(o.out, ContainsRegex("\nCONFIGURATION +flowsheet string parameter +\"Pot\""));
  EXPECT_THAT(o.out, ContainsRegex("\nTRUECOMPLST +flowsheet component list +\"Default\" +members: \\{\"WATER\",\"METHANOL\"\\}"));
  // Without a flowsheet the references stay the enclosing model's.
  o = Run({"equations", "POTZW", "--components", "WATER,METHANOL", "--set", "CONFIGURATION=Pot"});
  EXPECT_EQ(o.status, 2);
  EXPECT_THAT(o.err, HasSubstr("external reference CONFIGURATION is not bound"));
}

// A flowsheet's options are plain texts, without the column's valid sets: the
// pot itself refuses what it has no equations for.
TEST_F(PotFlowsheetTest, OptionsOutsideThePotsSetsAreRefused) {
  const std::vector<std::string> base = {"CONFIGURATION=Pot", "INITMODE=Normal", "VALIDPHASES=Vapor-Liquid"};
  struct Case {
    std::vector<std::string> settings;  // replacing or adding to the base's
    std::vector<std::string> says;
  } cases[] = {
      {{"CONFIGURATION=Column"}, {"CONFIGURATION \"Column\" is none of the values"}},
      {{"INITMODE=Running"}, {"INITMODE \"Running\" is none of the values"}},
      {{"VALIDPHASES=Vapor"}, {"VALIDPHASES \"Vapor\" is none of the values"}},
      {{"CONFIGURATION=Batch distillation column", "PRESSUREHOLDUPS=Guessed", "FIXEDPHOLDUPFLOWMETH=Energy-balance"},
       {"PRESSUREHOLDUPS \"Guessed\" is none of the values the column pot"}},
      {{"CONFIGURATION=Batch distillation column", "PRESSUREHOLDUPS=Fixed", "FIXEDPHOLDUPFLOWMETH=Valve"},
       {"FIXEDPHOLDUPFLOWMETH \"Valve\" is none of the values the column pot"}},
      {{"INITMODE="}, {"INITMODE \"\" is none of the values"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"equations", "POTZW", "--flowsheet", "--components", "WATER,METHANOL"};
    std::vector<std::string> settings = base;
    for (const auto& a : c.settings) settings.push_back(a);
    for (const auto& a : settings) {
      args.push_back("--set");
      args.push_back(a);
    }
    SCOPED_TRACE(c.settings.front());
    Outcome o = Run(args);
    EXPECT_EQ(o.status, 1) << o.out;
    for (const auto& say : c.says) EXPECT_THAT(o.err, HasSubstr(say));
  }
}

// A pot made alone has no path: its messages name it by its type.
TEST_F(PotFlowsheetTest, MessagesOfAPotMadeAloneNameItsType) {
  Outcome o = Run({"equations", "POTZW", "--flowsheet", "--components", "WATER,METHANOL", "--set",
                   "CONFIGURATION=Batch distillation column", "--set", "INITMODE=Normal", "--set",
                   "VALIDPHASES=Vapor-Liquid", "--set", "PRESSUREHOLDUPS=Fixed", "--set", "FIXEDPHOLDUPFLOWMETH=Valve"});
  EXPECT_EQ(o.status, 1) << o.out;
  EXPECT_THAT(o.err, HasSubstr("Model POTZW: FIXEDPHOLDUPFLOWMETH \"Valve\""));
  EXPECT_THAT(o.err, Not(HasSubstr(": : ")));
}

// A negative base JacPattern stops the pot before it writes a tree.
TEST_F(PotFlowsheetTest, AFailingBaseJacPatternIsReturned) {
  auto s = InFlowsheet({});
  QL_ModelType& pot = s->root();
  pot.injectedJacPatternStatus = -4;
  EquationRun run = RunEquations(pot);
  EXPECT_GT(run.setUp, 0);
  EXPECT_EQ(run.jac, -4);
  EXPECT_EQ(run.entries, 0);
}

// A detailed pot's start: the vessel's volume and level from its geometry,
// and the charge split between liquid and head space.
TEST_F(PotFlowsheetTest, ADetailedPotStartsFromItsVessel) {
  Outcome o = Run(StillArgs("solve", {"--set", "MODELDETAIL=Detailed", "--set", "GEOMETRYSPEC=LD", "--fix", "D=2",
                                      "--fix", "L=3", "--set", "ORIENTATION=Vertical", "--set", "TOPHEAD=Elliptical",
                                      "--set", "BOTTOMHEAD=Elliptical", "--set", "MC[LIGHT]=25", "--set",
                                      "MC[HEAVY]=25"}));
  ASSERT_EQ(o.status, 0) << o.err;
  std::map<std::string, double> value;
  std::stringstream in(o.out);
  for (std::string line; std::getline(in, line);) {
    size_t eq = line.find(" = ");
    if (eq != std::string::npos) value[line.substr(0, eq)] = std::stod(line.substr(eq + 3));
  }
  auto at = [&](const std::string& name) {
    EXPECT_TRUE(value.count(name)) << name;
    return value[name];
  };
  // A 3 m shell 2 m across with two elliptical heads of PI D^3 / 24 each, PI 3.14159.
  const double pi = 3.14159, head = pi * 8.0 / 24.0;
  EXPECT_NEAR(at("V"), pi * 3.0 + 2.0 * head, 1e-6);
  EXPECT_NEAR(at("V"), 11.5191633, 1e-6);
  // Above the bottom head (0.5 m deep) the liquid fills the shell's PI m2.
  EXPECT_NEAR(at("VL"), 1.0471967 + pi * (at("LEVEL") - 0.5), 1e-6);
  EXPECT_NEAR(at("ML") + at("MV"), 50.0, 1e-7);  // printed to ten digits
  // The vessel model sees the pot's geometry: the fixed L and D, a cone
  // height of half the diameter, FD 1 and KD 0.06 by default, and it gives
  // the pot its volume.
  const std::pair<const char*, double> vessel[] = {{"L", 3.0},  {"D", 2.0},   {"CONEHEIGHT", 1.0},
                                                   {"FD", 1.0}, {"KD", 0.06}, {"V", at("V")}};
  for (const auto& [name, expected] : vessel)
    EXPECT_NEAR(at(std::string("VESSELCALCS[1].") + name), expected, 1e-7) << name;
  // Without start values of its own the active volume comes to the vessel's.
  EXPECT_NEAR(at("VACTIVE"), at("V"), 1e-7);
}

}  // namespace
