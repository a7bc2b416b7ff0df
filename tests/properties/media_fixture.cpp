#include "media_fixture.h"

#include "frame/exports.h"
#include "property_parents.h"
#include "tests/support/library_types.h"

QL_GENERATED_DEFINE(QL_TESTFILMPARENT)

namespace {
const TypeSource& Types() {
  static const TableTypeSource table = [] {
    TableTypeSource t = LibraryTypeTable();
    t.Add("TESTFILMPARENT", [] { return QL_MakeInstance<QL_TESTFILMPARENT>(); });
    AddPropertyParents(t);
    return t;
  }();
  return table;
}
}  // namespace

void MediaTest::Reset() {
  system_.reset();
  tape_.reset();
  session_.reset();
}

void MediaTest::TearDown() {
  Reset();
  FrameworkTest::TearDown();
}

QL_ModelType& MediaTest::Build(const std::string& type, const std::vector<std::string>& settings) {
  Reset();
  session_ = std::make_unique<HostSession>(Types(), type);
  if (!components_.empty()) session_->SetComponents(components_);
  for (const auto& a : settings) session_->Set(a);
  session_->Build();
  return session_->root();
}

std::vector<double> MediaTest::Residuals(const std::string& type, const std::vector<std::string>& settings,
                                         const std::vector<std::string>& at) {
  Build(type, settings);
  tape_ = std::make_unique<Tape>(session_->CompileEquations());
  system_ = std::make_unique<EquationSystem>(*tape_, SystemMode::Start);
  std::vector<double> x(static_cast<size_t>(system_->Cols()));
  std::vector<double> f(static_cast<size_t>(system_->Rows()));
  system_->RefreshInputs();
  system_->ReadUnknowns(x.data(), nullptr);
  for (const auto& a : at) {
    auto eq = a.find('=');
    int col = ColumnOf(*system_, a.substr(0, eq));
    EXPECT_GE(col, 0) << a;
    if (col >= 0) x[static_cast<size_t>(col)] = std::stod(a.substr(eq + 1));
  }
  std::string why;
  EXPECT_TRUE(system_->Residuals(0.0, x.data(), nullptr, f.data(), &why)) << why;
  return f;
}

QL_ModelType& MediaTest::Solve(const std::string& type, const std::vector<std::string>& settings) {
  Build(type, settings);
  tape_ = std::make_unique<Tape>(session_->CompileEquations());
  system_ = std::make_unique<EquationSystem>(*tape_, SystemMode::Start);
  std::vector<double> x(static_cast<size_t>(system_->Cols()));
  system_->ReadUnknowns(x.data(), nullptr);
  SolveWithPasses(*system_, 0.0, x, nullptr);
  system_->WriteUnknowns(x.data(), nullptr);
  return session_->root();
}
