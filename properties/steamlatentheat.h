// Latent heat of vaporisation of water in MJ/kg, from a fourth-degree
// polynomial in the saturation temperature (C) or pressure (bar), as BASIS says.
#pragma once

#include "../frame/frame.h"
#include "../types/string_parameter_types.h"
#include "../types/variable_types.h"

class QL_STEAMLATENTHEAT final : public QL_Generated<QL_STEAMLATENTHEAT, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_STEAMLATENTHEAT)
  static const char* IdentityText();

  QL_BASISTYPE_STEAMLATENTHEAT BASIS{true};
  QL_TEMPERATURE T{true};
  QL_PRESSURE P{true};
  QL_ENTH_MASS LAMBDA{true};

  void PropertyList(QL_Registrar& r);
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);
};
