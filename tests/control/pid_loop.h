// A loop for the controller tests: the controller PID as a member and a
// first-order plant (1/3 h) dY/dt = 20 + 0.5 U - Y, with Y initial at 45.
// Control signals carry Y to the controller's PV and the controller's OP to
// U, so PV is measured and OP drives the plant.
#pragma once

#include "control/pid/pidincr.h"
#include "host/type_source.h"

class QL_PIDLOOP : public QL_Generated<QL_PIDLOOP, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_PIDLOOP)
  static const char* IdentityText() { return "Model PIDLOOP\tV12"; }

  QL_PIDINCR PID{true, nullptr};
  QL_CONTROL_SIGNAL Y{true};
  QL_CONTROL_SIGNAL U{true};
  QL_CONTROLSIGNAL MEASURE{true, nullptr};
  QL_CONTROLSIGNAL DRIVE{true, nullptr};

  void PropertyList(QL_Registrar& r);
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);
};

// The controller and the loop, by the names PIDINCR and PIDLOOP.
const TypeSource& PidTypes();
