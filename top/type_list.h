// Every exported type, one row each, grouped by folder. The exports, the host's
// type table and the suite that runs over every type all read this one list, so
// a type cannot be exported and forgotten by the tests. A row names the type
// (its class is QL_<NAME>); its header is included in the folder's block above.
#pragma once

// properties/
#include "../properties/props_flash2.h"
#include "../properties/props_flash2_ext.h"

// reactions/

// column/

// pot/

// streams/

// control/

// top/

#define DORNAVEL_TYPES(X) \
  /* properties/ */       \
  X(PROPS_FLASH2) X(PROPS_FLASH2_EXT) \
  /* reactions/ */        \
  /* column/ */           \
  /* pot/ */              \
  /* streams/ */          \
  /* control/ */          \
  /* top/ */
