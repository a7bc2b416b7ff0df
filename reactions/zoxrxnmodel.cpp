#include "zoxrxnmodel.h"

QL_GENERATED_DEFINE(QL_ZOXRXNMODEL)

void QL_ZOXRXNMODEL::PropertyList(QL_Registrar& r) {
  r(IRXNCFGMODEL, "IRXNCFGMODEL");
  r(RXNSTATUS, "RXNSTATUS");
  r(DRVFORCE, "DRVFORCE");
  r(IDRVFORCE, "IDRVFORCE");
  r(CLSDIST, "CLSDIST");
  r(RXNDIST, "RXNDIST");
}

void QL_ZOXRXNMODEL::Dims() {
  RXNSTATUS.SetDim((*IRXNCFG).RXNSET);
  DRVFORCE.SetDim((*IRXNCFG).CONCTYPESET);
  CLSDIST.SetDim((*IRXNCFG).CLSSET);
  RXNDIST.SetDim((*IRXNCFG).RXNSET);
}

void QL_ZOXRXNMODEL::Assignments(QL_Assigner& s) {
  QL_ZOXRXNBASECFG& cfg = *IRXNCFG;
  for (int i : QL_Ints(cfg.CONCTYPESET.v())) {
    QL_MF2CONC* d = DRVFORCE.TryFind(i);
    QL_STRINGPARAMETER* phase = cfg.ACTIVECONCTYPE.TryFind(i, 1);
    QL_STRINGPARAMETER* basis = cfg.ACTIVECONCTYPE.TryFind(i, 2);
    if (!d) continue;
    if (basis) s.Set(1, d->CBASIS, basis->v());
    if (phase) s.Set(2, d->PHASE, phase->v());
  }
  s.Set(3, IDRVFORCE.IRXNCFG, IRXNCFG.v());
  QL_Each(CLSDIST, cfg.CLSSET.v(), [&](QL_ZOXCLSDISTUNION& c) { s.Set(4, c.IRXNCFG, IRXNCFG.v()); });
  QL_Each(RXNDIST, cfg.RXNSET.v(), [&](QL_ZOXRXNDISTUNION& d) { s.Set(5, d.IRXNCFG, IRXNCFG.v()); });
  for (int i : QL_Ints(cfg.CLSSET.v())) {
    QL_ZOXCLSDISTUNION* c = CLSDIST.TryFind(i);
    if (!c) continue;
    s.Set(6, c->ICLS, i);
    if (QL_INTEGERPARAMETER* t = cfg.CLSCONCTYPE.TryFind(i)) s.Set(7, c->ICLSCONCTYPE, t->v());
  }
  for (int j : QL_Ints(cfg.RXNLISTSET.v())) {
    QL_STRINGPARAMETER* name = cfg.RXNLIST.TryFind(j);
    QL_ZOXRXNDISTUNION* d = name ? RXNDIST.TryFind(name->v()) : nullptr;
    if (!d) continue;
    const char* n = name->v();
    s.Set(8, d->IRXN, n);
    if (QL_INTEGERPARAMETER* c = cfg.RXNCLS.TryFind(n, 1)) s.Set(9, d->ICLS, c->v());
    if (QL_INTEGERPARAMETER* c = cfg.RXNCLS.TryFind(n, 2)) s.Set(10, d->ISUBCLS, c->v());
    if (QL_INTEGERPARAMETER* t = cfg.RXNCONCTYPE.TryFind(n)) s.Set(11, d->IRXNCONCTYPE, t->v());
  }
}

// A reaction of the set that the reaction list does not name would keep an
// empty name in its rate distribution and get no rate: the build fails
// naming it. The heat-of-reaction correction of a phase carries the same
// homotopy fraction and total activity as the generation rates it belongs
// to, so a deactivated reaction adds no heat either.
void QL_ZOXRXNMODEL::Equations(EquationBuilder& b) {
  QL_ZOXRXNBASECFG& cfg = *IRXNCFG;
  for (const char* r : b.Strings(cfg.RXNSET))
    if (RQValue::CompareCI(b.Text(RXNDIST.Find(r).IRXN), r) != 0)
      QL_Fail(b.Where("reaction", r) + ": RXNLIST of " + b.Text(IRXNCFG) +
              " does not name it, so it has no rate model");
  QL_ZOXRXNCFGMODEL& m = (*IRXNCFGMODEL).Find(b.Int(ICFG));
  QL_STRINGSET& comps = *ComponentList;
  RQValue known = b.SetOf(*m.ComponentList);
  known *= b.SetOf(comps);
  for (const char* p : b.Strings(cfg.ACTIVEPHASE))
    b.Eq("QL_Eqn1", 45, MW.Find(p) * b.Sigma(comps, [&](const char* i) { return Ex(Z.Find(p, i)); }),
         b.Sigma(known, [&](const char* i) { return m.MWS.Find(i) * Ex(Z.Find(p, i)); }));
  for (const char* i : b.Strings(comps))
    for (const char* p : b.Strings(cfg.ACTIVEPHASE)) {
      QL_CSTOICHPARAM& st = cfg.CSTOICH.Find(p, i);
      b.Eq("QL_Eqn2", 46, COMPRATE.Find(p, i),
           (Ex(m.HOMFRACREAC) * HOLDUP.Find(p)) * b.Sigma(st.ACTIVERXN, [&](const char* r) {
             return (m.TOTALACT.Find(r) * Ex(RATE.Find(r))) * st.COEF.Find(r);
           }));
    }
  if (b.Is(m.CALCHEATOFREACTION, "Yes")) {
    for (const char* p : b.Strings(cfg.ACTIVEPHASE))
      b.Eq("QL_Eqn3", 47, QRXNCORRPHASE.Find(p),
           (Ex(m.HOMFRACREAC) * HOLDUP.Find(p)) * b.Sigma(cfg.RXNSET, [&](const char* r) {
             return (m.TOTALACT.Find(r) * Ex(RATE.Find(r))) * m.DHRXNCORRPHASE.Find(p, r);
           }));
    b.Eq("QL_Eqn4", 47, QRXNCORR, b.Sigma(cfg.ACTIVEPHASE, [&](const char* p) { return Ex(QRXNCORRPHASE.Find(p)); }));
  } else {
    for (const char* p : b.Strings(cfg.ACTIVEPHASE)) b.Zero("QL_Eqn5", 47, QRXNCORRPHASE.Find(p));
    b.Zero("QL_Eqn6", 47, QRXNCORR);
  }
}
