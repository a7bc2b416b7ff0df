// The separation routines of tolmex: apparent-to-true composition and the
// stage-efficiency residual of a polymer system, on the component list the
// framework selected in the property core around the call.
//
// Apparent to true (gpitr2: T, P, xapp -> XLS, XL, XS, SFRAC, TRRATIO;
// gpitrvls: T, P, zapp -> XLS, XL, XS, VF, SF, TRRATIO). The core carries no
// ions: a dissolved salt is one component of the liquid, beside its crystal as
// another (propcore/aqueous.h), so the true species are the apparent ones.
// The liquid-plus-salt phase is then the liquid itself: XLS = XL = the
// liquid's composition, no salt phase (XS all zero, salt fraction 0) and one
// true mole per apparent mole (TRRATIO 1). gpitr2 is given the liquid;
// gpitrvls is given the overall composition and splits off the vapour by a
// vapour-liquid flash at T and P, whose liquid and vapour fraction it returns.
// Neither the dissociation of a salt into ions nor its precipitation from a
// saturated liquid is computed.
//
// Polymer efficiency (spykxp: y, x, E, lock, T, P, ZMOMC, SFLOWC[segments],
// SMOMC, VALIDPHASES -> RESID): the polymer attributes are ignored; the
// residual is that of the plain vaporisation form, y - E (1 + lock) K x with
// the core's K of the liquid (propcore/efficiency.h).
//
// All three are value routines, differenced by their classes: they refuse a
// derivative call rather than leave the derivative area unfilled.
#include <cmath>
#include <span>
#include <vector>

#include "platform/routines/propcore/efficiency.h"
#include "tolmex.h"

namespace tolmex {
namespace {

using propcore::Mixture;
using propcore::Status;

using routines::kReal;
using routines::kReals;
using routines::kText;

// Apparent to true ------------------------------------------------------------------------

// T, P, composition[c] -> XLS[c], XL[c], XS[c], then the scalars: the salt
// fraction and TRRATIO (gpitr2), or the vapour fraction, the salt fraction
// and TRRATIO (gpitrvls).
constexpr Arg kTrueIn[] = {kReal, kReal, kReals};
constexpr Arg kLiquidOut[] = {kReals, kReals, kReals, kReal, kReal};
constexpr Arg kVapourLiquidOut[] = {kReals, kReals, kReals, kReal, kReal, kReal};

// The outputs, in argument order, at T, P and the composition z.
Status TrueComposition(const Mixture& m, bool vapour, double t, double p, const double* z, double* out) {
  const int n = m.Size();
  if (!std::isfinite(t) || t + propcore::kCtoK <= 0.0 || !std::isfinite(p) || !(p > 0.0)) return propcore::kBadInput;
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(z[i])) return propcore::kBadInput;
  std::vector<double> liquid(z, z + n);
  double vf = 0.0;
  if (vapour) {
    propcore::FlashResult r;
    const Status st = propcore::Flash(m, propcore::Phases::kVaporLiquid, propcore::FlashSpec::kTP, t, p, z, r);
    if (st != propcore::kOk) return st;
    liquid = r.x1;
    vf = r.vf;
  }
  for (int i = 0; i < n; ++i) {
    out[i] = liquid[static_cast<size_t>(i)];  // liquid plus salt
    out[n + i] = liquid[static_cast<size_t>(i)];
    out[2 * n + i] = 0.0;  // no salt phase
  }
  double* scalars = out + 3 * n;
  if (vapour) *scalars++ = vf;
  scalars[0] = 0.0;  // salt fraction
  scalars[1] = 1.0;  // true moles per apparent mole
  return propcore::kOk;
}

template <bool Vapour>
int64_t ApparentToTrue(const Entry& e) {
  const std::span<const Arg> out = Vapour ? std::span<const Arg>(kVapourLiquidOut) : std::span<const Arg>(kLiquidOut);
  const RoutineCall call(kTrueIn, out, e, routines::kFortranBase);
  const Mixture* m = nullptr;
  if (const int64_t fail = Checked(call, OnDerivatives::kRefuse, -1, m)) return fail;
  const std::vector<double> z = call.Reals(2);
  Results r(call, false);
  const Status st = TrueComposition(*m, Vapour, call.Real(0), call.Real(1), z.data(), r.values.data());
  if (st != propcore::kOk) return CoreFail(st);
  return r.Write(nullptr, kNotFinite);
}

// Polymer efficiency residual --------------------------------------------------------------

// y[c], x[c], E[c], lock, T, P, ZMOMC, SFLOWC[segments], SMOMC, VALIDPHASES -> RESID[c]
constexpr Arg kPolymerEfficiencyIn[] = {kReals, kReals, kReals, kReal, kReal,
                                        kReal, kReal, kReals, kReal, kText};
constexpr Arg kResidualsOut[] = {kReals};

int64_t PolymerEfficiency(const Entry& e) {
  const RoutineCall call(kPolymerEfficiencyIn, kResidualsOut, e, routines::kFortranBase);
  const Mixture* m = nullptr;
  if (const int64_t fail = Checked(call, OnDerivatives::kRefuse, 7, m)) return fail;
  const std::vector<double> y = call.Reals(0), x = call.Reals(1), eff = call.Reals(2);
  Results r(call, false);
  const Status st = propcore::EfficiencyResiduals(*m, call.Real(4), call.Real(5), y.data(), x.data(), eff.data(),
                                                  call.Real(3), nullptr, r.values.data());
  if (st != propcore::kOk) return CoreFail(st);
  return r.Write(nullptr, kNotFinite);
}

}  // namespace

ROUTINE_CLASSIC(gpitr2, ApparentToTrue<false>)
ROUTINE_CLASSIC(gpitrvls, ApparentToTrue<true>)
ROUTINE_CLASSIC(spykxp, PolymerEfficiency)

}  // namespace tolmex
