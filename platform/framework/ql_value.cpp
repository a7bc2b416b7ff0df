#include "ql_value.h"

#include <strings.h>

#include <cctype>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <limits>

int QL_CompareCI(const char* a, const char* b) {
  return strcasecmp(a ? a : "", b ? b : "");
}

std::string QL_Upper(const char* s) {
  std::string out(s ? s : "");
  for (auto& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

double RQValue::AsReal() const {
  switch (kind_) {
    case Real: return r_;
    case Int:
    case Bool:
    case Spec: return static_cast<double>(i_);
    default: return 0.0;
  }
}

int64_t RQValue::AsInteger() const {
  switch (kind_) {
    case Real: return static_cast<int64_t>(std::llround(r_));
    case Int:
    case Bool:
    case Spec: return i_;
    default: return 0;
  }
}

bool RQValue::AsBool() const {
  switch (kind_) {
    case Real: return r_ != 0.0;
    case Int:
    case Bool:
    case Spec: return i_ != 0;
    case Text: return QL_CompareCI(s_.c_str(), "true") == 0 || QL_CompareCI(s_.c_str(), "yes") == 0;
    default: return false;
  }
}

const char* RQValue::AsText() const { return kind_ == Text ? s_.c_str() : ""; }

std::string RQValue::ToString() const {
  char buf[64];
  switch (kind_) {
    case Empty: return "<none>";
    case Real: std::snprintf(buf, sizeof buf, "%.17g", r_); return buf;
    case Int: std::snprintf(buf, sizeof buf, "%" PRId64, i_); return buf;
    case Bool: return i_ ? "true" : "false";
    case Spec: std::snprintf(buf, sizeof buf, "spec %" PRId64, i_); return buf;
    case Text: return "\"" + s_ + "\"";
    case IntSet: {
      std::string out = "{";
      for (size_t n = 0; n < ints_.size(); ++n) out += (n ? "," : "") + std::to_string(ints_[n]);
      return out + "}";
    }
    case StrSet: {
      std::string out = "{";
      for (size_t n = 0; n < strs_.size(); ++n) out += (n ? ",\"" : "\"") + strs_[n] + "\"";
      return out + "}";
    }
  }
  return "";
}

RQValue RQValue::MakeIntSet(std::vector<int> v) {
  RQValue r;
  r.kind_ = IntSet;
  r.ints_ = std::move(v);
  return r;
}

RQValue RQValue::MakeStrSet(std::vector<std::string> v) {
  RQValue r;
  r.kind_ = StrSet;
  r.strs_ = std::move(v);
  return r;
}

int RQValue::IndexOf(const char* element) const {
  if (kind_ == StrSet) {
    for (size_t n = 0; n < strs_.size(); ++n)
      if (QL_CompareCI(strs_[n].c_str(), element) == 0) return static_cast<int>(n);
  } else if (kind_ == IntSet && element) {
    char* end = nullptr;
    long v = std::strtol(element, &end, 10);
    if (end != element && *end == '\0') return IndexOf(static_cast<int>(v));
  }
  return -1;
}

int RQValue::IndexOf(int element) const {
  if (kind_ == IntSet) {
    for (size_t n = 0; n < ints_.size(); ++n)
      if (ints_[n] == element) return static_cast<int>(n);
  } else if (kind_ == StrSet) {
    return IndexOf(std::to_string(element).c_str());
  }
  return -1;
}

RQValue& RQValue::operator+=(const RQValue& other) {
  if (kind_ == Empty) kind_ = other.kind_ == IntSet ? IntSet : StrSet;
  if (other.kind_ == IntSet)
    for (int v : other.ints_) *this += v;
  else if (other.kind_ == StrSet)
    for (const auto& s : other.strs_) *this += s.c_str();
  else if (other.kind_ == Text)
    *this += other.s_.c_str();
  else if (other.kind_ == Int)
    *this += static_cast<int>(other.i_);
  return *this;
}

RQValue& RQValue::operator+=(const char* element) {
  if (kind_ == Empty) kind_ = StrSet;
  if (IndexOf(element) < 0) {
    if (kind_ == StrSet) strs_.emplace_back(element ? element : "");
    else if (kind_ == IntSet && element) ints_.push_back(std::atoi(element));
  }
  return *this;
}

RQValue& RQValue::operator+=(int element) {
  if (kind_ == Empty) kind_ = IntSet;
  if (IndexOf(element) < 0) {
    if (kind_ == IntSet) ints_.push_back(element);
    else if (kind_ == StrSet) strs_.push_back(std::to_string(element));
  }
  return *this;
}

RQValue& RQValue::operator*=(const RQValue& other) {
  if (kind_ == IntSet) {
    std::vector<int> keep;
    for (int v : ints_)
      if (other >= v) keep.push_back(v);
    ints_ = std::move(keep);
  } else if (kind_ == StrSet) {
    std::vector<std::string> keep;
    for (auto& s : strs_)
      if (other >= s.c_str()) keep.push_back(std::move(s));
    strs_ = std::move(keep);
  }
  return *this;
}

RQValue& RQValue::operator-=(const RQValue& other) {
  if (kind_ == IntSet) {
    std::vector<int> keep;
    for (int v : ints_)
      if (!(other >= v)) keep.push_back(v);
    ints_ = std::move(keep);
  } else if (kind_ == StrSet) {
    std::vector<std::string> keep;
    for (auto& s : strs_)
      if (!(other >= s.c_str())) keep.push_back(std::move(s));
    strs_ = std::move(keep);
  }
  return *this;
}

RQValue& RQValue::operator-=(int element) {
  const int n = IndexOf(element);
  if (n < 0) return *this;
  if (kind_ == IntSet)
    ints_.erase(ints_.begin() + n);
  else
    strs_.erase(strs_.begin() + n);
  return *this;
}

bool RQValue::operator==(const RQValue& other) const {
  if (IsSet() || other.IsSet()) {
    if (SetSize() != other.SetSize()) return false;
    if (kind_ == IntSet && other.kind_ == IntSet) return ints_ == other.ints_;
    if (kind_ == StrSet && other.kind_ == StrSet) {
      for (size_t n = 0; n < strs_.size(); ++n)
        if (QL_CompareCI(strs_[n].c_str(), other.strs_[n].c_str()) != 0) return false;
      return true;
    }
    return SetSize() == 0;
  }
  if (kind_ == Text || other.kind_ == Text)
    return kind_ == other.kind_ && QL_CompareCI(s_.c_str(), other.s_.c_str()) == 0;
  if (kind_ == Empty || other.kind_ == Empty) return kind_ == other.kind_;
  return AsReal() == other.AsReal();
}

int RQValue::operator>=(const char* element) const { return IndexOf(element) >= 0 ? 1 : 0; }
int RQValue::operator>=(int element) const { return IndexOf(element) >= 0 ? 1 : 0; }

int RQValue::SetSize() const {
  if (kind_ == IntSet) return static_cast<int>(ints_.size());
  if (kind_ == StrSet) return static_cast<int>(strs_.size());
  return 0;
}

QL_SetValue::QL_SetValue(const RQValue& v) : RQValue(v) {
  if (!IsSet()) {
    RQValue copy = v;
    *static_cast<RQValue*>(this) = RQValue::MakeStrSet({});
    if (copy.kind() == Text) *this += copy.AsText();
  }
}

namespace {
std::vector<std::string> SplitLiteral(const char* literal) {
  std::vector<std::string> out;
  if (!literal) return out;
  std::string cur;
  bool pending = false;
  for (const char* p = literal; *p; ++p) {
    if (*p == '"') {
      out.push_back(cur);
      cur.clear();
      pending = false;
    } else {
      cur += *p;
      pending = true;
    }
  }
  if (pending) out.push_back(cur);
  return out;
}
}  // namespace

QL_IntSetValue::QL_IntSetValue(int lo, int hi) : QL_SetValue(false) {
  if (hi == std::numeric_limits<int>::min()) {
    ints_.push_back(lo);
    return;
  }
  for (int v = lo; v <= hi; ++v) ints_.push_back(v);
}

QL_IntSetValue::QL_IntSetValue(const char* literal) : QL_SetValue(false) {
  // An element ":N" closes a range that the element before it opened: 1":10" is 1 to 10.
  for (const auto& s : SplitLiteral(literal)) {
    if (!s.empty() && s[0] == ':' && !ints_.empty()) {
      for (int k = ints_.back() + 1, hi = std::atoi(s.c_str() + 1); k <= hi; ++k) ints_.push_back(k);
    } else {
      ints_.push_back(std::atoi(s.c_str()));
    }
  }
}

QL_StrSetValue::QL_StrSetValue(const char* literal) : QL_SetValue(true) { strs_ = SplitLiteral(literal); }

QL_StrSetValue::QL_StrSetValue(const QL_SetValue& v) : QL_SetValue(v) {
  if (kind_ == IntSet) {
    for (int i : ints_) strs_.push_back(std::to_string(i));
    ints_.clear();
    kind_ = StrSet;
  }
}
