#include "zoxrxnattrdef.h"
