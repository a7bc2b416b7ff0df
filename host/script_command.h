// The script verb: runs one of an instance's scripts on the stand-in
// scripting host and prints what it showed and changed.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "host/session.h"

struct ScriptRequest {
  std::string name;
  std::vector<std::string> inputs;
  bool hosted = false;
  std::vector<bool> runs;  // outcomes of the runs and solves; the last repeats
  int64_t maxSteps = 0;    // 0: the host's default
};

// Takes one of the verb's own options (--input, --runs, --max-steps); a bad
// value is a usage error.
void ScriptOption(ScriptRequest& r, const std::string& option, const std::string& value);
// Usage errors found before the instance is built: a script the type does
// not carry, or one the stand-in does not run.
void CheckScript(HostSession& s, const ScriptRequest& r);
// Runs the script on the built instance: prints the messages, each property
// the script changed as "PATH = VALUE" in the order of first writes, and the
// outputs as "Outputs(i) = V". 0 when the script ended, 1 on a script error.
int RunScript(HostSession& s, const ScriptRequest& r, std::ostream& out, std::ostream& err);
