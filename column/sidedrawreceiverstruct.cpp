#include "sidedrawreceiverstruct.h"

QL_GENERATED_DEFINE(QL_SIDEDRAWRECEIVERSTRUCT)
QL_TYPE_DEFINE(QL_PHASEPARAM_SIDEDRAWRECEIVERSTRUCT)
QL_TYPE_DEFINE(QL_FLOWBASISPARAM_SIDEDRAWRECEIVERSTRUCT)

void QL_SIDEDRAWRECEIVERSTRUCT::PropertyList(QL_Registrar& r) {
  r(NSTAGE, "NSTAGE");
  r(NSTAGEACT, "NSTAGEACT");
  r(STAGE, "STAGE", "Stage to which receiver is connected");
  r(PHASE, "PHASE", "Phase drawn from the connected stage");
  r(FLOWBASIS, "FLOWBASIS", "Basis for specifying side draw flow rate");
  r(PRODSTREAM, "PRODSTREAM", "Product stream corresponding to the side draw receiver");
}

void QL_SIDEDRAWRECEIVERSTRUCT::Assignments(QL_Assigner& s) {
  // The stage runs from the first to the last active stage, the last by default.
  s.Set(1, STAGE.LOWER(), 1);
  s.Set(2, STAGE.UPPER(), static_cast<int>((*NSTAGEACT).v()));
  s.Set(3, STAGE, static_cast<int>((*NSTAGEACT).v()));
}
