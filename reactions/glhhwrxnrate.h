// The rate of one generalised-LHHW reaction: the power-law driving forces
// divided by the adsorption expression that every reaction of its class and
// subclass shares, read from the class distribution with its scale:
//   RATE * ADSEXPRESS = (DRVSCALE / ADSSCALE) * 3600 * RATEUNITCONV * (K * DF - KREV * DFREV),
// per reaction volume, or with the catalyst factor and the phase's holdup.
#pragma once

#include "rate_kernel.h"

class QL_GLHHWRXNRATE : public QL_Generated<QL_GLHHWRXNRATE, QL_GENERICMODEL>, public QL_RateReferences {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_GLHHWRXNRATE)
  static const char* IdentityText() { return "Model GLHHWRXNRATE\tV12"; }

  QL_REALVARIABLE DFC{true};
  QL_REALVARIABLE DFCREV{true};
  QL_ARRAY_S<QL_REALVARIABLE> COMPDRVFORCETERM;
  QL_ARRAY_S<QL_REALVARIABLE> COMPDRVFORCETERMREV;
  QL_STRINGSET ACTIVECOMPS{true};
  QL_ARRAY_S<QL_REALVARIABLE> CONCUSER;
  QL_REALVARIABLE DRVSCALE{true};
  QL_ARRAY_I<QL_CALCKEQ> EQUILCALC;
  QL_INTEGERSET QL_EQUILCALC_SET1;

  void PropertyList(QL_Registrar& r);
  void Dims();
  void GlobalAssignments(QL_Assigner& s);
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
  void SubmodelAssignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);

 private:
  // The driving-force coefficients of the reaction's generalised-LHHW record.
  static QL_DrivingForceCoefs* Coefs(QL_ZOXRXNPARAMUNION& rec);
  // The adsorption model of the reaction's class and subclass; null while
  // the class distribution does not hold it.
  QL_GLHHWCLSDIST* TryAdsorption(int icls, int isubcls);
};
