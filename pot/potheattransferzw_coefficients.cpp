// The film, wall and overall coefficients of the jacket and the coils: the
// overall coefficient is the specified one, or the process film, the medium
// film and the wall with its scale in series. With a Sieder-Tate film the wall
// temperatures follow from the flux through both films and the wall, the
// medium's velocity from its flow, and the pot liquid's viscosity at the wall
// from the property routines.
#include "../procedures/transport_procs.h"
#include "potheattransferzw.h"

namespace {
const int kBlock = 294;
}

void QL_POTHEATTRANSFERZW::Coefficients(EquationBuilder& b, Service s) {
  // Where each service's twelve entries start, and the tag of its viscosity call.
  static const int kFirst[] = {285, 297, 309, 321};
  static const int kWallTag[] = {0xE28B160, 0xE28AB40, 0xE28AF30, 0xE289DB0};
  static const QL_StrSetValue kTemperatureKnown("LMTD\"Specified medium temperature\"");
  Options o = Of(s);
  if (!b.Flag(o.on) || !IsInSet(b.Text(o.option), &kTemperatureKnown)) return;
  const Side d = SideOf(s);
  const bool jacket = s == HeatJacket || s == CoolJacket;
  const int n = kFirst[s];
  const bool film = b.Is(*o.coefficient, "Film");
  const bool mediumST = b.Is(*o.film, "Sieder-Tate correlation");
  const bool potST = b.Is(FILMHTCOPTPOT, "Sieder-Tate correlation");

  if (film && (mediumST || potST)) {
    Ex potFlux = Ex(d.hfilmpot) * (Ex(d.twallprocess) - *T);
    b.Eq(Eqn(n), kBlock, potFlux, Ex(d.hfilm) * (Ex(d.tmed) - d.twall));
    // The wall drop is the flux times the device's wall resistance (m2 K/kW).
    b.Eq(Eqn(n + 1), kBlock, Ex(d.hfilmpot) * (Ex(d.twallprocess) - *T) * d.wallres,
         Ex(d.twall) - d.twallprocess);
  }
  if (film && mediumST) {
    QL_VarParam& vel = d.serviceSide.Find(1).VEL;
    if (jacket)
      // The flow (kg/hr into kg/s) through the jacket's annulus: a gap of
      // DHYD / 2 around the vessel, PI (DHYD / 2) (D + DHYD / 2) =
      // 0.25 PI (2 D DHYD + DHYD DHYD).
      b.Eq(Eqn(n + 2), kBlock,
           0.25 * ((Ex(vel) * d.rhommed) * (PI * ((2 * (Ex(*D) * d.dhyd)) + (Ex(d.dhyd) * d.dhyd)))),
           0.0002777777777777778 * Ex(d.fmmed));
    else
      // A tube of diameter DHYD: rho v PI DHYD^2 / 4 = FM / 3600.
      b.Eq(Eqn(n + 2), kBlock, (Ex(d.rhommed) * PI) * (Ex(vel) * (Ex(d.dhyd) * d.dhyd)),
           0.0011111111111111111 * Ex(d.fmmed));
  }
  const bool potSide = film && potST;
  if (b.Is(UOPT, "Film")) {
    if (potSide) {
      b.Eq(Eqn(n + 3), kBlock, d.hfilmpot, d.hfilmpotst);
      b.Eq(Eqn(n + 4), kBlock, d.wallres, (Ex(THVESSELWALL) / ((0.001 * Ex(KVESSELWALL)) + *EPS)) + SCALERESPOT);
    } else {
      b.Eq(Eqn(n + 5), kBlock, d.hfilmpot, HFILMFIXPOT);
      b.Zero(Eqn(n + 6), kBlock, d.wallres);
    }
    if (potSide) LiquidProperty<QLProc_PVISC_LIQ>(b, n + 7, kWallTag[s], 0, &d.twallprocess, d.viscpotwall);
  }
  if (film) {
    if (mediumST)
      b.Eq(Eqn(n + 8), kBlock, d.hfilm, d.hfilmst);
    else
      b.Eq(Eqn(n + 9), kBlock, d.hfilm, d.hfilmfix);
    auto resistance = [&](QL_VarParam& h) { return 1.0 / (Ex(h) + *EPS); };
    b.Eq(Eqn(n + 10), kBlock, resistance(d.htc), (resistance(d.hfilmpot) + resistance(d.hfilm)) + d.wallres);
  } else {
    b.Eq(Eqn(n + 11), kBlock, d.htc, d.u);
  }
}
