#include "type_source.h"

#include <strings.h>

void TableTypeSource::Add(const std::string& name, Factory f) { factories_[name] = std::move(f); }

std::vector<std::string> TableTypeSource::Types() const {
  std::vector<std::string> out;
  for (const auto& [name, f] : factories_) out.push_back(name);
  return out;
}

QL_ModelType* TableTypeSource::Create(const std::string& type) const {
  for (const auto& [name, f] : factories_)
    if (strcasecmp(name.c_str(), type.c_str()) == 0) return f();
  return nullptr;
}
