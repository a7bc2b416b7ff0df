// Per-type exports. One line per type, QL_EXPORT_TYPE(POTZW), gives its four
// exports: POTZWFactory, POTZWPropertyInfo, _CompatibilityPOTZW and
// _JacDataPOTZW. The top model uses QL_EXPORT_TOP_TYPE for the plain names.
#pragma once

#include <cstdint>

#include "../platform/framework/qlnexp.h"

// The per-type record the host reads: 22, then 22 values in -128..127, then 32
// values in 0..255. The values are derived from the type name, so every build
// gives the same record.
struct QL_JacData {
  int32_t words[55];
};

constexpr QL_JacData QL_MakeJacData(const char* name) {
  uint32_t h = 2166136261u;
  for (const char* p = name; *p; ++p) h = (h ^ static_cast<unsigned char>(*p)) * 16777619u;
  QL_JacData d{};
  d.words[0] = 22;
  for (int n = 1; n < 55; ++n) {
    h ^= h << 13;
    h ^= h >> 17;
    h ^= h << 5;
    d.words[n] = n <= 22 ? static_cast<int32_t>(h % 256) - 128 : static_cast<int32_t>(h % 256);
  }
  return d;
}

// Creates an instance: storage from the framework allocator, null with nothing
// constructed when there is none; full flag set, no parent; one reference for the caller.
template <class T>
QL_ModelType* QL_MakeInstance() {
  T* t = ql_new<T>(true, nullptr);
  if (!t) return nullptr;
  t->AddRef();
  return t;
}

#define QL_EXPORT_API extern "C" __attribute__((visibility("default")))

#define QL_EXPORT_NAMED(CLASS, FACTORY, INFO, COMPAT, JAC, NAME)                 \
  QL_EXPORT_API QL_ModelType* FACTORY() { return QL_MakeInstance<CLASS>(); }   \
  QL_EXPORT_API void* INFO() {                                                 \
    static uint64_t slot = 0;                                                  \
    return &slot;                                                              \
  }                                                                            \
  QL_EXPORT_API const int32_t COMPAT = 6;                                      \
  QL_EXPORT_API const QL_JacData JAC = QL_MakeJacData(NAME);

#define QL_EXPORT_TYPE(NAME) \
  QL_EXPORT_NAMED(QL_##NAME, NAME##Factory, NAME##PropertyInfo, _Compatibility##NAME, _JacData##NAME, #NAME)

#define QL_EXPORT_TOP_TYPE(NAME) \
  QL_EXPORT_NAMED(QL_##NAME, Factory, PropertyInfo, _Compatibility, _JacData, #NAME)
