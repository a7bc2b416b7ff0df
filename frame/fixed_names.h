// Models name their equations and conditions by fixed numbers.
#pragma once

// "<prefix><n>" as a text that lives as long as the program, for the fixed
// equation and condition names ("QL_Eqn12", "QL_If3") that are kept by pointer.
const char* QL_NumberedName(const char* prefix, int n);

// "QL_Eqn<n>", kept as QL_NumberedName keeps it.
inline const char* QL_EqnName(int n) { return QL_NumberedName("QL_Eqn", n); }
