#include "steamptot.h"

const char* QL_STEAMPTOT::IdentityText() { return "Model STEAMPTOT\tV12"; }
