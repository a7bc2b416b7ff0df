// The reflux drum: registration, dimensions, the options that decide its
// submodels, and its assignments. The equations are in the refluxdrumzw_*
// sources.
#include "refluxdrumzw.h"

#include <string>

#include "../../frame/statements.h"
#include "../../frame/table_helpers.h"

QL_GENERATED_DEFINE(QL_REFLUXDRUMZW)

namespace {

const char* const kLiquidLiquid = "Vapor-Liquid-Liquid\"Vapor-Liquid-LiquidCondenser\"";
const char* const kFreeWater = "Vapor-Liquid-FreeWater\"Vapor-Liquid-FreeWaterCondenser\"";

}  // namespace

// Options ----------------------------------------------------------------------------

bool QL_DrumOptions::Normal() const { return QL_In(mode, "Normal\""); }
bool QL_DrumOptions::Pot() const { return QL_Same(configuration, "Pot"); }
bool QL_DrumOptions::OneLiquid() const { return QL_Same(phases, "Vapor-Liquid"); }
bool QL_DrumOptions::TwoLiquids() const { return QL_In(phases, kLiquidLiquid) || QL_In(phases, kFreeWater); }
bool QL_DrumOptions::Liquid() const { return OneLiquid() && Normal() && !Pot(); }
bool QL_DrumOptions::LiquidLiquid() const { return QL_In(phases, kLiquidLiquid) && Normal() && !Pot(); }
bool QL_DrumOptions::FreeWater() const { return QL_In(phases, kFreeWater) && Normal() && !Pot(); }
bool QL_DrumOptions::TrueProp() const { return !TwoLiquids() && trueComps && useApparent && Normal(); }

QL_DrumOptions QL_REFLUXDRUMZW::Options() {
  return {(*VALIDPHASES).v(), (*INITMODE).v(), (*CONFIGURATION).v(), (*TRUECOMPS).v(), (*USEAPPARENT).v()};
}

QL_DrumOptions QL_REFLUXDRUMZW::Options(EquationBuilder& b) {
  return {b.Text(*VALIDPHASES), b.Text(*INITMODE), b.Text(*CONFIGURATION), b.Flag(*TRUECOMPS), b.Flag(*USEAPPARENT)};
}

QL_GLOBALSTRUCTUREREFNAME<QL_ZOXRXNCFG>* QL_REFLUXDRUMZW::ConfigurationName(int i) {
  QL_Key key(i);
  return static_cast<QL_GLOBALSTRUCTUREREFNAME<QL_ZOXRXNCFG>*>(IRXNCFG.TryFindKeys(&key, 1));
}

// Registration -----------------------------------------------------------------------

void QL_REFLUXDRUMZW::PropertyList(QL_Registrar& r) {
  QL_REFLUXDRUMZW_MEMBERS(QL_MEMBER_REGISTER)
}

void QL_REFLUXDRUMZW::Dims() {
  QL_STRINGSET& comps = *ComponentList;
  for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&MLC, &ML1C, &ML2C, &MMLC, &MML1C, &MML2C, &MC, &X, &X_REPORT,
                                                        &X1, &X2, &Y, &Z, &MMC, &XM, &XM1, &XM2, &RATE})
    a->SetDim(comps);
  // A drum created alone has no true component list to bind to.
  if (QL_COMPONENTLISTNAME* trueList = TRUECOMPLST.TryGet())
    for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&XLS_TR, &XL_TR, &XS_TR}) a->SetDim(**trueList);
  PLIQ.SetDim(QL_PLIQ_SET1);
  PLLE.SetDim(QL_PLLE_SET1);
  PLWE.SetDim(QL_PLWE_SET1);
  TRUEPROP.SetDim(QL_TRUEPROP_SET1);
  IRXNCFG.SetDim(REACTIONSETS);
  IRXNCFGMODEL.SetDim(REACTIONSETS2);
  IRXNMODEL.SetDim(REACTIONSETS2);
}

// Assignments ------------------------------------------------------------------------

void QL_REFLUXDRUMZW::GlobalAssignments(QL_Assigner& s) {
  const std::pair<QL_Global<QL_REALPARAMETER>*, double> globals[] = {
      {&BARM3_TO_GJ, 0.0001}, {&DEL_VL, -0.005}, {&DEL_VU, -0.005}, {&DELTA_T, 5},     {&EPS, 1e-05},
      {&F_MAX, 1000000},      {&F_MIN, 0},       {&GJ_TO_KJ, 1000000}, {&KW_TO_GJ_HR, 0.0036}, {&LARGE, 1e+30},
      {&ONE, 1},              {&P_MAX, 500},     {&P_MIN, 1e-05},   {&T_MAX, 9726.85}, {&T_MIN, -253.15},
      {&V_HEEL, -0.001},      {&ZERO, 0},
  };
  int k = 0;
  for (const auto& [global, value] : globals) s.Set(++k, **global, value);
}

void QL_REFLUXDRUMZW::IndexSets(QL_Assigner& s) {
  const QL_DrumOptions o = Options();
  s.Optional(18, QL_PLIQ_SET1, o.Liquid());
  s.Optional(19, QL_PLLE_SET1, o.LiquidLiquid());
  s.Optional(20, QL_PLWE_SET1, o.FreeWater());
  s.Optional(21, QL_TRUEPROP_SET1, o.TrueProp());
}

void QL_REFLUXDRUMZW::Assignments(QL_Assigner& s) {
  using At = QL_Attr;
  using D = QL_REFLUXDRUMZW;
  const bool each = true;
  const QL_SpecType fixed = QL_SpecFixed;
  const RQValue& comps = (*ComponentList).v();
  const QL_StatementValue even = QL_StatementValue::Even();
  s.Set(22, PI, 3.141593);
  s.Set(23, DEL_VL1, (*DEL_VL).v());
  s.Set(24, DEL_VL2, (*DEL_VL).v());
  s.Set(25, NC, SizeOfSet(&comps));
  QL_Run<D>(s, *this, comps,
            {
                {26, &D::HOLDUPMIN, At::Value, 0.01},
                {27, &D::FRAC_MIN, At::Value, 0.0001},
                {28, &D::HOMFRACREAC, At::Value, 0},
                {29, &D::DIAMETER, At::Spec, fixed},
                {30, &D::DIAMETER, At::Value, 1.0},
                {31, &D::LENGTH, At::Spec, fixed},
                {32, &D::LENGTH, At::Value, 1.0},
                {33, &D::UENV, At::Spec, fixed},
                {34, &D::UENV, At::Value, 0.0005},
                {35, &D::AENV, At::Spec, fixed},
                {36, &D::AENV, At::Value, 5},
                {37, &D::MASS, At::Spec, fixed},
                {38, &D::MASS, At::Value, 500},
                {39, &D::CP, At::Spec, fixed},
                {40, &D::CP, At::Value, 0.5},
                {41, &D::MLR, At::Spec, fixed},
                {42, &D::MLR, At::Lower, 1e-08},
                {43, &D::MLR, At::Value, 10},
                {44, &D::MMLR, At::Spec, fixed},
                {45, &D::MMLR, At::Lower, 1e-06},
                {46, &D::MMLR, At::Value, 500},
                {47, &D::VLR, At::Spec, fixed},
                {48, &D::VLR, At::Lower, 1e-09},
                {49, &D::VLR, At::Value, 0.5},
                {50, &D::V_GAIN, At::Value, 100.0},
                {51, &D::V_GAIN, At::Spec, fixed},
            });
  // The levels start at fractions of LENGTH as it stands now.
  s.Set(52, LEVEL, 0.5 * LENGTH.v());
  s.Set(53, LEVEL.RECORD(), true);
  s.Set(54, LEVEL_L2, 0.25 * LENGTH.v());
  QL_Run<D>(s, *this, comps,
            {
                {55, &D::LEVEL_L2, At::Record, true},
                {56, &D::T, At::Spec, QL_SpecInitial},
                {57, &D::T, At::Record, true},
                {58, &D::ML, At::Record, true},
                {59, &D::ML1, At::Record, true},
                {60, &D::ML2, At::Record, true},
                {61, &D::MLC, At::Record, true, each},
                {62, &D::ML1C, At::Record, true, each},
                {63, &D::ML2C, At::Record, true, each},
                {64, &D::VL, At::Record, true},
                {65, &D::VL1, At::Record, true},
                {66, &D::VL2, At::Record, true},
                {67, &D::MML, At::Record, true},
                {68, &D::MML1, At::Record, true},
                {69, &D::MML2, At::Record, true},
                {70, &D::MMLC, At::Record, true, each},
                {71, &D::MML1C, At::Record, true, each},
                {72, &D::MML2C, At::Record, true, each},
                {73, &D::QENV, At::Value, 0.0},
                {74, &D::QENV, At::Record, true},
                {75, &D::MC, At::Spec, QL_SpecInitial, each},
                {76, &D::MC, At::Record, true, each},
                {77, &D::AVIN, At::Value, 1.0},
                {78, &D::X, At::Value, even, each},
                {79, &D::X, At::Record, true, each},
                {80, &D::X1, At::Value, even, each},
                {81, &D::X1, At::Record, true, each},
                {82, &D::X2, At::Value, even, each},
                {83, &D::X2, At::Record, true, each},
                {84, &D::MMC, At::Record, true, each},
                {85, &D::XM, At::Value, even, each},
                {86, &D::XM, At::Record, true, each},
                {87, &D::XM1, At::Value, even, each},
                {88, &D::XM1, At::Record, true, each},
                {89, &D::XM2, At::Value, even, each},
                {90, &D::XM2, At::Record, true, each},
                {91, &D::L_OVER, At::Value, 0},
                {92, &D::L1_OVER, At::Value, 0},
                {93, &D::L2_OVER, At::Value, 0},
                {94, &D::VISCL, At::Record, true},
                {95, &D::SURFL, At::Record, true},
                {96, &D::RATE, At::Value, 0, each},
                {97, &D::FRDUMP, At::Value, 0.0},
                {98, &D::L_GAIN, At::Value, 1000},
                {99, &D::L_GAIN, At::Spec, fixed},
                {100, &D::TRRATIO, At::Spec, QL_SpecFree},
                {101, &D::SF_TR, At::Spec, QL_SpecFree},
                {102, &D::VF_TR, At::Spec, QL_SpecFree},
            });

  // The options each property submodel takes from the drum.
  const QL_DrumOptions o = Options();
  if (o.Liquid())
    if (auto* f = PLIQ.TryFind(1)) s.Set(103, f->PROPMODE, PROPMODE.v());
  if (o.LiquidLiquid())
    if (auto* f = PLLE.TryFind(1)) {
      s.Set(104, f->PROPMODE, PROPMODE.v());
      s.Set(105, f->KLLSPEC, KLLSPEC.v());
      s.Set(106, f->LLSTABILITYCHECK, (*LLSTABILITYCHECK).v());
    }
  if (o.FreeWater())
    if (auto* f = PLWE.TryFind(1)) s.Set(107, f->PROPMODE, PROPMODE.v());
  if (o.TrueProp())
    if (auto* f = TRUEPROP.TryFind(1)) s.Set(108, f->VALIDPHASESLOC, "Liquid-Only");

  QL_Run<D>(s, *this, comps,
            {
                {109, &D::CATDENSITY, At::Spec, fixed},
                {110, &D::CATDENSITY, At::Value, 1000},
                {111, &D::BEDVOIDAGE, At::Spec, fixed},
                {112, &D::BEDVOIDAGE, At::Value, 1.0},
                {113, &D::NREACTIONSETS, At::Value, 0},
                {114, &D::NREACTIONSETS2, At::Value, 0},
            });
  s.Set(115, REACTIONSETS, QL_IntSetValue(1, NREACTIONSETS.v()));
  s.Set(116, QREACT, 0.0);
  s.Set(117, NEXC, 0);

  // An empty start leaves the inert component out of the balances; only a
  // component of the drum's list can be left out, and none is when INERT is
  // empty (the fallback composition then spreads over every component).
  if (QL_Same((*INITIALCOND).v(), "Empty")) {
    const char* inert = (*INERT).v();
    const bool named = inert && inert[0] != '\0';
    if (named && !IsInSet(inert, &comps))
      QL_Fail(QL_Location(*this) + ": INERT \"" + inert + "\" names no component of the drum's component list");
    s.Set(118, EXCLUDEDCOMP, named ? inert : "");
    s.Set(119, NEXC, named ? 1 : 0);
  } else {
    s.Set(120, EXCLUDEDCOMP, "");
    s.Set(121, NEXC, 0);
  }

  if (o.Pot()) return;
  const QL_SpecType holdups = QL_In(o.mode, "TotalReflux\"TotalRefluxStart\"") ? QL_SpecFree : QL_SpecInitial;
  const int k = holdups == QL_SpecFree ? 122 : 124;
  for (const char* c : QL_Strings(comps)) s.Set(k, MC.Find(c).SPEC(), holdups);
  s.Set(k + 1, T.SPEC(), holdups);
  if (!o.Normal()) {
    s.Set(142, REACTIONSETS2, QL_IntSetValue(nullptr));
    return;
  }
  ReactionSets(s);
  if (QL_Same((*PRESSUREHOLDUPS).v(), "Calculated")) InitialLevels(s);
  if ((*HEATLOSS).v()) {
    if (QL_Same((*PRESSUREHOLDUPS).v(), "Calculated"))
      s.Set(141, AENV.SPEC(), QL_SpecFree);
    else
      s.Set(140, AENV.SPEC(), fixed);
  }
}

// Statements 126 to 131: the reaction sets and their models, each naming the
// drum's configuration of its set. Without reactions no model survives from
// an earlier call (the empty set, as statement 142 gives it).
void QL_REFLUXDRUMZW::ReactionSets(QL_Assigner& s) {
  const int sets = NREACTIONSETS.v(), models = NREACTIONSETS2.v();
  if (!(*USEREACTIONS).v() || models <= 0) {
    s.Set(142, REACTIONSETS2, QL_IntSetValue(nullptr));
    return;
  }
  if (models > sets)
    QL_Fail(QL_Location(*this) + ": NREACTIONSETS2 " + std::to_string(models) + " exceeds NREACTIONSETS " +
            std::to_string(sets) + ", the number of reaction configurations the drum names");
  // A reaction model is built only with the configuration it reads: while a
  // reference names none yet, the models wait for the host's next round.
  bool named = true;
  for (int i = 1; i <= models; ++i) {
    QL_GLOBALSTRUCTUREREFNAME<QL_ZOXRXNCFG>* name = ConfigurationName(i);
    named = named && name && *name->Value().AsText();
  }
  s.Set(126, REACTIONSETS2, named ? QL_IntSetValue(1, models) : QL_IntSetValue(nullptr));
  if (!named) return;
  for (int i : QL_Ints(REACTIONSETS2.v()))
    if (auto* m = IRXNCFGMODEL.TryFind(i)) {
      s.Set(127, m->IRXNCFG, ConfigurationName(i)->v());
      s.Set(128, m->HOMFRACREAC.SPEC(), QL_SpecFree);
      s.Set(129, m->HOMFRACREAC, 0.0);
    }
  for (int i : QL_Ints(REACTIONSETS2.v()))
    if (auto* m = IRXNMODEL.TryFind(i)) {
      s.Set(130, m->IRXNCFG, ConfigurationName(i)->v());
      s.Set(131, m->ICFG, i);
    }
}

// Statements 132 to 139: the level starts at half the vessel's height and the
// interface level at a quarter; a vertical vessel's height is LENGTH plus its
// heads, any other vessel's its DIAMETER.
void QL_REFLUXDRUMZW::InitialLevels(QL_Assigner& s) {
  const bool oneLiquid = QL_Same((*VALIDPHASES).v(), "Vapor-Liquid");
  const double length = LENGTH.v(), diameter = DIAMETER.v();
  if (!QL_Same(ORIENTATION.v(), "Vertical")) {
    s.Set(138, LEVEL, 0.5 * diameter);
    if (!oneLiquid) s.Set(139, LEVEL_L2, 0.25 * diameter);
    return;
  }
  const struct {
    const char* head;
    double depth;  // the heads' share of the height, in diameters
    int level;
  } heads[] = {{"Flat", 0.0, 132}, {"Elliptical", 0.5, 133}, {"Hemispherical", 1.0, 134}};
  for (const auto& h : heads) {
    if (!QL_Same(HEADTYPE.v(), h.head)) continue;
    const double height = h.depth == 0.0 ? length : length + h.depth * diameter;
    s.Set(h.level, LEVEL, 0.5 * height);
    if (!oneLiquid) s.Set(h.level + 3, LEVEL_L2, 0.25 * height);
  }
}
