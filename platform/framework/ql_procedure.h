// Procedure objects as the model side sees them: the procedure base and the
// procedure equation that ties one output element of a call to a model.
#pragma once

#include <string>

#include "ql_object.h"

class QL_ModelType;

// The framework evaluates the equations of a call through two operations:
// ProcedureResiduals writes m_nResiduals values (each output variable minus the
// value the routine computed for it) from values[position] and advances
// position; ProcedureDerivatives writes m_nResiduals rows of
// m_nInSolverVars + 1 entries (entry 0 for the row's own output variable, then
// the input elements that are solver variables, in argument order) and
// advances position. Both return a negative status when the routine failed.
class QL_ProcedureType : public QL_PtrVectorObject {
 public:
  ~QL_ProcedureType() override = default;
  virtual int ProcedureResiduals(double* values, int& position) = 0;
  virtual int ProcedureDerivatives(double* values, int& position) = 0;
};

// One equation of a procedure call: the ord-th output element of the call made
// at a call site, owned by the model that registered it.
class QL_ProcedureEquationType : public QL_PtrVectorObject {
 public:
  QL_ProcedureEquationType(QL_ProcedureType* proc, int ord, int callSite, QL_ModelType* owner, const char* name,
                           int eqIdx, int torn, const char* suffix);
  ~QL_ProcedureEquationType() override;

  QL_ProcedureType* Procedure() const { return proc_; }
  int Ordinal() const { return ord_; }
  int CallSite() const { return callSite_; }
  QL_ModelType* OwnerModel() const { return owner_; }
  const std::string& EquationName() const { return name_; }
  int Index() const { return eqIdx_; }
  bool Torn() const { return torn_ != 0; }

 private:
  QL_ProcedureType* proc_;
  int ord_;
  int callSite_;
  QL_ModelType* owner_;
  std::string name_;
  int eqIdx_;
  int torn_;
};
