#include "equilrxnparam.h"

QL_GENERATED_DEFINE(QL_EQUILRXNPARAM)
