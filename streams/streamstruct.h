// How one feed or product stream of an experiment is specified: its flow and
// composition bases, temperature, pressure and phase, its mole and mass flow,
// and its composition in six forms. The fractions as entered (ZR, ZMR) are
// normalised into Z or ZM on a mole- or mass-fraction basis; nothing is
// converted between the mole and mass bases.
#pragma once

#include "../frame/frame.h"
#include "../frame/table_helpers.h"
#include "../types/parameter_types.h"
#include "../types/string_parameter_types.h"

// The members in declaration and registration order.
// clang-format off
#define QL_STREAMSTRUCT_MEMBERS(ROW) \
  ROW(OWN,   FLOWBASIS, QL_FLOWBASISVAL,               "Flow basis") \
  ROW(OWN,   COMPBASIS, QL_COMPONENTBASISPARAM,        "Composition basis") \
  ROW(OWN,   T,         QL_TEMPERATUREPARAM,           "Temperature") \
  ROW(OWN,   P,         QL_PRESSUREPARAM,              "Pressure") \
  ROW(ARRAY, Z,         QL_ARRAY_S<QL_FRACTIONPARAM>,  "Mole fraction") \
  ROW(ARRAY, ZM,        QL_ARRAY_S<QL_FRACTIONPARAM>,  "Mass fraction") \
  ROW(ARRAY, ZR,        QL_ARRAY_S<QL_FRACTIONPARAM>,  "Mole fraction") \
  ROW(ARRAY, ZMR,       QL_ARRAY_S<QL_FRACTIONPARAM>,  "Mass fraction") \
  ROW(ARRAY, C,         QL_ARRAY_S<QL_CONCMOLEPARAM>,  "Mole concentration") \
  ROW(ARRAY, CM,        QL_ARRAY_S<QL_CONCMASSPARAM>,  "Mass concentration") \
  ROW(OWN,   F,         QL_MOLEFLOWPARAM,              "Mole flow") \
  ROW(OWN,   FM,        QL_MASSFLOWPARAM,              "Mass flow") \
  ROW(OWN,   PHASE,     QL_STREAMPHASETYPE,            "Phase")
// clang-format on

class QL_STREAMSTRUCT : public QL_Generated<QL_STREAMSTRUCT, QL_GENERICSTRUCTURE> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_STREAMSTRUCT)
  static const char* IdentityText() { return "Structure STREAMSTRUCT\tV12"; }

  QL_STREAMSTRUCT_MEMBERS(QL_MEMBER_DECLARE)

  void PropertyList(QL_Registrar& r);
  void Dims();
  void Assignments(QL_Assigner& s);
};
