#include "ql_session.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "ql_procedure.h"
#include "ql_varparam.h"

QL_Session& QL_Session::Get() {
  static QL_Session session;
  return session;
}

QL_Session::~QL_Session() { Reset(); }

void QL_Session::Fail(const std::string& message) {
  if (fatal_) fatal_(message);
  std::fprintf(stderr, "dornavel: fatal: %s\n", message.c_str());
  std::fflush(stderr);
  std::_Exit(3);
}

void QL_Fail(const std::string& message) { QL_Session::Get().Fail(message); }

namespace {
// Log lines may come from several threads at once (script lookups).
std::mutex logMutex;
}  // namespace

void QL_Session::Log(std::string line) {
  std::lock_guard<std::mutex> lock(logMutex);
  log_.push_back(std::move(line));
}

std::vector<std::string> QL_Session::TakeLog() {
  std::lock_guard<std::mutex> lock(logMutex);
  std::vector<std::string> out;
  out.swap(log_);
  return out;
}

QL_Type* QL_Session::FindGlobal(const char* name) const {
  auto it = globals_.find(QL_Upper(name));
  return it == globals_.end() ? nullptr : it->second;
}

void QL_Session::AddGlobal(const char* name, QL_Type* object) {
  auto& slot = globals_[QL_Upper(name)];
  if (slot && slot != object) delete slot;
  slot = object;
  object->SetPlacement(nullptr, name);
  Touch();
}

std::vector<std::pair<std::string, QL_Type*>> QL_Session::Globals() const {
  return {globals_.begin(), globals_.end()};
}

QL_Type* QL_Session::FindStructure(const char* name) const {
  auto it = structures_.find(QL_Upper(name));
  return it == structures_.end() ? nullptr : it->second;
}

void QL_Session::AddStructure(const char* name, QL_Type* object) {
  auto& slot = structures_[QL_Upper(name)];
  if (slot && slot != object) delete slot;
  slot = object;
  object->SetPlacement(nullptr, name);
  Touch();
}

QL_STRINGSET& QL_Session::ComponentList(const char* name) {
  std::string spelled = name && *name ? name : "Default";
  std::string key = QL_Upper(spelled.c_str());
  auto& slot = lists_[key];
  if (!slot) {
    listNames_[key] = spelled;
    slot = new QL_STRINGSET(true);
    slot->SetPlacement(nullptr, "COMPONENTS(" + spelled + ")");
  }
  return *slot;
}

void QL_Session::SetComponents(const char* listName, const std::vector<std::string>& components) {
  const char* name = listName && *listName ? listName : "Default";
  ComponentList(name).AssignUser(RQValue::MakeStrSet(components));
  defined_.insert(QL_Upper(name));
}

bool QL_Session::HasComponentList(const char* name) const {
  std::string key = QL_Upper(name && *name ? name : "Default");
  if (key == "DEFAULT" || defined_.count(key)) return true;
  auto it = lists_.find(key);
  return it != lists_.end() && it->second->Size() > 0;
}

std::vector<std::string> QL_Session::ComponentListNames() const {
  std::vector<std::string> out;
  for (const auto& [key, name] : listNames_)
    if (HasComponentList(name.c_str())) out.push_back(name);
  if (!listNames_.count("DEFAULT")) out.insert(out.begin(), "Default");
  std::sort(out.begin(), out.end());
  return out;
}

void QL_Session::SetListOption(const char* listName, const char* option,
                               const std::vector<std::string>& members) {
  listOptions_[QL_Upper(listName && *listName ? listName : "Default")][QL_Upper(option ? option : "")] = members;
}

const std::vector<std::string>* QL_Session::ListOption(const char* listName, const char* option) const {
  auto list = listOptions_.find(QL_Upper(listName && *listName ? listName : "Default"));
  if (list == listOptions_.end()) return nullptr;
  auto it = list->second.find(QL_Upper(option ? option : ""));
  return it == list->second.end() ? nullptr : &it->second;
}

void QL_Session::Reset() {
  for (auto& [name, obj] : structures_) delete obj;
  structures_.clear();
  for (auto& [name, obj] : globals_) delete obj;
  globals_.clear();
  for (auto& [name, set] : lists_) delete set;
  lists_.clear();
  listOptions_.clear();
  listNames_.clear();
  defined_.clear();
  log_.clear();
  QL_ResetProcedureServices();
  Touch();
}
