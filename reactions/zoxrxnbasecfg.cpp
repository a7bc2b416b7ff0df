#include "zoxrxnbasecfg.h"

QL_GENERATED_DEFINE(QL_ZOXRXNBASECFG)

const QL_Value* QL_INTEGERPARAMETER0_ZOXRXNBASECFG::QL_DefaultVALUE() {
  static const QL_Value constant(0, 0u);
  return &constant;
}

void QL_ZOXRXNBASECFG::PropertyList(QL_Registrar& r) {
  r(ACTIVEPHASE, "ACTIVEPHASE", "list of active phases");
  r(RXNSET, "RXNSET", "set for reaction names");
  r(CLSSET, "CLSSET", "set for active classes ");
  r(RXNLISTSET, "RXNLISTSET", "set for reaction list");
  r(CONCTYPESET, "CONCTYPESET", "set for conctype");
  r(NRXN, "NRXN", "Total number of reaction");
  r(NCLS, "NCLS", "Total number of active kinetic classes");
  r(NCONCTYPE, "NCONCTYPE", "Total number of Conc");
  r(ZOXVERSION, "ZOXVERSION");
  r(CSTOICH, "CSTOICH");
  r.IndexSet(QL_RXNLIST_SET1, "RXNLIST", 1);
  r(RXNLIST, "RXNLIST");
  r.IndexSet(QL_ACTIVECLS_SET1, "ACTIVECLS", 1);
  r(ACTIVECLS, "ACTIVECLS");
  r.IndexSet(QL_RXNCLS_SET2, "RXNCLS", 2);
  r(RXNCLS, "RXNCLS");
  r.IndexSet(QL_ACTIVECONCTYPE_SET1, "ACTIVECONCTYPE", 1);
  r.IndexSet(QL_ACTIVECONCTYPE_SET2, "ACTIVECONCTYPE", 2);
  r(ACTIVECONCTYPE, "ACTIVECONCTYPE");
  r(CLSCONCTYPE, "CLSCONCTYPE");
  r(RXNCONCTYPE, "RXNCONCTYPE");
  r(RXNACTDEF, "RXNACTDEF", "Reaction activity classes");
  r(RXNACT, "RXNACT", "default Reaction activity value");
  r(ACTIVEACT, "ACTIVEACT", "Active Activity classes for each reaction");
  r(PROPOPTION, "PROPOPTION", "Property calculation option(Simple or Rigorous)");
  r(CALCHEATOFREACTION, "CALCHEATOFREACTION");
  r(POWMETHOD, "POWMETHOD");
  r(EPSPOW, "EPSPOW");
  r(REACTIONSVALID, "REACTIONSVALID", "Parameter used by YEM GUI to validity");
  r(DUMMYCUSTOMVAR, "DUMMYCUSTOMVAR");
}

void QL_ZOXRXNBASECFG::Dims() {
  CSTOICH.SetDim(ACTIVEPHASE, *ComponentList);
  RXNLIST.SetDim(QL_RXNLIST_SET1);
  ACTIVECLS.SetDim(QL_ACTIVECLS_SET1);
  RXNCLS.SetDim(RXNSET, QL_RXNCLS_SET2);
  ACTIVECONCTYPE.SetDim(QL_ACTIVECONCTYPE_SET1, QL_ACTIVECONCTYPE_SET2);
  CLSCONCTYPE.SetDim(CLSSET);
  RXNCONCTYPE.SetDim(RXNSET);
  RXNACT.SetDim(RXNACTDEF);
  ACTIVEACT.SetDim(RXNSET);
}

void QL_ZOXRXNBASECFG::IndexSets(QL_Assigner& s) {
  s.IndexSet(1, QL_RXNLIST_SET1, QL_IntSetValue(1, NRXN.v()));
  s.IndexSet(2, QL_ACTIVECLS_SET1, QL_IntSetValue(1, NCLS.v()));
  s.IndexSet(3, QL_RXNCLS_SET2, QL_IntSetValue(1, 2));
  s.IndexSet(4, QL_ACTIVECONCTYPE_SET1, QL_IntSetValue(1, NCONCTYPE.v()));
  s.IndexSet(5, QL_ACTIVECONCTYPE_SET2, QL_IntSetValue(1, 2));
}

void QL_ZOXRXNBASECFG::Assignments(QL_Assigner& s) {
  s.Set(6, ZOXVERSION, "20.0");
  s.Set(7, CLSSET, QL_IntSetValue(1, NCLS.v()));
  s.Set(8, CONCTYPESET, QL_IntSetValue(1, NCONCTYPE.v()));
  s.Set(9, NRXN, SizeOfSet(&RXNSET.v()));
  s.Set(10, RXNLISTSET, QL_IntSetValue(1, NRXN.v()));
  for (const char* a : QL_Strings(RXNACTDEF.v()))
    if (QL_REALVARIABLE* act = RXNACT.TryFind(a)) s.Set(11, *act, 1);
  for (const char* a : QL_Strings(RXNACTDEF.v()))
    if (QL_REALVARIABLE* act = RXNACT.TryFind(a)) s.Set(12, act->SPEC(), QL_SpecFixed);
  s.Set(13, PROPOPTION, "Rigorous");
  s.Set(14, CALCHEATOFREACTION, "Yes");
  s.Set(15, EPSPOW, 0.0001);
  s.Set(16, REACTIONSVALID, true);
}
