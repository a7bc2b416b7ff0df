// A unit's reaction model, one per reaction set: a concentration converter
// per concentration type, a class node per kinetic class, a rate
// distribution per reaction (each holding the rate model of its reaction's
// class) and the copier that feeds the converters. Its own equations turn
// the rates into the unit's terms:
//   COMPRATE(p, i) = HOMFRACREAC * HOLDUP(p) * sum_r TOTALACT(r) * RATE(r) * COEF(p, i, r),
// the heat-of-reaction corrections of the duty per phase and in total, and
// the mean molar weight of each reacting phase.
#pragma once

#include "calcconc.h"
#include "zoxrxnbasemodel.h"
#include "zoxrxndistunion.h"

class QL_ZOXRXNMODEL : public QL_Generated<QL_ZOXRXNMODEL, QL_ZOXRXNBASEMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_ZOXRXNMODEL)
  static const char* IdentityText() { return "Model ZOXRXNMODEL\tV12"; }

  QL_External<QL_ARRAY_I<QL_ZOXRXNCFGMODEL>> IRXNCFGMODEL;
  QL_ARRAY_S<QL_ZOXRXNSTATUS> RXNSTATUS;
  QL_ARRAY_I<QL_MF2CONC> DRVFORCE;
  QL_CALCCONC IDRVFORCE{true, nullptr};
  QL_ARRAY_I<QL_ZOXCLSDISTUNION> CLSDIST;
  QL_ARRAY_S<QL_ZOXRXNDISTUNION> RXNDIST;

  void PropertyList(QL_Registrar& r);
  void Dims();
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);
};
