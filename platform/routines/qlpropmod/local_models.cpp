#include "local_models.h"

#include <cmath>
#include <utility>

#include "platform/routines/common/routine_call.h"

namespace qlpropmod {
namespace {

using propcore::Gradient;
using propcore::Mixture;
using propcore::Status;

double Theta(double T) { return T + kZeroCelsius; }

// ln K = a + b/Θ (- ln P) through ln K and d ln K / dT at (T, P).
void AnchorLnK(LnKForm& f, const std::vector<double>& lnK, const std::vector<double>& slope, double T, double P,
               bool pressure) {
  const double theta = Theta(T);
  f.valid = true;
  f.pressure = pressure;
  f.a.resize(lnK.size());
  f.b.resize(lnK.size());
  for (size_t i = 0; i < lnK.size(); ++i) {
    f.b[i] = -theta * theta * slope[i];
    f.a[i] = lnK[i] + (pressure ? std::log(P) : 0.0) - f.b[i] / theta;
  }
}

bool Positive(const std::vector<double>& v) {
  for (double x : v)
    if (!(x > 0.0) || !std::isfinite(x)) return false;
  return true;
}

// K of a liquid (ln K = ln K_core, slope from the core's d K / dT): the core
// gives a Jacobian row per component, T first.
Status FitKValues(const Mixture& m, double T, double P, const double* x, LnKForm& f) {
  const size_t n = static_cast<size_t>(m.Size());
  std::vector<double> k(n), jac(n * (n + 2)), lnK(n), slope(n);
  Status st = propcore::KValues(m, T, P, x, k.data(), jac.data());
  if (st != propcore::kOk) return st;
  if (!Positive(k)) return propcore::kBadInput;
  for (size_t i = 0; i < n; ++i) {
    lnK[i] = std::log(k[i]);
    slope[i] = jac[i * (n + 2)] / k[i];
  }
  AnchorLnK(f, lnK, slope, T, P, true);
  return propcore::kOk;
}

// x2 = K x1 between the two liquids.
Status FitLiquidLiquid(const Mixture& m, double T, const double* x1, const double* x2, LnKForm& f) {
  const size_t n = static_cast<size_t>(m.Size());
  std::vector<double> k(n), jac(n * (2 * n + 1)), lnK(n), slope(n);
  Status st = propcore::LiquidLiquidKValues(m, T, x1, x2, k.data(), jac.data());
  if (st != propcore::kOk) return st;
  if (!Positive(k)) return propcore::kBadInput;
  for (size_t i = 0; i < n; ++i) {
    lnK[i] = std::log(k[i]);
    slope[i] = jac[i * (2 * n + 1)] / k[i];
  }
  AnchorLnK(f, lnK, slope, T, 1.0, false);
  return propcore::kOk;
}

// K2W = Psat_w / P and KLW = gamma_w(x1): water between the vapour or the
// first liquid and the free water.
Status FitWaterKValues(const Mixture& m, double T, double P, const double* x1, LnKForm* k2w, LnKForm* klw) {
  const int w = m.WaterIndex();
  if (w < 0) return propcore::kNoSolution;
  const size_t n = static_cast<size_t>(m.Size()), uw = static_cast<size_t>(w);
  if (k2w) {
    std::vector<double> psat(n), dpsat(n);
    Status st = propcore::VaporPressures(m, T, psat.data(), dpsat.data());
    if (st != propcore::kOk) return st;
    if (!(psat[uw] > 0.0)) return propcore::kBadInput;
    AnchorLnK(*k2w, {std::log(psat[uw] / P)}, {dpsat[uw] / psat[uw]}, T, P, true);
  }
  if (klw) {
    std::vector<double> gamma(n), dlngdt(n);
    Status st = propcore::ActivityCoefficients(m, T, x1, gamma.data(), nullptr, dlngdt.data());
    if (st != propcore::kOk) return st;
    if (!(gamma[uw] > 0.0)) return propcore::kBadInput;
    AnchorLnK(*klw, {std::log(gamma[uw])}, {dlngdt[uw]}, T, P, false);
  }
  return propcore::kOk;
}

using PhaseProperty = Status (*)(const Mixture&, double, const double*, double&, Gradient*);

// A phase property and its slope in T at composition x.
Status FitLinear(const Mixture& m, PhaseProperty f, double T, const double* x, LinearForm& form) {
  Gradient g;
  double v = 0.0;
  Status st = f(m, T, x, v, &g);
  if (st != propcore::kOk) return st;
  if (!std::isfinite(v) || !std::isfinite(g.dT)) return propcore::kBadInput;
  form = LinearForm{true, T, v, g.dT};
  return propcore::kOk;
}

// The enthalpy of each pure component in the phase, and its slope, at T;
// only the free water when `water` is its index.
Status FitPartials(const Mixture& m, PhaseProperty f, double T, int water, PartialForm& form) {
  const size_t n = static_cast<size_t>(m.Size());
  const size_t first = water >= 0 ? static_cast<size_t>(water) : 0, last = water >= 0 ? first + 1 : n;
  PartialForm out{true, T, {}, {}};
  std::vector<double> unit(n, 0.0);
  for (size_t i = first; i < last; ++i) {
    LinearForm pure;
    unit[i] = 1.0;
    Status st = FitLinear(m, f, T, unit.data(), pure);
    unit[i] = 0.0;
    if (st != propcore::kOk) return st;
    out.v0.push_back(pure.v0);
    out.s.push_back(pure.s);
  }
  form = std::move(out);
  return propcore::kOk;
}

Status FitPhase(const Mixture& m, const FitRequest& r, int ph, DataSet& out) {
  const double* composition[kPhases] = {r.x1, r.x2, nullptr, r.y};
  const int water = ph == kWater ? m.WaterIndex() : -1;
  if (ph == kWater && water < 0) return propcore::kNoSolution;
  if (ph != kWater && !composition[ph]) return propcore::kBadInput;
  if (ph == kVapour) {
    double rho = 0.0;
    Status st = propcore::VaporMolarDensity(m, r.T, r.P, rho);
    if (st != propcore::kOk) return st;
    if (!(rho > 0.0)) return propcore::kBadInput;
    out.Z = r.P / (rho * kGasConstant * Theta(r.T));
    out.vapourDensity = true;
    return FitPartials(m, propcore::VaporEnthalpy, r.T, -1, out.h[ph]);
  }
  Status st = FitPartials(m, propcore::LiquidEnthalpy, r.T, water, out.h[ph]);
  if (st != propcore::kOk) return st;
  std::vector<double> pure;
  const double* x = composition[ph];
  if (ph == kWater) {
    pure.assign(static_cast<size_t>(m.Size()), 0.0);
    pure[static_cast<size_t>(water)] = 1.0;
    x = pure.data();
  }
  return FitLinear(m, propcore::LiquidMassDensity, r.T, x, out.rho[ph]);
}

// The mean of two forms in their parameters.
void Halve(std::vector<double>& a, const std::vector<double>& b) {
  for (size_t i = 0; i < a.size(); ++i) a[i] = 0.5 * (a[i] + b[i]);
}
void Damp(LnKForm& fit, const LnKForm& old) {
  if (!old.valid || old.pressure != fit.pressure || old.a.size() != fit.a.size()) return;
  Halve(fit.a, old.a);
  Halve(fit.b, old.b);
}
void Damp(LinearForm& fit, const LinearForm& old) {
  if (!old.valid) return;
  fit.v0 = 0.5 * (fit.v0 + old.At(fit.T0));
  fit.s = 0.5 * (fit.s + old.s);
}
void Damp(PartialForm& fit, const PartialForm& old) {
  if (!old.valid || old.Size() != fit.Size()) return;
  for (size_t i = 0; i < fit.Size(); ++i) {
    fit.v0[i] = 0.5 * (fit.v0[i] + old.Partial(i, fit.T0));
    fit.s[i] = 0.5 * (fit.s[i] + old.s[i]);
  }
}

}  // namespace

double LnKForm::LnK(size_t i, double T, double P) const {
  return a[i] + b[i] / Theta(T) - (pressure ? std::log(P) : 0.0);
}

double LnKForm::DLnKdT(size_t i, double T) const {
  double theta = Theta(T);
  return -b[i] / (theta * theta);
}

double PartialForm::At(const double* x, double T) const {
  double v = 0.0;
  for (size_t i = 0; i < Size(); ++i) v += x[i] * Partial(i, T);
  return v;
}

double PartialForm::DT(const double* x) const {
  double d = 0.0;
  for (size_t i = 0; i < Size(); ++i) d += x[i] * s[i];
  return d;
}

int DataSet::IndexOf(const std::string& name) const {
  for (size_t i = 0; i < names.size(); ++i)
    if (routines::SameText(names[i], name)) return static_cast<int>(i);
  return -1;
}

Status FitFromCore(const Mixture& m, const FitRequest& r, DataSet& out) {
  if (!std::isfinite(r.T) || !std::isfinite(r.P) || Theta(r.T) <= 0.0 || !(r.P > 0.0)) return propcore::kBadInput;
  DataSet fit;
  fit.names = m.Names();
  Status st = propcore::kOk;
  for (int L = 0; L < 2 && st == propcore::kOk; ++L)
    if (r.kv[L]) {
      const double* x = L == 0 ? r.x1 : r.x2;
      st = x ? FitKValues(m, r.T, r.P, x, fit.kv[L]) : propcore::kBadInput;
    }
  if (st == propcore::kOk && r.kll) st = r.x1 && r.x2 ? FitLiquidLiquid(m, r.T, r.x1, r.x2, fit.kll) : propcore::kBadInput;
  if (st == propcore::kOk && (r.k2w || r.klw)) {
    if (r.klw && !r.x1) return propcore::kBadInput;
    st = FitWaterKValues(m, r.T, r.P, r.x1, r.k2w ? &fit.k2w : nullptr, r.klw ? &fit.klw : nullptr);
  }
  for (int ph = 0; ph < kPhases && st == propcore::kOk; ++ph)
    if (r.phase[ph]) st = FitPhase(m, r, ph, fit);
  if (st != propcore::kOk) return st;
  for (int i = 0; i < m.Size(); ++i) fit.mw.push_back(m.Component(i).mw);
  const size_t n = fit.names.size();
  auto keep = [n](const double* x) { return x ? std::vector<double>(x, x + n) : std::vector<double>{}; };
  fit.T0 = r.T;
  fit.P0 = r.P;
  fit.x1 = keep(r.x1);
  fit.x2 = keep(r.x2);
  fit.y = keep(r.y);
  fit.fitted = true;
  out = std::move(fit);
  return propcore::kOk;
}

void Merge(DataSet& set, DataSet&& fit, bool damp) {
  if (damp && set.fitted && set.names == fit.names) {
    for (int L = 0; L < 2; ++L) Damp(fit.kv[L], set.kv[L]);
    Damp(fit.k2w, set.k2w);
    Damp(fit.kll, set.kll);
    Damp(fit.klw, set.klw);
    for (int ph = 0; ph < kPhases; ++ph) {
      Damp(fit.h[ph], set.h[ph]);
      Damp(fit.rho[ph], set.rho[ph]);
    }
    if (fit.vapourDensity && set.vapourDensity) fit.Z = 0.5 * (fit.Z + set.Z);
  }
  set = std::move(fit);
}

}  // namespace qlpropmod
