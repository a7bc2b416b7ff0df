#include "fixed_names.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>

const char* QL_NumberedName(const char* prefix, int n) {
  static std::mutex guard;
  static std::map<std::pair<std::string, int>, std::string> names;
  std::lock_guard<std::mutex> lock(guard);
  auto [it, added] = names.try_emplace({prefix, n});
  if (added) it->second = prefix + std::to_string(n);
  return it->second.c_str();
}
