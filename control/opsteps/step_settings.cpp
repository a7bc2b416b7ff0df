#include "step_settings.h"

#include "../../frame/table_helpers.h"

namespace {
using T = QL_Threshold;
using A = QL_Attr;

// clang-format off
const QL_TriggerKind kKinds[] = {
    {T::Temp,     R"(Inlet temperature"Temperature")",                                  "QL_Eqn2"},
    {T::Pressure, R"(Pressure")",                                                       "QL_Eqn3"},
    {T::MassFrac, R"(Inlet mass fraction"Liquid mass fraction"Overall mass fraction")", "QL_Eqn4"},
    {T::MoleFrac, R"(Inlet mole fraction"Liquid mole fraction"Overall mole fraction")", "QL_Eqn5"},
    {T::MassHold, R"(Liquid mass holdup"Solid mass holdup"Total mass holdup")",         "QL_Eqn6"},
    {T::MoleHold, R"(Liquid molar holdup"Solid molar holdup"Total molar holdup")",      "QL_Eqn7"},
    {T::Volume,   R"(Liquid volume")",                                                  "QL_Eqn8"},
};
// clang-format on
}  // namespace

const QL_TriggerKind* QL_TriggerKindOf(const char* kind) {
  for (const QL_TriggerKind& k : kKinds)
    if (QL_In(kind, k.kinds)) return &k;
  return nullptr;
}

// The fraction thresholds are parameters that keep their types' defaults.
const std::vector<QL_ThresholdStatement>& QL_ThresholdStatements() {
  static const std::vector<QL_ThresholdStatement> rows = {
      {0, T::Temp, A::Spec, QL_SpecFixed},      {1, T::Temp, A::Lower, -246},
      {2, T::Temp, A::Upper, 5000},             {3, T::Temp, A::Value, 20},
      {4, T::Pressure, A::Spec, QL_SpecFixed},  {5, T::Pressure, A::Value, 1},
      {6, T::MassHold, A::Spec, QL_SpecFixed},  {7, T::MassHold, A::Lower, 0},
      {8, T::MassHold, A::Upper, 1e10},         {9, T::MassHold, A::Value, 10},
      {10, T::MoleHold, A::Spec, QL_SpecFixed}, {11, T::MoleHold, A::Lower, 0},
      {12, T::MoleHold, A::Upper, 1e10},        {13, T::MoleHold, A::Value, 2.5},
      {14, T::Volume, A::Spec, QL_SpecFixed},   {15, T::Volume, A::Lower, 0},
      {16, T::Volume, A::Upper, 1e10},          {17, T::Volume, A::Value, 1},
  };
  return rows;
}

void QL_TriggerStage(QL_Assigner& s, int k, int nstage, QL_INTEGERPARAMETER& stage) {
  const int lowest = nstage - 1;
  if (nstage > 2 && lowest >= static_cast<int>(stage.UPPER().Integer())) {
    s.Set(k, stage.UPPER(), lowest);
    s.Set(k + 1, stage, lowest);
    s.Set(k + 2, stage.LOWER(), 2);
  } else if (nstage > 2) {
    s.Set(k + 3, stage, lowest);
    s.Set(k + 4, stage.LOWER(), 2);
    s.Set(k + 5, stage.UPPER(), lowest);
  } else {
    s.Set(k + 6, stage, 2);
    s.Set(k + 7, stage.LOWER(), 2);
    s.Set(k + 8, stage.UPPER(), 2);
  }
}

void QL_StepDuration(QL_Assigner& s, int k, QL_TIME_& duration, int value) {
  s.Set(k, duration.SPEC(), QL_SpecFixed);
  s.Set(k + 1, duration.LOWER(), 0);
  s.Set(k + 2, duration.UPPER(), 1e10);
  s.Set(k + 3, duration, value);
}

void QL_StepCurrent(QL_Assigner& s, int k, QL_REALVARIABLE& iscurrent, QL_REALVARIABLE& dummycurrent) {
  s.Set(k, iscurrent.SPEC(), QL_SpecFixed);
  s.Set(k + 1, iscurrent, 0);
  s.Set(k + 2, dummycurrent.SPEC(), QL_SpecFree);
}

void QL_StepEnd(QL_Assigner& s, int k, QL_TIME_& endtime, QL_TIME_& endtimedum) {
  s.Set(k, endtime, 0);
  s.Set(k + 1, endtime.SPEC(), QL_SpecFixed);
  s.Set(k + 2, endtime.RECORD(), true);
  s.Set(k + 3, endtimedum, 0);
}
