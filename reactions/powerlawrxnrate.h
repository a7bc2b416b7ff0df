// The rate of one power-law reaction:
//   RATE = 3600 * RATEUNITCONV * (K * DFC * prod C(i)^a(i) - KREV * DFCREV * prod C(i)^b(i)),
// per reaction volume, or per catalyst weight times the catalyst factor and
// divided by the phase's holdup. Reversible reactions take their reverse
// constants from temperature laws or, "Automatic", from the equilibrium
// constant of an embedded submodel.
#pragma once

#include "rate_kernel.h"

class QL_POWERLAWRXNRATE : public QL_Generated<QL_POWERLAWRXNRATE, QL_GENERICMODEL>, public QL_RateReferences {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_POWERLAWRXNRATE)
  static const char* IdentityText() { return "Model POWERLAWRXNRATE\tV12"; }

  QL_REALVARIABLE DFC{true};
  QL_REALVARIABLE DFCREV{true};
  QL_ARRAY_I<QL_CALCKEQ> EQUILCALC;
  QL_INTEGERSET QL_EQUILCALC_SET1;
  QL_ARRAY_S<QL_REALVARIABLE> COMPDRVFORCETERM;
  QL_ARRAY_S<QL_REALVARIABLE> COMPDRVFORCETERMREV;
  QL_STRINGSET ACTIVECOMPS{true};
  QL_ARRAY_S<QL_REALVARIABLE> CONCUSER;
  QL_REALVARIABLE DRVSCALE{true};

  void PropertyList(QL_Registrar& r);
  void Dims();
  void GlobalAssignments(QL_Assigner& s);
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
  void SubmodelAssignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);

 private:
  // The driving-force coefficients of the reaction's power-law record.
  static QL_DrivingForceCoefs* Coefs(QL_ZOXRXNPARAMUNION& rec);
};
