// Everything a generated type's source needs.
#pragma once

#include "arrays.h"
#include "equations.h"
#include "generated.h"
#include "references.h"
#include "shared.h"
