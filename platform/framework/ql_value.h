// Values exchanged between the library and the framework: the variant RQValue,
// set values and the assignment carrier QL_Value with its (b, a, k) stamp.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum QL_SpecType : int {
  QL_SpecFree = 1,
  QL_SpecInitial = 2,
  QL_SpecFixed = 4,
  QL_SpecRateInitial = 8,  // derivative zero at the start of a dynamic run
};

enum QL_Direction : int { QL_DirNone = 0, QL_DirInput = 4, QL_DirOutput = 8 };

enum QL_HostPortType : int { QL_HostPortMaterial = 0, QL_HostPortFeed = 1 };

enum QL_AssignStatus : int { QL_AssignDone = 0, QL_AssignOutranked = 1, QL_AssignRejected = -1 };

// Case-insensitive comparison of 8-bit texts; 0 when equal.
int QL_CompareCI(const char* a, const char* b);
// The text in upper case: the key under which names are looked up without regard to case.
std::string QL_Upper(const char* s);

class RQValue {
 public:
  enum Kind : uint8_t { Empty, Real, Int, Bool, Text, Spec, IntSet, StrSet };

  RQValue() = default;
  explicit RQValue(double v) : kind_(Real), r_(v) {}
  explicit RQValue(int v) : kind_(Int), i_(v) {}
  explicit RQValue(bool v) : kind_(Bool), i_(v ? 1 : 0) {}
  explicit RQValue(const char* v) : kind_(Text), s_(v ? v : "") {}
  explicit RQValue(std::string v) : kind_(Text), s_(std::move(v)) {}
  explicit RQValue(QL_SpecType v) : kind_(Spec), i_(v) {}

  Kind kind() const { return kind_; }
  bool IsSet() const { return kind_ == IntSet || kind_ == StrSet; }
  bool IsEmpty() const { return kind_ == Empty; }

  double AsReal() const;
  int64_t AsInteger() const;
  bool AsBool() const;
  const char* AsText() const;  // texts only; "" otherwise
  std::string ToString() const;

  // Set contents. Integer sets keep the order given; string sets keep insertion
  // order and compare members without regard to case.
  const std::vector<int>& Ints() const { return ints_; }
  const std::vector<std::string>& Strings() const { return strs_; }
  static RQValue MakeIntSet(std::vector<int> v);
  static RQValue MakeStrSet(std::vector<std::string> v);

  // Set arithmetic: union (append what is missing), intersection, difference.
  RQValue& operator+=(const RQValue& other);
  RQValue& operator+=(const char* element);
  RQValue& operator+=(int element);
  RQValue& operator*=(const RQValue& other);
  RQValue& operator-=(const RQValue& other);
  RQValue& operator-=(int element);
  bool operator==(const RQValue& other) const;
  bool operator!=(const RQValue& other) const { return !(*this == other); }
  // Membership: nonzero when the set holds the element.
  int operator>=(const char* element) const;
  int operator>=(int element) const;
  int SetSize() const;
  // Position of a member, or -1.
  int IndexOf(const char* element) const;
  int IndexOf(int element) const;

  static int CompareCI(const char* a, const char* b) { return QL_CompareCI(a, b); }

 protected:
  Kind kind_ = Empty;
  double r_ = 0.0;
  int64_t i_ = 0;
  std::string s_;
  std::vector<int> ints_;
  std::vector<std::string> strs_;
};

class QL_SetValue : public RQValue {
 public:
  QL_SetValue() { kind_ = StrSet; }
  explicit QL_SetValue(bool stringSet) { kind_ = stringSet ? StrSet : IntSet; }
  QL_SetValue(const RQValue& v);  // NOLINT: a set value taken over as is
};

// The integers lo..hi in ascending order; empty when hi < lo. The smallest
// int as hi stands for "no upper end given": the one-element set {lo}.
class QL_IntSetValue : public QL_SetValue {
 public:
  QL_IntSetValue(int lo, int hi);
  // A literal of integers, each followed by a double quote, where an element
  // ":N" closes a range opened by the element before it (1":10" is 1 to 10);
  // null gives the empty set.
  explicit QL_IntSetValue(const char* literal);
};

// A string set from a literal in which every element is followed by a double
// quote. A lone double quote holds one element, the empty text; a literal that
// begins with a double quote has the empty text first; null gives no element.
class QL_StrSetValue : public QL_SetValue {
 public:
  explicit QL_StrSetValue(const char* literal);
  QL_StrSetValue(const QL_SetValue& v);  // NOLINT
};

// The assignment carrier: a value stamped with the two arguments of the running
// ExecuteAssignments level (b, a) and the statement number k.
class QL_Value : public RQValue {
 public:
  QL_Value(double v, unsigned b = 0, unsigned a = 0, int k = 0) : RQValue(v), b_(b), a_(a), k_(k) {}
  QL_Value(int v, unsigned b = 0, unsigned a = 0, int k = 0) : RQValue(v), b_(b), a_(a), k_(k) {}
  QL_Value(bool v, unsigned b = 0, unsigned a = 0, int k = 0) : RQValue(v), b_(b), a_(a), k_(k) {}
  QL_Value(const char* v, unsigned b = 0, unsigned a = 0, int k = 0) : RQValue(v), b_(b), a_(a), k_(k) {}
  QL_Value(QL_SpecType v, unsigned b = 0, unsigned a = 0, int k = 0) : RQValue(v), b_(b), a_(a), k_(k) {}
  QL_Value(const QL_SetValue& v, unsigned b = 0, unsigned a = 0, int k = 0)
      : RQValue(v), b_(b), a_(a), k_(k) {}
  QL_Value(const RQValue& v, unsigned b, unsigned a, int k) : RQValue(v), b_(b), a_(a), k_(k) {}

  void ResetValue(double v) { *static_cast<RQValue*>(this) = RQValue(v); }
  const RQValue& value() const { return *this; }
  unsigned b() const { return b_; }
  unsigned a() const { return a_; }
  int k() const { return k_; }

 private:
  unsigned b_;
  unsigned a_;
  int k_;
};
