#include "flash3_solve.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "frame/exports.h"
#include "flash3_holder.h"
#include "lle_holder.h"
#include "properties/props_flash3.h"

const TypeSource& Flash3Types() {
  static const TableTypeSource table = [] {
    TableTypeSource t;
    t.Add("PROPS_FLASH3", [] { return QL_MakeInstance<QL_PROPS_FLASH3>(); });
    t.Add("PROPS_FLASH3_EXT", [] { return QL_MakeInstance<QL_PROPS_FLASH3_EXT>(); });
    t.Add("FLASH3HOLDER", [] { return QL_MakeInstance<QL_FLASH3HOLDER>(); });
    t.Add("PROPS_LLE_EXT", [] { return QL_MakeInstance<QL_PROPS_LLE_EXT>(); });
    t.Add("LLEHOLDER", [] { return QL_MakeInstance<QL_LLEHOLDER>(); });
    return t;
  }();
  return table;
}

HostSession& Flash3Test::Build(const std::string& type, const std::vector<std::string>& settings,
                               const std::vector<std::string>& components) {
  session_ = std::make_unique<HostSession>(Flash3Types(), type);
  session_->SetComponents(components);
  for (const auto& s : settings) session_->Set(s);
  session_->Build();
  return *session_;
}

double Flash3Test::Solve() {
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
std::string Digits(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}
}  // namespace

std::vector<std::string> Fixed(const std::string& name, double v) {
  return {name + ".SPEC=fixed", name + "=" + Digits(v)};
}
std::vector<std::string> Starting(const std::string& name, double v) { return {name + "=" + Digits(v)}; }

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

std::vector<std::string> ThreePhaseStart() {
  return Join({Starting("LF1", 0.3), Starting("LF2", 0.6), Starting("X1[WATER]", 0.6), Starting("X1[1-BUTANOL]", 0.4),
               Starting("X2[WATER]", 0.95), Starting("X2[1-BUTANOL]", 0.05), Starting("Y[WATER]", 0.75),
               Starting("Y[1-BUTANOL]", 0.25), Starting("T", 90.0)});
}
