// Every exported type, one row each, grouped by folder. The exports, the host's
// type table and the suite that runs over every type all read this one list, so
// a type cannot be exported and forgotten by the tests. A row names the type
// (its class is QL_<NAME>); its header is included in the folder's block above.
#pragma once

// properties/

// reactions/

// column/
#include "../column/internalszw.h"
#include "../column/pack_flood.h"
#include "../column/tray_flood.h"

// pot/

// streams/

// control/

// top/

#define DORNAVEL_TYPES(X) \
  /* properties/ */       \
  /* reactions/ */        \
  /* column/ */           \
  X(INTERNALSZW)          \
  X(PACK_FLOOD)           \
  X(TRAY_FLOOD)           \
  /* pot/ */              \
  /* streams/ */          \
  /* control/ */          \
  /* top/ */
