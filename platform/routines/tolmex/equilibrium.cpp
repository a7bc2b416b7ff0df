// The equilibrium and transport-property routines of tolmex: vapour-liquid,
// free-water, liquid-liquid and liquid-water K-values, fugacity and activity
// coefficients, vapour pressures, the pH of a liquid, the equilibrium
// constant of an electrolyte reaction, and liquid and vapour viscosities and
// surface tension.
//
// Every routine runs on the component list that the framework selected in the
// property core around the call; its composition vectors must have one
// element per component of that list. Inputs are in the models' base units
// (C, bar, mole fractions) and so are the outputs (bar, cP, N/m).
//
// The polymer forms (gpipkvl, gpipkvw, gpipkll, gpipklw) take the polymer
// attributes (zeroth moment, segment values, second moment) in their
// argument lists and ignore them: they compute what the plain routine
// computes from the other arguments.
#include <cmath>
#include <vector>

#include "platform/routines/propcore/aqueous.h"
#include "tolmex.h"

namespace tolmex {
namespace {

using propcore::Gradient;
using propcore::Mixture;
using propcore::Status;

// A routine's argument lists, and which input array (if any) runs over the
// polymer segments instead of the component list.
struct Signature {
  std::span<const Arg> in;
  std::span<const Arg> out;
  int segmentArg = -1;
};

// The work of one routine: fills every output value, in argument order, and,
// when jac is given, jac[o * nInValues + i] = d output value o / d input
// value i (zeroed beforehand). Returns the failure flag.
using Body = int64_t (*)(const RoutineCall& call, const Mixture& m, double* out, double* jac);

// Checks the call against the signature and the current component list, runs
// the body, and writes outputs and derivatives only when all are finite.
template <const Signature& S, Body B>
int64_t Run(const Entry& e) {
  const RoutineCall call(S.in, S.out, e, routines::kFortranBase);
  const Mixture* m = nullptr;
  if (const int64_t fail = Checked(call, OnDerivatives::kReturn, S.segmentArg, m)) return fail;
  double* derivs = e.Derivatives();
  Results r(call, derivs != nullptr);
  const int64_t fail = B(call, *m, r.values.data(), derivs ? r.slopes.data() : nullptr);
  if (fail != kOk) return fail;
  return r.Write(derivs, kNotFinite);
}

int64_t Core(Status s) { return s == propcore::kOk ? kOk : CoreFail(s); }

// Copies a core Jacobian block (rows x cols, row-major) into the routine's
// derivative matrix at input value column `first`.
void PlaceColumns(double* jac, int64_t nInValues, const double* block, int rows, int cols, int64_t first) {
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) jac[r * nInValues + first + c] = block[r * cols + c];
}

// Argument kinds.
using routines::kReal;
using routines::kReals;

// Vapour-liquid K ----------------------------------------------------------------------
// K = gamma(x) Psat / P from T, P and the liquid composition (argument 2); the
// vapour composition that follows in the argument list does not enter.

int64_t VaporLiquidK(const RoutineCall& call, const Mixture& m, double* k, double* jac) {
  const int n = m.Size();
  const std::vector<double> x = call.Reals(2);
  std::vector<double> block(jac ? static_cast<size_t>(n * (n + 2)) : 0);
  const Status s = propcore::KValues(m, call.Real(0), call.Real(1), x.data(), k, jac ? block.data() : nullptr);
  // Columns T, P, x_1..x_n are the first n + 2 input values.
  if (s == propcore::kOk && jac) PlaceColumns(jac, call.InValues(), block.data(), n, n + 2, 0);
  return Core(s);
}

// T, P, x[c], y[c] -> K[c]
constexpr Arg kKvIn[] = {kReal, kReal, kReals, kReals};
constexpr Arg kVectorOut[] = {kReals};
constexpr Signature kKValues{kKvIn, kVectorOut};
// T, P, x[c], ZMOMC, SFLOWC[segments], SMOMC, y[c] -> K[c]
constexpr Arg kKvPolymerIn[] = {kReal, kReal, kReals, kReal, kReals, kReal, kReals};
constexpr Signature kKValuesPolymer{kKvPolymerIn, kVectorOut, 4};

// Free-water K ----------------------------------------------------------------------------
// K1W = gamma_w(x1) Psat_w / P (vapour over the first liquid), K2W = Psat_w / P
// (vapour over free water); the water component is the list's "WATER".

int64_t FreeWaterK(const RoutineCall& call, const Mixture& m, double* out, double*) {
  const std::vector<double> x1 = call.Reals(2);
  return Core(propcore::FreeWaterKValues(m, call.Real(0), call.Real(1), x1.data(), out[0], out[1]));
}

constexpr Arg kTwoScalarsOut[] = {kReal, kReal};
constexpr Signature kWaterK{kKvIn, kTwoScalarsOut};
constexpr Signature kWaterKPolymer{kKvPolymerIn, kTwoScalarsOut, 4};

// Liquid-liquid K ------------------------------------------------------------------------
// x2 = K x1 with K = gamma(x1) / gamma(x2); the second liquid's composition is
// argument X2 (3 in the plain form, 6 in the polymer form). P does not enter.

template <int X2>
int64_t LiquidLiquidK(const RoutineCall& call, const Mixture& m, double* k, double* jac) {
  const int n = m.Size();
  const std::vector<double> x1 = call.Reals(2), x2 = call.Reals(X2);
  std::vector<double> block(jac ? static_cast<size_t>(n * (2 * n + 1)) : 0);
  const Status s = propcore::LiquidLiquidKValues(m, call.Real(0), x1.data(), x2.data(), k, jac ? block.data() : nullptr);
  if (s == propcore::kOk && jac) {
    // Core columns: T, x1_1..x1_n, x2_1..x2_n; input values: T, P, x1, x2.
    const int64_t w = call.InValues();
    for (int r = 0; r < n; ++r) {
      const double* row = block.data() + r * (2 * n + 1);
      jac[r * w + call.InValueIndex(0)] = row[0];
      for (int c = 0; c < n; ++c) {
        jac[r * w + call.InValueIndex(2) + c] = row[1 + c];
        jac[r * w + call.InValueIndex(X2) + c] = row[1 + n + c];
      }
    }
  }
  return Core(s);
}

constexpr Signature kLiquidLiquidK{kKvIn, kVectorOut};
constexpr Signature kLiquidLiquidKPolymer{kKvPolymerIn, kVectorOut, 4};

// Liquid-water K --------------------------------------------------------------------------
// x2w = KLW x1w between the first liquid and a free-water liquid of pure water:
// equal activities of water give KLW = gamma_w(x1).

int64_t LiquidWaterK(const RoutineCall& call, const Mixture& m, double* klw, double*) {
  const int w = m.WaterIndex();
  if (w < 0) return CoreFail(propcore::kNoSolution);
  const std::vector<double> x1 = call.Reals(2);
  std::vector<double> gamma(static_cast<size_t>(m.Size()));
  const Status s = propcore::ActivityCoefficients(m, call.Real(0), x1.data(), gamma.data());
  if (s == propcore::kOk) *klw = gamma[static_cast<size_t>(w)];
  return Core(s);
}

// T, P, x1[c] -> KLW
constexpr Arg kStateIn[] = {kReal, kReal, kReals};
constexpr Arg kScalarOut[] = {kReal};
constexpr Signature kLiquidWaterK{kStateIn, kScalarOut};
// T, P, x1[c], ZMOMC, SFLOWC[segments], SMOMC -> KLW
constexpr Arg kLwPolymerIn[] = {kReal, kReal, kReals, kReal, kReals, kReal};
constexpr Signature kLiquidWaterKPolymer{kLwPolymerIn, kScalarOut, 4};

// Fugacity and activity coefficients -------------------------------------------------------
// T, P, x[c] -> phi[c] or gamma[c]. The liquid's fugacity coefficients are
// gamma Psat / P (capped), the ideal-gas vapour's are 1.

template <Status (*F)(const Mixture&, double, double, const double*, double*, double*)>
int64_t Fugacity(const RoutineCall& call, const Mixture& m, double* phi, double* jac) {
  const int n = m.Size();
  const std::vector<double> x = call.Reals(2);
  std::vector<double> block(jac ? static_cast<size_t>(n * (n + 2)) : 0);
  const Status s = F(m, call.Real(0), call.Real(1), x.data(), phi, jac ? block.data() : nullptr);
  if (s == propcore::kOk && jac) PlaceColumns(jac, call.InValues(), block.data(), n, n + 2, 0);
  return Core(s);
}

int64_t Activity(const RoutineCall& call, const Mixture& m, double* gamma, double*) {
  const std::vector<double> x = call.Reals(2);
  return Core(propcore::ActivityCoefficients(m, call.Real(0), x.data(), gamma));
}

constexpr Signature kPhaseCoefficients{kStateIn, kVectorOut};

// Vapour pressures, pH and electrolyte equilibrium ---------------------------------------

// T -> Psat[c] (bar)
int64_t VaporPressures(const RoutineCall& call, const Mixture& m, double* psat, double*) {
  return Core(propcore::VaporPressures(m, call.Real(0), psat));
}
constexpr Arg kTemperatureIn[] = {kReal};
constexpr Signature kVaporPressures{kTemperatureIn, kVectorOut};

// T, P, x[c] -> pH of the liquid.
int64_t Ph(const RoutineCall& call, const Mixture& m, double* ph, double*) {
  const std::vector<double> x = call.Reals(2);
  return Core(propcore::LiquidPh(m, call.Real(0), x.data(), *ph));
}

// T, P, nu[c] -> ln K of the reaction whose stoichiometric coefficients are nu.
int64_t ElectrolyteLnK(const RoutineCall& call, const Mixture& m, double* lnk, double*) {
  const std::vector<double> nu = call.Reals(2);
  return Core(propcore::ElectrolyteLnK(m, call.Real(0), nu.data(), *lnk));
}
constexpr Signature kStateToScalar{kStateIn, kScalarOut};

// Viscosities and surface tension --------------------------------------------------------
// T, P, x[c] -> the mixture property, with its gradient (P does not enter).

template <Status (*F)(const Mixture&, double, const double*, double&, Gradient*)>
int64_t MixtureProperty(const RoutineCall& call, const Mixture& m, double* value, double* jac) {
  const std::vector<double> x = call.Reals(2);
  Gradient g;
  const Status s = F(m, call.Real(0), x.data(), *value, jac ? &g : nullptr);
  if (s == propcore::kOk && jac) {
    jac[0] = g.dT;
    jac[1] = g.dP;
    for (int i = 0; i < m.Size(); ++i) jac[2 + i] = g.dx[static_cast<size_t>(i)];
  }
  return Core(s);
}

}  // namespace

ROUTINE_CLASSIC(gpid0kx, (Run<kKValues, VaporLiquidK>))
ROUTINE_CLASSIC(gpipkvl, (Run<kKValuesPolymer, VaporLiquidK>))
ROUTINE_CLASSIC(gpikvw, (Run<kWaterK, FreeWaterK>))
ROUTINE_CLASSIC(gpipkvw, (Run<kWaterKPolymer, FreeWaterK>))
ROUTINE_CLASSIC(gpidkll, (Run<kLiquidLiquidK, LiquidLiquidK<3>>))
ROUTINE_CLASSIC(gpipkll, (Run<kLiquidLiquidKPolymer, LiquidLiquidK<6>>))
ROUTINE_CLASSIC(gpiklw, (Run<kLiquidWaterK, LiquidWaterK>))
ROUTINE_CLASSIC(gpipklw, (Run<kLiquidWaterKPolymer, LiquidWaterK>))
ROUTINE_CLASSIC(gpidlfu, (Run<kPhaseCoefficients, Fugacity<propcore::LiquidFugacityCoefficients>>))
ROUTINE_CLASSIC(gpidvfu, (Run<kPhaseCoefficients, Fugacity<propcore::VaporFugacityCoefficients>>))
ROUTINE_CLASSIC(gpilax, (Run<kPhaseCoefficients, Activity>))
ROUTINE_CLASSIC(gpizp0, (Run<kVaporPressures, VaporPressures>))
ROUTINE_CLASSIC(gpiph, (Run<kStateToScalar, Ph>))
ROUTINE_CLASSIC(gpikrxn_elec, (Run<kStateToScalar, ElectrolyteLnK>))
ROUTINE_CLASSIC(gpidlvx, (Run<kStateToScalar, MixtureProperty<propcore::LiquidViscosity>>))
ROUTINE_CLASSIC(gpidvvx, (Run<kStateToScalar, MixtureProperty<propcore::VaporViscosity>>))
ROUTINE_CLASSIC(gpidltx, (Run<kStateToScalar, MixtureProperty<propcore::SurfaceTension>>))

}  // namespace tolmex
