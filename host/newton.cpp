#include "newton.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

#include "host/errors.h"
#include "host/sparse_lu.h"
#include "host/text.h"

namespace {

std::string Number(double v) { return FormatNumber(v, 6); }

// The damping of the least-squares steps: where it starts, and its range.
constexpr double kFirstDamping = 1e-3;
constexpr double kLeastDamping = 1e-12;
constexpr double kMostDamping = 1e12;

// The equations with the largest (or non-finite) residuals among rows (all
// when rows is null), for messages.
std::string Largest(const EquationSystem& sys, const std::vector<double>& F, const std::vector<int32_t>* rows = nullptr,
                    size_t most = 3) {
  std::vector<int32_t> order;
  if (rows) {
    order = *rows;
  } else {
    order.resize(F.size());
    std::iota(order.begin(), order.end(), 0);
  }
  auto size = [&](int32_t r) {
    const double v = F[static_cast<size_t>(r)];
    return std::isfinite(v) ? std::fabs(v) : HUGE_VAL;
  };
  std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) { return size(a) > size(b); });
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

// The part of the system one solve works on: the whole system, or one block
// of the block-triangular form with every other unknown held. Local row k is
// the system's row rows[k], local unknown k its unknown cols[k].
struct Part {
  std::vector<int32_t> rows, cols;
  std::vector<int32_t> ptr, idx;  // the part's own pattern, in compressed rows
  std::vector<int32_t> from;      // each local entry's place in the whole Jacobian
  bool whole = false;
};

Part WholePart(const EquationSystem& sys) {
  Part p;
  p.whole = true;
  p.rows.resize(static_cast<size_t>(sys.Rows()));
  std::iota(p.rows.begin(), p.rows.end(), 0);
  p.cols.resize(static_cast<size_t>(sys.Cols()));
  std::iota(p.cols.begin(), p.cols.end(), 0);
  p.ptr = sys.rowPtr();
  p.idx = sys.colIdx();
  p.from.resize(p.idx.size());
  std::iota(p.from.begin(), p.from.end(), 0);
  return p;
}

Part BlockPart(const EquationSystem& sys, const EquationSystem::Block& block) {
  Part p;
  p.rows = block.rows;
  p.cols = block.cols;
  std::vector<int32_t> local(static_cast<size_t>(sys.Cols()), -1);
  for (size_t k = 0; k < p.cols.size(); ++k) local[static_cast<size_t>(p.cols[k])] = static_cast<int32_t>(k);
  p.ptr.push_back(0);
  for (int32_t r : p.rows) {
    std::vector<std::pair<int32_t, int32_t>> row;
    for (int32_t e = sys.rowPtr()[static_cast<size_t>(r)]; e < sys.rowPtr()[static_cast<size_t>(r) + 1]; ++e)
      if (int32_t c = local[static_cast<size_t>(sys.colIdx()[static_cast<size_t>(e)])]; c >= 0) row.emplace_back(c, e);
    std::sort(row.begin(), row.end());
    for (auto [c, e] : row) {
      p.idx.push_back(c);
      p.from.push_back(e);
    }
    p.ptr.push_back(static_cast<int32_t>(p.idx.size()));
  }
  return p;
}

// Damped least-squares (Levenberg-Marquardt) steps over a part's pattern:
// the normal equations (A'A + mu D) dx = -A'b of the row-weighted Jacobian
// A = W J and residuals b = W F, D the diagonal of A'A. A large mu turns the
// step towards steepest descent of the weighted residuals and shortens it;
// a small one makes it Newton's. Where J is singular (a flash started with
// both phases alike, whose fractions then enter the balances alike) the
// step still moves the iterate off the singular point; directions on which
// J is blind get no step, since A'b has no part along them.
class MarquardtStep {
 public:
  MarquardtStep(const std::vector<int32_t>& rowPtr, const std::vector<int32_t>& colIdx)
      : rowPtr_(rowPtr), colIdx_(colIdx) {
    const size_t n = rowPtr_.size() - 1;
    // The rows of each column, to find the columns that share a row.
    rowsOf_.resize(n);
    for (size_t r = 0; r < n; ++r)
      for (int32_t e = rowPtr_[r]; e < rowPtr_[r + 1]; ++e)
        rowsOf_[static_cast<size_t>(colIdx_[static_cast<size_t>(e)])].push_back(static_cast<int32_t>(r));
    std::vector<int32_t> mark(n, -1);
    ptr_.push_back(0);
    for (size_t i = 0; i < n; ++i) {
      std::vector<int32_t> cols;
      for (int32_t r : rowsOf_[i])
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
    analysed_ = lu_.Analyze(static_cast<int>(n), ptr_, idx_);
  }

  // Forms A'A and A'b at the point (J, F, weights w, one per local row);
  // then Step solves for any mu.
  void At(const std::vector<double>& J, const std::vector<double>& F, const std::vector<double>& w) {
    const size_t n = F.size();
    M_.assign(idx_.size(), 0.0);
    g_.assign(n, 0.0);
    diagonal_.resize(n);
    std::vector<int32_t> where(n, -1);
    for (size_t r = 0; r < n; ++r)
      for (int32_t e = rowPtr_[r]; e < rowPtr_[r + 1]; ++e)
        g_[static_cast<size_t>(colIdx_[static_cast<size_t>(e)])] += w[r] * J[static_cast<size_t>(e)] * w[r] * F[r];
    largest_ = 0.0;
    for (size_t i = 0; i < n; ++i) {
      for (int32_t p = ptr_[i]; p < ptr_[i + 1]; ++p) where[static_cast<size_t>(idx_[static_cast<size_t>(p)])] = p;
      diagonal_[i] = static_cast<size_t>(where[i]);
      for (int32_t r : rowsOf_[i]) {
        const size_t rr = static_cast<size_t>(r);
        double ji = 0.0;
        for (int32_t e = rowPtr_[rr]; e < rowPtr_[rr + 1]; ++e)
          if (colIdx_[static_cast<size_t>(e)] == static_cast<int32_t>(i)) ji += J[static_cast<size_t>(e)];
        for (int32_t e = rowPtr_[rr]; e < rowPtr_[rr + 1]; ++e)
          M_[static_cast<size_t>(where[static_cast<size_t>(colIdx_[static_cast<size_t>(e)])])] +=
              w[rr] * ji * w[rr] * J[static_cast<size_t>(e)];
      }
      largest_ = std::max(largest_, M_[diagonal_[i]]);
    }
  }

  // The step for mu into dx. False when even the damped system is singular.
  bool Step(double mu, std::vector<double>& dx) {
    if (!analysed_) return false;
    std::vector<double> M = M_;
    const double floor = 1e-12 * largest_ + 1e-300;
    for (size_t d : diagonal_) M[d] += mu * std::max(M_[d], floor);
    for (size_t i = 0; i < dx.size(); ++i) dx[i] = -g_[i];
    return lu_.Factor(M.data()) && lu_.Solve(dx.data());
  }

 private:
  const std::vector<int32_t>& rowPtr_;
  const std::vector<int32_t>& colIdx_;
  std::vector<std::vector<int32_t>> rowsOf_;
  std::vector<int32_t> ptr_, idx_;
  std::vector<double> M_, g_;
  std::vector<size_t> diagonal_;
  double largest_ = 0.0;
  SparseLU lu_;
  bool analysed_ = false;
};

// Newton's method on one part, the rest of the system held. Each iteration
// takes the Newton step with a backtracking line search on half the sum of
// squared residuals, along the path the bounds project the step onto. Where
// the Jacobian is singular at this iterate the direction is a slightly
// damped least-squares step instead (singular again at the next iterate, it
// is singular in earnest). Where neither makes progress, damped
// least-squares steps on the weighted residuals follow, the damping raised
// until one does.
class PartSolver {
 public:
  PartSolver(EquationSystem& sys, const Part& part, double t, const double* xp, const NewtonOptions& options)
      : sys_(sys), part_(part), t_(t), xp_(xp), options_(options), where_(part.whole ? "the start point" : "the start of the block") {}

  // From x (every unknown; only the part's move). True when converged;
  // otherwise failure says why, in the words the whole solve reports, and x
  // holds the last accepted iterate.
  bool Solve(std::vector<double>& x, NewtonResult& result, std::string& failure);

 private:
  // Half the squares over the part's rows (weighted by w_ when asked), and
  // the largest unweighted residual; infinite when one is not a number.
  double Merit(const std::vector<double>& F, bool weighted, double* largest) const {
    double f = 0.0, top = 0.0;
    bool finite = true;
    for (size_t k = 0; k < part_.rows.size(); ++k) {
      const double v = F[static_cast<size_t>(part_.rows[k])], wv = weighted ? w_[k] * v : v;
      finite = finite && std::isfinite(v);
      f += 0.5 * wv * wv;
      top = std::max(top, std::fabs(v));
    }
    *largest = finite ? top : HUGE_VAL;
    return finite ? f : HUGE_VAL;
  }
  // x + scale step over the part's unknowns, projected onto their bounds.
  void Project(const std::vector<double>& x, const std::vector<double>& step, double scale, std::vector<double>& xt) const {
    xt = x;
    for (size_t k = 0; k < part_.cols.size(); ++k) {
      const int32_t c = part_.cols[k];
      xt[static_cast<size_t>(c)] =
          std::clamp(x[static_cast<size_t>(c)] + scale * step[k], sys_.Lower(c), sys_.Upper(c));
    }
  }
  // The residuals and merit at a trial point; false when they cannot be evaluated.
  bool Try(const std::vector<double>& xt, bool weighted, double& ft, double& top) {
    std::string why;
    if (!sys_.Residuals(t_, xt.data(), xp_, Ft_.data(), &why)) return false;
    ft = Merit(Ft_, weighted, &top);
    return std::isfinite(ft);
  }
  // Backtracking (Armijo) on the plain merit f along the projected path of
  // dx, from the full step down to 1e-10 of it: the first trial point whose
  // merit falls by the sufficient decrease, or whose largest residual is
  // within tolerance, lands in xt_.
  bool Backtrack(const std::vector<double>& x, const std::vector<double>& dx, double f, double& top) {
    for (double lambda = 1.0; lambda >= 1e-10; lambda *= 0.5) {
      Project(x, dx, lambda, xt_);
      double ft = 0.0;
      if (Try(xt_, false, ft, top) && (ft <= (1.0 - 2e-4 * lambda) * f || top <= options_.tolerance)) return true;
    }
    return false;
  }
  // Damped least-squares steps from the weighted rows (values, Fl at x),
  // mu_ raised tenfold until a projected step reduces the weighted merit by
  // a fair part of what its linear model predicts; it lands in xt_.
  bool Damped(const std::vector<double>& x, const std::vector<double>& values, const std::vector<double>& Fl,
              std::vector<double>& dx, double& top);

  EquationSystem& sys_;
  const Part& part_;
  double t_;
  const double* xp_;
  const NewtonOptions& options_;
  const std::string where_;
  std::vector<double> w_;        // the row weights of the current iteration
  std::vector<double> xt_, Ft_;  // the trial point and its residuals
  std::unique_ptr<MarquardtStep> damped_;
  double mu_ = kFirstDamping;
};

bool PartSolver::Damped(const std::vector<double>& x, const std::vector<double>& values, const std::vector<double>& Fl,
                        std::vector<double>& dx, double& top) {
  const size_t m = Fl.size();
  double f = 0.0;
  for (size_t k = 0; k < m; ++k) f += 0.5 * (w_[k] * Fl[k]) * (w_[k] * Fl[k]);
  if (!damped_) damped_ = std::make_unique<MarquardtStep>(part_.ptr, part_.idx);
  damped_->At(values, Fl, w_);
  for (; mu_ <= kMostDamping; mu_ *= 10.0) {
    if (!damped_->Step(mu_, dx)) continue;
    Project(x, dx, 1.0, xt_);
    double model = 0.0;
    for (size_t k = 0; k < m; ++k) {
      double r = Fl[k];
      for (int32_t e = part_.ptr[k]; e < part_.ptr[k + 1]; ++e) {
        const size_t c = static_cast<size_t>(part_.cols[static_cast<size_t>(part_.idx[static_cast<size_t>(e)])]);
        r += values[static_cast<size_t>(e)] * (xt_[c] - x[c]);
      }
      model += 0.5 * (w_[k] * r) * (w_[k] * r);
    }
    const double predicted = f - model;
    double ft = 0.0;
    if (predicted > 0.0 && Try(xt_, true, ft, top) && (f - ft >= 1e-4 * predicted || top <= options_.tolerance)) {
      mu_ = std::max(mu_ / 10.0, kLeastDamping);
      return true;
    }
  }
  mu_ = kFirstDamping;
  return false;
}

bool PartSolver::Solve(std::vector<double>& x, NewtonResult& result, std::string& failure) {
  const size_t n = static_cast<size_t>(sys_.Rows()), m = part_.rows.size();
  std::vector<double> F(n), J(static_cast<size_t>(sys_.NonZeros())), values(part_.idx.size()), dx(m), Fl(m);
  Ft_.assign(n, 0.0);
  w_.assign(m, 1.0);
  std::string why;
  if (!sys_.Residuals(t_, x.data(), xp_, F.data(), &why)) {
    failure = "at " + where_ + ", " + why;
    return false;
  }
  double largest = 0.0;
  if (!std::isfinite(Merit(F, false, &largest))) {
    failure = "residuals that are not numbers at " + where_ + ": " + Largest(sys_, F, &part_.rows);
    return false;
  }
  // A block already solved by the blocks before it needs no iteration.
  if (!part_.whole && largest <= options_.tolerance) return true;
  SparseLU lu;
  if (!lu.Analyze(static_cast<int>(m), part_.ptr, part_.idx)) {
    failure = "the sparse solver could not analyse the Jacobian's pattern";
    return false;
  }
  std::string singular;  // the report of a singular Jacobian at the last iteration

  for (int it = 1; it <= options_.maxIterations; ++it) {
    const std::string at = " at iteration " + std::to_string(it);
    if (!sys_.Jacobian(t_, x.data(), xp_, 0.0, J.data(), &why)) {
      failure = "at iteration " + std::to_string(it) + ", " + why;
      return false;
    }
    // The part's Jacobian, and each row's weight: the inverse of the largest
    // change one unknown can make in it (its entry times the unknown's
    // magnitude, or 1), so that a balance in large units does not drown a
    // sum of fractions.
    for (size_t k = 0; k < m; ++k) {
      double scale = 0.0;
      for (int32_t e = part_.ptr[k]; e < part_.ptr[k + 1]; ++e) {
        const int32_t c = part_.cols[static_cast<size_t>(part_.idx[static_cast<size_t>(e)])];
        const double v = J[static_cast<size_t>(part_.from[static_cast<size_t>(e)])];
        if (!std::isfinite(v)) {
          failure = "the derivative of " + sys_.RowLabel(part_.rows[k]) + " with respect to " + sys_.UnknownLabel(c) +
                    " is not a number" + at;
          return false;
        }
        values[static_cast<size_t>(e)] = v;
        scale = std::max(scale, std::fabs(v) * std::max(std::fabs(x[static_cast<size_t>(c)]), 1.0));
      }
      w_[k] = scale > 0.0 ? 1.0 / scale : 1.0;
      Fl[k] = F[static_cast<size_t>(part_.rows[k])];
    }
    const double f = Merit(F, false, &largest);

    double top = 0.0;
    bool accepted = false;
    if (lu.Factor(values.data())) {
      singular.clear();
      for (size_t k = 0; k < m; ++k) dx[k] = -Fl[k];
      if (!lu.Solve(dx.data())) {
        failure = "the sparse solver failed" + at;
        return false;
      }
      accepted = Backtrack(x, dx, f, top);
    } else {
      if (!singular.empty()) {
        failure = singular;
        return false;
      }
      singular = "the Jacobian is singular" + at;
      if (int32_t r = lu.singularRow(); r >= 0)
        singular += ": no pivot is left for " + sys_.RowLabel(part_.rows[static_cast<size_t>(r)]) +
                    " (its unknowns: " + UnknownsOf(sys_, part_.rows[static_cast<size_t>(r)]) + ")";
      if (!damped_) damped_ = std::make_unique<MarquardtStep>(part_.ptr, part_.idx);
      std::vector<double> unweighted(m, 1.0);
      damped_->At(values, Fl, unweighted);
      accepted = damped_->Step(1e-4, dx) && Backtrack(x, dx, f, top);
    }
    if (!accepted && !Damped(x, values, Fl, dx, top)) {
      failure = "no convergence:" + at + " no step along the Newton direction reduces the residuals; the largest are " +
                Largest(sys_, F, &part_.rows);
      return false;
    }
    double step = 0.0;
    for (int32_t c : part_.cols) {
      const size_t k = static_cast<size_t>(c);
      step = std::max(step, std::fabs(xt_[k] - x[k]) / (1.0 + std::fabs(x[k])));
    }
    x.swap(xt_);
    F.swap(Ft_);
    largest = top;
    result.iterations = it;
    result.residual = largest;
    for (int32_t c : part_.cols)
      if (std::fabs(x[static_cast<size_t>(c)]) > options_.divergence) {
        failure = "diverging: " + sys_.UnknownLabel(c) + " reached " + Number(x[static_cast<size_t>(c)]) + at;
        return false;
      }
    // A block need only meet the tolerance; the whole system also needs its
    // last step to be small.
    if (largest <= options_.tolerance && (step <= options_.stepTolerance || !part_.whole)) return true;
  }
  failure = "no convergence after " + std::to_string(options_.maxIterations) +
            " iterations; the largest residuals are " + Largest(sys_, F, &part_.rows);
  return false;
}

// A block of one equation in one unknown with both bounds finite, that
// Newton could not solve: where the residual changes sign between the
// bounds, the root is bracketed and found by Newton steps that fall back to
// bisection whenever they leave the bracket or stall. False when the sign
// does not change or the residual cannot be evaluated.
bool SolveBracketed(EquationSystem& sys, const Part& part, double t, std::vector<double>& x, const double* xp,
                    const NewtonOptions& options) {
  const int32_t c = part.cols[0], r = part.rows[0];
  const size_t k = static_cast<size_t>(c);
  double a = sys.Lower(c), b = sys.Upper(c);
  if (!std::isfinite(a) || !std::isfinite(b)) return false;
  std::vector<double> F(static_cast<size_t>(sys.Rows())), J(static_cast<size_t>(sys.NonZeros()));
  std::vector<double> xt = x;
  std::string why;
  auto at = [&](double v, double& f) {
    xt[k] = v;
    if (!sys.Residuals(t, xt.data(), xp, F.data(), &why)) return false;
    f = F[static_cast<size_t>(r)];
    return std::isfinite(f);
  };
  double fa = 0.0, fb = 0.0;
  if (!at(a, fa) || !at(b, fb)) return false;
  if (std::fabs(fa) <= options.tolerance || std::fabs(fb) <= options.tolerance) {
    x[k] = std::fabs(fa) <= std::fabs(fb) ? a : b;
    return true;
  }
  if ((fa < 0.0) == (fb < 0.0)) return false;
  double v = 0.5 * (a + b), fv = 0.0, width = b - a;
  for (int it = 0; it < 4 * options.maxIterations; ++it) {
    if (!at(v, fv)) return false;
    if (std::fabs(fv) <= options.tolerance || b - a <= 4e-16 * std::max(std::fabs(a), std::fabs(b))) {
      x[k] = v;
      return std::fabs(fv) <= options.tolerance;
    }
    ((fv < 0.0) == (fa < 0.0) ? a : b) = v;
    if ((fv < 0.0) == (fa < 0.0)) fa = fv;
    // The derivative of the row in its one unknown.
    double slope = 0.0;
    if (sys.Jacobian(t, xt.data(), xp, 0.0, J.data(), &why))
      for (int32_t e = sys.rowPtr()[static_cast<size_t>(r)]; e < sys.rowPtr()[static_cast<size_t>(r) + 1]; ++e)
        if (sys.colIdx()[static_cast<size_t>(e)] == c) slope += J[static_cast<size_t>(e)];
    double next = slope != 0.0 ? v - fv / slope : HUGE_VAL;
    // Bisection where Newton leaves the bracket or the bracket shrinks too slowly.
    if (!(next > a && next < b) || b - a > 0.5 * width) next = 0.5 * (a + b);
    width = b - a;
    v = next;
  }
  return false;
}

// Where a value sits relative to its bounds, for messages: "" inside them.
std::string OnBound(const std::string& label, double v, double lo, double hi) {
  if (v == lo) return label + " = " + Number(v) + " (its lower bound)";
  if (v == hi) return label + " = " + Number(v) + " (its upper bound)";
  return "";
}

// The unknowns of a part that sit on a bound, for messages.
std::string AtBounds(const EquationSystem& sys, const Part& part, const std::vector<double>& x) {
  std::vector<std::string> held;
  for (int32_t c : part.cols)
    if (std::string item = OnBound(sys.UnknownLabel(c), x[static_cast<size_t>(c)], sys.Lower(c), sys.Upper(c)); !item.empty())
      held.push_back(item);
  return Join(held, ", ", 6);
}

// What a block that cannot be solved is given on a bound: the unknowns of
// the blocks before it, and the fixed variables, that its equations read and
// that sit on one of their bounds, following each such unknown back to the
// block that set it (an empty charge shows as the holdups at zero, a vessel
// of no volume as the volume it was given).
std::string GivenOnBounds(const EquationSystem& sys, const std::vector<EquationSystem::Block>& blocks, size_t failed,
                          const std::vector<double>& x) {
  std::vector<int32_t> blockOf(static_cast<size_t>(sys.Cols()), -1);
  for (size_t b = 0; b < blocks.size(); ++b)
    for (int32_t c : blocks[b].cols) blockOf[static_cast<size_t>(c)] = static_cast<int32_t>(b);
  std::vector<char> seen(blocks.size(), 0);
  std::vector<size_t> queue{failed};
  seen[failed] = 1;
  std::vector<std::string> given;
  auto add = [&](const std::string& item) {
    if (!item.empty() && std::find(given.begin(), given.end(), item) == given.end()) given.push_back(item);
  };
  for (size_t q = 0; q < queue.size(); ++q)
    for (int32_t r : blocks[queue[q]].rows) {
      for (int32_t e = sys.rowPtr()[static_cast<size_t>(r)]; e < sys.rowPtr()[static_cast<size_t>(r) + 1]; ++e) {
        const int32_t c = sys.colIdx()[static_cast<size_t>(e)], b = blockOf[static_cast<size_t>(c)];
        if (b < 0 || static_cast<size_t>(b) == queue[q]) continue;
        const std::string item = OnBound(sys.UnknownLabel(c), x[static_cast<size_t>(c)], sys.Lower(c), sys.Upper(c));
        add(item);
        if (!item.empty() && !seen[static_cast<size_t>(b)]) {
          seen[static_cast<size_t>(b)] = 1;
          queue.push_back(static_cast<size_t>(b));
        }
      }
      for (QL_Variable* v : sys.FixedVariablesOf(r))
        if (auto* real = dynamic_cast<QL_REALVARIABLE*>(v))
          add(OnBound(v->Path(), v->Real(), real->QL_LOWERValue(), real->QL_UPPERValue()));
    }
  return Join(given, ", ", 8);
}

// Solves the blocks of the block-triangular form one after another from x.
// Empty when every block is solved; otherwise the report of the first that
// is not, naming its equations and unknowns.
std::string SolveBlocks(EquationSystem& sys, const std::vector<EquationSystem::Block>& blocks, double t,
                        std::vector<double>& x, const double* xp, const NewtonOptions& options) {
  for (size_t b = 0; b < blocks.size(); ++b) {
    const Part part = BlockPart(sys, blocks[b]);
    NewtonResult ignored;
    std::string failure;
    const std::vector<double> before = x;
    if (PartSolver(sys, part, t, xp, options).Solve(x, ignored, failure)) continue;
    if (part.rows.size() == 1) {
      std::vector<double> bracketed = before;
      if (SolveBracketed(sys, part, t, bracketed, xp, options)) {
        x = bracketed;
        continue;
      }
    }
    std::vector<std::string> cols, left;
    for (int32_t c : part.cols) cols.push_back(sys.UnknownLabel(c));
    std::vector<double> F(static_cast<size_t>(sys.Rows()));
    std::string why;
    if (sys.Residuals(t, x.data(), xp, F.data(), &why)) {
      // (Residuals that are not numbers are the failure's own report.)
      std::vector<int32_t> rows;
      bool finite = true;
      for (int32_t r : part.rows) {
        finite = finite && std::isfinite(F[static_cast<size_t>(r)]);
        if (!(std::fabs(F[static_cast<size_t>(r)]) <= options.tolerance)) rows.push_back(r);
      }
      if (finite && !rows.empty()) left.push_back("the residuals left are " + Largest(sys, F, &rows));
    }
    std::string held = AtBounds(sys, part, x), given = GivenOnBounds(sys, blocks, b, x);
    if (!held.empty()) left.push_back("held at their bounds: " + held);
    if (!given.empty()) left.push_back("given on their bounds: " + given);
    left.push_back(failure);
    std::string report = "solved block by block, block " + std::to_string(b + 1) + " of " +
                         std::to_string(blocks.size()) + " (" + std::to_string(part.rows.size()) + " equation(s) in " +
                         Join(cols, ", ", 12) + ") cannot be solved with the blocks before it solved: " + Join(left, "; ");
    return report;
  }
  return "";
}

}  // namespace

NewtonResult SolveNewton(EquationSystem& sys, double t, std::vector<double>& x, const double* xp,
                         const NewtonOptions& options) {
  sys.RefreshInputs();
  Clamp(sys, x);
  const size_t n = static_cast<size_t>(sys.Rows());
  // The residuals at the start decide the branches in force, so that every
  // report below names the equations of those branches.
  std::vector<double> F(n);
  std::string why;
  bool started = n == 0 || sys.Residuals(t, x.data(), xp, F.data(), &why);
  std::string report = sys.StructureReport();
  if (!report.empty()) throw HostError(report);
  NewtonResult result;
  if (n == 0) return result;
  if (!started) throw HostError("at the start point, " + why);
  if (!std::all_of(F.begin(), F.end(), [](double v) { return std::isfinite(v); }))
    throw HostError("residuals that are not numbers at the start point: " + Largest(sys, F));

  const Part whole = WholePart(sys);
  const std::vector<double> start = x;
  std::string failure;
  if (PartSolver(sys, whole, t, xp, options).Solve(x, result, failure)) return result;
  // A start far from the solution along chains of simple relations (a
  // volume left at its default while the volume it equals is given) can
  // defeat Newton on the whole system. Solved block by block in the order
  // of the block-triangular form, each relation is met before the blocks
  // that use it are tried; Newton on the whole then finishes from there.
  // Where a block of several cannot be solved, its report is the one that
  // names the cause; with a single block the first failure stands.
  const std::vector<double> failed = x;
  const std::vector<EquationSystem::Block> blocks = sys.Blocks();
  if (blocks.size() > 1) {
    x = start;
    std::string blockFailure = SolveBlocks(sys, blocks, t, x, xp, options);
    if (!blockFailure.empty()) throw HostError("no convergence: " + blockFailure);
    std::string again;
    NewtonResult finished;
    if (PartSolver(sys, whole, t, xp, options).Solve(x, finished, again)) return finished;
  }
  x = failed;
  throw HostError(failure);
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
