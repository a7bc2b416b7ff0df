// Stand-ins for the host's objects: the application and its simulation, the
// exporting host with its services, and the components scripts create by
// program identifier. Each records its calls in the environment; none
// touches a real file or runs a real command.
#include <map>

#include "block_scope.h"

namespace scripting {

namespace {

std::string Trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
  return s.substr(a, b - a);
}

// An object of named properties and methods. Methods and property writes
// are recorded as "LABEL.Name(ARGS)" and "LABEL.Name = VALUE". An open
// object takes any property.
class Fake : public Object {
 public:
  using Method = std::function<Value(Run&, const Args&)>;
  Fake(Environment& env, std::string label, bool open = false) : env_(env), label_(std::move(label)), open_(open) {}
  std::string Label() const override { return label_; }

  Fake& Prop(const std::string& display, Value initial, bool writable = true) {
    entries_[Upper(display)] = {display, std::move(initial), writable, nullptr};
    return *this;
  }
  Fake& Call(const std::string& display, Method m) {
    entries_[Upper(display)] = {display, Value(), false, std::move(m)};
    return *this;
  }
  Value Read(const std::string& display) const {
    auto it = entries_.find(Upper(display));
    return it == entries_.end() ? Value() : it->second.value;
  }

  Value Get(Run& run, const std::string& name, const Args& args) override {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
      if (open_ && args.empty()) return Value();
      NoMember(name);
    }
    Entry& e = it->second;
    if (e.method) {
      env_.calls.push_back(label_ + "." + e.display + "(" + ArgsText(run, args) + ")");
      return e.method(run, args);
    }
    if (args.empty()) return e.value;
    if (e.value.IsObject() && !e.value.IsNothing()) return e.value.object()->Get(run, "", args);
    Fail(kErrArguments, label_ + "." + e.display + " takes no arguments");
  }

  void Let(Run& run, const std::string& name, const Args& args, const Value& v) override {
    auto it = entries_.find(name);
    if (it == entries_.end() && open_)
      it = entries_.emplace(name, Entry{SameText(run.spelling, name) ? run.spelling : name, Value(), true, nullptr}).first;
    if (it == entries_.end()) NoMember(name);
    Entry& e = it->second;
    if (e.method || !e.writable || !args.empty()) Fail(kErrIllegalAssignment, label_ + "." + e.display + " cannot be set");
    env_.calls.push_back(label_ + "." + e.display + " = " + ArgsText(run, {v}));
    e.value = v;
  }

 private:
  struct Entry {
    std::string display;
    Value value;
    bool writable = true;
    Method method;
  };
  Environment& env_;
  std::string label_;
  bool open_;
  std::map<std::string, Entry> entries_;
};

std::shared_ptr<Fake> NewFake(Environment& env, const std::string& label, bool open = false) {
  return std::make_shared<Fake>(env, label, open);
}

Value Obj(const std::shared_ptr<Object>& o) { return Value(o); }

void Arity(const std::string& what, const Args& args, size_t lo, size_t hi) {
  size_t n = args.size();
  if (n < lo || n > hi)
    Fail(kErrArguments, what + " takes " + (lo == hi ? std::to_string(lo) : std::to_string(lo) + " to " + std::to_string(hi)) +
                            " argument(s); " + std::to_string(n) + " given");
}

// Scripting.Dictionary: keys compared exactly, items in the order added.
class Dictionary : public Object {
 public:
  std::string Label() const override { return "Scripting.Dictionary"; }
  Value Get(Run& run, const std::string& name, const Args& args) override {
    if (name.empty() || name == "ITEM") {
      Arity("Item", args, 1, 1);
      auto it = Find(run, args[0]);
      if (it == items_.end()) {
        items_.push_back({Key(run, args[0]), run.Primitive(args[0]), Value()});
        return Value();
      }
      return it->item;
    }
    if (name == "ADD") {
      Arity("Add", args, 2, 2);
      if (Find(run, args[0]) != items_.end())
        Fail(kErrInvalidCall, "the dictionary already holds the key " + Describe(run.Primitive(args[0]), run.separator()));
      items_.push_back({Key(run, args[0]), run.Primitive(args[0]), args[1]});
      return Value();
    }
    if (name == "EXISTS") {
      Arity("Exists", args, 1, 1);
      return Value(Find(run, args[0]) != items_.end());
    }
    if (name == "COUNT") return Value(static_cast<int64_t>(items_.size()));
    if (name == "KEYS" || name == "ITEMS") {
      std::vector<Value> out;
      for (const auto& e : items_) out.push_back(name == "KEYS" ? e.key : e.item);
      return Value::MakeArray(std::move(out));
    }
    if (name == "REMOVE") {
      Arity("Remove", args, 1, 1);
      auto it = Find(run, args[0]);
      if (it == items_.end()) Fail(kErrInvalidCall, "the dictionary holds no key " + Describe(run.Primitive(args[0]), run.separator()));
      items_.erase(it);
      return Value();
    }
    if (name == "REMOVEALL") {
      items_.clear();
      return Value();
    }
    NoMember(name);
  }
  void Let(Run& run, const std::string& name, const Args& args, const Value& v) override {
    if ((name.empty() || name == "ITEM") && args.size() == 1) {
      auto it = Find(run, args[0]);
      if (it == items_.end())
        items_.push_back({Key(run, args[0]), run.Primitive(args[0]), v});
      else
        it->item = v;
      return;
    }
    Object::Let(run, name, args, v);
  }
  bool Enumerate(Run&, std::vector<Value>& out) override {
    for (const auto& e : items_) out.push_back(e.key);
    return true;
  }

 private:
  struct Entry {
    std::string id;
    Value key;
    Value item;
  };
  // A key's identity: its kind and text, so that 1 and "1" differ.
  std::string Key(Run& run, const Value& k) {
    Value p = run.Primitive(k);
    return std::string(p.IsText() ? "t" : "n") + ToText(p, '.');
  }
  std::vector<Entry>::iterator Find(Run& run, const Value& k) {
    std::string id = Key(run, k);
    for (auto it = items_.begin(); it != items_.end(); ++it)
      if (it->id == id) return it;
    return items_.end();
  }
  std::vector<Entry> items_;
};

std::shared_ptr<Object> FileSystem(Environment& env) {
  auto fs = NewFake(env, "Scripting.FileSystemObject");
  auto find = [&env](const std::string& path) {
    for (auto it = env.existingFiles.begin(); it != env.existingFiles.end(); ++it)
      if (SameText(*it, path)) return it;
    return env.existingFiles.end();
  };
  fs->Call("FileExists", [&env, find](Run& run, const Args& args) {
    Arity("FileExists", args, 1, 1);
    return Value(find(run.Text(args[0])) != env.existingFiles.end());
  });
  // Never a real file: the stand-in forgets the name and records it.
  fs->Call("DeleteFile", [&env, find](Run& run, const Args& args) {
    Arity("DeleteFile", args, 1, 2);
    std::string path = run.Text(args[0]);
    auto it = find(path);
    if (it == env.existingFiles.end()) Fail(kErrHost, "file not found: " + path);
    env.existingFiles.erase(it);
    env.deletedFiles.push_back(path);
    return Value();
  });
  return fs;
}

std::shared_ptr<Object> CycleManager(Environment& env) {
  auto cm = NewFake(env, "ZWPCycleManager380.Main");
  cm->Prop("Block", Value::Nothing());
  cm->Call("Report", [](Run&, const Args&) { return Value(); });
  cm->Call("CloseReport", [](Run&, const Args&) { return Value(); });
  return cm;
}

std::shared_ptr<Object> Snapshot(Environment& env, std::vector<StoredResult>& store, const StoredResult& s) {
  auto o = NewFake(env, "snapshot " + s.name);
  o->Prop("Name", Value(s.name), false);
  o->Prop("Description", Value(s.description), false);
  const std::string name = s.name;
  o->Call("Delete", [&store, name](Run&, const Args&) {
    for (auto it = store.begin(); it != store.end(); ++it)
      if (it->name == name) {
        store.erase(it);
        break;
      }
    return Value();
  });
  o->Call("CopyValues", [](Run&, const Args&) { return Value(); });
  return o;
}

std::shared_ptr<Object> Results(Environment& env) {
  auto r = NewFake(env, "Application.Simulation.Results");
  r->Prop("AutoSnapshot", Value(false));
  r->Call("Refresh", [](Run&, const Args&) { return Value(); });
  for (bool snapshots : {true, false}) {
    std::vector<StoredResult>& store = snapshots ? env.snapshots : env.results;
    const std::string kind = snapshots ? "Snapshot" : "Result";
    r->Call("Find" + kind, [&env, &store, kind](Run& run, const Args& args) {
      Arity("Find" + kind, args, 1, 1);
      std::string name = run.Text(args[0]);
      for (const auto& s : store)
        if (SameText(s.name, name)) return Obj(Snapshot(env, store, s));
      Fail(kErrHost, "there is no " + std::string(kind == "Snapshot" ? "snapshot" : "result") + " named " + name);
    });
    r->Call("Get" + kind, [&env, &store, kind](Run& run, const Args& args) {
      Arity("Get" + kind, args, 1, 1);
      int64_t i = ToLong(run.Primitive(args[0]), run.separator());
      if (i < 1 || i > static_cast<int64_t>(store.size()))
        Fail(kErrSubscript, kind + " " + std::to_string(i) + " does not exist; there are " + std::to_string(store.size()) +
                                ", counted from 1");
      return Obj(Snapshot(env, store, store[static_cast<size_t>(i - 1)]));
    });
    r->Call(kind + "Count", [&store](Run&, const Args&) { return Value(static_cast<int64_t>(store.size())); });
  }
  r->Call("TakeSnapshot", [&env](Run& run, const Args& args) {
    Arity("TakeSnapshot", args, 0, 1);
    std::string name = args.empty() ? "Snapshot " + std::to_string(env.snapshots.size() + 1) : run.Text(args[0]);
    env.snapshots.push_back({name, ""});
    return Value();
  });
  return r;
}

std::shared_ptr<Object> PropertiesObject(Environment& env) {
  auto p = NewFake(env, "Application.Simulation.Properties");
  auto members = [](const std::string& list) {
    auto& session = QL_Session::Get();
    if (!session.HasComponentList(list.c_str())) Fail(kErrHost, "there is no component list named " + list);
    return FromRQ(session.ComponentList(list.c_str()).Value());
  };
  p->Call("Components", [members](Run&, const Args& args) {
    Arity("Components", args, 0, 0);
    return members("Default");
  });
  p->Call("ComponentList", [&env, members](Run& run, const Args& args) {
    Arity("ComponentList", args, 1, 1);
    std::string name = run.Text(args[0]);
    members(name);
    auto list = NewFake(env, "component list " + name);
    list->Prop("Name", Value(name), false);
    list->Call("Components", [members, name](Run&, const Args&) { return members(name); });
    list->Call("Option", [name](Run& run, const Args& a) {
      Arity("Option", a, 1, 1);
      const auto* o = QL_Session::Get().ListOption(name.c_str(), run.Text(a[0]).c_str());
      std::vector<Value> items;
      if (o)
        for (const auto& s : *o) items.emplace_back(s);
      return Value::MakeArray(std::move(items));
    });
    return Obj(list);
  });
  return p;
}

std::shared_ptr<Object> Simulation(BlockScope& scope) {
  Environment& env = scope.env();
  auto sim = NewFake(env, "Application.Simulation");
  sim->Prop("RunMode", Value("Dynamic"));
  sim->Prop("Time", Value(0.0));
  sim->Prop("EndTime", Value(1.0));
  sim->Prop("DisplayTime", Value(0.0));
  sim->Prop("CommunicationInterval", Value(0.01));
  for (const char* verb : {"Run", "Step"}) {
    sim->Call(verb, [&scope, &env, verb](Run& run, const Args& args) {
      Arity(verb, args, 0, 2);
      RunOutcome o = env.NextOutcome();
      env.lastSolveOk = o.ok;
      scope.ApplyOutcome(run, o);
      if (!o.ok) Fail(kErrHost, std::string("the simulation's ") + (verb[0] == 'R' ? "run" : "step") + " failed");
      return Value();
    });
  }
  sim->Call("Reset", [](Run&, const Args&) { return Value(); });
  sim->Call("GetAbort", [&env](Run&, const Args&) { return Value(env.abort); });
  sim->Call("RaiseUserEvent", [](Run&, const Args& args) {
    Arity("RaiseUserEvent", args, 1, 1);
    return Value();
  });
  sim->Call("Create2DPlot", [&env](Run& run, const Args& args) {
    Arity("Create2DPlot", args, 1, 4);
    return Obj(NewFake(env, "plot " + run.Text(args[0]), true));
  });
  auto options = NewFake(env, "Application.Simulation.Options");
  options->Prop("Integrator", Value("Gear"));
  options->Prop("Eqntol", Value(1e-5));
  options->Prop("Integration", Obj(NewFake(env, "Application.Simulation.Options.Integration", true)), false);
  options->Prop("NonLinear", Obj(NewFake(env, "Application.Simulation.Options.NonLinear", true)), false);
  sim->Prop("Options", Obj(options), false);
  auto homotopy = NewFake(env, "Application.Simulation.Homotopy");
  homotopy->Prop("HomotopyEnabled", Value(false));
  homotopy->Call("RemoveAll", [](Run&, const Args&) { return Value(); });
  homotopy->Call("AddTarget", [](Run&, const Args& args) {
    Arity("AddTarget", args, 2, 2);
    return Value();
  });
  sim->Prop("Homotopy", Obj(homotopy), false);
  sim->Prop("Properties", Obj(PropertiesObject(env)), false);
  auto flowsheet = NewFake(env, "Application.Simulation.Flowsheet");
  flowsheet->Call("Resolve", [&scope](Run& run, const Args& args) {
    Arity("Resolve", args, 1, 1);
    std::string path = Trim(run.Text(args[0]));
    const std::string id = scope.BlockId();
    if (SameText(path, id)) return scope.Resolve("");
    if (path.size() > id.size() && SameText(path.substr(0, id.size()), id) && path[id.size()] == '.')
      return scope.Resolve(path.substr(id.size() + 1));
    Fail(kErrHost, "the flowsheet has no block " + path + " (its block is " + id + ")");
  });
  auto tasks = std::make_shared<std::map<std::string, std::shared_ptr<Fake>>>();
  flowsheet->Call("Tasks", [&env, tasks](Run& run, const Args& args) {
    Arity("Tasks", args, 1, 1);
    std::string name = run.Text(args[0]);
    auto& task = (*tasks)[Upper(name)];
    if (!task) {
      task = NewFake(env, "task " + name);
      task->Prop("Active", Value(false));
    }
    return Obj(task);
  });
  sim->Prop("Flowsheet", Obj(flowsheet), false);
  sim->Prop("Results", Obj(Results(env)), false);
  return sim;
}

}  // namespace

// The block itself is the empty path: Resolve("") gives the block.
std::shared_ptr<Object> MakeApplication(BlockScope& scope) {
  Environment& env = scope.env();
  auto app = NewFake(env, "Application");
  app->Prop("AppName", Value(env.AppName()), false);
  app->Prop("Visible", Value(env.visible));
  app->Call("Msg", [&env](Run& run, const Args& args) {
    Arity("Msg", args, 1, 1);
    env.messages.push_back(run.Text(args[0]));
    return Value();
  });
  app->Prop("Simulation", Obj(Simulation(scope)), false);
  return app;
}

std::shared_ptr<Object> MakeExportHost(BlockScope& scope) {
  Environment& env = scope.env();
  auto host = NewFake(env, "ExportHost");
  host->Call("GetService", [&scope, &env](Run& run, const Args& args) {
    Arity("GetService", args, 1, 1);
    std::string name = run.Text(args[0]);
    if (SameText(name, "EBScriptService")) {
      auto service = NewFake(env, "EBScriptService");
      service->Call("Execute", [&scope, &env](Run& run, const Args& a) {
        Arity("Execute", a, 1, 1);
        const std::string command = run.Text(a[0]);
        env.messages.push_back("> " + command);
        const std::string t = Trim(command);
        if (SameText(t, "solve")) {
          RunOutcome o = env.NextOutcome();
          env.lastSolveOk = o.ok;
          scope.ApplyOutcome(run, o);
          return Value();
        }
        size_t eq = t.find('=');
        if (eq != std::string::npos && SameText(Trim(t.substr(eq + 1)), "&Converged")) {
          // PATH=&Converged: the last solve's convergence flag into the block's property.
          std::string path = Trim(t.substr(0, eq));
          if (path.size() >= 2 && (path.front() == '\'' || path.front() == '"') && path.back() == path.front())
            path = path.substr(1, path.size() - 2);
          const std::string id = scope.BlockId();
          if (!(path.size() > id.size() + 1 && SameText(path.substr(0, id.size()), id) && path[id.size()] == '.'))
            Fail(kErrHost, "the command \"" + command + "\" names no property of block " + id);
          Value target = scope.Resolve(path.substr(id.size() + 1));
          target.object()->Let(run, "", {}, Value(env.lastSolveOk));
          return Value();
        }
        if (t.size() > 7 && SameText(t.substr(0, 7), "Invoke ")) {
          // Invoke ID,SCRIPT runs the block's script.
          std::string rest = Trim(t.substr(7));
          size_t comma = rest.find(',');
          if (comma == std::string::npos) Fail(kErrHost, "the command \"" + command + "\" names no script");
          std::string id = Trim(rest.substr(0, comma)), script = Trim(rest.substr(comma + 1));
          if (!SameText(id, scope.BlockId()))
            Fail(kErrHost, "the command \"" + command + "\" names no block of the flowsheet (its block is " +
                               scope.BlockId() + ")");
          scope.RunBlockScript(run, script, {});
        }
        return Value();
      });
      return Obj(service);
    }
    if (SameText(name, "KRCDynamicsService")) {
      auto service = NewFake(env, "KRCDynamicsService");
      service->Call("AddTasks", [](Run&, const Args& a) {
        Arity("AddTasks", a, 1, 1);
        return Value();
      });
      service->Call("RemoveTask", [](Run&, const Args& a) {
        Arity("RemoveTask", a, 1, 1);
        return Value();
      });
      return Obj(service);
    }
    if (SameText(name, "KRCVariableProfile")) {
      auto service = NewFake(env, "KRCVariableProfile");
      service->Call("GetProfileByName", [&env](Run& run, const Args& a) {
        Arity("GetProfileByName", a, 4, 4);
        return Obj(NewFake(env, "profile " + run.Text(a[0]), true));
      });
      return Obj(service);
    }
    Fail(kErrHost, "the host offers no service \"" + name + "\"");
  });
  return host;
}

// Environment -------------------------------------------------------------------------

Environment::Environment() = default;
Environment::~Environment() = default;

RunOutcome Environment::NextOutcome() {
  if (outcomes.empty()) return RunOutcome();
  RunOutcome o = outcomes.front();
  if (outcomes.size() > 1) outcomes.erase(outcomes.begin());
  return o;
}

int Environment::MessageBox(const std::string& prompt, int buttons, const std::string& title) {
  int answer = MessageBoxDefault(buttons);
  if (!messageBoxAnswers.empty()) {
    answer = messageBoxAnswers.front();
    messageBoxAnswers.pop_front();
  }
  messages.push_back("[" + (title.empty() ? AppName() : title) + "] " + prompt);
  calls.push_back("MsgBox(\"" + prompt + "\", " + std::to_string(buttons) + ", \"" + title + "\") = " +
                  std::to_string(answer));
  return answer;
}

Value Environment::CreateObject(Run&, const std::string& progId) {
  calls.push_back("CreateObject(\"" + progId + "\")");
  if (SameText(progId, "Scripting.Dictionary")) return Value(std::static_pointer_cast<Object>(std::make_shared<Dictionary>()));
  if (SameText(progId, "Scripting.FileSystemObject")) return Value(FileSystem(*this));
  if (SameText(progId, "ZWPCycleManager380.Main")) return Value(CycleManager(*this));
  Fail(kErrCannotCreate, "CreateObject cannot create \"" + progId + "\": the host knows no such component");
}

}  // namespace scripting
