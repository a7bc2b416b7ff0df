// A reacting holdup for the rate tests: it names the configuration, holds
// one configuration model and one reaction model (ICFG 1) and keeps the
// moles of every component in the first active phase:
//   Z(p, i) * sum N = N(i),   V * RHO(p) = sum N,
//   "Dynamic": der(N(i)) = V * sum_p COMPRATE(p, i), N initial;
//   "Steady":  sum_p COMPRATE(p, i) = 0 for all components but the last,
//              with V fixed: a closed balance whose mole fractions sum to 1
//              through the composition equations.
// T, P, RHO and HOLDUP of the reaction model and the molar weights of the
// configuration model are the settings' to fix.
#pragma once

#include "reactions/zoxrxnmodel.h"

class QL_TESTHOLDUPUNIT : public QL_Generated<QL_TESTHOLDUPUNIT, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_TESTHOLDUPUNIT)
  static const char* IdentityText() { return "Model TESTHOLDUPUNIT\tV12"; }

  QL_GLOBALSTRUCTUREREFNAME<QL_ZOXRXNCFG> IRXNCFG;
  QL_ARRAY_I<QL_ZOXRXNCFGMODEL> IRXNCFGMODEL;
  QL_INTEGERSET QL_IRXNCFGMODEL_SET1;
  QL_ARRAY_I<QL_ZOXRXNMODEL> IRXNMODEL;
  QL_INTEGERSET QL_IRXNMODEL_SET1;
  QL_STRINGPARAMETER FORM{true};
  QL_ARRAY_S<QL_REALVARIABLE> N;
  QL_REALVARIABLE V{true};

  void PropertyList(QL_Registrar& r);
  void Dims();
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
  void SubmodelAssignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);
};
