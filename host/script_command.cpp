#include "script_command.h"

#include <strings.h>

#include <cerrno>
#include <cstdlib>

#include "host/text.h"
#include "platform/scripting/script_host.h"

namespace {

// Scripts in the flowsheet simulator's command language, which only the
// simulator runs.
const char* const kCommandScripts[] = {"EBSOLVE"};

std::string PropertyText(const RQValue& v) {
  switch (v.kind()) {
    case RQValue::Real: return FormatNumber(v.AsReal(), 10);
    case RQValue::Bool: return v.AsBool() ? "true" : "false";
    case RQValue::Text: return v.AsText();
    case RQValue::Spec:
      switch (v.AsInteger()) {
        case QL_SpecFixed: return "fixed";
        case QL_SpecFree: return "free";
        case QL_SpecInitial: return "initial";
        case QL_SpecRateInitial: return "steady";
        default: return std::to_string(v.AsInteger());
      }
    default: return v.ToString();
  }
}

}  // namespace

void ScriptOption(ScriptRequest& r, const std::string& option, const std::string& value) {
  if (option == "--input") {
    r.inputs.push_back(value);
  } else if (option == "--runs") {
    r.runs.clear();
    size_t start = 0;
    while (true) {
      size_t comma = value.find(',', start);
      std::string item = value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      if (strcasecmp(item.c_str(), "ok") == 0)
        r.runs.push_back(true);
      else if (strcasecmp(item.c_str(), "fail") == 0)
        r.runs.push_back(false);
      else
        throw HostError("option --runs takes ok or fail, separated by commas, not '" + item + "'", kExitUsage);
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  } else if (option == "--max-steps") {
    char* end = nullptr;
    errno = 0;
    long long n = std::strtoll(value.c_str(), &end, 10);
    if (value.empty() || *end != '\0' || errno == ERANGE || n <= 0)
      throw HostError("option --max-steps takes a positive whole number, not '" + value + "'", kExitUsage);
    r.maxSteps = n;
  }
}

void CheckScript(HostSession& s, const ScriptRequest& r) {
  for (const char* c : kCommandScripts)
    if (strcasecmp(c, r.name.c_str()) == 0)
      throw HostError(std::string(c) + " is a command script of the flowsheet simulator, which the stand-in host does not run",
                      kExitUsage);
  if (!scripting::BlockScriptText(s.root(), r.name))
    throw HostError(s.typeName() + " has no script '" + r.name + "'", kExitUsage);
}

int RunScript(HostSession& s, const ScriptRequest& r, std::ostream& out, std::ostream& err) {
  scripting::Environment env;
  env.hosted = r.hosted;
  if (r.maxSteps > 0) env.limits.maxSteps = r.maxSteps;
  for (bool ok : r.runs) env.outcomes.push_back({ok, {}});
  // The settings have been applied; a script's writes outrank them from here on.
  s.SettingsApplied();
  env.build = [&s] { s.Build(); };
  std::vector<scripting::Value> inputs;
  for (const auto& i : r.inputs) inputs.emplace_back(i);
  scripting::ScriptResult result = scripting::RunBlockScript(s.root(), r.name, inputs, env);
  for (const auto& m : env.messages) out << m << "\n";
  for (const auto& c : env.changes) {
    const QL_VarParamProp* now = c.holder();
    if (!now) continue;
    if (now->Value() == c.before) continue;
    out << c.path << " = " << PropertyText(now->Value()) << "\n";
  }
  for (size_t n = 0; n < result.outputs.size(); ++n) {
    const scripting::Value& v = result.outputs[n];
    std::string text = v.IsObject() || v.IsArray() ? scripting::Describe(v, '.') : scripting::ToText(v, '.');
    out << "Outputs(" << n + 1 << ") = " << text << "\n";
  }
  if (!result.ok) {
    err << "dornavel: " << result.error.Message() << "\n";
    return kExitFailed;
  }
  return kExitOk;
}
