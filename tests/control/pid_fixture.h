// What the controller tests share: a controller or the loop built the way the
// host builds them, its equations read back as formulas, runs and steady
// states, and the values its equations imply at set states.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/recorded.h"
#include "host/session.h"
#include "pid_loop.h"
#include "tests/host/host_fixture.h"

class PidTest : public FrameworkTest {
 protected:
  // A new PIDINCR or PIDLOOP with the settings ("PATH=VALUE"), built with its equations.
  void Build(const std::string& type, const std::vector<std::string>& settings = {});
  // The controller of the last build: the root, or the loop's PID.
  QL_PIDINCR& pid();
  QL_PIDLOOP& loop() { return static_cast<QL_PIDLOOP&>(session_->root()); }

  // The controller's equations as JacPattern handed them over.
  RecordedModel Recorded();
  // The formula of the controller's equation of that name, as the Parts
  // write it: "a = b", "x = 0" (identity root), "0 = residual", a time
  // derivative as $X; "" when there is none.
  std::string FormulaOf(const std::string& name);
  // The controller's equations in JacPattern's order: "name +offset".
  std::vector<std::string> Declared();
  // JacPattern's calls in order: an equation's name, AC for AddConditional,
  // and "QL_Ifn@level" for a condition.
  std::vector<std::string> Calls();

  using Profile = RunRows;
  // Integrates from 0 to until; the last values stay in the variables.
  Profile Simulate(double until, double interval);
  // Solves the steady state, the solution-mode routine reporting 1; the
  // values stay in the variables.
  void SolveSteady();
  // The value of v that satisfies the equation index holding the branch of
  // that name at the values in place: v less the index's residual. Fails the
  // test when that branch is not the one in force.
  double Implied(QL_VarParam& v, const std::string& name);
  // Sets a variable's value in place.
  static void Put(QL_VarParam& v, double value) { v.SetCurrentValue(value); }

  std::unique_ptr<HostSession> session_;
};

// The message of the QL_FatalError or HostError that f raises; "" when none.
template <class F>
std::string FailureOf(F&& f) {
  try {
    f();
  } catch (const QL_FatalError& e) {
    return e.message;
  } catch (const HostError& e) {
    return e.what();
  }
  return "";
}
