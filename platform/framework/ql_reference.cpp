#include "ql_reference.h"

#include <cstring>

#include "ql_session.h"

namespace {
bool Matches(QL_Type* t, const char* id) {
  return t && (std::strcmp(t->ContainerId(), id) == 0 || t->ContainerDerivesFrom(id));
}

QL_Type* Resolve(const QL_PropertyEntry& e) {
  switch (e.kind) {
    case QL_PropertyKind::External: return static_cast<QL_ExternalBase*>(e.member)->ExternalLink();
    case QL_PropertyKind::Global: return static_cast<QL_GlobalBase*>(e.member)->GlobalLink();
    default: return dynamic_cast<QL_Type*>(e.member);
  }
}

std::string Where(const QL_Containable& c) { return c.Path().empty() ? "<top>" : c.Path(); }
}  // namespace

QL_ExternalBase* QL_ExternalBase::AddProperty(QL_Containable* owner, const char* name, const char* desc,
                                              QL_Direction dir, bool flag) {
  Register(owner, name, desc, dir, flag, QL_PropertyKind::External, nullptr);
  return this;
}

QL_Type* QL_ExternalBase::ExternalLink() {
  if (QL_Type* t = TryExternalLink()) return t;
  QL_Fail("external reference " + Where(*this) + " is not bound: no enclosing model has a property " + Name() +
          " of kind " + TargetContainerId());
}

QL_Type* QL_ExternalBase::TryExternalLink() {
  if (bound_) return bound_;
  auto& s = QL_Session::Get();
  if (cached_ && cachedGeneration_ == s.generation()) return cached_;
  const char* id = TargetContainerId();
  QL_Containable* holder = Owner();
  for (QL_Containable* c = holder ? holder->Owner() : nullptr; c; c = c->Owner()) {
    const QL_PropertyEntry* e = c->FindEntry(Name().c_str());
    if (!e) continue;
    QL_Type* t = Resolve(*e);
    if (Matches(t, id)) {
      cached_ = t;
      cachedGeneration_ = s.generation();
      return t;
    }
  }
  return nullptr;
}

QL_GlobalBase* QL_GlobalBase::AddProperty(QL_Containable* owner, const char* name, const char* desc,
                                          QL_Direction dir, bool flag) {
  Register(owner, name, desc, dir, flag, QL_PropertyKind::Global, nullptr);
  return this;
}

QL_Type* QL_GlobalBase::GlobalLink() {
  if (Name().empty()) QL_Fail("a global reference was used before it was registered");
  auto& s = QL_Session::Get();
  QL_Type* t = s.FindGlobal(Name().c_str());
  if (!t) {
    t = NewGlobalObject();
    if (!t) QL_Fail("no storage for the flowsheet global " + Name());
    s.AddGlobal(Name().c_str(), t);
  }
  return t;
}

QL_GlobalStructureRefBase* QL_GlobalStructureRefBase::AddProperty(QL_Containable* owner, const char* name,
                                                                  const char* desc, QL_Direction dir, bool flag) {
  Register(owner, name, desc, dir, flag, QL_PropertyKind::GlobalStructureRef, nullptr);
  return this;
}

QL_Type* QL_GlobalStructureRefBase::Dereference() {
  std::string name = String();
  if (name.empty()) QL_Fail("global-structure reference " + Where(*this) + " names no structure");
  auto& s = QL_Session::Get();
  QL_Type* t = s.FindStructure(name.c_str());
  if (!t) {
    t = NewStructure();
    if (!t) QL_Fail("no storage for the structure " + name + " named by " + Where(*this));
    s.AddStructure(name.c_str(), t);
  }
  if (!IsReferencedType(t))
    QL_Fail("structure " + name + " named by " + Where(*this) + " is a " +
            (t->QL_DefaultDESCRIPTION() ? t->QL_DefaultDESCRIPTION() : "structure") + ", not of the referenced type");
  if (auto* st = dynamic_cast<QL_StructureType*>(t)) {
    st->SetDereferencer(this);
    st->name_ = name;
  }
  return t;
}
