#include "dipprviscosity.h"

const char* QL_DIPPRVISCOSITY::IdentityText() { return "Model DIPPRVISCOSITY\tV12"; }

void QL_DIPPRVISCOSITY::PropertyList(QL_Registrar& r) {
  RegisterCoefficients(r);
  RegisterTemperatures(r);
  r(MUSI, "MUSI", " Liquid viscosity in SI units");
  r(MU, "MU", " Liquid viscosity");
  r(TRNSWT, "TRNSWT");
}

// TRNSWT is not read: the 101 form is the only one.
void QL_DIPPRVISCOSITY::Equations(EquationBuilder& b) {
  Kelvin(b, 127);
  b.Eq("QL_Eqn2", 128, MUSI, Exp(Min((A + B / TK) + (C * Ln(TK) + D * Pow(TK, E)), 10)));
  b.Eq("QL_Eqn3", 129, MU, 1000.0 * MUSI);
}
