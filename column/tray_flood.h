// One tray of a stage rated against flooding: the capacity parameter of the
// vapour through the active area over the capacity parameter at flooding, by
// Fair's correlation or by Kister-Haas.
#pragma once

#include "../frame/frame.h"
#include "../types/string_parameter_types.h"
#include "../types/variable_types.h"

class QL_TRAY_FLOOD : public QL_Generated<QL_TRAY_FLOOD, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_TRAY_FLOOD)
  static const char* IdentityText() { return "Model TRAY_FLOOD\tV12"; }

  QL_Global<QL_REALPARAMETER> PI;
  QL_Global<QL_REALPARAMETER> UCF1;
  QL_TRAYFLOODINGCALCMETHOD FLOOD_CALC_METH{true};
  QL_LENGTH HT{true};
  QL_LENGTH L_WEIR{true};
  QL_REALVARIABLE FLOW_PARAM{true};
  QL_SURF_TENS SURFL{true};
  QL_LENGTH HOLE_DIA{true};
  QL_REALVARIABLE HOLE_DIA2{true};
  QL_AREA HOLE_AREA{true};
  QL_AREA ACTIVE_AREA{true};
  QL_MOLWEIGHT MWV_IN{true};
  QL_FLOW_MOL_VAP FV_IN{true};
  QL_FLOW_MASS FMV_IN{true};
  QL_MOLWEIGHT MWL{true};
  QL_FLOW_MOL_LIQ FL{true};
  QL_FLOW_MASS FML{true};
  QL_FLOW_VOL QV_IN{true};
  QL_DENS_MOL_VAP RHOV_IN{true};
  QL_DENS_MASS_VAP RHOMV_IN{true};
  QL_DENS_MOL_LIQ RHOL{true};
  QL_DENS_MASS_LIQ RHOML{true};
  QL_VELOCITY C_SB{true};
  QL_VELOCITY C_SB_FLOOD{true};
  QL_REALVARIABLE SYS_FOAM_FAC{true};
  QL_REALVARIABLE AUX1{true};
  QL_REALVARIABLE AUX2{true};
  QL_REALVARIABLE AUX3{true};
  QL_REALVARIABLE HOLE_AREA_CORR{true};
  QL_REALVARIABLE SURFL_CORR{true};
  QL_REALVARIABLE C1{true};
  QL_REALVARIABLE C2{true};
  QL_REALVARIABLE C3{true};
  QL_REALVARIABLE C4{true};
  QL_REALVARIABLE M_TO_IN{true};
  QL_REALVARIABLE IN_TO_M{true};
  QL_REALVARIABLE N_TO_MN{true};
  QL_REALVARIABLE KG_PER_CUM_TO_LB_PER_CUFT{true};
  QL_REALVARIABLE FT_TO_M{true};
  QL_REALVARIABLE FLOOD_FAC{true};
  QL_LENGTH H_CT{true};
  QL_LENGTH H_CT_H2O{true};
  QL_FRACTION A_F{true};
  QL_REALVARIABLE Q_L{true};
  QL_REALVARIABLE N{true};
  QL_REALVARIABLE M3_PER_S_TO_GPM{true};

  void PropertyList(QL_Registrar& r);
  void GlobalAssignments(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);

 private:
  void FairEquations(EquationBuilder& b);
  void KisterHaasEquations(EquationBuilder& b);
};
