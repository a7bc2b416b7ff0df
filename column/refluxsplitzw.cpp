#include "refluxsplitzw.h"

#include <string>

#include "../frame/statements.h"
#include "../procedures/property_config_procs.h"
#include "stream_copy.h"
#include "../frame/fixed_names.h"

QL_GENERATED_DEFINE(QL_REFLUXSPLITZW)
QL_TYPE_DEFINE(QL_SPECTYPEPARAM_REFLUXSPLITZW)

namespace {

const int kGroup = 651;

#define QL_REGISTER_Own(r, m, name, desc) r(m, name, desc)
#define QL_REGISTER_In(r, m, name, desc) r.In(m, name, desc)
#define QL_REGISTER_Out(r, m, name, desc) r.Out(m, name, desc)

bool InSet(const char* text, const char* literal) {
  QL_StrSetValue set(literal);
  return IsInSet(text, &set);
}

}  // namespace

void QL_REFLUXSPLITZW::PropertyList(QL_Registrar& r) {
#define QL_REFLUXSPLITZW_REGISTER(NAME, CLASS, FULL, KIND, DESC) QL_REGISTER_##KIND(r, NAME, #NAME, DESC);
  QL_REFLUXSPLITZW_MEMBERS(QL_REFLUXSPLITZW_REGISTER)
#undef QL_REFLUXSPLITZW_REGISTER
}

void QL_REFLUXSPLITZW::Dims() { MWC.SetDim(*ComponentList); }

std::array<QL_REFLUXSPLITZW::Specification, 5> QL_REFLUXSPLITZW::Specifications() {
  return {{
      {&IREFLUXRATIO, "Reflux ratio", {&REFLUXRATIOC, &REFLUXRATIO1C, &REFLUXRATIO2C},
       {&REFLUXRATIO, &REFLUXRATIO1, &REFLUXRATIO2}},
      {&IDISTMASSFLOW, "Distillate mass flow rate", {&FMDIST, &FMDIST1, &FMDIST2}, {&FMRDIST, &FMRDIST1, &FMRDIST2}},
      {&IDISTMOLEFLOW, "Distillate mole flow rate", {&FDIST, &FDIST1, &FDIST2}, {&FRDIST, &FRDIST1, &FRDIST2}},
      {&IREFLUXMASSFLOW, "Reflux mass flow rate", {&FMREFLUX, &FMREFLUX1, &FMREFLUX2},
       {&FMRREFLUX, &FMRREFLUX1, &FMRREFLUX2}},
      {&IREFLUXMOLEFLOW, "Reflux mole flow rate", {&FREFLUX, &FREFLUX1, &FREFLUX2},
       {&FRREFLUX, &FRREFLUX1, &FRREFLUX2}},
  }};
}

// Assignments ---------------------------------------------------------------------------------

void QL_REFLUXSPLITZW::Assignments(QL_Assigner& s) {
  using A = QL_Attr;
  using R = QL_REFLUXSPLITZW;
  QL_Run<R>(s, *this, (*ComponentList).v(),
            {
                {1, &R::FLOWMIN, A::Value, 1e-05},
                {2, &R::RSPECTYPE, A::Value, 0},
                {3, &R::RSPECTYPE, A::Spec, QL_SpecFixed},
                {4, &R::IREFLUXRATIO, A::Value, 0},
                {5, &R::IDISTMASSFLOW, A::Value, 1},
                {6, &R::IDISTMOLEFLOW, A::Value, 2},
                {7, &R::IREFLUXMASSFLOW, A::Value, 3},
                {8, &R::IREFLUXMOLEFLOW, A::Value, 4},
                {9, &R::REFLUXRATIO, A::Value, 1.0},
                {10, &R::REFLUXRATIO, A::Record, true},
                {11, &R::FRDIST, A::Value, 0.0},
                {12, &R::FMRDIST, A::Value, 0.0},
                {13, &R::FRREFLUX, A::Value, 0.0},
                {14, &R::FMRREFLUX, A::Value, 0.0},
                {15, &R::REFLUXRATIO1, A::Value, 1.0},
                {16, &R::REFLUXRATIO1, A::Record, true},
                {17, &R::REFLUXRATIO1C, A::Value, 1.0},
                {18, &R::REFLUXRATIO1C, A::Record, true},
                {19, &R::REFLUXRATIOC, A::Value, 1.0},
                {20, &R::REFLUXRATIOC, A::Record, true},
                {21, &R::FDIST, A::Value, 0.0},
                {22, &R::FMDIST, A::Value, 0.0},
                {23, &R::FREFLUX, A::Value, 0.0},
                {24, &R::FMREFLUX, A::Value, 0.0},
                {25, &R::FRDIST1, A::Value, 0.0},
                {26, &R::FMRDIST1, A::Value, 0.0},
                {27, &R::FRREFLUX1, A::Value, 0.0},
                {28, &R::FMRREFLUX1, A::Value, 0.0},
                {29, &R::REFLUXRATIO2, A::Value, 1.0},
                {30, &R::REFLUXRATIO2, A::Record, true},
                {31, &R::FRDIST2, A::Value, 0.0},
                {32, &R::FMRDIST2, A::Value, 0.0},
                {33, &R::FRREFLUX2, A::Value, 0.0},
                {34, &R::FMRREFLUX2, A::Value, 0.0},
                {35, &R::FDIST1, A::Value, 0.0},
                {36, &R::FMDIST1, A::Value, 0.0},
                {37, &R::FREFLUX1, A::Value, 0.0},
                {38, &R::FMREFLUX1, A::Value, 0.0},
                {39, &R::REFLUXRATIO2C, A::Value, 1.0},
                {40, &R::REFLUXRATIO2C, A::Record, true},
                {41, &R::FDIST2, A::Value, 0.0},
                {42, &R::FMDIST2, A::Value, 0.0},
                {43, &R::FREFLUX2, A::Value, 0.0},
                {44, &R::FMREFLUX2, A::Value, 0.0},
                {45, &R::MWL, A::Lower, 1e-05},
                {46, &R::MWL1, A::Lower, 1e-05},
                {47, &R::MWL2, A::Lower, 1e-05},
            });
  if (RQValue::CompareCI((*CONFIGURATION).v(), "Pot") == 0) return;

  // Each specification variable is fixed, or free when something drives it
  // through a connection: the whole liquid's five, or liquid 1's and 2's ten.
  auto specs = Specifications();
  const bool one = RQValue::CompareCI((*VALIDPHASES).v(), "Vapor-Liquid") == 0;
  int k = one ? 48 : 58;
  for (const auto& spec : specs) {
    for (int l = one ? 0 : 1; l <= (one ? 0 : 2); ++l, k += 2) {
      QL_REALVARIABLE& v = *spec.specified[l];
      if (v.ISCONNECTED().v())
        s.Set(k, v.SPEC(), QL_SpecFree);
      else
        s.Set(k + 1, v.SPEC(), QL_SpecFixed);
    }
  }
  // The code of the specification SPECTYPE names starts RSPECTYPE.
  for (size_t i = 0; i < specs.size(); ++i) {
    if (RQValue::CompareCI(SPECTYPE.v(), specs[i].text) == 0) {
      s.Set(78 + static_cast<int>(i), RSPECTYPE, specs[i].code->v());
      break;
    }
  }
}

// Equations -----------------------------------------------------------------------------------

// The one-liquid and the two-liquid form: the liquids each block runs over and
// the first equation number of each block. Equation j of liquid l in block
// position k is numbered first + k * n + l, with n liquids.
struct QL_REFLUXSPLITZW::Form {
  int n;                   // liquids
  int column;              // the column of Specification's working/specified pairs
  Liquid liquid[2];
  const char* specIfs[4];  // the specification chain's IFs
  int runTimeSpec;         // first equation of the specification chain
  int fixedSpec;           // first equation of the build-time specification
  int clips;               // first clipped-flow equation
  const char* flowIfs[2];  // the port-flow chain's IFs
  int portFlows;
  int massFlows;           // 0: none
  int streams;             // per liquid 13 equations on; 0: none
  int molarWeights;        // 0: none
  const char* ratioIf;
  int ratios;
};

void QL_REFLUXSPLITZW::Equations(EquationBuilder& b) {
  if (b.Is(*CONFIGURATION, "Pot")) return;
  b.Eq("QL_Eqn1", kGroup, DUMMY, RSPECTYPE);

  const bool one = b.Is(*VALIDPHASES, "Vapor-Liquid");
  const bool twoLiquid = InSet(b.Text(*VALIDPHASES),
                               "Vapor-Liquid-FreeWater\"Vapor-Liquid-FreeWaterCondenser\"Vapor-Liquid-Liquid\""
                               "Vapor-Liquid-LiquidCondenser\"");
  const bool normal = InSet(b.Text(*INITMODE), "Normal\"");
  const Liquid whole{&IN_L, &IN_LCOND, &LIQREFLUX, &LIQDIST, &FDIST, &FREFLUX, &FDIST_CLIP, &FREFLUX_CLIP,
                     &FMDIST, &FMREFLUX, &MWL, &REFLUXRATIOC};
  const Liquid first{&IN_L1, &IN_L1COND, &LIQ1REFLUX, &LIQ1DIST, &FDIST1, &FREFLUX1, &FDIST1_CLIP, &FREFLUX1_CLIP,
                     &FMDIST1, &FMREFLUX1, &MWL1, &REFLUXRATIO1C};
  const Liquid second{&IN_L2, &IN_L2COND, &LIQ2REFLUX, &LIQ2DIST, &FDIST2, &FREFLUX2, &FDIST2_CLIP, &FREFLUX2_CLIP,
                      &FMDIST2, &FMREFLUX2, &MWL2, &REFLUXRATIO2C};
  const Form oneLiquid{1, 0, {whole, whole}, {"QL_If25", "QL_If26", "QL_If27", "QL_If28"}, 2, 7, 32,
                       {"QL_If46", "QL_If47"}, 36, 62, 68, 147, "QL_If64", 153};
  const Form twoLiquids{2, 1, {first, second}, {"QL_If34", "QL_If35", "QL_If36", "QL_If37"}, 12, 22, 42,
                        {"QL_If50", "QL_If51"}, 50, twoLiquid ? 64 : 0, twoLiquid ? 94 : 0, twoLiquid ? 149 : 0,
                        "QL_If65", 155};
  const Form& form = one ? oneLiquid : twoLiquids;

  // In normal operation a phase value outside the five would leave the model
  // without its balances: refuse it.
  if (normal && !one && !twoLiquid)
    QL_Fail(b.Where("option", "VALIDPHASES") + " \"" + b.Text(*VALIDPHASES) +
            "\" is none of \"Vapor-Liquid\", \"Vapor-Liquid-FreeWater\", \"Vapor-Liquid-FreeWaterCondenser\", "
            "\"Vapor-Liquid-Liquid\", \"Vapor-Liquid-LiquidCondenser\"");

  Specify(b, form, normal);
  if (!normal) return;

  // The liquid 1 inlet's connection decides for both liquids.
  QL_MATERIALPORT& condenser = one ? IN_LCOND : IN_L1COND;
  auto connected = [&] { return b.Flag(condenser.IsConnected); };

  // Clipped flows: no more leaves than arrives.
  for (int side = 0; side < 2; ++side) {
    const bool c = connected();
    for (int l = 0; l < form.n; ++l) {
      const Liquid& q = form.liquid[l];
      Ex arriving = c ? Ex(q.in->F) + Ex(q.cond->F) : Ex(q.in->F);
      QL_REALVARIABLE& clip = side == 0 ? *q.fdistClip : *q.frefluxClip;
      QL_REALVARIABLE& flow = side == 0 ? *q.fdist : *q.freflux;
      b.Eq(QL_EqnName(form.clips + side * 2 * form.n + (c ? form.n : 0) + l), kGroup, clip,
           Min(flow, arriving));
    }
  }
  PortFlows(b, form);
  if (form.massFlows) {
    for (int side = 0; side < 2; ++side)
      for (int l = 0; l < form.n; ++l) {
        const Liquid& q = form.liquid[l];
        b.Eq(QL_EqnName(form.massFlows + side * form.n + l), kGroup, side == 0 ? *q.fmdist : *q.fmreflux,
             Ex(side == 0 ? *q.fdist : *q.freflux) * Ex(*q.mwl));
      }
  }
  if (form.streams) Streams(b, form, connected());
  if (b.Int(*NCOMP) != 0)
    b.Procedure<QLProc_PMOLWEIGHTS>(
        "QL_Eqn146", kGroup, 240930016, 0, 0,
        [&](QL_ProcArgs& a) { a.Array(*ComponentList, [&](const char* i) -> QL_VarParam& { return MWC.Find(i); }); },
        &ComponentList);
  if (form.molarWeights) MolarWeights(b, form, connected());
  RefluxRelation(b, form);
}

// The active specification sets its working value to the specified one: chosen
// by RSPECTYPE while solving in normal operation, by SPECTYPE otherwise.
void QL_REFLUXSPLITZW::Specify(EquationBuilder& b, const Form& form, bool normal) {
  auto specs = Specifications();
  auto equations = [&](size_t k, int first) {
    return [&, k, first] {
      for (int l = 0; l < form.n; ++l)
        b.Eq(QL_EqnName(first + static_cast<int>(k) * form.n + l), kGroup,
             *specs[k].working[form.column + l], *specs[k].specified[form.column + l]);
    };
  };
  if (normal) {
    auto chain = b.If(form.specIfs[0], Ex(RSPECTYPE) == Ex(*specs[0].code), equations(0, form.runTimeSpec));
    for (size_t k = 1; k < 4; ++k)
      chain.ElseIf(form.specIfs[k], Ex(RSPECTYPE) == Ex(*specs[k].code), equations(k, form.runTimeSpec));
    chain.Else(equations(4, form.runTimeSpec));
    return;
  }
  b.Switch(SPECTYPE, {{specs[0].text, equations(0, form.fixedSpec)},
                      {specs[1].text, equations(1, form.fixedSpec)},
                      {specs[2].text, equations(2, form.fixedSpec)},
                      {specs[3].text, equations(3, form.fixedSpec)},
                      {specs[4].text, equations(4, form.fixedSpec)}});
}

// The outlet flows: under a distillate specification the distillate outlet
// takes the clipped flow, under a reflux one (the last branch) the reflux
// outlet; under the reflux ratio neither.
void QL_REFLUXSPLITZW::PortFlows(EquationBuilder& b, const Form& form) {
  auto branch = [&](int k, bool clipDist, bool clipReflux) {
    return [&, k, clipDist, clipReflux] {
      const int first = form.portFlows + k * 2 * form.n;
      for (int l = 0; l < form.n; ++l) {
        const Liquid& q = form.liquid[l];
        b.Eq(QL_EqnName(first + l), kGroup, q.dist->F, clipDist ? *q.fdistClip : *q.fdist);
      }
      for (int l = 0; l < form.n; ++l) {
        const Liquid& q = form.liquid[l];
        b.Eq(QL_EqnName(first + form.n + l), kGroup, q.reflux->F, clipReflux ? *q.frefluxClip : *q.freflux);
      }
    };
  };
  b.If(form.flowIfs[0], Ex(RSPECTYPE) == Ex(IREFLUXRATIO), branch(0, false, false))
      .ElseIf(form.flowIfs[1], (Ex(RSPECTYPE) == Ex(IDISTMASSFLOW)) || (Ex(RSPECTYPE) == Ex(IDISTMOLEFLOW)),
              branch(1, true, false))
      .Else(branch(2, false, true));
}

// Each liquid's flow is conserved and both outlets carry its inlet's state,
// or the DUMPTORECEIVER blend of its two inlets.
void QL_REFLUXSPLITZW::Streams(EquationBuilder& b, const Form& form, bool connected) {
  const int start = form.streams + (connected ? 13 * form.n : 0);
  for (int l = 0; l < form.n; ++l) {
    const Liquid& q = form.liquid[l];
    const int first = start + 13 * l;
    Ex arriving = connected ? Ex(q.in->F) + Ex(q.cond->F) : Ex(q.in->F);
    b.Eq(QL_EqnName(first), kGroup, arriving, Ex(q.reflux->F) + Ex(q.dist->F));
    QL_CopySource source{*q.in, connected ? q.cond : nullptr, connected ? &*DUMPTORECEIVER : nullptr};
    QL_CopyStream(b, kGroup, first + 1, *q.reflux, source, QL_CopyOrder::VolumeThenAvailability);
    QL_CopyStream(b, kGroup, first + 7, *q.dist, source, QL_CopyOrder::VolumeThenAvailability);
  }
}

Ex QL_REFLUXSPLITZW::MolarWeightOf(EquationBuilder& b, QL_MATERIALPORT& x) {
  RQValue common = b.SetOf(*x.ComponentList);
  common *= b.SetOf(*ComponentList);
  return b.Sigma(common, [&](const char* i) { return Ex(x.Z.Find(i)) * Ex(MWC.Find(i)); }) +
         (75.0 * Max(1 - b.Sigma(*x.ComponentList, [&](const char* i) { return Ex(x.Z.Find(i)); }), 0));
}

void QL_REFLUXSPLITZW::MolarWeights(EquationBuilder& b, const Form& form, bool connected) {
  for (int l = 0; l < form.n; ++l) {
    const Liquid& q = form.liquid[l];
    const char* name = QL_EqnName(form.molarWeights + (connected ? form.n : 0) + l);
    if (!connected) {
      b.Eq(name, kGroup, *q.mwl, MolarWeightOf(b, *q.in));
      continue;
    }
    Ex w = *DUMPTORECEIVER;
    b.Eq(name, kGroup, *q.mwl, (MolarWeightOf(b, *q.in) * (1.0 - w)) + (MolarWeightOf(b, *q.cond) * w));
  }
}

// Reflux = working ratio * distillate; outside the reflux-ratio specification
// the distillate enters no lower than FLOWMIN, so the ratio stays defined.
void QL_REFLUXSPLITZW::RefluxRelation(EquationBuilder& b, const Form& form) {
  auto branch = [&](bool floor) {
    return [&, floor] {
      for (int l = 0; l < form.n; ++l) {
        const Liquid& q = form.liquid[l];
        Ex dist = floor ? Max(FLOWMIN, q.dist->F) : Ex(q.dist->F);
        b.Eq(QL_EqnName(form.ratios + (floor ? form.n : 0) + l), kGroup, q.reflux->F, Ex(*q.ratio) * dist);
      }
    };
  };
  b.If(form.ratioIf, Ex(RSPECTYPE) == Ex(IREFLUXRATIO), branch(false)).Else(branch(true));
}
