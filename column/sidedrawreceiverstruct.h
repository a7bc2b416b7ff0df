// The configuration of one side-draw receiver: the stage it draws from, the
// phase it draws, the basis of its flow specification and its product
// stream. The stage is bounded by the enclosing column's active stages.
#pragma once

#include "../frame/frame.h"
#include "../types/string_parameter_types.h"

QL_STRING_PARAMETER_TYPE(QL_PHASEPARAM_SIDEDRAWRECEIVERSTRUCT, Text<"Liquid">,
                         Literal<R"(Liquid"Liquid 1"Liquid 2"Vapor")">)
QL_STRING_PARAMETER_TYPE(QL_FLOWBASISPARAM_SIDEDRAWRECEIVERSTRUCT, Text<"Mole">, Literal<R"(Mass"Mole")">)

class QL_SIDEDRAWRECEIVERSTRUCT : public QL_Generated<QL_SIDEDRAWRECEIVERSTRUCT, QL_GENERICSTRUCTURE> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_SIDEDRAWRECEIVERSTRUCT)
  static const char* IdentityText() { return "Structure SIDEDRAWRECEIVERSTRUCT\tV12"; }

  QL_External<QL_INTEGERPARAMETER> NSTAGE;
  QL_External<QL_INTEGERPARAMETER> NSTAGEACT;
  QL_INTEGERPARAMETER STAGE{true};
  QL_PHASEPARAM_SIDEDRAWRECEIVERSTRUCT PHASE{true};
  QL_FLOWBASISPARAM_SIDEDRAWRECEIVERSTRUCT FLOWBASIS{true};
  QL_RECVSTREAMPARAM PRODSTREAM{true};

  void PropertyList(QL_Registrar& r);
  void Assignments(QL_Assigner& s);
};
