// A unit that holds the parent-variable flash model as PFLASH2 over a set of
// zero or one element, and owns the phase variables the model works on.
// Options: WITHFLASH (the submodel exists), PARENTPROPMODE (when not empty, the
// holder's own statement gives GLOBALPROPMODE that value), OWNTBOUNDS (the
// holder bounds its T to 0..500 itself), SHORTX (X runs over the first
// component only).
#pragma once

#include "frame/frame.h"
#include "host/type_source.h"
#include "properties/props_flash2.h"
#include "properties/props_flash2_ext.h"

class QL_FLASH2HOLDER : public QL_Generated<QL_FLASH2HOLDER, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_FLASH2HOLDER)
  static const char* IdentityText() { return "Model FLASH2HOLDER\tV12"; }

  QL_Global<QL_PROPERTYMODE> GLOBALPROPMODE;
  QL_LOGICALPARAMETER WITHFLASH{true};
  QL_STRINGPARAMETER PARENTPROPMODE{true};
  QL_LOGICALPARAMETER OWNTBOUNDS{true};
  QL_LOGICALPARAMETER SHORTX{true};
  QL_STRINGSET XKEYS{true};
  QL_TEMPERATURE T{true};
  QL_PRESSURE P{true};
  QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION> X;
  QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION> Y;
  QL_LIQFRACTION LF{true};
  QL_VAPFRACTION VF{true};
  QL_ENTH_MOL_LIQ HL{true};
  QL_ENTH_MOL_VAP HV{true};
  QL_DENS_MOL_VAP RHOV{true};
  QL_MOLWEIGHT MWV{true};
  QL_EFFICTYPE EFFTYPE{true};
  QL_INTEGERSET QL_PFLASH2_SET1;
  QL_ARRAY_I<QL_PROPS_FLASH2_EXT, QL_PROPS_FLASH2_EXT> PFLASH2;

  void PropertyList(QL_Registrar& r);
  void Dims();
  void GlobalAssignments(QL_Assigner& s);
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
};

// PROPS_FLASH2, PROPS_FLASH2_EXT and FLASH2HOLDER for a host session.
const TypeSource& Flash2Types();
