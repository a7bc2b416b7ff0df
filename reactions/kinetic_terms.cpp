#include "kinetic_terms.h"

void QL_SetNumber(QL_Assigner& s, int k, QL_VarParamProp& target, QL_Number n) {
  if (n.integer)
    s.Set(k, target, static_cast<int>(n.value));
  else
    s.Set(k, target, n.value);
}

bool QL_Is(const QL_VarParamProp& p, const char* text) { return RQValue::CompareCI(p.String(), text) == 0; }

void QL_AssignBoundedCoefficient(QL_Assigner& s, int first, QL_REALVARIABLE& coef, QL_Number value) {
  QL_SetNumber(s, first, coef, value);
  s.Set(first + 1, coef.SPEC(), QL_SpecFixed);
  s.Set(first + 2, coef.LOWER(), -1e15);
  s.Set(first + 3, coef.UPPER(), 1e15);
}

namespace {
struct CoefRow {
  QL_REALVARIABLE QL_DrivingForceCoefs::*member;
  const char* name;
  const char* description;
  double value;
};

// clang-format off
const CoefRow kCoefs[] = {
  {&QL_DrivingForceCoefs::AF, "AF", "First coef for calculation of forward driving force constant",  0},
  {&QL_DrivingForceCoefs::BF, "BF", "Second coef for calculation of forward driving force constant", 0},
  {&QL_DrivingForceCoefs::CF, "CF", "Third coef for calculation of forward driving force constant",  0},
  {&QL_DrivingForceCoefs::DF, "DF", "Fourth coef for calculation of forward driving force constant", 0},
  {&QL_DrivingForceCoefs::AR, "AR", "First coef for calculation of reverse driving force constant",  -10},
  {&QL_DrivingForceCoefs::BR, "BR", "Second coef for calculation of reverse driving force constant", 0},
  {&QL_DrivingForceCoefs::CR, "CR", "Third coef for calculation of reverse driving force constant",  0},
  {&QL_DrivingForceCoefs::DR, "DR", "Fourth coef for calculation of reverse driving force constant", 0},
};
// clang-format on
}  // namespace

void QL_DrivingForceCoefs::RegisterCoefs(QL_Registrar& r) {
  for (const auto& c : kCoefs) r(this->*c.member, c.name, c.description);
}

void QL_DrivingForceCoefs::AssignCoefs(QL_Assigner& s, int first) {
  int k = first;
  for (const auto& c : kCoefs) {
    QL_AssignBoundedCoefficient(s, k, this->*c.member, QL_Real(c.value));
    k += 4;
  }
}

RQValue QL_AdsorptionTerms::AdsorbedComponents() {
  RQValue out = QL_SetValue(true);
  for (int t : QL_Ints(ADSTERMSET.v()))
    if (QL_ADSPARAM* term = ADSPARAM.TryFind(t)) out += term->ACTIVECOMPS.v();
  return out;
}

void QL_AdsorptionTerms::RegisterTerms(QL_Registrar& r, const char* nadstermDesc, const char* termSetDesc) {
  r(NADSTERM, "NADSTERM", nadstermDesc);
  r(ADSTERMSET, "ADSTERMSET", termSetDesc);
  r.IndexSet(QL_KADSCOEF_SET2, "KADSCOEF", 2);
  r(KADSCOEF, "KADSCOEF", "Coef for calculating adsorption constants for each adsorption term");
  r(ADS_POWER, "ADS_POWER", "Adsorption power");
  r(ADSPARAM, "ADSPARAM", "Active adsorption component in each adsorption term");
}

void QL_AdsorptionTerms::TermDims() {
  KADSCOEF.SetDim(ADSTERMSET, QL_KADSCOEF_SET2);
  ADSPARAM.SetDim(ADSTERMSET);
}

void QL_AdsorptionTerms::TermIndexSet(QL_Assigner& s) { s.IndexSet(1, QL_KADSCOEF_SET2, QL_IntSetValue(1, 4)); }

int QL_AdsorptionTerms::AssignTerms(QL_Assigner& s, bool boundCoefs) {
  s.Set(2, NADSTERM, 1);
  s.Set(3, ADSTERMSET, QL_IntSetValue(1, NADSTERM.v()));
  // One loop nest per statement, each over the terms as they stand and the
  // coefficient numbers 1 to 4; an element the array has not made yet is skipped.
  auto each = [&](auto&& statement) {
    for (int i : QL_Ints(ADSTERMSET.v()))
      for (int j = 1; j <= 4; ++j)
        if (QL_REALVARIABLE* c = KADSCOEF.TryFind(i, j)) statement(*c);
  };
  int k = 4;
  each([&](QL_REALVARIABLE& c) { s.Set(k, c, 0); });
  each([&](QL_REALVARIABLE& c) { s.Set(k + 1, c.SPEC(), QL_SpecFixed); });
  k += 2;
  if (boundCoefs) {
    each([&](QL_REALVARIABLE& c) { s.Set(k, c.LOWER(), -1e15); });
    each([&](QL_REALVARIABLE& c) { s.Set(k + 1, c.UPPER(), 1e15); });
    k += 2;
  }
  s.Set(k, ADS_POWER, 0);
  s.Set(k + 1, ADS_POWER.SPEC(), QL_SpecFixed);
  s.Set(k + 2, ADS_POWER.LOWER(), 0);
  s.Set(k + 3, ADS_POWER.UPPER(), 5);
  return k + 4;
}

namespace {
struct PressureUnitRow {
  const char* unit;
  QL_Number factor;     // N/sqm in one unit
  bool gauge;           // a gauge unit: CONCUNITCONV2 takes the offset
  int classK, classOffsetK;  // statement numbers in the class record
  int unionK, unionOffsetK;  // statement numbers in the reaction union
};

// A gauge unit removes 100000 N/sqm, not one atmosphere.
constexpr double kGaugeOffset = 100000.0;

// clang-format off
const PressureUnitRow kPressureUnits[] = {
  {"N/sqm",    QL_Int(1),              false, 12, 0,  59, 0},
  {"psi",      QL_Real(6894.7573),     false, 13, 0,  60, 0},
  {"atm",      QL_Real(101325.0),      false, 14, 0,  61, 0},
  {"lbf/sqft", QL_Real(47.880259),     false, 15, 0,  62, 0},
  {"bar",      QL_Real(100000.0),      false, 16, 0,  63, 0},
  {"torr",     QL_Real(133.32237),     false, 17, 0,  64, 0},
  {"in-water", QL_Real(249.0889),      false, 18, 0,  65, 0},
  {"kg/sqcm",  QL_Real(98066.5),       false, 19, 0,  66, 0},
  {"mmHg",     QL_Real(133.3223684),   false, 20, 0,  67, 0},
  {"kPa",      QL_Real(1000.0),        false, 21, 0,  68, 0},
  {"mm-water", QL_Real(9.80665),       false, 22, 0,  69, 0},
  {"mbar",     QL_Int(100),            false, 23, 0,  70, 0},
  {"psig",     QL_Real(6894.7573),     true,  24, 25, 71, 72},
  {"atmg",     QL_Real(101325.0),      true,  26, 27, 73, 74},
  {"barg",     QL_Real(100000.0),      true,  28, 29, 75, 76},
  {"kg/sqcmg", QL_Real(98066.5),       true,  30, 31, 77, 78},
};
// clang-format on
}  // namespace

void QL_AssignPressureUnit(QL_Assigner& s, QL_PressureChain chain, const QL_VarParamProp& cbasis,
                           const QL_VarParamProp& presunit, QL_VarParamProp& conv1, QL_VarParamProp& conv2) {
  if (!QL_Is(cbasis, "Partial pressure")) return;
  for (const auto& u : kPressureUnits) {
    if (!QL_Is(presunit, u.unit)) continue;
    bool cls = chain == QL_PressureChain::ClassRecord;
    QL_SetNumber(s, cls ? u.classK : u.unionK, conv1, u.factor);
    if (u.gauge) s.Set(cls ? u.classOffsetK : u.unionOffsetK, conv2, kGaugeOffset);
    return;
  }
}
