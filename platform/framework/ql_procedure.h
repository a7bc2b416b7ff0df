// Procedure objects as the model side sees them: the procedure base and the
// procedure equation that ties one output element of a call to a model.
#pragma once

#include <string>

#include "ql_object.h"

class QL_ModelType;

class QL_ProcedureType : public QL_PtrVectorObject {
 public:
  ~QL_ProcedureType() override = default;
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
