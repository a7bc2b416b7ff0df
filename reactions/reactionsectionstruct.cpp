#include "reactionsectionstruct.h"

QL_GENERATED_DEFINE(QL_REACTIONSECTIONSTRUCT)

void QL_REACTIONSECTIONSTRUCT::PropertyList(QL_Registrar& r) {
  r(NSTAGE, "NSTAGE");
  r(STARTSTAGE, "STARTSTAGE", "Starting stage for section");
  r(ENDSTAGE, "ENDSTAGE", "End stage for section");
  r(REACNAME, "REACNAME", "Reaction set name");
  r(STAGESET, "STAGESET", "Set of stages in the section");
}

void QL_REACTIONSECTIONSTRUCT::Assignments(QL_Assigner& s) {
  // By default the section is the last stage, and both ends stay within the
  // column. A section created alone has no column: its ends keep their values.
  if (QL_INTEGERPARAMETER* n = NSTAGE.TryGet()) {
    s.Set(1, STARTSTAGE.LOWER(), 1);
    s.Set(2, STARTSTAGE.UPPER(), n->v());
    s.Set(3, STARTSTAGE, n->v());
    s.Set(4, ENDSTAGE.LOWER(), 1);
    s.Set(5, ENDSTAGE.UPPER(), n->v());
    s.Set(6, ENDSTAGE, n->v());
  }
  s.Set(7, STAGESET, QL_IntSetValue(STARTSTAGE.v(), ENDSTAGE.v()));
}
