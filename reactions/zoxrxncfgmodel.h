// The configuration model of one reaction set of a unit: the base's data with
// the reaction activities and each reaction's total activity, the reactions'
// status, the homotopy fraction of the generation rates, the power-evaluation
// options and an optional heat-of-reaction submodel.
#pragma once

#include "calcdhrxn.h"
#include "zoxrxnbasecfgmodel.h"

class QL_ZOXRXNCFGMODEL : public QL_Generated<QL_ZOXRXNCFGMODEL, QL_ZOXRXNBASECFGMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_ZOXRXNCFGMODEL)
  static const char* IdentityText() { return "Model ZOXRXNCFGMODEL\tV12"; }

  QL_ARRAY_S<QL_REALVARIABLE> RXNACT;
  QL_ARRAY_S<QL_REALVARIABLE> TOTALACT;
  QL_FRACTION HOMFRACREAC{true};
  QL_ARRAY_S<QL_ZOXRXNSTATUS> RXNSTATUS;
  QL_YESNO CALCHEATOFREACTION{true};
  QL_ARRAY_I<QL_CALCDHRXN> CALCDHRXN;
  QL_INTEGERSET QL_CALCDHRXN_SET1;
  QL_POWMETHODDEF POWMETHOD{true};
  QL_REALPARAMETER EPSPOW{true};

  void PropertyList(QL_Registrar& r);
  void Dims();
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);

  // The heat-of-reaction submodel's range, 1 to 1 when CALCHEATOFREACTION is
  // "Yes" and empty otherwise, evaluated afresh from the parameter's text.
  static QL_IntSetValue SubmodelRange(const char* calcHeatOfReaction);
};
