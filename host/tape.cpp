#include "tape.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/errors.h"

namespace {

bool IsComparison(TOp op) {
  return op == TOp::Eq || op == TOp::Gt || op == TOp::Lt || op == TOp::Ge || op == TOp::Le;
}

bool Binary(TOp op) {
  switch (op) {
    case TOp::Add:
    case TOp::Sub:
    case TOp::Mul:
    case TOp::Div:
    case TOp::Pow:
    case TOp::Max:
    case TOp::Min:
    case TOp::And:
    case TOp::Or:
    case TOp::Eq:
    case TOp::Gt:
    case TOp::Lt:
    case TOp::Ge:
    case TOp::Le: return true;
    default: return false;
  }
}

double Compare(TOp op, double a, double b) {
  switch (op) {
    case TOp::Eq: return a == b ? 1.0 : 0.0;
    case TOp::Gt: return a > b ? 1.0 : 0.0;
    case TOp::Lt: return a < b ? 1.0 : 0.0;
    case TOp::Ge: return a >= b ? 1.0 : 0.0;
    case TOp::Le: return a <= b ? 1.0 : 0.0;
    default: return 0.0;
  }
}

// Texts compare without regard to case.
double CompareText(TOp op, const std::string& a, const std::string& b) {
  int c = strcasecmp(a.c_str(), b.c_str());
  return Compare(op, static_cast<double>(c), 0.0);
}

struct OpInfo {
  int code;
  TOp op;
};

const OpInfo kOps[] = {
    {ePlus, TOp::Add},        {eMinus, TOp::Sub},      {eTimes, TOp::Mul},  {eDivide, TOp::Div},   {ePower, TOp::Pow},
    {eMax, TOp::Max},         {eMin, TOp::Min},        {eNegate, TOp::Neg}, {eInteger, TOp::Int},  {eSin, TOp::Sin},
    {eCos, TOp::Cos},         {eArcSin, TOp::Asin},    {eArcCos, TOp::Acos}, {eSqrt, TOp::Sqrt},   {eExp, TOp::Exp},
    {eLn, TOp::Ln},           {eAbs, TOp::Abs},        {eSqr, TOp::Sqr},    {eAnd, TOp::And},      {eOr, TOp::Or},
    {eEqual, TOp::Eq},        {eGreater, TOp::Gt},     {eLess, TOp::Lt},    {eGreaterEqual, TOp::Ge},
    {eLessEqual, TOp::Le},    {eSigma, TOp::Sum},      {eProduct, TOp::Prod}, {eMaxList, TOp::MaxL},
    {eMinList, TOp::MinL},
};

[[noreturn]] void Fail(const std::string& where, const std::string& why) { throw HostError(where + ": " + why); }

}  // namespace

int32_t Tape::Push(TIns ins) {
  code_.push_back(ins);
  cmpOfIns_.push_back(-1);
  return static_cast<int32_t>(code_.size()) - 1;
}

int32_t Tape::Constant(double v) {
  // Equal constants share one slot, so that a load of the same constant by
  // every member of a batch is seen to be the same.
  uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  auto it = constIndex_.find(bits);
  if (it != constIndex_.end()) return it->second;
  consts_.push_back(v);
  int32_t id = static_cast<int32_t>(consts_.size()) - 1;
  constIndex_.emplace(bits, id);
  return id;
}

int32_t Tape::Leaf(QL_VarParam* v) {
  auto it = leafIndex_.find(v);
  if (it != leafIndex_.end()) return it->second;
  int32_t id = static_cast<int32_t>(leaves_.size());
  leaves_.push_back(v);
  leafIndex_.emplace(v, id);
  return id;
}

bool Tape::Textual(const RecordedModel& rm, int node, std::string* text) const {
  const RecordedNode& n = rm.node(node);
  switch (n.kind) {
    case RecordedNode::Text:
    case RecordedNode::StrIter: *text = n.text; return true;
    case RecordedNode::Var:
      if (n.var->declaredKind() != RQValue::Text) return false;
      *text = n.var->String();
      return true;
    default: return false;
  }
}

int32_t Tape::Emit(const RecordedModel& rm, int node, int32_t begin, const std::string& where) {
  const RecordedNode& n = rm.node(node);
  switch (n.kind) {
    case RecordedNode::Real:
    case RecordedNode::Int:
    case RecordedNode::IntIter:
      return Push({TOp::Const, Constant(n.kind == RecordedNode::Real ? n.real : static_cast<double>(n.integer)), 0}) - begin;
    case RecordedNode::Text:
    case RecordedNode::StrIter: Fail(where, "the text \"" + n.text + "\" stands outside a comparison");
    case RecordedNode::Var: {
      QL_TypeKind k = n.var->TypeKind();
      if (n.var->declaredKind() == RQValue::Text) Fail(where, "the text parameter " + n.var->Path() + " stands outside a comparison");
      if (k != QL_TypeKind::Variable && k != QL_TypeKind::Derivative && k != QL_TypeKind::Parameter)
        Fail(where, n.var->Describe() + " is not a variable or parameter and cannot stand in a formula");
      return Push({TOp::Leaf, Leaf(n.var), 0}) - begin;
    }
    case RecordedNode::Op: break;
  }
  if (n.code == eIdentity) return Emit(rm, rm.operand(n, 0), begin, where);
  if (n.code == eTime) return Push({TOp::Time, 0, 0}) - begin;
  TOp op = TOp::Const;
  bool known = false;
  for (const auto& o : kOps)
    if (o.code == n.code) {
      op = o.op;
      known = true;
    }
  if (!known) Fail(where, "operator code " + std::to_string(n.code) + " cannot be evaluated");
  if (IsComparison(op)) {
    std::string a, b;
    bool ta = Textual(rm, rm.operand(n, 0), &a), tb = Textual(rm, rm.operand(n, 1), &b);
    if (ta || tb) {
      // A comparison of texts does not change while the system is solved.
      auto asText = [&](int child, std::string* s) {
        const RecordedNode& c = rm.node(child);
        if (c.kind == RecordedNode::IntIter || c.kind == RecordedNode::Int) {
          *s = std::to_string(c.integer);
          return true;
        }
        return Textual(rm, child, s);
      };
      if (!asText(rm.operand(n, 0), &a) || !asText(rm.operand(n, 1), &b))
        Fail(where, "a comparison of a text with a number");
      return Push({TOp::Const, Constant(CompareText(op, a, b)), 0}) - begin;
    }
  }
  std::vector<int32_t> kids;
  for (int k = 0; k < n.count; ++k) kids.push_back(Emit(rm, rm.operand(n, k), begin, where));
  if (op == TOp::Sum || op == TOp::Prod || op == TOp::MaxL || op == TOp::MinL) {
    if (kids.empty() && (op == TOp::MaxL || op == TOp::MinL))
      warnings_.push_back(where + ": the " + (op == TOp::MaxL ? "largest" : "smallest") +
                          " of an empty list is taken as 0");
    int32_t at = static_cast<int32_t>(args_.size());
    args_.insert(args_.end(), kids.begin(), kids.end());
    return Push({op, at, static_cast<int32_t>(kids.size())}) - begin;
  }
  return Push({op, kids[0], kids.size() > 1 ? kids[1] : 0}) - begin;
}

int32_t Tape::Compile(const RecordedModel& rm, int node, const std::string& where) {
  int32_t begin = static_cast<int32_t>(code_.size());
  Emit(rm, node, begin, where);
  programs_.push_back({begin, static_cast<int32_t>(code_.size())});
  return static_cast<int32_t>(programs_.size()) - 1;
}

std::string Tape::BodyLabel(int32_t body) const {
  const Body& b = bodies_[static_cast<size_t>(body)];
  const RecordedModel& rm = models_[static_cast<size_t>(b.model)].recorded;
  const RecordedEquation& e = rm.equations[static_cast<size_t>(b.equation)];
  return rm.label + ": " + e.name + " (equation " + std::to_string(e.slot) + ", group " + std::to_string(e.group) + ")";
}

std::string Tape::ConditionLabel(int32_t condition) const {
  const Condition& c = conditions_[static_cast<size_t>(condition)];
  const RecordedModel& rm = models_[static_cast<size_t>(c.model)].recorded;
  return rm.label + ": condition " + rm.ifs[static_cast<size_t>(c.ifIndex)].name;
}

void Tape::Decide(int32_t model, const std::vector<RecordedItem>& items, std::vector<std::pair<int, int32_t>>& out) {
  const RecordedModel& rm = models_[static_cast<size_t>(model)].recorded;
  for (const auto& item : items) {
    if (!item.isIf) {
      const RecordedEquation& e = rm.equations[static_cast<size_t>(item.index)];
      Body b;
      b.model = model;
      b.equation = item.index;
      bodies_.push_back(b);
      int32_t body = static_cast<int32_t>(bodies_.size()) - 1;
      if (e.procRow >= 0) {
        const RecordedProcRow& pr = rm.procRows[static_cast<size_t>(e.procRow)];
        ProcRow row;
        row.proc = pr.proc;
        row.ordinal = pr.ordinal;
        row.row = models_[static_cast<size_t>(model)].firstRow + e.slot;
        for (auto* v : pr.leaves) row.leaves.push_back(Leaf(v));
        procRows_.push_back(std::move(row));
        bodies_[static_cast<size_t>(body)].procRow = static_cast<int32_t>(procRows_.size()) - 1;
      } else {
        bodies_[static_cast<size_t>(body)].program = Compile(rm, e.root, BodyLabel(body));
      }
      decisions_.push_back({-1, body, -1});
      out.emplace_back(e.slot, static_cast<int32_t>(decisions_.size()) - 1);
      continue;
    }
    const RecordedIf& f = rm.ifs[static_cast<size_t>(item.index)];
    conditions_.push_back({-1, model, item.index});
    int32_t cond = static_cast<int32_t>(conditions_.size()) - 1;
    int32_t program = Compile(rm, f.condition, ConditionLabel(cond));
    conditions_[static_cast<size_t>(cond)].program = program;
    const Program& p = programs_[static_cast<size_t>(program)];
    for (int32_t k = p.begin; k < p.end; ++k)
      if (IsComparison(code_[static_cast<size_t>(k)].op)) {
        cmpOfIns_[static_cast<size_t>(k)] = static_cast<int32_t>(comparisons_.size());
        comparisons_.push_back({cond, k - p.begin});
      }
    std::vector<std::pair<int, int32_t>> yes, no;
    Decide(model, f.then, yes);
    Decide(model, f.otherwise, no);
    for (size_t n = 0; n < yes.size(); ++n) {
      decisions_.push_back({cond, yes[n].second, no[n].second});
      out.emplace_back(yes[n].first, static_cast<int32_t>(decisions_.size()) - 1);
    }
  }
}

void Tape::Add(RecordedModel recorded) {
  int32_t model = static_cast<int32_t>(models_.size());
  int32_t first = static_cast<int32_t>(rowDecision_.size());
  models_.push_back({std::move(recorded), first});
  const RecordedModel& rm = models_.back().recorded;
  rowDecision_.resize(static_cast<size_t>(first + rm.count), -1);
  std::vector<std::pair<int, int32_t>> slots;
  Decide(model, rm.items, slots);
  for (auto& [slot, d] : slots) rowDecision_[static_cast<size_t>(first + slot)] = d;
}

void Tape::BodiesOf(int row, std::vector<int32_t>& out) const {
  std::vector<int32_t> stack{RowDecision(row)};
  while (!stack.empty()) {
    const Decision& d = decisions_[static_cast<size_t>(stack.back())];
    stack.pop_back();
    if (d.condition < 0) {
      out.push_back(d.yes);
    } else {
      stack.push_back(d.no);
      stack.push_back(d.yes);
    }
  }
}

void Tape::Finish() {
  // Equations without IFs are grouped by shape: the instruction sequence with
  // the operands of every instruction but the loads.
  std::vector<int32_t> single(programs_.size(), 1);
  rowOf_.assign(programs_.size(), -1);
  for (int row = 0; row < Rows(); ++row) {
    const Decision& d = decisions_[static_cast<size_t>(RowDecision(row))];
    const Body& b = bodies_[static_cast<size_t>(d.yes)];
    if (d.condition < 0 && b.program >= 0) {
      single[static_cast<size_t>(b.program)] = 0;
      rowOf_[static_cast<size_t>(b.program)] = row;
    }
  }
  std::unordered_map<std::string, int32_t> byShape;
  batchOf_.assign(programs_.size(), -1);
  for (size_t p = 0; p < programs_.size(); ++p) {
    const Program& prog = programs_[p];
    std::string key;
    if (!single[p]) {
      for (int32_t k = prog.begin; k < prog.end; ++k) {
        const TIns& in = code_[static_cast<size_t>(k)];
        bool list = in.op == TOp::Sum || in.op == TOp::Prod || in.op == TOp::MaxL || in.op == TOp::MinL;
        // Loads differ in what they load, lists in where their operands are listed.
        int32_t words[3] = {static_cast<int32_t>(in.op), in.a, in.b};
        if (in.op == TOp::Const || in.op == TOp::Leaf || list) words[1] = 0;
        key.append(reinterpret_cast<const char*>(words), sizeof words);
        if (list)
          key.append(reinterpret_cast<const char*>(args_.data() + in.a), sizeof(int32_t) * static_cast<size_t>(in.b));
      }
    }
    auto it = single[p] ? byShape.end() : byShape.find(key);
    if (it == byShape.end()) {
      Batch b;
      b.shape = static_cast<int32_t>(p);
      b.len = prog.end - prog.begin;
      b.rows = !single[p];
      batches_.push_back(std::move(b));
      it = single[p] ? byShape.end() : byShape.emplace(key, static_cast<int32_t>(batches_.size()) - 1).first;
      batchOf_[p] = static_cast<int32_t>(batches_.size()) - 1;
    } else {
      batchOf_[p] = it->second;
    }
    batches_[static_cast<size_t>(batchOf_[p])].programs.push_back(static_cast<int32_t>(p));
  }
  for (auto& b : batches_) {
    size_t n = b.programs.size();
    b.imm.assign(static_cast<size_t>(b.len) * n, 0);
    for (size_t e = 0; e < n; ++e) {
      const Program& prog = programs_[static_cast<size_t>(b.programs[e])];
      for (int32_t k = 0; k < b.len; ++k) b.imm[static_cast<size_t>(k) * n + e] = code_[static_cast<size_t>(prog.begin + k)].a;
    }
    // Loads that read the same leaf or constant for every member.
    b.same.assign(static_cast<size_t>(b.len), 1);
    for (int32_t k = 0; k < b.len; ++k)
      for (size_t e = 1; e < n; ++e)
        if (b.imm[static_cast<size_t>(k) * n + e] != b.imm[static_cast<size_t>(k) * n]) b.same[static_cast<size_t>(k)] = 0;
    adjoints_ = std::max(adjoints_, static_cast<size_t>(b.len) * std::min(n, kTile));
  }
  finished_ = true;
}

void Tape::Forward(int32_t batch, const double* leafVal, double t, double* values, const int8_t* locks,
                   double* results) const {
  const Batch& B = batches_[static_cast<size_t>(batch)];
  const size_t n = B.programs.size();
  const TIns* code = code_.data() + programs_[static_cast<size_t>(B.shape)].begin;
  const double* consts = consts_.data();
  for (size_t e0 = 0; e0 < n; e0 += kTile) {
    const size_t m = std::min(kTile, n - e0);
    double* tile = values + e0 * static_cast<size_t>(B.len);
    auto col = [&](int32_t k) { return tile + static_cast<size_t>(k) * m; };
    for (int32_t k = 0; k < B.len; ++k) {
      const TIns& in = code[k];
      // An instruction's column never overlaps its operands' columns.
      double* __restrict__ out = col(k);
      const int32_t* im = B.imm.data() + static_cast<size_t>(k) * n + e0;
      switch (in.op) {
        case TOp::Const:
        case TOp::Leaf: {
          const double* from = in.op == TOp::Const ? consts : leafVal;
          if (B.same[static_cast<size_t>(k)])
            std::fill(out, out + m, from[im[0]]);
          else
            for (size_t e = 0; e < m; ++e) out[e] = from[im[e]];
          break;
        }
        case TOp::Time:
          for (size_t e = 0; e < m; ++e) out[e] = t;
          break;
#define QL_BINARY(OP, EXPR)                                 \
  case TOp::OP: {                                           \
    const double* __restrict__ A = col(in.a);               \
    const double* __restrict__ Bv = col(in.b);              \
    for (size_t e = 0; e < m; ++e) {                        \
      double a = A[e], b = Bv[e];                           \
      out[e] = (EXPR);                                      \
    }                                                       \
    break;                                                  \
  }
#define QL_UNARY(OP, EXPR)                                  \
  case TOp::OP: {                                           \
    const double* __restrict__ A = col(in.a);               \
    for (size_t e = 0; e < m; ++e) {                        \
      double a = A[e];                                      \
      out[e] = (EXPR);                                      \
    }                                                       \
    break;                                                  \
  }
      QL_BINARY(Add, a + b)
      QL_BINARY(Sub, a - b)
      QL_BINARY(Mul, a * b)
      QL_BINARY(Div, a / b)
      QL_BINARY(Pow, std::pow(a, b))
      QL_BINARY(Max, a >= b ? a : b)
      QL_BINARY(Min, a <= b ? a : b)
      QL_BINARY(And, (a != 0.0 && b != 0.0) ? 1.0 : 0.0)
      QL_BINARY(Or, (a != 0.0 || b != 0.0) ? 1.0 : 0.0)
      QL_UNARY(Neg, -a)
      QL_UNARY(Int, std::round(a))
      QL_UNARY(Sin, std::sin(a))
      QL_UNARY(Cos, std::cos(a))
      QL_UNARY(Asin, std::asin(a))
      QL_UNARY(Acos, std::acos(a))
      QL_UNARY(Sqrt, std::sqrt(a))
      QL_UNARY(Exp, std::exp(a))
      QL_UNARY(Ln, std::log(a))
      QL_UNARY(Abs, std::fabs(a))
      QL_UNARY(Sqr, a * a)
#undef QL_UNARY
#undef QL_BINARY
      case TOp::Eq:
      case TOp::Gt:
      case TOp::Lt:
      case TOp::Ge:
      case TOp::Le: {
        const double* A = col(in.a);
        const double* Bv = col(in.b);
        for (size_t e = 0; e < m; ++e) {
          int32_t id = locks ? cmpOfIns_[static_cast<size_t>(programs_[static_cast<size_t>(B.programs[e0 + e])].begin + k)] : -1;
          out[e] = id >= 0 ? (locks[id] ? 1.0 : 0.0) : Compare(in.op, A[e], Bv[e]);
        }
        break;
      }
      case TOp::Sum:
      case TOp::Prod:
      case TOp::MaxL:
      case TOp::MinL: {
        const int32_t* q = args_.data() + in.a;
        double empty = in.op == TOp::Prod ? 1.0 : 0.0;
        for (size_t e = 0; e < m; ++e) out[e] = in.b > 0 ? col(q[0])[e] : empty;
        for (int32_t j = 1; j < in.b; ++j) {
          const double* __restrict__ A = col(q[j]);
          switch (in.op) {
            case TOp::Sum:
              for (size_t e = 0; e < m; ++e) out[e] += A[e];
              break;
            case TOp::Prod:
              for (size_t e = 0; e < m; ++e) out[e] *= A[e];
              break;
            case TOp::MaxL:
              for (size_t e = 0; e < m; ++e) out[e] = A[e] > out[e] ? A[e] : out[e];
              break;
            default:
              for (size_t e = 0; e < m; ++e) out[e] = A[e] < out[e] ? A[e] : out[e];
              break;
          }
        }
        break;
      }
    }
    }
    if (results) std::copy(col(B.len - 1), col(B.len - 1) + m, results + e0);
  }
}

std::vector<uint8_t> Tape::Modes(int32_t batch, const int32_t* entry, const uint8_t* scale) const {
  const Batch& B = batches_[static_cast<size_t>(batch)];
  const size_t n = B.programs.size();
  const TIns* code = code_.data() + programs_[static_cast<size_t>(B.shape)].begin;
  std::vector<uint8_t> modes(static_cast<size_t>(B.len), Dead);
  auto live = [&](int32_t k) { return modes[static_cast<size_t>(k)] != Dead; };
  for (int32_t k = 0; k < B.len; ++k) {
    const TIns& in = code[k];
    uint8_t& mode = modes[static_cast<size_t>(k)];
    switch (in.op) {
      case TOp::Leaf: {
        const int32_t* ent = entry + static_cast<size_t>(k) * n;
        const uint8_t* sc = scale + static_cast<size_t>(k) * n;
        size_t with = 0, scaled = 0;
        for (size_t e = 0; e < n; ++e) {
          with += ent[e] >= 0;
          scaled += ent[e] >= 0 && sc[e];
        }
        mode = with == 0 ? Dead : with < n ? LoadSome : scaled == n ? LoadAllCj : scaled == 0 ? LoadAll : LoadSome;
        break;
      }
      case TOp::Const:
      case TOp::Time: break;
      case TOp::Sum:
      case TOp::Prod:
      case TOp::MaxL:
      case TOp::MinL:
        for (int32_t j = 0; j < in.b; ++j)
          if (live(args_[static_cast<size_t>(in.a + j)])) mode = Live;
        break;
      default:
        if (live(in.a) || (Binary(in.op) && live(in.b))) mode = Live;
        break;
    }
  }
  return modes;
}

void Tape::Reverse(int32_t batch, const double* values, double* tadj, const int32_t* entry, const uint8_t* scale,
                   const uint8_t* modes, double cj, double* jac) const {
  const Batch& B = batches_[static_cast<size_t>(batch)];
  const size_t n = B.programs.size();
  const TIns* code = code_.data() + programs_[static_cast<size_t>(B.shape)].begin;
  for (size_t e0 = 0; e0 < n; e0 += kTile) {
    const size_t m = std::min(kTile, n - e0);
    const double* tile = values + e0 * static_cast<size_t>(B.len);
    auto val = [&](int32_t k) { return tile + static_cast<size_t>(k) * m; };
    auto adj = [&](int32_t k) { return tadj + static_cast<size_t>(k) * m; };
    // A program is a tree: every instruction but the last has one consumer,
    // which assigns its adjoint before it is read. Dead instructions are
    // never read.
    std::fill(adj(B.len - 1), adj(B.len - 1) + m, 1.0);
    for (int32_t k = B.len - 1; k >= 0; --k)
      if (modes[k] != Dead) ReverseStep(code[k], k, modes[k], n, e0, m, val, adj, entry, scale, cj, jac);
  }
}

template <class Val, class Adj>
void Tape::ReverseStep(const TIns& in, int32_t k, uint8_t mode, size_t n, size_t e0, size_t m, Val&& val,
                       Adj&& adj, const int32_t* entry, const uint8_t* scale, double cj, double* jac) const {
  const double* __restrict__ G = adj(k);
  const double* __restrict__ V = val(k);
  switch (in.op) {
    case TOp::Leaf: {
      const int32_t* ent = entry + static_cast<size_t>(k) * n + e0;
      const uint8_t* sc = scale + static_cast<size_t>(k) * n + e0;
      if (mode == LoadSome) {
        for (size_t e = 0; e < m; ++e)
          if (ent[e] >= 0) jac[ent[e]] += G[e] * (sc[e] ? cj : 1.0);
      } else {
        double f = mode == LoadAllCj ? cj : 1.0;
        for (size_t e = 0; e < m; ++e) jac[ent[e]] += G[e] * f;
      }
      break;
    }
    // Partials that may be infinite are only taken where the adjoint is not
    // zero, so a zero factor keeps its derivative zero.
#define QL_BINARY_ADJ(OP, DA, DB)                  \
  case TOp::OP: {                                  \
    const double* __restrict__ VA = val(in.a);     \
    const double* __restrict__ VB = val(in.b);     \
    double* __restrict__ GA = adj(in.a);           \
    double* __restrict__ GB = adj(in.b);           \
    for (size_t e = 0; e < m; ++e) {               \
      double g = G[e], a = VA[e], b = VB[e];       \
      double v = V[e];                             \
      (void)g, (void)a, (void)b, (void)v;          \
      GA[e] = (DA);                                \
      GB[e] = (DB);                                \
    }                                              \
    break;                                         \
  }
#define QL_UNARY_ADJ(OP, DA)                       \
  case TOp::OP: {                                  \
    const double* __restrict__ VA = val(in.a);     \
    double* __restrict__ GA = adj(in.a);           \
    for (size_t e = 0; e < m; ++e) {               \
      double g = G[e], a = VA[e], v = V[e];        \
      (void)g, (void)a, (void)v;                   \
      GA[e] = (DA);                                \
    }                                              \
    break;                                         \
  }
    QL_BINARY_ADJ(Add, g, g)
    QL_BINARY_ADJ(Sub, g, -g)
    QL_BINARY_ADJ(Mul, g * b, g * a)
    // d(a / b) = (da - v db) / b.
    QL_BINARY_ADJ(Div, g == 0.0 ? 0.0 : g / b, g == 0.0 ? 0.0 : -v * (g / b))
    QL_BINARY_ADJ(Pow, (g == 0.0 || b == 0.0) ? 0.0 : g * b * std::pow(a, b - 1.0),
                  (g == 0.0 || a <= 0.0) ? 0.0 : g * v * std::log(a))
    QL_BINARY_ADJ(Max, a >= b ? g : 0.0, a >= b ? 0.0 : g)
    QL_BINARY_ADJ(Min, a <= b ? g : 0.0, a <= b ? 0.0 : g)
    // Logical values and comparisons do not move with their operands.
    QL_BINARY_ADJ(And, 0.0, 0.0)
    QL_BINARY_ADJ(Or, 0.0, 0.0)
    QL_BINARY_ADJ(Eq, 0.0, 0.0)
    QL_BINARY_ADJ(Gt, 0.0, 0.0)
    QL_BINARY_ADJ(Lt, 0.0, 0.0)
    QL_BINARY_ADJ(Ge, 0.0, 0.0)
    QL_BINARY_ADJ(Le, 0.0, 0.0)
    QL_UNARY_ADJ(Int, 0.0)
    QL_UNARY_ADJ(Neg, -g)
    QL_UNARY_ADJ(Sin, g * std::cos(a))
    QL_UNARY_ADJ(Cos, -g * std::sin(a))
    QL_UNARY_ADJ(Asin, g == 0.0 ? 0.0 : g / std::sqrt(1.0 - a * a))
    QL_UNARY_ADJ(Acos, g == 0.0 ? 0.0 : -g / std::sqrt(1.0 - a * a))
    QL_UNARY_ADJ(Sqrt, g == 0.0 ? 0.0 : g * 0.5 / v)
    QL_UNARY_ADJ(Exp, g * v)
    QL_UNARY_ADJ(Ln, g == 0.0 ? 0.0 : g / a)
    QL_UNARY_ADJ(Abs, a > 0.0 ? g : (a < 0.0 ? -g : 0.0))
    QL_UNARY_ADJ(Sqr, 2.0 * g * a)
#undef QL_UNARY_ADJ
#undef QL_BINARY_ADJ
    case TOp::Sum: {
      const int32_t* q = args_.data() + in.a;
      for (int32_t j = 0; j < in.b; ++j) std::copy(G, G + m, adj(q[j]));
      break;
    }
    case TOp::Prod: {
      const int32_t* q = args_.data() + in.a;
      for (size_t e = 0; e < m; ++e)
        for (int32_t j = 0; j < in.b; ++j) {
          double x = val(q[j])[e], others = 1.0;
          if (G[e] == 0.0) {
            others = 0.0;
          } else if (x != 0.0) {
            others = V[e] / x;
          } else {
            for (int32_t i = 0; i < in.b; ++i)
              if (i != j) others *= val(q[i])[e];
          }
          adj(q[j])[e] = G[e] * others;
        }
      break;
    }
    case TOp::MaxL:
    case TOp::MinL: {
      // The adjoint goes to the first operand that gave the result.
      const int32_t* q = args_.data() + in.a;
      for (size_t e = 0; e < m; ++e) {
        bool given = false;
        for (int32_t j = 0; j < in.b; ++j) {
          bool here = !given && val(q[j])[e] == V[e];
          adj(q[j])[e] = here ? G[e] : 0.0;
          given = given || here;
        }
      }
      break;
    }
    case TOp::Const:
    case TOp::Time: break;
  }
}

double Tape::ComparisonGap(const Comparison& c, const double* values) const {
  const Program& p = programs_[static_cast<size_t>(conditions_[static_cast<size_t>(c.condition)].program)];
  const TIns& in = code_[static_cast<size_t>(p.begin + c.ins)];
  return values[in.a] - values[in.b];
}

bool Tape::ComparisonHolds(const Comparison& c, const double* values) const {
  const Program& p = programs_[static_cast<size_t>(conditions_[static_cast<size_t>(c.condition)].program)];
  const TIns& in = code_[static_cast<size_t>(p.begin + c.ins)];
  return Compare(in.op, values[in.a], values[in.b]) != 0.0;
}

TOp Tape::ComparisonOp(const Comparison& c) const {
  const Program& p = programs_[static_cast<size_t>(conditions_[static_cast<size_t>(c.condition)].program)];
  return code_[static_cast<size_t>(p.begin + c.ins)].op;
}
