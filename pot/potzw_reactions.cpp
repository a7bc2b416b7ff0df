// The pot's reactions: the state handed to each reaction set's configuration
// and reaction models, the measures its custom reactions ask for, the
// density, composition and holdup fraction of every active phase, and the
// pot's component rates, heat of reaction and catalyst volume.
#include "potzw_equations.h"

namespace {

const int kGroup = 459;

// The smallest divisor of a custom measure: a phase that vanishes (a second
// liquid that disappears, the vapour of a full pot) keeps finite measures.
const double kDivisorFloor = 1e-05;
Ex Floored(Ex divisor) { return Max(divisor, kDivisorFloor); }

using Flag = QL_LOGICALPARAMETER QL_CUSTOMRXNPARAM::*;
using Target = QL_VarParam& (*)(QL_CUSTOMRXNRATE&, const char*);

enum class Measure { Molarity, Molality, MoleFraction, MassFraction, MassConcentration };

// One measure a custom rate may need: its flag, its formula, the QL_Eqn
// number of its liquid row and its target in each phase (liquid, liquid 1,
// liquid 2, solid plus liquid, vapour; none for a vapour molality). A
// phase's row is the liquid row's number plus the phase's place; the vapour
// concentration fixed at zero takes the number after the vapour's.
struct Need {
  Flag flag;
  Measure measure;
  int first;
  Target targets[5];
};

#define QL_TARGET(A) [](QL_CUSTOMRXNRATE& c, const char* k) -> QL_VarParam& { return c.A.Find(k); }
const Need kNeeds[] = {
    {&QL_CUSTOMRXNPARAM::MOLARCOMPNEEDED,
     Measure::Molarity,
     163,
     {QL_TARGET(CONCL), QL_TARGET(CONCL1), QL_TARGET(CONCL2), QL_TARGET(CONCSL), QL_TARGET(CONCV)}},
    {&QL_CUSTOMRXNPARAM::MOLALCOMPNEEDED,
     Measure::Molality,
     169,
     {QL_TARGET(MOLALL), QL_TARGET(MOLALL1), QL_TARGET(MOLALL2), QL_TARGET(MOLALSL), nullptr}},
    {&QL_CUSTOMRXNPARAM::MOLEFRACCOMPNEEDED,
     Measure::MoleFraction,
     173,
     {QL_TARGET(X), QL_TARGET(X1), QL_TARGET(X2), QL_TARGET(XSL), QL_TARGET(Y)}},
    {&QL_CUSTOMRXNPARAM::MASSFRACCOMPNEEDED,
     Measure::MassFraction,
     178,
     {QL_TARGET(XM), QL_TARGET(XM1), QL_TARGET(XM2), QL_TARGET(XMSL), QL_TARGET(YM)}},
    {&QL_CUSTOMRXNPARAM::MASSCONCCOMPNEEDED,
     Measure::MassConcentration,
     183,
     {QL_TARGET(CONCML), QL_TARGET(CONCML1), QL_TARGET(CONCML2), QL_TARGET(CONCMSL), QL_TARGET(CONCMV)}},
};
#undef QL_TARGET

// What a custom measure reads of one of the pot's phases: its component
// molar and mass holdups, its volume and its mole and mass fractions.
struct MeasuredPhase {
  Flag flag;
  std::function<Ex(const char*)> mol, mass;
  std::function<Ex()> volume;
  std::function<Ex(const char*)> x, xm;
};

// How a reaction model's holdup fraction is given when the pot's vapour
// holdup is not calculated: zero, one, or the phase's share of the liquid.
enum class Share { Zero, Whole, OfLiquid };

// One phase block of the vapour-liquid branches: the reaction model's phase,
// the QL_Eqn number of its density row, the density IF and the holdup it
// tests (none for the vapour), the pot's density, composition and volume of
// the phase, and the second form of its holdup fraction.
struct PhaseBlock {
  const char* key;
  int first;
  const char* ifName;
  QL_VarParam* tested;
  QL_VarParam& rho;
  QL_ARRAY_S<QL_MOLEFRACTION>& x;
  QL_VarParam& volume;
  Share share;
};

}  // namespace

void QL_POTZW::ReactionBlock(EquationBuilder& b) {
  if (!b.Is(*INITMODE, "Normal") || !(b.Flag(*USEREACTIONS) && b.Int(NREACTIONSETS2) > 0)) return;
  QL_STRINGSET& comps = *ComponentList;
  auto& mwc = *MWC;
  for (int i : b.Ints(REACTIONSETS2)) {
    QL_ZOXRXNCFGMODEL& cm = IRXNCFGMODEL.Find(i);
    for (const char* k : b.Strings(comps)) b.Eq("QL_Eqn157", kGroup, cm.MWS.Find(k), mwc.Find(k));
    if (b.Is(PROPOPTION, "Simple")) b.Eq("RxnCfgT", kGroup, cm.T, T);
  }
  for (int i : b.Ints(REACTIONSETS2)) {
    QL_ZOXRXNCFGMODEL& cm = IRXNCFGMODEL.Find(i);
    QL_ZOXRXNMODEL& m = IRXNMODEL.Find(i);
    b.Eq("QL_Eqn159", kGroup, m.T, T);
    b.Eq("QL_Eqn160", kGroup, m.P, P);
    b.Eq("QL_Eqn161", kGroup, cm.CATDENSITY, CATDENSITY);
    b.Eq("QL_Eqn162", kGroup, cm.BEDVOIDAGE, BEDVOIDAGE);
    CustomMeasures(b, i);
    ReactionPhaseLinks(b, i);
  }
  ReactionRatesAndHeat(b);
  CatalystVolume(b);
}

void QL_POTZW::CustomMeasures(EquationBuilder& b, int set) {
  QL_STRINGSET& comps = *ComponentList;
  auto at = [](auto& a) { return [&a](const char* k) { return Ex(a.Find(k)); }; };
  const MeasuredPhase phases[] = {
      {&QL_CUSTOMRXNPARAM::LIQUIDPHASE, at(MLC), at(MMLC), [&] { return Ex(VL); }, at(X), at(XM)},
      {&QL_CUSTOMRXNPARAM::L1PHASE, at(ML1C), at(MML1C), [&] { return Ex(VL1); }, at(X1), at(XM1)},
      {&QL_CUSTOMRXNPARAM::L2PHASE, at(ML2C), at(MML2C), [&] { return Ex(VL2); }, at(X2), at(XM2)},
      {&QL_CUSTOMRXNPARAM::SLPHASE, at(MCSL), at(MMCSL), [&] { return Ex(VL) + VS; },
       [&](const char* k) { return MCSL.Find(k) / Floored(MSL); },
       [&](const char* k) { return MMCSL.Find(k) / Floored(MMSL); }},
      {&QL_CUSTOMRXNPARAM::VAPORPHASE, at(MVC), at(MMVC), [&] { return Ex(VV); }, at(Y), at(YM)},
  };
  const bool vapourHoldup = b.Is(*PRESSUREHOLDUPS, "Calculated");
  QL_ZOXRXNCFG& cfg = IRXNCFG.Find(set);
  QL_ZOXRXNMODEL& m = IRXNMODEL.Find(set);
  for (const char* r : b.Strings(cfg.RXNSET)) {
    if (!b.Is(cfg.RXNPARAM.Find(r).RXNCLASS, "Custom")) continue;
    QL_CUSTOMRXNPARAM& f = cfg.RXNPARAM.Find(r).CUSTOM.Find(1);
    QL_CUSTOMRXNRATE& c = m.RXNDIST.Find(r).CUSTOM.Find(1);
    for (const char* k : b.Strings(comps))
      for (const Need& need : kNeeds) {
        if (!b.Flag(f.*need.flag)) continue;
        for (int p = 0; p < 5; ++p) {
          const MeasuredPhase& ph = phases[p];
          if (!b.Flag(f.*ph.flag) || !need.targets[p]) continue;
          QL_VarParam& target = need.targets[p](c, k);
          const bool concentration = need.measure == Measure::Molarity || need.measure == Measure::MassConcentration;
          // Without a calculated vapour holdup the vapour has no amount to
          // give a concentration.
          if (p == 4 && concentration && !vapourHoldup) {
            b.Zero(QL_PotEqn(need.first + 5), kGroup, target);
            continue;
          }
          Ex value = [&] {
            switch (need.measure) {
              case Measure::Molarity: return ph.mol(k) / Floored(ph.volume());
              case Measure::Molality: return ph.mol(k) / Floored(b.MaxList(comps, ph.mass));
              case Measure::MoleFraction: return ph.x(k);
              case Measure::MassFraction: return ph.xm(k);
              case Measure::MassConcentration: break;
            }
            return ph.mass(k) / Floored(ph.volume());
          }();
          b.Eq(QL_PotEqn(need.first + p), kGroup, target, value);
        }
      }
  }
}

void QL_POTZW::ReactionPhaseLinks(EquationBuilder& b, int set) {
  QL_STRINGSET& comps = *ComponentList;
  QL_ZOXRXNMODEL& m = IRXNMODEL.Find(set);
  const QL_SetValue& active = b.SetOf(IRXNCFG.Find(set).ACTIVEPHASE);
  auto isActive = [&](const char* phase) { return IsInSet(phase, &active) != 0; };
  const char* phases = b.Text(*VALIDPHASES);
  const bool pot = b.Is(*CONFIGURATION, "Pot");

  // The liquid-only and solid-liquid pots link their one liquid: density,
  // holdup fraction, composition.
  auto wholeLiquid = [&](QL_VarParam& rho, QL_ARRAY_S<QL_MOLEFRACTION>& z) {
    if (!isActive("Liquid")) return;
    b.Eq("IrxLrho", kGroup, m.RHO.Find("Liquid"), rho);
    b.Res("IrxLMc", kGroup, Ex(-1.0) + m.HOLDUP.Find("Liquid"));
    for (const char* k : QL_StrKeys(b.Common(comps, comps)))
      b.Eq("IrxLz", kGroup, m.Z.Find("Liquid", k), z.Find(k));
  };
  const bool one = QL_In(
      phases, "Vapor-Liquid\"Vapor-Liquid-FreeWaterCondenser\"Vapor-Liquid-LiquidCondenser\"Vapor-Liquid-Solid\"");
  const bool two = !one && QL_In(phases, "Vapor-Liquid-FreeWater\"Vapor-Liquid-Liquid\"");
  if (!one && !two) {
    if (pot && QL_Same(phases, "Liquid-Only"))
      wholeLiquid(RHO, Z);
    else if (pot && QL_Same(phases, "Solid-Liquid"))
      wholeLiquid(RHOL, ZL);
    return;
  }
  // With one liquid "Liquid1" reads the same liquid as "Liquid".
  const std::vector<PhaseBlock> blocks =
      one ? std::vector<PhaseBlock>{{"Vapor", 189, nullptr, nullptr, RHOV, Y, VV, Share::Zero},
                                    {"Liquid", 193, "QL_If43", &ML, RHOL, X, VL, Share::Whole},
                                    {"Liquid1", 198, "QL_If46", &ML, RHOL, X, VL, Share::Whole}}
          : std::vector<PhaseBlock>{{"Vapor", 203, nullptr, nullptr, RHOV, Y, VV, Share::Zero},
                                    {"Liquid", 207, "QL_If52", &ML, RHOL, X, VL, Share::Whole},
                                    {"Liquid1", 212, "QL_If55", &ML1, RHOL1, X1, VL1, Share::OfLiquid},
                                    {"Liquid2", 217, "QL_If58", &ML2, RHOL2, X2, VL2, Share::OfLiquid}};

  // The holdup fraction is the phase's share of the pot's volume where the
  // vapour holdup is counted; otherwise the liquid is the whole.
  const bool ofVolume = VapourHoldup(b);
  for (const PhaseBlock& blk : blocks) {
    if (!isActive(blk.key)) continue;
    QL_VarParam& rho = m.RHO.Find(blk.key);
    int n = blk.first;
    if (blk.ifName) {
      // An emptied liquid gives the reaction model a fixed density instead.
      b.If(blk.ifName, Ex(*blk.tested) > 1e-05, [&] { b.Eq(QL_PotEqn(n), kGroup, rho, blk.rho); }).Else([&] {
        b.Res(QL_PotEqn(n + 1), kGroup, Ex(-20.0) + rho);
      });
      n += 2;
    } else {
      b.Eq(QL_PotEqn(n++), kGroup, rho, blk.rho);
    }
    for (const char* k : QL_StrKeys(b.Common(comps, comps)))
      b.Eq(QL_PotEqn(n), kGroup, m.Z.Find(blk.key, k), blk.x.Find(k));
    QL_VarParam& holdup = m.HOLDUP.Find(blk.key);
    if (ofVolume)
      b.Eq(QL_PotEqn(n + 1), kGroup, holdup, Min(Ex(blk.volume) / V, 1));
    else if (blk.share == Share::Zero)
      b.Zero(QL_PotEqn(n + 2), kGroup, holdup);
    else if (blk.share == Share::Whole)
      b.Res(QL_PotEqn(n + 2), kGroup, Ex(-1.0) + holdup);
    else
      b.Eq(QL_PotEqn(n + 2), kGroup, holdup, Min(Ex(blk.volume) / VL, 1));
  }
}

// The generation rate of component k summed over every reaction set and its
// active phases, each term weighted by the set's flag when one is given.
Ex QL_POTZW::GenerationSum(EquationBuilder& b, const char* k, QL_ARRAY_I<QL_INTEGERPARAMETER>* weight) {
  std::vector<Ex> terms;
  for (int i : b.Ints(REACTIONSETS2)) {
    QL_ZOXRXNMODEL& m = IRXNMODEL.Find(i);
    for (const char* p : b.Strings(IRXNCFG.Find(i).ACTIVEPHASE)) {
      Ex rate = m.COMPRATE.Find(p, k);
      terms.push_back(weight ? rate * weight->Find(i) : rate);
    }
  }
  return Ex::List(eSigma, terms);
}

void QL_POTZW::ReactionRatesAndHeat(EquationBuilder& b) {
  QL_STRINGSET& comps = *ComponentList;
  const char* phases = b.Text(*VALIDPHASES);
  const bool pot = b.Is(*CONFIGURATION, "Pot");
  // A liquid-only or solid-liquid pot reacts in its liquid, others in the
  // whole vessel.
  const bool liquidOnly = QL_In(phases, "Liquid-Only\"Solid-Liquid\"");
  QL_VarParam& reacting = liquidOnly ? static_cast<QL_VarParam&>(VL) : static_cast<QL_VarParam&>(V);
  if (VapourHoldup(b)) {
    if (b.Is(PHASEEQUILIBRIUM, "Yes")) {
      for (const char* k : b.Strings(comps)) b.Eq("TRateeq", kGroup, RATE.Find(k), reacting * GenerationSum(b, k));
    } else if (QL_In(phases, "Vapor-Liquid\"Vapor-Liquid-Solid\"")) {
      for (const char* k : b.Strings(comps)) {
        b.Eq("Vrateeq", kGroup, VRATE.Find(k), VV * GenerationSum(b, k, &VCOMP));
        b.Eq("Lrateeq", kGroup, LRATE.Find(k), VL * GenerationSum(b, k, &LCOMP));
        b.Eq("QL_Eqn232", kGroup, RATE.Find(k), Ex(LRATE.Find(k)) + VRATE.Find(k));
      }
    } else if (QL_Same(phases, "Solid-Liquid")) {
      for (const char* k : b.Strings(comps)) b.Eq("QL_Eqn233", kGroup, RATE.Find(k), VL * GenerationSum(b, k));
    }
  } else {
    for (const char* k : b.Strings(comps)) b.Eq("QL_Eqn234", kGroup, RATE.Find(k), VL * GenerationSum(b, k));
  }

  // The heat: the models' corrections, or under simple properties minus the
  // heats of reaction times their rates, over the reacting volume.
  auto corrections = [&] { return b.Sigma(REACTIONSETS2, [&](int i) { return Ex(IRXNMODEL.Find(i).QRXNCORR); }); };
  auto heats = [&] {
    return b.Sigma(REACTIONSETS2, [&](int i) {
      QL_ZOXRXNCFGMODEL& cm = IRXNCFGMODEL.Find(i);
      QL_ZOXRXNMODEL& m = IRXNMODEL.Find(i);
      return b.Sigma(IRXNCFG.Find(i).RXNSET, [&](const char* r) { return cm.HREACTION.Find(r) * m.RATE.Find(r); });
    });
  };
  if (pot) {
    if (b.Is(PROPOPTION, "Rigorous"))
      b.Eq("Qrxeq", kGroup, QREACT, corrections() * reacting);
    else
      b.Res(liquidOnly ? "QL_Eqn237" : "QL_Eqn238", kGroup, Ex(QREACT) + (heats() * reacting));
  } else if (b.Is(*PRESSUREHOLDUPS, "Calculated")) {
    b.Eq("QL_Eqn239", kGroup, QREACT, corrections() * V);
  } else {
    b.Eq("QL_Eqn240", kGroup, QREACT, corrections() * VL);
  }
}

void QL_POTZW::CatalystVolume(EquationBuilder& b) {
  if (!b.Flag(CATPRESENT)) {
    b.Zero("QL_Eqn247", kGroup, VCAT);
    return;
  }
  if (!b.Flag(IGNORECATVOL)) {
    if (!b.Is(CATVOLSPEC, "Density")) b.Eq("QL_Eqn241", kGroup, VCAT, VCATINPUT);
    b.Eq("QL_Eqn242", kGroup, Ex(VCAT) * CATDENSITY, CATWT);
    b.Eq("QL_Eqn243", kGroup, VCAT, V * (Ex(1) - BEDVOIDAGE));
    return;
  }
  // The catalyst's volume is left out of the rates, its loading kept.
  b.Zero("QL_Eqn244", kGroup, VCAT);
  if (QL_In(b.Text(*VALIDPHASES), "Liquid-Only\"Solid-Liquid\""))
    b.Eq("QL_Eqn245", kGroup, (CATDENSITY * Ex(VL)) * (Ex(1) - BEDVOIDAGE), CATWT);
  else
    b.Eq("QL_Eqn246", kGroup, (CATDENSITY * Ex(V)) * (Ex(1) - BEDVOIDAGE), CATWT);
}
