// The model's defaults: its parameters, the coefficient estimates and
// correlation constants, the media, walls and agitator, the devices'
// switches, options and variables, and the adjustments for the start and the
// configuration.
#include "../frame/statements.h"
#include "potheattransferzw.h"

namespace {
using A = QL_Attr;
using H = QL_POTHEATTRANSFERZW;
}  // namespace

void QL_POTHEATTRANSFERZW::Assignments(QL_Assigner& s) {
  ModelDefaults(s);
  AgitatorConditions(s);
  DeviceDefaults(s);
  StartAndConfiguration(s);
  ActivityAndCoefficientOption(s);
  AgitatorCorrelation(s);
  // The media, the heights and the starting values belong to active detailed equations only.
  if (!EquationsActive() || !Detailed()) return;
  MediumSpecifications(s);
  Heights(s);
  SteamAndBoilupSpecifications(s);
  LmtdStarts(s);
}

void QL_POTHEATTRANSFERZW::ModelDefaults(QL_Assigner& s) {
  const RQValue& components = (*ComponentList).v();
  s.Set(56, TIMESCALER, (*GLOBALTIMESCALER).fv());
  s.Set(57, PI, 3.141593);
  s.Set(58, VOL_FRAC_MIN, -(*DEL_VL).fv());
  s.Set(59, DEL_VL_LOC, -VOL_FRAC_MIN.fv());
  s.Set(60, EQUATIONSACTIVE, true);
  s.Set(61, THERMALFLUIDSET, QL_StrSetValue("THERMINOL-FR-1\""));
  QL_Run<H>(s, *this, components,
            {
                {62, &H::HTCHEATJACKET, A::Value, 0.5},
                {63, &H::HTCCOOLJACKET, A::Value, 0.5},
                {64, &H::HTCHEATCOILS, A::Value, 0.5},
                {65, &H::HTCCOOLCOILS, A::Value, 0.5},
                {66, &H::HFILMHEATJACKET, A::Value, 0.5},
                {67, &H::HFILMCOOLJACKET, A::Value, 0.5},
                {68, &H::HFILMHEATCOILS, A::Value, 0.5},
                {69, &H::HFILMCOOLCOILS, A::Value, 0.5},
                {70, &H::HFILMFIXHEATJACKET, A::Value, 0.5},
                {71, &H::HFILMFIXHEATJACKET, A::Spec, QL_SpecFixed},
                {72, &H::HFILMFIXCOOLJACKET, A::Value, 0.5},
                {73, &H::HFILMFIXCOOLJACKET, A::Spec, QL_SpecFixed},
                {74, &H::HFILMFIXHEATCOILS, A::Value, 0.5},
                {75, &H::HFILMFIXHEATCOILS, A::Spec, QL_SpecFixed},
                {76, &H::HFILMFIXCOOLCOILS, A::Value, 0.5},
                {77, &H::HFILMFIXCOOLCOILS, A::Spec, QL_SpecFixed},
                {78, &H::DNUSSHEATJACKET, A::Spec, QL_SpecFixed},
                {79, &H::DNUSSHEATJACKET, A::Value, 0.2},
                {80, &H::DNUSSCOOLJACKET, A::Spec, QL_SpecFixed},
                {81, &H::DNUSSCOOLJACKET, A::Value, 0.2},
                {82, &H::DNUSSHEATCOILS, A::Spec, QL_SpecFixed},
                {83, &H::DNUSSHEATCOILS, A::Value, 0.2},
                {84, &H::DNUSSCOOLCOILS, A::Spec, QL_SpecFixed},
                {85, &H::DNUSSCOOLCOILS, A::Value, 0.2},
                {86, &H::DHYDHEATCOILS, A::Spec, QL_SpecFixed},
                {87, &H::DHYDHEATCOILS, A::Value, 0.2},
                {88, &H::DHYDCOOLCOILS, A::Spec, QL_SpecFixed},
                {89, &H::DHYDCOOLCOILS, A::Value, 0.2},
                {90, &H::DHYDHEATJACKET, A::Spec, QL_SpecFixed},
                {91, &H::DHYDHEATJACKET, A::Value, 0.2},
                {92, &H::DHYDCOOLJACKET, A::Spec, QL_SpecFixed},
                {93, &H::DHYDCOOLJACKET, A::Value, 0.2},
                {94, &H::AREHEATJACKET, A::Spec, QL_SpecFixed},
                {95, &H::AREHEATJACKET, A::Value, 0.67},
                {96, &H::ARECOOLJACKET, A::Spec, QL_SpecFixed},
                {97, &H::ARECOOLJACKET, A::Value, 0.67},
                {98, &H::AREHEATCOILS, A::Spec, QL_SpecFixed},
                {99, &H::AREHEATCOILS, A::Value, 0.67},
                {100, &H::ARECOOLCOILS, A::Spec, QL_SpecFixed},
                {101, &H::ARECOOLCOILS, A::Value, 0.67},
                {102, &H::BPRHEATJACKET, A::Spec, QL_SpecFixed},
                {103, &H::BPRHEATJACKET, A::Value, 0.33},
                {104, &H::BPRCOOLJACKET, A::Spec, QL_SpecFixed},
                {105, &H::BPRCOOLJACKET, A::Value, 0.33},
                {106, &H::BPRHEATCOILS, A::Spec, QL_SpecFixed},
                {107, &H::BPRHEATCOILS, A::Value, 0.33},
                {108, &H::BPRCOOLCOILS, A::Spec, QL_SpecFixed},
                {109, &H::BPRCOOLCOILS, A::Value, 0.33},
                {110, &H::MUCHEATJACKET, A::Spec, QL_SpecFixed},
                {111, &H::MUCHEATJACKET, A::Value, 0.14},
                {112, &H::MUCCOOLJACKET, A::Spec, QL_SpecFixed},
                {113, &H::MUCCOOLJACKET, A::Value, 0.14},
                {114, &H::MUCHEATCOILS, A::Spec, QL_SpecFixed},
                {115, &H::MUCHEATCOILS, A::Value, 0.14},
                {116, &H::MUCCOOLCOILS, A::Spec, QL_SpecFixed},
                {117, &H::MUCCOOLCOILS, A::Value, 0.14},
                {118, &H::FHEATJACKET, A::Spec, QL_SpecFixed},
                {119, &H::FHEATJACKET, A::Value, 0.54},
                {120, &H::FCOOLJACKET, A::Spec, QL_SpecFixed},
                {121, &H::FCOOLJACKET, A::Value, 0.54},
                {122, &H::FHEATCOILS, A::Spec, QL_SpecFixed},
                {123, &H::FHEATCOILS, A::Value, 0.54},
                {124, &H::FCOOLCOILS, A::Spec, QL_SpecFixed},
                {125, &H::FCOOLCOILS, A::Value, 0.54},
                {126, &H::VISCMEDHEATJACKET, A::Spec, QL_SpecFixed},
                {127, &H::VISCMEDCOOLJACKET, A::Spec, QL_SpecFixed},
                {128, &H::VISCMEDHEATCOILS, A::Spec, QL_SpecFixed},
                {129, &H::VISCMEDCOOLCOILS, A::Spec, QL_SpecFixed},
                {130, &H::RHOMMEDHEATJACKET, A::Spec, QL_SpecFixed},
                {131, &H::RHOMMEDCOOLJACKET, A::Spec, QL_SpecFixed},
                {132, &H::RHOMMEDHEATCOILS, A::Spec, QL_SpecFixed},
                {133, &H::RHOMMEDCOOLCOILS, A::Spec, QL_SpecFixed},
                {134, &H::KMEDHEATJACKET, A::Spec, QL_SpecFixed},
                {135, &H::KMEDHEATJACKET, A::Value, 0.5},
                {136, &H::KMEDCOOLJACKET, A::Spec, QL_SpecFixed},
                {137, &H::KMEDCOOLJACKET, A::Value, 0.5},
                {138, &H::KMEDHEATCOILS, A::Spec, QL_SpecFixed},
                {139, &H::KMEDHEATCOILS, A::Value, 0.5},
                {140, &H::KMEDCOOLCOILS, A::Spec, QL_SpecFixed},
                {141, &H::KMEDCOOLCOILS, A::Value, 0.5},
                {142, &H::KVESSELWALL, A::Spec, QL_SpecFixed},
                {143, &H::KVESSELWALL, A::Value, 50},
                {144, &H::KWALLHEATCOILS, A::Spec, QL_SpecFixed},
                {145, &H::KWALLHEATCOILS, A::Value, 50},
                {146, &H::KWALLCOOLCOILS, A::Spec, QL_SpecFixed},
                {147, &H::KWALLCOOLCOILS, A::Value, 50},
                {148, &H::THVESSELWALL, A::Spec, QL_SpecFixed},
                {149, &H::THVESSELWALL, A::Value, 0.05},
                {150, &H::THWALLHEATCOILS, A::Spec, QL_SpecFixed},
                {151, &H::THWALLHEATCOILS, A::Value, 0.05},
                {152, &H::THWALLCOOLCOILS, A::Spec, QL_SpecFixed},
                {153, &H::THWALLCOOLCOILS, A::Value, 0.05},
                {154, &H::SCALERESHEATJACKET, A::Spec, QL_SpecFixed},
                {155, &H::SCALERESCOOLJACKET, A::Spec, QL_SpecFixed},
                {156, &H::SCALERESHEATCOILS, A::Spec, QL_SpecFixed},
                {157, &H::SCALERESCOOLCOILS, A::Spec, QL_SpecFixed},
                {158, &H::AGITATORDIA, A::Spec, QL_SpecFixed},
                {159, &H::AGITATORSPEED, A::Spec, QL_SpecFixed},
                {160, &H::DNUSSPOT, A::Spec, QL_SpecFixed},
                {161, &H::DNUSSPOT, A::Value, 1.0},
                {162, &H::DHYDPOT, A::Spec, QL_SpecFixed},
                {163, &H::DHYDPOT, A::Value, 1.0},
                {164, &H::HFILMPOTHEATJACKET, A::Value, 0.5},
                {165, &H::HFILMPOTCOOLJACKET, A::Value, 0.5},
                {166, &H::HFILMPOTHEATCOILS, A::Value, 0.5},
                {167, &H::HFILMPOTCOOLCOILS, A::Value, 0.5},
                {168, &H::HFILMPOTSTHJ, A::Value, 0.5},
                {169, &H::HFILMPOTSTCJ, A::Value, 0.5},
                {170, &H::HFILMPOTSTHC, A::Value, 0.5},
                {171, &H::HFILMPOTSTCC, A::Value, 0.5},
                {172, &H::HFILMFIXPOT, A::Value, 0.5},
                {173, &H::HFILMFIXPOT, A::Spec, QL_SpecFixed},
                {174, &H::AREPOT, A::Spec, QL_SpecFixed},
                {175, &H::BPRPOT, A::Spec, QL_SpecFixed},
                {176, &H::MUCPOT, A::Spec, QL_SpecFixed},
                {177, &H::FPOT, A::Spec, QL_SpecFixed},
                {178, &H::SCALERESPOT, A::Spec, QL_SpecFixed},
                {179, &H::KPOT, A::Value, 500},
            });
}

void QL_POTHEATTRANSFERZW::AgitatorConditions(QL_Assigner& s) {
  // Each agitator type offers the conditions its correlation holds for and
  // takes one of them by default.
  struct Type {
    const char* type;
    const char* conditions;
    const char* condition;
  };
  static const Type kTypes[] = {
      {"Flat Blade Disc Turbine", "Baffled, Re > 400\"Re < 400\"", "Re < 400"},
      {"3 Blade Propeller", "Baffled, 5500 < Re < 37000\"", "Baffled, 5500 < Re < 37000"},
      {"Flat Blade Paddle", "Re > 4000\"", "Re > 4000"},
      {"Anchor", "30 < Re < 300\"300 < Re < 5000\"", "30 < Re < 300"},
      {"Baffled 3 Blade Turbine", "Alloy steel, 2e4 < Re < 2e6\"Glassed steel, 2e4 < Re < 2e6\"",
       "Glassed steel, 2e4 < Re < 2e6"},
      {"Pitched-blade Turbine", "80 < Re < 200\"", "80 < Re < 200"},
      {"Helical Ribbon", "8 < Re < 100000\"", "8 < Re < 100000"},
  };
  int k = 180;
  for (const Type& t : kTypes) {
    if (Is(AGITATORTYPE, t.type)) {
      s.Set(k, AGITATORCONDITION.VALID(), QL_StrSetValue(t.conditions));
      s.Set(k + 1, AGITATORCONDITION, t.condition);
      return;
    }
    k += 2;
  }
  QL_Fail(QL_Location(*this) + ": AGITATORTYPE \"" + AGITATORTYPE.fv() + "\" is none of the agitator types");
}

void QL_POTHEATTRANSFERZW::DeviceDefaults(QL_Assigner& s) {
  const RQValue& components = (*ComponentList).v();
  const char* const kCooling = "LMTD\"Specified duty\"Specified medium temperature\"";
  const char* const kHeating = "LMTD\"Mass boilup rate\"Mole boilup rate\"Specified duty\"Specified medium temperature\"Steam heating\"";
  QL_Run<H>(s, *this, components,
            {
                {194, &H::JACKETHEATING, A::Value, true},
                {195, &H::JACKETCOOLING, A::Value, false},
                {196, &H::COILSHEATING, A::Value, false},
                {197, &H::COILSCOOLING, A::Value, false},
                {198, &H::EXTHXHEATING, A::Value, false},
                {199, &H::EXTHXCOOLING, A::Value, false},
                {200, &H::JACKETCOOLOPT, A::Value, "Specified duty"},
                {201, &H::COILSCOOLOPT, A::Value, "Specified duty"},
                {202, &H::EXTHXCOOLOPT, A::Value, "Specified duty"},
                {203, &H::LMTDFLOWDIR, A::Value, "Countercurrent"},
                {204, &H::LIQLEV, A::Value, "Yes"},
                {205, &H::JACKETHEATOPT, A::Valid, QL_StatementValue::Set(kHeating)},
                {206, &H::JACKETCOOLOPT, A::Valid, QL_StatementValue::Set(kCooling)},
                {207, &H::COILSHEATOPT, A::Valid, QL_StatementValue::Set(kHeating)},
                {208, &H::COILSCOOLOPT, A::Valid, QL_StatementValue::Set(kCooling)},
                {209, &H::EXTHXHEATOPT, A::Valid,
                 QL_StatementValue::Set("Fraction vaporized\"LMTD\"Mass boilup rate\"Mole boilup rate\"Specified "
                                        "duty\"Specified medium temperature\"Steam heating\"")},
                {210, &H::EXTHXCOOLOPT, A::Valid, QL_StatementValue::Set(kCooling)},
                {211, &H::JACKETHEATOPT, A::Value, "Specified medium temperature"},
                {212, &H::JACKETCOOLOPT, A::Value, "Specified medium temperature"},
                {213, &H::COILSHEATOPT, A::Value, "Specified medium temperature"},
                {214, &H::COILSCOOLOPT, A::Value, "Specified medium temperature"},
                {215, &H::EXTHXHEATOPT, A::Value, "Specified medium temperature"},
                {216, &H::EXTHXCOOLOPT, A::Value, "Specified medium temperature"},
                // The jacket, the coils and the external exchanger, in turn.
                {217, &H::LLOWJACKET, A::Spec, QL_SpecFixed},
                {218, &H::LLOWJACKET, A::Value, 0.0},
                {219, &H::LHIGHJACKET, A::Spec, QL_SpecFixed},
                {220, &H::LHIGHJACKET, A::Value, 1.0},
                {221, &H::DUTYHEATJACKET, A::Spec, QL_SpecFixed},
                {222, &H::DUTYHEATJACKET, A::Lower, 0.0},
                {223, &H::DUTYHEATJACKET, A::Value, 0.0},
                {224, &H::DUTYHEATJACKET, A::Record, true},
                {225, &H::TMEDHEATJACKET, A::Spec, QL_SpecFixed},
                {226, &H::TMEDHEATJACKET, A::Value, 120.0},
                {227, &H::TMEDHEATJACKET, A::Record, true},
                {228, &H::UHEATJACKET, A::Spec, QL_SpecFixed},
                {229, &H::UHEATJACKET, A::Value, 0.5},
                {230, &H::FMMEDHEATJACKET, A::Spec, QL_SpecFixed},
                {231, &H::FMMEDHEATJACKET, A::Value, 0.0},
                {232, &H::FMMEDHEATJACKET, A::Record, true},
                {233, &H::CPMEDHEATJACKET, A::Spec, QL_SpecFixed},
                {234, &H::CPMEDHEATJACKET, A::Value, 4.2},
                {235, &H::TMEDINHEATJACKET, A::Spec, QL_SpecFixed},
                {236, &H::TMEDINHEATJACKET, A::Value, 120.0},
                {237, &H::TMEDINHEATJACKET, A::Record, true},
                {238, &H::TSTEAMHEATJACKET, A::Value, 100},
                {239, &H::TSTEAMHEATJACKET, A::Lower, 25},
                {240, &H::PSTEAMHEATJACKET, A::Value, 1.01325},
                {241, &H::MAXDUTYHEATJACKET, A::Spec, QL_SpecFixed},
                {242, &H::MAXDUTYHEATJACKET, A::Value, 0.2258},
                {243, &H::FMSTEAMHEATJACKET, A::Spec, QL_SpecFixed},
                {244, &H::FMSTEAMHEATJACKET, A::Value, 0},
                {245, &H::FMBOILUPHEATJACKET, A::Spec, QL_SpecFree},
                {246, &H::FMBOILUPHEATJACKET, A::Value, 0},
                {247, &H::FBOILUPHEATJACKET, A::Spec, QL_SpecFree},
                {248, &H::FBOILUPHEATJACKET, A::Value, 0},
                {249, &H::TMEDHEATJACKET_CALC, A::Value, 120.0},
                {250, &H::TMEDHEATJACKET_CALC, A::Record, true},
                {251, &H::FMMEDHEATJACKET_CALC, A::Value, 0},
                {252, &H::FMMEDHEATJACKET_CALC, A::Record, true},
                {253, &H::TMEDINHEATJACKET_CALC, A::Value, 120.0},
                {254, &H::TMEDINHEATJACKET_CALC, A::Record, true},
                {255, &H::TSTEAMHEATJACKET_CALC, A::Value, 100},
                {256, &H::FMSTEAMHEATJACKET_CALC, A::Value, 0},
                {257, &H::PSTEAMHEATJACKET_CALC, A::Value, 1.01325},
                {258, &H::DUTYCOOLJACKET, A::Spec, QL_SpecFixed},
                {259, &H::DUTYCOOLJACKET, A::Value, 0},
                {260, &H::DUTYCOOLJACKET, A::Upper, 0.0},
                {261, &H::DUTYCOOLJACKET, A::Record, true},
                {262, &H::TMEDCOOLJACKET, A::Spec, QL_SpecFixed},
                {263, &H::TMEDCOOLJACKET, A::Value, 20.0},
                {264, &H::TMEDCOOLJACKET, A::Record, true},
                {265, &H::UCOOLJACKET, A::Spec, QL_SpecFixed},
                {266, &H::UCOOLJACKET, A::Value, 0.5},
                {267, &H::FMMEDCOOLJACKET, A::Spec, QL_SpecFixed},
                {268, &H::FMMEDCOOLJACKET, A::Value, 0.0},
                {269, &H::FMMEDCOOLJACKET, A::Record, true},
                {270, &H::CPMEDCOOLJACKET, A::Spec, QL_SpecFixed},
                {271, &H::CPMEDCOOLJACKET, A::Value, 4.2},
                {272, &H::TMEDINCOOLJACKET, A::Spec, QL_SpecFixed},
                {273, &H::TMEDINCOOLJACKET, A::Value, 20.0},
                {274, &H::TMEDINCOOLJACKET, A::Record, true},
                {275, &H::HTMODEJACKET, A::Spec, QL_SpecFixed},
                {276, &H::HTMODEJACKET, A::Value, 1.0},
                {277, &H::TMEDCOOLJACKET_CALC, A::Value, 20.0},
                {278, &H::TMEDCOOLJACKET_CALC, A::Record, true},
                {279, &H::FMMEDCOOLJACKET_CALC, A::Value, 0},
                {280, &H::FMMEDCOOLJACKET_CALC, A::Record, true},
                {281, &H::TMEDINCOOLJACKET_CALC, A::Value, 20.0},
                {282, &H::TMEDINCOOLJACKET_CALC, A::Record, true},
                {283, &H::ACOILS, A::Spec, QL_SpecFixed},
                {284, &H::ACOILS, A::Value, 1},
                {285, &H::LLOWCOILS, A::Spec, QL_SpecFixed},
                {286, &H::LLOWCOILS, A::Value, 0},
                {287, &H::LHIGHCOILS, A::Spec, QL_SpecFixed},
                {288, &H::LHIGHCOILS, A::Value, 1},
                {289, &H::DUTYHEATCOILS, A::Spec, QL_SpecFixed},
                {290, &H::DUTYHEATCOILS, A::Lower, 0.0},
                {291, &H::DUTYHEATCOILS, A::Value, 0.0},
                {292, &H::DUTYHEATCOILS, A::Record, true},
                {293, &H::TMEDHEATCOILS, A::Spec, QL_SpecFixed},
                {294, &H::TMEDHEATCOILS, A::Value, 120.0},
                {295, &H::TMEDHEATCOILS, A::Record, true},
                {296, &H::UHEATCOILS, A::Spec, QL_SpecFixed},
                {297, &H::UHEATCOILS, A::Value, 0.5},
                {298, &H::FMMEDHEATCOILS, A::Spec, QL_SpecFixed},
                {299, &H::FMMEDHEATCOILS, A::Value, 0.0},
                {300, &H::FMMEDHEATCOILS, A::Record, true},
                {301, &H::CPMEDHEATCOILS, A::Spec, QL_SpecFixed},
                {302, &H::CPMEDHEATCOILS, A::Value, 4.2},
                {303, &H::TMEDINHEATCOILS, A::Spec, QL_SpecFixed},
                {304, &H::TMEDINHEATCOILS, A::Value, 120.0},
                {305, &H::TMEDINHEATCOILS, A::Record, true},
                {306, &H::TSTEAMHEATCOILS, A::Value, 100},
                {307, &H::TSTEAMHEATCOILS, A::Lower, 25},
                {308, &H::PSTEAMHEATCOILS, A::Value, 1.01325},
                {309, &H::MAXDUTYHEATCOILS, A::Spec, QL_SpecFixed},
                {310, &H::MAXDUTYHEATCOILS, A::Value, 0.2258},
                {311, &H::FMSTEAMHEATCOILS, A::Spec, QL_SpecFixed},
                {312, &H::FMSTEAMHEATCOILS, A::Value, 0},
                {313, &H::FMBOILUPHEATCOILS, A::Spec, QL_SpecFree},
                {314, &H::FMBOILUPHEATCOILS, A::Value, 0},
                {315, &H::FBOILUPHEATCOILS, A::Spec, QL_SpecFree},
                {316, &H::FBOILUPHEATCOILS, A::Value, 0},
                {317, &H::TMEDHEATCOILS_CALC, A::Value, 120.0},
                {318, &H::TMEDHEATCOILS_CALC, A::Record, true},
                {319, &H::FMMEDHEATCOILS_CALC, A::Value, 0},
                {320, &H::FMMEDHEATCOILS_CALC, A::Record, true},
                {321, &H::TMEDINHEATCOILS_CALC, A::Value, 120.0},
                {322, &H::TMEDINHEATCOILS_CALC, A::Record, true},
                {323, &H::TSTEAMHEATCOILS_CALC, A::Value, 100},
                {324, &H::FMSTEAMHEATCOILS_CALC, A::Value, 0},
                {325, &H::PSTEAMHEATCOILS_CALC, A::Value, 1.01325},
                {326, &H::DUTYCOOLCOILS, A::Spec, QL_SpecFixed},
                {327, &H::DUTYCOOLCOILS, A::Value, 0.0},
                {328, &H::DUTYCOOLCOILS, A::Upper, 0.0},
                {329, &H::DUTYCOOLCOILS, A::Record, true},
                {330, &H::TMEDCOOLCOILS, A::Spec, QL_SpecFixed},
                {331, &H::TMEDCOOLCOILS, A::Value, 20.0},
                {332, &H::TMEDCOOLCOILS, A::Record, true},
                {333, &H::UCOOLCOILS, A::Spec, QL_SpecFixed},
                {334, &H::UCOOLCOILS, A::Value, 0.5},
                {335, &H::FMMEDCOOLCOILS, A::Spec, QL_SpecFixed},
                {336, &H::FMMEDCOOLCOILS, A::Value, 0.0},
                {337, &H::FMMEDCOOLCOILS, A::Record, true},
                {338, &H::CPMEDCOOLCOILS, A::Spec, QL_SpecFixed},
                {339, &H::CPMEDCOOLCOILS, A::Value, 4.2},
                {340, &H::TMEDINCOOLCOILS, A::Spec, QL_SpecFixed},
                {341, &H::TMEDINCOOLCOILS, A::Value, 20.0},
                {342, &H::TMEDINCOOLCOILS, A::Record, true},
                {343, &H::HTMODECOILS, A::Spec, QL_SpecFixed},
                {344, &H::HTMODECOILS, A::Value, 1.0},
                {345, &H::TMEDCOOLCOILS_CALC, A::Value, 20.0},
                {346, &H::TMEDCOOLCOILS_CALC, A::Record, true},
                {347, &H::FMMEDCOOLCOILS_CALC, A::Value, 0},
                {348, &H::FMMEDCOOLCOILS_CALC, A::Record, true},
                {349, &H::TMEDINCOOLCOILS_CALC, A::Value, 20.0},
                {350, &H::TMEDINCOOLCOILS_CALC, A::Record, true},
                {351, &H::AEXTHX, A::Spec, QL_SpecFixed},
                {352, &H::AEXTHX, A::Value, 1},
                {353, &H::DUTYHEATEXTHX, A::Spec, QL_SpecFixed},
                {354, &H::DUTYHEATEXTHX, A::Lower, 0.0},
                {355, &H::DUTYHEATEXTHX, A::Value, 0.0},
                {356, &H::DUTYHEATEXTHX, A::Record, true},
                {357, &H::TMEDHEATEXTHX, A::Spec, QL_SpecFixed},
                {358, &H::TMEDHEATEXTHX, A::Value, 120.0},
                {359, &H::TMEDHEATEXTHX, A::Record, true},
                {360, &H::UHEATEXTHX, A::Spec, QL_SpecFixed},
                {361, &H::UHEATEXTHX, A::Value, 0.5},
                {362, &H::FMMEDHEATEXTHX, A::Spec, QL_SpecFixed},
                {363, &H::FMMEDHEATEXTHX, A::Value, 0},
                {364, &H::FMMEDHEATEXTHX, A::Record, true},
                {365, &H::CPMEDHEATEXTHX, A::Spec, QL_SpecFixed},
                {366, &H::CPMEDHEATEXTHX, A::Value, 4.2},
                {367, &H::TMEDINHEATEXTHX, A::Spec, QL_SpecFixed},
                {368, &H::TMEDINHEATEXTHX, A::Value, 120.0},
                {369, &H::TMEDINHEATEXTHX, A::Record, true},
                {370, &H::TSTEAMHEATEXTHX, A::Value, 100},
                {371, &H::TSTEAMHEATEXTHX, A::Lower, 25},
                {372, &H::PSTEAMHEATEXTHX, A::Value, 1.01325},
                {373, &H::MAXDUTYHEATEXTHX, A::Spec, QL_SpecFixed},
                {374, &H::MAXDUTYHEATEXTHX, A::Value, 0.2258},
                {375, &H::FMSTEAMHEATEXTHX, A::Spec, QL_SpecFixed},
                {376, &H::FMSTEAMHEATEXTHX, A::Value, 0},
                {377, &H::FRACVAPEXTHX, A::Spec, QL_SpecFixed},
                {378, &H::FRACVAPEXTHX, A::Value, 1},
                {379, &H::FMBOILUPHEATEXTHX, A::Spec, QL_SpecFree},
                {380, &H::FMBOILUPHEATEXTHX, A::Value, 0},
                {381, &H::FBOILUPHEATEXTHX, A::Spec, QL_SpecFree},
                {382, &H::FBOILUPHEATEXTHX, A::Value, 0},
                {383, &H::TMEDHEATEXTHX_CALC, A::Value, 120.0},
                {384, &H::TMEDHEATEXTHX_CALC, A::Record, true},
                {385, &H::FMMEDHEATEXTHX_CALC, A::Value, 0},
                {386, &H::FMMEDHEATEXTHX_CALC, A::Record, true},
                {387, &H::TMEDINHEATEXTHX_CALC, A::Value, 120.0},
                {388, &H::TMEDINHEATEXTHX_CALC, A::Record, true},
                {389, &H::TSTEAMHEATEXTHX_CALC, A::Value, 100},
                {390, &H::PSTEAMHEATEXTHX_CALC, A::Value, 1.01325},
                {391, &H::FMSTEAMHEATEXTHX_CALC, A::Value, 0},
                {392, &H::DUTYCOOLEXTHX, A::Spec, QL_SpecFixed},
                {393, &H::DUTYCOOLEXTHX, A::Value, 0.0},
                {394, &H::DUTYCOOLEXTHX, A::Upper, 0.0},
                {395, &H::DUTYCOOLEXTHX, A::Record, true},
                {396, &H::TMEDCOOLEXTHX, A::Spec, QL_SpecFixed},
                {397, &H::TMEDCOOLEXTHX, A::Value, 20.0},
                {398, &H::TMEDCOOLEXTHX, A::Record, true},
                {399, &H::UCOOLEXTHX, A::Spec, QL_SpecFixed},
                {400, &H::UCOOLEXTHX, A::Value, 0.5},
                {401, &H::FMMEDCOOLEXTHX, A::Spec, QL_SpecFixed},
                {402, &H::FMMEDCOOLEXTHX, A::Value, 0},
                {403, &H::FMMEDCOOLEXTHX, A::Record, true},
                {404, &H::CPMEDCOOLEXTHX, A::Spec, QL_SpecFixed},
                {405, &H::CPMEDCOOLEXTHX, A::Value, 4.2},
                {406, &H::TMEDINCOOLEXTHX, A::Spec, QL_SpecFixed},
                {407, &H::TMEDINCOOLEXTHX, A::Value, 20.0},
                {408, &H::TMEDINCOOLEXTHX, A::Record, true},
                {409, &H::TMEDCOOLEXTHX_CALC, A::Value, 20.0},
                {410, &H::TMEDCOOLEXTHX_CALC, A::Record, true},
                {411, &H::FMMEDCOOLEXTHX_CALC, A::Value, 0},
                {412, &H::FMMEDCOOLEXTHX_CALC, A::Record, true},
                {413, &H::TMEDINCOOLEXTHX_CALC, A::Value, 20.0},
                {414, &H::TMEDINCOOLEXTHX_CALC, A::Record, true},
                {415, &H::FMEXTHX_CALC, A::Value, 0},
                {416, &H::FMEXTHX, A::Spec, QL_SpecFixed},
                {417, &H::FMEXTHX, A::Value, 0},
                {418, &H::HTMODEEXTHX, A::Spec, QL_SpecFixed},
                {419, &H::HTMODEEXTHX, A::Value, 1.0},
            });
}

void QL_POTHEATTRANSFERZW::StartAndConfiguration(QL_Assigner& s) {
  // An empty pot starts with the heating media at the surroundings' 20 C.
  if (Is(*INITIALCOND, "Empty")) {
    struct Start {
      QL_LOGICALPARAMETER& on;
      QL_HEATOPTPARAM_POTHEATTRANSFERZW& option;
      QL_TEMPERATURE& medium;
      QL_TEMPERATURE& inlet;
    };
    const Start starts[] = {
        {JACKETHEATING, JACKETHEATOPT, TMEDHEATJACKET, TMEDINHEATJACKET},
        {COILSHEATING, COILSHEATOPT, TMEDHEATCOILS, TMEDINHEATCOILS},
        {EXTHXHEATING, EXTHXHEATOPT, TMEDHEATEXTHX, TMEDINHEATEXTHX},
    };
    int k = 420;
    for (const Start& d : starts) {
      if (d.on.fv()) {
        if (Is(d.option, "Specified medium temperature"))
          s.Set(k, d.medium, 20);
        else if (Is(d.option, "LMTD"))
          s.Set(k + 1, d.inlet, 20);
      }
      k += 2;
    }
  }
  // A pot alone is cooled by its jacket, a column's pot heated.
  if (Is(*CONFIGURATION, "Pot")) {
    s.Set(426, JACKETCOOLING, true);
    s.Set(427, JACKETHEATING, false);
    s.Set(428, HTMODEJACKET, 0.0);
    if (JACKETHEATING.fv()) s.Set(429, HTMODEJACKET, 1.0);
  } else {
    s.Set(430, JACKETCOOLING, false);
    s.Set(431, JACKETHEATING, true);
    s.Set(432, HTMODEJACKET, 1.0);
  }
  s.Set(433, HEADDEPTH.SPEC(), QL_SpecFixed);
  s.Set(434, HEADDEPTH, 0.25 * (*D).fv());
  const RQValue& components = (*ComponentList).v();
  QL_Run<H>(s, *this, components,
            {
                {435, &H::HFILMSTHJ, A::Value, 0.5},
                {436, &H::HFILMSTCJ, A::Value, 0.5},
                {437, &H::HFILMSTHC, A::Value, 0.5},
                {438, &H::HFILMSTCC, A::Value, 0.5},
                {439, &H::AJACKET, A::Record, true},
                {440, &H::AJACKETACT, A::Record, true},
                {441, &H::QJACKET, A::Record, true},
                {442, &H::QHEATJACKET, A::Record, true},
                {443, &H::QCOOLJACKET, A::Record, true},
                {444, &H::T_DIFFHEATJACKET, A::Record, true},
                {445, &H::T_DIFFCOOLJACKET, A::Record, true},
                {446, &H::TMEDOUTHEATJACKET, A::Record, true},
                {447, &H::TMEDOUTCOOLJACKET, A::Record, true},
                {448, &H::LMTDHEATJACKET, A::Record, true},
                {449, &H::LMTDCOOLJACKET, A::Record, true},
                {450, &H::ACOILSACT, A::Record, true},
                {451, &H::QCOILS, A::Record, true},
                {452, &H::QHEATCOILS, A::Record, true},
                {453, &H::QCOOLCOILS, A::Record, true},
                {454, &H::T_DIFFHEATCOILS, A::Record, true},
                {455, &H::T_DIFFCOOLCOILS, A::Record, true},
                {456, &H::TMEDOUTHEATCOILS, A::Record, true},
                {457, &H::TMEDOUTCOOLCOILS, A::Record, true},
                {458, &H::LMTDHEATCOILS, A::Record, true},
                {459, &H::LMTDCOOLCOILS, A::Record, true},
                {460, &H::QEXTHX, A::Record, true},
                {461, &H::QHEATEXTHX, A::Record, true},
                {462, &H::QCOOLEXTHX, A::Record, true},
                {463, &H::T_DIFFHEATEXTHX, A::Record, true},
                {464, &H::T_DIFFCOOLEXTHX, A::Record, true},
                {465, &H::TMEDOUTHEATEXTHX, A::Record, true},
                {466, &H::TMEDOUTCOOLEXTHX, A::Record, true},
                {467, &H::LMTDHEATEXTHX, A::Record, true},
                {468, &H::LMTDCOOLEXTHX, A::Record, true},
                {469, &H::QENV, A::Record, true},
                {470, &H::UENV, A::Spec, QL_SpecFixed},
                {471, &H::UENV, A::Value, 0.002},
                {472, &H::QNET, A::Record, true},
                {473, &H::Q, A::Record, true},
                {474, &H::A, A::Record, true},
                {475, &H::AENV, A::Record, true},
                {476, &H::T_DIFF, A::Record, true},
                {477, &H::FMBOILUPRATE, A::Spec, QL_SpecFree},
                {478, &H::FMBOILUPRATE, A::Value, 0},
                {479, &H::FBOILUPRATE, A::Spec, QL_SpecFree},
                {480, &H::FBOILUPRATE, A::Value, 0},
            });
}

void QL_POTHEATTRANSFERZW::ActivityAndCoefficientOption(QL_Assigner& s) {
  // The equations are active inside a pot running normally or at total
  // reflux, and inside the total-reflux models while they run at total reflux.
  static const QL_StrSetValue kPotModes("Normal\"TotalReflux\"TotalRefluxStart\"");
  static const QL_StrSetValue kTotalRefluxParents("TotalReflux\"TotalRefluxCHP\"");
  static const QL_StrSetValue kTotalRefluxModes("TotalReflux\"TotalRefluxCopy\"TotalRefluxStart\"");
  const char* mode = (*INITMODE).fv();
  const bool active =
      (Is(PARENT, "Pot") && IsInSet(mode, &kPotModes)) ||
      (IsInSet(PARENT.fv(), &kTotalRefluxParents) && IsInSet(mode, &kTotalRefluxModes));
  if (active)
    s.Set(481, EQUATIONSACTIVE, true);
  else
    s.Set(482, EQUATIONSACTIVE, false);
  // One device on film coefficients puts the whole model on them.
  bool film = false;
  for (QL_STRINGPARAMETER* u : {&UOPTHEATJACKET, &UOPTCOOLJACKET, &UOPTHEATCOILS, &UOPTCOOLCOILS})
    film = film || Is(u, "Film");
  if (film)
    s.Set(486, UOPT, "Film");
  else
    s.Set(487, UOPT, "Overall");
  s.Set(488, DNUSSPOT, (*D).fv());
}

void QL_POTHEATTRANSFERZW::AgitatorCorrelation(QL_Assigner& s) {
  // The pot-side film correlation's f, a, b, c for each agitator and condition.
  struct Row {
    const char* type;
    const char* condition;
    QL_StatementValue f;
    double a, b, c;
  };
  static const Row kRows[] = {
      {"Flat Blade Disc Turbine", "Re < 400", 0.54, 0.67, 0.33, 0.14},
      {"Flat Blade Disc Turbine", "Baffled, Re > 400", 0.74, 0.67, 0.33, 0.14},
      {"3 Blade Propeller", "Baffled, 5500 < Re < 37000", 0.74, 0.67, 0.33, 0.14},
      {"Flat Blade Paddle", "Re > 4000", 0.36, 0.67, 0.33, 0.14},
      {"Anchor", "30 < Re < 300", 1, 0.5, 0.33, 0.14},
      {"Anchor", "300 < Re < 5000", 0.38, 0.67, 0.33, 0.14},
      {"Baffled 3 Blade Turbine", "Glassed steel, 2e4 < Re < 2e6", 0.33, 0.67, 0.33, 0.14},
      {"Baffled 3 Blade Turbine", "Alloy steel, 2e4 < Re < 2e6", 0.37, 0.67, 0.33, 0.14},
      {"Pitched-blade Turbine", "80 < Re < 200", 0.87, 0.53, 0.67, 0.24},
      {"Helical Ribbon", "8 < Re < 100000", 0.87, 0.633, 0.5, 0.18},
  };
  int k = 489;
  for (const Row& r : kRows) {
    if (Is(AGITATORTYPE, r.type) && Is(AGITATORCONDITION, r.condition)) {
      s.Set(k, FPOT, r.f.value);
      s.Set(k + 1, AREPOT, r.a);
      s.Set(k + 2, BPRPOT, r.b);
      s.Set(k + 3, MUCPOT, r.c);
      return;
    }
    k += 4;
  }
  // A condition kept from another agitator would leave the last constants in place.
  QL_Fail(QL_Location(*this) + ": AGITATORCONDITION \"" + AGITATORCONDITION.fv() + "\" is no condition of AGITATORTYPE \"" +
          AGITATORTYPE.fv() + "\"");
}
