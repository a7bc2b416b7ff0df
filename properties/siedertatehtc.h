// Film heat-transfer coefficient by the Sieder-Tate form of the Nusselt
// correlation, Nu = f Re^a Pr^b (mu/muw)^c, for the service side (a medium
// flowing in a jacket or coils: flow Reynolds number) or the process side (an
// agitated vessel: agitator Reynolds number). On the process side of a vessel
// that holds no liquid the correlation gives way to fixed values.
#pragma once

#include "../frame/frame.h"
#include "../types/string_parameter_types.h"
#include "../types/variable_types.h"

class QL_SIEDERTATEHTC final : public QL_Generated<QL_SIEDERTATEHTC, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_SIEDERTATEHTC)
  static const char* IdentityText();

  QL_External<QL_HOLDUP_MOL> ML;
  QL_SIDECALCULATEDPARAM_SIEDERTATEHTC SIDECALCULATED{true};
  QL_HEAT_TRANS_COEFF HTC{true};
  QL_HEAT_TRANS_COEFF HTC1{true};
  QL_CONDUCTIVITY KF{true};
  QL_LENGTH DN{true};
  QL_LENGTH DH{true};
  QL_REALVARIABLE FCOEFF{true};
  QL_POS_LARGE RENUMBER{true};
  QL_POS_LARGE PRNUMBER{true};
  QL_VISCOSITY MU{true};
  QL_VISCOSITY MUW{true};
  QL_REALVARIABLE ARE{true};
  QL_REALVARIABLE BPR{true};
  QL_REALVARIABLE CMU{true};
  QL_DENS_MASS RHOM{true};
  QL_VELOCITY VEL{true};
  QL_CP_MASS CP{true};
  QL_VEL_ANGULAR NSPEED{true};
  QL_LENGTH DAG{true};

  void PropertyList(QL_Registrar& r);
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);
};
