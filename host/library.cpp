#include "library.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace {
const char* kTop = "DORNAVEL";

// An address the dynamic section gives: already relocated by the loader on
// most targets, an offset from the load address on the rest.
template <class T>
const T* Address(const link_map& lm, ElfW(Addr) value) {
  ElfW(Addr) base = lm.l_addr;
  return reinterpret_cast<const T*>(value < base ? base + value : value);
}

// The number of entries of the dynamic symbol table, from the hash table the
// loader itself looks symbols up with.
size_t SymbolCount(const ElfW(Word)* sysv, const uint32_t* gnu) {
  if (sysv) return sysv[1];  // nchain
  if (!gnu) return 0;
  uint32_t nbuckets = gnu[0], symoffset = gnu[1], bloomSize = gnu[2];
  const uint32_t* buckets = gnu + 4 + bloomSize * (sizeof(ElfW(Addr)) / sizeof(uint32_t));
  const uint32_t* chain = buckets + nbuckets;
  uint32_t last = 0;
  for (uint32_t b = 0; b < nbuckets; ++b) last = std::max(last, buckets[b]);
  if (last < symoffset) return symoffset;
  while ((chain[last - symoffset] & 1u) == 0) ++last;
  return last + 1;
}

// The names of the symbols a loaded object defines, read from its dynamic
// section in memory, which the loader has already checked while loading it.
std::vector<std::string> DefinedDynamicSymbols(void* handle) {
  std::vector<std::string> out;
  link_map* lm = nullptr;
  if (dlinfo(handle, RTLD_DI_LINKMAP, &lm) != 0 || !lm || !lm->l_ld) return out;
  const ElfW(Sym)* symbols = nullptr;
  const char* strings = nullptr;
  size_t stringSize = 0;
  const ElfW(Word)* sysv = nullptr;
  const uint32_t* gnu = nullptr;
  for (const ElfW(Dyn)* d = lm->l_ld; d->d_tag != DT_NULL; ++d) {
    switch (d->d_tag) {
      case DT_SYMTAB: symbols = Address<ElfW(Sym)>(*lm, d->d_un.d_ptr); break;
      case DT_STRTAB: strings = Address<char>(*lm, d->d_un.d_ptr); break;
      case DT_STRSZ: stringSize = d->d_un.d_val; break;
      case DT_HASH: sysv = Address<ElfW(Word)>(*lm, d->d_un.d_ptr); break;
      case DT_GNU_HASH: gnu = Address<uint32_t>(*lm, d->d_un.d_ptr); break;
      default: break;
    }
  }
  if (!symbols || !strings) return out;
  size_t count = SymbolCount(sysv, gnu);
  for (size_t k = 0; k < count; ++k) {
    const ElfW(Sym)& s = symbols[k];
    if (s.st_shndx == SHN_UNDEF || s.st_name == 0 || s.st_name >= stringSize) continue;
    if (ELF64_ST_BIND(s.st_info) == STB_LOCAL) continue;
    out.emplace_back(strings + s.st_name, strnlen(strings + s.st_name, stringSize - s.st_name));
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

DornavelLibrary::DornavelLibrary() : DornavelLibrary(HostLibraryDirectory() + "/libDORNAVEL.so") {}

DornavelLibrary::DornavelLibrary(std::string path) : path_(std::move(path)) {
  handle_ = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* e = dlerror();
    error_ = "cannot load the library " + path_ + (e ? std::string(": ") + e : std::string());
    return;
  }
  exports_ = DefinedDynamicSymbols(handle_);
}

// The flowsheet globals and named structures the framework session keeps
// were made by the library's code: they go while that code is still loaded.
DornavelLibrary::~DornavelLibrary() {
  if (!handle_) return;
  QL_Session::Get().Reset();
  dlclose(handle_);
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
