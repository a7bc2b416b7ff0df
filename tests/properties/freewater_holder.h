// Units that hold the parent-variable free-water models over sets of zero or
// one element and own the variables those models work on: a flash holder
// with PFLASH2W and a liquid holder with PLWE. Option WITHSUB: the submodel
// exists.
#pragma once

#include "frame/frame.h"
#include "host/type_source.h"
#include "properties/props_flash2w.h"
#include "properties/props_flash2w_ext.h"
#include "properties/props_lwe.h"
#include "properties/props_lwe_ext.h"

class QL_FLASH2WHOLDER : public QL_Generated<QL_FLASH2WHOLDER, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_FLASH2WHOLDER)
  static const char* IdentityText() { return "Model FLASH2WHOLDER\tV12"; }

  QL_LOGICALPARAMETER WITHSUB{true};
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
  QL_INTEGERSET QL_PFLASH2W_SET1;
  QL_ARRAY_I<QL_PROPS_FLASH2W_EXT, QL_PROPS_FLASH2W_EXT> PFLASH2W;

  void PropertyList(QL_Registrar& r);
  void Dims();
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
};

class QL_LWEHOLDER : public QL_Generated<QL_LWEHOLDER, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_LWEHOLDER)
  static const char* IdentityText() { return "Model LWEHOLDER\tV12"; }

  QL_LOGICALPARAMETER WITHSUB{true};
  QL_TEMPERATURE T{true};
  QL_PRESSURE P{true};
  QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION> X1;
  QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION> X2;
  QL_FRACTION LF1{true};
  QL_FRACTION LF2{true};
  QL_ENTH_MOL_LIQ HL1{true};
  QL_ENTH_MOL_LIQ HL2{true};
  QL_INTEGERSET QL_PLWE_SET1;
  QL_ARRAY_I<QL_PROPS_LWE_EXT, QL_PROPS_LWE_EXT> PLWE;

  void PropertyList(QL_Registrar& r);
  void Dims();
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
};

// The four free-water types and the two holders for a host session.
const TypeSource& FreeWaterTypes();
