#include "ql_container.h"

#include "ql_matrix.h"
#include "ql_procedure.h"
#include "ql_session.h"

int QL_OpArity(int code) {
  switch (code) {
    case eEnd:
    case eTime: return 0;
    case eIdentity:
    case eNegate:
    case eInteger:
    case eSin:
    case eCos:
    case eArcSin:
    case eArcCos:
    case eSqrt:
    case eExp:
    case eLn:
    case eAbs:
    case eSqr: return 1;
    case eAnd:
    case eOr:
    case eEqual:
    case eGreater:
    case eLess:
    case eGreaterEqual:
    case eLessEqual:
    case ePlus:
    case eMinus:
    case eTimes:
    case eDivide:
    case ePower:
    case eMax:
    case eMin: return 2;
    case eSigma:
    case eProduct:
    case eMaxList:
    case eMinList: return -1;
    default: return -2;
  }
}

const char* QL_OpName(int code) {
  switch (code) {
    case eEnd: return "end";
    case eIdentity: return "id";
    case eAnd: return "and";
    case eOr: return "or";
    case eEqual: return "==";
    case eGreater: return ">";
    case eLess: return "<";
    case eGreaterEqual: return ">=";
    case eLessEqual: return "<=";
    case eNegate: return "neg";
    case eInteger: return "int";
    case ePlus: return "+";
    case eMinus: return "-";
    case eTimes: return "*";
    case eDivide: return "/";
    case ePower: return "^";
    case eSin: return "sin";
    case eCos: return "cos";
    case eArcSin: return "asin";
    case eArcCos: return "acos";
    case eSqrt: return "sqrt";
    case eExp: return "exp";
    case eLn: return "ln";
    case eAbs: return "abs";
    case eSqr: return "sqr";
    case eSigma: return "sum";
    case eProduct: return "prod";
    case eMaxList: return "maxlist";
    case eMinList: return "minlist";
    case eTime: return "time";
    case eMax: return "max";
    case eMin: return "min";
    default: return "?";
  }
}

// Containers ------------------------------------------------------------------

void QL_Container::InitialiseInternalIndexSet(QL_Set& set, const QL_Value* value, int pass) {
  auto& s = QL_Session::Get();
  if (s.logging())
    s.Log("indexset " + set.Path() + " = " + value->value().ToString() + " (b=" + std::to_string(value->b()) +
          " a=" + std::to_string(value->a()) + " k=" + std::to_string(value->k()) + ") pass " + std::to_string(pass));
  set.AssignStamped(value, false);
}

QL_Type* QL_Container::FindProperty(const char* name) const {
  const QL_PropertyEntry* e = FindEntry(name);
  return e ? dynamic_cast<QL_Type*>(e->member) : nullptr;
}

// Models: incidence ---------------------------------------------------------------

int QL_ModelType::m_stLastGroup = 0;

QL_ModelType::~QL_ModelType() {
  for (auto* o : held_) o->Release();
}

void QL_ModelType::ClearIncidence() {
  buildingExpressions_ = false;
  incidence_.clear();
  m_nNonZeros = 0;
  localCount_ = 0;
}

// The generic SetDims binds nothing; with logging on it leaves a line, so a
// test can see where in a derived type's SetDims the base ran.
void QL_ModelType::SetDims() {
  auto& s = QL_Session::Get();
  if (s.logging()) s.Log("basedims " + Path());
}

int32_t QL_ModelType::ExecuteAssignments(int a, int b) {
  receivedAssignmentA = a;
  receivedAssignmentB = b;
  return injectedAssignmentStatus;
}

int QL_ModelType::SetUpEquations() {
  if (injectedSetUpStatus < 0) return injectedSetUpStatus;
  ClearIncidence();
  return 0;
}

int QL_ModelType::JacPattern(long long*&, long long*&, QL_EquationType**) {
  return injectedJacPatternStatus < 0 ? injectedJacPatternStatus : 0;
}

void QL_ModelType::SetGroupLimits(int group) { incidence_.emplace_back(QL_IncidenceEvent::Group, group); }

void QL_ModelType::AddNonZero(QL_VarParam& v) {
  QL_IncidenceEvent e(QL_IncidenceEvent::NonZero);
  e.var = &v;
  incidence_.push_back(std::move(e));
  ++m_nNonZeros;
}

void QL_ModelType::AddNonZero(QL_SetIter& it) {
  QL_IncidenceEvent e(QL_IncidenceEvent::IterNonZero);
  e.text = it.Describe();
  incidence_.push_back(std::move(e));
  ++m_nNonZeros;
}

void QL_ModelType::AddConditional() {
  // The same call closes a branch in SetUpEquations and in JacPattern.
  if (buildingExpressions_)
    expr_.emplace_back(QL_ExprEvent::Conditional);
  else
    incidence_.emplace_back(QL_IncidenceEvent::Conditional);
}

int QL_ModelType::SetLocalEqnCount(int n) {
  localCount_ = n;
  return n;
}

// Models: expressions ---------------------------------------------------------------

void QL_ModelType::AddEquation(const char* name, int& idx, int group) {
  QL_ExprEvent e(QL_ExprEvent::Equation);
  e.text = name ? name : "";
  e.kept = name;
  e.eq = idx;
  e.group = group;
  expr_.push_back(std::move(e));
  ++idx;
}

void QL_ModelType::AddEquation(QL_ProcedureEquationType* pe, int& idx, int group) {
  QL_ExprEvent e(QL_ExprEvent::ProcEquation);
  e.eq = idx;
  e.group = group;
  e.procEq = pe;
  e.text = pe ? pe->EquationName() : "";
  if (pe) {
    pe->AddRef();
    held_.push_back(pe);
  }
  expr_.push_back(std::move(e));
  ++idx;
}

void QL_ModelType::ResetExpressions() {
  buildingExpressions_ = true;
  expr_.clear();
  for (auto* o : held_) o->Release();
  held_.clear();
}

void QL_ModelType::AddOp(EOp code, int eq) {
  QL_ExprEvent e(QL_ExprEvent::Op);
  e.code = code;
  e.eq = eq;
  expr_.push_back(std::move(e));
}

// The four set-valued terms are part of the interface but carry nothing the
// library uses; they are recorded as text so that a stray call shows.
void QL_ModelType::AddTerm(QL_StrSetValue& v, int eq) { AddTerm(v.ToString().c_str(), eq); }
void QL_ModelType::AddTerm(QL_IntSetValue& v, int eq) { AddTerm(v.ToString().c_str(), eq); }
void QL_ModelType::AddTerm(QL_SetValue& v, int eq) { AddTerm(v.ToString().c_str(), eq); }
void QL_ModelType::AddTerm(QL_SpecType v, int eq) { AddTerm(static_cast<int>(v), eq); }

void QL_ModelType::AddTerm(const char* text, int eq) {
  QL_ExprEvent e(QL_ExprEvent::Text);
  e.text = text ? text : "";
  e.eq = eq;
  expr_.push_back(std::move(e));
}

void QL_ModelType::AddTerm(double v, int eq) {
  QL_ExprEvent e(QL_ExprEvent::Real);
  e.r = v;
  e.eq = eq;
  expr_.push_back(std::move(e));
}

void QL_ModelType::AddTerm(int v, int eq) {
  QL_ExprEvent e(QL_ExprEvent::Int);
  e.i = v;
  e.eq = eq;
  expr_.push_back(std::move(e));
}

void QL_ModelType::LeafEntry(QL_VarParam* v, long long*& l1, long long*& l2, int eq) {
  if (inCondition_) return;  // condition leaves carry no incidence
  auto& s = QL_Session::Get();
  if (l1) {
    if (s.listEnd && l1 >= s.listEnd)
      QL_Fail("expression lists overflow in " + Path() +
              ": JacPattern built more terms than SetUpEquations declared");
    *l1++ = static_cast<long long>(reinterpret_cast<intptr_t>(v));
  }
  if (l2) *l2++ = eq;
}

void QL_ModelType::AddTerm(QL_VarParam& v, long long*& l1, long long*& l2, int eq) {
  QL_ExprEvent e(QL_ExprEvent::Var);
  e.var = &v;
  e.eq = eq;
  expr_.push_back(std::move(e));
  LeafEntry(&v, l1, l2, eq);
}

void QL_ModelType::AddTerm(QL_IntegerSetIter& it, long long*& l1, long long*& l2, int eq) {
  QL_ExprEvent e(QL_ExprEvent::IntIter);
  e.i = it.fv();
  e.text = it.Describe();
  e.eq = eq;
  expr_.push_back(std::move(e));
  LeafEntry(nullptr, l1, l2, eq);
}

void QL_ModelType::AddTerm(QL_StringSetIter& it, long long*& l1, long long*& l2, int eq) {
  QL_ExprEvent e(QL_ExprEvent::StrIter);
  e.text = it.fv();
  e.eq = eq;
  expr_.push_back(std::move(e));
  LeafEntry(nullptr, l1, l2, eq);
}

void QL_ModelType::AddCondExpress(int first, const char* name, int position) {
  QL_ExprEvent e(QL_ExprEvent::CondExpress);
  e.eq = first;
  e.text = name ? name : "";
  e.code = position;
  expr_.push_back(std::move(e));
  inCondition_ = true;
}

void QL_ModelType::EndCondExpress(int eq) {
  inCondition_ = false;
  QL_ExprEvent e(QL_ExprEvent::EndCond);
  e.eq = eq;
  expr_.push_back(std::move(e));
}

void QL_ModelType::AddProcExpression(QL_ProcedureType* proc, int ord0, int eq, const char* name) {
  QL_ExprEvent e(QL_ExprEvent::ProcExpr);
  e.proc = proc;
  e.code = ord0;
  e.eq = eq;
  e.text = name ? name : "";
  expr_.push_back(std::move(e));
}

void QL_ModelType::AddProcCall(QL_ProcedureType* proc, int group) {
  QL_ExprEvent e(QL_ExprEvent::ProcCall);
  e.proc = proc;
  e.group = group;
  if (proc) {
    proc->AddRef();
    held_.push_back(proc);
  }
  expr_.push_back(std::move(e));
}

void QL_ModelType::CountProcedure(int equations, int64_t nonzeros) {
  QL_IncidenceEvent e(QL_IncidenceEvent::ProcCount, equations);
  e.nonzeros = nonzeros;
  incidence_.push_back(std::move(e));
}

// Connections -------------------------------------------------------------------

namespace {
QL_Type* AsType(QL_Containable* c) { return dynamic_cast<QL_Type*>(c); }

bool IsVariable(QL_Type* t) { return t && t->TypeKind() == QL_TypeKind::Variable; }

void PairElements(QL_Matrix& to, QL_Matrix& from,
                  std::vector<std::pair<QL_VarParam*, QL_VarParam*>>& out) {
  for (size_t n = 0; n < to.Count(); ++n) {
    QL_Type* t = to.ElementAt(n);
    if (!IsVariable(t)) continue;
    auto keys = to.KeysAt(n);
    std::vector<QL_Key> k;
    for (auto& s : keys) k.emplace_back(s.c_str());
    QL_Type* f = from.TryFindKeys(k.data(), static_cast<int>(k.size()));
    if (IsVariable(f)) out.emplace_back(static_cast<QL_VarParam*>(t), static_cast<QL_VarParam*>(f));
  }
}
}  // namespace

void QL_ConnectedPairs(QL_Type& from, QL_Type& to, std::vector<std::pair<QL_VarParam*, QL_VarParam*>>& out) {
  if (IsVariable(&from) && IsVariable(&to)) {
    out.emplace_back(static_cast<QL_VarParam*>(&to), static_cast<QL_VarParam*>(&from));
    return;
  }
  for (const auto& e : to.Properties()) {
    if (e.kind != QL_PropertyKind::Own) continue;
    const QL_PropertyEntry* fe = from.FindEntry(e.name.c_str());
    if (!fe || fe->kind != QL_PropertyKind::Own) continue;
    QL_Type* t = AsType(e.member);
    QL_Type* f = AsType(fe->member);
    if (IsVariable(t) && IsVariable(f)) {
      out.emplace_back(static_cast<QL_VarParam*>(t), static_cast<QL_VarParam*>(f));
    } else if (t && f && t->TypeKind() == QL_TypeKind::Array && f->TypeKind() == QL_TypeKind::Array) {
      PairElements(static_cast<QL_Matrix&>(*t), static_cast<QL_Matrix&>(*f), out);
    }
  }
}

int QL_ModelType::CountConnectionEquations(QL_Type& from, QL_Type& to) const {
  std::vector<std::pair<QL_VarParam*, QL_VarParam*>> pairs;
  QL_ConnectedPairs(from, to, pairs);
  return static_cast<int>(pairs.size());
}

void QL_ModelType::RecordJoin(unsigned b, unsigned a, int k, QL_Type& conn, QL_Type& from, QL_Type& to) {
  joins_.push_back({&conn, &from, &to, b, a, k});
  auto& s = QL_Session::Get();
  if (s.logging())
    s.Log("connect " + conn.Path() + ": " + from.Path() + " -> " + to.Path() + " (b=" + std::to_string(b) +
          " a=" + std::to_string(a) + " k=" + std::to_string(k) + ")");
  std::vector<std::pair<QL_VarParam*, QL_VarParam*>> pairs;
  QL_ConnectedPairs(from, to, pairs);
  QL_Value yes(true, b, a, k);
  for (auto& [t, f] : pairs) {
    if (auto* tv = dynamic_cast<QL_REALVARIABLE*>(t)) tv->ISCONNECTED().Assign(&yes);
    if (auto* fv = dynamic_cast<QL_REALVARIABLE*>(f)) {
      fv->ISCONNECTED().Assign(&yes);
      fv->ISCONNECTEDASOUTPUT().Assign(&yes);
    }
  }
  for (QL_Type* end : {&from, &to}) {
    if (auto* port = dynamic_cast<QL_PortType*>(end)) {
      port->connected = true;
      if (QL_Type* flag = port->FindProperty("IsConnected")) flag->Assign(&yes);
    }
  }
}

void QL_ModelType::Connection(unsigned b, unsigned a, int k, QL_Container& conn, QL_Container& from,
                              QL_Container& to) {
  RecordJoin(b, a, k, conn, from, to);
}

void QL_ModelType::Connection(unsigned b, unsigned a, int k, QL_Container& conn, QL_Variable& from,
                              QL_Variable& to) {
  RecordJoin(b, a, k, conn, from, to);
}

void QL_ModelType::Connection(QL_Container&, QL_Container& from, QL_Container& to, int group, int& count) {
  incidence_.emplace_back(QL_IncidenceEvent::Group, group);
  int n = CountConnectionEquations(from, to);
  count += n;
  m_nNonZeros += 2 * n;
  incidence_.emplace_back(QL_IncidenceEvent::ConnCount, n);
}

void QL_ModelType::Connection(QL_Container&, QL_Variable& from, QL_Variable& to, int group, int& count) {
  incidence_.emplace_back(QL_IncidenceEvent::Group, group);
  int n = CountConnectionEquations(from, to);
  count += n;
  m_nNonZeros += 2 * n;
  incidence_.emplace_back(QL_IncidenceEvent::ConnCount, n);
}

QL_Connection* QL_ModelType::Connection(QL_Container&, QL_Container& from, QL_Container& to, int group) {
  auto* c = new QL_Connection(from, to, group);
  c->AddRef();
  held_.push_back(c);
  return c;
}

QL_Connection* QL_ModelType::Connection(QL_Container&, QL_Variable& from, QL_Variable& to, int group) {
  auto* c = new QL_Connection(from, to, group);
  c->AddRef();
  held_.push_back(c);
  return c;
}

void QL_Connection::AddEquations(QL_ModelType* model, long long*& l1, long long*& l2, int& idx, const char* name) {
  std::vector<std::pair<QL_VarParam*, QL_VarParam*>> pairs;
  QL_ConnectedPairs(from_, to_, pairs);
  for (auto& [t, f] : pairs) {
    model->AddEquation(name, idx, group_);
    model->expr_.back().code = 1;  // made by a connection
    model->AddOp(eMinus, idx - 1);
    model->AddTerm(*t, l1, l2, idx - 1);
    model->AddTerm(*f, l1, l2, idx - 1);
  }
}

// Structures and ports -------------------------------------------------------------

const char* QL_StructureType::v() const { return name_.c_str(); }

QL_AssignStatus QL_StructureType::Assign(const QL_Value* value) {
  if (dereferencer_) return dereferencer_->Assign(value);
  return QL_ModelType::Assign(value);
}

void QL_PortType::DumpStructure() {
  auto& s = QL_Session::Get();
  if (s.logging()) s.Log("dump " + Path());
}

// Procedure equations ------------------------------------------------------------------

QL_ProcedureEquationType::QL_ProcedureEquationType(QL_ProcedureType* proc, int ord, int callSite,
                                                   QL_ModelType* owner, const char* name, int eqIdx, int torn,
                                                   const char* suffix)
    : proc_(proc), ord_(ord), callSite_(callSite), owner_(owner), name_(name ? name : ""), eqIdx_(eqIdx),
      torn_(torn) {
  if (suffix) name_ += suffix;
  if (proc_) proc_->AddRef();
}

QL_ProcedureEquationType::~QL_ProcedureEquationType() {
  if (proc_) proc_->Release();
}
