#include "tape.h"

#include <strings.h>

#include <cmath>

#include "host/errors.h"

namespace {

bool IsComparison(TOp op) {
  return op == TOp::Eq || op == TOp::Gt || op == TOp::Lt || op == TOp::Ge || op == TOp::Le;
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

// The forward pass over n instructions; cmp decides each comparison.
template <class Cmp>
inline double Forward(const TIns* code, int32_t n, const int32_t* args, const double* consts, const double* leafVal,
                      double t, double* v, Cmp&& cmp) {
  for (int32_t k = 0; k < n; ++k) {
    const TIns& in = code[k];
    double r = 0.0;
    switch (in.op) {
      case TOp::Const: r = consts[in.a]; break;
      case TOp::Leaf: r = leafVal[in.a]; break;
      case TOp::Time: r = t; break;
      case TOp::Add: r = v[in.a] + v[in.b]; break;
      case TOp::Sub: r = v[in.a] - v[in.b]; break;
      case TOp::Mul: r = v[in.a] * v[in.b]; break;
      case TOp::Div: r = v[in.a] / v[in.b]; break;
      case TOp::Pow: r = std::pow(v[in.a], v[in.b]); break;
      case TOp::Max: r = v[in.a] >= v[in.b] ? v[in.a] : v[in.b]; break;
      case TOp::Min: r = v[in.a] <= v[in.b] ? v[in.a] : v[in.b]; break;
      case TOp::Neg: r = -v[in.a]; break;
      case TOp::Int: r = std::round(v[in.a]); break;
      case TOp::Sin: r = std::sin(v[in.a]); break;
      case TOp::Cos: r = std::cos(v[in.a]); break;
      case TOp::Asin: r = std::asin(v[in.a]); break;
      case TOp::Acos: r = std::acos(v[in.a]); break;
      case TOp::Sqrt: r = std::sqrt(v[in.a]); break;
      case TOp::Exp: r = std::exp(v[in.a]); break;
      case TOp::Ln: r = std::log(v[in.a]); break;
      case TOp::Abs: r = std::fabs(v[in.a]); break;
      case TOp::Sqr: r = v[in.a] * v[in.a]; break;
      case TOp::And: r = (v[in.a] != 0.0 && v[in.b] != 0.0) ? 1.0 : 0.0; break;
      case TOp::Or: r = (v[in.a] != 0.0 || v[in.b] != 0.0) ? 1.0 : 0.0; break;
      case TOp::Eq:
      case TOp::Gt:
      case TOp::Lt:
      case TOp::Ge:
      case TOp::Le: r = cmp(k, in.op, v[in.a], v[in.b]); break;
      case TOp::Sum: {
        const int32_t* p = args + in.a;
        for (int32_t j = 0; j < in.b; ++j) r += v[p[j]];
        break;
      }
      case TOp::Prod: {
        const int32_t* p = args + in.a;
        r = 1.0;
        for (int32_t j = 0; j < in.b; ++j) r *= v[p[j]];
        break;
      }
      case TOp::MaxL:
      case TOp::MinL: {
        const int32_t* p = args + in.a;
        if (in.b > 0) r = v[p[0]];
        for (int32_t j = 1; j < in.b; ++j) {
          double x = v[p[j]];
          if (in.op == TOp::MaxL ? x > r : x < r) r = x;
        }
        break;
      }
    }
    v[k] = r;
  }
  return v[n - 1];
}

struct PlainCompare {
  double operator()(int32_t, TOp op, double a, double b) const { return Compare(op, a, b); }
};

[[noreturn]] void Fail(const std::string& where, const std::string& why) { throw HostError(where + ": " + why); }

}  // namespace

int32_t Tape::Push(TIns ins) {
  code_.push_back(ins);
  cmpOfIns_.push_back(-1);
  return static_cast<int32_t>(code_.size()) - 1;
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
      consts_.push_back(n.kind == RecordedNode::Real ? n.real : static_cast<double>(n.integer));
      return Push({TOp::Const, static_cast<int32_t>(consts_.size()) - 1, 0}) - begin;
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
      consts_.push_back(CompareText(op, a, b));
      return Push({TOp::Const, static_cast<int32_t>(consts_.size()) - 1, 0}) - begin;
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
  int32_t end = static_cast<int32_t>(code_.size());
  if (end - begin > maxLength_) maxLength_ = end - begin;
  programs_.push_back({begin, end});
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

double Tape::Eval(int32_t program, const double* leafVal, double t, double* v) const {
  const Program& p = programs_[static_cast<size_t>(program)];
  return Forward(code_.data() + p.begin, p.end - p.begin, args_.data(), consts_.data(), leafVal, t, v, PlainCompare());
}

bool Tape::EvalCondition(int32_t condition, const double* leafVal, double t, double* v, const int8_t* locks) const {
  const Program& p = programs_[static_cast<size_t>(conditions_[static_cast<size_t>(condition)].program)];
  const int32_t* cmpOf = cmpOfIns_.data() + p.begin;
  auto cmp = [&](int32_t k, TOp op, double a, double b) {
    if (locks && cmpOf[k] >= 0) return locks[cmpOf[k]] ? 1.0 : 0.0;
    return Compare(op, a, b);
  };
  return Forward(code_.data() + p.begin, p.end - p.begin, args_.data(), consts_.data(), leafVal, t, v, cmp) != 0.0;
}

double Tape::ComparisonGap(const Comparison& c, const double* v) const {
  const Program& p = programs_[static_cast<size_t>(conditions_[static_cast<size_t>(c.condition)].program)];
  const TIns& in = code_[static_cast<size_t>(p.begin + c.ins)];
  return v[in.a] - v[in.b];
}

bool Tape::ComparisonHolds(const Comparison& c, const double* v) const {
  const Program& p = programs_[static_cast<size_t>(conditions_[static_cast<size_t>(c.condition)].program)];
  const TIns& in = code_[static_cast<size_t>(p.begin + c.ins)];
  return Compare(in.op, v[in.a], v[in.b]) != 0.0;
}

TOp Tape::ComparisonOp(const Comparison& c) const {
  const Program& p = programs_[static_cast<size_t>(conditions_[static_cast<size_t>(c.condition)].program)];
  return code_[static_cast<size_t>(p.begin + c.ins)].op;
}

double Tape::Gradient(int32_t program, const double* leafVal, double t, double* v, double* adj, const int32_t* entry,
                      const uint8_t* scale, double cj, double* jac) const {
  const Program& p = programs_[static_cast<size_t>(program)];
  const TIns* code = code_.data() + p.begin;
  const int32_t* args = args_.data();
  int32_t n = p.end - p.begin;
  double value = Forward(code, n, args, consts_.data(), leafVal, t, v, PlainCompare());
  entry += p.begin;
  scale += p.begin;
  for (int32_t k = 0; k < n; ++k) adj[k] = 0.0;
  adj[n - 1] = 1.0;
  for (int32_t k = n - 1; k >= 0; --k) {
    double g = adj[k];
    if (g == 0.0) continue;
    const TIns& in = code[k];
    switch (in.op) {
      case TOp::Leaf:
        if (entry[k] >= 0) jac[entry[k]] += scale[k] ? g * cj : g;
        break;
      case TOp::Add:
        adj[in.a] += g;
        adj[in.b] += g;
        break;
      case TOp::Sub:
        adj[in.a] += g;
        adj[in.b] -= g;
        break;
      case TOp::Mul:
        adj[in.a] += g * v[in.b];
        adj[in.b] += g * v[in.a];
        break;
      case TOp::Div:
        adj[in.a] += g / v[in.b];
        adj[in.b] -= g * v[k] / v[in.b];
        break;
      case TOp::Pow: {
        double x = v[in.a], y = v[in.b];
        if (y != 0.0) adj[in.a] += g * y * std::pow(x, y - 1.0);
        if (x > 0.0) adj[in.b] += g * v[k] * std::log(x);
        break;
      }
      case TOp::Max: adj[v[in.a] >= v[in.b] ? in.a : in.b] += g; break;
      case TOp::Min: adj[v[in.a] <= v[in.b] ? in.a : in.b] += g; break;
      case TOp::Neg: adj[in.a] -= g; break;
      case TOp::Sin: adj[in.a] += g * std::cos(v[in.a]); break;
      case TOp::Cos: adj[in.a] -= g * std::sin(v[in.a]); break;
      case TOp::Asin: adj[in.a] += g / std::sqrt(1.0 - v[in.a] * v[in.a]); break;
      case TOp::Acos: adj[in.a] -= g / std::sqrt(1.0 - v[in.a] * v[in.a]); break;
      case TOp::Sqrt: adj[in.a] += g * 0.5 / v[k]; break;
      case TOp::Exp: adj[in.a] += g * v[k]; break;
      case TOp::Ln: adj[in.a] += g / v[in.a]; break;
      case TOp::Abs: adj[in.a] += v[in.a] > 0.0 ? g : (v[in.a] < 0.0 ? -g : 0.0); break;
      case TOp::Sqr: adj[in.a] += 2.0 * g * v[in.a]; break;
      case TOp::Sum: {
        const int32_t* q = args + in.a;
        for (int32_t j = 0; j < in.b; ++j) adj[q[j]] += g;
        break;
      }
      case TOp::Prod: {
        const int32_t* q = args + in.a;
        for (int32_t j = 0; j < in.b; ++j) {
          double others = 1.0;
          if (v[q[j]] != 0.0) {
            others = v[k] / v[q[j]];
          } else {
            for (int32_t i = 0; i < in.b; ++i)
              if (i != j) others *= v[q[i]];
          }
          adj[q[j]] += g * others;
        }
        break;
      }
      case TOp::MaxL:
      case TOp::MinL: {
        const int32_t* q = args + in.a;
        for (int32_t j = 0; j < in.b; ++j)
          if (v[q[j]] == v[k]) {
            adj[q[j]] += g;
            break;
          }
        break;
      }
      case TOp::Const:
      case TOp::Time:
      case TOp::Int:
      case TOp::And:
      case TOp::Or:
      case TOp::Eq:
      case TOp::Gt:
      case TOp::Lt:
      case TOp::Ge:
      case TOp::Le: break;
    }
  }
  return value;
}
