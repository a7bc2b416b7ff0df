// The drum's equation walk, its procedure table, the ties to its property and
// reaction submodels, the dump to the receiver and the reaction terms.
#include "refluxdrumzw_equations.h"

#include <array>
#include <span>
#include <string>

#include "../../frame/fixed_names.h"
#include "../../procedures/ramp_procs.h"
#include "../../procedures/vessel_procs.h"

const char* QL_DrumEqn(int n) { return QL_NumberedName("QL_Eqn", n); }

const QL_DrumCall& QL_DrumCallOf(QL_DrumCallId id) {
  static const QL_DrumCall calls[] = {
      {"QL_Eqn16", 0, 0xE5DF150},  {"QL_Eqn18", 0, 0xE5E0030},  {"QL_Eqn20", 0, 0xE5DF0E0},
      {"QL_Eqn22", 0, 0xE5DEAC0},  {"QL_Eqn25", 0, 0xE5E00A0},  {"QL_Eqn26", 0, 0xE5DFAF0},
      {"QL_Eqn27", 0, 0xE5DFB60},  {"QL_Eqn86", 5, 0xE5E1840},  {"QL_Eqn101", 5, 0xE5E0650},
      {"QL_Eqn103", 0, 0xE5E08F0}, {"QL_Eqn104", 0, 0xE5E09D0}, {"QL_Eqn115", 5, 0xE5E0CE0},
      {"QL_Eqn117", 0, 0xE5E13E0}, {"QL_Eqn118", 0, 0xE5E0D50}, {"QL_Eqn151", 0, 0xE5E1760},
      {"QL_Eqn152", 0, 0xE5E2DB0}, {"QL_Eqn153", 0, 0xE5E2090}, {"QL_Eqn168", 0, 0xE5E2330},
      {"QL_Eqn169", 0, 0xE5E23A0},
  };
  static_assert(std::size(calls) == static_cast<size_t>(QL_DrumCallId::Viscosity) + 1);
  return calls[static_cast<size_t>(id)];
}

namespace {

// A string option that must hold one of its valid values where the build
// reaches it.
void RequireOneOf(EquationBuilder& b, QL_STRINGPARAMETER& p, const char* valid) {
  const char* value = b.Text(p);
  QL_StrSetValue set(valid);
  if (!IsInSet(value ? value : "", &set))
    QL_Fail(QL_Location(b.model()) + ": " + p.Name() + " \"" + (value ? value : "") + "\" is not one of its valid values");
}

}  // namespace

void QL_REFLUXDRUMZW::Equations(EquationBuilder& b) {
  const QL_DrumOptions o = Options(b);
  SubmodelLinks(b, o);
  if (o.Pot()) return;
  const bool calculated = b.Is(*PRESSUREHOLDUPS, "Calculated");
  if (calculated) {
    RequireOneOf(b, HEADTYPE, "Elliptical\"Flat\"Hemispherical\"");
    QL_DrumProcedure<QLProc_PVTVOL>(
        b, QL_DrumCallId::Volume, [&](QL_ProcArgs& a) { a.Var(LENGTH).Var(DIAMETER).Var(HEADTYPE).Var(V); },
        &ComponentList);
  }
  if (!o.Normal()) return;
  // Under "Normal" the drum holds one liquid with its liquid model, or two
  // with their split model; other phase sets would leave the drum's liquid
  // properties without equations.
  if (!o.OneLiquid() && !o.TwoLiquids())
    QL_Fail(QL_Location(*this) + ": VALIDPHASES \"" + std::string(o.phases ? o.phases : "") +
            "\" gives the reflux drum no property submodel under INITMODE \"Normal\"");
  // The pressure is the lowest of the inlets' and the inlet availability the
  // highest: neither exists without an inlet.
  if (SizeOfSet(&b.SetOf(IN_F.m_ConnectionNames)) == 0)
    QL_Fail(QL_Location(*this) + ": IN_F has no connection; the drum takes its pressure from its inlets");
  const bool one = o.OneLiquid();
  Dump(b, one);
  Reactions(b, one);
  Balances(b, one);
  Outlets(b, one);
  if (!calculated) Controller(b, one);
  Holdups(b, one);
  LevelAndHeatLoss(b, one);
  FractionsAndTransport(b, !one);
}

// Submodel links ---------------------------------------------------------------------

namespace {

// A two-liquid submodel's links: its Z over its list ∩ the drum's, then its
// liquid molar weights and densities, from equation number first on; the
// group offset is 634 + the number.
template <class Sub>
void TwoLiquidLinks(EquationBuilder& b, Sub& f, QL_REFLUXDRUMZW& d, int first) {
  for (const char* c : QL_StrKeys(b.Common(*f.ComponentList, *d.ComponentList)))
    b.Eq(QL_DrumEqn(first), 634 + first, f.Z.Find(c), d.X.Find(c));
  QL_VarParam* pairs[][2] = {{&f.MWL1, &d.MWL1}, {&f.MWL2, &d.MWL2}, {&f.RHOL1, &d.RHOL1}, {&f.RHOL2, &d.RHOL2}};
  int k = first;
  for (auto& p : pairs) {
    ++k;
    b.Eq(QL_DrumEqn(k), 634 + k, *p[0], *p[1]);
  }
}

}  // namespace

void QL_REFLUXDRUMZW::SubmodelLinks(EquationBuilder& b, const QL_DrumOptions& o) {
  if (o.Liquid()) {
    QL_PROPS_LIQUID_EXT& f = PLIQ.Find(1);
    b.Eq("QL_Eqn1", 635, f.H, HL);
    b.Eq("QL_Eqn2", 636, f.RHO, RHOL);
    b.Eq("QL_Eqn3", 637, f.MW, MWL);
    b.Eq("QL_Eqn4", 638, f.RHOM, RHOML);
  }
  if (o.LiquidLiquid()) TwoLiquidLinks(b, PLLE.Find(1), *this, 5);
  if (o.FreeWater()) TwoLiquidLinks(b, PLWE.Find(1), *this, 10);
  for (int r : b.Ints(REACTIONSETS2)) b.Eq("QL_Eqn15", 649, IRXNCFGMODEL.Find(r).HOMFRACREAC, HOMFRACREAC);
}

// Dump -------------------------------------------------------------------------------

void QL_REFLUXDRUMZW::Dump(EquationBuilder& b, bool one) {
  // Each liquid's dump: its outlet and holdup, its ramp with calculated or
  // fixed holdups, the run-time IF and the names of its zero flows.
  struct Liquid {
    QL_MATERIALPORT& port;
    QL_VarParam& holdup;
    QL_DrumCallId calculatedRamp, fixedRamp;
    const char* ifName;
    int zeroWhileEmpty, zeroWithoutReceiver;
  };
  const Liquid oneLiquid[] = {
      {DUMP_L, ML, QL_DrumCallId::DumpRamp, QL_DrumCallId::FixedDumpRamp, "QL_If9", 19, 28}};
  const Liquid twoLiquids[] = {
      {DUMP_L1, ML1, QL_DrumCallId::DumpRamp1, QL_DrumCallId::FixedDumpRamp1, "QL_If11", 21, 29},
      {DUMP_L2, ML2, QL_DrumCallId::DumpRamp2, QL_DrumCallId::FixedDumpRamp2, "QL_If12", 23, 30}};
  const std::span<const Liquid> liquids = one ? std::span<const Liquid>(oneLiquid) : std::span<const Liquid>(twoLiquids);

  auto ramp = [&](const Liquid& l, QL_DrumCallId id) {
    QL_DrumProcedure<QLProc_PMINRAMP>(
        b, id, [&](QL_ProcArgs& a) { a.Var(FRDUMP).Var(l.holdup).Var(HOLDUPMIN).Var(l.port.F); });
  };
  if (!b.Is(*HAVEREFLUXDUMPRECV, "Yes")) {
    for (const Liquid& l : liquids) b.Zero(QL_DrumEqn(l.zeroWithoutReceiver), kDrumGroup, l.port.F);
    return;
  }
  if (b.Is(*PRESSUREHOLDUPS, "Calculated")) {
    // The required dump scales with the holdup; a liquid that is gone dumps nothing.
    b.Eq("QL_Eqn17", kDrumGroup, FRDUMP, 360000 * (ML * *DUMPTORECEIVER));
    for (const Liquid& l : liquids)
      b.If(l.ifName, Ex(l.holdup) > Ex(*EPS), [&] { ramp(l, l.calculatedRamp); }).Else([&] {
        b.Zero(QL_DrumEqn(l.zeroWhileEmpty), kDrumGroup, l.port.F);
      });
  } else {
    b.Eq("QL_Eqn24", kDrumGroup, FRDUMP, 1000000.0 * Ex(*DUMPTORECEIVER));
    for (const Liquid& l : liquids) ramp(l, l.fixedRamp);
  }
}

// Reactions --------------------------------------------------------------------------

void QL_REFLUXDRUMZW::Reactions(EquationBuilder& b, bool one) {
  QL_STRINGSET& comps = *ComponentList;
  if (!(b.Flag(*USEREACTIONS) && b.Int(NREACTIONSETS2) > 0)) {
    for (const char* c : b.Strings(comps)) b.Zero("QL_Eqn61", kDrumGroup, RATE.Find(c));
    b.Zero("QL_Eqn62", kDrumGroup, QREACT);
    return;
  }
  auto& mwc = *MWC;
  for (int r : b.Ints(REACTIONSETS2))
    for (const char* c : b.Strings(comps))
      b.Eq("QL_Eqn31", kDrumGroup, IRXNCFGMODEL.Find(r).MWS.Find(c), mwc.Find(c));

  // How each active phase of a reaction set sees the drum's liquid: its
  // density, its composition and its holdup fraction. RATE already takes the
  // liquid volume as its basis, so a phase holding the whole liquid has the
  // fraction 1; a liquid of two has its share of the volume.
  enum class Holdup { None, Whole, Share };
  struct PhaseLink {
    const char* phase;
    int first;  // the density's equation; composition and holdup follow
    QL_VarParam& rho;
    QL_ARRAY_S<QL_MOLEFRACTION>& x;
    Holdup holdup;
    QL_VarParam* share;  // the liquid's volume, for Holdup::Share
    int fixedHoldup;     // the holdup's equation without calculated holdups
  };
  const PhaseLink oneLiquid[] = {{"Vapor", 36, RHOL, X, Holdup::None, nullptr, 38},
                                 {"Liquid", 39, RHOL, X, Holdup::Whole, nullptr, 42},
                                 {"Liquid1", 43, RHOL, X, Holdup::Whole, nullptr, 46}};
  const PhaseLink twoLiquids[] = {{"Vapor", 47, RHOL, X, Holdup::None, nullptr, 49},
                                  {"Liquid", 50, RHOL, X, Holdup::Whole, nullptr, 52},
                                  {"Liquid1", 53, RHOL1, X1, Holdup::Share, &VL1, 55},
                                  {"Liquid2", 56, RHOL2, X2, Holdup::Share, &VL2, 58}};
  const std::span<const PhaseLink> links = one ? std::span<const PhaseLink>(oneLiquid) : std::span<const PhaseLink>(twoLiquids);
  const bool calculated = b.Is(*PRESSUREHOLDUPS, "Calculated");

  for (int r : b.Ints(REACTIONSETS2)) {
    QL_ZOXRXNMODEL& m = IRXNMODEL.Find(r);
    QL_ZOXRXNCFGMODEL& cm = IRXNCFGMODEL.Find(r);
    const QL_SetValue& active = b.SetOf((*IRXNCFG.Find(r)).ACTIVEPHASE);
    b.Eq("QL_Eqn32", kDrumGroup, m.T, T);
    b.Eq("QL_Eqn33", kDrumGroup, m.P, P);
    b.Eq("QL_Eqn34", kDrumGroup, cm.CATDENSITY, CATDENSITY);
    b.Eq("QL_Eqn35", kDrumGroup, cm.BEDVOIDAGE, BEDVOIDAGE);
    for (const PhaseLink& l : links) {
      if (!IsInSet(l.phase, &active)) continue;
      b.Eq(QL_DrumEqn(l.first), kDrumGroup, m.RHO.Find(l.phase), l.rho);
      for (const char* c : b.Strings(comps))
        b.Eq(QL_DrumEqn(l.first + 1), kDrumGroup, m.Z.Find(l.phase, c), l.x.Find(c));
      QL_FRACTION& h = m.HOLDUP.Find(l.phase);
      switch (l.holdup) {
        case Holdup::None:
          b.Zero(QL_DrumEqn(l.fixedHoldup), kDrumGroup, h);
          break;
        case Holdup::Whole:
          b.Res(QL_DrumEqn(calculated && one ? l.first + 2 : l.fixedHoldup), kDrumGroup, Ex(-1.0) + h);
          break;
        case Holdup::Share:
          // The floor keeps an empty drum's share finite (VLR's own floor).
          b.Eq(QL_DrumEqn(l.fixedHoldup), kDrumGroup, h, Ex(*l.share) / Max(VL, 1e-09));
          break;
      }
    }
    // A phase the drum does not link would enter RATE with no density,
    // composition or holdup behind it.
    for (const char* p : QL_StrKeys(active)) {
      bool linked = false;
      for (const PhaseLink& l : links) linked = linked || RQValue::CompareCI(p, l.phase) == 0;
      if (!linked)
        QL_Fail(QL_Location(*this) + ": reaction set " + std::to_string(r) + " has the active phase \"" + p +
                "\", which the drum does not hold under VALIDPHASES \"" + b.Text(*VALIDPHASES) + "\"");
    }
  }

  // The generation of each component over every set and active phase, on the
  // liquid volume.
  auto generation = [&](const char* c) {
    std::vector<Ex> items;
    for (int r : b.Ints(REACTIONSETS2)) {
      QL_ZOXRXNMODEL& m = IRXNMODEL.Find(r);
      for (const char* p : QL_StrKeys(b.SetOf((*IRXNCFG.Find(r)).ACTIVEPHASE))) items.push_back(m.COMPRATE.Find(p, c));
    }
    return Ex::List(eSigma, items);
  };
  for (const char* c : b.Strings(comps)) b.Eq("QL_Eqn59", kDrumGroup, RATE.Find(c), VL * generation(c));
  b.Eq("QL_Eqn60", kDrumGroup, QREACT,
       b.Sigma(REACTIONSETS2, [&](int r) { return Ex(IRXNMODEL.Find(r).QRXNCORR); }) * VL);
}
