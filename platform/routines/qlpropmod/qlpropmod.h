// Shared plumbing of the QLPropMod routines: the failure flags, the current
// component list and the guard every entry runs its routine under. The
// routines take the classic entry under Fortran conventions
// (common/routine_call.h).
#pragma once

#include <cstdint>
#include <new>

#include "platform/routines/common/routine_call.h"
#include "platform/routines/propcore/propcore.h"

namespace qlpropmod {

enum Fail : int64_t {
  kOk = 0,
  kBadInput = 1,         // a state or property value outside its domain
  kBadOption = 2,        // a liquid number, method or component name the routine does not know
  kUnknownDataSet = 3,   // the DSID names no live data set
  kNoData = 4,           // the data set holds no fit of what is asked
  kWrongComponents = 5,  // a vector whose size is not the component count of the data set or list
  kNoComponentList = 6,  // a call on the component list outside its bracket, or on a list the core refused
  kNotFinite = 7,        // the result would not be finite
  kNoStorage = 8,
  kBadArguments = 90,    // counts or positions that do not match the routine
  kCoreFailure = 100,    // plus the core's negative status: 100 - status
};

inline int64_t CoreFail(propcore::Status s) { return s == propcore::kOk ? kOk : kCoreFailure - static_cast<int64_t>(s); }

using routines::Arg;
using routines::Entry;
using routines::Results;
using routines::RoutineCall;

// The call of a routine with the given signature, under Fortran conventions.
inline RoutineCall CallOf(const Entry& e, std::span<const Arg> in, std::span<const Arg> out) {
  return RoutineCall(in, out, e, routines::kFortranBase);
}

// The component list the framework selected in the core around the call, or null.
inline const propcore::Mixture* Components() { return propcore::Context::Instance().Current(); }

// Checks a call over the current list, which m then names: every vector but
// input `except` runs over it.
inline int64_t Checked(const RoutineCall& call, int except, const propcore::Mixture*& m) {
  m = Components();
  return routines::CheckOnList(call, routines::Counts::kRequired, m, except,
                               {kBadArguments, kNoComponentList, kWrongComponents});
}

// Runs a routine body on a call that passes its counts and call type; a
// routine that runs out of memory fails through its flag.
template <int64_t (*Body)(const Entry&)>
int64_t Guarded(const Entry& e) {
  if (!e.area || !e.nOutValues || !e.nInValues || !e.callType) return kBadArguments;
  try {
    return Body(e);
  } catch (const std::bad_alloc&) {
    return kNoStorage;
  }
}

}  // namespace qlpropmod
