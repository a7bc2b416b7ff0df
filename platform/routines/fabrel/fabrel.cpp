// The fabrel stand-in: column utilities, duty limits and ramps, draw limits,
// the log-mean temperature difference, a guarded power, the solution mode and
// the volumes and wetted areas of vessels.
//
// Every routine runs under Fortran conventions on both entries
// (common/routine_call.h). The routines read their inputs and never write
// them; they write their outputs, set the failure flag (0 on success) and, on
// a derivative call (type 4), the derivatives of every output with respect to
// every input value, output by output. A failing routine leaves no value that
// is not finite.
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>

#include "dual.h"
#include "platform/routines/common/routine_call.h"

namespace fabrel {
namespace {

using routines::Arg;
using routines::SameText;

constexpr double kPi = 3.14159265358979323846;

enum Fail : int64_t {
  kOk = 0,
  kBadInput = 1,      // a value outside the routine's domain
  kBadOption = 2,     // an option text the routine does not know
  kBadSteps = 3,      // Simpson steps not even, or out of range
  kNotFinite = 4,     // the result would not be finite
  kBadArguments = 90  // counts, lists or positions that do not match the routine
};

double g_solutionMode = 0.0;

// Input values of a routine: reals seeded for their derivatives, and the
// texts and integers of the other arguments.
struct Inputs {
  Dual x[kMaxInputs];
  std::string s[kMaxInputs];
  int64_t i[kMaxInputs] = {};
};

// The routine's own work: inputs to outputs; returns the failure flag.
template <int nOut>
using Body = int64_t (*)(const Inputs& in, Dual (&out)[nOut]);

// One call on either entry: checks it against the input signature (every
// output a real scalar), reads the inputs by type, runs the body, and writes
// the outputs and, on a derivative call, derivs[o * nIn + k] = d out_o / d in_k.
template <int nOut>
int64_t Run(const routines::Entry& e, std::span<const Arg> sig, Body<nOut> body) {
  static constexpr std::array<Arg, nOut> kOuts = [] {
    std::array<Arg, nOut> outs{};
    outs.fill(routines::kReal);
    return outs;
  }();
  const routines::RoutineCall call(sig, kOuts, e, routines::kFortranBase);
  if (!call.Valid(routines::Counts::kRequired)) return kBadArguments;
  const int nIn = static_cast<int>(sig.size());
  Inputs in;
  for (int k = 0; k < nIn; ++k) {
    // Every real input enters its routine's result: one that is not a
    // number or infinite has no result (a guard such as max(x, small) would
    // otherwise pass it on as a finite value).
    if (sig[static_cast<size_t>(k)].type == 4 && !std::isfinite(call.Real(k))) return kBadInput;
    if (sig[static_cast<size_t>(k)].type == 4) in.x[k] = Dual::Input(call.Real(k), k);
    if (sig[static_cast<size_t>(k)].type == 2) in.i[k] = call.Int(k);
    if (sig[static_cast<size_t>(k)].type == 5) in.s[k] = call.Str(k);
  }
  Dual out[nOut];
  int64_t ifail = body(in, out);
  if (ifail != kOk) return ifail;
  routines::Results r(call, true);
  for (int o = 0; o < nOut; ++o) {
    r.values[static_cast<size_t>(o)] = out[o].v;
    for (int k = 0; k < nIn; ++k) r.D(static_cast<size_t>(o), static_cast<size_t>(k)) = out[o].d[k];
  }
  return r.Write(e.Derivatives(), kNotFinite);
}

// The entry body of the routine with input signature Sig and body F.
template <const auto& Sig, auto F>
int64_t Routine(const routines::Entry& e) {
  static_assert(std::size(Sig) <= kMaxInputs, "more inputs than a Dual carries derivatives for");
  return Run(e, Sig, F);
}

// Vessel geometry ---------------------------------------------------------------------

// Area of the part of a circle of radius r that lies below a chord at height c
// above the centre.
double Segment(double r, double c) {
  if (c <= -r) return 0.0;
  if (c >= r) return kPi * r * r;
  return r * r * std::acos(-c / r) + c * std::sqrt(r * r - c * c);
}

// Angle of the arc of a circle of radius r that lies below height c above the centre.
double WettedArc(double r, double c) {
  if (c <= -r) return 0.0;
  if (c >= r) return 2.0 * kPi;
  return 2.0 * std::acos(-c / r);
}

// Simpson's rule with an even number of steps.
template <class F>
double Simpson(double a, double b, int64_t steps, F f) {
  double h = (b - a) / static_cast<double>(steps);
  double sum = f(a) + f(b);
  for (int64_t k = 1; k < steps; ++k) sum += (k % 2 ? 4.0 : 2.0) * f(a + static_cast<double>(k) * h);
  return sum * h / 3.0;
}

bool StepsValid(int64_t steps) { return steps >= 2 && steps <= 100000 && steps % 2 == 0; }

// A torispherical head of a vessel of diameter D: knuckle radius KD*D, dish
// radius FD*D, ALPHA the angle of the knuckle-dish interface from the axis.
// The knuckle is walked by its angle beta from the cylinder (0) to the
// interface (pi/2 - ALPHA), the dish by its polar angle gamma from the apex
// (0) to the interface (ALPHA). f(radius, axial length per angle, arc length
// per angle) is integrated over both.
template <class F>
double OverTorisphericalHead(double D, double KD, double FD, double alpha, int64_t steps, F f) {
  const double r = KD * D;
  const double c = 0.5 * D - r;
  const double Rs = FD * D;
  double knuckle = Simpson(0.0, 0.5 * kPi - alpha, steps,
                           [&](double b) { return f(c + r * std::cos(b), r * std::cos(b), r); });
  double dish =
      Simpson(0.0, alpha, steps, [&](double g) { return f(Rs * std::sin(g), Rs * std::sin(g), Rs); });
  return knuckle + dish;
}

// Liquid in one conical head (axis horizontal) of base radius R and height H,
// with the liquid surface at height c above the axis: (H/R) times the integral
// of the segment areas over the radii, in closed form.
double ConeHeadLiquid(double R, double H, double c) {
  if (R <= 0.0 || H <= 0.0) return 0.0;
  if (c <= -R) return 0.0;
  if (c >= R) return kPi * R * R * H / 3.0;
  double s = std::sqrt(R * R - c * c);
  double integral = R * R * R / 3.0 * std::acos(-c / R) + 2.0 * c / 3.0 * R * s;
  if (c != 0.0) integral -= c * c * c / 3.0 * std::log((R + s) / std::fabs(c));
  return H / R * integral;
}

// Heads of drums (the vessel types the level and volume routines know).
enum class Head { Flat, Elliptical, Hemispherical, Unknown };

Head HeadOf(const std::string& s) {
  if (SameText(s, "Flat")) return Head::Flat;
  if (SameText(s, "Elliptical")) return Head::Elliptical;
  if (SameText(s, "Hemispherical")) return Head::Hemispherical;
  return Head::Unknown;
}

// Depth of a head of a vertical vessel (2:1 elliptical, hemispherical, flat).
Dual HeadDepth(Head head, const Dual& D) {
  if (head == Head::Elliptical) return 0.25 * D;
  if (head == Head::Hemispherical) return 0.5 * D;
  return Dual(0.0);
}

// Liquid of depth y in one head of a vertical vessel, measured from its apex.
Dual HeadCap(Head head, const Dual& D, const Dual& y) {
  if (head == Head::Elliptical) return (4.0 / 3.0) * kPi * y * y * (0.75 * D - y);
  if (head == Head::Hemispherical) return (kPi / 3.0) * y * y * (1.5 * D - y);
  return Dual(0.0);
}

Dual HeadVolume(Head head, const Dual& D) {
  if (head == Head::Elliptical) return (kPi / 24.0) * D * D * D;
  if (head == Head::Hemispherical) return (kPi / 12.0) * D * D * D;
  return Dual(0.0);
}

// Liquid below level h in a horizontal drum: the cylinder's segment and the
// liquid in both heads together (for elliptical heads half of a sphere's).
Dual HorizontalLiquid(Head head, const Dual& h, const Dual& L, const Dual& D) {
  if (h.v <= 0.0) return Dual(0.0);
  if (h.v >= D.v) return 0.25 * kPi * D * D * L + 2.0 * HeadVolume(head, D);
  Dual theta = 2.0 * acos(1.0 - 2.0 * h / D);
  Dual v = 0.125 * L * D * D * (theta - sin(theta));
  if (head == Head::Elliptical) v = v + (kPi / 6.0) * h * h * (1.5 * D - h);
  if (head == Head::Hemispherical) v = v + (kPi / 3.0) * h * h * (1.5 * D - h);
  return v;
}

// Liquid below level h (from the lowest point) in a vertical drum. At level 0
// the volume takes its slope from above, where the liquid is: a flat bottom
// rises with the whole section, a curved head from its apex with none.
Dual VerticalLiquid(Head head, const Dual& h, const Dual& L, const Dual& D) {
  Dual depth = HeadDepth(head, D);
  Dual top = depth + L;
  Dual full = 0.25 * kPi * D * D * L + 2.0 * HeadVolume(head, D);
  if (h.v < 0.0) return Dual(0.0);
  if (h.v < depth.v) return HeadCap(head, D, h);
  if (h.v <= top.v) return HeadVolume(head, D) + 0.25 * kPi * D * D * (h - depth);
  if (h.v >= (top + depth).v) return full;
  return full - HeadCap(head, D, top + depth - h);
}

// The routines ------------------------------------------------------------------------

int64_t Copy(const Inputs& in, Dual (&out)[1]) {
  out[0] = in.x[0];
  return kOk;
}

// LF1 / LFAB; with no liquid at all (LFAB = 0) the share is 0.
int64_t Divide(const Inputs& in, Dual (&out)[1]) {
  out[0] = in.x[1].v == 0.0 ? Dual(0.0) : in.x[0] / in.x[1];
  return kOk;
}

// value * step(measure / minimum): the value in full at or above the minimum,
// ramped smoothly down to 0 as the measure falls to 0. No ramp without a
// positive minimum.
Dual Ramp(const Dual& value, const Dual& measure, const Dual& minimum) {
  if (minimum.v <= 0.0) return value;
  return value * Step(measure / minimum);
}

int64_t MinRamp(const Inputs& in, Dual (&out)[1]) {
  out[0] = Ramp(in.x[0], in.x[1], in.x[2]);
  return kOk;
}

// The minimum is the volume times the fraction, which arrives negated.
int64_t MinRampA(const Inputs& in, Dual (&out)[1]) {
  out[0] = Ramp(in.x[0], in.x[1], -in.x[2] * in.x[3]);
  return kOk;
}

// A heating duty (positive) falls to 0 over DELTA_T below T_MAX; a cooling
// duty (negative) falls to 0 over DELTA_T above T_MIN.
int64_t QSpec(const Inputs& in, Dual (&out)[1]) {
  const Dual &duty = in.x[0], &T = in.x[1], &tMin = in.x[2], &tMax = in.x[3], &dT = in.x[4];
  Dual factor;
  if (dT.v <= 0.0)
    factor = Dual(duty.v >= 0.0 ? (T.v < tMax.v ? 1.0 : 0.0) : (T.v > tMin.v ? 1.0 : 0.0));
  else if (duty.v >= 0.0)
    factor = 1.0 - Step((T - (tMax - dT)) / dT);
  else
    factor = Step((T - tMin) / dT);
  out[0] = duty * factor;
  return kOk;
}

// (dT1 - dT2) / ln(dT1 / dT2) with the ends paired by the flow direction, each
// end taken as medium minus process: the result has the sign of the heat the
// process takes up (negative where the medium cools it). Equal ends give their
// common value (by the series of the quotient); ends of opposite sign, or an
// end of 0, give 0, the limit as an end difference vanishes.
int64_t Lmtd(const Inputs& in, Dual (&out)[1]) {
  const Dual &pIn = in.x[0], &mIn = in.x[1], &pOut = in.x[2], &mOut = in.x[3];
  Dual d1, d2;
  if (SameText(in.s[4], "Countercurrent")) {
    d1 = mOut - pIn;
    d2 = mIn - pOut;
  } else if (SameText(in.s[4], "Cocurrent")) {
    d1 = mIn - pIn;
    d2 = mOut - pOut;
  } else {
    return kBadOption;
  }
  if (d1.v * d2.v <= 0.0) {
    out[0] = Dual(0.0);
    return kOk;
  }
  Dual u = d1 / d2 - 1.0;
  if (std::fabs(u.v) < 1e-4)
    out[0] = d2 * (1.0 + 0.5 * u - u * u / 12.0);
  else
    out[0] = (d1 - d2) / log(d1 / d2);
  return kOk;
}

int64_t LevelVolume(const Inputs& in, Dual (&out)[1]) {
  Head head = HeadOf(in.s[4]);
  if (head == Head::Unknown) return kBadOption;
  if (in.x[1].v < 0.0 || in.x[2].v <= 0.0) return kBadInput;
  if (SameText(in.s[3], "Horizontal"))
    out[0] = HorizontalLiquid(head, in.x[0], in.x[1], in.x[2]);
  else if (SameText(in.s[3], "Vertical"))
    out[0] = VerticalLiquid(head, in.x[0], in.x[1], in.x[2]);
  else
    return kBadOption;
  return kOk;
}

int64_t TotalVolume(const Inputs& in, Dual (&out)[1]) {
  Head head = HeadOf(in.s[2]);
  if (head == Head::Unknown) return kBadOption;
  if (in.x[0].v < 0.0 || in.x[1].v <= 0.0) return kBadInput;
  out[0] = 0.25 * kPi * in.x[1] * in.x[1] * in.x[0] + 2.0 * HeadVolume(head, in.x[1]);
  return kOk;
}

// 1 + a + b - sqrt(a^2 + b^2): 1 exactly when a or b is 0 (for a, b >= 0). At
// a = b = 0 the slope of the root is taken along the diagonal.
int64_t PhaseFactor(const Inputs& in, Dual (&out)[1]) {
  const Dual &a = in.x[0], &b = in.x[1];
  Dual r2 = a * a + b * b;
  Dual root = r2.v > 0.0 ? sqrt(r2) : (a + b) * (1.0 / std::sqrt(2.0));
  out[0] = 1.0 + a + b - root;
  return kOk;
}

// Availability c * step((m - lo) / band_lo) and overflow F_MAX * step((m - (hi -
// band_hi)) / band_hi). The liquid forms give their bands as fractions of the
// range hi - lo; the pressure form gives them in bar, since a fraction of the
// whole pressure range would put the overflow band at ordinary pressures.
int64_t DrawLimits(const Dual& c, const Dual& m, const Dual& fMax, const Dual& lo, const Dual& hi, const Dual& widthLo,
                   const Dual& widthHi, bool fractions, Dual (&out)[2]) {
  Dual range = hi - lo;
  if (range.v <= 0.0) return kBadInput;
  Dual bandLo = fractions ? abs(widthLo) * range : abs(widthLo);
  Dual bandHi = fractions ? abs(widthHi) * range : abs(widthHi);
  out[0] = bandLo.v > 0.0 ? c * Step((m - lo) / bandLo) : Dual(m.v > lo.v ? c.v : 0.0);
  out[1] = bandHi.v > 0.0 ? fMax * Step((m - (hi - bandHi)) / bandHi) : Dual(m.v >= hi.v ? fMax.v : 0.0);
  return kOk;
}

int64_t Chairx(const Inputs& in, Dual (&out)[2]) {
  if (in.i[7] != 0 && in.i[7] != 1) return kBadOption;
  return DrawLimits(in.x[0], in.x[1], in.x[2], in.x[3], in.x[4], in.x[5], in.x[6], in.i[7] == 1, out);
}

// One of two liquids: its volume from 0 to the vessel volume for the
// availability; the overflow from the volume of both liquids.
int64_t L12Chairx(const Inputs& in, Dual (&out)[2]) {
  const Dual &c = in.x[0], &vi = in.x[1], &vj = in.x[2], &fMax = in.x[3], &V = in.x[4];
  Dual limits[2];
  int64_t ifail = DrawLimits(c, vi, fMax, Dual(0.0), V, in.x[5], in.x[6], true, limits);
  if (ifail != kOk) return ifail;
  Dual overflow[2];
  DrawLimits(c, vi + vj, fMax, Dual(0.0), V, in.x[5], in.x[6], true, overflow);
  out[0] = limits[0];
  out[1] = overflow[1];
  return kOk;
}

// base^exponent with the base held at the small value from below. A base that
// stays 0 gives 0 for a positive exponent; below that there is no power.
int64_t Pow(const Inputs& in, Dual (&out)[1]) {
  const Dual& x = in.x[0].v > in.x[2].v ? in.x[0] : in.x[2];
  if (x.v > 0.0)
    out[0] = exp(in.x[1] * log(x));
  else if (x.v == 0.0 && in.x[1].v > 0.0)
    out[0] = Dual(0.0);
  else
    return kBadInput;
  return kOk;
}

// The geometry routines of horizontal vessels (values only; the caller differences them).

// D, L, level, segment angle, cone height: cylinder segment plus both cones.
int64_t ConeVolume(const Inputs& in, Dual (&out)[1]) {
  double D = in.x[0].v, L = in.x[1].v, h = in.x[2].v, theta = in.x[3].v, H = in.x[4].v;
  if (D <= 0.0 || L < 0.0 || H < 0.0) return kBadInput;
  double R = 0.5 * D;
  out[0] = Dual(0.125 * L * D * D * (theta - std::sin(theta)) + 2.0 * ConeHeadLiquid(R, H, h - R));
  return kOk;
}

// KD, D, L, level, FD, ALPHA, steps: cylinder segment plus both heads, the
// heads by Simpson's rule.
int64_t TorisphericalVolume(const Inputs& in, Dual (&out)[1]) {
  double KD = in.x[0].v, D = in.x[1].v, L = in.x[2].v, h = in.x[3].v, FD = in.x[4].v, alpha = in.x[5].v;
  if (!StepsValid(in.i[6])) return kBadSteps;
  if (D <= 0.0 || L < 0.0 || KD < 0.0 || KD > 0.5 || FD <= KD || alpha < 0.0 || alpha > 0.5 * kPi) return kBadInput;
  double R = 0.5 * D;
  double y = std::fmin(std::fmax(h, 0.0), D);
  double theta = 2.0 * std::acos(1.0 - 2.0 * y / D);
  double c = y - R;
  double head = OverTorisphericalHead(D, KD, FD, alpha, in.i[6],
                                      [&](double rho, double dz, double) { return Segment(rho, c) * dz; });
  out[0] = Dual(0.125 * L * D * D * (theta - std::sin(theta)) + 2.0 * head);
  return kOk;
}

// Angle, L, D, height, cone height, steps: wetted shell plus both cones' wetted
// surface, by Simpson's rule over the radius.
int64_t ConeWettedArea(const Inputs& in, Dual (&out)[1]) {
  double theta = in.x[0].v, L = in.x[1].v, D = in.x[2].v, h = in.x[3].v, H = in.x[4].v;
  if (!StepsValid(in.i[5])) return kBadSteps;
  if (D <= 0.0 || L < 0.0 || H < 0.0) return kBadInput;
  double R = 0.5 * D;
  double c = h - R;
  double slant = std::sqrt(H * H + R * R);
  double head = slant / R * Simpson(0.0, R, in.i[5], [&](double r) { return r * WettedArc(r, c); });
  out[0] = Dual(0.5 * L * D * theta + 2.0 * head);
  return kOk;
}

// Angle, L, D, height, KD, FD, ALPHA, A2, steps: wetted shell plus both
// torispherical heads' wetted surface by Simpson's rule.
int64_t TorisphericalWettedArea(const Inputs& in, Dual (&out)[1]) {
  double theta = in.x[0].v, L = in.x[1].v, D = in.x[2].v, h = in.x[3].v, KD = in.x[4].v, FD = in.x[5].v,
         alpha = in.x[6].v;
  if (!StepsValid(in.i[8])) return kBadSteps;
  if (D <= 0.0 || L < 0.0 || KD < 0.0 || KD > 0.5 || FD <= KD || alpha < 0.0 || alpha > 0.5 * kPi) return kBadInput;
  double c = h - 0.5 * D;
  double head = OverTorisphericalHead(D, KD, FD, alpha, in.i[8],
                                      [&](double rho, double, double ds) { return rho * WettedArc(rho, c) * ds; });
  out[0] = Dual(0.5 * L * D * theta + 2.0 * head);
  return kOk;
}

// Input signatures.
using routines::kInt;
using routines::kReal;
using routines::kText;
constexpr Arg kReal1[] = {kReal};
constexpr Arg kReal2[] = {kReal, kReal};
constexpr Arg kReal3[] = {kReal, kReal, kReal};
constexpr Arg kReal4[] = {kReal, kReal, kReal, kReal};
constexpr Arg kReal5[] = {kReal, kReal, kReal, kReal, kReal};
constexpr Arg kReal7[] = {kReal, kReal, kReal, kReal, kReal, kReal, kReal};
constexpr Arg kLmtd[] = {kReal, kReal, kReal, kReal, kText};
constexpr Arg kLevel[] = {kReal, kReal, kReal, kText, kText};
constexpr Arg kTotal[] = {kReal, kReal, kText};
constexpr Arg kChairx[] = {kReal, kReal, kReal, kReal, kReal, kReal, kReal, kInt};
constexpr Arg kTorVolume[] = {kReal, kReal, kReal, kReal, kReal, kReal, kInt};
constexpr Arg kConeArea[] = {kReal, kReal, kReal, kReal, kReal, kInt};
constexpr Arg kTorArea[] = {kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kInt};
// The solution mode has no inputs: its counts are 1 output and 0 inputs.
constexpr std::array<Arg, 0> kNoInputs{};

int64_t SolutionMode(const Inputs&, Dual (&out)[1]) {
  out[0] = Dual(g_solutionMode);
  return kOk;
}

}  // namespace
}  // namespace fabrel

using namespace fabrel;

ROUTINE_CLASSIC(spcopy1, (Routine<kReal1, Copy>))
ROUTINE_CLASSIC(spdivi, (Routine<kReal2, Divide>))
ROUTINE_CLASSIC(spminrmp, (Routine<kReal3, MinRamp>))
ROUTINE_CLASSIC(spminarm, (Routine<kReal4, MinRampA>))
ROUTINE_CLASSIC(spqspc, (Routine<kReal5, QSpec>))
ROUTINE_CLASSIC(splmtd, (Routine<kLmtd, Lmtd>))
ROUTINE_CLASSIC(splevv, (Routine<kLevel, LevelVolume>))
ROUTINE_CLASSIC(spvtvol, (Routine<kTotal, TotalVolume>))
ROUTINE_CLASSIC(spphasef, (Routine<kReal2, PhaseFactor>))
ROUTINE_CLASSIC(spchrx, (Routine<kChairx, Chairx>))
ROUTINE_CLASSIC(spl12x, (Routine<kReal7, L12Chairx>))
ROUTINE_CLASSIC(spsolmod, (Routine<kNoInputs, SolutionMode>))

ROUTINE_13(spPow, (Routine<kReal3, Pow>))
ROUTINE_13(SPVHORIZCONE, (Routine<kReal5, ConeVolume>))
ROUTINE_13(SPVVHORIZTOR, (Routine<kTorVolume, TorisphericalVolume>))
ROUTINE_13(spAWCSimpson, (Routine<kConeArea, ConeWettedArea>))
ROUTINE_13(spAWTSimpson, (Routine<kTorArea, TorisphericalWettedArea>))

// The value the solution-mode routine returns (the host sets it for a run).
ROUTINE_EXPORT void fabrel_set_solution_mode(double mode) { g_solutionMode = mode; }
