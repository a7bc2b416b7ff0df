#include "tests/streams/stream_fixture.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/routines/propcore/propcore.h"
#include "tests/source_dir.h"
#include "tests/support/library_types.h"

const char* const kLightHeavyFile = DORNAVEL_SOURCE_DIR "/examples/light_heavy.yaml";

namespace {

const TableTypeSource& Library() {
  static const TableTypeSource library = LibraryTypeTable();
  return library;
}

std::string Text(double v) {
  std::ostringstream out;
  out.precision(17);
  out << v;
  return out.str();
}

}  // namespace

StreamSetting Set(const std::string& path, const std::string& value) { return {path, value, false}; }
StreamSetting Fix(const std::string& path, const std::string& value) { return {path, value, true}; }
StreamSetting Fix(const std::string& path, double value) { return {path, Text(value), true}; }

std::vector<StreamSetting> operator+(std::vector<StreamSetting> a, const std::vector<StreamSetting>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<StreamSetting> LightHeavyStream::Settings(const ConcentrationCase& c) const {
  std::vector<StreamSetting> out = {Set("COMPBASIS", c.basis), Fix("T", t), Fix("P", 1.01325), Set("MW", "50")};
  for (size_t k = 0; k < components.size(); ++k)
    out.push_back(Fix(std::string(c.array) + "[" + components[k] + "]", z[k] * c.total));
  return out;
}

void LightHeavyStream::Expect(const std::vector<std::pair<QL_ElementOf, double>>& arrays,
                              const std::string& what) const {
  for (const auto& [element, scale] : arrays) {
    for (size_t k = 0; k < components.size(); ++k) {
      QL_VarParam& v = element(components[k].c_str());
      EXPECT_NEAR(v.Real(), z[k] * scale, 1e-9 * scale) << what << ": " << v.Path();
    }
  }
}

void StreamTest::TearDown() {
  session_.reset();
  propcore::ClearUserData();
  HostTest::TearDown();
}

QL_ModelType& StreamTest::Build(const std::string& type, const std::vector<std::string>& components,
                                const std::vector<StreamSetting>& settings, bool flowsheet) {
  session_.reset();
  session_ = std::make_unique<HostSession>(Library(), type);
  if (flowsheet) session_->UseFlowsheet();
  session_->SetComponents(components);
  for (const auto& s : settings) {
    if (s.fix)
      session_->Fix(s.path, s.value);
    else
      session_->Set(s.path, s.value);
  }
  session_->Build();
  return session_->root();
}

int StreamTest::BuildEquations() {
  int root = 0;
  for (auto& [m, count] : session_->BuildEquations())
    if (m == &session_->root()) root = count;
  return root;
}

void StreamTest::Solve() {
  Tape tape = session_->CompileEquations();
  EquationSystem sys(tape, SystemMode::Start);
  std::vector<double> x(static_cast<size_t>(sys.Cols()));
  sys.ReadUnknowns(x.data(), nullptr);
  NewtonResult r = SolveWithPasses(sys, 0.0, x, nullptr);
  EXPECT_LE(r.residual, 1e-8);
  sys.WriteUnknowns(x.data(), nullptr);
}

std::vector<std::string> StreamTest::NamesAndGroups(int groupBase) {
  std::vector<std::string> out;
  for (const auto& e : session_->root().ExprEvents())
    if (e.kind == QL_ExprEvent::Equation || e.kind == QL_ExprEvent::ProcEquation)
      out.push_back(e.text + " +" + std::to_string(e.group - groupBase));
  return out;
}

std::string StreamTest::Tree(const std::string& name) {
  for (const auto& line : QL_RenderTrees(session_->root())) {
    std::istringstream in(line);
    std::string kind, index, n;
    in >> kind >> index >> n;
    if (kind == "eq" && n == name) return line.substr(line.find(": ") + 2);
  }
  return "";
}
