// The internals of one column stage: tray or packing geometry, liquid volume,
// level and holdup, the pressure difference across the stage, superficial
// velocities and the approach to flooding. "Tray" and "Packing" write their
// hydraulics as equations of the model (with a flooding submodel when asked);
// "Vendor Tray" and "Vendor Packing" take them from the rating routines. Nearly
// all data are the stage's, reached by name.
#pragma once

#include <type_traits>

#include "../frame/frame.h"
#include "../types/string_parameter_types.h"
#include "../types/variable_types.h"
#include "internals_data.h"
#include "pack_flood.h"
#include "tray_flood.h"

// The formulation of the vendor-tray equations.
QL_STRING_PARAMETER_TYPE(QL_VENDORALGORITHMPARAM_INTERNALSZW, Text<"V11">, Literal<R"(V10"V11")">)

// The model's own properties after its parameters PI, VENDORALGORITHM and
// KVSR_RMISS, in registration order: name, class, description.
// clang-format off
#define QL_INTERNALSZW_OWN_TABLE(X) \
  X(V, QL_VOLUME, "Stage volume") \
  X(VL, QL_VOLUME, "Liquid volume") \
  X(ML, QL_HOLDUP_MOL, "Liquid molar holdup") \
  X(VL_RIG, QL_VOLUME, nullptr) \
  X(VL_SIMPLE, QL_VOLUME, nullptr) \
  X(VL_TRANS, QL_VOLUME, nullptr) \
  X(VL2, QL_VOLUME, "Liquid 2 volume") \
  X(L_WEIR, QL_LENGTH, "Weir length") \
  X(AACTIVE, QL_AREA, "Active area") \
  X(AO, QL_AREA, "Area for pressure drop calculation") \
  X(LEVEL, QL_LENGTH, "Liquid level") \
  X(LEVELT, QL_LENGTH, nullptr) \
  X(LEVEL_L2, QL_LENGTH, "Liquid interface level") \
  X(PV_IN, QL_PRESSURE, "Vapor inlet pressure") \
  X(P, QL_PRESSURE_ZW, "Stage pressure") \
  X(P_DIFF, QL_PRESS_DIFF, "Pressure difference") \
  X(P_DIFF_RIG, QL_PRESS_DIFF, "Pressure difference calculated using rigorous hydraulics") \
  X(P_DIFF_SIMPLE, QL_PRESS_DIFF, "Pressure difference calculated using simple hydraulics") \
  X(P_DIFFV, QL_NOTYPE, nullptr) \
  X(P_DIFFVP, QL_PRESS_DROP, "Positive P_diffv") \
  X(QL_OUT, QL_FLOW_VOL_LIQ, "Liquid volume flow from stage") \
  X(FL_OUT, QL_FLOW_MOL_LIQ, "Liquid molar flow from stage") \
  X(FL_OUT_RIG, QL_FLOW_MOL_LIQ, nullptr) \
  X(FV_IN, QL_FLOW_MOL, "Vapor inlet molar flow rate") \
  X(FV_IN_RIG, QL_FLOW_MOL, "Clipped vapor inlet molar flow rate") \
  X(MWVIN, QL_MOLWEIGHT, "Inlet vapor molar weight") \
  X(RHOVIN, QL_DENS_MOL_VAP, "Inlet vapor molar density") \
  X(RHOMVIN, QL_DENS_MASS_VAP, "Vapor mass density") \
  X(RHOML, QL_DENS_MASS_LIQ, "Liquid mass density") \
  X(RHOL, QL_DENS_MOL_LIQ, "Liquid molar density") \
  X(MWL, QL_MOLWEIGHT, "Liquid molecular weight") \
  X(VISCL, QL_VISC_LIQ, "Liquid viscosity") \
  X(DP, QL_LENGTH, "Dry equivalent particle size") \
  X(UG, QL_VELOCITY, "Vapour superficial velocity") \
  X(K2, QL_REALVARIABLE, "Dry friction factor coefficient") \
  X(K3, QL_REALVARIABLE, "Dry friction factor coefficient") \
  X(HO, QL_REALVARIABLE, "Liquid volume fraction") \
  X(HOSCAL, QL_REALVARIABLE, "Scaling factor for holdup equation") \
  X(UL, QL_VELOCITY, "Liquid superficial velocity") \
  X(FML_OUT, QL_FLOW_MASS_LIQ, "Liquid mass flow rate from stage") \
  X(FML_OUT_TRANS, QL_FLOW_MASS_LIQ, nullptr) \
  X(FMV_IN, QL_FLOW_MASS_VAP, "Vapor mass flow rate to stage") \
  X(FMV_IN_TRANS, QL_FLOW_MASS_VAP, "Vapor mass flow rate to stage") \
  X(VISCVIN, QL_VISC_VAP, "Viscosity of vapor flowing to stage") \
  X(SURFL, QL_SURF_TENS, "Surface tension of liquid leaving stage") \
  X(FRACCAP, QL_REALVARIABLE, "Fractional capacity") \
  X(FLOODFAC, QL_REALVARIABLE, "Fractional approach to flooding") \
  X(DCBACKUPFRAC, QL_REALVARIABLE, "Ratio of downcomer backup to tray spacing") \
  X(FLOODFAC_REF, QL_REALVARIABLE, "Fractional approach to flooding at reference conditions") \
  X(DCBACKUPFRAC_REF, QL_REALVARIABLE, "Ratio of downcomer backup to tray spacing at reference conditions") \
  X(DCBCKUP, QL_REALVARIABLE, nullptr) \
  X(AV, QL_FRACTION, nullptr) \
  X(AVL, QL_FRACTION, nullptr) \
  X(AVL_BW, QL_REALPARAMETER, nullptr) \
  X(UL_TRANS, QL_REALPARAMETER, nullptr) \
  X(AVV, QL_FRACTION, nullptr) \
  X(AVV_BW, QL_REALPARAMETER, nullptr) \
  X(UG_TRANS, QL_REALPARAMETER, nullptr) \
  X(VL_TRAY, QL_VOLUME, "Volume of liquid on tray") \
  X(VL_DC, QL_VOLUME, "Volume of liquid in downcomer") \
  X(HT_FROTH, QL_LENGTH, "Froth height") \
  X(P_DIFF_REF, QL_PRESS_DIFF, "Pressure difference") \
  X(HT_FROTH_REF, QL_LENGTH, nullptr) \
  X(HT_FROTH_SIMPLE, QL_LENGTH, nullptr) \
  X(FML_OUT_REF, QL_FLOW_MASS_LIQ, "Liquid mass flow rate from stage") \
  X(FMV_IN_REF, QL_FLOW_MASS_VAP, "Vapor mass flow rate to stage") \
  X(RHOMVIN_REF, QL_DENS_MASS, "Reference vapor mass density") \
  X(RHOML_REF, QL_DENS_MASS, "Reference liquid mass density") \
  X(VISCVIN_REF, QL_VISC_VAP, "Reference vapor viscosity") \
  X(VISCL_REF, QL_VISC_LIQ, "Reference liquid viscosity") \
  X(SURFL_REF, QL_SURF_TENS, "Reference surface tension") \
  X(AF, QL_FRACTION, nullptr) \
  X(K_WR, QL_REALVARIABLE, "Constant used in computing liquid flow over weir") \
  X(K_DP, QL_REALVARIABLE, "Constant used in computing pressure drop") \
  X(K_WRT, QL_REALVARIABLE, "Constant (torn) used in computing liquid flow over weir") \
  X(K_DPT, QL_REALVARIABLE, "Constant (torn) used in computing pressure drop") \
  X(VL_TRAY_REF, QL_VOLUME, "Volume of liquid on tray at reference condition") \
  X(VL_DC_REF, QL_VOLUME, "Volume of liquid in downcomer at reference condition") \
  X(LEVEL_REF, QL_LENGTH, "Liquid level") \
  X(ULFAC, QL_NOTYPE, nullptr) \
  X(UGFAC, QL_NOTYPE, nullptr) \
  X(DCE_AREA, QL_AREA, "Downcomer escape area") \
  X(HT_DOWNCOMER, QL_LENGTH, "Downcomer height") \
  X(HT_BACKUP, QL_LENGTH, "Downcomer backup height")
// clang-format on

class QL_INTERNALSZW : public QL_Generated<QL_INTERNALSZW, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_INTERNALSZW)
  static const char* IdentityText() { return "Model INTERNALSZW\tV12"; }

  QL_Global<QL_REALPARAMETER> G;
  QL_Global<QL_REALPARAMETER> M_TO_MM;
  QL_Global<QL_REALPARAMETER> N_M2_TO_BAR;
  QL_Global<QL_REALPARAMETER> UEC6;
  QL_Global<QL_REALPARAMETER> UEC7;
#define QL_INTERNALSZW_EXTERNAL(NAME, CLASS) QL_External<CLASS> NAME;
  QL_INTERNALS_DATA_TABLE(QL_INTERNALSZW_EXTERNAL)
#undef QL_INTERNALSZW_EXTERNAL
  QL_REALPARAMETER PI{true};
  QL_VENDORALGORITHMPARAM_INTERNALSZW VENDORALGORITHM{true};
  QL_REALPARAMETER KVSR_RMISS{true};
#define QL_INTERNALSZW_OWN(NAME, CLASS, DESC) CLASS NAME{true};
  QL_INTERNALSZW_OWN_TABLE(QL_INTERNALSZW_OWN)
#undef QL_INTERNALSZW_OWN
  QL_ARRAY_I<QL_TRAY_FLOOD, QL_TRAY_FLOOD> TRAY_FLOOD;
  QL_INTEGERSET QL_TRAY_FLOOD_SET1;
  QL_ARRAY_I<QL_PACK_FLOOD, QL_PACK_FLOOD> PACK_FLOOD;
  QL_INTEGERSET QL_PACK_FLOOD_SET1;

  void PropertyList(QL_Registrar& r);
  void Dims();
  void GlobalAssignments(QL_Assigner& s);
  void IndexSets(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
  void Equations(EquationBuilder& b);

  // The build-time conditions on the stage's options (texts compared
  // without regard to case).
  bool IsType(const char* inttype);
  bool Tray();
  bool Packing();
  bool VendorTray();
  bool VendorPacking();
  bool Vendor();
  // INITMODE "Normal", INTTYPE inttype and FLOOD_CALC floodCalc.
  bool Flooding(const char* inttype, const char* floodCalc);
  bool Calculated();
  bool CubicRoot();
  bool SecondLiquid();
  bool V10();

 private:
  // Statements in build order; each block decides its own conditions.
  void FloodingTies(EquationBuilder& b);
  void CommonEquations(EquationBuilder& b);
  void TrayAreas(EquationBuilder& b);
  void TrayPressure(EquationBuilder& b);
  void TrayFlows(EquationBuilder& b);
  void PackingAreas(EquationBuilder& b);
  void PackingPressure(EquationBuilder& b);
  void PackingFlows(EquationBuilder& b);
  void VendorFlows(EquationBuilder& b);
  void VendorPackingEquations(EquationBuilder& b);
  void VendorTrayEquations(EquationBuilder& b);
  void VendorTrayRating(EquationBuilder& b, const char* name, int callSiteId, int torn, bool reference);
  void TornCopy(EquationBuilder& b, const char* name, int offset, int callSiteId, QL_REALVARIABLE& from,
                QL_REALVARIABLE& to);
  // Shared forms of the equations.
  Ex SectionArea();                     // the column cross-section
  Ex LiquidLoad();                      // liquid volume flow through the active area, m3/hr
  Ex VapourLoad();                      // vapour molar flow through the active area, kmol/hr
  Ex HoldupViscousTerm();               // viscous term of the packed-bed holdup
  Ex HoldupGravityTerm();               // gravity term of the packed-bed holdup
  Ex ExplicitHoldup();                  // the holdup in its explicit form
  Ex LevaGradient(Ex pdiff, Ex height);  // pressure gradient, inches of water per foot
  Ex LevaDrop();                        // the irrigated Leva term
  Ex DryTrayForm(Ex flow, Ex k);        // vendor-tray dry pressure drop for a flow and constant
  Ex DryDrop(Ex pdiff, Ex level);       // 2000 times the dry pressure drop, clipped at zero
  Ex WeirFlow(Ex k, Ex froth, Ex floor);  // liquid over the panel-1 weir, m3/hr
};

// A leaf of an equation: the property itself, or the one a reference names.
template <class T>
QL_VarParam& QL_Leaf(T& x) {
  if constexpr (std::is_base_of_v<QL_ExternalBase, T>)
    return *x;
  else
    return x;
}
