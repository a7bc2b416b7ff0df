// The property interface of a unit's reaction model: the state of the
// reacting mixture and the per-reaction and per-phase results, sized from the
// configuration its IRXNCFG names and started from fixed values. The derived
// reaction model adds the equations; every submodel below it reaches these
// properties by name.
#pragma once

#include "reaction_support.h"

class QL_ZOXRXNBASEMODEL : public QL_Generated<QL_ZOXRXNBASEMODEL, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_ZOXRXNBASEMODEL)
  static const char* IdentityText() { return "Model ZOXRXNBASEMODEL\tV12"; }

  QL_ZOXRXNBASECFGREF IRXNCFG;
  QL_INTEGERPARAMETER ICFG{true};
  QL_TEMPERATURE T{true};
  QL_PRESSURE P{true};
  QL_ARRAY_SS<QL_MOLEFRACTION> Z;
  QL_ARRAY_S<QL_DENS_MOL> RHO;
  QL_ARRAY_S<QL_MOLWEIGHT> MW;
  QL_ARRAY_S<QL_FRACTION> HOLDUP;
  QL_ARRAY_S<QL_FRACTION> CATEFF;
  QL_ARRAY_S<QL_POS_LARGE> K;
  QL_ARRAY_S<QL_POS_LARGE> KREV;
  QL_ARRAY_S<QL_NOTYPE> KEQ;
  QL_ARRAY_S<QL_NOTYPE> LNKEQ;
  QL_ARRAY_S<QL_POS_LARGE> DRVFORCETERM;
  QL_ARRAY_S<QL_POS_LARGE> DRVFORCETERMREV;
  QL_ARRAY_S<QL_REACTION> RATE;
  QL_ARRAY_SS<QL_REACTION> COMPRATE;
  QL_HEAT_REACT QRXNCORR{true};
  QL_ARRAY_S<QL_HEAT_REACT> QRXNCORRPHASE;
  QL_HEAT_REACT QREACTION{true};

  void PropertyList(QL_Registrar& r);
  void Dims();
  void Assignments(QL_Assigner& s);
};
