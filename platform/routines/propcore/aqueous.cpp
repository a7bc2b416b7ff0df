// Water's ionisation, the salt components and their dissolution equilibria.
#include "aqueous.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "internal.h"

namespace propcore {
namespace {

constexpr double kT0 = 298.15;
constexpr double kGuggenheim = 11.0 / 9.0;
constexpr double kWatson = 0.38;

// One salt: handbook constants of the compound and its solubility in water at
// two temperatures.
struct SaltData {
  const char* dissolved;  // the apparent component in a liquid
  const char* crystal;    // the solid component
  double mw;              // kg/kmol
  double tc;              // K, an estimate: only the Watson and surface-tension forms use it
  double tb;              // normal boiling point of the molten salt, K
  double hvapBoil;        // heat of vaporisation at tb, kJ/mol
  double hfGas, gfGas;    // ideal-gas formation at 25 C, kJ/mol
  double hfAqueous;       // formation of the dissolved salt at 25 C, kJ/mol
  double hfCrystal;       // formation of the crystal at 25 C, kJ/mol
  double cpGas;           // ideal-gas heat capacity, J/mol/K
  double cpCrystal;       // crystal heat capacity at 25 C, J/mol/K
  double volumeAqueous;   // apparent molar volume in a concentrated solution, m3/kmol
  double densityCrystal;  // kg/m3
  double sigmaAqueous;    // surface tension that the salt contributes at 25 C (linear mixing), N/m
  double lnMuAqueous;     // ln of the viscosity (Pa s) that the salt contributes at 25 C (ln mu mixing)
  double t1, w1, t2, w2;  // solubility: mass fraction w of the salt in its saturated solution at t (C)
};

// Sodium chloride: boils at 1465 C, 26.45 and 28.05 mass% at saturation at
// 25 and 100 C. Potassium chloride: boils at 1420 C, 26.22 and 36.0 mass%.
// The surface-tension and viscosity contributions reproduce the saturated
// solutions at 25 C: about 0.082 N/m and 1.9 cP for sodium chloride, 0.080
// N/m and 1.0 cP for potassium chloride (water: 0.072 N/m, 0.89 cP); the
// viscosity keeps water's temperature dependence near 25 C (b = 1900 K).
constexpr SaltData kSalts[] = {
    {"NACL", "NACL(S)", 58.443, 3400.0, 1738.0, 171.0, -181.42, -201.38, -407.27, -411.15, 36.8, 50.5, 0.0195,
     2165.0, 0.172, 0.56, 25.0, 0.2645, 100.0, 0.2805},
    {"KCL", "KCL(S)", 74.551, 3200.0, 1693.0, 165.0, -214.68, -233.43, -419.53, -436.68, 36.5, 51.3, 0.0280,
     1984.0, 0.161, -5.55, 25.0, 0.2622, 100.0, 0.3600},
};

// Water's liquid conductivity and vapour viscosity: a dissolved salt leaves
// the conductivity of the solution at water's, and a salt never forms vapour
// at process temperatures, so its vapour viscosity is only a finite filler.
constexpr PolynomialData kWaterConductivity{-0.432, 0.0057255, -8.078e-6, 1.861e-9, 0, 273.16, 633.0};
constexpr VaporViscosityData kWaterVaporViscosity{1.7096e-8, 1.1146, 0, 0, 273.16, 1073.0};

// The Watson and 11/9-power forms a (1 - T/Tc)^n through the value v at T.
double ThroughPoint(double v, double t, double tc, double n) { return v / std::pow(1.0 - t / tc, n); }

ComponentData Component(const SaltData& s, bool crystal) {
  ComponentData c{};
  c.name = crystal ? s.crystal : s.dissolved;
  c.mw = s.mw;
  c.tc = s.tc;
  c.pc = 300.0;
  c.omega = 0.0;
  c.tb = s.tb;
  c.noncondensable = false;
  c.hf = s.hfGas;
  c.gf = s.gfGas;
  // ln P[Pa] = a + b/T through 1 atm at tb with the heat of vaporisation at tb.
  const double b = -s.hvapBoil * 1000.0 / 8.314462618;
  c.psat = {VaporPressureData::kExtended, std::log(101325.0) - b / s.tb, b, 0, 0, 1, 250.0, s.tb};
  c.cpig = {s.cpGas, 0, 0, 0, 200.0, 1500.0};
  // The liquid enthalpy (ideal gas less vaporisation) is the dissolved
  // salt's, or the crystal's, heat of formation at 25 C.
  const double hv25 = (s.hfGas - (crystal ? s.hfCrystal : s.hfAqueous)) * 1e6;  // J/kmol
  c.hvap = {ThroughPoint(hv25, kT0, s.tc, kWatson), kWatson, 0, 0};
  // Constant liquid density (b = 1): the crystal's, or the apparent volume.
  const double rho = crystal ? s.densityCrystal / s.mw : 1.0 / s.volumeAqueous;
  c.rhol = {rho, 1.0, s.tc, 1.0, 250.0, 600.0};
  c.cpl = {s.cpCrystal * 1000.0, 0, 0, 0, 0, 250.0, 600.0};
  c.kl = kWaterConductivity;
  c.mul = {s.lnMuAqueous - 1900.0 / kT0, 1900.0, 0, 0, 1, 273.16, 473.0};
  c.muv = kWaterVaporViscosity;
  c.sigma = {ThroughPoint(s.sigmaAqueous, kT0, s.tc, kGuggenheim), kGuggenheim, 0, 0};
  return c;
}

const std::vector<ComponentData>& Salts() {
  static const std::vector<ComponentData> salts = [] {
    std::vector<ComponentData> v;
    for (const SaltData& s : kSalts) {
      v.push_back(Component(s, false));
      v.push_back(Component(s, true));
    }
    return v;
  }();
  return salts;
}

// ln of the saturation mole fraction of a salt at mass fraction w.
double LnSaturation(const SaltData& s, double w) {
  const double salt = w / s.mw, water = (1.0 - w) / 18.015;
  return std::log(salt / (salt + water));
}

// ln K = a + b/T through the two solubility points.
void Dissolution(const SaltData& s, double& a, double& b) {
  const double k1 = s.t1 + kCtoK, k2 = s.t2 + kCtoK;
  const double l1 = LnSaturation(s, s.w1), l2 = LnSaturation(s, s.w2);
  b = (l2 - l1) / (1.0 / k2 - 1.0 / k1);
  a = l1 - b / k1;
}

}  // namespace

std::span<const ComponentData> SaltComponents() { return Salts(); }

double WaterPKw(double t, double* dpkwdt) {
  const double lo = kCtoK, hi = 200.0 + kCtoK;
  const double tk = std::clamp(t + kCtoK, lo, hi);
  if (dpkwdt) *dpkwdt = (t + kCtoK < lo || t + kCtoK > hi) ? 0.0 : -4470.99 / (tk * tk) + 0.01706;
  return 4470.99 / tk - 6.0875 + 0.01706 * tk;
}

Status LiquidPh(const Mixture& m, double t, const double* x, double& ph) {
  if (!detail::ValidTemperature(t) || !x || !detail::FiniteVector(x, m.Size())) return kBadInput;
  if (m.WaterIndex() < 0) return kNoSolution;
  ph = 0.5 * WaterPKw(t);
  return kOk;
}

Status ElectrolyteLnK(const Mixture& m, double t, const double* nu, double& lnk) {
  if (!detail::ValidTemperature(t) || !nu || !detail::FiniteVector(nu, m.Size())) return kBadInput;
  const int n = m.Size();
  for (const SaltData& s : kSalts) {
    int dissolved = -1, crystal = -1;
    for (int i = 0; i < n; ++i) {
      if (m.Component(i).name == std::string_view(s.dissolved)) dissolved = i;
      if (m.Component(i).name == std::string_view(s.crystal)) crystal = i;
    }
    if (dissolved < 0 || crystal < 0) continue;
    const double c = nu[dissolved];
    if (c == 0.0 || nu[crystal] != -c) continue;
    bool others = false;
    for (int i = 0; i < n; ++i)
      if (i != dissolved && i != crystal && nu[i] != 0.0) others = true;
    if (others) continue;
    double a = 0, b = 0;
    Dissolution(s, a, b);
    lnk = c * (a + b / (t + kCtoK));
    return kOk;
  }
  return kNoSolution;
}

}  // namespace propcore
