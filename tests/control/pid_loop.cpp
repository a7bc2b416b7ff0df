#include "pid_loop.h"

#include "frame/exports.h"

QL_GENERATED_DEFINE(QL_PIDLOOP)

void QL_PIDLOOP::PropertyList(QL_Registrar& r) {
  r(PID, "PID");
  r(Y, "Y", "Plant output");
  r(U, "U", "Plant input");
  r(MEASURE, "MEASURE");
  r(DRIVE, "DRIVE");
}

void QL_PIDLOOP::Assignments(QL_Assigner& s) {
  s.Set(1, Y.SPEC(), QL_SpecInitial);
  s.Set(2, Y, 45.0);
  s.Connect(3, MEASURE, Y, PID.PV);
  s.Connect(4, DRIVE, PID.OP, U);
}

void QL_PIDLOOP::Equations(EquationBuilder& b) {
  b.Eq("QL_Plant", 0, Der(Y), 3 * (20 + 0.5 * U - Y));
  b.Connect("QL_Measure", 0, MEASURE, Y, PID.PV);
  b.Connect("QL_Drive", 0, DRIVE, PID.OP, U);
}

const TypeSource& PidTypes() {
  static const TableTypeSource table = [] {
    TableTypeSource t;
    t.Add("PIDINCR", [] { return QL_MakeInstance<QL_PIDINCR>(); });
    t.Add("PIDLOOP", [] { return QL_MakeInstance<QL_PIDLOOP>(); });
    return t;
  }();
  return table;
}
