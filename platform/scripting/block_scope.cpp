#include "block_scope.h"

#include <cxxabi.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <typeinfo>

namespace scripting {

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

bool SameText(const std::string& a, const std::string& b) { return QL_CompareCI(a.c_str(), b.c_str()) == 0; }

Value FromRQ(const RQValue& v) {
  switch (v.kind()) {
    case RQValue::Empty: return Value();
    case RQValue::Real: return Value(v.AsReal());
    case RQValue::Int: return Value(static_cast<int64_t>(v.AsInteger()));
    case RQValue::Bool: return Value(v.AsBool());
    case RQValue::Text: return Value(std::string(v.AsText()));
    case RQValue::Spec: return Value(static_cast<int64_t>(v.AsInteger()));
    case RQValue::IntSet: {
      std::vector<Value> items;
      for (int i : v.Ints()) items.emplace_back(static_cast<int64_t>(i));
      return Value::MakeArray(std::move(items));
    }
    case RQValue::StrSet: {
      std::vector<Value> items;
      for (const auto& s : v.Strings()) items.emplace_back(s);
      return Value::MakeArray(std::move(items));
    }
  }
  return Value();
}

namespace {

// Framework errors met while a script walks the graph become script errors.
template <class F>
auto Framework(F&& f) -> decltype(f()) {
  try {
    return f();
  } catch (const QL_FatalError& e) {
    Fail(kErrHost, e.message);
  }
}

struct SpecName {
  const char* name;
  QL_SpecType spec;
};
const SpecName kSpecs[] = {{"Fixed", QL_SpecFixed}, {"Free", QL_SpecFree}, {"Initial", QL_SpecInitial},
                           {"RateInitial", QL_SpecRateInitial}};

std::string SpecText(int64_t spec) {
  for (const auto& s : kSpecs)
    if (s.spec == spec) return s.name;
  return std::to_string(spec);
}

std::string Joined(const std::vector<std::string>& items) {
  std::string out;
  for (size_t n = 0; n < items.size(); ++n) out += (n ? ", " : "") + items[n];
  return out;
}

// The unit a variable's value is kept in; empty for anything without one.
std::string BaseUnit(QL_Type* t) {
  if (auto* v = dynamic_cast<QL_REALVARIABLE*>(t)) return v->BASEUOMNAME().String();
  return "";
}

// The factor and offset from the base unit to the unit asked for:
// value_in_unit = base * factor + offset. Only the units the scripts use.
void UnitConversion(QL_Type* t, const std::string& path, const std::string& unit, double& factor, double& offset) {
  factor = 1.0;
  offset = 0.0;
  const std::string base = BaseUnit(t);
  if (SameText(unit, "BaseUnits") || (!base.empty() && SameText(unit, base))) return;
  if (SameText(unit, "K") && base == "C") {
    offset = 273.15;
    return;
  }
  if (SameText(unit, "N/m2") && base == "bar") {
    factor = 1e5;
    return;
  }
  Fail(kErrInvalidCall, path + " is kept in " + (base.empty() ? std::string("no unit") : base) + ": it is read in \"" +
                            unit + "\" only through \"BaseUnits\"" + (base.empty() ? "" : " or \"" + base + "\""));
}

// The variables under a container, with their routes: its own, those of its
// arrays and of its submodels, depth first.
void Variables(QL_Containable& c, const Route& at, std::vector<std::pair<Route, QL_Type*>>& out) {
  for (const auto& e : c.Properties()) {
    if (e.kind != QL_PropertyKind::Own) continue;
    auto* t = dynamic_cast<QL_Type*>(e.member);
    Route r = at;
    r.push_back({RouteStep::Member, e.name, {}});
    if (dynamic_cast<QL_Variable*>(t)) {
      out.emplace_back(r, t);
    } else if (auto* a = dynamic_cast<QL_Matrix*>(t)) {
      for (size_t n = 0; n < a->Count(); ++n) {
        Route er = r;
        er.push_back({RouteStep::Keys, "", a->KeysAt(n)});
        QL_Type* el = a->ElementAt(n);
        if (dynamic_cast<QL_Variable*>(el))
          out.emplace_back(er, el);
        else if (dynamic_cast<QL_ModelType*>(el))
          Variables(*el, er, out);
      }
    } else if (dynamic_cast<QL_ModelType*>(t)) {
      Variables(*t, r, out);
    }
  }
}

// A variable's type: its class name less QL_ ("TEMPERATURE"), through any
// wrapper the member was declared with.
std::string TypeOf(const QL_Type& v) {
  int status = 0;
  char* d = abi::__cxa_demangle(typeid(v).name(), nullptr, nullptr, &status);
  std::string name = status == 0 && d ? d : typeid(v).name();
  std::free(d);
  while (name.find('<') != std::string::npos && name.back() == '>')
    name = name.substr(name.find('<') + 1, name.size() - name.find('<') - 2);
  if (name.rfind("QL_", 0) == 0) name = name.substr(3);
  return name;
}

// A collection made by NewStringSet: texts without repeats (compared without case).
class StringSetObject : public Object {
 public:
  std::string Label() const override { return "string set"; }
  Value Get(Run& run, const std::string& name, const Args& args) override {
    if (name == "ADDVALUES") {
      for (const auto& a : args) Add(run, a);
      return Value();
    }
    if (name == "COUNT" && args.empty()) return Value(static_cast<int64_t>(items_.size()));
    if ((name.empty() || name == "VALUE") && args.empty()) {
      std::vector<Value> v;
      for (const auto& s : items_) v.emplace_back(s);
      return Value::MakeArray(std::move(v));
    }
    NoMember(name);
  }
  bool Enumerate(Run& run, std::vector<Value>& out) override {
    out = Get(run, "", {}).array()->items;
    return true;
  }
  bool HasDefaultValue() const override { return true; }

 private:
  void Add(Run& run, const Value& v) {
    if (v.IsArray()) {
      for (const auto& item : v.array()->items) Add(run, item);
      return;
    }
    if (v.IsObject() && !v.IsNothing() && !v.object()->HasDefaultValue()) {
      std::vector<Value> items;
      if (!v.object()->Enumerate(run, items)) Fail(kErrTypeMismatch, v.object()->Label() + " holds no values");
      for (const auto& item : items) Add(run, item);
      return;
    }
    Value p = run.Primitive(v);
    if (p.IsArray()) return Add(run, p);
    std::string s = ToText(p, run.separator());
    for (const auto& have : items_)
      if (SameText(have, s)) return;
    items_.push_back(s);
  }
  std::vector<std::string> items_;
};

// The flowsheet globals: Global.NAME.
class GlobalObject : public Object {
 public:
  explicit GlobalObject(std::shared_ptr<BlockScope> scope) : scope_(std::move(scope)) {}
  std::string Label() const override { return "Global"; }
  Value Get(Run& run, const std::string& name, const Args& args) override {
    Route r{{RouteStep::Global, name, {}}};
    QL_Type* t = scope_->Follow(r, nullptr);
    if (!t) Fail(kErrNoMember, "the flowsheet has no global " + name);
    Value obj = scope_->Wrap(r, t);
    return args.empty() ? obj : obj.object()->Get(run, "", args);
  }
  void Let(Run& run, const std::string& name, const Args& args, const Value& v) override {
    Value obj = Get(run, name, {});
    obj.object()->Let(run, "", args, v);
  }

 private:
  std::shared_ptr<BlockScope> scope_;
};

}  // namespace

// PropertyObject ----------------------------------------------------------------------

PropertyObject::PropertyObject(std::shared_ptr<BlockScope> scope, Route route, QL_Type* target)
    : scope_(std::move(scope)), route_(std::move(route)), target_(target), builds_(scope_->builds()) {}

QL_Type* PropertyObject::Target() const {
  if (builds_ != scope_->builds()) {
    std::string why;
    target_ = scope_->Follow(route_, &why);
    builds_ = scope_->builds();
    if (!target_) Fail(kErrHost, "a build round removed " + Label() + ": " + why);
  }
  if (!target_) Fail(kErrHost, Label() + " no longer exists");
  return target_;
}

std::string PropertyObject::Label() const {
  if (route_.empty()) return scope_->BlockId();
  std::string out;
  for (const auto& s : route_) {
    switch (s.kind) {
      case RouteStep::Keys: out += "(" + Joined(s.keys) + ")"; break;
      case RouteStep::Derivative: out += ".Derivative"; break;
      case RouteStep::Global: out += "Global." + s.name; break;
      case RouteStep::Member: out += (out.empty() ? "" : ".") + s.name; break;
    }
  }
  return out;
}

const void* PropertyObject::Identity() const { return Target(); }

bool PropertyObject::HasDefaultValue() const { return dynamic_cast<QL_VarParam*>(Target()) != nullptr; }

Value PropertyObject::Child(QL_Type* t, RouteStep step) const {
  Route r = route_;
  r.push_back(std::move(step));
  return scope_->Wrap(std::move(r), t);
}

Value PropertyObject::Member(Run& run, const std::string& name, const Args& args) const {
  Route r = route_;
  r.push_back({RouteStep::Member, name, {}});
  std::string why;
  QL_Type* m = Framework([&] { return scope_->Follow(r, &why); });
  if (!m) Fail(kErrHost, why);
  Value obj = scope_->Wrap(r, m);
  return args.empty() ? obj : obj.object()->Get(run, "", args);
}

Value PropertyObject::Get(Run& run, const std::string& name, const Args& args) {
  QL_Type* t = Target();
  const std::string label = Label();
  const char sep = run.separator();
  // Arrays: elements by keys.
  if (auto* a = dynamic_cast<QL_Matrix*>(t)) {
    if ((name.empty() || name == "ITEM") && !args.empty()) {
      RouteStep step{RouteStep::Keys, "", {}};
      for (const auto& k : args) step.keys.push_back(ToText(run.Primitive(k), '.'));
      Route r = route_;
      r.push_back(step);
      std::string why;
      QL_Type* el = Framework([&] { return scope_->Follow(r, &why); });
      if (!el) Fail(kErrSubscript, why);
      return scope_->Wrap(r, el);
    }
    if (name == "COUNT" && args.empty()) return Value(static_cast<int64_t>(a->Count()));
    if (name.empty()) Fail(kErrArguments, "array " + label + " needs keys in parentheses");
  }
  if (auto* vp = dynamic_cast<QL_VarParam*>(t)) {
    auto* var = dynamic_cast<QL_Variable*>(vp);
    if (name.empty() || name == "VALUE") {
      if (args.size() > 1) Fail(kErrArguments, label + ".Value takes one unit at most");
      Value v = FromRQ(vp->Value());
      if (args.empty() || args[0].IsMissing()) return v;
      double factor = 1, offset = 0;
      UnitConversion(t, label, ToText(run.Primitive(args[0]), sep), factor, offset);
      return factor == 1 && offset == 0 ? v : Value(ToReal(v, sep) * factor + offset);
    }
    if (name == "SPEC" && args.empty()) {
      if (!var) Fail(kErrNoMember, label + " is no variable; it has no Spec");
      return Value(SpecText(var->SPEC().Integer()));
    }
    if (name == "ISDEFAULTED" && args.empty()) return Value(vp->IsDefaultAssignment());
    if (name == "DEFAULTVALUE" && args.empty()) {
      const QL_Value* d = vp->QL_DefaultVALUE();
      if (!d) Fail(kErrHost, label + "'s type gives no default value");
      return FromRQ(d->value());
    }
    // The stand-in host holds no flowsheet: no signal connects a variable to
    // another, so a signal reads no variable and drives none.
    if (name == "INPUTVARIABLE" && args.empty()) Fail(kErrHost, label + " is connected to no variable");
    if (name == "OUTPUTVARIABLES" && args.empty())
      return Value(std::static_pointer_cast<Object>(std::make_shared<ListObject>(label + ".OutputVariables",
                                                                                 std::vector<Value>{}, false)));
    if (name == "UNITS") {
      if (args.size() != 1 || !SameText(ToText(run.Primitive(args[0]), sep), "CurrentUnits"))
        Fail(kErrInvalidCall, label + ".Units takes \"CurrentUnits\"");
      return Value(BaseUnit(t));
    }
    if (name == "DERIVATIVE" && args.empty()) {
      if (!var) Fail(kErrNoMember, label + " is no variable; it has no Derivative");
      return Child(&var->DERIVATIVE(), {RouteStep::Derivative, "", {}});
    }
    if (name == "RESET") {
      if (args.size() != 1) Fail(kErrArguments, label + ".Reset takes \"Value\" or \"Spec\"");
      std::string what = ToText(run.Primitive(args[0]), sep);
      RQValue before;
      QL_VarParamProp* holder = vp;
      std::string attribute;
      if (SameText(what, "Value")) {
        before = vp->Value();
        if (auto* set = dynamic_cast<QL_Set*>(vp))
          set->SetDefault(QL_SetValue(set->IsStringSet()));
        else
          vp->InitializeSystemAttributes();
      } else if (SameText(what, "Spec")) {
        if (!var) Fail(kErrNoMember, label + " is no variable; it has no Spec");
        holder = &var->SPEC();
        attribute = "SPEC";
        before = holder->Value();
        const QL_Value* d = var->QL_DefaultSPEC();
        holder->SetDefault(d ? d->value() : RQValue(QL_SpecFree));
      } else {
        Fail(kErrInvalidCall, label + ".Reset takes \"Value\" or \"Spec\", not \"" + what + "\"");
      }
      scope_->Record(std::static_pointer_cast<PropertyObject>(shared_from_this()), *holder, attribute, before);
      scope_->Touched(t, true);
      return Value();
    }
    if (auto* set = dynamic_cast<QL_Set*>(vp)) {
      if (name == "COUNT" && args.empty()) return Value(static_cast<int64_t>(set->Size()));
      if (name == "ADDVALUES") {
        auto adder = std::make_shared<StringSetObject>();
        Value current = FromRQ(set->Value());
        adder->Get(run, "ADDVALUES", {current});
        adder->Get(run, "ADDVALUES", args);
        Let(run, "", {}, adder->Get(run, "", {}));
        return Value();
      }
    }
    if (auto* cl = dynamic_cast<QL_COMPONENTLISTNAME*>(vp)) {
      if (name == "COMPONENTS" && args.empty()) return Framework([&] { return FromRQ((**cl).Value()); });
    }
    // A structure reference followed by a member leads into the structure it names.
    if (auto* ref = dynamic_cast<QL_GlobalStructureRefBase*>(vp)) {
      if (!*ref->String()) Fail(kErrNoMember, label + " names no structure yet");
      QL_Type* s = Framework([&] { return ref->Dereference(); });
      if (s->FindEntry(name.c_str())) return Member(run, name, args);
    }
    NoMember(name);
  }
  // Models, structures and ports: their properties, then the block operations.
  if (!name.empty()) {
    if (t->FindEntry(name.c_str())) return Member(run, name, args);
    Value out;
    if (scope_->ModelOperation(run, this, name, args, out)) return out;
    if (route_.empty() && scope_->BlockScript(run, name, args, out)) return out;
    Fail(kErrNoMember, "unknown property " + name + " of " + label);
  }
  NoMember(name);
}

void PropertyObject::Let(Run& run, const std::string& name, const Args& args, const Value& v) {
  QL_Type* t = Target();
  const std::string label = Label();
  const char sep = run.separator();
  if (dynamic_cast<QL_Matrix*>(t)) {
    if ((name.empty() || name == "ITEM") && !args.empty()) {
      Value el = Get(run, "", args);
      el.object()->Let(run, "", {}, v);
      return;
    }
    Fail(kErrIllegalAssignment, "array " + label + " takes values element by element");
  }
  auto self = std::static_pointer_cast<PropertyObject>(shared_from_this());
  if (auto* vp = dynamic_cast<QL_VarParam*>(t)) {
    auto* var = dynamic_cast<QL_Variable*>(vp);
    if (name.empty() || name == "VALUE") {
      if (args.size() > 1) Fail(kErrArguments, label + ".Value takes one unit at most");
      Value p = v.IsArray() ? v : run.Primitive(v);
      RQValue value;
      switch (vp->declaredKind()) {
        case RQValue::Real: {
          double factor = 1, offset = 0;
          if (!args.empty() && !args[0].IsMissing())
            UnitConversion(t, label, ToText(run.Primitive(args[0]), sep), factor, offset);
          value = RQValue((ToReal(p, sep) - offset) / factor);
          break;
        }
        case RQValue::Int: value = RQValue(static_cast<int>(ToLong(p, sep))); break;
        case RQValue::Bool: value = RQValue(ToBool(p, sep)); break;
        case RQValue::Text: value = RQValue(ToText(p, sep)); break;
        case RQValue::IntSet:
        case RQValue::StrSet: {
          std::vector<Value> items;
          if (p.IsArray())
            items = p.array()->items;
          else if (!p.IsEmpty())
            items.push_back(p);
          if (vp->declaredKind() == RQValue::IntSet) {
            std::vector<int> ints;
            for (const auto& i : items) ints.push_back(static_cast<int>(ToLong(run.Primitive(i), sep)));
            value = RQValue::MakeIntSet(ints);
          } else {
            std::vector<std::string> strs;
            for (const auto& i : items) strs.push_back(ToText(run.Primitive(i), sep));
            value = RQValue::MakeStrSet(strs);
          }
          break;
        }
        default: Fail(kErrIllegalAssignment, label + " takes no value");
      }
      if (!args.empty() && vp->declaredKind() != RQValue::Real)
        Fail(kErrInvalidCall, label + " has no unit; it takes its value without one");
      std::string shown = p.IsArray() ? Describe(p, sep) : ToText(p, sep);
      scope_->Write(self, *vp, "", value, shown);
      scope_->Touched(t, false);
      return;
    }
    if (name == "SPEC" && args.empty()) {
      if (!var) Fail(kErrNoMember, label + " is no variable; it has no Spec");
      Value p = run.Primitive(v);
      int64_t spec = 0;
      if (p.IsText()) {
        for (const auto& s : kSpecs)
          if (SameText(p.text(), s.name)) spec = s.spec;
      } else {
        spec = ToLong(p, sep);
      }
      if (spec != QL_SpecFixed && spec != QL_SpecFree && spec != QL_SpecInitial && spec != QL_SpecRateInitial)
        Fail(kErrInvalidCall, label + ".Spec takes \"Fixed\", \"Free\", \"Initial\" or \"RateInitial\", not " +
                                  Describe(p, sep));
      scope_->Write(self, var->SPEC(), "SPEC", RQValue(static_cast<QL_SpecType>(spec)), SpecText(spec));
      return;
    }
    if (auto* ref = dynamic_cast<QL_GlobalStructureRefBase*>(vp); ref && *ref->String()) {
      QL_Type* s = Framework([&] { return ref->Dereference(); });
      if (s->FindEntry(name.c_str())) {
        Value child = Get(run, name, {});
        child.object()->Let(run, "", args, v);
        return;
      }
    }
    NoMember(name);
  }
  if (name.empty()) Fail(kErrIllegalAssignment, label + " takes no value");
  if (!t->FindEntry(name.c_str())) Fail(kErrNoMember, "unknown property " + name + " of " + label);
  Value child = Get(run, name, {});
  child.object()->Let(run, "", args, v);
}

bool PropertyObject::Enumerate(Run& run, std::vector<Value>& out) {
  QL_Type* t = Target();
  if (auto* a = dynamic_cast<QL_Matrix*>(t)) {
    for (size_t n = 0; n < a->Count(); ++n) out.push_back(Child(a->ElementAt(n), {RouteStep::Keys, "", a->KeysAt(n)}));
    return true;
  }
  if (dynamic_cast<QL_Set*>(t)) {
    out = FromRQ(t->Value()).array()->items;
    return true;
  }
  if (auto* cl = dynamic_cast<QL_COMPONENTLISTNAME*>(t)) {
    out = Framework([&] { return FromRQ((**cl).Value()); }).array()->items;
    return true;
  }
  (void)run;
  return false;
}

// BlockScope --------------------------------------------------------------------------

BlockScope::BlockScope(QL_ModelType& block, Environment& env) : block_(block), env_(env) {}
BlockScope::~BlockScope() = default;

std::string BlockScope::TypeName() const {
  const char* d = block_.QL_DefaultDESCRIPTION();
  std::string s = d ? d : block_.ContainerId();
  size_t tab = s.find('\t');
  if (tab != std::string::npos) s = s.substr(0, tab);
  size_t space = s.find(' ');
  return space == std::string::npos ? s : s.substr(space + 1);
}

std::string BlockScope::BlockId() const {
  if (const QL_PropertyEntry* e = block_.FindEntry("BLOCKID"))
    if (auto* p = dynamic_cast<QL_STRINGPARAMETER*>(e->member); p && *p->String()) return p->String();
  return TypeName();
}

QL_Type* BlockScope::Follow(const Route& route, std::string* why) const {
  QL_Type* cur = &block_;
  std::string where = BlockId();
  auto fail = [&](const std::string& text) -> QL_Type* {
    if (why) *why = text;
    return nullptr;
  };
  for (const auto& step : route) {
    switch (step.kind) {
      case RouteStep::Global:
        cur = QL_Session::Get().FindGlobal(step.name.c_str());
        if (!cur) return fail("the flowsheet has no global " + step.name);
        where = "Global." + step.name;
        break;
      case RouteStep::Derivative: {
        auto* var = dynamic_cast<QL_Variable*>(cur);
        if (!var) return fail(where + " is no variable");
        cur = &var->DERIVATIVE();
        where += ".Derivative";
        break;
      }
      case RouteStep::Member: {
        if (auto* ref = dynamic_cast<QL_GlobalStructureRefBase*>(cur)) {
          if (!*ref->String()) return fail(where + " names no structure yet");
          cur = ref->Dereference();
        }
        const QL_PropertyEntry* e = cur->FindEntry(step.name.c_str());
        if (!e) return fail("unknown property " + step.name + " of " + where);
        QL_Type* next = nullptr;
        switch (e->kind) {
          case QL_PropertyKind::External: next = static_cast<QL_ExternalBase*>(e->member)->TryExternalLink(); break;
          case QL_PropertyKind::Global: next = static_cast<QL_GlobalBase*>(e->member)->GlobalLink(); break;
          default: next = dynamic_cast<QL_Type*>(e->member);
        }
        if (!next) return fail(where + "." + e->name + " refers to a property of an enclosing model that is not there");
        where += "." + e->name;
        cur = next;
        break;
      }
      case RouteStep::Keys: {
        auto* a = dynamic_cast<QL_Matrix*>(cur);
        if (!a) return fail(where + " is not an array; it takes no keys");
        if (!a->IsBound()) return fail("array " + where + " has no dimensions yet");
        if (static_cast<int>(step.keys.size()) != a->Dimensions())
          return fail("array " + where + " has " + std::to_string(a->Dimensions()) + " dimension(s); " +
                      std::to_string(step.keys.size()) + " key(s) given");
        std::vector<QL_Key> keys;
        std::vector<int> ints(step.keys.size());
        for (size_t d = 0; d < step.keys.size(); ++d) {
          QL_Set* set = a->DimensionSet(static_cast<int>(d));
          if (set && !set->IsStringSet()) {
            double v = 0;
            if (!ParseNumber(step.keys[d], '.', v) || v != std::floor(v) || std::fabs(v) > 2e9)
              return fail("array " + where + " takes a whole number as key " + std::to_string(d + 1) + ", not \"" +
                          step.keys[d] + "\"");
            ints[d] = static_cast<int>(v);
            keys.emplace_back(ints[d]);
          } else {
            keys.emplace_back(step.keys[d].c_str());
          }
        }
        QL_Type* el = a->TryFindKeys(keys.data(), static_cast<int>(keys.size()));
        if (!el) {
          std::vector<std::string> sets;
          for (int d = 0; d < a->Dimensions(); ++d)
            sets.push_back(a->DimensionSet(d) ? a->DimensionSet(d)->Value().ToString() : "unbound");
          return fail("unknown key (" + Joined(step.keys) + ") of array " + where + " (its keys: " + Joined(sets) + ")");
        }
        where += "(" + Joined(step.keys) + ")";
        cur = el;
        break;
      }
    }
  }
  return cur;
}

Route BlockScope::ParsePath(const std::string& path) const {
  Route r;
  size_t n = 0;
  auto bad = [&]() -> void { Fail(kErrInvalidCall, "the path \"" + path + "\" is malformed"); };
  while (n < path.size()) {
    std::string name;
    while (n < path.size() && path[n] != '.' && path[n] != '(' && path[n] != '[') name += path[n++];
    while (!name.empty() && name.back() == ' ') name.pop_back();
    while (!name.empty() && name.front() == ' ') name.erase(0, 1);
    if (name.empty()) bad();
    r.push_back({RouteStep::Member, Upper(name), {}});
    while (n < path.size() && (path[n] == '(' || path[n] == '[')) {
      char close = path[n] == '(' ? ')' : ']';
      size_t end = path.find(close, n);
      if (end == std::string::npos) bad();
      RouteStep keys{RouteStep::Keys, "", {}};
      std::string inside = path.substr(n + 1, end - n - 1);
      size_t start = 0;
      while (true) {
        size_t comma = inside.find(',', start);
        std::string k = inside.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        while (!k.empty() && k.front() == ' ') k.erase(0, 1);
        while (!k.empty() && k.back() == ' ') k.pop_back();
        if (k.size() >= 2 && (k.front() == '"' || k.front() == '\'') && k.back() == k.front()) k = k.substr(1, k.size() - 2);
        keys.keys.push_back(k);
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
      r.push_back(keys);
      n = end + 1;
    }
    if (n < path.size()) {
      if (path[n] != '.') bad();
      ++n;
      if (n == path.size()) bad();
    }
  }
  return r;
}

Value BlockScope::Resolve(const std::string& path) {
  Route r = ParsePath(path);
  std::string why;
  QL_Type* t = Framework([&] { return Follow(r, &why); });
  if (!t) Fail(kErrHost, "cannot resolve \"" + path + "\": " + why);
  return Wrap(r, t);
}

Value BlockScope::Wrap(Route route, QL_Type* target) {
  return Value(std::static_pointer_cast<Object>(std::make_shared<PropertyObject>(shared_from_this(), std::move(route), target)));
}

void BlockScope::Write(const std::shared_ptr<PropertyObject>& owner, QL_VarParamProp& holder,
                       const std::string& attribute, const RQValue& value, const std::string& shown) {
  RQValue before = holder.Value();
  if (holder.AssignUser(value) == QL_AssignRejected) {
    const std::string path = holder.Describe();
    if (auto* p = dynamic_cast<QL_STRINGPARAMETER*>(&holder); p && attribute.empty())
      Fail(kErrInvalidCall, path + ": \"" + shown + "\" is not a valid value; the valid values are: " +
                                Joined(p->VALID().Value().Strings()));
    Fail(kErrInvalidCall, path + " does not take the value " + shown);
  }
  Record(owner, holder, attribute, before);
}

void BlockScope::Record(const std::shared_ptr<PropertyObject>& owner, QL_VarParamProp& holder,
                        const std::string& attribute, const RQValue& before) {
  const std::string path = holder.Describe();
  for (const auto& c : env_.changes)
    if (c.path == path) return;
  env_.changes.push_back({path, before, [scope = shared_from_this(), route = owner->route(), attribute]() -> const QL_VarParamProp* {
                            QL_Type* t = scope->Follow(route, nullptr);
                            if (!t || attribute.empty()) return t;
                            auto* var = dynamic_cast<QL_Variable*>(t);
                            return var ? &var->SPEC() : nullptr;
                          }});
}

void BlockScope::Touched(QL_Type* owner, bool reset) {
  auto kind = owner->TypeKind();
  if (reset || kind == QL_TypeKind::Parameter || kind == QL_TypeKind::Set || kind == QL_TypeKind::ComponentList)
    pending_ = true;
}

void BlockScope::AfterStatement(Run&) {
  if (!pending_ || !incremental_ || !env_.build) return;
  pending_ = false;
  ++builds_;
  try {
    env_.build();
  } catch (const QL_FatalError& e) {
    Fail(kErrHost, "the build after this statement failed: " + e.message);
  } catch (const std::exception& e) {
    Fail(kErrHost, "the build after this statement failed: " + std::string(e.what()));
  }
}

bool BlockScope::Property(Run&, const std::string& name, Value& out) {
  if (!block_.FindEntry(name.c_str())) return false;
  Route r{{RouteStep::Member, name, {}}};
  std::string why;
  QL_Type* t = Framework([&] { return Follow(r, &why); });
  if (!t) Fail(kErrHost, why);
  out = Wrap(r, t);
  return true;
}

bool BlockScope::ModelOperation(Run& run, PropertyObject* self, const std::string& name, const Args& args, Value& out) {
  const bool root = !self || self->route().empty();
  QL_Type* t = self ? self->Target() : &block_;
  auto record = [&](const std::string& what) {
    env_.calls.push_back((root ? std::string("Me") : self->Label()) + "." + what + "(" + ArgsText(run, args) + ")");
  };
  auto arity = [&](size_t n) {
    size_t given = args.size();
    if (given != n) Fail(kErrArguments, name + " takes " + std::to_string(n) + " argument(s); " + std::to_string(given) + " given");
  };
  const char sep = run.separator();
  if (name == "NAME") {
    arity(0);
    out = Value(root ? BlockId() : t->Name());
  } else if (name == "GETPATH") {
    arity(0);
    out = Value(root ? BlockId() : BlockId() + "." + self->Label());
  } else if (name == "RESOLVE") {
    arity(1);
    std::string path = run.Text(args[0]);
    out = Resolve(root ? path : self->Label() + "." + path);
  } else if (name == "UPDATEVARIABLES") {
    record("UpdateVariables");
    out = Value();
  } else if (name == "DISABLEINCREMENTALUPDATE" || name == "ENABLEINCREMENTALUPDATE") {
    arity(0);
    record(name == "DISABLEINCREMENTALUPDATE" ? "DisableIncrementalUpdate" : "EnableIncrementalUpdate");
    incremental_ = name == "ENABLEINCREMENTALUPDATE";
    out = Value();
  } else if (name == "RAISEPARAMETERCHANGED") {
    record("RaiseParameterChanged");
    out = Value();
  } else if (name == "INVOKELIBRARYSCRIPT") {
    record("InvokeLibraryScript");
    out = Value();
  } else if (name == "NEWSTRINGSET") {
    out = Value(std::static_pointer_cast<Object>(std::make_shared<StringSetObject>()));
  } else if (name == "FINDMATCHINGVARIABLES") {
    if (args.empty()) Fail(kErrArguments, "FindMatchingVariables needs a pattern");
    record("FindMatchingVariables");
    std::string pattern = run.Text(args[0]);
    std::string spec = args.size() > 1 && !args[1].IsMissing() ? run.Text(args[1]) : "";
    std::string type = args.size() > 2 && !args[2].IsMissing() ? run.Text(args[2]) : "";
    std::vector<std::pair<Route, QL_Type*>> vars;
    Variables(*t, self ? self->route() : Route(), vars);
    std::vector<Value> items;
    for (auto& [route, v] : vars) {
      auto* var = static_cast<QL_Variable*>(v);
      if (pattern != "~" && !SameText(pattern, v->Path())) continue;
      if (!spec.empty() && !SameText(spec, SpecText(var->SPEC().Integer()))) continue;
      if (!type.empty() && !SameText(type, TypeOf(*v))) continue;
      items.push_back(Wrap(route, v));
    }
    out = Value(std::static_pointer_cast<Object>(std::make_shared<ListObject>("variables", items, false)));
  } else {
    (void)sep;
    return false;
  }
  return true;
}

bool BlockScope::HostName(Run& run, const std::string& name, const Args* args, Value& out) {
  static const Args kNone;
  const Args& a = args ? *args : kNone;
  if (name == "ME") {
    out = Wrap({}, &block_);
  } else if (name == "APPLICATION") {
    if (!application_) application_ = MakeApplication(*this);
    out = Value(application_);
  } else if (name == "GLOBAL") {
    out = Value(std::static_pointer_cast<Object>(std::make_shared<GlobalObject>(shared_from_this())));
  } else if (name == "EXPORTHOST") {
    if (!env_.hosted) {
      out = Value::Nothing();
    } else {
      if (!exportHost_) exportHost_ = MakeExportHost(*this);
      out = Value(exportHost_);
    }
  } else if (ModelOperation(run, nullptr, name, a, out)) {
    return true;
  } else {
    return false;
  }
  if (args && !args->empty()) out = out.object() ? out.object()->Get(run, "", *args) : out;
  return true;
}

bool BlockScope::BlockScript(Run& run, const std::string& name, const Args& args, Value& out) {
  if (!BlockScriptText(block_, name)) return false;
  out = RunBlockScript(run, name, args);
  return true;
}

Value BlockScope::RunBlockScript(Run& run, const std::string& name, const Args& args) {
  std::optional<std::string> text = BlockScriptText(block_, name);
  if (!text) Fail(kErrNoMember, TypeName() + " has no script '" + name + "'");
  const std::string key = Upper(name);
  auto it = parsed_.find(key);
  if (it == parsed_.end()) {
    ScriptError error;
    auto program = Parse(SameText(run.spelling, name) ? run.spelling : name, *text, error);
    if (!program) throw error;
    it = parsed_.emplace(key, program).first;
  }
  std::vector<Value> inputs(args.begin(), args.end());
  std::vector<Value> outputs = run.Execute(it->second, inputs);
  return Value(std::static_pointer_cast<Object>(std::make_shared<ListObject>("Outputs of " + name, outputs, false)));
}

void BlockScope::ApplyOutcome(Run& run, const RunOutcome& outcome) {
  for (const auto& [path, value] : outcome.values) {
    Value obj = Resolve(path);
    obj.object()->Let(run, "", {}, value);
  }
}

// Entry points ------------------------------------------------------------------------

std::optional<std::string> BlockScriptText(QL_ModelType& block, const std::string& name) {
  std::u16string wide(name.begin(), name.end());
  const char16_t* text = block.Script(wide.c_str(), 0);
  if (!text) return std::nullopt;
  std::string out;
  for (const char16_t* p = text; *p; ++p) out += *p < 128 ? static_cast<char>(*p) : '?';
  return out;
}

namespace {

ScriptResult Execute(QL_ModelType& block, const std::string& name, const std::shared_ptr<const Program>& program,
                     const ScriptError* parseError, const std::vector<Value>& inputs, Environment& env) {
  ScriptResult result;
  if (!program) {
    result.error = *parseError;
    return result;
  }
  auto scope = std::make_shared<BlockScope>(block, env);
  Run run(*scope, env, env.decimalSeparator, env.limits);
  try {
    result.outputs = run.Execute(program, inputs);
    result.ok = true;
  } catch (ScriptError& e) {
    if (e.script.empty()) e.script = name;
    result.error = e;
  }
  return result;
}

}  // namespace

ScriptResult RunScriptText(QL_ModelType& block, const std::string& name, const std::string& text,
                           const std::vector<Value>& inputs, Environment& env) {
  ScriptError error;
  auto program = Parse(name, text, error);
  return Execute(block, name, program, &error, inputs, env);
}

ScriptResult RunBlockScript(QL_ModelType& block, const std::string& name, const std::vector<Value>& inputs,
                            Environment& env) {
  std::optional<std::string> text = BlockScriptText(block, name);
  if (!text) {
    ScriptResult r;
    r.error.number = kErrNoMember;
    r.error.script = name;
    r.error.text = BlockScope(block, env).TypeName() + " has no script '" + name + "'";
    return r;
  }
  return RunScriptText(block, name, *text, inputs, env);
}

}  // namespace scripting
