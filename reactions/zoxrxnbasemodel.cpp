#include "zoxrxnbasemodel.h"

QL_GENERATED_DEFINE(QL_ZOXRXNBASEMODEL)

namespace {
constexpr const char* kInternal = "ZOX internal parameter; do not modify.";
}  // namespace

void QL_ZOXRXNBASEMODEL::PropertyList(QL_Registrar& r) {
  r(IRXNCFG, "IRXNCFG");
  r(ICFG, "ICFG", kInternal);
  r(T, "T", "Temperature");
  r(P, "P", "Pressure");
  r(Z, "Z", "Mole fraction");
  r(RHO, "RHO", "Mixed molar density");
  r(MW, "MW", "Total molar weight");
  r(HOLDUP, "HOLDUP", "Holdup for each phase");
  r(CATEFF, "CATEFF", "Catalyst efficiency for each phase");
  r(K, "K", "Rate constant");
  r(KREV, "KREV", "Reverse reaction rate constant");
  r(KEQ, "KEQ", "Equilibrium constant");
  r(LNKEQ, "LNKEQ", "Natural log of equilibrium constant");
  r(DRVFORCETERM, "DRVFORCETERM");
  r(DRVFORCETERMREV, "DRVFORCETERMREV");
  r(RATE, "RATE", "Reaction rate");
  r(COMPRATE, "COMPRATE", "Species net generation rate");
  r(QRXNCORR, "QRXNCORR", "Heat of reaction correction to duty");
  r(QRXNCORRPHASE, "QRXNCORRPHASE", "Heat of reaction correction to duty in a given phase");
  r(QREACTION, "QREACTION", "Heat of reaction calculated for simple properties only");
}

// Each set is fetched again through IRXNCFG for each binding.
void QL_ZOXRXNBASEMODEL::Dims() {
  Z.SetDim((*IRXNCFG).ACTIVEPHASE, *ComponentList);
  for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&RHO, &MW, &HOLDUP, &CATEFF})
    a->SetDim((*IRXNCFG).ACTIVEPHASE);
  for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&K, &KREV, &KEQ, &LNKEQ, &DRVFORCETERM, &DRVFORCETERMREV, &RATE})
    a->SetDim((*IRXNCFG).RXNSET);
  COMPRATE.SetDim((*IRXNCFG).ACTIVEPHASE, *ComponentList);
  QRXNCORRPHASE.SetDim((*IRXNCFG).ACTIVEPHASE);
}

void QL_ZOXRXNBASEMODEL::Assignments(QL_Assigner& s) {
  QL_ZOXRXNBASECFG& cfg = *IRXNCFG;
  const RQValue phases = cfg.ACTIVEPHASE.v();
  const RQValue reactions = cfg.RXNSET.v();
  const RQValue comps = (*ComponentList).v();
  // The count is taken inside the loop, so an empty list divides by nothing.
  QL_Each(Z, phases, comps, [&](QL_MOLEFRACTION& z) { s.Set(1, z, 1.0 / static_cast<double>(SizeOfSet(&comps))); });
  QL_Each(HOLDUP, phases, [&](QL_FRACTION& h) { s.Set(2, h, 0.0); });
  QL_Each(HOLDUP, phases, [&](QL_FRACTION& h) { s.Set(3, h.UPPER(), 1.01); });
  QL_Each(CATEFF, phases, [&](QL_FRACTION& c) { s.Set(4, c.SPEC(), QL_SpecFixed); });
  QL_Each(CATEFF, phases, [&](QL_FRACTION& c) { s.Set(5, c, 1.0); });
  QL_Each(KREV, reactions, [&](QL_POS_LARGE& k) { s.Set(6, k, 0.0); });
  QL_Each(KEQ, reactions, [&](QL_NOTYPE& k) { s.Set(7, k.LOWER(), 0); });
  QL_Each(KEQ, reactions, [&](QL_NOTYPE& k) { s.Set(8, k.UPPER(), 1e15); });
  QL_Each(LNKEQ, reactions, [&](QL_NOTYPE& k) { s.Set(9, k.LOWER(), -35.0); });
  QL_Each(LNKEQ, reactions, [&](QL_NOTYPE& k) { s.Set(10, k.UPPER(), 35.0); });
  QL_Each(DRVFORCETERMREV, reactions, [&](QL_POS_LARGE& d) { s.Set(11, d, 0.0); });
  QL_Each(RATE, reactions, [&](QL_REACTION& r) { s.Set(12, r, 0.0); });
  QL_Each(COMPRATE, phases, comps, [&](QL_REACTION& c) { s.Set(13, c, 0.0); });
  s.Set(14, QRXNCORR, 0.0);
  QL_Each(QRXNCORRPHASE, phases, [&](QL_HEAT_REACT& q) { s.Set(15, q, 0.0); });
  s.Set(16, QREACTION, 1.5);
  s.Set(17, QREACTION.SPEC(), QL_SpecFixed);
}
