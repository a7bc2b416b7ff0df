// Values of the script language: the variant every expression yields, the
// objects scripts reach through members, and the run-time error a statement
// raises.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace scripting {

class Object;
class Run;
struct ArrayData;

class Value {
 public:
  enum class Kind : uint8_t { Empty, Missing, Bool, Int, Real, Text, Object, Array };

  Value() = default;
  static Value Missing();
  static Value Nothing();
  explicit Value(bool b) : kind_(Kind::Bool), i_(b ? 1 : 0) {}
  explicit Value(int v) : kind_(Kind::Int), i_(v) {}
  explicit Value(int64_t v) : kind_(Kind::Int), i_(v) {}
  explicit Value(double v) : kind_(Kind::Real), r_(v) {}
  explicit Value(const char* s) : kind_(Kind::Text), s_(s ? s : "") {}
  explicit Value(std::string s) : kind_(Kind::Text), s_(std::move(s)) {}
  explicit Value(std::shared_ptr<Object> o) : kind_(Kind::Object), obj_(std::move(o)) {}
  explicit Value(std::shared_ptr<ArrayData> a) : kind_(Kind::Array), arr_(std::move(a)) {}
  // A one-dimensional array of the items (lower bound 0).
  static Value MakeArray(std::vector<Value> items);

  Kind kind() const { return kind_; }
  bool IsEmpty() const { return kind_ == Kind::Empty; }
  bool IsMissing() const { return kind_ == Kind::Missing; }
  bool IsObject() const { return kind_ == Kind::Object; }
  bool IsNothing() const { return kind_ == Kind::Object && !obj_; }
  bool IsNumeric() const { return kind_ == Kind::Bool || kind_ == Kind::Int || kind_ == Kind::Real; }
  bool IsText() const { return kind_ == Kind::Text; }
  bool IsArray() const { return kind_ == Kind::Array; }

  bool boolean() const { return i_ != 0; }
  int64_t integer() const { return i_; }
  double real() const { return r_; }
  const std::string& text() const { return s_; }
  const std::shared_ptr<Object>& object() const { return obj_; }
  const std::shared_ptr<ArrayData>& array() const { return arr_; }

  // An independent copy: arrays are values, copied on assignment.
  Value Copy() const;

 private:
  Kind kind_ = Kind::Empty;
  int64_t i_ = 0;
  double r_ = 0.0;
  std::string s_;
  std::shared_ptr<Object> obj_;
  std::shared_ptr<ArrayData> arr_;
};

struct ArrayData {
  std::vector<int> upper;  // the upper bound of each dimension; lower bounds are 0
  std::vector<Value> items;
  // The flat position of the indices; a ScriptError when out of range.
  size_t Position(const std::vector<int64_t>& indices) const;
};

// Error numbers of the dialect, for Err.Number.
enum ErrorNumber : int {
  kErrInvalidCall = 5,
  kErrOverflow = 6,
  kErrSubscript = 9,
  kErrDivisionByZero = 11,
  kErrTypeMismatch = 13,
  kErrStack = 28,
  kErrObjectNotSet = 91,
  kErrCannotCreate = 429,
  kErrNoMember = 438,
  kErrHost = 440,
  kErrArguments = 450,
  kErrObjectRequired = 424,
  kErrUndefined = 500,
  kErrIllegalAssignment = 501,
  kErrSyntax = 1002,
  kErrStepLimit = 1100,
};

// A run-time error. A position of 0 is filled in by the statement or
// operation that met it; a fatal error ends the run whatever the handlers.
struct ScriptError {
  int number = 0;
  std::string text;
  std::string script;
  int line = 0;
  int column = 0;
  bool fatal = false;
  // "script NAME, line L, column C: TEXT"
  std::string Message() const;
};

[[noreturn]] void Fail(int number, const std::string& text);

// Arguments of a member call; omitted ones are Missing.
using Args = std::vector<Value>;

// An object a script reaches. Names arrive in upper case; an empty name is
// the default member. Errors are raised with Fail.
class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object() = default;
  // How messages name the object.
  virtual std::string Label() const = 0;
  // Reads a member or calls a method.
  virtual Value Get(Run& run, const std::string& name, const Args& args);
  // Writes a member (with arguments, as in X.Value("K") = v).
  virtual void Let(Run& run, const std::string& name, const Args& args, const Value& v);
  // The items For Each visits; false when the object is no collection.
  virtual bool Enumerate(Run& run, std::vector<Value>& out);
  // Whether the object has a default value without arguments (a property's value).
  virtual bool HasDefaultValue() const { return false; }
  // What Is compares: two objects over one thing are the same object.
  virtual const void* Identity() const { return this; }

  [[noreturn]] void NoMember(const std::string& name) const;
};

// Number and text conversions of the dialect.
//
// A number's text: 15 significant digits without trailing zeros, fixed
// notation for decimal exponents from -4 to 14, else "1E-05", "1E+15"; the
// decimal separator given.
std::string NumberText(double v, char separator);
// The text of a value as CStr and & make it; objects and arrays are a type mismatch.
std::string ToText(const Value& v, char separator);
// Numbers: Empty is 0, True -1, a text its number (a point or the separator);
// anything else a type mismatch.
double ToReal(const Value& v, char separator);
// Whether a text reads as a number (for comparisons).
bool ParseNumber(const std::string& text, char separator, double& out);
bool ToBool(const Value& v, char separator);
// Rounds half to even, as CLng, \ and Mod do.
double RoundEven(double v);
// An integer in 32-bit range after rounding half to even; an overflow error else.
int64_t ToLong(const Value& v, char separator);
// The value as the dialect types it in messages ("Empty", "Nothing", a text in quotes, a number).
std::string Describe(const Value& v, char separator);

}  // namespace scripting
