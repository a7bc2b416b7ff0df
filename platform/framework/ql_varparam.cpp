#include "ql_varparam.h"

#include <cctype>
#include <climits>
#include <cstring>

#include "ql_matrix.h"
#include "platform/routines/propcore/propcore.h"
#include "ql_session.h"

namespace {
bool Is(const char* a, const char* b) { return QL_CompareCI(a, b) == 0; }
}  // namespace

const char* QL_REALVARIABLE::QL_ContainerId = "QL_REALVARIABLE";
const char* QL_REALPARAMETER::QL_ContainerId = "QL_REALPARAMETER";
const char* QL_INTEGERPARAMETER::QL_ContainerId = "QL_INTEGERPARAMETER";
const char* QL_LOGICALPARAMETER::QL_ContainerId = "QL_LOGICALPARAMETER";
const char* QL_STRINGPARAMETER::QL_ContainerId = "QL_STRINGPARAMETER";
const char* QL_STRINGSET::QL_ContainerId = "QL_STRINGSET";
const char* QL_INTEGERSET::QL_ContainerId = "QL_INTEGERSET";
const char* QL_COMPONENTLISTNAME::QL_ContainerId = "QL_COMPONENTLISTNAME";

QL_VarParam::~QL_VarParam() {
  for (auto& a : attrs_) delete a.prop;
}

QL_VarParamProp& QL_VarParam::GetProperty(const char* name, const QL_Value* dflt, int) {
  for (auto& a : attrs_)
    if (Is(a.name.c_str(), name)) return *a.prop;
  RQValue::Kind kind = AttributeKind(name);
  QL_AttributeProp* p;
  if (kind == RQValue::Spec)
    p = new QL_SpecVarParamProp(this, QL_Upper(name), kind);
  else if (kind == RQValue::Bool)
    p = new QL_LogicalVarParamProp(this, QL_Upper(name), kind);
  else
    p = new QL_AttributeProp(this, QL_Upper(name), kind);
  p->SetDefault(dflt ? dflt->value() : HostDefault(name));
  attrs_.push_back({QL_Upper(name), p});
  return *p;
}

bool QL_VarParam::ValidProperty(const QL_VarParamProp* p) const {
  if (p == this) return true;
  for (auto& a : attrs_)
    if (a.prop == p) return true;
  return false;
}

QL_VarParamProp* QL_VarParam::FindProperty(const char* name) {
  for (auto& a : attrs_)
    if (Is(a.name.c_str(), name)) return a.prop;
  return nullptr;
}

QL_VarParamProp* QL_VarParam::FindPropertyById(int) { return nullptr; }

bool QL_VarParam::PropertyNameToId(const char*, int&) { return false; }

std::vector<const QL_AttributeProp*> QL_VarParam::Attributes() const {
  std::vector<const QL_AttributeProp*> out;
  for (auto& a : attrs_) out.push_back(a.prop);
  return out;
}

void QL_VarParam::InitializeSystemAttributes() {
  const QL_Value* v = QL_DefaultVALUE();
  SetDefault(v ? v->value() : HostDefault("VALUE"));
}

RQValue QL_VarParam::HostDefault(const char* attribute) const {
  if (Is(attribute, "LOWER")) return RQValue(-1e37);
  if (Is(attribute, "UPPER")) return RQValue(1e37);
  if (Is(attribute, "PHYSICALQUANTITY") || Is(attribute, "BASEUOMNAME")) return RQValue("");
  if (Is(attribute, "VALUE")) return RQValue(0.0);
  return RQValue();
}

RQValue::Kind QL_VarParam::AttributeKind(const char* attribute) const {
  if (Is(attribute, "PHYSICALQUANTITY") || Is(attribute, "BASEUOMNAME") || Is(attribute, "DESCRIPTION"))
    return RQValue::Text;
  if (Is(attribute, "RECORD") || Is(attribute, "ISCONNECTED") || Is(attribute, "ISCONNECTEDASOUTPUT"))
    return RQValue::Bool;
  if (Is(attribute, "SPEC")) return RQValue::Spec;
  if (Is(attribute, "VALID")) return RQValue::StrSet;
  return RQValue::Real;
}

// Variables -----------------------------------------------------------------

QL_Variable::~QL_Variable() { delete derivative_; }

QL_SpecVarParamProp& QL_Variable::SPEC() {
  return static_cast<QL_SpecVarParamProp&>(GetProperty("SPEC", QL_DefaultSPEC(), 0));
}

QL_VarParam& QL_Variable::DERIVATIVE() {
  if (!derivative_) derivative_ = new QL_DerivativeVar(this);
  return *derivative_;
}

RQValue QL_Variable::HostDefault(const char* attribute) const {
  if (Is(attribute, "SPEC")) return RQValue(QL_SpecFree);
  if (Is(attribute, "RECORD") || Is(attribute, "ISCONNECTED") || Is(attribute, "ISCONNECTEDASOUTPUT"))
    return RQValue(false);
  return QL_VarParam::HostDefault(attribute);
}

RQValue::Kind QL_Variable::AttributeKind(const char* attribute) const { return QL_VarParam::AttributeKind(attribute); }

QL_DerivativeVar::QL_DerivativeVar(QL_Variable* of) : QL_VarParam(RQValue::Real), of_(of) {
  SetDefault(RQValue(0.0));
}

QL_REALVARIABLE::QL_REALVARIABLE(bool full) {
  if (full) InitializeSystemAttributes();
}

QL_LogicalVarParamProp& QL_REALVARIABLE::RECORD() {
  return static_cast<QL_LogicalVarParamProp&>(GetProperty("RECORD", nullptr, 0));
}
QL_LogicalVarParamProp& QL_REALVARIABLE::ISCONNECTED() {
  return static_cast<QL_LogicalVarParamProp&>(GetProperty("ISCONNECTED", nullptr, 0));
}
QL_LogicalVarParamProp& QL_REALVARIABLE::ISCONNECTEDASOUTPUT() {
  return static_cast<QL_LogicalVarParamProp&>(GetProperty("ISCONNECTEDASOUTPUT", nullptr, 0));
}

// Parameters ----------------------------------------------------------------

QL_REALPARAMETER::QL_REALPARAMETER(bool full) : QL_VarParam(RQValue::Real) {
  if (full) InitializeSystemAttributes();
}

QL_INTEGERPARAMETER::QL_INTEGERPARAMETER(bool full) : QL_VarParam(RQValue::Int) {
  if (full) InitializeSystemAttributes();
}

RQValue QL_INTEGERPARAMETER::HostDefault(const char* attribute) const {
  if (Is(attribute, "LOWER")) return RQValue(INT_MIN + 1);
  if (Is(attribute, "UPPER")) return RQValue(INT_MAX);
  if (Is(attribute, "VALUE")) return RQValue(0);
  return QL_VarParam::HostDefault(attribute);
}

QL_VarParamProp* QL_INTEGERPARAMETER::FindProperty(const char* name) {
  if (Is(name, "LOWER")) return &LOWER();
  if (Is(name, "UPPER")) return &UPPER();
  return QL_VarParam::FindProperty(name);
}

QL_VarParamProp* QL_INTEGERPARAMETER::FindPropertyById(int id) {
  if (id == 1) return &LOWER();
  if (id == 2) return &UPPER();
  return QL_VarParam::FindPropertyById(id - 2);
}

bool QL_INTEGERPARAMETER::PropertyNameToId(const char* name, int& counter) {
  for (const char* own : {"LOWER", "UPPER"}) {
    ++counter;
    if (Is(name, own)) return true;
  }
  return QL_VarParam::PropertyNameToId(name, counter);
}

RQValue::Kind QL_INTEGERPARAMETER::AttributeKind(const char* attribute) const {
  if (Is(attribute, "LOWER") || Is(attribute, "UPPER")) return RQValue::Int;
  if (Is(attribute, "VALID")) return RQValue::IntSet;
  return QL_VarParam::AttributeKind(attribute);
}

QL_LOGICALPARAMETER::QL_LOGICALPARAMETER(bool full) : QL_VarParam(RQValue::Bool) {
  if (full) SetDefault(RQValue(false));
}

QL_FalseLOGICALPARAMETER::QL_FalseLOGICALPARAMETER(bool full) : QL_LOGICALPARAMETER(full) {
  SetDefault(RQValue(false));
}

QL_STRINGPARAMETER::QL_STRINGPARAMETER(bool full) : QL_VarParam(RQValue::Text) {
  if (full) InitializeSystemAttributes();
}

RQValue QL_STRINGPARAMETER::HostDefault(const char* attribute) const {
  if (Is(attribute, "VALUE")) return RQValue("");
  if (Is(attribute, "VALID")) return QL_StrSetValue(nullptr);
  return QL_VarParam::HostDefault(attribute);
}

RQValue::Kind QL_STRINGPARAMETER::AttributeKind(const char* attribute) const {
  if (Is(attribute, "VALID")) return RQValue::StrSet;
  return QL_VarParam::AttributeKind(attribute);
}

bool QL_STRINGPARAMETER::IsValidText(const char* text) {
  const RQValue& valid = VALID().Value();
  return valid.SetSize() == 0 || (valid >= text) != 0;
}

bool QL_STRINGPARAMETER::Accepts(const RQValue& v) {
  // The text Store would keep.
  return IsValidText(v.kind() == RQValue::Text ? v.AsText() : v.ToString().c_str());
}

// Sets ------------------------------------------------------------------------

QL_Set::QL_Set(bool stringSet)
    : QL_VarParam(stringSet ? RQValue::StrSet : RQValue::IntSet), stringSet_(stringSet), setValue_(stringSet) {
  SetDefault(setValue_);
}

QL_Set::~QL_Set() {
  // Arrays bound to this set may outlive it (a generated index set is declared
  // after its array); they must not reach back into a destroyed set.
  auto observers = observers_;
  observers_.clear();
  for (QL_Matrix* m : observers)
    if (m) m->OnSetDestroyed(this);
}

int QL_Set::PositionOf(const char* key) const {
  if (!stringSet_) return setValue_.IndexOf(key);
  auto it = strIndex_.find(QL_Upper(key));
  return it == strIndex_.end() ? -1 : it->second;
}

int QL_Set::PositionOf(int key) const { return setValue_.IndexOf(key); }

void QL_Set::AddObserver(QL_Matrix* m) { observers_.push_back(m); }

void QL_Set::RemoveObserver(QL_Matrix* m) {
  for (size_t n = observers_.size(); n-- > 0;)
    if (observers_[n] == m) {
      observers_[n] = nullptr;
      break;
    }
  while (!observers_.empty() && observers_.back() == nullptr) observers_.pop_back();
}

void QL_Set::OnValueChanged() {
  setValue_ = QL_SetValue(value_);
  strIndex_.clear();
  if (stringSet_) {
    const auto& s = setValue_.Strings();
    for (size_t n = 0; n < s.size(); ++n) strIndex_.emplace(QL_Upper(s[n].c_str()), static_cast<int>(n));
  }
  // Arrays built on this set follow it. An observer destroyed while others
  // rebuild is cleared in place, so walk by index and skip the cleared slots.
  for (size_t n = 0; n < observers_.size(); ++n)
    if (observers_[n]) observers_[n]->OnSetChanged(this);
  while (!observers_.empty() && observers_.back() == nullptr) observers_.pop_back();
}

QL_STRINGSET::QL_STRINGSET(bool) : QL_Set(true) {}
QL_INTEGERSET::QL_INTEGERSET() : QL_Set(false) {}

// Component list ----------------------------------------------------------------

namespace {
thread_local std::vector<QL_COMPONENTLISTNAME*> g_propertyCalls;
}

QL_COMPONENTLISTNAME::QL_COMPONENTLISTNAME() : QL_VarParam(RQValue::Text) { SetDefault(RQValue("Default")); }

QL_STRINGSET& QL_COMPONENTLISTNAME::operator*() { return QL_Session::Get().ComponentList(String()); }

namespace {
// Hands the bracketing list to the property core: the routines read the
// current component list from there, never from their arguments.
void SelectInPropertyCore(QL_COMPONENTLISTNAME* list) {
  if (!list) {
    propcore::Context::Instance().Clear();
    return;
  }
  const auto& names = (**list).fv().Strings();
  propcore::Context::Instance().Select(names);
}
}  // namespace

void QL_COMPONENTLISTNAME::BeginPropertiesCall() {
  g_propertyCalls.push_back(this);
  SelectInPropertyCore(this);
}

void QL_COMPONENTLISTNAME::EndPropertiesCall() {
  if (!g_propertyCalls.empty()) g_propertyCalls.pop_back();
  SelectInPropertyCore(Current());
}

QL_COMPONENTLISTNAME* QL_COMPONENTLISTNAME::Current() {
  return g_propertyCalls.empty() ? nullptr : g_propertyCalls.back();
}

// Iterators -------------------------------------------------------------------------

QL_SetIter::QL_SetIter(const RQValue& set) : set_(set) {}

bool QL_SetIter::Next() {
  if (pos_ < set_.SetSize()) ++pos_;
  return pos_ < set_.SetSize();
}

int QL_SetIter::Integer() const {
  if (pos_ < 0 || pos_ >= set_.SetSize()) return 0;
  if (set_.kind() == RQValue::IntSet) return set_.Ints()[pos_];
  return std::atoi(set_.Strings()[pos_].c_str());
}

const char* QL_SetIter::String() const {
  if (pos_ < 0 || pos_ >= set_.SetSize()) return "";
  if (set_.kind() == RQValue::StrSet) return set_.Strings()[pos_].c_str();
  static thread_local std::string buf;
  buf = std::to_string(set_.Ints()[pos_]);
  return buf.c_str();
}

std::string QL_SetIter::Describe() const { return set_.kind() == RQValue::StrSet ? String() : std::to_string(Integer()); }
