#include "expr.h"

#include <cstring>

namespace {
thread_local QL_ExArena* g_current = nullptr;
constexpr size_t kBlock = 64 * 1024;

QL_ExArena& Arena() {
  if (!g_current) QL_Fail("an expression was built outside an equation section");
  return *g_current;
}
}  // namespace

QL_ExArena::QL_ExArena() : previous_(g_current) { g_current = this; }

QL_ExArena::~QL_ExArena() { g_current = previous_; }

QL_ExArena* QL_ExArena::Current() { return g_current; }

void* QL_ExArena::Alloc(size_t size, size_t align) {
  size_t start = (used_ + align - 1) & ~(align - 1);
  if (blocks_.empty() || start + size > cap_) {
    cap_ = size > kBlock ? size : kBlock;
    blocks_.emplace_back(new char[cap_]);
    start = 0;
  }
  used_ = start + size;
  return blocks_.back().get() + start;
}

QL_ExNode* QL_ExArena::Node(QL_ExNode::Kind kind) {
  auto* n = ::new (Alloc(sizeof(QL_ExNode), alignof(QL_ExNode))) QL_ExNode();
  n->kind = kind;
  return n;
}

const QL_ExNode** QL_ExArena::Args(int n) {
  return static_cast<const QL_ExNode**>(Alloc(sizeof(QL_ExNode*) * (n > 0 ? n : 1), alignof(QL_ExNode*)));
}

const char* QL_ExArena::CopyText(const char* s) {
  size_t len = std::strlen(s ? s : "");
  char* p = static_cast<char*>(Alloc(len + 1, 1));
  std::memcpy(p, s ? s : "", len + 1);
  return p;
}

Ex::Ex(double v) {
  auto* n = Arena().Node(QL_ExNode::Real);
  n->r = v;
  n_ = n;
}

Ex::Ex(int v) {
  auto* n = Arena().Node(QL_ExNode::Int);
  n->i = v;
  n_ = n;
}

Ex::Ex(QL_VarParam& v) : n_(Leaf(v).n_) {}

Ex Ex::Leaf(QL_VarParam& v) {
  auto* n = Arena().Node(QL_ExNode::Var);
  n->var = &v;
  return Ex(n);
}

Ex Ex::Op(EOp code, Ex a) {
  auto& arena = Arena();
  auto* n = arena.Node(QL_ExNode::Op);
  n->op = code;
  n->nargs = 1;
  auto** args = arena.Args(1);
  args[0] = a.n_;
  n->args = args;
  return Ex(n);
}

Ex Ex::Op(EOp code, Ex a, Ex b) {
  auto& arena = Arena();
  auto* n = arena.Node(QL_ExNode::Op);
  n->op = code;
  n->nargs = 2;
  auto** args = arena.Args(2);
  args[0] = a.n_;
  args[1] = b.n_;
  n->args = args;
  return Ex(n);
}

Ex Ex::List(EOp code, const std::vector<Ex>& operands) {
  auto& arena = Arena();
  auto* n = arena.Node(QL_ExNode::List);
  n->op = code;
  n->nargs = static_cast<int>(operands.size());
  auto** args = arena.Args(n->nargs);
  for (int k = 0; k < n->nargs; ++k) args[k] = operands[k].n_;
  n->args = args;
  return Ex(n);
}

Ex Ex::Text(const char* s) {
  auto& arena = Arena();
  auto* n = arena.Node(QL_ExNode::Text);
  n->text = arena.CopyText(s);
  return Ex(n);
}

Ex Ex::IntIter(int element) {
  auto* n = Arena().Node(QL_ExNode::IntIter);
  n->i = element;
  return Ex(n);
}

Ex Ex::StrIter(const char* element) {
  auto& arena = Arena();
  auto* n = arena.Node(QL_ExNode::StrIter);
  n->text = arena.CopyText(element);
  return Ex(n);
}

Ex operator+(Ex a, Ex b) { return Ex::Op(ePlus, a, b); }
Ex operator-(Ex a, Ex b) { return Ex::Op(eMinus, a, b); }
Ex operator*(Ex a, Ex b) { return Ex::Op(eTimes, a, b); }
Ex operator/(Ex a, Ex b) { return Ex::Op(eDivide, a, b); }
Ex operator-(Ex a) { return Ex::Op(eNegate, a); }
Ex operator>(Ex a, Ex b) { return Ex::Op(eGreater, a, b); }
Ex operator<(Ex a, Ex b) { return Ex::Op(eLess, a, b); }
Ex operator>=(Ex a, Ex b) { return Ex::Op(eGreaterEqual, a, b); }
Ex operator<=(Ex a, Ex b) { return Ex::Op(eLessEqual, a, b); }
Ex operator==(Ex a, Ex b) { return Ex::Op(eEqual, a, b); }
Ex operator==(Ex a, const char* text) { return Ex::Op(eEqual, a, Ex::Text(text)); }
Ex operator&&(Ex a, Ex b) { return Ex::Op(eAnd, a, b); }
Ex operator||(Ex a, Ex b) { return Ex::Op(eOr, a, b); }

Ex Pow(Ex a, Ex b) { return Ex::Op(ePower, a, b); }
Ex Max(Ex a, Ex b) { return Ex::Op(eMax, a, b); }
Ex Min(Ex a, Ex b) { return Ex::Op(eMin, a, b); }
Ex Sqr(Ex a) { return Ex::Op(eSqr, a); }
Ex Sqrt(Ex a) { return Ex::Op(eSqrt, a); }
Ex Exp(Ex a) { return Ex::Op(eExp, a); }
Ex Ln(Ex a) { return Ex::Op(eLn, a); }
Ex Abs(Ex a) { return Ex::Op(eAbs, a); }
Ex Sin(Ex a) { return Ex::Op(eSin, a); }
Ex Cos(Ex a) { return Ex::Op(eCos, a); }
Ex ArcSin(Ex a) { return Ex::Op(eArcSin, a); }
Ex ArcCos(Ex a) { return Ex::Op(eArcCos, a); }
Ex Integer(Ex a) { return Ex::Op(eInteger, a); }
Ex Der(QL_Variable& v) { return Ex::Leaf(v.DERIVATIVE()); }
Ex Time() {
  auto* n = Arena().Node(QL_ExNode::Op);
  n->op = eTime;
  return Ex(n);
}
