// The stage: registration, dimensions and the conditions that decide its
// submodels. The assignments are in stagezw_assignments.cpp.
#include "stagezw.h"

QL_GENERATED_DEFINE(QL_STAGEZW)

void QL_STAGEZW::PropertyList(QL_Registrar& r) {
  QL_STAGEZW_PROPERTIES(QL_MEMBER_REGISTER)
}

void QL_STAGEZW::Dims() {
  QL_STRINGSET& comps = *ComponentList;
  for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&X, &X1, &X2, &Y, &YIN, &XM, &XM1, &XM2, &YM, &MC, &MMC, &Z, &ZM, &RATE})
    a->SetDim(comps);
  // The above-stage feeds: per connection, with the component list first.
  FL_AB.SetDim(ABOVES);
  X_AB.SetDim(comps, ABOVES);
  HL_AB.SetDim(ABOVES);
  FV_AB.SetDim(ABOVES);
  Y_AB.SetDim(comps, ABOVES);
  for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&HV_AB, &VFAB, &LFAB, &BETAAB, &H_ABC, &T_ABC, &P_ABC, &P_RATAB})
    a->SetDim(ABOVES);
  X1_AB.SetDim(comps, ABOVES);
  LF1AB.SetDim(ABOVES);
  HL1_AB.SetDim(ABOVES);
  X2_AB.SetDim(comps, ABOVES);
  LF2AB.SetDim(ABOVES);
  HL2_AB.SetDim(ABOVES);
  // The panel and downcomer data and the internals model over their generated sets.
  QL_STAGE_INTERNALS_DATA(QL_MEMBER_DIMS)
  INTERNALS.SetDim(QL_INTERNALS_SET1);
  // The on-stage feeds, as the above-stage ones.
  FL_ON.SetDim(ONS);
  X_ON.SetDim(comps, ONS);
  HL_ON.SetDim(ONS);
  FV_ON.SetDim(ONS);
  Y_ON.SetDim(comps, ONS);
  for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&HV_ON, &VFON, &LFON, &BETAON, &H_ONC, &T_ONC}) a->SetDim(ONS);
  X1_ON.SetDim(comps, ONS);
  LF1ON.SetDim(ONS);
  HL1_ON.SetDim(ONS);
  X2_ON.SetDim(comps, ONS);
  LF2ON.SetDim(ONS);
  HL2_ON.SetDim(ONS);
  Y_HYD.SetDim(comps);
  // Each draw's overflow follows its multiport's own connections.
  FL_OVER.SetDim(LIQDRAW.m_ConnectionNames);
  FV_OVER.SetDim(VAPDRAW.m_ConnectionNames);
  FL1_OVER.SetDim(LIQ1DRAW.m_ConnectionNames);
  FL2_OVER.SetDim(LIQ2DRAW.m_ConnectionNames);
  // A stage created alone has no true component list to bind to.
  if (QL_COMPONENTLISTNAME* trueList = TRUECOMPLST.TryGet())
    for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&XLS_TR, &XL_TR, &XS_TR}) a->SetDim(**trueList);
  PFLASH2.SetDim(QL_PFLASH2_SET1);
  PFLASH3.SetDim(QL_PFLASH3_SET1);
  PFLASH2W.SetDim(QL_PFLASH2W_SET1);
  PFLASH2ON.SetDim(QL_PFLASH2ON_SET1, ONS);
  PFLASH3ON.SetDim(QL_PFLASH3ON_SET1, ONS);
  PFLASH2WON.SetDim(QL_PFLASH2WON_SET1, ONS);
  PVAP_HYD.SetDim(QL_PVAP_HYD_SET1);
  PFLASH2AB.SetDim(QL_PFLASH2AB_SET1, ABOVES);
  PFLASH3AB.SetDim(QL_PFLASH3AB_SET1, ABOVES);
  PFLASH2WAB.SetDim(QL_PFLASH2WAB_SET1, ABOVES);
  TRUEPROP.SetDim(QL_TRUEPROP_SET1);
  IRXNCFG.SetDim(REACTIONSETS);
  IRXNCFGMODEL.SetDim(REACTIONSETS2);
  IRXNMODEL.SetDim(REACTIONSETS2);
}

QL_StageConditions QL_STAGEZW::Conditions() {
  const char* phases = (*VALIDPHASES).v();
  const char* mode = (*INITMODE).v();
  const char* holdups = (*PRESSUREHOLDUPS).v();
  const bool vendor = QL_In(INTTYPE.v(), "Vendor Packing\"Vendor Tray\"");
  QL_StageConditions c{};
  c.v2 = QL_In(phases, "Vapor-Liquid\"Vapor-Liquid-FreeWaterCondenser\"Vapor-Liquid-LiquidCondenser\"");
  c.v3 = QL_Same(phases, "Vapor-Liquid-Liquid");
  c.vw = QL_Same(phases, "Vapor-Liquid-FreeWater");
  c.n = QL_In(mode, "Normal\"");
  c.nc = (*NCOMP).v() != 0;
  c.f = QL_Same(EFFTYPE.v(), "Murphree") || (!QL_Same(holdups, "Fixed") && vendor);
  c.tr = QL_In(mode, "TotalReflux\"TotalRefluxStart\"");
  c.internals = (QL_Same(holdups, "Calculated") && QL_In(mode, "Normal\"TotalReflux\"TotalRefluxStart\"")) ||
                (QL_Same(holdups, "Fixed with flooding calcs") && c.n);
  c.vapourHyd = !QL_Same(holdups, "Fixed") && vendor && SizeOfSet(&ONS.v()) != 0 && c.n;
  c.trueProp = NegateInteger(QL_In(phases, "Vapor-Liquid-FreeWater\"Vapor-Liquid-Liquid\"")) && (*TRUECOMPS).v() &&
               (*USEAPPARENT).v() && c.n;
  return c;
}
