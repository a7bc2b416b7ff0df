#include "internalssectionstruct.h"

#include "rating_data.h"
#include "section_range.h"

QL_GENERATED_DEFINE(QL_INTERNALSSECTIONSTRUCT)

void QL_INTERNALSSECTIONSTRUCT::PropertyList(QL_Registrar& r) {
  const QL_SectionRange range{NSTAGE, STARTSTAGE, ENDSTAGE};
  r(NSTAGE, "NSTAGE");
  r(KVSR_RMISS, "KVSR_RMISS", "KVSR ignore real value");
  r(INTERNALS, "INTERNALS", "Type of internals used in section");
  range.RegisterStart(r);
  range.RegisterEnd(r);
  r(D, "D", "Diameter of column section");
  r(FLOOD_CALC, "FLOOD_CALC", "Perform flooding calculations for simple trays/packing");
  r(PACK_FLOOD_CALC_METH, "PACK_FLOOD_CALC_METH", "Flooding calculation method for packed stages");
  r(TRAY_FLOOD_CALC_METH, "TRAY_FLOOD_CALC_METH", "Flooding calculation method for simple trays");
  r(HT, "HT", "Spacing between trays");
  r(HW, "HW", "Height of weir");
  r(LWD, "LWD", "Ratio of weir length to column diameter");
  r(PCTACTIVE, "PCTACTIVE", "The active area as a % of the column cross sectional area");
  r(PCTHOLE, "PCTHOLE", "Hole area as a % of the active area");
  r(CD, "CD", "Discharge coefficient");
  r(HLDIA, "HLDIA", "Sieve hole diameter");
  r(DCEAREAPCT, "DCEAREAPCT",
    "Downcomer escape area as a percentage of the cross sectional area of the column section");
  r(FOAMFAC, "FOAMFAC", "System foaming factor");
  r(OVERFAC, "OVERFAC",
    "Over-design factor, a multiplier for column loadings to reflect expected maximum or minimum loadings");
  r(TRAYTYPE, "TRAYTYPE", "Vendor tray type");
  r(PASSES, "PASSES", "Number of passes on each tray");
  r(DECKTHCK, "DECKTHCK", "Tray deck thickness");
  r(AERAFAC, "AERAFAC",
    "Aeration factor multiplier. Multiplicative factor to vary predicted aeration factor to allow matching of "
    "measured tray pressure drop.");
  r(OSECEFF, "OSECEFF",
    "Overall efficiency. Defined as (Number of stages specified on the Setup form - 2)/Actual number of trays");
  r(FLDCLCMTH, "FLDCLCMTH", "Flooding calculation method");
  r(TRAYEDGE, "TRAYEDGE", "Side downcomer edge type");
  r(TRAYOFFCD, "TRAYOFFCD", "Distance between column wall and off-center downcomer");
  r(TRAYOFFCDC, "TRAYOFFCDC", "Distance between column center and off-center downcomer");
  r(TRAYRT, "TRAYRT", "Downcomer residence time");
  r.IndexSet(QL_PANELHW_SET1, "PANELHW", 1);
  r(PANELHW, "PANELHW", "Outlet weir height for panel");
  r.IndexSet(QL_TDCCLR_SET1, "TDCCLR", 1);
  r(TDCCLR, "TDCCLR", "Downcomer clearance");
  r.IndexSet(QL_TDCWT_SET1, "TDCWT", 1);
  r(TDCWT, "TDCWT", "Downcomer width at top");
  r.IndexSet(QL_TDCWB_SET1, "TDCWB", 1);
  r(TDCWB, "TDCWB", "Downcomer width at bottom");
  r.IndexSet(QL_TDCSH_SET1, "TDCSH", 1);
  r(TDCSH, "TDCSH", "Downcomer straight height");
  r(VALVEACT, "VALVEACT", "Specify valves per active area");
  r(VALVEPAN, "VALVEPAN", "Specify valves per panel");
  r(VLVSAREA, "VLVSAREA", "Valves per unit area");
  r.IndexSet(QL_VLVSPANEL_SET1, "VLVSPANEL", 1);
  r(VLVSPANEL, "VLVSPANEL", "Valves per panel");
  r(VLVTYPE, "VLVTYPE", "Valve type");
  r(VLVTHCK, "VLVTHCK", "Valve thickness");
  r(VLVMAT, "VLVMAT", "Valve material");
  r(VLVLIFT, "VLVLIFT", "Valve lift");
  r(HLPTCH, "HLPTCH", "Sieve hole pitch");
  r(HLACTAR, "HLACTAR", "Sieve hole area as a fraction of the active area");
  r(CAPDIA, "CAPDIA", "Cap diameter");
  r(SKRTHGHT, "SKRTHGHT", "Skirt height");
  r(CAPSPACE, "CAPSPACE", "Cap spacing measured between the outer diameter of adjacent caps");
  r(CAPSPEC, "CAPSPEC", "Cap specification type");
  r(CAPSPECI, "CAPSPECI");
  r.IndexSet(QL_NUMCAPS_SET1, "NUMCAPS", 1);
  r(NUMCAPS, "NUMCAPS", "Number of caps per panel");
  r.IndexSet(QL_NUMROWS_SET1, "NUMROWS", 1);
  r(NUMROWS, "NUMROWS", "Number of rows per panel");
  r(NUMCAPSTOTAL, "NUMCAPSTOTAL", "Total number of caps");
  r(HETP, "HETP", "Height equivalent to a theoretical plate");
  r(VOIDAGE, "VOIDAGE", "Packing voidage fraction");
  r(SPSURF, "SPSURF", "Packing specific surface");
  r(PACKINGFAC, "PACKINGFAC", "Packing factor");
  r(C0, "C0", "Orifice coefficient");
  r(PACKTYPE, "PACKTYPE",
    "Packing type. Used internally to determine the proper calculation procedure, and to retrieve packing factors "
    "for packing from the databank");
  r(PACKVNDR, "PACKVNDR",
    "Packing vendor. Used to retrieve packing characteristics from the databank and select a calculation method");
  r(PACKMTRL, "PACKMTRL", "Packing material. Used to retrieve packing characteristics from the databank");
  r(PACKDIM, "PACKDIM", "Packing dimension. Used to retrieve packing characteristics from databank");
  r(PACKSIZE, "PACKSIZE", "Packing size");
  r(HP, "HP", "Packed height of section");
  r(HPOPTION, "HPOPTION");
  r(PACKFAC, "PACKFAC", "Packing factor");
  r(PACKSHTTHK, "PACKSHTTHK", "Sheet thickness");
  r(CAPFAC, "CAPFAC", "Capacity factor at flooding. May be used to override internally calculated value");
  r(PDROPMETH, "PDROPMETH", "Pressure drop calculation method");
  r(VOIDFRAC, "VOIDFRAC",
    "Packing void fraction to compute liquid holdup and pressure drop for the Stichlmair method. Use to override "
    "databank value or to supply a missing value");
  r(VOIDFRACACT, "VOIDFRACACT",
    "Packing void fraction to compute liquid holdup and pressure drop for the Stichlmair method. Databank or "
    "supplied value");
  r(PACKSPSURF, "PACKSPSURF",
    "Packing surface area to compute liquid holdup and pressure drop for the Stichlmair method. Used to override "
    "databank value or to supply a missing value");
  r(C1, "C1",
    "1st Stichlmair constant to compute liquid holdup and pressure drop by Stichlmair method. Use to override "
    "databank value or to supply a missing value");
  r(C2, "C2",
    "2nd Stichlmair constant to compute liquid holdup and pressure drop by Stichlmair method. Use to override "
    "databank value or to supply a missing value");
  r(C3, "C3",
    "3rd Stichlmair constant to compute liquid holdup and pressure drop by Stichlmair method. Use to override "
    "databank value or to supply a missing value");
  r(C2_LEVA, "C2_LEVA", "Leva pressure-drop coefficient C2");
  r(C3_LEVA, "C3_LEVA", "Leva pressure-drop coefficient C3");
}

void QL_INTERNALSSECTIONSTRUCT::Dims() {
  PANELHW.SetDim(QL_PANELHW_SET1);
  TDCCLR.SetDim(QL_TDCCLR_SET1);
  TDCWT.SetDim(QL_TDCWT_SET1);
  TDCWB.SetDim(QL_TDCWB_SET1);
  TDCSH.SetDim(QL_TDCSH_SET1);
  VLVSPANEL.SetDim(QL_VLVSPANEL_SET1);
  NUMCAPS.SetDim(QL_NUMCAPS_SET1);
  NUMROWS.SetDim(QL_NUMROWS_SET1);
}

void QL_INTERNALSSECTIONSTRUCT::IndexSets(QL_Assigner& s) {
  s.IndexSet(1, QL_PANELHW_SET1, QL_IntSetValue("1\":4\""));
  s.IndexSet(2, QL_TDCCLR_SET1, QL_IntSetValue("1\":3\""));
  s.IndexSet(3, QL_TDCWT_SET1, QL_IntSetValue("1\":3\""));
  s.IndexSet(4, QL_TDCWB_SET1, QL_IntSetValue("1\":3\""));
  s.IndexSet(5, QL_TDCSH_SET1, QL_IntSetValue("1\":3\""));
  s.IndexSet(6, QL_VLVSPANEL_SET1, QL_IntSetValue("1\":4\""));
  s.IndexSet(7, QL_NUMCAPS_SET1, QL_IntSetValue("1\":4\""));
  s.IndexSet(8, QL_NUMROWS_SET1, QL_IntSetValue("1\":4\""));
}

void QL_INTERNALSSECTIONSTRUCT::Assignments(QL_Assigner& s) {
  using A = QL_Attr;
  using S = QL_INTERNALSSECTIONSTRUCT;
  using Row = QL_DataRow<S>;
  const QL_DataValue marker = QL_DataValue::Of(QL_DataValue::Marker);
  const QL_DataValue twice = QL_DataValue::Of(QL_DataValue::TwiceMarker);
  QL_RunData<S>(s, *this, KVSR_RMISS,
                {
                    {9, &S::KVSR_RMISS, A::Value, 1e35},
                    {10, &S::D, A::Value, 1.0},
                    {11, &S::D, A::Spec, QL_SpecFixed},
                });
  QL_SectionRange{NSTAGE, STARTSTAGE, ENDSTAGE}.Inner(s, 12);
  QL_RunData<S>(s, *this, KVSR_RMISS,
                {
                    {30, &S::FLOOD_CALC, A::Value, "No"},
                    {31, &S::HT, A::Value, 0.6},
                    {32, &S::HT, A::Spec, QL_SpecFixed},
                    {33, &S::HW, A::Value, 0.05},
                    {34, &S::HW, A::Spec, QL_SpecFixed},
                });
  s.Set(35, HW.UPPER(), HT.v());
  QL_RunData<S>(s, *this, KVSR_RMISS,
                {
                    {36, &S::LWD, A::Lower, 0},
                    {37, &S::LWD, A::Upper, 4},
                    {38, &S::LWD, A::Value, 0.726},
                    {39, &S::PCTACTIVE, A::Value, 90},
                    {40, &S::PCTHOLE, A::Value, 12.5},
                    {41, &S::CD, A::Lower, 0},
                    {42, &S::CD, A::Upper, 1},
                    {43, &S::CD, A::Value, 0.8},
                    {44, &S::HLDIA, A::Value, 0.005},
                    {45, &S::HLDIA, A::Lower, 0.001},
                    {46, &S::HLDIA, A::Upper, 0.05},
                    {47, &S::HLDIA, A::Spec, QL_SpecFixed},
                    {48, &S::DCEAREAPCT, A::Value, 10},
                    {49, &S::FOAMFAC, A::Value, 1},
                    {50, &S::FOAMFAC, A::Lower, 1e-9},
                    {51, &S::FOAMFAC, A::Upper, 2},
                    {52, &S::OVERFAC, A::Lower, 1e-9},
                    {53, &S::OVERFAC, A::Upper, 1e38},
                    {54, &S::OVERFAC, A::Value, 1},
                    {55, &S::TRAYTYPE, A::Value, 0},
                    {56, &S::PASSES, A::Value, 1},
                    {57, &S::PASSES, A::Lower, 1},
                    {58, &S::PASSES, A::Upper, 4},
                    {59, &S::DECKTHCK, A::Value, 0},
                    {60, &S::AERAFAC, A::Value, 1},
                    {61, &S::AERAFAC, A::Lower, 0},
                    {62, &S::AERAFAC, A::Upper, 1e38},
                    {63, &S::OSECEFF, A::Value, 1},
                    {64, &S::OSECEFF, A::Lower, 1e-9},
                    {65, &S::OSECEFF, A::Upper, 1},
                    {66, &S::FLDCLCMTH, A::Value, 0},
                    {67, &S::TRAYEDGE, A::Value, 0},
                    Row::Missing(68, &S::TRAYOFFCD),
                    Row::Missing(71, &S::TRAYOFFCDC),
                    {74, &S::TRAYRT, A::Spec, QL_SpecFixed},
                    {75, &S::TRAYRT, A::Upper, twice},
                    {76, &S::TRAYRT, A::Value, marker},
                    {77, &S::PANELHW, A::Value, 0.0508, 4},
                    {78, &S::PANELHW, A::Upper, 20, 4},
                    {79, &S::PANELHW, A::Spec, QL_SpecFixed, 4},
                    Row::Missing(80, &S::TDCCLR, 3),
                    Row::Missing(83, &S::TDCWT, 3),
                    Row::Missing(86, &S::TDCWB, 3),
                    {89, &S::TDCSH, A::Value, 0.0, 3},
                    {90, &S::TDCSH, A::Spec, QL_SpecFixed, 3},
                    {91, &S::VALVEACT, A::Value, true},
                    {92, &S::VALVEPAN, A::Value, false},
                    {93, &S::VLVSAREA, A::Value, 139.92},
                    {94, &S::VLVTYPE, A::Value, 0},
                    {95, &S::VLVTHCK, A::Value, 0},
                    {96, &S::VLVMAT, A::Value, 0},
                    {97, &S::VLVLIFT, A::Value, 0},
                    {98, &S::HLPTCH, A::Upper, 20},
                    {99, &S::HLPTCH, A::Spec, QL_SpecFixed},
                    {100, &S::HLACTAR, A::Value, 0.12},
                    {101, &S::CAPDIA, A::Value, 0},
                    {102, &S::SKRTHGHT, A::Value, 0},
                    Row::Missing(103, &S::CAPSPACE),
                });
  // The cap specification as a code: 0 "None", 1 caps, 2 caps and rows, 3 rows.
  auto is = [&](const char* text) { return RQValue::CompareCI(CAPSPEC.v(), text) == 0 ? 1 : 0; };
  const int e1 = is("Number of caps"), e2 = is("Number of caps and number of rows"), e3 = is("Number of rows");
  s.Set(106, CAPSPECI, e1 + 2 * e2 + 3 * e3);
  QL_RunData<S>(s, *this, KVSR_RMISS,
                {
                    {107, &S::HETP, A::Value, 1.0},
                    {108, &S::HETP, A::Upper, 20},
                    {109, &S::HETP, A::Spec, QL_SpecFixed},
                    {110, &S::VOIDAGE, A::Value, 0.9},
                    {111, &S::VOIDAGE, A::Lower, 0},
                    {112, &S::VOIDAGE, A::Upper, 1.0},
                    {113, &S::SPSURF, A::Value, 150},
                    {114, &S::SPSURF, A::Lower, 0},
                    {115, &S::SPSURF, A::Upper, 3500},
                    {116, &S::SPSURF, A::Spec, QL_SpecFixed},
                    {117, &S::PACKINGFAC, A::Upper, 200},
                    {118, &S::PACKINGFAC, A::Lower, 1e-10},
                    {119, &S::PACKINGFAC, A::Value, 40},
                    {120, &S::PACKINGFAC, A::Spec, QL_SpecFixed},
                    {121, &S::C0, A::Value, 0.8},
                    {122, &S::PACKTYPE, A::Value, 0},
                    {123, &S::PACKVNDR, A::Value, 0},
                    {124, &S::PACKMTRL, A::Value, 0},
                    {125, &S::PACKDIM, A::Value, 0},
                    Row::Missing(126, &S::PACKSIZE),
                    {129, &S::HP, A::Upper, 1000},
                    {130, &S::HP, A::Value, 1},
                    {131, &S::HP, A::Spec, QL_SpecFixed},
                });
  // A vendor-packed section is 0.6 m of packing per stage.
  if (RQValue::CompareCI(INTERNALS.v(), "Vendor Packing") == 0)
    s.Set(132, HP, 0.6 * static_cast<double>(ENDSTAGE.v() + 1 - STARTSTAGE.v()));
  QL_RunData<S>(s, *this, KVSR_RMISS,
                {
                    {133, &S::PACKFAC, A::Lower, 1e-10},
                    Row::Missing(134, &S::PACKFAC),
                    Row::Missing(137, &S::PACKSHTTHK),
                    {140, &S::CAPFAC, A::Lower, 0},
                    Row::Missing(141, &S::CAPFAC),
                    {144, &S::PDROPMETH, A::Value, 19},
                    Row::Missing(145, &S::VOIDFRAC),
                    {147, &S::VOIDFRACACT, A::Upper, 1},
                    {148, &S::VOIDFRACACT, A::Value, 0.9},
                    Row::Missing(149, &S::PACKSPSURF),
                    Row::Missing(152, &S::C1),
                    Row::Missing(154, &S::C2),
                    Row::Missing(156, &S::C3),
                    {158, &S::C2_LEVA, A::Value, 0.75},
                    {159, &S::C2_LEVA, A::Spec, QL_SpecFixed},
                    {160, &S::C3_LEVA, A::Value, 0.3},
                    {161, &S::C3_LEVA, A::Spec, QL_SpecFixed},
                });
  // The off-centre downcomer's distance from the wall follows from its
  // distance from the centre only when that distance was given: the marker
  // stands, so the rating routine still reads the input as not supplied.
  if (TRAYOFFCDC.v() < KVSR_RMISS.v()) s.Set(162, TRAYOFFCD, 0.5 * D.v() - TRAYOFFCDC.v());
  // Panels 2..4 and downcomers 2..3 take the first one's data.
  for (int i = 2; i <= 4; ++i) s.Set(163, PANELHW.Find(i), PANELHW.Find(1).v());
  for (int i = 2; i <= 3; ++i) s.Set(164, TDCCLR.Find(i), TDCCLR.Find(1).v());
  for (int i = 2; i <= 4; ++i) {
    s.Set(165, NUMCAPS.Find(i), NUMCAPS.Find(1).v());
    s.Set(166, VLVSPANEL.Find(i), VLVSPANEL.Find(1).v());
  }
}
