// Small functions that generated assignment and equation code uses to decide
// its conditions at build time.
#pragma once

#include "../platform/framework/qlnexp.h"

// Nonzero when the set value holds the element.
int IsInSet(const char* element, const RQValue* set);
int IsInSetInteger(int element, const RQValue* set);
// The number of members of the set value.
int SizeOfSet(const RQValue* set);
// 1 when the argument is 0, else 0.
int NegateInteger(int v);
// 1 when the argument is false, else 0.
int NegateLogical(bool v);
// a when a >= b, else b (so b whenever either is not a number).
double MaxReal(double a, double b);
// a when a <= b, else b (so b whenever either is not a number).
double MinReal(double a, double b);
