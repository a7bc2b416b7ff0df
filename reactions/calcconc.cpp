#include "calcconc.h"

QL_GENERATED_DEFINE(QL_CALCCONC)

void QL_CALCCONC::PropertyList(QL_Registrar& r) {
  r(DRVFORCE, "DRVFORCE");
  r(ICFG, "ICFG");
  r(IRXNCFGMODEL, "IRXNCFGMODEL");
  r(MW, "MW");
  r(P, "P");
  r(RHO, "RHO");
  r(Z, "Z");
  r(IRXNCFG, "IRXNCFG");
}

void QL_CALCCONC::Equations(EquationBuilder& b) {
  const int g = 6;
  QL_ZOXRXNCFG& cfg = *IRXNCFG;
  for (int k : b.Ints(cfg.CONCTYPESET)) {
    const char* ph = b.Text(cfg.ACTIVECONCTYPE.Find(k, 1));
    QL_MF2CONC& d = (*DRVFORCE).Find(k);
    b.Eq("QL_Eqn1", g, d.RHO, (*RHO).Find(ph));
    for (const char* i : b.Strings(*ComponentList)) b.Eq("QL_Eqn2", g, d.Z.Find(i), (*Z).Find(ph, i));
    b.Eq("QL_Eqn3", g, d.MW, (*MW).Find(ph));
  }
}
