// One component's data for the simple property method: its primary phase,
// molecular weight, mass heat capacity and density, Henry's constant with its
// units, four further coefficients and an activity coefficient. It computes
// nothing.
#pragma once

#include "../frame/frame.h"
#include "../types/parameter_types.h"
#include "../types/string_parameter_types.h"

class QL_COMPSTRUCT final : public QL_Generated<QL_COMPSTRUCT, QL_GENERICSTRUCTURE> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_COMPSTRUCT)
  static const char* IdentityText() { return "Structure COMPSTRUCT\tV12"; }

  QL_PRIMARYPHASETYPE PRIMARYPHASE{true};
  QL_MOLWEIGHTPARAM MW{true};
  QL_CPMASSPARAM CP_MASS{true};
  QL_DENSMASSPARAM RHOM{true};
  QL_REALPARAMETER H{true};
  QL_HUNITSPARAM HUNITS{true};
  QL_REALPARAMETER KPA{true};
  QL_REALPARAMETER KPB{true};
  QL_REALPARAMETER KPC{true};
  QL_REALPARAMETER KPD{true};
  QL_ACT_COEFFPARAM GAMMA{true};

  void PropertyList(QL_Registrar& r);
  void Assignments(QL_Assigner& s);
};
