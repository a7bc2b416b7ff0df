#include "newton.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numeric>

#include "host/errors.h"
#include "host/sparse_lu.h"
#include "host/text.h"

namespace {

std::string Number(double v) { return FormatNumber(v, 6); }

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

// The normal equations of a Levenberg-Marquardt step over the Jacobian's
// pattern: (J'J + mu D) dx = -J'F, D the diagonal of J'J. Where J is
// singular only at a point (a flash started with both phases alike, whose
// fractions then enter the balances alike) this still gives a step that
// moves the iterate off the singular point; directions on which J is blind
// get no step, since J'F has no part along them.
class MarquardtStep {
 public:
  explicit MarquardtStep(const EquationSystem& sys) : rowPtr_(sys.rowPtr()), colIdx_(sys.colIdx()) {
    const size_t n = rowPtr_.size() - 1;
    // The rows of each column, to find the columns that share a row.
    std::vector<std::vector<int32_t>> rowsOf(n);
    for (size_t r = 0; r < n; ++r)
      for (int32_t e = rowPtr_[r]; e < rowPtr_[r + 1]; ++e) rowsOf[static_cast<size_t>(colIdx_[static_cast<size_t>(e)])].push_back(static_cast<int32_t>(r));
    std::vector<int32_t> mark(n, -1);
    ptr_.push_back(0);
    for (size_t i = 0; i < n; ++i) {
      std::vector<int32_t> cols;
      for (int32_t r : rowsOf[i])
        for (int32_t e = rowPtr_[static_cast<size_t>(r)]; e < rowPtr_[static_cast<size_t>(r) + 1]; ++e) {
          int32_t j = colIdx_[static_cast<size_t>(e)];
          if (mark[static_cast<size_t>(j)] != static_cast<int32_t>(i)) {
            mark[static_cast<size_t>(j)] = static_cast<int32_t>(i);
            cols.push_back(j);
          }
        }
      std::sort(cols.begin(), cols.end());
      idx_.insert(idx_.end(), cols.begin(), cols.end());
      ptr_.push_back(static_cast<int32_t>(idx_.size()));
    }
    rowsOf_ = std::move(rowsOf);
    analysed_ = lu_.Analyze(static_cast<int>(n), ptr_, idx_);
  }

  // Solves for the step into dx. False when even the damped system is singular.
  bool Step(const std::vector<double>& J, const std::vector<double>& F, std::vector<double>& dx) {
    if (!analysed_) return false;
    const size_t n = F.size();
    std::vector<double> M(idx_.size(), 0.0);
    std::vector<int32_t> where(n, -1);
    std::fill(dx.begin(), dx.end(), 0.0);
    for (size_t r = 0; r < n; ++r)
      for (int32_t e = rowPtr_[r]; e < rowPtr_[r + 1]; ++e)
        dx[static_cast<size_t>(colIdx_[static_cast<size_t>(e)])] -= J[static_cast<size_t>(e)] * F[r];
    double largest = 0.0;
    std::vector<size_t> diagonal(n);
    for (size_t i = 0; i < n; ++i) {
      for (int32_t p = ptr_[i]; p < ptr_[i + 1]; ++p) where[static_cast<size_t>(idx_[static_cast<size_t>(p)])] = p;
      diagonal[i] = static_cast<size_t>(where[i]);
      for (int32_t r : rowsOf_[i]) {
        double ji = 0.0;
        for (int32_t e = rowPtr_[static_cast<size_t>(r)]; e < rowPtr_[static_cast<size_t>(r) + 1]; ++e)
          if (colIdx_[static_cast<size_t>(e)] == static_cast<int32_t>(i)) ji += J[static_cast<size_t>(e)];
        for (int32_t e = rowPtr_[static_cast<size_t>(r)]; e < rowPtr_[static_cast<size_t>(r) + 1]; ++e)
          M[static_cast<size_t>(where[static_cast<size_t>(colIdx_[static_cast<size_t>(e)])])] += ji * J[static_cast<size_t>(e)];
      }
      largest = std::max(largest, M[diagonal[i]]);
    }
    const double mu = 1e-4, floor = 1e-12 * largest + 1e-300;
    for (size_t i = 0; i < n; ++i) M[diagonal[i]] += mu * std::max(M[diagonal[i]], floor);
    return lu_.Factor(M.data()) && lu_.Solve(dx.data());
  }

 private:
  const std::vector<int32_t>& rowPtr_;
  const std::vector<int32_t>& colIdx_;
  std::vector<std::vector<int32_t>> rowsOf_;
  std::vector<int32_t> ptr_, idx_;
  SparseLU lu_;
  bool analysed_ = false;
};

}  // namespace

namespace {

// Half the squared residuals over the given rows (all when rows is null),
// and the largest of them; infinite when one is not a number.
double HalfSquares(const std::vector<double>& F, const std::vector<int32_t>* rows, double* largest) {
  double f = 0.0, top = 0.0;
  auto add = [&](double v) {
    f += 0.5 * v * v;
    top = std::max(top, std::fabs(v));
    return std::isfinite(v);
  };
  bool finite = true;
  if (rows) {
    for (int32_t r : *rows) finite = add(F[static_cast<size_t>(r)]) && finite;
  } else {
    for (double v : F) finite = add(v) && finite;
  }
  *largest = finite ? top : HUGE_VAL;
  return finite ? f : HUGE_VAL;
}

// Backtracking on half the squared residuals (Armijo): from the full step,
// halving down to 1e-10, the first trial point (move(lambda, xt) writes it,
// then it is clamped to the bounds) whose residuals over rows can be
// evaluated and fall by the sufficient decrease from f, or whose largest is
// within tolerance. On success f, largest, xt and Ft hold that point's.
template <class Move>
bool Backtrack(EquationSystem& sys, double t, const double* xp, const std::vector<int32_t>* rows, double tolerance,
               Move&& move, double& f, double& largest, std::vector<double>& xt, std::vector<double>& Ft) {
  std::string why;
  for (double lambda = 1.0; lambda >= 1e-10; lambda *= 0.5) {
    move(lambda, xt);
    Clamp(sys, xt);
    if (!sys.Residuals(t, xt.data(), xp, Ft.data(), &why)) continue;
    double top = 0.0;
    const double ft = HalfSquares(Ft, rows, &top);
    if (ft <= (1.0 - 2e-4 * lambda) * f || top <= tolerance) {
      f = ft;
      largest = top;
      return true;
    }
  }
  return false;
}

// Newton on the whole system from x.
NewtonResult WholeNewton(EquationSystem& sys, double t, std::vector<double>& x, const double* xp,
                         const NewtonOptions& options) {
  NewtonResult result;
  const size_t n = static_cast<size_t>(sys.Rows());
  sys.RefreshInputs();
  std::vector<double> F(n), Ft(n), J(static_cast<size_t>(sys.NonZeros())), dx(n), xt(n);
  Clamp(sys, x);
  // The residuals at the start decide the branches in force, so that every
  // report below names the equations of those branches.
  std::string why;
  bool started = n == 0 || sys.Residuals(t, x.data(), xp, F.data(), &why);
  std::string report = sys.StructureReport();
  if (!report.empty()) throw HostError(report);
  if (n == 0) return result;
  SparseLU lu;
  if (!lu.Analyze(static_cast<int>(n), sys.rowPtr(), sys.colIdx()))
    throw HostError("the sparse solver could not analyse the Jacobian's pattern");
  if (!started) throw HostError("at the start point, " + why);
  if (!Finite(F)) throw HostError("residuals that are not numbers at the start point: " + Largest(sys, F));
  double largest = 0.0;
  double f = HalfSquares(F, nullptr, &largest);
  std::unique_ptr<MarquardtStep> damped;
  std::string singular;  // the report of a singular Jacobian at the last iteration

  for (int it = 1; it <= options.maxIterations; ++it) {
    if (!sys.Jacobian(t, x.data(), xp, 0.0, J.data(), &why)) throw HostError("at iteration " + std::to_string(it) + ", " + why);
    for (size_t r = 0; r < n; ++r)
      for (int32_t e = sys.rowPtr()[r]; e < sys.rowPtr()[r + 1]; ++e)
        if (!std::isfinite(J[static_cast<size_t>(e)]))
          throw HostError("the derivative of " + sys.RowLabel(static_cast<int>(r)) + " with respect to " +
                          sys.UnknownLabel(sys.colIdx()[static_cast<size_t>(e)]) + " is not a number at iteration " +
                          std::to_string(it));
    if (lu.Factor(J.data())) {
      singular.clear();
      for (size_t k = 0; k < n; ++k) dx[k] = -F[k];
      if (!lu.Solve(dx.data())) throw HostError("the sparse solver failed at iteration " + std::to_string(it));
    } else {
      // A Jacobian singular at one point is stepped over once by a damped
      // step; singular again at the next iterate, it is singular in earnest.
      bool again = !singular.empty();
      if (!again) {
        singular = "the Jacobian is singular at iteration " + std::to_string(it);
        if (lu.singularRow() >= 0)
          singular += ": no pivot is left for " + sys.RowLabel(lu.singularRow()) + " (its unknowns: " +
                      UnknownsOf(sys, lu.singularRow()) + ")";
        if (!damped) damped = std::make_unique<MarquardtStep>(sys);
      }
      if (again || !damped->Step(J, F, dx)) throw HostError(singular);
    }

    auto along = [&](double lambda, std::vector<double>& trial) {
      for (size_t k = 0; k < n; ++k) trial[k] = x[k] + lambda * dx[k];
    };
    if (!Backtrack(sys, t, xp, nullptr, options.tolerance, along, f, largest, xt, Ft))
      throw HostError("no convergence: at iteration " + std::to_string(it) +
                      " no step along the Newton direction reduces the residuals; the largest are " + Largest(sys, F));
    double step = 0.0;
    for (size_t k = 0; k < n; ++k) step = std::max(step, std::fabs(xt[k] - x[k]) / (1.0 + std::fabs(x[k])));
    x.swap(xt);
    F.swap(Ft);
    result.iterations = it;
    result.residual = largest;
    for (size_t k = 0; k < n; ++k)
      if (std::fabs(x[k]) > options.divergence)
        throw HostError("diverging: " + sys.UnknownLabel(static_cast<int>(k)) + " reached " + Number(x[k]) +
                        " at iteration " + std::to_string(it));
    if (result.residual <= options.tolerance && step <= options.stepTolerance) return result;
  }
  throw HostError("no convergence after " + std::to_string(options.maxIterations) +
                  " iterations; the largest residuals are " + Largest(sys, F));
}

// Solves one block of the block-triangular form for its own unknowns, the
// others held: Newton with backtracking on the block's residuals. False when
// it cannot make progress; x then holds the last accepted iterate.
bool SolveBlock(EquationSystem& sys, const EquationSystem::Block& block, double t, std::vector<double>& x,
                const double* xp, const NewtonOptions& options) {
  const size_t n = static_cast<size_t>(sys.Rows()), m = block.rows.size();
  std::vector<double> F(n), J(static_cast<size_t>(sys.NonZeros())), xt(n);
  std::vector<int32_t> local(n, -1);
  for (size_t k = 0; k < m; ++k) local[static_cast<size_t>(block.cols[k])] = static_cast<int32_t>(k);
  // The block's own pattern, and where its entries lie in the whole Jacobian.
  std::vector<int32_t> ptr{0}, idx, from;
  for (int32_t r : block.rows) {
    std::vector<std::pair<int32_t, int32_t>> row;
    for (int32_t e = sys.rowPtr()[static_cast<size_t>(r)]; e < sys.rowPtr()[static_cast<size_t>(r) + 1]; ++e)
      if (int32_t c = local[static_cast<size_t>(sys.colIdx()[static_cast<size_t>(e)])]; c >= 0) row.emplace_back(c, e);
    std::sort(row.begin(), row.end());
    for (auto [c, e] : row) {
      idx.push_back(c);
      from.push_back(e);
    }
    ptr.push_back(static_cast<int32_t>(idx.size()));
  }
  SparseLU lu;
  if (!lu.Analyze(static_cast<int>(m), ptr, idx)) return false;
  std::string why;
  double largest = 0.0;
  if (!sys.Residuals(t, x.data(), xp, F.data(), &why)) return false;
  double f = HalfSquares(F, &block.rows, &largest);
  if (!std::isfinite(f)) return false;
  std::vector<double> values(idx.size()), dx(m);
  for (int it = 1; it <= options.maxIterations; ++it) {
    if (largest <= options.tolerance) return true;
    if (!sys.Jacobian(t, x.data(), xp, 0.0, J.data(), &why)) return false;
    for (size_t e = 0; e < from.size(); ++e) values[e] = J[static_cast<size_t>(from[e])];
    if (!lu.Factor(values.data())) return false;
    for (size_t k = 0; k < m; ++k) dx[k] = -F[static_cast<size_t>(block.rows[k])];
    if (!lu.Solve(dx.data())) return false;
    auto along = [&](double lambda, std::vector<double>& trial) {
      trial = x;
      for (size_t k = 0; k < m; ++k) trial[static_cast<size_t>(block.cols[k])] += lambda * dx[k];
    };
    if (!Backtrack(sys, t, xp, &block.rows, options.tolerance, along, f, largest, xt, F)) return false;
    x.swap(xt);
  }
  return largest <= options.tolerance;
}

}  // namespace

NewtonResult SolveNewton(EquationSystem& sys, double t, std::vector<double>& x, const double* xp,
                         const NewtonOptions& options) {
  const std::vector<double> start = x;
  try {
    return WholeNewton(sys, t, x, xp, options);
  } catch (const HostError& whole) {
    // A start far from the solution along chains of simple relations (a
    // volume left at its default while the volume it equals is given) can
    // defeat Newton on the whole system. Solved block by block in the order
    // of the block-triangular form, each relation is met before the blocks
    // that use it are tried; Newton on the whole then finishes from there.
    // When that fails too, the first failure is the one reported.
    const std::vector<double> failed = x;
    const std::vector<EquationSystem::Block> blocks = sys.Blocks();
    x = start;
    bool solved = !blocks.empty();
    for (size_t b = 0; solved && b < blocks.size(); ++b) solved = SolveBlock(sys, blocks[b], t, x, xp, options);
    if (solved) {
      try {
        return WholeNewton(sys, t, x, xp, options);
      } catch (const HostError&) {
      }
    }
    x = failed;
    throw;
  }
}

NewtonResult SolveWithPasses(EquationSystem& sys, double t, std::vector<double>& x, const double* xp,
                             const NewtonOptions& options) {
  if (sys.ProcedureCount() == 0) return SolveNewton(sys, t, x, xp, options);
  std::vector<double> before;
  for (int pass = 1;; ++pass) {
    before = x;
    sys.WriteUnknowns(x.data(), nullptr);
    sys.Precall();
    if (pass == 1) sys.StartFromProcedureOutputs(t, x.data());
    NewtonResult r = SolveNewton(sys, t, x, xp, options);
    sys.WriteUnknowns(x.data(), nullptr);
    sys.Postcall();
    double moved = 0.0;
    size_t most = 0;
    for (size_t k = 0; k < x.size(); ++k) {
      double m = std::fabs(x[k] - before[k]) / (1.0 + std::fabs(before[k]));
      if (m > moved) {
        moved = m;
        most = k;
      }
    }
    // The first pass starts where the user left the unknowns: it always counts as movement.
    if (pass > 1 && moved <= options.stepTolerance) return r;
    if (pass >= options.maxPasses)
      throw HostError("no convergence of the pre-call and post-call passes: after " + std::to_string(pass) +
                      " passes the unknowns still move (" + sys.UnknownLabel(static_cast<int>(most)) + " by " +
                      Number(moved) + " relative)");
  }
}
