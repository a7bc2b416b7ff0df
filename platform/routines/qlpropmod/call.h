// How a QLPropMod routine reads one call of the classic entry (Fortran
// conventions, routine_args.h): the failure flags, the shape check of a call
// against its routine's arguments, and the entry that runs a routine body.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <new>
#include <vector>

#include "../routine_args.h"
#include "platform/routines/propcore/propcore.h"

#define QLPROPMOD_EXPORT extern "C" __attribute__((visibility("default")))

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

struct Call {
  routines::CallArgs a;
  int64_t nIn = 0, nOut = 0, type = 0;
  double* derivs = nullptr;
  bool WantsDerivatives() const { return type == routines::kDerivatives && derivs; }
};

// The element counts of a routine's inputs (from the input dimension list)
// and of its outputs.
struct Shape {
  std::vector<int64_t> count;
  std::vector<int64_t> outCounts;
  int64_t inValues = 0, outValues = 0;

  // Where input k's values start among all input values: the column of its
  // first element in the derivative layout.
  size_t ValueIndex(int k) const {
    int64_t v = 0;
    for (int j = 0; j < k; ++j) v += count[static_cast<size_t>(j)];
    return static_cast<size_t>(v);
  }
};

// Checks a call against the argument shape of its routine: arrays tells for
// each input whether it is an array, outArrays the same for the outputs.
inline bool Check(const Call& c, std::initializer_list<int> arrays, std::initializer_list<int> outArrays, Shape& s) {
  int dim = 0;
  for (int isArray : arrays) {
    int64_t n = isArray ? c.a.dimsIn[dim++] : 1;
    if (n < 0) return false;
    s.count.push_back(n);
    s.inValues += n;
  }
  dim = 0;
  for (int isArray : outArrays) {
    int64_t n = isArray ? c.a.dimsOut[dim++] : 1;
    if (n < 0) return false;
    s.outCounts.push_back(n);
    s.outValues += n;
  }
  return c.nIn == s.inValues && c.nOut == s.outValues &&
         routines::PositionsValid(c.a.posIn, static_cast<int>(arrays.size()), c.a.base) &&
         routines::PositionsValid(c.a.posOut, static_cast<int>(outArrays.size()), c.a.base);
}

// The component list the framework selected in the core around the call, or null.
inline const propcore::Mixture* Components() { return propcore::Context::Instance().Current(); }

// Runs a routine; a routine that runs out of memory fails through its flag.
inline int64_t Guarded(int64_t (*body)(const Call&), double* area, int64_t* dimsIn, int64_t* dimsOut, int64_t* posIn,
                       int64_t* posOut, double* derivs, int64_t* nOut, int64_t* nIn, int64_t* callType) {
  if (!area || !nOut || !nIn || !callType) return kBadArguments;
  Call c{routines::CallArgs{area, dimsIn, dimsOut, posIn, posOut, 1}, *nIn, *nOut, *callType, derivs};
  try {
    return body(c);
  } catch (const std::bad_alloc&) {
    return kNoStorage;
  }
}

}  // namespace qlpropmod

// The classic entry RQ55IF_<name> over the routine body qlpropmod::<body>.
#define QLPROPMOD_ENTRY(name, body)                                                                                \
  QLPROPMOD_EXPORT void RQ55IF_##name(double* area, int64_t* dimsIn, double*, int64_t* dimsOut, int64_t* posIn,   \
                                      int64_t* posOut, int64_t* ifail, int64_t*, double*, int64_t*, double* derivs, \
                                      int64_t* nOut, int64_t* nIn, int64_t* callType) {                            \
    *ifail = qlpropmod::Guarded(qlpropmod::body, area, dimsIn, dimsOut, posIn, posOut, derivs, nOut, nIn, callType); \
  }
