// The library's exported types as a type source for tests, plus any test
// types a suite adds (parents that hold a library type as a submodel).
#pragma once

#include "host/type_source.h"

// A table holding every row of the library's type list.
TableTypeSource LibraryTypeTable();
