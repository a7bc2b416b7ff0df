// The host's stand-ins: the application and its simulation, the exporting
// host's services and the created components record their calls, take the
// outcomes and answers the test holds, and touch no real file.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/scripting/script_fixture.h"

namespace {

class HostFakes : public ScriptTest {
 protected:
  bool Called(const std::string& call) const {
    return std::find(env.calls.begin(), env.calls.end(), call) != env.calls.end();
  }
};

TEST_F(HostFakes, RunsTakeTheHeldOutcomesAndAFailureIsTrappable) {
  env.outcomes = {{true, {{"POT.L", scripting::Value(2.5)}}}, {false, {}}};
  EXPECT_EQ(Outputs("Application.Simulation.RunMode = \"Initialization\"\n"
                    "Application.Simulation.Run True, False\nOutputs(1) = Pot.L\n"
                    "On Error Resume Next\nApplication.Simulation.Run True, False\nOutputs(2) = Err.Number <> 0\n"
                    "Err.Clear\nApplication.Simulation.Step True, False\nOutputs(3) = Err.Number <> 0"),
            (std::vector<std::string>{"2.5", "True", "True"}));  // the last outcome repeats
  EXPECT_EQ(block().POT.L.Real(), 2.5);
  EXPECT_TRUE(Called("Application.Simulation.RunMode = \"Initialization\""));
  EXPECT_TRUE(Called("Application.Simulation.Run(True, False)"));
  EXPECT_EQ(Out("Outputs(1) = Application.Simulation.RunMode"), "Dynamic");  // a new run's simulation
}

TEST_F(HostFakes, StandAloneThereIsNoExportHost) {
  EXPECT_EQ(Outputs("Outputs(1) = ExportHost Is Nothing\nOutputs(2) = Application.AppName\n"
                    "Outputs(3) = Application.Visible"),
            (std::vector<std::string>{"True", "Dornavel", "False"}));
}

TEST_F(HostFakes, TheCommandServiceSolvesCopiesTheFlagAndInvokes) {
  env.hosted = true;
  env.outcomes = {{false, {}}, {true, {}}};
  QL_SCRIPTBLOCK::Texts() = {{"Mark", "TAMB = 99"}};
  block().BLOCKID.AssignUser(RQValue("B1"));
  block().INITCONVERGED.AssignUser(RQValue(true));
  EXPECT_EQ(Outputs("Set h = ExportHost\nSet s = h.GetService(\"EBScriptService\")\ns.Execute \"Solve\"\n"
                    "s.Execute \"B1.InitConverged=&Converged\"\nOutputs(1) = InitConverged\n"
                    "s.Execute \"SOLVE\"\ns.Execute \"'B1.InitConverged'=&CONVERGED\"\nOutputs(2) = InitConverged\n"
                    "s.Execute \"Invoke B1,Mark\"\ns.Execute \"Set run_mode=init\"\nOutputs(3) = Application.AppName"),
            (std::vector<std::string>{"False", "True", "Fendral"}));
  EXPECT_EQ(block().TAMB.Real(), 99.0);
  EXPECT_EQ(env.messages, (std::vector<std::string>{"> Solve", "> B1.InitConverged=&Converged", "> SOLVE",
                                                    "> 'B1.InitConverged'=&CONVERGED", "> Invoke B1,Mark",
                                                    "> Set run_mode=init"}));
  scripting::ScriptError e = Error("ExportHost.GetService(\"EBScriptService\").Execute \"B2.InitConverged=&Converged\"");
  EXPECT_NE(e.text.find("names no property of block B1"), std::string::npos) << e.Message();
  e = Error("Set s = ExportHost.GetService(\"Other\")");
  EXPECT_NE(e.text.find("no service \"Other\""), std::string::npos) << e.Message();
}

TEST_F(HostFakes, MessageBoxesGiveQueuedAnswersThenTheirDefaults) {
  env.messageBoxAnswers = {7};  // No
  EXPECT_EQ(Outputs("Outputs(1) = MsgBox(\"Go?\", vbYesNo + vbQuestion, \"Ask\")\n"
                    "Outputs(2) = MsgBox(\"Again?\", vbYesNoCancel + vbDefaultButton3)\n"
                    "Outputs(3) = MsgBox(\"Sure?\", vbYesNo + vbDefaultButton2)\nOutputs(4) = MsgBox(\"Done\")\n"
                    "Application.Msg \"at \" & Time"),
            (std::vector<std::string>{"7", "2", "7", "1"}));
  EXPECT_EQ(env.messages, (std::vector<std::string>{"[Ask] Go?", "[Dornavel] Again?", "[Dornavel] Sure?",
                                                    "[Dornavel] Done", "at 12:00:00"}));
}

TEST_F(HostFakes, CreatedComponents) {
  EXPECT_EQ(Out("Set d = CreateObject(\"Scripting.Dictionary\")\nd.Add \"k\", 1\nd(\"k\") = d(\"k\") + 1\n"
                "d.Add 1, \"one\"\nFor Each k In d\n s = s & k & \";\"\nNext\n"
                "Outputs(1) = d.Count & d(\"k\") & d.Exists(\"K\") & d.Exists(1) & d.Exists(\"1\") & s"),
            "22FalseTrueFalsek;1;");
  // The file system is a list the test holds: a file on the real disk is not there.
  env.existingFiles = {"C:\\run\\snap.dat"};
  EXPECT_EQ(Outputs("Set f = CreateObject(\"Scripting.FileSystemObject\")\nOutputs(1) = f.FileExists(\"/etc/passwd\")\n"
                    "Outputs(2) = f.FileExists(\"c:\\run\\SNAP.dat\")\nf.DeleteFile \"C:\\run\\snap.dat\"\n"
                    "Outputs(3) = f.FileExists(\"C:\\run\\snap.dat\")"),
            (std::vector<std::string>{"False", "True", "False"}));
  EXPECT_EQ(env.deletedFiles, (std::vector<std::string>{"C:\\run\\snap.dat"}));
  EXPECT_TRUE(Run("Set c = CreateObject(\"ZWPCycleManager380.Main\")\nSet c.Block = Me\nc.Report 1, \"x\"\nc.CloseReport").ok);
  EXPECT_TRUE(Called("ZWPCycleManager380.Main.Report(1, \"x\")"));
  scripting::ScriptError e = Error("x = 1\nSet o = CreateObject(\"X.Y\")");
  EXPECT_EQ(e.Message(), "script T, line 2, column 9: CreateObject cannot create \"X.Y\": the host knows no such component");
}

TEST_F(HostFakes, ResultsFailWhenMissing) {
  env.snapshots = {{"t0", "time zero"}};
  EXPECT_EQ(Outputs("Set r = Application.Simulation.Results\nOutputs(1) = r.FindSnapshot(\"T0\").Description\n"
                    "On Error Resume Next\nSet m = r.FindResult(\"t0\")\nOutputs(2) = Err.Number <> 0\n"
                    "r.TakeSnapshot \"t1\"\nOutputs(3) = r.SnapshotCount & r.GetSnapshot(2).Name"),
            (std::vector<std::string>{"time zero", "True", "2t1"}));
  EXPECT_EQ(Out("Set task = Application.Simulation.Flowsheet.Tasks(\"Ops\")\ntask.Active = True\n"
                "Outputs(1) = Application.Simulation.Flowsheet.Tasks(\"ops\").Active"),
            "True");
  EXPECT_EQ(Out("Set b = Application.Simulation.Flowsheet.Resolve(Me.GetPath)\nb.UpdateVariables\n"
                "Outputs(1) = Application.Simulation.Flowsheet.Resolve(GetPath & \".Pot\").D"),
            "1");
}

TEST_F(HostFakes, SolverOptionsAndPropertiesAreRecorded) {
  QL_Session::Get().SetListOption("Default", "SEGMENTS", {"S1"});
  EXPECT_EQ(Outputs("Set o = Application.Simulation.Options\no.Integrator = \"Gear\"\no.Integration.MaxStep = 0.5\n"
                    "o.NonLinear.Method = \"Newton\"\nApplication.Simulation.Homotopy.AddTarget \"Pot.T\", 100\n"
                    "Outputs(1) = UBound(Application.Simulation.Properties.Components)\n"
                    "Outputs(2) = Application.Simulation.Properties.ComponentList(\"Default\").Option(\"SEGMENTS\")(0)\n"
                    "Outputs(3) = o.Integration.MaxStep + o.Eqntol"),
            (std::vector<std::string>{"1", "S1", "0.50001"}));
  EXPECT_TRUE(Called("Application.Simulation.Options.Integrator = \"Gear\""));
  EXPECT_TRUE(Called("Application.Simulation.Options.Integration.MaxStep = 0.5"));
  EXPECT_TRUE(Called("Application.Simulation.Options.NonLinear.Method = \"Newton\""));
  EXPECT_TRUE(Called("Application.Simulation.Homotopy.AddTarget(\"Pot.T\", 100)"));
  scripting::ScriptError e = Error("x = Application.Simulation.Properties.ComponentList(\"Other\").Name");
  EXPECT_NE(e.text.find("no component list named Other"), std::string::npos) << e.Message();
}

}  // namespace
