// The shared string parameter types: the options of the models. Each one gives
// a default text and the set of valid texts, written as a literal in which
// every element is followed by a double quote (elements in ascending order
// without regard to case). Option values are compared with the elements
// without regard to case. The cells are explained in defaults.h.
#pragma once

#include "defaults.h"

// clang-format off
#define QL_STRING_PARAMETER_TYPE_TABLE(X) \
  /* Type                          Default                            Valid set */ \
  /* General switches */ \
  X(QL_ONOFF,                      Text<"Off">,                       Literal<R"(Off"On")">) \
  X(QL_YESNO,                      Text<"Yes">,                       Literal<R"(No"Yes")">) \
  /* Physical properties, phases, compositions and stream bases */ \
  X(QL_COMPONENTBASISPARAM,        Text<"Mass Fraction">,             Literal<R"(Mass concentration"Mass fraction"Mole concentration"Mole fraction")">) \
  X(QL_COMPONENTS,                 HostDefault,                       NoText) \
  X(QL_EFFICTYPE,                  Text<"Vaporization">,              Literal<R"(Murphree"Vaporization")">) \
  X(QL_FLASHMODE,                  Text<"Equation">,                  Literal<R"(Equation"Procedure"ProcedurePH"ProcedurePV"ProcedureTV"SmoothEquation")">) \
  X(QL_FLOWBASISVAL,               Text<"Mass">,                      Literal<R"(Mass"Mole")">) \
  X(QL_FLOWBASISVALWITHVOL,        Text<"Mass">,                      Literal<R"(Mass"Mole"Volume")">) \
  X(QL_HUNITSPARAM,                Text<"bar">,                       Literal<R"(atm"atm.l/mol"bar"bar.l/mol")">) \
  X(QL_KLLSPECPARAM,               Text<"Property method, rigorous">, Literal<R"(KLL correlation"Property method"Property method, rigorous")">) \
  X(QL_LIQIDMETHODPARAM,           Text<"Density">,                   Literal<R"(Density"Key components")">) \
  X(QL_PHASETYPE,                  Text<"Liquid-Only">,               Literal<R"(Liquid-Only"Solid-Liquid"Vapor-Liquid"Vapor-Liquid-Liquid"Vapor-Liquid-Solid"Vapor-Only")">) \
  X(QL_PRIMARYPHASETYPE,           Text<"Liquid">,                    Literal<R"(Liquid"Solid"Vapor")">) \
  X(QL_PROPERTYMODE,               Text<"Rigorous">,                  Literal<R"(Local"Rigorous")">) \
  X(QL_PROPMODETYPE,               Text<"Rigorous">,                  Literal<R"(Rigorous"Simple")">) \
  X(QL_PROPOPTIONPARAM,            Text<"Simple">,                    Literal<R"(Rigorous"Simple")">) \
  X(QL_SOLIDBASISPARAM,            Text<"Molality">,                  Literal<R"(Mass concentration"Mass fraction"Molality"Mole concentration"Mole fraction")">) \
  X(QL_STREAMPHASETYPE,            Text<"Liquid">,                    Literal<R"(Liquid"Liquid1"Liquid2"Solid"Solid-Liquid"Vapor")">) \
  X(QL_VALIDFWPHASETYPE,           Text<"Vapor-Liquid">,              Literal<R"(Liquid-FreeWater"Liquid-Only"Solid-Only"Vapor-Liquid"Vapor-Liquid-FreeWater"Vapor-Liquid-Liquid"Vapor-Only")">) \
  /* Reactions */ \
  X(QL_CATVOLSPECPARAM,            Text<"Volume">,                    Literal<R"(Density"Volume")">) \
  X(QL_CBASISDEF,                  Text<"Molarity">,                  Literal<R"(Activity"Fugacity"Mass concentration"Mass fraction"Molal gamma"Molality"Molarity"Mole fraction"Mole gamma"Partial pressure")">) \
  X(QL_DISTTYPES,                  Text<"MWD">,                       Literal<R"(CLD"MWD")">) \
  X(QL_KMETHODDEF,                 Text<"Standard">,                  Literal<R"(Reference"Standard")">) \
  X(QL_POLKINETICSMETHOD,          Text<"Procedure">,                 Literal<R"(Equation"Procedure")">) \
  X(QL_POWMETHODDEF,               Text<"Standard">,                  Literal<R"(Procedure"Standard")">) \
  X(QL_PRESUNITDEF,                Text<"N/sqm">,                     Literal<R"(atm"atmg"bar"barg"in-water"kg/sqcm"kg/sqcmg"kPa"lbf/sqft"mbar"mm-water"mmHg"N/sqm"psi"psig"torr")">) \
  X(QL_RATEUNITCATWTDEF,           Text<"kmol/kg-s">,                 Literal<R"(kmol/kg-hr"kmol/kg-s"lbmol/lb-hr"mol/gm-s")">) \
  X(QL_RATEUNITVOLDEF,             Text<"kmol/cum-s">,                Literal<R"(kmol/cum-hr"kmol/cum-s"lbmol/cuft-hr"mol/cc-s")">) \
  X(QL_RBASISDEF,                  Text<"Reac-Vol">,                  Literal<R"(Cat-Wt"Reac-Vol")">) \
  X(QL_RXNPHASEDEF,                Text<"Vapor">,                     Literal<R"(Liquid"Liquid1"Liquid2"Vapor")">) \
  X(QL_RXNSTATUSDEF,               Text<"On">,                        Literal<R"(Off"On")">) \
  X(QL_ZOXRXNPHASE,                Text<"Vapor">,                     Literal<R"(Liquid"Vapor")">) \
  X(QL_ZOXRXNSTATUS,               Text<"On">,                        Literal<R"(Off"On")">) \
  /* Column internals, vessels, heat transfer and unit options */ \
  X(QL_CAPSPECTYPES,               Text<"None">,                      Literal<R"(None"Number of caps"Number of caps and number of rows"Number of rows")">) \
  X(QL_COMPBASISPARAM,             Text<"Mole-frac">,                 Literal<R"(Mass-frac"Mass-holdup"Mole-frac"Mole-holdup")">) \
  X(QL_GEOMETRYSPECPARAM,          Text<"LD">,                        Literal<R"(DV"LD"LV")">) \
  X(QL_HEADTYPEPARAM,              Text<"Elliptical">,                Literal<R"(Conical"Elliptical"Flat"Hemispherical"Torispherical")">) \
  X(QL_HPOPTIONPARAM,              Text<"Section packed height">,     Literal<R"(HETP"Section packed height")">) \
  X(QL_INTERNALSTYPE,              Text<"Tray">,                      Literal<R"(Packing"Tray"Vendor Packing"Vendor Tray")">) \
  X(QL_LMTDFLOWDIRTYPE,            Text<"Countercurrent">,            Literal<R"(Cocurrent"Countercurrent")">) \
  X(QL_MODELDETAILPARAM,           Text<"Detailed">,                  Literal<R"(Detailed"Shortcut")">) \
  X(QL_ORIENTATIONPARAM,           Text<"Vertical">,                  Literal<R"(Horizontal"Vertical")">) \
  X(QL_PACKFLOODINGCALCMETHOD,     Text<"Eckert">,                    Literal<R"(Eckert"Kister-Gill")">) \
  X(QL_PRODUCTMODEPARAM,           Text<"TEW">,                       Literal<R"(TEW"YEM")">) \
  X(QL_RECEIVERTYPEPARAM,          Text<"Distillate">,                Literal<R"(Distillate"Side draw")">) \
  X(QL_RECVSTREAMPARAM,            Text<"">,                          NoText) \
  X(QL_REFLUXDRUMHEADTYPEPARAM,    Text<"Elliptical">,                Literal<R"(Elliptical"Flat"Hemispherical")">) \
  X(QL_RESULTSBASISPARAM,          Text<"Mole">,                      Literal<R"(Mass"Mole")">) \
  X(QL_THERMALSPECPARAM,           Text<"">,                          Literal<R"(")">) \
  X(QL_TRAYFLOODINGCALCMETHOD,     Text<"Fair">,                      Literal<R"(Fair"Kister-Haas")">) \
  /* Column top model and run control */ \
  X(QL_CHARGECONVPARAM,            Text<"On-Stage">,                  Literal<R"(Above-Stage"On-Stage")">) \
  X(QL_CHARGETYPEPARAM,            Text<"Fresh feed">,                Literal<R"(Distillate receiver recycle"Fresh feed"Side draw receiver recycle")">) \
  X(QL_CHARGEVALIDPHASESPARAM,     Text<"Liquid-Only">,               Literal<R"(Liquid-Only"Vapor-Liquid"Vapor-Liquid-FreeWater"Vapor-Liquid-Liquid"Vapor-Only")">) \
  X(QL_CONFIGPARAM,                Text<"Batch distillation column">, Literal<R"(Batch distillation column"Pot"Pot + overhead condenser")">) \
  X(QL_EFFMETHODPARAM,             Text<"Ideal">,                     Literal<R"(Component"Ideal"Stage")">) \
  X(QL_EFFTYPEPARAM,               Text<"Murphree">,                  Literal<R"(Murphree"Vaporization")">) \
  X(QL_FINALCONDPARAM,             Text<"Leave in place">,            Literal<R"(Dump to Distillate Receiver"Leave in place"Leave in place & recycle")">) \
  X(QL_FIXEDPHOLDUPFLOWMETHPARAM,  Text<"Energy-balance">,            Literal<R"(Energy-balance"High-gain-controller")">) \
  X(QL_HOLDUPBASISPARAM,           Text<"Mole">,                      Literal<R"(Mass"Mole"Volume")">) \
  X(QL_INERTPARAM,                 HostDefault,                       NoText) \
  X(QL_INITIALCHARGESPECPARAM,     Text<"Total charge">,              Literal<R"(Charge time"Total charge")">) \
  X(QL_INITIALCHARGETYPEPARAM,     Text<"Total initial charge">,      Literal<R"(Total fresh charge"Total initial charge")">) \
  X(QL_INITIALCONDPARAM,           Text<"Total reflux">,              Literal<R"(Empty"Initial charge"Total reflux")">) \
  X(QL_INITMODEPARAM,              Text<"Normal">,                    Literal<R"(CalcInitMc"Flash"Normal"Props"TotalReflux"TotalRefluxCopy"TotalRefluxFull"TotalRefluxStart")">) \
  X(QL_INTERNALSPARAM,             Text<"Tray">,                      Literal<R"(Packing"Tray")">) \
  X(QL_MULTBATCHENDCONDITIONPARAM, Text<"Fixed number of batches">,   Literal<R"(Fixed number of batches"Mass holdup changes"Molar holdup changes")">) \
  X(QL_OPSTEPRESULTSPARAM,         Text<"">,                          NoText) \
  X(QL_PACKINGHOLDUPFORMPARAM,     Text<"Cubic root">,                Literal<R"(Cubic"Cubic root")">) \
  X(QL_PDROPSPECPARAM,             Text<"Column pressure drop">,      Literal<R"(Column pressure drop"Pot pressure"Stage pressure drop")">) \
  X(QL_PRESHOLDPARAM,              Text<"Fixed">,                     Literal<R"(Calculated"Fixed"Fixed with flooding calcs")">) \
  X(QL_PROPERTYMODEPARAM,          Text<"Mixed">,                     Literal<R"(Local"Mixed"Rigorous")">) \
  X(QL_REACTIONMODEPARAM,          Text<"Pot only">,                  Literal<R"(All stages"Pot only")">) \
  X(QL_REPORTFORMATPARAM,          Text<"RTF">,                       Literal<R"(CSV"HTML"RTF"TXT")">) \
  X(QL_RESULTSVIEWPARAM,           Text<"Current">,                   Literal<R"(Current"Operating step")">) \
  X(QL_RUNMODEPARAM,               Text<"Simulation">,                Literal<R"(Fitting"Optimization"Simulation")">) \
  X(QL_SIMOPTPARAM,                Text<"Operating steps">,           Literal<R"(Experiment"Operating steps")">) \
  X(QL_STRINGVALIDPARAM,           Text<"">,                          Literal<R"(")">) \
  X(QL_VALIDPHASESPARAM,           Text<"Vapor-Liquid">,              Literal<R"(Liquid-Only"Solid-Liquid"Vapor-Liquid"Vapor-Liquid-FreeWater"Vapor-Liquid-FreeWaterCondenser"Vapor-Liquid-Liquid"Vapor-Liquid-LiquidCondenser"Vapor-Liquid-Solid")">) \
  /* Operating-step triggers, solver options, measurements and estimation */ \
  X(QL_BASEPARAM,                  Text<"">,                          Literal<R"(")">) \
  X(QL_COMPONENTIDPARAM,           HostDefault,                       NoText) \
  X(QL_ESTIMATEDVARSPECPARAM,      Text<"Estimate">,                  Literal<R"(Estimate"Fix"Ratio")">) \
  X(QL_ESTMETHPARAM,               Text<"NL2SOL">,                    Literal<R"(HYPSQP"Nelder-Mead"NL2SOL"VF13")">) \
  X(QL_ESTPRINTLEVELPARAM,         Text<"Medium">,                    Literal<R"(High"Low"Medium"None"Very High")">) \
  X(QL_FITTINGOPTIONPARAM,         Text<"Rate constants">,            Literal<R"(Arrhenius constants"Custom"Heats of reaction"Rate constants"Reaction orders and K")">) \
  X(QL_HYPPRINTLEVELPARAM,         Text<"Errors only">,               Literal<R"(Errors Only"Normal")">) \
  X(QL_INTMETHPARAM,               Text<"Implicit Euler">,            Literal<R"-(Explicit Euler"Gear"Implicit Euler"Runge-Kutta(4th order)")-">) \
  X(QL_MEASTYPE,                   Text<"">,                          Literal<R"("Duty"Mass concentration"Mass flow"Mass fraction"Mass holdup"Molar concentration"Molar holdup"Mole flow"Mole fraction"Pressure"Temperature"Volume flow")">) \
  X(QL_PRINTLEVELPARAM,            Text<"Medium">,                    Literal<R"(High"Low"Maximum"Medium"None"Very High")">) \
  X(QL_REACTIONMODELPARAM,         Text<"">,                          Literal<R"(")">) \
  X(QL_STREAMIDPARAM,              HostDefault,                       NoText) \
  X(QL_TRIGGERCOMPPARAM,           HostDefault,                       NoText) \
  X(QL_TRIGGERCONDPARAM,           Text<"Approach from Below">,       Literal<R"(Approach from Above"Approach from Below")">) \
  X(QL_TRIGGERLOCPARAM,            Text<"Condenser">,                 Literal<R"(2nd condenser"Coils"Condenser"Distillate receiver"External exchanger"Jacket"Pot"Reflux drum"Side draw receiver"Stage")">) \
  X(QL_TRIGGERPARAM,               Text<"Temperature">,               Literal<R"(Inlet mass fraction"Inlet mole fraction"Inlet temperature"Liquid mass fraction"Liquid mass holdup"Liquid molar holdup"Liquid mole fraction"Liquid volume"Overall mass fraction"Overall mole fraction"Pressure"Solid mass holdup"Solid molar holdup"Stage efficiency"Temperature"Total mass holdup"Total molar holdup")">) \
  X(QL_TRIGGERSDRECPARAM,          HostDefault,                       NoText) \
  X(QL_UNITSPARAM,                 Text<"">,                          Literal<R"(")">) \
  /* Model-local types of the heating and cooling media */ \
  X(QL_BASISTYPE_STEAMLATENTHEAT,  Text<"Pressure">,                  Literal<R"(Pressure"Temperature")">) \
  X(QL_SIDECALCULATEDPARAM_SIEDERTATEHTC, Text<"Process">,            Literal<R"(Process"Service")">)
// clang-format on

QL_STRING_PARAMETER_TYPE_TABLE(QL_STRING_PARAMETER_TYPE)
