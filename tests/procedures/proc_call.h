// A procedure call built from a list of arguments the way a model's
// JacPattern builds it: real variables and arrays of them, integer and string
// parameters and arrays of them, constants, and output variables or arrays.
#pragma once

#include <cmath>
#include <deque>
#include <string>
#include <type_traits>
#include <vector>

#include "proc_support.h"

namespace proc_call {

struct Arg {
  enum Kind { Var, Vars, IntPar, IntPars, StrPar, StrPars, RealConst, IntConst, StrConst } kind;
  std::vector<double> x;
  std::vector<std::string> s;
};
inline Arg V(double x) { return {Arg::Var, {x}, {}}; }
inline Arg VA(std::vector<double> x) { return {Arg::Vars, std::move(x), {}}; }
inline Arg IP(int i) { return {Arg::IntPar, {static_cast<double>(i)}, {}}; }
inline Arg IPA(const std::vector<int>& i) { return {Arg::IntPars, std::vector<double>(i.begin(), i.end()), {}}; }
inline Arg SP(std::string s) { return {Arg::StrPar, {}, {std::move(s)}}; }
inline Arg SPA(std::vector<std::string> s) { return {Arg::StrPars, {}, std::move(s)}; }
inline Arg RC(double x) { return {Arg::RealConst, {x}, {}}; }
inline Arg IC(int i) { return {Arg::IntConst, {static_cast<double>(i)}, {}}; }
inline Arg SC(std::string s) { return {Arg::StrConst, {}, {std::move(s)}}; }

// Outputs: 0 for a scalar, n for an array of n elements.
using Outs = std::vector<int>;

struct Call {
  std::deque<QL_REALVARIABLE> vars;
  std::deque<QL_INTEGERPARAMETER> ints;
  std::deque<QL_STRINGPARAMETER> strs;
  std::vector<std::vector<QL_VarParam*>> in;   // per input argument, its elements (none for a constant)
  std::vector<QL_REALVARIABLE*> out;           // every output element, in order
  QL_ModelType model;
  QL_ProcedureType* proc = nullptr;
  Call() = default;
  Call(const Call&) = delete;
  ~Call() {
    if (proc) proc->Release();
  }
  // Element e of real input k.
  QL_REALVARIABLE& Input(size_t k, size_t e = 0) { return dynamic_cast<QL_REALVARIABLE&>(*in[k][e]); }
  // What the routine computed for each output element: the output's value minus its residual.
  std::vector<double> Computed(int* status = nullptr) {
    auto r = Residuals(*proc, status);
    for (size_t k = 0; k < r.size(); ++k) r[k] = out[k]->Real() - r[k];
    return r;
  }
};

// A procedure object of class P, with the component list where P takes one.
template <class P>
QL_ProcedureType* Make(QL_COMPONENTLISTNAME* list) {
  if constexpr (std::is_constructible_v<P, bool, int>)
    return ql_new<P>(false, 0);
  else
    return ql_new<P>(false, 0, list);
}
using Factory = QL_ProcedureType* (*)(QL_COMPONENTLISTNAME*);

inline void Build(Call& c, Factory make, const std::vector<Arg>& args, const Outs& outs, QL_COMPONENTLISTNAME* list) {
  for (const auto& a : args) {
    std::vector<QL_VarParam*> elements;
    switch (a.kind) {
      case Arg::Var:
      case Arg::Vars:
        for (double x : a.x) {
          c.vars.emplace_back(true);
          c.vars.back().SetCurrentValue(x);
          elements.push_back(&c.vars.back());
        }
        break;
      case Arg::IntPar:
      case Arg::IntPars:
        for (double x : a.x) {
          c.ints.emplace_back(true);
          c.ints.back().AssignUser(RQValue(static_cast<int>(x)));
          elements.push_back(&c.ints.back());
        }
        break;
      case Arg::StrPar:
      case Arg::StrPars:
        for (const auto& s : a.s) {
          c.strs.emplace_back(true);
          c.strs.back().AssignUser(RQValue(s));
          elements.push_back(&c.strs.back());
        }
        break;
      default: break;
    }
    c.in.push_back(elements);
  }
  std::vector<std::vector<QL_REALVARIABLE*>> outArgs;
  for (int n : outs) {
    outArgs.emplace_back();
    for (int e = 0; e < (n == 0 ? 1 : n); ++e) {
      c.vars.emplace_back(true);
      outArgs.back().push_back(&c.vars.back());
      c.out.push_back(&c.vars.back());
    }
  }
  c.proc = make(list);
  auto& ext = dynamic_cast<QL_DynamicProcExtensions&>(*c.proc);
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t k = 0; k < args.size(); ++k) {
      const Arg& a = args[k];
      switch (a.kind) {
        case Arg::RealConst: ext.AddRealConstArgument(a.x[0]); break;
        case Arg::IntConst: ext.AddIntConstArgument(static_cast<int>(a.x[0])); break;
        case Arg::StrConst: ext.AddStrConstArgument(a.s[0].c_str()); break;
        case Arg::Vars:
        case Arg::IntPars:
        case Arg::StrPars:
          ext.BeginVarArgument();
          ext.AddArgumentDimension(static_cast<int>(c.in[k].size()));
          for (auto* v : c.in[k]) ext.AppendArgumentVar(*v);
          break;
        default: ext.AddVarArgument(*c.in[k][0]);
      }
    }
    for (size_t k = 0; k < outs.size(); ++k) {
      if (outs[k] == 0) {
        ext.AddVarArgument(*outArgs[k][0]);
        continue;
      }
      ext.BeginVarArgument();
      ext.AddArgumentDimension(outs[k]);
      for (auto* v : outArgs[k]) ext.AppendArgumentVar(*v);
    }
    ext.FinishProcSizing();
  }
  long long* l1 = nullptr;
  long long* l2 = nullptr;
  int idx = 0;
  ext.AddProcEquations(1, 16, l1, l2, idx, &c.model, "Eq", 0);
}

// Each derivative column of the call against central differences of its
// residuals; failures name the case.
inline void ExpectDerivativesMatchDifferences(Call& c, const std::string& name, double tolerance = 1e-5) {
  int status = 0;
  auto d = Derivatives(*c.proc, &status);
  ASSERT_EQ(status, 0) << name << ": " << c.proc->LastMessage();
  const int W = c.proc->m_nInSolverVars + 1;
  int col = 0;
  for (auto& arg : c.in)
    for (auto* v : arg) {
      if (!v->IsSolverVariable()) continue;
      ++col;
      double x = v->Real(), h = 1e-6 * std::max(1.0, std::fabs(x));
      v->SetCurrentValue(x + h);
      auto up = Residuals(*c.proc);
      v->SetCurrentValue(x - h);
      auto down = Residuals(*c.proc);
      v->SetCurrentValue(x);
      for (size_t o = 0; o < up.size(); ++o) {
        double fd = (up[o] - down[o]) / (2.0 * h);
        EXPECT_NEAR(d[o * W + col], fd, tolerance * std::max(1.0, std::fabs(fd)))
            << name << " output " << o << " column " << col;
      }
    }
}

// A call that its routine must refuse with the failure flag ifail.
struct Refusal {
  const char* name;
  Factory make;
  std::vector<Arg> args;
  Outs outs;
  int ifail;
};

// A case with a real input that is not finite is refused by the procedure
// class before its routine runs; the others by the routine's failure flag.
inline void ExpectRefused(const std::vector<Refusal>& cases, QL_COMPONENTLISTNAME* list) {
  for (const auto& c : cases) {
    Call call;
    Build(call, c.make, c.args, c.outs, list);
    int status = 0;
    call.Computed(&status);
    bool nonFinite = false;
    for (const Arg& a : c.args)
      if (a.kind == Arg::Var || a.kind == Arg::Vars || a.kind == Arg::RealConst)
        for (double x : a.x) nonFinite = nonFinite || !std::isfinite(x);
    EXPECT_EQ(status, nonFinite ? QL_ProcBadInput : QL_ProcRoutineFailed - c.ifail) << c.name;
  }
}

}  // namespace proc_call
