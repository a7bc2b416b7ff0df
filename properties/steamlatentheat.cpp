#include "steamlatentheat.h"

QL_GENERATED_DEFINE(QL_STEAMLATENTHEAT)

const char* QL_STEAMLATENTHEAT::IdentityText() { return "Model STEAMLATENTHEAT\tV12"; }

void QL_STEAMLATENTHEAT::PropertyList(QL_Registrar& r) {
  r(BASIS, "BASIS", "Basis for correlation");
  r(T, "T", "temperature");
  r(P, "P", "Pressure");
  r(LAMBDA, "LAMBDA", "Latent heat of vaporization");
}

// Starting values, not specifications.
void QL_STEAMLATENTHEAT::Assignments(QL_Assigner& s) {
  s.Set(1, BASIS, "Pressure");
  s.Set(2, T, 100);
  s.Set(3, P, 1.01325);
}

// The polynomials give kJ/kg; 0.001 turns them into MJ/kg. A BASIS that is
// neither value fails the build naming BASIS and its value, since nothing
// would then determine LAMBDA.
void QL_STEAMLATENTHEAT::Equations(EquationBuilder& b) {
  const int g = 114;
  b.Switch(BASIS, {
                      {"Temperature",
                       [&] {
                         b.Eq("QL_Eqn1", g, LAMBDA,
                              0.001 * (2368.6183 + 0.85562916 * T - 0.028263215 * Sqr(T) + 0.00010112335 * Pow(T, 3) -
                                       1.7381222e-07 * Pow(T, 4)));
                       }},
                      {"Pressure",
                       [&] {
                         b.Eq("QL_Eqn2", g, LAMBDA,
                              0.001 * (2238.7732 - 24.516781 * P + 0.422821 * Sqr(P) - 0.0041797621 * Pow(P, 3) +
                                       1.4701015e-05 * Pow(P, 4)));
                       }},
                  });
}
