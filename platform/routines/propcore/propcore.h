// The property core under the rigorous and local property routines: a
// compiled-in databank of common components, an ideal-gas vapour with an
// ideal or NRTL liquid, enthalpies on a heat-of-formation basis, phase and
// transport properties, and the two- and three-phase flash engines.
//
// Units are the models' base units throughout: temperature in C, pressure in
// bar, molar enthalpy and Gibbs energy in GJ/kmol, molar density in kmol/m3,
// mass density in kg/m3, molar weight in kg/kmol, heat capacity in kJ/kmol/K,
// viscosity in cP, thermal conductivity in W/m/K, surface tension in N/m.
//
// Nothing here throws, reads a file or the environment. Every routine returns
// a Status; a negative status leaves the outputs unspecified but finite.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace propcore {

inline constexpr double kRgas = 0.0831433;  // bar m3/kmol/K
inline constexpr double kCtoK = 273.15;

enum Status : int {
  kOk = 0,
  kUnknownComponent = -1,  // a name not in the databank
  kNoComponents = -2,      // an empty component list
  kNoContext = -3,         // no current component list was set
  kBadInput = -4,          // a non-finite or out-of-range input
  kNotConverged = -5,      // an iteration did not converge
  kNoSolution = -6,        // the specification cannot be met
  kMissingData = -7,       // a component's data do not carry the property asked for
};
const char* StatusText(Status status);

// ---------------------------------------------------------------------------
// Correlation forms. Temperatures inside the correlations are in K; each one
// is evaluated at T clamped to its range [tmin, tmax] unless it says otherwise.

// Vapour pressure. Antoine: log10 P[mmHg] = a - b / (c + T[C]). Extended
// (five-term) form: ln P[Pa] = a + b/T + c ln T + d T^e. Outside the range
// ln P continues along its tangent in 1/T, so it stays smooth and monotonic.
struct VaporPressureData {
  enum Form { kAntoine, kExtended } form;
  double a, b, c, d, e;
  double tmin, tmax;
};

// Ideal-gas heat capacity a + bT + cT^2 + dT^3 in J/mol/K.
struct IdealGasCpData {
  double a, b, c, d;
  double tmin, tmax;
};

// a (1 - Tr)^(b + c Tr + d Tr^2), zero at and above Tc: heat of vaporisation
// (J/kmol) and surface tension (N/m).
struct ReducedPowerData {
  double a, b, c, d;
};

// Liquid molar density a / b^(1 + (1 - T/c)^d) in kmol/m3.
struct LiquidDensityData {
  double a, b, c, d;
  double tmin, tmax;
};

// Polynomial a + bT + cT^2 + dT^3 + eT^4: liquid heat capacity (J/kmol/K) and
// liquid thermal conductivity (W/m/K).
struct PolynomialData {
  double a, b, c, d, e;
  double tmin, tmax;
};

// Liquid viscosity ln mu[Pa s] = a + b/T + c ln T + d T^e.
struct LiquidViscosityData {
  double a, b, c, d, e;
  double tmin, tmax;
};

// Vapour viscosity a T^b / (1 + c/T + d/T^2) in Pa s.
struct VaporViscosityData {
  double a, b, c, d;
  double tmin, tmax;
};

// Properties a component row may leave out (a row from a properties file);
// the routines that need one fail with kMissingData.
enum OptionalProperty : unsigned {
  kLiquidDensityProperty = 1u << 0,
  kLiquidCpProperty = 1u << 1,
  kConductivityProperty = 1u << 2,
  kLiquidViscosityProperty = 1u << 3,
  kVaporViscosityProperty = 1u << 4,
  kSurfaceTensionProperty = 1u << 5,
};
// The row field of a property: "rhol", "cpl", "kl", "mul", "muv", "sigma".
const char* OptionalPropertyField(OptionalProperty property);

struct ComponentData {
  const char* name;
  double mw;     // kg/kmol
  double tc;     // K
  double pc;     // bar
  double omega;  // acentric factor
  double tb;     // normal boiling point, K
  bool noncondensable;
  double hf;  // ideal-gas heat of formation at 25 C, kJ/mol
  double gf;  // ideal-gas Gibbs energy of formation at 25 C, kJ/mol
  VaporPressureData psat;
  IdealGasCpData cpig;
  ReducedPowerData hvap;
  LiquidDensityData rhol;
  PolynomialData cpl;
  PolynomialData kl;
  LiquidViscosityData mul;
  VaporViscosityData muv;
  ReducedPowerData sigma;
  unsigned missing = 0;  // the OptionalProperty bits this row does not carry
};

// The compiled-in databank, and a look-up by name that ignores letter case
// (null when the name is unknown). The look-up answers a user component
// before a compiled-in one of the same name.
std::span<const ComponentData> Databank();
const ComponentData* FindComponent(std::string_view name);
// Case-insensitive equality of component names.
bool SameName(std::string_view a, std::string_view b);

// NRTL binary: tau_ij = aij + bij/T, tau_ji = aji + bji/T (T in K), one alpha.
struct NrtlPair {
  const char* i;
  const char* j;
  double aij, bij, aji, bji, alpha;
};
std::span<const NrtlPair> NrtlPairs();

// ---------------------------------------------------------------------------
// Components and NRTL pairs a user adds at run time (the rows of the
// properties file the user names). A user row with the name of a compiled-in
// component, or a pair of two components that already have one, replaces it
// only when marked `replace`. A replaced component keeps the compiled-in
// pairs that name it.
struct UserComponent {
  std::string name;
  ComponentData data{};  // data.name is set by the core
  bool replace = false;
  bool tbFromVaporPressure = false;  // data.tb is where the vapour pressure is one atmosphere
};
struct UserPair {
  std::string i, j;
  double aij = 0, bij = 0, aji = 0, bji = 0, alpha = 0;
  bool replace = false;
};
// What is wrong with one row: its section ("components" or "nrtl"), its index
// in the section (from 0), the field and the problem.
struct UserDataError {
  std::string section;
  int row = -1;
  std::string field;
  std::string problem;
};
// Checks every row (every number finite, every correlation finite and
// positive where it must be over its range, names unique and known) and adds
// all of them, or none when one is refused. Clears the current component list.
Status AddUserData(std::vector<UserComponent> components, std::vector<UserPair> pairs, UserDataError* error = nullptr);
// Forgets every user row.
void ClearUserData();
// Every component FindComponent answers for: the compiled-in ones (a replaced
// one as its user row), the salts, then the user's new ones.
struct KnownComponent {
  const ComponentData* data;
  bool user;
};
std::vector<KnownComponent> KnownComponents();
// The user's pairs, after the compiled-in ones in a mixture.
std::span<const NrtlPair> UserNrtlPairs();

// ---------------------------------------------------------------------------
// A resolved component list with its binary parameters. Pairs without NRTL
// data mix ideally.
class Mixture {
 public:
  // Resolves the names; on failure the message names the first unknown one.
  static Status Make(std::span<const std::string> names, Mixture& out, std::string* message = nullptr);

  int Size() const { return static_cast<int>(components_.size()); }
  const ComponentData& Component(int i) const { return *components_[i]; }
  const std::vector<std::string>& Names() const { return names_; }
  int WaterIndex() const { return water_; }
  // True when at least one pair of the list has NRTL parameters.
  bool NonIdealLiquid() const { return nonIdeal_; }
  // NRTL tau_ij and G_ij at T (K); zero tau for ideal pairs.
  void Nrtl(double tk, std::vector<double>& tau, std::vector<double>& g) const;

 private:
  std::vector<std::string> names_;
  std::vector<const ComponentData*> components_;
  std::vector<double> a_, b_, alpha_;  // n x n, row i column j
  int water_ = -1;
  bool nonIdeal_ = false;
};

// The message of a kMissingData failure for the list: the first component
// without the property, named with the property's field.
std::string MissingDataMessage(const Mixture& m, OptionalProperty property);

// What the last kMissingData failure lacked, as MissingDataMessage words it;
// reading it clears it, so the caller of a routine can name the component and
// the property in its own message.
std::string TakeFailureDetail();

// The name the last Select could not find in the databank; reading it clears
// it, so that whoever reports a failed run can say which name to correct.
std::string TakeUnknownComponent();

// The current component list: one instance for the process. The framework sets
// it around each property call; routines read it. Selecting the list that is
// already current costs a comparison of names.
class Context {
 public:
  static Context& Instance();
  Status Select(std::span<const std::string> names);
  void Clear();
  // The current list, or null when none is set or the last Select failed.
  const Mixture* Current() const { return valid_ ? &mixture_ : nullptr; }
  // What went wrong in the last Select, empty after a success.
  const std::string& Message() const { return message_; }

 private:
  Context() = default;
  Mixture mixture_;
  bool valid_ = false;
  std::string message_;
};

// ---------------------------------------------------------------------------
// Phase properties. Compositions are vectors of Size() mole fractions; a
// property of a mixture is evaluated at the normalised composition (x over its
// sum, where the sum is positive; as given otherwise), so it does not change
// when every element is scaled alike. The derivatives with respect to the
// elements are those of the normalised form: for a rule linear in the
// fractions, (f_k - value) / sum x with f_k the pure component's value.
//
// A Gradient, when given, receives the derivatives of the value with respect
// to T, P and each composition element.
struct Gradient {
  double dT = 0;
  double dP = 0;
  std::vector<double> dx;
};

// Pure-component vapour pressures (bar) and, when asked, d Psat / dT.
Status VaporPressures(const Mixture& m, double t, double* psat, double* dpsatdt = nullptr);

// Molar enthalpies on the heat-of-formation basis (elements as ideal gases at
// 25 C): vapour = sum y (Hf + integral of Cp ideal gas); liquid = sum x of each
// component's ideal gas less its heat of vaporisation at the normal boiling
// point (25 C where its liquid Cp does not reach it), plus the integral of its
// liquid Cp from there, so that d HL / dT is the liquid heat capacity.
Status VaporEnthalpy(const Mixture& m, double t, const double* y, double& h, Gradient* g = nullptr);
Status LiquidEnthalpy(const Mixture& m, double t, const double* x, double& h, Gradient* g = nullptr);

Status VaporMolarDensity(const Mixture& m, double t, double p, double& rho, Gradient* g = nullptr);
Status LiquidMolarDensity(const Mixture& m, double t, const double* x, double& rho, Gradient* g = nullptr);
Status LiquidMassDensity(const Mixture& m, double t, const double* x, double& rho, Gradient* g = nullptr);
Status MolarWeight(const Mixture& m, const double* x, double& mw, Gradient* g = nullptr);
Status VaporHeatCapacity(const Mixture& m, double t, const double* y, double& cp, Gradient* g = nullptr);
Status LiquidHeatCapacity(const Mixture& m, double t, const double* x, double& cp, Gradient* g = nullptr);
Status LiquidConductivity(const Mixture& m, double t, const double* x, double& k, Gradient* g = nullptr);
Status LiquidViscosity(const Mixture& m, double t, const double* x, double& mu, Gradient* g = nullptr);
Status VaporViscosity(const Mixture& m, double t, const double* y, double& mu, Gradient* g = nullptr);
Status SurfaceTension(const Mixture& m, double t, const double* x, double& sigma, Gradient* g = nullptr);

// Ideal-gas molar Gibbs energy of each pure component at T and 1 bar on the
// formation basis: equal to its Gibbs energy of formation at 25 C.
Status IdealGasGibbs(const Mixture& m, double t, double* g);

// Vector-valued properties fill, when asked, a Jacobian row-major with one row
// per output element and the columns named at each routine.

// Activity coefficients (1 for an ideal liquid). dlngdx: n x n, column k the
// derivative with respect to x_k; dlngdt: n.
Status ActivityCoefficients(const Mixture& m, double t, const double* x, double* gamma, double* dlngdx = nullptr,
                            double* dlngdt = nullptr);

// Vapour-liquid K = gamma Psat / P. Jacobian columns: T, P, x_1..x_n.
Status KValues(const Mixture& m, double t, double p, const double* x, double* k, double* jac = nullptr);

// Liquid fugacity coefficients gamma Psat / P, capped at 1e6; the vapour's are
// 1. Jacobian columns: T, P, x_1..x_n.
inline constexpr double kFugacityCap = 1e6;
Status LiquidFugacityCoefficients(const Mixture& m, double t, double p, const double* x, double* phi,
                                  double* jac = nullptr);
Status VaporFugacityCoefficients(const Mixture& m, double t, double p, const double* y, double* phi,
                                 double* jac = nullptr);

// Free water: K2W = Psat_w / P (vapour over pure water), K1W = gamma_w(x1)
// Psat_w / P (vapour over the first liquid). A list without water takes it at
// infinite dilution in x1.
Status FreeWaterKValues(const Mixture& m, double t, double p, const double* x1, double& k1w, double& k2w);

// Liquid-liquid K (x2 = K x1) = gamma(x1) / gamma(x2). Jacobian columns: T,
// x1_1..x1_n, x2_1..x2_n.
Status LiquidLiquidKValues(const Mixture& m, double t, const double* x1, const double* x2, double* k,
                           double* jac = nullptr);

// ---------------------------------------------------------------------------
// Flashes.
enum class Phases {
  kVaporLiquid,           // one liquid
  kVaporLiquidLiquid,     // two liquids, found by a stability test
  kVaporLiquidFreeWater,  // the second liquid is pure water
};
// What the two given quantities are, in this order: T and P; P and the
// mixture's molar enthalpy H; P and the vapour fraction VF; T and VF. VF 0 is
// the bubble point, VF 1 the dew point.
enum class FlashSpec { kTP, kPH, kPV, kTV };

// A phase that is absent has fraction 0 and its incipient composition and
// enthalpy. Without a second liquid, x2 and HL2 repeat the first liquid's. The
// liquids of a two-liquid split are ordered by mass density, the lighter first;
// a free-water phase is always the second.
struct FlashResult {
  double t = 0, p = 0;
  double vf = 0, lf1 = 0, lf2 = 0;
  std::vector<double> y, x1, x2;
  double hv = 0, hl1 = 0, hl2 = 0;
  double h = 0;  // vf hv + lf1 hl1 + lf2 hl2
};

Status Flash(const Mixture& m, Phases phases, FlashSpec spec, double first, double second, const double* z,
             FlashResult& out);

// The free-water form reads "DECANT" (any letter case); anything else is the
// full two-liquid form.
Phases ThreePhaseForm(std::string_view rigor);

// Relabels the liquids of a two-liquid result: by mass density (the lighter
// first), or so that the second liquid holds more of the key components.
enum class LiquidOrder { kDensity, kKeyComponents };
Status OrderLiquids(const Mixture& m, LiquidOrder order, std::span<const int> keyComponents, FlashResult& r);

// ---------------------------------------------------------------------------
// Derivatives by internal central differences, for routines without analytic
// ones: f maps nIn inputs to nOut outputs; jac is nOut x nIn row-major. Each
// input steps by 1e-6 max(1, |x|), one-sided where the other side fails or
// would leave [lower, upper] (when given).
using VectorFunction = std::function<Status(const double* in, double* out)>;
Status NumericJacobian(const VectorFunction& f, std::span<const double> in, int nOut, double* jac,
                       const double* lower = nullptr, const double* upper = nullptr);

}  // namespace propcore
