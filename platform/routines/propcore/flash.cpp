// Flash engines. Every flash rests on one split at fixed T and P with the
// first liquid as reference phase: with K = y/x1 and E = x2/x1,
//   t_i = 1 + bv (K_i - 1) + b2 (E_i - 1),  x1 = z/t,  y = K x1,  x2 = E x1,
// where bv and b2 minimise the convex Q = -sum z ln t over the triangle of
// non-negative phase fractions. Successive substitution updates K and E from
// the phase compositions. The other specifications search T or ln P for the
// enthalpy or the vapour fraction over that split.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "internal.h"

namespace propcore {
namespace {

using Vec = std::vector<double>;

constexpr double kTolRatios = 1e-11;  // on ln K and ln E between iterations
constexpr int kMaxSubstitutions = 500;
constexpr double kTkMin = 20.0, kTkMax = 3000.0;
constexpr double kLnPMin = -23.0, kLnPMax = 16.0;  // 1e-10 .. 9e6 bar

enum class Liquids { kOne, kTwo, kFreeWater };

struct Split {
  double bv = 0, b2 = 0;
};

// The working state of a split at fixed T and P.
struct Equilibrium {
  Vec lnkp;  // ln (Psat / P)
  Vec k, e;  // y/x1 and x2/x1
  Vec y, x1, x2;
  Split s;
};

double Dot(const Vec& a, const Vec& b) {
  double s = 0;
  for (size_t i = 0; i < a.size(); ++i) s += a[i] * b[i];
  return s;
}

void Normalise(Vec& v) {
  double s = 0;
  for (double x : v) s += x;
  if (s > 0)
    for (double& x : v) x /= s;
}

// Solves a x = b in place (a row-major n x n) by elimination with partial
// pivoting; false where a is singular.
bool SolveLinear(Vec& a, Vec& b, int n) {
  for (int c = 0; c < n; ++c) {
    int pivot = c;
    for (int r = c + 1; r < n; ++r)
      if (std::fabs(a[r * n + c]) > std::fabs(a[pivot * n + c])) pivot = r;
    if (!(std::fabs(a[pivot * n + c]) > 0)) return false;
    if (pivot != c) {
      for (int k = 0; k < n; ++k) std::swap(a[c * n + k], a[pivot * n + k]);
      std::swap(b[c], b[pivot]);
    }
    for (int r = c + 1; r < n; ++r) {
      const double f = a[r * n + c] / a[c * n + c];
      for (int k = c; k < n; ++k) a[r * n + k] -= f * a[c * n + k];
      b[r] -= f * b[c];
    }
  }
  for (int c = n; c-- > 0;) {
    for (int k = c + 1; k < n; ++k) b[c] -= a[c * n + k] * b[k];
    b[c] /= a[c * n + c];
  }
  return true;
}

// t_i at a split; false where some t_i <= 0 for a component present.
bool Denominators(const Vec& z, const Vec& a, const Vec& e, double bv, double b2, Vec& t) {
  t.resize(z.size());
  for (size_t i = 0; i < z.size(); ++i) {
    t[i] = 1.0 + bv * a[i] + b2 * e[i];
    if (z[i] > 0 && !(t[i] > 0)) return false;
  }
  return true;
}

double Objective(const Vec& z, const Vec& a, const Vec& e, double bv, double b2) {
  Vec t;
  if (!Denominators(z, a, e, bv, b2, t)) return std::numeric_limits<double>::infinity();
  double q = 0;
  for (size_t i = 0; i < z.size(); ++i)
    if (z[i] > 0) q -= z[i] * std::log(t[i]);
  return q;
}

// The minimum of Q along p0 + s d for s in [0, 1]: Q is convex, so its slope
// grows along the segment; bisection safeguards Newton on the slope.
double LineMinimum(const Vec& z, const Vec& a, const Vec& e, Split p0, double dv, double d2) {
  Vec t;
  auto slope = [&](double s, double* curvature) {
    if (!Denominators(z, a, e, p0.bv + s * dv, p0.b2 + s * d2, t)) return std::numeric_limits<double>::infinity();
    double g = 0, h = 0;
    for (size_t i = 0; i < z.size(); ++i) {
      if (z[i] <= 0) continue;
      const double u = (a[i] * dv + e[i] * d2) / t[i];
      g -= z[i] * u;
      h += z[i] * u * u;
    }
    if (curvature) *curvature = h;
    return g;
  };
  if (slope(0.0, nullptr) >= 0) return 0.0;
  if (slope(1.0, nullptr) <= 0) return 1.0;
  double lo = 0, hi = 1, s = 0.5;
  for (int it = 0; it < 200 && hi - lo > 1e-16; ++it) {
    double h = 0;
    const double g = slope(s, &h);
    if (g == 0) return s;
    (g < 0 ? lo : hi) = s;
    const double newton = std::isfinite(g) && h > 0 ? s - g / h : -1.0;
    s = newton > lo && newton < hi ? newton : 0.5 * (lo + hi);
  }
  return s;
}

// The gradient of Q at a split; false where some t_i <= 0.
bool Gradient(const Vec& z, const Vec& a, const Vec& e, Split p, double& gv, double& g2) {
  Vec t;
  if (!Denominators(z, a, e, p.bv, p.b2, t)) return false;
  gv = g2 = 0;
  for (size_t i = 0; i < z.size(); ++i) {
    if (z[i] <= 0) continue;
    gv -= z[i] * a[i] / t[i];
    g2 -= z[i] * e[i] / t[i];
  }
  return true;
}

// The minimum of Q over the triangle bv, b2 >= 0, bv + b2 <= 1 (or over bv in
// [0, 1] with b2 = 0 for one liquid): damped Newton inside, and when it does
// not settle there, the edge that holds the minimum. Where no edge holds it,
// the minimum lies inside next to the lowest edge point, and Newton starts
// again from there: from the first start its steps may have run against an
// edge far from the minimum, and there they only creep.
Split SolveSplit(const Vec& z, const Vec& a, const Vec& e, Split start, bool twoLiquids) {
  if (!twoLiquids) return {LineMinimum(z, a, e, {0, 0}, 1, 0), 0};
  constexpr double kInside = 1e-6;
  Vec t;
  auto newton = [&](Split& p) {
    for (int it = 0; it < 100; ++it) {
      if (!Denominators(z, a, e, p.bv, p.b2, t)) break;
      double gv = 0, g2 = 0, hvv = 0, hv2 = 0, h22 = 0;
      for (size_t i = 0; i < z.size(); ++i) {
        if (z[i] <= 0) continue;
        const double u = a[i] / t[i], w = e[i] / t[i];
        gv -= z[i] * u;
        g2 -= z[i] * w;
        hvv += z[i] * u * u;
        hv2 += z[i] * u * w;
        h22 += z[i] * w * w;
      }
      if (std::max(std::fabs(gv), std::fabs(g2)) < 1e-13) return true;
      const double det = hvv * h22 - hv2 * hv2;
      if (!(det > 1e-14 * std::max(hvv * h22, 1e-300))) break;
      const double dv = -(h22 * gv - hv2 * g2) / det;
      const double d2 = -(hvv * g2 - hv2 * gv) / det;
      double lambda = 1.0;
      if (dv < 0) lambda = std::min(lambda, -p.bv / dv);
      if (d2 < 0) lambda = std::min(lambda, -p.b2 / d2);
      if (dv + d2 > 0) lambda = std::min(lambda, (1 - p.bv - p.b2) / (dv + d2));
      if (lambda < 1.0) lambda *= 0.9;  // stay inside
      const double q0 = Objective(z, a, e, p.bv, p.b2);
      while (lambda > 1e-14 && Objective(z, a, e, p.bv + lambda * dv, p.b2 + lambda * d2) > q0) lambda *= 0.5;
      p = {p.bv + lambda * dv, p.b2 + lambda * d2};
      if (lambda * std::max(std::fabs(dv), std::fabs(d2)) < 1e-16) break;
    }
    return false;
  };
  Split p = start;
  if (p.bv < kInside || p.b2 < kInside || p.bv + p.b2 > 1 - kInside) p = {1.0 / 3, 1.0 / 3};
  if (newton(p)) return p;
  // An edge holds the minimum when Q does not fall into the triangle from the
  // edge's own minimum. Taking that point exactly keeps an incipient phase's
  // fraction at 0: the damped steps only creep towards the edge, and their
  // last one, a hair inside, makes the substitution around it stall.
  Split best = p;
  double qBest = Objective(z, a, e, p.bv, p.b2);
  bool bestOnEdge = false;
  const struct {
    Split p0;
    double dv, d2;
    double nv, n2;  // the inward normal
  } edges[] = {{{0, 0}, 1, 0, 0, 1}, {{0, 0}, 0, 1, 1, 0}, {{1, 0}, -1, 1, -1, -1}};
  for (const auto& edge : edges) {
    const double s = LineMinimum(z, a, e, edge.p0, edge.dv, edge.d2);
    const Split c{edge.p0.bv + s * edge.dv, edge.p0.b2 + s * edge.d2};
    const double q = Objective(z, a, e, c.bv, c.b2);
    double gv = 0, g2 = 0;
    if (!Gradient(z, a, e, c, gv, g2)) continue;
    const bool optimal = gv * edge.nv + g2 * edge.n2 >= -1e-12;
    // A point that holds the minimum wins over one that does not; else the lower Q.
    if (optimal != bestOnEdge ? optimal : q < qBest) {
      qBest = q;
      best = c;
      bestOnEdge = optimal;
    }
  }
  if (!bestOnEdge) {
    Split inside{best.bv + 1e-3 * (1.0 / 3 - best.bv), best.b2 + 1e-3 * (1.0 / 3 - best.b2)};
    if (newton(inside)) return inside;
  }
  return best;
}

// K and E from the phase compositions.
void UpdateRatios(const Mixture& m, double tk, Liquids liquids, Equilibrium& q) {
  const int n = m.Size();
  Vec lng1(n), lng2(n);
  detail::LnGamma(m, tk, q.x1.data(), lng1.data());
  q.k.resize(n);
  for (int i = 0; i < n; ++i) q.k[i] = std::exp(lng1[i] + q.lnkp[i]);
  q.e.assign(n, 1.0);
  if (liquids == Liquids::kTwo) {
    detail::LnGamma(m, tk, q.x2.data(), lng2.data());
    for (int i = 0; i < n; ++i) q.e[i] = std::exp(lng1[i] - lng2[i]);
  } else if (liquids == Liquids::kFreeWater) {
    // The second liquid is pure water. With E_w = gamma_w(x1), x2_w = 1 says
    // that water in the first liquid is as active as pure water.
    std::fill(q.e.begin(), q.e.end(), 0.0);
    q.e[m.WaterIndex()] = std::exp(lng1[m.WaterIndex()]);
  }
}

void Compose(const Vec& z, Equilibrium& q) {
  const size_t n = z.size();
  q.y.resize(n);
  q.x1.resize(n);
  q.x2.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const double t = 1.0 + q.s.bv * (q.k[i] - 1) + q.s.b2 * (q.e[i] - 1);
    q.x1[i] = z[i] > 0 ? z[i] / t : 0.0;
    q.y[i] = q.k[i] * q.x1[i];
    q.x2[i] = q.e[i] * q.x1[i];
  }
  Normalise(q.y);
  Normalise(q.x1);
  Normalise(q.x2);
}

// The iterated variables: ln K, and ln E where E is iterated.
Vec Iterated(const Equilibrium& q, Liquids liquids, int water) {
  Vec u;
  for (double k : q.k) u.push_back(std::log(k));
  if (liquids == Liquids::kTwo)
    for (double e : q.e) u.push_back(std::log(e));
  if (liquids == Liquids::kFreeWater) u.push_back(std::log(q.e[water]));
  return u;
}

void SetIterated(const Vec& u, Liquids liquids, int water, Equilibrium& q) {
  const size_t n = q.k.size();
  for (size_t i = 0; i < n; ++i) q.k[i] = std::exp(u[i]);
  if (liquids == Liquids::kTwo)
    for (size_t i = 0; i < n; ++i) q.e[i] = std::exp(u[n + i]);
  if (liquids == Liquids::kFreeWater) q.e[water] = std::exp(u[n]);
}

// One substitution step: the split of the ratios in q, its compositions, and
// the ratios those give. Returns the change of the iterated variables, which
// q now holds.
Vec Substitution(const Mixture& m, double tk, const Vec& z, Liquids liquids, Equilibrium& q) {
  const int n = m.Size();
  const int water = m.WaterIndex();
  Vec a(n), e(n);
  for (int i = 0; i < n; ++i) {
    a[i] = q.k[i] - 1;
    e[i] = q.e[i] - 1;
  }
  q.s = SolveSplit(z, a, e, q.s, liquids != Liquids::kOne);
  Compose(z, q);
  Vec change = Iterated(q, liquids, water);
  UpdateRatios(m, tk, liquids, q);
  const Vec after = Iterated(q, liquids, water);
  for (size_t i = 0; i < change.size(); ++i) change[i] = after[i] - change[i];
  return change;
}

double Largest(const Vec& v) {
  double largest = 0;
  for (double x : v) largest = std::max(largest, std::fabs(x));
  return std::isfinite(largest) ? largest : std::numeric_limits<double>::infinity();
}

// Successive substitution on K and E, accelerated every fifth step by the
// dominant eigenvalue of the last two changes.
Status Substitute(const Mixture& m, double tk, const Vec& z, Liquids liquids, Equilibrium& q, int iterations) {
  const int water = m.WaterIndex();
  Vec previous;
  for (int it = 0; it < iterations; ++it) {
    const Vec change = Substitution(m, tk, z, liquids, q);
    const double largest = Largest(change);
    if (!std::isfinite(largest)) return kNotConverged;
    if (largest < kTolRatios) {
      Compose(z, q);
      return kOk;
    }
    if (it % 5 == 4 && previous.size() == change.size()) {
      const double lambda = Dot(change, previous) / Dot(previous, previous);
      if (lambda > 0 && lambda < 0.95) {
        Vec u = Iterated(q, liquids, water);
        for (size_t i = 0; i < u.size(); ++i) u[i] += change[i] * lambda / (1 - lambda);
        SetIterated(u, liquids, water, q);
      }
    }
    previous = change;
  }
  return kNotConverged;
}

// ---------------------------------------------------------------------------
// Second-order minimisation of the Gibbs energy over a fixed set of phases, for
// the splits where substitution crawls (near a critical point, or near the fold
// of a one-liquid split) or cycles (liquids so far apart that their labels
// trade places from one step to the next). With the vapour as basis the
// reduced chemical potentials are
//   vapour ln y_i,  liquid ln x_i + ln gamma_i + ln (Psat_i / P),  free water ln (Psat_w / P),
// and G/RT = sum over the phases of n_i mu_i. Each component's moles in the
// phase that holds most of it follow from the balance, so that a trace in one
// phase is never the difference of two large amounts.
enum class Kind { kVapour, kLiquid, kWater };

struct Phase {
  Kind kind;
  Vec n;  // moles of each component per mole of feed; empty once the phase is dropped
};

class GibbsMinimiser {
 public:
  GibbsMinimiser(const Mixture& m, double tk, const Vec& lnkp, const Vec& z, std::vector<Phase> phases)
      : m_(m), tk_(tk), lnkp_(lnkp), z_(z), phases_(std::move(phases)), water_(m.WaterIndex()) {}

  // Newton steps on the moles, each shortened to keep every mole positive and
  // to lower G. A phase that empties is dropped, its moles going to the phase
  // that holds most of each component. kOk when the potentials of the phases
  // left agree (at once when one phase is left).
  Status Run() {
    Setup();
    Vec u = Unknowns(), d, trial;
    if (!Evaluate(u, true)) return kNotConverged;
    for (int it = 0; it < 300; ++it) {
      double largest = 0;
      for (double g : grad_) largest = std::max(largest, std::fabs(g));
      if (largest < kTolPotentials) return kOk;
      const size_t nv = vars_.size();
      d.assign(nv, 0.0);
      if (!NewtonStep(d)) return kNotConverged;
      const double slope = Dot(grad_, d);
      // No mole may reach zero, nor a phase lose more than 90 % of itself in
      // one step: an incipient phase shrinks while its composition settles.
      double alpha = 1.0;
      for (int p = 0; p < Count(); ++p) {
        double total = 0;
        for (int i : comps_)
          if (Holds(p, i)) {
            const double dn = Change(d, p, i);
            if (dn < 0) alpha = std::min(alpha, 0.99 * phases_[p].n[i] / -dn);
            total += dn;
          }
        if (total < 0) alpha = std::min(alpha, 0.9 * Total(phases_[p]) / -total);
      }
      const double g0 = g_;
      bool moved = false;
      trial.resize(nv);
      for (int cut = 0; cut < 60 && !moved; ++cut, alpha *= 0.5) {
        for (size_t k = 0; k < nv; ++k) trial[k] = u[k] + alpha * d[k];
        // The slack admits steps whose gain is below the rounding of G.
        moved = Evaluate(trial, false) && g_ <= g0 + 1e-4 * alpha * slope + 1e-13 * (1 + std::fabs(g0));
      }
      if (!moved) return kNotConverged;
      if (DropEmptyPhase()) {
        Setup();
        trial = Unknowns();
      }
      u = trial;
      if (!Evaluate(u, true)) return kNotConverged;
    }
    return kNotConverged;
  }

  // The phases in the order given; a dropped one has no moles.
  const std::vector<Phase>& Result() const { return phases_; }

 private:
  static constexpr double kTolPotentials = 1e-12;
  static constexpr double kEmpty = 1e-9;
  struct Variable {
    int phase, comp;
  };

  int Count() const { return static_cast<int>(phases_.size()); }
  bool Present(int p) const { return !phases_[p].n.empty(); }
  bool Holds(int p, int i) const { return Present(p) && (phases_[p].kind != Kind::kWater || i == water_); }
  static double Total(const Phase& ph) {
    double s = 0;
    for (double x : ph.n) s += x;
    return s;
  }

  // Each component's reference phase and the unknowns: its moles in every
  // other phase that can hold it.
  void Setup() {
    const int n = m_.Size();
    comps_.clear();
    vars_.clear();
    ref_.assign(n, -1);
    for (int i = 0; i < n; ++i) {
      if (z_[i] <= 0) continue;
      comps_.push_back(i);
      for (int p = 0; p < Count(); ++p)
        if (Holds(p, i) && (ref_[i] < 0 || phases_[p].n[i] > phases_[ref_[i]].n[i])) ref_[i] = p;
      for (int p = 0; p < Count(); ++p)
        if (Holds(p, i) && p != ref_[i]) vars_.push_back({p, i});
    }
  }

  Vec Unknowns() const {
    Vec u;
    for (const Variable& v : vars_) u.push_back(phases_[v.phase].n[v.comp]);
    return u;
  }

  // Drops a phase that has all but emptied and whose tangent plane says it
  // would shrink further: sum x_i (mu_i - mu_i of the reference) >= 0.
  bool DropEmptyPhase() {
    for (int p = 0; p < Count(); ++p) {
      if (!Present(p)) continue;
      const double total = Total(phases_[p]);
      if (total >= kEmpty) continue;
      double growth = 0;
      for (size_t k = 0; k < vars_.size(); ++k)
        if (vars_[k].phase == p) growth += phases_[p].n[vars_[k].comp] / total * grad_[k];
      if (growth < 0) continue;
      const Vec n = phases_[p].n;
      phases_[p].n.clear();
      for (int i : comps_)
        if (ref_[i] != p) phases_[ref_[i]].n[i] += n[i];
      // A reference that empties hands its moles to the fullest phase left.
      for (int i : comps_) {
        if (ref_[i] != p) continue;
        int best = -1;
        for (int q = 0; q < Count(); ++q)
          if (Holds(q, i) && (best < 0 || phases_[q].n[i] > phases_[best].n[i])) best = q;
        if (best >= 0) phases_[best].n[i] += n[i];
      }
      return true;
    }
    return false;
  }

  // The change of phase p's moles of component i along the step d.
  double Change(const Vec& d, int p, int i) const {
    double dn = 0;
    for (size_t k = 0; k < vars_.size(); ++k) {
      if (vars_[k].comp != i) continue;
      if (vars_[k].phase == p) dn += d[k];
      if (ref_[i] == p) dn -= d[k];
    }
    return dn;
  }

  // Sets the moles from u, with G, the gradient and, when asked, the Hessian.
  // False where some moles would not be positive.
  bool Evaluate(const Vec& u, bool hessian) {
    const int n = m_.Size(), np = Count();
    std::vector<Phase> ph = phases_;
    for (int i : comps_) ph[ref_[i]].n[i] = z_[i];
    for (size_t k = 0; k < vars_.size(); ++k) {
      ph[vars_[k].phase].n[vars_[k].comp] = u[k];
      ph[ref_[vars_[k].comp]].n[vars_[k].comp] -= u[k];
    }
    for (int p = 0; p < np; ++p)
      for (int i : comps_)
        if (Holds(p, i) && !(ph[p].n[i] > 0)) return false;
    std::vector<Vec> mu(np, Vec(n, 0.0)), a(hessian ? np : 0, Vec(n * n, 0.0));
    double g = 0;
    Vec x(n), lng(n), dlng(n * n);
    for (int p = 0; p < np; ++p) {
      if (!Present(p)) continue;
      if (ph[p].kind == Kind::kWater) {
        mu[p][water_] = lnkp_[water_];
        g += ph[p].n[water_] * mu[p][water_];
        continue;
      }
      const double total = Total(ph[p]);
      for (int i = 0; i < n; ++i) x[i] = ph[p].n[i] / total;
      const bool liquid = ph[p].kind == Kind::kLiquid;
      if (liquid) detail::LnGamma(m_, tk_, x.data(), lng.data(), hessian ? dlng.data() : nullptr);
      for (int i : comps_) {
        mu[p][i] = std::log(x[i]) + (liquid ? lng[i] + lnkp_[i] : 0.0);
        g += ph[p].n[i] * mu[p][i];
        if (hessian)
          for (int j : comps_)
            a[p][i * n + j] = ((i == j ? 1.0 / x[i] : 0.0) - 1.0 + (liquid ? dlng[i * n + j] : 0.0)) / total;
      }
    }
    if (!std::isfinite(g)) return false;
    phases_ = std::move(ph);
    g_ = g;
    const size_t nv = vars_.size();
    grad_.resize(nv);
    for (size_t k = 0; k < nv; ++k) {
      const int p = vars_[k].phase, i = vars_[k].comp;
      grad_[k] = mu[p][i] - mu[ref_[i]][i];
    }
    if (!hessian) return true;
    // With l = (q, j): d mu^s_i / d u_l = A^s_ij ([s = q] - [s = ref j]).
    auto dmu = [&](int s, int i, const Variable& l) {
      return a[s][i * n + l.comp] * ((s == l.phase ? 1.0 : 0.0) - (s == ref_[l.comp] ? 1.0 : 0.0));
    };
    hess_.assign(nv * nv, 0.0);
    for (size_t k = 0; k < nv; ++k)
      for (size_t l = 0; l < nv; ++l) {
        const Variable& v = vars_[k];
        hess_[k * nv + l] = dmu(v.phase, v.comp, vars_[l]) - dmu(ref_[v.comp], v.comp, vars_[l]);
      }
    return true;
  }

  // The Newton step, d = -H^-1 grad, where H is positive definite. Elsewhere
  // (near the fold of a split, or between two splits) the step on |H|: with H
  // scaled to a unit diagonal, its eigenvalues are taken by their size, so that
  // the step runs down along a direction of negative curvature rather than up
  // to a saddle.
  bool NewtonStep(Vec& d) const {
    const int nv = static_cast<int>(vars_.size());
    if (Cholesky(d)) return true;
    Vec scale(nv), a(nv * nv), v(nv * nv, 0.0);
    for (int i = 0; i < nv; ++i) {
      scale[i] = 1 / std::sqrt(std::max(std::fabs(hess_[i * nv + i]), 1e-300));
      v[i * nv + i] = 1;
    }
    for (int i = 0; i < nv; ++i)
      for (int j = 0; j < nv; ++j) a[i * nv + j] = scale[i] * hess_[i * nv + j] * scale[j];
    // Cyclic Jacobi rotations: a becomes diagonal, v holds the eigenvectors.
    for (int sweep = 0; sweep < 100; ++sweep) {
      double off = 0;
      for (int i = 0; i < nv; ++i)
        for (int j = i + 1; j < nv; ++j) off += a[i * nv + j] * a[i * nv + j];
      if (off <= 1e-30) break;
      for (int p = 0; p < nv; ++p)
        for (int q = p + 1; q < nv; ++q) {
          const double apq = a[p * nv + q];
          if (apq == 0) continue;
          const double theta = (a[q * nv + q] - a[p * nv + p]) / (2 * apq);
          const double t = (theta >= 0 ? 1.0 : -1.0) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
          const double c = 1 / std::sqrt(t * t + 1), s = t * c;
          for (int k = 0; k < nv; ++k) {
            const double akp = a[k * nv + p], akq = a[k * nv + q];
            a[k * nv + p] = c * akp - s * akq;
            a[k * nv + q] = s * akp + c * akq;
          }
          for (int k = 0; k < nv; ++k) {
            const double apk = a[p * nv + k], aqk = a[q * nv + k];
            a[p * nv + k] = c * apk - s * aqk;
            a[q * nv + k] = s * apk + c * aqk;
          }
          for (int k = 0; k < nv; ++k) {
            const double vkp = v[k * nv + p], vkq = v[k * nv + q];
            v[k * nv + p] = c * vkp - s * vkq;
            v[k * nv + q] = s * vkp + c * vkq;
          }
        }
    }
    std::fill(d.begin(), d.end(), 0.0);
    for (int i = 0; i < nv; ++i) {
      double proj = 0;
      for (int k = 0; k < nv; ++k) proj += v[k * nv + i] * scale[k] * grad_[k];
      const double lambda = std::max(std::fabs(a[i * nv + i]), 1e-10);
      for (int k = 0; k < nv; ++k) d[k] -= scale[k] * proj / lambda * v[k * nv + i];
    }
    return detail::FiniteVector(d.data(), nv);
  }

  // d = -H^-1 grad by Cholesky factors; false where H is not positive definite.
  bool Cholesky(Vec& d) const {
    const size_t nv = vars_.size();
    Vec l(nv * nv);
    for (size_t i = 0; i < nv; ++i)
      for (size_t j = 0; j <= i; ++j) {
        double s = hess_[i * nv + j];
        for (size_t k = 0; k < j; ++k) s -= l[i * nv + k] * l[j * nv + k];
        if (i == j) {
          if (!(s > 0)) return false;
          l[i * nv + i] = std::sqrt(s);
        } else {
          l[i * nv + j] = s / l[j * nv + j];
        }
      }
    for (size_t i = 0; i < nv; ++i) {
      double s = -grad_[i];
      for (size_t k = 0; k < i; ++k) s -= l[i * nv + k] * d[k];
      d[i] = s / l[i * nv + i];
    }
    for (size_t i = nv; i-- > 0;) {
      double s = d[i];
      for (size_t k = i + 1; k < nv; ++k) s -= l[k * nv + i] * d[k];
      d[i] = s / l[i * nv + i];
    }
    return true;
  }

  const Mixture& m_;
  double tk_;
  const Vec& lnkp_;
  const Vec& z_;
  std::vector<Phase> phases_;
  int water_;
  std::vector<int> comps_, ref_;
  std::vector<Variable> vars_;
  double g_ = 0;
  Vec grad_, hess_;
};

// Substitution, and where it does not settle, the Gibbs energy minimised over
// every phase of the form (one absent from the substitution's last split
// enters with a small amount of its incipient composition), then substitution
// again from the minimum to confirm it and to find the incipient compositions
// of the phases that emptied.
Status Converge(const Mixture& m, double tk, const Vec& z, Liquids liquids, Equilibrium& q) {
  if (Substitute(m, tk, z, liquids, q, kMaxSubstitutions) == kOk) return kOk;
  const int n = m.Size();
  constexpr double kSeed = 1e-3;
  std::vector<Phase> phases;
  std::vector<Vec*> compositions;
  auto add = [&](Kind kind, double fraction, Vec& x) {
    Phase ph{kind, Vec(n, 0.0)};
    for (int i = 0; i < n; ++i) ph.n[i] = (fraction > 0 ? fraction : kSeed) * x[i];
    phases.push_back(std::move(ph));
    compositions.push_back(&x);
  };
  add(Kind::kVapour, q.s.bv, q.y);
  add(Kind::kLiquid, 1 - q.s.bv - q.s.b2, q.x1);
  if (liquids == Liquids::kTwo) add(Kind::kLiquid, q.s.b2, q.x2);
  if (liquids == Liquids::kFreeWater) {
    std::fill(q.x2.begin(), q.x2.end(), 0.0);
    q.x2[m.WaterIndex()] = 1.0;
    add(Kind::kWater, q.s.b2, q.x2);
  }
  // The balance holds exactly from the start: each component shared out in
  // the proportions of the split.
  for (int i = 0; i < n; ++i) {
    double s = 0;
    for (const Phase& ph : phases) s += ph.n[i];
    for (Phase& ph : phases) ph.n[i] = z[i] > 0 && s > 0 ? ph.n[i] * z[i] / s : 0.0;
  }
  GibbsMinimiser gibbs(m, tk, q.lnkp, z, std::move(phases));
  if (gibbs.Run() != kOk) return kNotConverged;
  Vec fraction(compositions.size(), 0.0);
  for (size_t p = 0; p < compositions.size(); ++p) {
    const Phase& ph = gibbs.Result()[p];
    for (double x : ph.n) fraction[p] += x;
    if (fraction[p] > 0)
      for (int i = 0; i < n; ++i) (*compositions[p])[i] = ph.n[i] / fraction[p];
  }
  q.s = {fraction[0], compositions.size() > 2 ? fraction[2] : 0.0};
  if (liquids == Liquids::kTwo && fraction[1] <= 0 && fraction[2] > 0) {
    std::swap(q.x1, q.x2);  // the liquid left is the reference
    q.s.b2 = 0;
  }
  UpdateRatios(m, tk, liquids, q);
  const Equilibrium minimum = q;
  if (Substitute(m, tk, z, liquids, q, 100) == kOk) return kOk;
  // From the minimum itself substitution may crawl again (an incipient phase
  // beside a critical point). The minimum stands where the phases it left out
  // would not form, or would form only a trace: a vapour or free water whose
  // incipient amount sums to at most 1 + 1e-8.
  q = minimum;
  Compose(z, q);
  constexpr double kTrace = 1e-8;
  const int w = m.WaterIndex();
  if (!(1 - q.s.bv - q.s.b2 > 0)) return kNotConverged;
  if (q.s.bv <= 0 && Dot(q.k, q.x1) > 1 + kTrace) return kNotConverged;
  if (liquids == Liquids::kFreeWater && q.s.b2 <= 0 && q.e[w] * q.x1[w] > 1 + kTrace) return kNotConverged;
  return kOk;
}

// Where the state lies relative to the vapour's presence: the vapour fraction
// inside the two-phase region, ln of the incipient vapour's summed K x1 (<= 0)
// without vapour, and 1 - ln sum z/K (>= 1) without liquid. It is continuous
// and grows with T, which the vapour-fraction searches rely on.
double Extent(const Vec& z, const Equilibrium& q) {
  if (q.s.bv > 0 && q.s.bv < 1) return q.s.bv;
  if (q.s.bv <= 0) {
    double s = 0;
    for (size_t i = 0; i < z.size(); ++i) s += q.k[i] * q.x1[i];
    return std::log(s);
  }
  double s = 0;
  for (size_t i = 0; i < z.size(); ++i) s += z[i] / q.k[i];
  return 1.0 - std::log(s);
}

// Vapour-liquid split: the feed as a liquid with its incipient vapour, the feed
// as a vapour with its incipient liquid, or the two-phase solution.
Status VaporLiquid(const Mixture& m, double tk, const Vec& z, Equilibrium& q, double& extent) {
  const int n = m.Size();
  q.x1 = z;
  q.x2 = z;
  UpdateRatios(m, tk, Liquids::kOne, q);
  const double bubble = Dot(z, q.k);
  if (bubble <= 1.0) {
    q.s = {0, 0};
    Compose(z, q);
    extent = std::log(bubble);
    return kOk;
  }
  // The liquid that a vapour z would form: w = z / K(w). A non-ideal liquid
  // may have several; the vapour holds no liquid only when none of them has
  // sum w > 1, so the search starts from the feed and then near each pure
  // component until one shows a liquid, and keeps the largest sum.
  Equilibrium d;
  double dew = -1;
  Vec w(n);
  const int starts = m.NonIdealLiquid() ? n + 1 : 1;
  for (int start = 0; start < starts && dew <= 1.0; ++start) {
    Equilibrium trial = q;
    if (start > 0) {
      std::fill(trial.x1.begin(), trial.x1.end(), 1e-3 / n);
      trial.x1[start - 1] += 1 - 1e-3;
      UpdateRatios(m, tk, Liquids::kOne, trial);
    }
    std::fill(w.begin(), w.end(), 0.0);
    double sum = 0;
    for (int it = 0; it < 300; ++it) {
      double change = 0;
      sum = 0;
      for (int i = 0; i < n; ++i) {
        const double wi = z[i] / trial.k[i];
        change = std::max(change, std::fabs(wi - w[i]));
        sum += w[i] = wi;
      }
      trial.x1 = w;
      Normalise(trial.x1);
      UpdateRatios(m, tk, Liquids::kOne, trial);
      if (change < 1e-13 * std::max(1.0, sum)) break;
    }
    if (sum > dew) {
      dew = sum;
      d = trial;
    }
  }
  if (dew <= 1.0) {
    q = d;
    q.s = {1, 0};
    Compose(z, q);
    extent = 1.0 - std::log(dew);
    return kOk;
  }
  // Neither the liquid nor the vapour is stable: two phases. Substitution
  // from the feed's K may settle on a trivial split at an edge; then it starts
  // again from the incipient liquid that showed the vapour unstable.
  Equilibrium fromFeed = q;
  fromFeed.s = {0.5, 0};
  Status st = Converge(m, tk, z, Liquids::kOne, fromFeed);
  if (st != kOk || fromFeed.s.bv <= 0 || fromFeed.s.bv >= 1) {
    d.s = {0.5, 0};
    const Status again = Converge(m, tk, z, Liquids::kOne, d);
    if (again == kOk && d.s.bv > 0 && d.s.bv < 1) {
      fromFeed = d;
      st = kOk;
    }
  }
  q = fromFeed;
  extent = Extent(z, q);
  return st;
}

// The most negative tangent-plane distance of a trial liquid against the
// liquid x, started near each pure component. True with the trial
// composition when x would split. Substitution gives the distance at its
// stationary points; where it has not settled (liquids far apart can send it
// round a cycle) only a trial whose own distance is negative counts.
bool LiquidSplits(const Mixture& m, double tk, const Vec& x, Vec& trial) {
  const int n = m.Size();
  Vec lngx(n), d(n), lngw(n), w(n), big(n);
  detail::LnGamma(m, tk, x.data(), lngx.data());
  for (int i = 0; i < n; ++i) d[i] = std::log(std::max(x[i], 1e-300)) + lngx[i];
  double best = -1e-9;
  bool found = false;
  for (int k = 0; k < n; ++k) {
    std::fill(w.begin(), w.end(), 1e-3 / n);
    w[k] += 1 - 1e-3;
    double sum = 0;
    for (int it = 0; it < 300; ++it) {
      detail::LnGamma(m, tk, w.data(), lngw.data());
      sum = 0;
      for (int i = 0; i < n; ++i) sum += big[i] = std::exp(d[i] - lngw[i]);
      double change = 0;
      for (int i = 0; i < n; ++i) {
        const double wi = big[i] / sum;
        change = std::max(change, std::fabs(wi - w[i]));
        w[i] = wi;
      }
      if (change < 1e-13) break;
    }
    double distance = 0;
    for (int i = 0; i < n; ++i) distance = std::max(distance, std::fabs(w[i] - x[i]));
    const double tm = 1.0 - sum;
    detail::LnGamma(m, tk, w.data(), lngw.data());
    double tpd = 0;
    for (int i = 0; i < n; ++i)
      if (w[i] > 0) tpd += w[i] * (std::log(w[i]) + lngw[i] - d[i]);
    if (distance > 1e-4 && tm < best && tpd < 0) {
      best = tm;
      trial = w;
      found = true;
    }
  }
  return found;
}

bool SameComposition(const Vec& a, const Vec& b) {
  double d = 0;
  for (size_t i = 0; i < a.size(); ++i) d = std::max(d, std::fabs(a[i] - b[i]));
  return d < 1e-6;
}

// True where no free water forms beside the vapour-liquid split q: water in
// the vapour is at most at its vapour pressure, and in the liquid at most as
// active as pure water.
bool WaterStaysDissolved(const Mixture& m, double tk, const Equilibrium& q) {
  const int w = m.WaterIndex();
  constexpr double kRounding = 1e-12;
  if (q.s.bv > 0 && q.y[w] > std::exp(q.lnkp[w]) * (1 + kRounding)) return false;
  if (q.s.bv >= 1) return true;
  Vec lng(m.Size());
  detail::LnGamma(m, tk, q.x1.data(), lng.data());
  return std::exp(lng[w]) * q.x1[w] <= 1 + kRounding;
}

// The split at T and P for the given phases; extent as Extent() says.
Status SplitAt(const Mixture& m, Phases phases, double tk, double p, const Vec& z, Equilibrium& q, double& extent) {
  const int n = m.Size();
  q.lnkp.resize(n);
  for (int i = 0; i < n; ++i) q.lnkp[i] = detail::LnPsat(m.Component(i), tk) - std::log(p);
  Status st = VaporLiquid(m, tk, z, q, extent);
  if (st != kOk) return st;
  q.x2 = q.x1;
  if (phases == Phases::kVaporLiquid || !m.NonIdealLiquid()) return kOk;

  Equilibrium three = q;
  Liquids liquids = Liquids::kFreeWater;
  if (phases == Phases::kVaporLiquidFreeWater) {
    const int w = m.WaterIndex();
    if (w < 0) return kOk;
    std::fill(three.x2.begin(), three.x2.end(), 0.0);
    three.x2[w] = 1.0;
    // The first liquid starts water-free, so that the search begins on the
    // organic side rather than on a water-rich liquid the free water mirrors.
    Vec dry = z;
    dry[w] = 0;
    if (Dot(dry, dry) > 0) {
      three.x1 = dry;
      Normalise(three.x1);
    }
  } else {
    liquids = Liquids::kTwo;
    if (q.s.bv >= 1 || !LiquidSplits(m, tk, q.x1, three.x2)) return kOk;
  }
  UpdateRatios(m, tk, liquids, three);
  three.s = {std::clamp(q.s.bv, 0.05, 0.6), 0.3};
  st = Converge(m, tk, z, liquids, three);
  if (st != kOk && liquids == Liquids::kFreeWater && WaterStaysDissolved(m, tk, q)) {
    std::fill(q.x2.begin(), q.x2.end(), 0.0);
    q.x2[m.WaterIndex()] = 1.0;
    return kOk;
  }
  if (st != kOk) return st;
  if (liquids == Liquids::kTwo && (three.s.b2 <= 0 || SameComposition(three.x1, three.x2))) return kOk;
  q = three;
  extent = Extent(z, q);
  return kOk;
}

double MassDensity(const Mixture& m, double t, const Vec& x) {
  double rho = 0;
  LiquidMassDensity(m, t, x.data(), rho);
  return rho;
}

void SwapLiquids(FlashResult& r) {
  std::swap(r.x1, r.x2);
  std::swap(r.lf1, r.lf2);
  std::swap(r.hl1, r.hl2);
}

void Total(FlashResult& r) { r.h = r.vf * r.hv + r.lf1 * r.hl1 + r.lf2 * r.hl2; }

bool FiniteResult(const FlashResult& r) {
  const int n = static_cast<int>(r.y.size());
  const double s[] = {r.t, r.p, r.vf, r.lf1, r.lf2, r.hv, r.hl1, r.hl2, r.h};
  return detail::FiniteVector(s, 9) && detail::FiniteVector(r.y.data(), n) && detail::FiniteVector(r.x1.data(), n) &&
         detail::FiniteVector(r.x2.data(), n);
}

// The flash result of a split at T and P; out changes only when it is finite.
Status Report(const Mixture& m, Phases phases, double tk, double p, const Equilibrium& q, FlashResult& out) {
  FlashResult r;
  r.t = tk - kCtoK;
  r.p = p;
  r.vf = q.s.bv;
  r.lf2 = q.s.b2;
  r.lf1 = std::max(0.0, 1.0 - q.s.bv - q.s.b2);
  r.y = q.y;
  r.x1 = q.x1;
  r.x2 = q.x2;
  VaporEnthalpy(m, r.t, r.y.data(), r.hv);
  LiquidEnthalpy(m, r.t, r.x1.data(), r.hl1);
  LiquidEnthalpy(m, r.t, r.x2.data(), r.hl2);
  if (phases == Phases::kVaporLiquidLiquid && MassDensity(m, r.t, r.x1) > MassDensity(m, r.t, r.x2)) SwapLiquids(r);
  Total(r);
  if (!FiniteResult(r)) return kNotConverged;
  out = std::move(r);
  return kOk;
}

// A T-P flash with its extent; out changes only when the flash succeeds.
Status FlashAt(const Mixture& m, Phases phases, double tk, double p, const Vec& z, FlashResult& out, double& extent) {
  Equilibrium q;
  const Status st = SplitAt(m, phases, tk, p, z, q, extent);
  if (st != kOk) return st;
  if (!std::isfinite(extent)) return kNotConverged;
  return Report(m, phases, tk, p, q, out);
}

// Brent's root of f between a and b where f changes sign, with the other end
// of the last bracket. f reports a failed evaluation through its status
// argument, which ends the search at the last bracket.
template <class F>
double Brent(const F& f, double a, double fa, double b, double fb, double tol, Status& st, double& partner) {
  double c = a, fc = fa, d = b - a, e = d;
  partner = a;
  for (int it = 0; it < 300; ++it) {
    if ((fb > 0) == (fc > 0)) {
      c = a;
      fc = fa;
      d = e = b - a;
    }
    if (std::fabs(fc) < std::fabs(fb)) {
      a = b;
      b = c;
      c = a;
      fa = fb;
      fb = fc;
      fc = fa;
    }
    const double tol1 = 4e-16 * std::fabs(b) + 0.5 * tol;
    const double xm = 0.5 * (c - b);
    partner = fb == 0 ? b : c;
    if (std::fabs(xm) <= tol1 || fb == 0) return b;
    if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
      const double s = fb / fa;
      double p, q;
      if (a == c) {
        p = 2 * xm * s;
        q = 1 - s;
      } else {
        const double qa = fa / fc, r = fb / fc;
        p = s * (2 * xm * qa * (qa - r) - (b - a) * (r - 1));
        q = (qa - 1) * (r - 1) * (s - 1);
      }
      if (p > 0) q = -q;
      p = std::fabs(p);
      if (2 * p < std::min(3 * xm * q - std::fabs(tol1 * q), std::fabs(e * q))) {
        e = d;
        d = p / q;
      } else {
        d = e = xm;
      }
    } else {
      d = e = xm;
    }
    a = b;
    fa = fb;
    b += std::fabs(d) > tol1 ? d : (xm >= 0 ? tol1 : -tol1);
    fb = f(b, st);
    if (st != kOk) {
      partner = c;  // the last bracket, [a, c], stands
      return a;
    }
  }
  return b;
}

// Where a search over T or ln P ended: the root, f there, and the other end
// of the last bracket (the root itself where f vanishes there); where a flash
// failed inside the bracket, its ends.
struct Root {
  double s = 0, residual = 0, partner = 0;
  bool bracketed = false;  // s and partner bracket the root
};

// The root of an increasing f(s) on [lo, hi]: brackets it by steps doubling
// from s0, then Brent. out is the flash at the root.
template <class F>
Status SolveIncreasing(const F& evaluate, double s0, double step, double lo, double hi, double tol, FlashResult& out,
                       Root& found) {
  Status st = kOk;
  auto f = [&](double s, Status& status) {
    double value = 0;
    status = evaluate(s, out, value);
    return value;
  };
  double s1 = std::clamp(s0, lo, hi);
  double f1 = f(s1, st);
  if (st != kOk) return st;
  double s2 = s1, f2 = f1;
  const double direction = f1 > 0 ? -1.0 : 1.0;
  while (f1 != 0 && (f2 > 0) == (f1 > 0)) {
    const double next = std::clamp(s2 + direction * step, lo, hi);
    if (next == s2) return kNoSolution;
    s1 = s2;
    f1 = f2;
    s2 = next;
    f2 = f(s2, st);
    if (st != kOk) return st;
    step *= 2;
  }
  found.partner = s1;
  found.s = f1 == 0 ? s1 : Brent(f, s1, f1, s2, f2, tol, st, found.partner);
  found.bracketed = true;
  if (st != kOk) return st;
  found.residual = f(found.s, st);
  return st;
}

// ---------------------------------------------------------------------------
// Splits at a given vapour fraction. Where a search over T or ln P ends on a
// jump of the vapour fraction or the enthalpy, no T-P flash holds the answer:
// a pure component or a heterogeneous mixture boils at one temperature, where
// the phases on either side coexist; and where one liquid stands for two that
// would split, its vapour-liquid states fold back in T, so that the T-P flash
// leaps across the fold. There the split at the given vapour fraction is
// solved directly, by Newton's method on
//   ln K_i = ln gamma_i(x1) + ln (Psat_i / P),
//   ln E_i = ln gamma_i(x1) - ln gamma_i(x2)  (free water: ln E_w = ln gamma_w(x1)),
// and the balances of the liquids present: with both, sum z (K - 1) / t = 0 and
// sum z (E - 1) / t = 0 for the second liquid's fraction; with the first
// alone, the former; with the second alone (its fraction 1 - vf), sum y = 1
// or sum x2 = 1.
// The unknowns are K, E, the second liquid's fraction and T (or ln P); the
// split is followed in the vapour fraction from the state beside the jump to
// the one asked for, a liquid leaving where its fraction would turn negative
// and joining where its incipient amount exceeds one.
Liquids FormOf(const Mixture& m, Phases phases) {
  if (phases == Phases::kVaporLiquid || !m.NonIdealLiquid()) return Liquids::kOne;
  if (phases == Phases::kVaporLiquidLiquid) return Liquids::kTwo;
  return m.WaterIndex() >= 0 ? Liquids::kFreeWater : Liquids::kOne;
}

class FractionSplit {
 public:
  // The free variable is T (K) at the pressure `fixed`, or ln P at the
  // temperature `fixed` (K).
  FractionSplit(const Mixture& m, Liquids liquids, const Vec& z, bool temperatureFree, double fixed)
      : m_(m),
        liquids_(liquids),
        z_(z),
        temperatureFree_(temperatureFree),
        fixed_(fixed),
        n_(m.Size()),
        ne_(liquids == Liquids::kTwo ? m.Size() : liquids == Liquids::kFreeWater ? 1 : 0) {}

  // The unknowns at the flash result r of this form, with the liquids that r
  // holds (the first one where it holds none).
  Vec Start(const FlashResult& r) {
    const double tk = r.t + kCtoK;
    const bool swap = liquids_ == Liquids::kTwo && r.lf1 <= 0 && r.lf2 > 0;
    const Vec& x1 = swap ? r.x2 : r.x1;
    const Vec& x2 = swap ? r.x1 : r.x2;
    Vec u(n_ + ne_ + 2, 0.0), lng1(n_), lng2(n_);
    detail::LnGamma(m_, tk, x1.data(), lng1.data());
    for (int i = 0; i < n_; ++i) u[i] = lng1[i] + detail::LnPsat(m_.Component(i), tk) - std::log(r.p);
    if (liquids_ == Liquids::kTwo) {
      detail::LnGamma(m_, tk, x2.data(), lng2.data());
      for (int i = 0; i < n_; ++i) u[n_ + i] = lng1[i] - lng2[i];
    }
    if (liquids_ == Liquids::kFreeWater) u[n_] = lng1[m_.WaterIndex()];
    // A fraction within rounding of zero is an absent liquid.
    constexpr double kAbsent = 1e-14;
    const double b1 = swap ? r.lf2 : r.lf1, b2 = swap ? r.lf1 : r.lf2;
    second_ = liquids_ != Liquids::kOne && b2 > kAbsent;
    first_ = b1 > kAbsent || !second_;
    u[B2()] = second_ ? b2 : 0.0;
    u.back() = temperatureFree_ ? tk : std::log(r.p);
    return u;
  }

  // Follows the unknowns u from the vapour fraction `from` to `to` in steps
  // that halve where Newton's method does not settle.
  Status Follow(Vec& u, double from, double to) {
    double v = from, step = to - from;
    for (int it = 0; it < 200; ++it) {
      const double next = std::fabs(to - v) <= std::fabs(step) ? to : v + step;
      Vec trial = u;
      const bool first = first_, second = second_;
      if (Solve(trial, next) == kOk) {
        u = std::move(trial);
        v = next;
        if (v == to) return kOk;
        step *= 2;
      } else {
        first_ = first;
        second_ = second;
        step *= 0.5;
        if (std::fabs(step) < 1e-9) break;
      }
    }
    return kNotConverged;
  }

  // The split at the vapour fraction vf from the unknowns u, without
  // following: for a state already within the searches' tolerance of it.
  Status SolveAt(Vec& u, double vf) { return Solve(u, vf); }

  // The flash result of the unknowns u at the vapour fraction vf.
  Status Result(const Vec& u, double vf, Phases phases, FlashResult& out) const {
    Equilibrium q;
    Vec r;
    if (!Residuals(u, vf, r, &q)) return kNotConverged;
    Compose(z_, q);
    if (liquids_ == Liquids::kTwo && !second_) q.x2 = q.x1;
    return Report(m_, phases, Temperature(u), temperatureFree_ ? fixed_ : std::exp(u.back()), q, out);
  }

 private:
  int B2() const { return n_ + ne_; }
  bool Both() const { return first_ && second_; }
  double Temperature(const Vec& u) const { return temperatureFree_ ? u.back() : fixed_; }
  double LnPressure(const Vec& u) const { return temperatureFree_ ? std::log(fixed_) : u.back(); }
  double SecondFraction(const Vec& u, double vf) const { return !second_ ? 0.0 : first_ ? u[B2()] : 1 - vf; }

  // The residuals at u (the last one zero unless both liquids are present),
  // and when asked the split they describe. False where T or P leave their
  // range or a component present would have no first liquid.
  bool Residuals(const Vec& u, double vf, Vec& r, Equilibrium* split = nullptr) const {
    const double tk = Temperature(u), lnp = LnPressure(u);
    if (!(tk >= kTkMin && tk <= kTkMax && lnp >= kLnPMin && lnp <= kLnPMax)) return false;
    Equilibrium q;
    q.lnkp.resize(n_);
    q.k.resize(n_);
    q.e.assign(n_, liquids_ == Liquids::kFreeWater ? 0.0 : 1.0);
    for (int i = 0; i < n_; ++i) {
      q.lnkp[i] = detail::LnPsat(m_.Component(i), tk) - lnp;
      q.k[i] = std::exp(u[i]);
      if (liquids_ == Liquids::kTwo) q.e[i] = std::exp(u[n_ + i]);
    }
    if (liquids_ == Liquids::kFreeWater) q.e[m_.WaterIndex()] = std::exp(u[n_]);
    q.s = {vf, SecondFraction(u, vf)};
    Vec t(n_), lng1(n_), lng2(n_);
    q.x1.assign(n_, 0.0);
    for (int i = 0; i < n_; ++i) {
      t[i] = 1 + vf * (q.k[i] - 1) + q.s.b2 * (q.e[i] - 1);
      if (z_[i] <= 0) continue;
      if (!(t[i] > 0)) return false;
      q.x1[i] = z_[i] / t[i];
    }
    if (!detail::LnGamma(m_, tk, q.x1.data(), lng1.data())) return false;
    r.assign(n_ + ne_ + 2, 0.0);
    for (int i = 0; i < n_; ++i) r[i] = u[i] - lng1[i] - q.lnkp[i];
    if (liquids_ == Liquids::kTwo) {
      q.x2.resize(n_);
      for (int i = 0; i < n_; ++i) q.x2[i] = q.e[i] * q.x1[i];
      detail::LnGamma(m_, tk, q.x2.data(), lng2.data());
      for (int i = 0; i < n_; ++i) r[n_ + i] = u[n_ + i] - lng1[i] + lng2[i];
    }
    if (liquids_ == Liquids::kFreeWater) r[n_] = u[n_] - lng1[m_.WaterIndex()];
    // With the second liquid alone, vf sum y + (1 - vf) sum x2 = 1 makes
    // sum y = 1 and sum x2 = 1 one condition; the one taken is the one that
    // does not vanish at vf = 1 (a dew point) or at vf = 0.
    const bool dew = vf >= 0.5;
    if (!first_) r[B2()] = -1;
    for (int i = 0; i < n_; ++i) {
      if (z_[i] <= 0) continue;
      r[B2()] += z_[i] * (first_ ? q.k[i] - 1 : dew ? q.e[i] : q.k[i]) / t[i];
      if (Both()) r[B2() + 1] += z_[i] * (q.e[i] - 1) / t[i];
    }
    if (!detail::FiniteVector(r.data(), static_cast<int>(r.size()))) return false;
    if (split) *split = std::move(q);
    return true;
  }

  // Newton's method at the vapour fraction vf, its Jacobian by differences.
  // Where the solution has a liquid's fraction below zero, or an absent free
  // water or first liquid above saturation, that liquid leaves or joins and
  // the split is solved again.
  Status Solve(Vec& u, double vf, int changes = 0) {
    const Vec start = u;
    const Status st = Newton(u, vf);
    if (st != kOk || liquids_ == Liquids::kOne) return st;
    const double b2 = SecondFraction(u, vf);
    constexpr double kRounding = 1e-9;
    bool changed = false, secondJoined = false;
    if (Both() && b2 < -kRounding) {
      second_ = false;
      changed = true;
    } else if (Both() && b2 > 1 - vf + kRounding) {
      first_ = false;
      changed = true;
    } else if (first_ && !second_ && liquids_ == Liquids::kTwo) {
      // A lone liquid that would split takes on the second liquid.
      if (TakeSecondLiquid(u, vf)) {
        u[B2()] = 1e-6;
        second_ = true;
        changed = secondJoined = true;
      }
    } else if (!first_ || (!second_ && liquids_ == Liquids::kFreeWater)) {
      Equilibrium q;
      Vec r;
      Residuals(u, vf, r, &q);
      const int w = m_.WaterIndex();
      double incipient = 0;
      if (!first_)
        for (double x : q.x1) incipient += x;
      else
        incipient = q.e[w] * q.x1[w];
      if (incipient > 1 + kRounding) {
        u[B2()] = first_ ? 1e-6 : 1 - vf - 1e-6;
        first_ = second_ = true;
        changed = true;
      }
    }
    if (!changed) return kOk;
    if (changes >= 4) return kNotConverged;
    // Without the liquid that joins, Newton's method may have wandered far
    // from the start to a split that exists only as long as that liquid is
    // missing; the split with it lies nearer the start, so it is sought from
    // there first.
    Vec fromStart = start;
    fromStart[B2()] = u[B2()];
    if (secondJoined && !TakeSecondLiquid(fromStart, vf))
      for (int i = 0; i < n_; ++i) fromStart[n_ + i] = u[n_ + i];
    for (Vec* v : {&fromStart, &u}) {
      if (first_ && second_ && (*v)[B2()] <= 0) (*v)[B2()] = 1e-6;
      const bool first = first_, second = second_;
      Vec trial = *v;
      if (Solve(trial, vf, changes + 1) == kOk) {
        u = std::move(trial);
        return kOk;
      }
      first_ = first;
      second_ = second;
    }
    return kNotConverged;
  }

  // Where the first liquid of the split u at vf, taken alone, would split:
  // true with the ratios of u set to those of the liquid it would shed.
  bool TakeSecondLiquid(Vec& u, double vf) {
    const bool second = second_;
    second_ = false;
    Equilibrium q;
    Vec r, trial;
    const bool splits = Residuals(u, vf, r, &q) && LiquidSplits(m_, Temperature(u), q.x1, trial);
    second_ = second;
    if (!splits) return false;
    for (int i = 0; i < n_; ++i) u[n_ + i] = z_[i] > 0 ? std::log(std::max(trial[i], 1e-300) / q.x1[i]) : 0.0;
    return true;
  }

  Status Newton(Vec& u, double vf) {
    // The unknowns and equations in play: the second liquid's fraction and
    // balance only while both liquids are present.
    const int last = static_cast<int>(u.size()) - 1;
    std::vector<int> cols, rows;
    for (int j = 0; j <= last; ++j) {
      if (j != B2() || Both()) cols.push_back(j);
      if (j != last || Both()) rows.push_back(j);
    }
    const int na = static_cast<int>(cols.size());
    Vec r, rt, jac(na * na), d(na);
    auto merit = [&](const Vec& res) {
      double s = 0;
      for (int row : rows) s += res[row] * res[row];
      return s;
    };
    for (int it = 0; it < 60; ++it) {
      if (!Residuals(u, vf, r)) return kNotConverged;
      double largest = 0;
      for (int row : rows) largest = std::max(largest, std::fabs(r[row]));
      if (largest < kTolResiduals) return kOk;
      for (int c = 0; c < na; ++c) {
        Vec v = u;
        const double h = 1e-7 * std::max(1.0, std::fabs(u[cols[c]]));
        v[cols[c]] += h;
        double sign = 1;
        if (!Residuals(v, vf, rt)) {
          v[cols[c]] -= 2 * h;
          sign = -1;
          if (!Residuals(v, vf, rt)) return kNotConverged;
        }
        for (int k = 0; k < na; ++k) jac[k * na + c] = sign * (rt[rows[k]] - r[rows[k]]) / h;
      }
      for (int k = 0; k < na; ++k) d[k] = -r[rows[k]];
      if (!SolveLinear(jac, d, na)) return kNotConverged;
      // Steps of at most 20 K in T, a factor e^2 in P or any ratio, and 0.5
      // in the second liquid's fraction.
      double lambda = 1;
      for (int c = 0; c < na; ++c) {
        const double cap = cols[c] == last && temperatureFree_ ? 20.0 : cols[c] == B2() ? 0.5 : 2.0;
        if (std::fabs(d[c]) * lambda > cap) lambda = cap / std::fabs(d[c]);
      }
      const double m0 = merit(r);
      bool moved = false;
      for (; lambda > 1e-8 && !moved; lambda *= 0.5) {
        Vec v = u;
        for (int c = 0; c < na; ++c) v[cols[c]] += lambda * d[c];
        if (Residuals(v, vf, rt) && merit(rt) < (1 - 1e-4 * lambda) * m0) {
          u = std::move(v);
          moved = true;
        }
      }
      if (!moved) return kNotConverged;
    }
    return kNotConverged;
  }

  static constexpr double kTolResiduals = 1e-12;
  const Mixture& m_;
  Liquids liquids_;
  const Vec& z_;
  bool temperatureFree_;
  double fixed_;
  int n_, ne_;
  bool first_ = true, second_ = false;  // the liquids present
};

// The split at the vapour fraction vf where a search over T (at the pressure
// `fixed`) or over ln P (at the temperature `fixed`) ended on a jump between
// the flash results a and b at the ends of its last bracket: followed from
// the one nearer in vapour fraction, else from the other.
Status FractionAcrossJump(const Mixture& m, Phases phases, const Vec& z, bool temperatureFree, double fixed,
                          const FlashResult& a, const FlashResult& b, double vf, FlashResult& out) {
  FractionSplit split(m, FormOf(m, phases), z, temperatureFree, fixed);
  const FlashResult* sides[] = {&a, &b};
  if (std::fabs(b.vf - vf) < std::fabs(a.vf - vf)) std::swap(sides[0], sides[1]);
  for (const FlashResult* side : sides) {
    Vec u = split.Start(*side);
    if (split.Follow(u, side->vf, vf) == kOk && split.Result(u, vf, phases, out) == kOk) return kOk;
  }
  return kNotConverged;
}

// The flash results at the two ends of a search's last bracket, where it ended
// on a jump or on a flash that failed inside the bracket; else the search's
// status.
template <class F>
Status BracketEnds(const F& f, Status st, const Root& root, FlashResult& a, FlashResult& b) {
  if (st != kOk && !root.bracketed) return st;
  double value = 0;
  if (f(root.s, a, value) != kOk || f(root.partner, b, value) != kOk) return kNotConverged;
  return kOk;
}

// The search's flash result r, within its tolerance of the vapour fraction vf,
// taken onto vf itself, so that a bubble point has no vapour and a dew point no
// liquid. r stays where the split at vf lies further off than a rounding of
// the search would move it.
void PolishFraction(const Mixture& m, Phases phases, const Vec& z, bool temperatureFree, double fixed, double vf,
                    FlashResult& r) {
  FractionSplit split(m, FormOf(m, phases), z, temperatureFree, fixed);
  Vec u = split.Start(r);
  FlashResult exact;
  if (split.SolveAt(u, vf) != kOk || split.Result(u, vf, phases, exact) != kOk) return;
  double moved = std::max(std::fabs(exact.t - r.t), std::fabs(std::log(exact.p / r.p)));
  for (const auto& [a, b] : {std::pair{&exact.y, &r.y}, {&exact.x1, &r.x1}, {&exact.x2, &r.x2}})
    for (size_t i = 0; i < z.size(); ++i) moved = std::max(moved, std::fabs((*a)[i] - (*b)[i]));
  const double fractions[] = {exact.vf - r.vf, exact.lf1 - r.lf1, exact.lf2 - r.lf2};
  for (double d : fractions) moved = std::max(moved, std::fabs(d));
  if (moved < 1e-6) r = std::move(exact);
}

// The state of enthalpy h at the pressure p where the search over T ended on a
// jump between the flash results a and b: the vapour fraction between theirs
// whose split, as above, has that enthalpy.
Status EnthalpyAcrossJump(const Mixture& m, Phases phases, const Vec& z, double p, const FlashResult& a,
                          const FlashResult& b, double h, FlashResult& out) {
  const FlashResult& lower = a.h < b.h ? a : b;
  const FlashResult& upper = a.h < b.h ? b : a;
  if (lower.vf == upper.vf) return kNotConverged;
  FlashResult r;
  auto f = [&](double vf, Status& st) {
    st = FractionAcrossJump(m, phases, z, true, p, lower, upper, vf, r);
    return r.h - h;
  };
  Status st = kOk;
  const double f0 = f(lower.vf, st);
  if (st != kOk) return st;
  const double f1 = f(upper.vf, st);
  if (st != kOk) return st;
  if ((f0 > 0) == (f1 > 0)) return kNotConverged;
  double partner = 0;
  const double vf = Brent(f, lower.vf, f0, upper.vf, f1, 1e-14, st, partner);
  if (st != kOk) return st;
  if (std::fabs(f(vf, st)) > 1e-9 * std::max(1.0, std::fabs(h)) || st != kOk) return kNotConverged;
  out = r;
  return kOk;
}

// The temperature (K) where the mixture's ideal bubble pressure is p: a start
// for the temperature searches.
double IdealBoilingPoint(const Mixture& m, double p, const Vec& z) {
  double lo = kTkMin, hi = kTkMax;
  for (int it = 0; it < 60; ++it) {
    const double tk = 0.5 * (lo + hi);
    double s = 0;
    for (int i = 0; i < m.Size(); ++i) s += z[i] * std::exp(detail::LnPsat(m.Component(i), tk));
    (s > p ? hi : lo) = tk;
  }
  return 0.5 * (lo + hi);
}

}  // namespace

Phases ThreePhaseForm(std::string_view rigor) {
  constexpr std::string_view kDecant = "DECANT";
  if (rigor.size() != kDecant.size()) return Phases::kVaporLiquidLiquid;
  for (size_t i = 0; i < rigor.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(rigor[i])) != kDecant[i]) return Phases::kVaporLiquidLiquid;
  return Phases::kVaporLiquidFreeWater;
}

Status OrderLiquids(const Mixture& m, LiquidOrder order, std::span<const int> keyComponents, FlashResult& r) {
  const int n = m.Size();
  if (static_cast<int>(r.x1.size()) != n || static_cast<int>(r.x2.size()) != n) return kBadInput;
  bool swap = false;
  if (order == LiquidOrder::kDensity) {
    swap = MassDensity(m, r.t, r.x1) > MassDensity(m, r.t, r.x2);
  } else {
    double k1 = 0, k2 = 0;
    for (int k : keyComponents) {
      if (k < 0 || k >= n) return kBadInput;
      k1 += r.x1[k];
      k2 += r.x2[k];
    }
    swap = k1 > k2;
  }
  if (swap) SwapLiquids(r);
  return kOk;
}

Status Flash(const Mixture& m, Phases phases, FlashSpec spec, double first, double second, const double* zin,
             FlashResult& out) {
  const int n = m.Size();
  if (n == 0) return kNoComponents;
  if (!zin || !detail::FiniteVector(zin, n) || !std::isfinite(first) || !std::isfinite(second)) return kBadInput;
  Vec z(zin, zin + n);
  for (double& zi : z) zi = std::max(0.0, zi);
  double sum = 0;
  for (double zi : z) sum += zi;
  if (!(sum > 0)) return kBadInput;
  Normalise(z);

  const bool temperatureGiven = spec == FlashSpec::kTP || spec == FlashSpec::kTV;
  if (temperatureGiven && !detail::ValidTemperature(first)) return kBadInput;
  const double pressure = spec == FlashSpec::kTP ? second : first;
  if (spec != FlashSpec::kTV && !detail::ValidPressure(pressure)) return kBadInput;
  const bool vfGiven = spec == FlashSpec::kPV || spec == FlashSpec::kTV;
  if (vfGiven && !(second >= 0 && second <= 1)) return kBadInput;
  // A feed of non-condensables alone never forms a liquid: it has no bubble
  // or dew point, nor any vapour fraction but one.
  bool condensable = false;
  for (int i = 0; i < n; ++i) condensable = condensable || (z[i] > 0 && !m.Component(i).noncondensable);
  if (vfGiven && !condensable) return kNoSolution;

  double extent = 0;
  Root root;
  switch (spec) {
    case FlashSpec::kTP:
      return FlashAt(m, phases, first + kCtoK, second, z, out, extent);
    case FlashSpec::kPH: {
      const double p = first, h = second;
      auto f = [&](double tk, FlashResult& r, double& value) {
        const Status st = FlashAt(m, phases, tk, p, z, r, extent);
        value = r.h - h;
        return st;
      };
      const Status st = SolveIncreasing(f, IdealBoilingPoint(m, p, z), 10.0, kTkMin, kTkMax, 1e-10, out, root);
      if (st == kOk && std::fabs(root.residual) <= 1e-9 * std::max(1.0, std::fabs(h))) return kOk;
      FlashResult a, b;
      const Status ends = BracketEnds(f, st, root, a, b);
      return ends == kOk ? EnthalpyAcrossJump(m, phases, z, p, a, b, h, out) : ends;
    }
    case FlashSpec::kPV: {
      const double p = first, vf = second;
      auto f = [&](double tk, FlashResult& r, double& value) {
        const Status st = FlashAt(m, phases, tk, p, z, r, extent);
        value = extent - vf;
        return st;
      };
      const Status st = SolveIncreasing(f, IdealBoilingPoint(m, p, z), 10.0, kTkMin, kTkMax, 1e-10, out, root);
      if (st == kOk && std::fabs(root.residual) <= 1e-8) {
        if (root.residual != 0) PolishFraction(m, phases, z, true, p, vf, out);
        return kOk;
      }
      FlashResult a, b;
      const Status ends = BracketEnds(f, st, root, a, b);
      return ends == kOk ? FractionAcrossJump(m, phases, z, true, p, a, b, vf, out) : ends;
    }
    case FlashSpec::kTV: {
      const double tk = first + kCtoK, vf = second;
      auto f = [&](double lnp, FlashResult& r, double& value) {
        const Status st = FlashAt(m, phases, tk, std::exp(lnp), z, r, extent);
        value = vf - extent;
        return st;
      };
      double bubble = 0;
      for (int i = 0; i < n; ++i) bubble += z[i] * std::exp(detail::LnPsat(m.Component(i), tk));
      const double start = std::log(std::max(bubble, 1e-10));
      const Status st = SolveIncreasing(f, start, 0.5, kLnPMin, kLnPMax, 1e-13, out, root);
      if (st == kOk && std::fabs(root.residual) <= 1e-8) {
        if (root.residual != 0) PolishFraction(m, phases, z, false, tk, vf, out);
        return kOk;
      }
      FlashResult a, b;
      const Status ends = BracketEnds(f, st, root, a, b);
      return ends == kOk ? FractionAcrossJump(m, phases, z, false, tk, a, b, vf, out) : ends;
    }
  }
  return kBadInput;
}

}  // namespace propcore
