#include "script_fixture.h"

#include "frame/exports.h"

void ScriptTest::SetUp() {
  FrameworkTest::SetUp();
  QL_Session::Get().SetLogging(false);
  SetComponents({"A", "B"});
  block_ = static_cast<QL_SCRIPTBLOCK*>(QL_MakeInstance<QL_SCRIPTBLOCK>());
  RunBuildSteps(*block_);
  env.build = [this] {
    ++builds;
    RunBuildSteps(*block_);
  };
}

void ScriptTest::TearDown() {
  block_->Release();
  QL_SCRIPTBLOCK::Texts().clear();
  FrameworkTest::TearDown();
}

scripting::ScriptResult ScriptTest::Run(const std::string& text) {
  return scripting::RunScriptText(*block_, "T", text, inputs, env);
}

std::vector<std::string> ScriptTest::Outputs(const std::string& text) {
  scripting::ScriptResult r = Run(text);
  EXPECT_TRUE(r.ok) << text << "\n" << r.error.Message();
  std::vector<std::string> out;
  for (const auto& v : r.outputs) out.push_back(v.IsEmpty() ? "Empty" : scripting::ToText(v, env.decimalSeparator));
  return out;
}

std::string ScriptTest::Out(const std::string& text) {
  std::vector<std::string> out = Outputs(text);
  return out.empty() ? "<no output>" : out[0];
}

scripting::ScriptError ScriptTest::Error(const std::string& text) {
  scripting::ScriptResult r = Run(text);
  EXPECT_FALSE(r.ok) << text;
  return r.error;
}
