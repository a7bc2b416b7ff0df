#include "column_fixture.h"

#include <cmath>
#include <set>
#include <sstream>

#include "frame/exports.h"
#include "host/properties_file.h"
#include "host/system.h"
#include "host/tape.h"
#include "platform/framework/ql_record.h"
#include "platform/routines/propcore/propcore.h"
#include "test_components.h"
#include "tests/host/host_fixture.h"

QL_GENERATED_DEFINE(QL_TESTSTAGE)

void QL_TESTSTAGE::PropertyList(QL_Registrar& r) {
  QL_STAGE_INTERNALS_DATA(QL_MEMBER_REGISTER)
  r(INITMODE, "INITMODE");
  r(PACKINGHOLDUPFORM, "PACKINGHOLDUPFORM");
  r(PRESSUREHOLDUPS, "PRESSUREHOLDUPS");
  r(VALIDPHASES, "VALIDPHASES");
  r.IndexSet(QL_INTERNALS_SET1, "INTERNALS", 1);
  r(INTERNALS, "INTERNALS");
}

void QL_TESTSTAGE::Dims() {
  QL_STAGE_INTERNALS_DATA(QL_MEMBER_DIMS)
  INTERNALS.SetDim(QL_INTERNALS_SET1);
}

// Panels 1..4, downcomer positions 1..3, and the internals model.
void QL_TESTSTAGE::IndexSets(QL_Assigner& s) {
  for (QL_INTEGERSET* set : {&QL_PANELHW_SET1, &QL_VLVSPANEL_SET1, &QL_NUMCAPS_SET1, &QL_NUMROWS_SET1})
    s.IndexSet(1, *set, QL_IntSetValue(1, 4));
  for (QL_INTEGERSET* set : {&QL_TDCCLR_SET1, &QL_TDCWT_SET1, &QL_TDCWB_SET1, &QL_TDCSH_SET1})
    s.IndexSet(2, *set, QL_IntSetValue(1, 3));
  s.Optional(3, QL_INTERNALS_SET1, true);
}

void QL_TESTSTAGE::Assignments(QL_Assigner& s) {
  s.Set(4, INTTYPE, "Tray");
  s.Set(5, INITMODE, "Normal");
  s.Set(6, FLOOD_CALC, "No");
  s.Set(7, PRESSUREHOLDUPS, "Calculated");
  s.Set(8, VALIDPHASES, "Vapor-Liquid");
  s.Set(9, PACKINGHOLDUPFORM, "Cubic root");
  s.Set(10, TRAY_FLOOD_CALC_METH, "Fair");
  s.Set(11, PACK_FLOOD_CALC_METH, "Eckert");
}

QL_ModelType& ColumnTest::Build(const std::string& type, const std::vector<std::string>& settings,
                                const std::vector<std::string>& components) {
  static const TableTypeSource table = [] {
    TableTypeSource t;
    t.Add("TRAY_FLOOD", [] { return QL_MakeInstance<QL_TRAY_FLOOD>(); });
    t.Add("PACK_FLOOD", [] { return QL_MakeInstance<QL_PACK_FLOOD>(); });
    t.Add("INTERNALSZW", [] { return QL_MakeInstance<QL_INTERNALSZW>(); });
    t.Add("TESTSTAGE", [] { return QL_MakeInstance<QL_TESTSTAGE>(); });
    return t;
  }();
  session_ = std::make_unique<HostSession>(table, type);
  if (!components.empty()) session_->SetComponents(components);
  for (const auto& a : settings) session_->Set(a);
  session_->Build();
  session_->BuildEquations();
  return session_->root();
}

double ColumnTest::Solve(double divergence) {
  Tape tape = session_->CompileEquations();
  EquationSystem sys(tape, SystemMode::Start);
  std::vector<double> x(static_cast<size_t>(sys.Cols()));
  sys.ReadUnknowns(x.data(), nullptr);
  NewtonOptions options;
  options.divergence = divergence;
  NewtonResult r = SolveNewton(sys, 0.0, x, nullptr, options);
  sys.WriteUnknowns(x.data(), nullptr);
  return r.residual;
}

double ColumnTest::SolveSquare() {
  {
    Tape tape = session_->CompileEquations();
    EquationSystem sys(tape, SystemMode::Start);
    EXPECT_EQ(sys.Rows(), sys.Cols());
  }
  double residual = 1.0;
  EXPECT_NO_THROW(residual = Solve());
  return residual;
}

std::vector<std::pair<std::string, double>> ColumnTest::Residuals(std::string* failure) {
  Tape tape = session_->CompileEquations();
  EquationSystem sys(tape, SystemMode::Start);
  std::vector<double> x(static_cast<size_t>(sys.Cols())), f(static_cast<size_t>(sys.Rows()));
  sys.RefreshInputs();
  sys.ReadUnknowns(x.data(), nullptr);
  std::string why;
  sys.Residuals(0.0, x.data(), nullptr, f.data(), &why);
  if (failure) *failure = why;
  std::vector<std::pair<std::string, double>> out;
  for (int row = 0; row < sys.Rows(); ++row) out.emplace_back(sys.RowLabel(row), f[static_cast<size_t>(row)]);
  return out;
}

double ColumnTest::ResidualOf(const std::string& name) {
  std::string why;
  for (const auto& [label, residual] : Residuals(&why))
    if (label.find(": " + name + " (") != std::string::npos) return residual;
  ADD_FAILURE() << "no equation " << name << (why.empty() ? "" : " (" + why + ")");
  return NAN;
}

namespace {
// "eq <index> <name> g<group>: <tree>" split into its parts.
struct TreeLine {
  int index = 0;
  std::string name;
  int group = 0;
  std::string tree;
};
std::vector<TreeLine> Lines(const QL_ModelType& m) {
  std::vector<TreeLine> out;
  for (const std::string& line : QL_RenderTrees(m)) {
    if (line.rfind("eq ", 0) != 0 && line.rfind("proc ", 0) != 0) continue;
    std::istringstream in(line);
    std::string eq, index, name, group;
    in >> eq >> index >> name >> group;
    TreeLine t;
    t.index = std::stoi(index);
    t.name = name;
    t.group = std::stoi(group.substr(1));
    const size_t colon = line.find(": ");
    t.tree = colon == std::string::npos ? "" : line.substr(colon + 2);
    out.push_back(t);
  }
  return out;
}
}  // namespace

std::vector<std::string> ColumnTest::Declared(const QL_ModelType& m) {
  std::vector<std::string> out;
  for (const TreeLine& t : Lines(m)) out.push_back(t.name + " g" + std::to_string(t.group));
  return out;
}

std::vector<std::pair<std::string, int>> ColumnTest::Indices(const QL_ModelType& m) {
  std::vector<std::pair<std::string, int>> out;
  for (const TreeLine& t : Lines(m)) out.emplace_back(t.name, t.index);
  return out;
}

int ColumnTest::EquationCount(const QL_ModelType& m) {
  std::set<int> indices;
  for (const TreeLine& t : Lines(m)) indices.insert(t.index);
  return static_cast<int>(indices.size());
}

std::string ColumnTest::Tree(const QL_ModelType& m, const std::string& name) {
  for (const TreeLine& t : Lines(m))
    if (t.name == name) return t.tree;
  return "";
}

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<std::string> Fixed(const std::vector<std::pair<std::string, std::string>>& values) {
  std::vector<std::string> out;
  for (const auto& [path, value] : values) {
    out.push_back(path + ".SPEC=fixed");
    out.push_back(path + "=" + value);
  }
  return out;
}

void TestComponentsTest::SetUp() {
  ColumnTest::SetUp();
  LoadPropertiesFile(WriteTestFile("dornavel_column_components.yaml", kTestComponents));
}

void TestComponentsTest::TearDown() {
  propcore::ClearUserData();
  ColumnTest::TearDown();
}

QL_STAGEZW& StageTest::StageHost(const std::vector<std::string>& components, const std::vector<std::string>& first,
                                 const std::function<void(QL_STAGEZW&)>& connect,
                                 const std::vector<std::vector<std::string>>& later) {
  // A fresh flowsheet: the reaction configuration of an earlier case goes with it.
  session_.reset();
  QL_Session::Get().Reset();
  session_ = std::make_unique<HostSession>(StageTestTypes(), "STAGEHOST");
  session_->SetComponents(components);
  for (const auto& a : first) session_->Set(a);
  session_->Build();
  if (connect) connect(Stage());
  for (const auto& group : later) {
    for (const auto& a : group) session_->Set(a);
    session_->Build();
  }
  if (connect && later.empty()) session_->Build();
  session_->BuildEquations();
  return Stage();
}
