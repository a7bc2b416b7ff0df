#include "opstep_hosts.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "frame/exports.h"
#include "frame/table_helpers.h"

QL_GENERATED_DEFINE(QL_TRIGGERHOST)
QL_TYPE_DEFINE(QL_PROFILEPARAM_TRIGGERHOST)
QL_GENERATED_DEFINE(QL_OPSTEPHOST)

void QL_TRIGGERHOST::PropertyList(QL_Registrar& r) {
  r(PROFILE, "PROFILE");
  r(TRIG, "TRIG");
}

// The threshold and the start are inputs; their values come from the
// settings. The measured value starts at its profile's value at t = 0.
void QL_TRIGGERHOST::Assignments(QL_Assigner& s) {
  s.Set(1, TRIG.THRESHOLD.SPEC(), QL_SpecFixed);
  s.Set(2, TRIG.STARTTIME.SPEC(), QL_SpecFixed);
  s.Set(3, TRIG.MEASUREDVAR.SPEC(), QL_SpecInitial);
  s.Set(4, TRIG.MEASUREDVAR, QL_Same(PROFILE.v(), "ramp") ? 60.0 : -25.0);
}

// Each profile by its rate: the measured value is then a state of the run,
// whose switches the integrator locates to its own tolerance (a value set by
// an algebraic equation alone is read from the integrator's interpolant,
// which is coarse while no state limits its steps).
void QL_TRIGGERHOST::Equations(EquationBuilder& b) {
  b.Switch(PROFILE, {
                        {"ramp", [&] { b.Eq("Ramp", 0, Der(TRIG.MEASUREDVAR), 20.0); }},
                        {"hump", [&] { b.Eq("Hump", 0, Der(TRIG.MEASUREDVAR), -160.0 * (Time() - 1.25)); }},
                    });
}

void QL_OPSTEPHOST::PropertyList(QL_Registrar& r) {
  r(NDISTRECV, "NDISTRECV");
  r(NSTAGE, "NSTAGE");
  r(SDREC, "SDREC");
  r(CONDITIONS, "CONDITIONS");
  r(A, "A");
  r(B, "B");
  r(OPSTEPMODEL, "OPSTEPMODEL");
  r(OPSTEP, "OPSTEP");
  r(CONTROLLER, "CONTROLLER");
}

void QL_OPSTEPHOST::Dims() {
  A.SetDim(CONDITIONS);
  B.SetDim(CONDITIONS);
}

// One line per end condition the model has (its count as the settings give it).
void QL_OPSTEPHOST::IndexSets(QL_Assigner& s) {
  s.IndexSet(1, CONDITIONS, QL_IntSetValue(1, OPSTEPMODEL.NTRIGGER.v()));
}

void QL_OPSTEPHOST::Equations(EquationBuilder& b) {
  for (int i : b.Ints(CONDITIONS))
    b.Eq("Measured", 0, OPSTEPMODEL.MEASUREDVAR.Find(i), A.Find(i) + B.Find(i) * Time());
}

const TypeSource& OpStepTestTypes() {
  static const TableTypeSource table = [] {
    TableTypeSource t;
    t.Add("TRIGGERHOST", [] { return QL_MakeInstance<QL_TRIGGERHOST>(); });
    t.Add("OPSTEPHOST", [] { return QL_MakeInstance<QL_OPSTEPHOST>(); });
    t.Add("TRIGGER", [] { return QL_MakeInstance<QL_TRIGGER>(); });
    t.Add("SOLVEROPTIONSSTRUCT", [] { return QL_MakeInstance<QL_SOLVEROPTIONSSTRUCT>(); });
    return t;
  }();
  return table;
}

std::vector<int> StatementsOn(const std::vector<std::string>& log, const std::string& target, size_t n) {
  const std::string prefix = "assign " + target;
  std::vector<int> ks;
  for (const auto& line : log) {
    if (ks.size() == n) break;
    if (line.compare(0, prefix.size(), prefix) != 0) continue;
    char next = line[prefix.size()];
    if (next != ' ' && next != '.' && next != '[') continue;
    ks.push_back(std::atoi(line.c_str() + line.find(" k=") + 3));
  }
  return ks;
}

std::unique_ptr<HostSession> OpStepHostTest::Host(const std::vector<std::string>& settings) {
  auto s = std::make_unique<HostSession>(OpStepTestTypes(), "OPSTEPHOST");
  s->SetComponents({"BENZENE", "TOLUENE"});
  for (const auto& a : settings) s->Set(a);
  s->Build();
  return s;
}

std::vector<std::string> AssignOnceInOrder(QL_ModelType& m, const std::vector<int>& statements) {
  QL_Session& session = QL_Session::Get();
  session.SetLogging(true);
  session.TakeLog();
  m.injectedAssignmentStatus = -2;
  EXPECT_EQ(m.ExecuteAssignments(5, 7), -2);
  m.injectedAssignmentStatus = 0;
  EXPECT_EQ(m.receivedAssignmentA, 4);
  EXPECT_EQ(m.receivedAssignmentB, 7);
  std::vector<std::string> lines;
  std::vector<int> ks;
  for (auto& line : session.TakeLog()) {
    if (line.compare(0, 7, "assign ") != 0) continue;
    EXPECT_NE(line.find("(b=7 a=5 k="), std::string::npos) << line;
    ks.push_back(std::atoi(line.c_str() + line.find(" k=") + 3));
    lines.push_back(line);
  }
  EXPECT_EQ(ks, statements);
  return lines;
}

std::vector<std::string> AssignOnceInOrder(QL_ModelType& m, int count) {
  std::vector<int> statements;
  for (int k = 1; k <= count; ++k) statements.push_back(k);
  return AssignOnceInOrder(m, statements);
}

void ExpectVariables(const std::vector<VariableRow>& rows) {
  for (const VariableRow& r : rows) {
    SCOPED_TRACE(r.v->Path());
    EXPECT_DOUBLE_EQ(r.v->v(), r.value);
    EXPECT_DOUBLE_EQ(r.v->QL_LOWERValue(), r.lower);
    EXPECT_DOUBLE_EQ(r.v->QL_UPPERValue(), r.upper);
    EXPECT_EQ(r.v->SPEC().v(), r.spec);
  }
}
