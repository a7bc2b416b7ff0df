// The internal material stream between the units at the top of the column
// (condensers, reflux drum, splitter, switches, distillate receivers). It
// carries its inlet to its outlet unchanged and reports the stream's totals,
// composition, molar weight and densities; fixing FR or FMR fixes its flow.
#pragma once

#include "../frame/frame.h"
#include "../types/ports.h"
#include "../types/variable_types.h"
#include "stream_rows.h"

class QL_MATERIALSTREAMVEK final : public QL_Generated<QL_MATERIALSTREAMVEK, QL_GENERICSTREAM> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_MATERIALSTREAMVEK)
  static const char* IdentityText() { return "Stream MATERIALSTREAMVEK\tV12"; }

  // Built in this order: the references, the ports, then the rest; the
  // property list registers the ports last.
  QL_Global<QL_REALPARAMETER> T_MAX;
  QL_Global<QL_REALPARAMETER> T_MIN;
  QL_MATERIALPORT IN_F{true, nullptr};
  QL_MATERIALPORT OUT_P{true, nullptr};
  QL_INTEGERPARAMETER NCOMP{true};
  QL_FLOW_MOL FR{true};
  QL_FLOW_MOL F{true};
  QL_FLOW_MASS FMR{true};
  QL_FLOW_MASS FM{true};
  QL_TEMPERATURE T{true};
  QL_PRESSURE P{true};
  QL_ARRAY_S<QL_MOLWEIGHT> MWC;
  QL_MOLWEIGHT MW{true};
  QL_DENS_MOL RHO{true};
  QL_DENS_MASS RHOM{true};
  QL_ARRAY_S<QL_MOLEFRACTION> ZN;
  QL_ARRAY_S<QL_MASSFRACTION> ZMN;

  void PropertyList(QL_Registrar& r);
  void Dims();
  void GlobalAssignments(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);
};
