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
// not settle there, the edge that holds the minimum, else the best point seen.
Split SolveSplit(const Vec& z, const Vec& a, const Vec& e, Split start, bool twoLiquids) {
  if (!twoLiquids) return {LineMinimum(z, a, e, {0, 0}, 1, 0), 0};
  constexpr double kInside = 1e-6;
  Split p = start;
  if (p.bv < kInside || p.b2 < kInside || p.bv + p.b2 > 1 - kInside) p = {1.0 / 3, 1.0 / 3};
  Vec t;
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
    if (std::max(std::fabs(gv), std::fabs(g2)) < 1e-13) return p;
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

// Successive substitution on K and E, accelerated every fifth step by the
// dominant eigenvalue of the last two changes.
Status Converge(const Mixture& m, double tk, const Vec& z, Liquids liquids, Equilibrium& q) {
  const int n = m.Size();
  const int water = m.WaterIndex();
  Vec previous;
  for (int it = 0; it < kMaxSubstitutions; ++it) {
    Vec a(n), e(n);
    for (int i = 0; i < n; ++i) {
      a[i] = q.k[i] - 1;
      e[i] = q.e[i] - 1;
    }
    q.s = SolveSplit(z, a, e, q.s, liquids != Liquids::kOne);
    Compose(z, q);
    const Vec before = Iterated(q, liquids, water);
    UpdateRatios(m, tk, liquids, q);
    Vec u = Iterated(q, liquids, water);
    Vec change(u.size());
    double largest = 0;
    for (size_t i = 0; i < u.size(); ++i) {
      change[i] = u[i] - before[i];
      largest = std::max(largest, std::fabs(change[i]));
    }
    if (!std::isfinite(largest)) return kNotConverged;
    if (largest < kTolRatios) {
      Compose(z, q);
      return kOk;
    }
    if (it % 5 == 4 && previous.size() == change.size()) {
      const double lambda = Dot(change, previous) / Dot(previous, previous);
      if (lambda > 0 && lambda < 0.95) {
        for (size_t i = 0; i < u.size(); ++i) u[i] += change[i] * lambda / (1 - lambda);
        SetIterated(u, liquids, water, q);
      }
    }
    previous = change;
  }
  return kNotConverged;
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
// composition when x would split.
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
    if (distance > 1e-4 && tm < best) {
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

// A T-P flash with its extent; out changes only when the flash succeeds.
Status FlashAt(const Mixture& m, Phases phases, double tk, double p, const Vec& z, FlashResult& out, double& extent) {
  Equilibrium q;
  const Status st = SplitAt(m, phases, tk, p, z, q, extent);
  if (st != kOk) return st;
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
  if (!FiniteResult(r) || !std::isfinite(extent)) return kNotConverged;
  out = std::move(r);
  return kOk;
}

// Brent's root of f between a and b where f changes sign. f reports a failed
// evaluation through its status argument, which ends the search.
template <class F>
double Brent(const F& f, double a, double fa, double b, double fb, double tol, Status& st) {
  double c = a, fc = fa, d = b - a, e = d;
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
    if (st != kOk) return b;
  }
  return b;
}

// The root of an increasing f(s) on [lo, hi]: brackets it by steps doubling
// from s0, then Brent. out is the flash at the root.
template <class F>
Status SolveIncreasing(const F& evaluate, double s0, double step, double lo, double hi, double tol, FlashResult& out,
                       double& residual) {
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
  const double root = f1 == 0 ? s1 : Brent(f, s1, f1, s2, f2, tol, st);
  if (st != kOk) return st;
  residual = f(root, st);
  return st;
}

// Phase fractions that give the vapour fraction vf with the liquids in their
// current proportion: used where the search ends on a jump (a pure component
// boils at one temperature), so the lever rule sets the fractions.
void ImposeVaporFraction(FlashResult& r, double vf) {
  const double liquid = r.lf1 + r.lf2;
  if (liquid > 0) {
    r.lf1 *= (1 - vf) / liquid;
    r.lf2 *= (1 - vf) / liquid;
  } else {
    r.lf1 = 1 - vf;
    r.lf2 = 0;
  }
  r.vf = vf;
  Total(r);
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

  double extent = 0, residual = 0;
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
      const Status st = SolveIncreasing(f, IdealBoilingPoint(m, p, z), 10.0, kTkMin, kTkMax, 1e-10, out, residual);
      if (st != kOk) return st;
      if (std::fabs(residual) > 1e-9 * std::max(1.0, std::fabs(h))) {
        const double liquid = out.lf1 + out.lf2;
        const double hl = liquid > 0 ? (out.lf1 * out.hl1 + out.lf2 * out.hl2) / liquid : out.hl1;
        ImposeVaporFraction(out, std::clamp((h - hl) / (out.hv - hl), 0.0, 1.0));
      }
      return kOk;
    }
    case FlashSpec::kPV: {
      const double p = first, vf = second;
      auto f = [&](double tk, FlashResult& r, double& value) {
        const Status st = FlashAt(m, phases, tk, p, z, r, extent);
        value = extent - vf;
        return st;
      };
      const Status st = SolveIncreasing(f, IdealBoilingPoint(m, p, z), 10.0, kTkMin, kTkMax, 1e-10, out, residual);
      if (st != kOk) return st;
      if (std::fabs(residual) > 1e-8) ImposeVaporFraction(out, vf);
      return kOk;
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
      const Status st = SolveIncreasing(f, start, 0.5, kLnPMin, kLnPMax, 1e-13, out, residual);
      if (st != kOk) return st;
      if (std::fabs(residual) > 1e-8) ImposeVaporFraction(out, vf);
      return kOk;
    }
  }
  return kBadInput;
}

}  // namespace propcore
