// The stage-efficiency residuals of QLPropMod with the rigorous K-values of
// the property core, on the component list the framework selected around the
// call: per component, vaporisation y - E (1 + lock) K x, or Murphree
// y - (yin + E ((1 + lock) K x - yin)), with K = gamma(x) Psat / P of the
// given liquid (propcore/efficiency.h).
//
// spykxD (y, x, E, lock, T, P, VALIDPHASES) and spykx_murphreeD (y, x, E,
// lock, yin, T, P, VALIDPHASES) return their derivatives with respect to
// every input value on a derivative call; the phase text does not enter the
// residual. The free-water forms spykxw (y, x1, E1, T, P) and
// spykx_murphreew (y, x1, E1, yin, T, P) treat the first liquid, water
// included, with no K-value offset; the model states water's equilibrium with
// the free water itself. Their classes difference them, but they fill the
// derivative area as well when asked.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/routines/propcore/efficiency.h"
#include "qlpropmod.h"

namespace qlpropmod {
namespace {

using routines::kReal;
using routines::kReals;
using routines::kText;

constexpr Arg kResidualsOut[] = {kReals};

// Inputs: y, x, E first, then the K-value offset at `lock`, yin at `yin`
// (-1 where the form has none), T at `t` and P after it.
int64_t Residuals(const Entry& e, std::span<const Arg> in, int lock, int yin, int t) {
  const RoutineCall c = CallOf(e, in, kResidualsOut);
  const propcore::Mixture* m = nullptr;
  if (const int64_t fail = Checked(c, -1, m)) return fail;
  const size_t n = static_cast<size_t>(m->Size());

  double* derivs = e.Derivatives();
  Results r(c, true);
  propcore::EfficiencyDerivatives d;
  const propcore::Status st =
      propcore::EfficiencyResiduals(*m, c.Real(t), c.Real(t + 1), c.Values(0), c.Values(1), c.Values(2),
                                    lock >= 0 ? c.Real(lock) : 0.0, yin >= 0 ? c.Values(yin) : nullptr,
                                    r.values.data(), derivs ? &d : nullptr);
  if (st != propcore::kOk) return CoreFail(st);
  if (derivs) {
    // d r_i / d y_i is 1; E, yin enter only their own component's residual.
    const auto column = [&](int k) { return static_cast<size_t>(c.InValueIndex(k)); };
    for (size_t i = 0; i < n; ++i) {
      r.D(i, column(0) + i) = 1.0;
      for (size_t j = 0; j < n; ++j) r.D(i, column(1) + j) = d.dx[i * n + j];
      r.D(i, column(2) + i) = d.dEff[i];
      if (lock >= 0) r.D(i, column(lock)) = d.dLock[i];
      if (yin >= 0) r.D(i, column(yin) + i) = d.dYin[i];
      r.D(i, column(t)) = d.dT[i];
      r.D(i, column(t + 1)) = d.dP[i];
    }
  }
  return r.Write(derivs, kNotFinite);
}

// y[c], x[c], E[c], lock, T, P, VALIDPHASES
constexpr Arg kVaporisationIn[] = {kReals, kReals, kReals, kReal, kReal, kReal, kText};
// y[c], x[c], E[c], lock, yin[c], T, P, VALIDPHASES
constexpr Arg kMurphreeIn[] = {kReals, kReals, kReals, kReal, kReals, kReal, kReal, kText};
// y[c], x1[c], E1[c], T, P
constexpr Arg kWaterVaporisationIn[] = {kReals, kReals, kReals, kReal, kReal};
// y[c], x1[c], E1[c], yin[c], T, P
constexpr Arg kWaterMurphreeIn[] = {kReals, kReals, kReals, kReals, kReal, kReal};

int64_t Vaporisation(const Entry& e) { return Residuals(e, kVaporisationIn, 3, -1, 4); }
int64_t Murphree(const Entry& e) { return Residuals(e, kMurphreeIn, 3, 4, 5); }
int64_t WaterVaporisation(const Entry& e) { return Residuals(e, kWaterVaporisationIn, -1, -1, 3); }
int64_t WaterMurphree(const Entry& e) { return Residuals(e, kWaterMurphreeIn, -1, 3, 4); }

}  // namespace
}  // namespace qlpropmod

ROUTINE_CLASSIC(spykxD, qlpropmod::Guarded<qlpropmod::Vaporisation>)
ROUTINE_CLASSIC(spykx_murphreeD, qlpropmod::Guarded<qlpropmod::Murphree>)
ROUTINE_CLASSIC(spykxw, qlpropmod::Guarded<qlpropmod::WaterVaporisation>)
ROUTINE_CLASSIC(spykx_murphreew, qlpropmod::Guarded<qlpropmod::WaterMurphree>)
