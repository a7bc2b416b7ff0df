// Every exported type, one row each, grouped by folder. The exports, the host's
// type table and the suite that runs over every type all read this one list, so
// a type cannot be exported and forgotten by the tests. A row names the type
// (its class is QL_<NAME>); its header is included in the folder's block above.
#pragma once

// properties/
#include "../properties/dipprconductivity.h"
#include "../properties/dipprheatcapacity.h"
#include "../properties/dipprmassdensity.h"
#include "../properties/dipprviscosity.h"
#include "../properties/siedertatehtc.h"
#include "../properties/steamlatentheat.h"
#include "../properties/steamptot.h"
#include "../properties/steamttop.h"
#include "../properties/thermalfluidpropstruct.h"

// reactions/

// column/

// pot/

// streams/

// control/

// top/

#define DORNAVEL_TYPES(X) \
  /* properties/ */       \
  X(STEAMTTOP)            \
  X(STEAMPTOT)            \
  X(STEAMLATENTHEAT)      \
  X(THERMALFLUIDPROPSTRUCT) \
  X(DIPPRVISCOSITY)       \
  X(DIPPRMASSDENSITY)     \
  X(DIPPRHEATCAPACITY)    \
  X(DIPPRCONDUCTIVITY)    \
  X(SIEDERTATEHTC)        \
  /* reactions/ */        \
  /* column/ */           \
  /* pot/ */              \
  /* streams/ */          \
  /* control/ */          \
  /* top/ */
