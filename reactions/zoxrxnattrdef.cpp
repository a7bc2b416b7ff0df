#include "zoxrxnattrdef.h"

QL_GENERATED_DEFINE(QL_ZOXRXNATTRDEF)
