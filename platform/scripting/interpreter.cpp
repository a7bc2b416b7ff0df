#include "interpreter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <unordered_map>

namespace scripting {

namespace {

struct Cell {
  Value v;
  bool constant = false;
};
using CellPtr = std::shared_ptr<Cell>;

enum class Flow { Normal, ExitFor, ExitDo, ExitProc };

struct Frame {
  const Procedure* proc = nullptr;  // null at the top level
  std::unordered_map<std::string, CellPtr> locals;
  bool resumeNext = false;
};

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

class ErrObject : public Object {
 public:
  std::string Label() const override { return "Err"; }
  Value Get(Run& run, const std::string& name, const Args& args) override {
    if (!args.empty()) Fail(kErrArguments, "Err." + name + " takes no arguments");
    if (name.empty() || name == "NUMBER") return Value(static_cast<int64_t>(run.errNumber));
    if (name == "DESCRIPTION") return Value(run.errDescription);
    if (name == "CLEAR") {
      run.ClearErr();
      return Value();
    }
    NoMember(name);
  }
  bool HasDefaultValue() const override { return true; }
};

bool IsIntegral(const Value& v) {
  return v.kind() == Value::Kind::Int || v.kind() == Value::Kind::Bool || v.kind() == Value::Kind::Empty;
}

int64_t IntegralOf(const Value& v) {
  if (v.kind() == Value::Kind::Bool) return v.boolean() ? -1 : 0;
  return v.kind() == Value::Kind::Int ? v.integer() : 0;
}

Value Checked(double r) {
  if (std::isnan(r)) Fail(kErrInvalidCall, "the operation has no result");
  if (std::isinf(r)) Fail(kErrOverflow, "the result overflows");
  return Value(r);
}

Value IntegerOrReal(int64_t v) {
  if (v >= -2147483648LL && v <= 2147483647LL) return Value(v);
  return Value(static_cast<double>(v));
}

// A text that reads True or False, or a number, for And, Or and Not.
Value Logical(const Value& v, char sep) {
  if (v.kind() == Value::Kind::Text) {
    std::string u = Upper(v.text());
    if (u == "TRUE") return Value(true);
    if (u == "FALSE") return Value(false);
    return NumberValue(ToReal(v, sep));
  }
  if (v.kind() == Value::Kind::Real) return Value(ToLong(v, sep));
  return v;
}

std::string FormatNumberText(double x, int64_t digits, int64_t leading, int64_t parens, int64_t group, char sep) {
  if (digits < 0) digits = 2;
  if (digits > 40) Fail(kErrInvalidCall, "FormatNumber takes at most 40 digits after the separator");
  bool negative = x < 0;
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*f", static_cast<int>(digits), std::fabs(x));
  std::string s = buf;
  std::string whole = s.substr(0, s.find('.'));
  std::string frac = s.find('.') == std::string::npos ? "" : s.substr(s.find('.') + 1);
  if (std::all_of(s.begin(), s.end(), [](char c) { return c == '0' || c == '.'; })) negative = false;
  if (group != 0 && whole.size() > 3) {
    const char groupSep = sep == ',' ? '.' : ',';
    std::string g;
    for (size_t n = 0; n < whole.size(); ++n) {
      if (n > 0 && (whole.size() - n) % 3 == 0) g += groupSep;
      g += whole[n];
    }
    whole = g;
  }
  if (leading == 0 && whole == "0" && !frac.empty()) whole.clear();
  std::string out = frac.empty() ? whole : whole + sep + frac;
  if (negative) out = parens == -1 ? "(" + out + ")" : "-" + out;
  return out;
}

int MsgBoxDefault(int64_t buttons) {
  const int64_t kind = buttons & 7;
  const int64_t second = buttons & 256, third = buttons & 512;
  switch (kind) {
    case 1: return second ? 2 : 1;                          // OK, Cancel
    case 2: return third ? 5 : second ? 4 : 3;              // Abort, Retry, Ignore
    case 3: return third ? 2 : second ? 7 : 6;              // Yes, No, Cancel
    case 4: return second ? 7 : 6;                          // Yes, No
    case 5: return second ? 2 : 4;                          // Retry, Cancel
    default: return 1;                                       // OK
  }
}

struct Constant {
  const char* name;
  Value value;
};

const std::vector<Constant>& Constants() {
  static const std::vector<Constant> k = {
      {"VBCRLF", Value("\r\n")},      {"VBCR", Value("\r")},          {"VBLF", Value("\n")},
      {"VBOKONLY", Value(0)},         {"VBYESNO", Value(4)},          {"VBYESNOCANCEL", Value(3)},
      {"VBQUESTION", Value(32)},      {"VBEXCLAMATION", Value(48)},   {"VBINFORMATION", Value(64)},
      {"VBDEFAULTBUTTON2", Value(256)}, {"VBDEFAULTBUTTON3", Value(512)}, {"VBOK", Value(1)},
      {"VBYES", Value(6)},            {"VBNO", Value(7)},             {"VBCANCEL", Value(2)},
  };
  return k;
}

}  // namespace

Value NumberValue(double v) {
  if (v == std::floor(v) && v >= -2147483648.0 && v <= 2147483647.0) return Value(static_cast<int64_t>(v));
  return Value(v);
}

std::string ArgsText(Run& run, const Args& args) {
  std::string out;
  for (size_t n = 0; n < args.size(); ++n) {
    if (n) out += ", ";
    const Value& a = args[n];
    if (a.IsMissing()) continue;
    if (a.IsObject() || a.IsArray()) {
      out += Describe(a, run.separator());
      continue;
    }
    out += a.IsText() ? "\"" + a.text() + "\"" : ToText(a, run.separator());
  }
  return out;
}

// ListObject ------------------------------------------------------------------

size_t ListObject::Index(Run& run, const Value& k, bool grow) {
  int64_t i = ToLong(run.Primitive(k), run.separator());
  if (i < 1 || (!grow && i > static_cast<int64_t>(items_.size())))
    Fail(kErrSubscript, label_ + "(" + std::to_string(i) + ") does not exist; it holds " +
                            std::to_string(items_.size()) + " item(s), counted from 1");
  if (i > 1000000) Fail(kErrSubscript, label_ + " holds at most 1000000 items");
  if (static_cast<size_t>(i) > items_.size()) items_.resize(static_cast<size_t>(i));
  return static_cast<size_t>(i - 1);
}

Value ListObject::Get(Run& run, const std::string& name, const Args& args) {
  if (name == "COUNT" && args.empty()) return Value(static_cast<int64_t>(items_.size()));
  if ((name.empty() || name == "ITEM") && args.size() == 1) return items_[Index(run, args[0], false)];
  if (name.empty() || name == "ITEM") Fail(kErrArguments, label_ + " takes one item number");
  NoMember(name);
}

void ListObject::Let(Run& run, const std::string& name, const Args& args, const Value& v) {
  if (!writable_) Fail(kErrIllegalAssignment, label_ + " cannot be changed");
  if (name == "COUNT" && args.empty()) {
    int64_t n = ToLong(run.Primitive(v), run.separator());
    if (n < 0 || n > 1000000) Fail(kErrInvalidCall, label_ + ".Count takes 0 to 1000000, not " + std::to_string(n));
    items_.resize(static_cast<size_t>(n));
    return;
  }
  if ((name.empty() || name == "ITEM") && args.size() == 1) {
    items_[Index(run, args[0], true)] = v;
    return;
  }
  Object::Let(run, name, args, v);
}

bool ListObject::Enumerate(Run&, std::vector<Value>& out) {
  out = items_;
  return true;
}

// Run -------------------------------------------------------------------------

Run::Run(Scope& scope, Services& services, char separator, RunLimits limits)
    : scope_(scope), services_(services), separator_(separator), limits_(limits), err_(std::make_shared<ErrObject>()) {}

Run::~Run() = default;

Value Run::Primitive(const Value& v) {
  Value cur = v;
  for (int n = 0; cur.IsObject(); ++n) {
    if (cur.IsNothing()) Fail(kErrObjectNotSet, "Nothing has no value");
    if (!cur.object()->HasDefaultValue() || n > 8)
      Fail(kErrTypeMismatch, "object " + cur.object()->Label() + " has no value (assign objects with Set)");
    cur = cur.object()->Get(*this, "", {});
  }
  return cur;
}

void Run::Enter() {
  if (depth_ >= limits_.maxDepth) {
    ScriptError e;
    e.number = kErrStack;
    e.text = "calls nest deeper than " + std::to_string(limits_.maxDepth) + " levels";
    e.fatal = true;
    throw e;
  }
  ++depth_;
}

void Run::CountStep() {
  if (++steps_ > limits_.maxSteps) {
    ScriptError e;
    e.number = kErrStepLimit;
    e.text = "the run passed its step limit of " + std::to_string(limits_.maxSteps) + " statements";
    e.fatal = true;
    throw e;
  }
}

// Interpreter -----------------------------------------------------------------

class Interpreter {
 public:
  Interpreter(Run& run, std::shared_ptr<const Program> program, const std::vector<Value>& inputs)
      : run_(run),
        program_(std::move(program)),
        outputs_(std::make_shared<ListObject>("Outputs", std::vector<Value>(), true)),
        inputs_(std::make_shared<ListObject>("Inputs", inputs, false)) {}

  std::vector<Value> Execute() {
    Frame top;
    Hoist(program_->body, globals_);
    ExecBlock(program_->body, top);
    return outputs_->items();
  }

 private:
  // Declarations ----------------------------------------------------------------------

  // Dim and Const names exist from the start of their procedure or script.
  void Hoist(const Block& b, std::unordered_map<std::string, CellPtr>& into) {
    for (const auto& s : b) {
      if (s->kind == Stmt::Kind::Dim || s->kind == Stmt::Kind::Const)
        for (const auto& d : s->declarations)
          if (!into.count(d.name)) into[d.name] = std::make_shared<Cell>();
      for (const auto& inner : s->blocks) Hoist(inner, into);
      Hoist(s->elseBlock, into);
    }
  }

  CellPtr FindVar(Frame& f, const std::string& name) {
    if (f.proc) {
      auto it = f.locals.find(name);
      if (it != f.locals.end()) return it->second;
    }
    auto it = globals_.find(name);
    return it == globals_.end() ? nullptr : it->second;
  }

  CellPtr NewVar(Frame& f, const std::string& name, const std::string& spelled) {
    if (program_->optionExplicit) Fail(kErrUndefined, "variable " + spelled + " is not declared (Option Explicit)");
    auto cell = std::make_shared<Cell>();
    (f.proc ? f.locals : globals_)[name] = cell;
    return cell;
  }

  // Errors ------------------------------------------------------------------------------

  void Place(ScriptError& e, Pos pos) {
    if (e.line == 0) {
      e.line = pos.line;
      e.column = pos.column;
    }
    if (e.script.empty()) e.script = program_->name;
  }

  void Trap(const ScriptError& e) {
    run_.errNumber = e.number;
    run_.errDescription = e.text;
  }

  // Statements --------------------------------------------------------------------------

  Flow ExecBlock(const Block& b, Frame& f) {
    for (const auto& s : b) {
      Flow flow = ExecGuarded(*s, f);
      if (flow != Flow::Normal) return flow;
    }
    return Flow::Normal;
  }

  Flow ExecGuarded(const Stmt& s, Frame& f) {
    try {
      run_.CountStep();
      Flow flow = Exec(s, f);
      run_.scope().AfterStatement(run_);
      return flow;
    } catch (ScriptError& e) {
      Place(e, s.pos);
      if (e.fatal || !f.resumeNext) throw;
      Trap(e);
      return Flow::Normal;
    }
  }

  // A condition. Under On Error Resume Next an error in it is trapped, and
  // the statement goes on with the first statement of the condition's block.
  bool Condition(const Expr& e, Frame& f, bool& trapped) {
    trapped = false;
    try {
      return ToBool(run_.Primitive(Eval(e, f)), run_.separator());
    } catch (ScriptError& err) {
      Place(err, e.pos);
      if (err.fatal || !f.resumeNext) throw;
      Trap(err);
      trapped = true;
      return true;
    }
  }

  Flow Exec(const Stmt& s, Frame& f) {
    switch (s.kind) {
      case Stmt::Kind::Assign: {
        Value v = Eval(*s.value, f);
        Assign(*s.target, Prepare(v, s.isSet, *s.value), f);
        return Flow::Normal;
      }
      case Stmt::Kind::Call: CallStatement(s, f); return Flow::Normal;
      case Stmt::Kind::If:
        for (size_t n = 0; n < s.conditions.size(); ++n) {
          bool trapped = false;
          if (Condition(*s.conditions[n], f, trapped)) return ExecBlock(s.blocks[n], f);
        }
        return s.hasElse ? ExecBlock(s.elseBlock, f) : Flow::Normal;
      case Stmt::Kind::Select: return ExecSelect(s, f);
      case Stmt::Kind::For: return ExecFor(s, f);
      case Stmt::Kind::ForEach: return ExecForEach(s, f);
      case Stmt::Kind::Do: return ExecDo(s, f);
      case Stmt::Kind::Exit:
        switch (s.exitWhat) {
          case Stmt::ExitWhat::For: return Flow::ExitFor;
          case Stmt::ExitWhat::Do: return Flow::ExitDo;
          default: return Flow::ExitProc;
        }
      case Stmt::Kind::Dim:
      case Stmt::Kind::ReDim: Declare(s, f); return Flow::Normal;
      case Stmt::Kind::Const:
        for (const auto& d : s.declarations) {
          CellPtr cell = FindVar(f, d.name);
          if (!cell) cell = (f.proc ? f.locals : globals_)[d.name] = std::make_shared<Cell>();
          cell->v = run_.Primitive(Eval(*d.value, f));
          cell->constant = true;
        }
        return Flow::Normal;
      case Stmt::Kind::OnErrorResume:
        f.resumeNext = true;
        run_.ClearErr();
        return Flow::Normal;
      case Stmt::Kind::OnErrorGoto0:
        f.resumeNext = false;
        run_.ClearErr();
        return Flow::Normal;
    }
    return Flow::Normal;
  }

  void Declare(const Stmt& s, Frame& f) {
    for (const auto& d : s.declarations) {
      CellPtr cell = FindVar(f, d.name);
      if (!cell) cell = (f.proc ? f.locals : globals_)[d.name] = std::make_shared<Cell>();
      if (!d.isArray) continue;
      auto a = std::make_shared<ArrayData>();
      size_t count = 1;
      for (const auto& e : d.dims) {
        int64_t upper = ToLong(run_.Primitive(Eval(*e, f)), run_.separator());
        if (upper < -1 || upper > 10000000) Fail(kErrSubscript, "the bound " + std::to_string(upper) + " is out of range");
        a->upper.push_back(static_cast<int>(upper));
        count *= static_cast<size_t>(upper + 1);
        if (count > 10000000) Fail(kErrSubscript, "the array would hold more than 10000000 items");
      }
      if (d.dims.empty()) a->upper.push_back(-1);
      a->items.resize(d.dims.empty() ? 0 : count);
      if (s.preserve && cell->v.IsArray() && a->upper.size() == 1 && cell->v.array()->upper.size() == 1) {
        const auto& old = cell->v.array()->items;
        for (size_t n = 0; n < std::min(old.size(), a->items.size()); ++n) a->items[n] = old[n];
      }
      cell->v = Value(a);
    }
  }

  Flow ExecSelect(const Stmt& s, Frame& f) {
    Value subject;
    try {
      subject = run_.Primitive(Eval(*s.value, f));
    } catch (ScriptError& e) {
      Place(e, s.value->pos);
      if (e.fatal || !f.resumeNext) throw;
      Trap(e);
      if (!s.blocks.empty()) return ExecBlock(s.blocks[0], f);
      return s.hasElse ? ExecBlock(s.elseBlock, f) : Flow::Normal;
    }
    for (size_t c = 0; c < s.cases.size(); ++c)
      for (const auto& e : s.cases[c]) {
        bool match = false;
        try {
          match = Compare(subject, run_.Primitive(Eval(*e, f))) == 0;
        } catch (ScriptError& err) {
          Place(err, e->pos);
          if (err.fatal || !f.resumeNext) throw;
          Trap(err);
          match = true;
        }
        if (match) return ExecBlock(s.blocks[c], f);
      }
    return s.hasElse ? ExecBlock(s.elseBlock, f) : Flow::Normal;
  }

  // Runs a loop body; false when the loop ends here (Exit For / Do), with
  // flow set to what leaves the enclosing statement.
  bool Body(const Block& body, Frame& f, Flow own, Flow& flow) {
    Flow r = ExecBlock(body, f);
    if (r == Flow::Normal) return true;
    flow = r == own ? Flow::Normal : r;
    return false;
  }

  CellPtr LoopVariable(const Stmt& s, Frame& f) {
    CellPtr cell = FindVar(f, s.name);
    if (!cell) cell = NewVar(f, s.name, s.spelled);
    if (cell->constant) Fail(kErrIllegalAssignment, s.spelled + " is a constant");
    return cell;
  }

  Flow ExecFor(const Stmt& s, Frame& f) {
    Value from, to, step(1);
    try {
      from = run_.Primitive(Eval(*s.value, f));
      to = run_.Primitive(Eval(*s.limit, f));
      if (s.step) step = run_.Primitive(Eval(*s.step, f));
      ToReal(from, run_.separator());
      ToReal(to, run_.separator());
      ToReal(step, run_.separator());
    } catch (ScriptError& e) {
      Place(e, s.pos);
      if (e.fatal || !f.resumeNext) throw;
      Trap(e);
      Flow flow = Flow::Normal;
      Body(s.blocks[0], f, Flow::ExitFor, flow);
      return flow;
    }
    const char sep = run_.separator();
    const bool integral = IsIntegral(from) && IsIntegral(to) && IsIntegral(step);
    CellPtr cell = LoopVariable(s, f);
    cell->v = integral ? Value(IntegralOf(from)) : Value(ToReal(from, sep));
    const double limit = ToReal(to, sep), inc = ToReal(step, sep);
    Flow flow = Flow::Normal;
    bool first = true;
    while (true) {
      double cur = ToReal(run_.Primitive(cell->v), sep);
      if (inc >= 0 ? cur > limit : cur < limit) break;
      if (!first) run_.CountStep();
      first = false;
      if (!Body(s.blocks[0], f, Flow::ExitFor, flow)) break;
      double next = ToReal(run_.Primitive(cell->v), sep) + inc;
      cell->v = integral && next == std::floor(next) ? IntegerOrReal(static_cast<int64_t>(next)) : Value(next);
    }
    return flow;
  }

  Flow ExecForEach(const Stmt& s, Frame& f) {
    std::vector<Value> items;
    try {
      Value c = Eval(*s.value, f);
      if (c.IsArray()) {
        items = c.array()->items;
      } else if (c.IsObject() && !c.IsNothing()) {
        if (!c.object()->Enumerate(run_, items)) Fail(kErrTypeMismatch, c.object()->Label() + " is not a collection");
      } else {
        Fail(kErrTypeMismatch, "For Each needs an array or a collection, not " + Describe(c, run_.separator()));
      }
    } catch (ScriptError& e) {
      Place(e, s.value->pos);
      if (e.fatal || !f.resumeNext) throw;
      Trap(e);
      Flow flow = Flow::Normal;
      Body(s.blocks[0], f, Flow::ExitFor, flow);
      return flow;
    }
    CellPtr cell = LoopVariable(s, f);
    Flow flow = Flow::Normal;
    for (size_t n = 0; n < items.size(); ++n) {
      if (n) run_.CountStep();
      cell->v = items[n];
      if (!Body(s.blocks[0], f, Flow::ExitFor, flow)) break;
    }
    return flow;
  }

  Flow ExecDo(const Stmt& s, Frame& f) {
    Flow flow = Flow::Normal;
    for (bool first = true;; first = false) {
      if (!first) run_.CountStep();
      if (s.testAtTop && s.value) {
        bool trapped = false;
        bool c = Condition(*s.value, f, trapped);
        if (!trapped && c == s.until) break;
      }
      if (!Body(s.blocks[0], f, Flow::ExitDo, flow)) break;
      if (!s.testAtTop && s.value) {
        bool c;
        try {
          c = ToBool(run_.Primitive(Eval(*s.value, f)), run_.separator());
        } catch (ScriptError& e) {
          // An error in the closing condition goes on after the loop.
          Place(e, s.value->pos);
          if (e.fatal || !f.resumeNext) throw;
          Trap(e);
          break;
        }
        if (c == s.until) break;
      }
    }
    return flow;
  }

  void CallStatement(const Stmt& s, Frame& f) {
    const Expr& t = *s.target;
    const bool statementArgs = !s.args.empty();
    switch (t.kind) {
      case Expr::Kind::Name:
        EvalName(t, statementArgs ? &s.args : nullptr, f, true);
        return;
      case Expr::Kind::Member: {
        auto obj = ObjectOf(*t.base, f);
        Args args = EvalArgs(s.args, f);
        run_.spelling = t.spelled;
        Guard(t.pos, [&] { obj->Get(run_, t.name, args); });
        return;
      }
      case Expr::Kind::Apply:
        if (t.base->kind == Expr::Kind::Name) {
          Guard(t.pos, [&] { EvalName(*t.base, &t.args, f, true); });
          return;
        }
        Eval(t, f);
        return;
      default: Fail(kErrSyntax, "this statement calls nothing");
    }
  }

  template <class F>
  void Guard(Pos pos, F&& fn) {
    try {
      fn();
    } catch (ScriptError& e) {
      Place(e, pos);
      throw;
    }
  }

  // Assignment --------------------------------------------------------------------------

  // The value an assignment stores: an object for Set; otherwise an object's
  // default value, and arrays copied.
  Value Prepare(const Value& v, bool isSet, const Expr& e) {
    if (isSet) {
      if (!v.IsObject()) {
        ScriptError err;
        err.number = kErrObjectRequired;
        err.text = "Set needs an object, not " + Describe(v, run_.separator());
        Place(err, e.pos);
        throw err;
      }
      return v;
    }
    if (v.IsObject()) {
      try {
        return run_.Primitive(v);
      } catch (ScriptError& err) {
        Place(err, e.pos);
        throw;
      }
    }
    if (v.IsMissing()) return Value();
    return v.Copy();
  }

  void Assign(const Expr& target, const Value& v, Frame& f) {
    switch (target.kind) {
      case Expr::Kind::Name: {
        if (f.proc && f.proc->isFunction && target.name == f.proc->name) {
          f.locals[target.name]->v = v;
          return;
        }
        if (CellPtr cell = FindVar(f, target.name)) {
          if (cell->constant) Fail(kErrIllegalAssignment, target.spelled + " is a constant");
          cell->v = v;
          return;
        }
        Value obj;
        if (run_.scope().Property(run_, target.name, obj)) {
          Guard(target.pos, [&] { obj.object()->Let(run_, "", {}, v); });
          return;
        }
        if (target.name == "OUTPUTS" || target.name == "INPUTS" || target.name == "ERR" ||
            run_.scope().HostName(run_, target.name, nullptr, obj))
          Fail(kErrIllegalAssignment, target.spelled + " cannot be assigned");
        NewVar(f, target.name, target.spelled)->v = v;
        return;
      }
      case Expr::Kind::Apply: {
        const Expr& base = *target.base;
        Args args = EvalArgs(target.args, f);
        if (base.kind == Expr::Kind::Name) {
          if (CellPtr cell = FindVar(f, base.name)) {
            if (cell->v.IsArray()) {
              std::vector<int64_t> idx;
              for (const auto& a : args) idx.push_back(ToLong(run_.Primitive(a), run_.separator()));
              Guard(target.pos, [&] { cell->v.array()->items[cell->v.array()->Position(idx)] = v; });
              return;
            }
            if (cell->v.IsObject() && !cell->v.IsNothing()) {
              Guard(target.pos, [&] { cell->v.object()->Let(run_, "", args, v); });
              return;
            }
            Fail(kErrTypeMismatch, base.spelled + " is not an array");
          }
          Value obj = NamedObject(base, f);
          Guard(target.pos, [&] { obj.object()->Let(run_, "", args, v); });
          return;
        }
        if (base.kind == Expr::Kind::Member) {
          auto obj = ObjectOf(*base.base, f);
          run_.spelling = base.spelled;
          Guard(base.pos, [&] { obj->Let(run_, base.name, args, v); });
          return;
        }
        auto obj = ObjectOf(base, f);
        Guard(target.pos, [&] { obj->Let(run_, "", args, v); });
        return;
      }
      case Expr::Kind::Member: {
        auto obj = ObjectOf(*target.base, f);
        run_.spelling = target.spelled;
        Guard(target.pos, [&] { obj->Let(run_, target.name, {}, v); });
        return;
      }
      default: Fail(kErrIllegalAssignment, "this cannot be assigned");
    }
  }

  // The object a bare name stands for outside the variables: a block property,
  // the outputs or inputs, a host object.
  Value NamedObject(const Expr& name, Frame&) {
    Value obj;
    if (run_.scope().Property(run_, name.name, obj)) return obj;
    if (name.name == "OUTPUTS") return Value(std::static_pointer_cast<Object>(outputs_));
    if (name.name == "INPUTS") return Value(std::static_pointer_cast<Object>(inputs_));
    if (run_.scope().HostName(run_, name.name, nullptr, obj) && obj.IsObject() && !obj.IsNothing()) return obj;
    Fail(kErrUndefined, "unknown name " + name.spelled);
  }

  // Expressions -------------------------------------------------------------------------

  std::shared_ptr<Object> ObjectOf(const Expr& e, Frame& f) {
    Value v;
    try {
      v = e.kind == Expr::Kind::Name ? EvalName(e, nullptr, f, false, true) : Eval(e, f);
    } catch (ScriptError& err) {
      Place(err, e.pos);
      throw;
    }
    if (!v.IsObject()) {
      ScriptError err;
      err.number = kErrObjectRequired;
      std::string what = e.kind == Expr::Kind::Name ? e.spelled : e.kind == Expr::Kind::Member ? e.spelled : "the value";
      err.text = what + " is not an object (it is " + Describe(v, run_.separator()) + ")";
      Place(err, e.pos);
      throw err;
    }
    if (v.IsNothing()) {
      ScriptError err;
      err.number = kErrObjectNotSet;
      err.text = (e.kind == Expr::Kind::Name || e.kind == Expr::Kind::Member ? e.spelled : "the object") + " is Nothing";
      Place(err, e.pos);
      throw err;
    }
    return v.object();
  }

  Args EvalArgs(const std::vector<std::unique_ptr<Expr>>& exprs, Frame& f) {
    Args out;
    for (const auto& e : exprs) out.push_back(e->kind == Expr::Kind::Omitted ? Value::Missing() : Eval(*e, f));
    return out;
  }

  Value Eval(const Expr& e, Frame& f) {
    try {
      return EvalInner(e, f);
    } catch (ScriptError& err) {
      Place(err, e.pos);
      throw;
    }
  }

  Value EvalInner(const Expr& e, Frame& f) {
    switch (e.kind) {
      case Expr::Kind::Literal: return e.literal;
      case Expr::Kind::Omitted: return Value::Missing();
      case Expr::Kind::Name: return EvalName(e, nullptr, f, false);
      case Expr::Kind::Me: {
        Value me;
        if (!run_.scope().HostName(run_, "ME", nullptr, me)) Fail(kErrUndefined, "this script runs on no block (Me)");
        return me;
      }
      case Expr::Kind::Member: {
        auto obj = ObjectOf(*e.base, f);
        run_.spelling = e.spelled;
        return obj->Get(run_, e.name, {});
      }
      case Expr::Kind::Apply: {
        const Expr& base = *e.base;
        if (base.kind == Expr::Kind::Name) return EvalName(base, &e.args, f, false);
        if (base.kind == Expr::Kind::Member) {
          auto obj = ObjectOf(*base.base, f);
          Args args = EvalArgs(e.args, f);
          run_.spelling = base.spelled;
          try {
            return obj->Get(run_, base.name, args);
          } catch (ScriptError& err) {
            Place(err, base.pos);
            throw;
          }
        }
        Value v = Eval(base, f);
        Args args = EvalArgs(e.args, f);
        return Index(v, args, "the value");
      }
      case Expr::Kind::Unary: {
        Value v = run_.Primitive(Eval(*e.base, f));
        return e.op == Op::Neg ? Negate(v) : Not(v);
      }
      case Expr::Kind::Binary: {
        Value l = Eval(*e.args[0], f);
        Value r = Eval(*e.args[1], f);
        if (e.op == Op::Is) return Value(Identical(l, r));
        return Binary(e.op, run_.Primitive(l), run_.Primitive(r));
      }
    }
    return Value();
  }

  // An element of an array, or an object's default member with arguments.
  Value Index(const Value& v, const Args& args, const std::string& what) {
    if (v.IsArray()) {
      std::vector<int64_t> idx;
      for (const auto& a : args) idx.push_back(ToLong(run_.Primitive(a), run_.separator()));
      return v.array()->items[v.array()->Position(idx)];
    }
    if (v.IsObject() && !v.IsNothing()) return v.object()->Get(run_, "", args);
    Fail(kErrTypeMismatch, what + " is not an array or an object; it takes no arguments");
  }

  // A bare name, perhaps with arguments, in the resolution order: variables
  // and procedures, block properties, outputs and inputs, host names, block
  // scripts, built-ins. A call statement needs something it can call.
  Value EvalName(const Expr& e, const std::vector<std::unique_ptr<Expr>>* argExprs, Frame& f, bool statement,
                 bool needObject = false) {
    const std::string& name = e.name;
    if (name == "ERR") {
      if (argExprs && !argExprs->empty()) Fail(kErrArguments, "Err takes no arguments");
      return Value(run_.err_);
    }
    const bool recursive = f.proc && f.proc->isFunction && name == f.proc->name && argExprs;
    if (CellPtr cell = recursive ? nullptr : FindVar(f, name)) {
      if (statement && !argExprs) Fail(kErrTypeMismatch, e.spelled + " is a variable, not a procedure");
      if (!argExprs) return cell->v;
      return Index(cell->v, EvalArgs(*argExprs, f), e.spelled);
    }
    auto proc = program_->procedures.find(name);
    if (proc != program_->procedures.end()) return CallProcedure(*proc->second, argExprs, f);
    Value obj;
    if (run_.scope().Property(run_, name, obj) || name == "OUTPUTS" || name == "INPUTS") {
      if (name == "OUTPUTS" && obj.IsEmpty()) obj = Value(std::static_pointer_cast<Object>(outputs_));
      if (name == "INPUTS" && obj.IsEmpty()) obj = Value(std::static_pointer_cast<Object>(inputs_));
      if (!argExprs) {
        if (statement) Fail(kErrTypeMismatch, e.spelled + " is not a procedure");
        return obj;
      }
      return obj.object()->Get(run_, "", EvalArgs(*argExprs, f));
    }
    Args args = argExprs ? EvalArgs(*argExprs, f) : Args();
    Value out;
    if (run_.scope().HostName(run_, name, argExprs ? &args : nullptr, out)) return out;
    run_.spelling = e.spelled;
    if (run_.scope().BlockScript(run_, name, args, out)) return out;
    if (Builtin(e, args, argExprs != nullptr, out)) return out;
    if (argExprs || statement || needObject) Fail(kErrUndefined, "unknown name " + e.spelled);
    if (program_->optionExplicit) Fail(kErrUndefined, "variable " + e.spelled + " is not declared (Option Explicit)");
    return Value();
  }

  Value CallProcedure(const Procedure& p, const std::vector<std::unique_ptr<Expr>>* argExprs, Frame& f) {
    const size_t given = argExprs ? argExprs->size() : 0;
    if (given > p.params.size())
      Fail(kErrArguments, p.spelled + " takes " + std::to_string(p.params.size()) + " argument(s); " +
                              std::to_string(given) + " given");
    Frame nf;
    nf.proc = &p;
    for (size_t n = 0; n < p.params.size(); ++n) {
      const Parameter& param = p.params[n];
      CellPtr cell;
      const Expr* a = n < given ? (*argExprs)[n].get() : nullptr;
      if (a && !param.byVal && a->kind == Expr::Kind::Name) cell = FindVar(f, a->name);
      if (!cell) {
        cell = std::make_shared<Cell>();
        if (a && a->kind != Expr::Kind::Omitted) {
          Value v = Eval(*a, f);
          cell->v = v.IsMissing() ? Value() : v.Copy();
        }
      }
      nf.locals[param.name] = cell;
    }
    Hoist(p.body, nf.locals);
    if (p.isFunction) nf.locals[p.name] = std::make_shared<Cell>();
    run_.Enter();
    try {
      ExecBlock(p.body, nf);
    } catch (...) {
      run_.Leave();
      throw;
    }
    run_.Leave();
    run_.ClearErr();
    return p.isFunction ? nf.locals[p.name]->v : Value();
  }

  // Operators ---------------------------------------------------------------------------

  bool Identical(const Value& a, const Value& b) {
    if (!a.IsObject() || !b.IsObject()) Fail(kErrObjectRequired, "Is compares objects");
    if (a.IsNothing() || b.IsNothing()) return a.IsNothing() && b.IsNothing();
    return a.object()->Identity() == b.object()->Identity();
  }

  Value Negate(const Value& v) {
    if (IsIntegral(v)) return IntegerOrReal(-IntegralOf(v));
    return Checked(-ToReal(v, run_.separator()));
  }

  Value Not(const Value& v) {
    Value l = Logical(v, run_.separator());
    if (l.kind() == Value::Kind::Bool) return Value(!l.boolean());
    return Value(~IntegralOf(l));
  }

  // -1, 0, 1. Texts compare exactly, by their bytes; a text against a number
  // compares as a number when it reads as one, and after every number when not.
  int Compare(const Value& a, const Value& b) {
    const char sep = run_.separator();
    if (a.IsArray() || b.IsArray()) Fail(kErrTypeMismatch, "arrays cannot be compared");
    auto textish = [](const Value& v) { return v.IsText(); };
    if (textish(a) && textish(b)) {
      int c = a.text().compare(b.text());
      return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    if (textish(a) || textish(b)) {
      const Value& t = textish(a) ? a : b;
      const Value& o = textish(a) ? b : a;
      if (o.IsEmpty()) {
        int c = a.IsEmpty() ? std::string().compare(b.text()) : a.text().compare(std::string());
        return c < 0 ? -1 : c > 0 ? 1 : 0;
      }
      double d = 0.0;
      if (!ParseNumber(t.text(), sep, d)) return textish(a) ? 1 : -1;
    }
    double x = ToReal(a, sep), y = ToReal(b, sep);
    return x < y ? -1 : x > y ? 1 : 0;
  }

  Value Binary(Op op, const Value& a, const Value& b) {
    const char sep = run_.separator();
    switch (op) {
      case Op::Concat: return Value(ToText(a, sep) + ToText(b, sep));
      case Op::Eq: return Value(Compare(a, b) == 0);
      case Op::Ne: return Value(Compare(a, b) != 0);
      case Op::Lt: return Value(Compare(a, b) < 0);
      case Op::Gt: return Value(Compare(a, b) > 0);
      case Op::Le: return Value(Compare(a, b) <= 0);
      case Op::Ge: return Value(Compare(a, b) >= 0);
      case Op::And:
      case Op::Or: {
        Value x = Logical(a, sep), y = Logical(b, sep);
        if (x.kind() == Value::Kind::Bool && y.kind() == Value::Kind::Bool)
          return Value(op == Op::And ? x.boolean() && y.boolean() : x.boolean() || y.boolean());
        int64_t i = IntegralOf(x), j = IntegralOf(y);
        return Value(op == Op::And ? (i & j) : (i | j));
      }
      case Op::Add:
        if (a.IsText() && b.IsText()) return Value(a.text() + b.text());
        [[fallthrough]];
      case Op::Sub:
      case Op::Mul:
        if (IsIntegral(a) && IsIntegral(b)) {
          int64_t i = IntegralOf(a), j = IntegralOf(b);
          if (op == Op::Mul) return NumberValue(Checked(static_cast<double>(i) * static_cast<double>(j)).real());
          return IntegerOrReal(op == Op::Add ? i + j : i - j);
        } else {
          double x = ToReal(a, sep), y = ToReal(b, sep);
          return Checked(op == Op::Add ? x + y : op == Op::Sub ? x - y : x * y);
        }
      case Op::Div: {
        double x = ToReal(a, sep), y = ToReal(b, sep);
        if (y == 0.0) Fail(kErrDivisionByZero, "division by zero");
        return Checked(x / y);
      }
      case Op::IntDiv:
      case Op::Mod: {
        int64_t i = ToLong(a, sep), j = ToLong(b, sep);
        if (j == 0) Fail(kErrDivisionByZero, "division by zero");
        return IntegerOrReal(op == Op::IntDiv ? i / j : i % j);
      }
      case Op::Pow: return Checked(std::pow(ToReal(a, sep), ToReal(b, sep)));
      default: break;
    }
    Fail(kErrSyntax, "unknown operator");
  }

  // Built-ins ---------------------------------------------------------------------------

  void Arity(const Expr& e, const Args& args, size_t lo, size_t hi) {
    size_t n = args.size();
    while (n > 0 && args[n - 1].IsMissing() && n > lo) --n;
    if (n < lo || n > hi)
      Fail(kErrArguments, e.spelled + " takes " +
                              (lo == hi ? std::to_string(lo) : std::to_string(lo) + " to " + std::to_string(hi)) +
                              " argument(s); " + std::to_string(args.size()) + " given");
    for (size_t k = 0; k < lo; ++k)
      if (args[k].IsMissing()) Fail(kErrArguments, e.spelled + " needs argument " + std::to_string(k + 1));
  }

  bool Builtin(const Expr& e, const Args& raw, bool parens, Value& out) {
    const std::string& n = e.name;
    for (const auto& c : Constants())
      if (n == c.name) {
        if (parens) Fail(kErrTypeMismatch, e.spelled + " is a constant; it takes no arguments");
        out = c.value;
        return true;
      }
    static const char* const kNames[] = {"ABS",  "ATN",     "SIN",   "COS",    "SQR",     "EXP",    "LOG",
                                         "INT",  "ROUND",   "CLNG",  "CDBL",   "CSTR",    "LEN",    "INSTR",
                                         "REPLACE", "LCASE", "UBOUND", "ISEMPTY", "FORMATNUMBER", "TIME",
                                         "MSGBOX", "CREATEOBJECT"};
    if (std::none_of(std::begin(kNames), std::end(kNames), [&](const char* k) { return n == k; })) return false;
    const char sep = run_.separator();
    // Arguments by value: objects give their default values, except where an
    // array or an object is wanted.
    Args args;
    for (const auto& a : raw) args.push_back(a.IsMissing() || a.IsArray() ? a : run_.Primitive(a));
    auto real = [&](size_t k) { return ToReal(args[k], sep); };
    auto text = [&](size_t k) { return ToText(args[k], sep); };
    auto given = [&](size_t k) { return k < args.size() && !args[k].IsMissing(); };
    auto math = [&](double (*fn)(double)) {
      Arity(e, args, 1, 1);
      return Checked(fn(real(0)));
    };
    if (n == "ABS") {
      Arity(e, args, 1, 1);
      if (IsIntegral(args[0]) && !args[0].IsEmpty()) return out = IntegerOrReal(std::llabs(IntegralOf(args[0]))), true;
      out = Checked(std::fabs(real(0)));
    } else if (n == "ATN") {
      out = math(std::atan);
    } else if (n == "SIN") {
      out = math(std::sin);
    } else if (n == "COS") {
      out = math(std::cos);
    } else if (n == "SQR") {
      Arity(e, args, 1, 1);
      if (real(0) < 0) Fail(kErrInvalidCall, "Sqr of a negative number (" + NumberText(real(0), sep) + ")");
      out = Checked(std::sqrt(real(0)));
    } else if (n == "EXP") {
      out = math(std::exp);
    } else if (n == "LOG") {
      Arity(e, args, 1, 1);
      if (real(0) <= 0) Fail(kErrInvalidCall, "Log of a number not above zero (" + NumberText(real(0), sep) + ")");
      out = Checked(std::log(real(0)));
    } else if (n == "INT") {
      Arity(e, args, 1, 1);
      out = NumberValue(std::floor(real(0)));
    } else if (n == "ROUND") {
      Arity(e, args, 1, 2);
      int64_t digits = given(1) ? ToLong(args[1], sep) : 0;
      if (digits < 0 || digits > 15) Fail(kErrInvalidCall, "Round takes 0 to 15 digits");
      double scale = std::pow(10.0, static_cast<double>(digits));
      double r = RoundEven(real(0) * scale) / scale;
      out = given(1) ? Checked(r) : NumberValue(r);
    } else if (n == "CLNG") {
      Arity(e, args, 1, 1);
      out = Value(ToLong(args[0], sep));
    } else if (n == "CDBL") {
      Arity(e, args, 1, 1);
      out = Value(real(0));
    } else if (n == "CSTR") {
      Arity(e, args, 1, 1);
      out = Value(text(0));
    } else if (n == "LEN") {
      Arity(e, args, 1, 1);
      out = Value(static_cast<int64_t>(text(0).size()));
    } else if (n == "INSTR") {
      Arity(e, args, 2, 3);
      size_t first = 0;
      size_t k = 0;
      if (args.size() == 3) {
        int64_t start = ToLong(args[0], sep);
        if (start < 1) Fail(kErrInvalidCall, "InStr starts at 1 or later, not " + std::to_string(start));
        first = static_cast<size_t>(start - 1);
        k = 1;
      }
      std::string s = text(k), find = text(k + 1);
      if (first > s.size()) return out = Value(static_cast<int64_t>(0)), true;
      size_t at = s.find(find, first);
      out = Value(static_cast<int64_t>(at == std::string::npos ? 0 : at + 1));
    } else if (n == "REPLACE") {
      Arity(e, args, 3, 6);
      std::string s = text(0), find = text(1), with = text(2);
      int64_t start = given(3) ? ToLong(args[3], sep) : 1;
      int64_t count = given(4) ? ToLong(args[4], sep) : -1;
      bool textual = given(5) && ToLong(args[5], sep) == 1;
      if (start < 1) Fail(kErrInvalidCall, "Replace starts at 1 or later, not " + std::to_string(start));
      s = static_cast<size_t>(start - 1) >= s.size() ? std::string() : s.substr(static_cast<size_t>(start - 1));
      if (find.empty() || count == 0) return out = Value(s), true;
      std::string hay = textual ? Lower(s) : s, needle = textual ? Lower(find) : find, result;
      size_t at = 0;
      for (int64_t done = 0; count < 0 || done < count; ++done) {
        size_t hit = hay.find(needle, at);
        if (hit == std::string::npos) break;
        result += s.substr(at, hit - at) + with;
        at = hit + find.size();
      }
      out = Value(result + s.substr(at));
    } else if (n == "LCASE") {
      Arity(e, args, 1, 1);
      out = Value(Lower(text(0)));
    } else if (n == "UBOUND") {
      Arity(e, args, 1, 2);
      if (!args[0].IsArray()) Fail(kErrTypeMismatch, "UBound needs an array, not " + Describe(args[0], sep));
      int64_t dim = given(1) ? ToLong(args[1], sep) : 1;
      const auto& upper = args[0].array()->upper;
      if (dim < 1 || dim > static_cast<int64_t>(upper.size()))
        Fail(kErrSubscript, "the array has no dimension " + std::to_string(dim));
      out = Value(static_cast<int64_t>(upper[static_cast<size_t>(dim - 1)]));
    } else if (n == "ISEMPTY") {
      Arity(e, args, 1, 1);
      out = Value(raw[0].IsEmpty() || (!raw[0].IsObject() && args[0].IsEmpty()));
    } else if (n == "FORMATNUMBER") {
      Arity(e, args, 1, 5);
      auto tri = [&](size_t k) { return given(k) ? ToLong(args[k], sep) : -2; };
      out = Value(FormatNumberText(real(0), given(1) ? ToLong(args[1], sep) : -1, tri(2), tri(3), tri(4), sep));
    } else if (n == "TIME") {
      Arity(e, args, 0, 0);
      out = Value(run_.services().TimeText());
    } else if (n == "MSGBOX") {
      Arity(e, args, 1, 3);
      int64_t buttons = given(1) ? ToLong(args[1], sep) : 0;
      int answer = run_.services().MessageBox(text(0), static_cast<int>(buttons), given(2) ? text(2) : "");
      out = Value(static_cast<int64_t>(answer));
    } else if (n == "CREATEOBJECT") {
      Arity(e, args, 1, 1);
      out = run_.services().CreateObject(run_, text(0));
    }
    return true;
  }

  Run& run_;
  std::shared_ptr<const Program> program_;
  std::unordered_map<std::string, CellPtr> globals_;
  std::shared_ptr<ListObject> outputs_;
  std::shared_ptr<ListObject> inputs_;
};

int MessageBoxDefault(int buttons) { return MsgBoxDefault(buttons); }

std::vector<Value> Run::Execute(const std::shared_ptr<const Program>& program, const std::vector<Value>& inputs) {
  Interpreter interp(*this, program, inputs);
  Enter();
  try {
    std::vector<Value> out = interp.Execute();
    scope_.AfterStatement(*this);
    Leave();
    // Leaving a script, like leaving a procedure, clears the error object.
    ClearErr();
    return out;
  } catch (...) {
    Leave();
    throw;
  }
}

}  // namespace scripting
