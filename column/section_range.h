// The stage range of a column section structure: the enclosing column's stage
// count NSTAGE (condenser and pot included) and the section's first and last
// stage, STARTSTAGE and ENDSTAGE.
#pragma once

#include "../frame/frame.h"

struct QL_SectionRange {
  QL_External<QL_INTEGERPARAMETER>& nstage;
  QL_INTEGERPARAMETER& start;
  QL_INTEGERPARAMETER& end;

  // Registers NSTAGE, STARTSTAGE and ENDSTAGE.
  void Register(QL_Registrar& r) const;
  // STARTSTAGE alone, or ENDSTAGE alone, with its description.
  void RegisterStart(QL_Registrar& r) const;
  void RegisterEnd(QL_Registrar& r) const;

  // Statements k..k+17: the section becomes the inner stages 2..NSTAGE-1
  // (stage 2 alone when NSTAGE <= 2). Where the new upper bound is not below
  // ENDSTAGE's current one, the bounds rise before the values; otherwise the
  // values are set inside the old bounds before those drop.
  void Inner(QL_Assigner& s, int k) const;
  // Statements k..k+5: the section becomes the whole column 1..NSTAGE.
  void Whole(QL_Assigner& s, int k) const;
};
