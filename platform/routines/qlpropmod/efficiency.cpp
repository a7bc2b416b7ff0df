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
#include <initializer_list>
#include <vector>

#include "call.h"
#include "platform/routines/propcore/efficiency.h"

namespace qlpropmod {
namespace {

using routines::Results;

// Inputs: y, x, E first, then the K-value offset at `lock`, yin at `yin`
// (-1 where the form has none), T at `t` and P after it.
int64_t Residuals(const Call& c, std::initializer_list<int> arrays, int lock, int yin, int t) {
  Shape s;
  if (!Check(c, arrays, {1}, s)) return kBadArguments;
  const propcore::Mixture* m = Components();
  if (!m) return kNoComponentList;
  const size_t n = static_cast<size_t>(m->Size());
  for (size_t k = 0; k < s.count.size(); ++k)
    if (arrays.begin()[k] && static_cast<size_t>(s.count[k]) != n) return kWrongComponents;
  if (static_cast<size_t>(s.outCounts[0]) != n) return kWrongComponents;

  Results r(n, static_cast<size_t>(s.inValues));
  propcore::EfficiencyDerivatives d;
  const propcore::Status st =
      propcore::EfficiencyResiduals(*m, c.a.Real(t), c.a.Real(t + 1), c.a.In(0), c.a.In(1), c.a.In(2),
                                    lock >= 0 ? c.a.Real(lock) : 0.0, yin >= 0 ? c.a.In(yin) : nullptr,
                                    r.values.data(), c.WantsDerivatives() ? &d : nullptr);
  if (st != propcore::kOk) return CoreFail(st);
  if (c.WantsDerivatives()) {
    // d r_i / d y_i is 1; E, yin enter only their own component's residual.
    for (size_t i = 0; i < n; ++i) {
      r.D(i, s.ValueIndex(0) + i) = 1.0;
      for (size_t j = 0; j < n; ++j) r.D(i, s.ValueIndex(1) + j) = d.dx[i * n + j];
      r.D(i, s.ValueIndex(2) + i) = d.dEff[i];
      if (lock >= 0) r.D(i, s.ValueIndex(lock)) = d.dLock[i];
      if (yin >= 0) r.D(i, s.ValueIndex(yin) + i) = d.dYin[i];
      r.D(i, s.ValueIndex(t)) = d.dT[i];
      r.D(i, s.ValueIndex(t + 1)) = d.dP[i];
    }
  }
  if (!r.Finite()) return kNotFinite;
  r.Write(c.a, s.outCounts, c.derivs, c.WantsDerivatives());
  return kOk;
}

int64_t Vaporisation(const Call& c) { return Residuals(c, {1, 1, 1, 0, 0, 0, 0}, 3, -1, 4); }
int64_t Murphree(const Call& c) { return Residuals(c, {1, 1, 1, 0, 1, 0, 0, 0}, 3, 4, 5); }
int64_t WaterVaporisation(const Call& c) { return Residuals(c, {1, 1, 1, 0, 0}, -1, -1, 3); }
int64_t WaterMurphree(const Call& c) { return Residuals(c, {1, 1, 1, 1, 0, 0}, -1, 3, 4); }

}  // namespace
}  // namespace qlpropmod

QLPROPMOD_ENTRY(spykxD, Vaporisation)
QLPROPMOD_ENTRY(spykx_murphreeD, Murphree)
QLPROPMOD_ENTRY(spykxw, WaterVaporisation)
QLPROPMOD_ENTRY(spykx_murphreew, WaterMurphree)
