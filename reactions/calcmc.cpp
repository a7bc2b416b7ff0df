#include "calcmc.h"

#include <initializer_list>

#include "../frame/scripts.h"

QL_GENERATED_DEFINE(QL_CALCMC)

namespace {

// The options under which each optional simple flash exists: the phase set,
// the phase-equilibrium choice and whether nitrogen must be added.
struct FlashCondition {
  const char* phases;
  const char* equilibrium;
  bool needsNitrogen;
};

const FlashCondition& ConditionOf(QL_CALCMC::Flash f) {
  static const FlashCondition kTable[] = {
      {"Vapor-Liquid", "Yes", true},        // PFLASH2SIMPLE
      {"Vapor-Liquid-Solid", "Yes", true},  // PFLASH2SSIMPLE
      {"Vapor-Liquid", "No", false},        // SIMPLEFLASH2INIT
      {"Vapor-Liquid-Solid", "No", false},  // SIMPLEFLASH2SINIT
  };
  return kTable[f];
}

bool Is(const QL_STRINGPARAMETER& p, const char* literal) { return RQValue::CompareCI(p.fv(), literal) == 0; }

// The nitrogen fill's phase sets: those with a vapour phase.
bool HasVapour(const QL_STRINGPARAMETER& phases) {
  for (const char* v : {"Vapor-Only", "Vapor-Liquid", "Vapor-Liquid-Solid", "Vapor-Liquid-Liquid"})
    if (Is(phases, v)) return true;
  return false;
}

}  // namespace

void QL_CALCMC::PropertyList(QL_Registrar& r) {
#define QL_CALCMC_REGISTER(NAME, CLASS, FULL, DESC) r(NAME, #NAME, DESC);
#define QL_CALCMC_REGISTER_SUBMODEL(NAME)   \
  r.IndexSet(QL_##NAME##_SET1, #NAME, 1); \
  r(NAME, #NAME);
  QL_CALCMC_MEMBERS(QL_CALCMC_REGISTER, QL_CALCMC_REGISTER_SUBMODEL)
#undef QL_CALCMC_REGISTER
#undef QL_CALCMC_REGISTER_SUBMODEL
}

void QL_CALCMC::Dims() {
  // MSC and MVLSC run over the whole list, solids or not.
  for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&CM,  &C,     &MMC,    &ZM,   &MC,   &Z,   &MWC,  &MLC_NE,
                                                        &MVC_NE, &Y,  &X,    &X1,   &X2,   &MLC, &MSC, &MVLSC,
                                                        &ZVLS, &COMPPRIMARYPHASE, &RHOMC, &CPMC, &HUSER, &HUNITS,
                                                        &ZLOCAL})
    a->SetDim(*ComponentList);
  PFLASH2SIMPLE.SetDim(QL_PFLASH2SIMPLE_SET1);
  PFLASH2SSIMPLE.SetDim(QL_PFLASH2SSIMPLE_SET1);
  SIMPLEFLASH2INIT.SetDim(QL_SIMPLEFLASH2INIT_SET1);
  SIMPLEFLASH2SINIT.SetDim(QL_SIMPLEFLASH2SINIT_SET1);
}

bool QL_CALCMC::Holds(Flash f) {
  const FlashCondition& c = ConditionOf(f);
  return Is(VALIDPHASES, c.phases) && Is(PROPOPTION, "Simple") && Is(PHASEEQUILIBRIUM, c.equilibrium) &&
         (!c.needsNitrogen || ADDN2.fv()) && ISACTIVE.fv();
}

void QL_CALCMC::GlobalAssignments(QL_Assigner& s) { s.Set(1, *GLOBALTIMESCALER, 3600.0); }

void QL_CALCMC::IndexSets(QL_Assigner& s) {
  s.Optional(2, QL_PFLASH2SIMPLE_SET1, Holds(VaporLiquid));
  s.Optional(3, QL_PFLASH2SSIMPLE_SET1, Holds(VaporLiquidSolid));
  s.Optional(4, QL_SIMPLEFLASH2INIT_SET1, Holds(VaporLiquidInit));
  s.Optional(5, QL_SIMPLEFLASH2SINIT_SET1, Holds(VaporLiquidSolidInit));
}

void QL_CALCMC::Assignments(QL_Assigner& s) {
  const RQValue& comps = (*ComponentList).fv();
  // One statement over the components: f(element) gives its target.
  auto each = [&](int k, auto& array, auto attribute, const auto& value) {
    for (const char* c : QL_Strings(comps)) s.Set(k, attribute(array.Find(c)), value);
  };
  auto self = [](QL_VarParam& v) -> QL_VarParamProp& { return v; };
  auto spec = [](QL_REALVARIABLE& v) -> QL_VarParamProp& { return v.SPEC(); };

  s.Set(6, CHARGEBASIS, "Mass");
  s.Set(7, COMPCHARGEBASIS, "Mass Fraction");
  s.Set(8, SOLIDCOMPS, QL_SetValue());
  s.Set(9, NONSOLIDCOMPS, QL_SetValue());
  QL_SetValue nonSolid(comps);
  nonSolid -= SOLIDCOMPS.fv();
  s.Set(10, NONSOLIDCOMPS, nonSolid);
  s.Set(11, PHASEEQUILIBRIUM.VALUE(), "Yes");
  int k = 12;
  for (auto* a : {&MLC_NE, &MVC_NE}) each(k++, *a, self, 0.0);
  for (auto* a : {&Y, &X, &X1, &X2}) each(k++, *a, self, 0.0);
  s.Set(18, T.SPEC(), QL_SpecFixed);
  s.Set(19, P.SPEC(), QL_SpecFixed);
  k = 20;
  for (auto* a : {&MLC, &MSC, &MVLSC}) each(k++, *a, self, 0.0);
  each(23, ZVLS, self, 0.0);
  s.Set(24, RIGOR, "FULL");
  each(25, CPMC, [](QL_REALPARAMETER& v) -> QL_VarParamProp& { return v.LOWER(); }, 1e-30);
  each(26, CPMC, [](QL_REALPARAMETER& v) -> QL_VarParamProp& { return v.UPPER(); }, 1e10);
  s.Set(27, CPM.LOWER(), 1e-30);
  s.Set(28, CPM.UPPER(), 1e10);
  each(29, HUSER, spec, QL_SpecFixed);
  each(30, HUSER, [](QL_REALVARIABLE& v) -> QL_VarParamProp& { return v.LOWER(); }, 0);
  s.Set(31, VREACTOR.SPEC(), QL_SpecFixed);
  s.Set(32, INERT, "");
  s.Set(33, ADDN2, false);
  s.Set(34, ISACTIVE, true);
  s.Set(35, DORUN, true);
  s.Set(36, TIMESCALER, (*GLOBALTIMESCALER).fv());
  if (ISACTIVE.fv()) DegreesOfFreedom(s);
}

// Without nitrogen the holdups are calculated at a fixed pressure; with it and a
// vapour phase they are given and the pressure is calculated; without phase
// equilibrium they are given, and the pressure is free only for a simple
// vapour-liquid-solid split. Molar weights come from the routines when rigorous.
void QL_CALCMC::DegreesOfFreedom(QL_Assigner& s) {
  const RQValue& comps = (*ComponentList).fv();
  auto specs = [&](int k, QL_ARRAY_S<QL_HOLDUP_MOL>& array, QL_SpecType spec) {
    for (const char* c : QL_Strings(comps)) s.Set(k, array.Find(c).SPEC(), spec);
  };
  const bool rigorous = Is(PROPOPTION, "Rigorous");
  for (const char* c : QL_Strings(comps)) s.Set(rigorous ? 37 : 38, MWC.Find(c).SPEC(), rigorous ? QL_SpecFree : QL_SpecFixed);
  if (!Is(PHASEEQUILIBRIUM, "Yes")) {
    specs(47, MC, QL_SpecFixed);
    s.Set(48, P.SPEC(), QL_SpecFixed);
    if (Is(VALIDPHASES, "Vapor-Liquid-Solid") && !rigorous) s.Set(49, P.SPEC(), QL_SpecFree);
    return;
  }
  if (!ADDN2.fv()) {
    specs(39, MC, QL_SpecFree);
    s.Set(40, P.SPEC(), QL_SpecFixed);
    return;
  }
  if (!HasVapour(VALIDPHASES)) return specs(46, MC, QL_SpecFree);
  specs(41, MC, QL_SpecFixed);
  s.Set(42, P.SPEC(), QL_SpecFree);
  if (!Is(VALIDPHASES, "Vapor-Liquid-Solid")) return;
  // The non-solid part of the charge as the flash's start.
  const RQValue& nonSolid = NONSOLIDCOMPS.fv();
  for (const char* c : QL_Strings(nonSolid)) s.Set(43, MVLSC.Find(c), MC.Find(c).fv());
  double total = 0.0;
  for (const char* c : QL_Strings(comps)) total += MVLSC.Find(c).fv();
  s.Set(44, MVLS, total);
  // An all-solid charge has no non-solid part to divide by.
  const double divisor = MaxReal(MVLS.fv(), 1e-8);
  for (const char* c : QL_Strings(nonSolid)) s.Set(45, ZVLS.Find(c), MVLSC.Find(c).fv() / divisor);
}

const char16_t* QL_CALCMC::Script(const char16_t* name, int) {
  static const QL_ScriptSet scripts{{"InitializeAddingN2", "calcmc_initializeaddingn2"}};
  return scripts.Find(name);
}
