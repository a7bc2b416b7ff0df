#include "glhhwrxnparam.h"

QL_GENERATED_DEFINE(QL_GLHHWRXNPARAM)
