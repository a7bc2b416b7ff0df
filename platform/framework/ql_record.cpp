#include "ql_record.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ql_procedure.h"

std::string QL_FormatReal(double v) {
  char buf[64];
  for (int prec = 6; prec <= 17; ++prec) {
    std::snprintf(buf, sizeof buf, "%.*g", prec, v);
    if (std::strtod(buf, nullptr) == v) break;
  }
  std::string s = buf;
  if (s.find_first_of(".eEn") == std::string::npos) s += ".0";
  return s;
}

std::vector<std::string> QL_RenderRegistrations(const QL_Containable& owner) {
  static const char* kKinds[] = {"own", "external", "global", "globalstructure"};
  std::vector<std::string> out;
  for (const auto& e : owner.Properties()) {
    std::string line = e.name + " " + kKinds[static_cast<int>(e.kind)] + " " + std::to_string(e.direction) + " " +
                       (e.description ? std::string("\"") + e.description + "\"" : std::string("none"));
    if (!e.sibling.empty()) line += " sibling=" + e.sibling;
    out.push_back(line);
  }
  return out;
}

std::string QL_LeafName(const QL_ModelType& model, const QL_VarParam* leaf) {
  if (!leaf) return "?";
  if (auto* d = dynamic_cast<const QL_DerivativeVar*>(leaf)) return "$" + QL_LeafName(model, &d->Of());
  std::string mp = model.Path();
  std::string lp = leaf->Path();
  if (mp.empty()) {
    // A top-level instance: its own leaves are reached from it.
    for (const QL_Containable* o = leaf->Owner(); o; o = o->Owner())
      if (o == &model) return lp;
    return "::" + lp;
  }
  if (lp.compare(0, mp.size() + 1, mp + ".") == 0) return lp.substr(mp.size() + 1);
  return "::" + lp;
}

namespace {

// Parses one tree in prefix order from events[pos], rendering it.
bool RenderNode(const QL_ModelType& m, const std::vector<QL_ExprEvent>& ev, size_t& pos, std::string& out,
                std::string& error) {
  if (pos >= ev.size()) {
    error = "tree ends early";
    return false;
  }
  const QL_ExprEvent& e = ev[pos++];
  switch (e.kind) {
    case QL_ExprEvent::Real: out += QL_FormatReal(e.r); return true;
    case QL_ExprEvent::Int: out += std::to_string(e.i); return true;
    case QL_ExprEvent::Text: out += "\"" + e.text + "\""; return true;
    case QL_ExprEvent::Var: out += QL_LeafName(m, e.var); return true;
    case QL_ExprEvent::IntIter:
    case QL_ExprEvent::StrIter: out += "<" + e.text + ">"; return true;
    case QL_ExprEvent::Op: {
      int arity = QL_OpArity(e.code);
      if (arity == -2 || e.code == eEnd) {
        error = "unexpected operator code " + std::to_string(e.code);
        return false;
      }
      out += "(";
      out += QL_OpName(e.code);
      if (arity == -1) {
        while (true) {
          if (pos >= ev.size()) {
            error = "list operator not closed";
            return false;
          }
          if (ev[pos].kind == QL_ExprEvent::Op && ev[pos].code == eEnd) {
            ++pos;
            break;
          }
          out += " ";
          if (!RenderNode(m, ev, pos, out, error)) return false;
        }
      } else {
        for (int k = 0; k < arity; ++k) {
          out += " ";
          if (!RenderNode(m, ev, pos, out, error)) return false;
        }
      }
      out += ")";
      return true;
    }
    default: error = "an equation item inside a tree"; return false;
  }
}

bool IsNode(const QL_ExprEvent& e) {
  switch (e.kind) {
    case QL_ExprEvent::Op:
    case QL_ExprEvent::Real:
    case QL_ExprEvent::Int:
    case QL_ExprEvent::Text:
    case QL_ExprEvent::Var:
    case QL_ExprEvent::IntIter:
    case QL_ExprEvent::StrIter: return true;
    default: return false;
  }
}

// Walks the recorded trees; calls back per item. Returns an error text or "".
template <class F>
std::string WalkTrees(const QL_ModelType& m, F&& item) {
  const auto& ev = m.ExprEvents();
  size_t pos = 0;
  while (pos < ev.size()) {
    const QL_ExprEvent& e = ev[pos++];
    switch (e.kind) {
      case QL_ExprEvent::Equation: {
        std::string tree, error;
        size_t start = pos;
        if (!RenderNode(m, ev, pos, tree, error)) return "equation " + e.text + ": " + error;
        item(e, tree, start, pos);
        break;
      }
      case QL_ExprEvent::CondExpress: {
        std::string tree, error;
        size_t start = pos;
        if (!RenderNode(m, ev, pos, tree, error)) return "condition " + e.text + ": " + error;
        if (pos >= ev.size() || ev[pos].kind != QL_ExprEvent::EndCond) return "condition " + e.text + " not ended";
        item(e, tree, start, pos);
        ++pos;
        break;
      }
      case QL_ExprEvent::ProcEquation: {
        // The procedure output expression and its leaves follow.
        size_t start = pos;
        if (pos < ev.size() && ev[pos].kind == QL_ExprEvent::ProcExpr) ++pos;
        while (pos < ev.size() && ev[pos].kind == QL_ExprEvent::Var) ++pos;
        item(e, std::string(), start, pos);
        break;
      }
      case QL_ExprEvent::Conditional:
      case QL_ExprEvent::ProcCall: item(e, std::string(), pos, pos); break;
      default:
        if (IsNode(e)) return "a tree node outside any equation";
        return "an unexpected item";
    }
  }
  return "";
}

}  // namespace

std::vector<std::string> QL_RenderTrees(const QL_ModelType& m) {
  std::vector<std::string> out;
  std::string error = WalkTrees(m, [&](const QL_ExprEvent& e, const std::string& tree, size_t start, size_t end) {
    switch (e.kind) {
      case QL_ExprEvent::Equation:
        out.push_back("eq " + std::to_string(e.eq) + " " + e.text + " g" + std::to_string(e.group) + ": " + tree);
        break;
      case QL_ExprEvent::CondExpress:
        out.push_back("if " + e.text + " first=" + std::to_string(e.eq) + " pos=" + std::to_string(e.code) + ": " + tree);
        break;
      case QL_ExprEvent::ProcEquation: {
        std::string line = "proc " + std::to_string(e.eq) + " " + e.text + " g" + std::to_string(e.group) + ":";
        const auto& ev = m.ExprEvents();
        for (size_t n = start; n < end; ++n)
          if (ev[n].kind == QL_ExprEvent::Var) line += " " + QL_LeafName(m, ev[n].var);
        out.push_back(line);
        break;
      }
      case QL_ExprEvent::Conditional: out.push_back("conditional"); break;
      case QL_ExprEvent::ProcCall: out.push_back(std::string("call g") + std::to_string(e.group) + (e.proc ? "" : " (none)")); break;
      default: break;
    }
  });
  if (!error.empty()) out.push_back("error: " + error);
  return out;
}

std::vector<std::string> QL_RenderIncidence(const QL_ModelType& m) {
  std::vector<std::string> out;
  std::string* cur = nullptr;
  for (const auto& e : m.IncidenceEvents()) {
    switch (e.kind) {
      case QL_IncidenceEvent::Group:
        out.push_back("g" + std::to_string(e.value) + ":");
        cur = &out.back();
        break;
      case QL_IncidenceEvent::NonZero:
        if (cur) *cur += " " + QL_LeafName(m, e.var);
        break;
      case QL_IncidenceEvent::IterNonZero:
        if (cur) *cur += " <" + e.text + ">";
        break;
      case QL_IncidenceEvent::Conditional:
        out.push_back("conditional");
        cur = nullptr;
        break;
      case QL_IncidenceEvent::ProcCount:
        if (cur) *cur += " procedure +" + std::to_string(e.value) + " nz " + std::to_string(e.nonzeros);
        cur = nullptr;
        break;
      case QL_IncidenceEvent::ConnCount:
        if (cur) *cur += " connection +" + std::to_string(e.value);
        cur = nullptr;
        break;
    }
  }
  return out;
}

std::string QL_CheckTrees(const QL_ModelType& m) {
  return WalkTrees(m, [](const QL_ExprEvent&, const std::string&, size_t, size_t) {});
}

std::string QL_CheckAgreement(const QL_ModelType& m) {
  // Both sides as token streams.
  std::vector<std::string> inc;
  const auto& ie = m.IncidenceEvents();
  for (size_t n = 0; n < ie.size(); ++n) {
    const auto& e = ie[n];
    switch (e.kind) {
      case QL_IncidenceEvent::Group: {
        bool special = n + 1 < ie.size() && (ie[n + 1].kind == QL_IncidenceEvent::ProcCount ||
                                             ie[n + 1].kind == QL_IncidenceEvent::ConnCount);
        if (!special) inc.push_back("eq g" + std::to_string(e.value));
        break;
      }
      case QL_IncidenceEvent::NonZero: inc.push_back("leaf " + QL_LeafName(m, e.var)); break;
      case QL_IncidenceEvent::IterNonZero: inc.push_back("leaf <" + e.text + ">"); break;
      case QL_IncidenceEvent::Conditional: inc.push_back("conditional"); break;
      case QL_IncidenceEvent::ProcCount:
        // Each equation of a call has the same non-zeros: its output and the solver inputs.
        for (int k = 0; k < e.value; ++k)
          inc.push_back("proc g" + std::to_string(ie[n - 1].value) + " nz " + std::to_string(e.nonzeros / e.value));
        break;
      case QL_IncidenceEvent::ConnCount:
        for (int k = 0; k < e.value; ++k) inc.push_back("conn g" + std::to_string(ie[n - 1].value));
        break;
    }
  }
  std::vector<std::string> tree;
  const auto& ev = m.ExprEvents();
  std::string error = WalkTrees(m, [&](const QL_ExprEvent& e, const std::string&, size_t start, size_t end) {
    switch (e.kind) {
      case QL_ExprEvent::Equation:
        if (e.code == 1) {
          tree.push_back("conn g" + std::to_string(e.group));
          break;
        }
        tree.push_back("eq g" + std::to_string(e.group));
        for (size_t n = start; n < end; ++n) {
          if (ev[n].kind == QL_ExprEvent::Var) tree.push_back("leaf " + QL_LeafName(m, ev[n].var));
          if (ev[n].kind == QL_ExprEvent::IntIter || ev[n].kind == QL_ExprEvent::StrIter)
            tree.push_back("leaf <" + ev[n].text + ">");
        }
        break;
      case QL_ExprEvent::ProcEquation: {
        int leaves = 0;
        for (size_t n = start; n < end; ++n) leaves += ev[n].kind == QL_ExprEvent::Var;
        tree.push_back("proc g" + std::to_string(e.group) + " nz " + std::to_string(leaves));
        break;
      }
      case QL_ExprEvent::Conditional: tree.push_back("conditional"); break;
      default: break;
    }
  });
  if (!error.empty()) return error;
  size_t n = 0;
  for (; n < inc.size() && n < tree.size(); ++n)
    if (inc[n] != tree[n])
      return "item " + std::to_string(n) + ": SetUpEquations has '" + inc[n] + "', JacPattern has '" + tree[n] + "'";
  if (inc.size() != tree.size())
    return "SetUpEquations declared " + std::to_string(inc.size()) + " items, JacPattern built " +
           std::to_string(tree.size());
  return "";
}
