// The streams fed to the stage: each connection of FAB (fed above the stage)
// and, when the options need their vapour, of FON (fed onto it) is split into
// a liquid and a vapour part by a flash of the stage's phase family.
#include "../../procedures/ramp_procs.h"
#include "../../properties/feed_flash_rows.h"
#include "stagezw_equations.h"

namespace {
const int kGroup = 617;
}  // namespace

void QL_STAGEZW::FedStreams(EquationBuilder& b, const QL_StageConditions& c) {
  QL_Set& aboveNames = FAB.m_ConnectionNames;
  QL_Set& onNames = FON.m_ConnectionNames;
  const QL_FeedFlashOwner owner{
      *ComponentList, kGroup, QL_StageEqn,
      [&](QL_FeedFlashFamily family, const std::function<void(QL_ProcArgs&)>& args) {
        QL_StageProcedure<QLProc_PDIVIDE>(b,
                                          family == QL_FeedFlashFamily::FreeWater
                                              ? QL_StageCallId::AboveSplitFreeWater
                                              : QL_StageCallId::AboveSplitTwoLiquids,
                                          args);
      }};
  const QL_FeedFlashSide above{FAB,       ABOVES,    true,       FL_AB, FV_AB, T_ABC, H_ABC,  Y_AB,
                               X_AB,      HL_AB,     HV_AB,      LFAB,  VFAB,  BETAAB, PFLASH2AB,
                               PFLASH3AB, PFLASH2WAB, [&](const char* j) { return Ex(P_ABC.Find(j)); },
                               186,       196,       207};
  const QL_FeedFlashSide on{FON,       ONS,       false,      FL_ON, FV_ON, T_ONC, H_ONC,  Y_ON,
                            X_ON,      HL_ON,     HV_ON,      LFON,  VFON,  BETAON, PFLASH2ON,
                            PFLASH3ON, PFLASH2WON, [&](const char*) { return Ex(P); },
                            221,       231,       242};
  const QL_FeedFlashFamily family = c.v2   ? QL_FeedFlashFamily::OneLiquid
                                    : c.v3 ? QL_FeedFlashFamily::TwoLiquids
                                    : c.vw ? QL_FeedFlashFamily::FreeWater
                                           : QL_FeedFlashFamily::None;

  QL_FeedSplitRows(b, owner, above, b.Common(ABOVES, aboveNames), b.Common(aboveNames, ABOVES), 182);
  for (const char* j : b.Strings(ABOVES)) b.Eq("QL_Eqn185", kGroup, P_ABC.Find(j), P_RATAB.Find(j) * P);
  QL_FeedFlashes(b, owner, above, family);
  QL_FeedSplitRows(b, owner, on, b.SetOf(ONS), b.Common(onNames, ONS), 218);
  if (SizeOfSet(&b.SetOf(ONS)) != 0) QL_FeedFlashes(b, owner, on, family);
}
