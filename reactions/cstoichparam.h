// The stoichiometry of one component in one phase: the reactions it takes
// part in and its coefficient in each.
#pragma once

#include "../frame/frame.h"

class QL_CSTOICHPARAM : public QL_Generated<QL_CSTOICHPARAM, QL_GENERICSTRUCTURE> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_CSTOICHPARAM)
  static const char* IdentityText() { return "Structure CSTOICHPARAM\tV12"; }

  QL_STRINGSET ACTIVERXN{true};
  QL_ARRAY_S<QL_REALVARIABLE> COEF;

  void PropertyList(QL_Registrar& r);
  void Dims() { COEF.SetDim(ACTIVERXN); }
  void Assignments(QL_Assigner& s);
};
