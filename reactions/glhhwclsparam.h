// The adsorption data of one subclass of a generalised-LHHW class: phase and
// concentration basis, the adsorption terms, and the pressure unit of a
// partial-pressure basis with its two conversion values.
#pragma once

#include "../types/string_parameter_types.h"
#include "kinetic_terms.h"
#include "zoxrxnattrdef.h"

class QL_GLHHWCLSPARAM : public QL_Generated<QL_GLHHWCLSPARAM, QL_ZOXRXNATTRDEF>, public QL_AdsorptionTerms {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_GLHHWCLSPARAM)
  static const char* IdentityText() { return "Structure GLHHWCLSPARAM\tV12"; }

  QL_RXNPHASEDEF PHASE{true};
  QL_CBASISDEF CBASIS{true};
  QL_PRESUNITDEF PRESUNIT{true};
  QL_REALPARAMETER CONCUNITCONV1{true};
  QL_REALPARAMETER CONCUNITCONV2{true};

  void PropertyList(QL_Registrar& r);
  void Dims() { TermDims(); }
  void IndexSets(QL_Assigner& s) { TermIndexSet(s); }
  void Assignments(QL_Assigner& s);
};
