// Every exported type, one row each, grouped by folder. The exports, the host's
// type table and the suite that runs over every type all read this one list, so
// a type cannot be exported and forgotten by the tests. A row names the type
// (its class is QL_<NAME>); its header is included in the folder's block above.
#pragma once

// properties/
#include "properties/compstruct.h"
#include "properties/dipprconductivity.h"
#include "properties/dipprheatcapacity.h"
#include "properties/dipprmassdensity.h"
#include "properties/dipprviscosity.h"
#include "properties/props_flash2.h"
#include "properties/props_flash2_ext.h"
#include "properties/props_flash3.h"
#include "properties/props_flash3_ext.h"
#include "properties/props_flash2w.h"
#include "properties/props_flash2w_ext.h"
#include "properties/props_liquid.h"
#include "properties/props_liquid_ext.h"
#include "properties/props_lle_ext.h"
#include "properties/props_lwe.h"
#include "properties/props_lwe_ext.h"
#include "properties/props_vapor.h"
#include "properties/propstruct.h"
#include "properties/siedertatehtc.h"
#include "properties/simple_flash2.h"
#include "properties/simple_pliq.h"
#include "properties/simple_pvap.h"
#include "properties/steamlatentheat.h"
#include "properties/steamptot.h"
#include "properties/steamttop.h"
#include "properties/thermalfluidpropstruct.h"
#include "properties/truecomprepzw.h"

// reactions/
#include "reactions/adsparam.h"
#include "reactions/calcconc.h"
#include "reactions/calcmc.h"
#include "reactions/calcdhrxn.h"
#include "reactions/calckeq.h"
#include "reactions/cstoichparam.h"
#include "reactions/customrxnparam.h"
#include "reactions/customrxnrate.h"
#include "reactions/customvarstruct.h"
#include "reactions/equilclsparam.h"
#include "reactions/equilrxnparam.h"
#include "reactions/equilrxnrate.h"
#include "reactions/glhhwclsdist.h"
#include "reactions/glhhwclsparam.h"
#include "reactions/glhhwrxnparam.h"
#include "reactions/glhhwrxnrate.h"
#include "reactions/ksolideq.h"
#include "reactions/lhhwrxnparam.h"
#include "reactions/lhhwrxnrate.h"
#include "reactions/mf2conc.h"
#include "reactions/powerlawrxnparam.h"
#include "reactions/powerlawrxnrate.h"
#include "reactions/reactionsectionstruct.h"
#include "reactions/reactorstruct.h"
#include "reactions/rxnclsdefstruct.h"
#include "reactions/zoxclsdistunion.h"
#include "reactions/zoxclsparamunion.h"
#include "reactions/zoxrxnattrdef.h"
#include "reactions/zoxrxnbasecfg.h"
#include "reactions/zoxrxnbasecfgmodel.h"
#include "reactions/zoxrxnbasemodel.h"
#include "reactions/zoxrxncfg.h"
#include "reactions/zoxrxncfgmodel.h"
#include "reactions/zoxrxndistunion.h"
#include "reactions/zoxrxnmodel.h"
#include "reactions/zoxrxnparamunion.h"

// column/
#include "column/compeffsectionstruct.h"
#include "column/condenser/condenserzw.h"
#include "column/dosestruct.h"
#include "column/dosestructzw.h"
#include "column/heatcapsectionstruct.h"
#include "column/heatlosssectionstruct.h"
#include "column/holdupsectionstruct.h"
#include "column/internalssectionstruct.h"
#include "column/internalszw.h"
#include "column/pack_flood.h"
#include "column/receiverzw.h"
#include "column/refluxdrum/refluxdrumzw.h"
#include "column/refluxdumpswitchzw.h"
#include "column/refluxsplitzw.h"
#include "column/sidedrawreceiverstruct.h"
#include "column/stage/stagezw.h"
#include "column/stageeffsectionstruct.h"
#include "column/switchzw.h"
#include "column/tray_flood.h"

// pot/
#include "pot/potheattransferzw.h"
#include "pot/potzw.h"
#include "pot/vesselcalcs.h"

// streams/
#include "streams/materialstreamblockzw.h"
#include "streams/materialstreamvek.h"
#include "streams/materialstreamyem.h"
#include "streams/streamstruct.h"

// control/
#include "control/estimation/estimatedvarstruct.h"
#include "control/estimation/experimentstruct.h"
#include "control/estimation/fittingcasestruct.h"
#include "control/estimation/measurementstruct.h"
#include "control/pid/pidincr.h"
#include "control/totalreflux/totalrefluxzw.h"
#include "control/opsteps/changestruct.h"
#include "control/opsteps/contparamstruct.h"
#include "control/opsteps/operatingstepmodel.h"
#include "control/opsteps/operatingstepstruct.h"
#include "control/opsteps/solveroptionsstruct.h"
#include "control/opsteps/trigger.h"
#include "control/totalrefluxchp/totalrefluxchpzw.h"

// top/
#include "top/dornavel.h"

#define DORNAVEL_TYPES(X) \
  /* properties/ */ \
  X(PROPS_FLASH2) \
  X(PROPS_FLASH2_EXT) \
  X(PROPS_FLASH3) \
  X(PROPS_FLASH3_EXT) \
  X(PROPS_LLE_EXT) \
  X(PROPS_FLASH2W) \
  X(PROPS_FLASH2W_EXT) \
  X(PROPS_LWE) \
  X(PROPS_LWE_EXT) \
  X(PROPS_LIQUID) \
  X(PROPS_LIQUID_EXT) \
  X(PROPS_VAPOR) \
  X(TRUECOMPREPZW) \
  X(SIMPLE_FLASH2) \
  X(PROPSTRUCT) \
  X(COMPSTRUCT) \
  X(SIMPLE_PVAP) \
  X(SIMPLE_PLIQ) \
  X(STEAMTTOP) \
  X(STEAMPTOT) \
  X(STEAMLATENTHEAT) \
  X(THERMALFLUIDPROPSTRUCT) \
  X(DIPPRVISCOSITY) \
  X(DIPPRMASSDENSITY) \
  X(DIPPRHEATCAPACITY) \
  X(DIPPRCONDUCTIVITY) \
  X(SIEDERTATEHTC) \
  /* reactions/ */ \
  X(ADSPARAM) \
  X(CSTOICHPARAM) \
  X(CUSTOMRXNPARAM) \
  X(CUSTOMVARSTRUCT) \
  X(EQUILCLSPARAM) \
  X(EQUILRXNPARAM) \
  X(GLHHWCLSPARAM) \
  X(GLHHWRXNPARAM) \
  X(KSOLIDEQ) \
  X(LHHWRXNPARAM) \
  X(POWERLAWRXNPARAM) \
  X(REACTIONSECTIONSTRUCT) \
  X(REACTORSTRUCT) \
  X(RXNCLSDEFSTRUCT) \
  X(ZOXCLSPARAMUNION) \
  X(ZOXRXNATTRDEF) \
  X(ZOXRXNBASECFG) \
  X(ZOXRXNCFG) \
  X(ZOXRXNPARAMUNION) \
  X(CALCCONC) \
  X(CALCMC) \
  X(MF2CONC) \
  X(CALCKEQ) \
  X(CALCDHRXN) \
  X(GLHHWCLSDIST) \
  X(ZOXCLSDISTUNION) \
  X(ZOXRXNBASEMODEL) \
  X(ZOXRXNBASECFGMODEL) \
  X(ZOXRXNCFGMODEL) \
  X(POWERLAWRXNRATE) \
  X(LHHWRXNRATE) \
  X(GLHHWRXNRATE) \
  X(EQUILRXNRATE) \
  X(CUSTOMRXNRATE) \
  X(ZOXRXNDISTUNION) \
  X(ZOXRXNMODEL) \
  /* column/ */ \
  X(CONDENSERZW) \
  X(RECEIVERZW) \
  X(REFLUXDRUMZW) \
  X(SIDEDRAWRECEIVERSTRUCT) \
  X(DOSESTRUCTZW) \
  X(DOSESTRUCT) \
  X(INTERNALSZW) \
  X(PACK_FLOOD) \
  X(TRAY_FLOOD) \
  X(STAGEZW) \
  X(STAGEEFFSECTIONSTRUCT) \
  X(INTERNALSSECTIONSTRUCT) \
  X(HOLDUPSECTIONSTRUCT) \
  X(HEATLOSSSECTIONSTRUCT) \
  X(HEATCAPSECTIONSTRUCT) \
  X(COMPEFFSECTIONSTRUCT) \
  X(REFLUXSPLITZW) \
  X(REFLUXDUMPSWITCHZW) \
  X(SWITCHZW) \
  /* pot/ */ \
  X(VESSELCALCS) \
  X(POTHEATTRANSFERZW) \
  X(POTZW) \
  /* streams/ */ \
  X(MATERIALSTREAMBLOCKZW) \
  X(MATERIALSTREAMVEK) \
  X(MATERIALSTREAMYEM) \
  X(STREAMSTRUCT) \
  /* control/ */ \
  X(MEASUREMENTSTRUCT) \
  X(ESTIMATEDVARSTRUCT) \
  X(EXPERIMENTSTRUCT) \
  X(FITTINGCASESTRUCT) \
  X(PIDINCR) \
  X(TOTALREFLUXCHPZW) \
  X(TOTALREFLUXZW) \
  X(TRIGGER) \
  X(OPERATINGSTEPMODEL) \
  X(OPERATINGSTEPSTRUCT) \
  X(CHANGESTRUCT) \
  X(SOLVEROPTIONSSTRUCT) \
  X(CONTPARAMSTRUCT) \
  /* top/ */

// The top model, exported under the plain names (Factory, PropertyInfo,
// _Compatibility, _JacData).
#define DORNAVEL_TOP_TYPE(X) X(DORNAVEL)
