#include "newton.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "host/errors.h"
#include "host/sparse_lu.h"
#include "host/text.h"

namespace {

std::string Number(double v) { return FormatNumber(v, 6); }

double MaxAbs(const std::vector<double>& v) {
  double m = 0.0;
  for (double x : v) m = std::max(m, std::fabs(x));
  return m;
}

bool Finite(const std::vector<double>& v) {
  return std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); });
}

// The equations with the largest (or non-finite) residuals, for messages.
std::string Largest(const EquationSystem& sys, const std::vector<double>& F, size_t most = 3) {
  std::vector<int> order(F.size());
  std::iota(order.begin(), order.end(), 0);
  auto size = [&](int r) { return std::isfinite(F[static_cast<size_t>(r)]) ? std::fabs(F[static_cast<size_t>(r)]) : HUGE_VAL; };
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return size(a) > size(b); });
  std::string out;
  for (size_t n = 0; n < order.size() && n < most; ++n)
    out += (n ? "; " : "") + sys.RowLabel(order[n]) + " = " + Number(F[static_cast<size_t>(order[n])]);
  return out;
}

std::string UnknownsOf(const EquationSystem& sys, int row) {
  std::string out;
  for (int32_t e = sys.rowPtr()[static_cast<size_t>(row)]; e < sys.rowPtr()[static_cast<size_t>(row) + 1]; ++e)
    out += (out.empty() ? "" : ", ") + sys.UnknownLabel(sys.colIdx()[static_cast<size_t>(e)]);
  return out.empty() ? "none" : out;
}

void Clamp(const EquationSystem& sys, std::vector<double>& x) {
  for (size_t k = 0; k < x.size(); ++k) {
    double lo = sys.Lower(static_cast<int>(k)), hi = sys.Upper(static_cast<int>(k));
    // An empty interval has nothing to clamp into.
    if (!(lo <= hi))
      throw HostError(sys.UnknownLabel(static_cast<int>(k)) + ": its lower bound " + Number(lo) +
                      " lies above its upper bound " + Number(hi));
    x[k] = std::clamp(x[k], lo, hi);
  }
}

}  // namespace

NewtonResult SolveNewton(EquationSystem& sys, double t, std::vector<double>& x, const double* xp,
                         const NewtonOptions& options) {
  std::string report = sys.StructureReport();
  if (!report.empty()) throw HostError(report);
  NewtonResult result;
  const size_t n = static_cast<size_t>(sys.Rows());
  if (n == 0) return result;
  sys.RefreshInputs();
  SparseLU lu;
  if (!lu.Analyze(static_cast<int>(n), sys.rowPtr(), sys.colIdx()))
    throw HostError("the sparse solver could not analyse the Jacobian's pattern");

  std::vector<double> F(n), Ft(n), J(static_cast<size_t>(sys.NonZeros())), dx(n), xt(n);
  Clamp(sys, x);
  std::string why;
  if (!sys.Residuals(t, x.data(), xp, F.data(), &why)) throw HostError("at the start point, " + why);
  if (!Finite(F)) throw HostError("residuals that are not numbers at the start point: " + Largest(sys, F));
  double f = 0.5 * std::inner_product(F.begin(), F.end(), F.begin(), 0.0);

  for (int it = 1; it <= options.maxIterations; ++it) {
    if (!sys.Jacobian(t, x.data(), xp, 0.0, J.data(), &why)) throw HostError("at iteration " + std::to_string(it) + ", " + why);
    for (size_t r = 0; r < n; ++r)
      for (int32_t e = sys.rowPtr()[r]; e < sys.rowPtr()[r + 1]; ++e)
        if (!std::isfinite(J[static_cast<size_t>(e)]))
          throw HostError("the derivative of " + sys.RowLabel(static_cast<int>(r)) + " with respect to " +
                          sys.UnknownLabel(sys.colIdx()[static_cast<size_t>(e)]) + " is not a number at iteration " +
                          std::to_string(it));
    if (!lu.Factor(J.data())) {
      std::string msg = "the Jacobian is singular at iteration " + std::to_string(it);
      if (lu.singularRow() >= 0)
        msg += ": no pivot is left for " + sys.RowLabel(lu.singularRow()) + " (its unknowns: " +
               UnknownsOf(sys, lu.singularRow()) + ")";
      throw HostError(msg);
    }
    for (size_t k = 0; k < n; ++k) dx[k] = -F[k];
    if (!lu.Solve(dx.data())) throw HostError("the sparse solver failed at iteration " + std::to_string(it));

    // Backtracking on half the squared residual norm (Armijo).
    double lambda = 1.0;
    bool accepted = false;
    while (lambda >= 1e-10) {
      for (size_t k = 0; k < n; ++k) xt[k] = x[k] + lambda * dx[k];
      Clamp(sys, xt);
      std::string trial;
      if (sys.Residuals(t, xt.data(), xp, Ft.data(), &trial) && Finite(Ft)) {
        double ft = 0.5 * std::inner_product(Ft.begin(), Ft.end(), Ft.begin(), 0.0);
        if (ft <= (1.0 - 2e-4 * lambda) * f || MaxAbs(Ft) <= options.tolerance) {
          accepted = true;
          f = ft;
          break;
        }
      }
      lambda *= 0.5;
    }
    if (!accepted)
      throw HostError("no convergence: at iteration " + std::to_string(it) +
                      " no step along the Newton direction reduces the residuals; the largest are " + Largest(sys, F));
    double step = 0.0;
    for (size_t k = 0; k < n; ++k) step = std::max(step, std::fabs(xt[k] - x[k]) / (1.0 + std::fabs(x[k])));
    x.swap(xt);
    F.swap(Ft);
    result.iterations = it;
    result.residual = MaxAbs(F);
    for (size_t k = 0; k < n; ++k)
      if (std::fabs(x[k]) > options.divergence)
        throw HostError("diverging: " + sys.UnknownLabel(static_cast<int>(k)) + " reached " + Number(x[k]) +
                        " at iteration " + std::to_string(it));
    if (result.residual <= options.tolerance && step <= options.stepTolerance) return result;
  }
  throw HostError("no convergence after " + std::to_string(options.maxIterations) +
                  " iterations; the largest residuals are " + Largest(sys, F));
}
