#include "tray_flood.h"

QL_GENERATED_DEFINE(QL_TRAY_FLOOD)

void QL_TRAY_FLOOD::PropertyList(QL_Registrar& r) {
  r(PI, "PI");
  r(UCF1, "UCF1");
  r(FLOOD_CALC_METH, "FLOOD_CALC_METH", "Flooding calculation method for simple trays");
  r(HT, "HT", "Tray spacing");
  r(L_WEIR, "L_WEIR", "Weir length");
  r(FLOW_PARAM, "FLOW_PARAM", "Flow parameter");
  r(SURFL, "SURFL", "Surface tension");
  r(HOLE_DIA, "HOLE_DIA", "Hole diameter");
  r(HOLE_DIA2, "HOLE_DIA2");
  r(HOLE_AREA, "HOLE_AREA", "Hole area");
  r(ACTIVE_AREA, "ACTIVE_AREA", "Active area");
  r(MWV_IN, "MWV_IN", "Molecular weight of vapor entering stage");
  r(FV_IN, "FV_IN", "Molar flow rate of vapor entering  stage");
  r(FMV_IN, "FMV_IN", "Mass flow rate of vapor entering  stage");
  r(MWL, "MWL", "Molecular weight of liquid entering stage");
  r(FL, "FL", "Molar flow rate of liquid leaving  stage");
  r(FML, "FML", "Mass flow rate of liquid leaving  stage");
  r(QV_IN, "QV_IN", "Volumetric flow rate of vapor entering stage");
  r(RHOV_IN, "RHOV_IN", "Molar density of vapor entering the stage");
  r(RHOMV_IN, "RHOMV_IN", "Mass density of vapor entering stage");
  r(RHOL, "RHOL", "Molar density of liquid leaving the stage");
  r(RHOML, "RHOML", "Mass density of liquid leaving stage");
  r(C_SB, "C_SB", "Capacity parameter");
  r(C_SB_FLOOD, "C_SB_FLOOD", "Capacity parameter at flooding");
  r(SYS_FOAM_FAC, "SYS_FOAM_FAC", "System foaming factor");
  r(AUX1, "AUX1");
  r(AUX2, "AUX2");
  r(AUX3, "AUX3");
  r(HOLE_AREA_CORR, "HOLE_AREA_CORR", "Correction for hole area");
  r(SURFL_CORR, "SURFL_CORR", "Surface tension correction");
  r(C1, "C1");
  r(C2, "C2");
  r(C3, "C3");
  r(C4, "C4");
  r(M_TO_IN, "M_TO_IN");
  r(IN_TO_M, "IN_TO_M");
  r(N_TO_MN, "N_TO_MN");
  r(KG_PER_CUM_TO_LB_PER_CUFT, "KG_PER_CUM_TO_LB_PER_CUFT");
  r(FT_TO_M, "FT_TO_M");
  r(FLOOD_FAC, "FLOOD_FAC", "Flooding factor");
  r(H_CT, "H_CT", "Clear liquid height at transition from froth to spray");
  r(H_CT_H2O, "H_CT_H2O", "h_ct for water");
  r(A_F, "A_F", "Ratio of hole area to active area");
  r(Q_L, "Q_L");
  r(N, "N");
  r(M3_PER_S_TO_GPM, "M3_PER_S_TO_GPM");
}

void QL_TRAY_FLOOD::GlobalAssignments(QL_Assigner& s) {
  s.Set(1, *PI, 3.141593);
  s.Set(2, *UCF1, 3600.0);
}

void QL_TRAY_FLOOD::Assignments(QL_Assigner& s) {
  s.Set(3, SYS_FOAM_FAC, 1.0);
  // Fair's coefficients and the unit conversions of the Kister-Haas correlation.
  const struct {
    QL_REALVARIABLE& var;
    double value;
  } constants[] = {
      {C1, -0.00667},        {C2, 0.0192},       {C3, -0.434},
      {C4, 1.466},           {M_TO_IN, 39.37008}, {IN_TO_M, 0.0254},
      {N_TO_MN, 1000},       {KG_PER_CUM_TO_LB_PER_CUFT, 0.062427962},
      {FT_TO_M, 0.3048},     {M3_PER_S_TO_GPM, 15850.32324},
  };
  int k = 4;
  for (const auto& c : constants) {
    s.Fix(k, c.var, c.value);
    k += 2;
  }
}

void QL_TRAY_FLOOD::Equations(EquationBuilder& b) {
  QL_REALPARAMETER& ucf1 = *UCF1;
  b.Eq("QL_Eqn1", 533, FML, FL * MWL);
  b.Eq("QL_Eqn2", 534, RHOML, RHOL * MWL);
  b.Eq("QL_Eqn3", 535, FMV_IN, FV_IN * MWV_IN);
  b.Eq("QL_Eqn4", 536, RHOMV_IN, RHOV_IN * MWV_IN);
  if (b.Is(FLOOD_CALC_METH, "Fair"))
    FairEquations(b);
  else
    KisterHaasEquations(b);
  b.Eq("QL_Eqn22", 538, QV_IN, FMV_IN / RHOMV_IN);
  b.Eq("QL_Eqn23", 539, C_SB, (QV_IN / (ACTIVE_AREA * ucf1)) * Pow(RHOMV_IN / (RHOML - RHOMV_IN), 0.5));
  b.Eq("QL_Eqn24", 540, FLOOD_FAC, C_SB / C_SB_FLOOD);
}

void QL_TRAY_FLOOD::FairEquations(EquationBuilder& b) {
  const int g = 537;
  b.Eq("QL_Eqn5", g, FLOW_PARAM, (FML / Max(1e-07, FMV_IN)) * Pow(RHOMV_IN / RHOML, 0.5));
  b.Eq("QL_Eqn6", g, Ln(Max(1e-30, FLOW_PARAM)), (AUX1 - C2) / C1);
  b.Eq("QL_Eqn7", g, AUX2, (C3 * FLOW_PARAM) + C4);
  b.Eq("QL_Eqn8", g, AUX3, Max(0.001, AUX1 * Exp(AUX2 * HT)));
  b.Eq("QL_Eqn9", g, HOLE_AREA_CORR, Min(1.0, 0.5 + ((5.0 * HOLE_AREA) / ACTIVE_AREA)));
  b.Eq("QL_Eqn10", g, SURFL_CORR, Pow(50.0 * SURFL, 0.2));
  b.Eq("QL_Eqn11", g, C_SB_FLOOD, (AUX3 * HOLE_AREA_CORR) * (SURFL_CORR * SYS_FOAM_FAC));
}

void QL_TRAY_FLOOD::KisterHaasEquations(EquationBuilder& b) {
  const int g = 537;
  QL_REALPARAMETER& ucf1 = *UCF1;
  b.Eq("QL_Eqn12", g, Q_L, (((FML / ucf1) / RHOML) * M3_PER_S_TO_GPM) / (L_WEIR * M_TO_IN));
  b.Eq("QL_Eqn13", g, A_F, HOLE_AREA / ACTIVE_AREA);
  b.Eq("QL_Eqn14", g, HOLE_DIA2, HOLE_DIA * HOLE_DIA);
  b.Eq("QL_Eqn15", g, H_CT_H2O * (1 + (0.0036 * (Pow(Max(Q_L, 1e-05), -0.59) * Pow(A_F, -1.79)))),
       0.29 * ((IN_TO_M * Pow(A_F, -0.791)) * Pow(HOLE_DIA * M_TO_IN, 0.833)));
  b.Eq("QL_Eqn16", g, N, (0.0231 * (HOLE_DIA * M_TO_IN)) / A_F);
  b.Eq("QL_Eqn17", g, H_CT, H_CT_H2O * Pow(62.2 / (RHOML * KG_PER_CUM_TO_LB_PER_CUFT), 0.5 * (1.0 - N)));
  b.Eq("QL_Eqn18", g, AUX1,
       Pow(((HOLE_DIA2 * Sqr(M_TO_IN)) * (SURFL * N_TO_MN)) / (RHOML * KG_PER_CUM_TO_LB_PER_CUFT), 0.125));
  b.Eq("QL_Eqn19", g, AUX2, Pow(RHOMV_IN / RHOML, 0.1));
  b.Eq("QL_Eqn20", g, AUX3, Pow(HT / H_CT, 0.5));
  b.Eq("QL_Eqn21", g, C_SB_FLOOD, 0.144 * ((FT_TO_M * AUX1) * ((AUX2 * AUX3) * SYS_FOAM_FAC)));
}
