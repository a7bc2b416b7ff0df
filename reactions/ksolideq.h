// Precipitation (solid solubility) equilibrium constants of the components
// that precipitate from a liquid, each from a four-coefficient correlation in
// ln K over temperature. A pot holds it as an optional submodel: the
// coefficient arrays and the set of precipitating components are the pot's,
// and the pot ties T to its own temperature and copies KPEQ.
#pragma once

#include "../frame/frame.h"
#include "../types/variable_types.h"

class QL_KSOLIDEQ final : public QL_Generated<QL_KSOLIDEQ, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_KSOLIDEQ)
  static const char* IdentityText() { return "Model KSOLIDEQ\tV12"; }

  QL_Global<QL_REALPARAMETER> EPS;
  QL_External<QL_ARRAY_S<QL_REALPARAMETER, QL_REALPARAMETER>> KPA;
  QL_External<QL_ARRAY_S<QL_REALPARAMETER, QL_REALPARAMETER>> KPB;
  QL_External<QL_ARRAY_S<QL_REALPARAMETER, QL_REALPARAMETER>> KPC;
  QL_External<QL_ARRAY_S<QL_REALPARAMETER, QL_REALPARAMETER>> KPD;
  QL_External<QL_STRINGSET> PRECIPITATINGCOMPS;
  QL_ARRAY_S<QL_NOTYPE, QL_NOTYPE> KPEQ;
  QL_ARRAY_S<QL_REALVARIABLE, QL_REALVARIABLE> LNKPEQ;
  QL_TEMPERATURE T{true};

  void PropertyList(QL_Registrar& r);
  void Dims();
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);
};
