// The call-site codes of every procedure statement of the reaction models, in
// one list so that no two statements share one.
#pragma once

enum QL_ReactionCallSite : int {
  kSiteDhReacVap = 241001001,
  kSiteDhProdVap,
  kSiteDhReacLiq,
  kSiteDhProdLiq,
  kSiteConcMoleGamma,
  kSiteConcMolalGamma,
  kSiteConcFugacityVap,
  kSiteConcFugacityLiq,
  kSiteConcActivityVap,
  kSiteConcActivityLiq,
  kSiteClsAdsorptionPower,
  kSiteKeqGibbs,
  kSiteKeqElectrolyte,
};
