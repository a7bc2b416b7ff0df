// Test parents of the reaction support models: a reacting unit that names the
// configuration and holds one configuration model and one reaction model, and
// a stand-in for the reaction model with the members the support models bind
// to (concentration converters, the concentration copier, class nodes and one
// equilibrium-constant submodel for the reaction IRXN names).
#pragma once

#include "reactions/calcconc.h"
#include "reactions/calckeq.h"
#include "reactions/zoxclsdistunion.h"
#include "reactions/zoxrxnbasemodel.h"
#include "reactions/zoxrxncfgmodel.h"

class QL_TESTRXNMODEL : public QL_Generated<QL_TESTRXNMODEL, QL_ZOXRXNBASEMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_TESTRXNMODEL)
  static const char* IdentityText() { return "Model TESTRXNMODEL\tV12"; }

  QL_External<QL_ARRAY_I<QL_ZOXRXNCFGMODEL>> IRXNCFGMODEL;
  QL_ARRAY_I<QL_MF2CONC> DRVFORCE;
  QL_CALCCONC IDRVFORCE{true, nullptr};
  QL_ARRAY_I<QL_ZOXCLSDISTUNION> CLSDIST;
  QL_STRINGPARAMETER IRXN{true};
  QL_INTEGERPARAMETER ICLS{true};
  QL_INTEGERPARAMETER ISUBCLS{true};
  QL_INTEGERPARAMETER IRXNCONCTYPE{true};
  QL_ARRAY_I<QL_CALCKEQ> EQUILCALC;
  QL_INTEGERSET QL_EQUILCALC_SET1;

  void PropertyList(QL_Registrar& r);
  void Dims();
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
};

class QL_TESTRXNUNIT : public QL_Generated<QL_TESTRXNUNIT, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_TESTRXNUNIT)
  static const char* IdentityText() { return "Model TESTRXNUNIT\tV12"; }

  QL_GLOBALSTRUCTUREREFNAME<QL_ZOXRXNCFG> IRXNCFG;
  QL_ARRAY_I<QL_ZOXRXNCFGMODEL> IRXNCFGMODEL;
  QL_INTEGERSET QL_IRXNCFGMODEL_SET1;
  QL_ARRAY_I<QL_TESTRXNMODEL> RXN;
  QL_INTEGERSET QL_RXN_SET1;

  void PropertyList(QL_Registrar& r);
  void Dims();
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
};
