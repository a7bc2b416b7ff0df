// The pot: registration, dimensions, the conditions that decide its submodels,
// the flowsheet globals and the generated index sets. The other statements are
// in potzw_defaults.cpp and potzw_options.cpp.
#include "potzw.h"

QL_GENERATED_DEFINE(QL_POTZW)
QL_TYPE_DEFINE(QL_GEOMETRYSPECPARAM_POTZW)
QL_TYPE_DEFINE(QL_HEATINGMETHODPARAM_POTZW)
QL_TYPE_DEFINE(QL_HEATOPTPARAM_POTZW)
QL_TYPE_DEFINE(QL_VFBOUNDINGMETHODPARAM_POTZW)

void QL_POTZW::PropertyList(QL_Registrar& r) { QL_POTZW_PROPERTIES(QL_MEMBER_REGISTER) }

void QL_POTZW::Dims() {
  // The sets each index-set code of the property table stands for, read anew
  // for every binding.
  QL_STRINGSET& C = *ComponentList;
  QL_STRINGSET& AB = ABOVES;
  QL_STRINGSET& ON = ONS;
  QL_STRINGSET& PC = PRECIPITATINGCOMPS;
  QL_STRINGSET& FON_ = FON.m_ConnectionNames;
  QL_STRINGSET& VAPDRAW_ = VAPDRAW.m_ConnectionNames;
  QL_STRINGSET& LIQDRAW_ = LIQDRAW.m_ConnectionNames;
  QL_INTEGERSET& RS = REACTIONSETS;
  QL_INTEGERSET& RS2 = REACTIONSETS2;
  // A pot created alone has no enclosing model whose true component list it could follow.
  QL_COMPONENTLISTNAME* trueList = TRUECOMPLST.TryGet();
  auto one = [](QL_Type& array, QL_Set& set) { dynamic_cast<QL_BASE_S&>(array).SetDim(set); };
#define QL_POTZW_BIND(KIND, NAME, CLASS, DESC, DIMS) QL_POTZW_DIM_##DIMS(NAME)
#define QL_POTZW_DIM_NONE(NAME)
#define QL_POTZW_DIM_C(NAME) NAME.SetDim(C);
#define QL_POTZW_DIM_AB(NAME) NAME.SetDim(AB);
#define QL_POTZW_DIM_ON(NAME) NAME.SetDim(ON);
#define QL_POTZW_DIM_PC(NAME) NAME.SetDim(PC);
#define QL_POTZW_DIM_FON(NAME) NAME.SetDim(FON_);
#define QL_POTZW_DIM_VAPDRAW(NAME) NAME.SetDim(VAPDRAW_);
#define QL_POTZW_DIM_LIQDRAW(NAME) NAME.SetDim(LIQDRAW_);
#define QL_POTZW_DIM_TRUE(NAME) \
  if (trueList) one(NAME, **trueList);
#define QL_POTZW_DIM_RS(NAME) NAME.SetDim(RS);
#define QL_POTZW_DIM_RS2(NAME) NAME.SetDim(RS2);
#define QL_POTZW_DIM_C_AB(NAME) NAME.SetDim(C, AB);
#define QL_POTZW_DIM_C_ON(NAME) NAME.SetDim(C, ON);
#define QL_POTZW_DIM_FON_C(NAME) NAME.SetDim(FON_, C);
#define QL_POTZW_DIM_VAPDRAW_C(NAME) NAME.SetDim(VAPDRAW_, C);
#define QL_POTZW_DIM_LIQDRAW_C(NAME) NAME.SetDim(LIQDRAW_, C);
#define QL_POTZW_DIM_PC_C(NAME) NAME.SetDim(PC, C);
#define QL_POTZW_DIM_SET(NAME) NAME.SetDim(QL_##NAME##_SET1);
#define QL_POTZW_DIM_SET_AB(NAME) NAME.SetDim(QL_##NAME##_SET1, AB);
#define QL_POTZW_DIM_SET_ON(NAME) NAME.SetDim(QL_##NAME##_SET1, ON);
#define QL_POTZW_DIM_SET_FON(NAME) NAME.SetDim(QL_##NAME##_SET1, FON_);
  QL_POTZW_PROPERTIES(QL_POTZW_BIND)
#undef QL_POTZW_BIND
#undef QL_POTZW_DIM_NONE
#undef QL_POTZW_DIM_C
#undef QL_POTZW_DIM_AB
#undef QL_POTZW_DIM_ON
#undef QL_POTZW_DIM_PC
#undef QL_POTZW_DIM_FON
#undef QL_POTZW_DIM_VAPDRAW
#undef QL_POTZW_DIM_LIQDRAW
#undef QL_POTZW_DIM_TRUE
#undef QL_POTZW_DIM_RS
#undef QL_POTZW_DIM_RS2
#undef QL_POTZW_DIM_C_AB
#undef QL_POTZW_DIM_C_ON
#undef QL_POTZW_DIM_FON_C
#undef QL_POTZW_DIM_VAPDRAW_C
#undef QL_POTZW_DIM_LIQDRAW_C
#undef QL_POTZW_DIM_PC_C
#undef QL_POTZW_DIM_SET
#undef QL_POTZW_DIM_SET_AB
#undef QL_POTZW_DIM_SET_ON
#undef QL_POTZW_DIM_SET_FON
}

// Conditions ------------------------------------------------------------------------------

bool QL_POTZW::Normal() { return QL_In((*INITMODE).v(), "Normal\""); }
bool QL_POTZW::Running() { return QL_In((*INITMODE).v(), "Normal\"TotalReflux\"TotalRefluxStart\""); }
bool QL_POTZW::InColumn() { return !QL_Same((*CONFIGURATION).v(), "Pot"); }
bool QL_POTZW::OneLiquid() {
  return QL_In((*VALIDPHASES).v(), "Vapor-Liquid\"Vapor-Liquid-FreeWaterCondenser\"Vapor-Liquid-LiquidCondenser\"");
}
bool QL_POTZW::TwoLiquids() { return QL_In((*VALIDPHASES).v(), "Vapor-Liquid-FreeWater\"Vapor-Liquid-Liquid\""); }

bool QL_POTZW::Exists(Submodel m) {
  const char* phases = (*VALIDPHASES).v();
  auto phase = [&](const char* p) { return QL_Same(phases, p); };
  const bool normal = Normal();
  const bool rigorous = QL_Same(PROPOPTION.v(), "Rigorous");
  const bool simple = QL_Same(PROPOPTION.v(), "Simple");
  const bool equilibrium = QL_Same(PHASEEQUILIBRIUM.v(), "Yes");
  const bool noEquilibrium = QL_Same(PHASEEQUILIBRIUM.v(), "No");
  const bool murphree = QL_Same(EFFTYPE.v(), "Murphree");
  const bool pot = !InColumn();
  switch (m) {
    case kPFLASH2: return OneLiquid() && normal && rigorous && equilibrium;
    case kPFLASH3: return phase("Vapor-Liquid-Liquid") && normal && rigorous && equilibrium;
    case kPFLASH2W: return phase("Vapor-Liquid-FreeWater") && normal && rigorous && equilibrium;
    case kPFLASH2AB: return OneLiquid() && normal && !pot;
    case kPFLASH3AB: return phase("Vapor-Liquid-Liquid") && normal;
    case kPFLASH2WAB: return phase("Vapor-Liquid-FreeWater") && normal;
    case kPFLASH2ON: return OneLiquid() && murphree && normal && !pot;
    case kPFLASH3ON: return phase("Vapor-Liquid-Liquid") && murphree && normal && !pot;
    case kPFLASH2WON: return phase("Vapor-Liquid-FreeWater") && murphree && normal && !pot;
    case kPLIQ: return normal && phase("Liquid-Only") && rigorous && equilibrium;
    case kPFLASH2S: return normal && phase("Vapor-Liquid-Solid") && rigorous && equilibrium;
    case kPLIQS: return normal && phase("Solid-Liquid") && rigorous && equilibrium;
    case kPLIQBULK: return normal && phase("Vapor-Liquid") && rigorous && noEquilibrium;
    case kPVAPBULK:
      return pot && normal && QL_In(phases, "Vapor-Liquid\"Vapor-Liquid-Solid\"") && rigorous && noEquilibrium;
    case kPLIQSBULK: return normal && QL_In(phases, "Solid-Liquid\"Vapor-Liquid-Solid\"") && rigorous && noEquilibrium;
    case kPFLASH2NE:
      return QL_In(phases, "Vapor-Liquid\"Vapor-Liquid-LiquidCondenser\"Vapor-Liquid-Solid\"") && rigorous &&
             noEquilibrium && normal;
    case kPLIQSIMPLE: return normal && phase("Liquid-Only") && simple && equilibrium;
    case kPFLASH2SIMPLE: return normal && phase("Vapor-Liquid") && simple && equilibrium;
    // The vapour-liquid-solid pot without phase equilibrium flashes its feeds
    // with this model too, so it exists for both.
    case kPFLASH2NESIMPLE:
      return normal && QL_In(phases, "Vapor-Liquid\"Vapor-Liquid-Solid\"") && simple && noEquilibrium;
    case kPFLASH2SSIMPLE: return normal && phase("Vapor-Liquid-Solid") && simple && equilibrium;
    case kPLIQSSIMPLE: return normal && phase("Solid-Liquid") && simple && equilibrium;
    case kPLIQBULKSIMPLE: return normal && phase("Vapor-Liquid") && simple && noEquilibrium;
    case kPLIQBULKSSIMPLE:
      return normal && (phase("Vapor-Liquid-Solid") || phase("Solid-Liquid")) && simple && noEquilibrium;
    case kPVAPBULKSIMPLE:
      return normal && (phase("Vapor-Liquid") || phase("Vapor-Liquid-Solid")) && simple && noEquilibrium;
    case kTRUEPROP: return !TwoLiquids() && POTTRCMP.v() && (*USEAPPARENT).v() && normal;
    case kVESSELCALCS: return QL_Same(MODELDETAIL.v(), "Detailed");
    case kKSOLID: return QL_In(phases, "Solid-Liquid\"Vapor-Liquid-Solid\"") && normal && simple && pot;
    case kSubmodelCount: break;
  }
  return false;
}

QL_INTEGERSET& QL_POTZW::SetOf(Submodel m) {
  QL_INTEGERSET* sets[] = {
      &QL_PFLASH2_SET1,         &QL_PFLASH3_SET1,         &QL_PFLASH2W_SET1,      &QL_PFLASH2AB_SET1,
      &QL_PFLASH3AB_SET1,       &QL_PFLASH2WAB_SET1,      &QL_PFLASH2ON_SET1,     &QL_PFLASH3ON_SET1,
      &QL_PFLASH2WON_SET1,      &QL_PLIQ_SET1,            &QL_PFLASH2S_SET1,      &QL_PLIQS_SET1,
      &QL_PLIQBULK_SET1,        &QL_PVAPBULK_SET1,        &QL_PLIQSBULK_SET1,     &QL_PFLASH2NE_SET1,
      &QL_PLIQSIMPLE_SET1,      &QL_PFLASH2SIMPLE_SET1,   &QL_PFLASH2NESIMPLE_SET1, &QL_PFLASH2SSIMPLE_SET1,
      &QL_PLIQSSIMPLE_SET1,     &QL_PLIQBULKSIMPLE_SET1,  &QL_PLIQBULKSSIMPLE_SET1, &QL_PVAPBULKSIMPLE_SET1,
      &QL_TRUEPROP_SET1,        &QL_VESSELCALCS_SET1,     &QL_KSOLID_SET1,
  };
  static_assert(sizeof(sets) / sizeof(sets[0]) == kSubmodelCount, "one set per submodel");
  return *sets[m];
}

QL_ZOXRXNCFG* QL_POTZW::Configuration(int r) {
  QL_Key key(r);
  QL_Type* ref = IRXNCFG.TryFindKeys(&key, 1);
  if (!ref || !*ref->Value().AsText()) return nullptr;
  return &IRXNCFG.Find(r);
}

// Statements 1 to 48 ----------------------------------------------------------------------

void QL_POTZW::GlobalAssignments(QL_Assigner& s) {
  s.Set(1, *BARM3_TO_GJ, 0.0001);
  s.Set(2, *C_TO_K, 273.15);
  s.Set(3, *DEL_PL, 0.0001);
  s.Set(4, *DEL_PU, 5.0);
  s.Set(5, *DEL_VL, -0.005);
  s.Set(6, *DEL_VU, -0.005);
  s.Set(7, *DELTA_T, 5.0);
  s.Set(8, *EPS, 1e-5);
  s.Set(9, *F_MAX, 1e6);
  s.Set(10, *F_MIN, 0.0);
  s.Set(11, *GJ_TO_KJ, 1e6);
  s.Set(12, *GLOBALFLASHBASIS, "Equation");
  s.Set(13, *GLOBALTIMESCALER, 3600.0);
  s.Set(14, *KW_TO_GJ_HR, 0.0036);
  s.Set(15, *P_MAX, 500.0);
  s.Set(16, *P_MIN, 1e-5);
  s.Set(17, *T_MAX, 9726.85);
  s.Set(18, *T_MIN, -253.15);
  s.Set(19, *TREF_SP, 288.15);
  s.Set(20, *V_HEEL, -0.001);
}

void QL_POTZW::IndexSets(QL_Assigner& s) {
  s.IndexSet(21, QL_KEYCOMPSA_SET1, PotKeyComponents((*KEYCOMPS).v()));
  for (int m = 0; m < kSubmodelCount; ++m)
    s.Optional(22 + m, SetOf(static_cast<Submodel>(m)), Exists(static_cast<Submodel>(m)));
}
