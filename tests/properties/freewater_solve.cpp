#include "freewater_solve.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace freewater {

namespace {
propcore::Mixture MixtureOf(const std::vector<std::string>& comps) {
  propcore::Mixture mix;
  EXPECT_EQ(propcore::Mixture::Make(comps, mix, nullptr), propcore::kOk);
  return mix;
}
}  // namespace

propcore::FlashResult CoreFlash(const Feed& f, propcore::FlashSpec spec, double first, double second) {
  const propcore::Mixture mix = MixtureOf(f.components);
  propcore::FlashResult r;
  EXPECT_EQ(propcore::Flash(mix, propcore::Phases::kVaporLiquidFreeWater, spec, first, second, f.z.data(), r),
            propcore::kOk);
  return r;
}

CoreProperties CoreAt(const std::vector<std::string>& comps, double t, double p, const std::vector<double>& x1,
                      const std::vector<double>& y) {
  const propcore::Mixture mix = MixtureOf(comps);
  const size_t n = comps.size();
  CoreProperties c;
  std::vector<double> water(n, 0.0);
  water[static_cast<size_t>(mix.WaterIndex())] = 1.0;
  EXPECT_EQ(propcore::VaporMolarDensity(mix, t, p, c.rhov), propcore::kOk);
  EXPECT_EQ(propcore::LiquidMolarDensity(mix, t, x1.data(), c.rhol1), propcore::kOk);
  EXPECT_EQ(propcore::LiquidMolarDensity(mix, t, water.data(), c.rhol2), propcore::kOk);
  EXPECT_EQ(propcore::LiquidEnthalpy(mix, t, water.data(), c.hl2), propcore::kOk);
  EXPECT_EQ(propcore::MolarWeight(mix, x1.data(), c.mwl1), propcore::kOk);
  EXPECT_EQ(propcore::MolarWeight(mix, y.data(), c.mwv), propcore::kOk);
  EXPECT_EQ(propcore::MolarWeight(mix, water.data(), c.mww), propcore::kOk);
  c.k1.resize(n);
  c.gamma1.resize(n);
  EXPECT_EQ(propcore::KValues(mix, t, p, x1.data(), c.k1.data()), propcore::kOk);
  EXPECT_EQ(propcore::ActivityCoefficients(mix, t, x1.data(), c.gamma1.data()), propcore::kOk);
  EXPECT_EQ(propcore::FreeWaterKValues(mix, t, p, x1.data(), c.k1w, c.k2w), propcore::kOk);
  return c;
}

std::vector<double> View::Of(QL_BASE_S* a, const std::vector<std::string>& comps) {
  std::vector<double> out;
  for (const auto& c : comps) {
    const QL_Key key(c.c_str());
    auto* e = dynamic_cast<QL_VarParam*>(a->TryFindKeys(&key, 1));
    EXPECT_NE(e, nullptr) << c;
    out.push_back(e ? e->Real() : 0.0);
  }
  return out;
}

HostSession& FreeWaterTest::Build(const std::string& type, const std::vector<std::string>& settings,
                                  const std::vector<std::string>& components) {
  session_ = std::make_unique<HostSession>(FreeWaterTypes(), type);
  components_ = components;
  session_->SetComponents(components);
  for (const auto& s : settings) session_->Set(s);
  session_->Build();
  return *session_;
}

double FreeWaterTest::Solve() {
  tape_ = session_->CompileEquations();
  EquationSystem sys(tape_, SystemMode::Start);
  EXPECT_EQ(sys.Rows(), sys.Cols()) << "the start system should be square";
  std::vector<double> x(static_cast<size_t>(sys.Cols()));
  sys.ReadUnknowns(x.data(), nullptr);
  NewtonResult r = SolveWithPasses(sys, 0.0, x, nullptr);
  sys.WriteUnknowns(x.data(), nullptr);
  return r.residual;
}

namespace {
// The model's own members; the unit's where the model works on the unit's.
template <class M, class U>
void Fill(View& v, M& m, U& u) {
  v.T = &u.T, v.P = &u.P, v.LF1 = &u.LF1, v.LF2 = &u.LF2, v.HL1 = &u.HL1, v.HL2 = &u.HL2;
  v.X1 = &u.X1, v.X2 = &u.X2, v.Z = &m.Z;
  v.H = &m.H, v.RHOL1 = &m.RHOL1, v.RHOL2 = &m.RHOL2, v.RHOML1 = &m.RHOML1, v.RHOML2 = &m.RHOML2;
  v.MWL1 = &m.MWL1, v.MWL2 = &m.MWL2, v.L1FACTOR = &m.L1FACTOR, v.L2FACTOR = &m.L2FACTOR;
  if constexpr (requires { u.VF; }) {
    v.VF = &u.VF, v.HV = &u.HV, v.RHOV = &u.RHOV, v.MWV = &u.MWV, v.Y = &u.Y;
    v.K1 = &m.K1, v.K1W = &m.K1W, v.K2W = &m.K2W, v.VFR = &m.VFR, v.VFACTOR = &m.VFACTOR, v.EFF = &m.EFF2;
  } else {
    v.KLW = &m.KLW, v.EFF = &m.EFF;
  }
}
}  // namespace

View FreeWaterTest::Look() {
  View v;
  v.comps = components_;
  QL_ModelType& root = session_->root();
  if (auto* h = dynamic_cast<QL_FLASH2WHOLDER*>(&root))
    Fill(v, h->PFLASH2W.Find(1), *h);
  else if (auto* l = dynamic_cast<QL_LWEHOLDER*>(&root))
    Fill(v, l->PLWE.Find(1), *l);
  else if (auto* f = dynamic_cast<QL_PROPS_FLASH2W*>(&root))
    Fill(v, *f, *f);
  else
    Fill(v, dynamic_cast<QL_PROPS_LWE&>(root), dynamic_cast<QL_PROPS_LWE&>(root));
  return v;
}

std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

std::vector<std::string> Fix(const std::string& name, double v) { return {name + ".SPEC=fixed", name + "=" + Num(v)}; }
std::vector<std::string> Start(const std::string& name, double v) { return {name + "=" + Num(v)}; }

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

std::vector<std::string> FixedZ(const Feed& f, const std::string& prefix) {
  std::vector<std::string> out;
  for (size_t i = 0; i < f.components.size(); ++i) {
    auto s = Fix(prefix + "Z[" + f.components[i] + "]", f.z[i]);
    out.insert(out.end(), s.begin(), s.end());
  }
  return out;
}

std::vector<std::string> StartNear(const Feed& f, const propcore::FlashResult& s, bool factors, const std::string& prefix) {
  const double n = static_cast<double>(f.components.size());
  auto moved = [&](double v) { return 0.95 * v + 0.05 / n; };
  std::vector<std::string> out;
  for (size_t i = 0; i < f.components.size(); ++i) {
    const std::string& c = f.components[i];
    for (auto [name, v] : {std::pair{"X1", s.x1[i]}, std::pair{"X2", s.x2[i]}, std::pair{"Y", s.y[i]}})
      out.push_back(std::string(name) + "[" + c + "]=" + Num(moved(v)));
  }
  for (auto [name, v] : {std::pair{"VF", s.vf}, std::pair{"LF1", s.lf1}, std::pair{"LF2", s.lf2}})
    out.push_back(std::string(name) + "=" + Num(moved(v)));
  if (!factors) return out;
  // An absent phase's factor near one minus its incipient composition's sum.
  out.push_back(prefix + "VFACTOR=" + Num(s.vf > 0.0 ? 0.0 : 0.4));
  out.push_back(prefix + "L2FACTOR=" + Num(s.lf2 > 0.0 ? 0.0 : 0.5));
  return out;
}

}  // namespace freewater
