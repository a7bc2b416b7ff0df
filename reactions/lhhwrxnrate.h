// The rate of one LHHW reaction: the power-law driving forces divided by the
// reaction's own adsorption expression,
//   RATE * ADSEXPRESS = (DRVSCALE / ADSSCALE) * 3600 * RATEUNITCONV * (K * DF - KREV * DFREV),
//   ADSEXPRESS = (1 / ADSSCALE) * (sum_j KADS(j) * prod_i C(i)^e(j,i))^m,
// per reaction volume, or with the catalyst factor and the phase's holdup.
// For partial pressures in N/sqm the scales are the expressions at 1 bar
// (and 25 C for the adsorption constants); otherwise they are 1.
#pragma once

#include "rate_kernel.h"

class QL_LHHWRXNRATE : public QL_Generated<QL_LHHWRXNRATE, QL_GENERICMODEL>, public QL_RateReferences {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_LHHWRXNRATE)
  static const char* IdentityText() { return "Model LHHWRXNRATE\tV12"; }

  QL_REALVARIABLE DFC{true};
  QL_REALVARIABLE DFCREV{true};
  QL_INTEGERSET ADSTERMSET;
  QL_STRINGSET ACTIVECOMPS{true};
  QL_REALVARIABLE DRVSCALE{true};
  QL_REALVARIABLE ADSSCALE{true};
  QL_ARRAY_I<QL_REALVARIABLE> KADTERMSCALE;
  QL_ARRAY_I<QL_REALVARIABLE> LNKADS;
  QL_ARRAY_I<QL_REALVARIABLE> KADS;
  QL_REALVARIABLE ADSEXPRESS{true};
  QL_ARRAY_S<QL_REALVARIABLE> COMPDRVFORCETERM;
  QL_ARRAY_S<QL_REALVARIABLE> COMPDRVFORCETERMREV;
  QL_ARRAY_S<QL_REALVARIABLE> CONCUSER;
  QL_ARRAY_IS<QL_REALVARIABLE> ADSCOMPDRVFORCETERM;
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
  // The reaction's LHHW record: its adsorption terms and driving-force coefficients.
  static QL_LHHWRXNPARAM* Params(QL_ZOXRXNPARAMUNION& rec) { return rec.LHHW.TryFind(1); }
  static QL_DrivingForceCoefs* Coefs(QL_ZOXRXNPARAMUNION& rec) { return Params(rec); }
  // The adsorption statements 19 to 21 and 25 to 32.
  void AdsorptionStart(QL_Assigner& s, QL_ZOXRXNPARAMUNION& rp, QL_LHHWRXNPARAM& lp);
};
