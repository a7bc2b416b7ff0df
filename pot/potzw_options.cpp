// The pot's statements 407 to 579: the options it hands its submodels, the
// charge defaults and thermal specification, the reaction models, the detailed
// geometry, and the specifications of a pot in a column or standing alone.
#include <string>

#include "potzw.h"
#include "potzw_statements.h"

namespace {

// The element of an optional submodel with key 1, or null: a statement reaches
// it only when its condition holds now and its index set holds 1, so that it
// never addresses an element that does not exist; the host's next round
// reaches it otherwise.
template <class T>
T* Present(QL_POTZW& pot, QL_POTZW::Submodel m, QL_ARRAY_I<T>& array) {
  return pot.Exists(m) && pot.Holds(m) ? array.TryFind(1) : nullptr;
}

// Every element (1, key) of a per-connection submodel over the keys of set.
template <class T, class F>
void ForEachPresent(QL_POTZW& pot, QL_POTZW::Submodel m, QL_ARRAY_IS<T>& array, const RQValue& set, F&& f) {
  if (!pot.Exists(m) || !pot.Holds(m)) return;
  for (const char* key : QL_Strings(set))
    if (T* e = array.TryFind(1, key)) f(*e);
}

const char* Text(const QL_STRINGPARAMETER& p) { return p.fv(); }

}  // namespace

void QL_POTZW::Assignments(QL_Assigner& s) {
  OwnDefaults(s);
  SubmodelOptions(s);
  ChargeAndThermal(s);
  Reactions(s);
  DetailedGeometry(s);
  ShortcutThermal(s);
  if (InColumn())
    ColumnSpecifications(s);
  else
    StandAlone(s);
  Precipitation(s);
}

// Statements 407 to 433 (434 to 437 follow statement 508).
void QL_POTZW::SubmodelOptions(QL_Assigner& s) {
  const char* propmode = PROPMODE.v();
  const char* stability = (*LLSTABILITYCHECK).v();
  if (auto* m = Present(*this, kPFLASH2, PFLASH2)) s.Set(407, m->PROPMODE, propmode);
  if (auto* m = Present(*this, kPFLASH3, PFLASH3)) {
    s.Set(408, m->PROPMODE, propmode);
    s.Set(409, m->LLSTABILITYCHECK, stability);
  }
  if (auto* m = Present(*this, kPFLASH2W, PFLASH2W)) s.Set(410, m->PROPMODE, propmode);
  // The feeds from above and on the pot are flashed at vaporization efficiency.
  auto feeds = [&](auto& array, Submodel m, const RQValue& set, int k, bool stabilityToo) {
    ForEachPresent(*this, m, array, set, [&](auto& e) { s.Set(k, e.EFFTYPE, "Vaporization"); });
    ForEachPresent(*this, m, array, set, [&](auto& e) { s.Set(k + 1, e.PROPMODE, propmode); });
    if constexpr (requires { array.Find(1, "").LLSTABILITYCHECK; })
      if (stabilityToo)
        ForEachPresent(*this, m, array, set, [&](auto& e) { s.Set(k + 2, e.LLSTABILITYCHECK, stability); });
  };
  feeds(PFLASH2AB, kPFLASH2AB, ABOVES.v(), 411, false);
  feeds(PFLASH3AB, kPFLASH3AB, ABOVES.v(), 413, true);
  feeds(PFLASH2WAB, kPFLASH2WAB, ABOVES.v(), 416, false);
  feeds(PFLASH2ON, kPFLASH2ON, ONS.v(), 418, false);
  feeds(PFLASH3ON, kPFLASH3ON, ONS.v(), 420, true);
  feeds(PFLASH2WON, kPFLASH2WON, ONS.v(), 423, false);
  if (auto* m = Present(*this, kPLIQ, PLIQ)) s.Set(425, m->PROPMODE, propmode);
  if (auto* m = Present(*this, kPFLASH2S, PFLASH2S)) {
    s.Set(426, m->FLASHBASIS, FLASHBASIS.v());
    s.Set(427, m->PROPMODE, propmode);
  }
  if (auto* m = Present(*this, kPLIQS, PLIQS)) s.Set(428, m->PROPMODE, propmode);
  if (auto* m = Present(*this, kPLIQBULK, PLIQBULK)) s.Set(429, m->PROPMODE, propmode);
  if (auto* m = Present(*this, kPVAPBULK, PVAPBULK)) s.Set(430, m->PROPMODE, propmode);
  if (auto* m = Present(*this, kPLIQSBULK, PLIQSBULK)) s.Set(431, m->PROPMODE, propmode);
  ForEachPresent(*this, kPFLASH2NE, PFLASH2NE, FON.m_ConnectionNames.v(),
                 [&](auto& e) { s.Set(432, e.PROPMODE, propmode); });
  s.Set(433, HEATTRANSFER.PARENT, "Pot");
}

// Statements 434 to 437: the level option reaches the heat-transfer and
// geometry models once statements 504 and 507 have decided it, and the
// geometry model's options once statement 456 has decided the detail.
void QL_POTZW::LevelAndGeometryOptions(QL_Assigner& s) {
  s.Set(434, HEATTRANSFER.LIQLEV, LIQLEV.v());
  if (auto* m = Present(*this, kVESSELCALCS, VESSELCALCS)) {
    s.Set(435, m->ORIENTATION, ORIENTATION.v());
    s.Set(436, m->LIQLEV, LIQLEV.v());
    s.Set(437, m->CONFIGURATION, (*CONFIGURATION).v());
  }
}

// Statements 438 to 462.
void QL_POTZW::ChargeAndThermal(QL_Assigner& s) {
  using A = QL_Attr;
  using L = QL_PotLoop;
#define M(NAME) [](QL_POTZW& p) -> QL_Type& { return p.NAME; }
  static const QL_PotStatement charge[] = {
      {438, M(MCINITIALD), A::Value, 1, L::C},
      {439, M(MMCINITIALD), A::Value, 100, L::C},
      {440, M(MINITIALD), A::Value, 10},
      {441, M(MMINITIALD), A::Value, 500},
      {442, M(ZINITIALD), A::Value, QL_StatementValue::Even(), L::C},
      {443, M(ZMINITIALD), A::Value, QL_StatementValue::Even(), L::C},
      {444, M(MFRESHD), A::Value, 10},
      {445, M(MMFRESHD), A::Value, 500},
      {446, M(ZFRESHD), A::Value, QL_StatementValue::Even(), L::C},
      {447, M(ZMFRESHD), A::Value, QL_StatementValue::Even(), L::C},
      {448, M(MCOLDD), A::Value, 0, L::C},
      {449, M(MMCOLDD), A::Value, 0, L::C},
      {450, M(MM0), A::Value, 0},
      {451, M(MM0), A::Spec, QL_SpecFixed},
  };
#undef M
  for (const QL_PotStatement& row : charge) QL_RunPotStatement(s, *this, row);
  if (!InColumn()) {
    s.Set(452, THERMALSPEC.VALID(), QL_StrSetValue("Duty\"Temperature\""));
    s.Set(453, THERMALSPEC, "Duty");
  } else {
    s.Set(454, THERMALSPEC.VALID(), QL_StrSetValue("Duty\"Mass boilup rate\"Mole boilup rate\""));
    s.Set(455, THERMALSPEC, "Duty");
    s.Set(456, MODELDETAIL, "Detailed");
  }
  const bool inletFixed = !InColumn() || QL_In((*VALIDPHASES).v(), "Liquid-Only\"Solid-Liquid\"") ||
                          (NegateLogical(LIQIN.IsConnected.v()) && Normal());
  if (!inletFixed) return;
  s.Set(457, LIQIN.T.SPEC(), QL_SpecFixed);
  s.Set(458, LIQIN.P.SPEC(), QL_SpecFixed);
  for (const char* c : QL_Strings((*LIQIN.ComponentList).v()))
    if (auto* z = LIQIN.Z.TryFind(c)) s.Set(459, z->SPEC(), QL_SpecFixed);
  s.Set(460, LIQIN.H.SPEC(), QL_SpecFixed);
  s.Set(461, LIQIN.AV.SPEC(), QL_SpecFixed);
  s.Set(462, LIQIN.V.SPEC(), QL_SpecFixed);
}

// Statements 463 to 487.
void QL_POTZW::Reactions(QL_Assigner& s) {
  const int sets = NREACTIONSETS.v(), models = NREACTIONSETS2.v();
  if (!Normal() || !(*USEREACTIONS).v() || models <= 0) {
    // Without reactions no reaction model survives from an earlier call.
    s.Set(487, REACTIONSETS2, QL_IntSetValue(nullptr));
    return;
  }
  // Each reaction model is bound to the configuration of its own index.
  if (models > sets)
    QL_Fail(QL_Location(*this) + ": NREACTIONSETS2 " + std::to_string(models) + " exceeds NREACTIONSETS " +
            std::to_string(sets) + ", the number of reaction configurations the pot names");
  // A reaction model is built only with the configuration it reads: while a
  // configuration reference made this round names none yet, the models wait
  // for the host's next round.
  bool named = true;
  for (int r = 1; r <= models; ++r) named = named && Configuration(r);
  s.Set(463, REACTIONSETS2, named ? QL_IntSetValue(1, models) : QL_IntSetValue(nullptr));
  if (!named) return;
  // Each model's own reference takes the name of its configuration, which
  // binds it to the structure that name stands for.
  const RQValue indices = REACTIONSETS2.v();
  for (int r : QL_Ints(indices))
    if (auto* m = IRXNCFGMODEL.TryFind(r); m && Configuration(r)) {
      s.Set(464, m->IRXNCFG, Configuration(r)->v());
      s.Set(465, m->HOMFRACREAC.SPEC(), QL_SpecFree);
      s.Set(466, m->HOMFRACREAC, 0.0);
    }
  for (int r : QL_Ints(indices))
    if (auto* m = IRXNMODEL.TryFind(r); m && Configuration(r)) {
      s.Set(467, m->IRXNCFG, Configuration(r)->v());
      s.Set(468, m->ICFG, r);
    }
  // Every configuration model gets the property option, so that a simple
  // pot's second configuration defines its heats of reaction too.
  for (int r : QL_Ints(indices))
    if (auto* m = IRXNCFGMODEL.TryFind(r)) s.Set(469, m->PROPOPTION, PROPOPTION.v());
  RQValue comps = (*ComponentList).v();
  comps *= (*ComponentList).v();
  if (QL_Same(PROPOPTION.v(), "Simple"))
    for (int r : QL_Ints(indices))
      if (auto* m = IRXNCFGMODEL.TryFind(r))
        for (const char* c : QL_Strings(comps)) {
          if (auto* e = m->COMPPRIMARYPHASE.TryFind(c)) s.Set(470, *e, (*COMPPRIMARYPHASE).Find(c).v());
          if (auto* e = m->CPMC.TryFind(c)) s.Set(471, *e, (*CPMC).Find(c).v());
        }
  const char* phases = (*VALIDPHASES).v();
  const bool v1 = QL_In(phases,
                           "Vapor-Liquid\"Vapor-Liquid-FreeWaterCondenser\"Vapor-Liquid-LiquidCondenser\"Vapor-Liquid-Solid\"");
  const bool v2 = !v1 && TwoLiquids();
  // Phase name, the pot's composition it starts from and its statement, one- then two-liquid.
  struct Seed {
    const char* phase;
    QL_ARRAY_S<QL_MOLEFRACTION>* from1;
    int k1;
    QL_ARRAY_S<QL_MOLEFRACTION>* from2;
    int k2;
  };
  const Seed seeds[] = {{"Vapor", &Y, 474, &Y, 477},
                        {"Liquid", &X, 475, &X, 478},
                        {"Liquid1", &X, 476, &X1, 479},
                        {"Liquid2", nullptr, 0, &X2, 480}};
  for (int r : QL_Ints(indices)) {
    auto* m = IRXNMODEL.TryFind(r);
    if (!m) continue;
    s.Set(472, m->T, T.v());
    s.Set(473, m->P, P.v());
    if ((!v1 && !v2) || !Configuration(r)) continue;
    const RQValue active = Configuration(r)->ACTIVEPHASE.v();
    for (const Seed& seed : seeds) {
      QL_ARRAY_S<QL_MOLEFRACTION>* from = v1 ? seed.from1 : seed.from2;
      if (!from || !IsInSet(seed.phase, &active)) continue;
      for (const char* c : QL_Strings(comps))
        if (auto* z = m->Z.TryFind(seed.phase, c)) s.Set(v1 ? seed.k1 : seed.k2, *z, from->Find(c).v());
    }
  }
  s.Set(481, CATWT.SPEC(), QL_SpecFixed);
  if (!CATPRESENT.v()) return;
  s.Set(482, BEDVOIDAGE.SPEC(), QL_SpecFree);
  if (!IGNORECATVOL.v()) {
    if (QL_Same(CATVOLSPEC.v(), "Density"))
      s.Set(483, CATDENSITY.SPEC(), QL_SpecFixed);
    else
      s.Set(484, CATDENSITY.SPEC(), QL_SpecFree);
    s.Set(485, BEDVOIDAGE, 1.0);
  } else {
    s.Set(486, CATDENSITY.SPEC(), QL_SpecFixed);
  }
}

// Statements 488 to 508, then 434 to 437.
void QL_POTZW::DetailedGeometry(QL_Assigner& s) {
  if (QL_Same(MODELDETAIL.v(), "Detailed")) {
    const char* spec = GEOMETRYSPEC.v();
    if (QL_Same(spec, "LD")) {
      s.Set(488, L.SPEC(), QL_SpecFixed);
      s.Set(489, D.SPEC(), QL_SpecFixed);
    } else if (QL_Same(spec, "LV")) {
      s.Set(490, L.SPEC(), QL_SpecFixed);
      s.Set(491, V.SPEC(), QL_SpecFixed);
    } else if (QL_Same(spec, "DV")) {
      s.Set(492, D.SPEC(), QL_SpecFixed);
      s.Set(493, V.SPEC(), QL_SpecFixed);
    }
    QL_VESSELCALCS* vessel = Present(*this, kVESSELCALCS, VESSELCALCS);
    const bool vertical = QL_Same(ORIENTATION.v(), "Vertical");
    const bool running = Running();
    QL_POTHEATTRANSFERZW& ht = HEATTRANSFER;
    if (vessel) {
      if (vertical) {
        s.Set(494, vessel->TOPHEAD, TOPHEAD.v());
        s.Set(495, vessel->BOTTOMHEAD, BOTTOMHEAD.v());
      } else if (QL_Same(ORIENTATION.v(), "Horizontal")) {
        s.Set(496, vessel->HEAD, TOPHEAD.v());
      }
      if ((*HEATLOSS).v()) {
        s.Set(497, vessel->ENVHTTRANS, "Yes");
        if (ht.JACKETHEATING.v() || ht.JACKETCOOLING.v()) s.Set(498, vessel->CORRECTAREA, true);
      } else {
        s.Set(499, vessel->ENVHTTRANS, "No");
      }
      if (running) {
        const bool jacket = (ht.JACKETHEATING.v() && !QL_Same(Text(ht.JACKETHEATOPT), "Specified duty")) ||
                            (ht.JACKETCOOLING.v() && !QL_Same(Text(ht.JACKETCOOLOPT), "Specified duty"));
        if (jacket) {
          if (vertical && ht.JACKETCOVERSHEAD.v())
            s.Set(500, vessel->WALLWETHTC, "Yes");
          else
            s.Set(501, vessel->WALLWETHTC, "No");
        } else {
          s.Set(502, vessel->WALLWETHTC, "No");
        }
      } else {
        s.Set(503, vessel->WALLWETHTC, "No");
      }
    }
    if (running) {
      s.Set(504, LIQLEV, "Yes");
      if (vessel) s.Set(QL_Same((*VALIDPHASES).v(), "Vapor-Liquid-Liquid") ? 505 : 506, vessel->LIQ2LEV,
                        QL_Same((*VALIDPHASES).v(), "Vapor-Liquid-Liquid") ? "Yes" : "No");
    } else {
      s.Set(507, LIQLEV, "No");
      if (vessel) s.Set(508, vessel->LIQ2LEV, "No");
    }
  }
  LevelAndGeometryOptions(s);
}

// Statements 509 to 515.
void QL_POTZW::ShortcutThermal(QL_Assigner& s) {
  if (!QL_Same(MODELDETAIL.v(), "Detailed") && InColumn()) {
    const char* spec = THERMALSPEC.v();
    if (QL_Same(spec, "Duty")) {
      s.Set(509, QR.SPEC(), QL_SpecFixed);
      s.Set(510, QWR.SPEC(), QL_SpecFree);
      s.Set(511, E.SPEC(), QL_SpecFree);
    } else if (QL_Same(spec, "Mass boilup rate")) {
      s.Set(512, FMBOILUPRATE.SPEC(), QL_SpecFixed);
    } else {
      s.Set(513, FBOILUPRATE.SPEC(), QL_SpecFixed);
    }
  }
  if (QL_Same(PROPOPTION.v(), "Simple"))
    s.Set(514, CP.SPEC(), QL_SpecFree);
  else
    s.Set(515, CP.SPEC(), QL_SpecFixed);
}
