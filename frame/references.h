// References to properties that live elsewhere: a property of the same name in
// an enclosing model (QL_External), a flowsheet global (QL_Global) and a string
// parameter naming a structure instance (QL_GLOBALSTRUCTUREREFNAME). Each
// dereference asks the framework again; nothing is cached here.
#pragma once

#include <type_traits>

#include "arrays.h"

// The text by which the framework identifies the kind of T.
template <class T>
const char* QL_TargetIdOf() {
  if constexpr (std::is_base_of_v<QL_Matrix, T>)
    return QL_Matrix::QL_ContainerId;
  else if constexpr (std::is_base_of_v<QL_REALVARIABLE, T>)
    return QL_REALVARIABLE::QL_ContainerId;
  else if constexpr (std::is_base_of_v<QL_REALPARAMETER, T>)
    return QL_REALPARAMETER::QL_ContainerId;
  else if constexpr (std::is_base_of_v<QL_COMPONENTLISTNAME, T>)
    return QL_COMPONENTLISTNAME::QL_ContainerId;
  else if constexpr (std::is_base_of_v<QL_STRINGPARAMETER, T>)
    return QL_STRINGPARAMETER::QL_ContainerId;
  else if constexpr (std::is_base_of_v<QL_INTEGERPARAMETER, T>)
    return QL_INTEGERPARAMETER::QL_ContainerId;
  else
    return T::IdentityText();
}

template <class T>
class QL_External : public QL_ExternalBase {
 public:
  T& operator*() { return *static_cast<T*>(ExternalLink()); }
  const char* TargetContainerId() const override { return QL_TargetIdOf<T>(); }
  QL_Type* NewTargetObject() override { return QL_NewElement<T>(); }
  // The property, or null when the instance has no enclosing one (created alone).
  T* TryGet() { return static_cast<T*>(TryExternalLink()); }
};

template <class T>
class QL_Global : public QL_GlobalBase {
 public:
  T& operator*() { return *static_cast<T*>(GlobalLink()); }
  QL_Type* NewGlobalObject() override { return QL_NewElement<T>(); }
};

// Created is the class of the instance made when the flowsheet has none of the
// name yet: T itself, or a type derived from T when a reference typed with a
// base structure must name the complete one that other references, typed with
// the derived class, name too. Either reference may then be followed first.
template <class T, class Created = T>
class QL_GLOBALSTRUCTUREREFNAME : public QL_GlobalStructureRefBase {
  static_assert(std::is_base_of_v<T, Created>, "the created structure must be a T");

 public:
  T& operator*() { return *static_cast<T*>(Dereference()); }
  QL_Type* NewStructure() override { return ql_new<Created>(true, nullptr); }
  bool IsReferencedType(QL_Type* candidate) override {
    return candidate->ContainerDerivesFrom(T::IdentityText());
  }
};
