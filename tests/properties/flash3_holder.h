// A unit that holds the three-phase parent-variable model as PFLASH3 over the
// set {1}, and owns the phase variables the model works on. OWNTBOUNDS: the
// unit bounds its T to 0..500 itself.
#pragma once

#include "frame/frame.h"
#include "properties/props_flash3_ext.h"

class QL_FLASH3HOLDER : public QL_Generated<QL_FLASH3HOLDER, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_FLASH3HOLDER)
  static const char* IdentityText() { return "Model FLASH3HOLDER\tV12"; }

  QL_LOGICALPARAMETER OWNTBOUNDS{true};
  QL_TEMPERATURE T{true};
  QL_PRESSURE P{true};
  QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION> X1;
  QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION> X2;
  QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION> Y;
  QL_LIQFRACTION LF1{true};
  QL_LIQFRACTION LF2{true};
  QL_VAPFRACTION VF{true};
  QL_ENTH_MOL_LIQ HL1{true};
  QL_ENTH_MOL_LIQ HL2{true};
  QL_ENTH_MOL_VAP HV{true};
  QL_DENS_MOL_VAP RHOV{true};
  QL_MOLWEIGHT MWV{true};
  QL_EFFICTYPE EFFTYPE{true};
  QL_INTEGERSET QL_PFLASH3_SET1;
  QL_ARRAY_I<QL_PROPS_FLASH3_EXT, QL_PROPS_FLASH3_EXT> PFLASH3;

  void PropertyList(QL_Registrar& r);
  void Dims();
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
};
