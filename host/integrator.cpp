#include "integrator.h"

#include <ida/ida.h>
#include <nvector/nvector_serial.h>
#include <sundials/sundials_context.h>
#include <sunlinsol/sunlinsol_klu.h>
#include <sunmatrix/sunmatrix_sparse.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "host/errors.h"
#include "host/text.h"

namespace {

std::string Number(double v) { return FormatNumber(v, 9); }

// What the callbacks share with the driver. Callbacks never throw: they
// keep the reason and return a failure code to IDA.
struct Shared {
  EquationSystem* sys = nullptr;
  std::string why;  // the last reason a callback failed
  std::string ida;  // IDA's own last error message
};

template <class F>
int Guarded(Shared& s, F&& f) {
  try {
    return f();
  } catch (const HostError& e) {
    s.why = e.what();
  } catch (const QL_FatalError& e) {
    s.why = e.message;
  } catch (const std::exception& e) {
    s.why = e.what();
  }
  return -1;
}

int Residual(sunrealtype t, N_Vector yy, N_Vector yp, N_Vector rr, void* user) {
  auto& s = *static_cast<Shared*>(user);
  return Guarded(s, [&] {
    std::string why;
    double* r = N_VGetArrayPointer(rr);
    if (!s.sys->Residuals(t, N_VGetArrayPointer(yy), N_VGetArrayPointer(yp), r, &why)) {
      s.why = why;
      return 1;  // recoverable: IDA retries with a smaller step
    }
    for (int k = 0; k < s.sys->Rows(); ++k)
      if (!std::isfinite(r[k])) {
        s.why = "the residual of " + s.sys->RowLabel(k) + " is not a number at t = " + Number(t);
        return 1;
      }
    return 0;
  });
}

int Jacobian(sunrealtype t, sunrealtype cj, N_Vector yy, N_Vector yp, N_Vector, SUNMatrix J, void* user, N_Vector,
             N_Vector, N_Vector) {
  auto& s = *static_cast<Shared*>(user);
  return Guarded(s, [&] {
    const auto& ptr = s.sys->rowPtr();
    const auto& idx = s.sys->colIdx();
    sunindextype* jp = SUNSparseMatrix_IndexPointers(J);
    sunindextype* ji = SUNSparseMatrix_IndexValues(J);
    for (size_t k = 0; k < ptr.size(); ++k) jp[k] = ptr[k];
    for (size_t k = 0; k < idx.size(); ++k) ji[k] = idx[k];
    double* data = SUNSparseMatrix_Data(J);
    std::string why;
    if (!s.sys->Jacobian(t, N_VGetArrayPointer(yy), N_VGetArrayPointer(yp), cj, data, &why)) {
      s.why = why;
      return 1;
    }
    for (size_t k = 0; k < idx.size(); ++k)
      if (!std::isfinite(data[k])) {
        s.why = "a derivative of the residuals is not a number at t = " + Number(t);
        return 1;
      }
    return 0;
  });
}

int Roots(sunrealtype t, N_Vector yy, N_Vector yp, sunrealtype* gout, void* user) {
  auto& s = *static_cast<Shared*>(user);
  return Guarded(s, [&] {
    s.sys->ComparisonGaps(t, N_VGetArrayPointer(yy), N_VGetArrayPointer(yp), gout);
    return 0;
  });
}

void KeepError(int code, const char*, const char* function, char* msg, void* user) {
  if (code < 0) static_cast<Shared*>(user)->ida = std::string(function) + ": " + msg;
}

// Owners of the SUNDIALS objects.
struct IdaRun {
  SUNContext ctx = nullptr;
  N_Vector yy = nullptr, yp = nullptr, id = nullptr;
  SUNMatrix A = nullptr;
  SUNLinearSolver LS = nullptr;
  void* mem = nullptr;
  ~IdaRun() {
    if (mem) IDAFree(&mem);
    if (LS) SUNLinSolFree(LS);
    if (A) SUNMatDestroy(A);
    if (id) N_VDestroy(id);
    if (yp) N_VDestroy(yp);
    if (yy) N_VDestroy(yy);
    if (ctx) SUNContext_Free(&ctx);
  }
};

std::string FlagName(int flag) {
  char* name = IDAGetReturnFlagName(flag);
  std::string out = name ? name : std::to_string(flag);
  std::free(name);
  return out;
}

// A comparison's outcome just after its gap crossed zero in the given direction.
int8_t AfterCrossing(TOp op, int direction) {
  switch (op) {
    case TOp::Gt:
    case TOp::Ge: return direction > 0 ? 1 : 0;
    case TOp::Lt:
    case TOp::Le: return direction < 0 ? 1 : 0;
    default: return 0;  // equality holds only at the instant of crossing
  }
}

}  // namespace

Simulator::Simulator(const Tape& tape) : tape_(tape), run_(tape, SystemMode::Run) {}

std::string Simulator::DrivenBack(double t, const double* y, const double* yp, const std::vector<int>& found) {
  // The gaps now and a little later along the rates just made consistent.
  const auto& cmps = tape_.comparisons();
  std::vector<double> ahead(static_cast<size_t>(run_.Cols()));
  double h = 1e-6 * std::max(1.0, std::fabs(t));
  for (size_t k = 0; k < ahead.size(); ++k) ahead[k] = y[k] + h * yp[k];
  std::vector<double> now(cmps.size()), later(cmps.size());
  run_.ComparisonGaps(t, y, yp, now.data());
  run_.ComparisonGaps(t + h, ahead.data(), yp, later.data());
  for (size_t c = 0; c < cmps.size(); ++c) {
    double moved = later[c] - now[c];
    double scale = 1e-10 * (1.0 + std::fabs(now[c]));
    if (found[c] != 0 && moved * found[c] < 0.0 && std::fabs(moved) > scale) return tape_.ConditionLabel(cmps[c].condition);
  }
  return "";
}

std::vector<std::string> Simulator::Columns() const {
  std::vector<std::string> out;
  for (int k = 0; k < run_.Cols(); ++k) out.push_back(run_.UnknownLabel(k));
  return out;
}

void Simulator::Run(const SimulationOptions& o, const std::function<void(double, const std::vector<double>&)>& out) {
  if (!(o.until > o.start)) throw HostError("the run must end after it starts (until " + Number(o.until) + ")");
  double interval = o.interval > 0.0 ? o.interval : (o.until - o.start) / 100.0;
  events_.clear();

  // The start: SPEC initial values held, the rest solved.
  {
    EquationSystem start(tape_, SystemMode::Start);
    std::vector<double> x(static_cast<size_t>(start.Cols()));
    start.ReadUnknowns(x.data(), nullptr);
    try {
      start_ = SolveNewton(start, o.start, x, nullptr, o.startSolve);
    } catch (const HostError& e) {
      throw HostError(std::string("the start of the run cannot be solved: ") + e.what());
    }
    start.WriteUnknowns(x.data(), nullptr);
  }

  std::string report = run_.StructureReport();
  if (!report.empty()) throw HostError("the run cannot be integrated: " + report);
  const int n = run_.Cols();
  if (n == 0) throw HostError("there is nothing to integrate: the instance has no equations");
  run_.RefreshInputs();

  Shared shared;
  shared.sys = &run_;
  IdaRun ida;
  if (SUNContext_Create(nullptr, &ida.ctx) != 0) throw HostError("the integrator could not start");
  ida.yy = N_VNew_Serial(n, ida.ctx);
  ida.yp = N_VNew_Serial(n, ida.ctx);
  ida.id = N_VNew_Serial(n, ida.ctx);
  double* y = N_VGetArrayPointer(ida.yy);
  double* yp = N_VGetArrayPointer(ida.yp);
  run_.ReadUnknowns(y, yp);

  const auto& cmps = tape_.comparisons();
  std::vector<int8_t> locks(cmps.size(), 0);
  run_.ComparisonOutcomes(o.start, y, yp, locks.data());
  run_.LockComparisons(locks.data());

  auto check = [&](int flag, const char* what) {
    if (flag < 0) throw HostError(std::string("the integrator refused ") + what + ": " + FlagName(flag));
  };
  ida.mem = IDACreate(ida.ctx);
  if (!ida.mem) throw HostError("the integrator could not start");
  check(IDASetErrHandlerFn(ida.mem, KeepError, &shared), "its error handler");
  check(IDAInit(ida.mem, Residual, o.start, ida.yy, ida.yp), "the start values");
  check(IDASetUserData(ida.mem, &shared), "its data");
  check(IDASStolerances(ida.mem, o.relativeTolerance, o.absoluteTolerance), "the tolerances");
  check(IDASetSuppressAlg(ida.mem, SUNTRUE), "the error test on differential variables only");
  check(IDASetMaxNumSteps(ida.mem, o.maxSteps), "the step limit");
  check(IDASetStopTime(ida.mem, o.until), "the end time");
  ida.A = SUNSparseMatrix(n, n, run_.NonZeros() > 0 ? run_.NonZeros() : 1, CSR_MAT, ida.ctx);
  ida.LS = SUNLinSol_KLU(ida.yy, ida.A, ida.ctx);
  if (!ida.A || !ida.LS) throw HostError("the sparse linear solver could not start");
  check(IDASetLinearSolver(ida.mem, ida.LS, ida.A), "the linear solver");
  check(IDASetJacFn(ida.mem, Jacobian), "the Jacobian");
  if (!cmps.empty()) {
    check(IDARootInit(ida.mem, static_cast<int>(cmps.size()), Roots), "the IF conditions");
    IDASetNoInactiveRootWarn(ida.mem);
  }

  auto fail = [&](const std::string& what, double t, int flag) {
    std::string msg = what + " at t = " + Number(t) + " (" + FlagName(flag) + ")";
    if (!shared.why.empty()) msg += ": " + shared.why;
    else if (!shared.ida.empty()) msg += ": " + shared.ida;
    run_.WriteUnknowns(y, yp);
    throw HostError(msg);
  };
  // Which unknowns are differential depends on the branches in force: a
  // variable may be held by its derivative in one branch and set in another.
  // tout only sets the direction and scale of IDACalcIC's first step.
  auto consistent = [&](double t) {
    std::vector<int8_t> differential = run_.ActiveDifferential(t, y, yp);
    for (int k = 0; k < n; ++k) N_VGetArrayPointer(ida.id)[k] = differential[static_cast<size_t>(k)] ? 1.0 : 0.0;
    check(IDASetId(ida.mem, ida.id), "the differential variables");
    shared.why.clear();
    shared.ida.clear();
    int flag = IDACalcIC(ida.mem, IDA_YA_YDP_INIT, t + interval);
    if (flag < 0) fail("the algebraic unknowns and rates cannot be made consistent", t, flag);
    IDAGetConsistentIC(ida.mem, ida.yy, ida.yp);
  };

  consistent(o.start);
  std::vector<double> values(y, y + n);
  out(o.start, values);

  std::vector<int> found(cmps.size());
  double t = o.start;
  int rootsHere = 0;
  double lastRoot = o.start - 1.0;
  auto same = [](double a, double b) { return std::fabs(a - b) <= 1e-12 * std::max(1.0, std::fabs(b)); };
  for (long step = 1; t < o.until; ++step) {
    double tout = std::min(o.start + static_cast<double>(step) * interval, o.until);
    if (same(tout, o.until)) tout = o.until;
    while (true) {
      shared.why.clear();
      shared.ida.clear();
      int flag = IDASolve(ida.mem, tout, &t, ida.yy, ida.yp, IDA_NORMAL);
      if (flag < 0) fail("the integration failed", t, flag);
      if (flag != IDA_ROOT_RETURN) break;
      // A run of roots at one instant means conditions that cannot settle.
      rootsHere = same(t, lastRoot) ? rootsHere + 1 : 0;
      lastRoot = t;
      if (rootsHere > 50) {
        run_.WriteUnknowns(y, yp);
        throw HostError("the IF conditions keep switching at t = " + Number(t) +
                        (events_.empty() ? std::string() : ": " + events_.back().condition));
      }
      // A comparison crossed: take its new outcome and see which conditions changed.
      std::vector<int8_t> before = run_.ConditionValues(t, y, yp);
      IDAGetRootInfo(ida.mem, found.data());
      for (size_t c = 0; c < cmps.size(); ++c)
        if (found[c] != 0) locks[c] = AfterCrossing(tape_.ComparisonOp(cmps[c]), found[c]);
      run_.LockComparisons(locks.data());
      std::vector<int8_t> after = run_.ConditionValues(t, y, yp);
      bool switched = false;
      for (size_t c = 0; c < after.size(); ++c)
        if (after[c] != before[c]) {
          events_.push_back({t, tape_.ConditionLabel(static_cast<int32_t>(c)), after[c] != 0});
          switched = true;
        }
      if (switched) {
        check(IDAReInit(ida.mem, t, ida.yy, ida.yp), "a restart");
        check(IDASetStopTime(ida.mem, o.until), "the end time");
        consistent(t);
        // The integrator takes no notice of a gap that is zero where it
        // restarts: a branch that drives a comparison straight back across
        // would otherwise run on under the wrong outcome.
        std::string back = DrivenBack(t, y, yp, found);
        if (!back.empty()) {
          run_.WriteUnknowns(y, yp);
          const std::string& switchedNow = events_.back().condition;
          throw HostError("the IF conditions cannot settle at t = " + Number(t) + ": " +
                          (back == switchedNow ? back + " switches back as soon as it switches"
                                               : "once " + switchedNow + " switched, its branch drives " + back +
                                                     " straight back"));
        }
      }
      if (same(t, tout)) break;  // the root fell on the output time
    }
    values.assign(y, y + n);
    out(t, values);
  }
  run_.WriteUnknowns(y, yp);
}
