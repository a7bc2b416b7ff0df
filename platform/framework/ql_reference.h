// Reference bases: a property of the enclosing model (external), a flowsheet
// global, and a string parameter naming a structure instance.
#pragma once

#include <type_traits>

#include "ql_alloc.h"
#include "ql_matrix.h"

class QL_ExternalBase : public QL_Containable {
 public:
  QL_ExternalBase() = default;
  QL_ExternalBase* AddProperty(QL_Containable* owner, const char* name, const char* desc, QL_Direction dir,
                               bool flag);
  // The property of the same name in the nearest enclosing container whose kind
  // matches TargetContainerId; a fatal error naming the reference when there is none.
  QL_Type* ExternalLink();
  // The same property, or null when no enclosing model has it (an instance
  // created alone).
  QL_Type* TryExternalLink();
  virtual const char* TargetContainerId() const = 0;
  // A new object of the reference's class with that class's defaults, with no
  // owner and no reference taken; null when there is no storage. The host
  // makes the flowsheet property a root instance binds to with it.
  virtual QL_Type* NewTargetObject() = 0;
  // Binds the reference directly (a root instance's flowsheet property, tests).
  void Bind(QL_Type* target) { bound_ = target; }
  bool IsBound() const { return bound_ != nullptr; }

 private:
  QL_Type* bound_ = nullptr;
  QL_Type* cached_ = nullptr;
  unsigned long cachedGeneration_ = 0;
};

class QL_GlobalBase : public QL_Containable {
 public:
  QL_GlobalBase() = default;
  QL_GlobalBase* AddProperty(QL_Containable* owner, const char* name, const char* desc, QL_Direction dir,
                             bool flag);
  // The flowsheet global of this name, created with NewGlobalObject on first use.
  QL_Type* GlobalLink();
  virtual QL_Type* NewGlobalObject() = 0;
};

class QL_GlobalStructureRefBase : public QL_STRINGPARAMETER {
 public:
  QL_GlobalStructureRefBase() : QL_STRINGPARAMETER(true) {}
  QL_GlobalStructureRefBase* AddProperty(QL_Containable* owner, const char* name, const char* desc,
                                         QL_Direction dir, bool flag);
  // The structure instance named by this parameter's text, created with
  // NewStructure when the flowsheet has none of that name yet.
  QL_Type* Dereference();
  virtual QL_Type* NewStructure() = 0;
  virtual bool IsReferencedType(QL_Type* candidate) = 0;
};

// The framework supplies the external references to its own classes; the
// library defines the primary template for its types.
template <class T>
class QL_External;

template <class T>
QL_Type* QL_NewFrameworkObject() {
  if constexpr (std::is_constructible_v<T, bool>)
    return ql_new<T>(true);
  else
    return ql_new<T>();
}

#define QL_FRAMEWORK_EXTERNAL(T)                                                    \
  template <>                                                                       \
  class QL_External<T> : public QL_ExternalBase {                                   \
   public:                                                                          \
    T& operator*() { return *static_cast<T*>(ExternalLink()); }                     \
    const char* TargetContainerId() const override { return T::QL_ContainerId; } \
    QL_Type* NewTargetObject() override { return QL_NewFrameworkObject<T>(); }      \
    T* TryGet() { return static_cast<T*>(TryExternalLink()); }                      \
  };

QL_FRAMEWORK_EXTERNAL(QL_STRINGPARAMETER)
QL_FRAMEWORK_EXTERNAL(QL_INTEGERPARAMETER)
QL_FRAMEWORK_EXTERNAL(QL_LOGICALPARAMETER)
QL_FRAMEWORK_EXTERNAL(QL_REALPARAMETER)
QL_FRAMEWORK_EXTERNAL(QL_REALVARIABLE)
QL_FRAMEWORK_EXTERNAL(QL_INTEGERSET)
QL_FRAMEWORK_EXTERNAL(QL_STRINGSET)
QL_FRAMEWORK_EXTERNAL(QL_COMPONENTLISTNAME)
#undef QL_FRAMEWORK_EXTERNAL
