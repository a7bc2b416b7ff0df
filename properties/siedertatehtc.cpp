#include "siedertatehtc.h"

QL_GENERATED_DEFINE(QL_SIEDERTATEHTC)

const char* QL_SIEDERTATEHTC::IdentityText() { return "Model SIEDERTATEHTC\tV12"; }

void QL_SIEDERTATEHTC::PropertyList(QL_Registrar& r) {
  r(ML, "ML");
  r(SIDECALCULATED, "SIDECALCULATED", "Are we calculating Process side (vessel) or Service side (jacket or coils)?");
  r(HTC, "HTC", "Heat transfer coefficient");
  r(HTC1, "HTC1", "Heat transfer coefficient");
  r(KF, "KF", "Thermal conductivity");
  r(DN, "DN", "Nusselt diameter");
  r(DH, "DH", "Hydraulic diameter");
  r(FCOEFF, "FCOEFF", "Coefficient f in Sieder-Tate correlation");
  r(RENUMBER, "RENUMBER", "Reynolds Number");
  r(PRNUMBER, "PRNUMBER", "Prandtl Number");
  r(MU, "MU", "Fluid bulk viscosity");
  r(MUW, "MUW", "Fluid viscosity at wall");
  r(ARE, "ARE", "Reynolds exponent");
  r(BPR, "BPR", "Prandtl exponent");
  r(CMU, "CMU", "Viscosity exponent");
  r(RHOM, "RHOM", "Density");
  r(VEL, "VEL", " fluid velocity");
  r(CP, "CP", "Heat capacity");
  r(NSPEED, "NSPEED", "Agitator rotational speed");
  r(DAG, "DAG", "Agitator diameter");
}

void QL_SIEDERTATEHTC::Assignments(QL_Assigner& s) {
  s.Set(1, HTC, 0.5);
  s.Set(2, HTC1, 0.5);
}

// HTC1 in kW/m2/K, KF in W/m/K, viscosities in cP (0.001 turns them into Pa s),
// CP in kJ/kg/K, NSPEED in rpm (1/60 turns it into revolutions per second).
// Both viscosities are floored at 0.001 cP in the wall correction only.
void QL_SIEDERTATEHTC::Equations(EquationBuilder& b) {
  const int g = 130;
  const bool service = b.Is(SIDECALCULATED, "Service");
  b.If("QL_If1", (Ex::Text("Service") == SIDECALCULATED) || (Ex(*ML) > 1e-05),
       [&] {
         b.Eq("QL_Eqn1", g, (HTC1 * DN) * Pow(Max(MUW, 0.001), CMU),
              0.001 * ((KF * FCOEFF) * ((Pow(RENUMBER, ARE) * Pow(PRNUMBER, BPR)) * Pow(Max(MU, 0.001), CMU))));
         if (service)
           b.Eq("QL_Eqn2", g, RENUMBER * (0.001 * MU), (RHOM * VEL) * DH);
         else
           b.Eq("QL_Eqn3", g, RENUMBER * (0.001 * MU), 0.016666666666666666 * ((RHOM * NSPEED) * (DAG * DAG)));
         b.Eq("QL_Eqn4", g, PRNUMBER * KF, 1000 * (CP * (0.001 * MU)));
       })
      .Else([&] {
        b.Res("QL_Eqn5", g, -0.5 + HTC1);
        b.Res("QL_Eqn6", g, -1000.0 + RENUMBER);
        b.Res("QL_Eqn7", g, -1.0 + PRNUMBER);
      });
  b.Eq("QL_Eqn8", g + 1, HTC, Max(HTC1, 0.001));
}
