// The solid-solubility configuration of a component list, by name: a
// dissolved component precipitates as its crystal, the component named after
// it with the suffix "(S)" ("NACL" and "NACL(S)"), when the list holds both.
#pragma once

#include <algorithm>
#include <span>
#include <string>

#include "platform/routines/common/routine_call.h"

namespace tolmex {

// The position in names of the crystal that component i precipitates as, or -1.
inline int PrecipitatedSolid(std::span<const std::string> names, size_t i) {
  const std::string crystal = names[i] + "(S)";
  auto it = std::find_if(names.begin(), names.end(),
                         [&](const std::string& name) { return routines::SameText(name, crystal); });
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

}  // namespace tolmex
