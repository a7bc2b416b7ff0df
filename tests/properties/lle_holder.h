// A unit that holds the liquid-liquid model as PLLE over the set {1}, and owns
// the liquid variables the model works on. OWNSTART: the unit bounds its T to
// 0..500 and starts X1 at 0.5 in every element itself.
#pragma once

#include "frame/frame.h"
#include "properties/props_lle_ext.h"

class QL_LLEHOLDER : public QL_Generated<QL_LLEHOLDER, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_LLEHOLDER)
  static const char* IdentityText() { return "Model LLEHOLDER\tV12"; }

  QL_LOGICALPARAMETER OWNSTART{true};
  QL_TEMPERATURE T{true};
  QL_PRESSURE P{true};
  QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION> X1;
  QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION> X2;
  QL_LIQFRACTION LF1{true};
  QL_LIQFRACTION LF2{true};
  QL_ENTH_MOL_LIQ HL1{true};
  QL_ENTH_MOL_LIQ HL2{true};
  QL_INTEGERSET QL_PLLE_SET1;
  QL_ARRAY_I<QL_PROPS_LLE_EXT, QL_PROPS_LLE_EXT> PLLE;

  void PropertyList(QL_Registrar& r);
  void Dims();
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
};
