// The heat transfer of the pot: a jacket, internal coils and an external
// exchanger, each for heating and for cooling, and the loss to the
// surroundings. Each service has a switch and an option that says how its duty
// arises; coefficients are overall values or film coefficients, and the media's
// properties are given or come from thermal-fluid data, steam tables or the
// property routines. The model lives inside the pot, whose temperature,
// composition, holdups, volumes and geometry it reads by name.
//
// Its optional submodels (steam tables, DIPPR media properties, Sieder-Tate film
// coefficients) are arrays over index sets of their own that hold 1 when the
// submodel is wanted. One function, Present, decides each of them; the index
// sets, the statements that write into the elements and the equations all ask it.
#pragma once

#include <functional>

#include "../frame/frame.h"
#include "../properties/dipprconductivity.h"
#include "../properties/dipprheatcapacity.h"
#include "../properties/dipprmassdensity.h"
#include "../properties/dipprviscosity.h"
#include "../properties/siedertatehtc.h"
#include "../properties/steamlatentheat.h"
#include "../properties/steamptot.h"
#include "../properties/steamttop.h"
#include "../properties/thermalfluidpropstruct.h"
#include "../types/parameter_types.h"
#include "../types/string_parameter_types.h"
#include "../types/variable_types.h"

// The model's own option types.
// clang-format off
QL_STRING_PARAMETER_TYPE(QL_AGITATORCONDPARAM_POTHEATTRANSFERZW,   Text<"">,                             Literal<R"(")">)
QL_STRING_PARAMETER_TYPE(QL_AGITATORTYPEPARAM_POTHEATTRANSFERZW,   Text<"Flat Blade Disc Turbine">,      Literal<R"(3 Blade Propeller"Anchor"Baffled 3 Blade Turbine"Flat Blade Disc Turbine"Flat Blade Paddle"Helical Ribbon"Pitched-blade Turbine")">)
QL_STRING_PARAMETER_TYPE(QL_FILMHTCOPTPARAM_POTHEATTRANSFERZW,     Text<"Fixed">,                        Literal<R"(Fixed"Sieder-Tate correlation")">)
QL_STRING_PARAMETER_TYPE(QL_HEATOPTPARAM_POTHEATTRANSFERZW,        Text<"Specified medium temperature">, Literal<R"(Fraction vaporized"LMTD"Mass boilup rate"Mole boilup rate"Specified duty"Specified medium temperature"Steam heating")">)
QL_STRING_PARAMETER_TYPE(QL_MEDIUMPROPOPTPARAM_POTHEATTRANSFERZW,  Text<"Specify properties">,           Literal<R"(Specify properties"Use thermal fluid library")">)
QL_STRING_PARAMETER_TYPE(QL_PARENTPARAM_POTHEATTRANSFERZW,         Text<"Pot">,                          Literal<R"(Pot"TotalReflux"TotalRefluxCHP")">)
QL_STRING_PARAMETER_TYPE(QL_STEAMHEATLIMITPARAM_POTHEATTRANSFERZW, Text<"Latent heat">,                  Literal<R"(Latent heat"Maximum duty")">)
QL_STRING_PARAMETER_TYPE(QL_STEAMSPECPARAM_POTHEATTRANSFERZW,      Text<"Pressure">,                     Literal<R"(Pressure"Temperature")">)
QL_STRING_PARAMETER_TYPE(QL_THERMALFLUIDPARAM_POTHEATTRANSFERZW,   HostDefault,                          NoText)
QL_STRING_PARAMETER_TYPE(QL_UOPTPARAM_POTHEATTRANSFERZW,           Text<"Overall">,                      Literal<R"(Film"Overall")">)
// clang-format on

using QL_MoleFractions = QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION>;

// The members in declaration and registration order. ROW(name, class, the
// constructor's full flag (none for references and arrays), description);
// SUB(array, submodel class) is an optional submodel: its array is declared before
// its index set QL_<array>_SET1 and registered after it.
// clang-format off
#define QL_POTHEATTRANSFERZW_MEMBERS(ROW, SUB) \
  ROW(DEL_PL,                     QL_Global<QL_REALPARAMETER>,              ,     nullptr) \
  ROW(DEL_PU,                     QL_Global<QL_REALPARAMETER>,              ,     nullptr) \
  ROW(DEL_VL,                     QL_Global<QL_REALPARAMETER>,              ,     nullptr) \
  ROW(DEL_VU,                     QL_Global<QL_REALPARAMETER>,              ,     nullptr) \
  ROW(DELTA_T,                    QL_Global<QL_REALPARAMETER>,              ,     nullptr) \
  ROW(EPS,                        QL_Global<QL_REALPARAMETER>,              ,     nullptr) \
  ROW(F_MAX,                      QL_Global<QL_REALPARAMETER>,              ,     "Flow rate upper limit (kmol/hr)") \
  ROW(F_MIN,                      QL_Global<QL_REALPARAMETER>,              ,     nullptr) \
  ROW(GJ_TO_KJ,                   QL_Global<QL_REALPARAMETER>,              ,     nullptr) \
  ROW(GLOBALTIMESCALER,           QL_Global<QL_TIMESCALERPARAMETER>,        ,     "Seconds per model time unit") \
  ROW(KW_TO_GJ_HR,                QL_Global<QL_REALPARAMETER>,              ,     nullptr) \
  ROW(P_MAX,                      QL_Global<QL_REALPARAMETER>,              ,     "Pressure upper limit (bar)") \
  ROW(P_MIN,                      QL_Global<QL_REALPARAMETER>,              ,     "Pressure lower limit (bar)") \
  ROW(T_MAX,                      QL_Global<QL_REALPARAMETER>,              ,     "Temperature upper limit (C)") \
  ROW(T_MIN,                      QL_Global<QL_REALPARAMETER>,              ,     "Temperature lower limit (C)") \
  ROW(V_HEEL,                     QL_Global<QL_REALPARAMETER>,              ,     nullptr) \
  ROW(BOTTOMHEAD,                 QL_External<QL_STRINGPARAMETER>,          ,     nullptr) \
  ROW(CONEHEIGHT,                 QL_External<QL_LENGTH>,                   ,     nullptr) \
  ROW(CONFIGURATION,              QL_External<QL_STRINGPARAMETER>,          ,     nullptr) \
  ROW(D,                          QL_External<QL_LENGTH>,                   ,     nullptr) \
  ROW(FD,                         QL_External<QL_RATIO_>,                   ,     nullptr) \
  ROW(HEADTYPE,                   QL_External<QL_STRINGPARAMETER>,          ,     nullptr) \
  ROW(HEATCAP,                    QL_External<QL_LOGICALPARAMETER>,         ,     nullptr) \
  ROW(HEATLOSS,                   QL_External<QL_LOGICALPARAMETER>,         ,     nullptr) \
  ROW(INITIALCOND,                QL_External<QL_STRINGPARAMETER>,          ,     nullptr) \
  ROW(INITMODE,                   QL_External<QL_STRINGPARAMETER>,          ,     nullptr) \
  ROW(KD,                         QL_External<QL_RATIO_>,                   ,     nullptr) \
  ROW(L,                          QL_External<QL_LENGTH>,                   ,     nullptr) \
  ROW(LEVEL,                      QL_External<QL_LENGTH>,                   ,     nullptr) \
  ROW(ML,                         QL_External<QL_HOLDUP_MOL>,               ,     nullptr) \
  ROW(MODELDETAIL,                QL_External<QL_STRINGPARAMETER>,          ,     nullptr) \
  ROW(MWL,                        QL_External<QL_MOLWEIGHT>,                ,     nullptr) \
  ROW(MWV,                        QL_External<QL_MOLWEIGHT>,                ,     nullptr) \
  ROW(ORIENTATION,                QL_External<QL_STRINGPARAMETER>,          ,     nullptr) \
  ROW(P,                          QL_External<QL_PRESSURE>,                 ,     nullptr) \
  ROW(RIGOR,                      QL_External<QL_STRINGPARAMETER>,          ,     nullptr) \
  ROW(T,                          QL_External<QL_TEMPERATURE>,              ,     nullptr) \
  ROW(TAMB,                       QL_External<QL_TEMPERATURE>,              ,     nullptr) \
  ROW(TOPHEAD,                    QL_External<QL_STRINGPARAMETER>,          ,     nullptr) \
  ROW(V,                          QL_External<QL_VOLUME>,                   ,     nullptr) \
  ROW(VALIDPHASES,                QL_External<QL_STRINGPARAMETER>,          ,     nullptr) \
  ROW(VL,                         QL_External<QL_VOLUME>,                   ,     nullptr) \
  ROW(X,                          QL_External<QL_MoleFractions>,            ,     nullptr) \
  ROW(PRODUCTMODE,                QL_PRODUCTMODEPARAM,                      true, nullptr) \
  ROW(TIMESCALER,                 QL_TIMESCALERPARAMETER,                   true, nullptr) \
  ROW(PI,                         QL_REALPARAMETER,                         true, nullptr) \
  ROW(VOL_FRAC_MIN,               QL_REALPARAMETER,                         true, "Fractional liquid volume below which duty will be ramped down") \
  ROW(DEL_VL_LOC,                 QL_REALPARAMETER,                         true, nullptr) \
  ROW(EQUATIONSACTIVE,            QL_LOGICALPARAMETER,                      true, nullptr) \
  ROW(PROPOPTHEATJACKET,          QL_MEDIUMPROPOPTPARAM_POTHEATTRANSFERZW,  true, nullptr) \
  ROW(PROPOPTCOOLJACKET,          QL_MEDIUMPROPOPTPARAM_POTHEATTRANSFERZW,  true, nullptr) \
  ROW(PROPOPTHEATCOILS,           QL_MEDIUMPROPOPTPARAM_POTHEATTRANSFERZW,  true, nullptr) \
  ROW(PROPOPTCOOLCOILS,           QL_MEDIUMPROPOPTPARAM_POTHEATTRANSFERZW,  true, nullptr) \
  ROW(PROPOPTHEATEXTHX,           QL_MEDIUMPROPOPTPARAM_POTHEATTRANSFERZW,  true, nullptr) \
  ROW(PROPOPTCOOLEXTHX,           QL_MEDIUMPROPOPTPARAM_POTHEATTRANSFERZW,  true, nullptr) \
  ROW(THERMALFLUIDSET,            QL_STRINGSET,                             true, nullptr) \
  ROW(THERMALFLUIDHEATJACKET,     QL_THERMALFLUIDPARAM_POTHEATTRANSFERZW,   true, "Jacket heating thermal fluid") \
  ROW(THERMALFLUIDPROPHEATJACKET, QL_THERMALFLUIDPROPSTRUCT,                true, nullptr) \
  ROW(THERMALFLUIDCOOLJACKET,     QL_THERMALFLUIDPARAM_POTHEATTRANSFERZW,   true, "Jacket cooling thermal fluid") \
  ROW(THERMALFLUIDPROPCOOLJACKET, QL_THERMALFLUIDPROPSTRUCT,                true, nullptr) \
  ROW(THERMALFLUIDHEATCOILS,      QL_THERMALFLUIDPARAM_POTHEATTRANSFERZW,   true, "Coils heating thermal fluid") \
  ROW(THERMALFLUIDPROPHEATCOILS,  QL_THERMALFLUIDPROPSTRUCT,                true, nullptr) \
  ROW(THERMALFLUIDCOOLCOILS,      QL_THERMALFLUIDPARAM_POTHEATTRANSFERZW,   true, "Coils cooling thermal fluid") \
  ROW(THERMALFLUIDPROPCOOLCOILS,  QL_THERMALFLUIDPROPSTRUCT,                true, nullptr) \
  ROW(THERMALFLUIDHEATEXTHX,      QL_THERMALFLUIDPARAM_POTHEATTRANSFERZW,   true, "External exchanger heating thermal fluid") \
  ROW(THERMALFLUIDPROPHEATEXTHX,  QL_THERMALFLUIDPROPSTRUCT,                true, nullptr) \
  ROW(THERMALFLUIDCOOLEXTHX,      QL_THERMALFLUIDPARAM_POTHEATTRANSFERZW,   true, "External exchanger cooling thermal fluid") \
  ROW(THERMALFLUIDPROPCOOLEXTHX,  QL_THERMALFLUIDPROPSTRUCT,                true, nullptr) \
  ROW(UOPT,                       QL_UOPTPARAM_POTHEATTRANSFERZW,           true, "Heat transfer coefficient option") \
  ROW(UOPTHEATJACKET,             QL_UOPTPARAM_POTHEATTRANSFERZW,           true, "Heat transfer coefficient option") \
  ROW(UOPTCOOLJACKET,             QL_UOPTPARAM_POTHEATTRANSFERZW,           true, "Heat transfer coefficient option") \
  ROW(FILMHTCOPTHEATJACKET,       QL_FILMHTCOPTPARAM_POTHEATTRANSFERZW,     true, "Jacket heating film heat transfer coefficient calculation option") \
  ROW(FILMHTCOPTCOOLJACKET,       QL_FILMHTCOPTPARAM_POTHEATTRANSFERZW,     true, "Jacket heating film heat transfer coefficient calculation option") \
  ROW(FILMHTCOPTHEATCOILS,        QL_FILMHTCOPTPARAM_POTHEATTRANSFERZW,     true, "Coils heating film heat transfer coefficient calculation option") \
  ROW(FILMHTCOPTCOOLCOILS,        QL_FILMHTCOPTPARAM_POTHEATTRANSFERZW,     true, "Coils heating film heat transfer coefficient calculation option") \
  ROW(UOPTHEATCOILS,              QL_UOPTPARAM_POTHEATTRANSFERZW,           true, "Heat transfer coefficient option") \
  ROW(UOPTCOOLCOILS,              QL_UOPTPARAM_POTHEATTRANSFERZW,           true, "Heat transfer coefficient option") \
  ROW(HTCHEATJACKET,              QL_HEAT_TRANS_COEFF,                      true, "Calculated Jacket heating overall heat transfer coefficient") \
  ROW(HTCCOOLJACKET,              QL_HEAT_TRANS_COEFF,                      true, "Calculated Jacket cooling overall heat transfer coefficient") \
  ROW(HTCHEATCOILS,               QL_HEAT_TRANS_COEFF,                      true, "Calculated coils heating overall heat transfer coefficient") \
  ROW(HTCCOOLCOILS,               QL_HEAT_TRANS_COEFF,                      true, "Calculated coils cooling overall heat transfer coefficient") \
  ROW(HFILMHEATJACKET,            QL_HEAT_TRANS_COEFF,                      true, "Jacket heating film heat transfer coefficient") \
  ROW(HFILMCOOLJACKET,            QL_HEAT_TRANS_COEFF,                      true, "Jacket cooling film heat transfer coefficient") \
  ROW(HFILMHEATCOILS,             QL_HEAT_TRANS_COEFF,                      true, "Coils heating film heat transfer coefficient") \
  ROW(HFILMCOOLCOILS,             QL_HEAT_TRANS_COEFF,                      true, "Coils cooling film heat transfer coefficient") \
  ROW(DUMMY_TEMP,                 QL_REALVARIABLE,                          true, nullptr) \
  ROW(HFILMFIXHEATJACKET,         QL_HEAT_TRANS_COEFF,                      true, "Jacket heating film heat transfer coefficient") \
  ROW(HFILMFIXCOOLJACKET,         QL_HEAT_TRANS_COEFF,                      true, "Jacket cooling film heat transfer coefficient") \
  ROW(HFILMFIXHEATCOILS,          QL_HEAT_TRANS_COEFF,                      true, "Coils heating film heat transfer coefficient") \
  ROW(HFILMFIXCOOLCOILS,          QL_HEAT_TRANS_COEFF,                      true, "Coils cooling film heat transfer coefficient") \
  ROW(DNUSSHEATJACKET,            QL_LENGTH,                                true, "Nusselt diameter") \
  ROW(DNUSSCOOLJACKET,            QL_LENGTH,                                true, "Nusselt diameter") \
  ROW(DNUSSHEATCOILS,             QL_LENGTH,                                true, "Nusselt diameter") \
  ROW(DNUSSCOOLCOILS,             QL_LENGTH,                                true, "Nusselt diameter") \
  ROW(DHYDHEATCOILS,              QL_LENGTH,                                true, "Hydraulic diameter") \
  ROW(DHYDCOOLCOILS,              QL_LENGTH,                                true, "Hydraulic diameter") \
  ROW(DHYDHEATJACKET,             QL_LENGTH,                                true, "Hydraulic diameter") \
  ROW(DHYDCOOLJACKET,             QL_LENGTH,                                true, "Hydraulic diameter") \
  ROW(AREHEATJACKET,              QL_REALVARIABLE,                          true, "Reynolds exponent a") \
  ROW(ARECOOLJACKET,              QL_REALVARIABLE,                          true, "Reynolds exponent a") \
  ROW(AREHEATCOILS,               QL_REALVARIABLE,                          true, "Reynolds exponent a") \
  ROW(ARECOOLCOILS,               QL_REALVARIABLE,                          true, "Reynolds exponent a") \
  ROW(BPRHEATJACKET,              QL_REALVARIABLE,                          true, "Prandtl exponent b") \
  ROW(BPRCOOLJACKET,              QL_REALVARIABLE,                          true, "Prandtl exponent b") \
  ROW(BPRHEATCOILS,               QL_REALVARIABLE,                          true, "Prandtl exponent b") \
  ROW(BPRCOOLCOILS,               QL_REALVARIABLE,                          true, "Prandtl exponent b") \
  ROW(MUCHEATJACKET,              QL_REALVARIABLE,                          true, "Viscosity exponent c") \
  ROW(MUCCOOLJACKET,              QL_REALVARIABLE,                          true, "Viscosity exponent c") \
  ROW(MUCHEATCOILS,               QL_REALVARIABLE,                          true, "Viscosity exponent c") \
  ROW(MUCCOOLCOILS,               QL_REALVARIABLE,                          true, "Viscosity exponent c") \
  ROW(FHEATJACKET,                QL_REALVARIABLE,                          true, "Coefficient f in Sieder-Tate correlation") \
  ROW(FCOOLJACKET,                QL_REALVARIABLE,                          true, "Coefficient f in Sieder-Tate correlation") \
  ROW(FHEATCOILS,                 QL_REALVARIABLE,                          true, "Coefficient f in Sieder-Tate correlation") \
  ROW(FCOOLCOILS,                 QL_REALVARIABLE,                          true, "Coefficient f in Sieder-Tate correlation") \
  ROW(VISCMEDHEATJACKET,          QL_VISCOSITY,                             true, "Jacket heating medium viscosity") \
  ROW(VISCMEDCOOLJACKET,          QL_VISCOSITY,                             true, "Jacket cooling medium viscosity") \
  ROW(VISCMEDHEATCOILS,           QL_VISCOSITY,                             true, "Coils heating medium viscosity") \
  ROW(VISCMEDCOOLCOILS,           QL_VISCOSITY,                             true, "Coils cooling medium viscosity") \
  ROW(VISCMEDWALLHEATJACKET,      QL_VISCOSITY,                             true, "Jacket surface heating medium viscosity") \
  ROW(VISCMEDWALLCOOLJACKET,      QL_VISCOSITY,                             true, "Jacket surface cooling medium viscosity") \
  ROW(VISCMEDWALLHEATCOILS,       QL_VISCOSITY,                             true, "Coils surface heatinging medium viscosity") \
  ROW(VISCMEDWALLCOOLCOILS,       QL_VISCOSITY,                             true, "Coils surface cooling medium viscosity") \
  ROW(RHOMMEDHEATJACKET,          QL_DENS_MASS,                             true, "Jacket heating medium density") \
  ROW(RHOMMEDCOOLJACKET,          QL_DENS_MASS,                             true, "Jacket cooling medium density") \
  ROW(RHOMMEDHEATCOILS,           QL_DENS_MASS,                             true, "Coils heating medium density") \
  ROW(RHOMMEDCOOLCOILS,           QL_DENS_MASS,                             true, "Coils cooling medium density") \
  ROW(KMEDHEATJACKET,             QL_CONDUCTIVITY,                          true, "Jacket heating medium thermal conductivity") \
  ROW(KMEDCOOLJACKET,             QL_CONDUCTIVITY,                          true, "Jacket cooling medium conductivity") \
  ROW(KMEDHEATCOILS,              QL_CONDUCTIVITY,                          true, "Coils heating medium thermal conductivity") \
  ROW(KMEDCOOLCOILS,              QL_CONDUCTIVITY,                          true, "Coils cooling medium thermal conductivity") \
  ROW(KVESSELWALL,                QL_CONDUCTIVITY,                          true, "Wall thermal conductivity") \
  ROW(KWALLHEATCOILS,             QL_CONDUCTIVITY,                          true, "Coils heating wall thermal conductivity") \
  ROW(KWALLCOOLCOILS,             QL_CONDUCTIVITY,                          true, "Coils cooling wall thermal conductivity") \
  ROW(THVESSELWALL,               QL_LENGTH,                                true, "Wall thickness") \
  ROW(THWALLHEATCOILS,            QL_LENGTH,                                true, "Coils heating wall thickness") \
  ROW(THWALLCOOLCOILS,            QL_LENGTH,                                true, "Coils cooling wall thickness") \
  ROW(TWALLPROCESSHEATJACKET,     QL_TEMPERATURE,                           true, "Temperature of process fluid at the wall with heating jacket") \
  ROW(TWALLPROCESSCOOLJACKET,     QL_TEMPERATURE,                           true, "Temperature of process fluid at the wall with cooling jacket") \
  ROW(TWALLPROCESSHEATCOILS,      QL_TEMPERATURE,                           true, "Temperature of process fluid at the wall with heating coils") \
  ROW(TWALLPROCESSCOOLCOILS,      QL_TEMPERATURE,                           true, "Temperature of process fluid at the wall with cooling coils") \
  ROW(TWALLHEATJACKET,            QL_TEMPERATURE,                           true, "Temperature of jacket heating media fluid at the wall") \
  ROW(TWALLCOOLJACKET,            QL_TEMPERATURE,                           true, "Temperature of jacket cooling media fluid at the wall") \
  ROW(TWALLHEATCOILS,             QL_TEMPERATURE,                           true, "Temperature of coils heating media fluid at the wall") \
  ROW(TWALLCOOLCOILS,             QL_TEMPERATURE,                           true, "Temperature of coils cooling media fluid at the wall") \
  ROW(SCALERESHEATJACKET,         QL_SCALE_RESISTANCE,                      true, "Jacket heating scale resistance") \
  ROW(SCALERESCOOLJACKET,         QL_SCALE_RESISTANCE,                      true, "Jacket cooling scale resistance") \
  ROW(SCALERESHEATCOILS,          QL_SCALE_RESISTANCE,                      true, "Coils heating scale resistance") \
  ROW(SCALERESCOOLCOILS,          QL_SCALE_RESISTANCE,                      true, "Coils cooling scale resistance") \
  ROW(WALLRESISTANCEHEATJACKET,   QL_SCALE_RESISTANCE,                      true, "Pot side wall resistance") \
  ROW(WALLRESISTANCECOOLJACKET,   QL_SCALE_RESISTANCE,                      true, "Pot side wall resistance") \
  ROW(WALLRESISTANCEHEATCOILS,    QL_SCALE_RESISTANCE,                      true, "Pot side wall resistance") \
  ROW(WALLRESISTANCECOOLCOILS,    QL_SCALE_RESISTANCE,                      true, "Pot side wall resistance") \
  ROW(WALLRESISTANCE,             QL_SCALE_RESISTANCE,                      true, "Overall wall resistance") \
  ROW(FILMHTCOPTPOT,              QL_FILMHTCOPTPARAM_POTHEATTRANSFERZW,     true, "Process-side film heat transfer coefficient calculation option") \
  ROW(AGITATORTYPE,               QL_AGITATORTYPEPARAM_POTHEATTRANSFERZW,   true, "Agitator type") \
  ROW(AGITATORCONDITION,          QL_AGITATORCONDPARAM_POTHEATTRANSFERZW,   true, "Agitator conditions") \
  ROW(AGITATORDIA,                QL_LENGTH,                                true, "Agitator diameter") \
  ROW(AGITATORSPEED,              QL_VEL_ANGULAR,                           true, "Agitator rotation rate") \
  ROW(DNUSSPOT,                   QL_LENGTH,                                true, "Nusselt diameter") \
  ROW(DHYDPOT,                    QL_LENGTH,                                true, "Hydraulic diameter") \
  ROW(HFILMPOTHEATJACKET,         QL_HEAT_TRANS_COEFF,                      true, "Process-side film heat transfer coefficient with heating jacket") \
  ROW(HFILMPOTCOOLJACKET,         QL_HEAT_TRANS_COEFF,                      true, "Process-side film heat transfer coefficient with cooling jacket") \
  ROW(HFILMPOTHEATCOILS,          QL_HEAT_TRANS_COEFF,                      true, "Process-side film heat transfer coefficient with heating coils") \
  ROW(HFILMPOTCOOLCOILS,          QL_HEAT_TRANS_COEFF,                      true, "Process-side film heat transfer coefficient with cooling coils") \
  ROW(HFILMPOTSTHJ,               QL_HEAT_TRANS_COEFF,                      true, "Sieder-Tate process-side film heat transfer coefficient with heating jacket") \
  ROW(HFILMPOTSTCJ,               QL_HEAT_TRANS_COEFF,                      true, "Sieder-Tate process-side film heat transfer coefficient with cooling jacket") \
  ROW(HFILMPOTSTHC,               QL_HEAT_TRANS_COEFF,                      true, "Sieder-Tate process-side film heat transfer coefficient with heating coils") \
  ROW(HFILMPOTSTCC,               QL_HEAT_TRANS_COEFF,                      true, "Sieder-Tate process-side film heat transfer coefficient with cooling coils") \
  ROW(HFILMFIXPOT,                QL_HEAT_TRANS_COEFF,                      true, "Process-side film heat transfer coefficient") \
  ROW(AREPOT,                     QL_REALVARIABLE,                          true, "Reynolds exponent a") \
  ROW(BPRPOT,                     QL_REALVARIABLE,                          true, "Prandtl exponent b") \
  ROW(MUCPOT,                     QL_REALVARIABLE,                          true, "Viscosity exponent c") \
  ROW(FPOT,                       QL_REALVARIABLE,                          true, "Coefficient f in Sieder-Tate correlation") \
  ROW(SCALERESPOT,                QL_SCALE_RESISTANCE,                      true, "Overall scale resistance") \
  ROW(KPOT,                       QL_CONDUCTIVITY,                          true, "Liquid conductivity in the pot") \
  ROW(VISCPOT,                    QL_VISCOSITY,                             true, "Pot liquid viscosity") \
  ROW(VISCPOTWALLHEATJACKET,      QL_VISCOSITY,                             true, "Pot liquid viscosity on heat transfer surface with heating jacket") \
  ROW(VISCPOTWALLCOOLJACKET,      QL_VISCOSITY,                             true, "Pot liquid viscosity on heat transfer surface with cooling jacket") \
  ROW(VISCPOTWALLHEATCOILS,       QL_VISCOSITY,                             true, "Pot liquid viscosity on heat transfer surface with heating coils") \
  ROW(VISCPOTWALLCOOLCOILS,       QL_VISCOSITY,                             true, "Pot liquid viscosity on heat transfer surface with cooling coils") \
  ROW(RHOMPOT,                    QL_DENS_MASS,                             true, "Pot mass density") \
  ROW(CPPOT,                      QL_CP_MOL,                                true, "Pot liquid mole heat capacity") \
  ROW(CPMPOT,                     QL_CP_MASS,                               true, "Pot liquid mass heat capacity") \
  ROW(MWPOT,                      QL_MOLWEIGHT,                             true, "Pot liquid molecular weight") \
  ROW(PARENT,                     QL_PARENTPARAM_POTHEATTRANSFERZW,         true, "Parent model") \
  ROW(JACKETHEATING,              QL_LOGICALPARAMETER,                      true, "Model heating using jacket") \
  ROW(JACKETCOOLING,              QL_LOGICALPARAMETER,                      true, "Model cooling using jacket") \
  ROW(COILSHEATING,               QL_LOGICALPARAMETER,                      true, "Model heating using coils") \
  ROW(COILSCOOLING,               QL_LOGICALPARAMETER,                      true, "Model cooling using coils") \
  ROW(EXTHXHEATING,               QL_LOGICALPARAMETER,                      true, "Model heating using external exchanger") \
  ROW(EXTHXCOOLING,               QL_LOGICALPARAMETER,                      true, "Model cooling using external exchanger") \
  ROW(JACKETHEATOPT,              QL_HEATOPTPARAM_POTHEATTRANSFERZW,        true, "Jacket heating option") \
  ROW(JACKETCOOLOPT,              QL_HEATOPTPARAM_POTHEATTRANSFERZW,        true, "Jacket cooling option") \
  ROW(COILSHEATOPT,               QL_HEATOPTPARAM_POTHEATTRANSFERZW,        true, "Coils heating option") \
  ROW(COILSCOOLOPT,               QL_HEATOPTPARAM_POTHEATTRANSFERZW,        true, "Coils cooling option") \
  ROW(EXTHXHEATOPT,               QL_HEATOPTPARAM_POTHEATTRANSFERZW,        true, "External exchanger heating option") \
  ROW(EXTHXCOOLOPT,               QL_HEATOPTPARAM_POTHEATTRANSFERZW,        true, "External exchanger cooling option") \
  ROW(JACKETCOVERSHEAD,           QL_LOGICALPARAMETER,                      true, "Jacket covers bottom head") \
  ROW(JACKETSTEAMSPEC,            QL_STEAMSPECPARAM_POTHEATTRANSFERZW,      true, "Specification for saturated steam in jacket") \
  ROW(COILSSTEAMSPEC,             QL_STEAMSPECPARAM_POTHEATTRANSFERZW,      true, "Specification for saturated steam in coils") \
  ROW(EXTHXSTEAMSPEC,             QL_STEAMSPECPARAM_POTHEATTRANSFERZW,      true, "Specification for saturated steam in external exchanger") \
  ROW(JACKETSTEAMLIMIT,           QL_STEAMHEATLIMITPARAM_POTHEATTRANSFERZW, true, "Limiting method for steam heating in jacket") \
  ROW(COILSSTEAMLIMIT,            QL_STEAMHEATLIMITPARAM_POTHEATTRANSFERZW, true, "Limiting method for steam heating in coils") \
  ROW(EXTHXSTEAMLIMIT,            QL_STEAMHEATLIMITPARAM_POTHEATTRANSFERZW, true, "Limiting method for steam heating in external exchanger") \
  ROW(LMTDFLOWDIR,                QL_LMTDFLOWDIRTYPE,                       true, "Flow direction for LMTD calculation") \
  ROW(LIQLEV,                     QL_YESNO,                                 true, "Calculate liquid level") \
  ROW(DUMMY,                      QL_REALVARIABLE,                          true, "Dummy variable used to force some fixed variables to be active") \
  ROW(LLOWJACKET,                 QL_LENGTH,                                true, "Height of the bottom of the jacket from the bottom of the pot") \
  ROW(LHIGHJACKET,                QL_LENGTH,                                true, "Height of the top of the jacket from the bottom of the pot") \
  ROW(DUTYHEATJACKET,             QL_ENTHFLOW,                              true, "Jacket heating duty") \
  ROW(TMEDHEATJACKET,             QL_TEMPERATURE,                           true, "Jacket heating medium temperature") \
  ROW(UHEATJACKET,                QL_HEAT_TRANS_COEFF,                      true, "Specified Jacket heating overall heat transfer coefficient") \
  ROW(FMMEDHEATJACKET,            QL_FLOW_MASS,                             true, "Jacket heating medium mass flow rate") \
  ROW(CPMEDHEATJACKET,            QL_CP_MASS,                               true, "Jacket heating medium mass heat capacity") \
  ROW(TMEDINHEATJACKET,           QL_TEMPERATURE,                           true, "Jacket heating medium inlet temperature") \
  ROW(TSTEAMHEATJACKET,           QL_TEMPERATURE,                           true, "Jacket heating steam temperature") \
  ROW(PSTEAMHEATJACKET,           QL_PRESSURE,                              true, "Jacket heating steam pressure") \
  ROW(MAXDUTYHEATJACKET,          QL_ENTHFLOW,                              true, "Jacket heating steam maximum duty") \
  ROW(FMSTEAMHEATJACKET,          QL_FLOW_MASS,                             true, "Jacket heating steam mass flow rate") \
  ROW(FMBOILUPHEATJACKET,         QL_FLOW_MASS,                             true, "Jacket heating mass boilup rate") \
  ROW(FBOILUPHEATJACKET,          QL_FLOW_MOL,                              true, "Jacket heating molar boilup rate") \
  ROW(TMEDHEATJACKET_CALC,        QL_TEMPERATURE,                           true, "Jacket heating medium temperature") \
  ROW(FMMEDHEATJACKET_CALC,       QL_FLOW_MASS,                             true, "Jacket heating medium mass flow rate") \
  ROW(TMEDINHEATJACKET_CALC,      QL_TEMPERATURE,                           true, "Jacket heating medium inlet temperature") \
  ROW(TSTEAMHEATJACKET_CALC,      QL_TEMPERATURE,                           true, "Jacket heating steam temperature") \
  ROW(FMSTEAMHEATJACKET_CALC,     QL_FLOW_MASS,                             true, "Jacket heating steam mass flow rate") \
  ROW(PSTEAMHEATJACKET_CALC,      QL_PRESSURE,                              true, "Jacket heating steam pressure") \
  ROW(DUTYCOOLJACKET,             QL_ENTHFLOW,                              true, "Jacket cooling duty") \
  ROW(TMEDCOOLJACKET,             QL_TEMPERATURE,                           true, "Jacket cooling medium temperature") \
  ROW(UCOOLJACKET,                QL_HEAT_TRANS_COEFF,                      true, "Specified Jacket cooling overall heat transfer coefficient") \
  ROW(FMMEDCOOLJACKET,            QL_FLOW_MASS,                             true, "Jacket cooling medium mass flow rate") \
  ROW(CPMEDCOOLJACKET,            QL_CP_MASS,                               true, "Jacket cooling medium mass heat capacity") \
  ROW(TMEDINCOOLJACKET,           QL_TEMPERATURE,                           true, "Jacket cooling medium inlet temperature") \
  ROW(HTMODEJACKET,               QL_FRACTION,                              true, "Jacket heat transfer mode") \
  ROW(TMEDCOOLJACKET_CALC,        QL_TEMPERATURE,                           true, "Jacket cooling medium temperature") \
  ROW(FMMEDCOOLJACKET_CALC,       QL_FLOW_MASS,                             true, "Jacket cooling medium mass flow rate") \
  ROW(TMEDINCOOLJACKET_CALC,      QL_TEMPERATURE,                           true, "Jacket cooling medium inlet temperature") \
  ROW(ACOILS,                     QL_AREA,                                  true, "Coil heat transfer area") \
  ROW(LLOWCOILS,                  QL_LENGTH,                                true, "Height of the bottom of the coil from the bottom of the pot") \
  ROW(LHIGHCOILS,                 QL_LENGTH,                                true, "Height of the top of the coil from the bottom of the pot") \
  ROW(DUTYHEATCOILS,              QL_ENTHFLOW,                              true, "Coils heating duty") \
  ROW(TMEDHEATCOILS,              QL_TEMPERATURE,                           true, "Coils heating medium temperature") \
  ROW(UHEATCOILS,                 QL_HEAT_TRANS_COEFF,                      true, "Specified Coils heating overall heat transfer coefficient") \
  ROW(FMMEDHEATCOILS,             QL_FLOW_MASS,                             true, "Coils heating medium mass flow rate") \
  ROW(CPMEDHEATCOILS,             QL_CP_MASS,                               true, "Coils heating medium mass heat capacity") \
  ROW(TMEDINHEATCOILS,            QL_TEMPERATURE,                           true, "Coils heating medium inlet temperature") \
  ROW(TSTEAMHEATCOILS,            QL_TEMPERATURE,                           true, "Coils heating steam temperature") \
  ROW(PSTEAMHEATCOILS,            QL_PRESSURE,                              true, "Coils heating steam pressure") \
  ROW(MAXDUTYHEATCOILS,           QL_ENTHFLOW,                              true, "Coils heating steam maximum duty") \
  ROW(FMSTEAMHEATCOILS,           QL_FLOW_MASS,                             true, "Coils heating steam mass flow rate") \
  ROW(FMBOILUPHEATCOILS,          QL_FLOW_MASS,                             true, "Coils heating mass boilup rate") \
  ROW(FBOILUPHEATCOILS,           QL_FLOW_MOL,                              true, "Coils heating molar boilup rate") \
  ROW(TMEDHEATCOILS_CALC,         QL_TEMPERATURE,                           true, "Coils heating medium temperature") \
  ROW(FMMEDHEATCOILS_CALC,        QL_FLOW_MASS,                             true, "Coils heating medium mass flow rate") \
  ROW(TMEDINHEATCOILS_CALC,       QL_TEMPERATURE,                           true, "Coils heating medium inlet temperature") \
  ROW(TSTEAMHEATCOILS_CALC,       QL_TEMPERATURE,                           true, "Coils heating steam temperature") \
  ROW(FMSTEAMHEATCOILS_CALC,      QL_FLOW_MASS,                             true, "Coils heating steam mass flow rate") \
  ROW(PSTEAMHEATCOILS_CALC,       QL_PRESSURE,                              true, "Coils heating steam pressure") \
  ROW(DUTYCOOLCOILS,              QL_ENTHFLOW,                              true, "Coils cooling duty") \
  ROW(TMEDCOOLCOILS,              QL_TEMPERATURE,                           true, "Coils cooling medium temperature") \
  ROW(UCOOLCOILS,                 QL_HEAT_TRANS_COEFF,                      true, "Specified Coils cooling overall heat transfer coefficient") \
  ROW(FMMEDCOOLCOILS,             QL_FLOW_MASS,                             true, "Coils cooling medium mass flow rate") \
  ROW(CPMEDCOOLCOILS,             QL_CP_MASS,                               true, "Coils cooling medium mass heat capacity") \
  ROW(TMEDINCOOLCOILS,            QL_TEMPERATURE,                           true, "Coils cooling medium temperature") \
  ROW(HTMODECOILS,                QL_FRACTION,                              true, "Coils heat transfer mode") \
  ROW(TMEDCOOLCOILS_CALC,         QL_TEMPERATURE,                           true, "Coils cooling medium temperature") \
  ROW(FMMEDCOOLCOILS_CALC,        QL_FLOW_MASS,                             true, "Coils cooling medium mass flow rate") \
  ROW(TMEDINCOOLCOILS_CALC,       QL_TEMPERATURE,                           true, "Coils cooling medium inlet temperature") \
  ROW(AEXTHX,                     QL_AREA,                                  true, "External exchanger heat transfer area") \
  ROW(DUTYHEATEXTHX,              QL_ENTHFLOW,                              true, "External exchanger heating duty") \
  ROW(TMEDHEATEXTHX,              QL_TEMPERATURE,                           true, "External exchanger heating medium temperature") \
  ROW(UHEATEXTHX,                 QL_HEAT_TRANS_COEFF,                      true, "External exchanger heating overall heat transfer coefficient") \
  ROW(FMMEDHEATEXTHX,             QL_FLOW_MASS,                             true, "External exchanger heating medium mass flow rate") \
  ROW(CPMEDHEATEXTHX,             QL_CP_MASS,                               true, "External exchanger heating medium mass heat capacity") \
  ROW(TMEDINHEATEXTHX,            QL_TEMPERATURE,                           true, "External exchanger heating medium inlet temperature") \
  ROW(TSTEAMHEATEXTHX,            QL_TEMPERATURE,                           true, "External exchanger heating steam temperature") \
  ROW(PSTEAMHEATEXTHX,            QL_PRESSURE,                              true, "External exchanger heating steam pressure") \
  ROW(MAXDUTYHEATEXTHX,           QL_ENTHFLOW,                              true, "External exchanger heating steam maximum duty") \
  ROW(FMSTEAMHEATEXTHX,           QL_FLOW_MASS,                             true, "External exchanger heating steam mass flow rate") \
  ROW(FRACVAPEXTHX,               QL_VAPFRACTION,                           true, "External exchanger heating fraction vaporized") \
  ROW(FMBOILUPHEATEXTHX,          QL_FLOW_MASS,                             true, "External exchanger heating mass boilup rate") \
  ROW(FBOILUPHEATEXTHX,           QL_FLOW_MOL,                              true, "External exchanger heating molar boilup rate") \
  ROW(TMEDHEATEXTHX_CALC,         QL_TEMPERATURE,                           true, "External exchanger heating medium temperature") \
  ROW(FMMEDHEATEXTHX_CALC,        QL_FLOW_MASS,                             true, "External exchanger heating medium mass flow rate") \
  ROW(TMEDINHEATEXTHX_CALC,       QL_TEMPERATURE,                           true, "External exchanger heating medium inlet temperature") \
  ROW(TSTEAMHEATEXTHX_CALC,       QL_TEMPERATURE,                           true, "External exchanger heating steam temperature") \
  ROW(PSTEAMHEATEXTHX_CALC,       QL_PRESSURE,                              true, "External exchanger heating steam pressure") \
  ROW(FMSTEAMHEATEXTHX_CALC,      QL_FLOW_MASS,                             true, "External exchanger heating steam mass flow rate") \
  ROW(DUTYCOOLEXTHX,              QL_ENTHFLOW,                              true, "External exchanger cooling duty") \
  ROW(TMEDCOOLEXTHX,              QL_TEMPERATURE,                           true, "External exchanger cooling medium temperature") \
  ROW(UCOOLEXTHX,                 QL_HEAT_TRANS_COEFF,                      true, "External exchanger cooling overall heat transfer coefficient") \
  ROW(FMMEDCOOLEXTHX,             QL_FLOW_MASS,                             true, "External exchanger cooling medium mass flow rate") \
  ROW(CPMEDCOOLEXTHX,             QL_CP_MASS,                               true, "External exchanger cooling medium mass heat capacity") \
  ROW(TMEDINCOOLEXTHX,            QL_TEMPERATURE,                           true, "External exchanger cooling medium inlet temperature") \
  ROW(TMEDCOOLEXTHX_CALC,         QL_TEMPERATURE,                           true, "External exchanger cooling medium temperature") \
  ROW(FMMEDCOOLEXTHX_CALC,        QL_FLOW_MASS,                             true, "External exchanger cooling medium mass flow rate") \
  ROW(TMEDINCOOLEXTHX_CALC,       QL_TEMPERATURE,                           true, "External exchanger cooling medium inlet temperature") \
  ROW(FMEXTHX_CALC,               QL_FLOW_MASS,                             true, "External exchanger mass flow rate") \
  ROW(FMEXTHX,                    QL_FLOW_MASS,                             true, "External exchanger mass flow rate") \
  ROW(HTMODEEXTHX,                QL_FRACTION,                              true, "External exchanger heat transfer mode") \
  ROW(HEADDEPTH,                  QL_LENGTH,                                true, "Depth of bottom head") \
  ROW(HFILMSTHJ,                  QL_HEAT_TRANS_COEFF,                      true, "Jacket heating Sieder-Tate film heat transfer coefficient") \
  ROW(HFILMSTCJ,                  QL_HEAT_TRANS_COEFF,                      true, "Jacket cooling Sieder-Tate film heat transfer coefficient") \
  ROW(HFILMSTHC,                  QL_HEAT_TRANS_COEFF,                      true, "Coils heating Sieder-Tate film heat transfer coefficient") \
  ROW(HFILMSTCC,                  QL_HEAT_TRANS_COEFF,                      true, "Coils cooling Sieder-Tate film heat transfer coefficient") \
  ROW(AJACKET,                    QL_AREA,                                  true, "Total jacket heat transfer area") \
  ROW(AJACKETACT,                 QL_AREA,                                  true, "Jacket heat transfer area in contact with liquid") \
  ROW(AWETTED,                    QL_AREA,                                  true, "Wetted area") \
  ROW(QJACKET,                    QL_ENTHFLOW,                              true, "Jacket duty") \
  ROW(QHEATJACKET,                QL_ENTHFLOW,                              true, "Jacket heating duty") \
  ROW(QHEATJACKET1,               QL_ENTHFLOW,                              true, "Jacket heating duty - from latent heat or max duty") \
  ROW(QHEATJACKET2,               QL_ENTHFLOW,                              true, "Jacket heating duty - from U*A*dT") \
  ROW(QRTHEATJACKET,              QL_ENTHFLOW,                              true, "Jacket heating duty (limited)") \
  ROW(QCOOLJACKET,                QL_ENTHFLOW,                              true, "Jacket cooling duty") \
  ROW(QRTCOOLJACKET,              QL_ENTHFLOW,                              true, "Jacket cooling duty (limited)") \
  ROW(T_DIFFHEATJACKET,           QL_TEMP_DIFF,                             true, "Jacket heating temperature difference") \
  ROW(T_DIFFCOOLJACKET,           QL_TEMP_DIFF,                             true, "Jacket cooling temperature difference") \
  ROW(TMEDOUTHEATJACKET,          QL_TEMPERATURE,                           true, "Jacket heating medium outlet temperature") \
  ROW(TMEDOUTCOOLJACKET,          QL_TEMPERATURE,                           true, "Jacket cooling medium outlet temperature") \
  ROW(LMTDHEATJACKET,             QL_TEMP_DIFF,                             true, "Jacket heating log mean temperature difference") \
  ROW(LMTDCOOLJACKET,             QL_TEMP_DIFF,                             true, "Jacket cooling log mean temperature difference") \
  ROW(LATENTHEATJACKET,           QL_ENTH_MASS,                             true, "Jacket heating steam latent heat of vaporization") \
  ROW(ACOILSACT,                  QL_AREA,                                  true, "Coils heat transfer area in contact with liquid") \
  ROW(QCOILS,                     QL_ENTHFLOW,                              true, "Coils duty") \
  ROW(QHEATCOILS,                 QL_ENTHFLOW,                              true, "Coils heating duty") \
  ROW(QHEATCOILS1,                QL_ENTHFLOW,                              true, "Coils heating duty - from latent heat or max duty") \
  ROW(QHEATCOILS2,                QL_ENTHFLOW,                              true, "Coils heating duty - from U*A*dt") \
  ROW(QRTHEATCOILS,               QL_ENTHFLOW,                              true, "Coils heating duty (limited)") \
  ROW(QCOOLCOILS,                 QL_ENTHFLOW,                              true, "Coils cooling duty") \
  ROW(QRTCOOLCOILS,               QL_ENTHFLOW,                              true, "Coils cooling duty (limited)") \
  ROW(T_DIFFHEATCOILS,            QL_TEMP_DIFF,                             true, "Coils heating temperature difference") \
  ROW(T_DIFFCOOLCOILS,            QL_TEMP_DIFF,                             true, "Coils cooling temperature difference") \
  ROW(TMEDOUTHEATCOILS,           QL_TEMPERATURE,                           true, "Coils heating medium outlet temperature") \
  ROW(TMEDOUTCOOLCOILS,           QL_TEMPERATURE,                           true, "Coils cooling medium outlet temperature") \
  ROW(LMTDHEATCOILS,              QL_TEMP_DIFF,                             true, "Coils heating log mean temperature difference") \
  ROW(LMTDCOOLCOILS,              QL_TEMP_DIFF,                             true, "Coils cooling log mean temperature difference") \
  ROW(LATENTHEATCOILS,            QL_ENTH_MASS,                             true, "Coils heating steam latent heat of vaporization") \
  ROW(QEXTHX,                     QL_ENTHFLOW,                              true, "External exchanger duty") \
  ROW(QHEATEXTHX,                 QL_ENTHFLOW,                              true, "External exchanger heating duty") \
  ROW(QHEATEXTHX1,                QL_ENTHFLOW,                              true, "External exchanger heating duty - from latent heat or max duty") \
  ROW(QHEATEXTHX2,                QL_ENTHFLOW,                              true, "External exchanger heating duty - from U*A*dt") \
  ROW(QRTHEATEXTHX,               QL_ENTHFLOW,                              true, "External exchanger heating duty (limited)") \
  ROW(QCOOLEXTHX,                 QL_ENTHFLOW,                              true, "External exchanger cooling duty") \
  ROW(QRTCOOLEXTHX,               QL_ENTHFLOW,                              true, "External exchanger cooling duty (limited)") \
  ROW(T_DIFFHEATEXTHX,            QL_TEMP_DIFF,                             true, "External exchanger heating temperature difference") \
  ROW(T_DIFFCOOLEXTHX,            QL_TEMP_DIFF,                             true, "External exchanger cooling temperature difference") \
  ROW(TMEDOUTHEATEXTHX,           QL_TEMPERATURE,                           true, "External exchanger heating medium outlet temperature") \
  ROW(TMEDOUTCOOLEXTHX,           QL_TEMPERATURE,                           true, "External exchanger cooling medium outlet temperature") \
  ROW(LMTDHEATEXTHX,              QL_TEMP_DIFF,                             true, "External exchanger heating log mean temperature difference") \
  ROW(LMTDCOOLEXTHX,              QL_TEMP_DIFF,                             true, "External exchanger cooling log mean temperature difference") \
  ROW(LATENTHEATEXTHX,            QL_ENTH_MASS,                             true, "External exchanger heating steam latent heat of vaporization") \
  ROW(HINHEATEXTHX,               QL_ENTH_MOL,                              true, "External exchanger heating process fluid inlet enthalpy") \
  ROW(HOUTHEATEXTHX,              QL_ENTH_MOL,                              true, "External exchanger heating process fluid outlet enthalpy") \
  ROW(TOUTHEATEXTHX,              QL_TEMPERATURE,                           true, "External exchanger heating process fluid outlet temperature") \
  ROW(HINCOOLEXTHX,               QL_ENTH_MOL,                              true, "External exchanger cooling process fluid inlet enthalpy") \
  ROW(HOUTCOOLEXTHX,              QL_ENTH_MOL,                              true, "External exchanger cooling process fluid outlet enthalpy") \
  ROW(TOUTCOOLEXTHX,              QL_TEMPERATURE,                           true, "External exchanger cooling process fluid outlet temperature") \
  ROW(HFVEXTHX,                   QL_ENTH_MOL,                              true, nullptr) \
  ROW(TFVEXTHX,                   QL_TEMPERATURE,                           true, nullptr) \
  ROW(YFVEXTHX,                   QL_MoleFractions,                         ,     nullptr) \
  ROW(XFVEXTHX,                   QL_MoleFractions,                         ,     nullptr) \
  ROW(X1FVEXTHX,                  QL_MoleFractions,                         ,     nullptr) \
  ROW(X2FVEXTHX,                  QL_MoleFractions,                         ,     nullptr) \
  ROW(HVFVEXTHX,                  QL_ENTH_MOL_VAP,                          true, nullptr) \
  ROW(HLFVEXTHX,                  QL_ENTH_MOL_LIQ,                          true, nullptr) \
  ROW(HL1FVEXTHX,                 QL_ENTH_MOL_LIQ,                          true, nullptr) \
  ROW(HL2FVEXTHX,                 QL_ENTH_MOL_LIQ,                          true, nullptr) \
  ROW(LF2FVEXTHX,                 QL_LIQFRACTION,                           true, nullptr) \
  ROW(QENV,                       QL_ENTHFLOW,                              true, "Duty for heat transfer with environment") \
  ROW(UENV,                       QL_HEAT_TRANS_COEFF,                      true, "Overall heat transfer coefficient for heat transfer with environment") \
  ROW(QNET,                       QL_ENTHFLOW,                              true, "Net duty") \
  ROW(Q,                          QL_ENTHFLOW,                              true, "Overall duty") \
  ROW(A,                          QL_AREA,                                  true, "Heat transfer area") \
  ROW(AENV,                       QL_AREA,                                  true, "Area for heat transfer with the environment") \
  ROW(T_DIFF,                     QL_TEMP_DIFF,                             true, "Temperature difference between the heat transfer medium and the pot contents") \
  ROW(FMBOILUPRATE,               QL_FLOW_MASS,                             true, "Mass boilup rate") \
  ROW(FBOILUPRATE,                QL_FLOW_MOL,                              true, "Molar boilup rate") \
  ROW(TBUB,                       QL_TEMPERATURE,                           true, "Bubble point temperature for the pot") \
  SUB(JACKETSTEAMLATENTHEAT,      QL_STEAMLATENTHEAT) \
  SUB(COILSSTEAMLATENTHEAT,       QL_STEAMLATENTHEAT) \
  SUB(EXTHXSTEAMLATENTHEAT,       QL_STEAMLATENTHEAT) \
  SUB(JACKETSTEAMPTOT,            QL_STEAMPTOT) \
  SUB(JACKETSTEAMTTOP,            QL_STEAMTTOP) \
  SUB(COILSSTEAMPTOT,             QL_STEAMPTOT) \
  SUB(COILSSTEAMTTOP,             QL_STEAMTTOP) \
  SUB(EXTHXSTEAMPTOT,             QL_STEAMPTOT) \
  SUB(EXTHXSTEAMTTOP,             QL_STEAMTTOP) \
  SUB(KFHEATJACKETDIPPR,          QL_DIPPRCONDUCTIVITY) \
  SUB(CPHEATJACKETDIPPR,          QL_DIPPRHEATCAPACITY) \
  SUB(RHOHEATJACKETDIPPR,         QL_DIPPRMASSDENSITY) \
  SUB(MUHEATJACKETDIPPR,          QL_DIPPRVISCOSITY) \
  SUB(MUWALLHEATJACKETDIPPR,      QL_DIPPRVISCOSITY) \
  SUB(KFCOOLJACKETDIPPR,          QL_DIPPRCONDUCTIVITY) \
  SUB(CPCOOLJACKETDIPPR,          QL_DIPPRHEATCAPACITY) \
  SUB(RHOCOOLJACKETDIPPR,         QL_DIPPRMASSDENSITY) \
  SUB(MUCOOLJACKETDIPPR,          QL_DIPPRVISCOSITY) \
  SUB(MUWALLCOOLJACKETDIPPR,      QL_DIPPRVISCOSITY) \
  SUB(KFHEATCOILSDIPPR,           QL_DIPPRCONDUCTIVITY) \
  SUB(CPHEATCOILSDIPPR,           QL_DIPPRHEATCAPACITY) \
  SUB(RHOHEATCOILSDIPPR,          QL_DIPPRMASSDENSITY) \
  SUB(MUHEATCOILSDIPPR,           QL_DIPPRVISCOSITY) \
  SUB(MUWALLHEATCOILSDIPPR,       QL_DIPPRVISCOSITY) \
  SUB(KFCOOLCOILSDIPPR,           QL_DIPPRCONDUCTIVITY) \
  SUB(CPCOOLCOILSDIPPR,           QL_DIPPRHEATCAPACITY) \
  SUB(RHOCOOLCOILSDIPPR,          QL_DIPPRMASSDENSITY) \
  SUB(MUCOOLCOILSDIPPR,           QL_DIPPRVISCOSITY) \
  SUB(MUWALLCOOLCOILSDIPPR,       QL_DIPPRVISCOSITY) \
  SUB(CPEXTHXCHEATDIPPR,          QL_DIPPRHEATCAPACITY) \
  SUB(UCOOLJACKETSTCALC,          QL_SIEDERTATEHTC) \
  SUB(UHEATJACKETSTCALC,          QL_SIEDERTATEHTC) \
  SUB(UCOOLCOILSSTCALC,           QL_SIEDERTATEHTC) \
  SUB(UHEATCOILSSTCALC,           QL_SIEDERTATEHTC) \
  SUB(UPROCESSSTCALCHEATJACKET,   QL_SIEDERTATEHTC) \
  SUB(UPROCESSSTCALCCOOLJACKET,   QL_SIEDERTATEHTC) \
  SUB(UPROCESSSTCALCHEATCOILS,    QL_SIEDERTATEHTC) \
  SUB(UPROCESSSTCALCCOOLCOILS,    QL_SIEDERTATEHTC) \
  SUB(CPEXTHXCCOOLDIPPR,          QL_DIPPRHEATCAPACITY)
// clang-format on

class QL_POTHEATTRANSFERZW : public QL_Generated<QL_POTHEATTRANSFERZW, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_POTHEATTRANSFERZW)
  static const char* IdentityText() { return "Model POTHEATTRANSFERZW\tV12"; }

#define QL_POTHEATTRANSFERZW_DECLARE(NAME, CLASS, FULL, DESC) CLASS NAME{FULL};
#define QL_POTHEATTRANSFERZW_DECLARE_SUBMODEL(NAME, CLASS) \
  QL_ARRAY_I<CLASS, CLASS> NAME;                          \
  QL_INTEGERSET QL_##NAME##_SET1;
  QL_POTHEATTRANSFERZW_MEMBERS(QL_POTHEATTRANSFERZW_DECLARE, QL_POTHEATTRANSFERZW_DECLARE_SUBMODEL)
#undef QL_POTHEATTRANSFERZW_DECLARE
#undef QL_POTHEATTRANSFERZW_DECLARE_SUBMODEL

  void PropertyList(QL_Registrar& r);
  void Dims();
  void GlobalAssignments(QL_Assigner& s);
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
  void SubmodelAssignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);

  // The six services, in the order of the property list.
  enum Service { HeatJacket, CoolJacket, HeatCoils, CoolCoils, HeatExthx, CoolExthx };
  // Whether an optional submodel exists: the condition its index set is filled
  // by and every statement or equation that reaches into it is guarded by.
  bool Present(const QL_BASE_I& array);

 private:
  // The options of one service; the exchanger has no coefficient or film
  // option, the cooling services no steam options.
  struct Options {
    QL_LOGICALPARAMETER& on;
    QL_HEATOPTPARAM_POTHEATTRANSFERZW& option;
    QL_UOPTPARAM_POTHEATTRANSFERZW* coefficient;
    QL_MEDIUMPROPOPTPARAM_POTHEATTRANSFERZW& medium;
    QL_FILMHTCOPTPARAM_POTHEATTRANSFERZW* film;
    QL_STEAMHEATLIMITPARAM_POTHEATTRANSFERZW* steamLimit;
    QL_STEAMSPECPARAM_POTHEATTRANSFERZW* steamSpec;
    QL_THERMALFLUIDPROPSTRUCT& fluid;
  };
  Options Of(Service s);

  // What an optional submodel computes, which decides its condition.
  enum class Need {
    LatentHeat,             // steam heating limited by the latent heat
    SteamFromPressure,      // steam heating specified by the pressure
    SteamFromTemperature,   // steam heating specified by the temperature
    Film,                   // medium properties for the film coefficient
    HeatCapacity,           // the medium's heat capacity (LMTD or film)
    ExchangerHeatCapacity,  // the exchanger medium's heat capacity (LMTD)
    ServiceSide,            // the medium-side film coefficient
    ProcessSide,            // the pot-side film coefficient
  };
  struct Submodel {
    QL_BASE_I& array;
    QL_INTEGERSET& set;
    Need need;
    Service service;
  };
  // The 39 optional submodels in the order of their index sets.
  std::vector<Submodel> Submodels();
  bool Holds(Need need, Service s);

  // The media blocks: under the block's condition the DIPPR models get the
  // device's thermal-fluid data (copy runs, each from its first statement on)
  // and the property variables they compute are freed; otherwise those
  // variables are fixed at what the user gives.
  enum class Property { Conductivity, Density, HeatCapacity, Viscosity };
  struct CopyRun {
    QL_BASE_I& array;
    Property property;
    int k;
  };
  struct MediumBlock {
    Need need;
    Service service;
    std::vector<CopyRun> runs;
    std::vector<QL_REALVARIABLE*> variables;
    int freeK;
    int fixedK;
  };
  std::vector<MediumBlock> MediumBlocks();

  // The statement blocks of Assignments, in statement order.
  void ModelDefaults(QL_Assigner& s);
  void AgitatorConditions(QL_Assigner& s);
  void DeviceDefaults(QL_Assigner& s);
  void StartAndConfiguration(QL_Assigner& s);
  void ActivityAndCoefficientOption(QL_Assigner& s);
  void AgitatorCorrelation(QL_Assigner& s);
  void MediumSpecifications(QL_Assigner& s);
  void Heights(QL_Assigner& s);
  void SteamAndBoilupSpecifications(QL_Assigner& s);
  void LmtdStarts(QL_Assigner& s);

  // Option texts compare without regard to case; a service without the option never matches.
  static bool Is(const QL_STRINGPARAMETER& p, const char* text) { return RQValue::CompareCI(p.fv(), text) == 0; }
  static bool Is(const QL_STRINGPARAMETER* p, const char* text) { return p && Is(*p, text); }
  bool EquationsActive() { return EQUATIONSACTIVE.fv(); }
  bool Detailed();

  // Equation section --------------------------------------------------------------
  //
  // The links into the optional submodels come first, each in a group of its
  // own; then, while the equations are active and the pot detailed, the block
  // of duties, coefficients, pot-liquid properties, the anchor and the copies.

  using SiederTate = QL_ARRAY_I<QL_SIEDERTATEHTC, QL_SIEDERTATEHTC>;
  using LatentHeat = QL_ARRAY_I<QL_STEAMLATENTHEAT, QL_STEAMLATENTHEAT>;
  using Conductivity = QL_ARRAY_I<QL_DIPPRCONDUCTIVITY, QL_DIPPRCONDUCTIVITY>;
  using HeatCapacity = QL_ARRAY_I<QL_DIPPRHEATCAPACITY, QL_DIPPRHEATCAPACITY>;
  using Density = QL_ARRAY_I<QL_DIPPRMASSDENSITY, QL_DIPPRMASSDENSITY>;
  using Viscosity = QL_ARRAY_I<QL_DIPPRVISCOSITY, QL_DIPPRVISCOSITY>;

  // One service of the jacket or the coils: its duty, its medium, its film,
  // wall and overall coefficients and the submodels that serve them.
  struct Side {
    Service service;
    QL_VarParam &q, &duty, &qrt, &tmed, &tmedin, &tmedout, &fmmed, &cpmed, &lmtd, &tdiff, &htc, &u;
    QL_VarParam &hfilm, &hfilmfix, &hfilmst, &hfilmpot, &hfilmpotst, &wallres, &twall, &twallprocess,
        &viscpotwall;
    QL_VarParam &kmed, &rhommed, &viscmed, &viscmedwall, &f, &dnuss, &dhyd, &are, &bpr, &muc;
    SiederTate &serviceSide, &processSide;
    Conductivity& kf;
    HeatCapacity& cp;
    Density& rho;
    Viscosity &mu, &muwall;
    int specTag, rampTag, lmtdTag;
  };
  Side SideOf(Service s);

  // Steam heating of one device: the limit, the duty it gives and the transfer duty.
  struct Steam {
    QL_STRINGPARAMETER& limit;
    QL_VarParam &q1, &q2, &maxduty, &fmsteam, &tsteam;
    LatentHeat& latent;
  };

  // The jacket or the coils as a whole, and where their entries stand.
  struct Device {
    bool jacket;
    Service heat, cool;
    QL_VarParam &total, &activeArea, &htmode, &boilupZero, &fmboilup, &fboilup;
    Steam steam;
    int heatEntry, coolEntry, totalEntry;
    const char *ifMass, *ifMole;
  };

  // The blocks, in build order.
  void Links(EquationBuilder& b);
  void WallViscosityDefaults(EquationBuilder& b);
  void SteamCopies(EquationBuilder& b);
  void DeviceDuties(EquationBuilder& b, const Device& d);
  void JacketArea(EquationBuilder& b);
  void ExchangerHeating(EquationBuilder& b);
  void ExchangerCoolingAndTotals(EquationBuilder& b);
  void Coefficients(EquationBuilder& b, Service s);
  void PotLiquid(EquationBuilder& b);
  void Anchor(EquationBuilder& b);
  void RecordedCopies(EquationBuilder& b);

  // A log-mean temperature difference duty.
  struct Lmtd {
    int tag;
    QL_VarParam &q, &tmedin, &tmedout, &fmmed, &cpmed, &lmtd, &tdiff;
    QL_VarParam& processOut;  // the pot temperature, or the exchanger's process outlet
    bool floored;             // the exchanger floors the medium flow at EPS
  };

  // Equation pieces several services share.
  void Totals(EquationBuilder& b, int entry, QL_VarParam& total, bool heating, bool cooling, QL_VarParam& heat,
              QL_VarParam& cool, QL_VarParam& mode);
  void ExchangerLmtd(EquationBuilder& b, int entry, const Lmtd& l, QL_VarParam& u, int outTag, int inTag,
                     QL_VarParam& hout, QL_VarParam& hin);
  void SpecifiedDuty(EquationBuilder& b, int entry, int specTag, int rampTag, QL_VarParam& duty, QL_VarParam& qrt,
                     QL_VarParam& q);
  void Boilup(EquationBuilder& b, const char* ifName, int entry, QL_VarParam& spec, QL_VarParam& zeroed,
              QL_VarParam& rate, const std::function<Ex()>& limited);
  void MediumTemperatureDuty(EquationBuilder& b, int entry, QL_VarParam& q, Ex coefficientArea, QL_VarParam& tmed,
                             QL_VarParam& tdiff, bool floored);
  void SteamDuty(EquationBuilder& b, int entry, const Steam& s, QL_VarParam& q, QL_VarParam& tdiff,
                 const std::function<Ex()>& coefficientArea, QL_VarParam* htc, QL_VarParam* u);
  void LmtdDuty(EquationBuilder& b, int entry, const Lmtd& l, const std::function<Ex()>& coefficientArea,
                const std::function<void()>& processSide);
  // A property procedure of the pot liquid at (temperature, P, X).
  template <class P>
  void LiquidProperty(EquationBuilder& b, int entry, int tag, int mode, QL_VarParam* temperature, QL_VarParam& out);

  static const char* Eqn(int n);
  static const char* If(int n);
};

// The pot liquid's composition X over the model's components; the temperature
// and P come first unless the property needs none.
template <class Proc>
inline void QL_POTHEATTRANSFERZW::LiquidProperty(EquationBuilder& b, int entry, int tag, int mode, QL_VarParam* temperature,
                                          QL_VarParam& out) {
  QL_STRINGSET& comps = *ComponentList;
  b.Procedure<Proc>(
      Eqn(entry), 294, tag, 0, mode,
      [&](QL_ProcArgs& a) {
        if (temperature) a.Var(*temperature).Var(*P);
        a.Array(comps, [&](const char* i) -> QL_VarParam& { return (*X).Find(i); }).Var(out);
      },
      &ComponentList);
}
