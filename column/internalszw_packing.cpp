// The internals model's own packing hydraulics ("Packing"): bed section,
// liquid volume fraction, superficial velocities, the irrigated Leva pressure
// drop and the liquid holdup in its explicit or cubed form.
#include "internalszw.h"

Ex QL_INTERNALSZW::LiquidLoad() { return 3600 * UL * (RHOML / MWL) * AACTIVE; }
Ex QL_INTERNALSZW::VapourLoad() { return 3600 * UG * RHOVIN * AACTIVE; }

Ex QL_INTERNALSZW::HoldupViscousTerm() {
  return 0.0005 * VISCL * (Abs(UL) + UL) / (9.80665 * RHOML * Sqr(DP));
}
Ex QL_INTERNALSZW::HoldupGravityTerm() { return 1.8 * Pow(1 / (9.80665 * DP), 0.5) * UL; }
Ex QL_INTERNALSZW::ExplicitHoldup() { return 2.2 * Pow(HoldupViscousTerm(), 0.333) + HoldupGravityTerm(); }

Ex QL_INTERNALSZW::LevaGradient(Ex pdiff, Ex height) {
  return 401.86465198521137 * Max(0, pdiff) / (3.280839895013123 * height);
}
Ex QL_INTERNALSZW::LevaDrop() {
  return 0.6719691166759927 * *C2_LEVA * Pow(10, 3.280839895013123 * *C3_LEVA * UL) * RHOMVIN * UG *
         Max(UG, 1e-05);
}

void QL_INTERNALSZW::PackingAreas(EquationBuilder& b) {
  b.Eq("PackingCSArea", 584, AACTIVE, SectionArea());
  b.Eq("PackingLiqVolFrac", 584, VL * *VOIDAGE, HO * V);
}

void QL_INTERNALSZW::PackingPressure(EquationBuilder& b) {
  const int g = 585;
  b.Eq("SuperVelG", g, VapourLoad(), FV_IN);
  b.Eq("DryEquivPartDia", g, *SPSURF * DP, 6 * (1 - *VOIDAGE));
  if (Calculated()) b.Eq("IrrigatedPDrop", g, LevaGradient(PV_IN - P, *HETP), LevaDrop());
  b.Eq("QL_Eqn48", g, P_DIFF, Max(0, PV_IN - P));
}

void QL_INTERNALSZW::PackingFlows(EquationBuilder& b) {
  const int g = 586;
  b.Eq("SuperVelL", g, LiquidLoad(), FL_OUT);
  if (!Calculated()) return;
  if (CubicRoot())
    b.If("QL_If20", ML > 1e-05, [&] { b.Eq("LiqHoldUp", g, HO, ExplicitHoldup()); })
        .Else([&] { b.Zero("QL_Eqn59", g, UL); });
  else
    b.Eq("LiqHoldUp1", g, HOSCAL * Pow(HO - HoldupGravityTerm(), 3), 2.2 * HOSCAL * HoldupViscousTerm());
}
