// One operating step of a batch recipe, as the user describes it: whether it
// takes part and where it stands, whether it ends after DURATION or when its
// trigger variable reaches its threshold (within MAXDURATION), which variable
// that is and where, a threshold per quantity, and the changes it makes when it
// starts. ENDTIME and ISCURRENT are set by the run; their free copies follow
// them through the structure's two equations.
#pragma once

#include "../../frame/frame.h"
#include "../../frame/table_helpers.h"
#include "../../types/defaults.h"
#include "../../types/parameter_types.h"
#include "../../types/variable_types.h"
#include "changestruct.h"
#include "step_settings.h"

// The trigger kinds here are those of the model less "Stage efficiency", which
// has no threshold.
// clang-format off
#define QL_OPERATINGSTEPSTRUCT_STRING_TYPES(X) \
  X(QL_ENDCONDITIONPARAM_OPERATINGSTEPSTRUCT, Text<"Elapsed time">,        Literal<R"(Elapsed time"Trigger value")">) \
  X(QL_TRIGGERLOCPARAM_OPERATINGSTEPSTRUCT,   Text<"Condenser">,           Literal<R"(2nd condenser"Coils"Condenser"Distillate receiver"External exchanger"Jacket"Pot"Reflux drum"Side draw receiver"Stage")">) \
  X(QL_TRIGGERPARAM_OPERATINGSTEPSTRUCT,      Text<"Temperature">,         Literal<R"(Inlet mass fraction"Inlet mole fraction"Inlet temperature"Liquid mass fraction"Liquid mass holdup"Liquid molar holdup"Liquid mole fraction"Liquid volume"Overall mass fraction"Overall mole fraction"Pressure"Solid mass holdup"Solid molar holdup"Temperature"Total mass holdup"Total molar holdup")">) \
  X(QL_TRIGGERCONDPARAM_OPERATINGSTEPSTRUCT,  Text<"Approach from Below">, Literal<R"(Approach from Above"Approach from Below")">) \
  X(QL_TRIGGERCOMPPARAM_OPERATINGSTEPSTRUCT,  HostDefault,                 NoText) \
  X(QL_TRIGGERSDRECPARAM_OPERATINGSTEPSTRUCT, HostDefault,                 NoText)

#define QL_OPERATINGSTEPSTRUCT_REAL_TYPES(X) \
  X(QL_TRIGGERMASSFRACPARAM_OPERATINGSTEPSTRUCT, QL_REALPARAMETER, Real<0.5>, Real<0>, Real<1>, Quantity<"MassFraction", "kg/kg", 85, 1>) \
  X(QL_TRIGGERMOLEFRACPARAM_OPERATINGSTEPSTRUCT, QL_REALPARAMETER, Real<0.5>, Real<0>, Real<1>, Quantity<"MoleFraction", "kmol/kmol", 85, 1>)
// clang-format on

QL_OPERATINGSTEPSTRUCT_STRING_TYPES(QL_STRING_PARAMETER_TYPE)
QL_OPERATINGSTEPSTRUCT_REAL_TYPES(QL_NUMERIC_TYPE)

// A distillate-receiver number with the valid set of the shared type.
class QL_TRIGGERDISTRECPARAM_OPERATINGSTEPSTRUCT : public QL_TRIGGERDISTRECPARAM {
 public:
  explicit QL_TRIGGERDISTRECPARAM_OPERATINGSTEPSTRUCT(bool full);
  ~QL_TRIGGERDISTRECPARAM_OPERATINGSTEPSTRUCT() override;
  QL_TRIGGERDISTRECPARAM_OPERATINGSTEPSTRUCT& operator*() { return *this; }
};

// clang-format off
#define QL_OPERATINGSTEPSTRUCT_PROPERTIES(ROW) \
  ROW(EXTERNAL, NDISTRECV,           QL_INTEGERPARAMETER,                         nullptr) \
  ROW(EXTERNAL, NSTAGE,              QL_INTEGERPARAMETER,                         nullptr) \
  ROW(EXTERNAL, SDREC,               QL_STRINGSET,                                nullptr) \
  ROW(OWN,      ACTIVE,              QL_LOGICALPARAMETER,                         "Is the operating step active") \
  ROW(OWN,      INDEX,               QL_INTEGERPARAMETER,                         "Operating step index") \
  ROW(OWN,      ENDCONDITION,        QL_ENDCONDITIONPARAM_OPERATINGSTEPSTRUCT,    "Condition to determine when to end the operating step") \
  ROW(OWN,      DURATION,            QL_TIME_,                                    "Fixed duration of the operating step") \
  ROW(OWN,      MAXDURATION,         QL_TIME_,                                    "Maximum duration of the operating step") \
  ROW(OWN,      TRIGGERLOC,          QL_TRIGGERLOCPARAM_OPERATINGSTEPSTRUCT,      "Trigger variable location") \
  ROW(OWN,      TRIGGERSTAGE,        QL_INTEGERPARAMETER,                         "Trigger variable stage") \
  ROW(OWN,      TRIGGERDISTRECEIVER, QL_TRIGGERDISTRECPARAM_OPERATINGSTEPSTRUCT,  "Trigger variable distillate receiver") \
  ROW(OWN,      TRIGGERSDRECEIVER,   QL_TRIGGERSDRECPARAM_OPERATINGSTEPSTRUCT,    "Trigger variable side draw receiver") \
  ROW(OWN,      TRIGGER,             QL_TRIGGERPARAM_OPERATINGSTEPSTRUCT,         "Trigger variable") \
  ROW(OWN,      TRIGGERCOMP,         QL_TRIGGERCOMPPARAM_OPERATINGSTEPSTRUCT,     "Trigger variable component") \
  ROW(OWN,      TRIGGERCOND,         QL_TRIGGERCONDPARAM_OPERATINGSTEPSTRUCT,     "Trigger condition for ending the operating step") \
  ROW(OWN,      TRIGGERPATH,         QL_STRINGPARAMETER,                          "Path of trigger variable") \
  ROW(OWN,      TRIGGERTEMP,         QL_TEMPERATURE,                              "Trigger temperature for ending the operating step") \
  ROW(OWN,      TRIGGERPRESSURE,     QL_PRESSURE_ZW,                              "Trigger pressure for ending the operating step") \
  ROW(OWN,      TRIGGERMASSFRAC,     QL_TRIGGERMASSFRACPARAM_OPERATINGSTEPSTRUCT, "Trigger mass fraction for ending the operating step") \
  ROW(OWN,      TRIGGERMOLEFRAC,     QL_TRIGGERMOLEFRACPARAM_OPERATINGSTEPSTRUCT, "Trigger mole fraction for ending the operating step") \
  ROW(OWN,      TRIGGERMASSHOLD,     QL_HOLDUP_MASS,                              "Trigger total mass holdup for ending the operating step") \
  ROW(OWN,      TRIGGERMOLEHOLD,     QL_HOLDUP_MOL,                               "Trigger total molar holdup for ending the operating step") \
  ROW(OWN,      TRIGGERVOLUME,       QL_VOLUME,                                   "Trigger volume for ending the operating step") \
  ROW(OWN,      VARS,                QL_INTEGERSET,                               nullptr) \
  ROW(ARRAY,    CHANGE,              QL_IndexedArray<QL_CHANGESTRUCT>,            nullptr) \
  ROW(OWN,      ISCURRENT,           QL_REALVARIABLE,                             nullptr) \
  ROW(OWN,      DUMMYCURRENT,        QL_REALVARIABLE,                             nullptr) \
  ROW(OWN,      ENDTIME,             QL_TIME_,                                    "End time") \
  ROW(OWN,      ENDTIMEDUM,          QL_TIME_,                                    "End time")
// clang-format on

class QL_OPERATINGSTEPSTRUCT : public QL_Generated<QL_OPERATINGSTEPSTRUCT, QL_GENERICSTRUCTURE> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_OPERATINGSTEPSTRUCT)
  static const char* IdentityText() { return "Structure OPERATINGSTEPSTRUCT\tV12"; }

  QL_OPERATINGSTEPSTRUCT_PROPERTIES(QL_MEMBER_DECLARE)

  void PropertyList(QL_Registrar& r);
  void Dims();
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);
};
