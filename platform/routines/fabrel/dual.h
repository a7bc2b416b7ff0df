// Forward-mode derivatives for the routines that return their own: a value
// with its partial derivatives with respect to the routine's inputs.
#pragma once

#include <cmath>

namespace fabrel {

constexpr int kMaxInputs = 9;

struct Dual {
  double v = 0.0;
  double d[kMaxInputs] = {};

  Dual() = default;
  Dual(double value) : v(value) {}  // NOLINT: constants enter formulas as they are
  static Dual Input(double value, int k) {
    Dual x(value);
    x.d[k] = 1.0;
    return x;
  }
};

// f(x) with f'(x) = slope, by the chain rule.
inline Dual Chain(const Dual& x, double value, double slope) {
  Dual r(value);
  for (int k = 0; k < kMaxInputs; ++k) r.d[k] = slope * x.d[k];
  return r;
}

inline Dual operator+(const Dual& a, const Dual& b) {
  Dual r(a.v + b.v);
  for (int k = 0; k < kMaxInputs; ++k) r.d[k] = a.d[k] + b.d[k];
  return r;
}
inline Dual operator-(const Dual& a, const Dual& b) {
  Dual r(a.v - b.v);
  for (int k = 0; k < kMaxInputs; ++k) r.d[k] = a.d[k] - b.d[k];
  return r;
}
inline Dual operator-(const Dual& a) { return Chain(a, -a.v, -1.0); }
inline Dual operator*(const Dual& a, const Dual& b) {
  Dual r(a.v * b.v);
  for (int k = 0; k < kMaxInputs; ++k) r.d[k] = a.d[k] * b.v + a.v * b.d[k];
  return r;
}
inline Dual operator/(const Dual& a, const Dual& b) {
  Dual r(a.v / b.v);
  for (int k = 0; k < kMaxInputs; ++k) r.d[k] = (a.d[k] * b.v - a.v * b.d[k]) / (b.v * b.v);
  return r;
}

inline Dual sin(const Dual& x) { return Chain(x, std::sin(x.v), std::cos(x.v)); }
inline Dual cos(const Dual& x) { return Chain(x, std::cos(x.v), -std::sin(x.v)); }
inline Dual sqrt(const Dual& x) { return Chain(x, std::sqrt(x.v), 0.5 / std::sqrt(x.v)); }
inline Dual log(const Dual& x) { return Chain(x, std::log(x.v), 1.0 / x.v); }
inline Dual exp(const Dual& x) { return Chain(x, std::exp(x.v), std::exp(x.v)); }
// Arccosine of an argument strictly inside (-1, 1).
inline Dual acos(const Dual& x) { return Chain(x, std::acos(x.v), -1.0 / std::sqrt(1.0 - x.v * x.v)); }
inline Dual abs(const Dual& x) { return x.v < 0 ? -x : x; }

// The smooth step: 0 for t <= 0, 1 for t >= 1, 3t^2 - 2t^3 between (its slope
// is continuous at both ends).
inline Dual Step(const Dual& t) {
  if (t.v <= 0.0) return Dual(0.0);
  if (t.v >= 1.0) return Dual(1.0);
  return Chain(t, t.v * t.v * (3.0 - 2.0 * t.v), 6.0 * t.v * (1.0 - t.v));
}

}  // namespace fabrel
