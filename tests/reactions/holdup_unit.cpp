#include "holdup_unit.h"

QL_GENERATED_DEFINE(QL_TESTHOLDUPUNIT)

void QL_TESTHOLDUPUNIT::PropertyList(QL_Registrar& r) {
  r(IRXNCFG, "IRXNCFG");
  r.IndexSet(QL_IRXNCFGMODEL_SET1, "IRXNCFGMODEL", 1);
  r(IRXNCFGMODEL, "IRXNCFGMODEL");
  r.IndexSet(QL_IRXNMODEL_SET1, "IRXNMODEL", 1);
  r(IRXNMODEL, "IRXNMODEL");
  r(FORM, "FORM", "Dynamic or Steady");
  r(N, "N", "Moles of each component");
  r(V, "V", "Volume");
}

void QL_TESTHOLDUPUNIT::Dims() {
  IRXNCFGMODEL.SetDim(QL_IRXNCFGMODEL_SET1);
  IRXNMODEL.SetDim(QL_IRXNMODEL_SET1);
  N.SetDim(*ComponentList);
}

void QL_TESTHOLDUPUNIT::IndexSets(QL_Assigner& s) {
  s.Optional(1, QL_IRXNCFGMODEL_SET1, true);
  s.Optional(2, QL_IRXNMODEL_SET1, true);
}

void QL_TESTHOLDUPUNIT::Assignments(QL_Assigner& s) {
  s.Set(3, FORM.VALID(), QL_StrSetValue("Dynamic\"Steady\""));
  s.Set(4, FORM, "Dynamic");
  s.Set(5, V, 1.0);
  if (RQValue::CompareCI(FORM.v(), "Dynamic") == 0)
    QL_Each(N, (*ComponentList).v(), [&](QL_REALVARIABLE& n) { s.Set(6, n.SPEC(), QL_SpecInitial); });
  else
    s.Set(7, V.SPEC(), QL_SpecFixed);
}

void QL_TESTHOLDUPUNIT::SubmodelAssignments(QL_Assigner& s) {
  if (QL_ZOXRXNCFGMODEL* m = IRXNCFGMODEL.TryFind(1)) s.Set(8, m->IRXNCFG, IRXNCFG.v());
  if (QL_ZOXRXNMODEL* m = IRXNMODEL.TryFind(1)) {
    s.Set(9, m->IRXNCFG, IRXNCFG.v());
    s.Set(10, m->ICFG, 1);
  }
}

void QL_TESTHOLDUPUNIT::Equations(EquationBuilder& b) {
  QL_ZOXRXNCFG& cfg = *IRXNCFG;
  QL_ZOXRXNMODEL& m = IRXNMODEL.Find(1);
  QL_STRINGSET& comps = *ComponentList;
  const std::string phase = *QL_StrKeys(b.SetOf(cfg.ACTIVEPHASE)).begin();
  const char* p = phase.c_str();
  auto total = [&] { return b.Sigma(comps, [&](const char* i) { return Ex(N.Find(i)); }); };
  auto generation = [&](const char* i) {
    return b.Sigma(cfg.ACTIVEPHASE, [&](const char* q) { return Ex(m.COMPRATE.Find(q, i)); });
  };
  for (const char* i : b.Strings(comps)) b.Eq("Composition", 0, m.Z.Find(p, i) * total(), N.Find(i));
  b.Eq("Volume", 0, V * Ex(m.RHO.Find(p)), total());
  if (b.Is(FORM, "Dynamic")) {
    for (const char* i : b.Strings(comps)) b.Eq("Balance", 0, Der(N.Find(i)), V * generation(i));
    return;
  }
  const QL_StrKeys keys = b.Strings(comps);
  size_t n = 0;
  for (const char* i : keys)
    if (++n < keys.size()) b.Zero("Balance", 0, generation(i));
}
