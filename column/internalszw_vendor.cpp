// The vendor internals ("Vendor Packing", "Vendor Tray"): the rating routines
// give the rigorous hydraulics, simple equations of the model serve at low
// flows, and for trays a second rating at reference flows fits the weir and
// dry-tray constants.
#include <array>

#include "../procedures/vanda_procs.h"
#include "internalszw.h"

namespace {

// The 44 inputs of the tray rating: a scalar (with the property the reference
// rating passes in its place, where it differs) or an array over the literal
// range 1 to n.
struct TrayArg {
  QL_VarParam& (*scalar)(QL_INTERNALSZW&, bool reference);
  QL_VarParam& (*element)(QL_INTERNALSZW&, int k);
  int n;
};

#define QL_ARG(NAME) \
  TrayArg { [](QL_INTERNALSZW& m, bool) -> QL_VarParam& { return QL_Leaf(m.NAME); }, nullptr, 0 }
#define QL_ARG_REF(NAME, REF)                                                                           \
  TrayArg {                                                                                             \
    [](QL_INTERNALSZW& m, bool r) -> QL_VarParam& { return r ? QL_Leaf(m.REF) : QL_Leaf(m.NAME); }, \
        nullptr, 0                                                                                      \
  }
#define QL_ARG_ARRAY(NAME, N) \
  TrayArg { nullptr, [](QL_INTERNALSZW& m, int k) -> QL_VarParam& { return (*m.NAME).Find(k); }, N }

const std::array<TrayArg, 44> kTrayArgs = {
    QL_ARG(D),          QL_ARG(HT),        QL_ARG(TRAYTYPE),  QL_ARG(FOAMFAC),
    QL_ARG(AERAFAC),    QL_ARG(OVERFAC),   QL_ARG(PASSES),    QL_ARG(DECKTHCK),
    QL_ARG(OSECEFF),    QL_ARG(FLDCLCMTH), QL_ARG(TRAYEDGE),  QL_ARG(TRAYOFFCD),
    QL_ARG(TRAYRT),     QL_ARG_ARRAY(PANELHW, 4),             QL_ARG_ARRAY(TDCCLR, 3),
    QL_ARG_ARRAY(TDCWT, 3),                QL_ARG_ARRAY(TDCWB, 3),
    QL_ARG_ARRAY(TDCSH, 3),                QL_ARG(VALVEACT),  QL_ARG(VLVSAREA),
    QL_ARG_ARRAY(VLVSPANEL, 4),            QL_ARG(VLVTYPE),   QL_ARG(VLVTHCK),
    QL_ARG(VLVMAT),     QL_ARG(VLVLIFT),   QL_ARG(HLDIA),     QL_ARG(HLPTCH),
    QL_ARG(HLACTAR),    QL_ARG(CAPDIA),    QL_ARG(SKRTHGHT),  QL_ARG(CAPSPACE),
    QL_ARG(CAPSPECI),   QL_ARG_ARRAY(NUMCAPS, 4),             QL_ARG_ARRAY(NUMROWS, 4),
    QL_ARG_REF(FML_OUT, FML_OUT_REF),      QL_ARG_REF(FMV_IN, FMV_IN_REF),
    QL_ARG(RHOML),      QL_ARG(RHOMVIN),   QL_ARG_REF(VISCL, VISCL_REF),
    QL_ARG_REF(VISCVIN, VISCVIN_REF),      QL_ARG_REF(SURFL, SURFL_REF),
    QL_ARG(P),          QL_ARG(MWL),       QL_ARG(MWVIN),
};

#undef QL_ARG
#undef QL_ARG_REF
#undef QL_ARG_ARRAY

}  // namespace

// Vendor internals, both kinds -----------------------------------------------------------

void QL_INTERNALSZW::VendorFlows(EquationBuilder& b) {
  const int g = 587;
  b.Eq("HydLiqFlowMass", g, FML_OUT, MWL * FL_OUT);
  b.Eq("HydVapFlowMass", g, FMV_IN, MWVIN * FV_IN);
  b.Res("KVSRPDiff", g, P_DIFF + (P - PV_IN));
}

// Vendor packing ---------------------------------------------------------------------

void QL_INTERNALSZW::VendorPackingEquations(EquationBuilder& b) {
  const int g = 588;
  b.Eq("QL_Eqn64", g, AACTIVE, SectionArea());
  b.Eq("QL_Eqn65", g, LiquidLoad(), FL_OUT);
  b.Eq("QL_Eqn66", g, *PACKSPSURF * DP, 6 * (1 - *VOIDFRACACT));
  b.If("QL_If23", ML > 1e-05, [&] { b.Eq("QL_Eqn67", g, HO, ExplicitHoldup()); })
      .Else([&] { b.Zero("QL_Eqn68", g, UL); });
  b.Eq("QL_Eqn69", g, VL_SIMPLE * *VOIDFRACACT, HO * V);
  b.Eq("QL_Eqn70", g, VapourLoad(), FV_IN);
  if (Calculated()) b.Eq("QL_Eqn71", g, LevaGradient(P_DIFF_SIMPLE, *HETPC), LevaDrop());
  b.Procedure<QLProc_PVANDA_PACK>("ProcKVSRPack", g, 235690256, 0, 0, [&](QL_ProcArgs& a) {
    for (QL_VarParam* v : std::initializer_list<QL_VarParam*>{
             &*PACKTYPE, &*PACKVNDR, &*PACKMTRL, &*PACKDIM, &*D, &*HETPC, &*PACKSIZE, &*PACKFAC, &*PACKSHTTHK,
             &*CAPFAC, &*FOAMFAC, &*OVERFAC, &*PDROPMETH, &*VOIDFRAC, &*PACKSPSURF, &*C1, &*C2, &*C3, &FML_OUT,
             &FMV_IN, &RHOML, &RHOMVIN, &VISCL, &VISCVIN, &SURFL, &P, &MWL, &MWVIN, &P_DIFF_RIG, &VL_RIG,
             &FLOODFAC})
      a.Var(*v);
  });
  if (!Calculated()) return;
  auto ramp = [](Ex u, Ex start, Ex width) { return Max(0, Min(1, (u - start) / width)); };
  b.Eq("QL_Eqn73", g, AV, ramp(UL, UL_TRANS, AVL_BW) * ramp(UG, UG_TRANS, AVV_BW));
  b.If("QL_If26", FML_OUT < 0.01, [&] { b.Eq("QL_Eqn74", g, VL, VL_SIMPLE); })
      .Else([&] { b.Eq("QL_Eqn75", g, VL, VL_RIG); });
  b.Res("QL_Eqn76", g, -(1000.0 * (P_DIFF - (AV * P_DIFF_RIG + (1 - AV) * P_DIFF_SIMPLE))));
}

// Vendor trays -----------------------------------------------------------------------

Ex QL_INTERNALSZW::DryTrayForm(Ex flow, Ex k) {
  return 7.71604938271605e-08 * (0.01 * flow / (1e-07 + k)) * (1e-05 + flow) / (1e-07 + k) / RHOMVIN;
}
Ex QL_INTERNALSZW::DryDrop(Ex pdiff, Ex level) {
  return 2000.0 * Max(0, pdiff - RHOML * *G * level * *N_M2_TO_BAR);
}
Ex QL_INTERNALSZW::WeirFlow(Ex k, Ex froth, Ex floor) {
  return k * Pow(Max(froth - (*PANELHW).Find(1), floor), 1.5);
}

void QL_INTERNALSZW::VendorTrayRating(EquationBuilder& b, const char* name, int callSiteId, int torn,
                                      bool reference) {
  b.Procedure<QLProc_PVANDA_TRAY>(name, 589, callSiteId, torn, 0, [&](QL_ProcArgs& a) {
    for (const TrayArg& arg : kTrayArgs) {
      if (arg.scalar)
        a.Var(arg.scalar(*this, reference));
      else
        a.Array(QL_IntSetValue(1, arg.n), [&](int k) -> QL_VarParam& { return arg.element(*this, k); });
    }
    QL_REALVARIABLE* const current[] = {&P_DIFF_RIG, &VL_TRAY, &VL_DC, &HT_FROTH, &LEVEL, &FLOODFAC, &DCBACKUPFRAC};
    QL_REALVARIABLE* const atReference[] = {&P_DIFF_REF, &VL_TRAY_REF, &VL_DC_REF,       &HT_FROTH_REF,
                                            &LEVEL_REF,  &FLOODFAC_REF, &DCBACKUPFRAC_REF};
    for (QL_REALVARIABLE* out : reference ? atReference : current) a.Var(*out);
  });
}

void QL_INTERNALSZW::VendorTrayEquations(EquationBuilder& b) {
  const int g = 589;
  b.Eq("QL_Eqn77", g, VL_RIG, VL_TRAY + VL_DC);
  VendorTrayRating(b, "ProcKVSRTray", 235691600, 0, false);
  if (!Calculated()) return;
  // The reference rating fits the froth ratio, the active area and the weir constant.
  auto referenceFit = [&](const char* froth, const char* area, const char* weir) {
    b.Eq(froth, g, AF, LEVEL_REF / HT_FROTH_REF);
    b.Eq(area, g, AACTIVE, VL_TRAY_REF / LEVEL_REF);
    b.Eq(weir, g, FML_OUT_REF / RHOML, WeirFlow(K_WR, HT_FROTH_REF, 1e-05));
  };
  if (V10()) {
    VendorTrayRating(b, "ProcKVSRTrayzero", 235689136, 1, true);
    referenceFit("QL_Eqn80", "QL_Eqn81", "QL_Eqn82");
    b.Eq("QL_Eqn83", g, HT_FROTH_SIMPLE, VL_SIMPLE / (AACTIVE * AF));
    b.Eq("QL_Eqn84", g, FML_OUT / RHOML, WeirFlow(K_WR, HT_FROTH_SIMPLE, 0));
    b.If("QL_If30", FML_OUT < 0.01, [&] { b.Eq("QL_Eqn85", g, VL, VL_SIMPLE); })
        .Else([&] { b.Eq("QL_Eqn86", g, VL, VL_RIG); });
    b.Eq("QL_Eqn87", g, K_DP * (1e-05 + K_DP),
         3.8580246913580245e-13 * FMV_IN_REF * FMV_IN_REF / RHOMVIN /
             Max(0.0001, P_DIFF_REF - RHOML * *G * LEVEL_REF * *N_M2_TO_BAR));
    TornCopy(b, "TornLevel", g, 235690704, LEVEL, LEVELT);
    b.Eq("TrayPressureDrop", g, DryTrayForm(FMV_IN, K_DP), DryDrop(P_DIFF_SIMPLE, LEVELT));
    b.If("QL_If31", FMV_IN < FMV_IN_REF, [&] { b.Eq("QL_Eqn90", g, P_DIFF, P_DIFF_SIMPLE); })
        .Else([&] { b.Eq("QL_Eqn91", g, P_DIFF, P_DIFF_RIG); });
  } else {
    VendorTrayRating(b, "ProcKVSRTrayzero", 235689248, 1, true);
    referenceFit("QL_Eqn93", "QL_Eqn94", "QL_Eqn95");
    b.Eq("QL_Eqn96", g, HT_FROTH_SIMPLE, VL / (AACTIVE * AF));
    TornCopy(b, "TornK_wr", g, 235689584, K_WR, K_WRT);
    b.Eq("QL_Eqn98", g, FML_OUT / RHOML, WeirFlow(K_WRT, HT_FROTH_SIMPLE, 0));
    b.Eq("QL_Eqn99", g, FMV_IN_REF, Max(FMV_IN, 1));
    b.Eq("K_dp_calc", g, DryTrayForm(FMV_IN_REF, K_DP), DryDrop(P_DIFF_REF, LEVEL_REF));
    TornCopy(b, "TornLevel", g, 235685440, LEVEL, LEVELT);
    TornCopy(b, "TornK_dp", g, 235685664, K_DP, K_DPT);
    b.Eq("TrayPressureDrop", g, DryTrayForm(FMV_IN, K_DPT), DryDrop(P_DIFF, LEVELT));
  }
}
