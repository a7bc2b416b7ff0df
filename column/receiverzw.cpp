#include "receiverzw.h"

#include "../frame/statements.h"
#include "../procedures/property_config_procs.h"
#include "../procedures/ramp_procs.h"

QL_GENERATED_DEFINE(QL_RECEIVERZW)

void QL_RECEIVERZW::PropertyList(QL_Registrar& r) {
  r(CONFIGURATION, "CONFIGURATION");
  r(HASPRODUCTSTREAMS, "HASPRODUCTSTREAMS");
  r(INITMODE, "INITMODE");
  r(NCOMP, "NCOMP");
  r(PRODUCTMODE, "PRODUCTMODE");
  r(PROPOPTION, "PROPOPTION", "Property calculation method");
  r(RECEIVERTYPE, "RECEIVERTYPE", "Receiver type");
  r(UPDATEINIVALUESFROMRESULTS, "UPDATEINIVALUESFROMRESULTS", "Update initial values from results");
  r(ADDTONEXTBATCHINICHARGE, "ADDTONEXTBATCHINICHARGE", "Add to next batch initial charge");
  r(HOLDUPMIN, "HOLDUPMIN", "Minimum holdup for availability calculation");
  r(COMPBASIS, "COMPBASIS", "Composition basis - used to define initial specs");
  r(MC, "MC", "Component molar holdup");
  r(MMC, "MMC", "Component mass holdup");
  r(M, "M", "Total molar holdup");
  r(MM, "MM", "Total mass holdup");
  r(Z, "Z", "Molefraction");
  r(ZM, "ZM", "Massfraction");
  r(MWC, "MWC", "Component molar weights");
  r(MW, "MW", "Inlet molar weight");
  r(FIN, "FIN", "Inlet molar flow");
  r(FOUT, "FOUT", "Outlet molar flow");
  r(FMIN, "FMIN", "Inlet mass flow");
  r(AV, "AV", "Availability");
  r(AVIN, "AVIN", "Inlet availability");
  r(E, "E", "Internal energy");
  r(H, "H", "Molar enthalpy");
  r(P, "P", "Receiver pressure");
  r(MCINITIAL, "MCINITIAL", "Initial component molar holdups");
  r(MMCINITIAL, "MMCINITIAL", "Initial component mass holdups");
  r(MINITIAL, "MINITIAL", "Initial total molar holdup");
  r(MMINITIAL, "MMINITIAL", "Initial total mass holdup");
  r(ZINITIAL, "ZINITIAL", "Initial overall mole fraction");
  r(ZMINITIAL, "ZMINITIAL", "Initial overall mass fraction");
  r(EINITIAL, "EINITIAL", "Initial internal energy");
  r(MCOLD, "MCOLD", "Component molar holdups at the end of the last batch");
  r(MMCOLD, "MMCOLD", "Component mass holdups at the end of the last batch");
  r.In(IN_F, "IN_F");
  r(MWS, "MWS");
  r(MCINITIALD, "MCINITIALD", "Initial component molar holdups");
  r(MMCINITIALD, "MMCINITIALD", "Initial component mass holdups");
  r(MINITIALD, "MINITIALD", "Initial total molar holdup");
  r(MMINITIALD, "MMINITIALD", "Initial total mass holdup");
  r(ZINITIALD, "ZINITIALD", "Initial overall mole fraction");
  r(ZMINITIALD, "ZMINITIALD", "Initial overall mass fraction");
  r(MCOLDD, "MCOLDD", "Component molar holdups at the end of the last batch");
  r(MMCOLDD, "MMCOLDD", "Component mass holdups at the end of the last batch");
}

void QL_RECEIVERZW::Dims() {
  QL_STRINGSET& comps = *ComponentList;
  for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&MC, &MMC, &Z, &ZM, &MWC, &MCINITIAL, &MMCINITIAL, &ZINITIAL, &ZMINITIAL, &MCOLD, &MMCOLD})
    a->SetDim(comps);
  MWS.SetDim(IN_F.m_ConnectionNames);
  for (QL_BASE_S* a : std::initializer_list<QL_BASE_S*>{&MCINITIALD, &MMCINITIALD, &ZINITIALD, &ZMINITIALD, &MCOLDD, &MMCOLDD}) a->SetDim(comps);
}

bool QL_RECEIVERZW::Active(const char* configuration, const char* receiverType) const {
  return RQValue::CompareCI(configuration, "Pot") != 0 || RQValue::CompareCI(receiverType, "Side draw") == 0;
}

void QL_RECEIVERZW::Assignments(QL_Assigner& s) {
  using A = QL_Attr;
  using R = QL_RECEIVERZW;
  const bool each = true;
  const RQValue& comps = (*ComponentList).v();
  QL_Run<R>(s, *this, comps,
            {
                {1, &R::UPDATEINIVALUESFROMRESULTS, A::Value, false},
                {2, &R::ADDTONEXTBATCHINICHARGE, A::Value, false},
                {3, &R::HOLDUPMIN, A::Value, 0.01},
                {4, &R::MC, A::Value, 0, each},
                {5, &R::MC, A::Record, true, each},
                {6, &R::MMC, A::Value, 0, each},
                {7, &R::MMC, A::Record, true, each},
                {8, &R::M, A::Value, 0},
                {9, &R::M, A::Record, true},
                {10, &R::MM, A::Value, 0},
                {11, &R::MM, A::Record, true},
                {12, &R::Z, A::Value, 0, each},
                {13, &R::Z, A::Record, true, each},
                {14, &R::ZM, A::Value, 0, each},
                {15, &R::ZM, A::Record, true, each},
                {16, &R::FIN, A::Record, true},
                {17, &R::FIN, A::Value, 0},
                {18, &R::FOUT, A::Value, 0},
                {19, &R::FOUT, A::Spec, QL_SpecFixed},
                {20, &R::FOUT, A::Record, true},
                {21, &R::FMIN, A::Record, true},
                {22, &R::FMIN, A::Value, 0},
                {23, &R::AV, A::Value, 1.0},
                {24, &R::AVIN, A::Spec, QL_SpecFixed},
                {25, &R::AVIN, A::Value, 1.0},
                {26, &R::E, A::Spec, QL_SpecInitial},
                {27, &R::E, A::Value, 0.0},
                {28, &R::MCINITIAL, A::Value, 0, each},
                {29, &R::MCINITIAL, A::Spec, QL_SpecFixed, each},
                {30, &R::MMCINITIAL, A::Value, 0, each},
                {31, &R::MMCINITIAL, A::Spec, QL_SpecFixed, each},
                {32, &R::MINITIAL, A::Value, 0},
                {33, &R::MINITIAL, A::Spec, QL_SpecFixed},
                {34, &R::MMINITIAL, A::Value, 0},
                {35, &R::MMINITIAL, A::Spec, QL_SpecFixed},
                {36, &R::ZINITIAL, A::Value, 0.0, each},
                {37, &R::ZINITIAL, A::Spec, QL_SpecFixed, each},
                {38, &R::ZMINITIAL, A::Value, 0.0, each},
                {39, &R::ZMINITIAL, A::Spec, QL_SpecFixed, each},
                {40, &R::EINITIAL, A::Spec, QL_SpecFixed},
                {41, &R::EINITIAL, A::Value, 0.0},
                {42, &R::MCOLD, A::Value, 0, each},
                {43, &R::MCOLD, A::Spec, QL_SpecFixed, each},
                {44, &R::MMCOLD, A::Value, 0, each},
                {45, &R::MMCOLD, A::Spec, QL_SpecFixed, each},
                {46, &R::MCINITIALD, A::Value, 0, each},
                {47, &R::MMCINITIALD, A::Value, 0, each},
                {48, &R::MINITIALD, A::Value, 0},
                {49, &R::MMINITIALD, A::Value, 0},
                {50, &R::ZINITIALD, A::Value, QL_StatementValue::Even(), each},
                {51, &R::ZMINITIALD, A::Value, QL_StatementValue::Even(), each},
                {52, &R::MCOLDD, A::Value, 0, each},
                {53, &R::MMCOLDD, A::Value, 0, each},
            });
  // The accumulated holdups of the basis the user gives start from their values.
  if (!Active((*CONFIGURATION).v(), RECEIVERTYPE.v())) return;
  QL_StrSetValue mass("Mass-frac\"Mass-holdup\"");
  QL_StrSetValue mole("Mole-frac\"Mole-holdup\"");
  if (IsInSet(COMPBASIS.v(), &mass))
    QL_Run<R>(s, *this, comps, {{54, &R::MMC, A::Spec, QL_SpecInitial, each}});
  else if (IsInSet(COMPBASIS.v(), &mole))
    QL_Run<R>(s, *this, comps, {{55, &R::MC, A::Spec, QL_SpecInitial, each}});
}

void QL_RECEIVERZW::Equations(EquationBuilder& b) {
  if (!Active(b.Text(*CONFIGURATION), b.Text(RECEIVERTYPE))) return;
  const int g = 759;
  QL_STRINGSET& comps = *ComponentList;
  QL_STRINGSET& inlets = IN_F.m_ConnectionNames;
  auto inlet = [&](const char* s) -> QL_MATERIALPORT& { return IN_F.CONNECTION.Find(s); };
  QL_StrSetValue normal("Normal\"");
  if (IsInSet(b.Text(*INITMODE), &normal)) {
    const bool products = b.Is(*HASPRODUCTSTREAMS, "Yes");
    for (const char* i : b.Strings(comps))
      b.Res("QL_Eqn1", g,
            Der(MC.Find(i)) +
                ((FOUT * Z.Find(i)) - b.Sigma(inlets, [&](const char* s) { return inlet(s).F * inlet(s).Z.Find(i); })));
    b.Eq("QL_Eqn2", g, M, b.Sigma(comps, [&](const char* i) { return Ex(MC.Find(i)); }));
    for (const char* i : b.Strings(comps))
      b.Eq("QL_Eqn3", g, Z.Find(i),
           MC.Find(i) / Max(1e-08, b.Sigma(comps, [&](const char* j) { return Ex(MC.Find(j)); })));
    if (b.Int(*NCOMP) != 0 && b.Is(PROPOPTION, "Rigorous"))
      b.Procedure<QLProc_PMOLWEIGHTS>(
          "QL_Eqn4", g, 238904640, 0, 0,
          [&](QL_ProcArgs& a) { a.Array(comps, [&](const char* i) -> QL_VarParam& { return MWC.Find(i); }); },
          &ComponentList);
    for (const char* i : b.Strings(comps)) b.Eq("QL_Eqn5", g, MMC.Find(i), MC.Find(i) * MWC.Find(i));
    b.Eq("QL_Eqn6", g, MM, b.Sigma(comps, [&](const char* i) { return Ex(MMC.Find(i)); }));
    for (const char* i : b.Strings(comps))
      b.Eq("QL_Eqn7", g, ZM.Find(i),
           MMC.Find(i) / Max(1e-08, b.Sigma(comps, [&](const char* j) { return Ex(MMC.Find(j)); })));
    for (const char* s : b.Strings(inlets)) {
      QL_MATERIALPORT& port = inlet(s);
      RQValue common = b.SetOf(*port.ComponentList);
      common *= b.SetOf(comps);
      b.Eq("QL_Eqn8", g, MWS.Find(s) * b.Sigma(*port.ComponentList, [&](const char* i) { return Ex(port.Z.Find(i)); }),
           b.Sigma(common, [&](const char* i) { return port.Z.Find(i) * MWC.Find(i); }));
    }
    b.Eq("QL_Eqn9", g, MW * Max(1e-15, b.Sigma(inlets, [&](const char* s) { return Ex(inlet(s).F); })),
         Max(1e-15, b.Sigma(inlets, [&](const char* s) { return inlet(s).F * MWS.Find(s); })));
    if (products) {
      b.Eq("QL_Eqn10", g, E, H * Max(M, 1e-05));
      // The lowest inlet pressure; with no inlet there is none, and P keeps its value.
      if (b.SetOf(inlets).SetSize() > 0)
        b.Eq("QL_Eqn11", g, P, b.MinList(inlets, [&](const char* s) { return Ex(inlet(s).P); }));
      b.Eq("QL_Eqn12", g, 1000.0 * Der(E),
           1000.0 * (b.Sigma(inlets, [&](const char* s) { return inlet(s).F * inlet(s).H; }) - (FOUT * H)));
    }
    b.Eq("QL_Eqn13", g, FIN, b.Sigma(inlets, [&](const char* s) { return Ex(inlet(s).F); }));
    b.Eq("QL_Eqn14", g, FMIN, FIN * MW);
    b.Procedure<QLProc_PMINRAMP>("QL_Eqn15", g, 238905648, 0, 0,
                                 [&](QL_ProcArgs& a) { a.Var(AVIN).Var(M).Var(HOLDUPMIN).Var(AV); });
  }
  // The calculated copies of the fixed initial and last-batch values.
  auto copies = [&](const char* name, QL_BASE_S& copy, QL_BASE_S& fixed) {
    for (const char* i : b.Strings(comps))
      b.Eq(name, g, dynamic_cast<QL_VarParam&>(*copy.Find(i)), dynamic_cast<QL_VarParam&>(*fixed.Find(i)));
  };
  copies("QL_Eqn16", MCINITIALD, MCINITIAL);
  copies("QL_Eqn17", MMCINITIALD, MMCINITIAL);
  b.Eq("QL_Eqn18", g, MINITIALD, MINITIAL);
  b.Eq("QL_Eqn19", g, MMINITIALD, MMINITIAL);
  copies("QL_Eqn20", ZINITIALD, ZINITIAL);
  copies("QL_Eqn21", ZMINITIALD, ZMINITIAL);
  copies("QL_Eqn22", MCOLDD, MCOLD);
  copies("QL_Eqn23", MMCOLDD, MMCOLD);
}
