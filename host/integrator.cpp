#include "integrator.h"

#include <ida/ida.h>
#include <nvector/nvector_serial.h>
#include <sundials/sundials_context.h>
#include <sunlinsol/sunlinsol_klu.h>
#include <sunmatrix/sunmatrix_sparse.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "host/errors.h"
#include "host/text.h"

namespace {

std::string Number(double v) { return FormatNumber(v, 9); }

// The longest run and latest end time the integrator's step arithmetic
// holds, the shortest span it can resolve (relative to the start time), and
// the tolerance of the bound check in multiples of the relative tolerance.
constexpr double kLongestTime = 1e300;
constexpr double kNegligibleSpan = 1e3 * 2.220446049250313e-16;
constexpr double kBoundTolerance = 10.0;
// A comparison whose gap a switch carried further than this from zero has
// crossed without a root.
constexpr double kJumpedGap = 1e-9;

// What the callbacks share with the driver. Callbacks never throw: they
// keep the reason and return a failure code to IDA. The first reason within
// a step is kept: once one equation's value is undefined, the corrector's
// next iterates carry that into equations that are not at fault.
struct Shared {
  EquationSystem* sys = nullptr;
  std::string why;  // the last reason a callback failed
  std::string ida;  // IDA's own last error message
  // The last residuals and Jacobian values the callbacks computed, to name
  // the equations behind a failure of the corrector or the error test.
  std::vector<double> residuals, jacobian;
  SUNLinearSolver solver = nullptr;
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
      if (s.why.empty()) s.why = why;
      return 1;  // recoverable: IDA retries with a smaller step
    }
    s.residuals.assign(r, r + s.sys->Rows());
    for (int k = 0; k < s.sys->Rows(); ++k)
      if (!std::isfinite(r[k])) {
        if (s.why.empty()) s.why = "the residual of " + s.sys->RowLabel(k) + " is not a number at t = " + Number(t);
        return 1;
      }
    return 0;
  });
}

int Jacobian(sunrealtype t, sunrealtype cj, N_Vector yy, N_Vector yp, N_Vector, SUNMatrix J, void* user, N_Vector,
             N_Vector, N_Vector) {
  auto& s = *static_cast<Shared*>(user);
  // KLU refactors in the pivot order of its last full factorization. Once
  // that order fails (the iteration matrix has changed by orders of
  // magnitude, as when the step shrinks sharply at a kink), every later
  // refactor would fail alike and the step would shrink without end: after
  // a failed factorization or solve the next factorization starts afresh.
  if (s.solver && SUNLinSolLastFlag(s.solver) != SUNLS_SUCCESS)
    SUNLinSol_KLUReInit(s.solver, J, SUNSparseMatrix_NNZ(J), SUNKLU_REINIT_PARTIAL);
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
      if (s.why.empty()) s.why = why;
      return 1;
    }
    s.jacobian.assign(data, data + idx.size());
    for (size_t r = 0; r + 1 < ptr.size(); ++r)
      for (int32_t e = ptr[r]; e < ptr[r + 1]; ++e)
        if (!std::isfinite(data[e])) {
          if (!s.why.empty()) return 1;
          s.why = "the derivative of " + s.sys->RowLabel(static_cast<int>(r)) + " with respect to " +
                  s.sys->UnknownLabel(idx[static_cast<size_t>(e)]) + " is not a number at t = " + Number(t);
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
  N_Vector yy = nullptr, yp = nullptr, id = nullptr, w1 = nullptr, w2 = nullptr;
  SUNMatrix A = nullptr;
  SUNLinearSolver LS = nullptr;
  void* mem = nullptr;
  ~IdaRun() {
    if (mem) IDAFree(&mem);
    if (LS) SUNLinSolFree(LS);
    if (A) SUNMatDestroy(A);
    if (id) N_VDestroy(id);
    if (w1) N_VDestroy(w1);
    if (w2) N_VDestroy(w2);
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

// The labels of the (at most three) largest entries of a score, with their values.
template <class Label>
std::string Largest(const std::vector<double>& score, Label label) {
  std::vector<size_t> order;
  for (size_t k = 0; k < score.size(); ++k)
    if (score[k] > 0.0) order.push_back(k);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return score[a] > score[b]; });
  std::string out;
  for (size_t n = 0; n < order.size() && n < 3; ++n)
    out += (n ? "; " : "") + label(static_cast<int>(order[n])) + " (" + FormatNumber(score[order[n]], 3) + ")";
  return out;
}

// For a corrector or error-test failure: the equations with the largest
// residuals at the last trial point, each scaled by its row's largest
// Jacobian entry (a change of an unknown), and the unknowns with the largest
// weighted local error estimates.
std::string Culprits(void* mem, const Shared& s, N_Vector scratch1, N_Vector scratch2) {
  const EquationSystem& sys = *s.sys;
  std::string out;
  if (static_cast<int>(s.residuals.size()) == sys.Rows()) {
    std::vector<double> score(s.residuals.size());
    for (size_t r = 0; r < score.size(); ++r) {
      double scale = 0.0;
      if (s.jacobian.size() == static_cast<size_t>(sys.NonZeros()))
        for (int32_t e = sys.rowPtr()[r]; e < sys.rowPtr()[r + 1]; ++e)
          scale = std::max(scale, std::fabs(s.jacobian[static_cast<size_t>(e)]));
      score[r] = std::fabs(s.residuals[r]) / (scale > 0.0 ? scale : 1.0);
    }
    std::string eqs = Largest(score, [&](int r) { return sys.RowLabel(r); });
    if (!eqs.empty()) out += "the largest scaled residuals are in " + eqs;
  }
  if (IDAGetErrWeights(mem, scratch1) == IDA_SUCCESS && IDAGetEstLocalErrors(mem, scratch2) == IDA_SUCCESS) {
    const double* w = N_VGetArrayPointer(scratch1);
    const double* e = N_VGetArrayPointer(scratch2);
    std::vector<double> score(static_cast<size_t>(sys.Cols()));
    for (size_t k = 0; k < score.size(); ++k) score[k] = std::fabs(w[k] * e[k]);
    std::string unknowns = Largest(score, [&](int k) { return sys.UnknownLabel(k); });
    if (!unknowns.empty()) out += (out.empty() ? "" : "; ") + std::string("the largest weighted error estimates are of ") + unknowns;
  }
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
  const auto& cmps = tape_.comparisons();
  std::vector<int> moving = Moving(t, y, yp);
  for (size_t c = 0; c < cmps.size(); ++c)
    if (found[c] != 0 && moving[c] * found[c] < 0) return tape_.ConditionLabel(cmps[c].condition);
  return "";
}

std::vector<int> Simulator::Moving(double t, const double* y, const double* yp, bool fromZero) {
  // The gaps now and a little later along the rates.
  const auto& cmps = tape_.comparisons();
  std::vector<double> ahead(static_cast<size_t>(run_.Cols()));
  double h = 1e-6 * std::max(1.0, std::fabs(t));
  for (size_t k = 0; k < ahead.size(); ++k) ahead[k] = y[k] + h * yp[k];
  std::vector<double> now(cmps.size()), later(cmps.size());
  run_.ComparisonGaps(t, y, yp, now.data());
  run_.ComparisonGaps(t + h, ahead.data(), yp, later.data());
  std::vector<int> moving(cmps.size(), 0);
  for (size_t c = 0; c < cmps.size(); ++c) {
    double moved = later[c] - now[c];
    double scale = 1e-10 * (1.0 + std::fabs(now[c]));
    if (std::fabs(moved) > scale && (!fromZero || std::fabs(now[c]) <= kJumpedGap)) moving[c] = moved > 0.0 ? 1 : -1;
  }
  return moving;
}

std::vector<std::string> Simulator::Columns() const {
  std::vector<std::string> out;
  for (int k = 0; k < run_.Cols(); ++k) out.push_back(run_.UnknownLabel(k));
  return out;
}

void Simulator::Run(const SimulationOptions& o, const std::function<void(double, const std::vector<double>&)>& out) {
  if (!(o.until > o.start)) throw HostError("the run must end after it starts (until " + Number(o.until) + ")");
  // The integrator's step arithmetic needs room above the run's times and span.
  if (!(std::fabs(o.until) <= kLongestTime && o.until - o.start <= kLongestTime))
    throw HostError("the end time " + Number(o.until) + " is beyond what the integrator can represent (at most " +
                        Number(kLongestTime) + ")",
                    kExitUsage);
  // A span the integrator cannot resolve at the start time: nothing can change over it.
  const bool negligible = o.until - o.start <= kNegligibleSpan * std::max(1.0, std::fabs(o.start));
  double interval = o.interval > 0.0 ? o.interval : (o.until - o.start) / 100.0;
  events_.clear();

  // The start: SPEC initial values held, the rest solved, with the pre-call
  // and post-call passes.
  {
    EquationSystem start(tape_, SystemMode::Start);
    std::vector<double> x(static_cast<size_t>(start.Cols()));
    start.ReadUnknowns(x.data(), nullptr);
    try {
      start_ = SolveWithPasses(start, o.start, x, nullptr, o.startSolve);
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
  ida.w1 = N_VNew_Serial(n, ida.ctx);
  ida.w2 = N_VNew_Serial(n, ida.ctx);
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
  shared.solver = ida.LS;
  check(IDASetJacFn(ida.mem, Jacobian), "the Jacobian");
  if (!cmps.empty()) {
    check(IDARootInit(ida.mem, static_cast<int>(cmps.size()), Roots), "the IF conditions");
    IDASetNoInactiveRootWarn(ida.mem);
  }

  auto fail = [&](const std::string& what, double t, int flag) {
    std::string msg = what + " at t = " + Number(t) + " (" + FlagName(flag) + ")";
    if (!shared.why.empty()) msg += ": " + shared.why;
    else if (!shared.ida.empty()) msg += ": " + shared.ida;
    if (flag == IDA_CONV_FAIL || flag == IDA_ERR_FAIL) {
      std::string culprits = Culprits(ida.mem, shared, ida.w1, ida.w2);
      if (!culprits.empty()) msg += "; " + culprits;
    }
    run_.WriteUnknowns(y, yp);
    throw HostError(msg);
  };
  // Which unknowns are differential depends on the branches in force: a
  // variable may be held by its derivative in one branch and set in another.
  // tout only sets the direction and scale of IDACalcIC's first step. The
  // integrator restarts from (t, y, yp) first; false (and the values left as
  // they were) when they cannot be made consistent, unless required.
  auto consistent = [&](double t, bool required) {
    check(IDAReInit(ida.mem, t, ida.yy, ida.yp), "a restart");
    check(IDASetStopTime(ida.mem, o.until), "the end time");
    std::vector<int8_t> differential = run_.ActiveDifferential(t, y, yp);
    bool algebraic = false;
    for (int k = 0; k < n; ++k) {
      N_VGetArrayPointer(ida.id)[k] = differential[static_cast<size_t>(k)] ? 1.0 : 0.0;
      algebraic = algebraic || !differential[static_cast<size_t>(k)];
    }
    check(IDASetId(ida.mem, ida.id), "the differential variables");
    shared.why.clear();
    shared.ida.clear();
    int flag = IDACalcIC(ida.mem, IDA_YA_YDP_INIT, t + interval);
    if (flag < 0) {
      if (!required) {
        check(IDAReInit(ida.mem, t, ida.yy, ida.yp), "a restart");
        check(IDASetStopTime(ida.mem, o.until), "the end time");
        return false;
      }
      fail(algebraic ? "the algebraic unknowns and rates cannot be made consistent" : "the rates cannot be made consistent",
           t, flag);
    }
    IDAGetConsistentIC(ida.mem, ida.yy, ida.yp);
    return true;
  };

  consistent(o.start, true);
  std::vector<double> values(y, y + n);
  out(o.start, values);
  if (negligible) {
    out(o.until, values);
    run_.WriteUnknowns(y, yp);
    return;
  }

  auto same = [](double a, double b) { return std::fabs(a - b) <= 1e-12 * std::max(1.0, std::fabs(b)); };
  // Output rows: every row time the integrator has passed, from its
  // interpolant over the last step.
  long row = 1;
  double lastOut = o.start;
  // A row at t itself waits (atT false) while a switch at t is handled, so
  // that it shows the switch's outcome.
  auto rowsUpTo = [&](double t, bool atT) {
    while (lastOut < o.until) {
      double tout = std::min(o.start + static_cast<double>(row) * interval, o.until);
      if (same(tout, o.until)) tout = o.until;
      if ((tout > t && !same(tout, t)) || (!atT && same(tout, t))) break;
      if (same(tout, t)) {
        values.assign(y, y + n);
      } else {
        check(IDAGetDky(ida.mem, tout, 0, ida.w1), "an output time");
        values.assign(N_VGetArrayPointer(ida.w1), N_VGetArrayPointer(ida.w1) + n);
      }
      out(same(tout, t) ? t : tout, values);
      lastOut = tout;
      ++row;
    }
  };

  // Switches at t: the comparisons found crossed (in the direction found
  // gives) take their new outcome, the conditions that change switch and are
  // recorded, and the state is made consistent under the new branches.
  auto switchAt = [&](double t, const std::vector<int>& found) {
    // The conditions under the locks now in force, each change from before
    // recorded as a switch; true when any changed.
    std::vector<int8_t> after = run_.ConditionValues(t, y, yp);
    auto relock = [&]() {
      run_.LockComparisons(locks.data());
      std::vector<int8_t> before = std::move(after);
      after = run_.ConditionValues(t, y, yp);
      bool switched = false;
      for (size_t c = 0; c < after.size(); ++c)
        if (after[c] != before[c]) {
          events_.push_back({t, tape_.ConditionLabel(static_cast<int32_t>(c)), after[c] != 0});
          switched = true;
        }
      return switched;
    };
    // The comparisons crossed take their new outcome; see which conditions changed.
    const std::vector<int8_t> held = locks;
    for (size_t c = 0; c < cmps.size(); ++c)
      if (found[c] != 0) locks[c] = AfterCrossing(tape_.ComparisonOp(cmps[c]), found[c]);
    if (relock()) {
      // The algebraic unknowns interpolated at the crossing can be far from
      // consistent where they bend sharply within the last step. They are
      // made consistent under the branches that held up to it first, so that
      // the new branches start from the state the old ones reached (when
      // that fails, the interpolated values stand).
      run_.LockComparisons(held.data());
      consistent(t, false);
      run_.LockComparisons(locks.data());
      consistent(t, true);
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
      // A value the new branches set at once (a latch jumping to 1) can
      // carry other comparisons across without a root: those clearly on the
      // other side now take their outcome from the state just made
      // consistent, and the conditions they change switch in turn.
      std::vector<int8_t> fresh(cmps.size());
      std::vector<double> gaps(cmps.size());
      for (size_t round = 0; round <= cmps.size(); ++round) {
        run_.ComparisonOutcomes(t, y, yp, fresh.data());
        run_.ComparisonGaps(t, y, yp, gaps.data());
        for (size_t c = 0; c < cmps.size(); ++c)
          if (found[c] == 0 && std::fabs(gaps[c]) > kJumpedGap) locks[c] = fresh[c];
        if (!relock()) break;
        consistent(t, true);
      }
    }
  };

  // A comparison that stands at a zero gap at the start (the time against a
  // start time equal to it) is no root of the integrator when the run moves
  // it off zero: it switches here, the way the run moves it.
  switchAt(o.start, Moving(o.start, y, yp, true));

  std::vector<int> found(cmps.size());
  double t = o.start;
  int rootsHere = 0;
  double lastRoot = o.start - 1.0;
  // One accepted step at a time: the procedures' pre-call pass before it,
  // their post-call pass after it, then the rows it passed and the bounds.
  while (lastOut < o.until) {
    run_.WriteUnknowns(y, yp);
    run_.Precall();
    shared.why.clear();
    shared.ida.clear();
    // No step passes the next row time (see the header).
    const double next = std::min(o.start + static_cast<double>(row) * interval, o.until);
    if (next > t && !same(next, t)) check(IDASetStopTime(ida.mem, next), "the next row time");
    int flag = IDASolve(ida.mem, o.until, &t, ida.yy, ida.yp, IDA_ONE_STEP);
    if (flag < 0) fail("the integration failed", t, flag);
    run_.WriteUnknowns(y, yp);
    run_.Postcall();
    const bool root = flag == IDA_ROOT_RETURN;
    rowsUpTo(t, !root);
    std::string outside = run_.BoundViolation(y, kBoundTolerance * o.relativeTolerance);
    if (!outside.empty()) {
      run_.WriteUnknowns(y, yp);
      throw HostError(outside + " at t = " + Number(t));
    }
    if (!root) continue;
    // A run of roots at one instant means conditions that cannot settle.
    rootsHere = same(t, lastRoot) ? rootsHere + 1 : 0;
    lastRoot = t;
    if (rootsHere > 50) {
      run_.WriteUnknowns(y, yp);
      throw HostError("the IF conditions keep switching at t = " + Number(t) +
                      (events_.empty() ? std::string() : ": " + events_.back().condition));
    }
    IDAGetRootInfo(ida.mem, found.data());
    switchAt(t, found);
    rowsUpTo(t, true);
  }
  run_.WriteUnknowns(y, yp);
}
