// The solids of the databank's components and their enthalpy and density.
#include "solids.h"

#include <string_view>

#include "internal.h"

namespace propcore {
namespace {

// Rounded handbook values: ice Ih at 0 C; solid benzene near its melting point.
constexpr SolidData kSolids[] = {
    {"WATER", 273.15, 6.01, 38.0, 917.0},
    {"BENZENE", 278.68, 9.87, 118.0, 1010.0},
};

bool ValidSolid(const Mixture& m, double t, const double* zs) {
  return detail::ValidTemperature(t) && zs && detail::FiniteVector(zs, m.Size());
}

}  // namespace

std::span<const SolidData> Solids() { return kSolids; }

const SolidData* FindSolid(const ComponentData& c) {
  for (const SolidData& s : kSolids)
    if (std::string_view(s.name) == c.name) return &s;
  return nullptr;
}

Status SolidEnthalpy(const Mixture& m, double t, const double* zs, double& h) {
  if (!ValidSolid(m, t, zs)) return kBadInput;
  const double tk = t + kCtoK;
  const double scale = detail::NormalisingFactor(zs, m.Size());
  double sum = 0;
  for (int i = 0; i < m.Size(); ++i) {
    const ComponentData& c = m.Component(i);
    const SolidData* s = FindSolid(c);
    // kJ/mol is 1e-3 GJ/kmol.
    const double hi = s ? detail::LiquidEnthalpyPure(c, s->tm) + (s->cp * (tk - s->tm) * 1e-3 - s->hfus) * 1e-3
                        : detail::LiquidEnthalpyPure(c, tk);
    sum += zs[i] * scale * hi;
  }
  h = sum;
  return std::isfinite(h) ? kOk : kBadInput;
}

Status SolidMassDensity(const Mixture& m, double t, const double* zs, double& rho) {
  if (!ValidSolid(m, t, zs)) return kBadInput;
  const double tk = t + kCtoK;
  // rho = sum z M / sum z M / rho_i: the mass of the amounts over their volume.
  double mass = 0, volume = 0;
  for (int i = 0; i < m.Size(); ++i) {
    const ComponentData& c = m.Component(i);
    const SolidData* s = FindSolid(c);
    mass += zs[i] * c.mw;
    volume += zs[i] * (s ? c.mw / s->rho : 1.0 / detail::LiquidDensity(c.rhol, tk));
  }
  if (!(mass > 0) || !(volume > 0)) return kBadInput;
  rho = mass / volume;
  return std::isfinite(rho) ? kOk : kBadInput;
}

}  // namespace propcore
