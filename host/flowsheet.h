// The flowsheet a root instance stands in when nothing encloses it: one
// property for each of the root's external references, of the reference's
// class with that class's defaults, which the reference binds to. Arrays run
// over the root's component list, a component-list name holds the root's
// list, and variables are fixed: nothing in the flowsheet computes them. An
// array over integers holds the elements the user names (AddKey).
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/qlnexp.h"

class Flowsheet {
 public:
  // Creates and binds the properties; a HostError when there is no storage.
  explicit Flowsheet(QL_ModelType& root);
  // Unbinds the references and drops the properties: before the root goes,
  // whose arrays may run over a flowsheet set.
  ~Flowsheet();
  Flowsheet(const Flowsheet&) = delete;
  Flowsheet& operator=(const Flowsheet&) = delete;

  // Follows the root's component list: before every build round, so that
  // the arrays hold an element per component and new elements are fixed.
  void Update();

  // Gives the integer-keyed array property of this name an element for the
  // key: false when there is no such array.
  bool AddKey(const std::string& name, int key);

  // The properties, in the order of the root's references.
  const std::vector<QL_Type*>& properties() const { return properties_; }

 private:
  void Clear();
  QL_ModelType& root_;
  std::vector<QL_Type*> properties_;
  // The index set of each integer-keyed array property, with the keys named so far.
  std::vector<std::pair<QL_BASE_I*, std::unique_ptr<QL_INTEGERSET>>> integerKeys_;
};
