// A stand-in for the column that holds the pot: the properties the pot's
// external references bind to, typed as the column types them, two reaction
// configurations named through references of its own, and the pot as its
// member POT.
#pragma once

#include "host/type_source.h"
#include "pot/potzw.h"

class QL_POTHOST : public QL_Generated<QL_POTHOST, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_POTHOST)
  static const char* IdentityText() { return "Model POTHOST\tV12"; }

  QL_LOGICALPARAMETER CALCPROPS{true};
  QL_ARRAY_S<QL_PRIMARYPHASETYPE> COMPPRIMARYPHASE;
  QL_CONFIGPARAM CONFIGURATION{true};
  QL_ARRAY_S<QL_CPMASSPARAM> CPMC;
  QL_FIXEDPHOLDUPFLOWMETHPARAM FIXEDPHOLDUPFLOWMETH{true};
  QL_LOGICALPARAMETER HEATCAP{true};
  QL_LOGICALPARAMETER HEATLOSS{true};
  QL_ARRAY_S<QL_HUNITSPARAM> HUNITS;
  QL_ARRAY_S<QL_K_VALUE> HUSER;
  QL_INERTPARAM INERT{true};
  QL_INITIALCONDPARAM INITIALCOND{true};
  QL_INITMODEPARAM INITMODE{true};
  QL_STRINGSET KEYCOMPS{true};
  QL_LIQIDMETHODPARAM LIQIDMETHOD{true};
  QL_ONOFF LLSTABILITYCHECK{true};
  QL_ARRAY_S<QL_MOLWEIGHT> MWC;
  QL_PRESHOLDPARAM PRESSUREHOLDUPS{true};
  QL_REACTIONMODELPARAM REACTIONMODEL{true};
  QL_ARRAY_S<QL_DENSMASSPARAM> RHOMC;
  QL_TEMPERATURE TAMB{true};
  QL_COMPONENTLISTNAME TRUECOMPLST;
  QL_LOGICALPARAMETER TRUECOMPS{true};
  QL_LOGICALPARAMETER USEAPPARENT{true};
  QL_LOGICALPARAMETER USEREACTIONS{true};
  QL_VALIDPHASESPARAM VALIDPHASES{true};
  // The two reaction configurations, "RXNA" and "RXNB".
  QL_GLOBALSTRUCTUREREFNAME<QL_ZOXRXNCFG> RXNCFG1;
  QL_GLOBALSTRUCTUREREFNAME<QL_ZOXRXNCFG> RXNCFG2;
  QL_POTZW POT{true, nullptr};

  void PropertyList(QL_Registrar& r);
  void Dims();
  void Assignments(QL_Assigner& s);
};

// A type source with POTHOST.
const TableTypeSource& PotHostTypes();
