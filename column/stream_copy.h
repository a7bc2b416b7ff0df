// The copy equations of a stream that leaves a unit with what came in: the
// outlet's temperature, pressure, composition, molar enthalpy, molar volume
// and availability equal the inlet's, or the blend of two inlets weighted by
// a fraction w, (first * (1.0 - w)) + (second * w). The flow rows are the
// unit's own.
#pragma once

#include "../frame/frame.h"
#include "../types/ports.h"

// Where a copied stream takes its values from.
struct QL_CopySource {
  QL_MATERIALPORT& in;
  QL_MATERIALPORT* second = nullptr;  // the blended inlet, with its weight
  QL_VarParam* weight = nullptr;
};

// The order of the last two rows: the splitter's V then AV, the switches' AV then V.
enum class QL_CopyOrder { VolumeThenAvailability, AvailabilityThenVolume };

// The equations QL_Eqn<first>, QL_Eqn<first + 1>, ... : dest's T, P, one Z row
// per component (all under one name), H and the last two in order. The Z rows
// run over components when given, else over the components common to dest, the
// inlet and the blended inlet, in that order.
void QL_CopyStream(EquationBuilder& b, int offset, int first, QL_MATERIALPORT& dest, const QL_CopySource& source,
                   QL_CopyOrder order, QL_Set* components = nullptr);

