// The block's opening and closing equations: the wall viscosities of media
// without a wall-viscosity model, the recorded copies of the steam state, the
// pot liquid's properties, the anchor that keeps every specified input in the
// system, and the recorded copies of the specified values.
#include "../procedures/phase_property_procs.h"
#include "../procedures/transport_procs.h"
#include "potheattransferzw.h"

namespace {
const int kBlock = 294;
}

// A medium without its DIPPR wall viscosity has its bulk viscosity at the wall.
void QL_POTHEATTRANSFERZW::WallViscosityDefaults(EquationBuilder& b) {
  int n = 163;
  for (Service s : {HeatJacket, CoolJacket, HeatCoils, CoolCoils}) {
    const Side d = SideOf(s);
    if (!Holds(Need::Film, s)) b.Eq(Eqn(n), kBlock, d.viscmedwall, d.viscmed);
    ++n;
  }
}

namespace {

struct Copy {
  int entry;
  QL_VarParam& copy;
  QL_VarParam& source;
};

}  // namespace

void QL_POTHEATTRANSFERZW::SteamCopies(EquationBuilder& b) {
  struct Steamed {
    Service service;
    Copy first, second;
  };
  const Steamed rows[] = {
      {HeatJacket, {167, TSTEAMHEATJACKET_CALC, TSTEAMHEATJACKET}, {168, PSTEAMHEATJACKET_CALC, PSTEAMHEATJACKET}},
      {HeatCoils, {169, PSTEAMHEATCOILS_CALC, PSTEAMHEATCOILS}, {170, TSTEAMHEATCOILS_CALC, TSTEAMHEATCOILS}},
      {HeatExthx, {171, TSTEAMHEATEXTHX_CALC, TSTEAMHEATEXTHX}, {172, PSTEAMHEATEXTHX_CALC, PSTEAMHEATEXTHX}},
  };
  for (const Steamed& r : rows) {
    Options o = Of(r.service);
    if (!b.Flag(o.on) || !b.Is(o.option, "Steam heating")) continue;
    for (const Copy& c : {r.first, r.second}) b.Eq(Eqn(c.entry), kBlock, c.copy, c.source);
  }
}

// The pot liquid's properties at T for the process-side correlation.
void QL_POTHEATTRANSFERZW::PotLiquid(EquationBuilder& b) {
  if (!b.Is(UOPT, "Film") || !b.Is(FILMHTCOPTPOT, "Sieder-Tate correlation")) return;
  LiquidProperty<QLProc_PDENS_MASS_LIQ>(b, 333, 0xE28B010, 0, &*T, RHOMPOT);
  LiquidProperty<QLProc_PVISC_LIQ>(b, 334, 0xE28AC90, 0, &*T, VISCPOT);
  LiquidProperty<QLProc_PCOND_LIQ>(b, 335, 0xE28AD00, 0, &*T, KPOT);
  LiquidProperty<QLProc_PCP_MOL_LIQ>(b, 336, 0xE28A7C0, 0, &*T, CPPOT);
  LiquidProperty<QLProc_PMOLWEIGHT>(b, 337, 0xE28B080, 0, nullptr, MWPOT);
  b.Eq(Eqn(338), kBlock, Ex(CPMPOT) * MWPOT, CPPOT);
}

// DUMMY holds the sum of the specified inputs, so that each of them stands in
// an equation whatever the devices and options are: pairs summed to the right.
void QL_POTHEATTRANSFERZW::Anchor(EquationBuilder& b) {
  QL_VarParam* terms[] = {
      &LLOWJACKET, &LHIGHJACKET, &DUTYHEATJACKET, &TMEDHEATJACKET, &UHEATJACKET, &FMMEDHEATJACKET,
      &CPMEDHEATJACKET, &TMEDINHEATJACKET, &MAXDUTYHEATJACKET, &FMSTEAMHEATJACKET, &HTMODEJACKET,
      &KMEDHEATJACKET, &VISCMEDHEATJACKET, &RHOMMEDHEATJACKET, &DNUSSHEATJACKET, &DHYDHEATJACKET,
      &AREHEATJACKET, &BPRHEATJACKET, &MUCHEATJACKET, &FHEATJACKET,
      &DUTYCOOLJACKET, &TMEDCOOLJACKET, &UCOOLJACKET, &FMMEDCOOLJACKET, &CPMEDCOOLJACKET, &TMEDINCOOLJACKET,
      &KMEDCOOLJACKET, &VISCMEDCOOLJACKET, &RHOMMEDCOOLJACKET, &DNUSSCOOLJACKET, &DHYDCOOLJACKET,
      &ARECOOLJACKET, &BPRCOOLJACKET, &MUCCOOLJACKET, &FCOOLJACKET,
      &LLOWCOILS, &LHIGHCOILS, &DUTYHEATCOILS, &TMEDHEATCOILS, &UHEATCOILS, &FMMEDHEATCOILS, &CPMEDHEATCOILS,
      &TMEDINHEATCOILS, &MAXDUTYHEATCOILS, &FMSTEAMHEATCOILS, &HTMODECOILS, &KMEDHEATCOILS, &VISCMEDHEATCOILS,
      &RHOMMEDHEATCOILS, &DNUSSHEATCOILS, &DHYDHEATCOILS, &AREHEATCOILS, &BPRHEATCOILS, &MUCHEATCOILS,
      &FHEATCOILS,
      &CPMEDCOOLCOILS, &TMEDINCOOLCOILS, &UCOOLCOILS, &KMEDCOOLCOILS, &VISCMEDCOOLCOILS, &RHOMMEDCOOLCOILS,
      &DNUSSCOOLCOILS, &DHYDCOOLCOILS, &ARECOOLCOILS, &BPRCOOLCOILS, &MUCCOOLCOILS, &FCOOLCOILS,
      &AEXTHX, &DUTYHEATEXTHX, &UHEATEXTHX, &FMMEDHEATEXTHX, &CPMEDHEATEXTHX, &TMEDINHEATEXTHX,
      &MAXDUTYHEATEXTHX, &FRACVAPEXTHX,
      &DUTYCOOLEXTHX, &TMEDCOOLEXTHX, &UCOOLEXTHX, &FMMEDCOOLEXTHX, &CPMEDCOOLEXTHX, &TMEDINCOOLEXTHX,
      &FMEXTHX, &HTMODEEXTHX,
      &HEADDEPTH, &KVESSELWALL, &THVESSELWALL, &SCALERESPOT, &AGITATORDIA, &AGITATORSPEED, &DNUSSPOT, &DHYDPOT,
      &AREPOT, &BPRPOT, &MUCPOT, &FPOT,
  };
  static_assert(std::size(terms) == 95);
  Ex sum = *terms[94];
  for (int k = 46; k >= 0; --k) sum = (Ex(*terms[2 * k]) + *terms[2 * k + 1]) + sum;
  b.Eq(Eqn(339), kBlock, DUMMY, sum);
}

void QL_POTHEATTRANSFERZW::RecordedCopies(EquationBuilder& b) {
  // A steam flow is copied where it counts: steam heating limited by the latent heat.
  auto latent = [&](Service s) {
    Options o = Of(s);
    return b.Is(o.option, "Steam heating") && b.Is(*o.steamLimit, "Latent heat");
  };
  struct Row {
    Copy copy;
    int latentOf;  // the service whose steam flow this is, or -1: always copied
  };
  const Row rows[] = {
      {{340, TMEDHEATJACKET_CALC, TMEDHEATJACKET}, -1},     {{341, FMMEDHEATJACKET_CALC, FMMEDHEATJACKET}, -1},
      {{342, TMEDINHEATJACKET_CALC, TMEDINHEATJACKET}, -1}, {{343, FMSTEAMHEATJACKET_CALC, FMSTEAMHEATJACKET}, HeatJacket},
      {{344, TMEDCOOLJACKET_CALC, TMEDCOOLJACKET}, -1},     {{345, FMMEDCOOLJACKET_CALC, FMMEDCOOLJACKET}, -1},
      {{346, TMEDINCOOLJACKET_CALC, TMEDINCOOLJACKET}, -1}, {{347, TMEDHEATCOILS_CALC, TMEDHEATCOILS}, -1},
      {{348, FMMEDHEATCOILS_CALC, FMMEDHEATCOILS}, -1},     {{349, TMEDINHEATCOILS_CALC, TMEDINHEATCOILS}, -1},
      {{350, FMSTEAMHEATCOILS_CALC, FMSTEAMHEATCOILS}, HeatCoils},
      {{351, TMEDCOOLCOILS_CALC, TMEDCOOLCOILS}, -1},       {{352, FMMEDCOOLCOILS_CALC, FMMEDCOOLCOILS}, -1},
      {{353, TMEDINCOOLCOILS_CALC, TMEDINCOOLCOILS}, -1},   {{354, TMEDHEATEXTHX_CALC, TMEDHEATEXTHX}, -1},
      {{355, FMMEDHEATEXTHX_CALC, FMMEDHEATEXTHX}, -1},     {{356, TMEDINHEATEXTHX_CALC, TMEDINHEATEXTHX}, -1},
      {{357, FMSTEAMHEATEXTHX_CALC, FMSTEAMHEATEXTHX}, HeatExthx},
      {{358, TMEDCOOLEXTHX_CALC, TMEDCOOLEXTHX}, -1},       {{359, FMMEDCOOLEXTHX_CALC, FMMEDCOOLEXTHX}, -1},
      {{360, TMEDINCOOLEXTHX_CALC, TMEDINCOOLEXTHX}, -1},   {{361, FMEXTHX_CALC, FMEXTHX}, -1},
  };
  for (const Row& r : rows)
    if (r.latentOf < 0 || latent(static_cast<Service>(r.latentOf)))
      b.Eq(Eqn(r.copy.entry), kBlock, r.copy.copy, r.copy.source);
}
