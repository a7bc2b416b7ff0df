#include "materialstreamyem.h"

#include <initializer_list>

#include "../frame/statements.h"
#include "../frame/table_helpers.h"
#include "../procedures/property_config_procs.h"

QL_GENERATED_DEFINE(QL_MATERIALSTREAMYEM)

using Y = QL_MATERIALSTREAMYEM;

void Y::PropertyList(QL_Registrar& r) { QL_MATERIALSTREAMYEM_MEMBERS(QL_MEMBER_REGISTER) }

void Y::Dims() { QL_MATERIALSTREAMYEM_MEMBERS(QL_STREAM_DIMS) }

// Submodels -------------------------------------------------------------------------------

bool Y::Holds(Submodel m, const QL_SubmodelOptions& o) {
  static const QL_SubmodelRule kRules[kSubmodels] = {
      {"Rigorous", "Vapor\""},
      {"Rigorous", "Liquid\""},
      {"Simple", "Vapor\""},
      {"Simple", "Liquid\""},
  };
  return QL_SubmodelHolds(kRules[m], o);
}

QL_SubmodelOptions Y::Options() { return {PROPOPTION.v(), VALIDPHASES.v(), IN_F.IsConnected.v()}; }

QL_SubmodelOptions Y::Options(EquationBuilder& b) {
  return {b.Text(PROPOPTION), b.Text(VALIDPHASES), b.Flag(IN_F.IsConnected)};
}

// Assignments ------------------------------------------------------------------------------

void Y::GlobalAssignments(QL_Assigner& s) { s.Set(1, *UPDATEVERSION, 13.2); }

void Y::IndexSets(QL_Assigner& s) {
  QL_INTEGERSET* sets[kSubmodels] = {&QL_PVAP_SET1, &QL_PLIQ_SET1, &QL_PVAPSIMPLE_SET1, &QL_PLIQSIMPLE_SET1};
  const QL_SubmodelOptions o = Options();
  for (int m = 0; m < kSubmodels; ++m) s.Optional(2 + m, *sets[m], Holds(static_cast<Submodel>(m), o));
}

void Y::Assignments(QL_Assigner& s) {
  using A = QL_Attr;
  const bool each = true;
  const QL_SpecType fixed = QL_SpecFixed;
  const QL_StatementValue even = QL_StatementValue::Even();
  const RQValue& comps = (*ComponentList).v();
  s.Set(6, VALIDPHASES, "Liquid");
  s.Set(7, FLOWBASIS, "Mass");
  s.Set(8, COMPBASIS, "Mass fraction");
  s.Set(9, TOTFLOWSPEC, true);
  // The ports' compositions start even over the stream's own n components.
  const int n = SizeOfSet(&comps);
  if (n > 0) {
    int k = 10;
    for (QL_MATERIALPORT* port : {&IN_F, &OUT_P}) {
      for (const char* i : QL_Strings((*port->ComponentList).v())) s.Set(k, port->Z.Find(i), 1.0 / n);
      ++k;
    }
  }
  QL_Run<Y>(s, *this, comps,
            {
                {12, &Y::F, A::Record, true},
                {13, &Y::F, A::Value, 0.0},
                {14, &Y::FM, A::Record, true},
                {15, &Y::FM, A::Value, 0.0},
                {16, &Y::FV, A::Value, 0.0},
                {17, &Y::FR, A::Value, 0},
                {18, &Y::FMR, A::Value, 0},
                {19, &Y::ZR, A::Value, even, each},
                {20, &Y::ZMR, A::Value, even, each},
                {21, &Y::ZN, A::Value, even, each},
                {22, &Y::ZMN, A::Value, even, each},
                {23, &Y::T, A::Record, true},
                {24, &Y::P, A::Record, true},
                {25, &Y::CPM, A::Lower, 1e-30},
                {26, &Y::CPM, A::Upper, 1e10},
                {27, &Y::CPMC, A::Lower, 1e-30, each},
                {28, &Y::CPMC, A::Upper, 1e10, each},
                {29, &Y::F, A::Lower, 0},
                {30, &Y::FM, A::Lower, 0},
                {31, &Y::FR, A::Lower, 0},
                {32, &Y::FMR, A::Lower, 0},
            });
  if (QL_Same(FLOWBASIS.v(), "Mole"))
    s.Set(33, FR.SPEC(), fixed);
  else if (QL_Same(FLOWBASIS.v(), "Mass"))
    s.Set(34, FMR.SPEC(), fixed);
  if (!NegateLogical(IN_F.IsConnected.v())) return;
  s.Set(35, T.SPEC(), fixed);
  s.Set(36, P.SPEC(), fixed);
  // A concentration basis fixes the concentrations it names.
  struct Basis {
    const char* basis;
    QL_Statement<Y> statement;
  };
  const Basis chain[] = {
      {"Mole fraction", {37, &Y::ZR, A::Spec, fixed, each}},
      {"Mass fraction", {38, &Y::ZMR, A::Spec, fixed, each}},
      {"Mole concentration", {39, &Y::C, A::Spec, fixed, each}},
      {"Mass concentration", {40, &Y::CM, A::Spec, fixed, each}},
  };
  for (const Basis& c : chain) {
    if (!QL_Same(COMPBASIS.v(), c.basis)) continue;
    QL_Run<Y>(s, *this, comps, c.statement);
    break;
  }
  s.Set(41, IN_F.AV, 1.0);
  s.Set(42, IN_F.AV.SPEC(), fixed);
}

// Equations --------------------------------------------------------------------------------

void Y::Equations(EquationBuilder& b) {
  using Q = QL_StreamQuantity;
  const QL_SubmodelOptions o = Options(b);
  Refusals(b, o);
  // QL_Eqn1 to QL_Eqn22: the existing submodel takes T, P, the inlet's
  // composition and enthalpy and gives back the density (and heat capacity).
  QL_BASE_I* arrays[kSubmodels] = {&PVAP, &PLIQ, &PVAPSIMPLE, &PLIQSIMPLE};
  const char* feeds[kSubmodels] = {"Y", "X", "Y", "X"};
  std::vector<QL_SubmodelColumn> columns;
  for (int m = 0; m < kSubmodels; ++m) columns.push_back({arrays[m], Holds(static_cast<Submodel>(m), o), feeds[m]});
  // clang-format off
  const std::vector<QL_CouplingRow> rows = {
      //  member   stream side over                 PVAP PLIQ PVAPS PLIQS
      {"T",     &T,      nullptr,              {1, 6,  11, 17}},
      {"P",     &P,      nullptr,              {2, 7,  12, 18}},
      {nullptr, &IN_F.Z, &*IN_F.ComponentList, {3, 8,  13, 19}},
      {"H",     &IN_F.H, nullptr,              {4, 9,  14, 20}},
      {"RHO",   &RHO,    nullptr,              {5, 10, 15, 21}},
      {"CPM",   &CPM,    nullptr,              {0, 0,  16, 22}},
  };
  // clang-format on
  QL_SubmodelCouplings(b, columns, rows, 788);
  // The component molar weights from the property system.
  if (b.Is(PROPOPTION, "Rigorous") && b.Int(*NCOMP) != 0)
    b.Procedure<QLProc_PMOLWEIGHTS>(
        "MoleWeights", 811, 233684176, 1, 0,
        [&](QL_ProcArgs& a) { a.Array(*ComponentList, [&](const char* i) -> QL_VarParam& { return MWC.Find(i); }); },
        &ComponentList);
  b.Eq("ZnMW", 812, MW, QL_MolarWeightOver(b, b.SetOf(*ComponentList), QL_Elements(MWC), QL_Elements(ZN)));
  const QL_StreamEnd in = QL_PortEnd(IN_F);
  const QL_StreamEnd own = QL_OwnEnd(F, T, P, &H, ZN, ComponentList);
  QL_CopyRows(b, QL_PortEnd(OUT_P), in,
              {{Q::AV, "inoutAv", 813},
               {Q::T, "inoutT", 814},
               {Q::P, "inoutP", 815},
               {Q::Z, "inoutZ", 816},
               {Q::H, "inoutH", 817},
               {Q::V, "inoutV", 818},
               {Q::F, "inoutF", 819}});
  QL_CopyRows(b, own, in,
              {{Q::F, "localF", 820}, {Q::P, "localP", 821}, {Q::T, "localT", 822}, {Q::H, "localH", 823},
               {Q::Z, "localZn", 824}});
  if (b.Is(FLOWBASIS, "Mole"))
    QL_SpecifiedTotalRows(b, "MoleF", "MoleFRMW", 825, FR, F, IN_F.AV, FMR, FR, MW);
  else if (b.Is(FLOWBASIS, "Mass"))
    QL_SpecifiedTotalRows(b, "MassFR", "MassFRMW", 825, FMR, FM, IN_F.AV, FMR, FR, MW);
  static const char* const kConversions[3] = {"MolarVol", "VolFlow", "MassMol"};
  QL_FlowConversionRows(b, kConversions, 826, IN_F.V, RHO, F, FV, FM, MW);
  if (!o.connected) FeedSpecification(b);
}

// With the inlet unconnected the stream has a submodel and a composition.
void Y::Refusals(EquationBuilder& b, const QL_SubmodelOptions& o) {
  if (o.connected) return;
  bool submodel = false;
  for (int m = 0; m < kSubmodels; ++m) submodel = submodel || Holds(static_cast<Submodel>(m), o);
  QL_RefuseWithoutSubmodel(b, o, submodel);
  QL_RefuseEmptyComposition(b, COMPBASIS,
                            {{"Mole fraction", "ZR", QL_Elements(ZR)},
                             {"Mass fraction", "ZMR", QL_Elements(ZMR)},
                             {"Mole concentration", "C", QL_Elements(C)},
                             {"Mass concentration", "CM", QL_Elements(CM)}},
                            b.SetOf(*ComponentList));
}

// MassDens to MassConcCalc: the mass density and fractions, the inlet's
// composition from the specified fractions (a concentration basis ties both
// fractions back to the computed ones), and the concentrations.
void Y::FeedSpecification(EquationBuilder& b) {
  const int g = 829;
  const RQValue& cs = b.SetOf(*ComponentList);
  const RQValue inlet = b.Common(*IN_F.ComponentList, *ComponentList);
  b.Eq("MassDens", g, RHOM, Ex(RHO) * Ex(MW));
  QL_MassFractionRows(b, "CompConversion", g, cs, QL_Elements(ZMN), MW, QL_Elements(ZN), QL_Elements(MWC));
  const bool mole = b.Is(COMPBASIS, "Mole fraction");
  const bool mass = !mole && b.Is(COMPBASIS, "Mass fraction");
  if (mole) {
    QL_MoleNormalisedRows(b, "MoleZnorm", g, inlet, IN_F.Z, QL_Elements(ZR), cs);
  } else if (mass) {
    RQValue rows = inlet;
    rows *= cs;
    QL_MassNormalisedRows(b, "MassZnorm", g, rows, IN_F.Z, QL_Elements(ZMR), QL_Elements(MWC), cs, cs);
  }
  // The specified fractions not given report the computed ones.
  auto moles = [&](const char* name) {
    QL_ComponentRows(b, name, g, cs, QL_Elements(ZR), [&](const char* i) { return Ex(ZN.Find(i)); });
  };
  auto masses = [&](const char* name) {
    QL_ComponentRows(b, name, g, cs, QL_Elements(ZMR), [&](const char* i) { return Ex(ZMN.Find(i)); });
  };
  if (mole) {
    masses("MassZ");
  } else if (mass) {
    moles("MoleZ");
  } else {
    moles("ConcZ");
    masses("ConcZm");
  }
  QL_ComponentRows(b, "MoleConccalc", g, cs, QL_Elements(C), [&](const char* i) { return Ex(ZN.Find(i)) * Ex(RHO); });
  QL_ComponentRows(b, "MassConcCalc", g, cs, QL_Elements(CM), [&](const char* i) { return Ex(ZMN.Find(i)) * Ex(RHOM); });
}
