// Newton's method over a sparse direct solver (KLU) for the algebraic
// systems of the host: a solve, and the start of a run.
//
// The method. Each iteration takes the Newton step and a backtracking
// (Armijo) line search on half the sum of squared residuals. Bounds are
// handled inside that search: each trial point is the step projected onto
// the unknowns' bounds, so an unknown that reaches a bound stays on it while
// the others move on (a phase fraction that vanishes lands on 0 exactly,
// where the flash's phase factor takes over). Where the Jacobian is singular
// at one iterate, the direction is a slightly damped least-squares step
// instead. Where no point along the path reduces the residuals, the solve
// takes damped least-squares (Levenberg-Marquardt) steps on the residuals
// weighted row by row, each row by the inverse of the largest change one
// unknown can make in it (its Jacobian entry times the unknown's magnitude,
// or 1): an energy balance in GJ and a sum of mole fractions then count
// alike, and the damping (Marquardt's, on the diagonal of the normal
// equations, so the unknowns' own scales do not matter) is raised until a
// projected step reduces the weighted residuals by a fair part of what its
// linear model predicts, and lowered after each success. A large damping
// turns the step towards steepest descent and shortens it, so the solve
// makes progress wherever the weighted residuals can fall at all. The
// Newton step and its line search are left unweighted: the step does not
// depend on the weights, and the plain merit lets Newton take its full
// steps on the systems it already solves. (A library solver with only sign
// constraints cannot hold the two-sided bounds of fractions, nor let an
// unknown rest on its bound while the others move.)
//
// When Newton on the whole system fails, the solver starts again from the
// same point and solves the blocks of the block-triangular form one after
// another, each by the same method with the unknowns of the others held;
// a block of one equation whose unknown has finite bounds and that Newton
// cannot solve is bracketed between its bounds where its residual changes
// sign there, and solved by Newton steps that fall back to bisection. With
// every block solved, Newton on the whole finishes from there. A block that
// cannot be solved is reported with its unknowns, the residuals it leaves
// and the unknowns held at their bounds: a charge that does not fit its
// vessel shows as the volume relation left unmet with the liquid fraction
// at 1.
//
// Every failure is a HostError that names the equations or unknowns
// involved: a system that is not square or structurally singular (with its
// degrees of freedom), residuals that cannot be evaluated, a Jacobian
// singular at two iterates in a row, a line search and damped steps that
// cannot make progress, iterates that grow without bound, running out of
// iterations, and a block that cannot be solved. With a single block, the
// whole system's failure is the one reported.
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
