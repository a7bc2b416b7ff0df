#include "rxn_holder.h"

QL_GENERATED_DEFINE(QL_TESTRXNMODEL)
QL_GENERATED_DEFINE(QL_TESTRXNUNIT)

void QL_TESTRXNMODEL::PropertyList(QL_Registrar& r) {
  r(IRXNCFGMODEL, "IRXNCFGMODEL");
  r(DRVFORCE, "DRVFORCE");
  r(IDRVFORCE, "IDRVFORCE");
  r(CLSDIST, "CLSDIST");
  r(IRXN, "IRXN");
  r(ICLS, "ICLS");
  r(ISUBCLS, "ISUBCLS");
  r(IRXNCONCTYPE, "IRXNCONCTYPE");
  r.IndexSet(QL_EQUILCALC_SET1, "EQUILCALC", 1);
  r(EQUILCALC, "EQUILCALC");
}

void QL_TESTRXNMODEL::Dims() {
  DRVFORCE.SetDim((*IRXNCFG).CONCTYPESET);
  CLSDIST.SetDim((*IRXNCFG).CLSSET);
  EQUILCALC.SetDim(QL_EQUILCALC_SET1);
}

void QL_TESTRXNMODEL::IndexSets(QL_Assigner& s) { s.Optional(1, QL_EQUILCALC_SET1, *IRXN.v() != '\0'); }

// What the reaction model assigns its submodels.
void QL_TESTRXNMODEL::Assignments(QL_Assigner& s) {
  QL_ZOXRXNBASECFG& cfg = *IRXNCFG;
  for (int k : QL_Ints(cfg.CONCTYPESET.v())) {
    QL_MF2CONC* d = DRVFORCE.TryFind(k);
    QL_STRINGPARAMETER* phase = cfg.ACTIVECONCTYPE.TryFind(k, 1);
    QL_STRINGPARAMETER* basis = cfg.ACTIVECONCTYPE.TryFind(k, 2);
    if (!d || !phase || !basis) continue;
    s.Set(2, d->CBASIS, basis->v());
    s.Set(3, d->PHASE, phase->v());
  }
  s.Set(4, IDRVFORCE.IRXNCFG, IRXNCFG.v());
  for (int m : QL_Ints(cfg.CLSSET.v())) {
    QL_ZOXCLSDISTUNION* c = CLSDIST.TryFind(m);
    if (!c) continue;
    s.Set(5, c->IRXNCFG, IRXNCFG.v());
    s.Set(6, c->ICLS, m);
    if (QL_INTEGERPARAMETER* t = cfg.CLSCONCTYPE.TryFind(m)) s.Set(7, c->ICLSCONCTYPE, t->v());
  }
  if (QL_CALCKEQ* e = EQUILCALC.TryFind(1)) s.Set(8, e->IRXNCFG, IRXNCFG.v());
}

void QL_TESTRXNUNIT::PropertyList(QL_Registrar& r) {
  r(IRXNCFG, "IRXNCFG");
  r.IndexSet(QL_IRXNCFGMODEL_SET1, "IRXNCFGMODEL", 1);
  r(IRXNCFGMODEL, "IRXNCFGMODEL");
  r.IndexSet(QL_RXN_SET1, "RXN", 1);
  r(RXN, "RXN");
}

void QL_TESTRXNUNIT::Dims() {
  IRXNCFGMODEL.SetDim(QL_IRXNCFGMODEL_SET1);
  RXN.SetDim(QL_RXN_SET1);
}

void QL_TESTRXNUNIT::IndexSets(QL_Assigner& s) {
  s.Optional(1, QL_IRXNCFGMODEL_SET1, true);
  s.Optional(2, QL_RXN_SET1, true);
}

void QL_TESTRXNUNIT::Assignments(QL_Assigner& s) {
  if (QL_ZOXRXNCFGMODEL* m = IRXNCFGMODEL.TryFind(1)) s.Set(3, m->IRXNCFG, IRXNCFG.v());
  if (QL_TESTRXNMODEL* m = RXN.TryFind(1)) {
    s.Set(4, m->IRXNCFG, IRXNCFG.v());
    s.Set(5, m->ICFG, 1);
  }
}
