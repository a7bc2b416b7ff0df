// A series of doses: amounts, times and intervals of up to ten additions, and
// the temperature, pressure and composition of the dosed material. The
// composition is given unnormalised (ZR on a mole, ZMR on a mass basis) and
// normalised into Z or ZM by the assignments.
#pragma once

#include "../frame/frame.h"
#include "../types/parameter_types.h"
#include "../types/string_parameter_types.h"

class QL_DOSESTRUCT : public QL_Generated<QL_DOSESTRUCT, QL_GENERICSTRUCTURE> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_DOSESTRUCT)
  static const char* IdentityText() { return "Structure DOSESTRUCT\tV12"; }

  QL_FLOWBASISVALWITHVOL BASIS{true};
  QL_COMPONENTBASISPARAM COMPBASIS{true};
  QL_INTEGERPARAMETER NDOSES{true};
  QL_STREAMPHASETYPE PHASE{true};
  QL_ARRAY_I<QL_MASSHOLDUPPARAM, QL_MASSHOLDUPPARAM> MASSDOSAGE;
  QL_INTEGERSET QL_MASSDOSAGE_SET1;
  QL_ARRAY_I<QL_MOLARHOLDUPPARAM, QL_MOLARHOLDUPPARAM> MOLEDOSAGE;
  QL_INTEGERSET QL_MOLEDOSAGE_SET1;
  QL_ARRAY_I<QL_VOLUMEHOLDUPPARAM, QL_VOLUMEHOLDUPPARAM> VOLUMEDOSAGE;
  QL_INTEGERSET QL_VOLUMEDOSAGE_SET1;
  QL_ARRAY_I<QL_TIMEPARAM, QL_TIMEPARAM> DOSAGETIME;
  QL_INTEGERSET QL_DOSAGETIME_SET1;
  QL_ARRAY_I<QL_TIMEPARAM, QL_TIMEPARAM> DOSAGEINTERVAL;
  QL_INTEGERSET QL_DOSAGEINTERVAL_SET1;
  QL_TEMPERATUREPARAM T{true};
  QL_PRESSUREPARAM P{true};
  QL_ARRAY_S<QL_FRACTIONPARAM, QL_FRACTIONPARAM> ZR;
  QL_ARRAY_S<QL_FRACTIONPARAM, QL_FRACTIONPARAM> ZMR;
  QL_ARRAY_S<QL_FRACTIONPARAM, QL_FRACTIONPARAM> Z;
  QL_ARRAY_S<QL_FRACTIONPARAM, QL_FRACTIONPARAM> ZM;
  QL_ARRAY_S<QL_CONCMOLEPARAM, QL_CONCMOLEPARAM> C;
  QL_ARRAY_S<QL_CONCMASSPARAM, QL_CONCMASSPARAM> CM;

  void PropertyList(QL_Registrar& r);
  void Dims();
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);

 private:
  // Statement k: to[c] := from[c] / max(sum of from, 1e-06) for every component.
  void Normalise(QL_Assigner& s, int k, QL_ARRAY_S<QL_FRACTIONPARAM, QL_FRACTIONPARAM>& to,
                 QL_ARRAY_S<QL_FRACTIONPARAM, QL_FRACTIONPARAM>& from);
};
