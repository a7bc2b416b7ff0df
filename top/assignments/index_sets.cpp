// The generated index sets of the batch column block: which optional units,
// internal streams, connections, switches, control signals and outlet flashes
// exist, and how many receivers and change-log slots there are. The same
// table runs before the block's defaults and again after them, so the sets
// end each call computed from the settled parameters.
#include "../dornavel.h"

namespace {

// The tests a set's condition is built from. A condition holds when every
// test it names holds; they are evaluated in this order, so the second
// condenser's type is read only once COND2 has held.
enum Test : unsigned {
  kAlways = 0,
  kDrum = 1u << 0,             // REFLUXDRUM "Yes"
  kDumpReceiver = 1u << 1,     // HAVEREFLUXDUMPRECV "Yes"
  kVaporLiquid = 1u << 2,      // VALIDPHASES "Vapor-Liquid"
  kTwoLiquids = 1u << 3,       // VALIDPHASES with a second liquid
  kNotPot = 1u << 4,           // CONFIGURATION not "Pot"
  kNormal = 1u << 5,           // INITMODE in {"Normal"}
  kTotalReflux = 1u << 6,      // INITMODE one of the total-reflux modes
  kPartial = 1u << 7,          // the condenser is "Partial"
  kCond2 = 1u << 8,            // COND2: a second condenser
  kPartial2 = 1u << 9,         // the second condenser is "Partial"
  kNotCalculated = 1u << 10,   // PRESSUREHOLDUPS not "Calculated"
  kCalculated = 1u << 11,      // PRESSUREHOLDUPS "Calculated"
  kTwoStages = 1u << 12,       // NSTAGEACT = 2
  kAboveTwoStages = 1u << 13,  // NSTAGEACT > 2
  kPhases = 1u << 14,          // VALIDPHASES in the row's phase set
  kBottomsConnected = 1u << 15,
  kFlashOutlets = 1u << 16,    // FLASHOUTLETSTREAMS
  kLastTest = kFlashOutlets,
};

// The upper end of a set's range when its condition holds.
enum Bound { kOne, k25, kReceivers, kChangedVars, kCond2Count };

struct IndexSetRow {
  int k;
  QL_INTEGERSET QL_DORNAVEL::*set;
  Bound bound;
  unsigned tests;
  const char* phases;  // set literal for kPhases
};

bool Is(QL_STRINGPARAMETER& p, const char* text) { return RQValue::CompareCI(text, p.v()) == 0; }

bool In(QL_STRINGPARAMETER& p, const char* literal) {
  const QL_StrSetValue set(literal);
  return IsInSet(p.v(), &set) != 0;
}

bool Holds(QL_DORNAVEL& b, Test test, const char* phases) {
  switch (test) {
    case kAlways: return true;
    case kDrum: return Is(b.REFLUXDRUM, "Yes");
    case kDumpReceiver: return Is(b.HAVEREFLUXDUMPRECV, "Yes");
    case kVaporLiquid: return Is(b.VALIDPHASES, "Vapor-Liquid");
    case kTwoLiquids:
      return In(b.VALIDPHASES,
                "Vapor-Liquid-FreeWater\"Vapor-Liquid-FreeWaterCondenser\"Vapor-Liquid-Liquid\""
                "Vapor-Liquid-LiquidCondenser\"");
    case kNotPot: return !Is(b.CONFIGURATION, "Pot");
    case kNormal: return In(b.INITMODE, "Normal\"");
    case kTotalReflux: return In(b.INITMODE, "TotalReflux\"TotalRefluxStart\"");
    case kPartial: return Is(b.CONDENSER.CONDENSERTYPE, "Partial");
    case kCond2: return b.COND2.v();
    case kPartial2: {
      QL_CONDENSERZW* second = b.CONDENSER2.TryFind(1);
      return second && Is(second->CONDENSERTYPE, "Partial");
    }
    case kNotCalculated: return !Is(b.PRESSUREHOLDUPS, "Calculated");
    case kCalculated: return Is(b.PRESSUREHOLDUPS, "Calculated");
    case kTwoStages: return b.NSTAGEACT.v() == 2;
    case kAboveTwoStages: return b.NSTAGEACT.v() > 2;
    case kPhases: return In(b.VALIDPHASES, phases);
    case kBottomsConnected: return b.OUT_B.IsConnected.v();
    case kFlashOutlets: return b.FLASHOUTLETSTREAMS.v();
  }
  return false;
}

bool Condition(QL_DORNAVEL& b, const IndexSetRow& row) {
  for (unsigned t = 1; t <= kLastTest; t <<= 1)
    if ((row.tests & t) && !Holds(b, static_cast<Test>(t), row.phases)) return false;
  return true;
}

int UpperEnd(QL_DORNAVEL& b, Bound bound) {
  switch (bound) {
    case kOne: return 1;
    case k25: return 25;
    case kReceivers: return b.NDISTRECV.v();
    case kChangedVars: return b.MAXNOPSTEPCHANGEDVARS.v();
    case kCond2Count: return b.COND2.v() ? 1 : 0;
  }
  return 0;
}

const IndexSetRow kIndexSets[] = {
    {157, &QL_DORNAVEL::QL_OPSTEPCHANGEDVARNAMES_SET1, kChangedVars, kAlways, nullptr},
    {158, &QL_DORNAVEL::QL_OPSTEPCHANGEDVARVALS_SET1, kChangedVars, kAlways, nullptr},
    {159, &QL_DORNAVEL::QL_OPSTEPCHANGEDVARUNITS_SET1, kChangedVars, kAlways, nullptr},
    {160, &QL_DORNAVEL::QL_CUSTOMRXNMODELNAME_SET1, k25, kAlways, nullptr},
    {161, &QL_DORNAVEL::QL_CUSTOMRXNSTATUS_SET1, k25, kAlways, nullptr},
    {162, &QL_DORNAVEL::QL_DRUM_SET1, kOne, kDrum, nullptr},
    {163, &QL_DORNAVEL::QL_DISTRECV_SET1, kReceivers, kAlways, nullptr},
    {164, &QL_DORNAVEL::QL_DRUMSWITCH_SET1, kOne, kDrum|kVaporLiquid|kNotPot, nullptr},
    {165, &QL_DORNAVEL::QL_DRUM1SWITCH_SET1, kOne, kDrum|kTwoLiquids|kNotPot, nullptr},
    {166, &QL_DORNAVEL::QL_DRUM2SWITCH_SET1, kOne, kDrum|kTwoLiquids|kNotPot, nullptr},
    {167, &QL_DORNAVEL::QL_TDISTDUMMY_SET1, kReceivers, kAlways, nullptr},
    {168, &QL_DORNAVEL::QL_CONDENSER2_SET1, kCond2Count, kAlways, nullptr},
    {169, &QL_DORNAVEL::QL_CONDIN_SET1, kOne, kAboveTwoStages|kNormal, nullptr},
    {170, &QL_DORNAVEL::QL_CONDLOUT_SET1, kOne, kVaporLiquid|kNormal, nullptr},
    {171, &QL_DORNAVEL::QL_CONDL1OUT_SET1, kOne, kTwoLiquids|kNormal, nullptr},
    {172, &QL_DORNAVEL::QL_CONDL2OUT_SET1, kOne, kTwoLiquids|kNormal, nullptr},
    {173, &QL_DORNAVEL::QL_DRUMLIQOUT_SET1, kOne, kDrum|kVaporLiquid|kNormal, nullptr},
    {174, &QL_DORNAVEL::QL_DRUMLIQ1OUT_SET1, kOne, kDrum|kTwoLiquids|kNormal, nullptr},
    {175, &QL_DORNAVEL::QL_DRUMLIQ2OUT_SET1, kOne, kDrum|kTwoLiquids|kNormal, nullptr},
    {176, &QL_DORNAVEL::QL_CONDLTOSPLITTER_SET1, kOne, kDrum|kVaporLiquid|kNormal, nullptr},
    {177, &QL_DORNAVEL::QL_CONDL1TOSPLITTER_SET1, kOne, kDrum|kTwoLiquids|kNormal, nullptr},
    {178, &QL_DORNAVEL::QL_CONDL2TOSPLITTER_SET1, kOne, kDrum|kTwoLiquids|kNormal, nullptr},
    {179, &QL_DORNAVEL::QL_CONDLTODRUM_SET1, kOne, kDrum|kVaporLiquid|kNormal, nullptr},
    {180, &QL_DORNAVEL::QL_CONDL1TODRUM_SET1, kOne, kDrum|kTwoLiquids|kNormal, nullptr},
    {181, &QL_DORNAVEL::QL_CONDL2TODRUM_SET1, kOne, kDrum|kTwoLiquids|kNormal, nullptr},
    {182, &QL_DORNAVEL::QL_REFLUX_SET1, kOne, kVaporLiquid|kNormal, nullptr},
    {183, &QL_DORNAVEL::QL_REFLUX1_SET1, kOne, kTwoLiquids|kNormal, nullptr},
    {184, &QL_DORNAVEL::QL_REFLUX2_SET1, kOne, kTwoLiquids|kNormal, nullptr},
    {185, &QL_DORNAVEL::QL_VAPDIST_SET1, kOne, kPartial|kNormal, nullptr},
    {186, &QL_DORNAVEL::QL_LIQDIST_SET1, kOne, kVaporLiquid|kNormal, nullptr},
    {187, &QL_DORNAVEL::QL_LIQ1DIST_SET1, kOne, kTwoLiquids|kNormal, nullptr},
    {188, &QL_DORNAVEL::QL_LIQ2DIST_SET1, kOne, kTwoLiquids|kNormal, nullptr},
    {189, &QL_DORNAVEL::QL_DRUMLDUMP_SET1, kOne, kDumpReceiver|kVaporLiquid|kNormal, nullptr},
    {190, &QL_DORNAVEL::QL_DRUML1DUMP_SET1, kOne, kDumpReceiver|kTwoLiquids|kNormal, nullptr},
    {191, &QL_DORNAVEL::QL_DRUML2DUMP_SET1, kOne, kDumpReceiver|kTwoLiquids|kNormal, nullptr},
    {192, &QL_DORNAVEL::QL_C1VAPOUT_SET1, kOne, kCond2|kNormal, nullptr},
    {193, &QL_DORNAVEL::QL_C2VAPDIST_SET1, kOne, kCond2|kPartial2|kNormal, nullptr},
    {194, &QL_DORNAVEL::QL_C2LIQDIST_SET1, kOne, kCond2|kVaporLiquid|kNormal, nullptr},
    {195, &QL_DORNAVEL::QL_C2LIQ1DIST_SET1, kOne, kCond2|kTwoLiquids|kNormal, nullptr},
    {196, &QL_DORNAVEL::QL_C2LIQ2DIST_SET1, kOne, kCond2|kTwoLiquids|kNormal, nullptr},
    {197, &QL_DORNAVEL::QL_VAPDISTSWITCH_SET1, kOne, kPartial|kNotPot, nullptr},
    {198, &QL_DORNAVEL::QL_LIQDISTSWITCH_SET1, kOne, kVaporLiquid|kNotPot, nullptr},
    {199, &QL_DORNAVEL::QL_LIQ1DISTSWITCH_SET1, kOne, kTwoLiquids|kNotPot, nullptr},
    {200, &QL_DORNAVEL::QL_LIQ2DISTSWITCH_SET1, kOne, kTwoLiquids|kNotPot, nullptr},
    {201, &QL_DORNAVEL::QL_DRUMDUMPLSWITCH_SET1, kOne, kDumpReceiver|kVaporLiquid|kNotPot, nullptr},
    {202, &QL_DORNAVEL::QL_DRUMDUMPL1SWITCH_SET1, kOne, kDumpReceiver|kTwoLiquids|kNotPot, nullptr},
    {203, &QL_DORNAVEL::QL_DRUMDUMPL2SWITCH_SET1, kOne, kDumpReceiver|kTwoLiquids|kNotPot, nullptr},
    {204, &QL_DORNAVEL::QL_C2VAPDISTSWITCH_SET1, kOne, kCond2|kPartial2|kNotPot, nullptr},
    {205, &QL_DORNAVEL::QL_C2LIQDISTSWITCH_SET1, kOne, kCond2|kVaporLiquid|kNotPot, nullptr},
    {206, &QL_DORNAVEL::QL_C2LIQ1DISTSWITCH_SET1, kOne, kCond2|kTwoLiquids|kNotPot, nullptr},
    {207, &QL_DORNAVEL::QL_C2LIQ2DISTSWITCH_SET1, kOne, kCond2|kTwoLiquids|kNotPot, nullptr},
    {208, &QL_DORNAVEL::QL_VAPDISTTOREC_SET1, kReceivers, kPartial|kNormal|kNotPot, nullptr},
    {209, &QL_DORNAVEL::QL_LIQDISTTOREC_SET1, kReceivers, kVaporLiquid|kNormal|kNotPot, nullptr},
    {210, &QL_DORNAVEL::QL_LIQ1DISTTOREC_SET1, kReceivers, kTwoLiquids|kNormal|kNotPot, nullptr},
    {211, &QL_DORNAVEL::QL_LIQ2DISTTOREC_SET1, kReceivers, kTwoLiquids|kNormal|kNotPot, nullptr},
    {212, &QL_DORNAVEL::QL_DRUMDUMPLTORECV_SET1, kReceivers, kDumpReceiver|kVaporLiquid|kNormal|kNotPot, nullptr},
    {213, &QL_DORNAVEL::QL_DRUMDUMPL1TORECV_SET1, kReceivers, kDumpReceiver|kTwoLiquids|kNormal|kNotPot, nullptr},
    {214, &QL_DORNAVEL::QL_DRUMDUMPL2TORECV_SET1, kReceivers, kDumpReceiver|kTwoLiquids|kNormal|kNotPot, nullptr},
    {215, &QL_DORNAVEL::QL_C2VAPDISTTOREC_SET1, kReceivers, kCond2|kPartial2|kNormal|kNotPot, nullptr},
    {216, &QL_DORNAVEL::QL_C2LIQDISTTOREC_SET1, kReceivers, kCond2|kVaporLiquid|kNormal|kNotPot, nullptr},
    {217, &QL_DORNAVEL::QL_C2LIQ1DISTTOREC_SET1, kReceivers, kCond2|kTwoLiquids|kNormal|kNotPot, nullptr},
    {218, &QL_DORNAVEL::QL_C2LIQ2DISTTOREC_SET1, kReceivers, kCond2|kTwoLiquids|kNormal|kNotPot, nullptr},
    {219, &QL_DORNAVEL::QL_POTVAPOUTTOCOND_SET1, kOne, kTwoStages|kNormal, nullptr},
    {220, &QL_DORNAVEL::QL_POTVAPOUT_SET1, kOne, kAboveTwoStages|kNormal, nullptr},
    {221, &QL_DORNAVEL::QL_POTLIQIN_SET1, kOne, kAboveTwoStages|kNormal, nullptr},
    {222, &QL_DORNAVEL::QL_DRUMLCPV_SET1, kOne, kCalculated|kDrum|kVaporLiquid|kNormal, nullptr},
    {223, &QL_DORNAVEL::QL_DRUMLCOP_SET1, kOne, kCalculated|kDrum|kVaporLiquid|kNormal, nullptr},
    {224, &QL_DORNAVEL::QL_DRUMLC1PV_SET1, kOne, kCalculated|kDrum|kTwoLiquids|kNormal, nullptr},
    {225, &QL_DORNAVEL::QL_DRUMLC1OP_SET1, kOne, kCalculated|kDrum|kTwoLiquids|kNormal, nullptr},
    {226, &QL_DORNAVEL::QL_DRUMLC2PV_SET1, kOne, kCalculated|kDrum|kTwoLiquids|kNormal, nullptr},
    {227, &QL_DORNAVEL::QL_DRUMLC2OP_SET1, kOne, kCalculated|kDrum|kTwoLiquids|kNormal, nullptr},
    {228, &QL_DORNAVEL::QL_TOTALREFLUXINIT_SET1, kOne, kTotalReflux|kNotCalculated, nullptr},
    {229, &QL_DORNAVEL::QL_TOTALREFLUXINITCHP_SET1, kOne, kTotalReflux|kCalculated, nullptr},
    {230, &QL_DORNAVEL::QL_DISTRECVSTREAM_SET1, kReceivers, kAlways, nullptr},
    {231, &QL_DORNAVEL::QL_PFLASH2_OUT_D_SET2, kOne, kPhases|kNormal|kFlashOutlets, "Vapor-Liquid\""},
    {232, &QL_DORNAVEL::QL_PFLASH3_OUT_D_SET2, kOne, kPhases|kNormal|kFlashOutlets, "Vapor-Liquid-Liquid\"Vapor-Liquid-LiquidCondenser\""},
    {233, &QL_DORNAVEL::QL_PFLASH2W_OUT_D_SET2, kOne, kPhases|kNormal|kFlashOutlets, "Vapor-Liquid-FreeWater\"Vapor-Liquid-FreeWaterCondenser\""},
    {234, &QL_DORNAVEL::QL_PFLASH2_OUT_SD_SET2, kOne, kPhases|kNormal|kFlashOutlets, "Vapor-Liquid\"Vapor-Liquid-FreeWaterCondenser\"Vapor-Liquid-LiquidCondenser\""},
    {235, &QL_DORNAVEL::QL_PFLASH3_OUT_SD_SET2, kOne, kPhases|kNormal|kFlashOutlets, "Vapor-Liquid-Liquid\""},
    {236, &QL_DORNAVEL::QL_PFLASH2W_OUT_SD_SET2, kOne, kPhases|kNormal|kFlashOutlets, "Vapor-Liquid-FreeWater\""},
    {237, &QL_DORNAVEL::QL_PFLASH2_OUT_B_SET1, kOne, kPhases|kNormal|kBottomsConnected|kFlashOutlets, "Vapor-Liquid\"Vapor-Liquid-FreeWaterCondenser\"Vapor-Liquid-LiquidCondenser\""},
    {238, &QL_DORNAVEL::QL_PFLASH3_OUT_B_SET1, kOne, kPhases|kNormal|kBottomsConnected|kFlashOutlets, "Vapor-Liquid-Liquid\""},
    {239, &QL_DORNAVEL::QL_PFLASH2W_OUT_B_SET1, kOne, kPhases|kNormal|kBottomsConnected|kFlashOutlets, "Vapor-Liquid-FreeWater\""},
};
static_assert(std::size(kIndexSets) == 83);

}  // namespace

void QL_DORNAVEL::IndexSets(QL_Assigner& s) {
  for (const auto& row : kIndexSets) {
    const int last = Condition(*this, row) ? UpperEnd(*this, row.bound) : 0;
    s.IndexSet(row.k, this->*row.set, QL_IntSetValue(1, last));
  }
}
