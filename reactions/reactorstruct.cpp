#include "reactorstruct.h"

QL_GENERATED_DEFINE(QL_REACTORSTRUCT)

void QL_REACTORSTRUCT::PropertyList(QL_Registrar& r) {
  r(VALIDPHASES, "VALIDPHASES", "Phases ");
  r(PHASEEQUILIBRIUM, "PHASEEQUILIBRIUM", "Inter-phase Mass Transfer");
  r(T, "T", "Initial reactor temperature");
  r(P, "P", "Initial reactor pressure");
  r(V, "V", "Reactor volume");
  r(KLA, "KLA", "Vapor-Liquid Mass transfer coefficient multiplied by interfacial area");
  r(KLA_SOLID, "KLA_SOLID", "Liquid-Solid Mass transfer coefficient multiplied by interfacial area");
  r(ADIABATIC, "ADIABATIC", "Is the reactor adiabatic?");
  r(CATPRESENT, "CATPRESENT", "Is there a catalyst present?");
  r(IGNORECATVOL, "IGNORECATVOL", "Ignore catalyst volume while computing rates?");
  r(CATWT, "CATWT", "Catalyst loading");
  r(CATDENSITY, "CATDENSITY", "Catalyst particle density");
  r(VCATINPUT, "VCATINPUT", "Catalyst volume (input by user)");
  r(CHARGEBASIS, "CHARGEBASIS", "Charge basis");
  r(COMPCHARGEBASIS, "COMPCHARGEBASIS", "Component charge basis");
  r(ZMR, "ZMR", "Initial charge overall mass fraction");
  r(ZR, "ZR", "Initial charge overall mole fraction");
  r(CM, "CM", "Initial charge overall mass concentration");
  r(C, "C", "Initial charge overall mole concentration");
  r(MM, "MM", "Initial total mass holdup in reactor");
  r(M, "M", "Initial total mole holdup in reactor");
  r(MMC, "MMC", "Initial component holdup in reactor");
  r(ZM, "ZM", "Initial calculated charge overall fraction");
  r(MC, "MC", "Initial calculated component holdup in reactor");
  r(Z, "Z", "Initial calculated charge overall fraction");
  r(P_VENT, "P_VENT", "Set pressure for venting");
  r(VENT_VAPOR, "VENT_VAPOR", "Controling pressure with vent flow");
}

void QL_REACTORSTRUCT::Dims() {
  QL_STRINGSET& comps = *ComponentList;
  ZMR.SetDim(comps);
  ZR.SetDim(comps);
  CM.SetDim(comps);
  C.SetDim(comps);
  MMC.SetDim(comps);
  ZM.SetDim(comps);
  MC.SetDim(comps);
  Z.SetDim(comps);
}

void QL_REACTORSTRUCT::Normalise(QL_Assigner& s, int k, QL_ARRAY_S<QL_FRACTIONPARAM>& from,
                                 QL_ARRAY_S<QL_FRACTIONPARAM>& to) {
  const QL_SetValue& comps = (*ComponentList).v();
  double sum = 0.0;
  for (const char* j : QL_Strings(comps)) sum += from.Find(j).v();
  for (const char* i : QL_Strings(comps)) s.Set(k, to.Find(i), from.Find(i).v() / MaxReal(sum, 1e-6));
}

void QL_REACTORSTRUCT::Assignments(QL_Assigner& s) {
  s.Set(1, PHASEEQUILIBRIUM, "Yes");
  s.Set(2, V, 0.01);
  s.Set(3, ADIABATIC, false);
  s.Set(4, CATPRESENT, false);
  s.Set(5, IGNORECATVOL, true);
  s.Set(6, CATWT, 0.0);
  s.Set(7, VCATINPUT, 0.0);
  s.Set(8, CHARGEBASIS, "Mass");
  s.Set(9, COMPCHARGEBASIS, "Mass Fraction");
  const QL_SetValue& comps = (*ComponentList).v();
  for (const char* i : QL_Strings(comps)) s.Set(10, ZMR.Find(i), 0);
  for (const char* i : QL_Strings(comps)) s.Set(11, ZR.Find(i), 0);
  for (const char* i : QL_Strings(comps)) s.Set(12, CM.Find(i), 0.0);
  for (const char* i : QL_Strings(comps)) s.Set(13, C.Find(i), 0.0);
  for (const char* i : QL_Strings(comps)) s.Set(14, MMC.Find(i), 0.0);
  for (const char* i : QL_Strings(comps)) s.Set(15, ZM.Find(i), 0.0);
  s.Set(16, P_VENT, 1.01325);
  s.Set(17, VENT_VAPOR, false);
  Normalise(s, 18, ZR, Z);
  Normalise(s, 19, ZMR, ZM);
}
