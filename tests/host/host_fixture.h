// What the host tests share: a framework session per test, instances of the
// host test types built as the host builds them, and the text of a HostError.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/integrator.h"
#include "host/session.h"
#include "host/system.h"
#include "host_types.h"
#include "tests/support/fixture.h"

class HostTest : public FrameworkTest {
 protected:
  // Leaves HEXPR without equations for the next test.
  void TearDown() override;
  // An instance of a host test type with the component list and settings
  // given, built (SetDims and ExecuteAssignments until nothing changes).
  std::unique_ptr<HostSession> Built(const std::string& type, const std::vector<std::string>& settings = {},
                                     const std::vector<std::string>& components = {});
  // The same for a type of another type source.
  std::unique_ptr<HostSession> Built(const TypeSource& types, const std::string& type,
                                     const std::vector<std::string>& settings,
                                     const std::vector<std::string>& components = {});
};

// The message of the HostError that f raises; "" when it raises none.
template <class F>
std::string ErrorOf(F&& f) {
  try {
    f();
  } catch (const HostError& e) {
    return e.what();
  }
  return "";
}

// Writes text to a file of this test process's own under the test temporary
// directory and returns its path. The name carries the process id: ctest runs
// each test in a process of its own, side by side, and two of them writing one
// path would read each other's half-written file.
std::string WriteTestFile(const std::string& name, const std::string& text);

// Column of an unknown in a system, by its label; -1 when it is not one.
int ColumnOf(const EquationSystem& sys, const std::string& label);
// The labels of a system's unknowns, in column order.
std::vector<std::string> UnknownLabels(const EquationSystem& sys);

// The residuals and the Jacobian (dense, by column) of a system at x.
struct Evaluation {
  std::vector<double> F;
  std::vector<std::vector<double>> J;  // J[row][col]
};

// The Jacobian is asked for after the residuals at the same point (which
// reuses their forward pass), or before them.
Evaluation Evaluate(EquationSystem& sys, double t, const std::vector<double>& x, bool residualsFirst = true);

// Every Jacobian entry against central differences of the residuals, and the
// Jacobian asked for before the residuals against the one asked for after.
void ExpectJacobianMatchesDifferences(EquationSystem& sys, double t, const std::vector<double>& x,
                                      const std::string& what);

// The rows of a run: the column names, the row times, each row's values and
// the switches of run-time IFs the run located.
struct RunRows {
  std::vector<std::string> columns;
  std::vector<double> times;
  std::vector<std::vector<double>> values;
  std::vector<SwitchEvent> events;
  // A column's value in the row at time t; fails the test (NaN) when there is
  // no such column or row.
  double at(double t, const std::string& column) const;
};
// Runs the compiled equations from time 0 to until, a row every interval.
RunRows RunOf(const Tape& tape, double until, double interval);

// Solves the session's equations in the mode from the values in place, with
// the procedures' passes, and leaves the solution in the variables.
void SolveInPlace(HostSession& s, SystemMode mode);
