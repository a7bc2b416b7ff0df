// What the simple property models share: closed formulas over per-component
// user data that the enclosing model holds, with components marked by their
// primary phase through integer indicator arrays.
#pragma once

#include "family.h"
#include "types/parameter_types.h"
#include "types/string_parameter_types.h"
#include "types/variable_types.h"

using QL_MoleFractions = QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION>;
using QL_Indicators = QL_ARRAY_S<QL_INTEGERPARAMETER, QL_INTEGERPARAMETER>;

// Whether any component is marked 1 in an indicator array, by the values the
// equations are built on.
template <class I>
bool QL_AnyMarked(EquationBuilder& b, QL_STRINGSET& comps, I& indicator) {
  for (const char* c : b.Strings(comps))
    if (b.Int(indicator.Find(c)) != 0) return true;
  return false;
}

// One equation per component: share(i) × Σ_j (z(j) × w(j)) = z(i) × w(i), the
// fractions z weighted by w and renormalised. When no component carries
// weight (determined false) the equation reads 0 = 0 for every component and
// would leave share free; it is then built as the identity share(i) = 0 under
// the same name and group.
template <class S, class Z, class W>
void QL_Renormalised(EquationBuilder& b, const char* name, int offset, QL_STRINGSET& comps, S& share, Z& z, W& w,
                     bool determined = true) {
  for (const char* i : b.Strings(comps)) {
    if (!determined) {
      b.Zero(name, offset, share.Find(i));
      continue;
    }
    b.Eq(name, offset,
         share.Find(i) * b.Sigma(comps, [&](const char* j) { return z.Find(j) * Ex(w.Find(j)); }),
         z.Find(i) * Ex(w.Find(i)));
  }
}

// Σ_j (z(j) × w(j)) over the component list.
template <class Z, class W>
Ex QL_Weighted(EquationBuilder& b, QL_STRINGSET& comps, Z& z, W& w) {
  return b.Sigma(comps, [&](const char* j) { return z.Find(j) * Ex(w.Find(j)); });
}

// The linear enthalpy of the simple models, zero at TREF_SP:
// 1e6 × H = CP × ((T + C_TO_K) − TREF_SP), H in GJ/kmol.
template <class M>
void QL_SimpleEnthalpy(EquationBuilder& b, M& m, const char* name, int offset, QL_VarParam& h, QL_VarParam& cp) {
  b.Eq(name, offset, 1e6 * Ex(h), cp * ((m.T + *m.C_TO_K) - *m.TREF_SP));
}

// ---- The simple single-phase models ------------------------------------------------

// What sets the simple vapour and liquid models apart, besides their member
// names and descriptions: the phase word that marks their components, their
// equation names and their first group. The vapour model's density is the
// ideal gas's (it has RGAS); the liquid's is ideal mixing of RHOMC.
struct QL_SimplePhaseForm {
  const char* phase;
  int firstGroup;
  const char* names[7];
};

// The arrays of one simple phase model over the component list: its given
// composition, the composition renormalised over its marked components, the
// mass fractions of that one, and the indicators.
struct QL_SimplePhaseArrays {
  QL_MoleFractions& given;
  QL_MoleFractions& marked;
  QL_MoleFractions& mass;
  QL_Indicators& indicator;
};

template <class M>
constexpr bool QL_IsIdealGas = requires(M& m) { m.RGAS; };

template <class M>
void QL_SimplePhaseStatements(QL_Assigner& s, M& m, const QL_SimplePhaseForm& form, QL_SimplePhaseArrays a) {
  QL_Statements st(s);
  std::vector<QL_GlobalSlot> globals = {{m.C_TO_K, QL_FamilyGlobal::C_TO_K}, {m.TREF_SP, QL_FamilyGlobal::TREF_SP}};
  if constexpr (QL_IsIdealGas<M>) globals.push_back({m.RGAS, QL_FamilyGlobal::RGAS});
  st.Globals(globals);
  const RQValue& comps = (*m.ComponentList).v();
  st.ForEach(comps, [&](int k, const char* c) { s.Set(k, (*m.COMPPRIMARYPHASE).Find(c), form.phase); });
  st.ForEach(comps, [&](int k, const char* c) { s.Set(k, (*m.CPMC).Find(c).UPPER(), 20.0); });
  st.StartValues(a.given, comps);
  st.StartValues(a.mass, comps);
  st.Set(m.CPM.LOWER(), 1e-30);
  st.Set(m.CPM.UPPER(), 1e10);
  // One loop: 1 (this statement) where the component's phase is the model's,
  // else 0 (the next statement).
  const int k = st.next();
  st.ForEach(comps, [&](int, const char* c) {
    const bool marked = RQValue::CompareCI((*m.COMPPRIMARYPHASE).Find(c).v(), form.phase) == 0;
    if (auto* e = a.indicator.TryFind(c)) s.Set(marked ? k : k + 1, *e, marked ? 1 : 0);
  });
}

// The seven equations: the marked composition, its mass fractions, the molar
// weight, the density, the mass and molar heat capacities and the enthalpy.
// With no marked component the first two read 0 = 0; they are then built as
// identities (the marked composition and its mass fractions 0).
template <class M>
void QL_SimplePhaseEquations(EquationBuilder& b, M& m, const QL_SimplePhaseForm& form, QL_SimplePhaseArrays a) {
  auto& comps = *m.ComponentList;
  auto& mwc = *m.MWC;
  const int g = form.firstGroup;
  const bool any = QL_AnyMarked(b, comps, a.indicator);
  QL_Renormalised(b, form.names[0], g, comps, a.marked, a.given, a.indicator, any);
  QL_Renormalised(b, form.names[1], g + 1, comps, a.mass, a.marked, mwc, any);
  b.Eq(form.names[2], g + 2, m.MW, Max(1e-5, QL_Weighted(b, comps, a.marked, mwc)));
  if constexpr (QL_IsIdealGas<M>) {
    b.Eq(form.names[3], g + 3, (m.RHO * *m.RGAS) * (m.T + *m.C_TO_K), m.P);
  } else {
    auto& rhomc = *m.RHOMC;
    b.Eq(form.names[3], g + 3, 1.0,
         (m.RHO * m.MW) * b.Sigma(comps, [&](const char* j) { return a.mass.Find(j) / rhomc.Find(j); }));
  }
  b.Eq(form.names[4], g + 4, m.CPM, Max(0.1, QL_Weighted(b, comps, a.mass, *m.CPMC)));
  b.Eq(form.names[5], g + 5, m.CP, Max(1, m.CPM * m.MW));
  QL_SimpleEnthalpy(b, m, form.names[6], g + 6, m.H, m.CP);
}
