#include "zoxrxnparamunion.h"

#include "kinetic_terms.h"

QL_GENERATED_DEFINE(QL_ZOXRXNPARAMUNION)
QL_TYPE_DEFINE(QL_REVPARAMCALCTYPE_ZOXRXNPARAMUNION)
QL_TYPE_DEFINE(QL_KEQMETHODDEF_ZOXRXNPARAMUNION)
QL_TYPE_DEFINE(QL_DHOPTTYPE_ZOXRXNPARAMUNION)

void QL_ZOXRXNPARAMUNION::PropertyList(QL_Registrar& r) {
  r(ACTIVEPHASE, "ACTIVEPHASE");
  r(PROPOPTION, "PROPOPTION");
  r(STATUS, "STATUS");
  r(PHASE, "PHASE");
  r(CBASIS, "CBASIS");
  r(RBASIS, "RBASIS");
  r(KMETHOD, "KMETHOD");
  r(REVERSIBLE, "REVERSIBLE");
  r(ISUBCLS, "ISUBCLS");
  r(PRE_EXP, "PRE_EXP", "Pre-exponential constant or rate constant at reference temperature");
  r(ACT_ENERGY, "ACT_ENERGY", "Activation energy");
  r(TEMP_EXP, "TEMP_EXP", "Temperature exponent for rate constant");
  r(TREF, "TREF", "Reference temperature for kinetic factor");
  r(ACTIVECOMPS, "ACTIVECOMPS", "Components that contribute to the driving force");
  r(EXPONENT, "EXPONENT", "component exponents");
  r(RATEUNITVOL, "RATEUNITVOL");
  r(RATEUNITCATWT, "RATEUNITCATWT");
  r(PRESUNIT, "PRESUNIT");
  r(REACTANTS, "REACTANTS", "component id of reactants");
  r(PRODUCTS, "PRODUCTS", "component id of products");
  r(RXNCOMPS, "RXNCOMPS", "component id of all species relevant to the reaction");
  r(REVPARAMCALC, "REVPARAMCALC");
  r(ACTIVECOMPSREV, "ACTIVECOMPSREV", "Components that contribute to the reverse driving force");
  r(EXPONENTREV, "EXPONENTREV", "component exponents for reverse reaction");
  r(KEQMETHOD, "KEQMETHOD");
  r.IndexSet(QL_KEQCOEF_SET1, "KEQCOEF", 1);
  r.IndexSet(QL_KEQCOEF_SET2, "KEQCOEF", 2);
  r(KEQCOEF, "KEQCOEF", "Coef for calculating equilibrium constant");
  r.IndexSet(QL_DTEQ_SET1, "DTEQ", 1);
  r(DTEQ, "DTEQ", "Temperature approach to equilibrium");
  r(TREF_DH, "TREF_DH", "Reference temperature for heat of reaction");
  r(PREF_DH, "PREF_DH", "Reference pressure for heat of reaction");
  r(PHASE_DH, "PHASE_DH", "Reference phase for heat of reaction");
  r(DHOPT, "DHOPT", "Option for calculation of heat of reaction");
  r(DHRXNREF, "DHRXNREF", "Specified heat of reaction at reference conditions");
  r(HASIONS, "HASIONS");
  r.IndexSet(QL_POWERLAW_SET1, "POWERLAW", 1);
  r(POWERLAW, "POWERLAW");
  r.IndexSet(QL_LHHW_SET1, "LHHW", 1);
  r(LHHW, "LHHW");
  r.IndexSet(QL_GLHHW_SET1, "GLHHW", 1);
  r(GLHHW, "GLHHW");
  r.IndexSet(QL_EQUIL_SET1, "EQUIL", 1);
  r(EQUIL, "EQUIL");
  r.IndexSet(QL_CUSTOM_SET1, "CUSTOM", 1);
  r(CUSTOM, "CUSTOM");
  r(RATEUNITCONV, "RATEUNITCONV");
  r(CONCUNITCONV1, "CONCUNITCONV1");
  r(CONCUNITCONV2, "CONCUNITCONV2");
}

void QL_ZOXRXNPARAMUNION::Dims() {
  EXPONENT.SetDim(ACTIVECOMPS);
  EXPONENTREV.SetDim(ACTIVECOMPSREV);
  KEQCOEF.SetDim(QL_KEQCOEF_SET1, QL_KEQCOEF_SET2);
  DTEQ.SetDim(QL_DTEQ_SET1);
  POWERLAW.SetDim(QL_POWERLAW_SET1);
  LHHW.SetDim(QL_LHHW_SET1);
  GLHHW.SetDim(QL_GLHHW_SET1);
  EQUIL.SetDim(QL_EQUIL_SET1);
  CUSTOM.SetDim(QL_CUSTOM_SET1);
}

bool QL_ZOXRXNPARAMUNION::EquilibriumNeeded() const {
  return (QL_Is(REVERSIBLE, "Yes") && QL_Is(REVPARAMCALC, "Automatic")) || IsClass("Equil");
}

// PROPOPTION is read only when the method alone does not decide.
bool QL_ZOXRXNPARAMUNION::CorrelationNeeded() {
  return EquilibriumNeeded() && (QL_Is(KEQMETHOD, "Correlation") || QL_Is(*PROPOPTION, "Simple"));
}

RQValue QL_ZOXRXNPARAMUNION::DrivingComponents() const {
  RQValue set = REACTANTS.fv();
  set += PRODUCTS.fv();
  set += ACTIVECOMPS.fv();
  return set;
}

void QL_ZOXRXNPARAMUNION::IndexSets(QL_Assigner& s) {
  s.Optional(1, QL_KEQCOEF_SET1, CorrelationNeeded());
  s.IndexSet(2, QL_KEQCOEF_SET2, QL_IntSetValue(1, 4));
  s.Optional(3, QL_DTEQ_SET1, EquilibriumNeeded());
  s.Optional(4, QL_POWERLAW_SET1, IsClass("PowerLaw"));
  s.Optional(5, QL_LHHW_SET1, IsClass("LHHW"));
  s.Optional(6, QL_GLHHW_SET1, IsClass("GLHHW"));
  s.Optional(7, QL_EQUIL_SET1, IsClass("Equil"));
  s.Optional(8, QL_CUSTOM_SET1, IsClass("Custom"));
}

namespace {
// Each statement of a FOR loop is its own loop over the set as it stands;
// an element the array has not made yet is skipped.
template <class F>
void EachOf(const QL_SetValue& set, QL_ARRAY_S<QL_REALVARIABLE>& a, F&& statement) {
  for (const char* c : QL_Strings(set))
    if (QL_REALVARIABLE* e = a.TryFind(c)) statement(*e);
}

// The exponents of a driving force: fixed, value, within -5..5.
void AssignExponents(QL_Assigner& s, int first, QL_STRINGSET& comps, QL_ARRAY_S<QL_REALVARIABLE>& exps, int value) {
  EachOf(comps.v(), exps, [&](QL_REALVARIABLE& e) { s.Set(first, e.SPEC(), QL_SpecFixed); });
  EachOf(comps.v(), exps, [&](QL_REALVARIABLE& e) { s.Set(first + 1, e, value); });
  EachOf(comps.v(), exps, [&](QL_REALVARIABLE& e) { s.Set(first + 2, e.LOWER(), -5); });
  EachOf(comps.v(), exps, [&](QL_REALVARIABLE& e) { s.Set(first + 3, e.UPPER(), 5); });
}

struct RateUnitRow {
  bool volume;  // a reactor-volume unit, else a catalyst-weight unit
  const char* unit;
  QL_Number factor;  // kmol/cum-s or kmol/kg-s in one unit
  int k;
};

// clang-format off
const RateUnitRow kRateUnits[] = {
  {true,  "kmol/cum-s",    QL_Int(1),               49},
  {true,  "lbmol/cuft-hr", QL_Real(0.004449573),    50},
  {true,  "kmol/cum-hr",   QL_Real(0.00027777778),  51},
  {true,  "mol/cc-s",      QL_Real(1000.0),         52},
  {false, "kmol/kg-s",     QL_Int(1),               53},
  {false, "lbmol/lb-hr",   QL_Real(0.00027777778),  54},
  {false, "kmol/kg-hr",    QL_Real(0.00027777778),  55},
  {false, "mol/gm-s",      QL_Real(1.0),            56},
};
// clang-format on
}  // namespace

void QL_ZOXRXNPARAMUNION::AssignRateUnit(QL_Assigner& s) {
  bool volume = QL_Is(RBASIS, "Reac-Vol");
  const QL_VarParamProp& unit = volume ? static_cast<QL_VarParamProp&>(RATEUNITVOL) : RATEUNITCATWT;
  for (const auto& row : kRateUnits) {
    if (row.volume != volume || !QL_Is(unit, row.unit)) continue;
    QL_SetNumber(s, row.k, RATEUNITCONV, row.factor);
    return;
  }
}

void QL_ZOXRXNPARAMUNION::Assignments(QL_Assigner& s) {
  s.Set(9, REVERSIBLE, "No");
  s.Set(10, ISUBCLS, 1);
  s.Set(11, PRE_EXP.SPEC(), QL_SpecFixed);
  s.Set(12, PRE_EXP, 0);
  s.Set(13, PRE_EXP.LOWER(), 0);
  s.Set(14, ACT_ENERGY.SPEC(), QL_SpecFixed);
  s.Set(15, ACT_ENERGY, 0);
  s.Set(16, TEMP_EXP.SPEC(), QL_SpecFixed);
  s.Set(17, TEMP_EXP, 0);
  s.Set(18, TEMP_EXP.LOWER(), -10);
  s.Set(19, TEMP_EXP.UPPER(), 10);
  s.Set(20, TREF.SPEC(), QL_SpecFixed);
  s.Set(21, TREF, 25);
  AssignExponents(s, 22, ACTIVECOMPS, EXPONENT, 1);
  if (QL_Is(REVERSIBLE, "Yes") && !IsClass("Equil")) s.Set(26, ACTIVECOMPSREV, DrivingComponents());
  AssignExponents(s, 27, ACTIVECOMPSREV, EXPONENTREV, 0);
  // Ranges built afresh from the conditions as they stand after statement 9.
  auto keqcoef = [&](auto&& statement) {
    int n = CorrelationNeeded() ? 1 : 0;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= 4; ++j)
        if (QL_REALVARIABLE* c = KEQCOEF.TryFind(i, j)) statement(*c);
  };
  keqcoef([&](QL_REALVARIABLE& c) { s.Set(31, c, 0); });
  keqcoef([&](QL_REALVARIABLE& c) { s.Set(32, c.SPEC(), QL_SpecFixed); });
  keqcoef([&](QL_REALVARIABLE& c) { s.Set(33, c.LOWER(), -1e15); });
  keqcoef([&](QL_REALVARIABLE& c) { s.Set(34, c.UPPER(), 1e15); });
  auto dteq = [&](auto&& statement) {
    int n = EquilibriumNeeded() ? 1 : 0;
    for (int i = 1; i <= n; ++i)
      if (QL_TEMP_DIFF* d = DTEQ.TryFind(i)) statement(*d);
  };
  dteq([&](QL_TEMP_DIFF& d) { s.Set(35, d, 0.0); });
  dteq([&](QL_TEMP_DIFF& d) { s.Set(36, d.SPEC(), QL_SpecFixed); });
  s.Set(37, TREF_DH.SPEC(), QL_SpecFixed);
  s.Set(38, TREF_DH, 25.0);
  s.Set(39, PREF_DH.SPEC(), QL_SpecFixed);
  s.Set(40, PREF_DH, 1.01325);
  static const QL_StrSetValue kLiquids(R"(Liquid"Liquid1"Liquid2")");
  if (IsInSet(PHASE.fv(), &kLiquids))
    s.Set(42, PHASE_DH, "Liquid");
  else
    s.Set(43, PHASE_DH, "Vapor");
  s.Set(44, DHOPT, "Calculated");
  s.Set(45, DHRXNREF.SPEC(), QL_SpecFixed);
  s.Set(46, HASIONS, "No");
  s.Set(47, RATEUNITCONV.SPEC(), QL_SpecFixed);
  s.Set(48, RATEUNITCONV, 1.0);
  AssignRateUnit(s);
  s.Set(57, CONCUNITCONV1, 1.0);
  s.Set(58, CONCUNITCONV2, 0.0);
  QL_AssignPressureUnit(s, QL_PressureChain::ReactionUnion, CBASIS, PRESUNIT, CONCUNITCONV1, CONCUNITCONV2);
}
