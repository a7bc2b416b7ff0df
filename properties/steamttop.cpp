#include "steamttop.h"

const char* QL_STEAMTTOP::IdentityText() { return "Model STEAMTTOP\tV12"; }
