// The frame every generated type class stands on. A type derives from
// QL_Generated<Self, Base>, where Base is a generic class of the system library
// or another generated type, and states only its own content:
//   static const char* IdentityText();              "Model VESSELCALCS\tV12"
//   void PropertyList(QL_Registrar& r);               registration table, member order
//   void Dims();                                    SetDim calls of its own arrays
//   void GlobalAssignments(QL_Assigner& s);         statements on flowsheet globals
//   void IndexSets(QL_Assigner& s);                 generated index sets (run on both passes)
//   void Assignments(QL_Assigner& s);               ordinary statements (run once)
//   void SubmodelAssignments(QL_Assigner& s);       statements into elements of its optional
//                                                   submodels, once their index sets are final
//   void Equations(EquationBuilder& b);             the equation section
//   void StartingValues();                          start values of its own variables where
//                                                   their types' defaults would leave the
//                                                   solver nowhere to go; given once, at
//                                                   construction: settings and statements
//                                                   outrank them
// Every hook it leaves out is empty at its level. The frame supplies the
// generated overrides, walks the chain (base first, SetDims base last) and
// keeps the level's bookkeeping.
#pragma once

#include <cstdint>
#include <type_traits>

#include "../platform/system/tamberlib.h"
#include "equations.h"

// The four bookkeeping members of one class level.
struct QL_LevelBook {
  int32_t groupBase = 0;     // origin of this level's equation groups
  int64_t ownEqnCount = 0;   // equations this level declared in its last SetUpEquations
  int64_t ownExprCount = 0;  // list entries this level's last JacPattern appended
  QL_Container* parent = nullptr;
};

// Registration of a level's properties, in member order.
class QL_Registrar {
 public:
  explicit QL_Registrar(QL_Containable* owner) : owner_(owner) {}

  // An own member: variable, parameter, set, array, submodel or structure.
  QL_Registrar& operator()(QL_Type& m, const char* name, const char* desc = nullptr);
  QL_Registrar& operator()(QL_ExternalBase& m, const char* name, const char* desc = nullptr);
  QL_Registrar& operator()(QL_GlobalBase& m, const char* name, const char* desc = nullptr);
  QL_Registrar& operator()(QL_GlobalStructureRefBase& m, const char* name, const char* desc = nullptr);
  // A member tied to a sibling property (the controller's signals).
  QL_Registrar& Sibling(QL_Type& m, const char* name, const char* desc, const char* sibling);
  // The generated index set of dimension dim of an array: QL_<ARRAY>_SET<dim>.
  QL_Registrar& IndexSet(QL_Set& set, const char* arrayName, int dim);
  // Ports (single, arrays and multiports): direction 4 or 8, then the host port type.
  QL_Registrar& In(QL_Type& port, const char* name, const char* desc = nullptr,
                   QL_HostPortType host = QL_HostPortMaterial);
  QL_Registrar& Out(QL_Type& port, const char* name, const char* desc = nullptr);
  // An outlet port array that is not exported to the host.
  QL_Registrar& OutUnexported(QL_Type& port, const char* name, const char* desc = nullptr);

 private:
  QL_Containable* owner_;
};

// One level's assignment statements: every statement builds QL_Value(value, b, a, k)
// and assigns it to its target.
class QL_Assigner {
 public:
  QL_Assigner(QL_Container& owner, int a, int b) : owner_(owner), a_(a), b_(b) {}

  template <class V>
  void Set(int k, QL_VarParamProp& target, const V& value) {
    QL_Value v(value, static_cast<unsigned>(b_), static_cast<unsigned>(a_), k);
    target.Assign(&v);
  }
  void Set(int k, QL_VarParamProp& target, const RQValue& value) {
    QL_Value v(value, static_cast<unsigned>(b_), static_cast<unsigned>(a_), k);
    target.Assign(&v);
  }
  // A constant of the equation system: its SPEC fixed by statement k, then
  // its value by statement k + 1.
  void Fix(int k, QL_REALVARIABLE& target, double value) {
    Set(k, target.SPEC(), QL_SpecFixed);
    Set(k + 1, target, value);
  }
  // A generated index set, filled on the current pass.
  void IndexSet(int k, QL_Set& set, const QL_SetValue& value) {
    QL_Value v(value, static_cast<unsigned>(b_), static_cast<unsigned>(a_), k);
    owner_.InitialiseInternalIndexSet(set, &v, pass_);
  }
  // An optional member's index set: {1} when the condition holds, empty otherwise.
  void Optional(int k, QL_Set& set, bool condition) { IndexSet(k, set, QL_IntSetValue(1, condition ? 1 : 0)); }
  // Retargets the structure reached through a global-structure reference.
  void Structure(int k, QL_StructureType& s, const char* name) { Set(k, s, name); }
  // A connection statement joining two ports or two variables.
  void Connect(int k, QL_Container& conn, QL_Container& from, QL_Container& to);
  void Connect(int k, QL_Container& conn, QL_Variable& from, QL_Variable& to);

  int a() const { return a_; }
  int b() const { return b_; }
  int pass() const { return pass_; }
  void SetPass(int p) { pass_ = p; }

 private:
  QL_Container& owner_;
  int a_;
  int b_;
  int pass_ = 0;
};

// The members of a set value in iteration order, for FOR loops in assignments.
inline QL_StrKeys QL_Strings(const RQValue& set) { return QL_StrKeys(set); }
inline QL_IntKeys QL_Ints(const RQValue& set) { return QL_IntKeys(set); }

// The constructor every generated type has: its base built with the full flag
// clear, its members built in declaration order, then the parent stored and,
// when full, its properties registered. The class declares its constructor and
// destructor with QL_GENERATED_CONSTRUCTOR and its source file defines them with
// QL_GENERATED_DEFINE. The destructor defined there is the class's key function,
// so its virtual table and the member-by-member construction and destruction
// are compiled once, in that file, and not in every file that includes the header.
#define QL_GENERATED_CONSTRUCTOR(CLASS)                                 \
  explicit CLASS(bool full = true, QL_Container* parent = nullptr);     \
  ~CLASS() override;

#define QL_GENERATED_DEFINE(CLASS)                                                           \
  CLASS::CLASS(bool full, QL_Container* parent) : QL_Generated(parent) { Complete(full, parent); } \
  CLASS::~CLASS() = default;

// A member built complete: variables, parameters, string sets, ports and
// embedded models get the full flag; what has no such constructor (arrays,
// integer sets) is built as it is. Member tables declare their rows with it.
template <class T>
struct QL_FullFlagged : T {
  QL_FullFlagged() : T(true) {}
};
template <class T>
using QL_FullMember = std::conditional_t<std::is_constructible_v<T, bool>, QL_FullFlagged<T>, T>;

template <class Self, class Base>
class QL_Generated : public Base {
 public:
  // Hooks a type may leave out (see the file comment).
  static const char* IdentityText() = delete;
  void PropertyList(QL_Registrar&) {}
  void Dims() {}
  void GlobalAssignments(QL_Assigner&) {}
  void IndexSets(QL_Assigner&) {}
  void Assignments(QL_Assigner&) {}
  void SubmodelAssignments(QL_Assigner&) {}
  void Equations(EquationBuilder&) {}
  void StartingValues() {}

  const char* QL_DefaultDESCRIPTION() const override { return Self::IdentityText(); }

  bool ContainerDerivesFrom(const char* name) override {
    return RQValue::CompareCI(Self::IdentityText(), name) == 0 || Base::ContainerDerivesFrom(name);
  }

  void SetDims() override {
    self().Dims();
    Base::SetDims();
  }

  int32_t ExecuteAssignments(int a, int b) override { return ExecuteAssignmentsBody(a, b, 0); }

  int32_t ExecuteAssignmentsBody(int a, int b, int32_t) {
    int32_t result = Base::ExecuteAssignments(a - 1, b);
    QL_Assigner s(*this, a, b);
    self().GlobalAssignments(s);
    s.SetPass(0);
    self().IndexSets(s);
    self().Assignments(s);
    s.SetPass(1);
    self().IndexSets(s);
    // The elements the second pass created exist now; statements that write
    // into them run here, so none addresses an element that is missing.
    self().SubmodelAssignments(s);
    return result;
  }

  int SetUpEquations() override {
    int base = Base::SetUpEquations();
    if (base < 0) return base;
    book_.groupBase = QL_ModelType::m_stLastGroup;
    book_.ownEqnCount = 0;
    QL_IncidenceBuilder b(*this, ProcedureTarget(), book_.groupBase, base);
    self().Equations(b);
    book_.ownEqnCount = static_cast<int64_t>(b.count()) - base;
    return this->SetLocalEqnCount(b.count());
  }

  int JacPattern(long long*& l1, long long*& l2, QL_EquationType** equations) override {
    this->ResetExpressions();
    int index = Base::JacPattern(l1, l2, equations);
    if (index < 0) return index;
    long long* start = l1;
    QL_TreeBuilder b(*this, l1, l2, book_.groupBase, index);
    self().Equations(b);
    book_.ownExprCount = l1 - start;
    return b.index();
  }

  int Residuals(double*, int, int) override { return 0; }
  int Jacobian(double*, int, int) override { return 0; }

  // Registration: the base's first, then this level's members.
  void Construct() {
    Base::Construct();
    QL_Registrar r(RegistrationOwner());
    self().PropertyList(r);
  }

  Self& operator*() { return self(); }
  const QL_LevelBook& Book() const { return book_; }

 protected:
  explicit QL_Generated(QL_Container* parent) : Base(false, parent) {}
  // Called at the end of Self's constructor, once every member is built.
  void Complete(bool full, QL_Container* parent) {
    book_.parent = parent;
    self().StartingValues();
    if (full) Construct();
  }
  QL_Containable* RegistrationOwner() {
    return book_.parent ? static_cast<QL_Containable*>(book_.parent) : static_cast<QL_Containable*>(this);
  }

 private:
  Self& self() { return static_cast<Self&>(*this); }
  // Procedure equations of a submodel go to its enclosing model's expression
  // support when it has one; a top-level instance takes them itself.
  QL_ModelType& ProcedureTarget() {
    if (book_.parent) {
      if (auto* m = dynamic_cast<QL_ModelTypeEx*>(book_.parent)) return *m;
      if (auto* s = dynamic_cast<QL_StructureTypeEx*>(book_.parent)) return *s;
    }
    return *this;
  }

  QL_LevelBook book_;
};
