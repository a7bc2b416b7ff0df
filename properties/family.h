// What the property models share: the flowsheet globals they reference, their
// mode parameters, the order of their registrations and assignment statements,
// the call-site tables of their procedure calls, and the binding that lets one
// description of equations and assignments serve a model on its own variables
// and its parent-variable form on the enclosing model's.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

#include "frame/frame.h"

// ---- Flowsheet globals ---------------------------------------------------------

enum class QL_FamilyGlobal {
  GLOBALFLASHBASIS,
  GLOBALFLASHSMOOTHTOL,
  GLOBALPROPDAMPING,
  GLOBALPROPMODE,
  P_MAX,
  P_MIN,
  T_MAX,
  T_MIN,
  MWW,
  WATERID,
  GLOBALLLSTABILITYCHECK,
  C_TO_K,
  RGAS,
  TREF_SP,
};

// One global: its name, description and the value a model's statement gives it
// (a text, or a real when text is null).
struct QL_FamilyGlobalRow {
  const char* name;
  const char* description;
  const char* text;
  double real;
};
const QL_FamilyGlobalRow& QL_GlobalRow(QL_FamilyGlobal g);

// A global member of a model and the global it stands for.
struct QL_GlobalSlot {
  QL_GlobalSlot(QL_GlobalBase& r, QL_FamilyGlobal g) : ref(&r), id(g) {}
  QL_GlobalBase* ref;
  QL_FamilyGlobal id;
};
// An external reference of a parent-variable form and its name.
struct QL_ExternalSlot {
  QL_ExternalSlot(QL_ExternalBase& r, const char* n) : ref(&r), name(n) {}
  QL_ExternalBase* ref;
  const char* name;
};

// Name order of the globals and the externals: without regard to case, letters
// taken as lower case, so "_" sorts before any letter (P_MAX < P_MIN, XL_TR < XLS_TR).
bool QL_FamilyNameLess(const char* a, const char* b);

// Registers the globals, then the externals, each group in name order. The
// own members follow, registered by the model in its member order.
void QL_RegisterReferences(QL_Registrar& r, std::vector<QL_GlobalSlot> globals,
                           std::vector<QL_ExternalSlot> externals = {});

// ---- Mode parameters -------------------------------------------------------------

enum class QL_FamilyMode { PROPMODE, EFFTYPE, FLASHBASIS, PROPDAMPING, FLASHSMOOTHTOL, POLYMERPROP, VALIDPHASES };

struct QL_FamilyModeRow {
  const char* name;
  const char* description;  // null: registered without one
};
const QL_FamilyModeRow& QL_ModeRow(QL_FamilyMode m);

// Registers a mode parameter under its name and description.
void QL_RegisterMode(QL_Registrar& r, QL_VarParam& member, QL_FamilyMode m);

// ---- Assignment statements -------------------------------------------------------

// The statements of one model in order, numbered from 1 as they are given. A
// FOR statement is one number for all the components it runs over.
class QL_Statements {
 public:
  // first: the number of the first statement (a model whose index-set statement
  // comes between its globals and the rest numbers on from there).
  explicit QL_Statements(QL_Assigner& s, int first = 1) : s_(s), k_(first) {}

  template <class V>
  void Set(QL_VarParamProp& target, const V& value) {
    s_.Set(k_++, target, value);
  }
  // One statement over the members of a set: f(number, member).
  template <class F>
  void ForEach(const RQValue& set, F f) {
    const int k = k_++;
    for (const char* c : QL_Strings(set)) f(k, c);
  }
  QL_Assigner& assigner() { return s_; }
  int next() const { return k_; }

  // The globals' own statements, in registration order.
  void Globals(std::vector<QL_GlobalSlot> globals);
  // A mode parameter takes the current value of its global.
  void Copy(QL_VarParam& target, QL_GlobalBase& global);
  // The lower and upper bound of a variable from two global limits.
  void Bounds(QL_REALVARIABLE& v, QL_GlobalBase& lower, QL_GlobalBase& upper);
  // Statements on array elements skip an element the array does not hold yet
  // (a new instance before its arrays are bound); the host's next round gives it.
  // 1/n for every element of an array over the component list (n counted here).
  template <class A>
  void StartValues(A& array, const RQValue& comps) {
    const double n = static_cast<double>(comps.SetSize());
    ForEach(comps, [&](int k, const char* c) {
      if (auto* e = array.TryFind(c)) s_.Set(k, *e, 1.0 / n);
    });
  }
  // Every element fixed, its value left to the user: one SPEC statement.
  template <class A>
  void SpecFixed(A& array, const RQValue& comps) {
    ForEach(comps, [&](int k, const char* c) {
      if (auto* e = array.TryFind(c)) s_.Set(k, e->SPEC(), QL_SpecFixed);
    });
  }
  // Every element fixed at a value: its SPEC statement, then its VALUE statement.
  template <class A>
  void Fixed(A& array, const RQValue& comps, double value) {
    SpecFixed(array, comps);
    ForEach(comps, [&](int k, const char* c) {
      if (auto* e = array.TryFind(c)) s_.Set(k, *e, value);
    });
  }
  // POLYMERPROP "No" and SEGMENTS from the component list's option.
  void Polymer(QL_STRINGPARAMETER& polymerProp, QL_STRINGSET& segments, const QL_COMPONENTLISTNAME& list);
  // Last: a polymer model is always rigorous.
  void RigorousIfPolymer(QL_STRINGPARAMETER& propMode, QL_STRINGPARAMETER& polymerProp);

 private:
  QL_Assigner& s_;
  int k_;
};

// ---- Procedure call sites --------------------------------------------------------

// The call-site identifiers of a model's procedure calls by site number, and the
// sites whose equations carry flag 1 (the fitting calls).
template <size_t N>
class QL_SiteTable {
 public:
  QL_SiteTable(std::initializer_list<std::pair<int, int32_t>> ids, std::initializer_list<int> flagged)
      : flagged_(flagged) {
    for (auto [site, id] : ids) id_.at(static_cast<size_t>(site)) = id;
  }
  // Sites 1 to N numbered first, first + step, ...; the listed sites take
  // their own identifiers.
  QL_SiteTable(int32_t first, int32_t step, std::initializer_list<std::pair<int, int32_t>> own,
               std::initializer_list<int> flagged)
      : flagged_(flagged) {
    for (size_t site = 1; site <= N; ++site) id_[site] = first + step * static_cast<int32_t>(site - 1);
    for (auto [site, id] : own) id_.at(static_cast<size_t>(site)) = id;
  }
  int32_t Id(int site) const { return id_.at(static_cast<size_t>(site)); }
  int Flag(int site) const {
    for (int f : flagged_)
      if (f == site) return 1;
    return 0;
  }

 private:
  std::array<int32_t, N + 1> id_{};  // 0 where the site is no call
  std::vector<int> flagged_;
};

// One call at a site of a model's table: its identifier and flag from the
// table; classes that take a component list get the model's.
template <class P, class M, size_t N>
void QL_SiteCall(EquationBuilder& b, M& m, const QL_SiteTable<N>& sites, int site, const char* name, int offset,
                 int mode, const std::function<void(QL_ProcArgs&)>& args) {
  if constexpr (std::is_constructible_v<P, bool, int, QL_COMPONENTLISTNAME*>)
    b.Procedure<P>(name, offset, sites.Id(site), sites.Flag(site), mode, args, &m.ComponentList);
  else
    b.Procedure<P>(name, offset, sites.Id(site), sites.Flag(site), mode, args);
}

// An array argument over a set: one element of the array per member.
template <class S, class A>
void QL_ArrayArg(QL_ProcArgs& a, S& set, A& array) {
  a.Array(set, [&array](const char* c) -> QL_VarParam& { return array.Find(c); });
}

// The polymer attributes of a model as procedure arguments: ZMOMC, SFLOWC over
// SEGMENTS, SMOMC.
template <class M>
void QL_PolymerArgs(QL_ProcArgs& a, M& m) {
  a.Var(m.ZMOMC);
  QL_ArrayArg(a, m.SEGMENTS, m.SFLOWC);
  a.Var(m.SMOMC);
}

// ---- Own and external phase variables -------------------------------------------

// A phase variable as the equations and statements use it: the model's own
// member, or the enclosing model's property its reference names (resolved at
// each use).
template <class T>
T& QL_Bound(QL_External<T>& ref) {
  return *ref;
}
template <class T>
T& QL_Bound(T& own) {
  return own;
}
template <class T>
constexpr bool QL_IsExternal(const T&) {
  return std::is_base_of_v<QL_ExternalBase, T>;
}
