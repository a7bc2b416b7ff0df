// Components and NRTL pairs a user adds at run time: every row is checked
// before any is taken, so a refused set changes nothing.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "aqueous.h"
#include "internal.h"

namespace propcore {
namespace {

struct StoredComponent {
  std::string name;
  ComponentData data;
  bool replaces;  // a compiled-in component of the same name
};

// The user's rows for the process; each component lives at a fixed address,
// since mixtures keep pointers to it.
struct UserStore {
  std::vector<std::unique_ptr<StoredComponent>> components;
  std::vector<std::unique_ptr<std::string>> pairNames;
  std::vector<NrtlPair> pairs;
};

UserStore& Store() {
  static UserStore store;
  return store;
}

const ComponentData* FindCompiled(std::string_view name) {
  for (const ComponentData& c : Databank())
    if (SameName(c.name, name)) return &c;
  for (const ComponentData& c : SaltComponents())
    if (SameName(c.name, name)) return &c;
  return nullptr;
}

bool SamePair(std::string_view i1, std::string_view j1, std::string_view i2, std::string_view j2) {
  return (SameName(i1, i2) && SameName(j1, j2)) || (SameName(i1, j2) && SameName(j1, i2));
}

// Names are passed on command lines and to routines in 40-character fields:
// letters, digits and - _ ( ) . + ' with single inner spaces.
std::string NameProblem(const std::string& name) {
  if (name.empty()) return "is empty";
  if (name.size() > 40) return "is longer than 40 characters";
  if (name.front() == ' ' || name.back() == ' ') return "begins or ends with a space";
  for (size_t k = 0; k < name.size(); ++k) {
    const unsigned char c = static_cast<unsigned char>(name[k]);
    if (std::isalnum(c) || std::string_view("-_().+'").find(static_cast<char>(c)) != std::string_view::npos) continue;
    if (c == ' ' && name[k - 1] != ' ') continue;
    return "may hold only letters, digits, single spaces and - _ ( ) . + '";
  }
  return "";
}

// Where the vapour pressure is one atmosphere (K), by bisection: ln P rises
// monotonically in T. NaN when it is not reached below 10000 K.
double BoilingPoint(const ComponentData& c) {
  const double target = std::log(1.01325);
  double lo = 1.0, hi = 1e4;
  if (!(detail::LnPsat(c, hi) >= target)) return NAN;
  for (int it = 0; it < 200 && hi - lo > 1e-9 * hi; ++it) {
    const double mid = 0.5 * (lo + hi);
    (detail::LnPsat(c, mid) < target ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", v);
  return text;
}

// The checks of one component row, in the order of its fields. Each records
// the first problem it meets.
class RowCheck {
 public:
  bool Failed() const { return !field_.empty(); }
  const std::string& Field() const { return field_; }
  const std::string& Problem() const { return problem_; }

  void Fail(const std::string& field, const std::string& problem) {
    if (Failed()) return;
    field_ = field;
    problem_ = problem;
  }
  void Finite(const std::string& field, double v) {
    if (!std::isfinite(v)) Fail(field, "is not a finite number");
  }
  void Positive(const std::string& field, double v) {
    Finite(field, v);
    if (std::isfinite(v) && !(v > 0)) Fail(field, "must be positive, not " + Number(v));
  }
  void NotNegative(const std::string& field, double v) {
    Finite(field, v);
    if (std::isfinite(v) && v < 0) Fail(field, "must not be negative, not " + Number(v));
  }
  void Range(const std::string& field, double tmin, double tmax) {
    Positive(field + ".tmin", tmin);
    Positive(field + ".tmax", tmax);
    if (!Failed() && !(tmax > tmin)) Fail(field + ".tmax", "must exceed tmin (" + Number(tmin) + " K)");
  }
  // The correlation f at eleven temperatures over [tmin, tmax] (K): finite,
  // and positive where asked.
  void Correlation(const std::string& field, double tmin, double tmax, bool positive,
                   const std::function<double(double)>& f) {
    if (Failed()) return;
    for (int k = 0; k <= 10; ++k) {
      const double tk = tmin + 0.1 * k * (tmax - tmin);
      const double v = f(tk);
      if (!std::isfinite(v) || (positive && !(v > 0))) {
        Fail(field, std::string(positive ? "gives no finite positive value" : "gives no finite value") + " at " +
                        Number(tk) + " K");
        return;
      }
    }
  }

 private:
  std::string field_, problem_;
};

void CheckComponent(const ComponentData& c, RowCheck& check) {
  check.Positive("mw", c.mw);
  check.Positive("tc", c.tc);
  check.Positive("pc", c.pc);
  check.Finite("omega", c.omega);
  check.Finite("hf", c.hf);
  check.Finite("gf", c.gf);

  const VaporPressureData& vp = c.psat;
  for (double v : {vp.a, vp.b, vp.c, vp.d, vp.e}) check.Finite("psat", v);
  check.Range("psat", vp.tmin, vp.tmax);
  if (!check.Failed() && vp.form == VaporPressureData::kAntoine && !(vp.c + vp.tmin - kCtoK > 0))
    check.Fail("psat.c", "makes c + T(C) zero or negative inside the range");
  check.Correlation("psat", vp.tmin, vp.tmax, true, [&](double tk) { return std::exp(detail::LnPsat(c, tk)); });
  check.Positive("tb", c.tb);

  const IdealGasCpData& cp = c.cpig;
  for (double v : {cp.a, cp.b, cp.c, cp.d}) check.Finite("cpig", v);
  check.Range("cpig", cp.tmin, cp.tmax);
  check.Correlation("cpig", cp.tmin, cp.tmax, true, [&](double tk) { return detail::IdealGasCp(cp, tk); });

  for (double v : {c.hvap.a, c.hvap.b, c.hvap.c, c.hvap.d}) check.Finite("hvap", v);
  check.NotNegative("hvap.a", c.hvap.a);
  check.Correlation("hvap", 0.3 * c.tc, 0.99 * c.tc, false,
                    [&](double tk) { return detail::ReducedPower(c.hvap, c.tc, tk); });

  auto present = [&](OptionalProperty p) { return (c.missing & p) == 0; };
  if (present(kLiquidDensityProperty)) {
    const LiquidDensityData& d = c.rhol;
    for (double v : {d.a, d.b, d.c, d.d}) check.Finite("rhol", v);
    check.Range("rhol", d.tmin, d.tmax);
    check.Correlation("rhol", d.tmin, d.tmax, true, [&](double tk) { return detail::LiquidDensity(d, tk); });
  }
  const struct {
    OptionalProperty property;
    const PolynomialData& data;
  } polynomials[] = {{kLiquidCpProperty, c.cpl}, {kConductivityProperty, c.kl}};
  for (const auto& p : polynomials) {
    if (!present(p.property)) continue;
    const std::string field = OptionalPropertyField(p.property);
    for (double v : {p.data.a, p.data.b, p.data.c, p.data.d, p.data.e}) check.Finite(field, v);
    check.Range(field, p.data.tmin, p.data.tmax);
    check.Correlation(field, p.data.tmin, p.data.tmax, true, [&](double tk) { return detail::Polynomial(p.data, tk); });
  }
  if (present(kLiquidViscosityProperty)) {
    const LiquidViscosityData& d = c.mul;
    for (double v : {d.a, d.b, d.c, d.d, d.e}) check.Finite("mul", v);
    check.Range("mul", d.tmin, d.tmax);
    check.Correlation("mul", d.tmin, d.tmax, true, [&](double tk) { return detail::LiquidViscosityPaS(d, tk); });
  }
  if (present(kVaporViscosityProperty)) {
    const VaporViscosityData& d = c.muv;
    for (double v : {d.a, d.b, d.c, d.d}) check.Finite("muv", v);
    check.Range("muv", d.tmin, d.tmax);
    check.Correlation("muv", d.tmin, d.tmax, true, [&](double tk) { return detail::VaporViscosityPaS(d, tk); });
  }
  if (present(kSurfaceTensionProperty)) {
    for (double v : {c.sigma.a, c.sigma.b, c.sigma.c, c.sigma.d}) check.Finite("sigma", v);
    check.NotNegative("sigma.a", c.sigma.a);
    check.Correlation("sigma", 0.3 * c.tc, 0.99 * c.tc, false,
                      [&](double tk) { return detail::ReducedPower(c.sigma, c.tc, tk); });
  }
}

}  // namespace

const char* OptionalPropertyField(OptionalProperty property) {
  switch (property) {
    case kLiquidDensityProperty: return "rhol";
    case kLiquidCpProperty: return "cpl";
    case kConductivityProperty: return "kl";
    case kLiquidViscosityProperty: return "mul";
    case kVaporViscosityProperty: return "muv";
    case kSurfaceTensionProperty: return "sigma";
  }
  return "?";
}

namespace {
std::string& FailureDetail() {
  static std::string detail;
  return detail;
}
std::string& UnknownComponent() {
  static std::string name;
  return name;
}
}  // namespace

void detail::NoteFailureDetail(std::string text) { FailureDetail() = std::move(text); }
void detail::NoteUnknownComponent(std::string name) { UnknownComponent() = std::move(name); }

std::string TakeFailureDetail() { return std::exchange(FailureDetail(), std::string()); }
std::string TakeUnknownComponent() { return std::exchange(UnknownComponent(), std::string()); }

std::string MissingDataMessage(const Mixture& m, OptionalProperty property) {
  for (int i = 0; i < m.Size(); ++i)
    if (m.Component(i).missing & property)
      return "component \"" + std::string(m.Component(i).name) + "\" has no " + OptionalPropertyField(property) +
             " data";
  return "";
}

Status AddUserData(std::vector<UserComponent> components, std::vector<UserPair> pairs, UserDataError* error) {
  UserStore& store = Store();
  auto refuse = [&](const char* section, size_t row, std::string field, std::string problem) {
    if (error) *error = {section, static_cast<int>(row), std::move(field), std::move(problem)};
    return kBadInput;
  };
  std::vector<bool> replaces(components.size());
  for (size_t r = 0; r < components.size(); ++r) {
    const UserComponent& u = components[r];
    const std::string nameProblem = NameProblem(u.name);
    if (!nameProblem.empty()) return refuse("components", r, "name", nameProblem);
    for (size_t e = 0; e < r; ++e)
      if (SameName(components[e].name, u.name))
        return refuse("components", r, "name", "\"" + u.name + "\" is already a row of this set");
    if (detail::FindUserComponent(u.name))
      return refuse("components", r, "name", "\"" + u.name + "\" was already added");
    replaces[r] = FindCompiled(u.name) != nullptr;
    if (replaces[r] && !u.replace)
      return refuse("components", r, "name",
                    "\"" + u.name + "\" is a compiled-in component; say replace: true to replace it");
    if (u.tbFromVaporPressure) components[r].data.tb = BoilingPoint(u.data);
    RowCheck check;
    CheckComponent(u.data, check);
    if (check.Failed()) return refuse("components", r, check.Field(), check.Problem());
  }
  auto known = [&](const std::string& name) {
    if (FindComponent(name)) return true;
    for (const UserComponent& u : components)
      if (SameName(u.name, name)) return true;
    return false;
  };
  for (size_t r = 0; r < pairs.size(); ++r) {
    const UserPair& p = pairs[r];
    if (!known(p.i)) return refuse("nrtl", r, "i", "\"" + p.i + "\" is no known component");
    if (!known(p.j)) return refuse("nrtl", r, "j", "\"" + p.j + "\" is no known component");
    if (SameName(p.i, p.j)) return refuse("nrtl", r, "j", "names the same component as i");
    const struct {
      const char* field;
      double v;
    } numbers[] = {{"aij", p.aij}, {"bij", p.bij}, {"aji", p.aji}, {"bji", p.bji}, {"alpha", p.alpha}};
    for (const auto& n : numbers)
      if (!std::isfinite(n.v)) return refuse("nrtl", r, n.field, "is not a finite number");
    if (!(p.alpha > 0)) return refuse("nrtl", r, "alpha", "must be positive, not " + Number(p.alpha));
    for (size_t e = 0; e < r; ++e)
      if (SamePair(pairs[e].i, pairs[e].j, p.i, p.j))
        return refuse("nrtl", r, "j", "the pair " + p.i + "-" + p.j + " is already a row of this set");
    for (const NrtlPair& q : store.pairs)
      if (SamePair(q.i, q.j, p.i, p.j)) return refuse("nrtl", r, "j", "the pair " + p.i + "-" + p.j + " was already added");
    bool compiled = false;
    for (const NrtlPair& q : NrtlPairs()) compiled = compiled || SamePair(q.i, q.j, p.i, p.j);
    if (compiled && !p.replace)
      return refuse("nrtl", r, "j",
                    "the pair " + p.i + "-" + p.j + " has compiled-in parameters; say replace: true to replace them");
  }

  for (size_t r = 0; r < components.size(); ++r) {
    auto stored = std::make_unique<StoredComponent>();
    stored->name = std::move(components[r].name);
    stored->data = components[r].data;
    stored->data.name = stored->name.c_str();
    stored->replaces = replaces[r];
    store.components.push_back(std::move(stored));
  }
  for (UserPair& p : pairs) {
    store.pairNames.push_back(std::make_unique<std::string>(std::move(p.i)));
    const char* i = store.pairNames.back()->c_str();
    store.pairNames.push_back(std::make_unique<std::string>(std::move(p.j)));
    const char* j = store.pairNames.back()->c_str();
    store.pairs.push_back({i, j, p.aij, p.bij, p.aji, p.bji, p.alpha});
  }
  Context::Instance().Clear();
  return kOk;
}

void ClearUserData() {
  Context::Instance().Clear();
  UserStore& store = Store();
  store.pairs.clear();
  store.pairNames.clear();
  store.components.clear();
}

std::vector<KnownComponent> KnownComponents() {
  std::vector<KnownComponent> all;
  auto add = [&](const ComponentData& c) {
    const ComponentData* user = detail::FindUserComponent(c.name);
    all.push_back({user ? user : &c, user != nullptr});
  };
  for (const ComponentData& c : Databank()) add(c);
  for (const ComponentData& c : SaltComponents()) add(c);
  for (const auto& u : Store().components)
    if (!u->replaces) all.push_back({&u->data, true});
  return all;
}

std::span<const NrtlPair> UserNrtlPairs() { return Store().pairs; }

namespace detail {

const ComponentData* FindUserComponent(std::string_view name) {
  for (const auto& u : Store().components)
    if (SameName(u->name, name)) return &u->data;
  return nullptr;
}

}  // namespace detail
}  // namespace propcore
