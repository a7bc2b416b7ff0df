// Where one controller of the column measures and where it acts: the process
// variable's kind, stage, phase and component; the output's place, kind,
// heating or cooling side, phase, charge stream, side draw and stage; and four
// texts naming the two variables and their base units for the flowsheet
// simulator. The column reads the fields and wires the controller; the
// structure only bounds the two stage numbers to the inner stages and offers
// the component list.
#pragma once

#include "../../frame/frame.h"
#include "../../frame/table_helpers.h"
#include "../../types/defaults.h"

// Elements in ascending order without regard to case; four sets start with a
// single blank, their default, and two with the empty text.
// clang-format off
#define QL_CONTPARAMSTRUCT_PARAMETER_TYPES(X) \
  X(QL_PVTYPEPARAM_CONTPARAMSTRUCT,   Text<" ">,  Literal<R"( "2nd condenser mass fraction"2nd condenser mole fraction"2nd condenser temperature"Coils cooling duty"Coils cooling T diff"Coils heating duty"Coils heating T diff"Column pressure drop"Condenser liquid mass flow rate"Condenser liquid molar flow rate"Condenser mass fraction"Condenser mole fraction"Condenser temperature"Condenser vapor mass flow rate"Condenser vapor molar flow rate"Distillate mass fraction"Distillate mole fraction"Drum liquid level"External exchanger cooling duty"External exchanger cooling T diff"External exchanger heating duty"External exchanger heating T diff"Jacket cooling duty"Jacket cooling T diff"Jacket heating duty"Jacket heating T diff"Pot duty"Pot liquid level"Pot liquid mass holdup"Pot liquid mole holdup"Pot liquid volume"Pot mass fraction"Pot mole fraction"Pot pressure"Pot temperature"Reflux ratio"Stage liquid level"Stage mass fraction"Stage mole fraction"Stage temperature")">) \
  X(QL_PVPHASEPARAM_CONTPARAMSTRUCT,  Text<" ">,  Literal<R"( "Liquid"Liquid 1"Liquid 2"Vapor")">) \
  X(QL_PVCOMPPARAM_CONTPARAMSTRUCT,   HostDefault, NoText) \
  X(QL_OPLOCPARAM_CONTPARAMSTRUCT,    Text<"">,   Literal<R"("2nd condenser"Charge stream"Coils"Condenser"External exchanger"Jacket"Pot"Reflux splitter"Side draw"Stage")">) \
  X(QL_OPTYPEPARAM_CONTPARAMSTRUCT,   Text<" ">,  Literal<R"( "Condenser temperature"Coolant mass flow rate"Degree of subcooling"Distillate mass flow rate"Distillate mole flow rate"Duty"Flow rate of charge"Fraction vaporized"Heating medium temperature"Mass boilup rate"Mass flow rate"Medium inlet temperature"Medium mass flow rate"Medium temperature"Mole boilup rate"Mole flow rate"Pot duty"Pot temperature"Pressure"Reflux mass flow rate"Reflux mole flow rate"Reflux ratio"Side draw flow rate"Stage duty"Steam mass flow rate"Steam pressure"Steam temperature"Subcooled temperature"Temperature"Volume flow rate")">) \
  X(QL_OPHTMODEPARAM_CONTPARAMSTRUCT, Text<"">,   Literal<R"("Cooling"Heating")">) \
  X(QL_OPPHASEPARAM_CONTPARAMSTRUCT,  Text<" ">,  Literal<R"( "Liquid 1"Liquid 2")">)

#define QL_CONTPARAMSTRUCT_PROPERTIES(ROW) \
  ROW(EXTERNAL, NSTAGE,    QL_INTEGERPARAMETER,              nullptr) \
  ROW(OWN,      PVTYPE,    QL_PVTYPEPARAM_CONTPARAMSTRUCT,   "Controller process variable type") \
  ROW(OWN,      PVSTAGE,   QL_INTEGERPARAMETER,              "Controller process variable stage") \
  ROW(OWN,      PVPHASE,   QL_PVPHASEPARAM_CONTPARAMSTRUCT,  "Controller process variable phase") \
  ROW(OWN,      PVCOMP,    QL_PVCOMPPARAM_CONTPARAMSTRUCT,   "Controller process variable component") \
  ROW(OWN,      OPLOC,     QL_OPLOCPARAM_CONTPARAMSTRUCT,    "Controller output location") \
  ROW(OWN,      OPTYPE,    QL_OPTYPEPARAM_CONTPARAMSTRUCT,   "Controller output variable type") \
  ROW(OWN,      OPHTMODE,  QL_OPHTMODEPARAM_CONTPARAMSTRUCT, "Controller output heat transfer mode") \
  ROW(OWN,      OPPHASE,   QL_OPPHASEPARAM_CONTPARAMSTRUCT,  "Controller output variable phase") \
  ROW(OWN,      OPCHARGE,  QL_STRINGPARAMETER,               "Controller output variable charge stream") \
  ROW(OWN,      OPSDRAW,   QL_STRINGPARAMETER,               "Controller output variable side draw stream") \
  ROW(OWN,      OPVARNAME, QL_STRINGPARAMETER,               "Name of variable being manipulated. Used for F+ only.") \
  ROW(OWN,      PVVARNAME, QL_STRINGPARAMETER,               "Name of process variable being controlled. Used for F+ only.") \
  ROW(OWN,      OPVARUNIT, QL_STRINGPARAMETER,               "Base unit of variable being manipulated. Used for F+ only.") \
  ROW(OWN,      PVVARUNIT, QL_STRINGPARAMETER,               "Base unit of process variable being controlled. Used for F+ only.") \
  ROW(OWN,      OPSTAGE,   QL_INTEGERPARAMETER,              "Controller output variable stage")
// clang-format on

QL_CONTPARAMSTRUCT_PARAMETER_TYPES(QL_STRING_PARAMETER_TYPE)

class QL_CONTPARAMSTRUCT : public QL_Generated<QL_CONTPARAMSTRUCT, QL_GENERICSTRUCTURE> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_CONTPARAMSTRUCT)
  static const char* IdentityText() { return "Structure CONTPARAMSTRUCT\tV12"; }

  QL_CONTPARAMSTRUCT_PROPERTIES(QL_MEMBER_DECLARE)

  void PropertyList(QL_Registrar& r);
  void Assignments(QL_Assigner& s);

 private:
  // Statements k..k+5 on one stage number.
  void InnerStage(QL_Assigner& s, int k, QL_INTEGERPARAMETER& stage);
};
