// Solid phases of the databank's components: the data and the two properties
// the solid-phase routines need. Only components that freeze at ordinary
// temperatures have solid data here (water as ice, benzene). Any other
// component of a solid composition enters with its liquid's enthalpy and
// molar volume at T, so that a solid holding a trace of it (a composition
// perturbed for a derivative) still has finite, smooth properties.
#pragma once

#include <span>

#include "propcore.h"

namespace propcore {

struct SolidData {
  const char* name;  // the databank component
  double tm;         // melting point, K
  double hfus;       // heat of fusion at the melting point, kJ/mol
  double cp;         // heat capacity of the solid, J/mol/K, taken constant
  double rho;        // mass density of the solid, kg/m3, taken constant
};

std::span<const SolidData> Solids();
// The solid of a databank component, or null.
const SolidData* FindSolid(const ComponentData& c);

// Molar enthalpy (GJ/kmol) of a solid of composition zs at T (C), on the
// core's basis: each solid is its liquid at the melting point less the heat of
// fusion, then follows its heat capacity, h_i = hL_i(Tm) - Hfus + Cp (T - Tm);
// the solids mix without heat of mixing, at the normalised composition.
Status SolidEnthalpy(const Mixture& m, double t, const double* zs, double& h);

// Mass density (kg/m3) of a solid of composition zs at T (C): the volumes of
// the solids add, 1 / rho = sum w_i / rho_i with the mass fractions w_i.
Status SolidMassDensity(const Mixture& m, double t, const double* zs, double& rho);

}  // namespace propcore
