#include "shared.h"

int IsInSet(const char* element, const RQValue* set) { return (*set >= element) ? 1 : 0; }
int IsInSetInteger(int element, const RQValue* set) { return (*set >= element) ? 1 : 0; }
int SizeOfSet(const RQValue* set) { return set->SetSize(); }
int NegateInteger(int v) { return v == 0 ? 1 : 0; }
int NegateLogical(bool v) { return v ? 0 : 1; }
double MaxReal(double a, double b) { return a >= b ? a : b; }
double MinReal(double a, double b) { return a <= b ? a : b; }
