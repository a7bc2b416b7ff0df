// Newton's method with a backtracking line search over a sparse direct
// solver (KLU). Every failure is a HostError that names the equations or
// unknowns involved: a system that is not square or structurally singular
// (with its degrees of freedom), residuals that cannot be evaluated, a
// singular Jacobian, a line search that cannot make progress, iterates that
// grow without bound, and running out of iterations.
#pragma once

#include <vector>

#include "host/system.h"

struct NewtonOptions {
  int maxIterations = 100;
  double tolerance = 1e-8;      // on the largest residual
  double stepTolerance = 1e-6;  // on the last step, relative to 1 + |x|
  double divergence = 1e20;     // an unknown beyond this has diverged
};

struct NewtonResult {
  int iterations = 0;
  double residual = 0.0;  // largest residual at the solution
};

// Solves F(t, x, xp) = 0 for x, starting from x; xp is held (Run systems).
// The unknowns stay within their bounds.
NewtonResult SolveNewton(EquationSystem& sys, double t, std::vector<double>& x, const double* xp,
                         const NewtonOptions& options = NewtonOptions());
