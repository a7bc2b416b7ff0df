// The framework's process-wide state: flowsheet globals, named structures,
// named component lists, the fatal-error path and the optional event log.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QL_Type;
class QL_STRINGSET;

// Raised through the fatal-error handler for errors the library cannot report
// itself: an unbound reference, a missing array key, a broken protocol.
struct QL_FatalError {
  std::string message;
};

class QL_Session {
 public:
  static QL_Session& Get();

  // Fatal errors. The default handler prints the message and ends the process
  // with a non-zero status; the host and the tests install a handler that throws
  // QL_FatalError so they can report and carry on.
  using FatalHandler = std::function<void(const std::string&)>;
  void SetFatalHandler(FatalHandler h) { fatal_ = std::move(h); }
  [[noreturn]] void Fail(const std::string& message);

  // Event log of registrations and assignments, off unless a test or the host asks.
  bool logging() const { return logging_; }
  void SetLogging(bool on) { logging_ = on; }
  void Log(std::string line);
  std::vector<std::string> TakeLog();

  // Flowsheet globals by name (case-insensitive). The session owns them.
  QL_Type* FindGlobal(const char* name) const;
  void AddGlobal(const char* name, QL_Type* object);
  std::vector<std::pair<std::string, QL_Type*>> Globals() const;

  // Structure instances named by global-structure references. The session owns them.
  QL_Type* FindStructure(const char* name) const;
  void AddStructure(const char* name, QL_Type* object);

  // Named component lists; "Default" unless an instance names another.
  QL_STRINGSET& ComponentList(const char* name);
  void SetComponents(const char* listName, const std::vector<std::string>& components);
  // Whether a list of that name was defined: "Default", a list given members
  // through SetComponents, or one holding members.
  bool HasComponentList(const char* name) const;
  // The names of the defined lists, sorted.
  std::vector<std::string> ComponentListNames() const;

  // Bumped whenever a registration changes the property graph, so cached
  // reference links know to look again.
  unsigned long generation() const { return generation_; }
  void Touch() { ++generation_; }

  // The end of the first list buffer handed to JacPattern, so that the
  // framework can refuse to write past it.
  long long* listEnd = nullptr;

  // Drops every global, structure and component list (between host runs and tests).
  void Reset();

 private:
  QL_Session() = default;
  ~QL_Session();

  FatalHandler fatal_;
  bool logging_ = false;
  std::vector<std::string> log_;
  std::map<std::string, QL_Type*> globals_;
  std::map<std::string, QL_Type*> structures_;
  std::map<std::string, QL_STRINGSET*> lists_;
  std::map<std::string, std::string> listNames_;  // the lists' names as first spelled, by upper-case name
  std::set<std::string> defined_;                 // the lists SetComponents defined, by upper-case name
  unsigned long generation_ = 0;
};

[[noreturn]] void QL_Fail(const std::string& message);
