// The material-stream block's equations: the couplings of its property
// submodel, the inlet passed to the outlet and taken as the block's state, the
// flow basis, and, with the inlet unconnected, the feed it defines.
#include <initializer_list>
#include <string>

#include "../frame/table_helpers.h"
#include "materialstreamblockzw.h"

using B = QL_MATERIALSTREAMBLOCKZW;

namespace {

// The members of the sets' intersection, in the first set's order.
RQValue Meet(EquationBuilder& b, std::initializer_list<QL_Set*> sets) {
  auto it = sets.begin();
  RQValue common = b.SetOf(**it);
  for (++it; it != sets.end(); ++it) common *= b.SetOf(**it);
  return common;
}

}  // namespace

void B::Equations(EquationBuilder& b) {
  const QL_SubmodelOptions o = Options(b);
  Refusals(b, o);
  SubmodelCouplings(b, o);
  InletAndState(b);
  FlowBasis(b);
  if (!o.connected) FeedDefinition(b);
}

// A setting that would leave part of the stream without equations is refused
// while the equations are built, naming the setting and its value.
void B::Refusals(EquationBuilder& b, const QL_SubmodelOptions& o) {
  if (b.Is(FLOWBASIS, "StdVol"))
    QL_RefuseSetting(b, "FLOWBASIS", b.Text(FLOWBASIS),
                     "is not supported: nothing ties the standard liquid volume flow FVLSTD to the mole flow F, "
                     "and no component standard liquid volume VLSTDC is given or computed");
  if (o.connected) return;
  if (b.Is(COMPBASIS, "StdVol-Flow") || b.Is(COMPBASIS, "StdVol-Frac"))
    QL_RefuseSetting(b, "COMPBASIS", b.Text(COMPBASIS),
                     "is not supported while IN_F is unconnected: no component standard liquid volume VLSTDC is "
                     "given or computed to turn it into mole fractions");
  bool submodel = false;
  for (int m = 0; m < kSubmodels; ++m) submodel = submodel || Holds(static_cast<Submodel>(m), o);
  QL_RefuseWithoutSubmodel(b, o, submodel);
  QL_RefuseEmptyComposition(b, COMPBASIS,
                            {{"Mole-Frac", "ZR", QL_Elements(ZR)},
                             {"Mass-Frac", "ZMR", QL_Elements(ZMR)},
                             {"Mole-Flow", "FCR", QL_Elements(FCR)},
                             {"Mass-Flow", "FMCR", QL_Elements(FMCR)},
                             {"Mole-Conc", "C", QL_Elements(C)},
                             {"Mass-Conc", "CM", QL_Elements(CM)}},
                            b.SetOf(FEEDINDEX));
}

// QL_Eqn1 to QL_Eqn81: the existing submodel takes T, P, the inlet's
// composition and enthalpy and gives back densities, molar weights, phase
// fractions and compositions or the heat capacity.
void B::SubmodelCouplings(EquationBuilder& b, const QL_SubmodelOptions& o) {
  QL_BASE_I* arrays[kSubmodels] = {&PVAP, &PLIQ, &PLIQW, &PFLASH2, &PFLASH2W, &PFLASH3, &PVAPSIMPLE, &PLIQSIMPLE};
  const char* feeds[kSubmodels] = {"Y", "X", "Z", "Z", "Z", "Z", "Y", "X"};
  std::vector<QL_SubmodelColumn> columns;
  for (int m = 0; m < kSubmodels; ++m) columns.push_back({arrays[m], Holds(static_cast<Submodel>(m), o), feeds[m]});
  // clang-format off
  const std::vector<QL_CouplingRow> rows = {
      //  member   block side  over          PVAP PLIQ PLIQW FL2 FL2W FL3 PVAPS PLIQS
      {"T",     &T,       nullptr,              {1,  6,  11, 23, 36, 53, 70, 76}},
      {"P",     &P,       nullptr,              {2,  7,  12, 24, 37, 54, 71, 77}},
      {nullptr, &IN_F.Z,  &*IN_F.ComponentList, {3,  8,  13, 25, 38, 55, 72, 78}},
      {"X1",    &X1,      &L1COMPS,             {0,  0,  14, 0,  39, 56, 0,  0}},
      {"X2",    &X2,      &L2COMPS,             {0,  0,  15, 0,  40, 57, 0,  0}},
      {"X",     &X,       &LCOMPS,              {0,  0,  0,  26, 0,  0,  0,  0}},
      {"Y",     &Y,       &VCOMPS,              {0,  0,  0,  27, 41, 58, 0,  0}},
      {"VF",    &VF,      nullptr,              {0,  0,  0,  28, 42, 59, 0,  0}},
      {"VFR",   &VFR,     nullptr,              {0,  0,  0,  29, 43, 60, 0,  0}},
      {"LF",    &LF,      nullptr,              {0,  0,  0,  30, 0,  0,  0,  0}},
      {"LF1",   &LF1,     nullptr,              {0,  0,  16, 0,  44, 61, 0,  0}},
      {"LF2",   &LF2,     nullptr,              {0,  0,  17, 0,  45, 62, 0,  0}},
      {"H",     &IN_F.H,  nullptr,              {4,  9,  18, 31, 46, 63, 73, 79}},
      {"RHO",   &RHO,     nullptr,              {5,  10, 0,  0,  0,  0,  74, 80}},
      {"RHOV",  &RHOV,    nullptr,              {0,  0,  0,  32, 47, 64, 0,  0}},
      {"RHOL",  &RHOL,    nullptr,              {0,  0,  0,  33, 0,  0,  0,  0}},
      {"RHOL1", &RHOL1,   nullptr,              {0,  0,  19, 0,  48, 65, 0,  0}},
      {"RHOL2", &RHOL2,   nullptr,              {0,  0,  20, 0,  49, 66, 0,  0}},
      {"MWV",   &MWV,     nullptr,              {0,  0,  0,  34, 50, 67, 0,  0}},
      {"MWL",   &MWL,     nullptr,              {0,  0,  0,  35, 0,  0,  0,  0}},
      {"MWL1",  &MWL1,    nullptr,              {0,  0,  21, 0,  51, 68, 0,  0}},
      {"MWL2",  &MWL2,    nullptr,              {0,  0,  22, 0,  52, 69, 0,  0}},
      {"CPM",   &CPM,     nullptr,              {0,  0,  0,  0,  0,  0,  75, 81}},
  };
  // clang-format on
  QL_SubmodelCouplings(b, columns, rows, 660);
}

// QL_Eqn82 to QL_Eqn93: the outlet repeats the inlet but for its flow, which
// is the block's; the block's state is the inlet's, and its molar weight
// counts the fraction its composition leaves unassigned at 75.
void B::InletAndState(EquationBuilder& b) {
  using Q = QL_StreamQuantity;
  const QL_StreamEnd in = QL_PortEnd(IN_F);
  const QL_StreamEnd out = QL_PortEnd(OUT_P);
  const QL_StreamEnd own = QL_OwnEnd(F, T, P, &H, ZN, ComponentList);
  QL_CopyRows(b, out, in,
              {{Q::AV, "QL_Eqn82", 742},
               {Q::T, "QL_Eqn83", 743},
               {Q::P, "QL_Eqn84", 744},
               {Q::Z, "QL_Eqn85", 745},
               {Q::H, "QL_Eqn86", 746},
               {Q::V, "QL_Eqn87", 747}});
  QL_CopyRows(b, own, out, {{Q::F, "QL_Eqn88", 748}});
  QL_CopyRows(b, own, in,
              {{Q::P, "QL_Eqn89", 749}, {Q::T, "QL_Eqn90", 750}, {Q::H, "QL_Eqn91", 751}, {Q::Z, "QL_Eqn92", 752}});
  b.Eq("QL_Eqn93", 753, MW, QL_MolarWeightOver(b, b.SetOf(*ComponentList), QL_Elements(*MWC), QL_Elements(ZN)));
}

// QL_Eqn94 to QL_Eqn106: the specified total of FLOWBASIS times the inlet's AV
// is the actual total; mole, mass and volume flows are tied through MW and
// RHO, and RHO is the reciprocal of the inlet's molar volume.
void B::FlowBasis(EquationBuilder& b) {
  struct Branch {
    const char* basis;
    QL_VarParam& specified;
    QL_VarParam& actual;
    const char* names[3];
  };
  const Branch chain[] = {{"Mole", FR, F, {"QL_Eqn94", "QL_Eqn95", "QL_Eqn96"}},
                          {"Mass", FMR, FM, {"QL_Eqn97", "QL_Eqn98", "QL_Eqn99"}},
                          {"Volume", FVR, FV, {"QL_Eqn100", "QL_Eqn101", "QL_Eqn102"}}};
  for (const Branch& branch : chain) {
    if (!b.Is(FLOWBASIS, branch.basis)) continue;
    QL_SpecifiedTotalRows(b, branch.names[0], branch.names[1], 754, branch.specified, branch.actual, IN_F.AV, FMR, FR,
                          MW);
    b.Eq(branch.names[2], 754, FR, Ex(FVR) * Ex(RHO));
    break;
  }
  static const char* const kConversions[3] = {"QL_Eqn104", "QL_Eqn105", "QL_Eqn106"};
  QL_FlowConversionRows(b, kConversions, 755, IN_F.V, RHO, F, FV, FM, MW);
}

// QL_Eqn107 to QL_Eqn130, with the inlet unconnected: the mixture density from
// the phase split, the inlet's composition from the specification, mass
// fractions, component flows, concentrations and the mass vapour fraction.
void B::FeedDefinition(EquationBuilder& b) {
  const int g = 758;
  const RQValue& cs = b.SetOf(*ComponentList);
  const RQValue& inlet = b.SetOf(*IN_F.ComponentList);
  const RQValue feed = Meet(b, {&FEEDINDEX, &*ComponentList});
  const QL_ElementOf mwc = QL_Elements(*MWC);
  if (b.Is(VALIDPHASES, "Liquid-FreeWater"))
    b.Eq("QL_Eqn107", g, 1, Ex(RHO) * ((Ex(LF1) / Ex(RHOL1)) + ((1 - Ex(LF1)) / Ex(RHOL2))));
  else if (b.Is(VALIDPHASES, "Vapor-Liquid"))
    b.Eq("QL_Eqn108", g, 1, Ex(RHO) * ((Ex(VF) / Ex(RHOV)) + ((1 - Ex(VF)) / Ex(RHOL))));
  else if (b.Is(VALIDPHASES, "Vapor-Liquid-FreeWater") || b.Is(VALIDPHASES, "Vapor-Liquid-Liquid"))
    b.Eq("QL_Eqn109", g, 1,
         Ex(RHO) * (((Ex(VF) / Ex(RHOV)) + (Ex(LF1) / Ex(RHOL1))) + (((1 - Ex(VF)) - Ex(LF1)) / Ex(RHOL2))));
  b.Eq("QL_Eqn110", g, RHOM, Ex(RHO) * Ex(MW));
  QL_MassFractionRows(b, "QL_Eqn111", g, cs, QL_Elements(ZMN), MW, QL_Elements(ZN), mwc);
  if (b.Is(COMPBASIS, "Mole-Flow")) {
    const RQValue& specified = b.SetOf(FEEDINDEX);
    QL_ComponentRows(b, "QL_Eqn112", g, Meet(b, {&FEEDINDEX, &*IN_F.ComponentList}), QL_Elements(FCR), [&](const char* i) {
      return b.Sigma(specified, [&](const char* k) { return Ex(FCR.Find(k)); }) * Ex(IN_F.Z.Find(i));
    });
  } else {
    QL_ComponentRows(b, "QL_Eqn113", g, cs, QL_Elements(FCN), [&](const char* i) { return Ex(F) * Ex(ZN.Find(i)); });
  }
  if (b.Is(COMPBASIS, "Mass-Flow")) {
    const RQValue rows = Meet(b, {&*IN_F.ComponentList, &*ComponentList, &FEEDINDEX});
    for (const char* i : QL_StrKeys(rows)) {
      Ex moles = b.Sigma(feed, [&](const char* k) { return Ex(FMCR.Find(k)) / Ex(mwc(k)); });
      b.Eq("QL_Eqn114", g, (Ex(IN_F.Z.Find(i)) * moles) * Ex(mwc(i)), FMCR.Find(i));
    }
  } else {
    QL_ComponentRows(b, "QL_Eqn115", g, cs, QL_Elements(FMCN), [&](const char* i) { return Ex(FM) * Ex(ZMN.Find(i)); });
  }
  FeedComposition(b);
  QL_ComponentRows(b, "QL_Eqn125", g, feed, QL_Elements(C), [&](const char* i) { return Ex(ZN.Find(i)) * Ex(RHO); });
  QL_ComponentRows(b, "QL_Eqn126", g, feed, QL_Elements(CM), [&](const char* i) { return Ex(ZMN.Find(i)) * Ex(RHOM); });
  if (!b.Is(COMPBASIS, "Mass-Frac"))
    QL_ComponentRows(b, "QL_Eqn127", g, feed, QL_Elements(ZMR), [&](const char* i) { return Ex(ZMN.Find(i)); });
  if (!b.Is(COMPBASIS, "Mole-Frac"))
    QL_ComponentRows(b, "QL_Eqn128", g, feed, QL_Elements(ZR), [&](const char* i) { return Ex(ZN.Find(i)); });
  if (QL_In(b.Text(VALIDPHASES), "Vapor-Liquid\"Vapor-Liquid-FreeWater\"Vapor-Liquid-Liquid\"")) {
    const RQValue shared = Meet(b, {&*ComponentList, &*IN_F.ComponentList});
    Ex mass = b.Sigma(shared, [&](const char* k) { return Ex(mwc(k)) * Ex(IN_F.Z.Find(k)); });
    Ex moles = b.Sigma(inlet, [&](const char* k) { return Ex(IN_F.Z.Find(k)); });
    b.Eq("QL_Eqn129", g, Ex(VFMR) * mass, (Ex(VFR) * Ex(MWV)) * moles);
  }
  b.Res("QL_Eqn130", g, Ex(-1.0) + Ex(OUT_P.SLIP));
}

// QL_Eqn116 to QL_Eqn124: the inlet's mole fractions from specified fractions
// normalised over the feed components, or the component flows from the
// specified ones. The standard-volume bases are refused before this.
void B::FeedComposition(EquationBuilder& b) {
  const int g = 758;
  const RQValue& cs = b.SetOf(*ComponentList);
  const RQValue feed = Meet(b, {&FEEDINDEX, &*ComponentList});
  const QL_ElementOf mwc = QL_Elements(*MWC);
  const bool totals = b.Flag(TOTFLOWSPEC);
  if (b.Is(COMPBASIS, "Mole-Frac")) {
    QL_MoleNormalisedRows(b, "QL_Eqn116", g, Meet(b, {&*IN_F.ComponentList, &FEEDINDEX}), IN_F.Z, QL_Elements(ZR),
                          b.SetOf(FEEDINDEX));
    return;
  }
  if (b.Is(COMPBASIS, "Mass-Frac")) {
    QL_MassNormalisedRows(b, "QL_Eqn117", g, Meet(b, {&*IN_F.ComponentList, &*ComponentList, &FEEDINDEX}), IN_F.Z,
                          QL_Elements(ZMR), mwc, feed, cs);
    return;
  }
  // The component flows on the mole or the mass basis: in proportion to the
  // total, or the specified ones with the total their sum.
  struct Flows {
    const char* basis;
    QL_ARRAY_S<QL_FLOW_MOL_REV>* mole;
    QL_ARRAY_S<QL_FLOW_MASS_REV>* mass;
    const char* names[3];
  };
  const Flows chain[] = {{"Mole-Flow", &FCN, nullptr, {"QL_Eqn119", "QL_Eqn120", "QL_Eqn121"}},
                         {"Mass-Flow", nullptr, &FMCN, {"QL_Eqn122", "QL_Eqn123", "QL_Eqn124"}}};
  for (const Flows& f : chain) {
    if (!b.Is(COMPBASIS, f.basis)) continue;
    const QL_ElementOf flow = f.mole ? QL_Elements(*f.mole) : QL_Elements(*f.mass);
    const QL_ElementOf specified = f.mole ? QL_Elements(FCR) : QL_Elements(FMCR);
    const QL_ElementOf fraction = f.mole ? QL_Elements(ZN) : QL_Elements(ZMN);
    QL_VarParam& total = f.mole ? static_cast<QL_VarParam&>(F) : static_cast<QL_VarParam&>(FM);
    if (totals) {
      QL_ComponentRows(b, f.names[0], g, cs, flow, [&](const char* i) { return Ex(fraction(i)) * Ex(total); });
    } else {
      QL_ComponentRows(b, f.names[1], g, Meet(b, {&*ComponentList, &FEEDINDEX}), flow,
                       [&](const char* i) { return Ex(specified(i)); });
      b.Eq(f.names[2], g, total, b.Sigma(cs, [&](const char* k) { return Ex(flow(k)); }));
    }
    return;
  }
}
