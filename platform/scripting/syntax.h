// The syntax tree of a script: parsed once, with the line and column of every
// statement, operator, call, member and element, then run as often as asked.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "value.h"

namespace scripting {

struct Pos {
  int line = 0;
  int column = 0;
};

enum class Op : uint8_t {
  Pow, Neg, Mul, Div, IntDiv, Mod, Add, Sub, Concat,
  Eq, Ne, Lt, Gt, Le, Ge, Is, Not, And, Or,
};

struct Expr {
  enum class Kind : uint8_t {
    Literal,  // literal
    Name,     // name (upper case), spelled
    Member,   // base . name
    Apply,    // base ( args ): a call or an element
    Unary,    // op base
    Binary,   // op args[0] args[1]
    Me,
    Omitted,  // an argument left out: F(a, , b)
  };
  Kind kind = Kind::Literal;
  Pos pos;
  Value literal;
  std::string name;
  std::string spelled;
  Op op = Op::Add;
  std::unique_ptr<Expr> base;
  std::vector<std::unique_ptr<Expr>> args;
};

struct Stmt;
using Block = std::vector<std::unique_ptr<Stmt>>;

struct Declaration {
  std::string name;
  std::string spelled;
  Pos pos;
  std::vector<std::unique_ptr<Expr>> dims;  // Dim a(n), ReDim a(n)
  bool isArray = false;                     // Dim a() or a(n)
  std::unique_ptr<Expr> value;              // Const
};

struct Stmt {
  enum class Kind : uint8_t {
    Assign,         // target = value; isSet for Set
    Call,           // target, args (a call statement: F a, b / Call F(a))
    If,             // conditions[i] -> blocks[i]; elseBlock
    Select,         // value; cases[i] -> blocks[i]; elseBlock
    For,            // name = value To limit Step step; blocks[0]
    ForEach,        // name In value; blocks[0]
    Do,             // value (condition or null), testAtTop, until; blocks[0]
    Exit,           // exitWhat
    Dim,            // declarations
    ReDim,          // declarations, preserve
    Const,          // declarations
    OnErrorResume,
    OnErrorGoto0,
  };
  enum class ExitWhat : uint8_t { For, Do, Sub, Function };
  Kind kind = Kind::Assign;
  Pos pos;
  bool isSet = false;
  std::unique_ptr<Expr> target;
  std::unique_ptr<Expr> value;
  std::unique_ptr<Expr> limit;
  std::unique_ptr<Expr> step;
  std::vector<std::unique_ptr<Expr>> args;
  std::vector<std::unique_ptr<Expr>> conditions;
  std::vector<std::vector<std::unique_ptr<Expr>>> cases;
  std::vector<Block> blocks;
  Block elseBlock;
  bool hasElse = false;
  std::string name;  // loop variable (upper case)
  std::string spelled;
  bool testAtTop = false;
  bool until = false;
  ExitWhat exitWhat = ExitWhat::For;
  bool preserve = false;
  std::vector<Declaration> declarations;
};

struct Parameter {
  std::string name;
  bool byVal = false;
};

struct Procedure {
  std::string name;  // upper case
  std::string spelled;
  bool isFunction = false;
  Pos pos;
  std::vector<Parameter> params;
  Block body;
};

struct Program {
  std::string name;  // the script's name, for messages
  bool optionExplicit = false;
  Block body;
  std::map<std::string, std::shared_ptr<const Procedure>> procedures;  // by upper-case name
};

// Parses a script's text; null with the error filled in on a syntax error.
std::shared_ptr<const Program> Parse(const std::string& scriptName, const std::string& text, ScriptError& error);

}  // namespace scripting
