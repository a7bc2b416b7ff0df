// The block scope: a script's view of the block it runs on, through the
// framework's property graph. Properties are reached by name without regard
// to case, elements by keys in parentheses; writes are the user's (they
// outrank the block's statements) and may set off the host's build rounds.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "interpreter.h"
#include "script_host.h"

namespace scripting {

// One step from the block (or a flowsheet global) to a property.
struct RouteStep {
  enum Kind : uint8_t { Member, Keys, Global, Derivative };
  Kind kind = Member;
  std::string name;
  std::vector<std::string> keys;
};
using Route = std::vector<RouteStep>;

class BlockScope;

// A property of the graph, found again along its route whenever a build
// round may have rebuilt what lies under the block.
class PropertyObject : public Object {
 public:
  PropertyObject(std::shared_ptr<BlockScope> scope, Route route, QL_Type* target);
  std::string Label() const override;
  Value Get(Run& run, const std::string& name, const Args& args) override;
  void Let(Run& run, const std::string& name, const Args& args, const Value& v) override;
  bool Enumerate(Run& run, std::vector<Value>& out) override;
  bool HasDefaultValue() const override;
  const void* Identity() const override;

  // The property now; a script error when it is gone.
  QL_Type* Target() const;
  const Route& route() const { return route_; }

 private:
  Value Child(QL_Type* t, RouteStep step) const;
  // A registered member, with arguments applied to it.
  Value Member(Run& run, const std::string& name, const Args& args) const;
  std::shared_ptr<BlockScope> scope_;
  Route route_;
  mutable QL_Type* target_;
  mutable unsigned builds_;
};

class BlockScope : public Scope, public std::enable_shared_from_this<BlockScope> {
 public:
  BlockScope(QL_ModelType& block, Environment& env);
  ~BlockScope() override;

  bool Property(Run& run, const std::string& name, Value& out) override;
  bool HostName(Run& run, const std::string& name, const Args* args, Value& out) override;
  bool BlockScript(Run& run, const std::string& name, const Args& args, Value& out) override;
  void AfterStatement(Run& run) override;

  QL_ModelType& block() { return block_; }
  Environment& env() { return env_; }
  unsigned builds() const { return builds_; }

  // The block's type name ("DORNAVEL") and its identifier (BLOCKID, else the type name).
  std::string TypeName() const;
  std::string BlockId() const;

  // Follows a route from the block; null when a step finds nothing, with why.
  QL_Type* Follow(const Route& route, std::string* why) const;
  // A route from a path as scripts write it: "Stage(2).Internals(1).Vl",
  // keys in parentheses or brackets, quoted or not.
  Route ParsePath(const std::string& path) const;
  // The object at a path from the block; a script error when there is none.
  Value Resolve(const std::string& path);

  // A property object over a target reached along a route.
  Value Wrap(Route route, QL_Type* target);

  // Writes a value as the user would (it outranks the block's statements):
  // a refused value is a script error naming the property, the value as
  // the script gave it (shown) and the valid values.
  void Write(const std::shared_ptr<PropertyObject>& owner, QL_VarParamProp& holder, const std::string& attribute,
             const RQValue& value, const std::string& shown);
  // Adds a written property (or its attribute) to the environment's changes.
  void Record(const std::shared_ptr<PropertyObject>& owner, QL_VarParamProp& holder, const std::string& attribute,
              const RQValue& before);
  // A write or reset that the next build round must see.
  void Touched(QL_Type* owner, bool reset);

  // Operations every model object offers (Name, GetPath, Resolve, ...); false for another name.
  bool ModelOperation(Run& run, PropertyObject* self, const std::string& name, const Args& args, Value& out);

  // Runs a block script; its Outputs.
  Value RunBlockScript(Run& run, const std::string& name, const Args& args);

  // Applies an outcome's values (as a solve would leave them).
  void ApplyOutcome(Run& run, const RunOutcome& outcome);

 private:
  QL_ModelType& block_;
  Environment& env_;
  unsigned builds_ = 0;
  bool incremental_ = true;
  bool pending_ = false;
  std::shared_ptr<Object> application_;
  std::shared_ptr<Object> exportHost_;
  std::map<std::string, std::shared_ptr<const Program>> parsed_;
};

// The application object and the exporting host of a scope (host_fakes.cpp).
std::shared_ptr<Object> MakeApplication(BlockScope& scope);
std::shared_ptr<Object> MakeExportHost(BlockScope& scope);

// Script values from and to the framework's values.
Value FromRQ(const RQValue& v);
std::string Upper(std::string s);
bool SameText(const std::string& a, const std::string& b);

}  // namespace scripting
