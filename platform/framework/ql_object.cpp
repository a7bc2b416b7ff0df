#include "ql_object.h"

#include <cctype>
#include <cmath>

#include "ql_session.h"

QL_PtrVectorObject::~QL_PtrVectorObject() = default;

long QL_PtrVectorObject::Release() {
  long n = --refs_;
  if (n == 0) delete this;
  return n;
}

void* QL_PtrVectorObject::operator new(size_t size) {
  void* p = MyAllocate(size);
  if (!p) throw std::bad_alloc();
  return p;
}

void QL_PtrVectorObject::operator delete(void* p) noexcept { MyFree(p); }

std::string QL_Containable::Path() const {
  std::string path = name_;
  for (const QL_Containable* o = owner_; o; o = o->owner_) {
    if (o->name_.empty()) break;
    if (!path.empty() && path[0] == '[')
      path = o->name_ + path;
    else
      path = o->name_ + "." + path;
  }
  return path;
}

const QL_PropertyEntry* QL_Containable::FindEntry(const char* name) const {
  auto it = index_.find(QL_Upper(name));
  return it == index_.end() ? nullptr : &properties_[it->second];
}

void QL_Containable::SetPlacement(QL_Containable* owner, std::string name) {
  owner_ = owner;
  name_ = std::move(name);
}

void QL_Containable::Register(QL_Containable* owner, const char* name, const char* desc, QL_Direction dir,
                              bool flag, QL_PropertyKind kind, const char* sibling) {
  QL_Containable* target = owner ? owner : this;
  if (target != this) {
    owner_ = target;
    name_ = name ? name : "";
  }
  description_ = desc;
  direction_ = dir;
  registered_ = true;
  QL_PropertyEntry e;
  e.name = name ? name : "";
  e.member = this;
  e.description = desc;
  e.direction = dir;
  e.flag = flag;
  e.kind = kind;
  e.sibling = sibling ? sibling : "";
  target->index_[QL_Upper(name)] = target->properties_.size();
  target->properties_.push_back(std::move(e));
  auto& s = QL_Session::Get();
  s.Touch();
  if (s.logging()) {
    static const char* kKinds[] = {"own", "external", "global", "globalstructure"};
    std::string line = "register " + target->Path() + (target->Path().empty() ? "" : ".") + (name ? name : "") +
                       " kind=" + kKinds[static_cast<int>(kind)] + " dir=" + std::to_string(dir) +
                       " desc=" + (desc ? std::string("\"") + desc + "\"" : std::string("none"));
    if (sibling) line += std::string(" sibling=") + sibling;
    if (flag) line += " flag";
    s.Log(line);
  }
}

bool QL_VarParamProp::Accepts(const RQValue& v) {
  if (declared_ != RQValue::Real) return true;
  switch (v.kind()) {
    case RQValue::Real:
    case RQValue::Int: return std::isfinite(v.AsReal());
    default: return true;
  }
}

QL_AssignStatus QL_VarParamProp::AssignStamped(const QL_Value* v, bool log) {
  if (!v) return QL_AssignRejected;
  auto& s = QL_Session::Get();
  // A start value computed from others can come out infinite or not a number
  // (a quotient by a zero area or density); such a value is never stored.
  if (v->value().kind() == RQValue::Real && !std::isfinite(v->value().AsReal())) {
    if (log && s.logging()) s.Log("assign " + Describe() + " = " + v->value().ToString() + " refused: not finite");
    return QL_AssignRejected;
  }
  bool outranked = source_ == User || (source_ == Generated && v->a() < a_);
  bool rejected = !outranked && !Accepts(v->value());
  if (log && s.logging())
    s.Log("assign " + Describe() + " = " + v->value().ToString() + " (b=" + std::to_string(v->b()) +
          " a=" + std::to_string(v->a()) + " k=" + std::to_string(v->k()) + ")" + (outranked ? " outranked" : "") +
          (rejected ? " rejected" : ""));
  if (outranked) return QL_AssignOutranked;
  if (rejected) return QL_AssignRejected;
  source_ = Generated;
  b_ = v->b();
  a_ = v->a();
  k_ = v->k();
  Store(v->value());
  return QL_AssignDone;
}

QL_AssignStatus QL_VarParamProp::AssignUser(const RQValue& v) {
  if (!Accepts(v)) return QL_AssignRejected;
  source_ = User;
  b_ = a_ = 0;
  k_ = 0;
  Store(v);
  return QL_AssignDone;
}

void QL_VarParamProp::SetDefault(const RQValue& v) {
  source_ = FromDefault;
  Store(v);
}

void QL_VarParamProp::SetCurrentValue(double x) {
  if (declared_ == RQValue::Int)
    value_ = RQValue(static_cast<int>(x));
  else
    value_ = RQValue(x);
}

void QL_VarParamProp::Store(const RQValue& v) {
  switch (declared_) {
    case RQValue::Real: value_ = RQValue(v.AsReal()); break;
    case RQValue::Int: value_ = RQValue(static_cast<int>(v.AsInteger())); break;
    case RQValue::Bool: value_ = RQValue(v.AsBool()); break;
    case RQValue::Spec: value_ = RQValue(static_cast<QL_SpecType>(v.AsInteger())); break;
    case RQValue::Text: value_ = v.kind() == RQValue::Text ? v : RQValue(v.ToString()); break;
    case RQValue::IntSet:
    case RQValue::StrSet: value_ = QL_SetValue(v); break;
    case RQValue::Empty: value_ = v; break;
  }
  OnValueChanged();
}

QL_Type* QL_Type::AddProperty(QL_Containable* owner, const char* name, const char* desc, QL_Direction dir,
                              bool flag) {
  Register(owner, name, desc, dir, flag, QL_PropertyKind::Own, nullptr);
  return this;
}

QL_Type* QL_Type::AddProperty(QL_Containable* owner, const char* name, const char* desc, const char* sibling,
                              QL_Direction dir, bool flag) {
  Register(owner, name, desc, dir, flag, QL_PropertyKind::Own, sibling);
  return this;
}

void QL_Type::HostPortType(QL_HostPortType t) {
  hostPortType_ = t;
  hostPortTypeSet_ = true;
  auto& s = QL_Session::Get();
  if (s.logging()) s.Log("hostporttype " + Path() + " " + std::to_string(t));
}

void QL_Type::UnsetIsToBeExported() {
  exported_ = false;
  auto& s = QL_Session::Get();
  if (s.logging()) s.Log("unexport " + Path());
}
