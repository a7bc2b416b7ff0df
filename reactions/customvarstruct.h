// One variable of a custom rate expression: what it measures, the component
// and phase it refers to, its value and its units.
#pragma once

#include "../frame/frame.h"
#include "../types/defaults.h"

// clang-format off
QL_STRING_PARAMETER_TYPE(QL_CUSTOMVARTYPEPARAM_CUSTOMVARSTRUCT, Text<"Reaction Parameter">,
  Literal<R"(Catalyst Mass"Concentration"Cross Area"Fugacity"Holdup Volume"Intermediate Variable"Mass Concentration"Mass Flowrate"Mass Fraction"Molality"Molarity"Mole Flowrate"Mole Fraction"Mole-Gamma"Partial Pressure"pH"Pressure"Reaction Parameter"Saturation Pressure"Temperature"Time"True Molar Concentration"Volume Flowrate")">)
QL_STRING_PARAMETER_TYPE(QL_CUSTOMVARCOMPPARAM_CUSTOMVARSTRUCT, HostDefault, NoText)
QL_STRING_PARAMETER_TYPE(QL_CUSTOMVARPHASEPARAM_CUSTOMVARSTRUCT, Text<"">,
  Literal<R"("Liquid"Liquid+Solid"Liquid1"Liquid2"Vapor")">)
// clang-format on

class QL_CUSTOMVARSTRUCT : public QL_Generated<QL_CUSTOMVARSTRUCT, QL_GENERICSTRUCTURE> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_CUSTOMVARSTRUCT)
  static const char* IdentityText() { return "Structure CUSTOMVARSTRUCT\tV12"; }

  QL_CUSTOMVARTYPEPARAM_CUSTOMVARSTRUCT VARTYPE{true};
  QL_CUSTOMVARCOMPPARAM_CUSTOMVARSTRUCT VARCOMP{true};
  QL_CUSTOMVARPHASEPARAM_CUSTOMVARSTRUCT VARPHASE{true};
  QL_REALVARIABLE VARVALUE{true};
  QL_STRINGPARAMETER VARUNITS{true};
  QL_STRINGPARAMETER VAREQN{true};

  void PropertyList(QL_Registrar& r);
  void Assignments(QL_Assigner& s);
};
