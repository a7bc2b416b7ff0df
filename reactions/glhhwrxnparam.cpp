#include "glhhwrxnparam.h"
