// Test components with hand-workable properties, written as a properties file
// and loaded by the column tests: LIGHT and HEAVY (relative volatility 2,
// vapour enthalpy 0.03 and liquid enthalpy 0 GJ/kmol at any temperature,
// 10 kmol/m3, molar weight 50), where a liquid of LIGHT fraction x boils at
// 1500/(7 - log10(750.0617 P/(1 + x))) - 230 C, both with toluene's liquid
// and vapour viscosity and surface tension; and LIGHTCP, LIGHT with a
// constant ideal-gas Cp of 150 kJ/kmol/K.
#pragma once

#include <cmath>

inline const char* const kTestComponents = R"(components:
  - {name: LIGHT, mw: 50, hf: 30, psat: {a: 7.301029995663981, b: 1500, c: 230}, cpig: 1.0e-6, hvap: 3.0e7, rhol: 10,
     mul: {a: -11.09876, b: 1076.675, tmin: 200, tmax: 470}, muv: {a: 8.727e-7, b: 0.49397, c: 323.79, tmin: 200, tmax: 1000},
     sigma: {a: 0.06571, b: 1.2222222222222223}}
  - {name: HEAVY, mw: 50, hf: 30, psat: {a: 7.0, b: 1500, c: 230}, cpig: 1.0e-6, hvap: 3.0e7, rhol: 10,
     mul: {a: -11.09876, b: 1076.675, tmin: 200, tmax: 470}, muv: {a: 8.727e-7, b: 0.49397, c: 323.79, tmin: 200, tmax: 1000},
     sigma: {a: 0.06571, b: 1.2222222222222223}}
  - {name: LIGHTCP, mw: 50, hf: 30, psat: {a: 7.301029995663981, b: 1500, c: 230}, cpig: 150, hvap: 3.0e7, rhol: 10}
)";

// The bubble point of a LIGHT/HEAVY liquid of LIGHT fraction x at P bar, C.
inline double TestBubblePoint(double x, double p = 1.0) {
  return 1500.0 / (7.0 - std::log10(750.0617 * p / (1.0 + x))) - 230.0;
}
