// The node of one kinetic class in the reaction model: for a generalised-LHHW
// class one adsorption submodel per subclass, each pointed at the same
// configuration, with the reaction model's mixture properties passed down to
// them by name. No equations of its own.
#pragma once

#include "glhhwclsdist.h"

class QL_ZOXCLSDISTUNION : public QL_Generated<QL_ZOXCLSDISTUNION, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_ZOXCLSDISTUNION)
  static const char* IdentityText() { return "Model ZOXCLSDISTUNION\tV12"; }

  QL_External<QL_ARRAY_S<QL_FRACTION>> CATEFF;
  QL_External<QL_ARRAY_I<QL_MF2CONC>> DRVFORCE;
  QL_External<QL_ARRAY_S<QL_FRACTION>> HOLDUP;
  QL_External<QL_INTEGERPARAMETER> ICFG;
  QL_External<QL_ARRAY_I<QL_ZOXRXNCFGMODEL>> IRXNCFGMODEL;
  QL_External<QL_ARRAY_S<QL_MOLWEIGHT>> MW;
  QL_External<QL_PRESSURE> P;
  QL_External<QL_ARRAY_S<QL_DENS_MOL>> RHO;
  QL_External<QL_TEMPERATURE> T;
  QL_External<QL_ARRAY_SS<QL_MOLEFRACTION>> Z;
  QL_GLOBALSTRUCTUREREFNAME<QL_ZOXRXNCFG> IRXNCFG;
  QL_INTEGERPARAMETER ICLS{true};
  QL_INTEGERPARAMETER ICLSCONCTYPE{true};
  QL_ARRAY_I<QL_GLHHWCLSDIST> GLHHW;
  QL_INTEGERSET QL_GLHHW_SET1;

  void PropertyList(QL_Registrar& r);
  void Dims();
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);

  // 1 to NSUBCLS of the class when it is a generalised-LHHW class, else
  // empty; evaluated afresh from the configuration.
  QL_IntSetValue SubmodelRange();
};
