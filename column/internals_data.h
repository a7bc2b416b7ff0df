// The tray, packing and rating data of a stage that its internals model reads
// by name. The internals model holds an external reference of each (its table
// below, in its registration order, with the classes it reads them as); the
// stage holds the properties (the stage table, in the stage's registration
// order, with the stage's classes and descriptions).
#pragma once

#include <type_traits>

#include "../frame/frame.h"
#include "../frame/table_helpers.h"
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

// The stage's internals data in its registration order, as member-table rows
// (frame/table_helpers.h): OWN for a property, INDEXED for an array over its
// generated index set QL_<NAME>_SET1, which is registered just before it.
// clang-format off
#define QL_STAGE_INTERNALS_DATA(ROW) \
  ROW(OWN, KVSR_RMISS, QL_REALPARAMETER, "KVSR ignore real value") \
  ROW(OWN, INTTYPE, QL_INTERNALSTYPE, "Type of internals used in section") \
  ROW(OWN, D, QL_LENGTH, "Diameter of column section") \
  ROW(OWN, FLOOD_CALC, QL_YESNO, "Perform flooding calculations for simple trays/packing") \
  ROW(OWN, PACK_FLOOD_CALC_METH, QL_PACKFLOODINGCALCMETHOD, "Flooding calculation method for packed stages") \
  ROW(OWN, TRAY_FLOOD_CALC_METH, QL_TRAYFLOODINGCALCMETHOD, "Flooding calculation method for simple trays") \
  ROW(OWN, HT, QL_LENGTH, "Spacing between trays") \
  ROW(OWN, HW, QL_LENGTH, "Height of weir") \
  ROW(OWN, LWD, QL_REALPARAMETER, "Ratio of weir length to column diameter") \
  ROW(OWN, PCTACTIVE, QL_PERCENTPARAM, "The active area as a % of the column cross sectional area") \
  ROW(OWN, PCTHOLE, QL_PERCENTPARAM, "Hole area as a % of the active area") \
  ROW(OWN, CD, QL_REALPARAMETER, "Discharge coefficient") \
  ROW(OWN, HLDIA, QL_LENGTH, "Sieve hole diameter") \
  ROW(OWN, DCEAREAPCT, QL_PERCENTPARAM, "Downcomer escape area as a percentage of the cross sectional area of the column section") \
  ROW(OWN, FOAMFAC, QL_REALPARAMETER, "System foaming factor") \
  ROW(OWN, OVERFAC, QL_REALPARAMETER, "Over-design factor, a multiplier for column loadings to reflect expected maximum or minimum loadings") \
  ROW(OWN, TRAYTYPE, QL_INTEGERPARAMETER, "Vendor tray type") \
  ROW(OWN, PASSES, QL_INTEGERPARAMETER, "Number of passes on each tray") \
  ROW(OWN, DECKTHCK, QL_INTEGERPARAMETER, "Tray deck thickness") \
  ROW(OWN, AERAFAC, QL_REALPARAMETER, "Aeration factor multiplier. Multiplicative factor to vary predicted aeration factor to allow matching of measured tray pressure drop.") \
  ROW(OWN, OSECEFF, QL_REALPARAMETER, "Overall efficiency. Defined as (Number of stages specified on the Setup form - 2)/Actual number of trays") \
  ROW(OWN, FLDCLCMTH, QL_INTEGERPARAMETER, "Flooding calculation method") \
  ROW(OWN, TRAYEDGE, QL_INTEGERPARAMETER, "Side downcomer edge type") \
  ROW(OWN, TRAYOFFCD, QL_LENGTH, "Distance between column wall and off-center downcomer") \
  ROW(OWN, TRAYRT, QL_TIME_, "Downcomer residence time") \
  ROW(INDEXED, PANELHW, QL_LengthArray, "Outlet weir height for panel") \
  ROW(INDEXED, TDCCLR, QL_LengthArray, "Downcomer clearance") \
  ROW(INDEXED, TDCWT, QL_LengthArray, "Downcomer width at top") \
  ROW(INDEXED, TDCWB, QL_LengthArray, "Downcomer width at bottom") \
  ROW(INDEXED, TDCSH, QL_LengthArray, "Downcomer straight height") \
  ROW(OWN, VALVEACT, QL_LOGICALPARAMETER, "Specify valves per active area") \
  ROW(OWN, VALVEPAN, QL_LOGICALPARAMETER, "Specify valves per panel") \
  ROW(OWN, VLVSAREA, QL_VALVESAREAPARAM, "Valves per unit area") \
  ROW(INDEXED, VLVSPANEL, QL_IntParamArray, "Valves per panel") \
  ROW(OWN, VLVTYPE, QL_INTEGERPARAMETER, "Valve type") \
  ROW(OWN, VLVTHCK, QL_INTEGERPARAMETER, "Valve thickness") \
  ROW(OWN, VLVMAT, QL_INTEGERPARAMETER, "Valve material") \
  ROW(OWN, VLVLIFT, QL_INTEGERPARAMETER, "Valve lift") \
  ROW(OWN, HLPTCH, QL_LENGTH, "Sieve hole pitch") \
  ROW(OWN, HLACTAR, QL_REALPARAMETER, "Sieve hole area as a fraction of the active area") \
  ROW(OWN, CAPDIA, QL_INTEGERPARAMETER, "Cap diameter") \
  ROW(OWN, SKRTHGHT, QL_INTEGERPARAMETER, "Skirt height") \
  ROW(OWN, CAPSPACE, QL_LENGTH, "Cap spacing measured between the outer diameter of adjacent caps") \
  ROW(OWN, CAPSPEC, QL_CAPSPECTYPES, "Cap specification type") \
  ROW(OWN, CAPSPECI, QL_INTEGERPARAMETER, nullptr) \
  ROW(INDEXED, NUMCAPS, QL_IntParamArray, "Number of caps per panel") \
  ROW(INDEXED, NUMROWS, QL_IntParamArray, "Number of rows per panel") \
  ROW(OWN, HPOPTION, QL_HPOPTIONPARAM, nullptr) \
  ROW(OWN, HETP, QL_LENGTH, "Height equivalent to a theoretical plate") \
  ROW(OWN, HETPC, QL_LENGTH, "HETP used for vendor packing calculations. Calculated from section packing height or user-specified HETP ") \
  ROW(OWN, VOIDAGE, QL_REALPARAMETER, "Packing voidage fraction") \
  ROW(OWN, SPSURF, QL_SPEC_SURFACE_VOL, "Packing specific surface") \
  ROW(OWN, PACKINGFAC, QL_PACKINGFACTOR, "Packing factor") \
  ROW(OWN, C0, QL_REALPARAMETER, "Orifice coefficient") \
  ROW(OWN, PACKTYPE, QL_INTEGERPARAMETER, "Packing type. Used internally to determine the proper calculation procedure, and to retrieve packing factors for packing from the databank") \
  ROW(OWN, PACKVNDR, QL_INTEGERPARAMETER, "Packing vendor. Used to retrieve packing characteristics from the databank and select a calculation method") \
  ROW(OWN, PACKMTRL, QL_INTEGERPARAMETER, "Packing material. Used to retrieve packing characteristics from the databank") \
  ROW(OWN, PACKDIM, QL_INTEGERPARAMETER, "Packing dimension. Used to retrieve packing characteristics from databank") \
  ROW(OWN, PACKSIZE, QL_LENGTH, "Packing size") \
  ROW(OWN, HP, QL_LENGTH, "Packed height of section") \
  ROW(OWN, PACKFAC, QL_PACKINGFACTORKVSR, "Packing factor") \
  ROW(OWN, PACKSHTTHK, QL_LENGTHKVSR, "Sheet thickness") \
  ROW(OWN, CAPFAC, QL_CAPACITYFACTORKVSR, "Capacity factor at flooding. May be used to override internally calculated value") \
  ROW(OWN, PDROPMETH, QL_INTEGERPARAMETER, "Pressure drop calculation method") \
  ROW(OWN, VOIDFRAC, QL_REALPARAMETER, "Packing void fraction to compute liquid holdup and pressure drop for the Stichlmair method. Use to override databank value or to supply a missing value") \
  ROW(OWN, VOIDFRACACT, QL_REALPARAMETER, "Databank value of packing void fraction to compute liquid holdup and pressure drop for the Stichlmair method. U") \
  ROW(OWN, PACKSPSURF, QL_SPEC_SURFACE_VOLKVSR, "Packing surface area to compute liquid holdup and pressure drop for the Stichlmair method. Used to override databank value or to supply a missing value") \
  ROW(OWN, C1, QL_REALPARAMETER, "1st Stichlmair constant to compute liquid holdup and pressure drop by Stichlmair method. Use to override databank value or to supply a missing value") \
  ROW(OWN, C2, QL_REALPARAMETER, "2nd Stichlmair constant to compute liquid holdup and pressure drop by Stichlmair method. Use to override databank value or to supply a missing value") \
  ROW(OWN, C3, QL_REALPARAMETER, "3rd Stichlmair constant to compute liquid holdup and pressure drop by Stichlmair method. Use to override databank value or to supply a missing value") \
  ROW(OWN, C2_LEVA, QL_REALVARIABLE, "Leva pressure-drop coefficient C2") \
  ROW(OWN, C3_LEVA, QL_REALVARIABLE, "Leva pressure-drop coefficient C3")
// clang-format on
