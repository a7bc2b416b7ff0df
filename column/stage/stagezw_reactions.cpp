// The stage's reactions: the state handed to each reaction set's
// configuration and reaction models, the concentrations its custom reactions
// ask for, the per-phase densities, compositions and holdup fractions, and the
// stage's reaction rates and heat of reaction summed over the sets.
#include "stagezw_equations.h"

namespace {

const int kGroup = 616;

// Smallest volume (m3) and mass (kg) the divisions take: an empty stage keeps
// finite concentrations and holdup fractions.
const double kVolumeFloor = 1e-9;
const double kMassFloor = 1e-6;

using Flag = QL_LOGICALPARAMETER QL_CUSTOMRXNPARAM::*;
using Target = QL_VarParam& (*)(QL_CUSTOMRXNRATE&, const char*);

// The stage quantities of one phase a custom variable can name.
struct PhaseColumn {
  Flag flag;
  QL_ARRAY_S<QL_MOLEFRACTION>& x;
  QL_VarParam& m;
  QL_ARRAY_S<QL_MASSFRACTION>& w;
  QL_VarParam& mm;
  QL_VarParam& v;
};

enum class Formula { Molarity, Molality, MoleFraction, MassFraction, MassConcentration };

// One basis of the custom concentrations: its flag, its formula, the QL_Eqn
// number of its first row and its target in each phase (liquid, liquid 1,
// liquid 2, liquid-solid, vapour; none for the vapour molality).
struct Basis {
  Flag flag;
  Formula formula;
  int first;
  Target targets[5];
};

#define QL_TARGET(A) [](QL_CUSTOMRXNRATE& c, const char* i) -> QL_VarParam& { return c.A.Find(i); }
const Basis kBases[] = {
    {&QL_CUSTOMRXNPARAM::MOLARCOMPNEEDED,
     Formula::Molarity,
     64,
     {QL_TARGET(CONCL), QL_TARGET(CONCL1), QL_TARGET(CONCL2), QL_TARGET(CONCSL), QL_TARGET(CONCV)}},
    {&QL_CUSTOMRXNPARAM::MOLALCOMPNEEDED,
     Formula::Molality,
     70,
     {QL_TARGET(MOLALL), QL_TARGET(MOLALL1), QL_TARGET(MOLALL2), QL_TARGET(MOLALSL), nullptr}},
    {&QL_CUSTOMRXNPARAM::MOLEFRACCOMPNEEDED,
     Formula::MoleFraction,
     74,
     {QL_TARGET(X), QL_TARGET(X1), QL_TARGET(X2), QL_TARGET(XSL), QL_TARGET(Y)}},
    {&QL_CUSTOMRXNPARAM::MASSFRACCOMPNEEDED,
     Formula::MassFraction,
     79,
     {QL_TARGET(XM), QL_TARGET(XM1), QL_TARGET(XM2), QL_TARGET(XMSL), QL_TARGET(YM)}},
    {&QL_CUSTOMRXNPARAM::MASSCONCCOMPNEEDED,
     Formula::MassConcentration,
     84,
     {QL_TARGET(CONCML), QL_TARGET(CONCML1), QL_TARGET(CONCML2), QL_TARGET(CONCMSL), QL_TARGET(CONCMV)}},
};
#undef QL_TARGET

// How a phase block gives the holdup fraction when the reacting volume is VL.
enum class Share { None, Whole, OfLiquid };

// One phase block: the key, its density and composition, the volume whose
// share of V it fills, and its share of VL.
struct PhaseBlock {
  const char* key;
  QL_VarParam& rho;
  QL_ARRAY_S<QL_MOLEFRACTION>& x;
  QL_VarParam& volume;
  Share share;
};

}  // namespace

void QL_STAGEZW::ReactionHomotopy(EquationBuilder& b) {
  for (int k : b.Ints(REACTIONSETS2)) b.Eq("QL_Eqn58", 615, IRXNCFGMODEL.Find(k).HOMFRACREAC, HOMFRACREAC);
}

void QL_STAGEZW::Reactions(EquationBuilder& b) {
  QL_STRINGSET& comps = *ComponentList;
  auto& mwc = *MWC;
  const bool calculated = b.Is(*PRESSUREHOLDUPS, "Calculated");
  for (int k : b.Ints(REACTIONSETS2))
    for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn59", kGroup, IRXNCFGMODEL.Find(k).MWS.Find(i), mwc.Find(i));

  const PhaseColumn columns[] = {
      {&QL_CUSTOMRXNPARAM::LIQUIDPHASE, X, ML, XM, MML, VL}, {&QL_CUSTOMRXNPARAM::L1PHASE, X1, ML1, XM1, MML1, VL1},
      {&QL_CUSTOMRXNPARAM::L2PHASE, X2, ML2, XM2, MML2, VL2}, {&QL_CUSTOMRXNPARAM::SLPHASE, X, ML, XM, MML, VL},
      {&QL_CUSTOMRXNPARAM::VAPORPHASE, Y, MV, YM, MMV, VV}};
  // The concentrations of one custom reaction for component i: every true
  // basis flag, then every true phase flag under it.
  auto concentrations = [&](QL_CUSTOMRXNPARAM& f, QL_CUSTOMRXNRATE& rate, const char* i) {
    for (const Basis& basis : kBases) {
      if (!b.Flag(f.*basis.flag)) continue;
      for (int p = 0; p < 5; ++p) {
        const PhaseColumn& col = columns[p];
        if (!b.Flag(f.*col.flag) || !basis.targets[p]) continue;
        QL_VarParam& target = basis.targets[p](rate, i);
        const bool vapour = p == 4;
        const char* name = QL_StageEqn(basis.first + p);
        switch (basis.formula) {
          case Formula::Molarity:
          case Formula::MassConcentration: {
            if (vapour && !calculated) {
              b.Zero(QL_StageEqn(basis.first + 5), kGroup, target);
              break;
            }
            Ex amount = basis.formula == Formula::Molarity ? col.x.Find(i) * col.m : col.w.Find(i) * col.mm;
            b.Eq(name, kGroup, target, amount / Max(col.v, kVolumeFloor));
            break;
          }
          case Formula::Molality: {
            Ex largest = b.MaxList(comps, [&](const char* j) { return Ex(col.w.Find(j)); });
            b.Eq(name, kGroup, target, (col.x.Find(i) * col.m) / Max(largest * col.mm, kMassFloor));
            break;
          }
          case Formula::MoleFraction:
            b.Eq(name, kGroup, target, col.x.Find(i));
            break;
          case Formula::MassFraction:
            b.Eq(name, kGroup, target, col.w.Find(i));
            break;
        }
      }
    }
  };

  QL_StrSetValue oneLiquid("Vapor-Liquid\"Vapor-Liquid-FreeWaterCondenser\"Vapor-Liquid-LiquidCondenser\"");
  QL_StrSetValue twoLiquids("Vapor-Liquid-Liquid\"");
  const char* phases = b.Text(*VALIDPHASES);
  const bool single = IsInSet(phases, &oneLiquid) != 0;
  const bool dual = !single && IsInSet(phases, &twoLiquids) != 0;
  // The phase blocks the stage writes, from the QL_Eqn number of the first
  // block's density row on, four numbers a block.
  const int first = single ? 90 : 102;
  const std::vector<PhaseBlock> blocks =
      single ? std::vector<PhaseBlock>{{"Vapor", RHOV, Y, VV, Share::None},
                                       {"Liquid", RHOL, X, VL, Share::Whole},
                                       {"Liquid1", RHOL, X, VL, Share::Whole}}
      : dual ? std::vector<PhaseBlock>{{"Vapor", RHOV, Y, VV, Share::None},
                                       {"Liquid", RHOL, X, VL, Share::Whole},
                                       {"Liquid1", RHOL1, X1, VL1, Share::OfLiquid},
                                       {"Liquid2", RHOL2, X2, VL2, Share::OfLiquid}}
             : std::vector<PhaseBlock>{};

  for (int k : b.Ints(REACTIONSETS2)) {
    QL_ZOXRXNCFGMODEL& cm = IRXNCFGMODEL.Find(k);
    QL_ZOXRXNMODEL& m = IRXNMODEL.Find(k);
    QL_ZOXRXNCFG& cfg = *IRXNCFG.Find(k);
    b.Eq("QL_Eqn60", kGroup, m.T, T);
    b.Eq("QL_Eqn61", kGroup, m.P, P);
    b.Eq("QL_Eqn62", kGroup, cm.CATDENSITY, CATDENSITY);
    b.Eq("QL_Eqn63", kGroup, cm.BEDVOIDAGE, BEDVOIDAGE);
    for (const char* r : b.Strings(cfg.RXNSET)) {
      if (!b.Is(cfg.RXNPARAM.Find(r).RXNCLASS, "Custom")) continue;
      // A custom reaction switched off has no custom-rate model to feed.
      QL_ZOXRXNDISTUNION& dist = m.RXNDIST.Find(r);
      if (SizeOfSet(&b.SetOf(dist.QL_CUSTOM_SET1)) == 0) continue;
      QL_CUSTOMRXNPARAM& f = cfg.RXNPARAM.Find(r).CUSTOM.Find(1);
      QL_CUSTOMRXNRATE& rate = dist.CUSTOM.Find(1);
      for (const char* i : b.Strings(comps)) concentrations(f, rate, i);
    }

    // Every active phase must be one the stage writes the state of.
    for (const char* p : b.Strings(cfg.ACTIVEPHASE)) {
      bool written = false;
      for (const PhaseBlock& blk : blocks) written = written || RQValue::CompareCI(blk.key, p) == 0;
      if (!written)
        QL_Fail(QL_Location(*this) + ": reaction set " + std::to_string(k) + " (" + cfg.Path() + ") is active in phase \"" + p +
                "\", which VALIDPHASES \"" + phases + "\" does not give the stage");
    }
    int n = first;
    for (const PhaseBlock& blk : blocks) {
      const int name = n;
      n += 4;
      if (IsInSet(blk.key, &b.SetOf(cfg.ACTIVEPHASE)) == 0) continue;
      b.Eq(QL_StageEqn(name), kGroup, m.RHO.Find(blk.key), blk.rho);
      for (const char* i : QL_StrKeys(b.Common(comps, comps)))
        b.Eq(QL_StageEqn(name + 1), kGroup, m.Z.Find(blk.key, i), blk.x.Find(i));
      QL_VarParam& holdup = m.HOLDUP.Find(blk.key);
      if (b.Is(*PRESSUREHOLDUPS, "Calculated"))
        b.Eq(QL_StageEqn(name + 2), kGroup, holdup, blk.volume / V);
      else if (blk.share == Share::None)
        b.Zero(QL_StageEqn(name + 3), kGroup, holdup);
      else if (blk.share == Share::Whole)
        b.Res(QL_StageEqn(name + 3), kGroup, Ex(-1.0) + holdup);
      else
        b.Eq(QL_StageEqn(name + 3), kGroup, holdup, blk.volume / Max(VL, kVolumeFloor));
    }
  }

  // The rates and the heat over the reacting volume: V when the vapour holdup
  // is calculated, the liquid's otherwise.
  QL_VarParam& w = calculated ? static_cast<QL_VarParam&>(V) : static_cast<QL_VarParam&>(VL);
  for (const char* i : b.Strings(comps)) {
    std::vector<Ex> terms;
    for (int k : b.Ints(REACTIONSETS2)) {
      QL_ZOXRXNMODEL& m = IRXNMODEL.Find(k);
      for (const char* p : b.Strings((*IRXNCFG.Find(k)).ACTIVEPHASE)) terms.push_back(m.COMPRATE.Find(p, i));
    }
    b.Eq(calculated ? "QL_Eqn118" : "QL_Eqn119", kGroup, RATE.Find(i), w * Ex::List(eSigma, terms));
  }
  b.Eq(calculated ? "QL_Eqn120" : "QL_Eqn121", kGroup, QREACT,
       b.Sigma(REACTIONSETS2, [&](int k) { return Ex(IRXNMODEL.Find(k).QRXNCORR); }) * w);
}
