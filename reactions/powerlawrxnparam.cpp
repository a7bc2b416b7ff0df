#include "powerlawrxnparam.h"
