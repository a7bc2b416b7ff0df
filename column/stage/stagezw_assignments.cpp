// The stage's assignments: the flowsheet constants, the generated index sets
// that decide its submodels (run on both passes), and its defaults, bounds
// and specifications.
#include <string>

#include "../rating_data.h"
#include "stagezw.h"

namespace {

// The integers 1..last from their one-string form.
QL_IntSetValue Range(int last) { return QL_IntSetValue(("1\":" + std::to_string(last) + "\"").c_str()); }

// Statement k: every element (component, connection) that exists gets 1/n.
void EvenSplit(QL_Assigner& s, int k, QL_ARRAY_SS<QL_MOLEFRACTION>& x, const RQValue& comps, const RQValue& conns) {
  const int n = SizeOfSet(&comps);
  for (const char* c : QL_Strings(comps))
    for (const char* f : QL_Strings(conns))
      if (auto* e = x.TryFind(c, f)) s.Set(k, *e, 1.0 / n);
}

// Statements k, k + 1 (and k + 2 for a three-phase flash): the efficiency
// type, the property method and the liquid-liquid stability check of one
// property submodel.
template <class T>
void FlashOptions(QL_Assigner& s, int k, T& flash, const char* efftype, const char* propmode, const char* check) {
  s.Set(k, QL_Leaf(flash.EFFTYPE), efftype);
  s.Set(k + 1, flash.PROPMODE, propmode);
  if constexpr (requires { flash.LLSTABILITYCHECK; })
    if (check) s.Set(k + 2, flash.LLSTABILITYCHECK, check);
}

// The options of an array over [1 : k] (the stage's own phase split).
template <class T>
void Options(QL_Assigner& s, int k, bool exists, QL_ARRAY_I<T>& a, const char* efftype, const char* propmode,
             const char* check = nullptr) {
  for (int i = 1; i <= (exists ? 1 : 0); ++i)
    if (T* e = a.TryFind(i)) FlashOptions(s, k, *e, efftype, propmode, check);
}

// The options of an array over [1 : k] x feeds (a flash per feed).
template <class T>
void Options(QL_Assigner& s, int k, bool exists, QL_ARRAY_IS<T>& a, const RQValue& feeds, const char* efftype,
             const char* propmode, const char* check = nullptr) {
  for (int i = 1; i <= (exists ? 1 : 0); ++i)
    for (const char* f : QL_Strings(feeds))
      if (T* e = a.TryFind(i, f)) FlashOptions(s, k, *e, efftype, propmode, check);
}

// Statements 280 to 293 on the reaction models of set i: each names the
// stage's i-th configuration through its own reference.
void ConfigurationModel(QL_Assigner& s, QL_ZOXRXNCFGMODEL& m, const char* name) {
  s.Set(280, m.IRXNCFG, name);
  s.Set(281, m.HOMFRACREAC.SPEC(), QL_SpecFree);
  s.Set(282, m.HOMFRACREAC, 0);
}

void ReactionModelNames(QL_Assigner& s, QL_ZOXRXNMODEL& m, const char* name, int i) {
  s.Set(283, m.IRXNCFG, name);
  s.Set(284, m.ICFG, i);
}

void ReactionModelState(QL_Assigner& s, QL_STAGEZW& st, QL_ZOXRXNMODEL& m, QL_ZOXRXNCFG& cfg, bool v2, bool v3) {
  s.Set(285, m.T, st.T.v());
  s.Set(286, m.P, st.P.v());
  const RQValue& phases = cfg.ACTIVEPHASE.v();
  RQValue comps = (*st.ComponentList).v();
  comps *= (*st.ComponentList).v();
  // Phase name, stage composition, statement under (V2), under "Vapor-Liquid-Liquid".
  struct Copy {
    const char* phase;
    QL_ARRAY_S<QL_MOLEFRACTION>* v2From;
    QL_ARRAY_S<QL_MOLEFRACTION>* v3From;
    int k2, k3;
  };
  const Copy copies[] = {{"Vapor", &st.Y, &st.Y, 287, 290},
                         {"Liquid", &st.X, &st.X, 288, 291},
                         {"Liquid1", &st.X, &st.X1, 289, 292},
                         {"Liquid2", nullptr, &st.X2, 0, 293}};
  for (const Copy& c : copies) {
    QL_ARRAY_S<QL_MOLEFRACTION>* from = v2 ? c.v2From : (v3 ? c.v3From : nullptr);
    if (!from || !IsInSet(c.phase, &phases)) continue;
    // A phase the configuration has just made active is bound in the model
    // on its next dimensioning; its start values wait for it.
    for (const char* comp : QL_Strings(comps))
      if (QL_MOLEFRACTION* z = m.Z.TryFind(c.phase, comp)) s.Set(v2 ? c.k2 : c.k3, *z, from->Find(comp).v());
  }
}

}  // namespace

// Statements 1 to 19: the flowsheet constants, in the order of the references.
void QL_STAGEZW::GlobalAssignments(QL_Assigner& s) {
  const struct {
    QL_Global<QL_REALPARAMETER> QL_STAGEZW::*global;
    double value;
  } constants[] = {
      {&QL_STAGEZW::BARM3_TO_GJ, 0.0001}, {&QL_STAGEZW::DEL_PL, 0.0001},   {&QL_STAGEZW::DEL_PU, 5.0},
      {&QL_STAGEZW::DEL_VL, -0.005},      {&QL_STAGEZW::DEL_VU, -0.005},   {&QL_STAGEZW::DELTA_T, 5.0},
      {&QL_STAGEZW::EPS, 1e-5},           {&QL_STAGEZW::F_MAX, 1e6},       {&QL_STAGEZW::GJ_TO_KJ, 1e6},
      {&QL_STAGEZW::KW_TO_GJ_HR, 0.0036}, {&QL_STAGEZW::M_TO_MM, 1000.0},  {&QL_STAGEZW::N_M2_TO_BAR, 1e-5},
      {&QL_STAGEZW::P_MAX, 500.0},        {&QL_STAGEZW::P_MIN, 1e-5},      {&QL_STAGEZW::T_MAX, 9726.85},
      {&QL_STAGEZW::T_MIN, -253.15},      {&QL_STAGEZW::UEC1, 9.80665},    {&QL_STAGEZW::UEC7, 0.2104},
      {&QL_STAGEZW::V_HEEL, -0.001},
  };
  int k = 1;
  for (const auto& c : constants) s.Set(k++, *(this->*c.global), c.value);
}

// Statements 20 to 39, on both passes.
void QL_STAGEZW::IndexSets(QL_Assigner& s) {
  s.IndexSet(20, QL_PANELHW_SET1, Range(4));
  s.IndexSet(21, QL_TDCCLR_SET1, Range(3));
  s.IndexSet(22, QL_TDCWT_SET1, Range(3));
  s.IndexSet(23, QL_TDCWB_SET1, Range(3));
  s.IndexSet(24, QL_TDCSH_SET1, Range(3));
  s.IndexSet(25, QL_VLVSPANEL_SET1, Range(4));
  s.IndexSet(26, QL_NUMCAPS_SET1, Range(4));
  s.IndexSet(27, QL_NUMROWS_SET1, Range(4));
  const QL_StageConditions c = Conditions();
  s.Optional(28, QL_INTERNALS_SET1, c.internals);
  s.Optional(29, QL_PFLASH2_SET1, c.v2 && c.n && c.nc);
  s.Optional(30, QL_PFLASH3_SET1, c.v3 && c.n);
  s.Optional(31, QL_PFLASH2W_SET1, c.vw && c.n);
  s.Optional(32, QL_PFLASH2ON_SET1, c.v2 && c.n && c.f);
  s.Optional(33, QL_PFLASH3ON_SET1, c.v3 && c.n && c.f);
  s.Optional(34, QL_PFLASH2WON_SET1, c.vw && c.n && c.f);
  s.Optional(35, QL_PVAP_HYD_SET1, c.vapourHyd);
  s.Optional(36, QL_PFLASH2AB_SET1, c.v2 && c.n);
  s.Optional(37, QL_PFLASH3AB_SET1, c.v3 && c.n);
  s.Optional(38, QL_PFLASH2WAB_SET1, c.vw && c.n);
  s.Optional(39, QL_TRUEPROP_SET1, c.trueProp);
}

void QL_STAGEZW::Assignments(QL_Assigner& s) {
  using A = QL_Attr;
  using S = QL_STAGEZW;
  const bool each = true;
  const RQValue& comps = (*ComponentList).v();
  const QL_StatementValue even = QL_StatementValue::Even();
  s.Set(40, PI, 3.141593);
  s.Set(41, DEL_VL1, (*DEL_VL).v());
  s.Set(42, DEL_VL2, (*DEL_VL).v());
  s.Set(43, EFFTYPE, "Murphree");
  QL_Run<S>(s, *this, comps,
            {
                {44, &S::HOMFRACREAC, A::Value, 0},
                {45, &S::UENV, A::Spec, QL_SpecFixed},
                {46, &S::UENV, A::Value, 0.0005},
                {47, &S::AENV, A::Spec, QL_SpecFixed},
                {48, &S::AENV, A::Value, 2},
                {49, &S::MASS, A::Spec, QL_SpecFixed},
                {50, &S::MASS, A::Value, 250},
                {51, &S::CP, A::Spec, QL_SpecFixed},
                {52, &S::CP, A::Value, 0.5},
                {53, &S::DUTY, A::Spec, QL_SpecFixed},
                {54, &S::DUTY, A::Value, 0.0},
                {55, &S::PR, A::Spec, QL_SpecFree},
                {56, &S::PR, A::Value, 1.0},
            });
  s.Set(57, LIQDRAWS, LIQDRAW.m_ConnectionNames.v());
  s.Set(58, VAPDRAWS, VAPDRAW.m_ConnectionNames.v());
  s.Set(59, LIQ1DRAWS, LIQ1DRAW.m_ConnectionNames.v());
  s.Set(60, LIQ2DRAWS, LIQ2DRAW.m_ConnectionNames.v());
  QL_Run<S>(s, *this, comps,
            {
                {61, &S::Z, A::Value, even, each},
                {62, &S::ZM, A::Value, even, each},
                {63, &S::E_DUM, A::Spec, QL_SpecRateInitial},
                {64, &S::K, A::Value, 100},
                {65, &S::K, A::Spec, QL_SpecFixed},
                {66, &S::RATE, A::Value, 0, each},
                {67, &S::FV_OUTU, A::Lower, -1e10},
                {68, &S::MLR, A::Spec, QL_SpecFixed},
                {69, &S::MMLR, A::Spec, QL_SpecFixed},
                {70, &S::VLR, A::Spec, QL_SpecFixed},
                {71, &S::V_GAIN, A::Value, 1.0},
                {72, &S::V_GAIN, A::Spec, QL_SpecFixed},
                {73, &S::F_OUTREF, A::Spec, QL_SpecFixed},
                {74, &S::F_OUTREF, A::Value, 1.0},
                {75, &S::P_GAIN, A::Value, 1000},
                {76, &S::P_GAIN, A::Spec, QL_SpecFixed},
                {77, &S::L_GAIN, A::Value, 1000},
                {78, &S::L_GAIN, A::Spec, QL_SpecFixed},
            });
  // The above-stage feeds.
  s.Set(79, ABOVES, FAB.m_ConnectionNames.v());
  const RQValue& aboves = ABOVES.v();
  EvenSplit(s, 80, X_AB, comps, aboves);
  EvenSplit(s, 81, Y_AB, comps, aboves);
  for (const char* f : QL_Strings(aboves))
    if (auto* e = P_RATAB.TryFind(f)) s.Set(82, e->SPEC(), QL_SpecFixed);
  for (const char* f : QL_Strings(aboves))
    if (auto* e = P_RATAB.TryFind(f)) s.Set(83, *e, 1.0);
  EvenSplit(s, 84, X1_AB, comps, aboves);
  EvenSplit(s, 85, X2_AB, comps, aboves);
  RatingData(s);
  FeedsAndDraws(s);
  SubmodelOptions(s);
  Specifications(s);
  Reactions(s);
  UnconnectedInlet(s);
}

// Statements 86 to 216: the tray, packing and rating data, with the marker
// KVSR_RMISS for the rating inputs that have no value of their own.
void QL_STAGEZW::RatingData(QL_Assigner& s) {
  using A = QL_Attr;
  using S = QL_STAGEZW;
  using Row = QL_DataRow<S>;
  QL_RunData<S>(s, *this, KVSR_RMISS,
                {
                    {86, &S::KVSR_RMISS, A::Value, 1e35},
                    {87, &S::D, A::Value, 1.0},
                    {88, &S::D, A::Spec, QL_SpecFixed},
                    {89, &S::FLOOD_CALC, A::Value, "No"},
                    {90, &S::HT, A::Value, 0.6},
                    {91, &S::HT, A::Spec, QL_SpecFixed},
                    {92, &S::HW, A::Value, 0.05},
                    {93, &S::HW, A::Spec, QL_SpecFixed},
                    {94, &S::LWD, A::Lower, 0},
                    {95, &S::LWD, A::Upper, 4},
                    {96, &S::LWD, A::Value, 0.726},
                    {97, &S::PCTACTIVE, A::Value, 90},
                    {98, &S::PCTHOLE, A::Value, 12.5},
                    {99, &S::CD, A::Lower, 0},
                    {100, &S::CD, A::Upper, 1},
                    {101, &S::CD, A::Value, 0.8},
                    {102, &S::HLDIA, A::Value, 0.005},
                    {103, &S::HLDIA, A::Lower, 0.001},
                    {104, &S::HLDIA, A::Upper, 0.05},
                    {105, &S::HLDIA, A::Spec, QL_SpecFixed},
                    {106, &S::DCEAREAPCT, A::Value, 10},
                    {107, &S::FOAMFAC, A::Value, 1},
                    {108, &S::FOAMFAC, A::Lower, 1e-9},
                    {109, &S::FOAMFAC, A::Upper, 2},
                    {110, &S::OVERFAC, A::Lower, 1e-9},
                    {111, &S::OVERFAC, A::Upper, 1e38},
                    {112, &S::OVERFAC, A::Value, 1},
                    {113, &S::TRAYTYPE, A::Value, 0},
                    {114, &S::PASSES, A::Value, 1},
                    {115, &S::PASSES, A::Lower, 1},
                    {116, &S::PASSES, A::Upper, 4},
                    {117, &S::DECKTHCK, A::Value, 0},
                    {118, &S::AERAFAC, A::Value, 1},
                    {119, &S::AERAFAC, A::Lower, 0},
                    {120, &S::AERAFAC, A::Upper, 1e38},
                    {121, &S::OSECEFF, A::Value, 1},
                    {122, &S::OSECEFF, A::Lower, 1e-9},
                    {123, &S::OSECEFF, A::Upper, 1},
                    {124, &S::FLDCLCMTH, A::Value, 0},
                    {125, &S::TRAYEDGE, A::Value, 0},
                    Row::Missing(126, &S::TRAYOFFCD),
                    Row::Missing(129, &S::TRAYRT),
                    {132, &S::PANELHW, A::Value, 0.0508, 4},
                    {133, &S::PANELHW, A::Upper, 20, 4},
                    {134, &S::PANELHW, A::Spec, QL_SpecFixed, 4},
                    Row::Missing(135, &S::TDCCLR, 3),
                    Row::Missing(138, &S::TDCWT, 3),
                    Row::Missing(141, &S::TDCWB, 3),
                    {144, &S::TDCSH, A::Value, 0.0, 3},
                    {145, &S::TDCSH, A::Spec, QL_SpecFixed, 3},
                    {146, &S::VALVEACT, A::Value, true},
                    {147, &S::VALVEPAN, A::Value, false},
                    {148, &S::VLVSAREA, A::Value, 139.92},
                    {149, &S::VLVTYPE, A::Value, 0},
                    {150, &S::VLVTHCK, A::Value, 0},
                    {151, &S::VLVMAT, A::Value, 0},
                    {152, &S::VLVLIFT, A::Value, 0},
                    {153, &S::HLPTCH, A::Upper, 20},
                    {154, &S::HLPTCH, A::Spec, QL_SpecFixed},
                    {155, &S::HLACTAR, A::Value, 0.12},
                    {156, &S::CAPDIA, A::Value, 0},
                    {157, &S::SKRTHGHT, A::Value, 0},
                    Row::Missing(158, &S::CAPSPACE),
                    {161, &S::HETP, A::Value, 1.0},
                    {162, &S::HETP, A::Upper, 20},
                    {163, &S::HETP, A::Spec, QL_SpecFixed},
                    {164, &S::HETPC, A::Spec, QL_SpecFixed},
                });
  s.Set(165, HETPC, HETP.v());
  QL_RunData<S>(s, *this, KVSR_RMISS,
                {
                    {166, &S::VOIDAGE, A::Value, 0.9},
                    {167, &S::VOIDAGE, A::Lower, 0},
                    {168, &S::VOIDAGE, A::Upper, 1.0},
                    {169, &S::SPSURF, A::Value, 150},
                    {170, &S::SPSURF, A::Lower, 0},
                    {171, &S::SPSURF, A::Upper, 3500},
                    {172, &S::SPSURF, A::Spec, QL_SpecFixed},
                    {173, &S::PACKINGFAC, A::Upper, 200},
                    {174, &S::PACKINGFAC, A::Lower, 1e-10},
                    {175, &S::PACKINGFAC, A::Value, 40},
                    {176, &S::PACKINGFAC, A::Spec, QL_SpecFixed},
                    {177, &S::C0, A::Value, 0.8},
                    {178, &S::PACKTYPE, A::Value, 0},
                    {179, &S::PACKVNDR, A::Value, 0},
                    {180, &S::PACKMTRL, A::Value, 0},
                    {181, &S::PACKDIM, A::Value, 0},
                    Row::Missing(182, &S::PACKSIZE),
                    {185, &S::HP, A::Upper, 1000},
                    {186, &S::HP, A::Value, 1},
                    {187, &S::HP, A::Spec, QL_SpecFixed},
                    {188, &S::PACKFAC, A::Lower, 1e-10},
                    Row::Missing(189, &S::PACKFAC),
                    Row::Missing(192, &S::PACKSHTTHK),
                    {195, &S::CAPFAC, A::Lower, 0},
                    Row::Missing(196, &S::CAPFAC),
                    {199, &S::PDROPMETH, A::Value, 0},
                    Row::Missing(200, &S::VOIDFRAC),
                    {202, &S::VOIDFRACACT, A::Upper, 1},
                    {203, &S::VOIDFRACACT, A::Value, 0.9},
                    Row::Missing(204, &S::PACKSPSURF),
                    Row::Missing(207, &S::C1),
                    Row::Missing(209, &S::C2),
                    Row::Missing(211, &S::C3),
                    {213, &S::C2_LEVA, A::Value, 0.75},
                    {214, &S::C2_LEVA, A::Spec, QL_SpecFixed},
                    {215, &S::C3_LEVA, A::Value, 0.3},
                    {216, &S::C3_LEVA, A::Spec, QL_SpecFixed},
                });
}

// Statements 217 to 233: the on-stage feeds, bounds, the draw overflows and
// the true-species results.
void QL_STAGEZW::FeedsAndDraws(QL_Assigner& s) {
  const RQValue& comps = (*ComponentList).v();
  const QL_StageConditions c = Conditions();
  // ONS takes its final value in one statement: emptying it first would drop
  // the on-stage flash models of a call and create them anew, undimensioned.
  if (c.f && c.n) {
    QL_StrSetValue feeds(FON.m_ConnectionNames.v());
    feeds -= QL_StrSetValue("Reflux(1)\"Reflux1(1)\"Reflux2(1)\"");
    s.Set(218, ONS, static_cast<const RQValue&>(feeds));
  } else {
    s.Set(217, ONS, QL_SetValue(true));
  }
  const RQValue& ons = ONS.v();
  EvenSplit(s, 219, X_ON, comps, ons);
  EvenSplit(s, 220, Y_ON, comps, ons);
  EvenSplit(s, 221, X1_ON, comps, ons);
  EvenSplit(s, 222, X2_ON, comps, ons);
  s.Set(223, MWL.LOWER(), 1);
  s.Set(224, MWL1.LOWER(), 1);
  s.Set(225, MWL2.LOWER(), 1);
  const struct {
    QL_ARRAY_S<QL_FLOW_MOL>* overflow;
    QL_QL_MOMATERIALPORT* draw;
  } overflows[] = {{&FL_OVER, &LIQDRAW}, {&FV_OVER, &VAPDRAW}, {&FL1_OVER, &LIQ1DRAW}, {&FL2_OVER, &LIQ2DRAW}};
  int k = 226;
  for (const auto& o : overflows) {
    for (const char* d : QL_Strings(o.draw->m_ConnectionNames.v()))
      if (auto* e = o.overflow->TryFind(d)) s.Set(k, *e, 0.0);
    ++k;
  }
  s.Set(230, SFRAC.SPEC(), QL_SpecFree);
  s.Set(231, TRRATIO.SPEC(), QL_SpecFree);
  s.Set(232, VF_TR.SPEC(), QL_SpecFree);
  s.Set(233, SF_TR.SPEC(), QL_SpecFree);
}

// Statements 234 to 254: the stage's own phase split takes the stage's
// efficiency type, every feed flash "Vaporization"; all take the property
// method, the three-phase ones the liquid-liquid stability check.
void QL_STAGEZW::SubmodelOptions(QL_Assigner& s) {
  const QL_StageConditions c = Conditions();
  const std::string efftype = EFFTYPE.v();
  const char* propmode = PROPMODE.v();
  const std::string check = (*LLSTABILITYCHECK).v();
  const char* vap = "Vaporization";
  const RQValue& ons = ONS.v();
  const RQValue& aboves = ABOVES.v();
  Options(s, 234, c.v2 && c.n && c.nc, PFLASH2, efftype.c_str(), propmode);
  Options(s, 236, c.v3 && c.n, PFLASH3, efftype.c_str(), propmode, check.c_str());
  Options(s, 239, c.vw && c.n, PFLASH2W, efftype.c_str(), propmode);
  Options(s, 241, c.v2 && c.n && c.f, PFLASH2ON, ons, vap, propmode);
  Options(s, 243, c.v3 && c.n && c.f, PFLASH3ON, ons, vap, propmode, check.c_str());
  Options(s, 246, c.vw && c.n && c.f, PFLASH2WON, ons, vap, propmode);
  Options(s, 248, c.v2 && c.n, PFLASH2AB, aboves, vap, propmode);
  Options(s, 250, c.v3 && c.n, PFLASH3AB, aboves, vap, propmode, check.c_str());
  Options(s, 253, c.vw && c.n, PFLASH2WAB, aboves, vap, propmode);
}

// Statements 255 to 270: which of P, E, F_OUTREF, MC and T are solved for, fixed
// or start values, by the pressure-holdup option, the initial condition and
// the initialisation mode.
void QL_STAGEZW::Specifications(QL_Assigner& s) {
  const QL_StageConditions c = Conditions();
  const char* initial = (*INITIALCOND).v();
  const bool charged = QL_In(initial, "Empty\"Initial charge\"");
  if (QL_Same((*PRESSUREHOLDUPS).v(), "Calculated")) {
    if (charged)
      s.Set(255, P.SPEC(), QL_SpecInitial);
    else if (c.tr)
      s.Set(256, P.SPEC(), QL_SpecFree);
    else
      s.Set(257, P.SPEC(), QL_SpecInitial);
  } else if (QL_Same((*FIXEDPHOLDUPFLOWMETH).v(), "Energy-balance")) {
    s.Set(258, P.SPEC(), QL_SpecFree);
  } else if (c.tr) {
    s.Set(259, P.SPEC(), QL_SpecFree);
  } else {
    s.Set(260, P.SPEC(), QL_SpecInitial);
    s.Set(261, E.SPEC(), QL_SpecFree);
  }
  if (c.n)
    s.Set(262, F_OUTREF.SPEC(), QL_SpecFixed);
  else
    s.Set(263, F_OUTREF.SPEC(), QL_SpecFree);

  const RQValue& comps = (*ComponentList).v();
  auto holdups = [&](int k, const RQValue& set, QL_SpecType spec) {
    for (const char* comp : QL_Strings(set)) s.Set(k, MC.Find(comp).SPEC(), spec);
  };
  if (charged) {
    const char* inert = (*INERT).v();
    if (!QL_Same(inert, "")) {
      if (!IsInSet(inert, &comps))
        QL_Fail(QL_Location(*this) + ": INERT \"" + inert + "\" names no component of the stage's component list");
      QL_StrSetValue rest(comps);
      rest -= QL_StrSetValue((std::string(inert) + "\"").c_str());
      holdups(264, rest, QL_SpecInitial);
      s.Set(265, MC.Find(inert).SPEC(), QL_SpecFree);
      s.Set(266, T.SPEC(), QL_SpecInitial);
    } else {
      holdups(267, comps, QL_SpecInitial);
      s.Set(268, T.SPEC(), QL_SpecFree);
    }
  } else if (QL_Same(initial, "Total reflux")) {
    if (c.tr)
      holdups(269, comps, QL_SpecFree);
    else
      holdups(270, comps, QL_SpecInitial);
  }
}

// Statements 271 to 294: catalyst data, the reaction sets and their models.
void QL_STAGEZW::Reactions(QL_Assigner& s) {
  using A = QL_Attr;
  using S = QL_STAGEZW;
  const RQValue& comps = (*ComponentList).v();
  QL_Run<S>(s, *this, comps,
            {
                {271, &S::CATDENSITY, A::Spec, QL_SpecFixed},
                {272, &S::CATDENSITY, A::Value, 1000},
                {273, &S::BEDVOIDAGE, A::Spec, QL_SpecFixed},
                {274, &S::BEDVOIDAGE, A::Value, 1.0},
                {275, &S::NREACTIONSETS, A::Value, 0},
                {276, &S::NREACTIONSETS2, A::Value, 0},
            });
  s.Set(277, REACTIONSETS, QL_IntSetValue(1, NREACTIONSETS.v()));
  s.Set(278, QREACT, 0.0);
  const QL_StageConditions c = Conditions();
  const int sets = NREACTIONSETS.v(), models = NREACTIONSETS2.v();
  if (!c.n || !(*USEREACTIONS).v() || models <= 0) {
    // Without reactions no reaction model survives from an earlier call.
    s.Set(294, REACTIONSETS2, QL_IntSetValue(nullptr));
    return;
  }
  // Each reaction model names one of the stage's configurations.
  if (models > sets)
    QL_Fail(QL_Location(*this) + ": NREACTIONSETS2 " + std::to_string(models) + " exceeds NREACTIONSETS " +
            std::to_string(sets) + ", the number of reaction configurations the stage names");
  s.Set(279, REACTIONSETS2, QL_IntSetValue(1, models));
  for (int i : QL_Ints(REACTIONSETS2.v()))
    if (auto* m = IRXNCFGMODEL.TryFind(i)) ConfigurationModel(s, *m, IRXNCFG.Find(i).v());
  for (int i : QL_Ints(REACTIONSETS2.v()))
    if (auto* m = IRXNMODEL.TryFind(i)) ReactionModelNames(s, *m, IRXNCFG.Find(i).v(), i);
  for (int i : QL_Ints(REACTIONSETS2.v()))
    if (auto* m = IRXNMODEL.TryFind(i)) ReactionModelState(s, *this, *m, IRXNCFG.Find(i), c.v2, c.v3);
}

// Statements 295 to 302: a liquid inlet with nothing connected carries no flow.
void QL_STAGEZW::UnconnectedInlet(QL_Assigner& s) {
  if (!NegateLogical(LIQIN.IsConnected.v()) || !Conditions().n) return;
  s.Set(295, LIQIN.F.SPEC(), QL_SpecFixed);
  s.Set(296, LIQIN.F, 0);
  s.Set(297, LIQIN.T.SPEC(), QL_SpecFixed);
  s.Set(298, LIQIN.P.SPEC(), QL_SpecFixed);
  for (const char* comp : QL_Strings((*LIQIN.ComponentList).v())) 
    if (auto* z = LIQIN.Z.TryFind(comp)) s.Set(299, z->SPEC(), QL_SpecFixed);
  s.Set(300, LIQIN.H.SPEC(), QL_SpecFixed);
  s.Set(301, LIQIN.AV.SPEC(), QL_SpecFixed);
  s.Set(302, LIQIN.V.SPEC(), QL_SpecFixed);
}
