#include "flash2_solve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <utility>

CoreState CoreFlash(propcore::FlashSpec spec, double first, double second) {
  propcore::Mixture mix;
  EXPECT_EQ(propcore::Mixture::Make(kPair, mix, nullptr), propcore::kOk);
  const std::vector<double> z = {0.4, 0.6};
  CoreState s;
  EXPECT_EQ(propcore::Flash(mix, propcore::Phases::kVaporLiquid, spec, first, second, z.data(), s.flash),
            propcore::kOk);
  return s;
}

CoreProperties CoreAt(double t, double p, const std::vector<double>& x, const std::vector<double>& y) {
  propcore::Mixture mix;
  EXPECT_EQ(propcore::Mixture::Make(kPair, mix, nullptr), propcore::kOk);
  CoreProperties c;
  EXPECT_EQ(propcore::LiquidMolarDensity(mix, t, x.data(), c.rhol), propcore::kOk);
  EXPECT_EQ(propcore::VaporMolarDensity(mix, t, p, c.rhov), propcore::kOk);
  EXPECT_EQ(propcore::MolarWeight(mix, x.data(), c.mwl), propcore::kOk);
  EXPECT_EQ(propcore::MolarWeight(mix, y.data(), c.mwv), propcore::kOk);
  return c;
}

std::vector<double> CoreK(double t, double p, const std::vector<double>& x) {
  propcore::Mixture mix;
  EXPECT_EQ(propcore::Mixture::Make(kPair, mix, nullptr), propcore::kOk);
  std::vector<double> k(x.size());
  EXPECT_EQ(propcore::KValues(mix, t, p, x.data(), k.data()), propcore::kOk);
  return k;
}

HostSession& Flash2Test::Build(const std::string& type, const std::vector<std::string>& settings,
                               const std::vector<std::string>& components) {
  session_ = std::make_unique<HostSession>(Flash2Types(), type);
  session_->SetComponents(components);
  for (const auto& s : settings) session_->Set(s);
  session_->Build();
  return *session_;
}

double Flash2Test::Solve() {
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
template <class M, class U>
FlashView ViewOf(M& m, U& unit) {
  return FlashView{&unit.T,   &unit.P,    &unit.VF,    &unit.LF,   &m.H,     &unit.HV,  &unit.HL,
                   &m.RHOL,   &unit.RHOV, &m.RHOML,    &m.MWL,     &unit.MWV, &m.VFR,    &m.VFACTOR,
                   &m.LFACTOR, &unit.X,   &unit.Y};
}
}  // namespace

FlashView Flash2Test::View() {
  if (auto* h = dynamic_cast<QL_FLASH2HOLDER*>(&session_->root())) return ViewOf(h->PFLASH2.Find(1), *h);
  auto& m = static_cast<QL_PROPS_FLASH2&>(session_->root());
  return ViewOf(m, m);
}

void Flash2Test::ExpectState(const CoreState& core, double tol) {
  FlashView v = View();
  const auto& f = core.flash;
  EXPECT_NEAR(v.T->Real(), f.t, tol);
  EXPECT_NEAR(v.P->Real(), f.p, tol);
  EXPECT_NEAR(v.VF->Real(), f.vf, tol);
  EXPECT_NEAR(v.LF->Real(), f.lf1, tol);
  EXPECT_NEAR(v.HV->Real(), f.hv, tol);
  EXPECT_NEAR(v.HL->Real(), f.hl1, tol);
  EXPECT_NEAR(v.H->Real(), f.h, tol);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(v.x(i), f.x1[static_cast<size_t>(i)], tol) << kPair[static_cast<size_t>(i)];
    EXPECT_NEAR(v.y(i), f.y[static_cast<size_t>(i)], tol) << kPair[static_cast<size_t>(i)];
  }
  // The properties are the core's at the model's own state.
  const CoreProperties c = CoreAt(v.T->Real(), v.P->Real(), {v.x(0), v.x(1)}, {v.y(0), v.y(1)});
  EXPECT_NEAR(v.RHOL->Real(), c.rhol, 1e-8);
  EXPECT_NEAR(v.RHOV->Real(), c.rhov, 1e-8);
  EXPECT_NEAR(v.MWL->Real(), c.mwl, 1e-8);
  EXPECT_NEAR(v.MWV->Real(), c.mwv, 1e-8);
  const double rhoml = v.RHOL->Real() * v.MWL->Real();
  EXPECT_NEAR(v.RHOML->Real(), rhoml, 1e-12 * rhoml);
}

std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

std::vector<std::string> FixedTPZ(double t, double p, const std::string& prefix) {
  std::vector<std::string> s = {"T.SPEC=fixed", "T=" + Num(t), "P.SPEC=fixed", "P=" + Num(p)};
  for (auto [name, z] : {std::pair{"BENZENE", 0.4}, std::pair{"TOLUENE", 0.6}}) {
    s.push_back(prefix + "Z[" + name + "].SPEC=fixed");
    s.push_back(prefix + "Z[" + name + "]=" + Num(z));
  }
  return s;
}

std::vector<std::string> StartXY(const std::string& prefix) {
  return {prefix + "X[BENZENE]=0.3", prefix + "X[TOLUENE]=0.7", prefix + "Y[BENZENE]=0.6", prefix + "Y[TOLUENE]=0.4"};
}
