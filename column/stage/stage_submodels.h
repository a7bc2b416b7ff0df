// The classes of the stage's submodel arrays. Each is the library's model of
// that name; where a model is not part of the library yet, its array holds the
// stand-in QL_PENDINGSUBMODEL, a model with no properties, and the statements
// that write into the model's properties are left out (QL_IsPending).
#pragma once

#include <type_traits>

#include "../../frame/frame.h"
#include "../../properties/props_flash2.h"
#include "../../properties/props_flash2_ext.h"
#include "../../reactions/zoxrxncfg.h"
#include "../internalszw.h"

class QL_PENDINGSUBMODEL : public QL_Generated<QL_PENDINGSUBMODEL, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_PENDINGSUBMODEL)
  static const char* IdentityText() { return "Model PENDINGSUBMODEL\tV12"; }
};

template <class T>
inline constexpr bool QL_IsPending = std::is_same_v<T, QL_PENDINGSUBMODEL>;

#if __has_include("../../properties/props_flash3.h")
#include "../../properties/props_flash3.h"
using QL_StageFlash3 = QL_PROPS_FLASH3;
#else
using QL_StageFlash3 = QL_PENDINGSUBMODEL;
#endif

#if __has_include("../../properties/props_flash3_ext.h")
#include "../../properties/props_flash3_ext.h"
using QL_StageFlash3Ext = QL_PROPS_FLASH3_EXT;
#else
using QL_StageFlash3Ext = QL_PENDINGSUBMODEL;
#endif

#if __has_include("../../properties/props_flash2w.h")
#include "../../properties/props_flash2w.h"
using QL_StageFlash2W = QL_PROPS_FLASH2W;
#else
using QL_StageFlash2W = QL_PENDINGSUBMODEL;
#endif

#if __has_include("../../properties/props_flash2w_ext.h")
#include "../../properties/props_flash2w_ext.h"
using QL_StageFlash2WExt = QL_PROPS_FLASH2W_EXT;
#else
using QL_StageFlash2WExt = QL_PENDINGSUBMODEL;
#endif

#if __has_include("../../properties/props_vapor.h")
#include "../../properties/props_vapor.h"
using QL_StageVapor = QL_PROPS_VAPOR;
#else
using QL_StageVapor = QL_PENDINGSUBMODEL;
#endif

#if __has_include("../../properties/truecomprepzw.h")
#include "../../properties/truecomprepzw.h"
using QL_StageTrueComp = QL_TRUECOMPREPZW;
#else
using QL_StageTrueComp = QL_PENDINGSUBMODEL;
#endif

#if __has_include("../../reactions/zoxrxncfgmodel.h")
#include "../../reactions/zoxrxncfgmodel.h"
using QL_StageRxnCfgModel = QL_ZOXRXNCFGMODEL;
#else
using QL_StageRxnCfgModel = QL_PENDINGSUBMODEL;
#endif

#if __has_include("../../reactions/zoxrxnmodel.h")
#include "../../reactions/zoxrxnmodel.h"
using QL_StageRxnModel = QL_ZOXRXNMODEL;
#else
using QL_StageRxnModel = QL_PENDINGSUBMODEL;
#endif
