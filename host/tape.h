// The flat evaluation tape. Every instance's recorded equations are compiled
// once into short programs of instructions in evaluation order (operands
// before their operator), one program per residual tree and per condition of
// a run-time IF. Each equation index of an instance is a small decision tree
// over IF conditions whose leaves are residual programs or procedure rows, so
// only the active branch of an IF is ever evaluated.
//
// Programs of the same shape (the same instructions, differing only in the
// leaves and constants they load: every element of a FOR loop, the same
// equation of many instances) form a batch and are evaluated together,
// instruction by instruction across all members, so the cost of dispatching
// an instruction is paid once per batch. A residual is a forward pass; a
// Jacobian row adds one reverse pass that carries adjoints back to the leaves.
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

  // Programs evaluated together; a program outside any group is a batch of its own.
  struct Batch {
    int32_t shape = 0;  // the member whose instructions all members share
    int32_t len = 0;    // instructions per member
    bool rows = false;  // the members are the bodies of equations without IFs
    std::vector<int32_t> programs;
    // The constant or leaf each load instruction k reads for member e, at k * n + e.
    std::vector<int32_t> imm;
    std::vector<uint8_t> same;  // per instruction: a load of one leaf or constant for all
    int32_t n() const { return static_cast<int32_t>(programs.size()); }
  };

  // Compiles one instance's equations; they take the next rows.
  void Add(RecordedModel recorded);
  // Groups the programs into batches; called once after the last Add.
  void Finish();
  bool finished() const { return finished_; }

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
  const std::vector<Batch>& batches() const { return batches_; }
  int32_t BatchOf(int32_t program) const { return batchOf_[static_cast<size_t>(program)]; }
  // The row of the member that a program of a row batch is.
  int32_t RowOf(int32_t program) const { return rowOf_[static_cast<size_t>(program)]; }
  int32_t RowDecision(int row) const { return rowDecision_[static_cast<size_t>(row)]; }
  // Members are evaluated in tiles of this many, so that a tile's values
  // and adjoints stay in the cache between the passes.
  static constexpr size_t kTile = 64;
  // The space of a batch's values: len * n, tile after tile; within a tile of
  // m members, instruction k of member e (counted in the tile) is at k * m + e.
  size_t ValuesSize(int32_t batch) const { return batches_[static_cast<size_t>(batch)].imm.size(); }
  // The adjoint space Reverse needs.
  size_t AdjointSize() const { return adjoints_ + 1; }

  // Every body an equation index may evaluate, in decision order.
  void BodiesOf(int row, std::vector<int32_t>& out) const;
  // "TESTMODEL: QL_Eqn4 (equation 3, group 2)"
  std::string BodyLabel(int32_t body) const;
  std::string ConditionLabel(int32_t condition) const;
  // What compiling noticed without failing (an empty largest or smallest).
  const std::vector<std::string>& warnings() const { return warnings_; }

  // Forward pass over a batch into values (ValuesSize); writes the members'
  // results to results when it is not null. With locks, a comparison of a
  // condition takes its locked outcome (one per comparison) instead of the
  // computed one.
  void Forward(int32_t batch, const double* leafVal, double t, double* values, const int8_t* locks,
               double* results) const;
  // How the reverse pass treats each instruction of a batch, from the
  // Jacobian entries of its loads (one per load and member at k * n + e, not
  // negative where the leaf is an unknown) and their scales (set where the
  // entry takes cj times the derivative).
  enum Mode : uint8_t {
    Dead,       // nothing below it has an entry: passed over
    Live,       // its adjoint is carried to its operands
    LoadAll,    // a load with an entry for every member, scale 1
    LoadAllCj,  // a load with an entry for every member, scale cj
    LoadSome,   // a load with entries for some members
  };
  std::vector<uint8_t> Modes(int32_t batch, const int32_t* entry, const uint8_t* scale) const;
  // Reverse pass after Forward: adds d(residual)/d(leaf) to jac[entry[k * n + e]]
  // for every load of a leaf with an entry, times cj where scale is set.
  // tadj needs AdjointSize().
  void Reverse(int32_t batch, const double* values, double* tadj, const int32_t* entry, const uint8_t* scale,
               const uint8_t* modes, double cj, double* jac) const;
  // A comparison of a condition, from the values Forward left for its program.
  double ComparisonGap(const Comparison& c, const double* values) const;
  bool ComparisonHolds(const Comparison& c, const double* values) const;
  TOp ComparisonOp(const Comparison& c) const;

 private:
  int32_t Compile(const RecordedModel& rm, int node, const std::string& where);
  int32_t Emit(const RecordedModel& rm, int node, int32_t begin, const std::string& where);
  int32_t Push(TIns ins);
  int32_t Leaf(QL_VarParam* v);
  int32_t Constant(double v);
  bool Textual(const RecordedModel& rm, int node, std::string* text) const;
  // The reverse step of one instruction over the members e0 .. e0 + m.
  template <class Val, class Adj>
  void ReverseStep(const TIns& in, int32_t k, uint8_t mode, size_t n, size_t e0, size_t m, Val&& val, Adj&& adj,
                   const int32_t* entry, const uint8_t* scale, double cj, double* jac) const;
  void Decide(int32_t model, const std::vector<RecordedItem>& items, std::vector<std::pair<int, int32_t>>& out);

  std::vector<Model> models_;
  std::vector<TIns> code_;
  std::vector<int32_t> args_;
  std::vector<double> consts_;
  std::vector<QL_VarParam*> leaves_;
  std::unordered_map<QL_VarParam*, int32_t> leafIndex_;
  std::unordered_map<uint64_t, int32_t> constIndex_;
  std::vector<Program> programs_;
  std::vector<Body> bodies_;
  std::vector<Decision> decisions_;
  std::vector<int32_t> rowDecision_;
  std::vector<Condition> conditions_;
  std::vector<Comparison> comparisons_;
  std::vector<int32_t> cmpOfIns_;
  std::vector<ProcRow> procRows_;
  std::vector<std::string> warnings_;
  std::vector<Batch> batches_;
  std::vector<int32_t> batchOf_, rowOf_;
  size_t adjoints_ = 0;
  bool finished_ = false;
};
