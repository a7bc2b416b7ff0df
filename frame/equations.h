// One description of a type's equations drives both SetUpEquations and
// JacPattern. A type writes its equation section once, as a function over an
// EquationBuilder; SetUpEquations runs it with the incidence builder (groups and
// one incidence call per leaf) and JacPattern with the tree builder (equations
// and their trees node by node). Both take the same decisions in the same order.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "expr.h"

// The members of a set value in iteration order, as texts or as integers.
class QL_StrKeys {
 public:
  explicit QL_StrKeys(const RQValue& set);
  class iterator {
   public:
    iterator(const std::vector<std::string>* v, size_t n) : v_(v), n_(n) {}
    const char* operator*() const { return (*v_)[n_].c_str(); }
    iterator& operator++() {
      ++n_;
      return *this;
    }
    bool operator!=(const iterator& o) const { return n_ != o.n_; }

   private:
    const std::vector<std::string>* v_;
    size_t n_;
  };
  iterator begin() const { return iterator(&keys_, 0); }
  iterator end() const { return iterator(&keys_, keys_.size()); }
  size_t size() const { return keys_.size(); }

 private:
  std::vector<std::string> keys_;
};

class QL_IntKeys {
 public:
  explicit QL_IntKeys(const RQValue& set);
  std::vector<int>::const_iterator begin() const { return keys_.begin(); }
  std::vector<int>::const_iterator end() const { return keys_.end(); }
  size_t size() const { return keys_.size(); }

 private:
  std::vector<int> keys_;
};

// Where a model's messages start: its path, or at the root, which has no
// path, its kind and type ("Model POTZW").
std::string QL_Location(const QL_ModelType& m);

class EquationBuilder;

// The arguments of one procedure call, given in argument order: inputs, then
// outputs. A scalar variable or parameter is Var; constants are Real, Int and
// Str (or the current element of a set iterator); an array argument runs over a
// set, one element per member in the set's order.
class QL_ProcArgs {
 public:
  QL_ProcArgs(EquationBuilder& b, QL_DynamicProcExtensions& p) : b_(b), p_(p) {}
  QL_ProcArgs& Var(QL_VarParam& v) {
    p_.AddVarArgument(v);
    return *this;
  }
  QL_ProcArgs& Real(double v) {
    p_.AddRealConstArgument(v);
    return *this;
  }
  QL_ProcArgs& Int(int v) {
    p_.AddIntConstArgument(v);
    return *this;
  }
  QL_ProcArgs& Str(const char* v) {
    p_.AddStrConstArgument(v);
    return *this;
  }
  QL_ProcArgs& IntIter(QL_SetIter& it) {
    p_.AddIntIterArgument(it);
    return *this;
  }
  QL_ProcArgs& StrIter(QL_SetIter& it) {
    p_.AddStrIterArgument(it);
    return *this;
  }
  // element(member) gives the variable or parameter of that member; the member
  // is a text or an integer, as element takes it.
  template <class F>
  QL_ProcArgs& Array(QL_Set& set, F element);
  template <class F>
  QL_ProcArgs& Array(const RQValue& set, F element);

 private:
  EquationBuilder& b_;
  QL_DynamicProcExtensions& p_;
};

// A run-time IF: THEN branches with their conditions, and the ELSE branch.
// Close it with Else or End.
class QL_IfChain {
 public:
  QL_IfChain(EquationBuilder& b, const char* name, Ex cond, std::function<void()> then, int position);
  QL_IfChain(QL_IfChain&& o) noexcept : b_(o.b_), branches_(std::move(o.branches_)), closed_(o.closed_) { o.b_ = nullptr; }
  QL_IfChain& operator=(QL_IfChain&&) = delete;
  ~QL_IfChain() noexcept(false);
  QL_IfChain& ElseIf(const char* name, Ex cond, std::function<void()> then);
  void Else(std::function<void()> otherwise);
  void End();

  struct Branch {
    const char* name;
    Ex cond;
    std::function<void()> body;
    int position;
  };

 private:
  EquationBuilder* b_;
  std::vector<Branch> branches_;
  bool closed_ = false;
};

class EquationBuilder {
 public:
  EquationBuilder(QL_ModelType& model, int groupBase) : model_(model), groupBase_(groupBase) {}
  virtual ~EquationBuilder() = default;
  EquationBuilder(const EquationBuilder&) = delete;
  EquationBuilder& operator=(const EquationBuilder&) = delete;

  // True while declaring incidence (values read through v), false while
  // building trees (values read through fv).
  virtual bool Incidence() const = 0;

  // Build-time values that decide which equations exist.
  const char* Text(QL_STRINGPARAMETER& p) { return Incidence() ? p.v() : p.fv(); }
  bool Is(QL_STRINGPARAMETER& p, const char* literal) { return RQValue::CompareCI(Text(p), literal) == 0; }
  int Int(QL_INTEGERPARAMETER& p) { return Incidence() ? p.v() : p.fv(); }
  bool Flag(QL_LOGICALPARAMETER& p) { return Incidence() ? p.v() : p.fv(); }
  double Real(QL_REALPARAMETER& p) { return Incidence() ? p.v() : p.fv(); }
  const QL_SetValue& SetOf(QL_Set& s) { return Incidence() ? s.v() : s.fv(); }
  QL_SpecType Spec(QL_Variable& v) { return Incidence() ? v.SPEC().v() : v.SPEC().fv(); }
  bool IsConnected(QL_REALVARIABLE& v) { return Incidence() ? v.ISCONNECTED().v() : v.ISCONNECTED().fv(); }
  // True when a connection statement joined the variable as its source.
  bool IsConnectedAsOutput(QL_REALVARIABLE& v) {
    return Incidence() ? v.ISCONNECTEDASOUTPUT().v() : v.ISCONNECTEDASOUTPUT().fv();
  }
  QL_StrKeys Strings(QL_Set& s) { return QL_StrKeys(SetOf(s)); }
  // The members of first that second holds too, in first's order.
  RQValue Common(QL_Set& first, QL_Set& second) {
    RQValue common = SetOf(first);
    common *= SetOf(second);
    return common;
  }
  QL_IntKeys Ints(QL_Set& s) { return QL_IntKeys(SetOf(s)); }

  // A build-time choice on a string parameter: the first case whose literal
  // matches the parameter's value (without case) runs. A value that matches no
  // case fails the build, naming the parameter and the value, so a model never
  // silently leaves out the equations the choice should give.
  struct Case {
    const char* literal;
    std::function<void()> body;
  };
  void Switch(QL_STRINGPARAMETER& p, std::initializer_list<Case> cases);

  // Equations. The group is the group base plus the offset.
  void Eq(const char* name, int offset, Ex lhs, Ex rhs) { Emit(name, groupBase_ + offset, Ex::Op(eMinus, lhs, rhs)); }
  void Zero(const char* name, int offset, Ex x) { Emit(name, groupBase_ + offset, Ex::Op(eIdentity, x)); }
  void Res(const char* name, int offset, Ex residual) { Emit(name, groupBase_ + offset, residual); }

  // List operators over a set: one operand per member, in the set's order.
  // The term takes the member as a text or as an integer.
  template <class S, class F>
  Ex Sigma(S& set, F term) { return ListOver(eSigma, set, term); }
  template <class S, class F>
  Ex Product(S& set, F term) { return ListOver(eProduct, set, term); }
  template <class S, class F>
  Ex MaxList(S& set, F term) { return ListOver(eMaxList, set, term); }
  template <class S, class F>
  Ex MinList(S& set, F term) { return ListOver(eMinList, set, term); }

  // A run-time IF; all its branches share one equation index.
  QL_IfChain If(const char* name, Ex cond, std::function<void()> then, int position = 1) {
    return QL_IfChain(*this, name, cond, std::move(then), position);
  }

  // A connection statement: the framework adds one equation per common variable.
  virtual void Connect(const char* name, int offset, QL_Container& conn, QL_Container& from, QL_Container& to) = 0;
  virtual void Connect(const char* name, int offset, QL_Container& conn, QL_Variable& from, QL_Variable& to) = 0;

  // A procedure call of class P: SetUpEquations counts it on a local object,
  // JacPattern builds an allocated one (two argument passes), registers one
  // equation per output element under the name and releases its reference.
  // list is the component list of classes that take one.
  template <class P, class... List>
  void Procedure(const char* name, int offset, int callSiteId, int torn, int mode,
                 const std::function<void(QL_ProcArgs&)>& args, List*... list) {
    const int group = groupBase_ + offset;
    if (Incidence()) {
      P counting(true, mode, list...);
      counting.SetCallSite(Where("call", name));
      CountCall(counting, group, args);
      return;
    }
    P* p = ql_new<P>(false, mode, list...);
    if (!p) QL_Fail(Where("call", name) + ": no storage for the procedure object");
    p->SetCallSite(Where("call", name));
    BuildCall(*p, name, group, callSiteId, torn, args);
    p->Release();
  }

  QL_ModelType& model() { return model_; }
  int GroupBase() const { return groupBase_; }
  // How messages place a statement: "MODEL.PATH: call NAME".
  std::string Where(const char* what, const char* name) const;

 protected:
  virtual void CountCall(QL_DynamicProcExtensions& p, int group, const std::function<void(QL_ProcArgs&)>& args) = 0;
  virtual void BuildCall(QL_DynamicProcExtensions& p, const char* name, int group, int callSiteId, int torn,
                         const std::function<void(QL_ProcArgs&)>& args) = 0;
  virtual void Emit(const char* name, int group, Ex residual) = 0;
  virtual void RunIf(const std::vector<QL_IfChain::Branch>& branches, const std::function<void()>* otherwise) = 0;
  friend class QL_IfChain;

  QL_ModelType& model_;
  int groupBase_;
  QL_ExArena arena_;

 private:
  const RQValue& ValuesOf(QL_Set& s) { return SetOf(s); }
  const RQValue& ValuesOf(const RQValue& v) { return v; }
  friend class QL_ProcArgs;

  template <class S, class F>
  Ex ListOver(EOp code, S& set, F& term) {
    std::vector<Ex> operands;
    const RQValue& values = ValuesOf(set);
    if constexpr (std::is_invocable_v<F&, const char*>) {
      for (const char* k : QL_StrKeys(values)) operands.push_back(term(k));
    } else {
      for (int k : QL_IntKeys(values)) operands.push_back(term(k));
    }
    return Ex::List(code, operands);
  }
};

template <class F>
QL_ProcArgs& QL_ProcArgs::Array(QL_Set& set, F element) {
  return Array(b_.ValuesOf(set), element);
}

template <class F>
QL_ProcArgs& QL_ProcArgs::Array(const RQValue& set, F element) {
  p_.BeginVarArgument();
  p_.AddArgumentDimension(set.SetSize());
  if constexpr (std::is_invocable_v<F&, const char*>) {
    for (const char* k : QL_StrKeys(set)) p_.AppendArgumentVar(element(k));
  } else {
    for (int k : QL_IntKeys(set)) p_.AppendArgumentVar(element(k));
  }
  return *this;
}

// SetUpEquations: groups, equation count and one incidence call per leaf.
class QL_IncidenceBuilder : public EquationBuilder {
 public:
  QL_IncidenceBuilder(QL_ModelType& model, QL_ModelType& procedureTarget, int groupBase, int count)
      : EquationBuilder(model, groupBase), target_(procedureTarget), count_(count) {}
  bool Incidence() const override { return true; }
  int count() const { return count_; }
  QL_ModelType& procedureTarget() { return target_; }
  int& runningCount() { return count_; }

  void Connect(const char* name, int offset, QL_Container& conn, QL_Container& from, QL_Container& to) override;
  void Connect(const char* name, int offset, QL_Container& conn, QL_Variable& from, QL_Variable& to) override;

 protected:
  void Emit(const char* name, int group, Ex residual) override;
  void RunIf(const std::vector<QL_IfChain::Branch>& branches, const std::function<void()>* otherwise) override;
  void CountCall(QL_DynamicProcExtensions& p, int group, const std::function<void(QL_ProcArgs&)>& args) override;
  void BuildCall(QL_DynamicProcExtensions&, const char*, int, int, int,
                 const std::function<void(QL_ProcArgs&)>&) override {}

 private:
  void Leaves(const QL_ExNode* n);
  void RunIfFrom(const std::vector<QL_IfChain::Branch>& branches, size_t k, const std::function<void()>* otherwise);
  QL_ModelType& target_;
  int count_;
};

// JacPattern: each equation opened with AddEquation and its tree passed node by node.
class QL_TreeBuilder : public EquationBuilder {
 public:
  QL_TreeBuilder(QL_ModelType& model, long long*& l1, long long*& l2, int groupBase, int index)
      : EquationBuilder(model, groupBase), l1_(l1), l2_(l2), index_(index) {}
  bool Incidence() const override { return false; }
  int index() const { return index_; }
  int& runningIndex() { return index_; }
  long long*& list1() { return l1_; }
  long long*& list2() { return l2_; }

  void Connect(const char* name, int offset, QL_Container& conn, QL_Container& from, QL_Container& to) override;
  void Connect(const char* name, int offset, QL_Container& conn, QL_Variable& from, QL_Variable& to) override;

 protected:
  void Emit(const char* name, int group, Ex residual) override;
  void RunIf(const std::vector<QL_IfChain::Branch>& branches, const std::function<void()>* otherwise) override;
  void CountCall(QL_DynamicProcExtensions&, int, const std::function<void(QL_ProcArgs&)>&) override {}
  void BuildCall(QL_DynamicProcExtensions& p, const char* name, int group, int callSiteId, int torn,
                 const std::function<void(QL_ProcArgs&)>& args) override;

 private:
  void Walk(const QL_ExNode* n, int eq);
  void RunIfFrom(const std::vector<QL_IfChain::Branch>& branches, size_t k, const std::function<void()>* otherwise);
  long long*& l1_;
  long long*& l2_;
  int index_;
};
