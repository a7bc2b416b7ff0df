// The pot's assignment statements written as table rows: number, target,
// attribute, value and the sets the statement runs over, with an optional
// condition read when the statement is reached.
#pragma once

#include "../frame/statements.h"
#include "potzw.h"

// The loops a row runs over, outer set first: C the component list, AB ABOVES,
// ON ONS, FON and VAPDRAW the connections of that multiport, PC
// PRECIPITATINGCOMPS, KEYCOMPS the enclosing model's key components.
enum class QL_PotLoop { Once, C, C_AB, C_ON, FON_C, AB, VAPDRAW, PC, PC_C, KEYCOMPS };

struct QL_PotStatement {
  // A constant; 1/n over the n components (never divided when there are none);
  // or a value read when the statement runs, from the pot alone or from the
  // pot and the loop's last key.
  struct Value : QL_StatementValue {
    using QL_StatementValue::QL_StatementValue;
    Value(const QL_StatementValue& v) : QL_StatementValue(v) {}  // NOLINT: constants and Even()
    explicit Value(RQValue v) : QL_StatementValue(0) { value = std::move(v); }
    explicit Value(RQValue (*read)(QL_POTZW&)) : QL_StatementValue(0), readPot(read) {}
    explicit Value(RQValue (*read)(QL_POTZW&, const char*)) : QL_StatementValue(0), readKey(read) {}
    RQValue (*readPot)(QL_POTZW&) = nullptr;
    RQValue (*readKey)(QL_POTZW&, const char*) = nullptr;
  };

  int k;
  QL_Type& (*target)(QL_POTZW&);
  QL_Attr attr;
  Value value;
  QL_PotLoop loop = QL_PotLoop::Once;
  bool (*when)(QL_POTZW&) = nullptr;
};

void QL_RunPotStatement(QL_Assigner& s, QL_POTZW& pot, const QL_PotStatement& row);
