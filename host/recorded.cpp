#include "recorded.h"

#include <algorithm>

#include "host/errors.h"

namespace {

class Reader {
 public:
  Reader(RecordedModel& out, const std::vector<QL_ExprEvent>& ev) : out_(out), ev_(ev) {}

  void Run();

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw HostError(out_.label + ": the recorded equations are malformed: " + what);
  }
  int Tree();
  void ProcEquation(const QL_ExprEvent& e);
  void CloseThen();
  void CloseElse();
  void CheckBranches(const RecordedIf& f);

  RecordedModel& out_;
  const std::vector<QL_ExprEvent>& ev_;
  size_t pos_ = 0;
  // Open blocks: the top level, then the ELSE block of every open IF level.
  std::vector<std::vector<RecordedItem>> blocks_{1};
  std::vector<RecordedIf> levels_;
};

int Reader::Tree() {
  if (pos_ >= ev_.size()) Fail("a tree ends early");
  const QL_ExprEvent& e = ev_[pos_++];
  RecordedNode n;
  n.real = e.r;
  n.integer = e.i;
  n.text = e.text;
  n.var = e.var;
  switch (e.kind) {
    // Leaves keep the value the event carries.
    case QL_ExprEvent::Real: n.kind = RecordedNode::Real; break;
    case QL_ExprEvent::Int: n.kind = RecordedNode::Int; break;
    case QL_ExprEvent::Text: n.kind = RecordedNode::Text; break;
    case QL_ExprEvent::Var:
      n.kind = RecordedNode::Var;
      if (!n.var) Fail("a variable leaf without its variable");
      break;
    case QL_ExprEvent::IntIter: n.kind = RecordedNode::IntIter; break;
    case QL_ExprEvent::StrIter: n.kind = RecordedNode::StrIter; break;
    case QL_ExprEvent::Op: {
      int arity = QL_OpArity(e.code);
      if (arity == -2 || e.code == eEnd) Fail("operator code " + std::to_string(e.code) + " where a tree starts");
      n.kind = RecordedNode::Op;
      n.code = e.code;
      std::vector<int> kids;
      if (arity == -1) {
        while (true) {
          if (pos_ >= ev_.size()) Fail("a list operator is not closed");
          if (ev_[pos_].kind == QL_ExprEvent::Op && ev_[pos_].code == eEnd) {
            ++pos_;
            break;
          }
          kids.push_back(Tree());
        }
      } else {
        for (int k = 0; k < arity; ++k) kids.push_back(Tree());
      }
      n.first = static_cast<int>(out_.operands.size());
      n.count = static_cast<int>(kids.size());
      out_.operands.insert(out_.operands.end(), kids.begin(), kids.end());
      break;
    }
    default: Fail("an equation item inside a tree");
  }
  out_.nodes.push_back(std::move(n));
  return static_cast<int>(out_.nodes.size()) - 1;
}

void Reader::ProcEquation(const QL_ExprEvent& e) {
  RecordedEquation eq;
  eq.slot = e.eq;
  eq.name = e.text;
  eq.group = e.group;
  if (pos_ >= ev_.size() || ev_[pos_].kind != QL_ExprEvent::ProcExpr)
    Fail("procedure equation " + e.text + " without its procedure output");
  const QL_ExprEvent& px = ev_[pos_++];
  RecordedProcRow row;
  row.proc = px.proc;
  row.ordinal = px.code;
  if (!row.proc && e.procEq) row.proc = e.procEq->Procedure();
  if (!row.proc) Fail("procedure equation " + e.text + " without a procedure");
  while (pos_ < ev_.size() && ev_[pos_].kind == QL_ExprEvent::Var) row.leaves.push_back(ev_[pos_++].var);
  if (row.leaves.empty()) Fail("procedure equation " + e.text + " without its output variable");
  eq.procRow = static_cast<int>(out_.procRows.size());
  out_.procRows.push_back(std::move(row));
  out_.equations.push_back(std::move(eq));
  blocks_.back().push_back({false, static_cast<int>(out_.equations.size()) - 1, e.eq});
}

void Reader::CloseThen() {
  const QL_ExprEvent& c = ev_[pos_++];  // the condition
  RecordedIf f;
  f.first = c.eq;
  f.name = c.text;
  f.position = c.code;
  auto& block = blocks_.back();
  auto split = std::find_if(block.begin(), block.end(), [&](const RecordedItem& i) { return i.slot >= f.first; });
  if (std::any_of(split, block.end(), [&](const RecordedItem& i) { return i.slot < f.first; }))
    Fail("condition " + f.name + " follows equations that precede its IF");
  f.then.assign(split, block.end());
  block.erase(split, block.end());
  f.condition = Tree();
  if (pos_ >= ev_.size() || ev_[pos_].kind != QL_ExprEvent::EndCond) Fail("condition " + f.name + " is not ended");
  ++pos_;
  levels_.push_back(std::move(f));
  blocks_.emplace_back();
}

void Reader::CloseElse() {
  if (levels_.empty()) Fail("a branch end outside any run-time IF");
  RecordedIf f = std::move(levels_.back());
  levels_.pop_back();
  f.otherwise = std::move(blocks_.back());
  blocks_.pop_back();
  CheckBranches(f);
  out_.ifs.push_back(std::move(f));
  blocks_.back().push_back({true, static_cast<int>(out_.ifs.size()) - 1, out_.ifs.back().first});
}

void Reader::CheckBranches(const RecordedIf& f) {
  std::vector<int> a, b;
  for (const auto& i : f.then) {
    auto s = out_.Slots(i);
    a.insert(a.end(), s.begin(), s.end());
  }
  for (const auto& i : f.otherwise) {
    auto s = out_.Slots(i);
    b.insert(b.end(), s.begin(), s.end());
  }
  if (a != b)
    throw HostError(out_.label + ": the branches of the run-time IF " + f.name + " declare different equations (" +
                    std::to_string(a.size()) + " in the THEN branch, " + std::to_string(b.size()) +
                    " in the ELSE branch)");
}

void Reader::Run() {
  while (pos_ < ev_.size()) {
    const QL_ExprEvent& e = ev_[pos_++];
    switch (e.kind) {
      case QL_ExprEvent::Equation: {
        RecordedEquation eq;
        eq.slot = e.eq;
        eq.name = e.text;
        eq.group = e.group;
        eq.connection = e.code == 1;
        eq.root = Tree();
        out_.equations.push_back(std::move(eq));
        blocks_.back().push_back({false, static_cast<int>(out_.equations.size()) - 1, e.eq});
        break;
      }
      case QL_ExprEvent::ProcEquation: ProcEquation(e); break;
      case QL_ExprEvent::ProcCall: break;
      case QL_ExprEvent::Conditional:
        if (pos_ < ev_.size() && ev_[pos_].kind == QL_ExprEvent::CondExpress)
          CloseThen();
        else
          CloseElse();
        break;
      case QL_ExprEvent::CondExpress: Fail("condition " + e.text + " without a branch before it");
      default: Fail("a tree node outside any equation");
    }
  }
  if (!levels_.empty()) Fail("run-time IF " + levels_.back().name + " is not closed");
  out_.items = std::move(blocks_.front());
}

}  // namespace

std::vector<int> RecordedModel::Slots(const RecordedItem& item) const {
  if (!item.isIf) return {item.slot};
  std::vector<int> out;
  for (const auto& i : ifs[static_cast<size_t>(item.index)].then) {
    auto s = Slots(i);
    out.insert(out.end(), s.begin(), s.end());
  }
  return out;
}

RecordedModel RecordedModel::Read(const QL_ModelType& m, int count, const std::string& label) {
  RecordedModel out;
  out.model = &m;
  out.label = label;
  out.count = count;
  Reader(out, m.ExprEvents()).Run();
  // Every index from 0 to count - 1 is defined exactly once at the top level.
  std::vector<int> defined(static_cast<size_t>(count > 0 ? count : 0), 0);
  for (const auto& item : out.items)
    for (int s : out.Slots(item)) {
      if (s < 0 || s >= count)
        throw HostError(label + ": equation index " + std::to_string(s) + " lies outside the " +
                        std::to_string(count) + " equations the instance declared");
      if (defined[static_cast<size_t>(s)]++)
        throw HostError(label + ": equation index " + std::to_string(s) + " is defined by two statements");
    }
  for (int s = 0; s < count; ++s)
    if (!defined[static_cast<size_t>(s)])
      throw HostError(label + ": equation index " + std::to_string(s) + " was declared but never built");
  return out;
}
