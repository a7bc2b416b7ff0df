#include "ql_alloc.h"

#include <atomic>
#include <cstdlib>

namespace {
std::atomic<int64_t> g_allocations{0};
std::atomic<int64_t> g_frees{0};
std::atomic<int> g_failNext{0};
}  // namespace

void* MyAllocate(size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (p) ++g_allocations;
  return p;
}

void MyFree(void* block) {
  if (!block) return;
  ++g_frees;
  std::free(block);
}

QL_AllocStats QL_GetAllocStats() {
  QL_AllocStats s;
  s.allocations = g_allocations.load();
  s.frees = g_frees.load();
  s.live = s.allocations - s.frees;
  return s;
}

void QL_FailNextAllocations(int count) { g_failNext = count; }

bool QL_ConsumeInjectedFailure() {
  int n = g_failNext.load();
  while (n > 0) {
    if (g_failNext.compare_exchange_weak(n, n - 1)) return true;
  }
  return false;
}
