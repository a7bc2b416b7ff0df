// The host's evaluation tape against hand-written C++ of the same equations,
// on a column-sized system, and the time of one IDA run of it.
//
// A column at total reflux: NS stages, the component list's NC components,
// constant holdup and flows, vapour in equilibrium with the liquid at each
// stage's bubble point:
//   M der(X[i,c]) = L (X[i-1,c] - X[i,c]) + V (Y[i+1,c] - Y[i,c])
//   Y[i,c] = exp(A[c] - B[c] / (T[i] + 273.15)) / P * X[i,c]
//   sum over c of Y[i,c] = 1
// with the reflux X[0,c] = Y[1,c] and the reboiler's vapour Y[NS+1,c] = X[NS,c].
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "frame/exports.h"
#include "frame/frame.h"
#include "host/integrator.h"
#include "host/session.h"

namespace {

class QL_BCOLUMN : public QL_Generated<QL_BCOLUMN, QL_GENERICMODEL> {
 public:
  explicit QL_BCOLUMN(bool full = true, QL_Container* parent = nullptr) : QL_Generated(parent) {
    Complete(full, parent);
  }
  static const char* IdentityText() { return "Model BCOLUMN\tV12"; }

  QL_INTEGERPARAMETER NS{true};
  QL_REALPARAMETER L{true}, V{true}, M{true}, P{true};
  QL_INTEGERSET STAGES;
  QL_ARRAY_S<QL_REALPARAMETER> A, B;
  QL_ARRAY_IS<QL_REALVARIABLE> X, Y;
  QL_ARRAY_I<QL_REALVARIABLE> T;

  void PropertyList(QL_Registrar& r) {
    r(NS, "NS");
    r(L, "L");
    r(V, "V");
    r(M, "M");
    r(P, "P");
    r(STAGES, "STAGES");
    r(A, "A");
    r(B, "B");
    r(X, "X");
    r(Y, "Y");
    r(T, "T");
  }
  void Dims() {
    A.SetDim(*ComponentList);
    B.SetDim(*ComponentList);
    X.SetDim(STAGES, *ComponentList);
    Y.SetDim(STAGES, *ComponentList);
    T.SetDim(STAGES);
  }
  void Assignments(QL_Assigner& s) {
    s.Set(1, STAGES, QL_IntSetValue(1, NS.v()));
    s.Set(2, L, 10.0);
    s.Set(3, V, 10.0);
    s.Set(4, M, 1.0);
    s.Set(5, P, 1.0);
    int nc = SizeOfSet(&(*ComponentList).v()), n = 0;
    for (const char* c : QL_Strings((*ComponentList).v())) {
      double b = 3000.0 + 100.0 * n, boil = 60.0 + 5.0 * n;
      s.Set(6, B.Find(c), b);
      s.Set(7, A.Find(c), b / (boil + 273.15));
      for (int i : QL_Ints(STAGES.v())) {
        // A light-to-heavy profile down the column.
        double z = (1.0 + 0.02 * (n - nc / 2.0) * (i - NS.v() / 2.0) / NS.v()) / nc;
        s.Set(8, X.Find(i, c), z);
        s.Set(9, X.Find(i, c).SPEC(), QL_SpecInitial);
        s.Set(10, Y.Find(i, c), z);
      }
      ++n;
    }
    for (int i : QL_Ints(STAGES.v())) s.Set(11, T.Find(i), 80.0);
  }
  void Equations(EquationBuilder& b) {
    int ns = b.Int(NS);
    for (int i : b.Ints(STAGES)) {
      for (const char* c : b.Strings(*ComponentList)) {
        Ex xin = i == 1 ? Ex(Y.Find(1, c)) : Ex(X.Find(i - 1, c));
        Ex yin = i == ns ? Ex(X.Find(ns, c)) : Ex(Y.Find(i + 1, c));
        b.Eq("Balance", 0, M * Der(X.Find(i, c)), L * (xin - X.Find(i, c)) + V * (yin - Y.Find(i, c)));
      }
      for (const char* c : b.Strings(*ComponentList))
        b.Eq("Equilibrium", 1, Y.Find(i, c), Exp(A.Find(c) - B.Find(c) / (T.Find(i) + 273.15)) / P * X.Find(i, c));
      b.Eq("Bubble", 2, b.Sigma(*ComponentList, [&](const char* c) { return Ex(Y.Find(i, c)); }), 1.0);
    }
  }
};

// The same equations by hand, writing into the system's own sparse layout.
class HandColumn {
 public:
  HandColumn(const EquationSystem& sys, QL_BCOLUMN& m, const std::vector<std::string>& comps) {
    ns_ = m.NS.fv();
    nc_ = static_cast<int>(comps.size());
    L_ = m.L.fv();
    V_ = m.V.fv();
    M_ = m.M.fv();
    P_ = m.P.fv();
    for (const auto& c : comps) {
      a_.push_back(m.A.Find(c).fv());
      b_.push_back(m.B.Find(c).fv());
    }
    auto col = [&](QL_VarParam& v) {
      for (int k = 0; k < sys.Cols(); ++k)
        if (sys.unknowns()[static_cast<size_t>(k)].var == &v) return k;
      return -1;
    };
    for (int i = 1; i <= ns_; ++i) {
      for (const auto& c : comps) {
        x_.push_back(col(m.X.Find(i, c.c_str())));
        y_.push_back(col(m.Y.Find(i, c.c_str())));
      }
      t_.push_back(col(m.T.Find(i)));
    }
    ptr_ = sys.rowPtr();
    idx_ = sys.colIdx();
    // Entry positions, row by row in the equations' order.
    int row = 0;
    for (int i = 0; i < ns_; ++i) {
      for (int c = 0; c < nc_; ++c, ++row) {
        balance_.push_back({Entry(row, X(i, c)), i > 0 ? Entry(row, X(i - 1, c)) : Entry(row, Y(0, c)), Entry(row, Y(i, c)),
                            i < ns_ - 1 ? Entry(row, Y(i + 1, c)) : Entry(row, X(i, c))});
      }
      for (int c = 0; c < nc_; ++c, ++row) equilibrium_.push_back({Entry(row, Y(i, c)), Entry(row, X(i, c)), Entry(row, t_[static_cast<size_t>(i)])});
      for (int c = 0; c < nc_; ++c) bubble_.push_back(Entry(row, Y(i, c)));
      ++row;
    }
  }

  // Residuals and Jacobian in one pass, each exponential computed once.
  void ResidualsAndJacobian(const double* y, const double* yp, double cj, double* F, double* J) const {
    std::fill(J, J + idx_.size(), 0.0);
    int row = 0;
    size_t n = 0;
    for (int i = 0; i < ns_; ++i) {
      for (int c = 0; c < nc_; ++c, ++row, ++n) {
        double xin = i > 0 ? y[X(i - 1, c)] : y[Y(0, c)];
        double yin = i < ns_ - 1 ? y[Y(i + 1, c)] : y[X(i, c)];
        F[row] = M_ * yp[X(i, c)] - (L_ * (xin - y[X(i, c)]) + V_ * (yin - y[Y(i, c)]));
        const auto& e = balance_[n];
        J[e[0]] += M_ * cj + L_;
        J[e[1]] -= L_;
        J[e[2]] += V_;
        J[e[3]] -= V_;
      }
      double tk = y[t_[static_cast<size_t>(i)]] + 273.15;
      double sum = 0.0;
      for (int c = 0; c < nc_; ++c, ++row) {
        const auto& e = equilibrium_[static_cast<size_t>(i * nc_ + c)];
        double k = std::exp(a_[static_cast<size_t>(c)] - b_[static_cast<size_t>(c)] / tk) / P_;
        F[row] = y[Y(i, c)] - k * y[X(i, c)];
        J[e[0]] += 1.0;
        J[e[1]] -= k;
        J[e[2]] -= k * y[X(i, c)] * b_[static_cast<size_t>(c)] / (tk * tk);
        sum += y[Y(i, c)];
        J[bubble_[static_cast<size_t>(i * nc_ + c)]] += 1.0;
      }
      F[row++] = sum - 1.0;
    }
  }

 private:
  int X(int i, int c) const { return x_[static_cast<size_t>(i * nc_ + c)]; }
  int Y(int i, int c) const { return y_[static_cast<size_t>(i * nc_ + c)]; }
  int Entry(int row, int col) const {
    for (int32_t e = ptr_[static_cast<size_t>(row)]; e < ptr_[static_cast<size_t>(row) + 1]; ++e)
      if (idx_[static_cast<size_t>(e)] == col) return e;
    std::fprintf(stderr, "no entry (%d, %d)\n", row, col);
    std::abort();
  }

  int ns_ = 0, nc_ = 0;
  double L_ = 0, V_ = 0, M_ = 0, P_ = 0;
  std::vector<double> a_, b_;
  std::vector<int> x_, y_, t_;
  std::vector<int32_t> ptr_, idx_;
  std::vector<std::array<int, 4>> balance_;
  std::vector<std::array<int, 3>> equilibrium_;
  std::vector<int> bubble_;
};

// One built column: the session, its tape and the run system at its start values.
struct Column {
  static constexpr int kStages = 150;
  TableTypeSource types;
  std::vector<std::string> comps{"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9", "C10"};
  std::unique_ptr<HostSession> session;
  Tape tape;
  std::unique_ptr<EquationSystem> sys;
  std::vector<double> y, yp;

  Column() {
    QL_Session::Get().SetFatalHandler([](const std::string& m) { throw QL_FatalError{m}; });
    types.Add("BCOLUMN", [] { return QL_MakeInstance<QL_BCOLUMN>(); });
    session = std::make_unique<HostSession>(types, "BCOLUMN");
    session->SetComponents(comps);
    session->Set("NS", std::to_string(kStages));
    session->Build();
    tape = session->CompileEquations();
    sys = std::make_unique<EquationSystem>(tape, SystemMode::Run);
    sys->RefreshInputs();
    y.resize(static_cast<size_t>(sys->Cols()));
    yp.assign(y.size(), 0.01);
    sys->ReadUnknowns(y.data(), nullptr);
  }
  QL_BCOLUMN& model() { return static_cast<QL_BCOLUMN&>(session->root()); }
};

Column& TheColumn() {
  static Column c;
  return c;
}

void BM_TapeResidualAndJacobian(benchmark::State& state) {
  Column& c = TheColumn();
  std::vector<double> F(c.y.size()), J(static_cast<size_t>(c.sys->NonZeros()));
  for (auto _ : state) {
    c.sys->Residuals(0.0, c.y.data(), c.yp.data(), F.data(), nullptr);
    c.sys->Jacobian(0.0, c.y.data(), c.yp.data(), 10.0, J.data(), nullptr);
    benchmark::DoNotOptimize(F.data());
    benchmark::DoNotOptimize(J.data());
  }
  state.counters["equations"] = static_cast<double>(c.sys->Rows());
  state.counters["nonzeros"] = static_cast<double>(c.sys->NonZeros());
}
BENCHMARK(BM_TapeResidualAndJacobian)->Unit(benchmark::kMicrosecond);

void BM_HandWrittenResidualAndJacobian(benchmark::State& state) {
  Column& c = TheColumn();
  HandColumn hand(*c.sys, c.model(), c.comps);
  std::vector<double> F(c.y.size()), J(static_cast<size_t>(c.sys->NonZeros()));
  // Both give the same numbers.
  std::vector<double> Ft(F.size()), Jt(J.size());
  c.sys->Residuals(0.0, c.y.data(), c.yp.data(), Ft.data(), nullptr);
  c.sys->Jacobian(0.0, c.y.data(), c.yp.data(), 10.0, Jt.data(), nullptr);
  hand.ResidualsAndJacobian(c.y.data(), c.yp.data(), 10.0, F.data(), J.data());
  // A disagreement ends the run with a failure status, so that CI's run of
  // the benchmarks catches it.
  auto agree = [](const std::vector<double>& a, const std::vector<double>& b, const char* what) {
    for (size_t k = 0; k < a.size(); ++k)
      if (std::fabs(a[k] - b[k]) > 1e-12 * (1 + std::fabs(a[k]))) {
        std::fprintf(stderr, "the tape's and the hand-written %s differ at %zu: %.17g and %.17g\n", what, k, b[k], a[k]);
        std::exit(1);
      }
  };
  agree(F, Ft, "residuals");
  agree(J, Jt, "Jacobian entries");
  for (auto _ : state) {
    hand.ResidualsAndJacobian(c.y.data(), c.yp.data(), 10.0, F.data(), J.data());
    benchmark::DoNotOptimize(F.data());
    benchmark::DoNotOptimize(J.data());
  }
}
BENCHMARK(BM_HandWrittenResidualAndJacobian)->Unit(benchmark::kMicrosecond);

// One dynamic run: the start solved by Newton, then IDA with KLU to t = 2.
void BM_IdaRun(benchmark::State& state) {
  Column& c = TheColumn();
  long rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    c.session->Build();  // back to the start values
    state.ResumeTiming();
    Simulator sim(c.tape);
    SimulationOptions o;
    o.until = 2.0;
    o.interval = 0.1;
    sim.Run(o, [&](double, const std::vector<double>&) { ++rows; });
  }
  benchmark::DoNotOptimize(rows);
}
BENCHMARK(BM_IdaRun)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace


