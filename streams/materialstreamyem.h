// The stream that joins a draw port of the pot or of a stage to a side-draw
// receiver. It passes its inlet through and reports the stream's flows,
// composition, molar weight and densities. With nothing connected to its
// inlet it is a source: its temperature, pressure and specified composition
// are fixed on the stream itself, and one property submodel, chosen by the
// phase and the property method, gives its enthalpy and density.
#pragma once

#include "../frame/frame.h"
#include "../properties/props_liquid.h"
#include "../properties/props_vapor.h"
#include "../properties/simple_pliq.h"
#include "../properties/simple_pvap.h"
#include "../types/parameter_types.h"
#include "../types/ports.h"
#include "../types/string_parameter_types.h"
#include "../types/variable_types.h"
#include "stream_members.h"
#include "stream_rows.h"

// The members in declaration and registration order: kind, name, class,
// description, and the set an array runs over.
// clang-format off
#define QL_MATERIALSTREAMYEM_MEMBERS(ROW) \
  ROW(GLOBAL,    UPDATEVERSION,    QL_REALPARAMETER,                 nullptr) \
  ROW(EXTERNAL,  NCOMP,            QL_INTEGERPARAMETER,              nullptr) \
  ROW(IN,        IN_F,             QL_MATERIALPORT,                  "Input, (Optional)") \
  ROW(OUT,       OUT_P,            QL_MATERIALPORT,                  "Output, (Optional)") \
  ROW(OWN,       VALIDPHASES,      QL_STREAMPHASETYPE,               "Valid phases") \
  ROW(OWN,       FLOWBASIS,        QL_FLOWBASISVAL,                  "Flow basis") \
  ROW(OWN,       COMPBASIS,        QL_COMPONENTBASISPARAM,           "Composition basis") \
  ROW(OWN,       TOTFLOWSPEC,      QL_LOGICALPARAMETER,              "Normalize component flows") \
  ROW(OWN,       PROPOPTION,       QL_PROPMODETYPE,                  "Property calculation method") \
  ROW(OWN,       F,                QL_FLOW_MOL_REV,                  "Total mole flow") \
  ROW(OWN,       FM,               QL_FLOW_MASS_REV,                 "Total mass flow") \
  ROW(OWN,       FV,               QL_FLOW_VOL_REV,                  "Total volume flow") \
  ROW(OWN,       FR,               QL_FLOW_MOL_REV,                  "Specified total molar flow") \
  ROW(OWN,       FMR,              QL_FLOW_MASS_REV,                 "Specified total mass flow") \
  ROW(ARRAY,     ZR,               QL_ARRAY_S<QL_MOLEFRACTION_WIDE>, "Specified mole fraction", (*ComponentList)) \
  ROW(ARRAY,     ZMR,              QL_ARRAY_S<QL_MASSFRACTION_WIDE>, "Specified mass fraction", (*ComponentList)) \
  ROW(ARRAY,     ZN,               QL_ARRAY_S<QL_MOLEFRACTION>,      "Mole fraction", (*ComponentList)) \
  ROW(ARRAY,     ZMN,              QL_ARRAY_S<QL_MASSFRACTION>,      "Mass fraction", (*ComponentList)) \
  ROW(ARRAY,     C,                QL_ARRAY_S<QL_CONC_MOLE>,         "Mole concentration", (*ComponentList)) \
  ROW(ARRAY,     CM,               QL_ARRAY_S<QL_CONC_MASS>,         "Mass concentration", (*ComponentList)) \
  ROW(OWN,       T,                QL_TEMPERATURE,                   "Temperature") \
  ROW(OWN,       P,                QL_PRESSURE,                      "Pressure") \
  ROW(OWN,       H,                QL_ENTH_MOL,                      "Molar enthalpy") \
  ROW(OWN,       MW,               QL_MOLWEIGHT,                     "Molar weight") \
  ROW(OWN,       RHO,              QL_DENS_MOL,                      "Molar density") \
  ROW(OWN,       RHOM,             QL_DENS_MASS,                     "Mass density") \
  ROW(OWN,       CPM,              QL_CP_MASS,                       "Mass specific heat capacity") \
  ROW(ARRAY,     COMPPRIMARYPHASE, QL_ARRAY_S<QL_PRIMARYPHASETYPE>,  "Component primary phase to use in simple properties", (*ComponentList)) \
  ROW(ARRAY,     RHOMC,            QL_ARRAY_S<QL_DENSMASSPARAM>,     "component mass density", (*ComponentList)) \
  ROW(ARRAY,     CPMC,             QL_ARRAY_S<QL_CPMASSPARAM>,       "component mass capacity", (*ComponentList)) \
  ROW(ARRAY,     MWC,              QL_ARRAY_S<QL_MOLWEIGHT>,         "Component molar weight", (*ComponentList)) \
  ROW(SUBMODELS, PVAP,             QL_ARRAY_I<QL_PROPS_VAPOR>,       nullptr) \
  ROW(SUBMODELS, PLIQ,             QL_ARRAY_I<QL_PROPS_LIQUID>,      nullptr) \
  ROW(SUBMODELS, PVAPSIMPLE,       QL_ARRAY_I<QL_SIMPLE_PVAP>,       nullptr) \
  ROW(SUBMODELS, PLIQSIMPLE,       QL_ARRAY_I<QL_SIMPLE_PLIQ>,       nullptr)
// clang-format on

class QL_MATERIALSTREAMYEM final : public QL_Generated<QL_MATERIALSTREAMYEM, QL_GENERICSTREAM> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_MATERIALSTREAMYEM)
  static const char* IdentityText() { return "Stream MATERIALSTREAMYEM\tV12"; }

  QL_MATERIALSTREAMYEM_MEMBERS(QL_MEMBER_DECLARE)

  void PropertyList(QL_Registrar& r);
  void Dims();
  void GlobalAssignments(QL_Assigner& s);
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);

  // The property submodels, in the order of the property list.
  enum Submodel { Vapour, Liquid, SimpleVapour, SimpleLiquid };
  static constexpr int kSubmodels = 4;
  // Whether the submodel exists under the options: the condition its
  // zero-or-one set is filled by and its couplings are declared under.
  static bool Holds(Submodel m, const QL_SubmodelOptions& o);

 private:
  QL_SubmodelOptions Options();
  QL_SubmodelOptions Options(EquationBuilder& b);
  void Refusals(EquationBuilder& b, const QL_SubmodelOptions& o);
  void FeedSpecification(EquationBuilder& b);
};
