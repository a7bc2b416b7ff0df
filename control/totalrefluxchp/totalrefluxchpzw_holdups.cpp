// The torn holdups MLTR and MVTR against the units that hold them (groups
// 937 and 938): the drum's liquid (MLTR(1)) with its volume, mass and level,
// and each column stage's liquid and vapour with their masses, volumes and
// phase fractions, for one liquid or two (the second liquid's share BETA2).
#include "totalrefluxchpzw.h"

void QL_TOTALREFLUXCHPZW::Holdups(EquationBuilder& b, const Phases& ph) {
  if (HasDrum(b)) {
    QL_REFLUXDRUMZW& d = Drum();
    QL_HOLDUP_MOL& overhead = MLTR.Find(1);
    if (ph.vaporLiquid) {
      b.Eq("QL_Eqn46", 937, overhead, Ex(d.VL) * d.RHOL);
      b.Eq("QL_Eqn47", 937, Ex(overhead) * d.MWL, d.MML);
      b.Eq("QL_Eqn48", 937, QL_CylinderVolume(PI, d.DIAMETER, d.LEVEL), d.VL);
    } else {
      b.Eq("QL_Eqn49", 937, d.ML1, Ex(overhead) * d.LF1);
      b.Eq("QL_Eqn50", 937, d.ML2, Ex(overhead) * d.LF2);
      b.Eq("QL_Eqn51", 937, Ex(d.VL1) * d.RHOL1, d.ML1);
      b.Eq("QL_Eqn52", 937, Ex(d.VL2) * d.RHOL2, d.ML2);
      b.Eq("QL_Eqn53", 937, d.MML1, Ex(d.ML1) * d.MWL1);
      b.Eq("QL_Eqn54", 937, d.MML2, Ex(d.ML2) * d.MWL2);
      b.Eq("QL_Eqn55", 937, QL_CylinderVolume(PI, d.DIAMETER, d.LEVEL), d.VL1);
      b.Eq("QL_Eqn56", 937, QL_CylinderVolume(PI, d.DIAMETER, d.LEVEL_L2), d.VL2);
    }
  }
  for (int i : QL_IntKeys(ColumnStages(b))) {
    QL_STAGEZW& st = Stage(i);
    QL_HOLDUP_MOL &liquid = MLTR.Find(i), &vapour = MVTR.Find(i);
    if (ph.oneLiquid) {
      b.Eq("QL_Eqn57", 938, Ex(liquid) * st.MWL, st.MML);
      b.Eq("QL_Eqn58", 938, liquid, Ex(st.VL) * st.RHOL);
      b.Eq("QL_Eqn59", 938, st.LF, Ex(liquid) / (Ex(liquid) + vapour));
    } else {
      b.Eq("QL_Eqn60", 938, st.ML2, Ex(BETA2.Find(i)) * liquid);
      b.Res("QL_Eqn61", 938, Ex(st.ML1) + (Ex(st.ML2) - st.ML));
      b.Eq("QL_Eqn62", 938, st.LF1, Ex(st.ML1) / st.M);
      b.Eq("QL_Eqn63", 938, st.LF2, Ex(st.ML2) / st.M);
      b.Eq("QL_Eqn64", 938, st.LF, Ex(st.LF1) + st.LF2);
      b.Eq("QL_Eqn65", 938, Ex(st.VL1) * st.RHOL1, st.ML1);
      b.Eq("QL_Eqn66", 938, Ex(st.VL2) * st.RHOL2, st.ML2);
      b.Eq("QL_Eqn67", 938, st.MML1, Ex(st.ML1) * st.MWL1);
      b.Eq("QL_Eqn68", 938, st.MML2, Ex(st.ML2) * st.MWL2);
    }
    b.Eq("QL_Eqn69", 938, st.MV, vapour);
    b.Eq("QL_Eqn70", 938, st.ML, liquid);
    b.Eq("QL_Eqn71", 938, st.M, Ex(st.ML) + st.MV);
    b.Eq("QL_Eqn72", 938, Ex(vapour) * st.MWV, st.MMV);
    b.Eq("QL_Eqn73", 938, vapour, Ex(st.VV) * st.RHOV);
    b.Res("QL_Eqn74", 938, Ex(st.VF) + (-1.0 + Ex(st.LF)));
  }
}
