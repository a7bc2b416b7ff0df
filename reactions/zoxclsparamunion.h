// The parameters of one active kinetic class: per-subclass adsorption data of
// a generalised-LHHW class, or the data of an equilibrium class.
#pragma once

#include "equilclsparam.h"
#include "glhhwclsparam.h"
#include "rxnclsdefstruct.h"

class QL_ZOXCLSPARAMUNION : public QL_Generated<QL_ZOXCLSPARAMUNION, QL_RXNCLSDEFSTRUCT> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_ZOXCLSPARAMUNION)
  static const char* IdentityText() { return "Structure ZOXCLSPARAMUNION\tV12"; }

  QL_INTEGERPARAMETER NSUBCLS{true};
  QL_ARRAY_I<QL_GLHHWCLSPARAM> GLHHW;
  QL_INTEGERSET QL_GLHHW_SET1;
  QL_ARRAY_I<QL_EQUILCLSPARAM> EQUIL;
  QL_INTEGERSET QL_EQUIL_SET1;

  void PropertyList(QL_Registrar& r);
  void Dims();
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
};
