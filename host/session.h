// The build driver: one instance of a type, its component list and the
// user's settings, built the way the host builds every instance (SetDims and
// ExecuteAssignments top-down until nothing changes, then SetUpEquations and
// JacPattern on every instance).
#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "host/errors.h"
#include "host/flowsheet.h"
#include "host/tape.h"
#include "host/type_source.h"

// Every model instance under the root, depth first, the root first: registered
// submodels, structures, ports and the model elements of arrays; then the
// structures that global-structure references name, with theirs.
std::vector<QL_ModelType*> HostInstances(QL_ModelType& root);

// The kind word and type name of an instance ("Model TESTSUB").
std::string InstanceKind(const QL_ModelType& m);

// The bounds of a real variable or a real or integer parameter; false for
// anything without bounds.
bool BoundsOf(QL_VarParam& v, double& lower, double& upper);

class HostSession {
 public:
  // A new instance of the type; a usage error listing the types when there is none.
  HostSession(const TypeSource& types, const std::string& type);
  ~HostSession();
  HostSession(const HostSession&) = delete;
  HostSession& operator=(const HostSession&) = delete;

  QL_ModelType& root() { return *root_; }
  const std::string& typeName() const { return type_; }

  // The members of the component list the instance names; a member named
  // twice (names compare without case) is a usage error.
  void SetComponents(const std::vector<std::string>& components);

  // A user setting: a property path (NAME, NAME[KEY], NAME.SUB, NAME[K1,K2].X)
  // with an optional last attribute (VALUE, SPEC, LOWER, UPPER), and the value
  // as text. User settings outrank the generated assignments. Unknown
  // properties and malformed values are usage errors at once; a path through
  // an array element that does not exist yet waits for the build, and so does
  // a text outside its parameter's valid values: the build holds it against
  // the valid set in force once the statements that give it have run.
  void Set(const std::string& path, const std::string& value);
  // The same from "PATH=VALUE".
  void Set(const std::string& assignment);
  // A variable's value, set as Set does, and its SPEC fixed; a usage error
  // for anything but a variable.
  void Fix(const std::string& path, const std::string& value);
  void Fix(const std::string& assignment);

  // SetDims and ExecuteAssignments on every instance, top-down, with the
  // settings applied before every round, until nothing changes. Then the
  // settings are checked against what the build made of their targets: a
  // text outside its valid values, a value outside its bounds, a LOWER above
  // its UPPER, and a component list no list has are usage errors.
  // Without assignments only SetDims runs: the type's defaults with the
  // user's settings.
  void Build(bool assignments = true);
  // The settings have reached the instance: later build rounds no longer
  // apply them, so that what changes a value after them (a script) holds.
  void SettingsApplied() { settings_.clear(); }
  // SetUpEquations and JacPattern on every instance. Returns the instances
  // with their equation counts.
  std::vector<std::pair<QL_ModelType*, int>> BuildEquations();
  // BuildEquations, then every instance's recorded equations compiled into one tape.
  Tape CompileEquations();

  // The names of the instance's external references: the enclosing model's
  // properties it binds to, which it has none of alone.
  std::vector<std::string> ExternalReferences() const;

  // Binds each external reference of the root to a flowsheet property of
  // its name (see Flowsheet). Settings reach them by the reference's path.
  void UseFlowsheet();
  const Flowsheet* flowsheet() const { return flowsheet_.get(); }

  // How messages name an instance: the type name for the root, else its path,
  // with its kind.
  std::string InstanceLabel(const QL_ModelType& m) const;

 private:
  struct Setting {
    std::string path;
    std::string value;
    bool fix = false;
  };
  void Add(const std::string& path, const std::string& value, bool fix);
  // Applies every setting it can reach; returns those waiting for an array element.
  std::vector<std::string> ApplySettings();
  void ValidateSettings();
  void ValidateComponentLists();
  // ExecuteAssignments on m and then on its children, top-down. A child that
  // m's statements just created (an array element of a set they filled) is
  // not among the dimensioned instances: it gets its SetDims first.
  void AssignTree(QL_ModelType& m, int depth, const std::unordered_set<QL_ModelType*>& dimensioned);
  template <class F>
  void Guard(const char* step, QL_ModelType& m, F&& f);

  std::string type_;
  QL_ModelType* root_ = nullptr;
  std::vector<Setting> settings_;
  std::unique_ptr<Flowsheet> flowsheet_;
};
