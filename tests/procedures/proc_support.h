// Test support for procedure objects: building a call the way JacPattern does,
// and evaluating its residuals and derivative rows.
#pragma once

#include <dlfcn.h>

#include <functional>
#include <memory>
#include <vector>

#include "procedures/procedure_template.h"
#include "tests/support/fixture.h"

// A built procedure object registered with a model; the test's own reference
// is released at the end.
template <class P>
struct BuiltCall {
  QL_ModelType model;
  P* proc = nullptr;
  int equations = 0;
  ~BuiltCall() {
    if (proc) proc->Release();
  }
};

// Builds the call: two argument passes closed by FinishProcSizing, then registration.
template <class P, class... List>
void Build(BuiltCall<P>& call, const std::function<void(QL_DynamicProcExtensions&)>& args, List*... list) {
  call.proc = ql_new<P>(false, 0, list...);
  for (int pass = 0; pass < 2; ++pass) {
    args(*call.proc);
    call.proc->FinishProcSizing();
  }
  long long* l1 = nullptr;
  long long* l2 = nullptr;
  call.model.ResetExpressions();
  call.proc->AddProcEquations(7, 16, l1, l2, call.equations, &call.model, "Eq", 0);
}

inline std::vector<double> Residuals(QL_ProcedureType& p, int* status = nullptr) {
  std::vector<double> r(static_cast<size_t>(p.m_nResiduals), -12345.0);
  int pos = 0;
  int st = p.ProcedureResiduals(r.data(), pos);
  if (status) *status = st;
  return r;
}

inline std::vector<double> Derivatives(QL_ProcedureType& p, int* status = nullptr) {
  std::vector<double> r(static_cast<size_t>(p.m_nResiduals * (p.m_nInSolverVars + 1)), -12345.0);
  int pos = 0;
  int st = p.ProcedureDerivatives(r.data(), pos);
  if (status) *status = st;
  EXPECT_EQ(pos, static_cast<int>(r.size()));
  return r;
}

// The names the registered equations got, in order.
inline std::vector<std::string> EquationNames(const QL_ModelType& m) {
  std::vector<std::string> out;
  for (const auto& e : m.ExprEvents())
    if (e.kind == QL_ExprEvent::ProcEquation) out.push_back(e.text);
  return out;
}

// The test hooks of the QLPropMod library: the same image the procedure
// classes call, loaded here first when a test reaches a hook before any call
// (and then kept, so the hook stays valid).
template <class F>
F Hook(const char* name) {
  void* lib = dlopen((QL_ProcedureLibraryDirectory() + "/libqlpropmod.so").c_str(), RTLD_NOW);
  EXPECT_NE(lib, nullptr) << "QLPropMod cannot be loaded: " << dlerror();
  return lib ? reinterpret_cast<F>(dlsym(lib, name)) : nullptr;
}
// The number of fitted data sets QLPropMod holds.
inline int64_t DataSets() { return Hook<int64_t (*)()>("qlpropmod_data_set_count")(); }
