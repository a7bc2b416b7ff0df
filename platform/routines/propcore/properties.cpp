// Phase properties, activity and fugacity coefficients, K-values and the
// numeric Jacobian.
#include <algorithm>
#include <cmath>

#include "internal.h"

namespace propcore {
namespace {

using detail::DerivativeT;
using PureFn = double (*)(const ComponentData&, double tk);

constexpr double kT0 = 298.15;

bool ValidState(const Mixture& m, double t, const double* x) {
  return detail::ValidTemperature(t) && x && detail::FiniteVector(x, m.Size());
}

void StartGradient(Gradient* g, int n) {
  if (!g) return;
  g->dT = g->dP = 0;
  g->dx.assign(n, 0.0);
}

// value = sum x_i f_i(T) / sum x, the mixing rule of every property linear in
// the composition, taken at the normalised composition: a molar property of a
// mixture does not depend on how the amounts are scaled, so C = x rho fixes the
// fractions rather than only their ratios. A composition summing to zero or
// less is used as given. The partial derivatives are those of the normalised
// form, (f_k - value) / sum x; dT is by central differences of the
// pure-component correlations.
double LinearMix(const Mixture& m, double tk, const double* x, PureFn f, Gradient* g) {
  const int n = m.Size();
  StartGradient(g, n);
  bool normalised = false;
  const double scale = detail::NormalisingFactor(x, n, &normalised);
  double v = 0;
  for (int i = 0; i < n; ++i) {
    const ComponentData& c = m.Component(i);
    const double fi = f(c, tk);
    v += x[i] * scale * fi;
    if (g) {
      g->dx[i] = fi;
      g->dT += x[i] * scale * DerivativeT([&](double s) { return f(c, s); }, tk);
    }
  }
  if (g && normalised)
    for (double& d : g->dx) d = (d - v) * scale;
  return v;
}

// Scales a gradient of u into the gradient of F(u) with dF/du = scale.
void ChainGradient(Gradient* g, double scale) {
  if (!g) return;
  g->dT *= scale;
  g->dP *= scale;
  for (double& d : g->dx) d *= scale;
}

double VaporEnthalpyOf(const ComponentData& c, double tk) { return detail::VaporEnthalpyPure(c, tk); }
double LiquidEnthalpyOf(const ComponentData& c, double tk) { return detail::LiquidEnthalpyPure(c, tk); }
double LiquidVolumeOf(const ComponentData& c, double tk) { return 1.0 / detail::LiquidDensity(c.rhol, tk); }
double MolarWeightOf(const ComponentData& c, double) { return c.mw; }
double VaporCpOf(const ComponentData& c, double tk) { return detail::IdealGasCp(c.cpig, tk); }
double LiquidCpOf(const ComponentData& c, double tk) { return detail::Polynomial(c.cpl, tk) / 1000.0; }
double ConductivityOf(const ComponentData& c, double tk) { return std::max(1e-3, detail::Polynomial(c.kl, tk)); }
double LnLiquidViscosityOf(const ComponentData& c, double tk) {
  return std::log(detail::LiquidViscosityPaS(c.mul, tk) * 1000.0);
}
double SurfaceTensionOf(const ComponentData& c, double tk) { return detail::ReducedPower(c.sigma, c.tc, tk); }

// Whether every component of the list carries the optional property.
bool Carries(const Mixture& m, unsigned property) {
  for (int i = 0; i < m.Size(); ++i) {
    if (m.Component(i).missing & property) {
      detail::NoteFailureDetail(MissingDataMessage(m, static_cast<OptionalProperty>(property)));
      return false;
    }
  }
  return true;
}

// A linear mixing rule behind the common input checks; needs names the
// optional property the rule's pure values come from.
Status Mixed(const Mixture& m, double t, const double* x, PureFn f, double& value, Gradient* g, unsigned needs = 0) {
  if (!ValidState(m, t, x)) return kBadInput;
  if (!Carries(m, needs)) return kMissingData;
  value = LinearMix(m, t + kCtoK, x, f, g);
  return std::isfinite(value) ? kOk : kBadInput;
}

}  // namespace

Status VaporPressures(const Mixture& m, double t, double* psat, double* dpsatdt) {
  if (!detail::ValidTemperature(t) || !psat) return kBadInput;
  for (int i = 0; i < m.Size(); ++i) {
    double dln = 0;
    psat[i] = std::exp(detail::LnPsat(m.Component(i), t + kCtoK, &dln));
    if (dpsatdt) dpsatdt[i] = psat[i] * dln;
  }
  return kOk;
}

Status VaporEnthalpy(const Mixture& m, double t, const double* y, double& h, Gradient* g) {
  return Mixed(m, t, y, VaporEnthalpyOf, h, g);
}

Status LiquidEnthalpy(const Mixture& m, double t, const double* x, double& h, Gradient* g) {
  return Mixed(m, t, x, LiquidEnthalpyOf, h, g);
}

Status MolarWeight(const Mixture& m, const double* x, double& mw, Gradient* g) {
  return Mixed(m, 25.0, x, MolarWeightOf, mw, g);
}

Status VaporHeatCapacity(const Mixture& m, double t, const double* y, double& cp, Gradient* g) {
  return Mixed(m, t, y, VaporCpOf, cp, g);
}

Status LiquidHeatCapacity(const Mixture& m, double t, const double* x, double& cp, Gradient* g) {
  return Mixed(m, t, x, LiquidCpOf, cp, g, kLiquidCpProperty);
}

Status LiquidConductivity(const Mixture& m, double t, const double* x, double& k, Gradient* g) {
  return Mixed(m, t, x, ConductivityOf, k, g, kConductivityProperty);
}

Status SurfaceTension(const Mixture& m, double t, const double* x, double& sigma, Gradient* g) {
  return Mixed(m, t, x, SurfaceTensionOf, sigma, g, kSurfaceTensionProperty);
}

Status LiquidViscosity(const Mixture& m, double t, const double* x, double& mu, Gradient* g) {
  double lnmu = 0;
  const Status st = Mixed(m, t, x, LnLiquidViscosityOf, lnmu, g, kLiquidViscosityProperty);
  if (st != kOk) return st;
  mu = std::exp(lnmu);
  ChainGradient(g, mu);
  return std::isfinite(mu) ? kOk : kBadInput;
}

Status VaporMolarDensity(const Mixture& m, double t, double p, double& rho, Gradient* g) {
  if (!detail::ValidTemperature(t) || !detail::ValidPressure(p)) return kBadInput;
  const double tk = t + kCtoK;
  rho = p / (kRgas * tk);
  StartGradient(g, m.Size());
  if (g) {
    g->dT = -rho / tk;
    g->dP = 1.0 / (kRgas * tk);
  }
  return kOk;
}

Status LiquidMolarDensity(const Mixture& m, double t, const double* x, double& rho, Gradient* g) {
  double v = 0;
  const Status st = Mixed(m, t, x, LiquidVolumeOf, v, g, kLiquidDensityProperty);
  if (st != kOk) return st;
  if (!(v > 0)) return kBadInput;
  rho = 1.0 / v;
  ChainGradient(g, -rho * rho);
  return kOk;
}

Status LiquidMassDensity(const Mixture& m, double t, const double* x, double& rho, Gradient* g) {
  // rho = sum x M / sum x v.
  Gradient gv, gm;
  double v = 0, mw = 0;
  Status st = Mixed(m, t, x, LiquidVolumeOf, v, g ? &gv : nullptr, kLiquidDensityProperty);
  if (st == kOk) st = Mixed(m, t, x, MolarWeightOf, mw, g ? &gm : nullptr);
  if (st != kOk) return st;
  if (!(v > 0)) return kBadInput;
  rho = mw / v;
  StartGradient(g, m.Size());
  if (g) {
    g->dT = -rho / v * gv.dT;
    for (int i = 0; i < m.Size(); ++i) g->dx[i] = (gm.dx[i] - rho * gv.dx[i]) / v;
  }
  return kOk;
}

Status VaporViscosity(const Mixture& m, double t, const double* y, double& mu, Gradient* g) {
  // Wilke: mu = sum_i y_i mu_i / D_i, D_i = sum_j y_j Phi_ij.
  if (!ValidState(m, t, y)) return kBadInput;
  if (!Carries(m, kVaporViscosityProperty)) return kMissingData;
  const int n = m.Size();
  auto evaluate = [&](double tk, std::vector<double>* dx) {
    std::vector<double> mui(n), d(n, 0.0), phi(n * n);
    for (int i = 0; i < n; ++i) mui[i] = detail::VaporViscosityPaS(m.Component(i).muv, tk) * 1000.0;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        const double mi = m.Component(i).mw, mj = m.Component(j).mw;
        const double num = 1.0 + std::sqrt(mui[i] / mui[j]) * std::pow(mj / mi, 0.25);
        phi[i * n + j] = num * num / std::sqrt(8.0 * (1.0 + mi / mj));
        d[i] += y[j] * phi[i * n + j];
      }
    double v = 0;
    for (int i = 0; i < n; ++i)
      if (d[i] > 0) v += y[i] * mui[i] / d[i];
    if (dx) {
      dx->assign(n, 0.0);
      for (int l = 0; l < n; ++l) {
        double s = d[l] > 0 ? mui[l] / d[l] : 0.0;
        for (int i = 0; i < n; ++i)
          if (d[i] > 0) s -= y[i] * mui[i] * phi[i * n + l] / (d[i] * d[i]);
        (*dx)[l] = s;
      }
    }
    return v;
  };
  const double tk = t + kCtoK;
  StartGradient(g, n);
  mu = evaluate(tk, g ? &g->dx : nullptr);
  if (g) g->dT = DerivativeT([&](double s) { return evaluate(s, nullptr); }, tk);
  return std::isfinite(mu) && mu > 0 ? kOk : kBadInput;
}

Status IdealGasGibbs(const Mixture& m, double t, double* g) {
  if (!detail::ValidTemperature(t) || !g) return kBadInput;
  const double tk = t + kCtoK;
  for (int i = 0; i < m.Size(); ++i) {
    // G = H - T S with the entropy of formation (Hf - Gf) / T0 at 25 C.
    const ComponentData& c = m.Component(i);
    const double h = c.hf * 1000.0 + detail::IdealGasCpIntegral(c.cpig, kT0, tk);
    const double s = (c.hf - c.gf) * 1000.0 / kT0 + detail::IdealGasCpOverTIntegral(c.cpig, kT0, tk);
    g[i] = (h - tk * s) * 1e-6;
  }
  return kOk;
}

Status ActivityCoefficients(const Mixture& m, double t, const double* x, double* gamma, double* dlngdx,
                            double* dlngdt) {
  if (!ValidState(m, t, x) || !gamma) return kBadInput;
  const int n = m.Size();
  const double tk = t + kCtoK;
  std::vector<double> lng(n);
  if (!detail::LnGamma(m, tk, x, lng.data(), dlngdx)) return kBadInput;
  for (int i = 0; i < n; ++i) gamma[i] = std::exp(lng[i]);
  if (dlngdt) {
    const double h = 1e-3;
    std::vector<double> up(n), down(n);
    detail::LnGamma(m, tk + h, x, up.data());
    detail::LnGamma(m, tk - h, x, down.data());
    for (int i = 0; i < n; ++i) dlngdt[i] = (up[i] - down[i]) / (2 * h);
  }
  return detail::FiniteVector(gamma, n) ? kOk : kBadInput;
}

Status KValues(const Mixture& m, double t, double p, const double* x, double* k, double* jac) {
  if (!detail::ValidPressure(p) || !k) return kBadInput;
  const int n = m.Size();
  std::vector<double> gamma(n), dx(jac ? n * n : 0), dt(n), psat(n), dps(n);
  Status st = ActivityCoefficients(m, t, x, gamma.data(), jac ? dx.data() : nullptr, dt.data());
  if (st == kOk) st = VaporPressures(m, t, psat.data(), dps.data());
  if (st != kOk) return st;
  const int cols = n + 2;
  for (int i = 0; i < n; ++i) {
    k[i] = gamma[i] * psat[i] / p;
    if (!jac) continue;
    double* row = jac + i * cols;
    row[0] = k[i] * (dt[i] + dps[i] / psat[i]);
    row[1] = -k[i] / p;
    for (int j = 0; j < n; ++j) row[2 + j] = k[i] * dx[i * n + j];
  }
  return detail::FiniteVector(k, n) ? kOk : kBadInput;
}

Status LiquidFugacityCoefficients(const Mixture& m, double t, double p, const double* x, double* phi, double* jac) {
  const Status st = KValues(m, t, p, x, phi, jac);
  if (st != kOk) return st;
  const int n = m.Size();
  for (int i = 0; i < n; ++i) {
    if (phi[i] <= kFugacityCap) continue;
    phi[i] = kFugacityCap;
    if (jac) std::fill(jac + i * (n + 2), jac + (i + 1) * (n + 2), 0.0);
  }
  return kOk;
}

Status VaporFugacityCoefficients(const Mixture& m, double t, double p, const double* y, double* phi, double* jac) {
  if (!ValidState(m, t, y) || !detail::ValidPressure(p) || !phi) return kBadInput;
  const int n = m.Size();
  std::fill(phi, phi + n, 1.0);
  if (jac) std::fill(jac, jac + n * (n + 2), 0.0);
  return kOk;
}

Status FreeWaterKValues(const Mixture& m, double t, double p, const double* x1, double& k1w, double& k2w) {
  const int w = m.WaterIndex();
  if (w < 0) {
    // A list without water: the water is at infinite dilution in the first
    // liquid, and the free water pure water.
    std::vector<std::string> names = m.Names();
    names.push_back("WATER");
    Mixture withWater;
    if (!x1 || Mixture::Make(names, withWater) != kOk) return kBadInput;
    std::vector<double> x(x1, x1 + m.Size());
    x.push_back(0.0);
    return FreeWaterKValues(withWater, t, p, x.data(), k1w, k2w);
  }
  std::vector<double> k(m.Size());
  const Status st = KValues(m, t, p, x1, k.data());
  if (st != kOk) return st;
  k1w = k[w];
  k2w = std::exp(detail::LnPsat(m.Component(w), t + kCtoK)) / p;
  return kOk;
}

Status LiquidLiquidKValues(const Mixture& m, double t, const double* x1, const double* x2, double* k, double* jac) {
  if (!ValidState(m, t, x1) || !x2 || !detail::FiniteVector(x2, m.Size()) || !k) return kBadInput;
  const int n = m.Size();
  std::vector<double> g1(n), g2(n), dx1(jac ? n * n : 0), dx2(jac ? n * n : 0), dt1(n), dt2(n);
  Status st = ActivityCoefficients(m, t, x1, g1.data(), jac ? dx1.data() : nullptr, dt1.data());
  if (st == kOk) st = ActivityCoefficients(m, t, x2, g2.data(), jac ? dx2.data() : nullptr, dt2.data());
  if (st != kOk) return st;
  const int cols = 2 * n + 1;
  for (int i = 0; i < n; ++i) {
    k[i] = g1[i] / g2[i];
    if (!jac) continue;
    double* row = jac + i * cols;
    row[0] = k[i] * (dt1[i] - dt2[i]);
    for (int j = 0; j < n; ++j) {
      row[1 + j] = k[i] * dx1[i * n + j];
      row[1 + n + j] = -k[i] * dx2[i * n + j];
    }
  }
  return detail::FiniteVector(k, n) ? kOk : kBadInput;
}

Status NumericJacobian(const VectorFunction& f, std::span<const double> in, int nOut, double* jac,
                       const double* lower, const double* upper) {
  const int nIn = static_cast<int>(in.size());
  std::vector<double> x(in.begin(), in.end()), up(nOut), down(nOut), base(nOut);
  bool haveBase = false;
  for (int j = 0; j < nIn; ++j) {
    const double x0 = in[j];
    const double h = 1e-6 * std::max(1.0, std::fabs(x0));
    const bool canUp = !upper || x0 + h <= upper[j];
    const bool canDown = !lower || x0 - h >= lower[j];
    if (!canUp && !canDown) {
      // No room to step: the input is pinned, its column is zero.
      for (int i = 0; i < nOut; ++i) jac[i * nIn + j] = 0.0;
      continue;
    }
    Status su = kBadInput, sd = kBadInput;
    if (canUp) {
      x[j] = x0 + h;
      su = f(x.data(), up.data());
    }
    if (canDown) {
      x[j] = x0 - h;
      sd = f(x.data(), down.data());
    }
    x[j] = x0;
    double lo = -h, hi = h;
    if (su != kOk || sd != kOk) {
      // One-sided against the base point.
      if (!haveBase) {
        const Status sb = f(x.data(), base.data());
        if (sb != kOk) return sb;
        haveBase = true;
      }
      if (su == kOk) {
        down = base;
        lo = 0;
      } else if (sd == kOk) {
        up = base;
        hi = 0;
      } else {
        return su != kBadInput ? su : sd;
      }
    }
    for (int i = 0; i < nOut; ++i) jac[i * nIn + j] = (up[i] - down[i]) / (hi - lo);
  }
  return kOk;
}

}  // namespace propcore
