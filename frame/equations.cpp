#include "equations.h"

#include <algorithm>
#include <exception>

QL_StrKeys::QL_StrKeys(const RQValue& set) {
  if (set.kind() == RQValue::IntSet)
    for (int v : set.Ints()) keys_.push_back(std::to_string(v));
  else
    keys_ = set.Strings();
}

QL_IntKeys::QL_IntKeys(const RQValue& set) {
  if (set.kind() == RQValue::StrSet)
    for (const auto& s : set.Strings()) keys_.push_back(std::atoi(s.c_str()));
  else
    keys_ = set.Ints();
}

// Run-time IF chain ----------------------------------------------------------------

QL_IfChain::QL_IfChain(EquationBuilder& b, const char* name, Ex cond, std::function<void()> then, int position)
    : b_(&b) {
  branches_.push_back({name, cond, std::move(then), position});
}

// Throwing from here is safe only while no other exception is in flight: a
// branch body that failed has already reported its own error.
QL_IfChain::~QL_IfChain() noexcept(false) {
  if (b_ && !closed_ && std::uncaught_exceptions() == 0)
    QL_Fail(b_->Where("run-time IF", branches_.front().name) + " was left without Else or End");
}

QL_IfChain& QL_IfChain::ElseIf(const char* name, Ex cond, std::function<void()> then) {
  int position = branches_.back().position + 1;
  branches_.push_back({name, cond, std::move(then), position});
  return *this;
}

void QL_IfChain::Else(std::function<void()> otherwise) {
  closed_ = true;
  b_->RunIf(branches_, &otherwise);
}

void QL_IfChain::End() {
  closed_ = true;
  b_->RunIf(branches_, nullptr);
}

std::string QL_Location(const QL_ModelType& m) {
  // The root has no path: it is named by its kind and type ("Model TANK").
  std::string path = m.Path();
  if (path.empty()) {
    const char* identity = m.QL_DefaultDESCRIPTION();
    path = identity ? identity : "";
    path = path.substr(0, path.find('\t'));
  }
  return path;
}

std::string EquationBuilder::Where(const char* what, const char* name) const {
  return QL_Location(model_) + ": " + what + " " + (name ? name : "(unnamed)");
}

// Build-time choice -----------------------------------------------------------------

void EquationBuilder::Switch(QL_STRINGPARAMETER& p, std::initializer_list<Case> cases) {
  const char* value = Text(p);
  for (const Case& c : cases) {
    if (RQValue::CompareCI(value, c.literal) == 0) {
      c.body();
      return;
    }
  }
  std::string valid;
  for (const Case& c : cases) valid += std::string(valid.empty() ? "" : ", ") + "\"" + c.literal + "\"";
  QL_Fail(QL_Location(model_) + ": " + p.Name() + " \"" + (value ? value : "") + "\" matches none of " + valid);
}

// Incidence ------------------------------------------------------------------------

void QL_IncidenceBuilder::Emit(const char*, int group, Ex residual) {
  model_.SetGroupLimits(group);
  ++count_;
  Leaves(residual.node());
}

void QL_IncidenceBuilder::Leaves(const QL_ExNode* n) {
  switch (n->kind) {
    case QL_ExNode::Op:
    case QL_ExNode::List:
      for (int k = 0; k < n->nargs; ++k) Leaves(n->args[k]);
      break;
    case QL_ExNode::Var: model_.AddNonZero(*n->var); break;
    case QL_ExNode::IntIter: {
      QL_IntegerSetIter it(QL_IntSetValue(n->i, n->i));
      it.Next();
      model_.AddNonZero(it);
      break;
    }
    case QL_ExNode::StrIter: {
      QL_StrSetValue one(nullptr);
      one += n->text;
      QL_StringSetIter it(one);
      it.Next();
      model_.AddNonZero(it);
      break;
    }
    default: break;
  }
}

// The running count is set back before each branch; each branch is closed with
// AddConditional. An ELSEIF is an IF nested in the ELSE branch. After the
// chain the count stands past its longest branch, with or without an ELSE.
void QL_IncidenceBuilder::RunIfFrom(const std::vector<QL_IfChain::Branch>& branches, size_t k,
                                    const std::function<void()>* otherwise) {
  int before = count_;
  branches[k].body();
  model_.AddConditional();
  int longest = count_;
  count_ = before;
  if (k + 1 < branches.size())
    RunIfFrom(branches, k + 1, otherwise);
  else if (otherwise)
    (*otherwise)();
  count_ = std::max(count_, longest);
  model_.AddConditional();
}

void QL_IncidenceBuilder::RunIf(const std::vector<QL_IfChain::Branch>& branches,
                                const std::function<void()>* otherwise) {
  RunIfFrom(branches, 0, otherwise);
}

void QL_IncidenceBuilder::Connect(const char*, int offset, QL_Container& conn, QL_Container& from,
                                  QL_Container& to) {
  model_.Connection(conn, from, to, groupBase_ + offset, count_);
}

void QL_IncidenceBuilder::Connect(const char*, int offset, QL_Container& conn, QL_Variable& from, QL_Variable& to) {
  model_.Connection(conn, from, to, groupBase_ + offset, count_);
}

// A procedure call: one argument pass, then the call's equations and
// non-zeros, which go to this instance's non-zero counter.
void QL_IncidenceBuilder::CountCall(QL_DynamicProcExtensions& p, int group,
                                    const std::function<void(QL_ProcArgs&)>& args) {
  QL_ProcArgs a(*this, p);
  args(a);
  model_.m_nNonZeros += static_cast<int32_t>(p.CountProcEquations(&target_, group, count_));
}

// Trees ---------------------------------------------------------------------------------

void QL_TreeBuilder::Emit(const char* name, int group, Ex residual) {
  model_.AddEquation(name, index_, group);
  Walk(residual.node(), index_ - 1);
}

void QL_TreeBuilder::Walk(const QL_ExNode* n, int eq) {
  switch (n->kind) {
    case QL_ExNode::Op:
      model_.AddOp(n->op, eq);
      for (int k = 0; k < n->nargs; ++k) Walk(n->args[k], eq);
      break;
    case QL_ExNode::List:
      model_.AddOp(n->op, eq);
      for (int k = 0; k < n->nargs; ++k) Walk(n->args[k], eq);
      model_.AddOp(eEnd, eq);
      break;
    case QL_ExNode::Var: model_.AddTerm(*n->var, l1_, l2_, eq); break;
    case QL_ExNode::Real: model_.AddTerm(n->r, eq); break;
    case QL_ExNode::Int: model_.AddTerm(n->i, eq); break;
    case QL_ExNode::Text: model_.AddTerm(n->text, eq); break;
    case QL_ExNode::IntIter: {
      QL_IntegerSetIter it(QL_IntSetValue(n->i, n->i));
      it.Next();
      model_.AddTerm(it, l1_, l2_, eq);
      break;
    }
    case QL_ExNode::StrIter: {
      QL_StrSetValue one(nullptr);
      one += n->text;
      QL_StringSetIter it(one);
      it.Next();
      model_.AddTerm(it, l1_, l2_, eq);
      break;
    }
  }
}

// Each THEN branch: its equations, AddConditional, then its condition between
// AddCondExpress (with the index from before the IF) and EndCondExpress. The
// index is set back to the first before every later branch, and after the
// chain stands past its longest branch.
void QL_TreeBuilder::RunIfFrom(const std::vector<QL_IfChain::Branch>& branches, size_t k,
                               const std::function<void()>* otherwise) {
  int first = index_;
  const auto& br = branches[k];
  br.body();
  model_.AddConditional();
  model_.AddCondExpress(first, br.name, br.position);
  Walk(br.cond.node(), index_ - 1);
  model_.EndCondExpress(index_ - 1);
  int longest = index_;
  index_ = first;
  if (k + 1 < branches.size())
    RunIfFrom(branches, k + 1, otherwise);
  else if (otherwise)
    (*otherwise)();
  index_ = std::max(index_, longest);
  model_.AddConditional();
}

void QL_TreeBuilder::RunIf(const std::vector<QL_IfChain::Branch>& branches, const std::function<void()>* otherwise) {
  RunIfFrom(branches, 0, otherwise);
}

void QL_TreeBuilder::Connect(const char* name, int offset, QL_Container& conn, QL_Container& from,
                             QL_Container& to) {
  model_.Connection(conn, from, to, groupBase_ + offset)->AddEquations(&model_, l1_, l2_, index_, name);
}

void QL_TreeBuilder::Connect(const char* name, int offset, QL_Container& conn, QL_Variable& from, QL_Variable& to) {
  model_.Connection(conn, from, to, groupBase_ + offset)->AddEquations(&model_, l1_, l2_, index_, name);
}

// A procedure call: a sizing pass and a filling pass, each closed by
// FinishProcSizing, then one equation per output element.
void QL_TreeBuilder::BuildCall(QL_DynamicProcExtensions& p, const char* name, int group, int callSiteId, int torn,
                               const std::function<void(QL_ProcArgs&)>& args) {
  for (int pass = 0; pass < 2; ++pass) {
    QL_ProcArgs a(*this, p);
    args(a);
    p.FinishProcSizing();
  }
  p.AddProcEquations(group, callSiteId, l1_, l2_, index_, &model_, name, torn);
}
