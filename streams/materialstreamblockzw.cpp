// The material-stream block: registration, dimensions, the conditions of its
// property submodels and its assignments. The equations are in
// materialstreamblockzw_equations.cpp.
#include "materialstreamblockzw.h"

#include <initializer_list>

#include "../frame/statements.h"
#include "../frame/table_helpers.h"

QL_GENERATED_DEFINE(QL_MATERIALSTREAMBLOCKZW)
QL_TYPE_DEFINE(QL_FLOWBASISVAL_MATERIALSTREAMBLOCKZW)
QL_TYPE_DEFINE(QL_COMPBASISVAL_MATERIALSTREAMBLOCKZW)

using B = QL_MATERIALSTREAMBLOCKZW;

void B::PropertyList(QL_Registrar& r) { QL_MATERIALSTREAMBLOCKZW_MEMBERS(QL_MEMBER_REGISTER) }

void B::Dims() { QL_MATERIALSTREAMBLOCKZW_MEMBERS(QL_STREAM_DIMS) }

// Submodels -------------------------------------------------------------------------------

bool B::Holds(Submodel m, const QL_SubmodelOptions& o) {
  static const QL_SubmodelRule kRules[kSubmodels] = {
      {"Rigorous", "Vapor-Only\""},
      {"Rigorous", "Liquid-Only\""},
      {"Rigorous", "Liquid-FreeWater\""},
      {"Rigorous", "Vapor-Liquid\""},
      {"Rigorous", "Vapor-Liquid-FreeWater\""},
      {"Rigorous", "Vapor-Liquid-Liquid\""},
      {"Simple", "Vapor-Only\""},
      // "Solid-Liquid" is none of VALIDPHASES' values: the simple liquid serves "Liquid-Only".
      {"Simple", "Liquid-Only\"Solid-Liquid\""},
  };
  return QL_SubmodelHolds(kRules[m], o);
}

QL_SubmodelOptions B::Options() { return {PROPOPTION.v(), VALIDPHASES.v(), IN_F.IsConnected.v()}; }

QL_SubmodelOptions B::Options(EquationBuilder& b) {
  return {b.Text(PROPOPTION), b.Text(VALIDPHASES), b.Flag(IN_F.IsConnected)};
}

// Assignments ------------------------------------------------------------------------------

void B::GlobalAssignments(QL_Assigner& s) {
  s.Set(1, *GLOBALFLASHBASIS, "Equation");
  s.Set(2, *UPDATEVERSION, 13.2);
}

void B::IndexSets(QL_Assigner& s) {
  QL_INTEGERSET* sets[kSubmodels] = {&QL_PVAP_SET1,     &QL_PLIQ_SET1,     &QL_PLIQW_SET1,      &QL_PFLASH2_SET1,
                                     &QL_PFLASH2W_SET1, &QL_PFLASH3_SET1,  &QL_PVAPSIMPLE_SET1, &QL_PLIQSIMPLE_SET1};
  const QL_SubmodelOptions o = Options();
  for (int m = 0; m < kSubmodels; ++m) s.Optional(3 + m, *sets[m], Holds(static_cast<Submodel>(m), o));
}

void B::Assignments(QL_Assigner& s) {
  s.Set(11, VALIDPHASES, "Vapor-Liquid");
  s.Set(12, FLOWBASIS, "Mass");
  s.Set(13, COMPBASIS, "Mole-Flow");
  s.Set(14, TOTFLOWSPEC, true);
  // The component sets start empty. A set that statements 26 to 39 fill is
  // not emptied first: emptying it would drop its arrays' elements, and with
  // them the values set on them, only for the same members to come back.
  const std::vector<Filling> filled = FilledSets();
  int k = 15;
  for (QL_STRINGSET* set : {&FEEDCOMPS, &FEEDINDEX, &FEEDINDEX1, &VCOMPS, &LCOMPS, &L1COMPS, &L2COMPS}) {
    bool fills = false;
    for (const Filling& f : filled) fills = fills || f.set == set;
    if (!fills) s.Set(k, *set, QL_SetValue());
    ++k;
  }
  s.Set(22, FLASHBASIS, (*GLOBALFLASHBASIS).v());
  s.Set(23, ISDOSE, false);
  // The ports' compositions start even over the block's n components.
  const RQValue& comps = (*ComponentList).v();
  const int n = SizeOfSet(&comps);
  if (n > 0) {
    k = 24;
    for (QL_MATERIALPORTRREV* port : {&IN_F, &OUT_P}) {
      for (const char* i : QL_Strings((*port->ComponentList).v())) s.Set(k, port->Z.Find(i), 1.0 / n);
      ++k;
    }
  }
  for (const Filling& f : filled) s.Set(f.k, *f.set, comps);
  Starts(s);
  Specifications(s);
}

// Statements 26 to 39, with the inlet unconnected: the feed components, and
// the components of the phases VALIDPHASES allows.
std::vector<B::Filling> B::FilledSets() {
  std::vector<Filling> filled;
  if (!NegateLogical(IN_F.IsConnected.v())) return filled;
  filled.push_back({26, &FEEDINDEX});
  static const QL_StrSetValue kStandardVolume("Mass-Conc\"Mole-Conc\"StdVol-Flow\"StdVol-Frac\"");
  if (QL_Same(FLOWBASIS.v(), "StdVol") || IsInSet(COMPBASIS.v(), &kStandardVolume)) filled.push_back({27, &FEEDINDEX1});
  struct PhaseSets {
    const char* phases;
    int first;
    std::initializer_list<QL_STRINGSET*> sets;
  };
  const PhaseSets chain[] = {
      {"Vapor-Only", 28, {&VCOMPS}},
      {"Liquid-Only", 29, {&LCOMPS}},
      {"Liquid-FreeWater", 30, {&L1COMPS, &L2COMPS}},
      {"Vapor-Liquid", 32, {&VCOMPS, &LCOMPS}},
      {"Vapor-Liquid-FreeWater", 34, {&VCOMPS, &L1COMPS, &L2COMPS}},
      {"Vapor-Liquid-Liquid", 37, {&VCOMPS, &L1COMPS, &L2COMPS}},
  };
  for (const PhaseSets& row : chain) {
    if (!QL_Same(VALIDPHASES.v(), row.phases)) continue;
    int k = row.first;
    for (QL_STRINGSET* set : row.sets) filled.push_back({k++, set});
    break;
  }
  return filled;
}

// Statements 40 to 61 and 66 to 82: records, starting values and bounds. An
// array's statement runs over the set the array is bound to.
void B::Starts(QL_Assigner& s) {
  using A = QL_Attr;
  const bool each = true;
  const QL_StatementValue even = QL_StatementValue::Even();
  const RQValue& comps = (*ComponentList).v();
  const RQValue& feed = FEEDINDEX.v();
  const RQValue& standard = FEEDINDEX1.v();
  auto run = [&](const RQValue& set, std::initializer_list<QL_Statement<B>> rows) { QL_Run<B>(s, *this, set, rows); };
  run(comps, {
                 {40, &B::F, A::Record, true},
                 {41, &B::FM, A::Record, true},
                 {42, &B::FR, A::Value, 0},
                 {43, &B::FMR, A::Value, 0},
                 {44, &B::FVR, A::Value, 0},
                 {45, &B::FVLSTDR, A::Value, 0},
             });
  // 1/n over the feed components, which are the block's n components
  // whenever the set is filled.
  run(feed, {
                {46, &B::ZVLSTDR, A::Value, even, each},
                {47, &B::ZR, A::Value, 0.0, each},
                {48, &B::ZMR, A::Value, 0.0, each},
            });
  run(comps, {
                 {49, &B::ZN, A::Value, even, each},
                 {50, &B::ZMN, A::Value, even, each},
             });
  run(standard, {{51, &B::ZVLSTDN, A::Value, even, each}});
  run(comps, {
                 {52, &B::T, A::Record, true},
                 {53, &B::P, A::Record, true},
                 {54, &B::CPM, A::Lower, 1e-30},
                 {55, &B::CPM, A::Upper, 1e10},
                 {56, &B::VF, A::Record, true},
                 {57, &B::MASSDOSAGE, A::Value, 0},
                 {58, &B::VOLUMEDOSAGE, A::Value, 0},
                 {59, &B::MOLEDOSAGE, A::Value, 0},
                 {60, &B::DOSAGEINTERVAL, A::Value, 0.00139},
                 {61, &B::DOSAGEINTERVAL, A::Lower, 1e-6},
                 {66, &B::F, A::Lower, 0},
                 {67, &B::FM, A::Lower, 0},
                 {68, &B::FV, A::Lower, 0},
                 {69, &B::FVLSTD, A::Lower, 0},
                 {70, &B::FR, A::Lower, 0},
                 {71, &B::FMR, A::Lower, 0},
                 {72, &B::FVR, A::Lower, 0},
                 {73, &B::FVLSTDR, A::Lower, 0},
                 {74, &B::FC, A::Lower, 0, each},
                 {75, &B::FMC, A::Lower, 0, each},
             });
  run(standard, {{76, &B::FVLSTDC, A::Lower, 0, each}});
  run(comps, {
                 {77, &B::FCN, A::Lower, 0, each},
                 {78, &B::FMCN, A::Lower, 0, each},
             });
  run(standard, {{79, &B::FVLSTDCN, A::Lower, 0, each}});
  run(feed, {
                {80, &B::FCR, A::Lower, 0, each},
                {81, &B::FMCR, A::Lower, 0, each},
                {82, &B::FVLSTDCR, A::Lower, 0, each},
            });
}

// Statements 83 to 98: the specified total of FLOWBASIS is fixed; with the
// inlet unconnected T and P (unless a vapour fraction is fixed), the
// specification array of COMPBASIS and the inlet's AV are fixed too.
void B::Specifications(QL_Assigner& s) {
  using A = QL_Attr;
  const bool each = true;
  const QL_SpecType fixed = QL_SpecFixed;
  const RQValue& feed = FEEDINDEX.v();
  struct Choice {
    const char* basis;
    QL_Statement<B> statement;
  };
  auto first = [&](const char* value, std::initializer_list<Choice> chain) {
    for (const Choice& c : chain)
      if (QL_Same(value, c.basis)) return QL_Run<B>(s, *this, feed, c.statement);
  };
  first(FLOWBASIS.v(), {
                           {"Mole", {83, &B::FR, A::Spec, fixed}},
                           {"Mass", {84, &B::FMR, A::Spec, fixed}},
                           {"Volume", {85, &B::FVR, A::Spec, fixed}},
                           {"StdVol", {86, &B::FVLSTDR, A::Spec, fixed}},
                       });
  if (!NegateLogical(IN_F.IsConnected.v())) return;
  if (VFR.SPEC().v() != fixed && VFMR.SPEC().v() != fixed) {
    s.Set(87, T.SPEC(), fixed);
    s.Set(88, P.SPEC(), fixed);
  }
  first(COMPBASIS.v(), {
                           {"Mole-Frac", {89, &B::ZR, A::Spec, fixed, each}},
                           {"Mass-Frac", {90, &B::ZMR, A::Spec, fixed, each}},
                           {"StdVol-Frac", {91, &B::ZVLSTDR, A::Spec, fixed, each}},
                           {"Mole-Flow", {92, &B::FCR, A::Spec, fixed, each}},
                           {"Mass-Flow", {93, &B::FMCR, A::Spec, fixed, each}},
                           {"StdVol-Flow", {94, &B::FVLSTDCR, A::Spec, fixed, each}},
                           {"Mole-Conc", {95, &B::C, A::Spec, fixed, each}},
                           {"Mass-Conc", {96, &B::CM, A::Spec, fixed, each}},
                       });
  s.Set(97, IN_F.AV, 1.0);
  s.Set(98, IN_F.AV.SPEC(), fixed);
}

// Statements 62 to 65: the flash basis handed to whichever flash submodel
// exists, once its element does.
void B::SubmodelAssignments(QL_Assigner& s) {
  const QL_SubmodelOptions o = Options();
  auto pass = [&](int k, Submodel m, auto& array) {
    if (!Holds(m, o)) return;
    if (auto* f = array.TryFind(1)) s.Set(k, f->FLASHBASIS, FLASHBASIS.v());
  };
  pass(62, LiquidFreeWater, PLIQW);
  pass(63, Flash2, PFLASH2);
  pass(64, Flash2FreeWater, PFLASH2W);
  pass(65, Flash3, PFLASH3);
}
