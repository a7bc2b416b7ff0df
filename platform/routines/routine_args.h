// How a stand-in routine reads one call of the classic entry: the argument
// area of 8-byte words, the input and output positions (counted from 1 under
// Fortran conventions, from 0 under C conventions), integers as 64-bit words,
// reals as doubles and texts as 40-byte fields (blank-padded under Fortran,
// NUL-terminated under C). The routine only ever reads its inputs; it writes
// its outputs and, on a derivative call, d output / d input value output by
// output, one entry per input value (constants and texts included).
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace routines {

constexpr int kFieldBytes = 40;
constexpr int64_t kFieldWords = kFieldBytes / 8;

// The call types a routine is asked for.
enum CallType : int64_t { kResidual = 0, kPrecall = 1, kPostcall = 2, kDerivatives = 4 };

struct CallArgs {
  double* area = nullptr;
  const int64_t* dimsIn = nullptr;
  const int64_t* dimsOut = nullptr;
  const int64_t* posIn = nullptr;
  const int64_t* posOut = nullptr;
  int base = 1;  // 1 under Fortran conventions, 0 under C conventions

  const double* In(int k) const { return area + (posIn[k] - base); }
  double Real(int k) const { return *In(k); }
  int64_t Int(int k) const {
    int64_t v;
    std::memcpy(&v, In(k), sizeof v);
    return v;
  }
  // Element e of an integer array input.
  int64_t IntAt(int k, int64_t e) const {
    int64_t v;
    std::memcpy(&v, In(k) + e, sizeof v);
    return v;
  }
  // The text of string field e of input k, trailing blanks and NULs removed.
  std::string Str(int k, int64_t e = 0) const {
    const char* field = reinterpret_cast<const char*>(In(k) + e * kFieldWords);
    std::string s(field, kFieldBytes);
    s.resize(std::strlen(s.c_str()));
    size_t end = s.find_last_not_of(' ');
    s.resize(end == std::string::npos ? 0 : end + 1);
    return s;
  }
  double* Out(int k) const { return area + (posOut[k] - base); }
};

inline bool PositionsValid(const int64_t* pos, int n, int base) {
  for (int k = 0; k < n; ++k)
    if (!pos || pos[k] < base) return false;
  return true;
}

// Case-insensitive equality of two texts.
inline bool SameText(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t k = 0; k < a.size(); ++k)
    if (std::tolower(static_cast<unsigned char>(a[k])) != std::tolower(static_cast<unsigned char>(b[k]))) return false;
  return true;
}

// The outputs of one call and their derivatives, kept until every value has
// been found finite: a failing call writes nothing.
struct Results {
  std::vector<double> values;  // output values in argument order
  std::vector<double> slopes;  // values.size() x inputs, output-major
  size_t inputs = 0;

  Results(size_t outputs, size_t inputValues) : values(outputs, 0.0), slopes(outputs * inputValues, 0.0), inputs(inputValues) {}
  double& D(size_t output, size_t input) { return slopes[output * inputs + input]; }
  bool Finite() const {
    for (double v : values)
      if (!std::isfinite(v)) return false;
    for (double v : slopes)
      if (!std::isfinite(v)) return false;
    return true;
  }
  // Writes the values into the output arguments, whose element counts are
  // given in order, and the derivatives when asked for.
  void Write(const CallArgs& a, const std::vector<int64_t>& counts, double* derivs, bool derivatives) const {
    size_t v = 0;
    for (size_t k = 0; k < counts.size(); ++k)
      for (int64_t e = 0; e < counts[k]; ++e) a.Out(static_cast<int>(k))[e] = values[v++];
    if (derivatives && derivs) std::memcpy(derivs, slopes.data(), slopes.size() * sizeof(double));
  }
};

}  // namespace routines
