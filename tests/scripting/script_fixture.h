// The scripting host's tests: a SCRIPTBLOCK over the components A and B,
// built, with an environment whose build rounds are counted.
#pragma once

#include <string>
#include <vector>

#include "platform/scripting/script_host.h"
#include "tests/scripting/script_block.h"
#include "tests/support/fixture.h"

class ScriptTest : public FrameworkTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Runs a text as the block's script "T".
  scripting::ScriptResult Run(const std::string& text);
  // Runs a text and gives its first output as text; the run must succeed.
  std::string Out(const std::string& text);
  // The outputs of a successful run as texts (Empty as "Empty").
  std::vector<std::string> Outputs(const std::string& text);
  // Runs a text that must fail; its error.
  scripting::ScriptError Error(const std::string& text);

  QL_SCRIPTBLOCK& block() { return *block_; }
  scripting::Environment env;
  std::vector<scripting::Value> inputs;
  int builds = 0;

 private:
  QL_SCRIPTBLOCK* block_ = nullptr;
};
