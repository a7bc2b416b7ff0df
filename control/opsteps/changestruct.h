// One change an operating step makes when it starts: the place (LOC) and the
// quantity (CHANGE), the qualifiers that pick the exact item (charge stream,
// receiver, controller, phase, heating or cooling side, stage), the new value
// in the NEW... field whose type fits the quantity, and RAMPTIME, over which
// the value is ramped to it. The structure computes nothing; the column's task
// generation reads it.
#pragma once

#include "../../frame/frame.h"
#include "../../frame/table_helpers.h"
#include "../../types/defaults.h"
#include "../../types/variable_types.h"

// The places and quantities start with the empty text, their default: a new
// change names no place, quantity, phase or heating or cooling side.
// clang-format off
#define QL_CHANGESTRUCT_PARAMETER_TYPES(X) \
  X(QL_LOCPARAM_CHANGESTRUCT,              Text<"">,        Literal<R"("2nd condenser"2nd condenser liquid 1 receiver"2nd condenser liquid 2 receiver"2nd condenser liquid receiver"2nd condenser vapor receiver"Charge stream"Coils"Column"Condenser"Controller"External exchanger"Jacket"Liquid 1 distillate receiver"Liquid 2 distillate receiver"Liquid distillate receiver"Material addition"Pot"Reflux drum"Reflux drum dump"Reflux drum dump receiver"Reflux drum liquid 1 dump receiver"Reflux drum liquid 2 dump receiver"Reflux splitter"Side stream receiver"Stage"Vapor distillate receiver")">) \
  X(QL_CHPHASEPARAM_CHANGESTRUCT,          Text<"">,        Literal<R"("Liquid 1"Liquid 2")">) \
  X(QL_HEATTRANSFERMODEPARAM_CHANGESTRUCT, Text<"">,        Literal<R"("Cooling"Heat transfer mode"Heating"Mass flow from pot")">) \
  X(QL_CHANGEPARAM_CHANGESTRUCT,           Text<"">,        Literal<R"("Column pressure drop"Coolant mass flow"Distillate mass flow rate"Distillate mole flow rate"Duty"Fraction vaporized"Heat transfer coefficient"Heating medium temperature"Mass boilup rate"Mass dosage"Mass flow rate"Mass holdup"Medium inlet temperature"Medium mass flow rate"Medium temperature"Mode"Molar flow rate"Mole boilup rate"Mole dosage"Mole flow rate"Mole holdup"Output"Pressure"Reflux mass flow rate"Reflux mole flow rate"Reflux ratio"Set point"Stage Efficiency"Stage pressure drop"Steam mass flow rate"Steam pressure"Steam temperature"Subcooled temperature"Subcooling"Temperature"Vapor fraction"Vent pressure"Volume dosage"Volume flow rate"Volume holdup")">) \
  X(QL_MODEPARAM_CHANGESTRUCT,             Text<"Manual">,  Literal<R"(Auto"Manual")">) \
  X(QL_HTMODEPARAM_CHANGESTRUCT,           Text<"Heating">, Literal<R"(Cooling"Heating")">) \
  X(QL_DUMPPARAM_CHANGESTRUCT,             Text<"No">,      Literal<R"(No"Yes")">)
// clang-format on

QL_CHANGESTRUCT_PARAMETER_TYPES(QL_STRING_PARAMETER_TYPE)

// clang-format off
#define QL_CHANGESTRUCT_PROPERTIES(ROW) \
  ROW(OWN, LOC,               QL_LOCPARAM_CHANGESTRUCT,              "Location of the variable whose value is to be changed at the start of the operating step") \
  ROW(OWN, CHARGE,            QL_STRINGPARAMETER,                    "Charge stream for the variable whose value is to be changed at the start of the operating step") \
  ROW(OWN, RECEIVER,          QL_STRINGPARAMETER,                    "Receiver for the variable whose value is to be changed at the start of the operating step") \
  ROW(OWN, CONTROLLER,        QL_STRINGPARAMETER,                    "Controller for the variable whose value is to be changed at the start of the operating step") \
  ROW(OWN, PHASE,             QL_CHPHASEPARAM_CHANGESTRUCT,          "Phase") \
  ROW(OWN, HTMODE,            QL_HEATTRANSFERMODEPARAM_CHANGESTRUCT, "Heat transfer mode") \
  ROW(OWN, CHANGE,            QL_CHANGEPARAM_CHANGESTRUCT,           "Variable to be changed") \
  ROW(OWN, STAGE,             QL_INTEGERPARAMETER,                   "Stage for the variable whose value is to be changed at the start of the operating step") \
  ROW(OWN, NEWMASSFLOW,       QL_FLOW_MASS,                          "New value for mass flow rate") \
  ROW(OWN, NEWMOLEFLOW,       QL_FLOW_MOL,                           "New value for mole flow rate") \
  ROW(OWN, NEWVOLUMEFLOW,     QL_FLOW_VOL,                           "New value for volume flow rate") \
  ROW(OWN, NEWDOSEMASS,       QL_HOLDUP_MASS,                        "New value for dosage amount(mass)") \
  ROW(OWN, NEWDOSEVOL,        QL_VOLUME,                             "New value for dosage amount(volume)") \
  ROW(OWN, NEWDOSEMOLE,       QL_HOLDUP_MOL,                         "New value for dosage amount (mole)") \
  ROW(OWN, NEWPRESSURE,       QL_PRESSURE,                           "New value for pressure") \
  ROW(OWN, NEWTEMPERATURE,    QL_TEMPERATURE,                        "New value for temperature") \
  ROW(OWN, NEWSUBCOOLING,     QL_TEMP_DIFF,                          "New value for degree of subcooling") \
  ROW(OWN, NEWSUBCOOLEDT,     QL_TEMPERATURE,                        "New subcooled temperature") \
  ROW(OWN, NEWVAPORFRACTION,  QL_FRACTION,                           "New value for vapor fraction") \
  ROW(OWN, NEWCOOLMASSFLOW,   QL_FLOW_MASS,                          "New value for coolant mass flow") \
  ROW(OWN, NEWREFLUXRATIO,    QL_POS_LARGE,                          "New value for reflux ratio") \
  ROW(OWN, NEWDISTMASSFLOW,   QL_FLOW_MASS,                          "New value for distillate mass flow rate") \
  ROW(OWN, NEWDISTMOLEFLOW,   QL_FLOW_MOL,                           "New value for distillate mole flow rate") \
  ROW(OWN, NEWREFLUXMASSFLOW, QL_FLOW_MASS,                          "New value for reflux mass flow rate") \
  ROW(OWN, NEWREFLUXMOLEFLOW, QL_FLOW_MOL,                           "New value for reflux mole flow rate") \
  ROW(OWN, NEWSETPOINT,       QL_REALVARIABLE,                       "New value for the controller set point") \
  ROW(OWN, NEWSETPOINTTYPE,   QL_STRINGPARAMETER,                    "Controller set point type") \
  ROW(OWN, NEWMODE,           QL_MODEPARAM_CHANGESTRUCT,             "New value for the controller mode") \
  ROW(OWN, NEWOUTPUT,         QL_REALVARIABLE,                       "New value for the controller output") \
  ROW(OWN, NEWOUTPUTTYPE,     QL_STRINGPARAMETER,                    "Controller output type") \
  ROW(OWN, NEWPOTDUTY,        QL_ENTHFLOW,                           "New value for the duty") \
  ROW(OWN, NEWPOTTMED,        QL_TEMPERATURE,                        "New value for the heating/cooling medium temperature") \
  ROW(OWN, NEWPOTTMEDIN,      QL_TEMPERATURE,                        "New value for the heating/cooling medium inlet temperature") \
  ROW(OWN, NEWPOTHTC,         QL_HEAT_TRANS_COEFF,                   "New value for the heat transfer coefficient") \
  ROW(OWN, NEWPOTFMMED,       QL_FLOW_MASS,                          "New value for the heating/cooling medium mass flow rate") \
  ROW(OWN, NEWPOTPSTEAM,      QL_PRESSURE,                           "New value for steam pressure") \
  ROW(OWN, NEWPOTTSTEAM,      QL_TEMPERATURE,                        "New value for steam temperature") \
  ROW(OWN, NEWPOTFMSTEAM,     QL_FLOW_MASS,                          "New value for steam mass flow rate") \
  ROW(OWN, NEWHTMODE,         QL_HTMODEPARAM_CHANGESTRUCT,           "New value for the heat transfer mode") \
  ROW(OWN, NEWFRACVAP,        QL_FRACTION,                           "New value for the fraction vaporized") \
  ROW(OWN, NEWLIQUIDREC,      QL_INTEGERPARAMETER,                   "New liquid distillate receiver number") \
  ROW(OWN, NEWLIQUID1REC,     QL_INTEGERPARAMETER,                   "New liquid1 distillate receiver number") \
  ROW(OWN, NEWLIQUID2REC,     QL_INTEGERPARAMETER,                   "New liquid2 distillate receiver number") \
  ROW(OWN, NEWVAPORREC,       QL_INTEGERPARAMETER,                   "New vapor distillate receiver number") \
  ROW(OWN, NEWREFDUMPLREC,    QL_INTEGERPARAMETER,                   "New reflux dump liquid receiver number") \
  ROW(OWN, NEWREFDUMPL1REC,   QL_INTEGERPARAMETER,                   "New reflux dump liquid 1 receiver number") \
  ROW(OWN, NEWREFDUMPL2REC,   QL_INTEGERPARAMETER,                   "New reflux dump liquid 2 receiver number") \
  ROW(OWN, NEWDUMPTORECEIVER, QL_DUMPPARAM_CHANGESTRUCT,             "New value for dumping reflux drum contents") \
  ROW(OWN, NEWMOLEFRACTION,   QL_FRACTION,                           "New mole fraction") \
  ROW(OWN, NEWMASSFRACTION,   QL_FRACTION,                           "New mass fraction") \
  ROW(OWN, NEWLEVEL,          QL_LENGTH,                             "New level") \
  ROW(OWN, NEWDPCOL,          QL_PRESS_DIFF,                         "New Column pressure drop") \
  ROW(OWN, NEWDPSTAGE,        QL_PRESS_DIFF,                         "New pressure drop across each stage of column") \
  ROW(OWN, NEWSTAGEDUTY,      QL_ENTHFLOW,                           "New value for the stage duty") \
  ROW(OWN, NEWSTAGEEFF,       QL_FRACTION,                           "New value for stage efficiency") \
  ROW(OWN, RAMPTIME,          QL_TIME_,                              "Time period over which value is ramped to new value") \
  ROW(OWN, NEWMOLEHOLDUP,     QL_HOLDUP_MOL,                         "New liquid molar holdup") \
  ROW(OWN, NEWMASSHOLDUP,     QL_HOLDUP_MASS,                        "New liquid mass holdup") \
  ROW(OWN, NEWVOLUMEHOLDUP,   QL_VOLUME,                             "New liquid volume") \
  ROW(OWN, NEWBOILUPMASSFLOW, QL_FLOW_MASS,                          "New value for boilup mass flow rate") \
  ROW(OWN, NEWBOILUPMOLEFLOW, QL_FLOW_MOL,                           "New value for boilup mole flow rate") \
  ROW(OWN, NEWPOTTEMPERATURE, QL_TEMPERATURE,                        "New value for pot temperature") \
  ROW(OWN, NEWVENTPRESSURE,   QL_PRESSURE,                           "New value for pressure") \
  ROW(OWN, NEWTDIFF,          QL_TEMP_DIFF,                          "New value for temperature difference between heating medium and pot")
// clang-format on

class QL_CHANGESTRUCT : public QL_Generated<QL_CHANGESTRUCT, QL_GENERICSTRUCTURE> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_CHANGESTRUCT)
  static const char* IdentityText() { return "Structure CHANGESTRUCT\tV12"; }

  QL_CHANGESTRUCT_PROPERTIES(QL_MEMBER_DECLARE)

  void PropertyList(QL_Registrar& r);
  void Assignments(QL_Assigner& s);
};
