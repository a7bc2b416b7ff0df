// Sparse LU factorisation of a square matrix held in compressed rows, by KLU.
// KLU works on compressed columns; compressed rows of A are compressed
// columns of its transpose, so the host factors the transpose and solves
// with it transposed.
#pragma once

#include <cstdint>
#include <vector>

class SparseLU {
 public:
  SparseLU();
  ~SparseLU();
  SparseLU(const SparseLU&) = delete;
  SparseLU& operator=(const SparseLU&) = delete;

  // Analyses the pattern once. False when KLU refuses it.
  bool Analyze(int n, const std::vector<int32_t>& rowPtr, const std::vector<int32_t>& colIdx);
  // Factors the values. False when the matrix is singular (singularRow()
  // names a row that has no pivot) or the factorisation failed.
  bool Factor(const double* values);
  // Solves A x = b in place.
  bool Solve(double* b);
  int singularRow() const { return singularRow_; }

 private:
  struct Klu;
  Klu* klu_;
  int n_ = 0;
  std::vector<int> ptr_, idx_;
  int singularRow_ = -1;
};
