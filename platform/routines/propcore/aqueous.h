// Aqueous chemistry of the property core, kept to what the pH and the
// precipitation equilibria need: the ionisation of water over temperature,
// two salts (sodium and potassium chloride) as components of a liquid and of a
// solid, and the dissolution equilibrium of each salt.
//
// The core carries no ions: a dissolved salt is one apparent component
// ("NACL", "KCL") beside its crystal ("NACL(S)", "KCL(S)"), so true and
// apparent compositions coincide. What that leaves out is listed in README.md.
#pragma once

#include <span>

#include "propcore.h"

namespace propcore {

// The salt components, looked up by FindComponent after the databank's own.
std::span<const ComponentData> SaltComponents();

// pKw = -log10 Kw of water (molality basis) at T in C, from the Harned-Owen
// form log10 Kw = -4470.99/T + 6.0875 - 0.01706 T (T in K), evaluated with T
// held within 0..200 C. dpkwdt, when given, receives its T-derivative (zero
// outside that range).
double WaterPKw(double t, double* dpkwdt = nullptr);

// The pH of a liquid of composition x at T. With no ions in the core every
// liquid is neutral: pH = pKw(T) / 2. kNoSolution when the list has no water,
// kBadInput for a temperature or composition that is not finite.
Status LiquidPh(const Mixture& m, double t, const double* x, double& ph);

// ln K of the reaction with stoichiometric coefficients nu over the list (T in
// C). The reactions known are the dissolutions solid -> dissolved salt, with
// ln K = a + b/T (T in K) on the mole-fraction basis: K = gamma x of the
// dissolved salt over its pure crystal. nu must be c for the dissolved salt,
// -c for its crystal and 0 elsewhere (c not 0); ln K is then c (a + b/T).
// kNoSolution for any other stoichiometry, kBadInput for a temperature or
// coefficient that is not finite.
Status ElectrolyteLnK(const Mixture& m, double t, const double* nu, double& lnk);

}  // namespace propcore
