// The pot's equation walk: the settings it refuses, its procedure table and
// the pieces the blocks share.
#include "potzw_equations.h"

#include <array>
#include <string>

#include "../frame/fixed_names.h"

const char* QL_PotEqn(int n) { return QL_NumberedName("QL_Eqn", n); }

const QL_PotCall& QL_PotCallOf(QL_PotCallId id) {
  static const QL_PotCall calls[] = {
      {"QL_Eqn267", 461, 5, 0xE3E9B70, 0},   {"QL_Eqn304", 463, 20, 0xE3EA6D0, 0},
      {"QL_Eqn315", 463, 20, 0xE3EB7E0, 0},  {"Rig_kvalues", 463, 0, 0xE3ECB20, 0},
      {"Rig_Enthalpy", 463, 100, 0xE3CDEF0, 0}, {"QL_Eqn381", 463, 5, 0xE3CD0F0, 0},
      {"Sfactorproc", 464, 0, 0xE3CF5B0, 1}, {"QL_Eqn460", 464, 20, 0xE3CE890, 0},
      {"QL_Eqn461", 464, 20, 0xE3CFCB0, 0},  {"QL_Eqn462", 464, 20, 0xE3CECF0, 0},
      {"QL_Eqn463", 464, 20, 0xE3CE820, 0},  {"QL_Eqn549", 464, 5, 0xE3CF3F0, 0},
      {"QL_Eqn556", 464, 5, 0xE3D1760, 0},   {"QL_Eqn557", 464, 5, 0xE3D1840, 0},
      {"QL_Eqn576", 464, 5, 0xE3D0F10, 0},   {"QL_Eqn603", 464, 0, 0xE3D0030, 0},
      {"QL_Eqn604", 464, 0, 0xE3D0D50, 0},   {"QL_Eqn605", 464, 0, 0xE3D0B90, 0},
      {"QL_Eqn622", 464, 100, 0xE3CFFC0, 0}, {"QL_Eqn623", 464, 100, 0xE3D0A40, 0},
      {"QL_Eqn626", 464, 0, 0xE3D1990, 0},   {"QL_Eqn628", 464, 100, 0xE3D05E0, 0},
      {"QL_Eqn629", 464, 100, 0xE3D0650, 0}, {"QL_Eqn632", 464, 0, 0xE3D10D0, 0},
      {"QL_Eqn709", 465, 0, 0xE3D0E30, 0},   {"QL_Eqn710", 465, 0, 0xE3D0EA0, 0},
      {"QL_Eqn752", 465, 0, 0xE3D36E0, 0},   {"QL_Eqn754", 465, 0, 0xE3D1ED0, 0},
  };
  static_assert(std::size(calls) == static_cast<size_t>(QL_PotCallId::ActivityCoeff) + 1);
  return calls[static_cast<size_t>(id)];
}

Ex QL_PotChain(const std::vector<QL_PotTerm>& terms) {
  Ex chain = terms.at(0).sign < 0 ? -terms[0].term : terms[0].term;
  for (size_t k = 1; k < terms.size(); ++k) chain = terms[k].sign < 0 ? chain - terms[k].term : chain + terms[k].term;
  return chain;
}

Ex QL_PotScaled(const std::vector<QL_PotTerm>& terms, QL_VarParam& sfactor) {
  return -(QL_PotChain(terms) / sfactor);
}

namespace {

bool OneOf(const char* text, const char* literal) { return QL_In(text, literal); }

}  // namespace

// Settings the equations have no form for fail the build, naming them: every
// branch below assumes one of the listed values, and a missing branch would
// leave the pot silently without its balances.
void QL_POTZW::Refusals(EquationBuilder& b) {
  const std::string where = QL_Location(*this) + ": ";
  auto quoted = [](const char* t) { return std::string("\"") + t + "\""; };
  struct Option {
    const char* name;
    QL_STRINGPARAMETER& p;
    const char* valid;
  };
  const char* configuration = b.Text(*CONFIGURATION);
  const bool column = !QL_Same(configuration, "Pot");
  const Option options[] = {
      {"CONFIGURATION", *CONFIGURATION, "Batch distillation column\"Pot\"Pot + overhead condenser\""},
      {"INITMODE", *INITMODE,
       "CalcInitMc\"Flash\"Normal\"Props\"TotalReflux\"TotalRefluxCopy\"TotalRefluxFull\"TotalRefluxStart\""},
      {"VALIDPHASES", *VALIDPHASES,
       "Liquid-Only\"Solid-Liquid\"Vapor-Liquid\"Vapor-Liquid-FreeWater\"Vapor-Liquid-FreeWaterCondenser\""
       "Vapor-Liquid-Liquid\"Vapor-Liquid-LiquidCondenser\"Vapor-Liquid-Solid\""},
  };
  for (const Option& o : options)
    if (!OneOf(b.Text(o.p), o.valid))
      QL_Fail(where + o.name + " " + quoted(b.Text(o.p)) + " is none of the values the pot has equations for");
  if (column) {
    const Option columnOptions[] = {
        {"PRESSUREHOLDUPS", *PRESSUREHOLDUPS, "Calculated\"Fixed\"Fixed with flooding calcs\""},
        {"FIXEDPHOLDUPFLOWMETH", *FIXEDPHOLDUPFLOWMETH, "Energy-balance\"High-gain-controller\""},
    };
    for (const Option& o : columnOptions)
      if (!OneOf(b.Text(o.p), o.valid))
        QL_Fail(where + o.name + " " + quoted(b.Text(o.p)) + " is none of the values the column pot has equations for");
  }
  const char* phases = b.Text(*VALIDPHASES);
  const bool simple = b.Is(PROPOPTION, "Simple");
  if (column && OneOf(phases, "Liquid-Only\"Solid-Liquid\"Vapor-Liquid-Solid\""))
    QL_Fail(where + "VALIDPHASES " + quoted(phases) + " has no balance in a column pot (CONFIGURATION " +
            quoted(configuration) + ")");
  if (simple &&
      OneOf(phases, "Vapor-Liquid-Liquid\"Vapor-Liquid-FreeWater\"Vapor-Liquid-FreeWaterCondenser\"Vapor-Liquid-LiquidCondenser\""))
    QL_Fail(where + "PROPOPTION \"Simple\" has no property model for VALIDPHASES " + quoted(phases));
  if (b.Is(PHASEEQUILIBRIUM, "No") && (column || !OneOf(phases, "Vapor-Liquid\"Vapor-Liquid-Solid\"Solid-Liquid\"")))
    QL_Fail(where + "PHASEEQUILIBRIUM \"No\" has no phase split for VALIDPHASES " + quoted(phases) +
            " with CONFIGURATION " + quoted(configuration));
  if (column && simple && b.Is(*PRESSUREHOLDUPS, "Calculated"))
    QL_Fail(where + "PROPOPTION \"Simple\" has no energy balance for the liquid from above with PRESSUREHOLDUPS "
                    "\"Calculated\" in a column pot");
  if (column && simple && b.Is(EFFTYPE, "Murphree") && SizeOfSet(&b.SetOf(FON.m_ConnectionNames)) > 0)
    QL_Fail(where + "EFFTYPE \"Murphree\" with FON connections needs a rigorous flash; PROPOPTION is \"Simple\"");
  if (!column && SizeOfSet(&b.SetOf(FAB.m_ConnectionNames)) > 0)
    QL_Fail(where + "FAB connections give a stand-alone pot (CONFIGURATION \"Pot\") liquid nothing defines");
  PrecipitatedSolidRefusals(b);
}

void QL_POTZW::Equations(EquationBuilder& b) {
  Refusals(b);
  PropertyLinks(b);
  GeometryAndCharge(b);
  ReactionBlock(b);
  ReactionsOff(b);
  HeatLinks(b);
  ConnectionMassProperties(b);
  if (b.Is(*CONFIGURATION, "Pot"))
    StandAloneEquations(b);
  else
    ColumnFeeds(b);
  Balances(b);
  Holdups(b);
  Outlets(b);
  TransportAndDuties(b);
  FlashInitialisation(b);
  PhaseSetBalances(b);  // the liquid-only, solid-liquid and vapour-liquid-solid pot
  Closing(b);
}
