// One call of a stand-in routine as the routine sees it: the argument area of
// 8-byte words, argument k starting at word position[k] - 1 (positions count
// from 1), integers as 64-bit words, reals as doubles, strings as 40-character
// blank-padded fields; array arguments laid out element after element, with
// their sizes in the dims lists (one entry per dimension, arguments in order).
// Inputs are only read; outputs are written only through Out.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace routines {

inline constexpr int kFieldBytes = 40;

// An argument of a routine's signature: its type code (2 or 3 integer, 4 real,
// 5 string) and its number of dimensions (0 for a scalar).
struct Arg {
  unsigned char type;
  unsigned char dims;
};

class RoutineCall {
 public:
  RoutineCall(std::span<const Arg> in, std::span<const Arg> out, double* area, const int64_t* dimsIn,
              const int64_t* dimsOut, const int64_t* posIn, const int64_t* posOut)
      : in_(in), out_(out), area_(area), posIn_(posIn), posOut_(posOut) {
    valid_ = area && (in.empty() || posIn) && (out.empty() || posOut);
    Count(in_, dimsIn, inCount_, inFirst_);
    Count(out_, dimsOut, outCount_, outFirst_);
    for (size_t k = 0; valid_ && k < in_.size(); ++k) valid_ = posIn_[k] >= 1;
    for (size_t k = 0; valid_ && k < out_.size(); ++k) valid_ = posOut_[k] >= 1;
  }

  // True when the positions are usable and the value counts the framework
  // passed agree with the signature (counts below 0 are not checked).
  bool Valid(int64_t nOutValues = -1, int64_t nInValues = -1) const {
    return valid_ && (nOutValues < 0 || nOutValues == OutValues()) && (nInValues < 0 || nInValues == InValues());
  }

  // Elements of an argument (1 for a scalar).
  int64_t InCount(int k) const { return inCount_[k]; }
  int64_t OutCount(int k) const { return outCount_[k]; }
  // Flat index of an argument's first value among all input (output) values,
  // the order of the derivative layout.
  int64_t InValueIndex(int k) const { return inFirst_[k]; }
  int64_t OutValueIndex(int k) const { return outFirst_[k]; }
  int64_t InValues() const { return inFirst_.empty() ? 0 : inFirst_.back(); }
  int64_t OutValues() const { return outFirst_.empty() ? 0 : outFirst_.back(); }

  double Real(int k, int64_t element = 0) const { return In(k)[Words(in_[k].type) * element]; }
  int64_t Int(int k, int64_t element = 0) const {
    int64_t v;
    std::memcpy(&v, In(k) + element, sizeof v);
    return v;
  }
  // The text of a string argument, trailing blanks and NULs removed.
  std::string Str(int k, int64_t element = 0) const {
    const char* p = reinterpret_cast<const char*>(In(k) + Words(5) * element);
    std::string s(p, strnlen(p, kFieldBytes));
    size_t end = s.find_last_not_of(' ');
    s.resize(end == std::string::npos ? 0 : end + 1);
    return s;
  }
  std::vector<double> Reals(int k) const {
    std::vector<double> v(static_cast<size_t>(inCount_[k]));
    for (int64_t e = 0; e < inCount_[k]; ++e) v[static_cast<size_t>(e)] = Real(k, e);
    return v;
  }
  std::vector<std::string> Strs(int k) const {
    std::vector<std::string> v;
    for (int64_t e = 0; e < inCount_[k]; ++e) v.push_back(Str(k, e));
    return v;
  }

  void Out(int k, double v, int64_t element = 0) { area_[posOut_[k] - 1 + element] = v; }
  double OutValue(int k, int64_t element = 0) const { return area_[posOut_[k] - 1 + element]; }

 private:
  static int64_t Words(unsigned char type) { return type == 5 ? kFieldBytes / 8 : 1; }
  const double* In(int k) const { return area_ + (posIn_[k] - 1); }

  void Count(std::span<const Arg> args, const int64_t* dims, std::vector<int64_t>& count,
             std::vector<int64_t>& first) {
    // first[k] is where argument k's values start; the last entry is the total.
    int64_t cursor = 0, total = 0;
    first.push_back(0);
    for (const Arg& a : args) {
      int64_t n = 1;
      for (int d = 0; d < a.dims; ++d) {
        if (!dims || dims[cursor] < 0) valid_ = false;
        n *= dims ? dims[cursor] : 0;
        ++cursor;
      }
      count.push_back(n);
      total += n;
      first.push_back(total);
    }
  }

  std::span<const Arg> in_, out_;
  double* area_;
  const int64_t* posIn_;
  const int64_t* posOut_;
  bool valid_ = true;
  std::vector<int64_t> inCount_, outCount_, inFirst_, outFirst_;
};

}  // namespace routines
