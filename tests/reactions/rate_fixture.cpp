#include "rate_fixture.h"

#include <algorithm>
#include <cmath>

#include "frame/exports.h"
#include "host/newton.h"
#include "host/system.h"
#include "tests/support/library_types.h"

namespace {
const TypeSource& HoldupTypes() {
  static const TableTypeSource types = [] {
    TableTypeSource t = LibraryTypeTable();
    t.Add("TESTHOLDUPUNIT", [] { return static_cast<QL_ModelType*>(QL_MakeInstance<QL_TESTHOLDUPUNIT>()); });
    return t;
  }();
  return types;
}
}  // namespace

void RateTest::Unit(const std::vector<std::string>& settings, const std::vector<std::string>& components) {
  session_.reset();
  QL_Session::Get().Reset();
  session_ = std::make_unique<HostSession>(HoldupTypes(), "TESTHOLDUPUNIT");
  session_->SetComponents(components);
  session_->Set("IRXNCFG=CFG");
  for (const auto& a : settings) {
    size_t eq = a.find("==");
    if (eq == std::string::npos)
      session_->Set(a);
    else
      session_->Fix(a.substr(0, eq), a.substr(eq + 2));
  }
  session_->Build();
}

double RateTest::Solve() {
  tape_ = session_->CompileEquations();
  EquationSystem sys(tape_, SystemMode::Start);
  EXPECT_EQ(sys.Rows(), sys.Cols()) << "the start system should be square";
  std::vector<double> x(static_cast<size_t>(sys.Cols()));
  sys.ReadUnknowns(x.data(), nullptr);
  try {
    NewtonResult r = SolveWithPasses(sys, 0.0, x, nullptr);
    sys.WriteUnknowns(x.data(), nullptr);
    return r.residual;
  } catch (const std::exception& e) {
    ADD_FAILURE() << e.what();
    return HUGE_VAL;
  }
}

RateTest::Profile RateTest::Run(double until, double interval) {
  tape_ = session_->CompileEquations();
  try {
    return RunOf(tape_, until, interval);
  } catch (const std::exception& e) {
    ADD_FAILURE() << e.what();
  }
  return Profile();
}

std::vector<std::string> PhaseReaction(const std::string& phase, const std::string& basis, const std::string& cls,
                                       const std::vector<std::pair<std::string, double>>& coefs) {
  std::vector<std::string> s = OneReaction(phase, basis);
  s.push_back("IRXNCFG.ACTIVECLS[1]=" + cls);
  s.push_back("IRXNCFG.RXNPARAM[R1].CBASIS=" + basis);
  s.push_back("IRXNCFG.RXNCONCTYPE[R1]=1");
  return s + Stoichiometry(phase, coefs);
}

std::vector<std::string> LiquidReaction(const std::string& cls, const std::vector<std::pair<std::string, double>>& coefs) {
  return PhaseReaction("Liquid", "Molarity", cls, coefs);
}

std::vector<std::string> Holdup(const std::vector<std::pair<std::string, double>>& moles, const std::string& phase) {
  std::vector<std::string> s = {FixedSetting("IRXNMODEL[1].T", 25), FixedSetting("IRXNMODEL[1].P", 1),
                                FixedSetting("IRXNMODEL[1].RHO[" + phase + "]", 10),
                                FixedSetting("IRXNMODEL[1].HOLDUP[" + phase + "]", 1)};
  double total = 0;
  for (const auto& [c, n] : moles) total += n;
  for (const auto& [c, n] : moles) {
    s.push_back(FixedSetting("IRXNCFGMODEL[1].MWS[" + c + "]", 50));
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", n);
    s.push_back("N[" + c + "]=" + text);
    std::snprintf(text, sizeof text, "%.17g", n / total);
    s.push_back("IRXNMODEL[1].Z[" + phase + "," + c + "]=" + text);
  }
  return s;
}

std::vector<std::string> CustomRateVariables(const std::vector<std::array<std::string, 3>>& vars) {
  const std::string c = "IRXNCFG.RXNPARAM[R1].CUSTOM[1].";
  std::string names;
  std::vector<std::string> out;
  for (const auto& v : vars) {
    names += (names.empty() ? "" : ",") + v[0];
    out.push_back(c + "CUSTOMVARS[" + v[0] + "].VARTYPE=" + v[1]);
    out.push_back(c + "CUSTOMVARS[" + v[0] + "].VARPHASE=" + v[2]);
  }
  out.insert(out.begin(), c + "VARNAMELIST=" + names);
  return out;
}
