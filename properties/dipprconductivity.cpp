#include "dipprconductivity.h"

const char* QL_DIPPRCONDUCTIVITY::IdentityText() { return "Model DIPPRCONDUCTIVITY\tV12"; }

void QL_DIPPRCONDUCTIVITY::PropertyList(QL_Registrar& r) {
  RegisterCoefficients(r);
  RegisterTemperatures(r);
  r(KF, "KF", "Liquid thermal conductivity");
  r(TRNSWT, "TRNSWT");
}

// TRNSWT is not read: the polynomial is the only form.
void QL_DIPPRCONDUCTIVITY::Equations(EquationBuilder& b) {
  Kelvin(b, 119);
  b.Eq("QL_Eqn2", 120, KF, Polynomial());
}
