// Flash routines: the property core's flash at T-P, P-H, P-VF or T-VF of the
// composition Z over the current component list, written out in each
// routine's own order of outputs.
//
// Inputs are T, P, H or VF (two of them, in the order the specification
// names them), Z, then by form:
//   two-phase          nothing: one vapour and one liquid;
//   rigour             RIGOR: "DECANT" makes the second liquid free water,
//                      anything else a second liquid found by a stability test;
//   key components     RIGOR, LIQIDMETHOD and KEYCOMPSA: with LIQIDMETHOD
//                      "Key components" the second liquid of a two-liquid
//                      split is the one richer in the key components,
//                      otherwise the denser one;
//   polymer            ZMOMC, SFLOWC[segments], SMOMC. The core has no polymer
//                      data: these are read past and the flash is the plain
//                      one (two-phase, or the full two-liquid form).
// A phase that is absent has fraction 0 and its incipient composition and
// enthalpy; without a second liquid X2 and HL2 repeat the first liquid's.
// The outputs preset by the framework (the current state) are not needed: the
// core's searches bracket their own start.
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "platform/routines/tolmex/tolmex.h"

namespace tolmex {
namespace {

using propcore::FlashSpec;
using propcore::LiquidOrder;
using propcore::Phases;

// A key component that is not in the current list.
constexpr int64_t kUnknownKeyComponent = 94;

enum class Form { kTwoPhase, kRigor, kKeyComponents, kPolymer, kPolymerThreePhase };

// Output quantities. For the two-phase routines X1 and HL1 are the liquid's.
enum class Q { kT, kP, kVF, kLF2, kY, kX1, kX2, kHV, kHL1, kHL2 };

struct Routine {
  FlashSpec spec;
  Form form;
  std::span<const Q> outputs;
};

bool IsVector(Q q) { return q == Q::kY || q == Q::kX1 || q == Q::kX2; }

using routines::kReal;
using routines::kReals;
using routines::kText;
using routines::kTexts;
using routines::SameText;

std::vector<Arg> InputSignature(Form form) {
  std::vector<Arg> in{kReal, kReal, kReals};
  switch (form) {
    case Form::kTwoPhase: break;
    case Form::kRigor: in.push_back(kText); break;
    case Form::kKeyComponents: in.insert(in.end(), {kText, kText, kTexts}); break;
    case Form::kPolymer:
    case Form::kPolymerThreePhase: in.insert(in.end(), {kReal, kReals, kReal}); break;
  }
  return in;
}

// The input that is not a vector over the list: the polymer's segment flows
// or the key component names.
int OtherVector(Form form) {
  if (form == Form::kKeyComponents) return 5;
  return form == Form::kPolymer || form == Form::kPolymerThreePhase ? 4 : -1;
}

std::vector<Arg> OutputSignature(std::span<const Q> outputs) {
  std::vector<Arg> out;
  for (Q q : outputs) out.push_back(IsVector(q) ? kReals : kReal);
  return out;
}

// Positions of the named key components in the list. The element of the set
// "0" is never assigned by the models, so an empty text is no key component.
bool KeyComponents(const propcore::Mixture& m, const std::vector<std::string>& texts, std::vector<int>& keys) {
  for (const std::string& text : texts) {
    if (text.empty()) continue;
    const auto& names = m.Names();
    auto it = std::find_if(names.begin(), names.end(), [&](const std::string& n) { return SameText(n, text); });
    if (it == names.end()) return false;
    keys.push_back(static_cast<int>(it - names.begin()));
  }
  return true;
}

// Output k, quantity q of the flash.
void SetOutput(Results& out, int k, Q q, const propcore::FlashResult& r) {
  auto vector = [&](const std::vector<double>& v) {
    for (size_t i = 0; i < v.size(); ++i) out.Out(k, static_cast<int64_t>(i)) = v[i];
  };
  switch (q) {
    case Q::kT: out.Out(k) = r.t; break;
    case Q::kP: out.Out(k) = r.p; break;
    case Q::kVF: out.Out(k) = r.vf; break;
    case Q::kLF2: out.Out(k) = r.lf2; break;
    case Q::kY: vector(r.y); break;
    case Q::kX1: vector(r.x1); break;
    case Q::kX2: vector(r.x2); break;
    case Q::kHV: out.Out(k) = r.hv; break;
    case Q::kHL1: out.Out(k) = r.hl1; break;
    case Q::kHL2: out.Out(k) = r.hl2; break;
  }
}

int64_t RunFlash(const Routine& routine, const Entry& e) {
  const std::vector<Arg> in = InputSignature(routine.form);
  const std::vector<Arg> out = OutputSignature(routine.outputs);
  const RoutineCall call(in, out, e, routines::kFortranBase);
  const propcore::Mixture* m = nullptr;
  if (const int64_t fail = Checked(call, OnDerivatives::kPass, OtherVector(routine.form), m)) return fail;

  Phases phases = Phases::kVaporLiquid;
  LiquidOrder order = LiquidOrder::kDensity;
  std::vector<int> keys;
  switch (routine.form) {
    case Form::kTwoPhase:
    case Form::kPolymer: break;
    case Form::kPolymerThreePhase: phases = Phases::kVaporLiquidLiquid; break;
    case Form::kRigor: phases = propcore::ThreePhaseForm(call.Str(3)); break;
    case Form::kKeyComponents:
      phases = propcore::ThreePhaseForm(call.Str(3));
      if (SameText(call.Str(4), "Key components")) order = LiquidOrder::kKeyComponents;
      if (!KeyComponents(*m, call.Strs(5), keys)) return kUnknownKeyComponent;
      break;
  }

  const std::vector<double> z = call.Reals(2);
  propcore::FlashResult r;
  propcore::Status st = propcore::Flash(*m, phases, routine.spec, call.Real(0), call.Real(1), z.data(), r);
  if (st != propcore::kOk) return CoreFail(st);
  // Free water stays the second liquid whatever the method says.
  if (order == LiquidOrder::kKeyComponents && phases == Phases::kVaporLiquidLiquid) {
    st = propcore::OrderLiquids(*m, order, keys, r);
    if (st != propcore::kOk) return CoreFail(st);
  }
  Results values(call, false);
  for (size_t k = 0; k < routine.outputs.size(); ++k) SetOutput(values, static_cast<int>(k), routine.outputs[k], r);
  return values.Write(nullptr, kNotFinite);
}

// Output orders.
constexpr Q kTP2[] = {Q::kY, Q::kX1, Q::kVF, Q::kHV, Q::kHL1};
constexpr Q kPH2[] = {Q::kT, Q::kVF, Q::kY, Q::kX1, Q::kHV, Q::kHL1};
constexpr Q kPV2[] = {Q::kT, Q::kY, Q::kX1, Q::kHV, Q::kHL1};
constexpr Q kTV2[] = {Q::kP, Q::kY, Q::kX1, Q::kHV, Q::kHL1};
constexpr Q kTP3[] = {Q::kY, Q::kX1, Q::kX2, Q::kVF, Q::kLF2, Q::kHV, Q::kHL1, Q::kHL2};
constexpr Q kPH3[] = {Q::kT, Q::kVF, Q::kY, Q::kX1, Q::kX2, Q::kLF2, Q::kHV, Q::kHL1, Q::kHL2};
constexpr Q kPV3[] = {Q::kT, Q::kY, Q::kX1, Q::kX2, Q::kLF2, Q::kHV, Q::kHL1, Q::kHL2};
constexpr Q kTV3[] = {Q::kP, Q::kY, Q::kX1, Q::kX2, Q::kLF2, Q::kHV, Q::kHL1, Q::kHL2};

constexpr Routine k2fe{FlashSpec::kTP, Form::kTwoPhase, kTP2};
constexpr Routine k2ph{FlashSpec::kPH, Form::kTwoPhase, kPH2};
constexpr Routine k2pv{FlashSpec::kPV, Form::kTwoPhase, kPV2};
constexpr Routine k2tv{FlashSpec::kTV, Form::kTwoPhase, kTV2};
constexpr Routine kPfl2{FlashSpec::kTP, Form::kPolymer, kTP2};
constexpr Routine kP2ph{FlashSpec::kPH, Form::kPolymer, kPH2};
constexpr Routine kP2pv{FlashSpec::kPV, Form::kPolymer, kPV2};
constexpr Routine kP2tv{FlashSpec::kTV, Form::kPolymer, kTV2};
constexpr Routine k3fh{FlashSpec::kTP, Form::kRigor, kTP3};
constexpr Routine k3ph{FlashSpec::kPH, Form::kRigor, kPH3};
constexpr Routine k3pv{FlashSpec::kPV, Form::kRigor, kPV3};
constexpr Routine k3tv{FlashSpec::kTV, Form::kRigor, kTV3};
constexpr Routine k3fhkc{FlashSpec::kTP, Form::kKeyComponents, kTP3};
constexpr Routine k3phkc{FlashSpec::kPH, Form::kKeyComponents, kPH3};
constexpr Routine k3pvkc{FlashSpec::kPV, Form::kKeyComponents, kPV3};
constexpr Routine k3tvkc{FlashSpec::kTV, Form::kKeyComponents, kTV3};
constexpr Routine kPfl3{FlashSpec::kTP, Form::kPolymerThreePhase, kTP3};
constexpr Routine kP3ph{FlashSpec::kPH, Form::kPolymerThreePhase, kPH3};
constexpr Routine kP3pv{FlashSpec::kPV, Form::kPolymerThreePhase, kPV3};
constexpr Routine kP3tv{FlashSpec::kTV, Form::kPolymerThreePhase, kTV3};

// The body of one routine's entry; derivatives are not asked of the flashes.
template <const Routine& R>
int64_t Body(const Entry& e) {
  return RunFlash(R, e);
}

}  // namespace

ROUTINE_CLASSIC(gpi2fe, Body<k2fe>)
ROUTINE_CLASSIC(gpi2ph, Body<k2ph>)
ROUTINE_CLASSIC(gpi2pv, Body<k2pv>)
ROUTINE_CLASSIC(gpi2tv, Body<k2tv>)
ROUTINE_CLASSIC(gpipfl2, Body<kPfl2>)
ROUTINE_CLASSIC(gpip2ph, Body<kP2ph>)
ROUTINE_CLASSIC(gpip2pv, Body<kP2pv>)
ROUTINE_CLASSIC(gpip2tv, Body<kP2tv>)
ROUTINE_CLASSIC(gpi3fh, Body<k3fh>)
ROUTINE_CLASSIC(gpi3ph, Body<k3ph>)
ROUTINE_CLASSIC(gpi3pv, Body<k3pv>)
ROUTINE_CLASSIC(gpi3tv, Body<k3tv>)
ROUTINE_CLASSIC(gpi3fhkc, Body<k3fhkc>)
ROUTINE_CLASSIC(gpi3phkc, Body<k3phkc>)
ROUTINE_CLASSIC(gpi3pvkc, Body<k3pvkc>)
ROUTINE_CLASSIC(gpi3tvkc, Body<k3tvkc>)
ROUTINE_CLASSIC(gpipfl3, Body<kPfl3>)
ROUTINE_CLASSIC(gpip3ph, Body<kP3ph>)
ROUTINE_CLASSIC(gpip3pv, Body<kP3pv>)
ROUTINE_CLASSIC(gpip3tv, Body<kP3tv>)

}  // namespace tolmex
