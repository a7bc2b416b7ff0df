#include "totalrefluxzw.h"

#include <string>

#include "../../frame/statements.h"

QL_GENERATED_DEFINE(QL_TOTALREFLUXZW)

// Registration and dimensions -------------------------------------------------------

void QL_TOTALREFLUXZW::PropertyList(QL_Registrar& r) { QL_TOTALREFLUXZW_MEMBERS(QL_MEMBER_REGISTER) }

void QL_TOTALREFLUXZW::Dims() {
  KEYCOMPSA.SetDim(QL_KEYCOMPSA_SET1);
  for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&MCPOT, &MCPOTNEW, &MCCHARGE, &MCFINAL, &MCREST, &ZCHARGE,
                                                        &ZMCHARGE, &XPOT, &X1POT, &X2POT})
    a->SetDim(*ComponentList);
  M.SetDim(QL_M_SET1);
  MM.SetDim(QL_MM_SET1);
  V.SetDim(QL_V_SET1);
  for (QL_BASE_I* a : std::initializer_list<QL_BASE_I*>{&RHOL, &RHOL1, &RHOL2, &RHOV, &MWL, &MWL1, &MWL2, &MWV})
    a->SetDim(ALLSTAGES);
  MC.SetDim(QL_MC_SET1, *ComponentList);
  for (QL_BASE_I* a : std::initializer_list<QL_BASE_I*>{&HV, &HL, &HL1, &HL2}) a->SetDim(ALLSTAGES);
}

// Assignments -----------------------------------------------------------------------

// Statements 1 to 5: the key-component positions ("0" and the key components)
// and the stage numbers but the pot's.
void QL_TOTALREFLUXZW::IndexSets(QL_Assigner& s) {
  s.IndexSet(1, QL_KEYCOMPSA_SET1, PotKeyComponents((*KEYCOMPS).v()));
  int k = 2;
  for (QL_Set* set : {static_cast<QL_Set*>(&QL_M_SET1), static_cast<QL_Set*>(&QL_MM_SET1),
                      static_cast<QL_Set*>(&QL_V_SET1), static_cast<QL_Set*>(&QL_MC_SET1)}) {
    QL_SetValue positions(ALLSTAGES.v());
    positions -= (*NSTAGEACT).v();
    s.IndexSet(k++, *set, positions);
  }
}

namespace {

// The column's profile arrays over the positions whose entries the block
// records: statements 19 to 26 over the positions and components, 27 to 30 and
// 32 to 43 over the positions.
template <class Array>
void Record(QL_Assigner& s, int k, Array& profile, const RQValue& positions) {
  for (int i : QL_Ints(positions)) s.Set(k, profile.Find(i).RECORD(), true);
}
template <class Array>
void Record(QL_Assigner& s, int k, Array& profile, const RQValue& positions, const RQValue& components) {
  for (int i : QL_Ints(positions))
    for (const char* c : QL_Strings(components)) s.Set(k, profile.Find(i, c).RECORD(), true);
}

}  // namespace

void QL_TOTALREFLUXZW::Assignments(QL_Assigner& s) {
  using At = QL_Attr;
  using C = QL_TOTALREFLUXZW;
  const bool each = true;
  const QL_SpecType fixed = QL_SpecFixed;
  const RQValue components = (*ComponentList).v();
  const QL_StatementValue even = QL_StatementValue::Even();
  s.Set(6, RIGOR, "FULL");
  s.Set(7, ALLSTAGES, QL_IntSetValue(1, (*NSTAGEACT).v()));
  QL_Run<C>(s, *this, components,
            {
                {8, &C::TOPHEAD, At::Value, HEADTYPE.v()},
                {9, &C::BOTTOMHEAD, At::Value, HEADTYPE.v()},
                {10, &C::LIQLEV, At::Value, "Yes"},
            });
  for (const char* k : QL_Strings((*KEYCOMPS).v())) s.Set(11, KEYCOMPSA.Find(k), k);
  QL_Run<C>(s, *this, components,
            {
                {12, &C::ZCHARGE, At::Value, even, each},
                {13, &C::ZMCHARGE, At::Value, even, each},
                {14, &C::XPOT, At::Value, even, each},
                {15, &C::X1POT, At::Value, even, each},
                {16, &C::X2POT, At::Value, even, each},
                {17, &C::VFBUB, At::Value, 0.0},
                {18, &C::VFBUB, At::Spec, fixed},
            });
  const RQValue positions = (*ALLSTAGESP).v();
  int k = 19;
  for (QL_TrProfileMoleFractions* a : {&*X, &*X1, &*X2, &*Y}) Record(s, k++, *a, positions, components);
  for (QL_TrProfileMassFractions* a : {&*XM, &*XM1, &*XM2, &*YM}) Record(s, k++, *a, positions, components);
  for (QL_TrProfileFractions* a : {&*VF, &*LF, &*LF1, &*LF2}) Record(s, k++, *a, positions);
  for (int i : QL_Ints(positions)) s.Set(31, (*LF2).Find(i), 0.0);
  k = 32;
  for (QL_TrProfileMoles* a : {&*ML, &*ML1, &*ML2, &*MV}) Record(s, k++, *a, positions);
  for (QL_TrProfileMasses* a : {&*MML, &*MML1, &*MML2, &*MMV}) Record(s, k++, *a, positions);
  for (QL_TrProfileVolumes* a : {&*VL, &*VL1, &*VL2, &*VV}) Record(s, k++, *a, positions);
  QL_Run<C>(s, *this, components,
            {
                {44, &C::HOMFRAC, At::Value, 0},
                {45, &C::HOMFRAC, At::Spec, fixed},
                {46, &C::POTD, At::Value, 1.0},
                {47, &C::POTD, At::Spec, fixed},
                {48, &C::POTL, At::Value, 1.0},
                {49, &C::POTL, At::Spec, fixed},
                {50, &C::CONEHEIGHT, At::Spec, fixed},
            });
  // Half of the pot diameter as it stands now, after statement 46.
  s.Set(51, CONEHEIGHT, 0.5 * POTD.v());
  QL_Run<C>(s, *this, components,
            {
                {52, &C::FD, At::Spec, fixed},
                {53, &C::FD, At::Lower, 0.5},
                {54, &C::FD, At::Value, 1},
                {55, &C::KD, At::Spec, fixed},
                {56, &C::KD, At::Value, 0.06},
                {57, &C::KD, At::Lower, 0},
                {58, &C::KD, At::Upper, 0.5},
            });
  // The charge is fixed on the basis COMPBASIS names: its total and its composition.
  const char* basis = COMPBASIS.v();
  if (QL_In(basis, "Mole-frac\"Mole-holdup\""))
    QL_Run<C>(s, *this, components, {{59, &C::MCHARGE, At::Spec, fixed}, {60, &C::ZCHARGE, At::Spec, fixed, each}});
  else if (QL_In(basis, "Mass-frac\"Mass-holdup\""))
    QL_Run<C>(s, *this, components, {{61, &C::MMCHARGE, At::Spec, fixed}, {62, &C::ZMCHARGE, At::Spec, fixed, each}});
}

Ex QL_TrMixed(Ex lf2, Ex first, Ex second) { return ((1 - lf2) * first) + (lf2 * second); }

// Call sites ------------------------------------------------------------------------

const QL_TrCallSite& QL_TrCallSiteOf(int eqn) {
  // clang-format off
  static const QL_TrCallSite kSites[] = {
      // Phase properties: the stages, the condenser, the drum and the pot.
      {19, 0x7A10013, 0, 0},  // PMOLWEIGHT, vapour
      {20, 0x7A10014, 0, 0},  // PDENS_MOL_VAP
      {21, 0x7A10015, 0, 0},  // PMOLWEIGHT, liquid
      {22, 0x7A10016, 0, 0},  // PDENS_MOL_LIQ
      {23, 0x7A10017, 0, 0},  // PDENS_MOL_LIQ, liquid 1
      {24, 0x7A10018, 0, 0},  // PMOLWEIGHT, liquid 1
      {25, 0x7A10019, 0, 0},  // PDENS_MOL_LIQ, liquid 2
      {26, 0x7A1001A, 0, 0},  // PMOLWEIGHT, liquid 2
      {30, 0x7A1001E, 0, 0},
      {31, 0x7A1001F, 0, 0},
      {32, 0x7A10020, 0, 0},
      {33, 0x7A10021, 0, 0},
      {34, 0x7A10022, 0, 0},
      {35, 0x7A10023, 0, 0},
      {36, 0x7A10024, 0, 0},
      {37, 0x7A10025, 0, 0},
      {41, 0x7A10029, 0, 0},
      {42, 0x7A1002A, 0, 0},
      {43, 0x7A1002B, 0, 0},
      {44, 0x7A1002C, 0, 0},
      {45, 0x7A1002D, 0, 0},
      {46, 0x7A1002E, 0, 0},
      {49, 0x7A10031, 0, 0},
      {50, 0x7A10032, 0, 0},
      {51, 0x7A10033, 0, 0},
      {52, 0x7A10034, 0, 0},
      {54, 0x7A10036, 0, 0},
      {55, 0x7A10037, 0, 0},
      {56, 0x7A10038, 0, 0},
      {57, 0x7A10039, 0, 0},
      // The torn pot holdups: PCOPY1.
      {84, 0x7A10054, 0, 1},
      // Bubble points, one liquid in the stages and the pot: PFLASHPV, or in
      // the condenser PFLASH3PVKC (100, 102) or PFLASH3PV (101, 103).
      {94, 0x7A1005E, 100, 0},   // the pot
      {96, 0x7A10060, 100, 0},   // a stage fed from the stage below
      {97, 0x7A10061, 100, 0},   // the stage above the pot
      {98, 0x7A10062, 100, 0},   // the condenser fed from the top stage
      {99, 0x7A10063, 100, 0},   // the condenser on the pot
      {100, 0x7A10064, 100, 0},
      {101, 0x7A10065, 100, 0},
      {102, 0x7A10066, 100, 0},
      {103, 0x7A10067, 100, 0},
      // Two liquids throughout: PFLASH3PVKC, or PFLASH3PV.
      {106, 0x7A1006A, 100, 0},  // the condenser fed from the top stage
      {107, 0x7A1006B, 100, 0},
      {108, 0x7A1006C, 100, 0},  // the condenser on the pot
      {109, 0x7A1006D, 100, 0},
      {112, 0x7A10070, 100, 0},  // the pot
      {113, 0x7A10071, 100, 0},
      {115, 0x7A10073, 100, 0},  // a stage fed from the stage below
      {116, 0x7A10074, 100, 0},
      {119, 0x7A10077, 100, 0},  // the stage above the pot
      {120, 0x7A10078, 100, 0},
  };
  // clang-format on
  return QL_TrSiteIn(kSites, eqn, "TOTALREFLUXZW");
}

const QL_TrCallSite& QL_TrSiteIn(std::span<const QL_TrCallSite> sites, int eqn, const char* type) {
  for (const QL_TrCallSite& s : sites)
    if (s.eqn == eqn) return s;
  QL_Fail(std::string(type) + ": no call site is listed for QL_Eqn" + std::to_string(eqn));
}

// The equation section -----------------------------------------------------------------

void QL_TOTALREFLUXZW::Equations(EquationBuilder& b) {
  Refusals(b);
  b.Eq("QL_Eqn1", 830, HOMFRACD, HOMFRAC);
  HoldupSpecifications(b);
  PressureSpecifications(b);
  ChargeRelations(b);
  PhaseProperties(b);
  Holdups(b);
  Inventory(b);
  Equilibrium(b);
  Closures(b);
  Streams(b);
  Overhead(b);
  Profiles(b);
}

// The phase sets whose units the total-reflux equations cannot describe, and
// units whose component list is not the block's: the property procedures carry
// the block's list while their arrays run over the unit's, and the flashes
// index the units' arrays by the block's component names.
void QL_TOTALREFLUXZW::Refusals(EquationBuilder& b) {
  const char* phases = b.Text(*VALIDPHASES);
  if (QL_In(phases, kTrWithoutTotalReflux))
    QL_Fail(b.Where("option", "VALIDPHASES") + " \"" + phases +
            "\" has no total-reflux state: the block holds every unit at its bubble point with one or two liquids");
  const RQValue& own = b.SetOf(*ComponentList);
  auto same = [&](QL_GENERICMODEL& unit) {
    const RQValue& theirs = b.SetOf(*unit.ComponentList);
    if (theirs == own) return;
    QL_Fail(b.Where("unit", unit.Path().c_str()) + ": its component list \"" + unit.ComponentList.ListName() +
            "\" " + theirs.ToString() + " differs from the block's \"" + ComponentList.ListName() + "\" " +
            own.ToString() + "; the total-reflux equations need one list throughout");
  };
  same(Pot());
  same(Condenser());
  for (int i : b.Ints(*STAGES)) same(Stage(i));
  if (HasDrum(b)) same(Drum());
  if (b.Flag(*COND2)) same((*CONDENSER2).Find(1));
}
