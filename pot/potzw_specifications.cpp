// The pot's statements 516 to 579: the specifications of the still of a
// column, those of a pot standing alone, and the precipitation stoichiometry.
#include <string>

#include "potzw.h"

namespace {

// Sets one attribute on every element of an array over the component list.
template <class T>
void EachComponent(QL_Assigner& s, int k, QL_ARRAY_S<T>& array, const RQValue& components, QL_SpecType spec) {
  for (const char* c : QL_Strings(components)) s.Set(k, array.Find(c).SPEC(), spec);
}

}  // namespace

// Statements 516 to 554.
void QL_POTZW::ColumnSpecifications(QL_Assigner& s) {
  s.Set(516, QENV.SPEC(), QL_SpecFree);
  s.Set(517, QNET.SPEC(), QL_SpecFree);
  const char* initial = (*INITIALCOND).v();
  const char* mode = (*INITMODE).v();
  const bool chargeStart = QL_In(initial, "Empty\"Initial charge\"");
  const bool refluxStart = QL_Same(initial, "Total reflux");
  const bool totalReflux = QL_In(mode, "TotalReflux\"TotalRefluxStart\"");
  const bool flash = QL_Same(mode, "Flash");
  if (QL_Same((*PRESSUREHOLDUPS).v(), "Calculated")) {
    if (chargeStart)
      s.Set(518, P.SPEC(), QL_SpecInitial);
    else if (refluxStart) {
      if (flash)
        s.Set(519, P.SPEC(), QL_SpecFixed);
      else if (totalReflux)
        s.Set(520, P.SPEC(), QL_SpecFree);
      else
        s.Set(521, P.SPEC(), QL_SpecInitial);
    }
  } else if (flash) {
    s.Set(522, P.SPEC(), QL_SpecFixed);
  } else if (QL_Same((*FIXEDPHOLDUPFLOWMETH).v(), "Energy-balance")) {
    s.Set(523, P.SPEC(), QL_SpecFree);
  } else if (totalReflux) {
    s.Set(524, P.SPEC(), QL_SpecFree);
  } else {
    s.Set(525, E.SPEC(), QL_SpecRateInitial);
    s.Set(526, E.DERIVATIVE(), 0);
  }
  const RQValue components = (*ComponentList).v();
  if (chargeStart) {
    const char* inert = (*INERT).v();
    if (inert && *inert) {
      // The inert component's holdup is free; it must be one of the components.
      if (!IsInSet(inert, &components))
        QL_Fail(QL_Location(*this) + ": INERT \"" + std::string(inert) + "\" names no component of the pot");
      RQValue others = components;
      others -= RQValue::MakeStrSet({inert});
      EachComponent(s, 527, MC, others, QL_SpecInitial);
      s.Set(528, MC.Find(inert).SPEC(), QL_SpecFree);
      s.Set(529, T.SPEC(), QL_SpecInitial);
    } else {
      EachComponent(s, 530, MC, components, QL_SpecInitial);
      s.Set(531, T.SPEC(), QL_SpecFree);
    }
  } else if (refluxStart) {
    if (Normal())
      EachComponent(s, 532, MC, components, QL_SpecInitial);
    else
      EachComponent(s, 533, MC, components, QL_SpecFree);
    s.Set(534, T.SPEC(), QL_SpecFree);
  }
  // The tops of the coils and of the jacket at the pot's length (vertical) or
  // diameter (horizontal), their bottoms at 0; coils first.
  int k = 0;
  QL_LENGTH* top = nullptr;
  if (QL_Same(ORIENTATION.v(), "Vertical")) {
    const char* head = HEADTYPE.v();
    if (QL_Same(head, "Flat")) k = 535;
    else if (QL_Same(head, "Hemispherical")) k = 539;
    else if (QL_Same(head, "Elliptical")) k = 543;
    top = &L;
  } else if (QL_Same(ORIENTATION.v(), "Horizontal")) {
    k = 547;
    top = &D;
  }
  if (k) {
    const char* method = HEATINGMETHOD.v();
    if (QL_In(method, "Coils\"Jacket & Coils\"")) {
      s.Set(k, LHIGHCOIL, top->v());
      s.Set(k + 1, LLOWCOIL, 0);
    }
    if (QL_In(method, "Jacket\"Jacket & Coils\"")) {
      s.Set(k + 2, LHIGHJACKET, top->v());
      s.Set(k + 3, LLOWJACKET, 0);
    }
  }
  if (Normal() && ONS.v() == QL_SetValue()) {
    if (OneLiquid())
      s.Set(551, EFFTYPE, "Vaporization");
    else if (TwoLiquids())
      s.Set(552, EFFTYPE, "Vaporization");
  }
  if (Normal())
    s.Set(553, F_OUTREF.SPEC(), QL_SpecFixed);
  else
    s.Set(554, F_OUTREF.SPEC(), QL_SpecFree);
}

// Statements 555 to 577.
void QL_POTZW::StandAlone(QL_Assigner& s) {
  const RQValue components = (*ComponentList).v();
  const char* phases = (*VALIDPHASES).v();
  const bool withVapour = QL_In(phases, "Vapor-Liquid\"Vapor-Liquid-Solid\"");
  const bool equilibrium = QL_Same(PHASEEQUILIBRIUM.v(), "Yes");
  if (equilibrium) {
    EachComponent(s, 555, MC, components, QL_SpecInitial);
    EachComponent(s, 556, MLC_NE, components, QL_SpecFree);
    EachComponent(s, 557, MVC_NE, components, QL_SpecFree);
  } else {
    EachComponent(s, 558, MC, components, QL_SpecFree);
    EachComponent(s, 559, MLC_NE, components, QL_SpecInitial);
    if (withVapour) EachComponent(s, 560, MVC_NE, components, QL_SpecInitial);
  }
  if (QL_In(phases, "Solid-Liquid\"Vapor-Liquid-Solid\"") && QL_Same(PROPOPTION.v(), "Simple"))
    EachComponent(s, 561, GAMMA, components, QL_SpecFixed);
  else
    EachComponent(s, 562, GAMMA, components, QL_SpecFree);
  if (QL_Same(MODELDETAIL.v(), "Shortcut")) {
    if (QL_Same(THERMALSPEC.v(), "Temperature")) {
      s.Set(563, TR.SPEC(), QL_SpecFixed);
      s.Set(564, E.SPEC(), QL_SpecRateInitial);
      s.Set(565, QW.SPEC(), QL_SpecFree);
      s.Set(566, Q.SPEC(), QL_SpecFree);
      if (Normal())
        s.Set(567, T.SPEC(), QL_SpecRateInitial);
      else
        s.Set(568, T.SPEC(), QL_SpecInitial);
    } else {
      s.Set(569, QR.SPEC(), QL_SpecFixed);
      s.Set(570, QWR.SPEC(), QL_SpecFree);
      s.Set(571, T.SPEC(), QL_SpecInitial);
      s.Set(572, E.SPEC(), QL_SpecFree);
    }
  } else {
    s.Set(573, T.SPEC(), QL_SpecInitial);
  }
  if (!Normal() || equilibrium || !withVapour) return;
  for (int r : QL_Ints(REACTIONSETS2.v())) {
    QL_ZOXRXNCFG* cfg = Configuration(r);
    if (!cfg) continue;
    const RQValue active = cfg->ACTIVEPHASE.v();
    if (IsInSet("Vapor", &active))
      s.Set(574, VCOMP.Find(r), 1);
    else
      s.Set(575, VCOMP.Find(r), 0);
    if (IsInSet("Liquid", &active))
      s.Set(576, LCOMP.Find(r), 1);
    else
      s.Set(577, LCOMP.Find(r), 0);
  }
}

// Statements 578 and 579: each precipitating component forms its solid.
void QL_POTZW::Precipitation(QL_Assigner& s) {
  const char* phases = (*VALIDPHASES).v();
  if (InColumn() || !Normal() || !(QL_Same(phases, "Solid-Liquid") || QL_Same(phases, "Vapor-Liquid-Solid"))) return;
  const RQValue components = (*ComponentList).v();
  for (const char* p : QL_Strings(PRECIPITATINGCOMPS.v())) {
    const char* solid = PRECIPITATEDSOLID.Find(p).v();
    // An element made this round has no text yet; the host's next round gives it one.
    if (!*solid) continue;
    if (!IsInSet(solid, &components))
      QL_Fail(QL_Location(*this) + ": PRECIPITATEDSOLID(" + std::string(p) + ") \"" + std::string(solid) +
              "\" names no component of the pot");
    s.Set(578, STOIC.Find(p, solid), -1.0);
    s.Set(579, STOIC.Find(p, p), 1.0);
  }
}
