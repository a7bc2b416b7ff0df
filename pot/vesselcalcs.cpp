// The vessel geometry: registration, assignments, the order of the equation
// blocks, the torispherical head dimensions, the bottom-head height and the
// volumes. The level and area blocks have sources of their own.
#include "vesselcalcs.h"

#include "../frame/fixed_names.h"

QL_GENERATED_DEFINE(QL_VESSELCALCS)
QL_TYPE_DEFINE(QL_PRODUCTMODEPARAM1_VESSELCALCS)
QL_TYPE_DEFINE(QL_CONFIGPARAM1_VESSELCALCS)
QL_TYPE_DEFINE(QL_ORIENTATIONTYPE_VESSELCALCS)
QL_TYPE_DEFINE(QL_HEADTYPE_VESSELCALCS)

void QL_VESSELCALCS::PropertyList(QL_Registrar& r) {
#define QL_VESSELCALCS_REGISTER(NAME, CLASS, FULL, DESC) r(NAME, #NAME, DESC);
  QL_VESSELCALCS_MEMBERS(QL_VESSELCALCS_REGISTER)
#undef QL_VESSELCALCS_REGISTER
}

void QL_VESSELCALCS::GlobalAssignments(QL_Assigner& s) { s.Set(1, *EPS, 1e-05); }

void QL_VESSELCALCS::Assignments(QL_Assigner& s) {
  s.Set(2, PI, 3.14159);
  s.Set(3, HEAD, "Elliptical");
  s.Set(4, TOPHEAD, "Elliptical");
  s.Set(5, BOTTOMHEAD, "Elliptical");
  s.Set(6, LIQLEV, "Yes");
  s.Set(7, LIQ2LEV, "Yes");
  s.Set(8, ENVHTTRANS, "No");
  s.Set(9, WALLWETHTC, "No");
  s.Set(10, CONEHEIGHT, 0.5 * D.v());  // D as it stands when the statement runs
  s.Set(11, FD.LOWER(), 0.50001);
  s.Set(12, FD, 1);
  s.Set(13, KD.VALUE(), 0.06);
  s.Set(14, KD.LOWER(), 0);
  s.Set(15, KD.UPPER(), 0.5);
  s.Set(16, THETA.UPPER(), 10);
  s.Set(17, THETAL2.UPPER(), 10);
  s.Set(18, STEPS1, 50);
  s.Set(19, CORRECTAREA, false);
}

// The segment angles start at the half-full vessel (pi), where the level and
// volume equations of a horizontal vessel have a slope in them; at the type's
// 0 they have none.
void QL_VESSELCALCS::StartingValues() {
  for (QL_ANGLE_RAD* angle : {&THETA, &THETAL2}) angle->SetDefault(RQValue(3.141592653589793));
}

const char* QL_VESSELCALCS::Eqn(int n) { return QL_NumberedName("QL_Eqn", n); }
const char* QL_VESSELCALCS::If(int n) { return QL_NumberedName("QL_If", n); }

// The blocks in their fixed order.
void QL_VESSELCALCS::Equations(EquationBuilder& b) {
  HeadDimensions(b);
  Volumes(b);
  if (b.Is(LIQLEV, "Yes")) {
    auto level = [&](int shift) {
      b.Switch(ORIENTATION, {{"Horizontal", [&] { HorizontalLevel(b, shift); }},
                             {"Vertical", [&] { VerticalLevel(b, shift); }}});
    };
    level(0);
    if (b.Is(LIQ2LEV, "Yes")) level(25);
  }
  if (b.Is(ENVHTTRANS, "Yes")) OuterAreas(b);
  const bool wetted = b.Is(WALLWETHTC, "Yes") && b.Is(LIQLEV, "Yes");
  if (wetted) WallAreas(b, false);
  if (b.Flag(CORRECTAREA) || wetted) WallAreas(b, true);
}

// Shared subtrees ------------------------------------------------------------------

Ex QL_VESSELCALCS::KnuckleCentreSq() { return ((0.5 * D) - (KD * D)) * ((0.5 * D) - (KD * D)); }

Ex QL_VESSELCALCS::KnuckleBand(Ex u, const Ex* start) {
  Ex a = (PI * u) * (KnuckleCentreSq() + S);
  if (start) a = *start + a;
  Ex cosine = Min(Max((T - (2 * u)) / Max(Eps(), 2 * (KD * D)), -0.99), 0.99);
  return ((a + (0.5 * ((PI * T) * (u * u)))) - (0.3333333333333333 * ((PI * u) * (u * u)))) +
         ((PI * D) * ((1 - (2 * KD)) * (((0.25 * (((2 * u) - T) * Sqrt(Max(Eps() * Eps(), (S + (T * u)) - (u * u))))) +
                                         (0.25 * (T * Sqrt(Max(Eps() * Eps(), S))))) +
                                        (0.5 * ((KD * KD) * ((D * D) * (ArcCos(cosine) - ALPHA)))))));
}

Ex QL_VESSELCALCS::DishCap(Ex u, Ex divisor) {
  return 0.25 * ((PI * u) * (u * (((2 * A1) + ((D1 * D1) / divisor)) - (1.3333333333333333 * u))));
}

// Blocks 1 and 2: torispherical head dimensions, bottom-head height -------------------

void QL_VESSELCALCS::HeadDimensions(EquationBuilder& b) {
  const int g = 295;
  bool torispherical = false;
  if (b.Is(ORIENTATION, "Vertical") && (b.Is(BOTTOMHEAD, "Torispherical") || b.Is(TOPHEAD, "Torispherical")))
    torispherical = true;
  else if (b.Is(ORIENTATION, "Horizontal") && b.Is(HEAD, "Torispherical"))
    torispherical = true;
  if (torispherical) {
    b.Eq(Eqn(1), g, ALPHA, ArcSin((1 - (2 * KD)) / Max(2 * (FD - KD), Eps())));
    b.Eq(Eqn(2), g, A1, (FD * D) * (1 - Cos(ALPHA)));
    b.Eq(Eqn(3), g, A2, (KD * D) * Cos(ALPHA));
    b.Eq(Eqn(4), g, D1, 2 * ((FD * D) * Sin(ALPHA)));
    b.Eq(Eqn(5), g, S, (KD * KD) * ((D * D) * (Sin(ALPHA) * Sin(ALPHA))));
    b.Eq(Eqn(6), g, T, 2 * A2);
  }
  if (b.Is(ORIENTATION, "Vertical")) {
    const int h = 296;
    b.Switch(BOTTOMHEAD, {{"Flat", [&] { b.Zero(Eqn(7), h, BASE_HEIGHT); }},
                          {"Elliptical", [&] { b.Eq(Eqn(8), h, BASE_HEIGHT, 0.25 * D); }},
                          {"Hemispherical", [&] { b.Eq(Eqn(9), h, BASE_HEIGHT, 0.5 * D); }},
                          {"Conical", [&] { b.Eq(Eqn(10), h, BASE_HEIGHT, CONEHEIGHT); }},
                          {"Torispherical", [&] { b.Eq(Eqn(11), h, BASE_HEIGHT, A1 + A2); }}});
  }
}

// Block 3: volumes ----------------------------------------------------------------

void QL_VESSELCALCS::Volumes(EquationBuilder& b) {
  const int g = 297;
  auto cylinder = [&] { return 0.25 * ((PI * D) * (D * L)); };
  auto dish = [&] {
    return 0.25 * (PI * ((0.6666666666666666 * ((A1 * A1) * A1)) + (0.5 * ((A1 * D1) * D1))));
  };
  auto knuckle1 = [&] { return 0.5 * ((PI * T) * (KnuckleCentreSq() + S)); };
  auto knuckle2 = [&] { return 0.08333333333333333 * ((PI * T) * (T * T)); };
  auto knuckle3 = [&] {
    return (PI * D) * ((1 - (2 * KD)) * ((0.25 * (T * Sqrt(Max(Eps() * Eps(), S)))) +
                                         (0.5 * ((KD * KD) * ((D * D) * ArcSin(Cos(ALPHA)))))));
  };
  // One head of a vertical vessel: its volume, the dish and knuckle parts of a
  // torispherical head, and the number of its first equation.
  auto head = [&](QL_HEADTYPE_VESSELCALCS& type, QL_VOLUME& vol, QL_VOLUME& dishVol, QL_VOLUME& torVol, int n) {
    b.Switch(type, {{"Flat", [&] { b.Zero(Eqn(n), g, vol); }},
                    {"Elliptical", [&] { b.Eq(Eqn(n + 1), g, vol, 0.041666666666666664 * ((PI * D) * (D * D))); }},
                    {"Hemispherical", [&] { b.Eq(Eqn(n + 2), g, vol, 0.08333333333333333 * ((PI * D) * (D * D))); }},
                    {"Conical", [&] { b.Eq(Eqn(n + 3), g, vol, 0.08333333333333333 * ((PI * D) * (D * CONEHEIGHT))); }},
                    {"Torispherical", [&] {
                       b.Eq(Eqn(n + 4), g, vol, dishVol + torVol);
                       b.Eq(Eqn(n + 5), g, dishVol, dish());
                       b.Eq(Eqn(n + 6), g, torVol, (knuckle1() + knuckle2()) + knuckle3());
                     }}});
  };
  b.Switch(ORIENTATION,
           {{"Horizontal",
             [&] {
               b.Switch(HEAD,
                        {{"Flat", [&] { b.Eq(Eqn(12), g, V, cylinder()); }},
                         {"Elliptical",
                          [&] { b.Eq(Eqn(13), g, V, 0.08333333333333333 * ((PI * D) * (D * (D + (3.0 * L))))); }},
                         {"Hemispherical",
                          [&] {
                            b.Eq(Eqn(14), g, V, 0.08333333333333333 * ((PI * D) * (D * ((2.0 * D) + (3.0 * L)))));
                          }},
                         {"Conical",
                          [&] {
                            b.Eq(Eqn(15), g, V, cylinder() + (0.16666666666666666 * ((PI * D) * (D * CONEHEIGHT))));
                          }},
                         {"Torispherical", [&] {
                            b.Eq(Eqn(16), g, V, cylinder() + (2 * ((dish() + knuckle1()) + (knuckle2() + knuckle3()))));
                          }}});
             }},
            {"Vertical", [&] {
               b.Eq(Eqn(17), g, VCYLINDER, cylinder());
               head(BOTTOMHEAD, VBOTTOM, VBOTTOMDISH, VBOTTOMTOR, 18);
               head(TOPHEAD, VTOP, VTOPDISH, VTOPTOR, 25);
               b.Eq(Eqn(32), g, V, (VCYLINDER + VTOP) + VBOTTOM);
             }}});
}
