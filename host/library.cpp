#include "library.h"

#include <dlfcn.h>
#include <elf.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {
const char* kTop = "DORNAVEL";

// The names of the dynamic symbols a shared object defines, read from its ELF
// dynamic symbol table.
std::vector<std::string> DefinedDynamicSymbols(const std::string& path) {
  std::vector<std::string> out;
  std::ifstream f(path, std::ios::binary);
  std::vector<char> data((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (data.size() < sizeof(Elf64_Ehdr)) return out;
  auto* eh = reinterpret_cast<const Elf64_Ehdr*>(data.data());
  if (std::memcmp(eh->e_ident, ELFMAG, SELFMAG) != 0 || eh->e_ident[EI_CLASS] != ELFCLASS64) return out;
  if (eh->e_shoff + static_cast<size_t>(eh->e_shnum) * sizeof(Elf64_Shdr) > data.size()) return out;
  auto* sh = reinterpret_cast<const Elf64_Shdr*>(data.data() + eh->e_shoff);
  for (int n = 0; n < eh->e_shnum; ++n) {
    if (sh[n].sh_type != SHT_DYNSYM || sh[n].sh_link >= eh->e_shnum) continue;
    const Elf64_Shdr& strs = sh[sh[n].sh_link];
    if (sh[n].sh_offset + sh[n].sh_size > data.size() || strs.sh_offset + strs.sh_size > data.size()) continue;
    auto* syms = reinterpret_cast<const Elf64_Sym*>(data.data() + sh[n].sh_offset);
    size_t count = sh[n].sh_size / sizeof(Elf64_Sym);
    for (size_t k = 0; k < count; ++k) {
      if (syms[k].st_shndx == SHN_UNDEF || syms[k].st_name >= strs.sh_size) continue;
      out.emplace_back(data.data() + strs.sh_offset + syms[k].st_name);
    }
  }
  return out;
}
}  // namespace

std::string HostLibraryDirectory() {
  char buf[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "lib";
  std::string exe(buf, static_cast<size_t>(n));
  std::string bin = exe.substr(0, exe.rfind('/'));
  return bin.substr(0, bin.rfind('/')) + "/lib";
}

DornavelLibrary::DornavelLibrary() : path_(HostLibraryDirectory() + "/libDORNAVEL.so") {
  handle_ = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* e = dlerror();
    error_ = "cannot load the library " + path_ + (e ? std::string(": ") + e : std::string());
    return;
  }
  exports_ = DefinedDynamicSymbols(path_);
}

DornavelLibrary::~DornavelLibrary() {
  if (handle_) dlclose(handle_);
}

void* DornavelLibrary::Symbol(const std::string& name) const { return handle_ ? dlsym(handle_, name.c_str()) : nullptr; }

std::vector<std::string> DornavelLibrary::Types() const {
  std::vector<std::string> out;
  const std::string suffix = "Factory";
  for (const auto& s : exports_) {
    if (s == suffix) {
      out.push_back(kTop);
    } else if (s.size() > suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0) {
      std::string type = s.substr(0, s.size() - suffix.size());
      // Only names with their companion export are types.
      if (std::find(exports_.begin(), exports_.end(), "_Compatibility" + type) != exports_.end()) out.push_back(type);
    }
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

std::string DornavelLibrary::Export(const std::string& type, const char* prefix, const char* suffix) const {
  bool top = strcasecmp(type.c_str(), kTop) == 0;
  for (const auto& t : Types())
    if (strcasecmp(t.c_str(), type.c_str()) == 0) return std::string(prefix) + (top ? "" : t) + suffix;
  return "";
}

QL_ModelType* DornavelLibrary::Create(const std::string& type) const {
  std::string name = Export(type, "", "Factory");
  if (name.empty()) return nullptr;
  auto factory = reinterpret_cast<QL_ModelType* (*)()>(Symbol(name));
  return factory ? factory() : nullptr;
}

const int32_t* DornavelLibrary::Compatibility(const std::string& type) const {
  std::string name = Export(type, "_Compatibility", "");
  return name.empty() ? nullptr : static_cast<const int32_t*>(Symbol(name));
}

const int32_t* DornavelLibrary::JacData(const std::string& type) const {
  std::string name = Export(type, "_JacData", "");
  return name.empty() ? nullptr : static_cast<const int32_t*>(Symbol(name));
}
