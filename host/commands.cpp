#include "commands.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "host/formula.h"
#include "host/integrator.h"
#include "host/properties_file.h"
#include "host/script_command.h"
#include "host/session.h"
#include "host/text.h"
#include "platform/routines/propcore/propcore.h"

const char* const kDornavelUsage =
    "usage: dornavel COMMAND [TYPE] [OPTIONS]\n"
    "\n"
    "commands:\n"
    "  types                 list the types the library exports\n"
    "  components            list the components the property core knows, with their molar weights\n"
    "                        and normal boiling points\n"
    "  describe TYPE         list a type's properties with their classes, values, bounds and units\n"
    "  equations TYPE        print the equations an instance builds, with their names and groups\n"
    "  solve TYPE            solve the instance's equations and print its unknowns; variables with\n"
    "                        SPEC initial hold their values and time derivatives are unknowns, as\n"
    "                        at the start of a run\n"
    "  solve TYPE --steady   solve for the steady state: every variable that is not fixed is an\n"
    "                        unknown, every time derivative is 0, and the solution-mode routine\n"
    "                        reports the steady-state mode (1) to the models that ask for it\n"
    "  simulate TYPE --until T\n"
    "                        integrate the instance from time 0 to T and print the profiles as CSV\n"
    "  script TYPE NAME      run the instance's script NAME on the stand-in scripting host and print its\n"
    "                        messages, the properties it changed and its outputs\n"
    "  help                  show this text\n"
    "\n"
    "options:\n"
    "  --components A,B,...  the members of the instance's component list\n"
    "  --properties FILE     add the components and NRTL pairs of a YAML properties file\n"
    "  --set NAME=VALUE      set a property; may be repeated. NAME is a property path such as T,\n"
    "                        X[WATER], SUB[1].Y, and may end in an attribute: T.SPEC (free,\n"
    "                        initial, fixed or steady), T.LOWER, T.UPPER. Set values outrank the\n"
    "                        values the type assigns itself. A value must be finite and lie within\n"
    "                        the bounds of its variable or parameter, a LOWER must not lie above\n"
    "                        its UPPER, a text must be one of its parameter's valid values, and a\n"
    "                        set or component list must not name a member twice.\n"
    "  --fix NAME=VALUE      set a variable's value and fix it (SPEC fixed); may be repeated\n"
    "  --flowsheet           place the instance in a flowsheet: each property of an enclosing model\n"
    "                        it refers to is a flowsheet property of that name, of the class the\n"
    "                        reference names and with that class's defaults; arrays run over the\n"
    "                        instance's component list, a component-list name holds that list, and\n"
    "                        variables are fixed. --set and --fix reach them by name, as in\n"
    "                        --set 'MWC[LIGHT]=50'; an array over integers holds the elements they\n"
    "                        name, as --set 'PANELHW[1]=0.05' makes element 1\n"
    "  --until T             (simulate) the end time, at most 1e300; a span too short for the\n"
    "                        integrator to resolve prints the start row and an equal end row\n"
    "  --interval DT         (simulate) the time between rows; a hundredth of the run by default.\n"
    "                        A run writes at most 10000000 rows (--until / --interval + 1).\n"
    "  --input TEXT          (script) an input of the script, Inputs(1), Inputs(2), ...; may be repeated\n"
    "  --hosted              (script) run as inside the flowsheet simulator (AppName Fendral, ExportHost)\n"
    "  --runs ok|fail[,...]  (script) the outcomes of the simulation's runs and solves, in order; the last\n"
    "                        repeats (all ok by default)\n"
    "  --max-steps N         (script) the most statements the run executes (10000000 by default)\n"
    "  --help                show this text\n";

namespace {

struct CommandSpec {
  const char* name;
  bool takesType;
  std::vector<const char*> options;
};

const CommandSpec kCommands[] = {
    {"types", false, {}},
    {"components", false, {"--properties"}},
    {"describe", true, {"--components", "--properties", "--set", "--fix", "--flowsheet"}},
    {"equations", true, {"--components", "--properties", "--set", "--fix", "--flowsheet"}},
    {"solve", true, {"--components", "--properties", "--set", "--fix", "--flowsheet", "--steady"}},
    {"simulate", true, {"--components", "--properties", "--set", "--fix", "--flowsheet", "--until", "--interval"}},
    {"script", true,
     {"--components", "--properties", "--set", "--fix", "--flowsheet", "--input", "--hosted", "--runs", "--max-steps"}},
};

struct Request {
  const CommandSpec* command = nullptr;
  std::string type;
  bool help = false;
  bool haveComponents = false;
  bool flowsheet = false;
  bool steady = false;
  std::vector<std::string> components;
  // --set and --fix in the order given: a later one wins.
  std::vector<std::pair<std::string, bool>> settings;
  std::string properties;
  double until = NAN;
  double interval = 0.0;
  ScriptRequest script;
};

// The most rows a run may write.
constexpr double kMaxRows = 1e7;

double Number(const std::string& option, const std::string& text) {
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || !std::isfinite(v))
    throw HostError("option " + option + " takes a number, not '" + text + "'", kExitUsage);
  return v;
}

std::string Format(double v) { return FormatNumber(v, 10); }

Request Parse(const std::vector<std::string>& args) {
  Request r;
  if (args.empty()) throw HostError("no command given", kExitUsage);
  const std::string& cmd = args[0];
  if (cmd == "help" || cmd == "--help" || cmd == "-h") {
    r.help = true;
    return r;
  }
  for (const auto& c : kCommands)
    if (cmd == c.name) r.command = &c;
  if (!r.command) {
    std::vector<std::string> names;
    for (const auto& c : kCommands) names.push_back(c.name);
    names.push_back("help");
    throw HostError("unknown command '" + cmd + "'; the commands are: " + Join(names), kExitUsage);
  }
  std::vector<std::string> positional;
  for (size_t n = 1; n < args.size(); ++n) {
    std::string a = args[n];
    if (a == "--help" || a == "-h") {
      r.help = true;
      continue;
    }
    if (a.size() < 2 || a.compare(0, 2, "--") != 0) {
      positional.push_back(a);
      continue;
    }
    std::string value;
    bool inlineValue = false;
    size_t eq = a.find('=');
    if (eq != std::string::npos) {
      value = a.substr(eq + 1);
      a = a.substr(0, eq);
      inlineValue = true;
    }
    const auto& allowed = r.command->options;
    if (std::find_if(allowed.begin(), allowed.end(), [&](const char* o) { return a == o; }) == allowed.end()) {
      std::vector<std::string> names(allowed.begin(), allowed.end());
      names.push_back("--help");
      throw HostError(std::string(r.command->name) + ": unknown option '" + a + "'; the options are: " + Join(names),
                      kExitUsage);
    }
    if (a == "--flowsheet" || a == "--hosted" || a == "--steady") {
      if (inlineValue) throw HostError("option " + a + " takes no value", kExitUsage);
      (a == "--flowsheet" ? r.flowsheet : a == "--steady" ? r.steady : r.script.hosted) = true;
      continue;
    }
    if (!inlineValue) {
      if (n + 1 >= args.size()) throw HostError("option " + a + " needs a value", kExitUsage);
      value = args[++n];
    }
    if (a == "--components") {
      r.haveComponents = true;
      r.components.clear();
      size_t start = 0;
      while (!value.empty()) {
        size_t comma = value.find(',', start);
        std::string c = value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (c.empty()) throw HostError("option --components has an empty name in '" + value + "'", kExitUsage);
        r.components.push_back(c);
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
    } else if (a == "--properties") {
      r.properties = value;
    } else if (a == "--set" || a == "--fix") {
      r.settings.emplace_back(value, a == "--fix");
    } else if (a == "--until") {
      r.until = Number(a, value);
    } else if (a == "--interval") {
      r.interval = Number(a, value);
      if (r.interval <= 0.0) throw HostError("option --interval takes a positive number", kExitUsage);
    } else {
      ScriptOption(r.script, a, value);
    }
  }
  if (r.help) return r;
  if (r.command->takesType) {
    if (positional.empty())
      throw HostError(std::string(r.command->name) + " needs a type name (dornavel types lists them)", kExitUsage);
    r.type = positional[0];
    positional.erase(positional.begin());
  }
  if (std::string(r.command->name) == "script") {
    if (positional.empty()) throw HostError("script needs a script name after the type", kExitUsage);
    r.script.name = positional[0];
    positional.erase(positional.begin());
  }
  if (!positional.empty())
    throw HostError(std::string(r.command->name) + ": unexpected argument '" + positional[0] + "'", kExitUsage);
  if (std::string(r.command->name) == "simulate") {
    if (std::isnan(r.until)) throw HostError("simulate needs --until T, the end time", kExitUsage);
    if (r.until <= 0.0) throw HostError("option --until takes a time after 0", kExitUsage);
    // The rows are counted before anything is integrated, so that a tiny
    // interval cannot stream output without end.
    double interval = r.interval > 0.0 ? r.interval : r.until / 100.0;
    double rows = std::floor(r.until / interval) + 1.0;
    if (!(rows <= kMaxRows))
      throw HostError("simulate would write " + Format(rows) + " rows (--until / --interval + 1); the limit is " +
                          Format(kMaxRows) + " rows",
                      kExitUsage);
  }
  return r;
}

void Prepare(HostSession& s, const Request& r, bool assignments = true) {
  if (r.flowsheet) s.UseFlowsheet();
  // The settings first, so that the components go to the list the instance
  // names after them.
  for (const auto& [a, fix] : r.settings) fix ? s.Fix(a) : s.Set(a);
  if (r.haveComponents) s.SetComponents(r.components);
  s.Build(assignments);
}

Tape Compile(HostSession& s, std::ostream& err) {
  Tape tape = s.CompileEquations();
  for (const auto& w : tape.warnings()) err << "dornavel: warning: " << w << "\n";
  return tape;
}

// Describe ----------------------------------------------------------------------------

struct Row {
  std::string name, kind, value, bounds, unit, note;
};

std::string Bounds(QL_VarParam& v) {
  double lo = 0.0, hi = 0.0;
  if (!BoundsOf(v, lo, hi)) return "";
  if (dynamic_cast<QL_INTEGERPARAMETER*>(&v)) {
    if (lo == INT_MIN + 1 && hi == INT_MAX) return "";
    return "[" + std::to_string(static_cast<int64_t>(lo)) + ", " + std::to_string(static_cast<int64_t>(hi)) + "]";
  }
  return "[" + Format(lo) + ", " + Format(hi) + "]";
}

std::string Unit(QL_REALVARIABLE& v) {
  std::string unit = v.BASEUOMNAME().String();
  std::string quantity = v.PHYSICALQUANTITY().String();
  if (!quantity.empty()) unit += (unit.empty() ? "(" : " (") + quantity + ")";
  return unit;
}

const char* SpecName(int spec) {
  switch (spec) {
    case QL_SpecFree: return "free";
    case QL_SpecInitial: return "initial";
    case QL_SpecFixed: return "fixed";
    case QL_SpecRateInitial: return "steady";
    default: return "unknown";
  }
}

void Classify(QL_Type& t, Row& row) {
  if (auto* v = dynamic_cast<QL_REALVARIABLE*>(&t)) {
    row.kind = std::string("real variable, ") + SpecName(static_cast<int>(v->SPEC().Integer()));
    row.value = Format(v->Real());
    row.bounds = Bounds(*v);
    row.unit = Unit(*v);
  } else if (auto* s = dynamic_cast<QL_GlobalStructureRefBase*>(&t)) {
    row.kind = "structure reference";
    row.value = "\"" + std::string(s->String()) + "\"";
  } else if (auto* p = dynamic_cast<QL_STRINGPARAMETER*>(&t)) {
    row.kind = "string parameter";
    row.value = "\"" + std::string(p->String()) + "\"";
    const auto& valid = p->VALID().Value().Strings();
    if (!valid.empty()) row.note = "valid: " + Join(valid);
  } else if (auto* rp = dynamic_cast<QL_REALPARAMETER*>(&t)) {
    row.kind = "real parameter";
    row.value = Format(rp->Real());
    row.bounds = Bounds(*rp);
  } else if (auto* ip = dynamic_cast<QL_INTEGERPARAMETER*>(&t)) {
    row.kind = "integer parameter";
    row.value = std::to_string(ip->Integer());
    row.bounds = Bounds(*ip);
  } else if (auto* lp = dynamic_cast<QL_LOGICALPARAMETER*>(&t)) {
    row.kind = "logical parameter";
    row.value = lp->fv() ? "true" : "false";
  } else if (auto* set = dynamic_cast<QL_Set*>(&t)) {
    row.kind = set->IsStringSet() ? "string set" : "integer set";
    row.value = set->Value().ToString();
  } else if (auto* cl = dynamic_cast<QL_COMPONENTLISTNAME*>(&t)) {
    row.kind = "component list";
    row.value = "\"" + std::string(cl->ListName()) + "\"";
    row.note = "members: " + (**cl).Value().ToString();
  } else if (auto* a = dynamic_cast<QL_Matrix*>(&t)) {
    Row element;
    if (a->Count() > 0) Classify(*a->ElementAt(0), element);
    row.kind = "array" + (element.kind.empty() ? std::string() : " of " + element.kind);
    row.value = std::to_string(a->Count()) + " elements";
    std::vector<std::string> sets;
    for (int d = 0; d < a->Dimensions(); ++d)
      if (QL_Set* s = a->DimensionSet(d)) {
        // A set of no name (a flowsheet array's keys) shows its members.
        std::string name = s->Name().empty() ? s->Path() : s->Name();
        sets.push_back(name.empty() ? s->Value().ToString() : name);
      }
    if (!sets.empty()) row.note = "over " + Join(sets, " x ");
    row.unit = element.unit;
  } else if (auto* port = dynamic_cast<QL_PortType*>(&t)) {
    row.kind = std::string(port->Direction() == QL_DirOutput ? "outlet" : port->Direction() == QL_DirInput ? "inlet" : "") +
               (port->Direction() == QL_DirNone ? "port" : " port");
    row.value = InstanceKind(*port);
  } else if (auto* st = dynamic_cast<QL_StructureType*>(&t)) {
    row.kind = "structure";
    row.value = InstanceKind(*st);
  } else if (auto* m = dynamic_cast<QL_ModelType*>(&t)) {
    row.kind = "submodel";
    row.value = InstanceKind(*m);
  } else {
    row.kind = t.ContainerId();
  }
}

// A type that binds to an enclosing model is described alone too: when its
// own statements need the enclosing model, with the type's defaults.
// A global-structure reference that names nothing (and that the user's
// settings do not name) is described naming a structure of its own name, so
// that the type's arrays sized from that structure can be shown.
std::vector<std::string> NameEmptyReferences(HostSession& s) {
  std::vector<std::string> named;
  for (const auto& e : s.root().Properties()) {
    if (e.kind != QL_PropertyKind::GlobalStructureRef) continue;
    if (*static_cast<QL_GlobalStructureRefBase*>(e.member)->String()) continue;
    s.Set(e.name, e.name);
    named.push_back(e.name);
  }
  return named;
}

int Describe(const TypeSource& types, const Request& r, std::ostream& out) {
  auto session = std::make_unique<HostSession>(types, r.type);
  // In a flowsheet the references are bound: nothing is left to an enclosing model.
  const std::vector<std::string> refs = r.flowsheet ? std::vector<std::string>() : session->ExternalReferences();
  bool defaults = false;
  std::vector<std::string> named = NameEmptyReferences(*session);
  try {
    Prepare(*session, r);
  } catch (const HostError& e) {
    if (refs.empty() || e.exit() == kExitUsage) throw;
    session.reset();
    session = std::make_unique<HostSession>(types, r.type);
    named = NameEmptyReferences(*session);
    Prepare(*session, r, false);
    defaults = true;
  }
  HostSession& s = *session;
  QL_ModelType& m = s.root();
  out << s.typeName() << ": " << InstanceKind(m) << "\n";
  if (!refs.empty())
    out << s.typeName() << " needs an enclosing model: it refers to the enclosing model's " << Join(refs)
        << (defaults ? "; its statements use them, so the values shown are the type's defaults" : "") << "\n";
  for (const auto& n : named)
    if (auto* ref = dynamic_cast<QL_STRINGPARAMETER*>(m.FindEntry(n.c_str())->member); ref && n == ref->String())
      out << s.typeName() << " names no structure through " << n << " (--set " << n
          << "=NAME): shown with a new one named " << n << "\n";
  std::vector<Row> rows;
  rows.push_back({"NAME", "CLASS", "VALUE", "BOUNDS", "UNIT", "NOTES"});
  for (const auto& e : m.Properties()) {
    Row row;
    row.name = e.name;
    if (e.kind == QL_PropertyKind::External && r.flowsheet) {
      Classify(*static_cast<QL_ExternalBase*>(e.member)->ExternalLink(), row);
      row.kind = "flowsheet " + row.kind;
    } else if (e.kind == QL_PropertyKind::External) {
      row.kind = "external reference";
      row.note = "the enclosing model's " + e.name;
    } else if (e.kind == QL_PropertyKind::Global) {
      Classify(*static_cast<QL_GlobalBase*>(e.member)->GlobalLink(), row);
      row.kind = "global " + row.kind;
    } else if (auto* t = dynamic_cast<QL_Type*>(e.member)) {
      Classify(*t, row);
    }
    if (e.description) row.note = std::string("\"") + e.description + "\"" + (row.note.empty() ? "" : "; " + row.note);
    rows.push_back(row);
  }
  size_t w[5] = {0, 0, 0, 0, 0};
  for (const auto& r : rows) {
    const std::string* f[5] = {&r.name, &r.kind, &r.value, &r.bounds, &r.unit};
    for (int k = 0; k < 5; ++k) w[k] = std::max(w[k], f[k]->size());
  }
  for (const auto& r : rows) {
    const std::string* f[6] = {&r.name, &r.kind, &r.value, &r.bounds, &r.unit, &r.note};
    std::string line;
    for (int k = 0; k < 6; ++k) {
      line += *f[k];
      if (k < 5) line += std::string(w[k] - f[k]->size() + 2, ' ');
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out << line << "\n";
  }
  return kExitOk;
}

// Components ----------------------------------------------------------------------------

int Components(std::ostream& out) {
  std::vector<std::vector<std::string>> rows{{"NAME", "MW", "TB (C)", "SOURCE"}};
  for (const auto& c : propcore::KnownComponents())
    rows.push_back({c.data->name, Format(c.data->mw), FormatNumber(c.data->tb - propcore::kCtoK, 6),
                    c.user ? "properties file" : "compiled in"});
  size_t w[3] = {0, 0, 0};
  for (const auto& r : rows)
    for (int k = 0; k < 3; ++k) w[k] = std::max(w[k], r[k].size());
  for (const auto& r : rows)
    out << r[0] << std::string(w[0] - r[0].size() + 2, ' ') << r[1] << std::string(w[1] - r[1].size() + 2, ' ') << r[2]
        << std::string(w[2] - r[2].size() + 2, ' ') << r[3] << "\n";
  return kExitOk;
}

// Equations, solve, simulate ------------------------------------------------------------

int Equations(HostSession& s, std::ostream& out) {
  int total = 0;
  for (auto& [m, count] : s.BuildEquations()) {
    if (count == 0) continue;
    RecordedModel rm = RecordedModel::Read(*m, count, s.InstanceLabel(*m));
    out << s.InstanceLabel(*m) << ": " << count << (count == 1 ? " equation" : " equations") << "\n";
    for (const auto& line : EquationListing(rm)) out << "  " << line << "\n";
    total += count;
  }
  if (total == 0) out << s.typeName() << " builds no equations\n";
  return kExitOk;
}

std::string UnitOf(QL_VarParam* v) {
  auto* rv = dynamic_cast<QL_REALVARIABLE*>(v);
  std::string unit = rv ? std::string(rv->BASEUOMNAME().String()) : std::string();
  return unit.empty() ? "" : " " + unit;
}

int Solve(HostSession& s, bool steady, std::ostream& out, std::ostream& err) {
  Tape tape = Compile(s, err);
  EquationSystem sys(tape, steady ? SystemMode::Steady : SystemMode::Start);
  std::vector<double> x(static_cast<size_t>(sys.Cols()));
  sys.ReadUnknowns(x.data(), nullptr);
  NewtonResult r;
  {
    std::optional<SolutionModeScope> mode;
    if (steady) mode.emplace(1.0);
    r = SolveWithPasses(sys, 0.0, x, nullptr);
  }
  sys.WriteUnknowns(x.data(), nullptr);
  std::string outside = sys.BoundViolation(x.data(), 0.0);
  if (!outside.empty()) throw HostError("the solution lies outside the bounds: " + outside);
  out << s.typeName() << (steady ? " (steady state): " : ": ") << sys.Rows() << " equations solved in " << r.iterations << " iterations (largest residual "
      << Format(r.residual) << ")\n";
  for (int k = 0; k < sys.Cols(); ++k) {
    // A rate is shown without a unit: the model states no unit of time.
    const auto& u = sys.unknowns()[static_cast<size_t>(k)];
    out << sys.UnknownLabel(k) << " = " << Format(x[static_cast<size_t>(k)]) << (u.derivative ? "" : UnitOf(u.var)) << "\n";
  }
  return kExitOk;
}

std::string CsvField(const std::string& s) {
  if (s.find_first_of(",\"\n") == std::string::npos) return s;
  std::string q = "\"";
  for (char c : s) q += c == '"' ? std::string("\"\"") : std::string(1, c);
  return q + "\"";
}

int Simulate(HostSession& s, const Request& r, std::ostream& out, std::ostream& err) {
  Tape tape = Compile(s, err);
  Simulator sim(tape);
  SimulationOptions o;
  o.until = r.until;
  o.interval = r.interval;
  std::string header = "time";
  for (const auto& c : sim.Columns()) header += "," + CsvField(c);
  bool headed = false;
  size_t reported = 0;
  auto notes = [&] {
    for (; reported < sim.events().size(); ++reported) {
      const auto& e = sim.events()[reported];
      err << "dornavel: at t = " << Format(e.time) << " " << e.condition << " became "
          << (e.value ? "true" : "false") << "\n";
    }
  };
  try {
    sim.Run(o, [&](double t, const std::vector<double>& values) {
      if (!headed) out << header << "\n";
      headed = true;
      notes();
      out << Format(t);
      for (double v : values) out << "," << Format(v);
      out << "\n";
      if (!out) throw HostError("the output could not be written");
    });
  } catch (...) {
    notes();
    throw;
  }
  notes();
  return kExitOk;
}

}  // namespace

namespace {

// What a user can do about a name the property core did not know, when a
// failed run met one; empty otherwise.
std::string UnknownComponentHint() {
  const std::string name = propcore::TakeUnknownComponent();
  if (name.empty()) return "";
  return "\ndornavel: \"" + name +
         "\" is not a component the property core knows; `dornavel components` lists the known components and "
         "--properties FILE adds more";
}

int RunVerb(const TypeSource& types, const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  propcore::TakeUnknownComponent();
  try {
    Request r = Parse(args);
    if (r.help) {
      out << kDornavelUsage;
      return kExitOk;
    }
    std::string cmd = r.command->name;
    // Each command sees the compiled-in components and those of its own file.
    propcore::ClearUserData();
    if (!r.properties.empty()) LoadPropertiesFile(r.properties);
    if (cmd == "components") return Components(out);
    if (cmd == "types") {
      for (const auto& t : types.Types()) out << t << "\n";
      return kExitOk;
    }
    if (cmd == "describe") return Describe(types, r, out);
    HostSession s(types, r.type);
    if (cmd == "script") CheckScript(s, r.script);
    Prepare(s, r);
    if (cmd == "script") return RunScript(s, r.script, out, err);
    if (cmd == "equations") return Equations(s, out);
    if (cmd == "solve") return Solve(s, r.steady, out, err);
    return Simulate(s, r, out, err);
  } catch (const HostError& e) {
    err << "dornavel: " << e.what() << UnknownComponentHint() << "\n";
    if (e.exit() == kExitUsage && args.size() <= 1) err << kDornavelUsage;
    return e.exit();
  } catch (const QL_FatalError& e) {
    err << "dornavel: " << e.message << UnknownComponentHint() << "\n";
    return kExitFailed;
  } catch (const std::bad_alloc&) {
    err << "dornavel: out of memory\n";
    return kExitFailed;
  } catch (const std::exception& e) {
    err << "dornavel: " << e.what() << "\n";
    return kExitFailed;
  }
}

}  // namespace

int RunCommand(const TypeSource& types, const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  QL_Session::Get().SetFatalHandler([](const std::string& message) { throw QL_FatalError{message}; });
  int status = RunVerb(types, args, out, err);
  // Output that did not reach its file is a failure, whatever the verb did.
  out.flush();
  if (!out) {
    if (status != kExitFailed) err << "dornavel: the output could not be written\n";
    err.flush();
    return kExitFailed;
  }
  return status;
}
