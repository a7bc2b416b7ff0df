#include "compstruct.h"

#include "family.h"

QL_GENERATED_DEFINE(QL_COMPSTRUCT)

void QL_COMPSTRUCT::PropertyList(QL_Registrar& r) {
  r(PRIMARYPHASE, "PRIMARYPHASE", "Primary phase")(MW, "MW", "Molecular weight");
  r(CP_MASS, "CP_MASS", "Mass heat capacity")(RHOM, "RHOM", "Mass density")(H, "H", "Henry's constant");
  r(HUNITS, "HUNITS")(KPA, "KPA")(KPB, "KPB")(KPC, "KPC")(KPD, "KPD")(GAMMA, "GAMMA");
}

void QL_COMPSTRUCT::Assignments(QL_Assigner& s) {
  QL_Statements st(s);
  st.Set(MW, 18);
  st.Set(CP_MASS, 4.1813);
  st.Set(CP_MASS.LOWER(), 1e-30);
  st.Set(CP_MASS.UPPER(), 1e10);
  st.Set(RHOM, 1000);
  st.Set(H.LOWER(), 0);
  for (QL_REALPARAMETER* k : {&KPA, &KPB, &KPC, &KPD}) st.Set(*k, 0);
}
