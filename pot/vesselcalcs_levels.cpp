// The liquid levels: one conditional equation (two in a horizontal vessel)
// whose branches follow the liquid from the empty vessel through the bottom
// head, the shell and the top head. The second liquid's blocks are the first
// liquid's, written once: its names are 25 higher.
#include "procedures/vessel_geometry_procs.h"
#include "vesselcalcs.h"

// Horizontal vessel: the segment angle and the volume of the partly filled
// vessel, held at EPS when empty and at the full circle when full.
void QL_VESSELCALCS::HorizontalLevel(EquationBuilder& b, int shift) {
  const int g = 298;
  const bool second = shift != 0;
  QL_LENGTH& level = second ? LEVEL_L2 : LEVEL;
  QL_ANGLE_RAD& theta = second ? THETAL2 : THETA;
  QL_VOLUME& vl = second ? VL2 : VL;
  // The liquid in the shell, with the factor that grows above D.
  auto shell = [&] {
    return 0.125 * ((L * D) * ((D * (theta - Sin(theta))) * (1.0 + ((level - Min(level, D)) / D))));
  };
  auto bareShell = [&] { return 0.125 * ((L * D) * (D * (theta - Sin(theta)))); };
  // Both heads of an elliptical (factor 1/6) or hemispherical (1/3) vessel.
  auto heads = [&](double factor) { return factor * ((PI * level) * (level * ((1.5 * D) - Min(level, D)))); };
  if (second) b.Eq(Eqn(57), g, VL2CYLINDER, shell());
  b.If(If(27 + shift), vl <= (2 * Eps()),
       [&] {
         b.Eq(Eqn(33 + shift), g, level, Eps());
         b.Eq(Eqn(34 + shift), g, theta, Eps());
       })
      .Else([&] {
        b.If(
             If(28 + shift), vl <= (V - Eps()),
             [&] {
               b.Res(Eqn(35 + shift), g, Cos(0.5 * theta) + (-1.0 + ((2.0 * level) / D)));
               b.Switch(
                   HEAD,
                   {{"Flat", [&] { b.Eq(Eqn(36 + shift), g, vl, shell()); }},
                    {"Elliptical",
                     [&] { b.Eq(Eqn(37 + shift), g, vl, (second ? shell() : bareShell()) + heads(0.16666666666666666)); }},
                    {"Hemispherical",
                     [&] { b.Eq(Eqn(38 + shift), g, vl, (second ? shell() : bareShell()) + heads(0.3333333333333333)); }},
                    {"Conical",
                     [&] {
                       b.Procedure<QLProc_PVHORIZCONE>(
                           Eqn(39 + shift), g, second ? 233705120 : 233705232, 0, 0,
                           [&](QL_ProcArgs& a) { a.Var(D).Var(L).Var(level).Var(theta).Var(CONEHEIGHT).Var(vl); });
                     }},
                    {"Torispherical", [&] {
                       b.Procedure<QLProc_PVOLHORIZTORVL>(
                           Eqn(40 + shift), g, second ? 233706800 : 233708816, 0, 0, [&](QL_ProcArgs& a) {
                             a.Var(KD).Var(D).Var(L).Var(level).Var(FD).Var(ALPHA).Var(STEPS1).Var(vl);
                           });
                     }}});
             },
             2)
            .Else([&] {
              b.Eq(Eqn(41 + shift), g, level, D);
              b.Eq(Eqn(42 + shift), g, theta, 2.0 * PI);
            });
      });
}

// Vertical vessel: one equation index shared by the branches of the chain
// empty / bottom head / shell / top head. A torispherical head splits its
// range into dish and knuckle; above the top of a torispherical top head the
// level rises with the volume as in a shell of the vessel's section.
void QL_VESSELCALCS::VerticalLevel(EquationBuilder& b, int shift) {
  const int g = 298;
  const bool second = shift != 0;
  QL_LENGTH& level = second ? LEVEL_L2 : LEVEL;
  QL_VOLUME& vl = second ? VL2 : VL;
  const auto residual = [&](int n, Ex x, Ex y) { b.Res(Eqn(n + shift), g, vl + (x - y)); };
  auto shellTop = [&] { return BASE_HEIGHT + L; };
  auto bottom = [&] {
    b.Switch(
        BOTTOMHEAD,
        {{"Flat",
          [&] {
            // Never active: the empty branch already holds every volume up to VBOTTOM = 0.
            if (second)
              b.Zero(Eqn(69), g, level);
            else
              b.Eq(Eqn(44), g, level, Eps());
          }},
         {"Elliptical",
          [&] {
            b.Eq(Eqn(45 + shift), g, vl, 1.3333333333333333 * ((PI * level) * (level * ((0.75 * D) - level))));
          }},
         {"Hemispherical",
          [&] {
            b.Eq(Eqn(46 + shift), g, vl, 0.3333333333333333 * ((PI * level) * (level * ((1.5 * D) - level))));
          }},
         {"Conical",
          [&] {
            b.Eq(Eqn(47 + shift), g, vl,
                 (0.08333333333333333 * ((PI * D) * ((D * level) * (level * level)))) /
                     Max(Eps() * Eps(), CONEHEIGHT * CONEHEIGHT));
          }},
         {"Torispherical", [&] {
            b.If(If(42 + shift), vl <= VBOTTOMDISH, [&] { b.Eq(Eqn(48 + shift), g, vl, DishCap(level, 2 * Max(Eps(), A1))); }, 3)
                .Else([&] {
                  Ex start = VBOTTOMDISH;
                  b.Eq(Eqn(49 + shift), g, vl, KnuckleBand(level - A1, &start));
                });
          }}});
  };
  // The empty space above the level in an elliptical or hemispherical top
  // head of depth depth, whose cap term has the factor cap.
  auto roundTop = [&](int n, double cap, double across, Ex depth, double whole) {
    Ex w = (L + BASE_HEIGHT) + depth;
    residual(n, cap * ((PI * Abs(w - level)) * ((w - level) * ((across * D) + (level - w)))),
             (VBOTTOM + VCYLINDER) + (whole * ((PI * D) * (D * D))));
  };
  auto top = [&] {
    b.Switch(
        TOPHEAD,
        {{"Flat", [&] { b.Eq(Eqn(51 + shift), g, level, shellTop()); }},
         {"Elliptical", [&] { roundTop(52, 1.3333333333333333, 0.75, 0.25 * D, 0.041666666666666664); }},
         {"Hemispherical", [&] { roundTop(53, 0.3333333333333333, 1.5, 0.5 * D, 0.08333333333333333); }},
         {"Conical",
          [&] {
            Ex w = (L + BASE_HEIGHT) + CONEHEIGHT;
            residual(54,
                     (0.08333333333333333 * ((PI * D) * ((D * (w - level)) * ((w - level) * (w - level))))) /
                         Max(Eps() * Eps(), CONEHEIGHT * CONEHEIGHT),
                     (VBOTTOM + VCYLINDER) + (0.08333333333333333 * ((PI * D) * (D * CONEHEIGHT))));
          }},
         {"Torispherical", [&] {
            b.If(
                 If(49 + shift), vl <= ((VBOTTOM + VCYLINDER) + VTOPTOR),
                 [&] {
                   Ex z = ((BASE_HEIGHT + L) + A2) - level;
                   b.Eq(Eqn(55 + shift), g, vl, ((VBOTTOM + VCYLINDER) + VTOPTOR) - KnuckleBand(z, nullptr));
                 },
                 4)
                .Else([&] {
                  b.If(
                       If(50 + shift), vl <= V,
                       [&] {
                         Ex h = ((BASE_HEIGHT + L) + (A2 + A1)) - level;
                         residual(56, DishCap(h, Max(Eps(), 2 * A1)), V);
                       },
                       5)
                      .Else([&] {
                        b.Eq(Eqn(second ? 158 : 157), g, vl,
                             V + ((0.25 * (PI * (D * D))) * (level - ((BASE_HEIGHT + L) + (A2 + A1)))));
                      });
                });
          }}});
  };
  b.If(If(35 + shift), vl <= (2 * Eps()), [&] { b.Eq(Eqn(43 + shift), g, level, Eps()); })
      .Else([&] {
        b.If(If(36 + shift), vl <= VBOTTOM, bottom, 2)
            .ElseIf(If(43 + shift), vl <= (VBOTTOM + VCYLINDER),
                    [&] { b.Eq(Eqn(50 + shift), g, vl, (0.25 * ((PI * D) * (D * (level - BASE_HEIGHT)))) + VBOTTOM); })
            .Else(top);
      });
}
