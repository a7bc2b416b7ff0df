// The internals model: registration, assignments, the build-time conditions
// and the statements every internals type shares. The tray, packing and vendor
// blocks are in their own sources.
#include "internalszw.h"
#include "../frame/fixed_names.h"

#include <cmath>
#include <string>

QL_GENERATED_DEFINE(QL_INTERNALSZW)
QL_TYPE_DEFINE(QL_VENDORALGORITHMPARAM_INTERNALSZW)

namespace {

bool IsText(QL_STRINGPARAMETER& p, const char* literal) { return RQValue::CompareCI(p.v(), literal) == 0; }

// The flooding submodels' inputs and result, tied to the model's own
// quantities: element property, model property, and whether the row belongs
// to the tray (else the packing) submodel. Statement k of the rows is named
// QL_Eqn<k> and goes to group 551 + k.
struct Tie {
  bool tray;
  QL_VarParam& (*element)(QL_INTERNALSZW&);
  QL_VarParam& (*own)(QL_INTERNALSZW&);
};

#define QL_TIE(TRAY, ARRAY, ELEMENT, OWN)                                                         \
  Tie {                                                                                           \
    TRAY, [](QL_INTERNALSZW& m) -> QL_VarParam& { return m.ARRAY.Find(1).ELEMENT; },             \
        [](QL_INTERNALSZW& m) -> QL_VarParam& { return QL_Leaf(m.OWN); }                          \
  }
#define QL_TRAY_TIE(ELEMENT, OWN) QL_TIE(true, TRAY_FLOOD, ELEMENT, OWN)
#define QL_PACK_TIE(ELEMENT, OWN) QL_TIE(false, PACK_FLOOD, ELEMENT, OWN)

const Tie kTies[] = {
    QL_TRAY_TIE(HT, HT),           QL_TRAY_TIE(FL, FL_OUT),          QL_TRAY_TIE(FV_IN, FV_IN),
    QL_TRAY_TIE(RHOL, RHOL),       QL_TRAY_TIE(RHOV_IN, RHOVIN),     QL_TRAY_TIE(MWL, MWL),
    QL_TRAY_TIE(MWV_IN, MWVIN),    QL_TRAY_TIE(SURFL, SURFL),        QL_TRAY_TIE(HOLE_AREA, AO),
    QL_TRAY_TIE(HOLE_DIA, HLDIA),  QL_TRAY_TIE(ACTIVE_AREA, AACTIVE), QL_TRAY_TIE(FLOOD_FAC, FLOODFAC),
    QL_TRAY_TIE(SYS_FOAM_FAC, FOAMFAC), QL_TRAY_TIE(L_WEIR, L_WEIR),
    QL_PACK_TIE(P, P),             QL_PACK_TIE(FL, FL_OUT),          QL_PACK_TIE(FV_IN, FV_IN),
    QL_PACK_TIE(RHOL, RHOL),       QL_PACK_TIE(RHOV_IN, RHOVIN),     QL_PACK_TIE(MWL, MWL),
    QL_PACK_TIE(MWV_IN, MWVIN),    QL_PACK_TIE(VISCL, VISCL),        QL_PACK_TIE(PACK_FAC, PACKINGFAC),
    QL_PACK_TIE(ACTIVE_AREA, AACTIVE), QL_PACK_TIE(HT, HETP),        QL_PACK_TIE(C0, C0),
    QL_PACK_TIE(FLOOD_FAC, FLOODFAC), QL_PACK_TIE(SYS_FOAM_FAC, FOAMFAC),
};
static_assert(sizeof(kTies) / sizeof(kTies[0]) == 28, "14 tray and 14 packing ties");

#undef QL_TRAY_TIE
#undef QL_PACK_TIE
#undef QL_TIE

}  // namespace

void QL_INTERNALSZW::PropertyList(QL_Registrar& r) {
  r(G, "G", "Acceleration due to gravity (m/s2)");
  r(M_TO_MM, "M_TO_MM");
  r(N_M2_TO_BAR, "N_M2_TO_BAR");
  r(UEC6, "UEC6");
  r(UEC7, "UEC7");
#define QL_INTERNALSZW_EXTERNAL(NAME, CLASS) r(NAME, #NAME);
  QL_INTERNALS_DATA_TABLE(QL_INTERNALSZW_EXTERNAL)
#undef QL_INTERNALSZW_EXTERNAL
  r(PI, "PI");
  r(VENDORALGORITHM, "VENDORALGORITHM");
  r(KVSR_RMISS, "KVSR_RMISS");
#define QL_INTERNALSZW_OWN(NAME, CLASS, DESC) r(NAME, #NAME, DESC);
  QL_INTERNALSZW_OWN_TABLE(QL_INTERNALSZW_OWN)
#undef QL_INTERNALSZW_OWN
  r.IndexSet(QL_TRAY_FLOOD_SET1, "TRAY_FLOOD", 1);
  r(TRAY_FLOOD, "TRAY_FLOOD");
  r.IndexSet(QL_PACK_FLOOD_SET1, "PACK_FLOOD", 1);
  r(PACK_FLOOD, "PACK_FLOOD");
}

void QL_INTERNALSZW::Dims() {
  TRAY_FLOOD.SetDim(QL_TRAY_FLOOD_SET1);
  PACK_FLOOD.SetDim(QL_PACK_FLOOD_SET1);
}

// Conditions -------------------------------------------------------------------------

bool QL_INTERNALSZW::IsType(const char* inttype) { return IsText(*INTTYPE, inttype); }
bool QL_INTERNALSZW::Tray() { return IsType("Tray"); }
bool QL_INTERNALSZW::Packing() { return IsType("Packing"); }
bool QL_INTERNALSZW::VendorTray() { return IsType("Vendor Tray"); }
bool QL_INTERNALSZW::VendorPacking() { return IsType("Vendor Packing"); }
bool QL_INTERNALSZW::Vendor() { return VendorPacking() || VendorTray(); }
bool QL_INTERNALSZW::Flooding(const char* inttype, const char* floodCalc) {
  return IsText(*INITMODE, "Normal") && IsType(inttype) && IsText(*FLOOD_CALC, floodCalc);
}
bool QL_INTERNALSZW::Calculated() { return IsText(*PRESSUREHOLDUPS, "Calculated"); }
bool QL_INTERNALSZW::CubicRoot() { return IsText(*PACKINGHOLDUPFORM, "Cubic root"); }
bool QL_INTERNALSZW::SecondLiquid() {
  return IsText(*VALIDPHASES, "Vapor-Liquid-FreeWater") || IsText(*VALIDPHASES, "Vapor-Liquid-Liquid");
}
bool QL_INTERNALSZW::V10() { return IsText(VENDORALGORITHM, "V10"); }

// Assignments -------------------------------------------------------------------------

void QL_INTERNALSZW::GlobalAssignments(QL_Assigner& s) {
  s.Set(1, *G, 9.80665);
  s.Set(2, *M_TO_MM, 1000.0);
  s.Set(3, *N_M2_TO_BAR, 1e-05);
  s.Set(4, *UEC6, 1.2747e-08);
  s.Set(5, *UEC7, 0.2104);
}

void QL_INTERNALSZW::IndexSets(QL_Assigner& s) {
  s.Optional(6, QL_TRAY_FLOOD_SET1, Flooding("Tray", "Yes"));
  s.Optional(7, QL_PACK_FLOOD_SET1, Flooding("Packing", "Yes"));
}

void QL_INTERNALSZW::Assignments(QL_Assigner& s) {
  s.Set(8, PI, 3.141593);
  s.Set(9, MWL.LOWER(), 1);
  s.Set(10, DP, 0.007);
  s.Fix(11, K2, 0.75);
  s.Fix(13, K3, 0.03);
  // The stage's Leva coefficients: a value the stage or the user gave stands.
  s.Set(15, *C2_LEVA, 0.75);
  s.Set(16, (*C2_LEVA).SPEC(), QL_SpecFixed);
  s.Set(17, *C3_LEVA, 0.3);
  s.Set(18, (*C3_LEVA).SPEC(), QL_SpecFixed);
  s.Set(19, HO, 0.1);
  s.Set(20, HOSCAL.SPEC(), QL_SpecFixed);
  s.Set(21, HOSCAL, 10);
  s.Set(22, HOSCAL.LOWER(), 0);
  s.Set(23, UL.UPPER(), 100);
  s.Fix(24, FML_OUT_TRANS, 1e-07);
  // Bounds of the flooding and backup ratios: 0 to 2.
  int k = 26;
  for (QL_REALVARIABLE* ratio : {&FRACCAP, &FLOODFAC, &DCBACKUPFRAC, &FLOODFAC_REF, &DCBACKUPFRAC_REF}) {
    s.Set(k++, ratio->LOWER(), 0);
    s.Set(k++, ratio->UPPER(), 2);
    if (ratio == &FLOODFAC || ratio == &DCBACKUPFRAC) s.Set(k++, *ratio, 0);
  }
  s.Set(38, AVL_BW, 5e-05);
  s.Set(39, UL_TRANS, 0.0001);
  s.Set(40, AVV_BW, 0.0005);
  s.Set(41, UG_TRANS, 0.001);
  // The reference state of the vendor-tray rating.
  s.Fix(42, FML_OUT_REF, 1.0);
  s.Fix(44, FMV_IN_REF, 1.0);
  s.Fix(46, RHOMVIN_REF, 0.59);
  s.Fix(48, RHOML_REF, 1000.0);
  s.Fix(50, VISCVIN_REF, 0.01);
  s.Set(52, VISCL_REF.SPEC(), QL_SpecFixed);
  s.Set(53, VISCL_REF, 1);
  s.Fix(54, SURFL_REF, 0.072);
  s.Set(56, AF, 1.0);
  k = 57;
  for (QL_REALVARIABLE* c : {&K_WR, &K_DP, &K_WRT, &K_DPT}) {
    s.Set(k++, c->LOWER(), 0);
    s.Set(k++, *c, 1.0);
  }
  // The options of the flooding submodel; its element appears once the host
  // has dimensioned the array on the set above.
  if (Flooding("Tray", "Yes"))
    if (QL_TRAY_FLOOD* f = TRAY_FLOOD.TryFind(1)) s.Set(65, f->FLOOD_CALC_METH, (*TRAY_FLOOD_CALC_METH).v());
  if (Flooding("Packing", "Yes"))
    if (QL_PACK_FLOOD* f = PACK_FLOOD.TryFind(1)) {
      s.Set(66, f->FLOOD_CALC_METH, (*PACK_FLOOD_CALC_METH).v());
      s.Set(67, f->PRESSFLOW, "Leva");
    }
  if (Vendor()) {
    s.Set(68, P_DIFF_SIMPLE, P_DIFF.v());
    s.Set(69, P_DIFF_RIG, P_DIFF.v());
  }
  if (VendorPacking()) {
    // Start values from the current flows; a quotient by a zero area or
    // density is not finite and is refused by the assignment.
    s.Set(70, UL, FL_OUT.v() * (MWL.v() / RHOML.v()) / (3600 * AACTIVE.v()));
    s.Set(71, UG, FV_IN.v() / (3600 * (RHOVIN.v() * AACTIVE.v())));
    s.Set(72, VL_SIMPLE, VL.v());
    s.Set(73, VL_RIG, VL.v());
  }
  if (VendorTray() && Calculated()) {
    QL_LENGTH* weir = (*PANELHW).TryFind(1);
    const double level = weir ? weir->v() * 1.01 : NAN;
    if (V10()) {
      if (weir) s.Set(74, LEVEL, level);
      if (weir) s.Set(75, LEVELT, level);
    } else {
      s.Set(76, FMV_IN_REF.SPEC(), QL_SpecFree);
      if (weir) s.Set(77, LEVEL, level);
      if (weir) s.Set(78, LEVELT, level);
    }
  }
}

// Equations ---------------------------------------------------------------------------

void QL_INTERNALSZW::Equations(EquationBuilder& b) {
  FloodingTies(b);
  CommonEquations(b);
  if (Tray()) {
    TrayAreas(b);
    TrayPressure(b);
    TrayFlows(b);
  } else if (Packing()) {
    PackingAreas(b);
    PackingPressure(b);
    PackingFlows(b);
  }
  if (Vendor()) VendorFlows(b);
  if (VendorPacking()) VendorPackingEquations(b);
  if (VendorTray()) VendorTrayEquations(b);
  // Any other internals type would leave the stage's hydraulics undefined.
  if (!Tray() && !Packing() && !Vendor())
    QL_Fail(QL_Location(*this) + ": INTTYPE \"" + std::string((*INTTYPE).v()) +
            "\" matches none of \"Tray\", \"Packing\", \"Vendor Tray\", \"Vendor Packing\"");
}

void QL_INTERNALSZW::FloodingTies(EquationBuilder& b) {
  const bool tray = Flooding("Tray", "Yes");
  const bool pack = Flooding("Packing", "Yes");
  int k = 0;
  for (const Tie& t : kTies) {
    ++k;
    if (!(t.tray ? tray : pack)) continue;
    b.Eq(QL_EqnName(k), 551 + k, t.element(*this), t.own(*this));
  }
}

Ex QL_INTERNALSZW::SectionArea() { return 0.25 * PI * *D * *D; }

void QL_INTERNALSZW::CommonEquations(EquationBuilder& b) {
  if (Tray())
    b.Eq("TrayVol", 580, V, SectionArea() * *HT);
  else if (Packing())
    b.Eq("VoidVol", 580, V, SectionArea() * *HETP * *VOIDAGE);
  else if (VendorTray())
    b.Eq("KVSRTrayVol", 580, V, SectionArea() * *HT);
  else if (VendorPacking())
    b.Eq("KVSRVoidVol", 580, V, SectionArea() * *HETPC * Min(1.0, *VOIDFRACACT));
  b.Eq("QL_Eqn33", 581, RHOL, RHOML / MWL);
  if (Flooding("Tray", "No")) {
    b.Zero("QL_Eqn34", 582, FLOODFAC);
    b.Zero("QL_Eqn35", 582, DCBACKUPFRAC);
  }
  if (Flooding("Packing", "No")) b.Zero("QL_Eqn36", 583, FLOODFAC);
}
