// The rows that tie the flash submodel of each fed stream of a holdup (a pot,
// a stage) to the holdup's per-feed arrays: the stream's split into a liquid
// and a vapour part, the enthalpy handed to the flash, and the flash's
// temperature, pressure, composition, phase enthalpies and phase fractions.
// A holdup has one side of such feeds per multiport (fed above it, fed onto
// it) and hands its own names, group and procedure statements in as data.
#pragma once

#include <functional>

#include "../frame/frame.h"
#include "../types/ports.h"
#include "../types/variable_types.h"
#include "props_flash2.h"
#include "props_flash2w.h"
#include "props_flash3.h"

// The flash family the holdup's valid phases select: one liquid, two liquids,
// or a liquid with free water; None flashes nothing.
enum class QL_FeedFlashFamily { OneLiquid, TwoLiquids, FreeWater, None };

// One side of the feeds: its multiport, its feed set, its per-feed arrays and
// flash submodels, the pressure its flashes run at and the number of each
// family's first flash row.
struct QL_FeedFlashSide {
  QL_MULTIPORT<QL_MATERIALPORT>& port;
  QL_Set& feeds;
  bool above;  // fed above the holdup rather than onto it
  QL_ARRAY_S<QL_FLOW_MOL_LIQ>& fl;
  QL_ARRAY_S<QL_FLOW_MOL_VAP>& fv;
  QL_ARRAY_S<QL_TEMPERATURE>& t;
  QL_ARRAY_S<QL_ENTH_MOL>& h;
  QL_ARRAY_SS<QL_MOLEFRACTION>& y;
  QL_ARRAY_SS<QL_MOLEFRACTION>& x;
  QL_ARRAY_S<QL_ENTH_MOL_LIQ>& hl;
  QL_ARRAY_S<QL_ENTH_MOL_VAP>& hv;
  QL_ARRAY_S<QL_LIQFRACTION>& lf;
  QL_ARRAY_S<QL_VAPFRACTION>& vf;
  QL_ARRAY_S<QL_FRACTION>& beta;
  QL_ARRAY_IS<QL_PROPS_FLASH2>& flash2;
  QL_ARRAY_IS<QL_PROPS_FLASH3>& flash3;
  QL_ARRAY_IS<QL_PROPS_FLASH2W>& flash2w;
  std::function<Ex(const char*)> pressure;
  int first2, first3, first2w;
};

// What the holdup hands the rows: its component list, the group offset and
// equation names of its feed block, and its statement of the division routine
// that gives a two-liquid feed above it its first-liquid share (the family
// chooses the statement; the arguments are the rows').
struct QL_FeedFlashOwner {
  QL_STRINGSET& components;
  int group;
  const char* (*name)(int);
  std::function<void(QL_FeedFlashFamily, const std::function<void(QL_ProcArgs&)>&)> split;
};

// A feed's liquid and vapour parts, name(first) and name(first + 1) over the
// feeds of parts, then its enthalpy handed to the flash, name(first + 2) over
// the feeds of enthalpy.
void QL_FeedSplitRows(EquationBuilder& b, const QL_FeedFlashOwner& owner, const QL_FeedFlashSide& side,
                      const RQValue& parts, const RQValue& enthalpy, int first);

// The flash rows of every feed of the side, of the family given.
void QL_FeedFlashes(EquationBuilder& b, const QL_FeedFlashOwner& owner, const QL_FeedFlashSide& side,
                    QL_FeedFlashFamily family);
