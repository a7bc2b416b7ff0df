// Expression values for equation sections. An Ex is a node of an expression
// tree held in the arena of the running equation section; C++ operators build
// exactly the tree that the formula's parentheses give:
//   0.25 * (PI * D)   is (* 0.25 (* PI D))   with a real leaf,
//   2 * KD            is (* 2 KD)            with an integer leaf.
#pragma once

#include <memory>
#include <vector>

#include "../platform/framework/qlnexp.h"

struct QL_ExNode {
  enum Kind : unsigned char { Op, List, Var, Real, Int, Text, IntIter, StrIter };
  Kind kind;
  EOp op = eEnd;
  int nargs = 0;
  const QL_ExNode* const* args = nullptr;
  double r = 0.0;
  int i = 0;
  const char* text = nullptr;
  QL_VarParam* var = nullptr;
};

// Storage of the nodes of one equation section; released when the section ends.
class QL_ExArena {
 public:
  QL_ExArena();
  ~QL_ExArena();
  QL_ExArena(const QL_ExArena&) = delete;
  QL_ExArena& operator=(const QL_ExArena&) = delete;

  QL_ExNode* Node(QL_ExNode::Kind kind);
  const QL_ExNode** Args(int n);
  const char* CopyText(const char* s);

  // The arena of the section running on this thread, or null.
  static QL_ExArena* Current();

 private:
  void* Alloc(size_t size, size_t align);
  std::vector<std::unique_ptr<char[]>> blocks_;
  size_t used_ = 0;
  size_t cap_ = 0;
  QL_ExArena* previous_;
};

class Ex {
 public:
  Ex(double v);             // NOLINT: a real literal leaf
  Ex(int v);                // NOLINT: an integer literal leaf
  Ex(QL_VarParam& v);       // NOLINT: a variable or parameter leaf
  explicit Ex(const QL_ExNode* n) : n_(n) {}

  const QL_ExNode* node() const { return n_; }

  static Ex Op(EOp code, Ex a);
  static Ex Op(EOp code, Ex a, Ex b);
  static Ex List(EOp code, const std::vector<Ex>& operands);
  static Ex Text(const char* s);
  static Ex Leaf(QL_VarParam& v);
  static Ex IntIter(int element);
  static Ex StrIter(const char* element);

 private:
  const QL_ExNode* n_;
};

Ex operator+(Ex a, Ex b);
Ex operator-(Ex a, Ex b);
Ex operator*(Ex a, Ex b);
Ex operator/(Ex a, Ex b);
Ex operator-(Ex a);
Ex operator>(Ex a, Ex b);
Ex operator<(Ex a, Ex b);
Ex operator>=(Ex a, Ex b);
Ex operator<=(Ex a, Ex b);
Ex operator==(Ex a, Ex b);
// Compares with a string literal (conditions on string parameters).
Ex operator==(Ex a, const char* text);
Ex operator&&(Ex a, Ex b);
Ex operator||(Ex a, Ex b);

Ex Pow(Ex a, Ex b);
Ex Max(Ex a, Ex b);
Ex Min(Ex a, Ex b);
Ex Sqr(Ex a);
Ex Sqrt(Ex a);
Ex Exp(Ex a);
Ex Ln(Ex a);
Ex Abs(Ex a);
Ex Sin(Ex a);
Ex Cos(Ex a);
Ex ArcSin(Ex a);
Ex ArcCos(Ex a);
Ex Integer(Ex a);
// The time derivative of a variable, a leaf.
Ex Der(QL_Variable& v);
// The simulation time.
Ex Time();
