// Framework allocator. Every object the library or the host creates comes from
// MyAllocate and returns to MyFree, so either side may release what the other made.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

void* MyAllocate(size_t size);
void MyFree(void* block);

// Counters and failure injection, for the host's diagnostics and for tests.
struct QL_AllocStats {
  int64_t allocations = 0;
  int64_t frees = 0;
  int64_t live = 0;
};
QL_AllocStats QL_GetAllocStats();
// The next `count` allocations made through ql_new fail (return null).
void QL_FailNextAllocations(int count);

// Allocation that may fail without throwing: storage from MyAllocate, null when
// there is none (nothing is constructed then), and the storage returned to the
// allocator if the constructor throws.
bool QL_ConsumeInjectedFailure();

template <class T, class... Args>
T* ql_new(Args&&... args) {
  if (QL_ConsumeInjectedFailure()) return nullptr;
  void* p = MyAllocate(sizeof(T));
  if (!p) return nullptr;
  try {
    return ::new (p) T(std::forward<Args>(args)...);
  } catch (...) {
    MyFree(p);
    throw;
  }
}
