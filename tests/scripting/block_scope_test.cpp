// The block scope: a script reads and writes the block's property graph by
// name, as a user would, and its writes set off the host's build rounds.
#include <gtest/gtest.h>

#include "tests/scripting/script_fixture.h"

namespace {

class BlockScope : public ScriptTest {};

TEST_F(BlockScope, ScriptWritesOutrankStatementsUntilReset) {
  // TAMB's statement gives 25; the script's 30 survives the build rounds
  // that follow its write, and Reset hands it back to the statement.
  EXPECT_EQ(Outputs("TAMB = 30\nOutputs(1) = TAMB\nOutputs(2) = TAMB.IsDefaulted\n"
                    "TAMB.Reset \"Value\"\nOutputs(3) = TAMB.Value\nOutputs(4) = TAMB.IsDefaulted"),
            (std::vector<std::string>{"30", "False", "25", "True"}));
  EXPECT_EQ(block().TAMB.Real(), 25.0);
  // A text parameter without a statement goes back to its type's default.
  EXPECT_EQ(Out("CONFIGURATION.Value = \"Pot\"\nOutputs(1) = CONFIGURATION"), "Pot");
  RunBuildSteps(block());
  EXPECT_STREQ(block().CONFIGURATION.String(), "Pot");
  EXPECT_EQ(Out("Configuration.Reset \"value\"\nOutputs(1) = Configuration"), "Batch distillation column");
  // X is fixed by a statement: Spec reads as text, writes take texts, and a
  // reset specification is the statement's again after the build round.
  EXPECT_EQ(Outputs("Outputs(1) = X.Spec\nX.Spec = \"Free\"\nOutputs(2) = X.Spec\nX.Reset \"Spec\"\nOutputs(3) = X.Spec"),
            (std::vector<std::string>{"Fixed", "Free", "Fixed"}));
  EXPECT_EQ(Out("X.Spec = \"Initial\"\nOutputs(1) = X.Spec"), "Initial");
  EXPECT_EQ(block().X.SPEC().Integer(), QL_SpecInitial);
  EXPECT_EQ(Out("X.Spec = \"fixed\"\nOutputs(1) = X.Spec"), "Fixed");
  EXPECT_EQ(block().X.SPEC().Integer(), QL_SpecFixed);
}

TEST_F(BlockScope, NamesAndKeysIgnoreCase) {
  block().POT.D.AssignUser(RQValue(1.5));
  EXPECT_EQ(Out("Outputs(1) = pot.d"), "1.5");
  EXPECT_EQ(Out("pot.d = 2 * Pot.D.value\nOutputs(1) = POT.D"), "3");
  EXPECT_EQ(block().POT.D.Real(), 3.0);
  EXPECT_EQ(Out("MWC(\"a\") = 18\nOutputs(1) = MWC(\"A\").Value + mwc(\"b\")"), "18");
  EXPECT_EQ(block().MWC.Find("A").Real(), 18.0);
  EXPECT_EQ(Out("Stage(2).L = 4\nOutputs(1) = Me.Resolve(\"STAGE(2)\").L * 2"), "8");
  EXPECT_EQ(block().STAGE.Find(2).L.Real(), 4.0);
  EXPECT_EQ(Out("For Each s In Stage\n n = n + 1\nNext\nOutputs(1) = n & \" \" & Stage.Count"), "2 2");
}

TEST_F(BlockScope, OwnPropertiesComeBeforeFlowsheetGlobals) {
  auto* global = new QL_REALPARAMETER(true);
  global->AssignUser(RQValue(15.0));
  QL_Session::Get().AddGlobal("TAMB", global);
  EXPECT_EQ(Out("Outputs(1) = TAMB & \" \" & Global.TAMB"), "25 15");
  EXPECT_EQ(Out("Global.Tamb = 16\nOutputs(1) = Global.TAMB.Value"), "16");
  EXPECT_EQ(global->Real(), 16.0);
  // A script variable of a property's name is the script's own.
  EXPECT_EQ(Out("Dim tamb\ntamb = 1\nOutputs(1) = tamb"), "1");
  EXPECT_EQ(block().TAMB.Real(), 25.0);
}

TEST_F(BlockScope, UnitsAreTheBaseOrTheNamedOnes) {
  // T in C, P in bar: 25 C is 298.15 K, 1 bar 1E5 N/m2.
  EXPECT_EQ(Outputs("Outputs(1) = T.Value(\"K\")\nOutputs(2) = T.Value(\"BaseUnits\")\nOutputs(3) = P.Value(\"N/m2\")\n"
                    "Outputs(4) = T.Units(\"CurrentUnits\")\nT.value(\"K\") = 300\nP.Value(\"N/m2\") = 250000"),
            (std::vector<std::string>{"298.15", "25", "100000", "C"}));
  EXPECT_NEAR(block().T.Real(), 26.85, 1e-12);
  EXPECT_DOUBLE_EQ(block().P.Real(), 2.5);
  scripting::ScriptError e = Error("x = T.Value(\"N/m2\")");
  EXPECT_NE(e.text.find("T is kept in C"), std::string::npos) << e.Message();
}

TEST_F(BlockScope, RefusedValuesAreErrorsThatKeepTheOldValue) {
  scripting::ScriptError e = Error("x = 1\nInitMode = \"Debug\"");
  EXPECT_EQ(e.Message().rfind("script T, line 2, column 1: INITMODE: \"Debug\" is not a valid value; the valid values are: "
                              "CalcInitMc, Flash, Normal",
                              0),
            0u)
      << e.Message();
  EXPECT_STREQ(block().INITMODE.String(), "Normal");
  e = Error("Pot.Foo.Value = 1");
  EXPECT_EQ(e.Message(), "script T, line 1, column 5: unknown property FOO of POT");
  e = Error("x = MWC(\"Z\")");
  EXPECT_NE(e.text.find("unknown key (Z) of array SCRIPTBLOCK.MWC"), std::string::npos) << e.Message();
  e = Error("x = Foo.Value");
  EXPECT_EQ(e.Message(), "script T, line 1, column 5: unknown name Foo");
}

TEST_F(BlockScope, WritesToParametersRebuildUnlessDeferred) {
  // NSTAGE's index set gives STAGE an element per stage.
  EXPECT_EQ(Out("NSTAGE = 3\nOutputs(1) = Stage.Count"), "3");
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(Outputs("DisableIncrementalUpdate\nNSTAGE = 4\nTAMB = 1\nOutputs(1) = Stage.Count\n"
                    "EnableIncrementalUpdate\nOutputs(2) = Stage.Count"),
            (std::vector<std::string>{"3", "4"}));
  EXPECT_EQ(builds, 2);
  // Variables' values and specifications do not rebuild.
  EXPECT_EQ(Out("X = 1\nX.Spec = \"Free\"\nT.Value(\"K\") = 300\nOutputs(1) = X"), "1");
  EXPECT_EQ(builds, 2);
  // An element a build removed is an error, not a stale object.
  scripting::ScriptError e = Error("Set s = Stage(4)\nNSTAGE = 2\nx = s.L");
  EXPECT_EQ(e.line, 3);
  EXPECT_NE(e.text.find("removed STAGE(4)"), std::string::npos) << e.Message();
}

TEST_F(BlockScope, ChangesAreListedInFirstWriteOrder) {
  Run("TAMB = 30\npot.d = 2\nX.Spec = \"Free\"\nTAMB = 31\nX = X");
  std::vector<std::string> paths;
  for (const auto& c : env.changes) paths.push_back(c.path);
  EXPECT_EQ(paths, (std::vector<std::string>{"TAMB", "POT.D", "X.SPEC", "X"}));
  EXPECT_EQ(env.changes[0].before.AsReal(), 25.0);
  EXPECT_EQ(env.changes[0].holder()->Real(), 31.0);
}

TEST_F(BlockScope, SetsAndTheMeOperations) {
  EXPECT_EQ(Outputs("Keys.AddValues \"x\", \"y\"\nKeys.AddValues \"X\"\nFor Each k In Keys\n s = s & k\nNext\n"
                    "Outputs(1) = s\nOutputs(2) = Keys.Count"),
            (std::vector<std::string>{"xy", "2"}));
  EXPECT_EQ(Out("Set s = Me.NewStringSet\ns.AddValues \"p\", \"q\"\nKeys.Value = s\nOutputs(1) = Keys.Count"), "2");
  EXPECT_EQ(block().KEYS.Value().ToString(), RQValue::MakeStrSet({"p", "q"}).ToString());
  // X alone is fixed; T alone is a temperature.
  EXPECT_EQ(Outputs("For Each v In Me.FindMatchingVariables(\"~\", \"Fixed\", \"\", False, True, True, False)\n"
                    " s = s & v.Value\nNext\nOutputs(1) = s\n"
                    "Outputs(2) = Me.FindMatchingVariables(\"~\", \"\", \"TEMPERATURE\", False, True, True, False).Count\n"
                    "Outputs(3) = Me.FindMatchingVariables(\"~\", \"\", \"\", False, True, True, False).Count"),
            (std::vector<std::string>{"5", "1", "6"}));  // T, P, X, two stages' L, POT.L
  EXPECT_EQ(Outputs("Outputs(1) = Name\nOutputs(2) = Me.GetPath\nBLOCKID = \"B1\"\nOutputs(3) = Me.Name"),
            (std::vector<std::string>{"SCRIPTBLOCK", "SCRIPTBLOCK", "B1"}));
  EXPECT_EQ(Outputs("Outputs.Count = 2\nOutputs(2) = 1"), (std::vector<std::string>{"Empty", "1"}));
}

TEST_F(BlockScope, BlockScriptsRunWithTheirOwnVariables) {
  QL_SCRIPTBLOCK::Texts() = {{"Twice", "k = 2\nOutputs.Count = 1\nOutputs(1) = k * Inputs(1)"},
                             {"Calls", "Outputs(1) = Me.Twice(Inputs(1))(1) + 1"}};
  EXPECT_EQ(Out("k = 10\nOutputs(1) = Me.Twice(3)(1) + Twice(4)(1) + k"), "24");
  EXPECT_EQ(Out("Set r = Calls(5)\nOutputs(1) = r(1) & \" \" & r.Count"), "11 1");
  // A block script's unhandled error is the caller's to trap.
  QL_SCRIPTBLOCK::Texts().push_back({"Broken", "x = 1 / 0"});
  EXPECT_EQ(Out("On Error Resume Next\nBroken\nOutputs(1) = Err.Number"), "11");
  scripting::ScriptError e = Error("Broken");
  EXPECT_EQ(e.Message(), "script Broken, line 1, column 7: division by zero");
}

}  // namespace
