#include "equilrxnparam.h"
