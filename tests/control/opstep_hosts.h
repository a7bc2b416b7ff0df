// The enclosing models of the operating-step tests, until the column holds
// these types: TRIGGERHOST drives one trigger with a measured profile of time.
#pragma once

#include <string>
#include <vector>

#include "control/opsteps/trigger.h"
#include "types/defaults.h"
#include "tests/host/host_fixture.h"

// The measured value: "ramp" 60 + 20 t; "hump" 100 - 80 (t - 1.25)^2.
QL_STRING_PARAMETER_TYPE(QL_PROFILEPARAM_TRIGGERHOST, Text<"ramp">, Literal<R"(hump"ramp")">)

class QL_TRIGGERHOST : public QL_Generated<QL_TRIGGERHOST, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_TRIGGERHOST)
  static const char* IdentityText() { return "Model TRIGGERHOST\tV12"; }

  QL_PROFILEPARAM_TRIGGERHOST PROFILE{true};
  QL_TRIGGER TRIG{true, nullptr};

  void PropertyList(QL_Registrar& r);
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);
};

// The parent, and TRIGGER for runs of the trigger alone.
const TypeSource& OpStepTestTypes();
