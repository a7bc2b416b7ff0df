// An instance's equations read back from what its JacPattern handed the
// framework: expression trees, the structure of its run-time IFs and the rows
// of its procedure calls. The recorded stream stays flat; reading it uses a
// stack of open IF levels and one item of lookahead:
//  - a branch end (AddConditional) followed by a condition (AddCondExpress
//    with the IF's first index) closes a THEN branch: it takes the items of
//    the innermost open block with an index at or above that first index;
//  - any other branch end closes the innermost open level's ELSE branch.
// Each equation of an IF is then  c ? THEN_i : ELSE_i.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/qlnexp.h"

struct RecordedNode {
  enum Kind : uint8_t { Op, Real, Int, Text, Var, IntIter, StrIter };
  Kind kind = Op;
  int code = 0;       // Op: operator code
  int first = 0;      // Op: first operand in RecordedModel::operands
  int count = 0;      // Op: number of operands
  double real = 0.0;  // Real
  int64_t integer = 0;  // Int, IntIter
  std::string text;   // Text, StrIter
  QL_VarParam* var = nullptr;
};

// The leaves of one output row of a procedure call: the output first, then
// the inputs that are solver variables, in argument order.
struct RecordedProcRow {
  QL_ProcedureType* proc = nullptr;
  int ordinal = 0;  // from 0
  std::vector<QL_VarParam*> leaves;
};

struct RecordedEquation {
  int slot = 0;  // the equation's index in the instance
  std::string name;
  int group = 0;
  bool connection = false;
  int root = -1;     // the residual tree, or -1 for a procedure row
  int procRow = -1;  // index into RecordedModel::procRows
};

// An item of a block: an equation, or a whole IF standing at its first index.
struct RecordedItem {
  bool isIf = false;
  int index = 0;  // into equations or ifs
  int slot = 0;
};

struct RecordedIf {
  int first = 0;
  int condition = -1;  // tree of the THEN branch's condition
  std::string name;    // "QL_If" + k
  int position = 0;
  std::vector<RecordedItem> then;
  std::vector<RecordedItem> otherwise;
};

class RecordedModel {
 public:
  // Reads the instance's recorded JacPattern events; count is the number of
  // equations JacPattern reported. A malformed stream, a branch pair that
  // declares different equations, or an index defined twice or never is a
  // HostError naming the instance.
  static RecordedModel Read(const QL_ModelType& m, int count, const std::string& label);

  const QL_ModelType* model = nullptr;
  std::string label;
  int count = 0;
  std::vector<RecordedNode> nodes;
  std::vector<int> operands;
  std::vector<RecordedEquation> equations;
  std::vector<RecordedProcRow> procRows;
  std::vector<RecordedIf> ifs;
  std::vector<RecordedItem> items;  // the top-level block

  const RecordedNode& node(int n) const { return nodes[static_cast<size_t>(n)]; }
  int operand(const RecordedNode& n, int k) const { return operands[static_cast<size_t>(n.first + k)]; }
  // The equation indices an item defines, in order.
  std::vector<int> Slots(const RecordedItem& item) const;
};
