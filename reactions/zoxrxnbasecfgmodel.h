// What belongs to a reaction set rather than to one holdup: component molar
// weights, catalyst bed data, heats of reaction with their corrections, the
// property option, component heat capacities and primary phases, and the
// temperature of the heats of reaction. Sized from the configuration its
// IRXNCFG names; no equations of its own.
#pragma once

#include "../types/parameter_types.h"
#include "../types/string_parameter_types.h"
#include "reaction_support.h"

class QL_ZOXRXNBASECFGMODEL : public QL_Generated<QL_ZOXRXNBASECFGMODEL, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_ZOXRXNBASECFGMODEL)
  static const char* IdentityText() { return "Model ZOXRXNBASECFGMODEL\tV12"; }

  QL_ZOXRXNBASECFGREF IRXNCFG;
  QL_ARRAY_S<QL_MOLWEIGHT> MWS;
  QL_CAT_FRACTION BEDVOIDAGE{true};
  QL_DENS_MASS_SOL CATDENSITY{true};
  QL_ARRAY_S<QL_ENTH_MOL> DHRXNREF;
  QL_ARRAY_S<QL_ENTH_MOL> DHRXNCORR;
  QL_ARRAY_SS<QL_ENTH_MOL> DHRXNCORRPHASE;
  QL_PROPMODETYPE PROPOPTION{true};
  QL_ARRAY_S<QL_CPMASSPARAM> CPMC;
  QL_TEMPERATURE T{true};
  QL_ARRAY_S<QL_PRIMARYPHASETYPE> COMPPRIMARYPHASE;
  QL_ARRAY_S<QL_ENTH_MOL> HREACTION;

  void PropertyList(QL_Registrar& r);
  void Dims();
  void Assignments(QL_Assigner& s);
};
