// The model that watches, during a run, whether one operating step has reached
// one of its NTRIGGER end conditions. End condition i names the kind of
// trigger variable (TRIGGER(i)), where it is measured, a threshold in the
// quantity of its kind and the direction of approach; one trigger submodel
// per condition detects the crossing, and MAXTRIGGER is 1 while any has fired.
// The enclosing column ties MEASUREDVAR(i) to the variable the settings name,
// starts and ends the step and reads MAXTRIGGER.
#pragma once

#include "../../frame/frame.h"
#include "../../frame/table_helpers.h"
#include "../../types/parameter_types.h"
#include "../../types/string_parameter_types.h"
#include "../../types/variable_types.h"
#include "changestruct.h"
#include "trigger.h"
#include "step_settings.h"

// The arrays with one element per end condition, in registration order: each
// over its generated set QL_<NAME>_SET1 of 1..NTRIGGER, registered just before
// the array and declared just after it.
// clang-format off
#define QL_OPERATINGSTEPMODEL_CONDITIONS(ROW) \
  ROW(INDEXED, TRIGGERLOC,          QL_IndexedArray<QL_TRIGGERLOCPARAM>,      "Trigger variable location") \
  ROW(INDEXED, TRIGGERSTAGE,        QL_IndexedArray<QL_INTEGERPARAMETER>,     "Trigger variable stage") \
  ROW(INDEXED, TRIGGERDISTRECEIVER, QL_IndexedArray<QL_TRIGGERDISTRECPARAM>,  "Trigger variable distillate receiver") \
  ROW(INDEXED, TRIGGERSDRECEIVER,   QL_IndexedArray<QL_TRIGGERSDRECPARAM>,    "Trigger variable side draw receiver") \
  ROW(INDEXED, TRIGGER,             QL_IndexedArray<QL_TRIGGERPARAM>,         "Trigger variable") \
  ROW(INDEXED, TRIGGERCOMP,         QL_IndexedArray<QL_TRIGGERCOMPPARAM>,     "Trigger variable component") \
  ROW(INDEXED, TRIGGERCOND,         QL_IndexedArray<QL_TRIGGERCONDPARAM>,     "Trigger condition for ending the operating step") \
  ROW(INDEXED, TRIGGERPATH,         QL_IndexedArray<QL_STRINGPARAMETER>,      "Path of trigger variable") \
  ROW(INDEXED, TRIGGERTEMP,         QL_IndexedArray<QL_TEMPERATURE>,          "Trigger temperature for ending the operating step") \
  ROW(INDEXED, TRIGGERPRESSURE,     QL_IndexedArray<QL_PRESSURE_ZW>,          "Trigger pressure for ending the operating step") \
  ROW(INDEXED, TRIGGERMASSFRAC,     QL_IndexedArray<QL_TRIGGERMASSFRACPARAM>, "Trigger mass fraction for ending the operating step") \
  ROW(INDEXED, TRIGGERMOLEFRAC,     QL_IndexedArray<QL_TRIGGERMOLEFRACPARAM>, "Trigger mole fraction for ending the operating step") \
  ROW(INDEXED, TRIGGERMASSHOLD,     QL_IndexedArray<QL_HOLDUP_MASS>,          "Trigger total mass holdup for ending the operating step") \
  ROW(INDEXED, TRIGGERMOLEHOLD,     QL_IndexedArray<QL_HOLDUP_MOL>,           "Trigger total molar holdup for ending the operating step") \
  ROW(INDEXED, TRIGGERVOLUME,       QL_IndexedArray<QL_VOLUME>,               "Trigger volume for ending the operating step") \
  ROW(INDEXED, TRIGGERS,            QL_IndexedArray<QL_TRIGGER>,              nullptr) \
  ROW(INDEXED, THRESHOLD,           QL_IndexedArray<QL_REALVARIABLE>,         nullptr) \
  ROW(INDEXED, MEASUREDVAR,         QL_IndexedArray<QL_REALVARIABLE>,         nullptr)

#define QL_OPERATINGSTEPMODEL_PROPERTIES(ROW) \
  ROW(EXTERNAL, NDISTRECV, QL_INTEGERPARAMETER,                  nullptr) \
  ROW(EXTERNAL, NSTAGE,    QL_INTEGERPARAMETER,                  nullptr) \
  ROW(EXTERNAL, SDREC,     QL_STRINGSET,                         nullptr) \
  ROW(OWN,      ACTIVE,    QL_LOGICALPARAMETER,                  "Is the operating step active") \
  ROW(OWN,      INDEX,     QL_INTEGERPARAMETER,                  "Operating step index") \
  ROW(OWN,      VARS,      QL_INTEGERSET,                        nullptr) \
  ROW(ARRAY,    CHANGE,    QL_IndexedArray<QL_CHANGESTRUCT>,     nullptr) \
  ROW(OWN,      NTRIGGER,  QL_INTEGERPARAMETER,                  "Number of possible end conditions for the operating step") \
  ROW(OWN,      DURATION,  QL_TIME_,                             "Maximum duration of the operating step") \
  QL_OPERATINGSTEPMODEL_CONDITIONS(ROW) \
  ROW(OWN,      MAXTRIGGER,   QL_REALVARIABLE,                   nullptr) \
  ROW(OWN,      STARTTIME,    QL_TIME_,                          nullptr) \
  ROW(OWN,      ISCURRENT,    QL_REALVARIABLE,                   nullptr) \
  ROW(OWN,      DUMMYCURRENT, QL_REALVARIABLE,                   nullptr) \
  ROW(OWN,      DUMMY,        QL_REALVARIABLE,                   nullptr) \
  ROW(OWN,      ENDTIME,      QL_TIME_,                          "End time") \
  ROW(OWN,      ENDTIMEDUM,   QL_TIME_,                          "End time")
// clang-format on

class QL_OPERATINGSTEPMODEL : public QL_Generated<QL_OPERATINGSTEPMODEL, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_OPERATINGSTEPMODEL)
  static const char* IdentityText() { return "Model OPERATINGSTEPMODEL\tV12"; }

  QL_OPERATINGSTEPMODEL_PROPERTIES(QL_MEMBER_DECLARE)

  void PropertyList(QL_Registrar& r);
  void Dims();
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);

 private:
  // The end conditions 1..NTRIGGER, built afresh from its current value.
  QL_IntSetValue Conditions() { return QL_IntSetValue(1, NTRIGGER.v()); }
  // The threshold of end condition i that a kind of trigger variable reads.
  QL_VarParam& ThresholdOf(QL_Threshold t, int i);
};
