#include "zoxrxncfgmodel.h"

QL_GENERATED_DEFINE(QL_ZOXRXNCFGMODEL)

void QL_ZOXRXNCFGMODEL::PropertyList(QL_Registrar& r) {
  r(RXNACT, "RXNACT");
  r(TOTALACT, "TOTALACT");
  r(HOMFRACREAC, "HOMFRACREAC", "Fraction varied by Homotopy when initializing reactions");
  r(RXNSTATUS, "RXNSTATUS");
  r(CALCHEATOFREACTION, "CALCHEATOFREACTION");
  r.IndexSet(QL_CALCDHRXN_SET1, "CALCDHRXN", 1);
  r(CALCDHRXN, "CALCDHRXN");
  r(POWMETHOD, "POWMETHOD");
  r(EPSPOW, "EPSPOW");
}

void QL_ZOXRXNCFGMODEL::Dims() {
  RXNACT.SetDim((*IRXNCFG).RXNACTDEF);
  TOTALACT.SetDim((*IRXNCFG).RXNSET);
  RXNSTATUS.SetDim((*IRXNCFG).RXNSET);
  CALCDHRXN.SetDim(QL_CALCDHRXN_SET1);
}

QL_IntSetValue QL_ZOXRXNCFGMODEL::SubmodelRange(const char* calcHeatOfReaction) {
  return QL_IntSetValue(1, RQValue::CompareCI(calcHeatOfReaction, "Yes") == 0 ? 1 : 0);
}

void QL_ZOXRXNCFGMODEL::IndexSets(QL_Assigner& s) {
  s.IndexSet(1, QL_CALCDHRXN_SET1, SubmodelRange(CALCHEATOFREACTION.v()));
}

void QL_ZOXRXNCFGMODEL::Assignments(QL_Assigner& s) {
  QL_ZOXRXNBASECFG& cfg = *IRXNCFG;
  const RQValue classes = cfg.RXNACTDEF.v();
  RQValue same = classes;
  same *= classes;
  QL_Each(RXNACT, classes, [&](QL_REALVARIABLE& a) { s.Set(2, a.SPEC(), QL_SpecFixed); });
  // Statements 3 and 4 are the same copy.
  for (int k : {3, 4})
    for (const char* a : QL_Strings(same)) {
      QL_REALVARIABLE* own = RXNACT.TryFind(a);
      QL_REALVARIABLE* given = cfg.RXNACT.TryFind(a);
      if (own && given) s.Set(k, *own, given->v());
    }
  s.Set(5, HOMFRACREAC, 1);
  s.Set(6, HOMFRACREAC.SPEC(), QL_SpecFixed);
  s.Set(7, CALCHEATOFREACTION, cfg.CALCHEATOFREACTION.v());
  const QL_IntSetValue range = SubmodelRange(CALCHEATOFREACTION.v());
  // The submodel's reference starts empty: it is given the name itself.
  for (int i : QL_Ints(range))
    if (QL_CALCDHRXN* d = CALCDHRXN.TryFind(i)) s.Set(8, d->IRXNCFG, IRXNCFG.v());
  for (int i : QL_Ints(range))
    if (QL_CALCDHRXN* d = CALCDHRXN.TryFind(i)) s.Set(9, d->PROPOPTION, cfg.PROPOPTION.v());
  if (RQValue::CompareCI(cfg.PROPOPTION.v(), "Simple") == 0) {
    for (const char* j : QL_Strings((*ComponentList).v())) {
      for (int i : QL_Ints(range)) {
        QL_CALCDHRXN* d = CALCDHRXN.TryFind(i);
        QL_PRIMARYPHASETYPE* own = COMPPRIMARYPHASE.TryFind(j);
        QL_PRIMARYPHASETYPE* sub = d ? d->COMPPRIMARYPHASE.TryFind(j) : nullptr;
        if (own && sub) s.Set(10, *sub, own->v());
      }
      for (int i : QL_Ints(range)) {
        QL_CALCDHRXN* d = CALCDHRXN.TryFind(i);
        QL_CPMASSPARAM* own = CPMC.TryFind(j);
        QL_CPMASSPARAM* sub = d ? d->CPMC.TryFind(j) : nullptr;
        if (own && sub) s.Set(11, *sub, own->v());
      }
    }
  }
  s.Set(12, POWMETHOD, cfg.POWMETHOD.v());
  s.Set(13, EPSPOW, 0.0001);
  s.Set(14, EPSPOW, cfg.EPSPOW.v());
}

void QL_ZOXRXNCFGMODEL::Equations(EquationBuilder& b) {
  QL_ZOXRXNBASECFG& cfg = *IRXNCFG;
  for (const char* r : b.Strings(cfg.RXNSET))
    b.Eq("QL_Eqn1", 3, TOTALACT.Find(r),
         b.Product(cfg.ACTIVEACT.Find(r), [&](const char* a) { return Ex(RXNACT.Find(a)); }));
  if (!b.Is(cfg.PROPOPTION, "Simple")) return;
  const QL_IntSetValue range = SubmodelRange(b.Text(CALCHEATOFREACTION));
  for (const char* j : b.Strings(*ComponentList))
    for (int i : QL_Ints(range)) b.Eq("QL_Eqn2", 4, CALCDHRXN.Find(i).MWC.Find(j), MWS.Find(j));
  for (int i : QL_Ints(range)) b.Eq("QL_Eqn3", 4, CALCDHRXN.Find(i).T, T);
}
