#include "customrxnparam.h"

QL_GENERATED_DEFINE(QL_CUSTOMRXNPARAM)
QL_TYPE_DEFINE(QL_RATEVALIDPARAM_CUSTOMRXNPARAM)

namespace {
using Flag = QL_LOGICALPARAMETER QL_CUSTOMRXNPARAM::*;
using C = QL_CUSTOMRXNPARAM;

struct FlagRow {
  Flag flag;
  const char* name;
  const char* description;
};

// The 23 flags in registration order; statement n + 1 clears row n.
// clang-format off
const FlagRow kFlags[] = {
  {&C::CALCULATEPSAT,      "CALCULATEPSAT",      "Flag to indicate if saturation pressure calculation is requested."},
  {&C::CALCULATEPP,        "CALCULATEPP",        "Flag to indicate if partial pressure calculation is requested."},
  {&C::CALCULATEPHI,       "CALCULATEPHI",       "Flag to indicate if fugacity calculation is requested."},
  {&C::CALCULATEGAMMA,     "CALCULATEGAMMA",     "Flag to indicate if mole-gamma calculation is requested."},
  {&C::CALCULATEPH,        "CALCULATEPH",        "Flag to indicate if pH calculation is requested."},
  {&C::MOLARCOMPNEEDED,    "MOLARCOMPNEEDED",    "Flag to indicate if molarity of components needes to be computed in reactor model."},
  {&C::MOLALCOMPNEEDED,    "MOLALCOMPNEEDED",    "Flag to indicate if molality of components needes to be computed in reactor model."},
  {&C::MOLEFRACCOMPNEEDED, "MOLEFRACCOMPNEEDED", "Flag to indicate if mole fraction of components needes to be computed in reactor model."},
  {&C::MASSFRACCOMPNEEDED, "MASSFRACCOMPNEEDED", "Flag to indicate if mass fraction of components needes to be computed in reactor model."},
  {&C::MASSCONCCOMPNEEDED, "MASSCONCCOMPNEEDED", "Flag to indicate if mass concentration of components needes to be computed in reactor model."},
  {&C::CATALYSTMASSNEEDED, "CATALYSTMASSNEEDED", "Flag to indicate if catalyst mass is needed."},
  {&C::XAREANEEDED,        "XAREANEEDED",        "Flag to indicate if cross area is needed."},
  {&C::TRUECONCNEEDED,     "TRUECONCNEEDED",     "Flag to indicate if true component molar concentration needes to be computed in reactor model."},
  {&C::MASSFLOWNEEDED,     "MASSFLOWNEEDED",     "Flag to indicate if mass flow needes to be computed in reactor model."},
  {&C::MOLARFLOWNEEDED,    "MOLARFLOWNEEDED",    "Flag to indicate if molar flow needes to be computed in reactor model."},
  {&C::VOLUMEFLOWNEEDED,   "VOLUMEFLOWNEEDED",   "Flag to indicate if volume flow needes to be computed in reactor model."},
  {&C::VOLUMEHOLDUPNEEDED, "VOLUMEHOLDUPNEEDED", "Flag to indicate if volume holdup needes to be computed in reactor model."},
  {&C::TIMENEEDED,         "TIMENEEDED",         "Flag to indicate if time is needed."},
  {&C::LIQUIDPHASE,        "LIQUIDPHASE",        "Flag to indicate if liquid phase is requested."},
  {&C::L1PHASE,            "L1PHASE",            "Flag to indicate if liquid 1 phase is requested."},
  {&C::L2PHASE,            "L2PHASE",            "Flag to indicate if liquid 2 phase is requested."},
  {&C::SLPHASE,            "SLPHASE",            "Flag to indicate if liquid-solid is requested."},
  {&C::VAPORPHASE,         "VAPORPHASE",         "Flag to indicate if vapor phase is requested."},
};

struct Raise {
  Flag flag;
  int k;
};

// What a variable's kind asks for: the first row whose text matches sets its flags.
struct KindRow {
  const char* text;
  Raise raises[3];
};

const KindRow kKinds[] = {
  {"Fugacity",                 {{&C::CALCULATEPHI, 24},       {&C::MOLEFRACCOMPNEEDED, 25}}},
  {"Mole-Gamma",               {{&C::CALCULATEGAMMA, 26},     {&C::MOLEFRACCOMPNEEDED, 27}}},
  {"Partial Pressure",         {{&C::CALCULATEPP, 28},        {&C::VAPORPHASE, 29}, {&C::MOLEFRACCOMPNEEDED, 30}}},
  {"Saturation Pressure",      {{&C::CALCULATEPSAT, 31}}},
  {"Molarity",                 {{&C::MOLARCOMPNEEDED, 32}}},
  {"Molality",                 {{&C::MOLALCOMPNEEDED, 33}}},
  {"Mole Fraction",            {{&C::MOLEFRACCOMPNEEDED, 34}}},
  {"Mass Fraction",            {{&C::MASSFRACCOMPNEEDED, 35}}},
  {"Mass Concentration",       {{&C::MASSCONCCOMPNEEDED, 36}}},
  {"True Molar Concentration", {{&C::TRUECONCNEEDED, 37}}},
  {"pH",                       {{&C::CALCULATEPH, 38},        {&C::MOLEFRACCOMPNEEDED, 39}}},
  {"Mass Flowrate",            {{&C::MASSFLOWNEEDED, 40}}},
  {"Mole Flowrate",            {{&C::MOLARFLOWNEEDED, 41}}},
  {"Volume Flowrate",          {{&C::VOLUMEFLOWNEEDED, 42}}},
  {"Holdup Volume",            {{&C::VOLUMEHOLDUPNEEDED, 43}}},
  {"Cross Area",               {{&C::XAREANEEDED, 44}}},
  {"Catalyst Mass",            {{&C::CATALYSTMASSNEEDED, 45}}},
  {"Time",                     {{&C::TIMENEEDED, 46}}},
};

// What a variable's phase asks for.
struct PhaseRow {
  const char* text;
  Raise raise;
};

const PhaseRow kPhases[] = {
  {"Liquid",       {&C::LIQUIDPHASE, 47}},
  {"Liquid1",      {&C::L1PHASE, 48}},
  {"Liquid2",      {&C::L2PHASE, 49}},
  {"Vapor",        {&C::VAPORPHASE, 50}},
  {"Liquid+Solid", {&C::SLPHASE, 51}},
};
// clang-format on
}  // namespace

void QL_CUSTOMRXNPARAM::PropertyList(QL_Registrar& r) {
  r(VARNAMELIST, "VARNAMELIST");
  r(OUTPUTVARNAME, "OUTPUTVARNAME");
  r(CUSTOMVARS, "CUSTOMVARS");
  r(RATEEXPRESSION, "RATEEXPRESSION");
  r(RATEEXPRESSIONSTATUS, "RATEEXPRESSIONSTATUS");
  for (const auto& f : kFlags) r(this->*f.flag, f.name, f.description);
}

void QL_CUSTOMRXNPARAM::Assignments(QL_Assigner& s) {
  int k = 1;
  for (const auto& f : kFlags) s.Set(k++, this->*f.flag, false);
  // The flags only ever rise, so each ends as the OR over the variables.
  for (const char* name : QL_Strings(VARNAMELIST.v())) {
    QL_CUSTOMVARSTRUCT* v = CUSTOMVARS.TryFind(name);
    if (!v) continue;
    for (const auto& kind : kKinds) {
      if (RQValue::CompareCI(kind.text, v->VARTYPE.fv()) != 0) continue;
      for (const auto& r : kind.raises)
        if (r.flag) s.Set(r.k, this->*r.flag, true);
      break;
    }
    for (const auto& phase : kPhases) {
      if (RQValue::CompareCI(phase.text, v->VARPHASE.fv()) != 0) continue;
      s.Set(phase.raise.k, this->*phase.raise.flag, true);
      break;
    }
  }
}
