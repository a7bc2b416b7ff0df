// Every exported type, one row each, grouped by folder. The exports, the host's
// type table and the suite that runs over every type all read this one list, so
// a type cannot be exported and forgotten by the tests. A row names the type
// (its class is QL_<NAME>); its header is included in the folder's block above.
#pragma once

// properties/

// reactions/

// column/
#include "column/dosestruct.h"
#include "column/dosestructzw.h"
#include "column/receiverzw.h"
#include "column/sidedrawreceiverstruct.h"

// pot/
#include "pot/vesselcalcs.h"

// streams/

// control/

// top/

#define DORNAVEL_TYPES(X) \
  /* properties/ */       \
  /* reactions/ */        \
  /* column/ */           \
  X(RECEIVERZW)           \
  X(SIDEDRAWRECEIVERSTRUCT) \
  X(DOSESTRUCTZW)         \
  X(DOSESTRUCT)           \
  /* pot/ */              \
  X(VESSELCALCS)          \
  /* streams/ */          \
  /* control/ */          \
  /* top/ */
