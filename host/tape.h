// The flat evaluation tape. Every instance's recorded equations are compiled
// once into short programs of instructions in evaluation order (operands
// before their operator), one program per residual tree and per condition of
// a run-time IF. A residual is one forward pass over its program; its
// Jacobian row is the forward pass and one reverse pass that carries
// adjoints back to the leaves. Each equation index of an instance is a small
// decision tree over IF conditions whose leaves are residual programs or
// procedure rows, so only the active branch of an IF is ever evaluated.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/recorded.h"

enum class TOp : uint8_t {
  Const, Leaf, Time,
  Add, Sub, Mul, Div, Pow, Max, Min,
  Neg, Int, Sin, Cos, Asin, Acos, Sqrt, Exp, Ln, Abs, Sqr,
  And, Or, Eq, Gt, Lt, Ge, Le,
  Sum, Prod, MaxL, MinL,
};

// One instruction. a and b are operand positions relative to the program's
// first instruction; Const and Leaf keep their constant or leaf number in a;
// list operators keep their operand list (offset, count) in the argument table.
struct TIns {
  TOp op;
  int32_t a = 0;
  int32_t b = 0;
};

class Tape {
 public:
  struct Program {
    int32_t begin = 0;
    int32_t end = 0;  // the result is the last instruction's value
  };
  // What one equation index evaluates: a residual program or a procedure row.
  struct Body {
    int32_t program = -1;  // -1 for a procedure row
    int32_t procRow = -1;
    int32_t model = 0;
    int32_t equation = 0;  // in the model's recorded equations
  };
  // A node of an equation's decision tree: condition ? yes : no, or (with
  // condition -1) the body 'yes'.
  struct Decision {
    int32_t condition = -1;
    int32_t yes = -1;
    int32_t no = -1;
  };
  struct Condition {
    int32_t program = 0;
    int32_t model = 0;
    int32_t ifIndex = 0;
  };
  // A comparison inside a condition: a root function of the integrator.
  struct Comparison {
    int32_t condition = 0;
    int32_t ins = 0;  // relative to the condition's program
  };
  struct ProcRow {
    QL_ProcedureType* proc = nullptr;
    int32_t ordinal = 0;
    int32_t row = 0;
    std::vector<int32_t> leaves;  // the output, then the inputs
  };
  struct Model {
    RecordedModel recorded;
    int32_t firstRow = 0;
  };

  // Compiles one instance's equations; they take the next rows.
  void Add(RecordedModel recorded);

  int Rows() const { return static_cast<int>(rowDecision_.size()); }
  const std::vector<Model>& models() const { return models_; }
  const std::vector<QL_VarParam*>& leaves() const { return leaves_; }
  const std::vector<Body>& bodies() const { return bodies_; }
  const std::vector<Decision>& decisions() const { return decisions_; }
  const std::vector<Condition>& conditions() const { return conditions_; }
  const std::vector<Comparison>& comparisons() const { return comparisons_; }
  const std::vector<ProcRow>& procRows() const { return procRows_; }
  const std::vector<Program>& programs() const { return programs_; }
  const std::vector<TIns>& code() const { return code_; }
  int32_t RowDecision(int row) const { return rowDecision_[static_cast<size_t>(row)]; }
  int32_t ComparisonOf(int32_t absoluteIns) const { return cmpOfIns_[static_cast<size_t>(absoluteIns)]; }
  // Scratch space one evaluation needs (values, or values plus adjoints).
  size_t ScratchSize() const { return static_cast<size_t>(maxLength_) + 1; }

  // Every body an equation index may evaluate, in decision order.
  void BodiesOf(int row, std::vector<int32_t>& out) const;
  // "TESTMODEL: QL_Eqn4 (equation 3, group 2)"
  std::string BodyLabel(int32_t body) const;
  std::string ConditionLabel(int32_t condition) const;
  // What compiling noticed without failing (an empty largest or smallest).
  const std::vector<std::string>& warnings() const { return warnings_; }

  // One residual program: forward pass, returns the value.
  double Eval(int32_t program, const double* leafVal, double t, double* v) const;
  // A condition: nonzero when true. With locks, each comparison takes the
  // locked truth value (one per comparison) instead of its computed one.
  bool EvalCondition(int32_t condition, const double* leafVal, double t, double* v, const int8_t* locks) const;
  // The two operand values of a comparison (after Eval of its condition's
  // program into v).
  double ComparisonGap(const Comparison& c, const double* v) const;
  bool ComparisonHolds(const Comparison& c, const double* v) const;
  TOp ComparisonOp(const Comparison& c) const;
  // Forward and reverse pass: returns the value; adds d(residual)/d(leaf) to
  // jac[entry[k]] for every leaf instruction k whose entry is not negative,
  // times cj where scale[k] is set. v and adj need ScratchSize() each.
  double Gradient(int32_t program, const double* leafVal, double t, double* v, double* adj, const int32_t* entry,
                  const uint8_t* scale, double cj, double* jac) const;

 private:
  int32_t Compile(const RecordedModel& rm, int node, const std::string& where);
  int32_t Emit(const RecordedModel& rm, int node, int32_t begin, const std::string& where);
  int32_t Push(TIns ins);
  int32_t Leaf(QL_VarParam* v);
  bool Textual(const RecordedModel& rm, int node, std::string* text) const;
  void Decide(int32_t model, const std::vector<RecordedItem>& items, std::vector<std::pair<int, int32_t>>& out);

  std::vector<Model> models_;
  std::vector<TIns> code_;
  std::vector<int32_t> args_;
  std::vector<double> consts_;
  std::vector<QL_VarParam*> leaves_;
  std::unordered_map<QL_VarParam*, int32_t> leafIndex_;
  std::vector<Program> programs_;
  std::vector<Body> bodies_;
  std::vector<Decision> decisions_;
  std::vector<int32_t> rowDecision_;
  std::vector<Condition> conditions_;
  std::vector<Comparison> comparisons_;
  std::vector<int32_t> cmpOfIns_;
  std::vector<ProcRow> procRows_;
  std::vector<std::string> warnings_;
  int32_t maxLength_ = 0;
};
