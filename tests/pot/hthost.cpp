#include "hthost.h"

QL_GENERATED_DEFINE(QL_HTHOST)
