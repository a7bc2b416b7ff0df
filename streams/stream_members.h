// The dimensions of the stream types' member tables. An ARRAY row carries, as
// its fifth column, the set its array runs over; a SUBMODELS row runs over its
// generated zero-or-one set. Every other row has no dimension.
#pragma once

#include "../frame/table_helpers.h"

#define QL_STREAM_DIM_GLOBAL(NAME, ...)
#define QL_STREAM_DIM_EXTERNAL(NAME, ...)
#define QL_STREAM_DIM_OWN(NAME, ...)
#define QL_STREAM_DIM_IN(NAME, ...)
#define QL_STREAM_DIM_OUT(NAME, ...)
#define QL_STREAM_DIM_ARRAY(NAME, SET) NAME.SetDim(SET);
#define QL_STREAM_DIM_SUBMODELS(NAME, ...) NAME.SetDim(QL_##NAME##_SET1);
#define QL_STREAM_DIMS(KIND, NAME, CLASS, DESC, ...) QL_STREAM_DIM_##KIND(NAME, __VA_ARGS__)
