// The material port chain and the material multiports.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/fixture.h"
#include "types/ports.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

class PortsTest : public FrameworkTest {};

template <class P>
std::unique_ptr<QL_ModelType> MakePort() {
  return std::make_unique<P>(true, nullptr);
}

struct PortKind {
  const char* identity;
  std::function<std::unique_ptr<QL_ModelType>()> make;
};

// The chain, base first.
const PortKind kChain[] = {
    {"Port MAINPORT\tV12", MakePort<QL_MAINPORT>},
    {"Port MOLEFRACTIONPORT\tV12", MakePort<QL_MOLEFRACTIONPORT>},
    {"Port MATERIALPORT\tV12", MakePort<QL_MATERIALPORT>},
    {"Port MATERIALPORTR\tV12", MakePort<QL_MATERIALPORTR>},
    {"Port MATERIALPORTRREV\tV12", MakePort<QL_MATERIALPORTRREV>},
};

TEST_F(PortsTest, EachLevelRegistersItsBasesPropertiesFirstThenItsOwn) {
  std::vector<std::string> expected = {"ComponentList own 0 none", "IsConnected own 0 none",
                                       "F own 0 \"Molar flow rate\"", "Z own 0 \"Mole fractions\"",
                                       "T own 0 \"Temperature\"",     "P own 0 \"Pressure\"",
                                       "H own 0 \"Molar enthalpy\""};
  const std::vector<std::vector<std::string>> added = {
      {},
      {"V own 0 \"Molar Volume\""},
      {"T_MAX global 0 \"Temperature upper limit (C)\"", "T_MIN global 0 \"Temperature lower limit (C)\"",
       "AV own 0 none"},
      {"SLIP own 0 none"},
      {"AVREV own 0 none", "TREV own 0 none", "HREV own 0 none", "ZREV own 0 none"},
  };
  for (size_t level = 0; level < added.size(); ++level) {
    expected.insert(expected.end(), added[level].begin(), added[level].end());
    auto port = kChain[level].make();
    EXPECT_THAT(QL_RenderRegistrations(*port), ElementsAreArray(expected)) << kChain[level].identity;
    for (const auto& e : port->Properties()) EXPECT_EQ(e.member->Owner(), port.get()) << e.name;
    EXPECT_STREQ(port->QL_DefaultDESCRIPTION(), kChain[level].identity);
  }
}

TEST_F(PortsTest, ContainerDerivesFromAcceptsTheTypesOwnIdentityAndEveryOneAboveIt) {
  for (size_t i = 0; i < std::size(kChain); ++i) {
    auto port = kChain[i].make();
    for (size_t j = 0; j < std::size(kChain); ++j)
      EXPECT_EQ(port->ContainerDerivesFrom(kChain[j].identity), j <= i)
          << kChain[i].identity << " asked for " << kChain[j].identity;
  }
  QL_MATERIALPORTRREV rev(true, nullptr);
  EXPECT_TRUE(rev.ContainerDerivesFrom("port materialport\tv12"));
  EXPECT_FALSE(rev.ContainerDerivesFrom("MATERIALPORT"));
  EXPECT_FALSE(rev.ContainerDerivesFrom("Port MATERIALPORT V12"));
}

// The assignment lines of the log, as "target = value k".
std::vector<std::string> Statements(const std::vector<std::string>& log) {
  std::vector<std::string> out;
  for (const auto& line : log) {
    if (line.rfind("assign ", 0) != 0) continue;
    size_t stamp = line.rfind(" (b=");
    out.push_back(line.substr(7, stamp - 7) + line.substr(stamp));
  }
  return out;
}

TEST_F(PortsTest, EveryLevelNumbersItsStatementsFromOneAfterItsBaseRanWithALoweredLevel) {
  SetComponents({"A", "B", "C"});
  QL_MATERIALPORTRREV port(true, nullptr);
  port.SetDims();
  Log();
  port.ExecuteAssignments(500, 7);
  EXPECT_THAT(Statements(Log()),
              ElementsAre("Z[A] = 0.33333333333333331 (b=7 a=496 k=1)", "Z[B] = 0.33333333333333331 (b=7 a=496 k=1)",
                          "Z[C] = 0.33333333333333331 (b=7 a=496 k=1)", "T_MAX = 9726.8500000000004 (b=7 a=498 k=1)",
                          "T_MIN = -253.15000000000001 (b=7 a=498 k=2)", "AV = 1 (b=7 a=498 k=3)",
                          "T.UPPER = 9726.8500000000004 (b=7 a=498 k=4)",
                          "T.LOWER = -253.15000000000001 (b=7 a=498 k=5)", "SLIP = 1 (b=7 a=499 k=1)",
                          "AVREV = 1 (b=7 a=500 k=1)", "TREV.UPPER = 9726.8500000000004 (b=7 a=500 k=2)",
                          "TREV.LOWER = -253.15000000000001 (b=7 a=500 k=3)",
                          "ZREV[A] = 0.33333333333333331 (b=7 a=500 k=4)",
                          "ZREV[B] = 0.33333333333333331 (b=7 a=500 k=4)",
                          "ZREV[C] = 0.33333333333333331 (b=7 a=500 k=4)", "F.LOWER = -100000000 (b=7 a=500 k=5)"));
}

TEST_F(PortsTest, AfterTheAssignmentsTheTemperatureIsBoundedByTheFlowsheetLimits) {
  SetComponents({"A", "B", "C"});
  QL_MATERIALPORT plain(true, nullptr);
  QL_MATERIALPORTRREV rev(true, nullptr);
  for (QL_MATERIALPORT* p : {&plain, static_cast<QL_MATERIALPORT*>(&rev)}) {
    p->SetDims();
    p->ExecuteAssignments(1000, 0);
    EXPECT_DOUBLE_EQ(p->T.UPPER().Real(), 9726.85);
    EXPECT_DOUBLE_EQ(p->T.LOWER().Real(), -253.15);
    EXPECT_DOUBLE_EQ(p->AV.Real(), 1.0);
    EXPECT_DOUBLE_EQ(p->Z.Find("b").Real(), 1.0 / 3);
  }
  EXPECT_DOUBLE_EQ(rev.TREV.UPPER().Real(), 9726.85);
  EXPECT_DOUBLE_EQ(rev.TREV.LOWER().Real(), -253.15);
  EXPECT_DOUBLE_EQ(rev.ZREV.Find("C").Real(), 1.0 / 3);
  EXPECT_DOUBLE_EQ(rev.AVREV.Real(), 1.0);
  EXPECT_DOUBLE_EQ(rev.SLIP.Real(), 1.0);
  // Only the reversible port takes a negative flow; the others keep the flow type's bound.
  EXPECT_DOUBLE_EQ(rev.F.LOWER().Real(), -1e8);
  EXPECT_DOUBLE_EQ(plain.F.LOWER().Real(), 0.0);
  // Members start from their types' defaults.
  EXPECT_DOUBLE_EQ(plain.F.Real(), 10.0);
  EXPECT_DOUBLE_EQ(plain.P.UPPER().Real(), 5e6);
  EXPECT_STREQ(plain.H.BASEUOMNAME().String(), "GJ/kmol");
}

TEST_F(PortsTest, TemperatureBoundsFollowTheLimitsTheFlowsheetSets) {
  QL_MATERIALPORT port(true, nullptr);
  (*port.T_MAX).AssignUser(RQValue(500.0));
  (*port.T_MIN).AssignUser(RQValue(-20.0));
  port.SetDims();
  port.ExecuteAssignments(1000, 0);
  EXPECT_DOUBLE_EQ(port.T.UPPER().Real(), 500.0);
  EXPECT_DOUBLE_EQ(port.T.LOWER().Real(), -20.0);
  EXPECT_DOUBLE_EQ((*port.T_MAX).Real(), 500.0);
}

TEST_F(PortsTest, WithNoComponentsTheCompositionsHaveNoElementsAndNothingIsAssignedToThem) {
  SetComponents({});
  QL_MATERIALPORTRREV port(true, nullptr);
  port.SetDims();
  Log();
  port.ExecuteAssignments(1000, 0);
  EXPECT_EQ(port.Z.Count(), 0u);
  EXPECT_EQ(port.ZREV.Count(), 0u);
  for (const auto& s : Statements(Log())) EXPECT_EQ(s.find("Z"), std::string::npos) << s;
}

TEST_F(PortsTest, SetDimsBindsTheDerivedLevelsArrayBeforeTheBasesArray) {
  SetComponents({"A"});
  QL_MATERIALPORTRREV port(true, nullptr);
  Log();
  port.SetDims();
  EXPECT_THAT(LogLines("setdim"), ElementsAre("setdim ZREV (COMPONENTS(Default))", "setdim Z (COMPONENTS(Default))"));
}

TEST_F(PortsTest, PortsDeclareNoEquationsAndPassANegativeBaseResultOn) {
  for (const auto& kind : kChain) {
    auto port = kind.make();
    auto run = RunEquations(*port);
    EXPECT_EQ(run.setUp, 0) << kind.identity;
    EXPECT_EQ(run.jac, 0) << kind.identity;
    EXPECT_EQ(run.entries, 0) << kind.identity;
    EXPECT_TRUE(QL_RenderTrees(*port).empty()) << kind.identity;
    port->injectedSetUpStatus = -3;
    EXPECT_EQ(port->SetUpEquations(), -3) << kind.identity;
  }
}

// A unit with one outlet and one inlet, joined by a connection statement.
template <class From, class To>
class QL_PORTPAIR : public QL_Generated<QL_PORTPAIR<From, To>, QL_GENERICMODEL> {
 public:
  QL_PORTPAIR() : QL_PORTPAIR::QL_Generated(nullptr) { this->Complete(true, nullptr); }
  static const char* IdentityText() { return "Model PORTPAIR\tV12"; }

  From OUT{true, nullptr};
  To IN{true, nullptr};
  QL_CONNECTION JOIN{true, nullptr};

  void PropertyList(QL_Registrar& r) {
    r.Out(OUT, "OUT");
    r.In(IN, "IN");
    r(JOIN, "JOIN");
  }
  void Assignments(QL_Assigner& s) { s.Connect(1, JOIN, OUT, IN); }
  void Equations(EquationBuilder& b) { b.Connect("JOIN", 0, JOIN, OUT, IN); }
};

// What the framework made of the connection: its equations and their trees.
struct Joined {
  int equations;
  std::vector<std::string> trees;
};

template <class From, class To>
Joined BuildAndJoin() {
  QL_PORTPAIR<From, To> unit;
  RunBuildSteps(unit);
  auto run = RunEquations(unit);
  EXPECT_EQ(run.setUp, run.jac);
  EXPECT_EQ(QL_CheckAgreement(unit), "");
  // Each round of the build steps runs the connection statement again.
  for (const auto& join : unit.Joins()) {
    EXPECT_EQ(join.k, 1);
    EXPECT_EQ(join.from, &unit.OUT);
    EXPECT_EQ(join.to, &unit.IN);
  }
  EXPECT_TRUE(unit.IN.connected && unit.OUT.connected);
  EXPECT_EQ(unit.IN.Z.Count(), 2u);
  EXPECT_DOUBLE_EQ(unit.IN.Z.Find("B").Real(), 0.5);
  EXPECT_TRUE(unit.IN.F.ISCONNECTED().Value().AsBool());
  EXPECT_TRUE(unit.OUT.F.ISCONNECTEDASOUTPUT().Value().AsBool());
  return {run.jac, QL_RenderTrees(unit)};
}

TEST_F(PortsTest, APortOfEachTypeIsDimensionedAssignedAndConnectedInAUnit) {
  SetComponents({"A", "B"});
  struct Case {
    const char* pair;
    std::function<Joined()> join;
    int equations;  // one per variable both ends carry, composition per component
  } cases[] = {
      {"MAINPORT", BuildAndJoin<QL_MAINPORT, QL_MAINPORT>, 6},
      {"MOLEFRACTIONPORT", BuildAndJoin<QL_MOLEFRACTIONPORT, QL_MOLEFRACTIONPORT>, 7},
      {"MATERIALPORT", BuildAndJoin<QL_MATERIALPORT, QL_MATERIALPORT>, 8},
      {"MATERIALPORTR", BuildAndJoin<QL_MATERIALPORTR, QL_MATERIALPORTR>, 9},
      {"MATERIALPORTRREV", BuildAndJoin<QL_MATERIALPORTRREV, QL_MATERIALPORTRREV>, 14},
      {"MATERIALPORT to MATERIALPORTRREV", BuildAndJoin<QL_MATERIALPORT, QL_MATERIALPORTRREV>, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pair);
    EXPECT_EQ(c.join().equations, c.equations);
  }
  EXPECT_THAT((BuildAndJoin<QL_MAINPORT, QL_MAINPORT>().trees),
              ElementsAre("eq 0 JOIN g0: (- IN.F OUT.F)", "eq 1 JOIN g0: (- IN.Z[A] OUT.Z[A])",
                          "eq 2 JOIN g0: (- IN.Z[B] OUT.Z[B])", "eq 3 JOIN g0: (- IN.T OUT.T)",
                          "eq 4 JOIN g0: (- IN.P OUT.P)", "eq 5 JOIN g0: (- IN.H OUT.H)"));
}

// Multiports -----------------------------------------------------------------------

class QL_MULTIPORTUNIT : public QL_Generated<QL_MULTIPORTUNIT, QL_GENERICMODEL> {
 public:
  QL_MULTIPORTUNIT() : QL_Generated(nullptr) { Complete(true, nullptr); }
  static const char* IdentityText() { return "Model MULTIPORTUNIT\tV12"; }

  QL_QL_MIMATERIALPORT IN_F;
  QL_QL_MOMATERIALPORT OUT_D;

  void PropertyList(QL_Registrar& r) {
    r.In(IN_F, "IN_F", "Feeds", QL_HostPortFeed);
    r.Out(OUT_D, "OUT_D");
  }
};

TEST_F(PortsTest, ANewMultiportHasItsConnectionArrayRegisteredOnItselfAndNoConnection) {
  QL_QL_MIMATERIALPORT in;
  EXPECT_THAT(QL_RenderRegistrations(in), ElementsAre("CONNECTION own 0 \"Active Multiport connections\""));
  EXPECT_EQ(in.CONNECTION.Owner(), &in);
  EXPECT_EQ(in.CONNECTION.DimensionSet(0), &in.m_ConnectionNames);
  EXPECT_EQ(in.PortCount(false), 1);
  // A name that is not a connection is the framework's missing key.
  EXPECT_THROW(in.FindConnectionPort("S1"), QL_FatalError);
}

TEST_F(PortsTest, CreateConnectionPortAddsANamedMaterialPortThatFindConnectionPortReturns) {
  SetComponents({"A", "B"});
  QL_MULTIPORTUNIT unit;
  QL_PortType* s1 = unit.IN_F.CreateConnectionPort("S1", 0);
  QL_PortType* s2 = unit.IN_F.CreateConnectionPort("S2", 3);
  ASSERT_NE(s1, nullptr);
  EXPECT_NE(s1, s2);
  EXPECT_EQ(unit.IN_F.FindConnectionPort("s1"), s1);
  EXPECT_EQ(unit.IN_F.FindConnectionPort("S2"), s2);
  EXPECT_THAT(unit.IN_F.m_ConnectionNames.fv().Strings(), ElementsAre("S1", "S2"));
  EXPECT_EQ(unit.IN_F.m_ConnectionNames.stampB(), 3u);
  // A complete material port with no reference taken, registered on itself.
  auto* port = dynamic_cast<QL_MATERIALPORT*>(s1);
  ASSERT_NE(port, nullptr);
  EXPECT_EQ(port->RefCount(), 0);
  EXPECT_EQ(port->F.Owner(), port);
  EXPECT_EQ(port->Owner(), &unit.IN_F.CONNECTION);
  // The owner's build steps reach the connection ports.
  RunBuildSteps(unit);
  EXPECT_DOUBLE_EQ(port->Z.Find("A").Real(), 0.5);
  EXPECT_DOUBLE_EQ(port->T.UPPER().Real(), 9726.85);
}

TEST_F(PortsTest, PortCountAndGetPortPresentTheMultiportFirstThenItsConnections) {
  QL_MULTIPORTUNIT unit;
  QL_PortType* s1 = unit.OUT_D.CreateConnectionPort("S1", 0);
  QL_PortType* s2 = unit.OUT_D.CreateConnectionPort("S2", 0);
  for (bool flag : {false, true}) EXPECT_EQ(unit.OUT_D.PortCount(flag), 3);
  struct Case {
    int index;
    QL_Type* port;
    int after;
  } cases[] = {{0, &unit.OUT_D, -1}, {1, s1, -1}, {2, s2, -1}, {3, nullptr, 0}};
  for (const auto& c : cases) {
    for (bool flag : {false, true}) {
      int index = c.index;
      EXPECT_EQ(unit.OUT_D.GetPort(index, flag), c.port) << c.index;
      EXPECT_EQ(index, c.after) << c.index;
    }
  }
}

TEST_F(PortsTest, ConnectionPortsTakeTheMultiportsDirectionAndExport) {
  QL_MULTIPORTUNIT unit;
  auto* in = unit.IN_F.CreateConnectionPort("FEED", 0);
  auto* out = unit.OUT_D.CreateConnectionPort("D1", 0);
  EXPECT_EQ(in->Direction(), QL_DirInput);
  EXPECT_EQ(out->Direction(), QL_DirOutput);
  EXPECT_TRUE(in->HasHostPortType());
  EXPECT_EQ(in->GetHostPortType(), QL_HostPortFeed);
  EXPECT_TRUE(in->IsToBeExported());

  QL_QL_MOMATERIALPORT hidden;
  hidden.UnsetIsToBeExported();
  EXPECT_FALSE(hidden.CreateConnectionPort("D1", 0)->IsToBeExported());
  EXPECT_FALSE(hidden.CONNECTION.IsToBeExported());
}

}  // namespace
