#include "opstep_hosts.h"

#include "frame/exports.h"
#include "frame/table_helpers.h"

QL_GENERATED_DEFINE(QL_TRIGGERHOST)
QL_TYPE_DEFINE(QL_PROFILEPARAM_TRIGGERHOST)

void QL_TRIGGERHOST::PropertyList(QL_Registrar& r) {
  r(PROFILE, "PROFILE");
  r(TRIG, "TRIG");
}

// The threshold and the start are inputs; their values come from the
// settings. The measured value starts at its profile's value at t = 0.
void QL_TRIGGERHOST::Assignments(QL_Assigner& s) {
  s.Set(1, TRIG.THRESHOLD.SPEC(), QL_SpecFixed);
  s.Set(2, TRIG.STARTTIME.SPEC(), QL_SpecFixed);
  s.Set(3, TRIG.MEASUREDVAR.SPEC(), QL_SpecInitial);
  s.Set(4, TRIG.MEASUREDVAR, QL_Same(PROFILE.v(), "ramp") ? 60.0 : -25.0);
}

// Each profile by its rate: the measured value is then a state of the run,
// whose switches the integrator locates to its own tolerance (a value set by
// an algebraic equation alone is read from the integrator's interpolant,
// which is coarse while no state limits its steps).
void QL_TRIGGERHOST::Equations(EquationBuilder& b) {
  b.Switch(PROFILE, {
                        {"ramp", [&] { b.Eq("Ramp", 0, Der(TRIG.MEASUREDVAR), 20.0); }},
                        {"hump", [&] { b.Eq("Hump", 0, Der(TRIG.MEASUREDVAR), -160.0 * (Time() - 1.25)); }},
                    });
}

const TypeSource& OpStepTestTypes() {
  static const TableTypeSource table = [] {
    TableTypeSource t;
    t.Add("TRIGGERHOST", [] { return QL_MakeInstance<QL_TRIGGERHOST>(); });
    t.Add("TRIGGER", [] { return QL_MakeInstance<QL_TRIGGER>(); });
    return t;
  }();
  return table;
}
