// The top model's script texts: their form, the exact texts they carry, the
// procedures they define, and that no working value of a script is assigned
// without being declared (a bare assignment would reach a block property or a
// flowsheet global of the same name).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "frame/embedded_texts.h"

namespace {

std::string Text(const std::string& script) {
  std::string id = "dornavel_";
  for (char c : script) id += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const char* text = QL_EmbeddedText(id.c_str());
  return text ? text : "";
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

const char* const kScripts[] = {"Empty", "Report_Fendr", "SetupSolver", "InitializeSolverOptions", "SetupTimeProfiles",
                                "TestTimeProfiles", "Init", "RestoreOpStepChangedVars", "GenerateOpStepsXML",
                                "ValidateConfigSwitch", "ExecuteConfigSwitch", "TotalReflux",
                                "UpdateStageReactionModel", "InitExperiment", "ChargeInit", "ConnectCustomRate",
                                "CleanupCustomRate", "SetupReactions", "UpdateRecInitCond", "FinalConditions",
                                "UpdateIniCharge", "CalcIniCharge", "TotalRefluxCHP", "UpdateInternals",
                                "SetManipVarsFromOPMAN", "SetControllerOPMAN", "DestroyTasks", "OnStartRun", "EBSOLVE",
                                "UpdateRefluxSpec", "UpdateHoldups", "UpdateHeatEffects", "UpdateEfficiencies",
                                "MultipleBatchControl", "UpdatePrecipitatingComps", "CreatePlot", "CalcPotHeight"};

// The lines of a script with comments removed (a ' outside a string starts one).
std::vector<std::string> CodeLines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    std::string line = text.substr(start, end - start);
    bool inString = false;
    for (size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '"') inString = !inString;
      if (line[i] == '\'' && !inString) {
        line.resize(i);
        break;
      }
    }
    out.push_back(line);
    start = end + 1;
  }
  return out;
}

// Every string literal of a script, with its doubled quotes made single.
std::set<std::string> Literals(const std::string& text) {
  std::set<std::string> out;
  for (const std::string& line : CodeLines(text)) {
    for (size_t i = 0; i < line.size(); ++i) {
      if (line[i] != '"') continue;
      std::string literal;
      size_t j = i + 1;
      for (; j < line.size(); ++j) {
        if (line[j] == '"') {
          if (j + 1 < line.size() && line[j + 1] == '"') {
            literal += '"';
            ++j;
            continue;
          }
          break;
        }
        literal += line[j];
      }
      out.insert(literal);
      i = j;
    }
  }
  return out;
}

TEST(ScriptTexts, EveryTextIsAsciiWithLineFeedsOnlyAndAFinalLineFeed) {
  for (const char* script : kScripts) {
    const std::string text = Text(script);
    ASSERT_FALSE(text.empty()) << script;
    EXPECT_EQ(text.back(), '\n') << script;
    for (char c : text) {
      ASSERT_NE(c, '\r') << script;
      ASSERT_GT(static_cast<int>(static_cast<unsigned char>(c)), 0) << script;
      ASSERT_LT(static_cast<int>(static_cast<unsigned char>(c)), 128) << script;
    }
  }
}

TEST(ScriptTexts, ExactTextsAreStringLiteralsOfTheirScripts) {
  const struct {
    const char* script;
    std::vector<std::string> texts;
  } cases[] = {
      {"CalcPotHeight", {"Horizontal", "Flat", "Elliptical", "Hemispherical", "Conical", "Torispherical"}},
      {"SetManipVarsFromOPMAN",
       {"Restoring values of manipulated variables", "Reflux splitter", "Vapor-Liquid", "Liquid 1", "Liquid 2",
        "Distillate mole flow rate", "Reflux mass flow rate", "2nd condenser", "External exchanger", "Calculated",
        "DrumLevel", "DrumLevel1", "DrumLevel2", "Fraction vaporized"}},
      {"SetControllerOPMAN", {"Side draw", "Charge stream", "Empty", "Reflux ratio", "Subcooled temperature"}},
      {"UpdateRefluxSpec",
       {"Reflux ratio", "Distillate mass flow rate", "Distillate mole flow rate", "Reflux mass flow rate",
        "Reflux mole flow rate"}},
      {"UpdateInternals", {"Tray", "Packing", "Vendor Tray", "Vendor Packing", "HETP", "Fendral"}},
      {"UpdateHoldups", {"Mass", "Mole", "Volume", "Calculated"}},
      {"UpdateEfficiencies",
       {"Ideal", "Vaporization", "Stage", "Component", "Vapor-Liquid-LiquidCondenser",
        "Vapor-Liquid-FreeWaterCondenser"}},
      {"CalcIniCharge",
       {"The recycle is greater than the specified total initial charge.",
        "Recycle greater than specified total charge", "Total initial charge", "Charge time", "Scripting.Dictionary"}},
      {"UpdateIniCharge",
       {"The recycle is greater than the specified total initial charge.",
        "Recycle greater than specified total charge", "Leave in place & recycle"}},
      {"Init", {"Fendral"}},
      {"FinalConditions", {"Dump to Distillate Receiver", "ZWUpdateResults", "Vapor-Liquid-FreeWater"}},
      {"ValidateConfigSwitch",
       {"Charge stream(s) ",
        " will be modified to feed into the Pot if the Configuration is switched to Pot or Pot + overhead condenser",
        "Simple property calculation option is not supported for Configuration= ", "Component(s) ",
        " are not defined for the rigorous property calculation option.",
        "Composition and reaction stoichiometry information will be lost.", ", ", "Rigorous", "Simple"}},
      {"ExecuteConfigSwitch", {"Pot", "Simple", "Rigorous", "value"}},
      {"UpdateStageReactionModel", {"Reactions.", "All stages", "Pot + overhead condenser"}},
      {"UpdatePrecipitatingComps", {"Rigorous", "Solid"}},
      {"SetupReactions",
       {"EBScriptService", "add block ", " as qlnexp(\"fixconnectedinletports=yes,model=", ",cfg=",
        "_Custom.xml,create=", "\")", "_Custom_Pot", "_Custom_", "Custom", "On"}},
      {"ConnectCustomRate",
       {"add conn [", "add conn ['", ".pot.irxnmodel(", ".Stage(", ").IRxnModel(", ").Custom(1).CustomTerm', ",
        "Mole-Gamma", "Partial Pressure", "Saturation Pressure", "Mass Concentration", "MMHG-VAC", "IN-WATER-60F-G",
        "Liquid+Solid"}},
      {"CleanupCustomRate", {"remove conn", "delete block ", "Free"}},
      {"MultipleBatchControl",
       {"Mass holdup changes are less than the tolerance", "Mass holdup changes are greater than the tolerance",
        "Molar holdup changes are less than the tolerance", "Molar holdup changes are greater than the tolerance",
        "Highest error/tolerance is ", " for component ", " in ", "Pot", "Distillate receiver ",
        "The run has completed", "Run complete", "The maximum number of batches (", ") has been reached",
        "Maximum number of batches", "ZWRunEnd", "ZWStartNextBatch", "ZWStepNextBatch", "ZWUpdateResults"}},
      {"Report_Fendr", {"_ZWP_", ".txt", "TXT", "ZWPCycleManager380.Main"}},
      {"SetupSolver",
       {"Applying solver settings", "CHANGE OUTPUT DEVICES TO NOWHERE true", "Solver Integrator",
        "Integrator.NLA.maxVarStep=", "Integrator.NLA.Iterations=", "Integrator.NLA.MaxDivSteps =",
        "Integrator.NLA.MaxStepRed =", "integrator.printlevel=", "integrator.nla.hires=", "integrator.nla.hivarsteps=",
        "Integrator.CvgStateAndAlgeb=", "integrator.RelTolInteg=", "integrator.AbsTolInteg=",
        "integrator.RelTolTear=", "integrator.AbsTolTear=", "integrator.HiErrors=", "Integrator.Interpolate=",
        "Integrator.EnforceMinStep=", "Integrator.ReinitDisCont=", "Integrator.InitVarSize=",
        "Integrator.MinVarSize=", "Integrator.MaxVarSize=", "Integrator.Method=", "Integrator.LocateDiscont=",
        "CHANGE OUTPUT DEVICES TO NOWHERE false", "Euler", "RK4", "ImplicitEuler", "Gear12"}},
      {"InitializeSolverOptions", {"Initializing solver settings", "Gear", "Runge-Kutta(4th order)"}},
      {"SetupTimeProfiles",
       {"Activating time profiles", "Activate Variable Profile '", "Split.RefluxRatio1c", "Split.FmDist",
        "Pot.HeatTransfer.FmSteamHeatExtHX_calc", "Pot.HeatTransfer.QExtHX", "Latent heat", "DCBackupFrac("}},
      {"TestTimeProfiles", {"KRCVariableProfile", "Fml2out("}},
      {"CreatePlot",
       {"PotLiquidMoleFraction", "Pot mole fractions (liquid)", "Pot Mole Fractions (vapor)",
        "Pot Mass Fractions (Vapor)", "Reaction Rates", "Pot Duty (Heat Released)", "Heat Released ($UOM)",
        "Pressure ($UOM)", ".Pot.IRxnModel(1).Rate(\"", ".Pot.Q_Released"}},
      {"InitExperiment",
       {"Initialization", "Initialization at time = 0 converged", "Initialization at time = 0 failed to converge.",
        "Initialization at time = 0 failed to converge ", "Experiment Initialization Failure"}},
      {"Empty",
       {"Initializing Pot at empty", "Initializing column at empty", "Setting pot contents to ",
        "Setting column contents to ", " C and ", " bar", "Initialization at time = 0 converged",
        "Initialization at time = 0 failed to converge.", "Initialization at time = 0 failed to converge ",
        "Initialization as Empty Failure", "Set Run_Mode=init", "*solmode=2", "Solve", ".InitConverged'=&CONVERGED",
        "Initialization as Empty completed.", "Initialization as Empty failed.", "Equation", "NITROGEN", "N2",
        "Heating medium temperature", "Flow rate of charge", "Above-Stage", "On-Stage", "Murphree"}},
      {"ChargeInit",
       {" ", "Initializing...", "Solver Integrator", "set run_mode=init", "*solmode=2", "solve", "Solve", "=&Converged",
        "PropsConverged", "FlashConverged", "InitConverged", "InitConverged2", "Properties run completed",
        "Properties run completed with errors", "Specified component mass fractions in fresh charge are 0.",
        "Specified component mole fractions in fresh charge are 0.",
        "Specified component mass holdups in fresh charge are 0.",
        "Initialization failed.  Please check that composition of the fresh charge has been specified correctly.",
        "Initialization Failure", "Initial charge calculated", "Invoke ", ",CalcIniCharge", "remove conn",
        "Initial charge flash failed", "Adding N2 to achieve initial pressure", "Adding ",
        " to achieve initial pressure", "Pot.P=", "Initialization at time = 0 converged",
        "Initialization completed successfully. Current Time=", "Initialization at time = 0 failed to converge.",
        "The holdup of liquid in the Pot is very small.",
        "Initialization failed to converge.  The holdup of liquid in the Pot is very small.  Either reduce the stage "
        "and reflux drum holdups or increase the initial charge.",
        "Total Reflux Initialization Failure", "The volume of liquid in the Pot is greater than the Pot volume.",
        "Either increase the Pot dimensions or decrease the initial charge.",
        "Initialization at total reflux failed to converge.  The volume of liquid in the Pot is greater than the Pot "
        "volume.  Either increase the Pot dimensions or decrease the initial charge.",
        "Initialization at time = 0 failed to converge ", "Initialization completed with errors",
        "Start snapshot handling. Current Time=", "Initial Specification", "Finish snapshot handling. Time=", "Debug"}},
      {"OnStartRun",
       {"Time at start of run ", "Time at end of run ", "_ZWP_", ".txt", "TXT", "ZWPCycleManager380.Main",
        "Scripting.FileSystemObject", "WATER", "H2O",
        "WATER or H2O must be present when Valid Phases is Vapor-Liquid-FreeWater or Vapor-Liquid-FreeWaterCondenser.",
        "None", "ZWInitStarted", "ZWInitCompletedOK", "ZWInitCompletedNotOK", "ZWStartManualBatch", "ZWStartNextBatch",
        "The following input forms are incomplete: ", "Do you wish to continue?", "Input is incomplete",
        "Simulation results will be incorrect", "  ", "Species", "External Exchanger Heating", "Initial Conditions",
        "Charge Stream ", "Controller ", "Operating Step ", "Internals section ", "Dornavel", "GenerateOpSteps",
        "Set run_mode=init", "*solmode=2", "ZWPTimeZero", "ZWPTimeZero_", ".eosnp", "Copying from snapshot ",
        "Copying from kept result ", "Taking new snapshot ", "Unable to find snapshot ", ". Reinitializing simulation",
        "Reading snapshot ", "Restore free variables from \"", "Deleting existing result ",
        "Deleting existing snapshot ", "Save variables [units, value] to \"", "The run has completed", "Run complete",
        "Initialization interrupted.", "Initialization failed.", "Set run_mode=dyn", "Set dyn_run_to=999",
        "Set dyn_interval=", "BaseUnits", "IntegrationStarted", ".DynConverged=&Converged", "Integration interrupted.",
        "Integration failed.", "Starting a run at the end of a batch",
        "Click Yes to run another batch or No to continue the current batch from the end of the operating steps",
        "Continuing current batch (", "Starting new batch ", "Run cancelled", "Fixed number of batches"}},
      {"GenerateOpStepsXML",
       {"36.0", "Updating operating steps for block ", "Deleting tasks", "ZW_OpSteps_", "Generated operating step ",
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>", "<Tasks>", "<!--Local parameters-->",
        "<Parameter name=\"StartTime\" as=\"RealParameter\"></Parameter>",
        "<Parameter name=\"EndTime\" as=\"RealParameter\"></Parameter>",
        "<Parameter name=\"MaxTime\" as=\"RealParameter\"></Parameter>", "<Body>",
        "<WaitFor> &amp;time &gt;0</WaitFor>", "<!----> ", "<!--Operating Step ", "<!-- Start time-->",
        "<Assign to=\"&amp;StartTime\">&amp;time</Assign>", ").StartTime.Value'\">&amp;StartTime</Assign>",
        ").IsCurrent'\">1</Assign>", "<!---->", "Starting Operating Step ", "<!-- Variables changed-->",
        "<!-- End condition-->", "<Assign to=\"&amp;EndTime\">&amp;StartTime + ",
        "<WaitFor> &amp;time &gt; &amp;EndTime</WaitFor>", "<Assign to=\"&amp;MaxTime\">&amp;StartTime + ",
        " Or &amp;time &gt; &amp;MaxTime</WaitFor>", "endif;", ").MaxTrigger.Value' &gt; 0.99 Or &amp;time &gt; &amp;MaxTime</WaitFor>",
        "<!--End time-->", ".CurrentTime</Assign>", ").IsCurrent'\">0</Assign>", "<StopRamps></StopRamps>",
        "<Parallel>", "<!-- Parallel ramps -->", "</Parallel>", "\" type=\"Continuous\" async=\"1\" />",
        ".Split.RSpecType.value'\">", "Storing results at end of Operating Step ", "<Stop></Stop>", "</Tasks>",
        "===Generated Task===", "====================", "Pot.HeatTransfer.FracVapExtHX", "Drum(1).MmlR",
        "Split.FmRReflux", "DumptoReceiver", "DrumDumpL2Recv", "Approach from Above", "Liquid molar holdup",
        "Mlstages", "DCBackupFrac"}},
      {"TotalReflux",
       {"Fendral", "EBScriptService", "Solver Integrator", "Start total reflux init script. Current time =",
        "Initializing column ", " at total reflux.", "High-gain-controller", "TRUE-COMP", "Properties run completed",
        "Properties run completed with errors", "Specified component mass fractions in fresh charge are 0.",
        "Specified component mole fractions in fresh charge are 0.",
        "Specified component mass holdups in fresh charge are 0.",
        "Initialization at total reflux failed.  Please check that composition of the fresh charge has been specified correctly.",
        "Total Reflux Initialization Failure", "Initial charge calculated", ",CalcIniCharge",
        "Flash of initial charge completed", "Flash of initial charge failed to converge",
        "Setting InitMode to TotalRefluxStart. Current Time=", "InitMode set to TotalRefluxStart. Current Time=",
        "Initialization with InitMode=TotalRefluxStart failed.", ".TotalRefluxInit(1).HomFrac",
        "Initialzation of variables for run with InitMode=TotalReflux complete. Current Time=",
        "homotopy parameters ['", ".TotalRefluxInit(1).HomFrac',1.0]", "Integrator.Homo.Enable=1",
        "Integrator.Homo.Enable=0", "Integrator.Homo.enable=0", "set run_mode=init", "*solmode=2", "Solve", "solve",
        "&Converged", ".PropsConverged=", ".HomConverged=",
        "Base run with InitMode=TotalReflux converged. Current time=",
        "Initialization at initial point of homotopy run failed. Set InitMode=TotalRefluxStart and restart homotopy",
        "Some possible reasons for failure are:",
        "  Specified initial charge may be smaller than the sum of the holdups specified for the stages and drum.",
        "  Specified or calculated pot duty may be too small.", "  Non-condensibles may be present in the initial charge.",
        "Pot holdup is 0. Increase the initial charge or reduce the holdup specified for the stages and the drum. ",
        "Calculated pot liquid volume (", " m3) ", "is larger than specified pot volume (",
        " m3) . Increase the pot volume or reduce the initial charge. ",
        "Setting condenser=total, splitter spec=Distillate mole flow (0). Current time=",
        "Initialization run with InitMode=Normal, Condenser=Total and Distillate mole flow=0 converged . Current time=",
        "Reactions at Total Reflux Initialization Failure", "Starting dynamic homotopy with reactions", "Cutting step",
        "Doubling step", "Dynamic homotopy error :", "holdup_mol", "Infeasible Reflux Specification",
        "The following error(s) occured when checking the reflux specification: ",
        "Please correct the reflux specification.", "The specified liquid 1 distillate mass flow rate  (",
        "is greater than the reflux splitter liquid 2 inlet mole flow rate (", "BaseUnits",
        "Total Reflux Initialization has converged to a trivial solution. Set Flow Calculation Method=High-gain-controller (Advanced form) and re-run the simulation. ",
        "Initialization at Total reflux completed successfully. Current Time=", "Initial Specification",
        "Finish snapshot handling. Time=", "Pot volume    = ",
        "Initialization at total reflux failed to converge.  The volume of liquid in the Pot is greater than the pot volume.  Either increase the size of the pot or reduce the initial charge. ",
        "Please increase the External Exchanger steam temperature.",
        "Please increase the Coils steam temperature or pressure.",
        "Please ensure that non-condensibles are not present in the initial charge.",
        "Initialization at total reflux failed to converge "}},
      {"TotalRefluxCHP",
       {"Initializing block ", " at total reflux.", "Set InitMode to Flash and then props Time=",
        "InitMode set to props. Time=", "Properties run completed. Time=", "Start Initial Charge Calculation. Time=",
        "Initial Charge Calculation completed. Time=", "Set InitMode to TotalReflux. Time=", "DrumLevel",
        ".TotalRefluxInitCHP(1).HomFrac", ".TotalRefluxInitCHP(1).HomFrac',1.0]",
        "Start homotopy run with InitMode=TotalReflux. Niter=",
        "Homotopy run failed at initial value. Set InitMode to TotalRefluxStart", "Homotopy run finished. Time=",
        "NIter = ", "Error = ", "Outside loop converged in ", "Inside (homotopy) loop failed to converged",
        "The holdup of liquid in the Pot is very small.  Either reduce the stage and reflux drum holdups or increase the initial charge.",
        "Inside (homotopy) loop convergence failure",
        "The holdup of liquid in the reflux drum exceeds the initial charge.  Either reduce reflux drum holdup or increase the initial charge.",
        "Outside loop failed to converged in 10 iterations", "Outside loop failed to converge in 10 iterations",
        "Outside loop convergence failure", " Pressure = ", " Fl_out = ", "QCond = ",
        "Start updating pressures and holdups Time=", "Finished updating pressures and holdups Time=",
        "Start run with total condenser and 0 distillate. Time=",
        "Finished run with total condenser and 0 distillate. Time=", "Initialization at total reflux converged",
        "Start run with actual reflux spec Time=", "Finish run with actual reflux spec Time=",
        "Initialization at time = 0 converged", "Initialization at time = 0 failed to converge ",
        "Initialization at Total reflux completed successfully", "Initialization at Total reflux completed with errors",
        "Reactions at Total Reflux Initialization Failure", "Vendor Packing"}},
      {"DestroyTasks", {"EBScriptService", "KRCDynamicsService", "Deleting tasks", "ZW_OpSteps_", "-", "_"}},
      {"RestoreOpStepChangedVars", {"'", ".value'=", "{", "}"}},
  };
  for (const auto& c : cases) {
    const std::set<std::string> literals = Literals(Text(c.script));
    for (const std::string& t : c.texts) EXPECT_TRUE(literals.count(t)) << c.script << ": \"" << t << "\"";
  }
}

// The procedures a script defines.
std::set<std::string> Procedures(const std::string& text) {
  static const std::regex def(R"(^\s*(?:Sub|Function)\s+([A-Za-z_]\w*))", std::regex::icase);
  std::set<std::string> out;
  for (const std::string& line : CodeLines(text)) {
    std::smatch m;
    if (std::regex_search(line, m, def)) out.insert(Upper(m[1]));
  }
  return out;
}

TEST(ScriptTexts, SolveCommandScriptHoldsItsSteps) {
  // A command script of the flowsheet simulator: its commands are whole
  // lines (indented as they nest), comments whole lines starting "//".
  const std::string text = Text("EBSOLVE");
  std::set<std::string> lines;
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end - start);
    const size_t first = line.find_first_not_of(' ');
    const std::string trimmed = first == std::string::npos ? "" : line.substr(first);
    const size_t slashes = line.find("//");
    if (slashes != std::string::npos) {
      EXPECT_EQ(first, slashes) << line;
    }
    lines.insert(trimmed);
    start = end + 1;
  }
  for (const char* line : {"SOLVE", "Set Run_Mode=INIT", "Invoke &SELF,SetupSolver", "Invoke &SELF,OnStartRun"})
    EXPECT_TRUE(lines.count(line)) << line;
}

TEST(ScriptTexts, EveryScriptDefinesTheProceduresItNeeds) {
  const struct {
    const char* script;
    std::vector<std::string> procedures;
  } cases[] = {
      {"CalcPotHeight", {"Asin", "vTor", "MAX"}},
      {"CalcIniCharge", {"AddRecToInitCharge"}},
      {"UpdateIniCharge",
       {"AddRecToInitCharge", "AddPotToInitCharge", "AddDrumToInitCharge", "AddStagesToInitCharge"}},
      {"FinalConditions", {"DumpPotToDistRec", "DumpStagesToDistRec", "DumpDrumToDistRec"}},
      {"SetupReactions", {"CStrI"}},
      {"ConnectCustomRate", {"CStrI"}},
      {"CleanupCustomRate", {"CStrI"}},
      {"SetupSolver", {"CStrI"}},
      {"SetupTimeProfiles", {"CStrI"}},
      {"TestTimeProfiles", {"CStrI"}},
      {"OnStartRun", {"CStrI"}},
      {"GenerateOpStepsXML", {"CStrI"}},
      {"RestoreOpStepChangedVars", {"CStrI"}},
      {"TotalReflux", {"RestoreSpecs", "CheckCommonErrors", "MAX", "TrueCompsEnabled", "SetTrueComps"}},
      {"TotalRefluxCHP", {"RestoreSpecs", "MAX"}},
  };
  for (const auto& c : cases) {
    const std::set<std::string> defined = Procedures(Text(c.script));
    for (const std::string& p : c.procedures) EXPECT_TRUE(defined.count(Upper(p))) << c.script << ": " << p;
  }
}

TEST(ScriptTexts, TheHydraulicTotalRefluxScriptLeavesOutThePlainOnesDiagnosisAndTrueComponents) {
  const std::set<std::string> defined = Procedures(Text("TotalRefluxCHP"));
  for (const char* p : {"CheckCommonErrors", "TrueCompsEnabled", "SetTrueComps"})
    EXPECT_FALSE(defined.count(Upper(p))) << p;
  EXPECT_EQ(Text("TotalRefluxCHP").find("CalcPotHeight"), std::string::npos);
}

// The names a script declares: Dim and Const names, procedure names (a
// function's result) and procedure parameters.
std::set<std::string> Declared(const std::string& text) {
  static const std::regex dim(R"(^\s*(?:Dim|Const|ReDim)\s+(.*)$)", std::regex::icase);
  static const std::regex proc(R"(^\s*(?:Sub|Function)\s+([A-Za-z_]\w*)\s*(?:\((.*)\))?)", std::regex::icase);
  static const std::regex name(R"((?:ByVal\s+|ByRef\s+)?([A-Za-z_]\w*))", std::regex::icase);
  std::set<std::string> out;
  for (const std::string& line : CodeLines(text)) {
    std::smatch m;
    std::string list;
    if (std::regex_search(line, m, dim)) {
      list = m[1];
    } else if (std::regex_search(line, m, proc)) {
      out.insert(Upper(m[1]));
      list = m[2];
    } else {
      continue;
    }
    size_t start = 0;
    while (start <= list.size()) {
      size_t end = list.find(',', start);
      if (end == std::string::npos) end = list.size();
      const std::string item = list.substr(start, end - start);
      std::smatch n;
      if (std::regex_search(item, n, name)) out.insert(Upper(n[1]));
      start = end + 1;
    }
  }
  return out;
}

// A line with the contents of its string literals removed.
std::string Unquoted(const std::string& line) {
  std::string out;
  bool inString = false;
  for (char c : line) {
    if (c == '"') inString = !inString;
    if (!inString || c == '"') out += c;
  }
  return out;
}

TEST(ScriptTexts, EveryBareAssignmentTargetIsDeclared) {
  // "x = ..." at the start of a statement or after "Then" or "Else" on one
  // line, "Set x = ...", and the variables of For and For Each loops.
  static const std::regex target(
      R"((?:^\s*|\bThen\s+|\bElse\s+)([A-Za-z_]\w*)\s*=[^=]|\bSet\s+([A-Za-z_]\w*)\s*=|\bFor\s+Each\s+([A-Za-z_]\w*)|\bFor\s+([A-Za-z_]\w*)\s*=)",
      std::regex::icase);
  static const std::set<std::string> keywords = {"IF", "ELSEIF", "FOR", "DO", "LOOP", "SET", "CASE", "WHILE"};
  for (const char* script : kScripts) {
    if (std::string(script) == "EBSOLVE") continue;
    const std::string text = Text(script);
    const std::set<std::string> declared = Declared(text);
    for (const std::string& line : CodeLines(text)) {
      const std::string code = Unquoted(line);
      for (std::sregex_iterator m(code.begin(), code.end(), target), end; m != end; ++m) {
        std::string name;
        for (int g = 1; g <= 4; ++g)
          if ((*m)[g].matched) name = Upper((*m)[g]);
        if (keywords.count(name)) continue;
        EXPECT_TRUE(declared.count(name)) << script << ": " << line;
      }
    }
  }
}

TEST(ScriptTexts, WorkingValuesThatShadowBlockOrGlobalNamesAreDeclared) {
  // The hazards named for these scripts: a bare R, PI, MW, comps or MCharge
  // would overwrite the flowsheet global or the block property.
  const struct {
    const char* script;
    std::vector<std::string> names;
  } cases[] = {
      {"Empty", {"TInit", "PInit", "R", "PI", "MW", "comps", "iNStage", "RhoInit", "V", "MInertInit", "sInert"}},
      {"CalcPotHeight", {"PI", "D", "Ch"}},
      {"CalcIniCharge", {"comps", "iNStage", "MWFresh"}},
      {"UpdateIniCharge", {"comps", "iNStage", "MWFresh"}},
      {"FinalConditions", {"comps", "iNStage"}},
      {"TotalReflux", {"comps", "iNStage", "MCharge", "MmCharge", "Column"}},
      {"TotalRefluxCHP", {"comps", "iNStage", "MCharge", "MmCharge", "Column", "A", "NIter"}},
  };
  for (const auto& c : cases) {
    const std::set<std::string> declared = Declared(Text(c.script));
    for (const std::string& n : c.names) EXPECT_TRUE(declared.count(Upper(n))) << c.script << ": " << n;
  }
}

}  // namespace
