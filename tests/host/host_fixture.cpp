#include "host_fixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "host/newton.h"

std::unique_ptr<HostSession> HostTest::Built(const std::string& type, const std::vector<std::string>& settings,
                                             const std::vector<std::string>& components) {
  return Built(HostTestTypes(), type, settings, components);
}

std::unique_ptr<HostSession> HostTest::Built(const TypeSource& types, const std::string& type,
                                             const std::vector<std::string>& settings,
                                             const std::vector<std::string>& components) {
  auto s = std::make_unique<HostSession>(types, type);
  if (!components.empty()) s->SetComponents(components);
  for (const auto& a : settings) s->Set(a);
  s->Build();
  return s;
}

void HostTest::TearDown() {
  QL_HEXPR::equations() = [](QL_HEXPR&, EquationBuilder&) {};
  FrameworkTest::TearDown();
}

std::string WriteTestFile(const std::string& name, const std::string& text) {
  const std::string path = ::testing::TempDir() + std::to_string(getpid()) + "_" + name;
  std::ofstream out(path);
  out << text;
  if (!out.flush()) ADD_FAILURE() << "cannot write " << path;
  return path;
}

int ColumnOf(const EquationSystem& sys, const std::string& label) {
  for (int k = 0; k < sys.Cols(); ++k)
    if (sys.UnknownLabel(k) == label) return k;
  return -1;
}

std::vector<std::string> UnknownLabels(const EquationSystem& sys) {
  std::vector<std::string> out;
  for (int k = 0; k < sys.Cols(); ++k) out.push_back(sys.UnknownLabel(k));
  return out;
}

Evaluation Evaluate(EquationSystem& sys, double t, const std::vector<double>& x, bool residualsFirst) {
  Evaluation e;
  e.F.resize(static_cast<size_t>(sys.Rows()));
  std::string why;
  std::vector<double> values(static_cast<size_t>(sys.NonZeros()));
  if (!residualsFirst) {
    EXPECT_TRUE(sys.Jacobian(t, x.data(), nullptr, 0.0, values.data(), &why)) << why;
  }
  EXPECT_TRUE(sys.Residuals(t, x.data(), nullptr, e.F.data(), &why)) << why;
  if (residualsFirst) {
    EXPECT_TRUE(sys.Jacobian(t, x.data(), nullptr, 0.0, values.data(), &why)) << why;
  }
  e.J.assign(e.F.size(), std::vector<double>(x.size(), 0.0));
  for (size_t r = 0; r < e.F.size(); ++r)
    for (int32_t k = sys.rowPtr()[r]; k < sys.rowPtr()[r + 1]; ++k)
      e.J[r][static_cast<size_t>(sys.colIdx()[static_cast<size_t>(k)])] = values[static_cast<size_t>(k)];
  return e;
}

void ExpectJacobianMatchesDifferences(EquationSystem& sys, double t, const std::vector<double>& x,
                                      const std::string& what) {
  Evaluation e = Evaluate(sys, t, x);
  EXPECT_EQ(Evaluate(sys, t, x, false).J, e.J) << what;
  for (size_t c = 0; c < x.size(); ++c) {
    double h = 1e-6 * std::max(1.0, std::fabs(x[c]));
    std::vector<double> up = x, down = x;
    up[c] += h;
    down[c] -= h;
    Evaluation eu = Evaluate(sys, t, up), ed = Evaluate(sys, t, down);
    for (size_t r = 0; r < e.F.size(); ++r) {
      double fd = (eu.F[r] - ed.F[r]) / (2 * h);
      EXPECT_NEAR(e.J[r][c], fd, 1e-5 * std::max(1.0, std::fabs(fd)))
          << what << ": d row " << r << " / d " << sys.UnknownLabel(static_cast<int>(c));
    }
  }
}

void SolveInPlace(HostSession& s, SystemMode mode) {
  Tape tape = s.CompileEquations();
  EquationSystem sys(tape, mode);
  std::vector<double> x(static_cast<size_t>(sys.Cols()));
  sys.ReadUnknowns(x.data(), nullptr);
  SolveWithPasses(sys, 0.0, x, nullptr);
  sys.WriteUnknowns(x.data(), nullptr);
}

double RunRows::at(double t, const std::string& column) const {
  const size_t c = static_cast<size_t>(std::find(columns.begin(), columns.end(), column) - columns.begin());
  if (c == columns.size()) {
    ADD_FAILURE() << "no column " << column;
    return NAN;
  }
  for (size_t n = 0; n < times.size(); ++n)
    if (std::fabs(times[n] - t) < 1e-9) return values[n][c];
  ADD_FAILURE() << "no row at t = " << t;
  return NAN;
}

RunRows RunOf(const Tape& tape, double until, double interval) {
  Simulator sim(tape);
  SimulationOptions o;
  o.until = until;
  o.interval = interval;
  RunRows r;
  r.columns = sim.Columns();
  sim.Run(o, [&](double t, const std::vector<double>& v) {
    r.times.push_back(t);
    r.values.push_back(v);
  });
  r.events = sim.events();
  return r;
}
