#include "local_models.h"

#include <algorithm>
#include <cmath>

#include "../routine_args.h"

namespace qlpropmod {
namespace {

double Theta(double T) { return T + kZeroCelsius; }

bool Positive(double v) { return std::isfinite(v) && v > 0.0; }

// Fits ln K = a + b/Θ (- ln P) to the K-values K[0..n) at (T, P). Trouton's
// rule gives the first slope of the pressure forms: with y = ln(K P) = ln Psat
// at the anchor, the normal boiling point is Tb = Θ (1 - ln(Psat/Patm) / 10.6),
// kept at 0.1 Θ at least, and b = -10.6 Tb.
bool FitLnK(LnKForm& f, const double* K, size_t n, double T, double P, bool pressure, bool damp) {
  const double theta = Theta(T);
  const bool before = f.valid && f.pressure == pressure && f.a.size() == n;
  const bool secant = before && std::fabs(T - f.anchorT) >= kSecantSpan;
  const double thetaOld = Theta(f.anchorT);
  std::vector<double> a(n), b(n);
  for (size_t i = 0; i < n; ++i) {
    if (!Positive(K[i])) return false;
    double y = std::log(K[i]) + (pressure ? std::log(P) : 0.0);
    if (damp && before) y = 0.5 * (y + f.a[i] + f.b[i] / theta);
    if (secant) {
      b[i] = (y - (f.a[i] + f.b[i] / thetaOld)) / (1.0 / theta - 1.0 / thetaOld);
    } else if (before) {
      b[i] = f.b[i];
    } else if (pressure) {
      double Tb = std::max(theta * (1.0 - (y - std::log(kAtmosphere)) / kTrouton), 0.1 * theta);
      b[i] = -kTrouton * Tb;
    } else {
      b[i] = 0.0;
    }
    a[i] = y - b[i] / theta;
  }
  f.valid = true;
  f.pressure = pressure;
  f.anchorT = T;
  f.a = std::move(a);
  f.b = std::move(b);
  return true;
}

// Fits v = v0 + s (T - T0) to the value v at T.
bool FitLinear(LinearForm& f, double v, double T, bool positive, bool damp) {
  if (!std::isfinite(v) || (positive && v <= 0.0)) return false;
  if (damp && f.valid) v = 0.5 * (v + f.At(T));
  double s = 0.0;
  if (f.valid) s = std::fabs(T - f.T0) >= kSecantSpan ? (v - f.v0) / (T - f.T0) : f.s;
  f = LinearForm{true, T, v, s};
  return true;
}

double Dot(const double* a, const double* b, size_t n) {
  double s = 0.0;
  for (size_t i = 0; i < n; ++i) s += a[i] * b[i];
  return s;
}

// Per-component molar weights M closest to the mean m of the given phase
// molar weights with Σ x_i M_i equal to each given one: M = m + Aᵀλ with
// (A Aᵀ) λ = b - m A 1. A row that depends linearly on earlier ones adds
// nothing (its data is then met only as far as the others allow).
bool FitWeights(std::vector<double>& M, const std::vector<WeightRow>& rows, size_t n) {
  double mean = 0.0;
  for (const auto& r : rows) {
    if (!Positive(r.mw)) return false;
    for (size_t i = 0; i < n; ++i)
      if (!std::isfinite(r.x[i])) return false;
    mean += r.mw / static_cast<double>(rows.size());
  }
  // The independent rows, by Gram-Schmidt on copies.
  std::vector<const WeightRow*> used;
  std::vector<std::vector<double>> basis;
  for (const auto& r : rows) {
    std::vector<double> v(r.x, r.x + n);
    double norm = std::sqrt(Dot(v.data(), v.data(), n));
    for (const auto& e : basis) {
      double p = Dot(v.data(), e.data(), n);
      for (size_t i = 0; i < n; ++i) v[i] -= p * e[i];
    }
    double rest = std::sqrt(Dot(v.data(), v.data(), n));
    if (norm == 0.0 || rest <= 1e-9 * norm) continue;
    for (auto& c : v) c /= rest;
    basis.push_back(std::move(v));
    used.push_back(&r);
  }
  const size_t m = used.size();
  // Gram matrix and right-hand side, solved by elimination with partial pivoting.
  std::vector<double> G(m * m), rhs(m);
  for (size_t r = 0; r < m; ++r) {
    double sum = 0.0;
    for (size_t i = 0; i < n; ++i) sum += used[r]->x[i];
    rhs[r] = used[r]->mw - mean * sum;
    for (size_t c = 0; c < m; ++c) G[r * m + c] = Dot(used[r]->x, used[c]->x, n);
  }
  for (size_t k = 0; k < m; ++k) {
    size_t p = k;
    for (size_t r = k + 1; r < m; ++r)
      if (std::fabs(G[r * m + k]) > std::fabs(G[p * m + k])) p = r;
    for (size_t c = 0; c < m; ++c) std::swap(G[k * m + c], G[p * m + c]);
    std::swap(rhs[k], rhs[p]);
    for (size_t r = k + 1; r < m; ++r) {
      double f = G[r * m + k] / G[k * m + k];
      for (size_t c = k; c < m; ++c) G[r * m + c] -= f * G[k * m + c];
      rhs[r] -= f * rhs[k];
    }
  }
  std::vector<double> lambda(m);
  for (size_t k = m; k-- > 0;) {
    double s = rhs[k];
    for (size_t c = k + 1; c < m; ++c) s -= G[k * m + c] * lambda[c];
    lambda[k] = s / G[k * m + k];
  }
  std::vector<double> out(n, mean);
  for (size_t r = 0; r < m; ++r)
    for (size_t i = 0; i < n; ++i) out[i] += lambda[r] * used[r]->x[i];
  for (double v : out)
    if (!Positive(v)) return false;
  M = std::move(out);
  return true;
}

}  // namespace

double LnKForm::LnK(size_t i, double T, double P) const {
  return a[i] + b[i] / Theta(T) - (pressure ? std::log(P) : 0.0);
}

double LnKForm::DLnKdT(size_t i, double T) const {
  double theta = Theta(T);
  return -b[i] / (theta * theta);
}

int DataSet::IndexOf(const std::string& name) const {
  for (size_t i = 0; i < names.size(); ++i)
    if (routines::SameText(names[i], name)) return static_cast<int>(i);
  return -1;
}

FitStatus Fit(DataSet& set, const FitData& d) {
  if (!std::isfinite(d.T) || Theta(d.T) <= 0.0 || !Positive(d.P)) return FitStatus::kBadValue;
  const size_t n = d.names.size();
  // A set fitted on another component list starts afresh.
  DataSet next = set.names == d.names ? set : DataSet{};
  next.names = d.names;
  const bool damp = d.damp && next.fitted;
  bool any = false;
  bool ok = true;
  for (int L = 0; L < 2; ++L)
    if (d.kv[L]) {
      ok = ok && FitLnK(next.kv[L], d.kv[L], n, d.T, d.P, true, damp);
      any = true;
    }
  if (d.kll) {
    ok = ok && FitLnK(next.kll, d.kll, n, d.T, d.P, false, damp);
    any = true;
  }
  if (!std::isnan(d.k2w)) {
    ok = ok && FitLnK(next.k2w, &d.k2w, 1, d.T, d.P, true, damp);
    any = true;
  }
  if (!std::isnan(d.klw)) {
    ok = ok && FitLnK(next.klw, &d.klw, 1, d.T, d.P, false, damp);
    any = true;
  }
  for (int ph = 0; ph < kPhases; ++ph) {
    if (!std::isnan(d.h[ph])) {
      ok = ok && FitLinear(next.h[ph], d.h[ph], d.T, false, damp);
      any = true;
    }
    if (std::isnan(d.rho[ph])) continue;
    any = true;
    if (ph != kVapour) {
      ok = ok && FitLinear(next.rho[ph], d.rho[ph], d.T, true, damp);
    } else if (!Positive(d.rho[ph])) {
      ok = false;
    } else {
      double Z = d.P / (d.rho[ph] * kGasConstant * Theta(d.T));
      next.Z = damp && next.vapourDensity ? 0.5 * (Z + next.Z) : Z;
      next.vapourDensity = true;
    }
  }
  if (!d.weights.empty()) {
    ok = ok && FitWeights(next.mw, d.weights, n);
    next.weights = true;
    any = true;
  }
  if (!ok) return FitStatus::kBadValue;
  if (!any) return FitStatus::kNoData;
  auto keep = [n](const double* x) { return x ? std::vector<double>(x, x + n) : std::vector<double>{}; };
  next.T0 = d.T;
  next.P0 = d.P;
  next.x1 = keep(d.x1);
  next.x2 = keep(d.x2);
  next.y = keep(d.y);
  next.fitted = true;
  set = std::move(next);
  return FitStatus::kOk;
}

}  // namespace qlpropmod
