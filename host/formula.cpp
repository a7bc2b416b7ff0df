#include "formula.h"

#include "platform/framework/ql_record.h"

namespace {

struct Fragment {
  std::string text;
  int prec;  // 1 or, 2 and, 3 comparison, 4 sum, 5 product, 6 sign, 7 power, 9 atom
};

std::string LeafName(const RecordedModel& rm, const QL_VarParam* v) {
  if (auto* d = dynamic_cast<const QL_DerivativeVar*>(v)) return "der(" + QL_LeafName(*rm.model, &d->Of()) + ")";
  return QL_LeafName(*rm.model, v);
}

Fragment Render(const RecordedModel& rm, int node);

std::string Wrap(const Fragment& p, bool paren) { return paren ? "(" + p.text + ")" : p.text; }

Fragment Number(const std::string& text) { return {text, text[0] == '-' ? 6 : 9}; }

Fragment Infix(const RecordedModel& rm, const RecordedNode& n, const char* op, int prec) {
  Fragment a = Render(rm, rm.operand(n, 0)), b = Render(rm, rm.operand(n, 1));
  bool power = prec == 7;
  // The tree's grouping is kept: a right operand of the same precedence is
  // parenthesised (a left one too for powers).
  return {Wrap(a, power ? a.prec <= prec : a.prec < prec) + " " + op + " " + Wrap(b, b.prec <= prec), prec};
}

Fragment Call(const RecordedModel& rm, const RecordedNode& n, const char* name) {
  std::string s = std::string(name) + "(";
  for (int k = 0; k < n.count; ++k) s += (k ? ", " : "") + Render(rm, rm.operand(n, k)).text;
  return {s + ")", 9};
}

Fragment Render(const RecordedModel& rm, int node) {
  const RecordedNode& n = rm.node(node);
  switch (n.kind) {
    case RecordedNode::Real: return Number(QL_FormatReal(n.real));
    case RecordedNode::Int:
    case RecordedNode::IntIter: return Number(std::to_string(n.integer));
    case RecordedNode::Text:
    case RecordedNode::StrIter: return {"\"" + n.text + "\"", 9};
    case RecordedNode::Var: return {LeafName(rm, n.var), 9};
    case RecordedNode::Op: break;
  }
  switch (n.code) {
    case eIdentity: return Render(rm, rm.operand(n, 0));
    case eTime: return {"time", 9};
    case eOr: return Infix(rm, n, "or", 1);
    case eAnd: return Infix(rm, n, "and", 2);
    case eEqual: return Infix(rm, n, "==", 3);
    case eGreater: return Infix(rm, n, ">", 3);
    case eLess: return Infix(rm, n, "<", 3);
    case eGreaterEqual: return Infix(rm, n, ">=", 3);
    case eLessEqual: return Infix(rm, n, "<=", 3);
    case ePlus: return Infix(rm, n, "+", 4);
    case eMinus: return Infix(rm, n, "-", 4);
    case eTimes: return Infix(rm, n, "*", 5);
    case eDivide: return Infix(rm, n, "/", 5);
    case ePower: return Infix(rm, n, "^", 7);
    case eNegate: {
      Fragment a = Render(rm, rm.operand(n, 0));
      return {"-" + Wrap(a, a.prec <= 6), 6};
    }
    case eSigma: return Call(rm, n, "sum");
    case eProduct: return Call(rm, n, "prod");
    case eMaxList:
    case eMax: return Call(rm, n, "max");
    case eMinList:
    case eMin: return Call(rm, n, "min");
    case eInteger: return Call(rm, n, "int");
    default: return Call(rm, n, QL_OpName(n.code));
  }
}

void List(const RecordedModel& rm, const std::vector<RecordedItem>& items, const std::string& indent,
          std::vector<std::string>& out) {
  for (const auto& item : items) {
    if (!item.isIf) {
      const RecordedEquation& e = rm.equations[static_cast<size_t>(item.index)];
      out.push_back(indent + e.name + " [g" + std::to_string(e.group) + "]: " + EquationFormula(rm, e));
      continue;
    }
    const RecordedIf* f = &rm.ifs[static_cast<size_t>(item.index)];
    out.push_back(indent + "IF " + f->name + ": " + Formula(rm, f->condition));
    while (true) {
      List(rm, f->then, indent + "  ", out);
      // An ELSE that holds nothing but another IF is an ELSE IF.
      if (f->otherwise.size() == 1 && f->otherwise[0].isIf) {
        f = &rm.ifs[static_cast<size_t>(f->otherwise[0].index)];
        out.push_back(indent + "ELSE IF " + f->name + ": " + Formula(rm, f->condition));
        continue;
      }
      out.push_back(indent + "ELSE");
      List(rm, f->otherwise, indent + "  ", out);
      break;
    }
    out.push_back(indent + "END");
  }
}

}  // namespace

std::string Formula(const RecordedModel& rm, int node) { return Render(rm, node).text; }

std::string EquationFormula(const RecordedModel& rm, const RecordedEquation& e) {
  if (e.procRow >= 0) {
    const RecordedProcRow& row = rm.procRows[static_cast<size_t>(e.procRow)];
    std::string s = LeafName(rm, row.leaves[0]) + " = procedure output " + std::to_string(row.ordinal + 1) + " (";
    for (size_t k = 1; k < row.leaves.size(); ++k) s += (k > 1 ? ", " : "") + LeafName(rm, row.leaves[k]);
    return s + ")";
  }
  const RecordedNode& root = rm.node(e.root);
  if (root.kind == RecordedNode::Op && root.code == eMinus)
    return Formula(rm, rm.operand(root, 0)) + " = " + Formula(rm, rm.operand(root, 1));
  if (root.kind == RecordedNode::Op && root.code == eIdentity) return Formula(rm, rm.operand(root, 0)) + " = 0";
  return "0 = " + Formula(rm, e.root);
}

std::vector<std::string> EquationListing(const RecordedModel& rm) {
  std::vector<std::string> out;
  List(rm, rm.items, "", out);
  return out;
}
