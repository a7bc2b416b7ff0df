#include "switchzw.h"

#include "stream_copy.h"

QL_GENERATED_DEFINE(QL_SWITCHZW)

void QL_SWITCHZW::PropertyList(QL_Registrar& r) {
  r(INITMODE, "INITMODE");
  r(NDISTRECV, "NDISTRECV");
  r.In(IN_F, "IN_F", "Feed (Required)", QL_HostPortFeed);
  r.IndexSet(QL_OUT_P_SET1, "OUT_P", 1);
  r.OutUnexported(OUT_P, "OUT_P", "Product (Required)");
  r.IndexSet(QL_SWITCHCONST_SET1, "SWITCHCONST", 1);
  r(SWITCHCONST, "SWITCHCONST", "Multiplier for flow");
}

void QL_SWITCHZW::Dims() {
  OUT_P.SetDim(QL_OUT_P_SET1);
  SWITCHCONST.SetDim(QL_SWITCHCONST_SET1);
}

void QL_SWITCHZW::IndexSets(QL_Assigner& s) {
  s.IndexSet(1, QL_OUT_P_SET1, QL_IntSetValue(1, (*NDISTRECV).v()));
  s.IndexSet(2, QL_SWITCHCONST_SET1, QL_IntSetValue(1, (*NDISTRECV).v()));
}

// The multipliers start at 0 over the range 1..NDISTRECV, read afresh.
void QL_SWITCHZW::Assignments(QL_Assigner& s) {
  for (int i = 1; i <= (*NDISTRECV).v(); ++i) s.Set(3, SWITCHCONST.Find(i), 0.0);
}

void QL_SWITCHZW::Equations(EquationBuilder& b) {
  QL_StrSetValue normal("Normal\"");
  if (!IsInSet(b.Text(*INITMODE), &normal)) return;
  const int g = 788;
  const QL_CopySource feed{IN_F};
  for (int i = 1; i <= b.Int(*NDISTRECV); ++i) {
    QL_MATERIALPORT& out = OUT_P.Find(i);
    b.Eq("QL_Eqn1", g, out.F, IN_F.F * SWITCHCONST.Find(i));
    QL_CopyStream(b, g, 2, out, feed, QL_CopyOrder::AvailabilityThenVolume, &*ComponentList);
  }
}
