// The property configuration of a column: the property method, the component
// lists of the simple and the rigorous method, one component-data structure
// per component of the simple list, the units of Henry's constants, the solid
// and precipitation settings and the component molar weights. It computes
// nothing; the column reads it.
#pragma once

#include "compstruct.h"
#include "../types/variable_types.h"

class QL_PROPSTRUCT final : public QL_Generated<QL_PROPSTRUCT, QL_GENERICSTRUCTURE> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_PROPSTRUCT)
  static const char* IdentityText() { return "Structure PROPSTRUCT\tV12"; }

  QL_PROPOPTIONPARAM PROPOPTION{true};
  QL_COMPONENTLISTNAME SIMPLECOMPLIST;
  QL_COMPONENTLISTNAME RIGCOMPLIST;
  QL_ARRAY_S<QL_COMPSTRUCT, QL_COMPSTRUCT> COMPONENTS;
  QL_COMPSTRUCT DUMMYCOMPONENT{true, nullptr};
  QL_HUNITSPARAM HUNITS{true};
  QL_STRINGSET SOLIDCOMPS{true};
  QL_STRINGSET PRECIPITATINGCOMPS{true};
  QL_ARRAY_S<QL_STRINGPARAMETER, QL_STRINGPARAMETER> PRECIPITATEDSOLID;
  QL_SOLIDBASISPARAM SOLIDBASIS{true};
  QL_ARRAY_S<QL_REALVARIABLE, QL_REALVARIABLE> IS_PRECIPITATING_COMP;
  QL_ARRAY_S<QL_REALVARIABLE, QL_REALVARIABLE> PRECIPITATED_SOLID_IDX;
  QL_REALVARIABLE KBASIS{true};
  QL_ARRAY_S<QL_MOLWEIGHT, QL_MOLWEIGHT> MWC;
  QL_LOGICALPARAMETER SAMESIMPLEANDRIGCOMPLISTS{true};

  void PropertyList(QL_Registrar& r);
  void Dims();
  void Assignments(QL_Assigner& s);
};
