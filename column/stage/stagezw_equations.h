// What the stage's equation blocks share: the equation names, the procedure
// statements and the sums over a multiport's connections.
#pragma once

#include "stagezw.h"

// "QL_Eqn<n>": n counts every equation statement of the stage, procedure
// statements included.
const char* QL_StageEqn(int n);

// The stage's procedure statements: name, group offset, mode constant,
// call-site identifier and torn flag, one row each.
struct QL_StageCall {
  const char* name;
  int offset;
  int mode;
  int site;
  int torn;
};

enum class QL_StageCallId {
  MixedVapourViscosity,  // QLProc_PVISC_VAP
  InletVapourViscosity,  // QLProc_PVISC_VAP
  AboveSplitTwoLiquids,  // QLProc_PDIVIDE
  AboveSplitFreeWater,   // QLProc_PDIVIDE
  VapourDraw,            // QLProc_PCHAIRX
  LiquidDraw,            // QLProc_PCHAIRX
  Liquid1Draw,           // QLProc_PL12CHAIRX
  Liquid2Draw,           // QLProc_PL12CHAIRX
  Duty,                  // QLProc_PQSPEC
  DutyRamp,              // QLProc_PMINRAMPA
  TornLiquidViscosity,   // QLProc_PVISC_LIQ
  LiquidViscosity,       // QLProc_PVISC_LIQ
  VapourViscosity,       // QLProc_PVISC_VAP
  SurfaceTension,        // QLProc_PSURF_TENS
};

const QL_StageCall& QL_StageCallOf(QL_StageCallId id);

// A procedure statement of the table; list is the component list of the
// property classes.
template <class P, class... List>
void QL_StageProcedure(EquationBuilder& b, QL_StageCallId id, const std::function<void(QL_ProcArgs&)>& args,
                       List*... list) {
  const QL_StageCall& c = QL_StageCallOf(id);
  b.Procedure<P>(c.name, c.offset, c.site, c.torn, c.mode, args, list...);
}

using QL_StageMultiport = QL_MULTIPORT<QL_MATERIALPORT>;

// SIGMA over the connections s of a multiport of term(connection port s).
template <class F>
Ex QL_ConnectionSum(EquationBuilder& b, QL_StageMultiport& m, F term) {
  return b.Sigma(m.m_ConnectionNames, [&](const char* s) { return term(m.CONNECTION.Find(s)); });
}

