// Shared plumbing of the tolmex routines: the current component list, the
// failure flags and the check every routine makes of its call.
//
// A routine takes the classic entry under Fortran conventions
// (common/routine_call.h), or for the solid-solubility configuration the
// 13-style entry. It reads its inputs through RoutineCall, asks the property
// core, and writes through Results its outputs, the failure flag (0 on
// success) and, on a derivative call (type 4), derivs[o * nInValues + i] =
// d output value o / d input value i. The component list is the one the
// framework selected in the core around the call. Inputs are never written; a
// failure leaves no value that is not finite.
#pragma once

#include <cstdint>

#include "platform/routines/common/routine_call.h"
#include "platform/routines/propcore/propcore.h"

namespace tolmex {

using routines::Arg;
using routines::Entry;
using routines::Results;
using routines::RoutineCall;

enum Fail : int64_t {
  kOk = 0,
  kBadArguments = 90,   // counts, dimensions or positions that do not match the routine
  kNoComponents = 91,   // no component list was selected around the call
  kSizeMismatch = 92,   // a vector whose size is not the number of components
  kNotFinite = 93,      // a result that would not be finite
  kCoreFailure = 100,   // plus the core's negative status: 100 - status
};

inline int64_t CoreFail(propcore::Status s) { return kCoreFailure - static_cast<int64_t>(s); }

// The component list selected around the call, or null.
inline const propcore::Mixture* Components() { return propcore::Context::Instance().Current(); }

// What a routine does on a derivative call.
enum class OnDerivatives {
  kReturn,  // fills the derivative area
  kRefuse,  // a value routine: refuses the call rather than leave the area unfilled
  kPass,    // writes its outputs only
};

// Checks a call against its signature (counts where the entry passes them)
// and against the current list, which m then names: every vector runs over
// the list but input `except`.
inline int64_t Checked(const RoutineCall& call, OnDerivatives derivatives, int except, const propcore::Mixture*& m) {
  if (derivatives == OnDerivatives::kRefuse && call.entry().Derivatives()) return kBadArguments;
  m = Components();
  return routines::CheckOnList(call, routines::Counts::kIfGiven, m, except,
                               {kBadArguments, kNoComponents, kSizeMismatch});
}

}  // namespace tolmex
