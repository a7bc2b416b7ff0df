// The library's per-type exports: one line per exported type.
#include "../frame/exports.h"
