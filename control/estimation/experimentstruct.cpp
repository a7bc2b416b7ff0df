#include "experimentstruct.h"

QL_GENERATED_DEFINE(QL_EXPERIMENTSTRUCT)

void QL_EXPERIMENTSTRUCT::PropertyList(QL_Registrar& r) { QL_EXPERIMENTSTRUCT_MEMBERS(QL_MEMBER_REGISTER) }

void QL_EXPERIMENTSTRUCT::Dims() {
  MEASUREMENTS.SetDim(MEASUREMENTSET);
  MEASUREMENTNAME.SetDim(MEASUREMENTDESCRIPTIONSET);
  DOSESZW.SetDim(QL_DOSESZW_SET1);
  DOSES.SetDim(DOSESET);
  FEEDS.SetDim(FEEDSET);
  PRODUCTS.SetDim(PRODUCTSET);
  TIMES.SetDim(QL_TIMES_SET1);
  EXCLUDEFROMEXPERIMENT.SetDim(QL_EXCLUDEFROMEXPERIMENT_SET1);
}

void QL_EXPERIMENTSTRUCT::IndexSets(QL_Assigner& s) {
  s.IndexSet(1, QL_DOSESZW_SET1, QL_IntSetValue(1, NDOSES.v()));
  s.IndexSet(2, QL_TIMES_SET1, QL_IntSetValue(1, NPTS.v()));
  s.IndexSet(3, QL_EXCLUDEFROMEXPERIMENT_SET1, QL_IntSetValue(1, NPTS.v()));
}

namespace {

// The continuous feeds and products a reactor's phases allow: one row per
// branch, the first whose phases hold VALIDPHASES (null: any other value).
// The phase of each default feed is set once FEEDSET holds the feed.
struct QL_PhaseBranch {
  const char* phases;
  int kDefaultFeeds;
  const char* defaultFeeds;
  int kProducts;
  const char* products;
  struct FeedPhase {
    int k;
    const char* feed;  // the FEEDS key, matched without case
    const char* phase;
  } feedPhases[2];
};

// clang-format off
const QL_PhaseBranch kPhaseBranches[] = {
    {"Vapor-Only\"",                14, "Vapor feed\"",             15, "Vapor product\"",
     {{16, "VAPOR FEED", "Vapor"}, {0, nullptr, nullptr}}},
    {"Liquid-Only\"Solid-Liquid\"", 17, "Liquid feed\"",            19, "Liquid product\"",
     {{18, "LIQUID FEED", "Liquid"}, {0, nullptr, nullptr}}},
    {nullptr,                       20, "Liquid feed\"Vapor feed\"", 23, "Liquid product\"Vapor product\"",
     {{21, "VAPOR FEED", "Vapor"}, {22, "LIQUID FEED", "Liquid"}}},
};
// clang-format on

const QL_PhaseBranch& BranchOf(const char* validPhases) {
  for (const auto& b : kPhaseBranches)
    if (!b.phases || QL_In(validPhases, b.phases)) return b;
  return kPhaseBranches[2];
}

}  // namespace

void QL_EXPERIMENTSTRUCT::Assignments(QL_Assigner& s) {
  s.Set(4, NDOSES, 0);
  s.Set(5, DOSESET, QL_SetValue());
  s.Set(6, PRODUCTSET, QL_StrSetValue("Liquid product\"Vapor product\""));
  s.Set(7, NPTS, 0);
  s.Set(8, NPTSSET, QL_IntSetValue(1, NPTS.v()));
  for (int i : QL_Ints(QL_IntSetValue(1, NPTS.v()))) s.Set(9, TIMES.Find(i).SPEC(), QL_SpecFixed);
  for (int i : QL_Ints(QL_IntSetValue(1, NPTS.v()))) s.Set(10, EXCLUDEFROMEXPERIMENT.Find(i), false);
  s.Set(11, INERT, "");
  s.Set(12, INERTMISSING, false);
  s.Set(13, NRXNCFG, 0);

  const QL_PhaseBranch& branch = BranchOf(REACTOR.VALIDPHASES.v());
  s.Set(branch.kDefaultFeeds, DEFAULTFEEDSET, QL_StrSetValue(branch.defaultFeeds));
  s.Set(branch.kProducts, PRODUCTSET, QL_StrSetValue(branch.products));
  QL_SetValue feeds = DEFAULTFEEDSET.v();
  feeds += USERFEEDSET.v();
  s.Set(24, FEEDSET, feeds);
  // FEEDS has the default feeds' elements now that FEEDSET holds them.
  for (const auto& f : branch.feedPhases)
    if (f.k) s.Set(f.k, FEEDS.Find(f.feed).PHASE, f.phase);

  QL_SetValue streams = MATERIALADDSET.v();
  streams += SIDEDRAWSET.v();
  s.Set(25, STREAMSET, streams);
  s.Set(26, COMPONENTIDTYPE.VALID(), (*ComponentList).v());
  s.Set(27, STREAMIDTYPE.VALID(), STREAMSET.v());
  for (const char* m : QL_Strings(MEASUREMENTSET.v())) s.Set(28, MEASUREMENTS.Find(m).STREAMID.VALID(), STREAMSET.v());
  s.Set(29, DUMMYDOSE.MATERIAL.VALID(), MATERIALADDSET.v());
  for (int i : QL_Ints(QL_IntSetValue(1, NDOSES.v()))) s.Set(30, DOSESZW.Find(i).MATERIAL.VALID(), MATERIALADDSET.v());
}
