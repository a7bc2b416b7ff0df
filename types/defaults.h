// The mechanism behind the variable and parameter types. Such a type only
// changes the defaults that the framework reads when it initialises a new
// variable or parameter, so each type is one table line: its name, its base
// and one cell per default. A cell either gives the type's own default, which
// the type returns as a constant built on first use (one per type and
// attribute, never per instance), or leaves the operation to the chain above:
//   Inherited      the base type overrides it; its answer, and its very constant, apply
//   HostDefault    no type up the chain overrides it; the framework answers
// Own cells:
//   Real<25>                                value or bound, built as a real number
//   Text<"Yes">                             default text of a string parameter
//   Quantity<"Temperature", "C", 22, 4>     physical quantity, base unit, QL_PQRow, QL_PQCol
//   Literal<R"(No"Yes")">                   valid set: each element followed by a double quote
//                                           (R"-(...)-" where an element ends in a bracket)
//   NoText                                  valid set built from no text at all
//   Description<"...">                      the parameter's description
// The table macros check at compile time that Inherited has something to
// inherit and that HostDefault really reaches the framework.
#pragma once

#include <cstddef>
#include <type_traits>

#include "../platform/framework/qlnexp.h"

namespace ql_defaults {

// A text usable as a template argument.
template <size_t N>
struct Str {
  char text[N];
  constexpr Str(const char (&s)[N]) {  // NOLINT: built from a literal
    for (size_t n = 0; n < N; ++n) text[n] = s[n];
  }
};

struct Inherited {};
struct HostDefault {};

template <auto V>
struct Real {
  static QL_Value Build() { return QL_Value(static_cast<double>(V), 0u); }
};

template <Str T>
struct Text {
  static QL_Value Build() { return QL_Value(T.text, 0u); }
};

template <Str Q, Str U, int Row, int Col>
struct Quantity {
  static constexpr const char* quantity = Q.text;
  static constexpr const char* unit = U.text;
  static constexpr int row = Row;
  static constexpr int col = Col;
};

template <Str L>
struct Literal {
  static constexpr const char* text = L.text;
};

struct NoText {
  static constexpr const char* text = nullptr;
};

template <Str D>
struct Description {
  static constexpr const char* text = D.text;
};

template <class Cell>
constexpr bool kOwn = !std::is_same_v<Cell, Inherited> && !std::is_same_v<Cell, HostDefault>;

// True when the cell agrees with whether the chain above already has the override.
template <class Cell, bool kAbove>
constexpr bool kFits = std::is_same_v<Cell, Inherited> ? kAbove : std::is_same_v<Cell, HostDefault> ? !kAbove : true;

// One layer per overridable operation. Self makes every layer, and so every
// constant, belong to one type even where two types share base and value.
#define QL_DEFAULT_LAYER(ATTR)                                              \
  template <class Self, class Cell, class Next>                             \
  class Own##ATTR : public Next {                                           \
   public:                                                                  \
    using Next::Next;                                                       \
    using Has##ATTR = void;                                                 \
    const QL_Value* QL_Default##ATTR() override {                           \
      static const QL_Value constant = Cell::Build();                       \
      return &constant;                                                     \
    }                                                                       \
  };                                                                        \
  template <class T>                                                        \
  constexpr bool kHas##ATTR = requires { typename T::Has##ATTR; };

QL_DEFAULT_LAYER(VALUE)
QL_DEFAULT_LAYER(LOWER)
QL_DEFAULT_LAYER(UPPER)
#undef QL_DEFAULT_LAYER

// Quantity, unit, row and column go together: all four or none.
template <class Self, class Cell, class Next>
class OwnQuantity : public Next {
 public:
  using Next::Next;
  using HasQuantity = void;
  int QL_PQCol() override { return Cell::col; }
  int QL_PQRow() override { return Cell::row; }
  const QL_Value* QL_DefaultPHYSICALQUANTITY() override {
    static const QL_Value constant(Cell::quantity, 0u);
    return &constant;
  }
  const QL_Value* QL_DefaultBASEUOMNAME() override {
    static const QL_Value constant(Cell::unit, 0u);
    return &constant;
  }
};
template <class T>
constexpr bool kHasQuantity = requires { typename T::HasQuantity; };

// The valid set is two constants: the set, then the value built from it.
template <class Self, class Cell, class Next>
class OwnVALID : public Next {
 public:
  using Next::Next;
  const QL_Value* QL_DefaultVALID() override {
    static const QL_StrSetValue set(Cell::text);
    static const QL_Value constant(set, 0u);
    return &constant;
  }
};

template <class Self, class Cell, class Next>
class OwnDescription : public Next {
 public:
  using Next::Next;
  using HasDescription = void;
  const char* QL_DefaultDESCRIPTION() const override { return Cell::text; }
};
template <class T>
constexpr bool kHasDescription = requires { typename T::HasDescription; };

// The layer when the cell is the type's own, else the chain above unchanged.
template <template <class, class, class> class Layer, class Self, class Cell, class Next>
using Apply = std::conditional_t<kOwn<Cell>, Layer<Self, Cell, Next>, Next>;

// Constructed with the full flag, a type builds its base with the flag clear
// and then, with every override in force, has the framework initialise the
// system attributes: once per instance, however deep the chain.
template <class Chain>
class Complete : public Chain {
 public:
  explicit Complete(bool full) : Chain(false) {
    if (full) this->InitializeSystemAttributes();
  }
};

// Variables and real parameters: value, lower and upper bound, quantity and,
// for one parameter, a description.
template <class Self, class Base, class Value, class Lower, class Upper, class Quantity_, class Description_>
using NumericChain =
    Complete<Apply<OwnDescription, Self, Description_,
                   Apply<OwnQuantity, Self, Quantity_,
                         Apply<OwnUPPER, Self, Upper, Apply<OwnLOWER, Self, Lower, Apply<OwnVALUE, Self, Value, Base>>>>>>;

template <class Self, class Base, class Value, class Lower, class Upper, class Quantity_,
          class Description_ = HostDefault>
class NumericType : public NumericChain<Self, Base, Value, Lower, Upper, Quantity_, Description_> {
  static_assert(kFits<Value, kHasVALUE<Base>>, "value cell disagrees with the base type");
  static_assert(kFits<Lower, kHasLOWER<Base>>, "lower-bound cell disagrees with the base type");
  static_assert(kFits<Upper, kHasUPPER<Base>>, "upper-bound cell disagrees with the base type");
  static_assert(kFits<Quantity_, kHasQuantity<Base>>, "quantity cell disagrees with the base type");
  static_assert(kFits<Description_, kHasDescription<Base>>, "description cell disagrees with the base type");

 public:
  explicit NumericType(bool full) : NumericChain<Self, Base, Value, Lower, Upper, Quantity_, Description_>(full) {}
};

// String parameters: the default text and the valid set, over the framework class itself.
template <class Self, class Value, class Valid>
using StringChain = Complete<OwnVALID<Self, Valid, Apply<OwnVALUE, Self, Value, QL_STRINGPARAMETER>>>;

template <class Self, class Value, class Valid>
class StringType : public StringChain<Self, Value, Valid> {
  static_assert(!std::is_same_v<Value, Inherited>, "a string parameter type has no base type to inherit from");

 public:
  explicit StringType(bool full) : StringChain<Self, Value, Valid>(full) {}
};

}  // namespace ql_defaults

// One type class from its defaults: the constructor with the full flag, and
// the self-dereference that generated code applies to every member. A source
// file defines the constructor and destructor with QL_TYPE_DEFINE(NAME); the
// destructor is the class's key function, so the chain of layers is compiled
// there once and not in every file that declares a member of the type.
#define QL_DEFAULTS_CLASS(NAME, ...)                                        \
  class NAME;                                                               \
  namespace ql_defaults {                                                   \
  using NAME##_Defaults = __VA_ARGS__;                                      \
  }                                                                         \
  class NAME : public ql_defaults::NAME##_Defaults {                        \
   public:                                                                  \
    explicit NAME(bool full);                                               \
    ~NAME() override;                                                       \
    NAME& operator*() { return *this; }                                     \
  };

// The definitions of a type class; further columns of a table row are ignored,
// so a whole table expands with it.
#define QL_TYPE_DEFINE(NAME, ...)                                           \
  NAME::NAME(bool full) : ql_defaults::NAME##_Defaults(full) {}             \
  NAME::~NAME() = default;

// Table lines: QL_NUMERIC_TYPE(NAME, BASE, value, lower, upper, quantity) for
// variables and real parameters (a parameter may add a description after the
// quantity); QL_STRING_PARAMETER_TYPE(NAME, default, valid) for string parameters.
#define QL_NUMERIC_TYPE(NAME, BASE, VALUE, LOWER, UPPER, ...) \
  QL_DEFAULTS_CLASS(NAME, NumericType<NAME, BASE, VALUE, LOWER, UPPER, __VA_ARGS__>)
#define QL_STRING_PARAMETER_TYPE(NAME, VALUE, VALID) QL_DEFAULTS_CLASS(NAME, StringType<NAME, VALUE, VALID>)
