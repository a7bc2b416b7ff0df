// What the free-water property models share between their equation sections:
// procedure calls at call sites of a site table, array arguments over the
// component list and over SEGMENTS, the water component's lookup,
// and the one-element water sets of the water equations.
#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "flash2_section.h"

template <size_t N>
struct QL_FreeWaterBinding {
  int first;  // the group offset of the section's first group
  const QL_SiteTable<N>& sites;
};

template <class M, size_t N>
class QL_FreeWaterCalls {
 protected:
  using Args = QL_ProcArgs;

  QL_FreeWaterCalls(EquationBuilder& b, M& m, const QL_FreeWaterBinding<N>& k)
      : b_(b), m_(m), k_(k), comps_(*m.ComponentList) {}

  // An array argument over the component list, and the polymer attributes.
  template <class A>
  void All(Args& a, A& array) {
    a.Array(comps_, [&array](const char* c) -> QL_VarParam& { return array.Find(c); });
  }
  void Polymer(Args& a) {
    a.Var(m_.ZMOMC).Array(m_.SEGMENTS, [this](const char* s) -> QL_VarParam& { return m_.SFLOWC.Find(s); });
    a.Var(m_.SMOMC);
  }

  // One call at a site of the form's table, in the group first + offset.
  template <class P>
  void Call(int site, int offset, const char* name, int mode, const std::function<void(Args&)>& args) {
    if constexpr (std::is_constructible_v<P, bool, int, QL_COMPONENTLISTNAME*>)
      b_.Procedure<P>(name, k_.first + offset, k_.sites.Id(site), k_.sites.Flag(site), mode, args, &m_.ComponentList);
    else
      b_.Procedure<P>(name, k_.first + offset, k_.sites.Id(site), k_.sites.Flag(site), mode, args);
  }

  // The water component, for an equation that looks its elements up by
  // WATERID. A list without it builds every equation that needs no such
  // lookup (FW_Constraint then holds all of the free water at zero); the
  // first equation that does stops the build, naming itself.
  const char* Water(const char* equation) {
    const char* water = b_.Text(*m_.WATERID);
    const RQValue& comps = b_.SetOf(comps_);
    if (comps >= water) return water;
    std::string path = b_.model().Path();
    if (path.empty()) {
      path = b_.model().QL_DefaultDESCRIPTION();
      path = path.substr(0, path.find('\t'));
    }
    std::string members;
    for (const char* c : QL_StrKeys(comps)) members += std::string(members.empty() ? "" : ", ") + c;
    QL_Fail("WATERID '" + std::string(water) + "' is not a component of " + path + " (component list '" +
            m_.ComponentList.ListName() + "': " + (members.empty() ? "no components" : members) + "); " + equation +
            " looks the water component up");
  }

  // {WATERID} as the intersection of `count` one-element sets, for the
  // equation named.
  QL_SetValue WaterSet(int count, const char* equation) {
    QL_SetValue one;
    one += Water(equation);
    QL_SetValue s = one;
    for (int k = 1; k < count; ++k) s *= one;
    return s;
  }
  // The component list without the water component.
  QL_SetValue AllButWater() {
    QL_SetValue water;
    water += b_.Text(*m_.WATERID);
    QL_SetValue s = b_.SetOf(comps_);
    s -= water;
    return s;
  }

  void MolarDensity(const char* name, int offset, QL_VarParam& rhom, Ex mw, QL_VarParam& rho) {
    b_.Eq(name, k_.first + offset, (0.05 * rhom) / mw, 0.05 * rho);
  }

  EquationBuilder& b_;
  M& m_;
  const QL_FreeWaterBinding<N>& k_;
  QL_STRINGSET& comps_;
};
