// The rate of one power-law reaction:
//   RATE = 3600 * RATEUNITCONV * (K * DFC * prod C(i)^a(i) - KREV * DFCREV * prod C(i)^b(i)),
// per reaction volume, or per catalyst weight times the catalyst factor and
// divided by the phase's holdup. Reversible reactions take their reverse
// constants from temperature laws or, "Automatic", from the equilibrium
// constant of an embedded submodel.
#pragma once

#include "rate_kernel.h"

class QL_POWERLAWRXNRATE : public QL_Generated<QL_POWERLAWRXNRATE, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_POWERLAWRXNRATE)
  static const char* IdentityText() { return "Model POWERLAWRXNRATE\tV12"; }

  QL_Global<QL_REALPARAMETER> BAR_TO_N_M2;
  QL_Global<QL_REALPARAMETER> C_TO_K;
  QL_Global<QL_REALPARAMETER> HR_TO_S;
  QL_Global<QL_REALPARAMETER> R;
  QL_External<QL_ARRAY_S<QL_FRACTION>> CATEFF;
  QL_External<QL_ARRAY_I<QL_ZOXCLSDISTUNION>> CLSDIST;
  QL_External<QL_ARRAY_I<QL_MF2CONC>> DRVFORCE;
  QL_External<QL_ARRAY_S<QL_POS_LARGE>> DRVFORCETERM;
  QL_External<QL_ARRAY_S<QL_POS_LARGE>> DRVFORCETERMREV;
  QL_External<QL_ARRAY_S<QL_FRACTION>> HOLDUP;
  QL_External<QL_INTEGERPARAMETER> ICFG;
  QL_External<QL_INTEGERPARAMETER> ICLS;
  QL_External<QL_STRINGPARAMETER> IRXN;
  QL_External<QL_ARRAY_I<QL_ZOXRXNCFGMODEL>> IRXNCFGMODEL;
  QL_External<QL_INTEGERPARAMETER> IRXNCONCTYPE;
  QL_External<QL_INTEGERPARAMETER> ISUBCLS;
  QL_External<QL_ARRAY_S<QL_POS_LARGE>> K;
  QL_External<QL_ARRAY_S<QL_NOTYPE>> KEQ;
  QL_External<QL_ARRAY_S<QL_POS_LARGE>> KREV;
  QL_External<QL_ARRAY_S<QL_NOTYPE>> LNKEQ;
  QL_External<QL_ARRAY_S<QL_MOLWEIGHT>> MW;
  QL_External<QL_PRESSURE> P;
  QL_External<QL_ARRAY_S<QL_REACTION>> RATE;
  QL_External<QL_ARRAY_S<QL_DENS_MOL>> RHO;
  QL_External<QL_TEMPERATURE> T;
  QL_External<QL_ARRAY_SS<QL_MOLEFRACTION>> Z;
  QL_GLOBALSTRUCTUREREFNAME<QL_ZOXRXNCFG> IRXNCFG;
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
