// The liquid holdup that each stage of a column section is to have, as moles,
// as mass and as volume, for the inner stages STARTSTAGE to ENDSTAGE.
#pragma once

#include "../frame/frame.h"
#include "../types/variable_types.h"

class QL_HOLDUPSECTIONSTRUCT : public QL_Generated<QL_HOLDUPSECTIONSTRUCT, QL_GENERICSTRUCTURE> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_HOLDUPSECTIONSTRUCT)
  static const char* IdentityText() { return "Structure HOLDUPSECTIONSTRUCT\tV12"; }

  QL_External<QL_INTEGERPARAMETER> NSTAGE;
  QL_INTEGERPARAMETER STARTSTAGE{true};
  QL_INTEGERPARAMETER ENDSTAGE{true};
  QL_HOLDUP_MOL HOLDUPMOLE{true};
  QL_HOLDUP_MASS HOLDUPMASS{true};
  QL_VOLUME HOLDUPVOL{true};

  void PropertyList(QL_Registrar& r);
  void Assignments(QL_Assigner& s);
};
