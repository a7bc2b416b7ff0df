// What the stream types share in their equation sections, each written once:
// the couplings of the one optional property submodel as a table, the mixture
// molar weight with a pseudo weight for the unassigned fraction, the mass
// fractions, and the inlet composition normalised from specified mole or mass
// fractions. The rows that copy a stream's quantities from one end to another
// are the column's stream copy rows.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

#include "../column/stream_copy.h"
#include "../frame/frame.h"
#include "../types/ports.h"

// The element of an array for a component, as a leaf.
using QL_ElementOf = std::function<QL_VarParam&(const char*)>;

template <class Array>
QL_ElementOf QL_Elements(Array& a) {
  return [&a](const char* i) -> QL_VarParam& { return a.Find(i); };
}

// Property submodels -----------------------------------------------------------------------

// The options under which one optional property submodel exists: the property
// method, and the valid phases as a set literal (each value followed by a
// double quote). Every submodel needs an unconnected inlet.
struct QL_SubmodelRule {
  const char* method;
  const char* phases;
};

// The current options of a stream that decide its submodel.
struct QL_SubmodelOptions {
  const char* method;  // PROPOPTION
  const char* phases;  // VALIDPHASES
  bool connected;      // IN_F.IsConnected
};

bool QL_SubmodelHolds(const QL_SubmodelRule& rule, const QL_SubmodelOptions& o);

// One optional submodel in the coupling table: its array, whether it exists,
// and its member that takes the inlet composition ("Y", "X" or "Z").
struct QL_SubmodelColumn {
  QL_BASE_I* array;
  bool exists;
  const char* feed;
};

// One coupling row: the submodel's member (null for the column's feed member)
// equals the unit's side, a variable, or an array over `set` coupled for each
// component of the submodel's list that `set` holds. numbers[c] is the row's
// equation number in column c, 0 where the column has no such row.
struct QL_CouplingRow {
  const char* member;
  QL_Type* unit;
  QL_Set* set = nullptr;
  std::array<int, 8> numbers{};
};

// The rows of the existing column, in the rows' order: equation QL_Eqn<n> in
// group origin + n, the submodel's member on the left.
void QL_SubmodelCouplings(EquationBuilder& b, const std::vector<QL_SubmodelColumn>& columns,
                          const std::vector<QL_CouplingRow>& rows, int origin);

// Molar weights and compositions ---------------------------------------------------------

// How the unassigned fraction is written: the block and the side-draw stream
// write 75 * max(0, 1 - sum) with integer leaves, the internal stream
// 75.0 * max(1 - sum, 0).
enum class QL_UnassignedForm { IntegersZeroFirst, RealZeroLast };

// weighted + 75 * max(0, 1 - fractions) in the form given: whatever fraction
// the composition leaves unassigned, below a total of 1, weighs 75.
Ex QL_WithPseudoWeight(Ex weighted, Ex fractions, QL_UnassignedForm form);

// The specified total of the flow basis times the inlet's availability is the
// actual total, and the specified mass flow is the specified mole flow times
// the molar weight: specified * av = actual, then fmr = fr * mw.
void QL_SpecifiedTotalRows(EquationBuilder& b, const char* scaled, const char* weighed, int offset,
                           QL_VarParam& specified, QL_VarParam& actual, QL_VarParam& av, QL_VarParam& fmr,
                           QL_VarParam& fr, QL_VarParam& mw);

// The molar density is the reciprocal of the inlet's molar volume, and the
// volume and mass flows follow from the mole flow: 1.0 = v * rho, f = fv * rho,
// fm = f * mw, in the groups offset, offset + 1 and offset + 2.
void QL_FlowConversionRows(EquationBuilder& b, const char* const names[3], int offset, QL_VarParam& v,
                           QL_VarParam& rho, QL_VarParam& f, QL_VarParam& fv, QL_VarParam& fm, QL_VarParam& mw);

// The same over one set for both sums: sum over k of (mwc(k) * z(k)) +
// 75 * max(0, 1 - sum over k of (z(k))), with integer leaves.
Ex QL_MolarWeightOver(EquationBuilder& b, const RQValue& set, const QL_ElementOf& mwc, const QL_ElementOf& z);

// FOR i in components: zm(i) * mw = sum over k of (z(k)) * z(i) * mwc(i).
void QL_MassFractionRows(EquationBuilder& b, const char* name, int offset, const RQValue& components,
                         const QL_ElementOf& zm, QL_VarParam& mw, const QL_ElementOf& z, const QL_ElementOf& mwc);

// FOR i in rows: z(i) * max(sum over k in sum of (spec(k)), 0.01) = spec(i).
void QL_MoleNormalisedRows(EquationBuilder& b, const char* name, int offset, const RQValue& rows,
                           QL_StreamFractions& z, const QL_ElementOf& spec, const RQValue& sum);

// FOR i in rows: z(i) * max(sum over k in sum of (spec(k) / mwc(k)),
// 0.01 / max over k in heaviest of (mwc(k))) * mwc(i) = spec(i).
void QL_MassNormalisedRows(EquationBuilder& b, const char* name, int offset, const RQValue& rows,
                           QL_StreamFractions& z, const QL_ElementOf& spec, const QL_ElementOf& mwc,
                           const RQValue& sum, const RQValue& heaviest);

// FOR i in rows: lhs(i) = rhs(i).
void QL_ComponentRows(EquationBuilder& b, const char* name, int offset, const RQValue& rows, const QL_ElementOf& lhs,
                      const std::function<Ex(const char*)>& rhs);

// Refusals ------------------------------------------------------------------------------

// The sum of the current values of an array's elements over the set.
double QL_SumOver(const RQValue& set, const QL_ElementOf& element);

// Fails the build: "<where> \"<value>\" <why>".
[[noreturn]] void QL_RefuseSetting(EquationBuilder& b, const char* setting, const char* value, const std::string& why);

// With the inlet unconnected and no property submodel, the stream's enthalpy
// and density would have no equation: the valid phases are refused.
void QL_RefuseWithoutSubmodel(EquationBuilder& b, const QL_SubmodelOptions& o, bool submodel);

// The array a composition basis fixes.
struct QL_FixedComposition {
  const char* basis;
  const char* array;
  QL_ElementOf element;
};

// With the inlet unconnected, the array the basis fixes must sum to more than
// 0 over the set: otherwise the stream has no composition.
void QL_RefuseEmptyComposition(EquationBuilder& b, QL_STRINGPARAMETER& basis,
                               std::initializer_list<QL_FixedComposition> arrays, const RQValue& set);
