// One equation system over a compiled tape: which leaves are unknowns, the
// sparsity of the Jacobian, and the evaluation of residuals, Jacobians and the
// root functions of run-time IF conditions.
//
// Two systems are built from the same tape:
//  - Start, the system at the start of a run: unknowns are the free variables
//    (SPEC 1, and 8) that occur in an equation, and the time derivatives that
//    occur, except those of fixed (4) and steady-start (8) variables, which
//    are zero; variables with SPEC initial (2) hold their values.
//  - Run, the system a dynamic run integrates: unknowns are every variable
//    with SPEC 1, 2 or 8 that occurs in an equation or is differentiated in
//    one; a differentiated unknown's derivative is its rate.
//  - Steady, the steady state: unknowns are every variable with SPEC 1, 2
//    or 8 that occurs in an equation; every time derivative is zero.
// Fixed variables and parameters are inputs. A variable that occurs only in
// IF conditions is an input too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/tape.h"

enum class SystemMode { Start, Run, Steady };

// The solution mode that the solution-mode routine of the procedure library
// fabrel reports while the object lives: 1, the steady state, for a
// steady-state solve. It reports 0, a dynamic mode, again afterwards. A
// HostError when the library cannot be loaded.
class SolutionModeScope {
 public:
  explicit SolutionModeScope(double mode);
  ~SolutionModeScope();
  SolutionModeScope(const SolutionModeScope&) = delete;
  SolutionModeScope& operator=(const SolutionModeScope&) = delete;

 private:
  void* lib_ = nullptr;
  void (*set_)(double) = nullptr;
};

class EquationSystem {
 public:
  struct Unknown {
    QL_VarParam* var = nullptr;  // the variable, or (Start) the derivative object
    bool derivative = false;     // Start: a time-derivative column
    bool differential = false;   // Run: the variable's derivative occurs
  };

  // Classifies the leaves and lays out the Jacobian. A variable with a SPEC
  // code that is none of 1, 2, 4, 8 is a HostError.
  EquationSystem(const Tape& tape, SystemMode mode);

  const Tape& tape() const { return tape_; }
  SystemMode mode() const { return mode_; }
  int Rows() const { return tape_.Rows(); }
  int Cols() const { return static_cast<int>(unknowns_.size()); }
  const std::vector<Unknown>& unknowns() const { return unknowns_; }
  // Compressed rows: the columns of row r are colIdx[rowPtr[r] .. rowPtr[r+1]).
  const std::vector<int32_t>& rowPtr() const { return rowPtr_; }
  const std::vector<int32_t>& colIdx() const { return colIdx_; }
  int NonZeros() const { return static_cast<int>(colIdx_.size()); }
  // Distinct variables that occur in equations and are held fixed.
  int FixedVariables() const { return fixed_; }

  std::string UnknownLabel(int k) const;
  // The equation of a row: once the system has been evaluated, the equation of
  // the branch then in force; before, the row's first.
  std::string RowLabel(int row) const;
  // Bounds of an unknown (the variable's LOWER and UPPER; none for derivatives).
  double Lower(int k) const { return lower_[static_cast<size_t>(k)]; }
  double Upper(int k) const { return upper_[static_cast<size_t>(k)]; }

  // Reads the inputs (parameters, fixed variables) from their objects.
  void RefreshInputs();
  // The unknowns' current values from their objects; xp (Run) the rates.
  void ReadUnknowns(double* x, double* xp) const;
  // Writes values into the objects (and, in Run, the rates into the derivative objects).
  void WriteUnknowns(const double* x, const double* xp) const;

  // Residuals of every equation at (t, x, xp); xp is only read in Run. False
  // when a procedure failed, with the reason in *why.
  bool Residuals(double t, const double* x, const double* xp, double* F, std::string* why);
  // The Jacobian's values in the layout of rowPtr/colIdx: dF/dx + cj dF/dxp.
  // At the point of the last Residuals it reuses that forward pass.
  bool Jacobian(double t, const double* x, const double* xp, double cj, double* values, std::string* why);

  // Run: conditions decided by locked comparison outcomes (one per
  // comparison of the tape) instead of the current values; null unlocks.
  // Call it again whenever the outcomes change.
  void LockComparisons(const int8_t* locks) {
    locks_ = locks;
    haveForward_ = false;
  }
  // The gap (left minus right operand) of every comparison; a gap that is not
  // a number is reported as 1.
  void ComparisonGaps(double t, const double* x, const double* xp, double* gaps);
  // The outcome of every comparison at the current values.
  void ComparisonOutcomes(double t, const double* x, const double* xp, int8_t* out);
  // The truth of every condition under the current locks or values.
  std::vector<int8_t> ConditionValues(double t, const double* x, const double* xp);
  // Run: which unknowns are differential in the equations now active (their
  // derivative occurs in an active branch), under the current locks or values.
  std::vector<int8_t> ActiveDifferential(double t, const double* x, const double* xp);

  // The pre-call and post-call passes: Precall (or Postcall) on every
  // procedure object of the system. A failing one is a HostError naming its call.
  void Precall() { Pass(true); }
  void Postcall() { Pass(false); }
  int ProcedureCount() const { return static_cast<int>(procs_.size()); }
  // Start and Steady: each procedure's outputs at x become the start values
  // of the unknowns they determine (a fitting procedure's data-set
  // identifier before the routines that read it are first evaluated, the
  // solution mode before the IFs that test it). Outputs of a procedure that
  // cannot be evaluated at x are left as they are.
  void StartFromProcedureOutputs(double t, double* x);

  // The fixed variables a row reads in any of its branches, once each: for
  // reports on what an equation is given.
  std::vector<QL_Variable*> FixedVariablesOf(int row) const;

  // The first unknown at x that lies outside its bounds by more than
  // tolerance * max(|bound|, 1): "T.L = 2982 lies above its upper bound 100";
  // "" when none does.
  std::string BoundViolation(const double* x, double tolerance) const;

  // Empty when the system is square and structurally regular; otherwise a
  // report with the degrees of freedom and the equations and unknowns involved.
  std::string StructureReport() const;

  // The block-triangular form: the rows in blocks, each block's unknowns
  // those matched to its rows, in an order where no block uses an unknown of
  // a later one. Empty when the system is not square or structurally regular.
  struct Block {
    std::vector<int32_t> rows, cols;
  };
  std::vector<Block> Blocks() const;

 private:
  struct Source {
    enum Kind : uint8_t { X, XP, Input } kind = Input;
    int32_t index = 0;
  };
  struct Proc {
    QL_ProcedureType* proc = nullptr;
    std::vector<int32_t> rows;  // procedure rows by ordinal
    int width = 0;
    std::vector<int32_t> leaves;  // every leaf its rows name, once
  };

  void Pass(bool before);
  // The unknown matched to each row by a maximum matching; -1 for none.
  std::vector<int32_t> Matching() const;
  void Gather(const double* x, const double* xp);
  template <class F>
  void EachComparison(double t, const double* x, const double* xp, F&& f);
  bool Condition(int32_t c, double t);
  int32_t ActiveBody(int row, double t);
  bool EvalProc(int32_t proc, bool derivatives, std::string* why);
  const double* RunBatch(int32_t batch, double t, bool forward, bool gradient, double cj, double* values);
  bool SamePoint(double t, const double* x, const double* xp) const;
  // Residuals into out, or (gradient) the Jacobian's values added into out.
  bool Evaluate(double t, const double* x, const double* xp, bool gradient, double cj, double* out, std::string* why);
  void Layout();

  const Tape& tape_;
  SystemMode mode_;
  std::vector<Unknown> unknowns_;
  std::vector<Source> sources_;  // per leaf
  std::vector<std::pair<int32_t, int32_t>> fromX_, fromXP_;  // (leaf, unknown)
  std::vector<double> inputs_;
  std::vector<int32_t> inputLeaf_;
  std::vector<double> lower_, upper_;
  int fixed_ = 0;
  std::vector<int32_t> rowPtr_, colIdx_;
  // Jacobian entries of every load of a batch, in the batch's layout.
  std::vector<std::vector<int32_t>> batchEntry_;
  std::vector<std::vector<uint8_t>> batchScale_;
  std::vector<std::vector<uint8_t>> batchModes_;
  std::vector<std::vector<int32_t>> batchRows_;  // the row of each member of a row batch
  std::vector<int32_t> rowBatches_;    // batches of equations without IFs
  std::vector<int32_t> decidedRows_;   // rows with IFs or procedures
  std::vector<int32_t> activeBody_;    // per decided row, at the last residuals
  std::vector<int32_t> decidedIndex_;  // per row, its place in decidedRows_ or -1
  bool activeKnown_ = false;           // activeBody_ holds an evaluation's branches
  std::vector<std::vector<int32_t>> procEntry_;  // per procedure row, per leaf
  std::vector<Proc> procs_;
  std::vector<int32_t> procOfRow_;  // procedure row -> procs_
  // Evaluation state.
  std::vector<double> leafVal_, tadj_;
  // Every batch's forward values, and the point they belong to.
  std::vector<double> values_, results_;
  std::vector<size_t> valuesAt_;
  bool haveForward_ = false;
  double lastT_ = 0.0;
  std::vector<double> lastX_, lastXP_;
  std::vector<uint64_t> condStamp_, procStamp_;
  std::vector<int8_t> condValue_;
  std::vector<double> procOut_;
  std::vector<int32_t> procOutAt_;
  std::vector<int32_t> procStatus_;
  uint64_t stamp_ = 0;
  const int8_t* locks_ = nullptr;
  double cj_ = 0.0;
  double* jac_ = nullptr;
};
