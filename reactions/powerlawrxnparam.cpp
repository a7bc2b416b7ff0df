#include "powerlawrxnparam.h"

QL_GENERATED_DEFINE(QL_POWERLAWRXNPARAM)
