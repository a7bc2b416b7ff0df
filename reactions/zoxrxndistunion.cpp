#include "zoxrxndistunion.h"

QL_GENERATED_DEFINE(QL_ZOXRXNDISTUNION)

namespace {
constexpr const char* kInternal = "ZOX internal parameter; do not modify.";
const char* Now(QL_STRINGPARAMETER& p) { return p.v(); }
}  // namespace

void QL_ZOXRXNDISTUNION::PropertyList(QL_Registrar& r) {
  r(CATEFF, "CATEFF");
  r(CLSDIST, "CLSDIST");
  r(DRVFORCE, "DRVFORCE");
  r(DRVFORCETERM, "DRVFORCETERM");
  r(DRVFORCETERMREV, "DRVFORCETERMREV");
  r(HOLDUP, "HOLDUP");
  r(ICFG, "ICFG");
  r(IRXNCFGMODEL, "IRXNCFGMODEL");
  r(K, "K");
  r(KEQ, "KEQ");
  r(KREV, "KREV");
  r(LNKEQ, "LNKEQ");
  r(MW, "MW");
  r(P, "P");
  r(RATE, "RATE");
  r(RHO, "RHO");
  r(RXNSTATUS, "RXNSTATUS");
  r(T, "T");
  r(Z, "Z");
  r(IRXNCFG, "IRXNCFG");
  r(IRXN, "IRXN", kInternal);
  r(RXNCLASS, "RXNCLASS");
  r(ICLS, "ICLS", kInternal);
  r(ISUBCLS, "ISUBCLS", kInternal);
  r(IRXNCONCTYPE, "IRXNCONCTYPE", kInternal);
  r.IndexSet(QL_POWERLAW_SET1, "POWERLAW", 1);
  r(POWERLAW, "POWERLAW");
  r.IndexSet(QL_LHHW_SET1, "LHHW", 1);
  r(LHHW, "LHHW");
  r.IndexSet(QL_GLHHW_SET1, "GLHHW", 1);
  r(GLHHW, "GLHHW");
  r.IndexSet(QL_EQUIL_SET1, "EQUIL", 1);
  r(EQUIL, "EQUIL");
  r.IndexSet(QL_CUSTOM_SET1, "CUSTOM", 1);
  r(CUSTOM, "CUSTOM");
}

void QL_ZOXRXNDISTUNION::Dims() {
  POWERLAW.SetDim(QL_POWERLAW_SET1);
  LHHW.SetDim(QL_LHHW_SET1);
  GLHHW.SetDim(QL_GLHHW_SET1);
  EQUIL.SetDim(QL_EQUIL_SET1);
  CUSTOM.SetDim(QL_CUSTOM_SET1);
}

std::vector<QL_ZOXRXNDISTUNION::Class> QL_ZOXRXNDISTUNION::Classes() {
  auto first = [](auto& array) {
    return [&array]() -> QL_GLOBALSTRUCTUREREFNAME<QL_ZOXRXNCFG>* {
      auto* e = array.TryFind(1);
      return e ? &e->IRXNCFG : nullptr;
    };
  };
  return {{"PowerLaw", QL_POWERLAW_SET1, first(POWERLAW)},
          {"LHHW", QL_LHHW_SET1, first(LHHW)},
          {"GLHHW", QL_GLHHW_SET1, first(GLHHW)},
          {"Equil", QL_EQUIL_SET1, first(EQUIL)},
          {"Custom", QL_CUSTOM_SET1, first(CUSTOM)}};
}

std::array<QL_STRINGPARAMETER*, 3> QL_ZOXRXNDISTUNION::Statuses(const char* rxn, int icfg) {
  QL_ZOXRXNCFG& cfg = *IRXNCFG;
  QL_ZOXRXNPARAMUNION* rec = cfg.RXNPARAM.TryFind(rxn);
  QL_ZOXRXNCFGMODEL* cm = (*IRXNCFGMODEL).TryFind(icfg);
  return {rec ? &rec->STATUS : nullptr, cm ? cm->RXNSTATUS.TryFind(rxn) : nullptr, (*RXNSTATUS).TryFind(rxn)};
}

bool QL_ZOXRXNDISTUNION::All(const char* rxn, int icfg, const char* text,
                             const std::function<const char*(QL_STRINGPARAMETER&)>& read) {
  for (QL_STRINGPARAMETER* s : Statuses(rxn, icfg))
    if (!s || RQValue::CompareCI(read(*s), text) != 0) return false;
  return true;
}

bool QL_ZOXRXNDISTUNION::Any(const char* rxn, int icfg, const char* text,
                             const std::function<const char*(QL_STRINGPARAMETER&)>& read) {
  for (QL_STRINGPARAMETER* s : Statuses(rxn, icfg))
    if (s && RQValue::CompareCI(read(*s), text) == 0) return true;
  return false;
}

// The class sets, on both passes: {1} for the reaction's class while it is
// on everywhere, else empty.
void QL_ZOXRXNDISTUNION::IndexSets(QL_Assigner& s) {
  const bool on = All(IRXN.v(), (*ICFG).v(), "On", Now);
  int k = 1;
  for (const Class& c : Classes()) s.Optional(k++, c.set, on && RQValue::CompareCI(RXNCLASS.v(), c.word) == 0);
}

void QL_ZOXRXNDISTUNION::Assignments(QL_Assigner& s) {
  QL_ZOXRXNCFG& cfg = *IRXNCFG;
  const char* rxn = IRXN.v();
  QL_ZOXRXNPARAMUNION* rec = cfg.RXNPARAM.TryFind(rxn);
  if (RQValue::CompareCI(rxn, "") != 0) {
    if (rec) s.Set(6, RXNCLASS, rec->RXNCLASS.v());
  } else {
    s.Set(7, RXNCLASS, "");
  }
  QL_ZOXRXNSTATUS* status = (*RXNSTATUS).TryFind(rxn);
  if (!rec || !status) return;
  const RQValue comps = rec->RXNCOMPS.v();
  RQValue present = comps;
  present *= (*ComponentList).v();
  if (present == comps)
    s.Set(8, *status, "On");
  else
    s.Set(9, *status, "Off");
}

void QL_ZOXRXNDISTUNION::SubmodelAssignments(QL_Assigner& s) {
  const bool on = All(IRXN.v(), (*ICFG).v(), "On", Now);
  int k = 10;
  for (const Class& c : Classes()) {
    if (on && RQValue::CompareCI(RXNCLASS.v(), c.word) == 0)
      if (auto* ref = c.element()) s.Set(k, *ref, IRXNCFG.v());
    ++k;
  }
}

// A reaction on everywhere whose class word names none of the five classes,
// or one the reaction model never named, fails the build: nothing would
// give its RATE.
void QL_ZOXRXNDISTUNION::Equations(EquationBuilder& b) {
  const char* rxn = b.Text(IRXN);
  if (*rxn == '\0')
    QL_Fail(b.Where("reaction", rxn) + ": it has no reaction name, as RXNLIST of " + b.Text(IRXNCFG) +
            " does not name it");
  auto read = [&](QL_STRINGPARAMETER& p) { return b.Text(p); };
  if (Any(rxn, b.Int(*ICFG), "Off", read)) {
    b.Zero("QL_Eqn1", 44, (*RATE).Find(rxn));
    return;
  }
  // The rate models read the reaction's concentrations from the converter
  // RXNCONCTYPE names; the configuration leaves it 0 unless it is given.
  const int concType = b.Int(IRXNCONCTYPE);
  if (!(*DRVFORCE).TryFind(concType))
    QL_Fail(b.Where("reaction", rxn) + ": RXNCONCTYPE of " + b.Text(IRXNCFG) + " gives it concentration type " +
            std::to_string(concType) + ", which is none of its concentration types (CONCTYPESET)");
  for (const Class& c : Classes())
    if (b.Is(RXNCLASS, c.word)) return;
  QL_Fail(b.Where("reaction", rxn) + ": RXNCLASS \"" + b.Text(RXNCLASS) +
          "\" matches none of \"PowerLaw\", \"LHHW\", \"GLHHW\", \"Equil\", \"Custom\", so nothing would give its RATE");
}
