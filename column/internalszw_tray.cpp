// The internals model's own tray hydraulics ("Tray"): active and hole areas,
// liquid volume, the dry-tray orifice balance, weir flow, and with the
// flooding calculation the downcomer backup.
#include "internalszw.h"

#include "../procedures/column_procs.h"

void QL_INTERNALSZW::TrayAreas(EquationBuilder& b) {
  b.Eq("TrayActiveArea", 584, AACTIVE, 0.0025 * PI * *D * *D * *PCTACTIVE);
  b.Eq("TrayLiqVolume", 584, VL, AACTIVE * LEVEL);
}

void QL_INTERNALSZW::TrayPressure(EquationBuilder& b) {
  const int g = 585;
  b.Eq("TrayDPArea", g, AO, 0.01 * AACTIVE * *PCTHOLE);
  TornCopy(b, "TornLevel", g, 235686560, LEVEL, LEVELT);
  if (Calculated())
    b.Eq("TrayPressureDrop", g,
         7.71604938271605e-08 * (MWVIN * FV_IN / *CD / AO) * Max(FV_IN / *CD / AO / RHOVIN, 100),
         200000.0 * Max(0, PV_IN - P - RHOML * *G * LEVELT * *N_M2_TO_BAR));
  b.Eq("QL_Eqn44", g, P_DIFF, Max(0, PV_IN - P));
}

void QL_INTERNALSZW::TrayFlows(EquationBuilder& b) {
  const int g = 586;
  b.Eq("TrayWeirLength", g, L_WEIR, *D * *LWD);
  if (Calculated())
    b.Eq("TrayVolFlow", g, QL_OUT, *UEC7 * L_WEIR * Pow(Max((LEVEL - *HW) * *M_TO_MM, 0), 1.5));
  if (SecondLiquid()) b.Eq("TrayLiq2Volume", g, VL2, LEVEL_L2 * AACTIVE);
  b.Eq("TrayLiqMoleFlow", g, FL_OUT, QL_OUT * (RHOML / MWL));
  if (Flooding("Tray", "Yes")) {
    b.Eq("DCEArea", g, DCE_AREA, 0.0025 * PI * *D * *D * *DCEAREAPCT);
    b.Eq("HtDowncomer", g, HT_DOWNCOMER, *UEC6 * Sqr(QL_OUT / DCE_AREA));
    b.Eq("HtBackup", g, HT_BACKUP, Max(0.0, P_DIFF) / (RHOML * *G * *N_M2_TO_BAR) + LEVEL + HT_DOWNCOMER);
    b.Eq("HtBackupFrac", g, DCBACKUPFRAC, Min(1.0, HT_BACKUP / *HT));
  }
}

void QL_INTERNALSZW::TornCopy(EquationBuilder& b, const char* name, int offset, int callSiteId,
                              QL_REALVARIABLE& from, QL_REALVARIABLE& to) {
  b.Procedure<QLProc_PCOPY1>(name, offset, callSiteId, 1, 0, [&](QL_ProcArgs& a) { a.Var(from).Var(to); });
}
