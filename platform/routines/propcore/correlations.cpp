// The correlation forms of the databank, evaluated at a temperature in K.
#include <algorithm>
#include <cmath>

#include "internal.h"

namespace propcore::detail {
namespace {

constexpr double kT0 = 298.15;
constexpr double kLn10 = 2.302585092994046;
constexpr double kMmHgToBar = 1.01325 / 760.0;
constexpr double kMinLnP = -700.0;  // keeps exp() of it a normal number

double Clamp(double tk, double lo, double hi) { return std::clamp(tk, lo, hi); }

// ln P in bar and its T-derivative inside the vapour-pressure range.
double LnPsatInRange(const VaporPressureData& d, double tk, double& dlnp) {
  if (d.form == VaporPressureData::kAntoine) {
    const double tc = tk - kCtoK;
    const double den = d.c + tc;
    dlnp = kLn10 * d.b / (den * den);
    return kLn10 * (d.a - d.b / den) + std::log(kMmHgToBar);
  }
  dlnp = -d.b / (tk * tk) + d.c / tk + d.d * d.e * std::pow(tk, d.e - 1);
  return d.a + d.b / tk + d.c * std::log(tk) + d.d * std::pow(tk, d.e) - std::log(1e5);
}

}  // namespace

bool ValidTemperature(double t) { return std::isfinite(t) && t > 5.0 - kCtoK && t < 1e5; }

bool ValidPressure(double p) { return std::isfinite(p) && p > 0 && p < 1e9; }

bool FiniteVector(const double* v, int n) {
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(v[i])) return false;
  return true;
}

double NormalisingFactor(const double* x, int n, bool* normalised) {
  double sum = 0;
  for (int i = 0; i < n; ++i) sum += x[i];
  if (normalised) *normalised = sum > 0;
  return sum > 0 ? 1.0 / sum : 1.0;
}

double LnPsat(const ComponentData& c, double tk, double* dlnpdt) {
  const VaporPressureData& d = c.psat;
  const double tb = Clamp(tk, d.tmin, d.tmax);
  double slope = 0;
  double lnp = LnPsatInRange(d, tb, slope);
  if (tb != tk) {
    // Along the tangent in 1/T: ln P = ln P(tb) - slope tb^2 (1/T - 1/tb).
    const double s = -slope * tb * tb;
    lnp += s * (1.0 / tk - 1.0 / tb);
    slope = -s / (tk * tk);
  }
  if (lnp < kMinLnP) {
    lnp = kMinLnP;
    slope = 0;
  }
  if (dlnpdt) *dlnpdt = slope;
  return lnp;
}

double IdealGasCp(const IdealGasCpData& d, double tk) {
  const double t = Clamp(tk, d.tmin, d.tmax);
  return d.a + t * (d.b + t * (d.c + t * d.d));
}

double IdealGasCpIntegral(const IdealGasCpData& d, double t0, double t1) {
  // The polynomial inside the range; the constant end value outside it.
  auto prim = [&](double t) {
    const double tc = Clamp(t, d.tmin, d.tmax);
    const double inside = tc * (d.a + tc * (d.b / 2 + tc * (d.c / 3 + tc * d.d / 4)));
    return inside + IdealGasCp(d, t) * (t - tc);
  };
  return prim(t1) - prim(t0);
}

double IdealGasCpOverTIntegral(const IdealGasCpData& d, double t0, double t1) {
  auto prim = [&](double t) {
    const double tc = Clamp(t, d.tmin, d.tmax);
    const double inside = d.a * std::log(tc) + tc * (d.b + tc * (d.c / 2 + tc * d.d / 3));
    return inside + IdealGasCp(d, t) * std::log(t / tc);
  };
  return prim(t1) - prim(t0);
}

double ReducedPower(const ReducedPowerData& d, double tc, double tk) {
  const double tr = tk / tc;
  if (tr >= 1.0) return 0.0;
  return d.a * std::pow(1.0 - tr, d.b + tr * (d.c + tr * d.d));
}

double LiquidDensity(const LiquidDensityData& d, double tk) {
  const double t = Clamp(tk, d.tmin, d.tmax);
  return d.a / std::pow(d.b, 1.0 + std::pow(1.0 - t / d.c, d.d));
}

double Polynomial(const PolynomialData& d, double tk) {
  const double t = Clamp(tk, d.tmin, d.tmax);
  return d.a + t * (d.b + t * (d.c + t * (d.d + t * d.e)));
}

double PolynomialIntegral(const PolynomialData& d, double t0, double t1) {
  // The polynomial inside the range; the constant end value outside it.
  auto prim = [&](double t) {
    const double tc = Clamp(t, d.tmin, d.tmax);
    const double inside = tc * (d.a + tc * (d.b / 2 + tc * (d.c / 3 + tc * (d.d / 4 + tc * d.e / 5))));
    return inside + Polynomial(d, t) * (t - tc);
  };
  return prim(t1) - prim(t0);
}

double LiquidViscosityPaS(const LiquidViscosityData& d, double tk) {
  const double t = Clamp(tk, d.tmin, d.tmax);
  const double power = d.d != 0 ? d.d * std::pow(t, d.e) : 0.0;
  return std::exp(d.a + d.b / t + d.c * std::log(t) + power);
}

double VaporViscosityPaS(const VaporViscosityData& d, double tk) {
  const double t = Clamp(tk, d.tmin, d.tmax);
  return d.a * std::pow(t, d.b) / (1.0 + d.c / t + d.d / (t * t));
}

double VaporEnthalpyPure(const ComponentData& c, double tk) {
  return (c.hf + IdealGasCpIntegral(c.cpig, kT0, tk) / 1000.0) / 1000.0;
}

double LiquidEnthalpyPure(const ComponentData& c, double tk) {
  // Heat of vaporisation in J/kmol and liquid Cp in J/kmol/K, so 1e-9 gives
  // GJ/kmol. The liquid lies the heat of vaporisation below the ideal gas at
  // one temperature and follows its own heat capacity from there, so that
  // dH/dT is the liquid Cp: the ideal gas's Cp less the slope of the heat of
  // vaporisation would miss it by up to a quarter. That temperature is the
  // normal boiling point, where the heats of vaporisation are anchored, or
  // 25 C where the liquid Cp does not reach the boiling point (the dissolved
  // salts, whose heat of solution is given there). A row without a liquid Cp
  // keeps the ideal gas less the heat of vaporisation at every temperature.
  if (c.missing & kLiquidCpProperty) return VaporEnthalpyPure(c, tk) - ReducedPower(c.hvap, c.tc, tk) * 1e-9;
  const double ref = c.tb >= c.cpl.tmin && c.tb <= c.cpl.tmax ? c.tb : kT0;
  return VaporEnthalpyPure(c, ref) - ReducedPower(c.hvap, c.tc, ref) * 1e-9 + PolynomialIntegral(c.cpl, ref, tk) * 1e-9;
}

bool LnGamma(const Mixture& m, double tk, const double* xin, double* lng, double* dlngdx) {
  const int n = m.Size();
  std::vector<double> x(n);
  double sum = 0;
  for (int i = 0; i < n; ++i) sum += x[i] = std::max(0.0, xin[i]);
  if (!(sum > 0)) return false;
  std::fill(lng, lng + n, 0.0);
  if (dlngdx) std::fill(dlngdx, dlngdx + n * n, 0.0);
  if (!m.NonIdealLiquid()) return true;

  std::vector<double> tau, g;
  m.Nrtl(tk, tau, g);
  auto T = [&](int i, int j) { return tau[i * n + j]; };
  auto G = [&](int i, int j) { return g[i * n + j]; };
  // s_j = sum_k x_k G_kj, eps_j = sum_k x_k tau_kj G_kj / s_j.
  std::vector<double> s(n, 0.0), eps(n, 0.0);
  for (int j = 0; j < n; ++j) {
    double c = 0;
    for (int k = 0; k < n; ++k) {
      s[j] += x[k] * G(k, j);
      c += x[k] * T(k, j) * G(k, j);
    }
    eps[j] = c / s[j];
  }
  for (int i = 0; i < n; ++i) {
    double v = eps[i];
    for (int j = 0; j < n; ++j) v += x[j] * G(i, j) / s[j] * (T(i, j) - eps[j]);
    lng[i] = v;
  }
  if (dlngdx) {
    for (int i = 0; i < n; ++i)
      for (int l = 0; l < n; ++l) {
        double v = G(l, i) * (T(l, i) - eps[i]) / s[i] + G(i, l) * (T(i, l) - eps[l]) / s[l];
        for (int j = 0; j < n; ++j)
          v -= x[j] * G(i, j) * G(l, j) * (T(l, j) + T(i, j) - 2 * eps[j]) / (s[j] * s[j]);
        dlngdx[i * n + l] = v;
      }
  }
  return true;
}

}  // namespace propcore::detail
