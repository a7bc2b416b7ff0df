// The dornavel program's commands end to end on the host test types.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "host/commands.h"
#include "host_fixture.h"
#include "tests/source_dir.h"

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

struct Outcome {
  int status = 0;
  std::string out, err;
  std::vector<std::string> lines() const {
    std::vector<std::string> v;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) v.push_back(line);
    return v;
  }
};

class CommandsTest : public HostTest {
 protected:
  Outcome Run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    Outcome o;
    o.status = RunCommand(HostTestTypes(), args, out, err);
    o.out = out.str();
    o.err = err.str();
    return o;
  }
};

TEST_F(CommandsTest, TypesAndHelp) {
  Outcome o = Run({"types"});
  EXPECT_EQ(o.status, 0);
  EXPECT_THAT(o.lines(), ElementsAre("HCONNECT", "HDAE", "HDECAY", "HEXPR", "HEXT", "HNEWTON", "HPROCMODEL", "HREF", "HTANK",
                                     "HTHERMO", "TESTCHAIN", "TESTMODEL", "TESTSUB", "TESTTRIGGER"));
  for (auto args : {std::vector<std::string>{"--help"}, {"solve", "--help"}}) {
    o = Run(args);
    EXPECT_EQ(o.status, 0);
    EXPECT_THAT(o.out, HasSubstr("usage: dornavel COMMAND [TYPE] [OPTIONS]"));
    EXPECT_THAT(o.out, HasSubstr("  --fix NAME=VALUE      set a variable's value and fix it"));
    EXPECT_THAT(o.out, HasSubstr("  --flowsheet           place the instance in a flowsheet"));
    EXPECT_THAT(o.out, HasSubstr("A run writes at most 10000000 rows"));
  }
}

TEST_F(CommandsTest, DescribeListsClassesValuesBoundsUnitsAndValidValues) {
  Outcome o = Run({"describe", "HTANK"});
  ASSERT_EQ(o.status, 0) << o.err;
  auto lines = o.lines();
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], "HTANK: Model HTANK");
  auto has = [&](const std::string& name, std::vector<std::string> parts) {
    for (const auto& line : lines)
      if (line.compare(0, name.size() + 1, name + " ") == 0) {
        for (const auto& p : parts) EXPECT_THAT(line, HasSubstr(p)) << name;
        return;
      }
    ADD_FAILURE() << "no line for " << name;
  };
  has("OUTLET", {"string parameter", "\"Weir\"", "\"Outlet of the tank\"; valid: Weir, Closed"});
  has("HMAX", {"real parameter", " 2 ", "\"Weir height\""});
  has("H", {"real variable, initial", " 0 ", "[0, 100]", "m (Length)", "\"Level\""});
  has("Q", {"real variable, free", "[-1e+37, 1e+37]", "\"Outflow\""});

  o = Run({"describe", "TESTMODEL", "--components", "WATER,ETHANOL", "--set", "WITHSUB=yes"});
  ASSERT_EQ(o.status, 0) << o.err;
  lines = o.lines();
  has("PI", {"global real parameter", "3.14159"});
  has("X", {"array of real variable", "2 elements", "\"Mole fractions\"; over COMPONENTS(Default)"});
  has("SUB", {"array of submodel", "1 elements", "over QL_SUB_SET1"});
  has("IN_F", {"inlet port", "Port TESTPORT", "\"Feed\""});
}

TEST_F(CommandsTest, EquationsPrintFormulasWithNamesGroupsAndIfBlocks) {
  Outcome o = Run({"equations", "HTANK"});
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_THAT(o.lines(), ElementsAre("HTANK (Model HTANK): 2 equations", "  Balance [g0]: der(H) = FIN - Q",
                                     "  IF QL_If1: H > HMAX", "    Weir [g1]: Q = K * (H - HMAX)", "  ELSE",
                                     "    Dry [g1]: Q = 0", "  END"));
  o = Run({"equations", "HTANK", "--set", "OUTLET=Closed"});
  EXPECT_THAT(o.lines(), ElementsAre("HTANK (Model HTANK): 2 equations", "  Balance [g0]: der(H) = FIN - Q",
                                     "  Shut [g1]: Q = 0"));
  o = Run({"equations", "TESTTRIGGER"});
  EXPECT_THAT(o.lines(),
              ElementsAre("TESTTRIGGER (Structure TESTTRIGGER): 2 equations",
                          "  IF QL_If1: STARTTIME >= 0 and time > STARTTIME and MEASUREDVAR < THRESHOLD",
                          "    QL_Eqn1 [g780]: 0 = -1.0 + X", "  ELSE", "    QL_Eqn2 [g780]: der(X) = 0", "  END",
                          "  IF QL_If2: MEASUREDVAR >= THRESHOLD and X > 0.5",
                          "    QL_Eqn3 [g781]: 0 = -1.0 + CALCULATEDOUTPUT", "  ELSE",
                          "    QL_Eqn4 [g781]: CALCULATEDOUTPUT = 0", "  END"));
  o = Run({"equations", "TESTCHAIN"});
  EXPECT_THAT(o.lines(), ElementsAre("TESTCHAIN (Model TESTCHAIN): 3 equations", "  Before [g0]: A = 1.0",
                                     "  IF QL_If1: A > 2.0", "    High [g0]: Y = 2 * A", "  ELSE IF QL_If2: A > 1.0",
                                     "    Mid [g0]: Y = A", "  ELSE", "    Low [g0]: Y = 0", "  END",
                                     "  After [g0]: A = Y"));
  o = Run({"equations", "TESTMODEL", "--components", "A", "--set", "WITHSUB=true"});
  EXPECT_THAT(o.out, HasSubstr("  QL_Eqn1 [g0]: V = 0.25 * (::PI * D * (D * L))\n"));
  EXPECT_THAT(o.out, HasSubstr("  Total [g3]: der(HOLDUP) = sum(K * X[A])\n"));
  EXPECT_THAT(o.out, HasSubstr("SUB[1] (Model TESTSUB): 1 equation\n  SubEq [g2]: Y = ::T + ::EPS\n"));
  o = Run({"equations", "HPROCMODEL"});
  EXPECT_THAT(o.out, HasSubstr("  Proc[1] [g1]: Y1 = procedure output 1 (A, B)\n"));
}

TEST_F(CommandsTest, SolvePrintsTheUnknownsWithTheirUnits) {
  Outcome o = Run({"solve", "HNEWTON"});
  ASSERT_EQ(o.status, 0) << o.err;
  auto lines = o.lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_THAT(lines[0], HasSubstr("HNEWTON: 2 equations solved in "));
  EXPECT_THAT(lines, testing::Contains("X = 1"));
  EXPECT_THAT(lines, testing::Contains("Y = 2"));
  o = Run({"solve", "HTANK", "--set", "H=1.25"});
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_THAT(o.lines(), ElementsAre(HasSubstr("HTANK: 2 equations solved"), "der(H) = 1", "Q = 0"));
  // A steady start: the level at which the weir takes the whole inflow.
  o = Run({"solve", "HTANK", "--set", "H=2.2", "--set", "H.SPEC=steady"});
  EXPECT_THAT(o.lines(), ElementsAre(HasSubstr("HTANK: 2 equations solved"), "Q = 1", "H = 2.5 m"));
}

TEST_F(CommandsTest, SimulateWritesTheProfilesAsCsv) {
  Outcome o = Run({"simulate", "HTANK", "--until", "4", "--interval=1"});
  ASSERT_EQ(o.status, 0) << o.err;
  auto lines = o.lines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "time,H,Q");
  for (size_t n = 1; n < lines.size(); ++n) {
    double t, h, q;
    ASSERT_EQ(std::sscanf(lines[n].c_str(), "%lf,%lf,%lf", &t, &h, &q), 3) << lines[n];
    EXPECT_DOUBLE_EQ(t, static_cast<double>(n - 1));
    double hx = t <= 2 ? t : 2 + 0.5 * (1 - std::exp(-2 * (t - 2)));
    EXPECT_NEAR(h, hx, 2e-5) << t;
    EXPECT_NEAR(q, t <= 2 ? 0 : 2 * (hx - 2), 5e-5) << t;
  }
  EXPECT_THAT(o.err, HasSubstr("dornavel: at t = 2 HTANK (Model HTANK): condition QL_If1 became true"));
}

TEST_F(CommandsTest, UsageErrorsListTheValidChoices) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"frobnicate"}, "unknown command 'frobnicate'; the commands are: types, components, describe, equations, solve, simulate, script, help"},
      {{"solve"}, "solve needs a type name (dornavel types lists them)"},
      {{"solve", "TANK"}, "unknown type 'TANK'; the types are: HCONNECT, HDAE"},
      {{"solve", "HTANK", "--until", "3"}, "solve: unknown option '--until'; the options are: --components, --properties, --set, --fix, --flowsheet, --steady, --help"},
      {{"solve", "HTANK", "extra"}, "solve: unexpected argument 'extra'"},
      {{"solve", "HTANK", "--set"}, "option --set needs a value"},
      {{"solve", "HTANK", "--set", "LEVEL=1"}, "unknown property 'LEVEL' of the instance (properties: ComponentList, OUTLET, FIN, HMAX, K, H, Q)"},
      {{"solve", "HTANK", "--set", "OUTLET=Pipe"}, "OUTLET: 'Pipe' is not a valid value; the valid values are: Weir, Closed"},
      {{"solve", "HTANK", "--components", "A,,B"}, "option --components has an empty name in 'A,,B'"},
      {{"simulate", "HTANK"}, "simulate needs --until T, the end time"},
      {{"simulate", "HTANK", "--until", "soon"}, "option --until takes a number, not 'soon'"},
      {{"simulate", "HTANK", "--until", "2", "--interval", "0"}, "option --interval takes a positive number"},
      // Runs that would write rows without end are refused before they start.
      {{"simulate", "HTANK", "--until", "1", "--interval", "1e-300"},
       "simulate would write 1e+300 rows (--until / --interval + 1); the limit is 10000000 rows"},
      {{"simulate", "HTANK", "--until", "1e6", "--interval", "1e-3"},
       "simulate would write 1000000001 rows (--until / --interval + 1); the limit is 10000000 rows"},
      // Members named twice, without regard to case.
      {{"solve", "HTANK", "--components", "A,a"}, "component list Default: member 'a' is given twice"},
      {{"solve", "HEXPR", "--set", "ITEMS=1,2,01"}, "ITEMS: member '01' is given twice"},
      // Bounds.
      {{"solve", "HTANK", "--set", "H.LOWER=200"}, "H: its lower bound 200 lies above its upper bound 100"},
      {{"solve", "HTANK", "--set", "H.UPPER=-1"}, "H: its lower bound 0 lies above its upper bound -1"},
      {{"solve", "HTANK", "--set", "H=500"}, "H = 500 lies outside its bounds [0, 100]"},
      {{"simulate", "HTANK", "--until", "1", "--fix", "H=-1"}, "H = -1 lies outside its bounds [0, 100]"},
      {{"solve", "HTANK", "--set", "HMAX.UPPER=5", "--set", "HMAX=6"}, "HMAX = 6 lies outside its bounds [-1e+37, 5]"},
      {{"describe", "HEXT", "--set", "N.UPPER=3", "--set", "N=4"}, "N = 4 lies outside its bounds [-2147483647, 3]"},
      // A component list no list has.
      {{"solve", "TESTMODEL", "--set", "ComponentList=MIX"},
       "TESTMODEL (Model TESTMODEL): no component list is named 'MIX'; the component lists are: Default"},
      // Only variables are fixed.
      {{"solve", "HTANK", "--fix", "HMAX=3"}, "--fix HMAX: only a variable can be fixed"},
      {{"equations", "HTANK", "--fix", "H.SPEC=1"}, "--fix H.SPEC: only a variable can be fixed"},
      {{"solve", "HTANK", "--fix", "H"}, "a setting is NAME=VALUE, not 'H'"},
  };
  for (const auto& c : cases) {
    Outcome o = Run(c.args);
    EXPECT_EQ(o.status, 2) << c.args[0];
    EXPECT_THAT(o.err, HasSubstr(c.message)) << c.args[0];
    EXPECT_EQ(o.out, "");
  }
}

TEST_F(CommandsTest, OutputThatCannotBeWrittenFailsTheCommand) {
  const std::vector<std::string> commands[] = {
      {"help"},
      {"types"},
      {"solve", "HNEWTON"},
      {"simulate", "HDECAY", "--until", "4"},
  };
  for (const auto& args : commands) {
    std::ofstream full("/dev/full");
    ASSERT_TRUE(full.is_open());
    std::ostringstream err;
    EXPECT_EQ(RunCommand(HostTestTypes(), args, full, err), 1) << args[0];
    std::string first = err.str().substr(0, err.str().find('\n'));
    EXPECT_EQ(first, "dornavel: the output could not be written") << args[0];
  }
}

TEST_F(CommandsTest, FixSetsAVariableAndHoldsIt) {
  // A + B = 3 is square once A is fixed.
  QL_HEXPR::equations() = [](QL_HEXPR& m, EquationBuilder& b) { b.Eq("Sum", 0, m.A + m.B, 3.0); };
  Outcome o = Run({"solve", "HEXPR"});
  EXPECT_EQ(o.status, 1);
  EXPECT_THAT(o.err, HasSubstr("not square"));
  o = Run({"solve", "HEXPR", "--fix", "A=1"});
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_THAT(o.lines(), ElementsAre(HasSubstr("HEXPR: 1 equations solved"), "B = 2"));
  // The last of --set and --fix wins.
  o = Run({"solve", "HEXPR", "--fix", "A=1", "--set", "A.SPEC=free", "--fix", "B=0.5"});
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_THAT(o.lines(), ElementsAre(HasSubstr("HEXPR: 1 equations solved"), "A = 2.5"));
  o = Run({"describe", "HTANK", "--fix", "H=1.5"});
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_THAT(o.out, testing::ContainsRegex("\nH +real variable, fixed +1.5 "));
  o = Run({"equations", "HTANK", "--fix", "Q=0.5"});
  EXPECT_EQ(o.status, 0) << o.err;
  // A fixed rate holds through the run: A = 2 t.
  QL_HEXPR::equations() = [](QL_HEXPR& m, EquationBuilder& b) { b.Eq("Rate", 0, Der(m.A), m.B); };
  o = Run({"simulate", "HEXPR", "--until", "1", "--interval", "0.5", "--set", "A.SPEC=initial", "--fix", "B=2"});
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_THAT(o.lines(), ElementsAre("time,A", "0,0", "0.5,1", "1,2"));
  // An array element that exists only after the build.
  o = Run({"describe", "TESTMODEL", "--components", "WATER", "--fix", "X[WATER]=0.25"});
  EXPECT_EQ(o.status, 0) << o.err;
}

TEST_F(CommandsTest, ComponentsGoToTheListTheInstanceNames) {
  Outcome o = Run({"describe", "TESTMODEL", "--set", "ComponentList=MIX", "--components", "A,B"});
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_THAT(o.out, HasSubstr("\"MIX\""));
  EXPECT_THAT(o.out, HasSubstr("over COMPONENTS(MIX)"));
}

TEST_F(CommandsTest, ATypeThatBindsToAnEnclosingModelIsDescribedAlone) {
  Outcome o = Run({"describe", "HEXT"});
  ASSERT_EQ(o.status, 0) << o.err;
  auto lines = o.lines();
  ASSERT_EQ(lines.size(), 7u) << o.out;
  EXPECT_EQ(lines[0], "HEXT: Model HEXT");
  EXPECT_EQ(lines[1],
            "HEXT needs an enclosing model: it refers to the enclosing model's T; its statements use them, so the "
            "values shown are the type's defaults");
  EXPECT_THAT(lines[4], testing::MatchesRegex("T +external reference +the enclosing model's T"));
  // The type's defaults, not its statements' 2 and 5.
  EXPECT_THAT(lines[5], testing::MatchesRegex("N +integer parameter +0 +\"Count\""));
  EXPECT_THAT(lines[6], testing::MatchesRegex("Y +real variable, free +0 .*"));
  // A type whose statements do not reach its references is built as usual.
  o = Run({"describe", "TESTSUB"});
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.lines()[1], "TESTSUB needs an enclosing model: it refers to the enclosing model's T");
  // Building its equations alone fails naming the reference.
  for (const char* verb : {"equations", "solve"}) {
    o = Run({verb, "HEXT"});
    EXPECT_EQ(o.status, 1) << verb;
    EXPECT_THAT(o.err, testing::StartsWith("dornavel: ExecuteAssignments of HEXT (Model HEXT): external reference T is not bound"))
        << verb;
  }
}

// In a flowsheet HEXT's T is a fixed variable of the flowsheet: its
// statements bound it (LOWER 0), a setting reaches it by name, and the one
// equation Y = 2 T solves for Y alone.
TEST_F(CommandsTest, AFlowsheetBindsTheRootsReferences) {
  Outcome o = Run({"solve", "HEXT", "--flowsheet", "--set", "T=3"});
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_THAT(o.lines(), ElementsAre(testing::StartsWith("HEXT: 1 equations solved"), "Y = 6"));
  o = Run({"describe", "HEXT", "--flowsheet", "--set", "T=3"});
  ASSERT_EQ(o.status, 0) << o.err;
  auto lines = o.lines();
  ASSERT_EQ(lines.size(), 6u) << o.out;
  EXPECT_EQ(lines[0], "HEXT: Model HEXT");
  EXPECT_THAT(lines[3], testing::MatchesRegex("T +flowsheet real variable, fixed +3 +\\[0, .*"));
  EXPECT_THAT(lines[4], testing::MatchesRegex("N +integer parameter +2 +\"Count\""));
  // A fixed flowsheet variable freed by the user is an unknown like any other.
  o = Run({"solve", "HEXT", "--flowsheet", "--set", "T.SPEC=free", "--fix", "Y=8"});
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_THAT(o.lines(), ElementsAre(testing::StartsWith("HEXT: 1 equations solved"), "T = 4"));
  for (const auto& args : {std::vector<std::string>{"solve", "HEXT", "--flowsheet=yes"},
                           std::vector<std::string>{"types", "--flowsheet"}}) {
    o = Run(args);
    EXPECT_EQ(o.status, 2) << args[1];
  }
}

TEST_F(CommandsTest, FailuresOfTheModelOrSolverExitWithOne) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"solve", "HNEWTON", "--set", "CASE=Singular"}, "dornavel: the Jacobian is singular"},
      {{"solve", "HNEWTON", "--set", "CASE=NonSquare"}, "dornavel: the system is not square"},
      {{"simulate", "HNEWTON", "--set", "CASE=Diverging", "--until", "1"}, "the start of the run cannot be solved: diverging"},
      {{"solve", "TESTSUB"}, "dornavel: SetUpEquations of TESTSUB (Model TESTSUB): external reference T is not bound"},
  };
  for (const auto& c : cases) {
    Outcome o = Run(c.args);
    EXPECT_EQ(o.status, 1) << c.args[1];
    EXPECT_THAT(o.err, HasSubstr(c.message)) << c.args[1];
  }
}

// dornavel components lists the compiled-in components and those of the
// file with their molar weights and normal boiling points (C); a bad file is
// a usage error of every command that takes one, and the next command runs
// without it.
TEST_F(CommandsTest, ComponentsListsTheCoreAndThePropertiesFile) {
  Outcome o = Run({"components"});
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_THAT(o.out, HasSubstr("NAME "));
  EXPECT_THAT(o.out, AllOf(::testing::ContainsRegex("WATER +18\\.015 +100 +compiled in"),
                           ::testing::ContainsRegex("ETHANOL +46\\.069 +78\\.37 +compiled in"),
                           ::testing::ContainsRegex("ACETIC ACID +60\\.052 +117\\.9 +compiled in")));
  EXPECT_THAT(o.out, ::testing::Not(HasSubstr("CA-BENZENE")));

  o = Run({"components", "--properties", DORNAVEL_SOURCE_DIR "/examples/constant_volatility.yaml"});
  ASSERT_EQ(o.status, 0) << o.err;
  // Antoine's form at one atmosphere: 1453.43 / (6.99052 - log10 760) - 215.31.
  EXPECT_THAT(o.out, ::testing::ContainsRegex("CA-P-XYLENE +106\\.165 +138\\.348 +properties file"));
  EXPECT_THAT(o.out, HasSubstr("WATER"));

  const std::string bad = WriteTestFile("dornavel_commands_bad.yaml", "components:\n  - {name: X, mw: -1}\n");
  for (auto args : {std::vector<std::string>{"components", "--properties", bad},
                    {"describe", "HTANK", "--properties", bad}}) {
    o = Run(args);
    EXPECT_EQ(o.status, kExitFailed);
    EXPECT_THAT(o.err, HasSubstr("dornavel: properties file " + bad + ":2: components row 1 (X)"));
  }
  o = Run({"components"});
  EXPECT_THAT(o.out, ::testing::Not(HasSubstr("CA-BENZENE")));
  EXPECT_EQ(Run({"types", "--properties", bad}).status, kExitUsage);
}

}  // namespace
