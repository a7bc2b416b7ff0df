#include "zoxrxnbasecfgmodel.h"

QL_GENERATED_DEFINE(QL_ZOXRXNBASECFGMODEL)

void QL_ZOXRXNBASECFGMODEL::PropertyList(QL_Registrar& r) {
  r(IRXNCFG, "IRXNCFG");
  r(MWS, "MWS");
  r(BEDVOIDAGE, "BEDVOIDAGE");
  r(CATDENSITY, "CATDENSITY");
  r(DHRXNREF, "DHRXNREF", "Heat of reaction at specified reference conditions");
  r(DHRXNCORR, "DHRXNCORR", "Heat of reaction correction(0 if no heat of reaction specified)");
  r(DHRXNCORRPHASE, "DHRXNCORRPHASE", "Heat of reaction correction in each phase");
  r(PROPOPTION, "PROPOPTION");
  r(CPMC, "CPMC", "component mass capacity");
  r(T, "T");
  r(COMPPRIMARYPHASE, "COMPPRIMARYPHASE");
  r(HREACTION, "HREACTION", "Calculated heat of reaction for simple properties");
}

void QL_ZOXRXNBASECFGMODEL::Dims() {
  MWS.SetDim(*ComponentList);
  DHRXNREF.SetDim((*IRXNCFG).RXNSET);
  DHRXNCORR.SetDim((*IRXNCFG).RXNSET);
  DHRXNCORRPHASE.SetDim((*IRXNCFG).ACTIVEPHASE, (*IRXNCFG).RXNSET);
  CPMC.SetDim(*ComponentList);
  COMPPRIMARYPHASE.SetDim(*ComponentList);
  HREACTION.SetDim((*IRXNCFG).RXNSET);
}

// Statement 5 follows statement 4, so the configuration's option stands.
void QL_ZOXRXNBASECFGMODEL::Assignments(QL_Assigner& s) {
  QL_ZOXRXNBASECFG& cfg = *IRXNCFG;
  const RQValue reactions = cfg.RXNSET.v();
  QL_Each(DHRXNREF, reactions, [&](QL_ENTH_MOL& h) { s.Set(1, h.UPPER(), 10000.0); });
  QL_Each(DHRXNCORR, reactions, [&](QL_ENTH_MOL& h) { s.Set(2, h, 0.0); });
  QL_Each(DHRXNCORRPHASE, cfg.ACTIVEPHASE.v(), reactions, [&](QL_ENTH_MOL& h) { s.Set(3, h, 0.0); });
  s.Set(4, PROPOPTION, "Rigorous");
  s.Set(5, PROPOPTION, cfg.PROPOPTION.v());
}
