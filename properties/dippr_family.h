// The DIPPR liquid correlations of a heating or cooling medium. Every member
// of the family has the coefficients A to E, the temperature T (C) and its
// absolute value TK, and the equation TK = 273.15 + T; the correlation itself
// always reads TK. Self adds its results and equations.
#pragma once

#include "../frame/frame.h"
#include "../types/variable_types.h"

template <class Self>
class QL_DipprCorrelation : public QL_Generated<Self, QL_GENERICMODEL> {
 public:
  QL_REALPARAMETER A{true};
  QL_REALPARAMETER B{true};
  QL_REALPARAMETER C{true};
  QL_REALPARAMETER D{true};
  QL_REALPARAMETER E{true};
  QL_TEMPERATURE T{true};
  QL_TEMPERATURE_ABS TK{true};

 protected:
  explicit QL_DipprCorrelation(QL_Container* parent) : QL_Generated<Self, QL_GENERICMODEL>(parent) {}

  void RegisterCoefficients(QL_Registrar& r) {
    r(A, "A", "DIPPR equation parameter A");
    r(B, "B", "DIPPR equation parameter B");
    r(C, "C", "DIPPR equation parameter C");
    r(D, "D", "DIPPR equation parameter D");
    r(E, "E", "DIPPR equation parameter E");
  }
  void RegisterTemperatures(QL_Registrar& r) {
    r(T, "T", "System Temperature");
    r(TK, "TK", "System Temperature in Kelvin");
  }

  // The default coefficients A = 1, B = 0, C = c, D = 0, E = 0, then the
  // DIPPR equation number, all integer values.
  void AssignDefaults(QL_Assigner& s, int c, QL_INTEGERPARAMETER& equationNumber, int number) {
    s.Set(1, A, 1);
    s.Set(2, B, 0);
    s.Set(3, C, c);
    s.Set(4, D, 0);
    s.Set(5, E, 0);
    s.Set(6, equationNumber, number);
  }

  void Kelvin(EquationBuilder& b, int g) { b.Eq("QL_Eqn1", g, TK, 273.15 + T); }

  // The equation 100 form, A + B TK + C TK^2 + D TK^3 + E TK^4.
  Ex Polynomial() { return (A + B * TK) + ((C * Sqr(TK) + D * Pow(TK, 3)) + E * Pow(TK, 4)); }
};
