// The copy equations of a stream that leaves a unit with what came in, or
// that carries a unit's own stream state to or from a port: to.q = from.q for
// each quantity, or the blend of two sources weighted by a fraction w,
// (first * (1.0 - w)) + (second * w). Each unit gives the quantities, their
// order, names and groups; the flow rows are mostly the unit's own.
#pragma once

#include <initializer_list>
#include <string>

#include "../frame/frame.h"
#include "../types/ports.h"

using QL_StreamFractions = QL_ARRAY_S<QL_MOLEFRACTION>;

// The quantities a stream carries.
enum class QL_StreamQuantity { F, Z, T, P, H, V, AV };

// One end of a copy row: a port, or a unit's own stream state. A quantity the
// end does not carry is null.
struct QL_StreamEnd {
  QL_VarParam* F = nullptr;
  QL_VarParam* T = nullptr;
  QL_VarParam* P = nullptr;
  QL_VarParam* H = nullptr;
  QL_VarParam* V = nullptr;
  QL_VarParam* AV = nullptr;
  QL_StreamFractions* Z = nullptr;  // over the components of `components`
  QL_Set* components = nullptr;
};

// Every quantity of a port.
QL_StreamEnd QL_PortEnd(QL_MATERIALPORT& port);
// A unit's own stream state: its flow, temperature, pressure, enthalpy (null
// where it keeps none) and mole fractions over its component list.
QL_StreamEnd QL_OwnEnd(QL_VarParam& f, QL_VarParam& t, QL_VarParam& p, QL_VarParam* h, QL_StreamFractions& z,
                       QL_COMPONENTLISTNAME& components);

struct QL_CopyRow {
  QL_StreamQuantity what;
  const char* name;  // kept by pointer: a literal or a fixed name
  int offset;
};

// A second source blended into the first by the weight.
struct QL_StreamBlend {
  const QL_StreamEnd& second;
  QL_VarParam& weight;
};

// to.q = from.q for each row, in the rows' order, or the blend of from and
// the blend's second end; a Z row once for each component of to's list that
// from's list (and the second end's) holds too, in to's order.
void QL_CopyRows(EquationBuilder& b, const QL_StreamEnd& to, const QL_StreamEnd& from,
                 std::initializer_list<QL_CopyRow> rows, const QL_StreamBlend* blend = nullptr);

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

