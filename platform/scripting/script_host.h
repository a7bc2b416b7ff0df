// The host's scripting environment: runs a block's script in the block's
// scope, with stand-ins for the application, the simulation, the exporting
// host and its services. The stand-ins record every call and never touch a
// real file or run a real command.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "interpreter.h"
#include "platform/framework/qlnexp.h"

namespace scripting {

// What the next run or solve of the simulation gives: success or failure,
// and the property values a solve would leave (paths from the block, as
// scripts write them: "POT.L", "Stage(2).T").
struct RunOutcome {
  bool ok = true;
  std::vector<std::pair<std::string, Value>> values;
};

// A stored snapshot or result of the simulation.
struct StoredResult {
  std::string name;
  std::string description;
};

// A property a run wrote, in the order of first writes: its path, its value
// before the first write and, through holder, the property now (null when a
// build dropped it).
struct Change {
  std::string path;
  RQValue before;
  std::function<const QL_VarParamProp*()> holder;
};

class Environment : public Services {
 public:
  Environment();
  ~Environment() override;

  // Settings, given before a run ------------------------------------------------------
  // Inside the flowsheet simulator: AppName "Fendral" and an ExportHost.
  bool hosted = false;
  bool visible = false;
  char decimalSeparator = '.';
  std::string timeText = "12:00:00";
  RunLimits limits;
  // Answers of the message boxes, in order; past them each box gives its default button.
  std::deque<int> messageBoxAnswers;
  // Outcomes of Run, Step and the command "solve", in order; the last one
  // repeats. None: every run succeeds.
  std::vector<RunOutcome> outcomes;
  // Files FileExists finds (compared without case).
  std::vector<std::string> existingFiles;
  // What GetAbort answers (a user interrupt).
  bool abort = false;
  std::vector<StoredResult> snapshots;
  std::vector<StoredResult> results;
  // The host's build rounds, run after a statement that wrote a parameter or
  // reset an attribute while incremental update is on.
  std::function<void()> build;

  // Records -----------------------------------------------------------------------------
  // What a user sees, in order: Msg texts, message boxes "[TITLE] TEXT" and
  // commands sent to the simulator "> TEXT".
  std::vector<std::string> messages;
  // Every call on the stand-ins and every write of their properties.
  std::vector<std::string> calls;
  std::vector<std::string> deletedFiles;
  std::vector<Change> changes;

  // The next outcome; the last one repeats.
  RunOutcome NextOutcome();
  // The convergence flag of the last solve ("&Converged").
  bool lastSolveOk = true;
  std::string AppName() const { return hosted ? "Fendral" : "Dornavel"; }

  // Services of the built-in functions.
  int MessageBox(const std::string& prompt, int buttons, const std::string& title) override;
  Value CreateObject(Run& run, const std::string& progId) override;
  std::string TimeText() override { return timeText; }
};

struct ScriptResult {
  bool ok = false;
  ScriptError error;  // when not ok
  std::vector<Value> outputs;
};

// The text of the block's script of that name (its Script(name, 0)), or none.
std::optional<std::string> BlockScriptText(QL_ModelType& block, const std::string& name);

// A run expects the framework's fatal errors raised as QL_FatalError (the
// host's commands and the tests install that handler): a script then reports
// them as script errors.
//
// Runs the block's script of that name with the inputs. A script the block
// does not carry is an error naming it.
ScriptResult RunBlockScript(QL_ModelType& block, const std::string& name, const std::vector<Value>& inputs,
                            Environment& env);
// Runs a text as a script of the block, under the name given.
ScriptResult RunScriptText(QL_ModelType& block, const std::string& name, const std::string& text,
                           const std::vector<Value>& inputs, Environment& env);

}  // namespace scripting
