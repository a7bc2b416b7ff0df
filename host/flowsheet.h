// The flowsheet a root instance stands in when nothing encloses it: one
// property for each of the root's external references, of the reference's
// class with that class's defaults, which the reference binds to. Arrays run
// over the root's component list, a component-list name holds the root's
// list, and variables are fixed: nothing in the flowsheet computes them.
#pragma once

#include <string>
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

  // The properties, in the order of the root's references.
  const std::vector<QL_Type*>& properties() const { return properties_; }

 private:
  void Clear();
  QL_ModelType& root_;
  std::vector<QL_Type*> properties_;
};
