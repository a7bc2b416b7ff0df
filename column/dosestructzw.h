// A single dose: an addition of material at a given time, with its amount on
// a mass, mole or volume basis, or as a free amount with its units, and the
// name of the material.
#pragma once

#include "../frame/frame.h"
#include "../types/parameter_types.h"
#include "../types/string_parameter_types.h"

QL_STRING_PARAMETER_TYPE(QL_MATERIALPARAM_DOSESTRUCTZW, Text<"">, Literal<R"(")">)

class QL_DOSESTRUCTZW : public QL_Generated<QL_DOSESTRUCTZW, QL_GENERICSTRUCTURE> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_DOSESTRUCTZW)
  static const char* IdentityText() { return "Structure DOSESTRUCTZW\tV12"; }

  QL_FLOWBASISVALWITHVOL BASIS{true};
  QL_COMPONENTBASISPARAM COMPBASIS{true};
  QL_INTEGERPARAMETER NDOSES{true};
  QL_STREAMPHASETYPE PHASE{true};
  QL_MASSHOLDUPPARAM MASSDOSAGE{true};
  QL_MOLARHOLDUPPARAM MOLEDOSAGE{true};
  QL_VOLUMEHOLDUPPARAM VOLUMEDOSAGE{true};
  QL_REALPARAMETER DOSAGEAMOUNT{true};
  QL_UNITSPARAM DOSAGEUNITS{true};
  QL_TIMEPARAM DOSAGETIME{true};
  QL_TIMEPARAM DOSAGEINTERVAL{true};
  QL_MATERIALPARAM_DOSESTRUCTZW MATERIAL{true};

  void PropertyList(QL_Registrar& r);
  void Assignments(QL_Assigner& s);
};
