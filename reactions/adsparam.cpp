#include "adsparam.h"

QL_GENERATED_DEFINE(QL_ADSPARAM)

void QL_ADSPARAM::PropertyList(QL_Registrar& r) {
  r(ACTIVECOMPS, "ACTIVECOMPS", "Active adsorption component");
  r(EXPONENT, "EXPONENT", "Exponent for active adsorption components");
}

void QL_ADSPARAM::Dims() { EXPONENT.SetDim(ACTIVECOMPS); }

void QL_ADSPARAM::Assignments(QL_Assigner& s) {
  // Four loops over the components, one statement each: 0, fixed, within -5..5.
  auto each = [&](auto&& statement) {
    for (const char* c : QL_Strings(ACTIVECOMPS.v()))
      if (QL_REALVARIABLE* e = EXPONENT.TryFind(c)) statement(*e);
  };
  each([&](QL_REALVARIABLE& e) { s.Set(1, e, 0); });
  each([&](QL_REALVARIABLE& e) { s.Set(2, e.SPEC(), QL_SpecFixed); });
  each([&](QL_REALVARIABLE& e) { s.Set(3, e.LOWER(), -5); });
  each([&](QL_REALVARIABLE& e) { s.Set(4, e.UPPER(), 5); });
}
