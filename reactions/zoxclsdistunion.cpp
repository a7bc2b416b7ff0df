#include "zoxclsdistunion.h"

QL_GENERATED_DEFINE(QL_ZOXCLSDISTUNION)

namespace {
constexpr const char* kInternal = "ZOX internal parameter; do not modify.";
}  // namespace

void QL_ZOXCLSDISTUNION::PropertyList(QL_Registrar& r) {
  r(CATEFF, "CATEFF");
  r(DRVFORCE, "DRVFORCE");
  r(HOLDUP, "HOLDUP");
  r(ICFG, "ICFG");
  r(IRXNCFGMODEL, "IRXNCFGMODEL");
  r(MW, "MW");
  r(P, "P");
  r(RHO, "RHO");
  r(T, "T");
  r(Z, "Z");
  r(IRXNCFG, "IRXNCFG");
  r(ICLS, "ICLS", kInternal);
  r(ICLSCONCTYPE, "ICLSCONCTYPE", kInternal);
  r.IndexSet(QL_GLHHW_SET1, "GLHHW", 1);
  r(GLHHW, "GLHHW");
}

void QL_ZOXCLSDISTUNION::Dims() { GLHHW.SetDim(QL_GLHHW_SET1); }

QL_IntSetValue QL_ZOXCLSDISTUNION::SubmodelRange() {
  QL_ZOXRXNCFG& cfg = *IRXNCFG;
  QL_ZOXCLSPARAMUNION* C = cfg.CLSPARAM.TryFind(ICLS.v());
  if (!C) return QL_IntSetValue(1, 0);
  const int g = RQValue::CompareCI(C->RXNCLASS.v(), "GLHHW") == 0 ? 1 : 0;
  return QL_IntSetValue(1, g * C->NSUBCLS.v());
}

void QL_ZOXCLSDISTUNION::IndexSets(QL_Assigner& s) { s.IndexSet(1, QL_GLHHW_SET1, SubmodelRange()); }

void QL_ZOXCLSDISTUNION::Assignments(QL_Assigner& s) {
  // The submodel's reference starts empty: it is given the name itself.
  for (int k : QL_Ints(SubmodelRange()))
    if (QL_GLHHWCLSDIST* d = GLHHW.TryFind(k)) s.Set(2, d->IRXNCFG, IRXNCFG.v());
  for (int k : QL_Ints(SubmodelRange()))
    if (QL_GLHHWCLSDIST* d = GLHHW.TryFind(k)) s.Set(3, d->ISUBCLS, k);
}
