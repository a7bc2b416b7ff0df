// The duties of the jacket and the coils, and the pieces every heating or
// cooling service shares: a specified duty limited by temperature and ramped by
// the liquid volume, a boilup rate, a medium temperature, a log-mean
// temperature difference and steam. Duties are GJ/hr, positive into the pot.
#include "../procedures/ramp_procs.h"
#include "potheattransferzw.h"

namespace {
const int kBlock = 294;
}

// The part of an area below the liquid level: the whole between its heights,
// scaled by the share of the band under the level, held to 0..1.
static Ex Wetted(QL_VarParam& whole, QL_VarParam& level, QL_VarParam& low, QL_VarParam& high) {
  return Ex(whole) * Min(1, Max(0, (Ex(level) - low) / (Ex(high) - low)));
}

void QL_POTHEATTRANSFERZW::JacketArea(EquationBuilder& b) {
  if (b.Flag(JACKETCOVERSHEAD)) {
    // A jacket over the bottom head is wholly in contact once the liquid reaches
    // its top; below, its contact is the pot's wetted area.
    b.If(If(93), Ex(*LEVEL) >= Ex(LHIGHJACKET), [&] { b.Eq(Eqn(173), kBlock, AJACKETACT, AJACKET); })
        .Else([&] { b.Eq(Eqn(174), kBlock, AJACKETACT, AWETTED); });
    return;
  }
  b.Eq(Eqn(175), kBlock, AJACKET, (PI * Ex(*D)) * (Ex(LHIGHJACKET) - LLOWJACKET));
  b.Eq(Eqn(176), kBlock, AJACKETACT, Wetted(AJACKET, *LEVEL, LLOWJACKET, LHIGHJACKET));
}

void QL_POTHEATTRANSFERZW::DeviceDuties(EquationBuilder& b, const Device& d) {
  Options ho = Of(d.heat), co = Of(d.cool);
  Side hs = SideOf(d.heat), cs = SideOf(d.cool);
  const bool heating = b.Flag(ho.on), cooling = b.Flag(co.on);
  const int t = d.totalEntry;
  // The jacket works only on a vertical pot.
  if ((!heating && !cooling) || (d.jacket && !b.Is(*ORIENTATION, "Vertical"))) {
    b.Zero(Eqn(t + 3), kBlock, d.total);
    return;
  }
  if (!d.jacket)
    b.Eq(Eqn(209), kBlock, ACOILSACT, Wetted(ACOILS, *LEVEL, LLOWCOILS, LHIGHCOILS));
  else if ((heating && !b.Is(ho.option, "Specified duty")) || (cooling && !b.Is(co.option, "Specified duty")))
    JacketArea(b);

  auto ua = [&](const Side& s) { return [&] { return Ex(s.htc) * d.activeArea; }; };
  if (heating) {
    const int n = d.heatEntry;
    b.Switch(ho.option,
             {{"Specified duty", [&] { SpecifiedDuty(b, n, hs.specTag, hs.rampTag, hs.duty, hs.qrt, hs.q); }},
              {"Mass boilup rate",
               [&] { Boilup(b, d.ifMass, n + 2, d.fmboilup, d.boilupZero, FMBOILUPRATE, [&] { return Ex(d.fmboilup); }); }},
              {"Mole boilup rate",
               [&] { Boilup(b, d.ifMole, n + 4, d.fboilup, d.boilupZero, FBOILUPRATE, [&] { return Ex(d.fboilup); }); }},
              {"Specified medium temperature",
               [&] { MediumTemperatureDuty(b, n + 6, hs.q, ua(hs)(), hs.tmed, hs.tdiff, false); }},
              {"LMTD",
               [&] {
                 LmtdDuty(b, n + 8,
                          {hs.lmtdTag, hs.q, hs.tmedin, hs.tmedout, hs.fmmed, hs.cpmed, hs.lmtd, hs.tdiff, *T, false},
                          ua(hs), {});
               }},
              {"Steam heating", [&] { SteamDuty(b, n + 12, d.steam, hs.q, hs.tdiff, ua(hs), &hs.htc, &hs.u); }}});
  } else if (d.jacket) {
    b.Zero(Eqn(d.heatEntry + 18), kBlock, hs.q);
  }
  if (cooling) {
    const int n = d.coolEntry;
    b.Switch(co.option,
             {{"Specified duty", [&] { SpecifiedDuty(b, n, cs.specTag, cs.rampTag, cs.duty, cs.qrt, cs.q); }},
              {"Specified medium temperature",
               [&] { MediumTemperatureDuty(b, n + 2, cs.q, ua(cs)(), cs.tmed, cs.tdiff, false); }},
              {"LMTD", [&] {
                 LmtdDuty(b, n + 4,
                          {cs.lmtdTag, cs.q, cs.tmedin, cs.tmedout, cs.fmmed, cs.cpmed, cs.lmtd, cs.tdiff, *T, false},
                          ua(cs), {});
               }}});
  } else if (d.jacket) {
    b.Zero(Eqn(d.coolEntry + 8), kBlock, cs.q);
  }
  Totals(b, t, d.total, heating, cooling, hs.q, cs.q, d.htmode);
}

void QL_POTHEATTRANSFERZW::Totals(EquationBuilder& b, int entry, QL_VarParam& total, bool heating, bool cooling,
                                  QL_VarParam& heat, QL_VarParam& cool, QL_VarParam& mode) {
  if (heating && cooling)
    b.Eq(Eqn(entry), kBlock, total, (Ex(heat) * mode) + (Ex(cool) * (1.0 - Ex(mode))));
  else if (heating)
    b.Eq(Eqn(entry + 1), kBlock, total, heat);
  else if (cooling)
    b.Eq(Eqn(entry + 2), kBlock, total, cool);
  else
    b.Zero(Eqn(entry + 3), kBlock, total);
}

// The specified duty, limited near the temperature limits, then ramped down as
// the liquid volume runs low.
void QL_POTHEATTRANSFERZW::SpecifiedDuty(EquationBuilder& b, int entry, int specTag, int rampTag, QL_VarParam& duty,
                                         QL_VarParam& qrt, QL_VarParam& q) {
  b.Procedure<QLProc_PQSPEC>(Eqn(entry), kBlock, specTag, 0, 5, [&](QL_ProcArgs& a) {
    a.Var(duty).Var(*T).Var(*T_MIN).Var(*T_MAX).Var(*DELTA_T).Var(qrt);
  });
  b.Procedure<QLProc_PMINRAMPA>(Eqn(entry + 1), kBlock, rampTag, 0, 0, [&](QL_ProcArgs& a) {
    a.Var(qrt).Var(*VL).Var(DEL_VL_LOC).Var(*V).Var(q);
  });
}

// A specified boilup of exactly 0 switches the duty off; any other makes the
// model's boilup rate the specified one, as far as the device allows.
void QL_POTHEATTRANSFERZW::Boilup(EquationBuilder& b, const char* ifName, int entry, QL_VarParam& spec,
                                  QL_VarParam& zeroed, QL_VarParam& rate, const std::function<Ex()>& limited) {
  b.If(ifName, Ex(0) == Ex(spec), [&] { b.Zero(Eqn(entry), kBlock, zeroed); }).Else([&] {
    b.Eq(Eqn(entry + 1), kBlock, rate, limited());
  });
}

// U A dT at the medium's temperature, kW turned into GJ/hr; the exchanger's
// heating duty never goes below zero.
void QL_POTHEATTRANSFERZW::MediumTemperatureDuty(EquationBuilder& b, int entry, QL_VarParam& q, Ex coefficientArea,
                                                 QL_VarParam& tmed, QL_VarParam& tdiff, bool floored) {
  Ex duty = coefficientArea * (Ex(*KW_TO_GJ_HR) * (Ex(tmed) - *T));
  b.Eq(Eqn(entry), kBlock, q, floored ? Max(duty, 0) : duty);
  b.Res(Eqn(entry + 1), kBlock, Ex(tdiff) + (Ex(*T) - tmed));
}

// The duty is both U A LMTD and the medium's sensible heat (kJ/hr into GJ/hr);
// the exchanger's process side adds its own balance before the difference.
void QL_POTHEATTRANSFERZW::LmtdDuty(EquationBuilder& b, int entry, const Lmtd& l,
                                    const std::function<Ex()>& coefficientArea,
                                    const std::function<void()>& processSide) {
  b.Procedure<QLProc_PLMTD>(Eqn(entry), kBlock, l.tag, 0, 20, [&](QL_ProcArgs& a) {
    a.Var(*T).Var(l.tmedin).Var(l.processOut).Var(l.tmedout).Var(LMTDFLOWDIR).Var(l.lmtd);
  });
  b.Eq(Eqn(entry + 1), kBlock, l.q, coefficientArea() * (Ex(l.lmtd) * *KW_TO_GJ_HR));
  Ex flow = l.floored ? Max(l.fmmed, *EPS) : Ex(l.fmmed);
  b.Eq(Eqn(entry + 2), kBlock, l.q, (flow * l.cpmed) * ((Ex(l.tmedin) - l.tmedout) * (1.0 / Ex(*GJ_TO_KJ))));
  int k = entry + 3;
  if (processSide) {
    processSide();
    k += 3;
  }
  b.Res(Eqn(k), kBlock, Ex(l.tdiff) + (Ex(*T) - l.tmedout));
}

// Steam: the smaller of what the steam can give (its maximum duty, or its flow
// times its latent heat in MJ/kg) and what the surface transfers at the steam
// temperature. The jacket and the coils then use the specified coefficient.
void QL_POTHEATTRANSFERZW::SteamDuty(EquationBuilder& b, int entry, const Steam& s, QL_VarParam& q,
                                     QL_VarParam& tdiff, const std::function<Ex()>& coefficientArea, QL_VarParam* htc,
                                     QL_VarParam* u) {
  b.Switch(s.limit, {{"Maximum duty", [&] { b.Eq(Eqn(entry), kBlock, s.q1, s.maxduty); }},
                     {"Latent heat", [&] {
                        b.Eq(Eqn(entry + 1), kBlock, s.q1, 0.001 * (Ex(s.fmsteam) * s.latent.Find(1).LAMBDA));
                      }}});
  int k = entry + 2;
  if (htc) b.Eq(Eqn(k++), kBlock, *htc, *u);
  b.Eq(Eqn(k++), kBlock, s.q2, coefficientArea() * ((Ex(s.tsteam) - *T) * *KW_TO_GJ_HR));
  b.Eq(Eqn(k++), kBlock, q, Min(s.q1, s.q2));
  b.Res(Eqn(k), kBlock, Ex(tdiff) + (Ex(*T) - s.tsteam));
}
