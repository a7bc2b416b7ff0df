#include "sparse_lu.h"

#include <klu.h>

struct SparseLU::Klu {
  klu_common common;
  klu_symbolic* symbolic = nullptr;
  klu_numeric* numeric = nullptr;
  Klu() { klu_defaults(&common); }
  ~Klu() { Free(); }
  void FreeNumeric() {
    if (numeric) klu_free_numeric(&numeric, &common);
  }
  void Free() {
    FreeNumeric();
    if (symbolic) klu_free_symbolic(&symbolic, &common);
  }
};

SparseLU::SparseLU() : klu_(new Klu) {}

SparseLU::~SparseLU() { delete klu_; }

bool SparseLU::Analyze(int n, const std::vector<int32_t>& rowPtr, const std::vector<int32_t>& colIdx) {
  klu_->Free();
  n_ = n;
  ptr_.assign(rowPtr.begin(), rowPtr.end());
  idx_.assign(colIdx.begin(), colIdx.end());
  if (n == 0) return true;
  klu_->symbolic = klu_analyze(n, ptr_.data(), idx_.data(), &klu_->common);
  return klu_->symbolic != nullptr;
}

bool SparseLU::Factor(const double* values) {
  singularRow_ = -1;
  if (n_ == 0) return true;
  if (!klu_->symbolic) return false;
  klu_->FreeNumeric();
  klu_->numeric = klu_factor(ptr_.data(), idx_.data(), const_cast<double*>(values), klu_->symbolic, &klu_->common);
  if (!klu_->numeric || klu_->common.status == KLU_SINGULAR) {
    // A column of the transpose is a row of the matrix.
    int col = klu_->common.singular_col;
    singularRow_ = col >= 0 && col < n_ ? col : -1;
    klu_->FreeNumeric();
    return false;
  }
  return true;
}

bool SparseLU::Solve(double* b) {
  if (n_ == 0) return true;
  if (!klu_->numeric) return false;
  return klu_tsolve(klu_->symbolic, klu_->numeric, n_, 1, b, &klu_->common) != 0;
}
