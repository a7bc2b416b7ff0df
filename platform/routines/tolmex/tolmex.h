// Shared plumbing of the tolmex routines: the entry signatures, the current
// component list, and the failure flags.
//
// A routine's entry reads its inputs through RoutineCall, asks the property
// core, and writes its outputs, the failure flag (0 on success) and, on a
// derivative call (type 4), derivs[o * nInValues + i] = d output value o /
// d input value i. The component list is the one the framework selected in the
// core around the call. Inputs are never written; a failure leaves no value
// that is not finite.
#pragma once

#include <cstdint>

#include "platform/routines/common/routine_call.h"
#include "platform/routines/propcore/propcore.h"

#define TOLMEX_EXPORT extern "C" __attribute__((visibility("default")))

namespace tolmex {

using routines::Arg;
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

// The classic entry: RQ55IF_<name>(area, dimsIn, area, dimsOut, posIn, posOut,
// ifail, three framework items, derivs, nOut, nInValues, callType).
#define TOLMEX_CLASSIC(NAME, BODY)                                                                          \
  TOLMEX_EXPORT void RQ55IF_##NAME(double* area, int64_t* dimsIn, double*, int64_t* dimsOut, int64_t* posIn,  \
                                   int64_t* posOut, int64_t* ifail, int64_t*, double*, int64_t*,            \
                                   double* derivs, int64_t* nOut, int64_t* nInValues, int64_t* callType) {  \
    *ifail = BODY(area, dimsIn, dimsOut, posIn, posOut, nOut ? *nOut : -1, nInValues ? *nInValues : -1,    \
                  callType && *callType == 4 ? derivs : nullptr);                                          \
  }

}  // namespace tolmex
