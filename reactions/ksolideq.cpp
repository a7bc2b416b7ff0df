#include "ksolideq.h"

QL_GENERATED_DEFINE(QL_KSOLIDEQ)

void QL_KSOLIDEQ::PropertyList(QL_Registrar& r) {
  r(EPS, "EPS")(KPA, "KPA")(KPB, "KPB")(KPC, "KPC")(KPD, "KPD")(PRECIPITATINGCOMPS, "PRECIPITATINGCOMPS");
  r(KPEQ, "KPEQ", "Precipitation constant");
  r(LNKPEQ, "LNKPEQ");
  r(T, "T", "Temperature");
}

// Alone (described without a pot) the arrays stay without elements; the
// statements then stop at the unbound set, naming it.
void QL_KSOLIDEQ::Dims() {
  if (QL_STRINGSET* comps = PRECIPITATINGCOMPS.TryGet()) {
    KPEQ.SetDim(*comps);
    LNKPEQ.SetDim(*comps);
  }
}

void QL_KSOLIDEQ::Assignments(QL_Assigner& s) {
  s.Set(1, *EPS, 1e-5);
  // A default only: the pot's own statements and the user outrank it.
  s.Set(2, *PRECIPITATINGCOMPS, QL_SetValue());
}

// ln K = A + B/(273.15 + T) + C ln(273.15 + T) + (|D| + EPS)^(272.15 + T) D,
// T in degrees Celsius; the constant is capped at 1e15. The last term's
// exponent adds 272.15, not 273.15: the correlations' D values were fitted
// with it, so it stays.
void QL_KSOLIDEQ::Equations(EquationBuilder& b) {
  const int g = 302;
  for (const char* c : b.Strings(*PRECIPITATINGCOMPS)) {
    b.Eq("QL_Eqn1", g, LNKPEQ.Find(c),
         ((*KPA).Find(c) + ((*KPB).Find(c) / (273.15 + T))) +
             (((*KPC).Find(c) * Ln(273.15 + T)) +
              (Pow(Abs((*KPD).Find(c)) + *EPS, 272.15 + T) * (*KPD).Find(c))));
    b.Eq("QL_Eqn2", g, KPEQ.Find(c), Min(Exp(LNKPEQ.Find(c)), 1e15));
  }
}
