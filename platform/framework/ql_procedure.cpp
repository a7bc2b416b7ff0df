#include "ql_procedure.h"

#include <dlfcn.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <mutex>

#include "ql_alloc.h"
#include "platform/routines/propcore/propcore.h"
#include "ql_session.h"

namespace {

// The build's procedure libraries: fixed names, each with its one file.
struct LibraryFile {
  const char* name;
  const char* file;
};
constexpr LibraryFile kLibraries[] = {
    {"fabrel", "libfabrel.so"},
    {"tolmex", "libtolmex.so"},
    {"QLPropMod", "libqlpropmod.so"},
    {"Vandaprocs", "libvandaprocs.so"},
};

struct Libraries {
  std::mutex lock;
  std::map<std::string, void*> opened;  // file -> handle, kept for the process
  std::map<std::string, QL_EntryResolver> inProcess;  // upper-cased name -> resolver
};

Libraries& Libs() {
  static Libraries libs;
  return libs;
}


QL_ProcedureOptions& Options() {
  static QL_ProcedureOptions options;
  return options;
}

// A zeroed block of count items of size bytes, or null (also when the product overflows).
void* ZeroedBlock(int64_t count, size_t size) {
  if (count < 0) return nullptr;
  if (count == 0) count = 1;
  if (static_cast<uint64_t>(count) > std::numeric_limits<size_t>::max() / size) return nullptr;
  size_t bytes = static_cast<size_t>(count) * size;
  void* p = MyAllocate(bytes);
  if (p) std::memset(p, 0, bytes);
  return p;
}

constexpr int kFieldBytes = 40;

}  // namespace

// Libraries -----------------------------------------------------------------------------

const char* QL_ProcedureLibraryFile(const char* libraryName) {
  for (const auto& l : kLibraries)
    if (QL_CompareCI(l.name, libraryName) == 0) return l.file;
  return nullptr;
}

std::string QL_ProcedureLibraryDirectory() {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&QL_ProcedureLibraryDirectory), &info) || !info.dli_fname) return "";
  std::string path = info.dli_fname;
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

void QL_RegisterProcedureLibrary(const char* libraryName, QL_EntryResolver resolve) {
  auto& libs = Libs();
  std::lock_guard<std::mutex> g(libs.lock);
  if (resolve)
    libs.inProcess[QL_Upper(libraryName)] = resolve;
  else
    libs.inProcess.erase(QL_Upper(libraryName));
}

QL_ProcedureOptions& QL_GetProcedureOptions() { return Options(); }

void QL_ResetProcedureServices() {
  Options() = QL_ProcedureOptions{};
  auto& libs = Libs();
  std::lock_guard<std::mutex> g(libs.lock);
  libs.inProcess.clear();
}

// Constant values -------------------------------------------------------------------------

ConstProcValue& ConstProcValue::operator=(int v) {
  i_ = v;
  r_ = v;
  s_.clear();
  return *this;
}

ConstProcValue& ConstProcValue::operator=(double v) {
  r_ = v;
  i_ = static_cast<int64_t>(v);
  s_.clear();
  return *this;
}

ConstProcValue& ConstProcValue::operator=(const char* v) {
  s_ = v ? v : "";
  i_ = 0;
  r_ = 0.0;
  return *this;
}

// The procedure base ----------------------------------------------------------------------

QL_ProcedureType::QL_ProcedureType() { AddRef(); }

QL_ProcedureType::~QL_ProcedureType() {
  MyFree(m_argArea);
  MyFree(m_vars);
  MyFree(m_storedDerivs);
  MyFree(m_routineDerivs);
}

void QL_ProcedureType::SetMode(bool countOnly, int modeValue) {
  countOnly_ = countOnly;
  mode_ = modeValue;
}

int QL_ProcedureType::TypeSize(int typeCode) { return typeCode == 5 ? kFieldBytes : 8; }

int64_t QL_ProcedureType::ReadInteger(const double* word) {
  int64_t v;
  std::memcpy(&v, word, sizeof v);
  return v;
}

void QL_ProcedureType::WriteInteger(double* word, int64_t v) { std::memcpy(word, &v, sizeof v); }

int QL_ProcedureType::FinalizeConstruction(int64_t inputWords, int64_t totalWords) {
  outputWord_ = inputWords;
  m_nResiduals = static_cast<int32_t>(m_nOutValues);
  varCapacity_ = m_nInVars + m_nOutValues;
  m_argArea = static_cast<double*>(ZeroedBlock(totalWords, sizeof(double)));
  m_vars = static_cast<QL_VarParam**>(ZeroedBlock(varCapacity_, sizeof(QL_VarParam*)));
  m_varCursor = m_vars;
  if (!m_argArea || !m_vars) {
    MyFree(m_argArea);
    MyFree(m_vars);
    m_argArea = nullptr;
    m_vars = nullptr;
    varCapacity_ = 0;
    message_ = std::string("no storage for the arguments of ") + EntryPointName();
    return QL_ProcNoStorage;
  }
  return 0;
}

void QL_ProcedureType::HandleDerivatives(bool keep) {
  if (!keep) {
    MyFree(m_routineDerivs);
    m_nDerivEntries = m_nOutValues * m_nInValues;
    m_routineDerivs = static_cast<double*>(ZeroedBlock(m_nDerivEntries, sizeof(double)));
    if (!m_routineDerivs) m_nDerivEntries = 0;
    return;
  }
  double* kept = StoredDerivatives();
  if (!kept || !m_routineDerivs) return;
  for (int64_t k = 0; k < m_nDerivEntries && k < m_nOutValues * m_nInValues; ++k) kept[k] = -m_routineDerivs[k];
}

double* QL_ProcedureType::StoredDerivatives() {
  if (!m_storedDerivs) m_storedDerivs = static_cast<double*>(ZeroedBlock(m_nOutValues * m_nInValues, sizeof(double)));
  return m_storedDerivs;
}

int QL_ProcedureType::EnsureCompatibleDLLLoaded(int interfaceOption) {
  if (m_entry.address) return 0;
  const char* lib = LibraryName();
  const char* entry = EntryPointName();
  auto fail = [&](int status, const std::string& why) {
    ForgetLastCall();
    message_ = "procedure library \"" + std::string(lib ? lib : "") + "\", entry \"" + (entry ? entry : "") +
               "\": " + why;
    auto& s = QL_Session::Get();
    if (s.logging()) s.Log("procedure " + message_);
    return status;
  };
  if (interfaceOption != 1 && interfaceOption != 2 && interfaceOption != 4)
    return fail(QL_ProcBadInterface, "interface option " + std::to_string(interfaceOption) + " is not supported");
  auto& libs = Libs();
  std::lock_guard<std::mutex> g(libs.lock);
  auto in = libs.inProcess.find(QL_Upper(lib));
  if (in != libs.inProcess.end()) {
    m_entry.address = in->second(entry);
    return m_entry.address ? 0 : fail(QL_ProcEntryMissing, "the library has no such entry");
  }
  const char* file = QL_ProcedureLibraryFile(lib);
  if (!file) return fail(QL_ProcLibraryNotLoaded, "not a procedure library of this build");
  void*& handle = libs.opened[file];
  if (!handle) {
    std::string path = QL_ProcedureLibraryDirectory() + "/" + file;
    handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* err = dlerror();
      return fail(QL_ProcLibraryNotLoaded, "cannot load " + path + (err ? std::string(": ") + err : std::string()));
    }
  }
  m_entry.address = dlsym(handle, entry);
  if (!m_entry.address) return fail(QL_ProcEntryMissing, std::string("the library ") + file + " has no such entry");
  return 0;
}

void* QL_ProcedureType::LibrarySymbol(const char* name) const {
  auto& libs = Libs();
  std::lock_guard<std::mutex> g(libs.lock);
  auto in = libs.inProcess.find(QL_Upper(LibraryName()));
  if (in != libs.inProcess.end()) return in->second(name);
  const char* file = QL_ProcedureLibraryFile(LibraryName());
  auto opened = file ? libs.opened.find(file) : libs.opened.end();
  return opened != libs.opened.end() && opened->second ? dlsym(opened->second, name) : nullptr;
}

QL_ClassicEntry QL_ProcedureType::GetProcedureAddress(DLLFunction* entry) const {
  return entry ? reinterpret_cast<QL_ClassicEntry>(entry->address) : nullptr;
}

QL_Entry13 QL_ProcedureType::GetProcedure13Address(DLLFunction* entry) const {
  return entry ? reinterpret_cast<QL_Entry13>(entry->address) : nullptr;
}

int QL_ProcedureType::CheckIFailAndOutputs(int64_t ifail, int callType, bool report) {
  bool finite = true;
  for (int32_t k = 0; k < m_nResiduals && m_argArea; ++k)
    if (!std::isfinite(m_argArea[outputWord_ + k])) finite = false;
  if (callType == DerivativeCall && m_routineDerivs)
    for (int64_t k = 0; k < m_nDerivEntries; ++k)
      if (!std::isfinite(m_routineDerivs[k])) finite = false;
  // What the property core could not give, when that was the failure.
  const std::string detail = propcore::TakeFailureDetail();
  if (ifail == 0 && finite) {
    lastCall_ = callType;
    message_.clear();
    return 0;
  }
  // A failed call is never the last call: the next one with the same inputs runs again.
  lastCall_ = -1;
  message_ = std::string("routine \"") + EntryPointName() + "\" of library \"" + LibraryName() + "\" " +
             (ifail != 0 ? "failed with IFAIL " + std::to_string(ifail) : std::string("returned a value that is not finite")) +
             (detail.empty() ? "" : ": " + detail);
  auto& s = QL_Session::Get();
  if (report && s.logging()) s.Log("procedure " + message_);
  if (ifail > 0) return QL_ProcRoutineFailed - static_cast<int>(ifail < 1000000 ? ifail : 1000000);
  return QL_ProcRoutineFailed;
}

namespace {
int64_t ElementCount(int nDims, const int64_t* dims) {
  int64_t n = 1;
  for (int d = 0; d < nDims; ++d) n *= dims[d];
  return n;
}
}  // namespace

bool QL_ProcedureType::PackRealArray(double* word, int nDims, const int64_t* dims) {
  bool changed = false;
  for (int64_t k = 0, n = ElementCount(nDims, dims); k < n; ++k) {
    double x = (*m_varCursor++)->Real();
    if (word[k] != x || std::isnan(x) || std::isnan(word[k])) {
      word[k] = x;
      changed = true;
    }
  }
  if (changed) m_callNeeded = true;
  return changed;
}

bool QL_ProcedureType::PackIntegerArray(double* word, int nDims, const int64_t* dims) {
  bool changed = false;
  for (int64_t k = 0, n = ElementCount(nDims, dims); k < n; ++k) {
    int64_t x = (*m_varCursor++)->Integer();
    if (ReadInteger(word + k) != x) {
      WriteInteger(word + k, x);
      changed = true;
    }
  }
  if (changed) m_callNeeded = true;
  return changed;
}

// Strings -----------------------------------------------------------------------------------

namespace {
// Writes text into a 40-byte field, padded with pad; a text too long for the
// field is cut (under C one byte stays for the terminating NUL). True when the field changed.
bool PackField(char* field, const char* text, char pad, bool terminated) {
  char buf[kFieldBytes];
  std::memset(buf, pad, sizeof buf);
  size_t n = text ? std::strlen(text) : 0;
  size_t room = terminated ? kFieldBytes - 1 : kFieldBytes;
  std::memcpy(buf, text ? text : "", n < room ? n : room);
  if (std::memcmp(field, buf, sizeof buf) == 0) return false;
  std::memcpy(field, buf, sizeof buf);
  return true;
}

constexpr int64_t kFieldWords = kFieldBytes / 8;
}  // namespace

bool QL_ProcedureType_F::PackStr(double* word, const char* text) {
  bool changed = PackField(reinterpret_cast<char*>(word), text, ' ', false);
  if (changed) m_callNeeded = true;
  return changed;
}

bool QL_ProcedureType_F::PackStringArray(double* word, int nDims, const int64_t* dims) {
  bool changed = false;
  for (int64_t k = 0, n = ElementCount(nDims, dims); k < n; ++k)
    changed |= PackStr(word + k * kFieldWords, (*m_varCursor++)->String());
  return changed;
}

bool QL_ProcedureType_C::PackStr(double* word, const char* text) {
  bool changed = PackField(reinterpret_cast<char*>(word), text, '\0', true);
  if (changed) m_callNeeded = true;
  return changed;
}

bool QL_ProcedureType_C::PackStringArray(double* word, int nDims, const int64_t* dims) {
  bool changed = false;
  int64_t n = ElementCount(nDims, dims);
  for (int64_t k = 0; k < n; ++k) changed |= PackStr(word + k * kFieldWords, (*m_varCursor++)->String());
  // The pointer table follows the fields: one word per element.
  double* table = word + n * kFieldWords;
  for (int64_t k = 0; k < n; ++k) {
    auto address = reinterpret_cast<intptr_t>(word + k * kFieldWords);
    WriteInteger(table + k, static_cast<int64_t>(address));
  }
  return changed;
}
