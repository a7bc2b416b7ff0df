// A run of consecutive stages of the column and the reaction set on them.
#pragma once

#include "../frame/frame.h"

class QL_REACTIONSECTIONSTRUCT : public QL_Generated<QL_REACTIONSECTIONSTRUCT, QL_GENERICSTRUCTURE> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_REACTIONSECTIONSTRUCT)
  static const char* IdentityText() { return "Structure REACTIONSECTIONSTRUCT\tV12"; }

  QL_External<QL_INTEGERPARAMETER> NSTAGE;
  QL_INTEGERPARAMETER STARTSTAGE{true};
  QL_INTEGERPARAMETER ENDSTAGE{true};
  QL_STRINGPARAMETER REACNAME{true};
  QL_INTEGERSET STAGESET;

  void PropertyList(QL_Registrar& r);
  void Assignments(QL_Assigner& s);
};
