// The batch column block's own defaults: version, component count, stage
// count and configuration with the stages it uses, run flags and batch
// counters, column sections and pressures, and the solver and integrator
// options.
#include "../dornavel.h"

#include "../../frame/statements.h"

namespace {

using Row = QL_Statement<QL_DORNAVEL>;

QL_StatementValue Set(const char* literal) { return QL_StatementValue::Set(literal); }
QL_StatementValue IntSet(const char* literal) {
  QL_StatementValue v(0);
  v.value = QL_IntSetValue(literal);
  return v;
}

// Every plain statement from 240 to 378; the ones that read other members
// run in code, between these rows.
const std::vector<Row>& Defaults() {
  static const std::vector<Row> rows = {
    {240, &QL_DORNAVEL::QLNOTFVERSION, QL_Attr::Value, "QLNOtf380"},
    {242, &QL_DORNAVEL::NSTAGE, QL_Attr::Value, 10},
    {243, &QL_DORNAVEL::NSTAGE, QL_Attr::Lower, 2},
    {244, &QL_DORNAVEL::NSTAGE, QL_Attr::Upper, 999},
    {245, &QL_DORNAVEL::PROPOPTION, QL_Attr::Value, "Rigorous"},
    {246, &QL_DORNAVEL::PHASEEQUILIBRIUM, QL_Attr::Value, "Yes"},
    {248, &QL_DORNAVEL::TRUECOMPS, QL_Attr::Value, false},
    {249, &QL_DORNAVEL::USEAPPARENT, QL_Attr::Value, true},
    {250, &QL_DORNAVEL::ALLOWUSERTASKS, QL_Attr::Value, false},
    {251, &QL_DORNAVEL::NSTAGEACT, QL_Attr::Value, 10},
    {252, &QL_DORNAVEL::NSTAGEACT, QL_Attr::Lower, 1},
    {253, &QL_DORNAVEL::NSTAGEACT, QL_Attr::Upper, 999},
    {257, &QL_DORNAVEL::CONFIGSWITCHOK, QL_Attr::Value, true},
    {258, &QL_DORNAVEL::CUSTOMMODELSPRESENT, QL_Attr::Value, false},
    {259, &QL_DORNAVEL::GENERATECUSTOMRATE, QL_Attr::Value, true},
    {260, &QL_DORNAVEL::UPDATERESULTSAFTERSTEP, QL_Attr::Value, true},
    {263, &QL_DORNAVEL::LIQIDMETHOD, QL_Attr::Value, "Key components"},
    {264, &QL_DORNAVEL::KEYCOMPS, QL_Attr::Value, Set("")},
    {267, &QL_DORNAVEL::USEREACTIONS, QL_Attr::Value, false},
    {268, &QL_DORNAVEL::CALCPROPS, QL_Attr::Value, false},
    {269, &QL_DORNAVEL::COND2, QL_Attr::Value, false},
    {270, &QL_DORNAVEL::BLOCKID, QL_Attr::Value, "B1"},
    {271, &QL_DORNAVEL::USECYCLEMANAGER, QL_Attr::Value, true},
    {272, &QL_DORNAVEL::TRUECOMPLST, QL_Attr::Value, "TrueList"},
    {273, &QL_DORNAVEL::ATSTARTOFRUN, QL_Attr::Lower, 0},
    {274, &QL_DORNAVEL::ATSTARTOFRUN, QL_Attr::Upper, 1},
    {275, &QL_DORNAVEL::ATSTARTOFRUN, QL_Attr::Value, 0},
    {276, &QL_DORNAVEL::ATSTARTOFRUN, QL_Attr::Spec, QL_SpecFixed},
    {277, &QL_DORNAVEL::ATENDOFBATCH, QL_Attr::Lower, 0},
    {278, &QL_DORNAVEL::ATENDOFBATCH, QL_Attr::Upper, 1},
    {279, &QL_DORNAVEL::ATENDOFBATCH, QL_Attr::Value, 0},
    {280, &QL_DORNAVEL::ATENDOFBATCH, QL_Attr::Spec, QL_SpecFixed},
    {281, &QL_DORNAVEL::ENDCONDCHECKED, QL_Attr::Lower, 0},
    {282, &QL_DORNAVEL::ENDCONDCHECKED, QL_Attr::Upper, 1},
    {283, &QL_DORNAVEL::ENDCONDCHECKED, QL_Attr::Value, 0},
    {284, &QL_DORNAVEL::ENDCONDCHECKED, QL_Attr::Spec, QL_SpecFixed},
    {285, &QL_DORNAVEL::ISSINGLESTEP, QL_Attr::Value, false},
    {286, &QL_DORNAVEL::COMPUTEMW, QL_Attr::Value, "Yes"},
    {287, &QL_DORNAVEL::IGNORESCRIPT, QL_Attr::Value, false},
    {288, &QL_DORNAVEL::FLASHINICHARGE, QL_Attr::Value, "No"},
    {289, &QL_DORNAVEL::TEARSTAGEINLETCOMP, QL_Attr::Value, "No"},
    {290, &QL_DORNAVEL::INITIALCHARGEBASIS, QL_Attr::Value, "Mass"},
    {291, &QL_DORNAVEL::USELEGACYINITMETHOD, QL_Attr::Value, "Yes"},
    {292, &QL_DORNAVEL::POTHOLDUPCHECKPCT, QL_Attr::Lower, 0.0},
    {293, &QL_DORNAVEL::POTHOLDUPCHECKPCT, QL_Attr::Upper, 100},
    {294, &QL_DORNAVEL::POTHOLDUPCHECKPCT, QL_Attr::Value, 1},
    {295, &QL_DORNAVEL::NUMBEROFBATCHES, QL_Attr::Lower, 1},
    {296, &QL_DORNAVEL::NUMBEROFBATCHES, QL_Attr::Upper, 10000},
    {297, &QL_DORNAVEL::NUMBEROFBATCHES, QL_Attr::Value, 1},
    {298, &QL_DORNAVEL::NUMBEROFBATCHES, QL_Attr::Spec, QL_SpecFixed},
    {299, &QL_DORNAVEL::RELTOL, QL_Attr::Lower, 0.0},
    {300, &QL_DORNAVEL::RELTOL, QL_Attr::Upper, 1.0},
    {301, &QL_DORNAVEL::RELTOL, QL_Attr::Value, 0.01},
    {302, &QL_DORNAVEL::ABSTOL, QL_Attr::Lower, 0.0},
    {303, &QL_DORNAVEL::ABSTOL, QL_Attr::Upper, 1e10},
    {304, &QL_DORNAVEL::ABSTOL, QL_Attr::Value, 0.01},
    {305, &QL_DORNAVEL::MAXNUMBEROFBATCHES, QL_Attr::Lower, 1},
    {306, &QL_DORNAVEL::MAXNUMBEROFBATCHES, QL_Attr::Upper, 1000},
    {307, &QL_DORNAVEL::MAXNUMBEROFBATCHES, QL_Attr::Value, 20},
    {308, &QL_DORNAVEL::MAXNUMBEROFBATCHES, QL_Attr::Spec, QL_SpecFixed},
    {309, &QL_DORNAVEL::BATCHNUMBER, QL_Attr::Lower, 1},
    {310, &QL_DORNAVEL::BATCHNUMBER, QL_Attr::Upper, 10000},
    {311, &QL_DORNAVEL::BATCHNUMBER, QL_Attr::Value, 1},
    {312, &QL_DORNAVEL::BATCHNUMBER, QL_Attr::Spec, QL_SpecFixed},
    {313, &QL_DORNAVEL::TIMEATENDOFBATCH, QL_Attr::Value, 0},
    {314, &QL_DORNAVEL::TIMEATENDOFBATCH, QL_Attr::Spec, QL_SpecFixed},
    {315, &QL_DORNAVEL::HIGHERROVERTOL, QL_Attr::Value, 0},
    {316, &QL_DORNAVEL::HIGHERROVERTOL, QL_Attr::Spec, QL_SpecFixed},
    {317, &QL_DORNAVEL::HIGHERROVERTOLLOC, QL_Attr::Value, ""},
    {318, &QL_DORNAVEL::HIGHERROVERTOLCOMP, QL_Attr::Value, ""},
    {319, &QL_DORNAVEL::HOLDUPSEC, QL_Attr::Value, IntSet("1\"")},
    {320, &QL_DORNAVEL::INTERNALSSEC, QL_Attr::Value, IntSet("1\"")},
    {321, &QL_DORNAVEL::STAGEEFFSEC, QL_Attr::Value, IntSet("1\"")},
    {322, &QL_DORNAVEL::COMPEFFSEC, QL_Attr::Value, IntSet("1\"")},
    {323, &QL_DORNAVEL::HEATLOSSSEC, QL_Attr::Value, IntSet("1\"")},
    {324, &QL_DORNAVEL::HEATCAPSEC, QL_Attr::Value, IntSet("1\"")},
    {325, &QL_DORNAVEL::REACTIONSEC, QL_Attr::Value, IntSet("1\"")},
    {326, &QL_DORNAVEL::HEATLOSS, QL_Attr::Value, false},
    {327, &QL_DORNAVEL::HEATCAP, QL_Attr::Value, false},
    {328, &QL_DORNAVEL::STAGE2SPEC, QL_Attr::Value, false},
    {329, &QL_DORNAVEL::STAGE2PRESSURE, QL_Attr::Spec, QL_SpecFixed},
    {330, &QL_DORNAVEL::STAGE2PRESSURE, QL_Attr::Lower, 1e-5},
    {331, &QL_DORNAVEL::STAGE2PRESSURE, QL_Attr::Upper, 10},
    {332, &QL_DORNAVEL::STAGE2PRESSURE, QL_Attr::Value, 1.02325},
    {333, &QL_DORNAVEL::POTPRESSURE, QL_Attr::Spec, QL_SpecFixed},
    {334, &QL_DORNAVEL::POTPRESSURE, QL_Attr::Lower, 1e-5},
    {335, &QL_DORNAVEL::POTPRESSURE, QL_Attr::Upper, 10},
    {336, &QL_DORNAVEL::POTPRESSURE, QL_Attr::Value, 1.1},
    {337, &QL_DORNAVEL::DPSTAGE, QL_Attr::Spec, QL_SpecFixed},
    {338, &QL_DORNAVEL::DPSTAGE, QL_Attr::Value, 0.01},
    {339, &QL_DORNAVEL::DPCOL, QL_Attr::Spec, QL_SpecFixed},
    {340, &QL_DORNAVEL::DPCOL, QL_Attr::Value, 0.1},
    {341, &QL_DORNAVEL::NLA_MAXVARSTEP, QL_Attr::Value, 20},
    {342, &QL_DORNAVEL::NLA_MAXVARSTEP, QL_Attr::Lower, 0},
    {343, &QL_DORNAVEL::NLA_ITERATIONS, QL_Attr::Value, 100},
    {344, &QL_DORNAVEL::NLA_ITERATIONS, QL_Attr::Lower, 0},
    {345, &QL_DORNAVEL::NLA_MAXDIVSTEPS, QL_Attr::Value, 50},
    {346, &QL_DORNAVEL::NLA_MAXDIVSTEPS, QL_Attr::Lower, 0},
    {347, &QL_DORNAVEL::NLA_MAXSTEPRED, QL_Attr::Value, 20},
    {348, &QL_DORNAVEL::NLA_MAXSTEPRED, QL_Attr::Lower, 0},
    {349, &QL_DORNAVEL::PRINTLEVEL, QL_Attr::Value, 1},
    {350, &QL_DORNAVEL::PRINTLEVEL, QL_Attr::Lower, 0},
    {351, &QL_DORNAVEL::PRINTLEVEL, QL_Attr::Upper, 5},
    {352, &QL_DORNAVEL::NLA_HIRES, QL_Attr::Value, 0},
    {353, &QL_DORNAVEL::NLA_HIRES, QL_Attr::Lower, 0},
    {354, &QL_DORNAVEL::NLA_HIVARSTEPS, QL_Attr::Value, 0},
    {355, &QL_DORNAVEL::NLA_HIVARSTEPS, QL_Attr::Lower, 0},
    {356, &QL_DORNAVEL::CVGSTATEANDALGEB, QL_Attr::Value, 0},
    {357, &QL_DORNAVEL::RELTOLINTEG, QL_Attr::Value, 0.0001},
    {358, &QL_DORNAVEL::ABSTOLINTEG, QL_Attr::Value, 0.0001},
    {359, &QL_DORNAVEL::RELTOLTEAR, QL_Attr::Value, 0.05},
    {360, &QL_DORNAVEL::ABSTOLTEAR, QL_Attr::Value, 0.05},
    {361, &QL_DORNAVEL::HIERRORS, QL_Attr::Value, 0},
    {362, &QL_DORNAVEL::HIERRORS, QL_Attr::Lower, 0},
    {363, &QL_DORNAVEL::INTERPOLATE, QL_Attr::Value, true},
    {364, &QL_DORNAVEL::ENFORCEMINSTEP, QL_Attr::Value, false},
    {365, &QL_DORNAVEL::INITVARSIZE, QL_Attr::Value, 1e-5},
    {366, &QL_DORNAVEL::INITVARSIZE, QL_Attr::Lower, 1e-10},
    {367, &QL_DORNAVEL::MINVARSIZE, QL_Attr::Value, 1e-5},
    {368, &QL_DORNAVEL::MINVARSIZE, QL_Attr::Lower, 1e-10},
    {369, &QL_DORNAVEL::MAXVARSIZE, QL_Attr::Value, 0.1},
    {370, &QL_DORNAVEL::MAXVARSIZE, QL_Attr::Lower, 1e-10},
    {371, &QL_DORNAVEL::COMMUNICATIONINTERVAL, QL_Attr::Value, 0.1},
    {372, &QL_DORNAVEL::COMMUNICATIONINTERVAL, QL_Attr::Spec, QL_SpecFixed},
    {373, &QL_DORNAVEL::COMMUNICATIONINTERVAL, QL_Attr::Lower, 2.77778e-5},
    {374, &QL_DORNAVEL::LOCATEMODELDISCONTINUITY, QL_Attr::Value, true},
    {375, &QL_DORNAVEL::REINITAFTERDISCONTINUITY, QL_Attr::Value, true},
    {376, &QL_DORNAVEL::INTEGRATIONSTARTED, QL_Attr::Value, 0},
    {377, &QL_DORNAVEL::OUTLETFLASHTOL, QL_Attr::Value, 1e-5},
    {378, &QL_DORNAVEL::OUTLETFLASHMAXIT, QL_Attr::Value, 30},  };
  return rows;
}

}  // namespace

void QL_DORNAVEL::OwnDefaults(QL_Assigner& s) {
  const RQValue& components = (*ComponentList).v();
  // The table's rows numbered first to last.
  auto rows = [&](int first, int last) {
    for (const Row& row : Defaults())
      if (row.k >= first && row.k <= last) QL_Run(s, *this, components, row);
  };
  rows(240, 240);
  s.Set(241, NCOMP, SizeOfSet(&components));
  rows(242, 246);
  // A new block starts as a pot; once anything has chosen the configuration
  // (a statement, the user or a script, even choosing "Pot"), every later
  // call keeps that choice.
  if (CONFIGURATION.source() == QL_VarParamProp::FromDefault) s.Set(247, CONFIGURATION, "Pot");
  rows(248, 253);
  if (RQValue::CompareCI("Batch distillation column", CONFIGURATION.v()) == 0)
    s.Set(254, NSTAGEACT, NSTAGE.v());
  else if (RQValue::CompareCI("Pot + overhead condenser", CONFIGURATION.v()) == 0)
    s.Set(255, NSTAGEACT, 2);
  else
    s.Set(256, NSTAGEACT, 1);
  rows(257, 260);
  if (RQValue::CompareCI("Pot", CONFIGURATION.v()) == 0)
    s.Set(261, VALIDPHASES, "Liquid-Only");
  else
    s.Set(262, VALIDPHASES, "Vapor-Liquid");
  rows(263, 264);
  s.Set(265, ALLSTAGES, QL_IntSetValue(1, NSTAGEACT.v()));
  s.Set(266, STAGES, QL_IntSetValue(2, NSTAGEACT.v() - 1));
  rows(267, 378);
}
