#include "materialstreamvek.h"

#include <initializer_list>

#include "../frame/statements.h"
#include "../procedures/property_config_procs.h"

QL_GENERATED_DEFINE(QL_MATERIALSTREAMVEK)

using V = QL_MATERIALSTREAMVEK;

void V::PropertyList(QL_Registrar& r) {
  r(T_MAX, "T_MAX", "Temperature upper limit (C)");
  r(T_MIN, "T_MIN", "Temperature lower limit (C)");
  r(NCOMP, "NCOMP");
  r(FR, "FR", "Specified total mole flow");
  r(F, "F", "Total mole flow");
  r(FMR, "FMR", "Specified total mass flow");
  r(FM, "FM", "Total mass flow");
  r(T, "T", "Temperature");
  r(P, "P", "Pressure");
  r(MWC, "MWC", "Component molar weight");
  r(MW, "MW", "Molar weight");
  r(RHO, "RHO", "Molar density");
  r(RHOM, "RHOM", "Mass density");
  r(ZN, "ZN", "Mole fraction");
  r(ZMN, "ZMN", "Mass fraction");
  r.In(IN_F, "IN_F", "Input, (Optional)");
  r.Out(OUT_P, "OUT_P", "Output, (Optional)");
}

void V::Dims() {
  for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&MWC, &ZN, &ZMN}) a->SetDim(*ComponentList);
}

// 10000 K and 20 K, as the material port gives them.
void V::GlobalAssignments(QL_Assigner& s) {
  s.Set(1, *T_MAX, 9726.85);
  s.Set(2, *T_MIN, -253.15);
}

void V::Assignments(QL_Assigner& s) {
  using A = QL_Attr;
  const bool each = true;
  const RQValue& comps = (*ComponentList).v();
  s.Set(3, NCOMP, SizeOfSet(&comps));
  s.Set(4, F.RECORD(), true);
  s.Set(5, FM.RECORD(), true);
  s.Set(6, T.RECORD(), true);
  s.Set(7, T.UPPER(), (*T_MAX).v());
  s.Set(8, T.LOWER(), (*T_MIN).v());
  QL_Run<V>(s, *this, comps,
            {
                {9, &V::P, A::Record, true},
                {10, &V::ZN, A::Record, true, each},
                {11, &V::ZMN, A::Record, true, each},
            });
}

// Every equation lies in one group. Nothing is built unless a port is connected.
void V::Equations(EquationBuilder& b) {
  using Q = QL_StreamQuantity;
  const int g = 787;
  if (!b.Flag(IN_F.IsConnected) && !b.Flag(OUT_P.IsConnected)) return;
  const RQValue& cs = b.SetOf(*ComponentList);
  if (b.Int(NCOMP) != 0)
    b.Procedure<QLProc_PMOLWEIGHTS>(
        "QL_Eqn1", g, 244461472, 1, 0,
        [&](QL_ProcArgs& a) { a.Array(*ComponentList, [&](const char* i) -> QL_VarParam& { return MWC.Find(i); }); },
        &ComponentList);
  // The inlet's fractions weighted by the stream's molar weights, the part
  // they leave unassigned at 75.
  const RQValue shared = b.Common(*ComponentList, *IN_F.ComponentList);
  Ex weighted = b.Sigma(shared, [&](const char* i) { return Ex(MWC.Find(i)) * Ex(IN_F.Z.Find(i)); });
  Ex fractions = b.Sigma(*IN_F.ComponentList, [&](const char* i) { return Ex(IN_F.Z.Find(i)); });
  b.Eq("QL_Eqn2", g, MW, QL_WithPseudoWeight(weighted, fractions, QL_UnassignedForm::RealZeroLast));
  b.Eq("QL_Eqn3", g, FM, Ex(F) * Ex(MW));
  b.Eq("QL_Eqn4", g, 1.0, Ex(RHO) * Ex(IN_F.V));
  b.Eq("QL_Eqn5", g, RHOM, Ex(RHO) * Ex(MW));
  // The specified flow fixed or connected sets the stream's flow, scaled by
  // the inlet's AV; the other specified flow reports its total.
  auto given = [&](QL_REALVARIABLE& v) { return b.Spec(v) == QL_SpecFixed || b.IsConnected(v); };
  if (given(FR)) {
    b.Eq("QL_Eqn6", g, Ex(FR) * Ex(IN_F.AV), F);
    b.Eq("QL_Eqn7", g, FMR, FM);
  } else if (given(FMR)) {
    b.Eq("QL_Eqn8", g, Ex(FMR) * Ex(IN_F.AV), FM);
    b.Eq("QL_Eqn9", g, FR, F);
  } else {
    b.Eq("QL_Eqn10", g, FMR, FM);
    b.Eq("QL_Eqn11", g, FR, F);
  }
  const QL_StreamEnd own = QL_OwnEnd(F, T, P, nullptr, ZN, ComponentList);
  const QL_StreamEnd in = QL_PortEnd(IN_F);
  const QL_StreamEnd out = QL_PortEnd(OUT_P);
  QL_CopyRows(b, out, own, {{Q::F, "QL_Eqn12", g}, {Q::Z, "QL_Eqn13", g}, {Q::P, "QL_Eqn14", g}, {Q::T, "QL_Eqn15", g}});
  // Mass fractions in product form; the 1e-05 keeps ZMN's factor from
  // vanishing when every fraction is 0.
  for (const char* i : QL_StrKeys(cs)) {
    Ex mass = b.Sigma(cs, [&](const char* j) { return Ex(MWC.Find(j)) * Ex(ZN.Find(j)); });
    Ex moles = b.Sigma(cs, [&](const char* k) { return Ex(ZN.Find(k)); });
    b.Eq("QL_Eqn16", g, Ex(ZMN.Find(i)) * (1e-05 + mass), (moles * Ex(ZN.Find(i))) * Ex(MWC.Find(i)));
  }
  QL_CopyRows(b, out, in,
              {{Q::F, "QL_Eqn17", g},
               {Q::T, "QL_Eqn18", g},
               {Q::P, "QL_Eqn19", g},
               {Q::Z, "QL_Eqn20", g},
               {Q::H, "QL_Eqn21", g},
               {Q::V, "QL_Eqn22", g},
               {Q::AV, "QL_Eqn23", g}});
}
