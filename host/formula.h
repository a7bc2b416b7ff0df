// Readable formulas of recorded equations, in infix with the parentheses the
// tree needs: "V = 0.25 * (PI * D * (D * L))" keeps the tree's own grouping.
// A time derivative prints as der(X); leaves outside the instance print their
// full path after "::".
#pragma once

#include <string>
#include <vector>

#include "host/recorded.h"

// One expression tree.
std::string Formula(const RecordedModel& rm, int node);
// An equation: "lhs = rhs" for a difference, "x = 0" for an identity,
// "0 = residual" otherwise; a procedure row as "OUT = procedure output k (IN, ...)".
std::string EquationFormula(const RecordedModel& rm, const RecordedEquation& e);
// Every equation of the instance with its name and group, run-time IFs as
// IF / ELSE IF / ELSE / END blocks.
std::vector<std::string> EquationListing(const RecordedModel& rm);
