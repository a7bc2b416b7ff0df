#include "refluxdumpswitchzw.h"

#include "stream_copy.h"

QL_GENERATED_DEFINE(QL_REFLUXDUMPSWITCHZW)

void QL_REFLUXDUMPSWITCHZW::PropertyList(QL_Registrar& r) {
  r(INITMODE, "INITMODE");
  r.In(IN_F, "IN_F", "Feed (Required)");
  r.Out(OUT_P_DRUM, "OUT_P_DRUM", "Product to Drum (Required)");
  r.Out(OUT_P_SPLIT, "OUT_P_SPLIT", "Product to Splitter(Required)");
  r(CONDSWITCH, "CONDSWITCH", "Multiplier for flow from condenser into drum");
}

void QL_REFLUXDUMPSWITCHZW::Assignments(QL_Assigner& s) { s.Set(1, CONDSWITCH, 1.0); }

void QL_REFLUXDUMPSWITCHZW::Equations(EquationBuilder& b) {
  QL_StrSetValue normal("Normal\"");
  if (!IsInSet(b.Text(*INITMODE), &normal)) return;
  const int g = 777;
  const QL_CopySource feed{IN_F};
  b.Eq("QL_Eqn1", g, OUT_P_DRUM.F, IN_F.F * CONDSWITCH);
  QL_CopyStream(b, g, 2, OUT_P_DRUM, feed, QL_CopyOrder::AvailabilityThenVolume, &*ComponentList);
  b.Eq("QL_Eqn8", g, OUT_P_SPLIT.F, IN_F.F * (1.0 - Ex(CONDSWITCH)));
  QL_CopyStream(b, g, 9, OUT_P_SPLIT, feed, QL_CopyOrder::AvailabilityThenVolume, &*ComponentList);
}
