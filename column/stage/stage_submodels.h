// The headers of the stage's submodel types.
#pragma once

#include "../../frame/frame.h"
#include "../../properties/props_flash2.h"
#include "../../properties/props_flash2_ext.h"
#include "../../properties/props_flash2w.h"
#include "../../properties/props_flash2w_ext.h"
#include "../../properties/props_flash3.h"
#include "../../properties/props_flash3_ext.h"
#include "../../properties/props_vapor.h"
#include "../../properties/truecomprepzw.h"
#include "../../reactions/zoxrxncfg.h"
#include "../../reactions/zoxrxncfgmodel.h"
#include "../internalszw.h"

// FALLBACK, to go when the reaction model lands: until reactions/zoxrxnmodel.h
// is in the tree, the stage's reaction models are the reaction model's
// property base, which carries every property the stage writes (IRXNCFG,
// ICFG, T, P, Z) but no equations.
#if __has_include("../../reactions/zoxrxnmodel.h")
#include "../../reactions/zoxrxnmodel.h"
using QL_StageRxnModel = QL_ZOXRXNMODEL;
#else
#include "../../reactions/zoxrxnbasemodel.h"
using QL_StageRxnModel = QL_ZOXRXNBASEMODEL;
#endif
