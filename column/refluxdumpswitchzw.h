// The reflux dump switch: sends the fraction CONDSWITCH of a condenser
// liquid's molar flow to the reflux drum and the rest to the reflux splitter.
// Both outlets carry the inlet's state unchanged.
#pragma once

#include "../frame/frame.h"
#include "../types/ports.h"
#include "../types/variable_types.h"

class QL_REFLUXDUMPSWITCHZW : public QL_Generated<QL_REFLUXDUMPSWITCHZW, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_REFLUXDUMPSWITCHZW)
  static const char* IdentityText() { return "Model REFLUXDUMPSWITCHZW\tV12"; }

  QL_External<QL_STRINGPARAMETER> INITMODE;
  QL_MATERIALPORT IN_F{true};
  QL_MATERIALPORT OUT_P_DRUM{true};
  QL_MATERIALPORT OUT_P_SPLIT{true};
  QL_FRACTION CONDSWITCH{true};

  void PropertyList(QL_Registrar& r);
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);
};
