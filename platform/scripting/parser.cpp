// The lexer and the recursive-descent parser of the script language.
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <set>

#include "syntax.h"

namespace scripting {
namespace {

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

struct Token {
  enum Type : uint8_t { Ident, Number, String, Symbol, EndOfStatement, End };
  Type type = End;
  std::string text;   // as written (a string literal without its quotes)
  std::string upper;  // identifiers and symbols
  Value number;
  Pos pos;
};

// A syntax error at a position.
struct SyntaxError {
  std::string text;
  Pos pos;
};

[[noreturn]] void Syntax(const std::string& text, Pos pos) { throw SyntaxError{text, pos}; }

std::vector<Token> Lex(const std::string& src) {
  std::vector<Token> out;
  int line = 1;
  size_t lineStart = 0;
  size_t n = 0;
  auto pos = [&](size_t at) { return Pos{line, static_cast<int>(at - lineStart) + 1}; };
  auto atStatementStart = [&] { return out.empty() || out.back().type == Token::EndOfStatement; };
  auto endStatement = [&](size_t at, const char* text) {
    Token t;
    t.type = Token::EndOfStatement;
    t.text = text;
    t.pos = pos(at);
    out.push_back(t);
  };
  auto newline = [&](size_t at) {
    if (src[at] == '\r' && at + 1 < src.size() && src[at + 1] == '\n') ++at;
    ++line;
    lineStart = at + 1;
    return at + 1;
  };
  auto skipToLineEnd = [&] {
    while (n < src.size() && src[n] != '\n' && src[n] != '\r') ++n;
  };
  while (n < src.size()) {
    char c = src[n];
    if (c == ' ' || c == '\t') {
      ++n;
      continue;
    }
    if (c == '\n' || c == '\r') {
      endStatement(n, "end of line");
      n = newline(n);
      continue;
    }
    if (c == '\'') {
      skipToLineEnd();
      continue;
    }
    if (c == ':') {
      endStatement(n, ":");
      ++n;
      continue;
    }
    if (c == '_') {
      // A line continuation: the underscore ends its line.
      size_t m = n + 1;
      while (m < src.size() && (src[m] == ' ' || src[m] == '\t')) ++m;
      if (m < src.size() && (src[m] == '\n' || src[m] == '\r')) {
        n = newline(m);
        continue;
      }
      if (m >= src.size()) {
        n = m;
        continue;
      }
      Syntax("unexpected character '_'", pos(n));
    }
    Token t;
    t.pos = pos(n);
    if (std::isalpha(static_cast<unsigned char>(c))) {
      size_t m = n;
      while (m < src.size() && (std::isalnum(static_cast<unsigned char>(src[m])) || src[m] == '_')) ++m;
      t.type = Token::Ident;
      t.text = src.substr(n, m - n);
      t.upper = Upper(t.text);
      n = m;
      if (t.upper == "REM" && atStatementStart()) {
        skipToLineEnd();
        continue;
      }
      out.push_back(t);
      continue;
    }
    bool afterOperand = !out.empty() && (out.back().type == Token::Ident || out.back().type == Token::Number ||
                                         out.back().type == Token::String || out.back().text == ")");
    if (std::isdigit(static_cast<unsigned char>(c)) ||
        (c == '.' && !afterOperand && n + 1 < src.size() && std::isdigit(static_cast<unsigned char>(src[n + 1])))) {
      size_t m = n;
      bool real = false;
      while (m < src.size() && std::isdigit(static_cast<unsigned char>(src[m]))) ++m;
      if (m < src.size() && src[m] == '.') {
        real = true;
        ++m;
        while (m < src.size() && std::isdigit(static_cast<unsigned char>(src[m]))) ++m;
      }
      if (m < src.size() && (src[m] == 'e' || src[m] == 'E')) {
        size_t e = m + 1;
        if (e < src.size() && (src[e] == '+' || src[e] == '-')) ++e;
        if (e < src.size() && std::isdigit(static_cast<unsigned char>(src[e]))) {
          real = true;
          m = e;
          while (m < src.size() && std::isdigit(static_cast<unsigned char>(src[m]))) ++m;
        }
      }
      t.type = Token::Number;
      t.text = src.substr(n, m - n);
      errno = 0;
      double v = std::strtod(t.text.c_str(), nullptr);
      if (errno == ERANGE || !std::isfinite(v)) Syntax("the number " + t.text + " is out of range", t.pos);
      if (!real && v <= 2147483647.0)
        t.number = Value(static_cast<int64_t>(v));
      else
        t.number = Value(v);
      n = m;
      out.push_back(t);
      continue;
    }
    if (c == '"') {
      size_t m = n + 1;
      std::string s;
      while (true) {
        if (m >= src.size() || src[m] == '\n' || src[m] == '\r') Syntax("the text has no closing quote", t.pos);
        if (src[m] == '"') {
          if (m + 1 < src.size() && src[m + 1] == '"') {
            s += '"';
            m += 2;
            continue;
          }
          ++m;
          break;
        }
        s += src[m++];
      }
      t.type = Token::String;
      t.text = s;
      n = m;
      out.push_back(t);
      continue;
    }
    static const char* const kTwo[] = {"<>", "<=", ">="};
    t.type = Token::Symbol;
    for (const char* two : kTwo)
      if (src.compare(n, 2, two) == 0) t.text = two;
    if (t.text.empty()) {
      if (std::string("^*/\\+-&=<>(),.").find(c) == std::string::npos)
        Syntax(std::string("unexpected character '") + c + "'", t.pos);
      t.text = std::string(1, c);
    }
    t.upper = t.text;
    n += t.text.size();
    out.push_back(t);
  }
  endStatement(n, "end of line");
  Token end;
  end.type = Token::End;
  end.text = "end of script";
  end.pos = pos(n);
  out.push_back(end);
  return out;
}

// Words that cannot name a variable.
const std::set<std::string> kReserved = {
    "AND", "BYREF", "BYVAL", "CALL", "CASE", "CONST", "DIM", "DO", "EACH", "ELSE", "ELSEIF", "EMPTY",
    "END", "ERROR", "EXIT", "FALSE", "FOR", "FUNCTION", "IF", "IN", "IS", "LOOP", "ME", "MOD", "NEXT",
    "NOT", "NOTHING", "ON", "OPTION", "OR", "REDIM", "SELECT", "SET", "STEP", "SUB", "THEN", "TO",
    "TRUE", "UNTIL", "WHILE"};

constexpr int kMaxNesting = 200;

class Parser {
 public:
  explicit Parser(std::vector<Token> tokens) : t_(std::move(tokens)) {}

  std::shared_ptr<Program> ParseProgram(const std::string& name) {
    auto p = std::make_shared<Program>();
    p->name = name;
    program_ = p.get();
    while (true) {
      SkipSeparators();
      if (Peek().type == Token::End) break;
      if (IsWord("OPTION")) {
        Next();
        Expect("EXPLICIT");
        p->optionExplicit = true;
        EndOfStatement();
        continue;
      }
      if (IsWord("SUB") || IsWord("FUNCTION") ||
          ((IsWord("PUBLIC") || IsWord("PRIVATE")) && (IsWord("SUB", 1) || IsWord("FUNCTION", 1)))) {
        ParseProcedure();
        continue;
      }
      if (IsEndOf(nullptr)) Syntax("unexpected '" + Peek().text + "'", Peek().pos);
      p->body.push_back(ParseStatement());
    }
    return p;
  }

 private:
  const Token& Peek(size_t ahead = 0) const { return t_[std::min(i_ + ahead, t_.size() - 1)]; }
  const Token& Next() { return t_[i_ < t_.size() - 1 ? i_++ : i_]; }
  bool IsWord(const char* w, size_t ahead = 0) const {
    return Peek(ahead).type == Token::Ident && Peek(ahead).upper == w;
  }
  bool IsSymbol(const char* s) const { return Peek().type == Token::Symbol && Peek().text == s; }
  // Else ends a statement of a one-line If.
  bool AtEndOfStatement() const {
    return Peek().type == Token::EndOfStatement || Peek().type == Token::End || (lineIf_ > 0 && IsWord("ELSE"));
  }

  [[noreturn]] void Unexpected(const std::string& wanted) const {
    const Token& t = Peek();
    std::string found = t.type == Token::String ? "\"" + t.text + "\"" : t.text;
    if (t.type == Token::EndOfStatement || t.type == Token::End) found = t.text;
    else found = "'" + found + "'";
    Syntax("expected " + wanted + ", found " + found, t.pos);
  }
  void Expect(const char* word) {
    if (!IsWord(word)) Unexpected(std::string("'") + word + "'");
    Next();
  }
  void ExpectSymbol(const char* s) {
    if (!IsSymbol(s)) Unexpected(std::string("'") + s + "'");
    Next();
  }
  void EndOfStatement() {
    if (!AtEndOfStatement()) Unexpected("the end of the statement");
  }
  void SkipSeparators() {
    while (Peek().type == Token::EndOfStatement) Next();
  }
  const Token& Identifier(const char* what) {
    if (Peek().type != Token::Ident || kReserved.count(Peek().upper)) Unexpected(what);
    return Next();
  }
  // Counts nesting, so that a text cannot exhaust the parser's stack.
  void Nest(int delta, Pos pos) {
    depth_ += delta;
    if (depth_ > kMaxNesting) Syntax("the script nests deeper than " + std::to_string(kMaxNesting) + " levels", pos);
  }

  void ParseProcedure() {
    if (IsWord("PUBLIC") || IsWord("PRIVATE")) Next();
    auto proc = std::make_shared<Procedure>();
    proc->isFunction = IsWord("FUNCTION");
    Next();
    const Token& name = Identifier("a procedure name");
    proc->name = name.upper;
    proc->spelled = name.text;
    proc->pos = name.pos;
    if (program_->procedures.count(proc->name)) Syntax("the procedure " + name.text + " is defined twice", name.pos);
    if (IsSymbol("(")) {
      Next();
      if (!IsSymbol(")")) {
        while (true) {
          Parameter p;
          if (IsWord("BYVAL")) {
            p.byVal = true;
            Next();
          } else if (IsWord("BYREF")) {
            Next();
          }
          p.name = Identifier("a parameter name").upper;
          if (IsSymbol("(")) {
            Next();
            ExpectSymbol(")");
          }
          proc->params.push_back(p);
          if (!IsSymbol(",")) break;
          Next();
        }
      }
      ExpectSymbol(")");
    }
    EndOfStatement();
    inProcedure_ = proc->isFunction ? 2 : 1;
    proc->body = ParseBlock();
    Expect("END");
    Expect(proc->isFunction ? "FUNCTION" : "SUB");
    EndOfStatement();
    inProcedure_ = 0;
    program_->procedures[proc->name] = proc;
  }

  // Whether the statement here closes a block: End X, Else, ElseIf, Case, Next, Loop.
  bool IsEndOf(const char*) const {
    return IsWord("END") || IsWord("ELSE") || IsWord("ELSEIF") || IsWord("CASE") || IsWord("NEXT") ||
           IsWord("LOOP");
  }

  Block ParseBlock() {
    Block b;
    while (true) {
      SkipSeparators();
      if (Peek().type == Token::End || IsEndOf(nullptr)) return b;
      if (IsWord("SUB") || IsWord("FUNCTION"))
        Syntax("a procedure cannot be defined inside a block or another procedure", Peek().pos);
      if (IsWord("OPTION")) Syntax("Option Explicit must come before the statements", Peek().pos);
      b.push_back(ParseStatement());
    }
  }

  std::unique_ptr<Stmt> NewStmt(Stmt::Kind k, Pos pos) {
    auto s = std::make_unique<Stmt>();
    s->kind = k;
    s->pos = pos;
    return s;
  }

  // One statement; a block statement parses its whole block.
  std::unique_ptr<Stmt> ParseStatement() {
    Pos pos = Peek().pos;
    Nest(1, pos);
    std::unique_ptr<Stmt> s = ParseStatementBody(pos);
    Nest(-1, pos);
    return s;
  }

  std::unique_ptr<Stmt> ParseStatementBody(Pos pos) {
    if (Peek().type != Token::Ident) Unexpected("a statement");
    const std::string w = Peek().upper;
    if (w == "DIM" || w == "REDIM" || w == "CONST") return ParseDeclarations();
    if (w == "SET") {
      Next();
      auto s = NewStmt(Stmt::Kind::Assign, pos);
      s->isSet = true;
      s->target = ParseTarget();
      ExpectSymbol("=");
      s->value = ParseExpression();
      EndOfStatement();
      return s;
    }
    if (w == "CALL") {
      Next();
      auto s = NewStmt(Stmt::Kind::Call, pos);
      s->target = ParseTarget();
      EndOfStatement();
      return s;
    }
    if (w == "IF") return ParseIf();
    if (w == "SELECT") return ParseSelect();
    if (w == "FOR") return ParseFor();
    if (w == "DO") return ParseDo();
    if (w == "EXIT") {
      Next();
      auto s = NewStmt(Stmt::Kind::Exit, pos);
      if (IsWord("FOR")) {
        s->exitWhat = Stmt::ExitWhat::For;
      } else if (IsWord("DO")) {
        s->exitWhat = Stmt::ExitWhat::Do;
      } else if (IsWord("SUB") || IsWord("FUNCTION")) {
        s->exitWhat = IsWord("SUB") ? Stmt::ExitWhat::Sub : Stmt::ExitWhat::Function;
        if (inProcedure_ != (IsWord("SUB") ? 1 : 2)) Syntax("Exit " + Peek().text + " outside its procedure", pos);
      } else {
        Unexpected("For, Do, Sub or Function");
      }
      if (s->exitWhat == Stmt::ExitWhat::For && !loops_.count("FOR")) Syntax("Exit For outside a For loop", pos);
      if (s->exitWhat == Stmt::ExitWhat::Do && !loops_.count("DO")) Syntax("Exit Do outside a Do loop", pos);
      Next();
      EndOfStatement();
      return s;
    }
    if (w == "ON") {
      Next();
      Expect("ERROR");
      std::unique_ptr<Stmt> s;
      if (IsWord("RESUME")) {
        Next();
        Expect("NEXT");
        s = NewStmt(Stmt::Kind::OnErrorResume, pos);
      } else if (IsWord("GOTO")) {
        Next();
        if (Peek().type != Token::Number || Peek().text != "0") Unexpected("0");
        Next();
        s = NewStmt(Stmt::Kind::OnErrorGoto0, pos);
      } else {
        Unexpected("Resume Next or GoTo 0");
      }
      EndOfStatement();
      return s;
    }
    if (kReserved.count(w) && w != "ME") Unexpected("a statement");
    // An assignment or a call.
    std::unique_ptr<Expr> target = ParseTarget();
    if (IsSymbol("=")) {
      Next();
      auto s = NewStmt(Stmt::Kind::Assign, pos);
      s->target = std::move(target);
      s->value = ParseExpression();
      EndOfStatement();
      return s;
    }
    auto s = NewStmt(Stmt::Kind::Call, pos);
    s->target = std::move(target);
    if (!AtEndOfStatement()) {
      if (s->target->kind == Expr::Kind::Apply) Unexpected("the end of the statement");
      s->args = ParseArguments(true);
    }
    EndOfStatement();
    return s;
  }

  std::unique_ptr<Stmt> ParseDeclarations() {
    const Token& kw = Next();
    Stmt::Kind kind = kw.upper == "DIM" ? Stmt::Kind::Dim : kw.upper == "REDIM" ? Stmt::Kind::ReDim : Stmt::Kind::Const;
    auto s = NewStmt(kind, kw.pos);
    if (kind == Stmt::Kind::ReDim && IsWord("PRESERVE")) {
      Next();
      s->preserve = true;
    }
    while (true) {
      Declaration d;
      const Token& name = Identifier("a variable name");
      d.name = name.upper;
      d.spelled = name.text;
      d.pos = name.pos;
      if (kind == Stmt::Kind::Const) {
        ExpectSymbol("=");
        d.value = ParseExpression();
      } else if (IsSymbol("(")) {
        Next();
        d.isArray = true;
        if (!IsSymbol(")")) {
          while (true) {
            d.dims.push_back(ParseExpression());
            if (!IsSymbol(",")) break;
            Next();
          }
        }
        ExpectSymbol(")");
      }
      if (kind == Stmt::Kind::ReDim && d.dims.empty()) Syntax("ReDim needs the new bounds", d.pos);
      s->declarations.push_back(std::move(d));
      if (!IsSymbol(",")) break;
      Next();
    }
    EndOfStatement();
    return s;
  }

  // Statements after Then or Else on the same line, separated by colons.
  Block ParseLineStatements() {
    Block b;
    while (true) {
      if (Peek().type == Token::End || Peek().text == "end of line" || IsWord("ELSE")) break;
      if (Peek().type == Token::EndOfStatement) {  // a colon
        Next();
        continue;
      }
      b.push_back(ParseStatement());
    }
    return b;
  }

  std::unique_ptr<Stmt> ParseIf() {
    auto s = NewStmt(Stmt::Kind::If, Next().pos);
    s->conditions.push_back(ParseExpression());
    Expect("THEN");
    if (!AtEndOfStatement() || (Peek().type == Token::EndOfStatement && Peek().text == ":")) {
      // The one-line form.
      ++lineIf_;
      s->blocks.push_back(ParseLineStatements());
      if (IsWord("ELSE")) {
        Next();
        s->hasElse = true;
        s->elseBlock = ParseLineStatements();
      }
      --lineIf_;
      return s;
    }
    s->blocks.push_back(ParseBlock());
    while (IsWord("ELSEIF")) {
      Next();
      s->conditions.push_back(ParseExpression());
      Expect("THEN");
      s->blocks.push_back(ParseBlock());
    }
    if (IsWord("ELSE")) {
      Next();
      s->hasElse = true;
      s->elseBlock = ParseBlock();
    }
    Expect("END");
    Expect("IF");
    EndOfStatement();
    return s;
  }

  std::unique_ptr<Stmt> ParseSelect() {
    auto s = NewStmt(Stmt::Kind::Select, Next().pos);
    Expect("CASE");
    s->value = ParseExpression();
    EndOfStatement();
    SkipSeparators();
    while (IsWord("CASE")) {
      Pos at = Next().pos;
      if (IsWord("ELSE")) {
        if (s->hasElse) Syntax("a second Case Else", at);
        Next();
        s->hasElse = true;
        s->elseBlock = ParseBlock();
        continue;
      }
      if (s->hasElse) Syntax("a Case after Case Else", at);
      std::vector<std::unique_ptr<Expr>> values;
      while (true) {
        values.push_back(ParseExpression());
        if (!IsSymbol(",")) break;
        Next();
      }
      s->cases.push_back(std::move(values));
      s->blocks.push_back(ParseBlock());
    }
    Expect("END");
    Expect("SELECT");
    EndOfStatement();
    return s;
  }

  std::unique_ptr<Stmt> ParseFor() {
    Pos pos = Next().pos;
    std::unique_ptr<Stmt> s;
    if (IsWord("EACH")) {
      Next();
      s = NewStmt(Stmt::Kind::ForEach, pos);
      const Token& v = Identifier("a loop variable");
      s->name = v.upper;
      s->spelled = v.text;
      Expect("IN");
      s->value = ParseExpression();
    } else {
      s = NewStmt(Stmt::Kind::For, pos);
      const Token& v = Identifier("a loop variable");
      s->name = v.upper;
      s->spelled = v.text;
      ExpectSymbol("=");
      s->value = ParseExpression();
      Expect("TO");
      s->limit = ParseExpression();
      if (IsWord("STEP")) {
        Next();
        s->step = ParseExpression();
      }
    }
    EndOfStatement();
    loops_.insert("FOR");
    ++forDepth_;
    s->blocks.push_back(ParseBlock());
    if (--forDepth_ == 0) loops_.erase("FOR");
    Expect("NEXT");
    if (Peek().type == Token::Ident && !AtEndOfStatement()) {
      if (Peek().upper != s->name) Syntax("Next " + Peek().text + " closes the loop over " + s->spelled, Peek().pos);
      Next();
    }
    EndOfStatement();
    return s;
  }

  std::unique_ptr<Stmt> ParseDo() {
    auto s = NewStmt(Stmt::Kind::Do, Next().pos);
    if (IsWord("WHILE") || IsWord("UNTIL")) {
      s->until = IsWord("UNTIL");
      s->testAtTop = true;
      Next();
      s->value = ParseExpression();
    }
    EndOfStatement();
    loops_.insert("DO");
    ++doDepth_;
    s->blocks.push_back(ParseBlock());
    if (--doDepth_ == 0) loops_.erase("DO");
    Expect("LOOP");
    if (IsWord("WHILE") || IsWord("UNTIL")) {
      if (s->testAtTop) Syntax("a Do loop tests its condition at the top or at the bottom, not both", Peek().pos);
      s->until = IsWord("UNTIL");
      Next();
      s->value = ParseExpression();
    }
    EndOfStatement();
    return s;
  }

  // Arguments of a call; omitted ones (F(a, , b)) are Omitted expressions.
  std::vector<std::unique_ptr<Expr>> ParseArguments(bool statement) {
    std::vector<std::unique_ptr<Expr>> args;
    auto atClose = [&] { return statement ? AtEndOfStatement() : IsSymbol(")"); };
    if (atClose()) return args;
    while (true) {
      if (IsSymbol(",") || atClose()) {
        auto e = std::make_unique<Expr>();
        e->kind = Expr::Kind::Omitted;
        e->pos = Peek().pos;
        args.push_back(std::move(e));
      } else {
        args.push_back(ParseExpression());
      }
      if (!IsSymbol(",")) break;
      Next();
    }
    return args;
  }

  // A name or Me followed by members and argument lists.
  std::unique_ptr<Expr> ParseTarget() {
    if (Peek().type != Token::Ident) Unexpected("a name");
    auto e = std::make_unique<Expr>();
    e->pos = Peek().pos;
    if (IsWord("ME")) {
      e->kind = Expr::Kind::Me;
      Next();
    } else {
      const Token& name = Identifier("a name");
      e->kind = Expr::Kind::Name;
      e->name = name.upper;
      e->spelled = name.text;
    }
    return ParsePostfix(std::move(e));
  }

  std::unique_ptr<Expr> ParsePostfix(std::unique_ptr<Expr> e) {
    while (true) {
      if (IsSymbol(".")) {
        Next();
        if (Peek().type != Token::Ident) Unexpected("a member name");
        const Token& m = Next();
        auto member = std::make_unique<Expr>();
        member->kind = Expr::Kind::Member;
        member->pos = m.pos;
        member->name = m.upper;
        member->spelled = m.text;
        member->base = std::move(e);
        e = std::move(member);
      } else if (IsSymbol("(")) {
        Next();
        auto apply = std::make_unique<Expr>();
        apply->kind = Expr::Kind::Apply;
        apply->pos = e->pos;
        apply->args = ParseArguments(false);
        ExpectSymbol(")");
        apply->base = std::move(e);
        e = std::move(apply);
      } else {
        return e;
      }
    }
  }

  std::unique_ptr<Expr> Binary(Op op, Pos pos, std::unique_ptr<Expr> l, std::unique_ptr<Expr> r) {
    auto e = std::make_unique<Expr>();
    e->kind = Expr::Kind::Binary;
    e->op = op;
    e->pos = pos;
    e->args.push_back(std::move(l));
    e->args.push_back(std::move(r));
    return e;
  }
  std::unique_ptr<Expr> Unary(Op op, Pos pos, std::unique_ptr<Expr> operand) {
    auto e = std::make_unique<Expr>();
    e->kind = Expr::Kind::Unary;
    e->op = op;
    e->pos = pos;
    e->base = std::move(operand);
    return e;
  }

  std::unique_ptr<Expr> ParseExpression() {
    Pos pos = Peek().pos;
    Nest(1, pos);
    auto e = ParseOr();
    Nest(-1, pos);
    return e;
  }

  // The binary operators from the loosest to the tightest; Not lies between
  // And and the comparisons, unary minus and ^ below the last level.
  struct OpToken {
    const char* text;
    bool word;
    Op op;
  };
  static const std::vector<std::vector<OpToken>>& Levels() {
    static const std::vector<std::vector<OpToken>> levels = {
        {{"OR", true, Op::Or}},
        {{"AND", true, Op::And}},
        {{"=", false, Op::Eq}, {"<>", false, Op::Ne}, {"<", false, Op::Lt}, {">", false, Op::Gt},
         {"<=", false, Op::Le}, {">=", false, Op::Ge}, {"IS", true, Op::Is}},
        {{"&", false, Op::Concat}},
        {{"+", false, Op::Add}, {"-", false, Op::Sub}},
        {{"MOD", true, Op::Mod}},
        {{"\\", false, Op::IntDiv}},
        {{"*", false, Op::Mul}, {"/", false, Op::Div}},
    };
    return levels;
  }
  static constexpr size_t kComparisons = 2;

  std::unique_ptr<Expr> ParseOr() { return ParseLevel(0); }

  // Left to right: a op b op c is (a op b) op c.
  std::unique_ptr<Expr> ParseLevel(size_t level) {
    const auto& levels = Levels();
    if (level == levels.size()) return ParseUnary();
    auto operand = [&] { return level + 1 == kComparisons ? ParseNot() : ParseLevel(level + 1); };
    auto l = operand();
    while (true) {
      const OpToken* found = nullptr;
      for (const auto& t : levels[level])
        if (t.word ? IsWord(t.text) : IsSymbol(t.text)) found = &t;
      if (!found) return l;
      Pos p = Next().pos;
      l = Binary(found->op, p, std::move(l), operand());
    }
  }

  std::unique_ptr<Expr> ParseNot() {
    if (IsWord("NOT")) {
      Pos p = Next().pos;
      Nest(1, p);
      auto e = Unary(Op::Not, p, ParseNot());
      Nest(-1, p);
      return e;
    }
    return ParseLevel(kComparisons);
  }
  // Unary minus binds looser than ^: -2^2 is -(2^2).
  std::unique_ptr<Expr> ParseUnary() {
    if (IsSymbol("-") || IsSymbol("+")) {
      bool minus = IsSymbol("-");
      Pos p = Next().pos;
      Nest(1, p);
      auto operand = ParseUnary();
      Nest(-1, p);
      return minus ? Unary(Op::Neg, p, std::move(operand)) : std::move(operand);
    }
    return ParsePow();
  }
  std::unique_ptr<Expr> ParsePow() {
    auto l = ParsePrimary();
    while (IsSymbol("^")) {
      Pos p = Next().pos;
      std::unique_ptr<Expr> r;
      if (IsSymbol("-")) {
        Pos m = Next().pos;
        r = Unary(Op::Neg, m, ParsePrimary());
      } else {
        r = ParsePrimary();
      }
      l = Binary(Op::Pow, p, std::move(l), std::move(r));
    }
    return l;
  }
  std::unique_ptr<Expr> ParsePrimary() {
    const Token& t = Peek();
    auto e = std::make_unique<Expr>();
    e->pos = t.pos;
    switch (t.type) {
      case Token::Number:
        e->literal = t.number;
        Next();
        return e;
      case Token::String:
        e->literal = Value(t.text);
        Next();
        return e;
      case Token::Symbol:
        if (t.text == "(") {
          Next();
          auto inner = ParseExpression();
          ExpectSymbol(")");
          return inner;
        }
        Unexpected("an expression");
      case Token::Ident:
        if (t.upper == "TRUE" || t.upper == "FALSE") {
          e->literal = Value(t.upper == "TRUE");
          Next();
          return e;
        }
        if (t.upper == "NOTHING") {
          e->literal = Value::Nothing();
          Next();
          return e;
        }
        if (t.upper == "EMPTY") {
          Next();
          return e;
        }
        if (kReserved.count(t.upper) && t.upper != "ME") Unexpected("an expression");
        return ParseTarget();
      default: Unexpected("an expression");
    }
  }

  std::vector<Token> t_;
  size_t i_ = 0;
  Program* program_ = nullptr;
  int inProcedure_ = 0;  // 1 in a Sub, 2 in a Function
  int depth_ = 0;
  int lineIf_ = 0;
  int forDepth_ = 0;
  int doDepth_ = 0;
  std::set<std::string> loops_;
};

}  // namespace

std::shared_ptr<const Program> Parse(const std::string& scriptName, const std::string& text, ScriptError& error) {
  try {
    Parser p(Lex(text));
    return p.ParseProgram(scriptName);
  } catch (const SyntaxError& e) {
    error.number = kErrSyntax;
    error.text = e.text;
    error.script = scriptName;
    error.line = e.pos.line;
    error.column = e.pos.column;
    return nullptr;
  }
}

}  // namespace scripting
