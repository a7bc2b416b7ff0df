// The DORNAVEL library as the host sees it: loaded from the build's own
// library directory (never from a user-given path), reached only through its
// exports.
#pragma once

#include <string>
#include <vector>

#include "platform/framework/qlnexp.h"

class DornavelLibrary {
 public:
  // Loads libDORNAVEL.so from the library directory next to the running program.
  DornavelLibrary();
  // Loads the library at a path the program itself decides (the tests load
  // copies of the built library).
  explicit DornavelLibrary(std::string path);
  ~DornavelLibrary();
  DornavelLibrary(const DornavelLibrary&) = delete;
  DornavelLibrary& operator=(const DornavelLibrary&) = delete;

  bool ok() const { return handle_ != nullptr; }
  const std::string& error() const { return error_; }
  const std::string& path() const { return path_; }
  // Every symbol the loaded library defines (for the tests).
  const std::vector<std::string>& exports() const { return exports_; }

  // The exported type names (from the Factory exports), sorted; the top model
  // exports a plain Factory and is listed as DORNAVEL.
  std::vector<std::string> Types() const;
  // A new instance of the type through its factory, or null (unknown type or no storage).
  QL_ModelType* Create(const std::string& type) const;
  // The per-type data exports, or null.
  const int32_t* Compatibility(const std::string& type) const;
  const int32_t* JacData(const std::string& type) const;

 private:
  void* Symbol(const std::string& name) const;
  std::string Export(const std::string& type, const char* prefix, const char* suffix) const;
  void* handle_ = nullptr;
  std::string path_;
  std::string error_;
  std::vector<std::string> exports_;
};

// The directory of the running program's own libraries (bin/../lib).
std::string HostLibraryDirectory();
