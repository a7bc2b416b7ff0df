#include "pack_flood.h"

#include <string>

#include "../procedures/phase_property_procs.h"

QL_GENERATED_DEFINE(QL_PACK_FLOOD)
QL_TYPE_DEFINE(QL_PRESSFLOWPARAM_PACK_FLOOD)

void QL_PACK_FLOOD::PropertyList(QL_Registrar& r) {
  r(EPS, "EPS");
  r(T_MAX, "T_MAX", "Temperature upper limit (C)");
  r(T_MIN, "T_MIN", "Temperature lower limit (C)");
  r(UCF1, "UCF1");
  r(UCF7, "UCF7");
  r(WATERID, "WATERID", "Water component ID");
  r(FLOOD_CALC_METH, "FLOOD_CALC_METH", "Flooding calculation method for packed stages");
  r(PRESSFLOW, "PRESSFLOW", "Pressure drop/ flow relationship to be used with Kister-Gill correlation");
  r(T, "T", "Temperature");
  r(P, "P", "Pressure");
  r(Z_H2O, "Z_H2O");
  r(PACK_FAC, "PACK_FAC", "Packing factor");
  r(FLOW_PARAM, "FLOW_PARAM", "Flow parameter");
  r(ACTIVE_AREA, "ACTIVE_AREA", "Active area");
  r(HT, "HT", "Height of theoretical plate");
  r(MWV_IN, "MWV_IN", "Molecular weight of vapor entering stage");
  r(FV_IN, "FV_IN", "Molar flow rate of vapor entering  stage");
  r(FV_IN_FLOOD, "FV_IN_FLOOD", "Molar flow rate of vapor entering  stage at flood point");
  r(FMV_IN, "FMV_IN", "Mass flow rate of vapor entering  stage");
  r(MWL, "MWL", "Molecular weight of liquid entering stage");
  r(FL, "FL", "Molar flow rate of liquid leaving  stage");
  r(FML, "FML", "Mass flow rate of liquid leaving  stage");
  r(VISCL, "VISCL", "Viscosity of liquid leaving stage");
  r(RHOV_IN, "RHOV_IN", "Molar density of vapor entering the stage");
  r(RHOMV_IN, "RHOMV_IN", "Mass density of vapor entering stage");
  r(RHOL, "RHOL", "Molar density of liquid leaving the stage");
  r(RHOML, "RHOML", "Mass density of liquid leaving stage");
  r(RHOM_H2O, "RHOM_H2O", "Mass density of water");
  r(SYS_FOAM_FAC, "SYS_FOAM_FAC", "System foaming factor");
  r(C1, "C1");
  r(C2, "C2");
  r(C3, "C3");
  r(C4, "C4");
  r(C5, "C5");
  r(C6, "C6");
  r(X, "X", "Abcissa(log) on Eckert GPDC");
  r(Y, "Y", "Ordinate(log) on Eckert GPDC");
  r(Y_FLOOD, "Y_FLOOD");
  r(G_FLOOD, "G_FLOOD", "Vapor mass flow rate per unit area at flood point");
  r(G_FLOOD2, "G_FLOOD2");
  r(G, "G", "Vapor mass flow rate per unit area");
  r(VEL, "VEL", "Superficial vapor velocity");
  r(VEL_FLOOD, "VEL_FLOOD", "Superficial vapor velocity at flooding");
  r(CS, "CS", "Capacity factor");
  r(CS_FLOOD, "CS_FLOOD", "Capacity factor at flooding");
  r(XUB, "XUB");
  r(XLB, "XLB");
  r(CALC_RHOM_H2O, "CALC_RHOM_H2O", "Use rigorously computed water density");
  r(PHI, "PHI", "Ratio of water mass density to liquid mass density");
  r(FLOOD_FAC, "FLOOD_FAC", "Flooding factor");
  r(IN_TO_M, "IN_TO_M");
  r(FT_TO_M, "FT_TO_M");
  r(P_DROP_FLOOD_IN_H2O_PER_FT, "P_DROP_FLOOD_IN_H2O_PER_FT", "Pressure drop in inches water per foot of packed ht");
  r(P_DROP_FLOOD, "P_DROP_FLOOD", "Pressure drop at flood point");
  r(C0, "C0", "Orifice coefficient");
  r(C2LEVA, "C2LEVA", "Dry friction factor coefficient in Leva correlation");
  r(UGFLOOD, "UGFLOOD", "Vapor velocity at flood point");
}

void QL_PACK_FLOOD::GlobalAssignments(QL_Assigner& s) {
  s.Set(1, *EPS, 1e-05);
  s.Set(2, *T_MAX, 9726.85);
  s.Set(3, *T_MIN, -253.15);
  s.Set(4, *UCF1, 3600.0);
  s.Set(5, *UCF7, 9.80665);
  s.Set(6, *WATERID, "Water");
}

void QL_PACK_FLOOD::Assignments(QL_Assigner& s) {
  s.Set(7, T.UPPER(), (*T_MAX).v());
  s.Set(8, T.LOWER(), (*T_MIN).v());
  const RQValue& components = (*ComponentList).v();
  for (const char* c : QL_Strings(components)) s.Set(9, Z_H2O.Find(c).SPEC(), QL_SpecFixed);
  s.Set(10, SYS_FOAM_FAC, 1.0);
  // The fit of the Eckert flooding line, Y = C1 + C2 X + ... + C6 X^5.
  const struct {
    QL_REALVARIABLE& var;
    double value;
  } fit[] = {{C1, -3.897876}, {C2, -1.082719},  {C3, -0.08062004},
             {C4, 0.007572277}, {C5, -0.004894856}, {C6, -0.001011905}};
  int k = 11;
  for (const auto& c : fit) {
    s.Fix(k, c.var, c.value);
    k += 2;
  }
  s.Set(23, G_FLOOD.LOWER(), 0.0);
  s.Set(24, G_FLOOD2.LOWER(), 0.0);
  s.Fix(25, XUB, -4.60517);
  s.Fix(27, XLB, 2.302585);
  s.Set(29, CALC_RHOM_H2O, "No");
  s.Fix(30, IN_TO_M, 0.0254);
  s.Fix(32, FT_TO_M, 0.3048);
  s.Set(34, C0.SPEC(), QL_SpecFree);
  s.Fix(35, C2LEVA, 0.75);
  if (RQValue::CompareCI(FLOOD_CALC_METH.v(), "Eckert") != 0 || RQValue::CompareCI(CALC_RHOM_H2O.v(), "Yes") != 0)
    return;
  // The water density is computed by the property routine for pure water, so
  // the water component must be in the list: without it the composition would
  // stay all zero and the routine would answer for no liquid at all.
  const std::string water = (*WATERID).v();
  if (!Z_H2O.TryFind(water.c_str()))
    QL_Fail(QL_Location(*this) + ": WATERID \"" + water + "\" names no component of the list; the water density needs it");
  for (const char* c : QL_Strings(components))
    if (RQValue::CompareCI(c, water.c_str()) != 0) s.Set(37, Z_H2O.Find(c), 0.0);
  s.Set(38, Z_H2O.Find(water), 1.0);
}

void QL_PACK_FLOOD::Equations(EquationBuilder& b) {
  QL_REALPARAMETER& ucf1 = *UCF1;
  b.Eq("QL_Eqn1", 541, FML, FL * MWL);
  b.Eq("QL_Eqn2", 542, RHOML, RHOL * MWL);
  b.Eq("QL_Eqn3", 543, FMV_IN, FV_IN * MWV_IN);
  b.Eq("QL_Eqn4", 544, RHOMV_IN, RHOV_IN * MWV_IN);
  b.Switch(FLOOD_CALC_METH, {{"Eckert", [&] { EckertEquations(b); }},
                             {"Kister-Gill", [&] { KisterGillEquations(b); }}});
  b.Eq("QL_Eqn21", 546, G * ACTIVE_AREA, FMV_IN / ucf1);
  b.Eq("QL_Eqn22", 547, VEL * RHOMV_IN, G);
  b.Eq("QL_Eqn23", 548, CS, VEL * Pow(RHOMV_IN / (RHOML - RHOMV_IN), 0.5));
  b.Eq("QL_Eqn24", 549, VEL_FLOOD, Min(100000.0, G_FLOOD / RHOMV_IN));
  b.Eq("QL_Eqn25", 550, CS_FLOOD, Min(100000.0, VEL_FLOOD * Pow(RHOMV_IN / (RHOML - RHOMV_IN), 0.5)));
  b.Eq("QL_Eqn26", 551, FLOOD_FAC, G / (G_FLOOD * SYS_FOAM_FAC));
}

void QL_PACK_FLOOD::EckertEquations(EquationBuilder& b) {
  const int g = 545;
  if (b.Is(CALC_RHOM_H2O, "Yes")) {
    b.Procedure<QLProc_PDENS_MASS_LIQ>(
        "QL_Eqn5", g, 233594464, 0, 0,
        [&](QL_ProcArgs& a) {
          a.Var(T).Var(P).Array(*ComponentList, [&](const char* c) -> QL_VarParam& { return Z_H2O.Find(c); });
          a.Var(RHOM_H2O);
        },
        &ComponentList);
  } else {
    b.Res("QL_Eqn6", g, -1000.0 + RHOM_H2O);
  }
  b.Eq("QL_Eqn7", g, PHI, RHOM_H2O / RHOML);
  b.Eq("QL_Eqn8", g, FLOW_PARAM, (FML / Max(1e-07, FMV_IN)) * Pow(RHOMV_IN / RHOML, 0.5));
  b.Eq("QL_Eqn9", g, Ln(Max(1e-30, FLOW_PARAM)), X);
  b.Eq("QL_Eqn10", g, Y, C1 + (X * (C2 + (X * (C3 + (X * (C4 + (X * (C5 + (X * C6))))))))));
  b.Eq("QL_Eqn11", g, Y_FLOOD, Exp(Min(70, Y)));
  b.Eq("QL_Eqn12", g, G_FLOOD2,
       Min(1e10, (0.012786255 * ((Y_FLOOD * RHOMV_IN) * (RHOML * *UCF7))) / ((PACK_FAC * PHI) * Pow(VISCL, 0.2))));
  b.Eq("QL_Eqn13", g, Max(G_FLOOD2, 1e-05), G_FLOOD * G_FLOOD);
}

void QL_PACK_FLOOD::KisterGillEquations(EquationBuilder& b) {
  const int g = 545;
  b.Res("QL_Eqn14", g, -1000.0 + RHOM_H2O);
  b.Eq("QL_Eqn15", g, P_DROP_FLOOD_IN_H2O_PER_FT, 0.115 * Pow(PACK_FAC * FT_TO_M, 0.7));
  b.Eq("QL_Eqn16", g, P_DROP_FLOOD / HT,
       (1e-05 * ((P_DROP_FLOOD_IN_H2O_PER_FT * IN_TO_M) * (*UCF7 * RHOM_H2O))) / FT_TO_M);
  b.Switch(PRESSFLOW,
           {{"QX", [&] { b.Eq("QL_Eqn17", g, P_DROP_FLOOD * RHOV_IN, (FV_IN_FLOOD * (FV_IN_FLOOD + *EPS)) * C0); }},
            {"Leva", [&] {
               b.Eq("QL_Eqn18", g, (401.86465198521137 * P_DROP_FLOOD) / (3.280839895013123 * HT),
                    0.6719691166759927 * ((C2LEVA * RHOMV_IN) * (UGFLOOD * Max(UGFLOOD, 1e-05))));
               b.Eq("QL_Eqn19", g, 3600 * ((UGFLOOD * RHOV_IN) * ACTIVE_AREA), FV_IN_FLOOD);
             }}});
  b.Eq("QL_Eqn20", g, FV_IN_FLOOD * MWV_IN, (G_FLOOD * ACTIVE_AREA) * *UCF1);
}
