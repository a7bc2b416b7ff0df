// Containers and the model chain: property containers, the equation-incidence
// calls, the expression interface through which trees are handed over, and the
// recorded form of both that the host compiles and solves.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ql_varparam.h"

// Operator codes of the expression interface.
enum EOp : int {
  eEnd = 0,
  eIdentity = 1,
  eAnd = 5,
  eOr = 6,
  eEqual = 8,
  eGreater = 9,
  eLess = 10,
  eGreaterEqual = 11,
  eLessEqual = 12,
  eNegate = 15,
  eInteger = 18,
  ePlus = 19,
  eMinus = 20,
  eTimes = 21,
  eDivide = 22,
  ePower = 24,
  eSin = 26,
  eCos = 27,
  eArcSin = 29,
  eArcCos = 30,
  eSqrt = 35,
  eExp = 36,
  eLn = 37,
  eAbs = 39,
  eSqr = 40,
  eSigma = 44,
  eProduct = 45,
  eMaxList = 46,
  eMinList = 47,
  eTime = 55,
  eMax = 98,
  eMin = 99,
};

// Number of operand trees after an operator node: 0, 1, 2, or -1 for a list
// closed by eEnd. -2 for a code the interface does not know.
int QL_OpArity(int code);
const char* QL_OpName(int code);

class QL_ProcedureType;
class QL_ProcedureEquationType;
class QL_Connection;
class QL_EquationType;
class QL_ModelType;

// One recorded incidence call of SetUpEquations.
struct QL_IncidenceEvent {
  enum Kind : unsigned char { Group, NonZero, IterNonZero, Conditional, ProcCount, ConnCount };
  explicit QL_IncidenceEvent(Kind k, int v = 0) : kind(k), value(v) {}
  Kind kind;
  int value = 0;                  // group, or the equation count a call added
  QL_VarParam* var = nullptr;     // NonZero
  std::string text;               // IterNonZero: the iterator's element
  int64_t nonzeros = 0;           // ProcCount
};

// One recorded call of JacPattern on the expression interface.
struct QL_ExprEvent {
  enum Kind : unsigned char {
    Equation,      // text (name), eq (index), group; code 1 when a connection made it
    ProcEquation,  // eq, group, proc equation
    Op,            // code
    Real,          // r
    Int,           // i
    Text,          // text
    Var,           // var
    IntIter,       // i, text
    StrIter,       // text
    Conditional,
    CondExpress,   // first, text (name), code (position)
    EndCond,       // eq
    ProcExpr,      // proc, code (ordinal from 0), text (name)
    ProcCall,      // proc (may be null), group
  };
  explicit QL_ExprEvent(Kind k) : kind(k) {}
  Kind kind;
  int eq = 0;
  int code = 0;
  int group = 0;
  double r = 0.0;
  int64_t i = 0;
  std::string text;
  // An equation's name as it was handed over: a host keeps the pointer, not a
  // copy, so the text must live as long as the model.
  const char* kept = nullptr;
  QL_VarParam* var = nullptr;
  QL_ProcedureType* proc = nullptr;
  QL_ProcedureEquationType* procEq = nullptr;
};

// A join of two ports (or two variables) made by a connection statement.
struct QL_Join {
  QL_Type* connection = nullptr;
  QL_Type* from = nullptr;
  QL_Type* to = nullptr;
  unsigned b = 0, a = 0;
  int k = 0;
};

// The expression interface of a model, structure or port.
class QL_ModelExtensions {
 public:
  virtual ~QL_ModelExtensions() = default;
  virtual int Compatibility() { return 6; }
  virtual void ResetExpressions() = 0;
  virtual void AddOp(EOp code, int eq) = 0;
  virtual void AddTerm(QL_StrSetValue& v, int eq) = 0;
  virtual void AddTerm(QL_IntSetValue& v, int eq) = 0;
  virtual void AddTerm(QL_SetValue& v, int eq) = 0;
  virtual void AddTerm(QL_SpecType v, int eq) = 0;
  virtual void AddTerm(const char* text, int eq) = 0;
  virtual void AddTerm(double v, int eq) = 0;
  virtual void AddTerm(int v, int eq) = 0;
  virtual void AddTerm(QL_VarParam& v, long long*& l1, long long*& l2, int eq) = 0;
  virtual void AddTerm(QL_IntegerSetIter& it, long long*& l1, long long*& l2, int eq) = 0;
  virtual void AddTerm(QL_StringSetIter& it, long long*& l1, long long*& l2, int eq) = 0;
  virtual void AddCondExpress(int first, const char* name, int position) = 0;
  virtual void EndCondExpress(int eq) = 0;
  virtual void AddProcExpression(QL_ProcedureType* proc, int ord0, int eq, const char* name) = 0;
};

class QL_Container : public QL_Type {
 public:
  QL_Container() : QL_Type(RQValue::Empty) {}
  // Fills a generated index set. Both passes apply the value at once, so the
  // arrays built on the set have their elements before the ordinary statements run.
  void InitialiseInternalIndexSet(QL_Set& set, const QL_Value* value, int pass);
  // The registered property of that name, or null.
  QL_Type* FindProperty(const char* name) const;
};

class QL_ModelType : public QL_Container, public QL_ModelExtensions {
 public:
  QL_ModelType() = default;
  ~QL_ModelType() override;
  QL_TypeKind TypeKind() const override { return QL_TypeKind::Model; }

  // The generated operations.
  virtual void SetDims();
  virtual int32_t ExecuteAssignments(int a, int b);
  virtual int SetUpEquations();
  virtual int JacPattern(long long*& l1, long long*& l2, QL_EquationType** equations);
  virtual int Residuals(double*, int, int) { return 0; }
  virtual int Jacobian(double*, int, int) { return 0; }
  virtual const char16_t* Script(const char16_t*, int) { return nullptr; }

  // Incidence protocol.
  static int m_stLastGroup;
  void SetGroupLimits(int group);
  void AddNonZero(QL_VarParam& v);
  void AddNonZero(QL_SetIter& it);
  void AddConditional();
  int SetLocalEqnCount(int n);
  int32_t m_nNonZeros = 0;  // written directly by generated code for procedure calls

  // Opens equation idx (then advances idx).
  void AddEquation(const char* name, int& idx, int group);
  void AddEquation(QL_ProcedureEquationType* eq, int& idx, int group);

  // Connections: the join made by a connection statement; the count of its
  // equations; and the connection object that adds them.
  void Connection(unsigned b, unsigned a, int k, QL_Container& conn, QL_Container& from, QL_Container& to);
  void Connection(unsigned b, unsigned a, int k, QL_Container& conn, QL_Variable& from, QL_Variable& to);
  void Connection(QL_Container& conn, QL_Container& from, QL_Container& to, int group, int& count);
  void Connection(QL_Container& conn, QL_Variable& from, QL_Variable& to, int group, int& count);
  QL_Connection* Connection(QL_Container& conn, QL_Container& from, QL_Container& to, int group);
  QL_Connection* Connection(QL_Container& conn, QL_Variable& from, QL_Variable& to, int group);

  // Expression interface.
  void ResetExpressions() override;
  void AddOp(EOp code, int eq) override;
  void AddTerm(QL_StrSetValue& v, int eq) override;
  void AddTerm(QL_IntSetValue& v, int eq) override;
  void AddTerm(QL_SetValue& v, int eq) override;
  void AddTerm(QL_SpecType v, int eq) override;
  void AddTerm(const char* text, int eq) override;
  void AddTerm(double v, int eq) override;
  void AddTerm(int v, int eq) override;
  void AddTerm(QL_VarParam& v, long long*& l1, long long*& l2, int eq) override;
  void AddTerm(QL_IntegerSetIter& it, long long*& l1, long long*& l2, int eq) override;
  void AddTerm(QL_StringSetIter& it, long long*& l1, long long*& l2, int eq) override;
  void AddCondExpress(int first, const char* name, int position) override;
  void EndCondExpress(int eq) override;
  void AddProcExpression(QL_ProcedureType* proc, int ord0, int eq, const char* name) override;
  void AddProcCall(QL_ProcedureType* proc, int group);
  // Records the equations and non-zeros a procedure call declared in SetUpEquations.
  void CountProcedure(int equations, int64_t nonzeros);

  // What was recorded, for the host and the tests.
  const std::vector<QL_IncidenceEvent>& IncidenceEvents() const { return incidence_; }
  const std::vector<QL_ExprEvent>& ExprEvents() const { return expr_; }
  const std::vector<QL_Join>& Joins() const { return joins_; }
  int LocalEqnCount() const { return localCount_; }

  // Negative status injected into the generic SetUpEquations (tests).
  int injectedSetUpStatus = 0;
  // Negative status injected into the generic JacPattern (tests).
  int injectedJacPatternStatus = 0;
  // The generic ExecuteAssignments records the (a, b) it received and returns
  // the injected status (tests).
  int32_t injectedAssignmentStatus = 0;
  int receivedAssignmentA = -1;
  int receivedAssignmentB = -1;

 protected:
  void ClearIncidence();
  void LeafEntry(QL_VarParam* v, long long*& l1, long long*& l2, int eq);
  int CountConnectionEquations(QL_Type& from, QL_Type& to) const;
  void RecordJoin(unsigned b, unsigned a, int k, QL_Type& conn, QL_Type& from, QL_Type& to);

 private:
  std::vector<QL_IncidenceEvent> incidence_;
  std::vector<QL_ExprEvent> expr_;
  std::vector<QL_Join> joins_;
  std::vector<QL_PtrVectorObject*> held_;  // procedure equations, calls and connections
  int localCount_ = 0;
  bool buildingExpressions_ = false;
  bool inCondition_ = false;
  friend class QL_Connection;
};

class QL_ModelTypeEx : public QL_ModelType {};
class QL_ModelTypeEx2 : public QL_ModelTypeEx {};

class QL_StructureType : public QL_ModelType {
 public:
  QL_TypeKind TypeKind() const override { return QL_TypeKind::Structure; }
  // The name under which the structure was reached through a global-structure reference.
  const char* v() const;
  // Retargets the reference through which this structure was last reached.
  QL_AssignStatus Assign(const QL_Value* value) override;
  void SetDereferencer(QL_VarParamProp* ref) { dereferencer_ = ref; }

 private:
  QL_VarParamProp* dereferencer_ = nullptr;
  std::string name_;
  friend class QL_GlobalStructureRefBase;
};
class QL_StructureTypeEx : public QL_StructureType {};

class QL_PortType : public QL_ModelType {
 public:
  QL_TypeKind TypeKind() const override { return QL_TypeKind::Port; }
  // The registered direction, unless the framework set another.
  QL_Direction Direction() const { return dirSet_ ? dir_ : QL_Containable::Direction(); }
  virtual void SetDirection(QL_Direction d) {
    dir_ = d;
    dirSet_ = true;
  }
  bool IsToBeExported() const { return exported_; }
  QL_HostPortType HostPortType() const { return hostPortType_; }
  using QL_Type::HostPortType;
  virtual void DumpStructure();
  // The port's equations with a connected stream are the framework's.
  bool connected = false;

 private:
  QL_Direction dir_ = QL_DirNone;
  bool dirSet_ = false;
};
class QL_PortTypeEx : public QL_PortType {};

// The equations of one connection statement: one per variable that both ends
// carry (arrays element by element), each the 'to' value minus the 'from' value.
class QL_Connection : public QL_PtrVectorObject {
 public:
  QL_Connection(QL_Type& from, QL_Type& to, int group) : from_(from), to_(to), group_(group) {}
  void AddEquations(QL_ModelType* model, long long*& l1, long long*& l2, int& idx, const char* name);

 private:
  QL_Type& from_;
  QL_Type& to_;
  int group_;
};

// Every pair of variables that a connection between the two ends equates, 'to' first.
void QL_ConnectedPairs(QL_Type& from, QL_Type& to, std::vector<std::pair<QL_VarParam*, QL_VarParam*>>& out);
