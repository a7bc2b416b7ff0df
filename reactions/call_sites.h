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
  kSitePowerLawForward,
  kSitePowerLawReverse,
  kSiteLhhwAdsorptionPower,
  kSiteLhhwForward,
  kSiteLhhwReverse,
  kSiteEquilSolMode,
  kSiteEquilConcPower,
  kSiteEquilFugacityVap,
  kSiteEquilFugacityLiq,
  kSiteEquilActivityCoeff,
  kSiteEquilActivityPower,
};

// The generalised-LHHW rate's power calls carry the codes their model states.
enum QL_GlhhwRateCallSite : int {
  kSiteGlhhwForward = 0xD9F8640,
  kSiteGlhhwReverse = 0xD9F9360,
};

// The custom rate's procedure calls carry the codes their model states.
enum QL_CustomRateCallSite : int {
  kSiteCustomVapourPressure = 0xD9DBAE0,
  kSiteCustomFugacityL = 0xD9DBED0,
  kSiteCustomFugacityL1 = 0xD9DC020,
  kSiteCustomFugacityL2 = 0xD9DC870,
  kSiteCustomFugacitySL = 0xD9DD3D0,
  kSiteCustomFugacityV = 0xD9DD520,
  kSiteCustomActivityL = 0xD9DC3A0,
  kSiteCustomActivityL1 = 0xD9DCCD0,
  kSiteCustomActivityL2 = 0xD9DD210,
  kSiteCustomActivitySL = 0xD9DD980,
  kSiteCustomPhL = 0xD9DCAA0,
  kSiteCustomPhL1 = 0xD9DC950,
  kSiteCustomPhL2 = 0xD9DDC90,
  kSiteCustomPower = 0xD9DDBB0,
};
