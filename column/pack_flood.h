// One packed stage rated against flooding: the vapour mass flux through the
// packing over the flux at the flood point, from the Eckert flooding line or
// from the Kister-Gill flood pressure drop with a QX or Leva pressure-flow
// relation.
#pragma once

#include "../frame/frame.h"
#include "../types/string_parameter_types.h"
#include "../types/variable_types.h"

// The pressure drop/flow relation of the Kister-Gill method.
QL_STRING_PARAMETER_TYPE(QL_PRESSFLOWPARAM_PACK_FLOOD, Text<"QX">, Literal<R"(Leva"QX")">)

class QL_PACK_FLOOD : public QL_Generated<QL_PACK_FLOOD, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_PACK_FLOOD)
  static const char* IdentityText() { return "Model PACK_FLOOD\tV12"; }

  QL_Global<QL_REALPARAMETER> EPS;
  QL_Global<QL_REALPARAMETER> T_MAX;
  QL_Global<QL_REALPARAMETER> T_MIN;
  QL_Global<QL_REALPARAMETER> UCF1;
  QL_Global<QL_REALPARAMETER> UCF7;
  QL_Global<QL_STRINGPARAMETER> WATERID;
  QL_PACKFLOODINGCALCMETHOD FLOOD_CALC_METH{true};
  QL_PRESSFLOWPARAM_PACK_FLOOD PRESSFLOW{true};
  QL_TEMPERATURE T{true};
  QL_PRESSURE P{true};
  QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION> Z_H2O;
  QL_PACKINGFACTOR PACK_FAC{true};
  QL_REALVARIABLE FLOW_PARAM{true};
  QL_AREA ACTIVE_AREA{true};
  QL_LENGTH HT{true};
  QL_MOLWEIGHT MWV_IN{true};
  QL_FLOW_MOL_VAP FV_IN{true};
  QL_FLOW_MOL_VAP FV_IN_FLOOD{true};
  QL_FLOW_MASS FMV_IN{true};
  QL_MOLWEIGHT MWL{true};
  QL_FLOW_MOL_LIQ FL{true};
  QL_FLOW_MASS FML{true};
  QL_VISC_LIQ VISCL{true};
  QL_DENS_MOL_VAP RHOV_IN{true};
  QL_DENS_MASS_VAP RHOMV_IN{true};
  QL_DENS_MOL_LIQ RHOL{true};
  QL_DENS_MASS_LIQ RHOML{true};
  QL_DENS_MASS_LIQ RHOM_H2O{true};
  QL_REALVARIABLE SYS_FOAM_FAC{true};
  QL_REALVARIABLE C1{true};
  QL_REALVARIABLE C2{true};
  QL_REALVARIABLE C3{true};
  QL_REALVARIABLE C4{true};
  QL_REALVARIABLE C5{true};
  QL_REALVARIABLE C6{true};
  QL_REALVARIABLE X{true};
  QL_REALVARIABLE Y{true};
  QL_REALVARIABLE Y_FLOOD{true};
  QL_FLUX_MASS G_FLOOD{true};
  QL_REALVARIABLE G_FLOOD2{true};
  QL_FLUX_MASS G{true};
  QL_VELOCITY VEL{true};
  QL_VELOCITY VEL_FLOOD{true};
  QL_VELOCITY CS{true};
  QL_VELOCITY CS_FLOOD{true};
  QL_REALVARIABLE XUB{true};
  QL_REALVARIABLE XLB{true};
  QL_YESNO CALC_RHOM_H2O{true};
  QL_REALVARIABLE PHI{true};
  QL_REALVARIABLE FLOOD_FAC{true};
  QL_REALVARIABLE IN_TO_M{true};
  QL_REALVARIABLE FT_TO_M{true};
  QL_REALVARIABLE P_DROP_FLOOD_IN_H2O_PER_FT{true};
  QL_PRESS_DIFF P_DROP_FLOOD{true};
  QL_PRESS_DROP_COEFF2 C0{true};
  QL_REALVARIABLE C2LEVA{true};
  QL_VELOCITY UGFLOOD{true};

  void PropertyList(QL_Registrar& r);
  void Dims() { Z_H2O.SetDim(*ComponentList); }
  void GlobalAssignments(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);

 private:
  void EckertEquations(EquationBuilder& b);
  void KisterGillEquations(EquationBuilder& b);
};
