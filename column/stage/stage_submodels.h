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
#include "../../reactions/zoxrxnmodel.h"
#include "../internalszw.h"
