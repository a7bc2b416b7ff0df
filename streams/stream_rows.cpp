#include "stream_rows.h"

#include <string>

#include "../frame/fixed_names.h"
#include "../frame/table_helpers.h"

// Property submodels -----------------------------------------------------------------------

bool QL_SubmodelHolds(const QL_SubmodelRule& rule, const QL_SubmodelOptions& o) {
  return QL_Same(o.method, rule.method) && QL_In(o.phases, rule.phases) && !o.connected;
}

namespace {

QL_Type& MemberOf(EquationBuilder& b, QL_ModelType& sub, const char* member) {
  QL_Type* t = sub.FindProperty(member);
  if (!t) QL_Fail(b.Where("submodel", sub.Path().c_str()) + " has no property " + member);
  return *t;
}

QL_VarParam& Leaf(QL_Type& t) { return dynamic_cast<QL_VarParam&>(t); }

}  // namespace

void QL_SubmodelCouplings(EquationBuilder& b, const std::vector<QL_SubmodelColumn>& columns,
                          const std::vector<QL_CouplingRow>& rows, int origin) {
  for (size_t c = 0; c < columns.size(); ++c) {
    if (!columns[c].exists) continue;
    auto& sub = dynamic_cast<QL_ModelType&>(*columns[c].array->Find(1));
    for (const QL_CouplingRow& row : rows) {
      const int n = row.numbers[c];
      if (n == 0) continue;
      const char* name = QL_NumberedName("QL_Eqn", n);
      QL_Type& member = MemberOf(b, sub, row.member ? row.member : columns[c].feed);
      if (!row.set) {
        b.Eq(name, origin + n, Leaf(member), Leaf(*row.unit));
        continue;
      }
      auto& list = dynamic_cast<QL_COMPONENTLISTNAME&>(MemberOf(b, sub, "ComponentList"));
      auto& subArray = dynamic_cast<QL_BASE_S&>(member);
      auto& unitArray = dynamic_cast<QL_BASE_S&>(*row.unit);
      for (const char* i : QL_StrKeys(b.Common(*list, *row.set)))
        b.Eq(name, origin + n, Leaf(*subArray.Find(i)), Leaf(*unitArray.Find(i)));
    }
  }
}

// Molar weights and compositions ---------------------------------------------------------

Ex QL_WithPseudoWeight(Ex weighted, Ex fractions, QL_UnassignedForm form) {
  if (form == QL_UnassignedForm::IntegersZeroFirst) return weighted + (75 * Max(0, 1 - fractions));
  return weighted + (75.0 * Max(1 - fractions, 0));
}

Ex QL_MolarWeightOver(EquationBuilder& b, const RQValue& set, const QL_ElementOf& mwc, const QL_ElementOf& z) {
  Ex weighted = b.Sigma(set, [&](const char* k) { return Ex(mwc(k)) * Ex(z(k)); });
  Ex fractions = b.Sigma(set, [&](const char* k) { return Ex(z(k)); });
  return QL_WithPseudoWeight(weighted, fractions, QL_UnassignedForm::IntegersZeroFirst);
}

void QL_SpecifiedTotalRows(EquationBuilder& b, const char* scaled, const char* weighed, int offset,
                           QL_VarParam& specified, QL_VarParam& actual, QL_VarParam& av, QL_VarParam& fmr,
                           QL_VarParam& fr, QL_VarParam& mw) {
  b.Eq(scaled, offset, Ex(specified) * Ex(av), actual);
  b.Eq(weighed, offset, fmr, Ex(fr) * Ex(mw));
}

void QL_FlowConversionRows(EquationBuilder& b, const char* const names[3], int offset, QL_VarParam& v,
                           QL_VarParam& rho, QL_VarParam& f, QL_VarParam& fv, QL_VarParam& fm, QL_VarParam& mw) {
  b.Eq(names[0], offset, 1.0, Ex(v) * Ex(rho));
  b.Eq(names[1], offset + 1, f, Ex(fv) * Ex(rho));
  b.Eq(names[2], offset + 2, fm, Ex(f) * Ex(mw));
}

void QL_MassFractionRows(EquationBuilder& b, const char* name, int offset, const RQValue& components,
                         const QL_ElementOf& zm, QL_VarParam& mw, const QL_ElementOf& z, const QL_ElementOf& mwc) {
  for (const char* i : QL_StrKeys(components))
    b.Eq(name, offset, Ex(zm(i)) * Ex(mw), (b.Sigma(components, [&](const char* k) { return Ex(z(k)); }) * z(i)) * mwc(i));
}

void QL_MoleNormalisedRows(EquationBuilder& b, const char* name, int offset, const RQValue& rows,
                           QL_StreamFractions& z, const QL_ElementOf& spec, const RQValue& sum) {
  for (const char* i : QL_StrKeys(rows))
    b.Eq(name, offset, Ex(z.Find(i)) * Max(b.Sigma(sum, [&](const char* k) { return Ex(spec(k)); }), 0.01), spec(i));
}

void QL_MassNormalisedRows(EquationBuilder& b, const char* name, int offset, const RQValue& rows,
                           QL_StreamFractions& z, const QL_ElementOf& spec, const QL_ElementOf& mwc,
                           const RQValue& sum, const RQValue& heaviest) {
  for (const char* i : QL_StrKeys(rows)) {
    Ex moles = b.Sigma(sum, [&](const char* k) { return Ex(spec(k)) / Ex(mwc(k)); });
    Ex floor = 0.01 / b.MaxList(heaviest, [&](const char* k) { return Ex(mwc(k)); });
    b.Eq(name, offset, (Ex(z.Find(i)) * Max(moles, floor)) * mwc(i), spec(i));
  }
}

void QL_ComponentRows(EquationBuilder& b, const char* name, int offset, const RQValue& rows, const QL_ElementOf& lhs,
                      const std::function<Ex(const char*)>& rhs) {
  for (const char* i : QL_StrKeys(rows)) b.Eq(name, offset, lhs(i), rhs(i));
}

// Refusals ------------------------------------------------------------------------------

double QL_SumOver(const RQValue& set, const QL_ElementOf& element) {
  double sum = 0.0;
  for (const char* i : QL_StrKeys(set)) sum += dynamic_cast<QL_REALVARIABLE&>(element(i)).Real();
  return sum;
}

void QL_RefuseSetting(EquationBuilder& b, const char* setting, const char* value, const std::string& why) {
  QL_Fail(b.Where("option", setting) + " \"" + (value ? value : "") + "\" " + why);
}

void QL_RefuseWithoutSubmodel(EquationBuilder& b, const QL_SubmodelOptions& o, bool submodel) {
  if (o.connected || submodel) return;
  QL_RefuseSetting(b, "VALIDPHASES", o.phases,
                   std::string("with PROPOPTION \"") + (o.method ? o.method : "") +
                       "\" and IN_F unconnected gives the stream no property submodel: its enthalpy and density "
                       "would have no equation");
}

void QL_RefuseEmptyComposition(EquationBuilder& b, QL_STRINGPARAMETER& basis,
                               std::initializer_list<QL_FixedComposition> arrays, const RQValue& set) {
  for (const QL_FixedComposition& f : arrays)
    if (b.Is(basis, f.basis) && QL_SumOver(set, f.element) <= 0.0)
      QL_RefuseSetting(b, basis.Name().c_str(), b.Text(basis),
                       std::string("fixes ") + f.array + ", whose elements sum to 0 or less: the stream has no composition");
}
