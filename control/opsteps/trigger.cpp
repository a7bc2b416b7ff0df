#include "trigger.h"

QL_GENERATED_DEFINE(QL_TRIGGER)

void QL_TRIGGER::PropertyList(QL_Registrar& r) {
  r(MEASUREDVAR, "MEASUREDVAR");
  r(THRESHOLD, "THRESHOLD");
  r(CALCULATEDOUTPUT, "CALCULATEDOUTPUT");
  r(X, "X");
  r(STARTTIME, "STARTTIME");
}

// Disarmed and not fired; X starts the run at 0 and STARTTIME -1 keeps the
// trigger disarmed until the step starts.
void QL_TRIGGER::Assignments(QL_Assigner& s) {
  s.Set(1, CALCULATEDOUTPUT, 0);
  s.Set(2, X, 0);
  s.Set(3, X.SPEC(), QL_SpecInitial);
  s.Set(4, STARTTIME, -1);
}

void QL_TRIGGER::Equations(EquationBuilder& b) {
  // Arming latch: X jumps to 1 while the step runs and the value is below the
  // threshold; otherwise it holds its last value.
  b.If("QL_If1", ((STARTTIME >= 0) && (Time() > STARTTIME)) && (MEASUREDVAR < THRESHOLD),
       [&] { b.Res("QL_Eqn1", 780, -1.0 + X); })
      .Else([&] { b.Zero("QL_Eqn2", 780, Der(X)); });
  // Fired while armed and at or above the threshold; not latched.
  b.If("QL_If2", (MEASUREDVAR >= THRESHOLD) && (X > 0.5), [&] { b.Res("QL_Eqn3", 781, -1.0 + CALCULATEDOUTPUT); })
      .Else([&] { b.Zero("QL_Eqn4", 781, CALCULATEDOUTPUT); });
}
