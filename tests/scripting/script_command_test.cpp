// The script verb end to end, on the test block and on the library's own
// scripts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "host/commands.h"
#include "host/text.h"
#include "platform/scripting/script_host.h"
#include "platform/scripting/syntax.h"
#include "tests/scripting/script_block.h"
#include "tests/support/fixture.h"
#include "tests/support/library_types.h"

using ::testing::HasSubstr;

namespace {

struct Outcome {
  int status = 0;
  std::string out, err;
};

class ScriptCommand : public FrameworkTest {
 protected:
  void TearDown() override {
    QL_SCRIPTBLOCK::Texts().clear();
    FrameworkTest::TearDown();
  }
  Outcome Run(const TypeSource& types, const std::vector<std::string>& args) {
    std::ostringstream out, err;
    Outcome o;
    o.status = RunCommand(types, args, out, err);
    o.out = out.str();
    o.err = err.str();
    return o;
  }
  Outcome Block(std::vector<std::string> args) {
    args.insert(args.begin(), {"script", "SCRIPTBLOCK"});
    return Run(ScriptBlockTypes(), args);
  }
};

TEST_F(ScriptCommand, RefusesWhatItCannotRun) {
  QL_SCRIPTBLOCK::Texts() = {
      {"SetDebug", "x = 1\nINITMODE = \"Debug\""}, {"Make", "Set o = CreateObject(\"X.Y\")"},
      {"Spin", "Do\nLoop"}, {"Ok", "x = 1"}, {"Bad", "x = (1"}};
  struct Row {
    std::vector<std::string> args;
    int status;
    const char* says;
  } rows[] = {
      {{"NoSuch"}, 2, "dornavel: SCRIPTBLOCK has no script 'NoSuch'"},
      {{"EBSOLVE"}, 2, "EBSOLVE is a command script of the flowsheet simulator, which the stand-in host does not run"},
      {{}, 2, "script needs a script name after the type"},
      {{"Ok", "--runs", "ok,maybe"}, 2, "option --runs takes ok or fail, separated by commas, not 'maybe'"},
      {{"Ok", "--max-steps", "0"}, 2, "option --max-steps takes a positive whole number, not '0'"},
      {{"Ok", "--max-steps", "1.5"}, 2, "option --max-steps takes a positive whole number, not '1.5'"},
      {{"Ok", "--hosted=yes"}, 2, "option --hosted takes no value"},
      {{"SetDebug"}, 1,
       "dornavel: script SetDebug, line 2, column 1: INITMODE: \"Debug\" is not a valid value; the valid values are: "
       "CalcInitMc, Flash, Normal, Props, TotalReflux, TotalRefluxCopy, TotalRefluxFull, TotalRefluxStart"},
      {{"Make"}, 1, "script Make, line 1, column 9: CreateObject cannot create \"X.Y\""},
      {{"Spin", "--max-steps", "100"}, 1, "script Spin, line 1, column 1: the run passed its step limit of 100 statements"},
      {{"Bad"}, 1, "script Bad, line 1, column 7: expected ')', found end of line"},
  };
  for (const auto& r : rows) {
    Outcome o = Block(r.args);
    EXPECT_EQ(o.status, r.status) << r.says << "\n" << o.err;
    EXPECT_THAT(o.err, HasSubstr(r.says));
  }
}

TEST_F(ScriptCommand, PrintsMessagesChangesAndOutputs) {
  QL_SCRIPTBLOCK::Texts() = {{"Report",
                              "Application.Msg \"Pot diameter \" & Pot.D\n"
                              "Pot.D = 2 * Pot.D\nTAMB = TAMB\nNSTAGE = 3\n"
                              "If MsgBox(\"Free X?\", vbYesNo, \"Check\") = vbYes Then X.Spec = \"Free\"\n"
                              "Outputs.Count = 2\nOutputs(1) = Inputs(1) & Inputs(2)\nOutputs(2) = 0.1\n"}};
  Outcome o = Block({"Report", "--set", "POT.D=1.5", "--set", "NSTAGE=2", "--input", "h", "--input=i"});
  EXPECT_EQ(o.status, 0) << o.err;
  // TAMB was written with its own value: no change. The script's NSTAGE
  // outranks the setting, and the build round after it holds.
  EXPECT_EQ(o.out, "Pot diameter 1.5\n[Check] Free X?\nPOT.D = 3\nNSTAGE = 3\nX.SPEC = free\nOutputs(1) = hi\nOutputs(2) = 0.1\n");
}

TEST_F(ScriptCommand, HostedRunsSendCommands) {
  QL_SCRIPTBLOCK::Texts() = {{"Converge",
                              "Set s = ExportHost.GetService(\"EBScriptService\")\ns.Execute \"Solve\"\n"
                              "s.Execute BlockID & \".InitConverged=&Converged\"\n"
                              "If Application.AppName <> \"Fendral\" Then Application.Msg \"stand-alone\""}};
  Outcome o = Block({"Converge", "--hosted", "--runs", "fail,ok", "--set", "BLOCKID=B1"});
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.out, "> Solve\n> B1.InitConverged=&Converged\n");  // false, as it was
  o = Block({"Converge", "--hosted", "--set", "BLOCKID=B1"});
  EXPECT_EQ(o.out, "> Solve\n> B1.InitConverged=&Converged\nINITCONVERGED = true\n");
  o = Block({"Converge"});
  EXPECT_EQ(o.status, 1);
  EXPECT_THAT(o.err, HasSubstr("script Converge, line 1, column 9: ExportHost is Nothing"));
}

TEST_F(ScriptCommand, TheLibrarysScriptsParseAndRun) {
  TableTypeSource library = LibraryTypeTable();
  // Each script the library's types carry parses.
  struct Carried {
    const char* type;
    const char* script;
  } carried[] = {{"CALCMC", "InitializeAddingN2"}, {"STEAMPTOT", "Initialize"}, {"STEAMTTOP", "Initialize"}};
  for (const auto& c : carried) {
    QL_ModelType* m = library.Create(c.type);
    std::optional<std::string> text = scripting::BlockScriptText(*m, c.script);
    ASSERT_TRUE(text) << c.type << " " << c.script;
    scripting::ScriptError error;
    EXPECT_TRUE(scripting::Parse(c.script, *text, error)) << error.Message();
    m->Release();
  }
  // The saturation pressure of water from the type's correlation, in N/m2
  // and converted to bar: at 100 C (373.15 K) and, below the triple point,
  // at -10 C scaled from 273.16 K.
  auto lnP = [](double t) { return 73.649 - 7258.2 / t - 7.3037 * std::log(t) + 4.1653e-6 * t * t; };
  struct Point {
    const char* t;
    double p;
  } points[] = {{"100", std::exp(lnP(373.15)) / 1e5}, {"-10", std::exp(lnP(273.16) * 263.15 / 273.16) / 1e5}};
  for (const auto& p : points) {
    Outcome o = Run(library, {"script", "STEAMTTOP", "Initialize", "--set", std::string("T=") + p.t});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, "P = " + FormatNumber(p.p, 10) + "\n") << p.t;
  }
  Outcome o = Run(library, {"script", "STEAMPTOT", "Initialize"});
  EXPECT_EQ(o.out, "WARNING! SteamPtoT block STEAMPTOT not initialized\n");
  // Without nitrogen among the components the charge script refuses and changes nothing.
  o = Run(library, {"script", "CALCMC", "InitializeAddingN2", "--components", "WATER,ETHANOL"});
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.out,
            "Initializing Reactor: adding Nitrogen if needed\n"
            "Error - Nitrogen is not defined as a component in the simulation\n"
            "        Please add Nitrogen to the componentlist used for this reactor\n");
}

TEST_F(ScriptCommand, PidControllerTakesItsRangesFromItsOwnValues) {
  // Stand-alone no signal is connected: PV reads no variable, so the measured
  // value is the script's 50, and OP drives none, so the output is left as
  // it is. PV at its type's default (1) marks a new controller, whose PV
  // range is made 0 .. 100 from 50; at 5 it is an existing one, and 50 lies
  // at 83 percent of 0 .. 60, so its range stays. SP and SPO hold 50 already.
  TableTypeSource library = LibraryTypeTable();
  struct Row {
    std::vector<std::string> set;
    const char* printed;
  } rows[] = {
      {{"--set", "PVMAX=60"}, "SPREMOTE = 50\nPV = 50\nPVMAX = 100\n"},
      {{"--set", "PVMAX=60", "--set", "PV=5"}, "SPREMOTE = 50\nPV = 50\n"},
  };
  for (const auto& r : rows) {
    std::vector<std::string> args = {"script", "PIDINCR", "Initialize"};
    args.insert(args.end(), r.set.begin(), r.set.end());
    Outcome o = Run(library, args);
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, std::string("Values have been initialized for controller PIDINCR\n") + r.printed);
  }
}

TEST_F(ScriptCommand, TheColumnsSolveCommandScriptIsRefused) {
  Outcome o = Run(LibraryTypeTable(), {"script", "DORNAVEL", "EBSOLVE"});
  EXPECT_EQ(o.status, 2);
  EXPECT_THAT(o.err,
              HasSubstr("EBSOLVE is a command script of the flowsheet simulator, which the stand-in host does not run"));
}

}  // namespace
