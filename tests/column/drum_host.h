// The enclosing model of the reflux drum tests: the column's options and
// component data that the drum reads by name, the dump command and receiver
// option, one reaction configuration named CFG through a reference of its
// own, and the drum as element 1 of DRUM, as the column holds it.
#pragma once

#include "column/refluxdrum/refluxdrumzw.h"
#include "host/session.h"

class QL_DRUMHOST : public QL_Generated<QL_DRUMHOST, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_DRUMHOST)
  static const char* IdentityText() { return "Model DRUMHOST\tV12"; }

  QL_Global<QL_REALPARAMETER> EPS;
  QL_LOGICALPARAMETER CALCPROPS{true};
  QL_CONFIGPARAM CONFIGURATION{true};
  QL_REALVARIABLE DUMPTORECEIVER{true};
  QL_FIXEDPHOLDUPFLOWMETHPARAM FIXEDPHOLDUPFLOWMETH{true};
  QL_YESNO HAVEREFLUXDUMPRECV{true};
  QL_LOGICALPARAMETER HEATCAP{true};
  QL_LOGICALPARAMETER HEATLOSS{true};
  QL_HOLDUPBASISPARAM HOLDUPBASIS{true};
  QL_STRINGPARAMETER INERT{true};
  QL_INITIALCONDPARAM INITIALCOND{true};
  QL_INITMODEPARAM INITMODE{true};
  QL_ONOFF LLSTABILITYCHECK{true};
  QL_ARRAY_S<QL_MOLWEIGHT, QL_MOLWEIGHT> MWC;
  QL_PRESHOLDPARAM PRESSUREHOLDUPS{true};
  QL_TEMPERATURE TAMB{true};
  QL_COMPONENTLISTNAME TRUECOMPLST;
  QL_LOGICALPARAMETER TRUECOMPS{true};
  QL_LOGICALPARAMETER USEAPPARENT{true};
  QL_LOGICALPARAMETER USEREACTIONS{true};
  QL_VALIDPHASESPARAM VALIDPHASES{true};
  QL_GLOBALSTRUCTUREREFNAME<QL_ZOXRXNCFG> RXNCFG;
  QL_ARRAY_I<QL_REFLUXDRUMZW, QL_REFLUXDRUMZW> DRUM;
  QL_INTEGERSET DRUMS;

  void PropertyList(QL_Registrar& r);
  void Dims();
  void GlobalAssignments(QL_Assigner& s);
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
  QL_REFLUXDRUMZW& Drum() { return DRUM.Find(1); }
};

// The host types of the drum tests.
const TypeSource& DrumTestTypes();
