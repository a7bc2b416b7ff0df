#include "dipprheatcapacity.h"

const char* QL_DIPPRHEATCAPACITY::IdentityText() { return "Model DIPPRHEATCAPACITY\tV12"; }

void QL_DIPPRHEATCAPACITY::PropertyList(QL_Registrar& r) {
  RegisterCoefficients(r);
  RegisterTemperatures(r);
  r(MW, "MW", "Thermal Fluid molecular weight");
  r(CP, "CP", "Molar heat capacity");
  r(CPM, "CPM", "Mass heat capacity");
  r(THRSWT, "THRSWT");
}

// THRSWT is not read: the polynomial is the only form.
void QL_DIPPRHEATCAPACITY::Equations(EquationBuilder& b) {
  Kelvin(b, 121);
  b.Eq("QL_Eqn2", 122, 1000 * CP, Polynomial());
  b.Eq("QL_Eqn3", 123, CP, CPM * MW);
}
