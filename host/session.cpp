#include "session.h"

#include <dlfcn.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "host/text.h"
#include "platform/framework/qlnexp.h"

namespace {

constexpr int kMaxBuildRounds = 20;

bool Same(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

// The model children of one container: registered models and the model
// elements of its arrays.
void Children(const QL_Containable& c, std::vector<QL_ModelType*>& out) {
  for (const auto& e : c.Properties()) {
    if (e.kind != QL_PropertyKind::Own) continue;
    auto* t = dynamic_cast<QL_Type*>(e.member);
    if (auto* m = dynamic_cast<QL_ModelType*>(t)) {
      out.push_back(m);
    } else if (auto* a = dynamic_cast<QL_Matrix*>(t)) {
      for (size_t n = 0; n < a->Count(); ++n)
        if (auto* em = dynamic_cast<QL_ModelType*>(a->ElementAt(n))) out.push_back(em);
    }
  }
}

void Collect(QL_ModelType& m, std::vector<QL_ModelType*>& out) {
  out.push_back(&m);
  std::vector<QL_ModelType*> kids;
  Children(m, kids);
  for (auto* k : kids) Collect(*k, out);
}

// The structures named by the global-structure references of the instances.
std::vector<QL_ModelType*> NamedStructures(const std::vector<QL_ModelType*>& instances) {
  std::vector<QL_ModelType*> out;
  for (auto* m : instances)
    for (const auto& e : m->Properties()) {
      if (e.kind != QL_PropertyKind::GlobalStructureRef) continue;
      auto* ref = static_cast<QL_GlobalStructureRefBase*>(e.member);
      if (!*ref->String()) continue;
      if (auto* s = dynamic_cast<QL_ModelType*>(ref->Dereference())) {
        bool known = false;
        for (auto* k : instances) known = known || k == s;
        for (auto* k : out) known = known || k == s;
        if (!known) out.push_back(s);
      }
    }
  return out;
}

// A fingerprint of every value, attribute and array under a container, so
// the build loop can tell when a round changed nothing.
void Fingerprint(const QL_Type& t, std::string& out);

void FingerprintProperties(const QL_Containable& c, std::string& out) {
  for (const auto& e : c.Properties()) {
    if (e.kind != QL_PropertyKind::Own && e.kind != QL_PropertyKind::GlobalStructureRef) continue;
    if (auto* t = dynamic_cast<const QL_Type*>(e.member)) {
      out += e.name;
      out += '=';
      Fingerprint(*t, out);
      out += ';';
    }
  }
}

void Fingerprint(const QL_Type& t, std::string& out) {
  out += t.Value().ToString();
  if (auto* vp = dynamic_cast<const QL_VarParam*>(&t))
    for (const auto* a : vp->Attributes()) out += " " + a->name() + "=" + a->Value().ToString();
  if (auto* a = dynamic_cast<const QL_Matrix*>(&t)) {
    out += "[" + std::to_string(a->Count()) + "]";
    for (size_t n = 0; n < a->Count(); ++n) {
      out += '<';
      Fingerprint(*a->ElementAt(n), out);
      out += '>';
    }
  }
  if (dynamic_cast<const QL_ModelType*>(&t)) FingerprintProperties(t, out);
}

std::string Fingerprint(QL_ModelType& root, const Flowsheet* flowsheet) {
  std::string out;
  if (flowsheet)
    for (QL_Type* t : flowsheet->properties()) {
      out += t->Name() + "=";
      Fingerprint(*t, out);
      out += ';';
    }
  for (auto* m : HostInstances(root)) {
    out += m->Path() + "{";
    FingerprintProperties(*m, out);
    out += "}";
  }
  for (const auto& [name, g] : QL_Session::Get().Globals()) out += name + "=" + g->Value().ToString() + ";";
  return out;
}

// One segment of a property path: a name and the keys in brackets after it.
struct Segment {
  std::string name;
  std::vector<std::string> keys;
  bool indexed = false;
};

std::vector<Segment> ParsePath(const std::string& path) {
  std::vector<Segment> out;
  Segment cur;
  size_t n = 0;
  auto bad = [&](const char* why) { throw HostError("property path '" + path + "': " + why, kExitUsage); };
  while (n < path.size()) {
    char c = path[n];
    if (c == '.') {
      if (cur.name.empty()) bad("empty name");
      out.push_back(cur);
      cur = Segment();
      ++n;
    } else if (c == '[') {
      if (cur.name.empty() || cur.indexed) bad("a key without a name before it");
      size_t close = path.find(']', n);
      if (close == std::string::npos) bad("missing ]");
      std::string inside = path.substr(n + 1, close - n - 1);
      size_t start = 0;
      while (true) {
        size_t comma = inside.find(',', start);
        cur.keys.push_back(inside.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
      cur.indexed = true;
      n = close + 1;
      if (n < path.size() && path[n] != '.') bad("a name must follow a key after a dot");
    } else {
      if (cur.indexed) bad("a name must follow a key after a dot");
      cur.name += c;
      ++n;
    }
  }
  if (cur.name.empty()) bad("empty name");
  out.push_back(cur);
  return out;
}

const char* kAttributes[] = {"VALUE", "SPEC", "LOWER", "UPPER"};

bool IsAttributeName(const std::string& s) {
  for (const char* a : kAttributes)
    if (Same(s, a)) return true;
  return false;
}

// What a path reaches: a property, perhaps one of its attributes, or (when an
// array element is missing) the reason it cannot be reached yet.
struct Target {
  QL_Type* object = nullptr;
  std::string attribute;
  std::string missing;
};

std::string PropertyNames(const QL_Containable& c) {
  std::vector<std::string> names;
  for (const auto& e : c.Properties()) names.push_back(e.name);
  return names.empty() ? std::string("none") : Join(names);
}

QL_Type* Member(const QL_PropertyEntry& e) {
  switch (e.kind) {
    case QL_PropertyKind::External: return static_cast<QL_ExternalBase*>(e.member)->ExternalLink();
    case QL_PropertyKind::Global: return static_cast<QL_GlobalBase*>(e.member)->GlobalLink();
    default: return dynamic_cast<QL_Type*>(e.member);
  }
}

Target ResolveOrFail(QL_ModelType& root, const std::string& path) {
  std::vector<Segment> segs = ParsePath(path);
  Target t;
  QL_Containable* cur = &root;
  std::string where = "the instance";
  for (size_t s = 0; s < segs.size(); ++s) {
    const Segment& seg = segs[s];
    const QL_PropertyEntry* e = cur->FindEntry(seg.name.c_str());
    if (!e) {
      bool last = s + 1 == segs.size();
      if (last && !seg.indexed && t.object && dynamic_cast<QL_VarParam*>(t.object) && IsAttributeName(seg.name)) {
        t.attribute = seg.name;
        for (auto& ch : t.attribute) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        return t;
      }
      std::string msg = "unknown property '" + seg.name + "' of " + where + " (properties: " + PropertyNames(*cur) + ")";
      if (t.object && dynamic_cast<QL_VarParam*>(t.object)) msg += "; attributes: VALUE, SPEC, LOWER, UPPER";
      throw HostError(msg, kExitUsage);
    }
    QL_Type* obj = Member(*e);
    if (seg.indexed) {
      auto* a = dynamic_cast<QL_Matrix*>(obj);
      if (!a) throw HostError(seg.name + " of " + where + " is not an array; it takes no key", kExitUsage);
      if (!a->IsBound()) {
        t.missing = "array " + seg.name + " of " + where + " has no dimensions yet";
        return t;
      }
      if (static_cast<int>(seg.keys.size()) != a->Dimensions())
        throw HostError("array " + seg.name + " has " + std::to_string(a->Dimensions()) + " dimension(s); " +
                            std::to_string(seg.keys.size()) + " key(s) given",
                        kExitUsage);
      std::vector<QL_Key> keys;
      for (const auto& k : seg.keys) keys.emplace_back(k.c_str());
      QL_Type* el = a->TryFindKeys(keys.data(), static_cast<int>(keys.size()));
      if (!el) {
        std::vector<std::string> sets;
        for (int d = 0; d < a->Dimensions(); ++d)
          sets.push_back(a->DimensionSet(d) ? a->DimensionSet(d)->Value().ToString() : std::string("unbound"));
        t.missing = "array " + (a->Path().empty() ? seg.name : a->Path()) + " has no element [" + Join(seg.keys, ",") +
                    "] (its index sets hold " + Join(sets, " x ") + ")";
        return t;
      }
      obj = el;
    }
    if (!obj) throw HostError("property " + seg.name + " of " + where + " cannot be reached", kExitUsage);
    // A global-structure reference followed by more of the path leads into
    // the structure it names, unless the rest is one of its own attributes.
    if (auto* ref = dynamic_cast<QL_GlobalStructureRefBase*>(obj); ref && s + 1 < segs.size()) {
      const Segment& next = segs[s + 1];
      if (!*ref->String()) {
        t.missing = "reference " + seg.name + " of " + where + " names no structure yet";
        return t;
      }
      QL_Type* named = ref->Dereference();
      if (named->FindEntry(next.name.c_str()) || !IsAttributeName(next.name)) obj = named;
    }
    t.object = obj;
    cur = obj;
    where = obj->Path().empty() ? seg.name : obj->Path();
  }
  return t;
}

Target Resolve(QL_ModelType& root, const std::string& path) {
  try {
    return ResolveOrFail(root, path);
  } catch (const QL_FatalError& e) {
    throw HostError("setting " + path + ": " + e.message, kExitUsage);
  }
}

double ParseNumber(const std::string& text, const std::string& what) {
  const char* s = text.c_str();
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(s, &end);
  if (end == s || *end != '\0' || errno == ERANGE || !std::isfinite(v))
    throw HostError(what + " takes a number, not '" + text + "'", kExitUsage);
  return v;
}

int ParseInteger(const std::string& text, const std::string& what) {
  const char* s = text.c_str();
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(s, &end, 10);
  if (end == s || *end != '\0' || errno == ERANGE || v < -2147483647L || v > 2147483647L)
    throw HostError(what + " takes an integer, not '" + text + "'", kExitUsage);
  return static_cast<int>(v);
}

bool ParseLogical(const std::string& text, const std::string& what) {
  for (const char* t : {"true", "yes", "1"})
    if (Same(text, t)) return true;
  for (const char* f : {"false", "no", "0"})
    if (Same(text, f)) return false;
  throw HostError(what + " takes a logical value (true, false, yes, no, 1, 0), not '" + text + "'", kExitUsage);
}

QL_SpecType ParseSpec(const std::string& text, const std::string& what) {
  struct Name {
    const char* name;
    QL_SpecType spec;
  } names[] = {{"free", QL_SpecFree},   {"1", QL_SpecFree},  {"initial", QL_SpecInitial}, {"2", QL_SpecInitial},
               {"fixed", QL_SpecFixed}, {"4", QL_SpecFixed}, {"steady", QL_SpecRateInitial}, {"8", QL_SpecRateInitial}};
  for (const auto& n : names)
    if (Same(text, n.name)) return n.spec;
  throw HostError(what + " takes one of free (1), initial (2), fixed (4), steady (8), not '" + text + "'",
                  kExitUsage);
}

std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> out;
  if (text.empty()) return out;
  size_t start = 0;
  while (true) {
    size_t comma = text.find(',', start);
    out.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out;
}

// A member named twice in a list given by the user: keys compare without
// case; the message shows the member as given.
void RefuseDuplicates(const std::vector<std::string>& keys, const std::vector<std::string>& given,
                      const std::string& what) {
  for (size_t n = 0; n < keys.size(); ++n)
    for (size_t m = 0; m < n; ++m)
      if (strcasecmp(keys[m].c_str(), keys[n].c_str()) == 0)
        throw HostError(what + ": member '" + given[n] + "' is given twice", kExitUsage);
}

std::string ValidValuesMessage(QL_STRINGPARAMETER& p, const std::string& path, const std::string& text) {
  return path + ": '" + text + "' is not a valid value; the valid values are: " + Join(p.VALID().Value().Strings());
}

std::string Number(double v) { return FormatNumber(v, 10); }

// Stores a user value; a value the holder refuses is a usage error. A text
// outside a string parameter's valid values waits instead: the statements
// that give the valid set may not have run yet, and the build checks the
// text against the set in force once they have (ValidateSettings).
void Store(QL_VarParamProp& target, const RQValue& v, const std::string& path, const std::string& text) {
  if (target.AssignUser(v) != QL_AssignRejected) return;
  if (dynamic_cast<QL_STRINGPARAMETER*>(&target)) return;
  throw HostError(path + " does not take the value '" + text + "'", kExitUsage);
}

// The value a setting gives, typed for its target; a fixing setting also
// fixes the variable.
void Apply(const Target& t, const std::string& path, const std::string& text, bool fix) {
  const std::string what = path;
  auto* vp = dynamic_cast<QL_VarParam*>(t.object);
  auto* var = dynamic_cast<QL_Variable*>(vp);
  if (fix && (!var || !t.attribute.empty()))
    throw HostError("--fix " + path + ": only a variable can be fixed (--set " + path + "=" + text +
                        " gives it the value)",
                    kExitUsage);
  if (!vp) throw HostError(path + " is not a variable, parameter or set; it takes no value", kExitUsage);
  const std::string& attr = t.attribute;
  if (attr == "SPEC") {
    if (!var) throw HostError(path + ": only variables have a specification", kExitUsage);
    Store(var->SPEC(), RQValue(ParseSpec(text, what)), path, text);
    return;
  }
  if (attr == "LOWER" || attr == "UPPER") {
    bool bounded = var || dynamic_cast<QL_REALPARAMETER*>(vp) || dynamic_cast<QL_INTEGERPARAMETER*>(vp);
    if (!bounded) throw HostError(path + ": only variables and real or integer parameters have bounds", kExitUsage);
    QL_VarParamProp& bound = vp->GetProperty(attr.c_str(), nullptr, 0);
    if (dynamic_cast<QL_INTEGERPARAMETER*>(vp))
      Store(bound, RQValue(ParseInteger(text, what)), path, text);
    else
      Store(bound, RQValue(ParseNumber(text, what)), path, text);
    return;
  }
  if (auto* set = dynamic_cast<QL_Set*>(vp)) {
    std::vector<std::string> items = SplitList(text);
    if (set->IsStringSet()) {
      RefuseDuplicates(items, items, path);
      Store(*set, RQValue::MakeStrSet(items), path, text);
    } else {
      std::vector<int> ints;
      std::vector<std::string> canonical;
      for (const auto& i : items) {
        ints.push_back(ParseInteger(i, what + " (an integer set)"));
        canonical.push_back(std::to_string(ints.back()));
      }
      RefuseDuplicates(canonical, items, path);
      Store(*set, RQValue::MakeIntSet(ints), path, text);
    }
    return;
  }
  switch (vp->declaredKind()) {
    case RQValue::Real: Store(*vp, RQValue(ParseNumber(text, what)), path, text); break;
    case RQValue::Int: Store(*vp, RQValue(ParseInteger(text, what)), path, text); break;
    case RQValue::Bool: Store(*vp, RQValue(ParseLogical(text, what)), path, text); break;
    case RQValue::Text: Store(*vp, RQValue(text), path, text); break;
    default: throw HostError(path + " takes no value", kExitUsage);
  }
  if (fix) var->SPEC().AssignUser(RQValue(QL_SpecFixed));
}

// Clears the list bound the framework checks, however JacPattern ends.
struct ListEndReset {
  ~ListEndReset() { QL_Session::Get().listEnd = nullptr; }
};

}  // namespace

std::vector<QL_ModelType*> HostInstances(QL_ModelType& root) {
  std::vector<QL_ModelType*> out;
  Collect(root, out);
  // Structures named through references, and what they name in turn.
  while (true) {
    std::vector<QL_ModelType*> named = NamedStructures(out);
    if (named.empty()) break;
    for (auto* s : named) Collect(*s, out);
  }
  return out;
}

bool BoundsOf(QL_VarParam& v, double& lower, double& upper) {
  QL_VarParamProp* lo = nullptr;
  QL_VarParamProp* hi = nullptr;
  if (auto* rv = dynamic_cast<QL_REALVARIABLE*>(&v)) {
    lo = &rv->LOWER();
    hi = &rv->UPPER();
  } else if (auto* rp = dynamic_cast<QL_REALPARAMETER*>(&v)) {
    lo = &rp->LOWER();
    hi = &rp->UPPER();
  } else if (auto* ip = dynamic_cast<QL_INTEGERPARAMETER*>(&v)) {
    lo = &ip->LOWER();
    hi = &ip->UPPER();
  } else {
    return false;
  }
  lower = lo->Real();
  upper = hi->Real();
  return true;
}

std::string InstanceKind(const QL_ModelType& m) {
  const char* d = m.QL_DefaultDESCRIPTION();
  std::string s = d ? d : m.ContainerId();
  size_t tab = s.find('\t');
  return tab == std::string::npos ? s : s.substr(0, tab);
}

namespace {

// The property library keeps the data sets its fitting routines make for the
// whole process. A new session's models must not find an earlier session's
// sets under their identifiers, so they are dropped when a session begins
// (when the library has not been loaded there are none).
void DropFittedDataSets() {
  const char* file = QL_ProcedureLibraryFile("QLPropMod");
  if (!file) return;
  void* lib = dlopen((QL_ProcedureLibraryDirectory() + "/" + file).c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (!lib) return;
  if (auto clear = reinterpret_cast<void (*)()>(dlsym(lib, "qlpropmod_clear_data_sets"))) clear();
  dlclose(lib);
}

}  // namespace

HostSession::HostSession(const TypeSource& types, const std::string& type) : type_(type) {
  DropFittedDataSets();
  root_ = types.Create(type);
  if (!root_) {
    std::vector<std::string> all = types.Types();
    throw HostError("unknown type '" + type + "'; " +
                        (all.empty() ? std::string("the library exports no types") : "the types are: " + Join(all)),
                    kExitUsage);
  }
  // The registered type name, as the source spells it.
  for (const auto& t : types.Types())
    if (strcasecmp(t.c_str(), type.c_str()) == 0) type_ = t;
}

HostSession::~HostSession() {
  flowsheet_.reset();
  if (root_) root_->Release();
}

void HostSession::UseFlowsheet() {
  if (!flowsheet_) flowsheet_ = std::make_unique<Flowsheet>(*root_);
}

std::string HostSession::InstanceLabel(const QL_ModelType& m) const {
  std::string path = m.Path();
  return (path.empty() ? type_ : path) + " (" + InstanceKind(m) + ")";
}

template <class F>
void HostSession::Guard(const char* step, QL_ModelType& m, F&& f) {
  try {
    f();
  } catch (const QL_FatalError& e) {
    throw HostError(std::string(step) + " of " + InstanceLabel(m) + ": " + e.message);
  }
}

void HostSession::SetComponents(const std::vector<std::string>& components) {
  const char* list = "Default";
  if (auto* name = dynamic_cast<QL_COMPONENTLISTNAME*>(root_->FindProperty("ComponentList"))) list = name->ListName();
  RefuseDuplicates(components, components, std::string("component list ") + list);
  QL_Session::Get().SetComponents(list, components);
}

void HostSession::Add(const std::string& path, const std::string& value, bool fix) {
  // A flowsheet array over integers gets the element a setting names.
  if (flowsheet_) {
    const Segment first = ParsePath(path).front();
    if (first.keys.size() == 1)
      if (const char* key = first.keys[0].c_str(); *key && std::all_of(key, key + first.keys[0].size(), ::isdigit))
        flowsheet_->AddKey(first.name, ParseInteger(first.keys[0], path));
  }
  // Checks the path now (unknown names are errors at once); the value is
  // applied on every build round.
  Target t = Resolve(*root_, path);
  if (t.missing.empty()) Apply(t, path, value, fix);
  settings_.push_back({path, value, fix});
}

void HostSession::Set(const std::string& path, const std::string& value) { Add(path, value, false); }
void HostSession::Fix(const std::string& path, const std::string& value) { Add(path, value, true); }

namespace {
std::pair<std::string, std::string> SplitAssignment(const std::string& assignment) {
  size_t eq = assignment.find('=');
  if (eq == std::string::npos || eq == 0)
    throw HostError("a setting is NAME=VALUE, not '" + assignment + "'", kExitUsage);
  return {assignment.substr(0, eq), assignment.substr(eq + 1)};
}
}  // namespace

void HostSession::Set(const std::string& assignment) {
  auto [path, value] = SplitAssignment(assignment);
  Set(path, value);
}

void HostSession::Fix(const std::string& assignment) {
  auto [path, value] = SplitAssignment(assignment);
  Fix(path, value);
}

// Every round applies the settings again, each path once: the last value
// given for it, fixed when any setting of the path fixed it. An earlier value
// applied in passing would undo for a moment what the last one restores, and
// a set that shrinks for a moment drops the array elements over it together
// with the values the statements gave them.
std::vector<std::string> HostSession::ApplySettings() {
  std::vector<std::string> waiting;
  for (size_t k = 0; k < settings_.size(); ++k) {
    const Setting& s = settings_[k];
    auto samePath = [&](const Setting& o) { return o.path == s.path; };
    const auto at = settings_.begin() + static_cast<std::ptrdiff_t>(k);
    if (std::any_of(at + 1, settings_.end(), samePath)) continue;
    const bool fix = std::any_of(settings_.begin(), at + 1, [&](const Setting& o) { return samePath(o) && o.fix; });
    Target t = Resolve(*root_, s.path);
    if (!t.missing.empty())
      waiting.push_back(s.path + ": " + t.missing);
    else
      Apply(t, s.path, s.value, fix);
  }
  return waiting;
}

void HostSession::ValidateSettings() {
  for (const auto& s : settings_) {
    Target t = Resolve(*root_, s.path);
    auto* vp = dynamic_cast<QL_VarParam*>(t.object);
    if (!vp) continue;
    const std::string name = t.object->Path().empty() ? s.path : t.object->Path();
    if (auto* p = dynamic_cast<QL_STRINGPARAMETER*>(vp)) {
      if (t.attribute.empty() && !p->IsValidText(s.value.c_str()))
        throw HostError(ValidValuesMessage(*p, s.path, s.value), kExitUsage);
      continue;
    }
    double lo = 0.0, hi = 0.0;
    if (!BoundsOf(*vp, lo, hi)) continue;
    if (lo > hi)
      throw HostError(name + ": its lower bound " + Number(lo) + " lies above its upper bound " + Number(hi),
                      kExitUsage);
    if ((t.attribute.empty() || t.attribute == "VALUE") && !(vp->Real() >= lo && vp->Real() <= hi))
      throw HostError(name + " = " + Number(vp->Real()) + " lies outside its bounds [" + Number(lo) + ", " + Number(hi) +
                          "]",
                      kExitUsage);
  }
}

void HostSession::ValidateComponentLists() {
  auto& session = QL_Session::Get();
  for (auto* m : HostInstances(*root_)) {
    auto* name = dynamic_cast<QL_COMPONENTLISTNAME*>(m->FindProperty("ComponentList"));
    if (!name || session.HasComponentList(name->ListName())) continue;
    throw HostError(InstanceLabel(*m) + ": no component list is named '" + name->ListName() +
                        "'; the component lists are: " + Join(session.ComponentListNames()),
                    kExitUsage);
  }
}

void HostSession::AssignTree(QL_ModelType& m, int depth, const std::unordered_set<QL_ModelType*>& dimensioned) {
  Guard("ExecuteAssignments", m, [&] {
    int32_t status = m.ExecuteAssignments(1000 - 10 * depth, 0);
    if (status < 0)
      throw HostError("ExecuteAssignments of " + InstanceLabel(m) + " failed with status " + std::to_string(status));
  });
  // The instance's own statements may have created or dropped its submodels.
  std::vector<QL_ModelType*> kids;
  Children(m, kids);
  for (auto* k : kids) {
    if (!dimensioned.count(k)) {
      Guard("SetDims", *k, [&] { k->SetDims(); });
      // The settings that waited for this new element take effect before its
      // own statements first run: a statement that a setting switches off
      // (a specification on another basis) must not run once with the default.
      ApplySettings();
    }
    AssignTree(*k, depth + 1, dimensioned);
  }
}

std::vector<std::string> HostSession::ExternalReferences() const {
  std::vector<std::string> out;
  for (const auto& e : root_->Properties())
    if (e.kind == QL_PropertyKind::External) out.push_back(e.name);
  return out;
}

void HostSession::Build(bool assignments) {
  std::string last;
  bool settled = false;
  std::vector<std::string> waiting;
  for (int round = 0; round < kMaxBuildRounds && !settled; ++round) {
    if (flowsheet_) flowsheet_->Update();
    waiting = ApplySettings();
    std::vector<QL_ModelType*> all;
    Guard("collecting the instances", *root_, [&] { all = HostInstances(*root_); });
    for (auto* m : all) Guard("SetDims", *m, [&] { m->SetDims(); });
    if (assignments) {
      const std::unordered_set<QL_ModelType*> dimensioned(all.begin(), all.end());
      AssignTree(*root_, 0, dimensioned);
      // The statements may have dropped array elements (a set that shrank):
      // collect again rather than read through the list taken before them.
      Guard("collecting the instances", *root_, [&] { all = HostInstances(*root_); });
      // The named structures are picked before any of them runs: a
      // structure's statements may drop elements of its own arrays, which the
      // list holds too.
      std::vector<QL_ModelType*> named;
      for (auto* m : all)
        if (m != root_ && !m->Owner()) named.push_back(m);
      for (auto* m : named) AssignTree(*m, 0, dimensioned);
    }
    std::string now;
    Guard("collecting the instances", *root_, [&] { now = Fingerprint(*root_, flowsheet_.get()); });
    settled = round > 0 && now == last;
    last = std::move(now);
  }
  if (!settled)
    throw HostError("the build steps of " + type_ + " did not settle after " + std::to_string(kMaxBuildRounds) +
                    " rounds of SetDims and ExecuteAssignments");
  if (!waiting.empty()) throw HostError("setting " + waiting.front(), kExitUsage);
  ValidateSettings();
  ValidateComponentLists();
}

std::vector<std::pair<QL_ModelType*, int>> HostSession::BuildEquations() {
  std::vector<std::pair<QL_ModelType*, int>> out;
  std::vector<QL_ModelType*> all;
  Guard("collecting the instances", *root_, [&] { all = HostInstances(*root_); });
  for (auto* m : all) {
    int declared = 0;
    Guard("SetUpEquations", *m, [&] {
      QL_ModelType::m_stLastGroup = 0;
      declared = m->SetUpEquations();
    });
    if (declared < 0)
      throw HostError("SetUpEquations of " + InstanceLabel(*m) + " failed with status " + std::to_string(declared));
    std::vector<long long> l1(static_cast<size_t>(m->m_nNonZeros > 0 ? m->m_nNonZeros : 0) + 1), l2(l1.size());
    long long* p1 = l1.data();
    long long* p2 = l2.data();
    int built = 0;
    {
      ListEndReset reset;
      QL_Session::Get().listEnd = l1.data() + (l1.size() - 1);
      Guard("JacPattern", *m, [&] { built = m->JacPattern(p1, p2, nullptr); });
    }
    if (built != declared)
      throw HostError(InstanceLabel(*m) + ": SetUpEquations declared " + std::to_string(declared) +
                      " equations but JacPattern built " + std::to_string(built));
    out.emplace_back(m, built);
  }
  return out;
}

Tape HostSession::CompileEquations() {
  Tape tape;
  for (auto& [m, count] : BuildEquations()) tape.Add(RecordedModel::Read(*m, count, InstanceLabel(*m)));
  tape.Finish();
  return tape;
}
