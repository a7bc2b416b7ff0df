#include "ports.h"

QL_GENERATED_DEFINE(QL_MAINPORT)
QL_GENERATED_DEFINE(QL_MOLEFRACTIONPORT)
QL_GENERATED_DEFINE(QL_MATERIALPORT)
QL_GENERATED_DEFINE(QL_MATERIALPORTR)
QL_GENERATED_DEFINE(QL_MATERIALPORTRREV)

// Main port -------------------------------------------------------------------

void QL_MAINPORT::PropertyList(QL_Registrar& r) {
  r(F, "F", "Molar flow rate");
  r(Z, "Z", "Mole fractions");
  r(T, "T", "Temperature");
  r(P, "P", "Pressure");
  r(H, "H", "Molar enthalpy");
}

void QL_MAINPORT::Dims() { Z.SetDim(*ComponentList); }

void QL_MAINPORT::Assignments(QL_Assigner& s) { EvenComposition(s, 1, Z); }

void QL_MAINPORT::EvenComposition(QL_Assigner& s, int k, QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION>& z) {
  const QL_SetValue& components = (*ComponentList).v();
  int n = SizeOfSet(&components);
  for (const char* i : QL_Strings(components)) s.Set(k, z.Find(i), 1.0 / n);
}

// Mole-fraction port -------------------------------------------------------------

void QL_MOLEFRACTIONPORT::PropertyList(QL_Registrar& r) { r(V, "V", "Molar Volume"); }

// Material port -------------------------------------------------------------------

void QL_MATERIALPORT::PropertyList(QL_Registrar& r) {
  r(T_MAX, "T_MAX", "Temperature upper limit (C)");
  r(T_MIN, "T_MIN", "Temperature lower limit (C)");
  r(AV, "AV");
}

// 10000 K and 20 K.
void QL_MATERIALPORT::GlobalAssignments(QL_Assigner& s) {
  s.Set(1, *T_MAX, 9726.85);
  s.Set(2, *T_MIN, -253.15);
}

void QL_MATERIALPORT::Assignments(QL_Assigner& s) {
  s.Set(3, AV, 1.0);
  LimitTemperature(s, 4, T);
}

void QL_MATERIALPORT::LimitTemperature(QL_Assigner& s, int k, QL_TEMPERATURE& t) {
  s.Set(k, t.UPPER(), (*T_MAX).v());
  s.Set(k + 1, t.LOWER(), (*T_MIN).v());
}

// Material port with slip ------------------------------------------------------------

void QL_MATERIALPORTR::PropertyList(QL_Registrar& r) { r(SLIP, "SLIP"); }

void QL_MATERIALPORTR::Assignments(QL_Assigner& s) { s.Set(1, SLIP, 1.0); }

// Reversible material port --------------------------------------------------------------

void QL_MATERIALPORTRREV::PropertyList(QL_Registrar& r) {
  r(AVREV, "AVREV");
  r(TREV, "TREV");
  r(HREV, "HREV");
  r(ZREV, "ZREV");
}

void QL_MATERIALPORTRREV::Dims() { ZREV.SetDim(*ComponentList); }

void QL_MATERIALPORTRREV::Assignments(QL_Assigner& s) {
  s.Set(1, AVREV, 1.0);
  LimitTemperature(s, 2, TREV);
  EvenComposition(s, 4, ZREV);
  s.Set(5, F.LOWER(), -1e8);
}
