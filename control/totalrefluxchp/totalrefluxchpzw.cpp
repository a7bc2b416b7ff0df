#include "totalrefluxchpzw.h"

#include <string>

#include "../../frame/statements.h"

QL_GENERATED_DEFINE(QL_TOTALREFLUXCHPZW)

// Registration and dimensions -------------------------------------------------------

void QL_TOTALREFLUXCHPZW::PropertyList(QL_Registrar& r) { QL_TOTALREFLUXCHPZW_MEMBERS(QL_MEMBER_REGISTER) }

void QL_TOTALREFLUXCHPZW::Dims() {
  KEYCOMPSA.SetDim(QL_KEYCOMPSA_SET1);
  MLTR.SetDim(QL_MLTR_SET1);
  MLINT.SetDim(QL_MLINT_SET1);
  MVTR.SetDim(QL_MVTR_SET1);
  MVINT.SetDim(QL_MVINT_SET1);
  P_DIFF.SetDim(STAGES);
  P.SetDim(ALLSTAGES);
  for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&MCPOT, &MCPOTNEW, &MCCHARGE, &MCFINAL, &MCREST, &ZCHARGE,
                                                        &ZMCHARGE, &XPOT, &X1POT, &X2POT})
    a->SetDim(*ComponentList);
  M.SetDim(QL_M_SET1);
  for (QL_BASE_I* a : std::initializer_list<QL_BASE_I*>{&RHOL, &RHOL1, &RHOL2, &RHOV, &MWL, &MWL1, &MWL2, &MWV})
    a->SetDim(ALLSTAGES);
  MC.SetDim(QL_MC_SET1, *ComponentList);
  for (QL_BASE_I* a : std::initializer_list<QL_BASE_I*>{&HV, &HL, &HL1, &HL2}) a->SetDim(ALLSTAGES);
  for (QL_BASE_I* a : std::initializer_list<QL_BASE_I*>{&D, &HT, &HW, &LWD, &PCTACTIVE, &PCTHOLE, &CD, &HETP,
                                                        &VOIDAGE, &SPSURF, &VISCL})
    a->SetDim(STAGES);
  VISCV.SetDim(ALLSTAGES);
  SURFL.SetDim(STAGES);
  // Over the column's stage numbers; a block created alone (to describe it)
  // has no column, and its BETA2 stays unbound.
  if (QL_INTEGERSET* positions = ALLSTAGESP.TryGet()) BETA2.SetDim(*positions);
}

// Assignments -----------------------------------------------------------------------

// Statements 1 to 5: the flowsheet globals the block relies on.
void QL_TOTALREFLUXCHPZW::GlobalAssignments(QL_Assigner& s) {
  const std::pair<QL_Global<QL_REALPARAMETER>*, double> globals[] = {
      {&BARM3_TO_GJ, 0.0001}, {&DEL_VL, -0.005}, {&DELTA_T, 5.0}, {&T_MAX, 9726.85}, {&T_MIN, -253.15},
  };
  int k = 0;
  for (const auto& [global, value] : globals) s.Set(++k, **global, value);
}

namespace {

// ALLSTAGES less the pot: the stage numbers of the torn holdups.
QL_SetValue WithoutPot(const RQValue& allStages, int nstageact) {
  QL_SetValue positions(allStages);
  positions -= nstageact;
  return positions;
}

}  // namespace

// Statements 6 to 12: the key-component positions ("0" and the key
// components) and the stage numbers but the pot's.
void QL_TOTALREFLUXCHPZW::IndexSets(QL_Assigner& s) {
  s.IndexSet(6, QL_KEYCOMPSA_SET1, PotKeyComponents((*KEYCOMPS).v()));
  int k = 7;
  for (QL_Set* set : {&QL_MLTR_SET1, &QL_MLINT_SET1, &QL_MVTR_SET1, &QL_MVINT_SET1, &QL_M_SET1, &QL_MC_SET1})
    s.IndexSet(k++, *set, WithoutPot(ALLSTAGES.v(), (*NSTAGEACT).v()));
}

void QL_TOTALREFLUXCHPZW::Assignments(QL_Assigner& s) {
  using At = QL_Attr;
  using C = QL_TOTALREFLUXCHPZW;
  const bool each = true;
  const QL_SpecType fixed = QL_SpecFixed;
  const RQValue components = (*ComponentList).v();
  const QL_StatementValue even = QL_StatementValue::Even();
  const int n = (*NSTAGEACT).v();
  s.Set(13, PI, 3.141593);
  s.Set(14, RIGOR, "FULL");
  s.Set(15, ALLSTAGES, QL_IntSetValue(1, n));
  s.Set(16, STAGES, QL_IntSetValue(2, n - 1));
  QL_Run<C>(s, *this, components,
            {
                {17, &C::TOPHEAD, At::Value, HEADTYPE.v()},
                {18, &C::BOTTOMHEAD, At::Value, HEADTYPE.v()},
                {19, &C::LIQLEV, At::Value, "Yes"},
            });
  for (const char* k : QL_Strings((*KEYCOMPS).v())) s.Set(20, KEYCOMPSA.Find(k), k);
  // Statements 21 and 22 wait for the second pass (SubmodelAssignments).
  for (int j : QL_Ints(ALLSTAGES.v())) s.Set(23, P.Find(j).SPEC(), fixed);
  QL_Run<C>(s, *this, components,
            {
                {24, &C::ZCHARGE, At::Value, even, each},
                {25, &C::ZMCHARGE, At::Value, even, each},
                {26, &C::XPOT, At::Value, even, each},
                {27, &C::X1POT, At::Value, even, each},
                {28, &C::X2POT, At::Value, even, each},
                {29, &C::MVPOT, At::Spec, fixed},
                {30, &C::MVPOT, At::Value, 0},
                {31, &C::VFBUB, At::Value, 0.0},
                {32, &C::VFBUB, At::Spec, fixed},
            });
  // The tray and packing geometry of the stages, each fixed then valued;
  // PCTACTIVE and SPSURF take integers.
  struct Geometry {
    QL_BASE_I* array;
    RQValue value;
  };
  const Geometry geometry[] = {
      {&D, RQValue(1.0)},        {&HT, RQValue(0.6)},     {&HW, RQValue(0.05)}, {&LWD, RQValue(0.726)},
      {&PCTACTIVE, RQValue(90)}, {&PCTHOLE, RQValue(12.5)}, {&CD, RQValue(0.8)},  {&HETP, RQValue(1.0)},
      {&VOIDAGE, RQValue(0.9)},  {&SPSURF, RQValue(50)},
  };
  const RQValue stages = STAGES.v();
  int k = 33;
  for (const Geometry& g : geometry) {
    for (int j : QL_Ints(stages)) s.Set(k, dynamic_cast<QL_Variable&>(*g.array->Find(j)).SPEC(), fixed);
    for (int j : QL_Ints(stages)) s.Set(k + 1, dynamic_cast<QL_VarParam&>(*g.array->Find(j)), g.value);
    k += 2;
  }
  QL_Run<C>(s, *this, components, {{53, &C::DIN, At::Spec, fixed}, {54, &C::DIN, At::Value, 0.1}});
  // The column's profiles the block fills are recorded; LF2 and BETA2 start at 0.
  const RQValue positions = (*ALLSTAGESP).v();
  auto record = [&](int statement, QL_BASE_I& profile) {
    for (int j : QL_Ints(positions)) s.Set(statement, dynamic_cast<QL_REALVARIABLE&>(*profile.Find(j)).RECORD(), true);
  };
  k = 55;
  for (QL_BASE_I* a : std::initializer_list<QL_BASE_I*>{&*FLOUT, &*FL1OUT, &*FL2OUT, &*FMLOUT, &*FML1OUT, &*FML2OUT,
                                                        &*FVOUT, &*FMVOUT})
    record(k++, *a);
  for (QL_TrProfileMoleFractions* a : {&*X, &*X1, &*X2, &*Y}) {
    for (int j : QL_Ints(positions))
      for (const char* c : QL_Strings(components)) s.Set(k, a->Find(j, c).RECORD(), true);
    ++k;
  }
  for (QL_TrProfileMassFractions* a : {&*XM, &*XM1, &*XM2, &*YM}) {
    for (int j : QL_Ints(positions))
      for (const char* c : QL_Strings(components)) s.Set(k, a->Find(j, c).RECORD(), true);
    ++k;
  }
  for (QL_BASE_I* a : std::initializer_list<QL_BASE_I*>{&*VF, &*LF, &*LF1, &*LF2}) record(k++, *a);
  for (int j : QL_Ints(positions)) s.Set(75, (*LF2).Find(j), 0.0);
  record(76, BETA2);
  for (int j : QL_Ints(positions)) s.Set(77, BETA2.Find(j), 0.0);
  k = 78;
  for (QL_BASE_I* a : std::initializer_list<QL_BASE_I*>{&*ML, &*ML1, &*ML2, &*MV, &*MML, &*MML1, &*MML2, &*MMV,
                                                        &*VL, &*VL1, &*VL2, &*VV})
    record(k++, *a);
  QL_Run<C>(s, *this, components,
            {
                {90, &C::DRUMLEVELR, At::Value, 0.075},
                {91, &C::DRUMLEVELR, At::Spec, fixed},
                {92, &C::HOMFRAC, At::Value, 0},
                {93, &C::HOMFRAC, At::Spec, fixed},
            });
  // The charge is fixed on the basis COMPBASIS names: its total and its composition.
  const char* basis = COMPBASIS.v();
  if (QL_In(basis, "Mole-frac\"Mole-holdup\""))
    QL_Run<C>(s, *this, components, {{94, &C::MCHARGE, At::Spec, fixed}, {95, &C::ZCHARGE, At::Spec, fixed, each}});
  else if (QL_In(basis, "Mass-frac\"Mass-holdup\""))
    QL_Run<C>(s, *this, components, {{96, &C::MMCHARGE, At::Spec, fixed}, {97, &C::ZMCHARGE, At::Spec, fixed, each}});
}

// Statements 21, 22 and 98 to 100 address the torn holdups over the stage
// numbers of this call's ALLSTAGES; their index sets hold those numbers only
// after the second pass, so the statements run here.
void QL_TOTALREFLUXCHPZW::SubmodelAssignments(QL_Assigner& s) {
  const RQValue torn = WithoutPot(ALLSTAGES.v(), (*NSTAGEACT).v());
  for (int j : QL_Ints(torn)) s.Set(21, MLTR.Find(j).SPEC(), QL_SpecFixed);
  for (int j : QL_Ints(torn)) s.Set(22, MVTR.Find(j).SPEC(), QL_SpecFixed);
  if (RQValue::CompareCI("Yes", (*REFLUXDRUM).v()) != 0) s.Set(98, MLTR.Find(1).SPEC(), QL_SpecFixed);
  if (RQValue::CompareCI("Yes", (*TEARHOLDUPS).v()) != 0) return;
  for (int j : QL_Ints(STAGES.v())) {
    s.Set(99, MLTR.Find(j).SPEC(), QL_SpecType(1));
    s.Set(100, MVTR.Find(j).SPEC(), QL_SpecType(1));
  }
}

// Call sites ------------------------------------------------------------------------

const QL_TrCallSite& QL_TrChpCallSiteOf(int eqn) {
  // clang-format off
  static const QL_TrCallSite kSites[] = {
      // The condenser's properties.
      {5,  0xE7AE3C0, 0, 0},  // PMOLWEIGHT, vapour
      {6,  0xE7AD7F0, 0, 0},  // PDENS_MOL_VAP
      {7,  0xE7ADB70, 0, 0},  // PMOLWEIGHT, liquid
      {8,  0xE7ACF30, 0, 0},  // PDENS_MOL_LIQ
      {9,  0xE7AE4A0, 0, 0},  // PDENS_MOL_LIQ, liquid 1
      {10, 0xE7ADF60, 0, 0},  // PMOLWEIGHT, liquid 1
      {11, 0xE7ACC90, 0, 0},  // PDENS_MOL_LIQ, liquid 2
      {12, 0xE7ACD70, 0, 0},  // PMOLWEIGHT, liquid 2
      {15, 0xE7AD780, 0, 0},  // PVISC_VAP
      // A stage's.
      {24, 0xE7AD9B0, 0, 0},
      {25, 0xE7ACE50, 0, 0},
      {26, 0xE7AD860, 0, 0},
      {27, 0xE7ACEC0, 0, 0},
      {28, 0xE7ACA60, 0, 0},
      {29, 0xE7AD080, 0, 0},
      {30, 0xE7AE5F0, 0, 0},
      {31, 0xE7AD0F0, 0, 0},
      {34, 0xE7AD160, 0, 0},
      // The pot's.
      {35, 0xE7ADFD0, 0, 0},
      {36, 0xE7AD8D0, 0, 0},
      {37, 0xE7AD2B0, 0, 0},
      {38, 0xE7AE040, 0, 0},
      {39, 0xE7AD400, 0, 0},
      {40, 0xE7AD470, 0, 0},
      {41, 0xE7AD550, 0, 0},
      {42, 0xE7ADC50, 0, 0},
      {45, 0xE7AD5C0, 0, 0},
      // The torn pot holdups: PCOPY1.
      {79, 0xE7AFD20, 0, 1},
      // Bubble points with one liquid on the stages and in the pot.
      {96,  0xE7AE740, 100, 0},  // the pot
      {98,  0xE7AE660, 100, 0},  // a stage fed from the stage below
      {99,  0xE7AEE40, 100, 0},  // the stage above the pot
      {100, 0xE7AFE70, 100, 0},  // the condenser fed from the top stage
      {101, 0xE7AEF20, 100, 0},  // the condenser on the pot
      {102, 0xE7AFF50, 100, 0},  // two liquids in the condenser: key components
      {103, 0xE7AFC40, 100, 0},  //   or "DECANT", from the top stage
      {104, 0xE7AEF90, 100, 0},  //   the same on the pot
      {105, 0xE7AFFC0, 100, 0},
      // Bubble points with two liquids on the stages and in the pot: with
      // the key components, or "DECANT".
      {109, 0xE7AE7B0, 100, 0},  // the condenser fed from the top stage
      {110, 0xE7AF000, 100, 0},
      {111, 0xE7B0110, 100, 0},  // the condenser on the pot
      {112, 0xE7AE820, 100, 0},
      {116, 0xE7B0180, 100, 0},  // the pot
      {117, 0xE7AF070, 100, 0},
      {119, 0xE7AE970, 100, 0},  // a stage fed from the stage below
      {120, 0xE7AE9E0, 100, 0},
      {122, 0xE7AF540, 100, 0},  // the stage above the pot
      {123, 0xE7AEAC0, 100, 0},
      // The internals' inputs: liquid viscosity and surface tension of a
      // stage above the lowest, then of the lowest one.
      {167, 0xE7B0570, 0, 0},  // PVISC_LIQ, packing
      {175, 0xE7B13E0, 0, 0},  // PSURF_TENS, vendor
      {177, 0xE7B1CA0, 0, 0},  // PVISC_LIQ, vendor
      {191, 0xE7B1B50, 0, 0},
      {199, 0xE7B1C30, 0, 0},
      {201, 0xE7B11B0, 0, 0},
      // The holdup tear: PCOPY1.
      {202, 0xE7B1220, 0, 1},
      {204, 0xE7B14C0, 0, 1},
  };
  // clang-format on
  return QL_TrSiteIn(kSites, eqn, "TOTALREFLUXCHPZW");
}

Ex QL_CylinderVolume(Ex pi, Ex d, Ex h) { return 0.25 * ((pi * d) * (d * h)); }

// The equation section -----------------------------------------------------------------

QL_TOTALREFLUXCHPZW::Phases QL_TOTALREFLUXCHPZW::PhasesOf(EquationBuilder& b) {
  const char* phases = b.Text(*VALIDPHASES);
  return {
      b.Is(*VALIDPHASES, "Vapor-Liquid"),
      QL_In(phases, "Vapor-Liquid\"Vapor-Liquid-FreeWaterCondenser\"Vapor-Liquid-LiquidCondenser\""),
      QL_In(phases, kTrStageTwoLiquids),
      QL_In(phases, kTrCondenserTwoLiquids),
      QL_In(phases, kTrCondenserOnly),
  };
}

QL_SetValue QL_TOTALREFLUXCHPZW::ColumnStages(EquationBuilder& b) {
  QL_IntSetValue ends("1\"");
  ends += b.Int(*NSTAGEACT);
  QL_SetValue stages(b.SetOf(ALLSTAGES));
  stages -= ends;
  return stages;
}

void QL_TOTALREFLUXCHPZW::Equations(EquationBuilder& b) {
  Refusals(b);
  const Phases ph = PhasesOf(b);
  Charge(b);
  PhaseProperties(b, ph);
  Holdups(b, ph);
  ChargeSplit(b, ph);
  Flashes(b, ph);
  DrumAndUnitStates(b);
  VapourTraffic(b);
  Internals(b);
}

// Phase sets outside the five the equations test take branches that disagree
// (the flashes would give two liquids where the mixing rules expect one); a
// column without stage 2 shares stage 1 between the condenser and the pot;
// and every drum row addresses DRUM(1).
void QL_TOTALREFLUXCHPZW::Refusals(EquationBuilder& b) {
  const char* phases = b.Text(*VALIDPHASES);
  if (!b.Is(*VALIDPHASES, "Vapor-Liquid") && !QL_In(phases, kTrCondenserTwoLiquids))
    QL_Fail(b.Where("option", "VALIDPHASES") + " \"" + phases +
            "\" has no total-reflux state with a pressure profile: the block holds every unit at its bubble point "
            "with one or two liquids");
  const int n = b.Int(*NSTAGEACT);
  if (n < 2)
    QL_Fail(b.Where("option", "NSTAGEACT") + " " + std::to_string(n) +
            " is below 2: the condenser (stage 1) and the pot (stage NSTAGEACT) need stages of their own");
  for (int i : b.Ints(STAGES)) {
    QL_STAGEZW& st = Stage(i);
    if (st.INTERNALS.TryFind(1)) continue;
    QL_Fail(b.Where("unit", st.Path().c_str()) + " has no INTERNALS(1) (PRESSUREHOLDUPS \"" +
            b.Text(*st.PRESSUREHOLDUPS) + "\", INITMODE \"" + b.Text(*INITMODE) +
            "\"): the vapour traffic and the hydraulics address its internals");
  }
  if (HasDrum(b) && !(*DRUM).TryFind(1))
    QL_Fail(b.Where("option", "REFLUXDRUM") + " \"" + b.Text(*REFLUXDRUM) +
            "\" while the column holds no DRUM(1): the drum's equations address it");
  if (b.Flag(*COND2) && !(*CONDENSER2).TryFind(1))
    QL_Fail(b.Where("option", "COND2") +
            " is true while the column holds no CONDENSER2(1): the second condenser's equations address it");
}
