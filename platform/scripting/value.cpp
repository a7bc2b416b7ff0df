#include "value.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace scripting {

Value Value::Missing() {
  Value v;
  v.kind_ = Kind::Missing;
  return v;
}

Value Value::Nothing() {
  Value v;
  v.kind_ = Kind::Object;
  return v;
}

Value Value::MakeArray(std::vector<Value> items) {
  auto a = std::make_shared<ArrayData>();
  a->upper.push_back(static_cast<int>(items.size()) - 1);
  a->items = std::move(items);
  return Value(std::move(a));
}

Value Value::Copy() const {
  if (kind_ != Kind::Array || !arr_) return *this;
  auto a = std::make_shared<ArrayData>();
  a->upper = arr_->upper;
  for (const Value& item : arr_->items) a->items.push_back(item.Copy());
  return Value(std::move(a));
}

size_t ArrayData::Position(const std::vector<int64_t>& indices) const {
  if (indices.size() != upper.size())
    Fail(kErrSubscript, "the array has " + std::to_string(upper.size()) + " dimension(s); " +
                            std::to_string(indices.size()) + " index(es) given");
  size_t flat = 0;
  for (size_t d = 0; d < upper.size(); ++d) {
    if (indices[d] < 0 || indices[d] > upper[d])
      Fail(kErrSubscript, "index " + std::to_string(indices[d]) + " lies outside 0 to " + std::to_string(upper[d]));
    flat = flat * static_cast<size_t>(upper[d] + 1) + static_cast<size_t>(indices[d]);
  }
  return flat;
}

std::string ScriptError::Message() const {
  return "script " + script + ", line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + text;
}

void Fail(int number, const std::string& text) {
  ScriptError e;
  e.number = number;
  e.text = text;
  throw e;
}

Value Object::Get(Run&, const std::string& name, const Args&) { NoMember(name); }

void Object::Let(Run&, const std::string& name, const Args&, const Value&) {
  if (name.empty()) Fail(kErrIllegalAssignment, Label() + " takes no value");
  NoMember(name);
}

bool Object::Enumerate(Run&, std::vector<Value>&) { return false; }

void Object::NoMember(const std::string& name) const {
  if (name.empty()) Fail(kErrNoMember, Label() + " has no value");
  Fail(kErrNoMember, Label() + " has no property or method " + name);
}

std::string NumberText(double v, char separator) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
  if (v == 0.0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));
  // buf: d.dddddddddddddde[+-]XX
  std::string digits;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p != '.') digits += *p;
  int exponent = std::atoi(p + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = v < 0 ? "-" : "";
  if (exponent > -5 && exponent < 15) {
    if (exponent < 0) {
      out += "0";
      out += separator;
      out += std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else {
      size_t whole = static_cast<size_t>(exponent) + 1;
      if (digits.size() <= whole) {
        out += digits + std::string(whole - digits.size(), '0');
      } else {
        out += digits.substr(0, whole);
        out += separator;
        out += digits.substr(whole);
      }
    }
    return out;
  }
  out += digits.substr(0, 1);
  if (digits.size() > 1) {
    out += separator;
    out += digits.substr(1);
  }
  char e[16];
  std::snprintf(e, sizeof e, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return out + e;
}

std::string ToText(const Value& v, char separator) {
  switch (v.kind()) {
    case Value::Kind::Empty:
    case Value::Kind::Missing: return "";
    case Value::Kind::Bool: return v.boolean() ? "True" : "False";
    case Value::Kind::Int: return std::to_string(v.integer());
    case Value::Kind::Real: return NumberText(v.real(), separator);
    case Value::Kind::Text: return v.text();
    case Value::Kind::Object:
      Fail(v.IsNothing() ? kErrObjectNotSet : kErrTypeMismatch,
           v.IsNothing() ? "Nothing has no text" : "object " + v.object()->Label() + " has no text");
    case Value::Kind::Array: Fail(kErrTypeMismatch, "an array has no text");
  }
  return "";
}

bool ParseNumber(const std::string& text, char separator, double& out) {
  std::string t;
  size_t a = 0, b = text.size();
  while (a < b && (text[a] == ' ' || text[a] == '\t')) ++a;
  while (b > a && (text[b - 1] == ' ' || text[b - 1] == '\t')) --b;
  if (a == b) return false;
  for (size_t n = a; n < b; ++n) t += text[n] == separator ? '.' : text[n];
  // Only decimal forms: no hexadecimal, infinity or not-a-number texts.
  for (char c : t)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E')) return false;
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(t.c_str(), &end);
  if (end == t.c_str() || *end != '\0' || errno == ERANGE || !std::isfinite(v)) return false;
  out = v;
  return true;
}

double ToReal(const Value& v, char separator) {
  switch (v.kind()) {
    case Value::Kind::Empty: return 0.0;
    case Value::Kind::Bool: return v.boolean() ? -1.0 : 0.0;
    case Value::Kind::Int: return static_cast<double>(v.integer());
    case Value::Kind::Real: return v.real();
    case Value::Kind::Text: {
      double d = 0.0;
      if (!ParseNumber(v.text(), separator, d)) Fail(kErrTypeMismatch, "\"" + v.text() + "\" is not a number");
      return d;
    }
    case Value::Kind::Missing: Fail(kErrArguments, "an argument is missing");
    case Value::Kind::Object:
      Fail(v.IsNothing() ? kErrObjectNotSet : kErrTypeMismatch,
           v.IsNothing() ? "Nothing is not a number" : "object " + v.object()->Label() + " is not a number");
    case Value::Kind::Array: Fail(kErrTypeMismatch, "an array is not a number");
  }
  return 0.0;
}

bool ToBool(const Value& v, char separator) {
  if (v.kind() == Value::Kind::Text) {
    if (v.text() == "True" || v.text() == "true" || v.text() == "TRUE") return true;
    if (v.text() == "False" || v.text() == "false" || v.text() == "FALSE") return false;
  }
  return ToReal(v, separator) != 0.0;
}

double RoundEven(double v) { return std::nearbyint(v); }

int64_t ToLong(const Value& v, char separator) {
  double d = RoundEven(ToReal(v, separator));
  if (!(d >= -2147483648.0 && d <= 2147483647.0)) Fail(kErrOverflow, NumberText(d, separator) + " overflows a whole number");
  return static_cast<int64_t>(d);
}

std::string Describe(const Value& v, char separator) {
  switch (v.kind()) {
    case Value::Kind::Empty: return "Empty";
    case Value::Kind::Missing: return "a missing argument";
    case Value::Kind::Text: return "\"" + v.text() + "\"";
    case Value::Kind::Object: return v.IsNothing() ? "Nothing" : v.object()->Label();
    case Value::Kind::Array: return "an array";
    default: return ToText(v, separator);
  }
}

}  // namespace scripting
