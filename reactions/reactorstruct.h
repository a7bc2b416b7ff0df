// The reactor of a parameter-estimation experiment: phases, initial state,
// volume, mass transfer, catalyst, venting and the initial charge, whose
// entered fractions are normalised.
#pragma once

#include "../frame/frame.h"
#include "../types/parameter_types.h"
#include "../types/string_parameter_types.h"

class QL_REACTORSTRUCT : public QL_Generated<QL_REACTORSTRUCT, QL_GENERICSTRUCTURE> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_REACTORSTRUCT)
  static const char* IdentityText() { return "Structure REACTORSTRUCT\tV12"; }

  QL_PHASETYPE VALIDPHASES{true};
  QL_YESNO PHASEEQUILIBRIUM{true};
  QL_TEMPERATUREPARAM T{true};
  QL_PRESSUREPARAM P{true};
  QL_VOLUMEHOLDUPPARAM V{true};
  QL_VOLFLOWPARAM KLA{true};
  QL_VOLFLOWPARAM KLA_SOLID{true};
  QL_LOGICALPARAMETER ADIABATIC{true};
  QL_LOGICALPARAMETER CATPRESENT{true};
  QL_LOGICALPARAMETER IGNORECATVOL{true};
  QL_MASSHOLDUPPARAM CATWT{true};
  QL_DENSMASSPARAM CATDENSITY{true};
  QL_VOLUMEHOLDUPPARAM VCATINPUT{true};
  QL_FLOWBASISVAL CHARGEBASIS{true};
  QL_COMPONENTBASISPARAM COMPCHARGEBASIS{true};
  QL_ARRAY_S<QL_FRACTIONPARAM> ZMR;
  QL_ARRAY_S<QL_FRACTIONPARAM> ZR;
  QL_ARRAY_S<QL_CONCMASSPARAM> CM;
  QL_ARRAY_S<QL_CONCMOLEPARAM> C;
  QL_MASSHOLDUPPARAM MM{true};
  QL_MOLARHOLDUPPARAM M{true};
  QL_ARRAY_S<QL_MASSHOLDUPPARAM> MMC;
  QL_ARRAY_S<QL_FRACTIONPARAM> ZM;
  QL_ARRAY_S<QL_MOLARHOLDUPPARAM> MC;
  QL_ARRAY_S<QL_FRACTIONPARAM> Z;
  QL_PRESSUREPARAM P_VENT{true};
  QL_LOGICALPARAMETER VENT_VAPOR{true};

  void PropertyList(QL_Registrar& r);
  void Dims();
  void Assignments(QL_Assigner& s);

 private:
  // to(i) = from(i) / max(sum of from, 1e-6) for every component.
  void Normalise(QL_Assigner& s, int k, QL_ARRAY_S<QL_FRACTIONPARAM>& from, QL_ARRAY_S<QL_FRACTIONPARAM>& to);
};
