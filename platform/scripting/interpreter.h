// Runs parsed scripts: statements, expressions, procedures, the error
// handling of On Error, the built-in functions and constants, and the step
// limit and call depth that bound a run.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "syntax.h"
#include "value.h"

namespace scripting {

class Run;

// What a run finds by name beyond its own variables and procedures, in this
// order: the block's properties, the host's names, the block's scripts.
class Scope {
 public:
  virtual ~Scope() = default;
  // A block property of that name (upper case).
  virtual bool Property(Run& run, const std::string& name, Value& out) = 0;
  // A host object or operation; args is null when no argument list was written.
  virtual bool HostName(Run& run, const std::string& name, const Args* args, Value& out) = 0;
  // Runs the block's script of that name with the arguments as its Inputs; its Outputs.
  virtual bool BlockScript(Run& run, const std::string& name, const Args& args, Value& out) = 0;
  // Called after every statement (the host's incremental build rounds).
  virtual void AfterStatement(Run&) {}
};

// What the built-in functions need of the host.
class Services {
 public:
  virtual ~Services() = default;
  // MsgBox: the answer (vbOK, vbYes, ...).
  virtual int MessageBox(const std::string& prompt, int buttons, const std::string& title) = 0;
  virtual Value CreateObject(Run& run, const std::string& progId) = 0;
  // Time: the host's clock as text.
  virtual std::string TimeText() = 0;
};

struct RunLimits {
  int64_t maxSteps = 10000000;
  int maxDepth = 256;
};

// One run of a script, with the scripts it runs in turn (a block script
// calling another): they share the error object, the step count and the call depth.
class Run {
 public:
  Run(Scope& scope, Services& services, char separator, RunLimits limits = {});
  ~Run();

  // Runs a program with the inputs; its outputs. A ScriptError that no
  // handler trapped ends the run and is thrown to the caller.
  std::vector<Value> Execute(const std::shared_ptr<const Program>& program, const std::vector<Value>& inputs);

  Scope& scope() { return scope_; }
  Services& services() { return services_; }
  char separator() const { return separator_; }
  int64_t steps() const { return steps_; }

  // The value behind an object's default member, until no object is left; a
  // type mismatch for an object without one.
  Value Primitive(const Value& v);
  std::string Text(const Value& v) { return ToText(Primitive(v), separator_); }
  double Real(const Value& v) { return ToReal(Primitive(v), separator_); }

  // The name being called or read as the script spells it (names reach
  // objects in upper case), for messages.
  std::string spelling;

  // The error object.
  int errNumber = 0;
  std::string errDescription;
  void ClearErr() {
    errNumber = 0;
    errDescription.clear();
  }

  // Enters and leaves a call (a procedure or a block script); fatal past the depth limit.
  void Enter();
  void Leave() { --depth_; }
  // Counts one executed statement; fatal past the step limit.
  void CountStep();

 private:
  friend class Interpreter;
  Scope& scope_;
  Services& services_;
  char separator_;
  RunLimits limits_;
  int64_t steps_ = 0;
  int depth_ = 0;
  std::shared_ptr<Object> err_;
};

// The outputs list of a block script: Count is settable, items count from 1.
class ListObject : public Object {
 public:
  ListObject(std::string label, std::vector<Value> items, bool writable)
      : label_(std::move(label)), items_(std::move(items)), writable_(writable) {}
  std::string Label() const override { return label_; }
  Value Get(Run& run, const std::string& name, const Args& args) override;
  void Let(Run& run, const std::string& name, const Args& args, const Value& v) override;
  bool Enumerate(Run& run, std::vector<Value>& out) override;
  const std::vector<Value>& items() const { return items_; }

 private:
  size_t Index(Run& run, const Value& k, bool grow);
  std::string label_;
  std::vector<Value> items_;
  bool writable_;
};

// The answer of a message box nobody answers: its default button.
int MessageBoxDefault(int buttons);

// A whole-number value in 32-bit range stays an integer; else a real.
Value NumberValue(double v);

// Arguments for a host call made from C++ (tests).
std::string ArgsText(Run& run, const Args& args);

}  // namespace scripting
