// What the operating-step model and the operating-step structure share: which
// threshold each kind of trigger variable is compared with, the statements
// that fix and bound the thresholds, the rule that keeps a trigger stage among
// the column's inner stages, and the statements of the step's duration, its
// current flag and its end time.
#pragma once

#include <vector>

#include "../../frame/frame.h"
#include "../../frame/statements.h"
#include "../../types/variable_types.h"

// An array over an integer set, of elements of one class.
template <class T>
using QL_IndexedArray = QL_ARRAY_I<T, T>;

// The threshold properties, one per quantity a trigger variable can have.
enum class QL_Threshold { Temp, Pressure, MassFrac, MoleFrac, MassHold, MoleHold, Volume };

// One threshold, the kinds of trigger variable compared with it (a set
// literal, each kind followed by a double quote) and the name of the equation
// that copies it into the end condition's THRESHOLD.
struct QL_TriggerKind {
  QL_Threshold threshold;
  const char* kinds;
  const char* equation;
};

// Calls f with the threshold property t names in a holder of the thresholds:
// the model's arrays or the structure's properties.
template <class H, class F>
decltype(auto) QL_WithThreshold(H& h, QL_Threshold t, F f) {
  switch (t) {
    case QL_Threshold::Temp: return f(h.TRIGGERTEMP);
    case QL_Threshold::Pressure: return f(h.TRIGGERPRESSURE);
    case QL_Threshold::MassFrac: return f(h.TRIGGERMASSFRAC);
    case QL_Threshold::MoleFrac: return f(h.TRIGGERMOLEFRAC);
    case QL_Threshold::MassHold: return f(h.TRIGGERMASSHOLD);
    case QL_Threshold::MoleHold: return f(h.TRIGGERMOLEHOLD);
    case QL_Threshold::Volume: break;
  }
  return f(h.TRIGGERVOLUME);
}

// The threshold of a kind of trigger variable (compared without case), or null
// for a kind that has none ("Stage efficiency").
const QL_TriggerKind* QL_TriggerKindOf(const char* kind);

// The statements that fix, bound and start the thresholds, in order; a row's
// statement number is the first statement's number plus its offset.
struct QL_ThresholdStatement {
  int offset;
  QL_Threshold threshold;
  QL_Attr attr;
  QL_StatementValue value;
};
const std::vector<QL_ThresholdStatement>& QL_ThresholdStatements();

// Statements k..k+8: the trigger stage becomes the lowest column stage
// NSTAGE - 1 within 2..NSTAGE - 1 (2 within 2..2 when NSTAGE <= 2). Where the
// upper bound must rise it rises before the value is set; where it must fall
// it falls after, so the value never lies above the bound in force.
void QL_TriggerStage(QL_Assigner& s, int k, int nstage, QL_INTEGERPARAMETER& stage);

// Statements k..k+3: a duration fixed at value within 0..1e10.
void QL_StepDuration(QL_Assigner& s, int k, QL_TIME_& duration, int value);
// Statements k..k+2: ISCURRENT fixed at 0 (not the current step) and its
// computed copy DUMMYCURRENT free.
void QL_StepCurrent(QL_Assigner& s, int k, QL_REALVARIABLE& iscurrent, QL_REALVARIABLE& dummycurrent);
// Statements k..k+3: ENDTIME fixed at 0 (not ended) and recorded; its
// computed copy ENDTIMEDUM starts at 0.
void QL_StepEnd(QL_Assigner& s, int k, QL_TIME_& endtime, QL_TIME_& endtimedum);
