// Where the host gets its types from: the loaded DORNAVEL library in the
// program, a table of in-process types in the tests. The host never loads a
// library from a path the user gives.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/library.h"

class TypeSource {
 public:
  virtual ~TypeSource() = default;
  // The type names, sorted.
  virtual std::vector<std::string> Types() const = 0;
  // A new instance with one reference for the caller, or null when there is
  // no such type (names compare without regard to case).
  virtual QL_ModelType* Create(const std::string& type) const = 0;
};

// The types the DORNAVEL library exports.
class LibraryTypeSource : public TypeSource {
 public:
  explicit LibraryTypeSource(const DornavelLibrary& lib) : lib_(lib) {}
  std::vector<std::string> Types() const override { return lib_.Types(); }
  QL_ModelType* Create(const std::string& type) const override { return lib_.Create(type); }

 private:
  const DornavelLibrary& lib_;
};

// Types given as factories, keyed by name.
class TableTypeSource : public TypeSource {
 public:
  using Factory = std::function<QL_ModelType*()>;
  void Add(const std::string& name, Factory f);
  std::vector<std::string> Types() const override;
  QL_ModelType* Create(const std::string& type) const override;

 private:
  std::map<std::string, Factory> factories_;
};
