// Dynamic runs: the start is solved by Newton on the start system (SPEC
// initial values held, steady-start derivatives zero), then IDA with the KLU
// linear solver integrates the run system. The error test covers the
// differential variables only. Every comparison in an IF condition is a root
// function, so a branch switches when its condition changes; between switches
// the conditions are held. After a switch IDACalcIC makes the algebraic
// unknowns and the rates consistent, first under the branches that held up
// to it, then under the new ones. After a failed factorization of the
// iteration matrix the next one starts afresh instead of reusing the last
// pivot order.
//
// The run goes one accepted step at a time: the procedures' pre-call pass
// before each step and their post-call pass after it (the start is solved
// with both passes, see SolveWithPasses); no step passes the next output
// time, so each row is the integrator's solution at its time, not read off
// an interpolant that misses an algebraic unknown's kink (a max or min)
// within a step. The run stops at the first accepted step where an
// unknown lies outside its bounds by more than ten times the relative
// tolerance, scaled by the bound's magnitude or 1, naming the unknown, the
// bound and the time; the rows up to there are reported. An end time beyond
// 1e300 is refused before anything runs (a usage error); a span too short for
// the integrator to resolve reports the start values at the start and the end.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/newton.h"

struct SimulationOptions {
  double start = 0.0;
  double until = 1.0;
  double interval = 0.0;  // 0: a hundredth of the run
  double relativeTolerance = 1e-6;
  double absoluteTolerance = 1e-8;
  long maxSteps = 500000;
  NewtonOptions startSolve;
};

// A run-time IF condition that changed during the run.
struct SwitchEvent {
  double time = 0.0;
  std::string condition;  // "TESTMODEL: condition QL_If1"
  bool value = false;     // its truth after the switch
};

class Simulator {
 public:
  explicit Simulator(const Tape& tape);

  // The variables the run integrates, in the order of the values reported.
  std::vector<std::string> Columns() const;
  // Solves the start, then integrates to options.until, reporting the values
  // at the start and at every output time. A failure is a HostError naming
  // the time, and the equations or procedure involved when known. The last
  // values reached are left in the variables.
  void Run(const SimulationOptions& options, const std::function<void(double, const std::vector<double>&)>& out);

  const std::vector<SwitchEvent>& events() const { return events_; }
  const NewtonResult& startResult() const { return start_; }

 private:
  // After a switch: the condition of a comparison that just crossed and that
  // the new branches drive straight back, or "".
  std::string DrivenBack(double t, const double* y, const double* yp, const std::vector<int>& found);
  // The direction (1 or -1) in which each comparison's gap moves along the
  // rates, 0 where it stands still; with fromZero only gaps now at zero.
  std::vector<int> Moving(double t, const double* y, const double* yp, bool fromZero = false);

  const Tape& tape_;
  EquationSystem run_;
  std::vector<SwitchEvent> events_;
  NewtonResult start_;
};
