#include "condenserzw.h"

#include <string>
#include <type_traits>

#include "../../frame/statements.h"
#include "../../frame/table_helpers.h"

QL_GENERATED_DEFINE(QL_CONDENSERZW)
QL_TYPE_DEFINE(QL_CONDENSERTYPEPARAM_CONDENSERZW)
QL_TYPE_DEFINE(QL_CONDTYPEPARAM_CONDENSERZW)
QL_TYPE_DEFINE(QL_PARTIALSPECPARAM_CONDENSERZW)
QL_TYPE_DEFINE(QL_SUBCOOLSPECPARAM_CONDENSERZW)
QL_TYPE_DEFINE(QL_SUBCSPECPARAM_CONDENSERZW)

namespace {

const char* const kLiquidLiquid = "Vapor-Liquid-Liquid\"Vapor-Liquid-LiquidCondenser\"";
const char* const kFreeWater = "Vapor-Liquid-FreeWater\"Vapor-Liquid-FreeWaterCondenser\"";

// The equation names of the submodel links, by number.
const char* const kLinkNames[] = {"QL_Eqn1",  "QL_Eqn2",  "QL_Eqn3",  "QL_Eqn4",  "QL_Eqn5",  "QL_Eqn6",  "QL_Eqn7",
                                  "QL_Eqn8",  "QL_Eqn9",  "QL_Eqn10", "QL_Eqn11", "QL_Eqn12", "QL_Eqn13", "QL_Eqn14",
                                  "QL_Eqn15", "QL_Eqn16", "QL_Eqn17", "QL_Eqn18", "QL_Eqn19", "QL_Eqn20", "QL_Eqn21"};

}  // namespace

// Registration -----------------------------------------------------------------------

void QL_CONDENSERZW::PropertyList(QL_Registrar& r) {
  QL_CONDENSERZW_MEMBERS(QL_MEMBER_REGISTER)
}

void QL_CONDENSERZW::Dims() {
  QL_STRINGSET& comps = *ComponentList;
  for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&ZIN, &ZMIN, &Z, &ZM, &X, &X1, &X2, &Y, &YIN, &YM, &XM, &XM1, &XM2}) a->SetDim(comps);
  PFLASH2.SetDim(QL_PFLASH2_SET1);
  PFLASH3.SetDim(QL_PFLASH3_SET1);
  PFLASH2W.SetDim(QL_PFLASH2W_SET1);
}

// Options ----------------------------------------------------------------------------

bool QL_CONDENSERZW::Normal(const Options& o) { return QL_In(o.initMode, "Normal\""); }

bool QL_CONDENSERZW::Flash2Exists(const Options& o) {
  return QL_Same(o.validPhases, "Vapor-Liquid") && Normal(o) && !QL_Same(o.configuration, "Pot") && o.ncomp != 0;
}

bool QL_CONDENSERZW::Flash3Exists(const Options& o) {
  return QL_In(o.validPhases, kLiquidLiquid) && Normal(o) && !QL_Same(o.configuration, "Pot");
}

bool QL_CONDENSERZW::Flash2WExists(const Options& o) {
  return QL_In(o.validPhases, kFreeWater) && Normal(o) && !QL_Same(o.configuration, "Pot");
}

QL_CONDENSERZW::Options QL_CONDENSERZW::Read(EquationBuilder& b) {
  return {b.Text(*VALIDPHASES), b.Text(*INITMODE), b.Text(*CONFIGURATION), b.Int(*NCOMP)};
}

QL_CONDENSERZW::Options QL_CONDENSERZW::Read() {
  return {(*VALIDPHASES).v(), (*INITMODE).v(), (*CONFIGURATION).v(), (*NCOMP).v()};
}

bool QL_CONDENSERZW::Partial(EquationBuilder& b) {
  return QL_In(b.Text(CONDENSERTYPE), "Partial\"Partial, with 2nd condenser\"");
}

bool QL_CONDENSERZW::Subcooling(EquationBuilder& b) { return !b.Is(SUBCSPEC, "None"); }

bool QL_CONDENSERZW::TwoLiquids(EquationBuilder& b) {
  const char* phases = b.Text(*VALIDPHASES);
  return QL_In(phases, kLiquidLiquid) || QL_In(phases, kFreeWater);
}

// Assignments ------------------------------------------------------------------------

void QL_CONDENSERZW::GlobalAssignments(QL_Assigner& s) {
  s.Set(1, *EPS, 1e-05);
  s.Set(2, *GJ_TO_KJ, 1000000.0);
  s.Set(3, *GLOBALFLASHBASIS, "Equation");
  s.Set(4, *KW_TO_GJ_HR, 0.0036);
}

void QL_CONDENSERZW::IndexSets(QL_Assigner& s) {
  const Options o = Read();
  s.Optional(5, QL_PFLASH2_SET1, Flash2Exists(o));
  s.Optional(6, QL_PFLASH3_SET1, Flash3Exists(o));
  s.Optional(7, QL_PFLASH2W_SET1, Flash2WExists(o));
}

namespace {

// The options a three-phase or free-water submodel takes from the condenser:
// its PROPMODE and FLASHBASIS, and LLSTABILITYCHECK where the submodel has it.
template <class Array>
void PassOptions(QL_Assigner& s, Array& array, int k, QL_CONDENSERZW& c, bool stability) {
  auto* f = array.TryFind(1);
  if (!f) return;
  s.Set(k, f->PROPMODE, c.PROPMODE.v());
  if constexpr (requires { f->LLSTABILITYCHECK; })
    if (stability) s.Set(++k, f->LLSTABILITYCHECK, (*c.LLSTABILITYCHECK).v());
  s.Set(k + 1, f->FLASHBASIS, c.FLASHBASIS.v());
}

}  // namespace

void QL_CONDENSERZW::Assignments(QL_Assigner& s) {
  using At = QL_Attr;
  using C = QL_CONDENSERZW;
  const bool each = true;
  const QL_SpecType fixed = QL_SpecFixed;
  const RQValue& comps = (*ComponentList).v();
  s.Set(8, PI, 3.141593);
  s.Set(9, LMTDFLOWDIR, "Countercurrent");
  s.Set(10, EFFTYPE, "Vaporization");
  s.Set(11, ISCOND2, false);
  s.Set(12, FLASHBASIS, (*GLOBALFLASHBASIS).v());
  const QL_StatementValue even = QL_StatementValue::Even();
  QL_Run<C>(s, *this, comps,
            {
                {13, &C::T, At::Value, 50},
                {14, &C::T, At::Record, true},
                {15, &C::P, At::Spec, fixed},
                {16, &C::P, At::Value, 1.01325},
                {17, &C::P, At::Record, true},
                {18, &C::P_CALC, At::Value, 1.01325},
                {19, &C::P_CALC, At::Record, true},
                {20, &C::VFR, At::Value, 0},
                {21, &C::TSUB, At::Value, 50},
                {22, &C::SUBCOOLING, At::Value, 0},
                {23, &C::UCOND, At::Spec, fixed},
                {24, &C::UCOND, At::Value, 1.0},
                {25, &C::USUB, At::Spec, fixed},
                {26, &C::USUB, At::Value, 0.1},
                {27, &C::A, At::Spec, fixed},
                {28, &C::A, At::Value, 10},
                {29, &C::TCOOLIN, At::Value, 10},
                {30, &C::TCOOLIN, At::Record, true},
                {31, &C::FCOOL, At::Spec, fixed},
                {32, &C::FCOOL, At::Value, 10000},
                {33, &C::FCOOL, At::Record, true},
                {34, &C::CPCOOL, At::Spec, fixed},
                {35, &C::CPCOOL, At::Value, 4.18},
                {36, &C::DIN, At::Spec, fixed},
                {37, &C::DIN, At::Value, 0.1},
                {38, &C::TIN, At::Record, true},
                {39, &C::T_CALC, At::Record, true},
                {40, &C::ZIN, At::Record, true, each},
                {41, &C::ZMIN, At::Record, true, each},
                {42, &C::Q, At::Record, true},
                {43, &C::QCOOL, At::Record, true},
                {44, &C::Q_SUB_EXTRA, At::Record, true},
                {45, &C::TCOOLOUT, At::Record, true},
                {46, &C::QCOND, At::Record, true},
                {47, &C::QSUB, At::Record, true},
                {48, &C::DT1, At::Lower, 0},
                {49, &C::DT2, At::Lower, 0},
                {50, &C::LF, At::Record, true},
                {51, &C::LFM, At::Record, true},
                {52, &C::LF1, At::Record, true},
                {53, &C::LF2, At::Record, true},
                {54, &C::LFM1, At::Record, true},
                {55, &C::LFM2, At::Record, true},
                {56, &C::VF, At::Record, true},
                {57, &C::VFM, At::Record, true},
                {58, &C::X, At::Value, even, each},
                {59, &C::X, At::Record, true, each},
                {60, &C::X1, At::Value, even, each},
                {61, &C::X1, At::Record, true, each},
                {62, &C::X2, At::Value, even, each},
                {63, &C::X2, At::Record, true, each},
                {64, &C::Y, At::Value, even, each},
                {65, &C::Y, At::Record, true, each},
                {66, &C::YM, At::Value, even, each},
                {67, &C::YM, At::Record, true, each},
                {68, &C::XM, At::Value, even, each},
                {69, &C::XM, At::Record, true, each},
                {70, &C::XM1, At::Value, even, each},
                {71, &C::XM1, At::Record, true, each},
                {72, &C::XM2, At::Value, even, each},
                {73, &C::XM2, At::Record, true, each},
                {74, &C::VISCV, At::Record, true},
                {75, &C::VISCL, At::Record, true},
                {76, &C::SURFL, At::Record, true},
                {77, &C::FVOUT, At::Record, true},
                {78, &C::FMVOUT, At::Record, true},
                {79, &C::FLOUT, At::Record, true},
                {80, &C::FMLOUT, At::Record, true},
                {81, &C::FL1OUT, At::Record, true},
                {82, &C::FML1OUT, At::Record, true},
                {83, &C::FL2OUT, At::Record, true},
                {84, &C::FML2OUT, At::Record, true},
            });

  // The condenser kind and its subcooling option, derived from the user's choice.
  if (QL_Same(CONDTYPE.v(), "Subcooled")) {
    s.Set(87, CONDENSERTYPE, "Total");
    s.Set(88, SUBCSPEC, SUBCOOLSPEC.v());
  } else {
    s.Set(85, CONDENSERTYPE, CONDTYPE.v());
    s.Set(86, SUBCSPEC, "None");
  }
  const bool partial = QL_In(CONDENSERTYPE.v(), "Partial\"Partial, with 2nd condenser\"");
  if (partial) {
    if (QL_Same(PARTIALSPEC.v(), "Temperature") && QL_Same((*INITMODE).v(), "Normal")) {
      s.Set(89, T.SPEC(), fixed);
    } else if (QL_Same(PARTIALSPEC.v(), "Vapor fraction")) {
      s.Set(90, VFR.SPEC(), fixed);
      s.Set(91, VFR.LOWER(), 0);
      s.Set(92, VFR.UPPER(), 1);
    } else if (QL_Same(PARTIALSPEC.v(), "Coolant temperature")) {
      s.Set(93, TCOOLIN.SPEC(), fixed);
    }
  } else if (QL_Same(CONDENSERTYPE.v(), "Total")) {
    s.Set(94, VFR.SPEC(), fixed);
    s.Set(95, VFR, 0.0);
  }
  if (QL_Same(SUBCSPEC.v(), "Temperature"))
    s.Set(96, TSUB.SPEC(), fixed);
  else if (QL_Same(SUBCSPEC.v(), "Degree of subcooling"))
    s.Set(97, SUBCOOLING.SPEC(), fixed);

  // The property submodel's options.
  const Options o = Read();
  if (Flash2Exists(o))
    if (QL_PROPS_FLASH2_EXT* f = PFLASH2.TryFind(1)) {
      s.Set(98, f->PROPMODE, PROPMODE.v());
      s.Set(99, f->FLASHBASIS, FLASHBASIS.v());
    }
  if (Flash3Exists(o)) PassOptions(s, PFLASH3, 100, *this, true);
  if (Flash2WExists(o)) PassOptions(s, PFLASH2W, 103, *this, false);

  // Starting estimates of the coolant side, with the sign of its equations:
  // the coolant warms, so the log-mean difference and its duty are negative.
  if (!QL_Same(o.configuration, "Pot") && Normal(o) && partial && QL_Same(PARTIALSPEC.v(), "Coolant temperature")) {
    s.Set(105, T, 0.75 * VAPIN.T.v());
    s.Set(106, TCOOLOUT, 1.2 * TCOOLIN.v());
    s.Set(107, DT1, VAPIN.T.v() - TCOOLOUT.v());
    s.Set(108, DT2, T.v() - TCOOLIN.v());
    s.Set(109, LMTD, -0.5 * (DT1.v() + DT2.v()));
    s.Set(110, QCOOL, (UCOND.v() * A.v()) * ((*KW_TO_GJ_HR).v() * LMTD.v()));
  }
}

// Equations --------------------------------------------------------------------------

namespace {

// One submodel's links: its Z over its list ∩ the condenser's, then each of
// its scalars to the condenser's of the same name; first is the number of
// the first equation, whose group offset is 510 + first.
template <class Sub>
void LinkRows(EquationBuilder& b, Sub& f, QL_CONDENSERZW& c, int first,
              std::initializer_list<std::pair<QL_VarParam*, QL_VarParam*>> scalars) {
  for (const char* j : QL_StrKeys(b.Common(*f.ComponentList, *c.ComponentList)))
    b.Eq(kLinkNames[first - 1], 510 + first, f.Z.Find(j), c.Z.Find(j));
  int k = first;
  for (const auto& [own, parent] : scalars) {
    ++k;
    b.Eq(kLinkNames[k - 1], 510 + k, *own, *parent);
  }
}

// Links of a two-liquid submodel (three-phase or free water).
template <class Array>
void TwoLiquidLinks(EquationBuilder& b, Array& array, QL_CONDENSERZW& c, int first) {
  auto& f = array.Find(1);
  LinkRows(b, f, c, first,
           {{&f.H, &c.H}, {&f.MWL1, &c.MWL1}, {&f.MWL2, &c.MWL2}, {&f.RHOL1, &c.RHOL1}, {&f.RHOL2, &c.RHOL2},
            {&f.RHOML1, &c.RHOML1}, {&f.RHOML2, &c.RHOML2}});
}

// Under Murphree efficiency the submodel's inlet vapour is the condenser's.
template <class Array>
void MurphreeInlet(EquationBuilder& b, const char* name, Array& array, QL_MATERIALPORT& vapin) {
  auto& f = array.Find(1);
  for (const char* j : QL_StrKeys(b.Common(*f.ComponentList, *vapin.ComponentList)))
    b.Eq(name, 532, f.YIN.Find(j), vapin.Z.Find(j));
}

// The condenser's vapour-fraction specification handed to the submodel.
template <class Array>
void VapourFraction(EquationBuilder& b, const char* name, Array& array, QL_VAPFRACTION_WIDE& vfr) {
  b.Eq(name, 532, array.Find(1).VFR, vfr);
}

}  // namespace

void QL_CONDENSERZW::SubmodelLinks(EquationBuilder& b, const Options& o) {
  if (Flash2Exists(o)) {
    QL_PROPS_FLASH2_EXT& f = PFLASH2.Find(1);
    LinkRows(b, f, *this, 1, {{&f.H, &H}, {&f.MWL, &MWL}, {&f.RHOL, &RHOL}, {&f.RHOML, &RHOML}});
  }
  if (Flash3Exists(o)) TwoLiquidLinks(b, PFLASH3, *this, 6);
  if (Flash2WExists(o)) TwoLiquidLinks(b, PFLASH2W, *this, 14);
}

void QL_CONDENSERZW::MurphreeAndVapourFraction(EquationBuilder& b, const Options& o) {
  // The inlet vapour of whichever submodel exists; none, none tied.
  if (b.Is(EFFTYPE, "Murphree")) {
    if (Flash2Exists(o))
      MurphreeInlet(b, "QL_Eqn22", PFLASH2, VAPIN);
    else if (Flash3Exists(o))
      MurphreeInlet(b, "QL_Eqn23", PFLASH3, VAPIN);
    else if (Flash2WExists(o))
      MurphreeInlet(b, "QL_Eqn23", PFLASH2W, VAPIN);
  }
  if (Flash2Exists(o))
    VapourFraction(b, "QL_Eqn24", PFLASH2, VFR);
  else if (Flash3Exists(o))
    VapourFraction(b, "QL_Eqn25", PFLASH3, VFR);
  else if (Flash2WExists(o))
    VapourFraction(b, "QL_Eqn26", PFLASH2W, VFR);
  if (Partial(b) && b.Is(PARTIALSPEC, "Coolant temperature")) {
    if (b.Is(SUBCSPEC, "None"))
      b.Eq("QL_Eqn27", 532, Q, QCOOL);
    else
      b.Eq("QL_Eqn28", 532, Q, QCOOL + Q_SUB_EXTRA);
  }
}

void QL_CONDENSERZW::Equations(EquationBuilder& b) {
  const Options o = Read(b);
  SubmodelLinks(b, o);
  if (QL_Same(o.configuration, "Pot")) return;
  if (Normal(o)) {
    // Every phase set the condenser serves has a submodel and an outlet; any
    // other would leave the condenser's phase variables without equations.
    if (!QL_Same(o.validPhases, "Vapor-Liquid") && !TwoLiquids(b))
      QL_Fail(QL_Location(b.model()) + ": VALIDPHASES \"" + std::string(o.validPhases ? o.validPhases : "") +
              "\" gives the condenser no property submodel and no liquid outlet");
    MurphreeAndVapourFraction(b, o);
    InletAndBalances(b);
    VapourOutlet(b);
    if (QL_Same(o.validPhases, "Vapor-Liquid"))
      OneLiquid(b);
    else
      TwoLiquidOutlets(b);
    DutiesAndHeatTransfer(b);
    FractionsAndProperties(b);
  } else if (QL_In(o.initMode, "TotalReflux\"TotalRefluxStart\"")) {
    TotalReflux(b);
  }
}
