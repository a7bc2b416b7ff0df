// The pot's total holdup and scale factor, its component and energy balances
// and its internal energy.
#include "../procedures/column_procs.h"
#include "../procedures/vessel_procs.h"
#include "potzw_equations.h"

namespace {

const int kGroup = 464;

}  // namespace

Ex QL_POTZW::TimeScale() { return Ex(3600) / TIMESCALER; }

bool QL_POTZW::VapourHoldup(EquationBuilder& b) {
  return b.Is(*PRESSUREHOLDUPS, "Calculated") || b.Is(*CONFIGURATION, "Pot");
}

bool QL_POTZW::VapourLiquid(EquationBuilder& b) {
  return QL_In(b.Text(*VALIDPHASES),
                  "Vapor-Liquid\"Vapor-Liquid-FreeWater\"Vapor-Liquid-FreeWaterCondenser\"Vapor-Liquid-Liquid\""
                  "Vapor-Liquid-LiquidCondenser\"");
}

std::vector<QL_PotTerm> QL_POTZW::Flows(EquationBuilder& b, const Carried& c) {
  auto outflow = [&](QL_PotMultiport& m, QL_VarParam& own) {
    return QL_PotConnectionSum(b, m, [&](QL_MATERIALPORT& d) { return d.F * c.drawn(d, own); });
  };
  return {
      {1, QL_PotConnectionSum(b, FON, [&](QL_MATERIALPORT& d) { return d.F * c.fed(d); })},
      {1, b.Sigma(ABOVES, [&](const char* a) { return FL_AB.Find(a) * c.above(a); })},
      {-1, outflow(LIQDRAW, c.liquid)},
      {-1, outflow(VAPDRAW, c.vapour)},
      {-1, outflow(LIQ1DRAW, c.liquid1)},
      {-1, outflow(LIQ2DRAW, c.liquid2)},
      {-1, FV_OUT * c.vapour},
      {-1, FV_OVERFLOW * c.vapour},
      {-1, FL_OVER * c.liquid},
      {-1, FL1_OVER * c.liquid1},
      {-1, FL2_OVER * c.liquid2},
  };
}

void QL_POTZW::Balances(EquationBuilder& b) {
  if (!b.Is(*INITMODE, "Normal")) return;
  QL_STRINGSET& comps = *ComponentList;
  auto holdup = [&] { return b.Sigma(comps, [&](const char* i) { return Ex(MC.Find(i)); }); };
  b.Eq("QL_Eqn429", kGroup, M, holdup());
  b.Eq("Sfactormaxeq", kGroup, SFACTOR1, Max(holdup(), 0.001));
  QL_PotProcedure<QLProc_PCOPY1>(b, QL_PotCallId::ScaleFactor, [&](QL_ProcArgs& a) { a.Var(SFACTOR1).Var(SFACTOR); });
  if (!VapourLiquid(b)) return;

  // The component balance of the equilibrium pot: each stream at its own
  // composition, the draws and overflows at the pot's phase compositions.
  if (b.Is(PHASEEQUILIBRIUM, "Yes"))
    for (const char* i : b.Strings(comps)) {
      auto z = [i](QL_MATERIALPORT& d) -> QL_VarParam& { return d.Z.Find(i); };
      Carried c{z, [&](const char* a) { return Ex(X_AB.Find(i, a)); }, [&](QL_MATERIALPORT& d, QL_VarParam&) {
                  return Ex(d.Z.Find(i));
                }, X.Find(i), Y.Find(i), X1.Find(i), X2.Find(i)};
      std::vector<QL_PotTerm> terms{{1, LIQIN.F * LIQIN.Z.Find(i)}, {-1, Der(MC.Find(i)) * TimeScale()}};
      for (QL_PotTerm& t : Flows(b, c)) terms.push_back(t);
      terms.push_back({1, RATE.Find(i)});
      b.Res("QL_Eqn432", kGroup, QL_PotScaled(terms, SFACTOR));
    }
  // Without phase equilibrium: the vapour and the liquid balanced apart.
  if (!b.Is(PHASEEQUILIBRIUM, "Yes")) NonEquilibriumBalances(b);
  EnergyBalance(b);
  InternalEnergy(b);
}

void QL_POTZW::RigorousEnergyBalance(EquationBuilder& b, int offset) {
  // Streams carry their own enthalpy in; draws and overflows leave at the
  // pot's phase enthalpies.
  const Carried enthalpies{[](QL_MATERIALPORT& d) -> QL_VarParam& { return d.H; },
                           [&](const char* a) { return Ex(HL_AB.Find(a)); },
                           [](QL_MATERIALPORT&, QL_VarParam& own) { return Ex(own); },
                           HL, HV, HL1, HL2};
  std::vector<QL_PotTerm> terms{{1, LIQIN.F * LIQIN.H}, {-1, Der(E) * TimeScale()}};
  for (QL_PotTerm& t : Flows(b, enthalpies)) terms.push_back(t);
  terms.push_back({1, QREACT});
  terms.push_back({1, Ex(Q) + QENV});
  b.Res("EBalVLrig", offset, QL_PotScaled(terms, SFACTOR));
}

// Sensible heat relative to the pot's temperature: what enters or leaves at T
// carries none, so the boil-up and the overflows bring no term.
void QL_POTZW::SensibleHeatBalance(EquationBuilder& b, const char* name, int offset, Ex accumulation,
                                   bool vapourDraws, bool negated) {
  auto sensible = [&](QL_PotMultiport& m, auto& fm, auto& cp) {
    return b.Sigma(m.m_ConnectionNames, [&](const char* k) {
      return 1e-06 * ((fm.Find(k) * cp.Find(k)) * (m.CONNECTION.Find(k).T - T));
    });
  };
  std::vector<QL_PotTerm> terms{{1, sensible(FON, FM_CHARGE, CP_CHARGE)},
                                {-1, accumulation},
                                {-1, sensible(LIQDRAW, FM_LIQDRAW, CP_LIQDRAW)}};
  if (vapourDraws) terms.push_back({-1, sensible(VAPDRAW, FM_VAPDRAW, CP_VAPDRAW)});
  terms.push_back({1, QREACT});
  terms.push_back({1, Ex(Q) + QENV});
  b.Res(name, offset, negated ? QL_PotScaled(terms, SFACTOR) : QL_PotChain(terms) / SFACTOR);
}

void QL_POTZW::EnergyBalance(EquationBuilder& b) {
  QL_STRINGSET& comps = *ComponentList;
  if (VapourHoldup(b)) {
    if (b.Is(PROPOPTION, "Rigorous"))
      RigorousEnergyBalance(b, kGroup);
    else
      SensibleHeatBalance(b, "HBalSimple", kGroup, 1e-06 * ((MM * CP) * (Der(T) * TimeScale())), true, true);
    return;
  }
  VapourFractionBound(b);
  auto holdup = [&] { return b.Sigma(comps, [&](const char* i) { return Ex(MC.Find(i)); }); };
  b.Eq("QL_Eqn469", kGroup, E_, E / Max(1e-05, holdup()));
  auto drawSum = [&](QL_PotMultiport& m, QL_VarParam* h) {
    return QL_PotConnectionSum(b, m, [&](QL_MATERIALPORT& d) { return h ? d.F * *h : Ex(d.F); });
  };
  auto fed = [&] { return QL_PotConnectionSum(b, FON, [&](QL_MATERIALPORT& d) { return d.F * d.H; }); };
  auto above = [&] { return b.Sigma(ABOVES, [&](const char* a) { return FL_AB.Find(a) * HL_AB.Find(a); }); };
  if (b.Is(*FIXEDPHOLDUPFLOWMETH, "Energy-balance")) {
    b.Eq("QL_Eqn470", kGroup, Der(E_DUM) * TimeScale(), K * (Ex(E_) - E_DUM));
    const Ex dm = b.Sigma(comps, [&](const char* i) { return Der(MC.Find(i)) * TimeScale(); });
    const Ex acc = (E_ * dm) + ((Der(E_DUM) * TimeScale()) * holdup());
    const Ex ins = ((((Ex(Q) + QREACT) + (LIQIN.F * LIQIN.H)) - (FV_OUT * HV)) + fed()) + above();
    const Ex outs = (drawSum(LIQ1DRAW, &HL1) + drawSum(LIQ2DRAW, &HL2)) +
                    (((FL_OVER * HL) + (FL1_OVER * HL1)) +
                     ((FL2_OVER * HL2) + ((drawSum(VAPDRAW, nullptr) * HV) + ((drawSum(LIQDRAW, nullptr) * HL) - ins))));
    b.Res("QL_Eqn471", kGroup, acc + outs);
  } else {
    b.Res("QL_Eqn472", kGroup,
          QL_PotScaled({{1, Q},
                        {-1, Der(E) * TimeScale()},
                        {1, LIQIN.F * LIQIN.H},
                        {-1, FV_OUT * HV},
                        {1, fed()},
                        {1, above()},
                        {-1, drawSum(LIQDRAW, nullptr) * HL},
                        {-1, drawSum(VAPDRAW, nullptr) * HV},
                        {-1, drawSum(LIQ1DRAW, &HL1)},
                        {-1, drawSum(LIQ2DRAW, &HL2)},
                        {-1, FL_OVER * HL},
                        {-1, FL1_OVER * HL1},
                        {-1, FL2_OVER * HL2}},
                       SFACTOR));
    b.Eq("QL_Eqn473", kGroup, FV_OUT / F_OUTREF, P_GAIN * Max((Ex(P) - PR) / PR, 0));
  }
}

// The column pot's vapour fraction: bounded by a slack against the boil-up, or
// held at zero, on the flash model its phases and properties choose.
void QL_POTZW::VapourFractionBound(EquationBuilder& b) {
  struct Bound {
    QL_PotCallId call;
    const char* link;
    QL_PHASEFACTOR* factor;
    QL_VarParam* vfr;
  };
  Bound bound{};
  if (b.Is(*VALIDPHASES, "Vapor-Liquid-Liquid")) {
    auto& f = PFLASH3.Find(1);
    bound = {QL_PotCallId::Liquid2Bound, "QL_Eqn465", &f.VFACTOR, &f.VFR};
  } else if (b.Is(*VALIDPHASES, "Vapor-Liquid-FreeWater")) {
    auto& f = PFLASH2W.Find(1);
    bound = {QL_PotCallId::FreeWaterBound, "QL_Eqn466", &f.VFACTOR, &f.VFR};
  } else if (b.Is(PROPOPTION, "Simple")) {
    auto& f = PFLASH2SIMPLE.Find(1);
    bound = {QL_PotCallId::SimpleBound, "QL_Eqn467", &f.VFACTOR, &f.VFR};
  } else {
    auto& f = PFLASH2.Find(1);
    bound = {QL_PotCallId::VapourBound, "QL_Eqn468", &f.VFACTOR, &f.VFR};
  }
  if (b.Is(VFBOUNDINGMETHOD, "Slack")) {
    QL_PotProcedure<QLProc_PPHASEFAC>(b, bound.call,
                                      [&](QL_ProcArgs& a) { a.Var(*bound.factor).Var(FV_OUT).Var(ZFACTOR); });
    b.Res("QL_Eqn464", kGroup, Ex(-1.0) + ZFACTOR);
  } else {
    b.Zero(bound.link, kGroup, *bound.vfr);
  }
}

void QL_POTZW::InternalEnergy(EquationBuilder& b) {
  const bool pot = b.Is(*CONFIGURATION, "Pot");
  const bool calculated = b.Is(*PRESSUREHOLDUPS, "Calculated");
  if (!pot)
    for (const char* i : b.Strings(*ComponentList)) {
      if (calculated)
        b.Eq("QL_Eqn474", kGroup, MC.Find(i), (MV * Y.Find(i)) + (ML * X.Find(i)));
      else
        b.Eq("QL_Eqn475", kGroup, MC.Find(i), ML * X.Find(i));
    }
  // The enthalpy holdup less the pressure-volume work, with the vessel's own
  // heat where HEATCAP asks for it: one row per case.
  struct Row {
    const char* name;
    bool withVessel;
    QL_VarParam* target;
    QL_VarParam* volume;
    EnergyShape holdup;
  };
  using Holdup = EnergyShape;
  const bool shortcut = b.Is(MODELDETAIL, "Shortcut");
  const bool heatcap = b.Flag(*HEATCAP);
  Row row{};
  if (pot) {
    if (!b.Is(PROPOPTION, "Rigorous")) return;
    if (shortcut && b.Is(THERMALSPEC, "Duty"))
      row = {"QL_Eqn476", false, &E, &VACTIVE, Holdup::LiquidFirst};
    else if (shortcut)
      row = {"QL_Eqn477", false, &ETARG, &VACTIVE, Holdup::LiquidFirst};
    else
      row = {heatcap ? "QL_Eqn479" : "QL_Eqn478", heatcap, &E, &VACTIVE, Holdup::VapourFirst};
  } else if (calculated) {
    row = {heatcap ? "QL_Eqn481" : "QL_Eqn480", heatcap, &E, &V, Holdup::VapourFirst};
  } else if (shortcut) {
    row = {"QL_Eqn482", false, &E, &VL, Holdup::LiquidOnly};
  } else {
    row = {heatcap ? "QL_Eqn484" : "QL_Eqn483", heatcap, &E, &VL, Holdup::LiquidOnly};
  }
  EnergyHoldup(b, row.name, kGroup, *row.target, *row.volume, row.holdup, row.withVessel);
}

void QL_POTZW::EnergyHoldup(EquationBuilder& b, const char* name, int offset, QL_VarParam& target,
                            QL_VarParam& volume, EnergyShape shape, bool withVessel) {
  const Ex work = (*BARM3_TO_GJ * P) * volume;
  const Ex enthalpy = shape == EnergyShape::LiquidFirst  ? (ML * HL) + (MV * HV)
                      : shape == EnergyShape::VapourFirst ? (MV * HV) + (ML * HL)
                                                          : ML * HL;
  if (withVessel)
    b.Eq(name, offset, target, (enthalpy - work) + (((MASS * CP) * T) / *GJ_TO_KJ));
  else
    b.Res(name, offset, Ex(target) + (work - enthalpy));
}
