// The parameters of one equilibrium class: two switches and the rate
// constant K of the equilibrium rate equations.
#pragma once

#include "../frame/frame.h"
#include "../types/string_parameter_types.h"

class QL_EQUILCLSPARAM : public QL_Generated<QL_EQUILCLSPARAM, QL_GENERICSTRUCTURE> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_EQUILCLSPARAM)
  static const char* IdentityText() { return "Structure EQUILCLSPARAM\tV12"; }

  QL_YESNO USEDISTINCTSSRATEEQN{true};
  QL_LOGICALPARAMETER USECONCPRODUCT{true};
  QL_REALVARIABLE K{true};

  void PropertyList(QL_Registrar& r);
  void Assignments(QL_Assigner& s);
};
