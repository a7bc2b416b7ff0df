// The geometry of the pot's vessel: a vertical or horizontal cylinder of
// diameter D and length L with flat, elliptical, hemispherical, conical or
// torispherical heads. From its dimensions the model gives the volume and its
// pieces, the levels of one or two liquids, the outer area and the part of it
// that meets the environment, the wetted area and the jacket area.
#pragma once

#include "../frame/frame.h"
#include "../types/string_parameter_types.h"
#include "../types/variable_types.h"

// The model's own option types.
// clang-format off
QL_STRING_PARAMETER_TYPE(QL_PRODUCTMODEPARAM1_VESSELCALCS, Text<"TEW">,                       Literal<R"(TEW"YEM")">)
QL_STRING_PARAMETER_TYPE(QL_CONFIGPARAM1_VESSELCALCS,      Text<"Batch distillation column">, Literal<R"(Batch distillation column"Pot"Pot + overhead condenser")">)
QL_STRING_PARAMETER_TYPE(QL_ORIENTATIONTYPE_VESSELCALCS,   Text<"Vertical">,                  Literal<R"(Horizontal"Vertical")">)
QL_STRING_PARAMETER_TYPE(QL_HEADTYPE_VESSELCALCS,          Text<"Elliptical">,                Literal<R"(Conical"Elliptical"Flat"Hemispherical"Torispherical")">)
// clang-format on

// The members in declaration and registration order: name, class, the
// constructor's full flag (none for the global reference) and description.
// clang-format off
#define QL_VESSELCALCS_MEMBERS(X) \
  X(EPS,          QL_Global<QL_REALPARAMETER>,        ,     nullptr) \
  X(PRODUCTMODE,  QL_PRODUCTMODEPARAM1_VESSELCALCS,   true, nullptr) \
  X(CONFIGURATION, QL_CONFIGPARAM1_VESSELCALCS,       true, nullptr) \
  X(PI,           QL_REALPARAMETER,                   true, nullptr) \
  X(ORIENTATION,  QL_ORIENTATIONTYPE_VESSELCALCS,     true, "Vessel orientation") \
  X(HEAD,         QL_HEADTYPE_VESSELCALCS,            true, "Horizontal vessel head type") \
  X(TOPHEAD,      QL_HEADTYPE_VESSELCALCS,            true, "Top head type") \
  X(BOTTOMHEAD,   QL_HEADTYPE_VESSELCALCS,            true, "Bottom head type") \
  X(LIQLEV,       QL_YESNO,                           true, "Calculate liquid level") \
  X(LIQ2LEV,      QL_YESNO,                           true, "Calculate liquid 2 level") \
  X(ENVHTTRANS,   QL_YESNO,                           true, "Model heat transfer to environment") \
  X(WALLWETHTC,   QL_YESNO,                           true, "Wetted area calculation") \
  X(L,            QL_LENGTH,                          true, nullptr) \
  X(D,            QL_LENGTH,                          true, nullptr) \
  X(CONEHEIGHT,   QL_LENGTH,                          true, "length of conical head") \
  X(FD,           QL_RATIO_,                          true, "Ratio of dish radius to vessel diameter") \
  X(KD,           QL_RATIO_,                          true, "Ratio of knuckle radius to vessel diameter") \
  X(LEVEL,        QL_LENGTH,                          true, nullptr) \
  X(LEVEL_L2,     QL_LENGTH,                          true, nullptr) \
  X(V,            QL_VOLUME,                          true, nullptr) \
  X(VL,           QL_VOLUME,                          true, nullptr) \
  X(VL2,          QL_VOLUME,                          true, nullptr) \
  X(ATOTAL,       QL_AREA,                            true, nullptr) \
  X(AENV,         QL_AREA,                            true, nullptr) \
  X(AWETTED,      QL_AREA,                            true, nullptr) \
  X(ALPHA2,       QL_ANGLE_RAD,                       true, nullptr) \
  X(SINALPHA2,    QL_REALVARIABLE,                    true, nullptr) \
  X(ALPHA3,       QL_ANGLE_RAD,                       true, nullptr) \
  X(ALPHA4,       QL_ANGLE_RAD,                       true, nullptr) \
  X(THETA,        QL_ANGLE_RAD,                       true, nullptr) \
  X(THETAL2,      QL_ANGLE_RAD,                       true, nullptr) \
  X(AWTHETA,      QL_ANGLE_RAD,                       true, nullptr) \
  X(K,            QL_REALVARIABLE,                    true, nullptr) \
  X(M,            QL_REALVARIABLE,                    true, nullptr) \
  X(ACOSHM,       QL_REALVARIABLE,                    true, nullptr) \
  X(K2,           QL_REALVARIABLE,                    true, nullptr) \
  X(M2,           QL_REALVARIABLE,                    true, nullptr) \
  X(ACOSHM2,      QL_REALVARIABLE,                    true, nullptr) \
  X(ALPHA,        QL_ANGLE_RAD,                       true, "Angle between vessel centre line and a radial line to the knuckle-dish interface") \
  X(H1,           QL_LENGTH,                          true, "Fluid height at lower knuckle dish transition") \
  X(H2,           QL_LENGTH,                          true, "Fluid height at upper knuckle dish transition") \
  X(STEPS1,       QL_INTEGERPARAMETER,                true, "Simpson's rule steps for V1 - must be an even number") \
  X(A1,           QL_LENGTH,                          true, nullptr) \
  X(A2,           QL_LENGTH,                          true, nullptr) \
  X(D1,           QL_LENGTH,                          true, nullptr) \
  X(S,            QL_REALVARIABLE,                    true, nullptr) \
  X(T,            QL_REALVARIABLE,                    true, nullptr) \
  X(VCYLINDER,    QL_VOLUME,                          true, nullptr) \
  X(VBOTTOM,      QL_VOLUME,                          true, nullptr) \
  X(VBOTTOMDISH,  QL_VOLUME,                          true, nullptr) \
  X(VBOTTOMTOR,   QL_VOLUME,                          true, nullptr) \
  X(VTOP,         QL_VOLUME,                          true, nullptr) \
  X(VTOPDISH,     QL_VOLUME,                          true, nullptr) \
  X(VTOPTOR,      QL_VOLUME,                          true, nullptr) \
  X(VLCYLINDER,   QL_VOLUME,                          true, nullptr) \
  X(VL2CYLINDER,  QL_VOLUME,                          true, nullptr) \
  X(ACYLINDER,    QL_AREA,                            true, nullptr) \
  X(ABOTTOM,      QL_AREA,                            true, nullptr) \
  X(ATOP,         QL_AREA,                            true, nullptr) \
  X(AWCYLINDER,   QL_AREA,                            true, nullptr) \
  X(AWBOTTOM,     QL_AREA,                            true, nullptr) \
  X(AWTOP,        QL_AREA,                            true, nullptr) \
  X(BASE_HEIGHT,  QL_LENGTH,                          true, nullptr) \
  X(AJACKET,      QL_AREA,                            true, "Jacket Area") \
  X(AWJTOP,       QL_AREA,                            true, nullptr) \
  X(AWJBOTTOM,    QL_AREA,                            true, nullptr) \
  X(AWJCYLINDER,  QL_AREA,                            true, nullptr) \
  X(AWJTHETA,     QL_ANGLE_RAD,                       true, nullptr) \
  X(LHIGHJACKET,  QL_LENGTH,                          true, "Jacket height") \
  X(CORRECTAREA,  QL_LOGICALPARAMETER,                true, "Account for jacket area in calculating heat transfer to environment")
// clang-format on

class QL_VESSELCALCS : public QL_Generated<QL_VESSELCALCS, QL_GENERICMODEL> {
 public:
  QL_GENERATED_CONSTRUCTOR(QL_VESSELCALCS)
  static const char* IdentityText() { return "Model VESSELCALCS\tV12"; }

#define QL_VESSELCALCS_DECLARE(NAME, CLASS, FULL, DESC) CLASS NAME{FULL};
  QL_VESSELCALCS_MEMBERS(QL_VESSELCALCS_DECLARE)
#undef QL_VESSELCALCS_DECLARE

  void PropertyList(QL_Registrar& r);
  void GlobalAssignments(QL_Assigner& s);
  void Assignments(QL_Assigner& s);
  void StartingValues();
  void Equations(EquationBuilder& b);

 private:
  // The blocks of the equation section, in build order.
  void HeadDimensions(EquationBuilder& b);
  void Volumes(EquationBuilder& b);
  void HorizontalLevel(EquationBuilder& b, int shift);
  void VerticalLevel(EquationBuilder& b, int shift);
  void OuterAreas(EquationBuilder& b);
  void WallAreas(EquationBuilder& b, bool jacket);

  // Subtrees that several equations share.
  Ex Eps() { return *EPS; }
  // ((0.5 * D) - (KD * D)) squared: the knuckle circle's distance from the axis, squared.
  Ex KnuckleCentreSq();
  // The toroidal knuckle band of depth u from the knuckle-dish interface,
  // added after start when one is given.
  Ex KnuckleBand(Ex u, const Ex* start);
  // The spherical dish cap of depth u; the divisor of D1 * D1 is given.
  Ex DishCap(Ex u, Ex divisor);
  // The whole knuckle band of a torispherical head: height and angle terms.
  Ex KnuckleHeightTerm();
  Ex KnuckleAngleTerm();

  // Fixed equation and condition names: "QL_Eqn<n>" and "QL_If<n>".
  static const char* Eqn(int n);
  static const char* If(int n);
};
