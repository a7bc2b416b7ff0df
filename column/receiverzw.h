// The product receiver: a well-mixed tank that accumulates what flows in
// through any number of inlet connections. It keeps the molar and mass
// holdups and fractions of its contents, the inlet flows and molar weights,
// the availability of its contents and, when the column has product streams,
// its internal energy, molar enthalpy and pressure. It also carries the
// initial and last-batch values that the run-control scripts move between
// batches. One type serves distillate and side-draw receivers (RECEIVERTYPE).
#pragma once

#include "../frame/frame.h"
#include "../types/parameter_types.h"
#include "../types/ports.h"
#include "../types/string_parameter_types.h"
#include "../types/variable_types.h"

class QL_RECEIVERZW : public QL_Generated<QL_RECEIVERZW, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_RECEIVERZW)
  static const char* IdentityText() { return "Model RECEIVERZW\tV12"; }

  QL_External<QL_STRINGPARAMETER> CONFIGURATION;
  QL_External<QL_STRINGPARAMETER> HASPRODUCTSTREAMS;
  QL_External<QL_STRINGPARAMETER> INITMODE;
  QL_External<QL_INTEGERPARAMETER> NCOMP;
  QL_External<QL_STRINGPARAMETER> PRODUCTMODE;
  QL_PROPMODETYPE PROPOPTION{true};
  QL_RECEIVERTYPEPARAM RECEIVERTYPE{true};
  QL_LOGICALPARAMETER UPDATEINIVALUESFROMRESULTS{true};
  QL_LOGICALPARAMETER ADDTONEXTBATCHINICHARGE{true};
  QL_REALPARAMETER HOLDUPMIN{true};
  QL_COMPBASISPARAM COMPBASIS{true};
  QL_ARRAY_S<QL_HOLDUP_MOL, QL_HOLDUP_MOL> MC;
  QL_ARRAY_S<QL_HOLDUP_MASS, QL_HOLDUP_MASS> MMC;
  QL_HOLDUP_MOL M{true};
  QL_HOLDUP_MASS MM{true};
  QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION> Z;
  QL_ARRAY_S<QL_MASSFRACTION, QL_MASSFRACTION> ZM;
  QL_ARRAY_S<QL_MOLWEIGHT, QL_MOLWEIGHT> MWC;
  QL_MOLWEIGHT MW{true};
  QL_FLOW_MOL FIN{true};
  QL_FLOW_MOL FOUT{true};
  QL_FLOW_MASS FMIN{true};
  QL_FRACTION AV{true};
  QL_FRACTION AVIN{true};
  QL_HOLDUP_HEAT E{true};
  QL_ENTH_MOL H{true};
  QL_PRESSURE P{true};
  QL_ARRAY_S<QL_HOLDUP_MOL, QL_HOLDUP_MOL> MCINITIAL;
  QL_ARRAY_S<QL_HOLDUP_MASS, QL_HOLDUP_MASS> MMCINITIAL;
  QL_HOLDUP_MOL MINITIAL{true};
  QL_HOLDUP_MASS MMINITIAL{true};
  QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION> ZINITIAL;
  QL_ARRAY_S<QL_MASSFRACTION, QL_MASSFRACTION> ZMINITIAL;
  QL_HOLDUP_HEAT EINITIAL{true};
  QL_ARRAY_S<QL_HOLDUP_MOL, QL_HOLDUP_MOL> MCOLD;
  QL_ARRAY_S<QL_HOLDUP_MASS, QL_HOLDUP_MASS> MMCOLD;
  QL_QL_MIMATERIALPORT IN_F;
  QL_ARRAY_S<QL_MOLWEIGHT, QL_MOLWEIGHT> MWS;
  QL_ARRAY_S<QL_HOLDUP_MOL, QL_HOLDUP_MOL> MCINITIALD;
  QL_ARRAY_S<QL_HOLDUP_MASS, QL_HOLDUP_MASS> MMCINITIALD;
  QL_HOLDUP_MOL MINITIALD{true};
  QL_HOLDUP_MASS MMINITIALD{true};
  QL_ARRAY_S<QL_MOLEFRACTION, QL_MOLEFRACTION> ZINITIALD;
  QL_ARRAY_S<QL_MASSFRACTION, QL_MASSFRACTION> ZMINITIALD;
  QL_ARRAY_S<QL_HOLDUP_MOL, QL_HOLDUP_MOL> MCOLDD;
  QL_ARRAY_S<QL_HOLDUP_MASS, QL_HOLDUP_MASS> MMCOLDD;

  void PropertyList(QL_Registrar& r);
  void Dims();
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);

 private:
  // The receiver takes part in the run: the column is not a bare pot, or it
  // is a side-draw receiver. Decides its equations and its initial SPECs.
  bool Active(const char* configuration, const char* receiverType) const;
};
