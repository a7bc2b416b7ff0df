// The stage-efficiency relation between a vapour and a liquid, with the
// core's K-values K = gamma(x) Psat / P of the liquid at T and P. Per
// component i, with the K-value offset `lock` (a factor 1 + lock on K):
//   vaporisation  r_i = y_i - E_i (1 + lock) K_i x_i
//   Murphree      r_i = y_i - (yin_i + E_i ((1 + lock) K_i x_i - yin_i))
// r_i is zero exactly when component i satisfies the relation.
#pragma once

#include <vector>

#include "propcore.h"

namespace propcore {

// The derivatives of the residuals. d r_i / d y_i is 1 and the residual of
// component i depends on no other element of y, E or yin; the liquid enters
// every residual through the activity coefficients.
struct EfficiencyDerivatives {
  std::vector<double> dEff;   // d r_i / d E_i
  std::vector<double> dYin;   // d r_i / d yin_i (zero in the vaporisation form)
  std::vector<double> dLock;  // d r_i / d lock
  std::vector<double> dT, dP;
  std::vector<double> dx;  // n x n, row i column j: d r_i / d x_j
};

// yin null selects the vaporisation form. kBadInput for a value that is not
// finite, and the failures of KValues.
Status EfficiencyResiduals(const Mixture& m, double t, double p, const double* y, const double* x, const double* eff,
                           double lock, const double* yin, double* r, EfficiencyDerivatives* d = nullptr);

}  // namespace propcore
