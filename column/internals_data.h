// The tray, packing and rating data of a stage that its internals model reads
// by name. The internals model holds an external reference of each (its table
// below, in its registration order, with the classes it reads them as); the
// stage holds the properties (the stage table, in the stage's registration
// order, with the stage's classes and descriptions).
#pragma once

#include <type_traits>

#include "../frame/frame.h"
#include "../types/parameter_types.h"
#include "../types/string_parameter_types.h"
#include "../types/variable_types.h"

using QL_IntParamArray = QL_ARRAY_I<QL_INTEGERPARAMETER, QL_INTEGERPARAMETER>;
using QL_LengthArray = QL_ARRAY_I<QL_LENGTH, QL_LENGTH>;

// clang-format off
#define QL_INTERNALS_DATA_TABLE(X) \
  X(AERAFAC, QL_REALPARAMETER) \
  X(C0, QL_REALPARAMETER) \
  X(C1, QL_REALPARAMETER) \
  X(C2, QL_REALPARAMETER) \
  X(C2_LEVA, QL_REALVARIABLE) \
  X(C3, QL_REALPARAMETER) \
  X(C3_LEVA, QL_REALVARIABLE) \
  X(CAPDIA, QL_INTEGERPARAMETER) \
  X(CAPFAC, QL_CAPACITYFACTORKVSR) \
  X(CAPSPACE, QL_LENGTH) \
  X(CAPSPEC, QL_STRINGPARAMETER) \
  X(CAPSPECI, QL_INTEGERPARAMETER) \
  X(CD, QL_REALPARAMETER) \
  X(D, QL_LENGTH) \
  X(DCEAREAPCT, QL_REALPARAMETER) \
  X(DECKTHCK, QL_INTEGERPARAMETER) \
  X(FLDCLCMTH, QL_INTEGERPARAMETER) \
  X(FLOOD_CALC, QL_YESNO) \
  X(FOAMFAC, QL_REALPARAMETER) \
  X(HETP, QL_LENGTH) \
  X(HETPC, QL_LENGTH) \
  X(HLACTAR, QL_REALPARAMETER) \
  X(HLDIA, QL_LENGTH) \
  X(HLPTCH, QL_LENGTH) \
  X(HP, QL_LENGTH) \
  X(HT, QL_LENGTH) \
  X(HW, QL_LENGTH) \
  X(INITMODE, QL_STRINGPARAMETER) \
  X(INTTYPE, QL_STRINGPARAMETER) \
  X(LWD, QL_REALPARAMETER) \
  X(NUMCAPS, QL_IntParamArray) \
  X(NUMROWS, QL_IntParamArray) \
  X(OSECEFF, QL_REALPARAMETER) \
  X(OVERFAC, QL_REALPARAMETER) \
  X(PACK_FLOOD_CALC_METH, QL_STRINGPARAMETER) \
  X(PACKDIM, QL_INTEGERPARAMETER) \
  X(PACKFAC, QL_PACKINGFACTORKVSR) \
  X(PACKINGFAC, QL_PACKINGFACTOR) \
  X(PACKINGHOLDUPFORM, QL_STRINGPARAMETER) \
  X(PACKMTRL, QL_INTEGERPARAMETER) \
  X(PACKSHTTHK, QL_LENGTHKVSR) \
  X(PACKSIZE, QL_LENGTH) \
  X(PACKSPSURF, QL_SPEC_SURFACE_VOLKVSR) \
  X(PACKTYPE, QL_INTEGERPARAMETER) \
  X(PACKVNDR, QL_INTEGERPARAMETER) \
  X(PANELHW, QL_LengthArray) \
  X(PASSES, QL_INTEGERPARAMETER) \
  X(PCTACTIVE, QL_PERCENTPARAM) \
  X(PCTHOLE, QL_PERCENTPARAM) \
  X(PDROPMETH, QL_INTEGERPARAMETER) \
  X(PRESSUREHOLDUPS, QL_STRINGPARAMETER) \
  X(SKRTHGHT, QL_INTEGERPARAMETER) \
  X(SPSURF, QL_SPEC_SURFACE_VOL) \
  X(TDCCLR, QL_LengthArray) \
  X(TDCSH, QL_LengthArray) \
  X(TDCWB, QL_LengthArray) \
  X(TDCWT, QL_LengthArray) \
  X(TRAY_FLOOD_CALC_METH, QL_STRINGPARAMETER) \
  X(TRAYEDGE, QL_INTEGERPARAMETER) \
  X(TRAYOFFCD, QL_LENGTH) \
  X(TRAYRT, QL_TIME_) \
  X(TRAYTYPE, QL_INTEGERPARAMETER) \
  X(VALIDPHASES, QL_STRINGPARAMETER) \
  X(VALVEACT, QL_LOGICALPARAMETER) \
  X(VALVEPAN, QL_LOGICALPARAMETER) \
  X(VLVLIFT, QL_INTEGERPARAMETER) \
  X(VLVMAT, QL_INTEGERPARAMETER) \
  X(VLVSAREA, QL_REALPARAMETER) \
  X(VLVSPANEL, QL_IntParamArray) \
  X(VLVTHCK, QL_INTEGERPARAMETER) \
  X(VLVTYPE, QL_INTEGERPARAMETER) \
  X(VOIDAGE, QL_REALPARAMETER) \
  X(VOIDFRAC, QL_REALPARAMETER) \
  X(VOIDFRACACT, QL_REALPARAMETER)
// clang-format on

// The stage's internals data in its registration order: plain(NAME, CLASS,
// DESC) for a property, indexed(NAME, CLASS, DESC) for an array over its
// generated index set QL_<NAME>_SET1, which is registered just before it.
// clang-format off
#define QL_STAGE_INTERNALS_DATA(plain, indexed) \
  plain(KVSR_RMISS, QL_REALPARAMETER, "KVSR ignore real value") \
  plain(INTTYPE, QL_INTERNALSTYPE, "Type of internals used in section") \
  plain(D, QL_LENGTH, "Diameter of column section") \
  plain(FLOOD_CALC, QL_YESNO, "Perform flooding calculations for simple trays/packing") \
  plain(PACK_FLOOD_CALC_METH, QL_PACKFLOODINGCALCMETHOD, "Flooding calculation method for packed stages") \
  plain(TRAY_FLOOD_CALC_METH, QL_TRAYFLOODINGCALCMETHOD, "Flooding calculation method for simple trays") \
  plain(HT, QL_LENGTH, "Spacing between trays") \
  plain(HW, QL_LENGTH, "Height of weir") \
  plain(LWD, QL_REALPARAMETER, "Ratio of weir length to column diameter") \
  plain(PCTACTIVE, QL_PERCENTPARAM, "The active area as a % of the column cross sectional area") \
  plain(PCTHOLE, QL_PERCENTPARAM, "Hole area as a % of the active area") \
  plain(CD, QL_REALPARAMETER, "Discharge coefficient") \
  plain(HLDIA, QL_LENGTH, "Sieve hole diameter") \
  plain(DCEAREAPCT, QL_PERCENTPARAM, "Downcomer escape area as a percentage of the cross sectional area of the column section") \
  plain(FOAMFAC, QL_REALPARAMETER, "System foaming factor") \
  plain(OVERFAC, QL_REALPARAMETER, "Over-design factor, a multiplier for column loadings to reflect expected maximum or minimum loadings") \
  plain(TRAYTYPE, QL_INTEGERPARAMETER, "Vendor tray type") \
  plain(PASSES, QL_INTEGERPARAMETER, "Number of passes on each tray") \
  plain(DECKTHCK, QL_INTEGERPARAMETER, "Tray deck thickness") \
  plain(AERAFAC, QL_REALPARAMETER, "Aeration factor multiplier. Multiplicative factor to vary predicted aeration factor to allow matching of measured tray pressure drop.") \
  plain(OSECEFF, QL_REALPARAMETER, "Overall efficiency. Defined as (Number of stages specified on the Setup form - 2)/Actual number of trays") \
  plain(FLDCLCMTH, QL_INTEGERPARAMETER, "Flooding calculation method") \
  plain(TRAYEDGE, QL_INTEGERPARAMETER, "Side downcomer edge type") \
  plain(TRAYOFFCD, QL_LENGTH, "Distance between column wall and off-center downcomer") \
  plain(TRAYRT, QL_TIME_, "Downcomer residence time") \
  indexed(PANELHW, QL_LengthArray, "Outlet weir height for panel") \
  indexed(TDCCLR, QL_LengthArray, "Downcomer clearance") \
  indexed(TDCWT, QL_LengthArray, "Downcomer width at top") \
  indexed(TDCWB, QL_LengthArray, "Downcomer width at bottom") \
  indexed(TDCSH, QL_LengthArray, "Downcomer straight height") \
  plain(VALVEACT, QL_LOGICALPARAMETER, "Specify valves per active area") \
  plain(VALVEPAN, QL_LOGICALPARAMETER, "Specify valves per panel") \
  plain(VLVSAREA, QL_VALVESAREAPARAM, "Valves per unit area") \
  indexed(VLVSPANEL, QL_IntParamArray, "Valves per panel") \
  plain(VLVTYPE, QL_INTEGERPARAMETER, "Valve type") \
  plain(VLVTHCK, QL_INTEGERPARAMETER, "Valve thickness") \
  plain(VLVMAT, QL_INTEGERPARAMETER, "Valve material") \
  plain(VLVLIFT, QL_INTEGERPARAMETER, "Valve lift") \
  plain(HLPTCH, QL_LENGTH, "Sieve hole pitch") \
  plain(HLACTAR, QL_REALPARAMETER, "Sieve hole area as a fraction of the active area") \
  plain(CAPDIA, QL_INTEGERPARAMETER, "Cap diameter") \
  plain(SKRTHGHT, QL_INTEGERPARAMETER, "Skirt height") \
  plain(CAPSPACE, QL_LENGTH, "Cap spacing measured between the outer diameter of adjacent caps") \
  plain(CAPSPEC, QL_CAPSPECTYPES, "Cap specification type") \
  plain(CAPSPECI, QL_INTEGERPARAMETER, nullptr) \
  indexed(NUMCAPS, QL_IntParamArray, "Number of caps per panel") \
  indexed(NUMROWS, QL_IntParamArray, "Number of rows per panel") \
  plain(HPOPTION, QL_HPOPTIONPARAM, nullptr) \
  plain(HETP, QL_LENGTH, "Height equivalent to a theoretical plate") \
  plain(HETPC, QL_LENGTH, "HETP used for vendor packing calculations. Calculated from section packing height or user-specified HETP ") \
  plain(VOIDAGE, QL_REALPARAMETER, "Packing voidage fraction") \
  plain(SPSURF, QL_SPEC_SURFACE_VOL, "Packing specific surface") \
  plain(PACKINGFAC, QL_PACKINGFACTOR, "Packing factor") \
  plain(C0, QL_REALPARAMETER, "Orifice coefficient") \
  plain(PACKTYPE, QL_INTEGERPARAMETER, "Packing type. Used internally to determine the proper calculation procedure, and to retrieve packing factors for packing from the databank") \
  plain(PACKVNDR, QL_INTEGERPARAMETER, "Packing vendor. Used to retrieve packing characteristics from the databank and select a calculation method") \
  plain(PACKMTRL, QL_INTEGERPARAMETER, "Packing material. Used to retrieve packing characteristics from the databank") \
  plain(PACKDIM, QL_INTEGERPARAMETER, "Packing dimension. Used to retrieve packing characteristics from databank") \
  plain(PACKSIZE, QL_LENGTH, "Packing size") \
  plain(HP, QL_LENGTH, "Packed height of section") \
  plain(PACKFAC, QL_PACKINGFACTORKVSR, "Packing factor") \
  plain(PACKSHTTHK, QL_LENGTHKVSR, "Sheet thickness") \
  plain(CAPFAC, QL_CAPACITYFACTORKVSR, "Capacity factor at flooding. May be used to override internally calculated value") \
  plain(PDROPMETH, QL_INTEGERPARAMETER, "Pressure drop calculation method") \
  plain(VOIDFRAC, QL_REALPARAMETER, "Packing void fraction to compute liquid holdup and pressure drop for the Stichlmair method. Use to override databank value or to supply a missing value") \
  plain(VOIDFRACACT, QL_REALPARAMETER, "Databank value of packing void fraction to compute liquid holdup and pressure drop for the Stichlmair method. U") \
  plain(PACKSPSURF, QL_SPEC_SURFACE_VOLKVSR, "Packing surface area to compute liquid holdup and pressure drop for the Stichlmair method. Used to override databank value or to supply a missing value") \
  plain(C1, QL_REALPARAMETER, "1st Stichlmair constant to compute liquid holdup and pressure drop by Stichlmair method. Use to override databank value or to supply a missing value") \
  plain(C2, QL_REALPARAMETER, "2nd Stichlmair constant to compute liquid holdup and pressure drop by Stichlmair method. Use to override databank value or to supply a missing value") \
  plain(C3, QL_REALPARAMETER, "3rd Stichlmair constant to compute liquid holdup and pressure drop by Stichlmair method. Use to override databank value or to supply a missing value") \
  plain(C2_LEVA, QL_REALVARIABLE, "Leva pressure-drop coefficient C2") \
  plain(C3_LEVA, QL_REALVARIABLE, "Leva pressure-drop coefficient C3")
// clang-format on

// Declarations of the stage table's members: an array is declared before its set.
#define QL_STAGE_DATA_MEMBER(NAME, CLASS, DESC) QL_FullMember<CLASS> NAME;
#define QL_STAGE_DATA_ARRAY_MEMBER(NAME, CLASS, DESC) \
  CLASS NAME;                                         \
  QL_INTEGERSET QL_##NAME##_SET1;
// Registrations of the stage table's rows on the registrar r.
#define QL_STAGE_DATA_REGISTER(NAME, CLASS, DESC) r(NAME, #NAME, DESC);
#define QL_STAGE_DATA_ARRAY_REGISTER(NAME, CLASS, DESC) \
  r.IndexSet(QL_##NAME##_SET1, #NAME, 1);               \
  r(NAME, #NAME, DESC);
