#include "dipprmassdensity.h"

const char* QL_DIPPRMASSDENSITY::IdentityText() { return "Model DIPPRMASSDENSITY\tV12"; }

void QL_DIPPRMASSDENSITY::PropertyList(QL_Registrar& r) {
  RegisterCoefficients(r);
  r(THRSWT, "THRSWT", "DIPPR equation number");
  RegisterTemperatures(r);
  r(MW, "MW", "Thermal Fluid molecular weight");
  r(RHO, "RHO", "DIPPR Liquid molar density");
  r(RHOM, "RHOM", "DIPPR Liquid mass density");
  r(EXPONENT, "EXPONENT");
}

void QL_DIPPRMASSDENSITY::Equations(EquationBuilder& b) {
  Kelvin(b, 124);
  if (b.Int(THRSWT) == 100) {
    b.Eq("QL_Eqn2", 125, RHO, Polynomial());
  } else {
    b.Eq("QL_Eqn3", 125, RHO, A / Pow(B, EXPONENT));
    b.Eq("QL_Eqn4", 125, EXPONENT, 1 + Pow(1 - TK / C, D));
  }
  b.Eq("QL_Eqn5", 126, RHO * MW, RHOM);
}
