// What the frame costs per equation: a type whose equation section is a loop of
// balance-like equations, built through the two builders, against the same
// framework calls written out by hand.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "frame/frame.h"

namespace {

constexpr int kComponents = 10;

class QL_BENCHBALANCE : public QL_Generated<QL_BENCHBALANCE, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_BENCHBALANCE)
  static const char* IdentityText() { return "Model BENCHBALANCE\tV12"; }

  QL_REALVARIABLE F{true};
  QL_REALVARIABLE L{true};
  QL_REALVARIABLE V{true};
  QL_REALVARIABLE M{true};
  QL_ARRAY_S<QL_REALVARIABLE> Z;
  QL_ARRAY_S<QL_REALVARIABLE> X;
  QL_ARRAY_S<QL_REALVARIABLE> Y;
  QL_ARRAY_S<QL_REALVARIABLE> K;

  void PropertyList(QL_Registrar& r) {
    r(F, "F")(L, "L")(V, "V")(M, "M")(Z, "Z")(X, "X")(Y, "Y")(K, "K");
  }
  void Dims() {
    for (auto* a : {&Z, &X, &Y, &K}) a->SetDim(*ComponentList);
  }
  // Per component: a dynamic balance and an equilibrium relation; then a closure.
  void Equations(EquationBuilder& b) {
    for (const char* c : b.Strings(*ComponentList)) {
      b.Eq("Balance", 0, Der(X.Find(c)), ((F * Z.Find(c)) - (L * X.Find(c))) - (V * Y.Find(c)));
      b.Eq("Equilibrium", 1, Y.Find(c), K.Find(c) * X.Find(c));
    }
    b.Eq("Closure", 2, 1.0, b.Sigma(*ComponentList, [&](const char* c) { return Ex(Y.Find(c)); }));
  }

  // The same calls as Equations makes through the builders, written out.
  int HandSetUp() {
    int n = QL_GENERICMODEL::SetUpEquations();
    for (const char* c : QL_Strings((*ComponentList).v())) {
      SetGroupLimits(0);
      ++n;
      AddNonZero(X.Find(c).DERIVATIVE());
      AddNonZero(F);
      AddNonZero(Z.Find(c));
      AddNonZero(L);
      AddNonZero(X.Find(c));
      AddNonZero(V);
      AddNonZero(Y.Find(c));
      SetGroupLimits(1);
      ++n;
      AddNonZero(Y.Find(c));
      AddNonZero(K.Find(c));
      AddNonZero(X.Find(c));
    }
    SetGroupLimits(2);
    ++n;
    for (const char* c : QL_Strings((*ComponentList).v())) AddNonZero(Y.Find(c));
    return SetLocalEqnCount(n);
  }

  int HandJac(long long*& l1, long long*& l2) {
    ResetExpressions();
    int i = 0;
    for (const char* c : QL_Strings((*ComponentList).fv())) {
      AddEquation("Balance", i, 0);
      AddOp(eMinus, i - 1);
      AddTerm(X.Find(c).DERIVATIVE(), l1, l2, i - 1);
      AddOp(eMinus, i - 1);
      AddOp(eMinus, i - 1);
      AddOp(eTimes, i - 1);
      AddTerm(F, l1, l2, i - 1);
      AddTerm(Z.Find(c), l1, l2, i - 1);
      AddOp(eTimes, i - 1);
      AddTerm(L, l1, l2, i - 1);
      AddTerm(X.Find(c), l1, l2, i - 1);
      AddOp(eTimes, i - 1);
      AddTerm(V, l1, l2, i - 1);
      AddTerm(Y.Find(c), l1, l2, i - 1);
      AddEquation("Equilibrium", i, 1);
      AddOp(eMinus, i - 1);
      AddTerm(Y.Find(c), l1, l2, i - 1);
      AddOp(eTimes, i - 1);
      AddTerm(K.Find(c), l1, l2, i - 1);
      AddTerm(X.Find(c), l1, l2, i - 1);
    }
    AddEquation("Closure", i, 2);
    AddOp(eMinus, i - 1);
    AddTerm(1.0, i - 1);
    AddOp(eSigma, i - 1);
    for (const char* c : QL_Strings((*ComponentList).fv())) AddTerm(Y.Find(c), l1, l2, i - 1);
    AddOp(eEnd, i - 1);
    return i;
  }
};
QL_GENERATED_DEFINE(QL_BENCHBALANCE)

struct Fixture {
  Fixture() {
    std::vector<std::string> comps;
    for (int n = 0; n < kComponents; ++n) comps.push_back("C" + std::to_string(n));
    QL_Session::Get().SetComponents("Default", comps);
    model.SetDims();
    l1.resize(1000);
    l2.resize(1000);
  }
  QL_BENCHBALANCE model;
  std::vector<long long> l1, l2;
};

constexpr int kEquations = 2 * kComponents + 1;

template <class Build>
void PerEquation(benchmark::State& state, Build build) {
  Fixture f;
  for (auto _ : state) {
    long long* p1 = f.l1.data();
    long long* p2 = f.l2.data();
    benchmark::DoNotOptimize(build(f.model, p1, p2));
  }
  state.SetItemsProcessed(state.iterations() * kEquations);
}

void BM_BuildersPerEquation(benchmark::State& state) {
  PerEquation(state, [](QL_BENCHBALANCE& m, long long*& p1, long long*& p2) {
    m.SetUpEquations();
    return m.JacPattern(p1, p2, nullptr);
  });
}
BENCHMARK(BM_BuildersPerEquation);

void BM_HandWrittenPerEquation(benchmark::State& state) {
  PerEquation(state, [](QL_BENCHBALANCE& m, long long*& p1, long long*& p2) {
    m.HandSetUp();
    return m.HandJac(p1, p2);
  });
}
BENCHMARK(BM_HandWrittenPerEquation);

}  // namespace
