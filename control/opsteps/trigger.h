// One end-condition detector of an operating step: after STARTTIME it arms
// (X = 1) once the measured value lies below the threshold, and then gives
// CALCULATEDOUTPUT 1 while the measured value is at or above the threshold.
// A fall to a threshold is handed to it negated, as a rise.
#pragma once

#include "../../frame/frame.h"

class QL_TRIGGER : public QL_Generated<QL_TRIGGER, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_TRIGGER)
  static const char* IdentityText() { return "Model TRIGGER\tV12"; }

  QL_REALVARIABLE MEASUREDVAR{true};
  QL_REALVARIABLE THRESHOLD{true};
  QL_REALVARIABLE CALCULATEDOUTPUT{true};
  QL_REALVARIABLE X{true};
  QL_REALVARIABLE STARTTIME{true};

  void PropertyList(QL_Registrar& r);
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);
};
