// Newton's method with a backtracking line search over a sparse direct
// solver (KLU). Every failure is a HostError that names the equations or
// unknowns involved: a system that is not square or structurally singular
// (with its degrees of freedom), residuals that cannot be evaluated, a
// Jacobian singular at two iterates in a row (at a single singular point the
// solver takes one damped least-squares step instead), a line search that
// cannot make progress, iterates that grow without bound, and running out of
// iterations. When Newton on the whole system fails, the solver tries again
// from the same start, first solving the blocks of the block-triangular form
// one after another; the first failure is reported if that fails too.
#pragma once

#include <vector>

#include "host/system.h"

struct NewtonOptions {
  int maxIterations = 100;
  double tolerance = 1e-8;      // on the largest residual
  double stepTolerance = 1e-6;  // on the last step, relative to 1 + |x|
  double divergence = 1e20;     // an unknown beyond this has diverged
  int maxPasses = 30;           // pre-call and post-call passes of SolveWithPasses
};

struct NewtonResult {
  int iterations = 0;
  double residual = 0.0;  // largest residual at the solution
};

// Solves F(t, x, xp) = 0 for x, starting from x; xp is held (Run systems).
// The unknowns stay within their bounds.
NewtonResult SolveNewton(EquationSystem& sys, double t, std::vector<double>& x, const double* xp,
                         const NewtonOptions& options = NewtonOptions());

// Solution passes: the procedures' pre-call pass, SolveNewton, their
// post-call pass (where fitting procedures refit their data sets at the
// solution), repeated until the unknowns stop moving between passes (by
// stepTolerance, relative to 1 + |x|). More than maxPasses passes is a
// HostError naming the unknown that still moves. The values of the unknowns
// are written into their variables around each pass.
NewtonResult SolveWithPasses(EquationSystem& sys, double t, std::vector<double>& x, const double* xp,
                             const NewtonOptions& options = NewtonOptions());
