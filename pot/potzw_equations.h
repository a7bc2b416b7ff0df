// What the pot's equation blocks share: the equation names, the procedure
// statements, the optional submodels in loop form and the sums over a
// multiport's connections.
#pragma once

#include <functional>

#include "potzw.h"

// "QL_Eqn<n>": n counts every statement of the pot's equations, procedure
// statements included.
const char* QL_PotEqn(int n);

// The pot's procedure statements, one row each: name, group offset, mode
// constant, call-site identifier and torn flag.
struct QL_PotCall {
  const char* name;
  int offset;
  int mode;
  int site;
  int torn;
};

enum class QL_PotCallId {
  Duty,               // QL_Eqn267, QLProc_PQSPEC
  AboveSplit,         // QL_Eqn304, QLProc_PDIVIDE (two liquids)
  AboveSplitWater,    // QL_Eqn315, QLProc_PDIVIDE (free water)
  KValues,            // Rig_kvalues, QLProc_PYKX
  Enthalpy,           // Rig_Enthalpy, QLProc_PENTH_MOL
  StandAloneDuty,     // QL_Eqn381, QLProc_PQSPEC
  ScaleFactor,        // Sfactorproc, QLProc_PCOPY1
  Liquid2Bound,       // QL_Eqn460, QLProc_PPHASEFAC
  FreeWaterBound,     // QL_Eqn461, QLProc_PPHASEFAC
  SimpleBound,        // QL_Eqn462, QLProc_PPHASEFAC
  VapourBound,        // QL_Eqn463, QLProc_PPHASEFAC
  LiquidOverflow,     // QL_Eqn549, QLProc_PCHAIRX
  Liquid1Overflow,    // QL_Eqn556, QLProc_PL12CHAIRX
  Liquid2Overflow,    // QL_Eqn557, QLProc_PL12CHAIRX
  VapourOverflow,     // QL_Eqn576, QLProc_PCHAIRX
  VapourViscosity,    // QL_Eqn603, QLProc_PVISC_VAP
  SurfaceTension,     // QL_Eqn604, QLProc_PSURF_TENS
  LiquidViscosity,    // QL_Eqn605, QLProc_PVISC_LIQ
  Flash,              // QL_Eqn622, QLProc_PFLASH
  Flash3,             // QL_Eqn623, QLProc_PFLASH3KC
  FlashDensity,       // QL_Eqn626, QLProc_PDENS_MOL_LIQ
  FlashPV,            // QL_Eqn628, QLProc_PFLASHPV
  Flash3PV,           // QL_Eqn629, QLProc_PFLASH3PVKC
  FlashPVDensity,     // QL_Eqn632, QLProc_PDENS_MOL_LIQ
  SolidDensity,       // QL_Eqn709, QLProc_PDENS_MASS_SOL
  SolidEnthalpy,      // QL_Eqn710, QLProc_PENTH_MOL_SOL_PK
  ElectrolyteK,       // QL_Eqn752, QLProc_PKRXN_ELEC
  ActivityCoeff,      // QL_Eqn754, QLProc_PACT_COEFF_LIQ
};

const QL_PotCall& QL_PotCallOf(QL_PotCallId id);

// A procedure statement of the table; list is the component list of the
// property classes.
template <class P, class... List>
void QL_PotProcedure(EquationBuilder& b, QL_PotCallId id, const std::function<void(QL_ProcArgs&)>& args,
                     List*... list) {
  const QL_PotCall& c = QL_PotCallOf(id);
  b.Procedure<P>(c.name, c.offset, c.site, c.torn, c.mode, args, list...);
}

// A phase property procedure of the table: T, P and the composition x over
// the pot's components in, out the one property.
template <class P>
void QL_PotPhaseProperty(EquationBuilder& b, QL_POTZW& pot, QL_PotCallId id, QL_ARRAY_S<QL_MOLEFRACTION>& x,
                         QL_VarParam& out) {
  QL_PotProcedure<P>(
      b, id,
      [&](QL_ProcArgs& a) {
        a.Var(pot.T).Var(pot.P).Array(*pot.ComponentList, [&](const char* i) -> QL_VarParam& { return x.Find(i); });
        a.Var(out);
      },
      &pot.ComponentList);
}

using QL_PotMultiport = QL_MULTIPORT<QL_MATERIALPORT>;

// SIGMA over the connections s of a multiport of term(connection port s).
template <class F>
Ex QL_PotConnectionSum(EquationBuilder& b, QL_PotMultiport& m, F term) {
  return b.Sigma(m.m_ConnectionNames, [&](const char* s) { return term(m.CONNECTION.Find(s)); });
}

// One signed term of a balance chain.
struct QL_PotTerm {
  int sign;  // +1 or -1
  Ex term;
};

// The left-leaning chain of the terms: the first term plus or minus the
// second, then each further term joined by its sign.
Ex QL_PotChain(const std::vector<QL_PotTerm>& terms);
// -(N / SFACTOR), N the left-leaning chain of the terms: the first term plus
// or minus the second, then each further term joined by its sign.
Ex QL_PotScaled(const std::vector<QL_PotTerm>& terms, QL_VarParam& sfactor);

// An optional submodel in loop form: body(e) once per element e of the set
// {1..flag}, the flag its existence condition evaluated anew.
template <class F>
void QL_PotEach(QL_POTZW& pot, QL_POTZW::Submodel m, F body) {
  const int last = pot.Exists(m) ? 1 : 0;
  for (int e = 1; e <= last; ++e) body(e);
}

// One link of a submodel element's property to the pot's: a scalar, or a
// component array linked over the components both lists hold.
struct QL_PotLink {
  std::function<QL_VarParam&(const char*)> sub, pot;
  bool perComponent;
};
inline QL_PotLink QL_PotScalarLink(QL_VarParam& sub, QL_VarParam& pot) {
  return {[&sub](const char*) -> QL_VarParam& { return sub; }, [&pot](const char*) -> QL_VarParam& { return pot; },
          false};
}
template <class A, class B>
QL_PotLink QL_PotArrayLink(A& sub, B& pot) {
  return {[&sub](const char* i) -> QL_VarParam& { return sub.Find(i); },
          [&pot](const char* i) -> QL_VarParam& { return pot.Find(i); }, true};
}
// The rows as QL_Eqn<first>, QL_Eqn<first + 1>, ..., each in the group of
// offset 302 plus its number; the component rows run over the components of
// own that the pot holds.
void QL_PotLinks(EquationBuilder& b, int first, QL_Set& own, QL_Set& pot, std::initializer_list<QL_PotLink> rows);

// --- The bases of the solid-liquid equations (SOLIDBASIS) ------------------
// The basis SOLIDBASIS names, in the order the equations test it; None for a
// value outside the five, which leaves the basis's equation out.
enum class QL_PotSolidBasis { MoleFraction, MoleConcentration, Molality, MassFraction, MassConcentration, None };

// A component's liquid concentration on the pot's SOLIDBASIS, shared by the
// solid-liquid transfer rate and the precipitation product.
struct QL_PotSolidForm {
  QL_PotSolidBasis basis;
  // X(i) or ZPREC(i) (the mole fraction passed in), CL(i), CL(i) (divided by
  // the divisor for a molality), XM(i) or CML(i); 0 under None.
  Ex concentration;
  // On "Molality": max(the largest CML(j) over the component list, 1e-05),
  // floored so that a pot without liquid (or at CML's start values of 0) gives
  // no division by zero; 1.0 on the other bases.
  Ex divisor;
  // The basis's place in the test order (0 to 4): the five equations of one
  // family are numbered consecutively in that order.
  int Place() const { return static_cast<int>(basis); }
};
// Takes the builder, the pot, the component i and the mole fraction the
// "Mole fraction" basis reads for i.
QL_PotSolidForm QL_PotSolidBasisForm(EquationBuilder& b, QL_POTZW& pot, const char* i, QL_VarParam& moleFraction);
// The largest component mass concentration of the liquid, one eMaxList over
// the component list.
Ex QL_PotLargestCML(EquationBuilder& b, QL_POTZW& pot);
