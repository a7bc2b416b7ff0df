// A section of the column that shares one stage efficiency EFF, stages
// STARTSTAGE to ENDSTAGE anywhere in 1..NSTAGE.
#pragma once

#include "../frame/frame.h"

class QL_STAGEEFFSECTIONSTRUCT : public QL_Generated<QL_STAGEEFFSECTIONSTRUCT, QL_GENERICSTRUCTURE> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_STAGEEFFSECTIONSTRUCT)
  static const char* IdentityText() { return "Structure STAGEEFFSECTIONSTRUCT\tV12"; }

  QL_External<QL_INTEGERPARAMETER> NSTAGE;
  QL_INTEGERPARAMETER STARTSTAGE{true};
  QL_INTEGERPARAMETER ENDSTAGE{true};
  QL_REALPARAMETER EFF{true};

  void PropertyList(QL_Registrar& r);
  void Assignments(QL_Assigner& s);
};
