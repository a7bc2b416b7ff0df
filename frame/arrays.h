// The array family QL_ARRAY_<K><T, U>: K names the index kind of each
// dimension (I integer, S string); T is the element class the array creates and
// U the class its typed lookup returns (the same except for arrays of
// global-structure references, whose lookup returns the structure named).
#pragma once

#include <string>
#include <type_traits>

#include "../platform/system/tamberlib.h"

// One new element: complete, with no parent and no reference taken. Types
// that take a parent get (true, null); variables and parameters get the full
// flag alone; global-structure references get no argument.
template <class T>
QL_Type* QL_NewElement() {
  if constexpr (std::is_constructible_v<T, bool, QL_Container*>)
    return ql_new<T>(true, nullptr);
  else if constexpr (std::is_constructible_v<T, bool>)
    return ql_new<T>(true);
  else
    return ql_new<T>();
}

template <class T, class U>
U& QL_TypedElement(QL_Type* e) {
  if constexpr (std::is_same_v<T, U>)
    return static_cast<U&>(*e);
  else
    return *static_cast<T&>(*e);  // a reference element: the structure it names
}

// TryFind gives the element for the keys, or null where it does not exist (yet):
// for statements that skip an element the host's later rounds will create.
#define QL_ARRAY_COMMON(NAME, DIMS)                                              \
  QL_Type* NewElement() override { return QL_NewElement<T>(); }                 \
  NAME& operator*() { return *this; }                                           \
  template <class... K>                                                         \
  U* TryFind(K... k) {                                                          \
    static_assert(sizeof...(K) == DIMS, "one key per dimension");              \
    QL_Key keys[] = {QL_Key(k)...};                                             \
    QL_Type* e = TryFindKeys(keys, DIMS);                                       \
    return e ? &QL_TypedElement<T, U>(e) : nullptr;                             \
  }

template <class T, class U = T>
class QL_ARRAY_I : public QL_BASE_I {
 public:
  QL_ARRAY_COMMON(QL_ARRAY_I, 1)
  U& Find(int k) { return QL_TypedElement<T, U>(QL_BASE_I::Find(k)); }
};

template <class T, class U = T>
class QL_ARRAY_S : public QL_BASE_S {
 public:
  QL_ARRAY_COMMON(QL_ARRAY_S, 1)
  U& Find(const char* k) { return QL_TypedElement<T, U>(QL_BASE_S::Find(k)); }
  U& Find(const std::string& k) { return Find(k.c_str()); }
};

template <class T, class U = T>
class QL_ARRAY_II : public QL_BASE_II {
 public:
  QL_ARRAY_COMMON(QL_ARRAY_II, 2)
  U& Find(int a, int b) { return QL_TypedElement<T, U>(QL_BASE_II::Find(a, b)); }
};

template <class T, class U = T>
class QL_ARRAY_IS : public QL_BASE_IS {
 public:
  QL_ARRAY_COMMON(QL_ARRAY_IS, 2)
  U& Find(int a, const char* b) { return QL_TypedElement<T, U>(QL_BASE_IS::Find(a, b)); }
};

template <class T, class U = T>
class QL_ARRAY_SI : public QL_BASE_SI {
 public:
  QL_ARRAY_COMMON(QL_ARRAY_SI, 2)
  U& Find(const char* a, int b) { return QL_TypedElement<T, U>(QL_BASE_SI::Find(a, b)); }
};

template <class T, class U = T>
class QL_ARRAY_SS : public QL_BASE_SS {
 public:
  QL_ARRAY_COMMON(QL_ARRAY_SS, 2)
  U& Find(const char* a, const char* b) { return QL_TypedElement<T, U>(QL_BASE_SS::Find(a, b)); }
};

template <class T, class U = T>
class QL_ARRAY_SIS : public QL_BASE_SIS {
 public:
  QL_ARRAY_COMMON(QL_ARRAY_SIS, 3)
  U& Find(const char* a, int b, const char* c) { return QL_TypedElement<T, U>(QL_BASE_SIS::Find(a, b, c)); }
};

#undef QL_ARRAY_COMMON

// A port taking any number of connections: one P per connection, held in the
// CONNECTION array over the connection names.
template <class P>
class QL_MULTIPORT : public QL_MULTIPORT_BaseType {
 public:
  QL_MULTIPORT() {
    CONNECTION.AddProperty(this, "CONNECTION", "Active Multiport connections", QL_DirNone, false);
    CONNECTION.SetDim(m_ConnectionNames);
  }

  int PortCount(bool) const override { return CONNECTION.PortCount(false) + 1; }

  QL_Type* GetPort(int& index, bool) override {
    --index;
    if (index < 0) return this;
    return CONNECTION.GetPort(index, false);
  }

  QL_PortType* CreateConnectionPort(const char* name, unsigned context) override {
    CONNECTION.SetDirection(Direction());
    if (IsToBeExported())
      CONNECTION.HostPortType(QL_PortType::HostPortType());
    else
      CONNECTION.UnsetIsToBeExported();
    QL_StrSetValue names(m_ConnectionNames.fv());
    names += name;
    QL_Value v(names, context);
    m_ConnectionNames.Assign(&v);
    return &CONNECTION.Find(name);
  }

  QL_PortType* FindConnectionPort(const char* name) override { return &CONNECTION.Find(name); }
  void DumpStructure() override { QL_PortType::DumpStructure(); }
  QL_MULTIPORT& operator*() { return *this; }

  QL_ARRAY_S<P, P> CONNECTION;
};
