// What the drum's equation blocks share: the equation names, the procedure
// statements and the lists over the inlet multiport's connections.
#pragma once

#include <functional>

#include "refluxdrumzw.h"

// The group offset of every equation after the submodel links.
inline constexpr int kDrumGroup = 650;

// "QL_Eqn<n>".
const char* QL_DrumEqn(int n);

// The drum's procedure statements: name, mode constant and call-site
// identifier, one row each; the class is the call's template argument.
enum class QL_DrumCallId {
  Volume,           // QLProc_PVTVOL, with the component list
  DumpRamp,         // QLProc_PMINRAMP, calculated holdups, one liquid
  DumpRamp1,        // QLProc_PMINRAMP, calculated holdups, liquid 1
  DumpRamp2,        // QLProc_PMINRAMP, calculated holdups, liquid 2
  FixedDumpRamp,    // QLProc_PMINRAMP, fixed holdups, one liquid
  FixedDumpRamp1,   // QLProc_PMINRAMP, fixed holdups, liquid 1
  FixedDumpRamp2,   // QLProc_PMINRAMP, fixed holdups, liquid 2
  Availability,     // QLProc_PCHAIRX
  Availability1,    // QLProc_PL12CHAIRX
  OutletRamp1,      // QLProc_PMINRAMP
  DumpOutletRamp1,  // QLProc_PMINRAMP
  Availability2,    // QLProc_PL12CHAIRX
  OutletRamp2,      // QLProc_PMINRAMP
  DumpOutletRamp2,  // QLProc_PMINRAMP
  Level,            // QLProc_PLEVVES, one liquid
  Level1,           // QLProc_PLEVVES, two liquids, total volume
  Level2,           // QLProc_PLEVVES, two liquids, liquid 2
  SurfaceTension,   // QLProc_PSURF_TENS, with the component list
  Viscosity,        // QLProc_PVISC_LIQ, with the component list
};

struct QL_DrumCall {
  const char* name;
  int mode;
  int site;
};

const QL_DrumCall& QL_DrumCallOf(QL_DrumCallId id);

// A procedure statement of the table; list is the component list of the
// classes that take one.
template <class P, class... List>
void QL_DrumProcedure(EquationBuilder& b, QL_DrumCallId id, const std::function<void(QL_ProcArgs&)>& args,
                      List*... list) {
  const QL_DrumCall& c = QL_DrumCallOf(id);
  b.Procedure<P>(c.name, kDrumGroup, c.site, 0, c.mode, args, list...);
}

// The lists over the inlet multiport's connections, in their order.
struct QL_DrumInlets {
  EquationBuilder& b;
  QL_QL_MIMATERIALPORT& in;

  template <class F>
  Ex Sum(F term) {
    return b.Sigma(in.m_ConnectionNames, [&](const char* k) { return term(in.CONNECTION.Find(k)); });
  }
  Ex Flow() { return Sum([](QL_MATERIALPORT& p) { return Ex(p.F); }); }
  Ex Component(const char* i) { return Sum([&](QL_MATERIALPORT& p) { return p.F * p.Z.Find(i); }); }
  Ex Enthalpy() { return Sum([](QL_MATERIALPORT& p) { return p.F * p.H; }); }
  Ex LowestPressure() {
    return b.MinList(in.m_ConnectionNames, [&](const char* k) { return Ex(in.CONNECTION.Find(k).P); });
  }
  Ex HighestAvailability() {
    return b.MaxList(in.m_ConnectionNames, [&](const char* k) { return Ex(in.CONNECTION.Find(k).AV); });
  }
};

