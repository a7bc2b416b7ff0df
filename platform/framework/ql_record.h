// Readable renderings of what an instance handed the framework, for tests, the
// host's listings and diagnostics. Trees print as S-expressions in prefix form,
// such as (- V (* 0.25 (* (* PI D) (* D L)))); real literals always show a
// decimal point or exponent, integers never do; a derivative leaf is $X; a
// leaf outside the instance prints its full path after "::".
#pragma once

#include <string>
#include <vector>

#include "ql_container.h"

// One line per registered property of an owner: NAME kind dir desc.
std::vector<std::string> QL_RenderRegistrations(const QL_Containable& owner);

// The name of a leaf as seen from a model.
std::string QL_LeafName(const QL_ModelType& model, const QL_VarParam* leaf);

// One line per recorded item of JacPattern: equations with their trees, the
// ends of run-time IF branches ("conditional") and conditions ("if ...").
std::vector<std::string> QL_RenderTrees(const QL_ModelType& model);

// One line per equation declared by SetUpEquations: "g<group>: leaf leaf ...",
// with "conditional" where a branch closes.
std::vector<std::string> QL_RenderIncidence(const QL_ModelType& model);

// Empty when every tree is complete under the operator arities and every
// condition is closed; otherwise what is wrong.
std::string QL_CheckTrees(const QL_ModelType& model);

// Empty when SetUpEquations and JacPattern agree equation by equation (groups,
// leaves in tree order, branch closings, procedure and connection equations);
// otherwise the first difference.
std::string QL_CheckAgreement(const QL_ModelType& model);

// A real literal as the renderings print it.
std::string QL_FormatReal(double v);
