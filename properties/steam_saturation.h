// The saturation state of water by one vapour-pressure correlation, shared by
// the two steam models. Each model fixes one side of the pair (temperature or
// pressure) and computes the other; they differ only in what Self gives:
//   static const char* IdentityText();
//   static constexpr int kGroup;             the first of its two group offsets
//   static constexpr bool kFixesTemperature; T fixed (else P)
//   static constexpr const char* kInitializeText;  its "Initialize" script text
//
// With f(x) = C1 + C2/(x + C3) + C4 x + C5 ln x + C6 x^C7 (x in K, pressure in
// N/m2) the pressure is exp(f(TABS)) between TMIN and TMAX; outside that range
// ln p is f at the nearer limit scaled by TABS over that limit. P is in bar
// (hence the factor 100000) and the pressure inside the logarithm is floored
// at 10 N/m2.
#pragma once

#include "../frame/frame.h"
#include "../frame/scripts.h"
#include "../types/variable_types.h"

template <class Self>
class QL_SteamSaturation : public QL_Generated<Self, QL_GENERICMODEL> {
 public:
  QL_REALPARAMETER C_TO_K{true};
  QL_TEMPERATURE T{true};
  QL_TEMPERATURE_ABS TABS{true};
  QL_PRESSURE P{true};
  QL_REALPARAMETER C1{true};
  QL_REALPARAMETER C2{true};
  QL_REALPARAMETER C3{true};
  QL_REALPARAMETER C4{true};
  QL_REALPARAMETER C5{true};
  QL_REALPARAMETER C6{true};
  QL_REALPARAMETER C7{true};
  QL_REALPARAMETER TMIN{true};
  QL_REALPARAMETER TMAX{true};

  void PropertyList(QL_Registrar& r) {
    r(C_TO_K, "C_TO_K");
    r(T, "T", "Temperature");
    r(TABS, "TABS", "Absolute temperature");
    r(P, "P", "Pressure");
    r(C1, "C1");
    r(C2, "C2");
    r(C3, "C3");
    r(C4, "C4");
    r(C5, "C5");
    r(C6, "C6");
    r(C7, "C7");
    r(TMIN, "TMIN");
    r(TMAX, "TMAX");
  }

  void Assignments(QL_Assigner& s) {
    s.Set(1, C_TO_K, 273.15);
    s.Set(2, Self::kFixesTemperature ? T.SPEC() : P.SPEC(), static_cast<int>(QL_SpecFixed));
    s.Set(3, C1, 73.649);
    s.Set(4, C2, -7258.2);
    s.Set(5, C3, 0);
    s.Set(6, C4, 0);
    s.Set(7, C5, -7.3037);
    s.Set(8, C6, 4.1653e-6);
    s.Set(9, C7, 2);
    s.Set(10, TMIN, 273.16);
    s.Set(11, TMAX, 647.13);
  }

  void Equations(EquationBuilder& b) {
    const int g = Self::kGroup;
    b.Eq("QL_Eqn1", g, TABS, T + C_TO_K);
    Ex lnP = Ln(Max(100000.0 * P, 10));
    b.If("QL_If1", Ex(TABS) <= TMIN, [&] { b.Eq("QL_Eqn2", g + 1, lnP, Scaled(TMIN)); })
        .ElseIf("QL_If2", Ex(TABS) >= TMAX, [&] { b.Eq("QL_Eqn3", g + 1, lnP, Scaled(TMAX)); })
        .Else([&] { b.Eq("QL_Eqn4", g + 1, lnP, F(TABS)); });
  }

  const char16_t* Script(const char16_t* name, int) override {
    static const QL_ScriptSet scripts{{"Initialize", Self::kInitializeText}};
    return scripts.Find(name);
  }

 protected:
  explicit QL_SteamSaturation(QL_Container* parent) : QL_Generated<Self, QL_GENERICMODEL>(parent) {}

 private:
  // f(x), as the tree C1 + C2/(x + C3) + (C4 x + C5 ln x + C6 x^C7).
  Ex F(QL_VarParam& x) { return C1 + C2 / (x + C3) + (C4 * x + C5 * Ln(x) + C6 * Pow(x, C7)); }
  // f(limit) TABS / limit, the extrapolation beyond a limit.
  Ex Scaled(QL_VarParam& limit) { return F(limit) * TABS / limit; }
};
