#include "pid_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "host/formula.h"
#include "host/integrator.h"
#include "host/system.h"
#include "platform/framework/ql_record.h"
#include "tests/host/host_fixture.h"

void PidTest::Build(const std::string& type, const std::vector<std::string>& settings) {
  // A fresh flowsheet each time: its global time scale and its log.
  session_.reset();
  QL_Session::Get().Reset();
  session_ = std::make_unique<HostSession>(PidTypes(), type);
  for (const auto& a : settings) session_->Set(a);
  session_->Build();
  session_->BuildEquations();
}

QL_PIDINCR& PidTest::pid() {
  if (auto* c = dynamic_cast<QL_PIDINCR*>(&session_->root())) return *c;
  return loop().PID;
}

RecordedModel PidTest::Recorded() {
  QL_PIDINCR& c = pid();
  int count = 0;
  for (const auto& [m, n] : session_->BuildEquations())
    if (m == &c) count = n;
  return RecordedModel::Read(c, count, "PID");
}

std::string PidTest::FormulaOf(const std::string& name) {
  RecordedModel rm = Recorded();
  for (const RecordedEquation& e : rm.equations) {
    if (e.name != name && e.name != name + "[1]") continue;
    std::string f = EquationFormula(rm, e);
    // der(X) as the Parts write it, $X.
    for (size_t at; (at = f.find("der(")) != std::string::npos;) {
      size_t close = f.find(')', at);
      f = f.substr(0, at) + "$" + f.substr(at + 4, close - at - 4) + f.substr(close + 1);
    }
    return f;
  }
  return "";
}

std::vector<std::string> PidTest::Declared() {
  QL_PIDINCR& c = pid();
  std::vector<std::string> out;
  for (const RecordedEquation& e : Recorded().equations)
    out.push_back(e.name + " +" + std::to_string(e.group - c.Book().groupBase));
  return out;
}

std::vector<std::string> PidTest::Calls() {
  std::vector<std::string> out;
  for (const std::string& line : QL_RenderTrees(pid())) {
    std::istringstream in(line);
    std::string kind, index, name;
    in >> kind;
    if (kind == "conditional") {
      out.push_back("AC");
    } else if (kind == "eq" || kind == "proc") {
      in >> index >> name;
      out.push_back(name);
    } else if (kind == "if") {
      std::string first, pos;
      in >> name >> first >> pos;
      out.push_back(name + "@" + pos.substr(4, pos.size() - 5));
    }
  }
  return out;
}

PidTest::Profile PidTest::Simulate(double until, double interval) {
  return RunOf(session_->CompileEquations(), until, interval);
}

void PidTest::SolveSteady() {
  SolutionModeScope mode(1.0);
  SolveInPlace(*session_, SystemMode::Steady);
}

double PidTest::Implied(QL_VarParam& v, const std::string& name) {
  Tape tape = session_->CompileEquations();
  EquationSystem sys(tape, SystemMode::Start);
  sys.RefreshInputs();
  std::vector<double> x(static_cast<size_t>(sys.Cols())), f(static_cast<size_t>(sys.Rows()));
  sys.ReadUnknowns(x.data(), nullptr);
  std::string why;
  sys.Residuals(0.0, x.data(), nullptr, f.data(), &why);
  const std::string key = ": " + name + " (";
  std::vector<int32_t> bodies;
  for (int row = 0; row < sys.Rows(); ++row) {
    bodies.clear();
    tape.BodiesOf(row, bodies);
    bool holds = false;
    for (int32_t b : bodies) holds = holds || tape.BodyLabel(b).find(key) != std::string::npos;
    if (!holds) continue;
    EXPECT_NE(sys.RowLabel(row).find(key), std::string::npos) << "in force: " << sys.RowLabel(row);
    return v.Real() - f[static_cast<size_t>(row)];
  }
  ADD_FAILURE() << "no equation " << name << (why.empty() ? "" : " (" + why + ")");
  return NAN;
}
