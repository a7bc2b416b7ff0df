#include "efficiency.h"

#include <cmath>

#include "internal.h"

namespace propcore {

Status EfficiencyResiduals(const Mixture& m, double t, double p, const double* y, const double* x, const double* eff,
                           double lock, const double* yin, double* r, EfficiencyDerivatives* d) {
  const int n = m.Size();
  if (!y || !x || !eff || !r || !detail::FiniteVector(y, n) || !detail::FiniteVector(eff, n) || !std::isfinite(lock) ||
      (yin && !detail::FiniteVector(yin, n)))
    return kBadInput;
  // K and its Jacobian, columns T, P, x_1..x_n.
  const int cols = n + 2;
  std::vector<double> k(static_cast<size_t>(n)), jac(d ? static_cast<size_t>(n * cols) : 0);
  const Status st = KValues(m, t, p, x, k.data(), d ? jac.data() : nullptr);
  if (st != kOk) return st;
  const double f = 1.0 + lock;
  for (int i = 0; i < n; ++i) {
    const double in = yin ? yin[i] : 0.0;
    const double equilibrium = f * k[i] * x[i];  // the vapour in equilibrium with the liquid
    r[i] = y[i] - (in + eff[i] * (equilibrium - in));
  }
  if (!detail::FiniteVector(r, n)) return kBadInput;
  if (!d) return kOk;
  const size_t un = static_cast<size_t>(n);
  d->dEff.assign(un, 0.0);
  d->dYin.assign(un, 0.0);
  d->dLock.assign(un, 0.0);
  d->dT.assign(un, 0.0);
  d->dP.assign(un, 0.0);
  d->dx.assign(un * un, 0.0);
  for (int i = 0; i < n; ++i) {
    const size_t u = static_cast<size_t>(i);
    const double in = yin ? yin[i] : 0.0;
    const double* row = jac.data() + i * cols;
    d->dEff[u] = -(f * k[u] * x[i] - in);
    if (yin) d->dYin[u] = -(1.0 - eff[i]);
    d->dLock[u] = -eff[i] * k[u] * x[i];
    d->dT[u] = -eff[i] * f * x[i] * row[0];
    d->dP[u] = -eff[i] * f * x[i] * row[1];
    // d (K_i x_i) / d x_j = K_i delta_ij + x_i d K_i / d x_j
    for (int j = 0; j < n; ++j) d->dx[u * un + static_cast<size_t>(j)] = -eff[i] * f * x[i] * row[2 + j];
    d->dx[u * un + u] -= eff[i] * f * k[u];
  }
  return kOk;
}

}  // namespace propcore
