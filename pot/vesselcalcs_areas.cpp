// The areas: the outer area and the part of it open to the environment, and
// the wall area below a height, written once for the wetted area (below
// LEVEL) and the jacket area (below LHIGHJACKET).
#include "procedures/vessel_geometry_procs.h"
#include "vesselcalcs.h"

// The knuckle band of a torispherical head from the shell to the dish: its
// height term and its angle term, whose arc sine asin(A2 / (KD * D)) is
// written as its exact value asin(cos(ALPHA)), defined at KD = 0 too.
Ex QL_VESSELCALCS::KnuckleHeightTerm() { return 2 * ((PI * D) * (KD * A2)); }
Ex QL_VESSELCALCS::KnuckleAngleTerm() { return 2 * ((PI * D) * (((0.5 - KD) * KD) * (D * ArcSin(Cos(ALPHA))))); }

// Block 5 -------------------------------------------------------------------------

void QL_VESSELCALCS::OuterAreas(EquationBuilder& b) {
  const int g = 299;
  auto shell = [&] { return (PI * D) * L; };
  auto cone = [&] { return (PI * D) * Sqrt(Max(Eps() * Eps(), (0.25 * (D * D)) + (CONEHEIGHT * CONEHEIGHT))); };
  auto tori = [&] { return (KnuckleHeightTerm() + KnuckleAngleTerm()) + (2 * ((PI * FD) * (D * A1))); };
  auto head = [&](QL_HEADTYPE_VESSELCALCS& type, QL_AREA& area, int n) {
    b.Switch(type, {{"Flat", [&] { b.Eq(Eqn(n), g, area, 0.25 * ((PI * D) * D)); }},
                    {"Elliptical", [&] { b.Eq(Eqn(n + 1), g, area, 0.3450432495 * ((PI * D) * D)); }},
                    {"Hemispherical", [&] { b.Eq(Eqn(n + 2), g, area, 0.5 * ((PI * D) * D)); }},
                    {"Conical", [&] { b.Eq(Eqn(n + 3), g, area, 0.5 * cone()); }},
                    {"Torispherical", [&] { b.Eq(Eqn(n + 4), g, area, tori()); }}});
  };
  b.Switch(ORIENTATION,
           {{"Horizontal",
             [&] {
               b.Switch(HEAD, {{"Flat", [&] { b.Eq(Eqn(82), g, ATOTAL, shell() + (0.5 * ((PI * D) * D))); }},
                               {"Elliptical", [&] { b.Eq(Eqn(83), g, ATOTAL, shell() + (0.690086499 * ((PI * D) * D))); }},
                               {"Hemispherical", [&] { b.Eq(Eqn(84), g, ATOTAL, shell() + ((PI * D) * D)); }},
                               {"Conical", [&] { b.Eq(Eqn(85), g, ATOTAL, shell() + cone()); }},
                               {"Torispherical", [&] { b.Eq(Eqn(86), g, ATOTAL, shell() + (2 * tori())); }}});
             }},
            {"Vertical", [&] {
               b.Eq(Eqn(87), g, ACYLINDER, shell());
               head(BOTTOMHEAD, ABOTTOM, 88);
               head(TOPHEAD, ATOP, 93);
               b.Eq(Eqn(98), g, ATOTAL, (ACYLINDER + ATOP) + ABOTTOM);
             }}});
  if (b.Flag(CORRECTAREA))
    b.Res(Eqn(99), g, AENV + (AJACKET - ATOTAL));
  else
    b.Eq(Eqn(100), g, AENV, ATOTAL);
}

// Blocks 6 and 7 ------------------------------------------------------------------

namespace {

// What tells the wetted-area block from the jacket-area block.
struct WallBlock {
  int group;
  int eqShift;  // added to the wetted area's equation numbers
  int ifShift;  // added to its condition numbers
  int coneTag;
  int torusTag;
};
constexpr WallBlock kWetted{300, 0, 0, 233587744, 233585504};
constexpr WallBlock kJacket{301, 28, 24, 233589424, 233583600};

}  // namespace

void QL_VESSELCALCS::WallAreas(EquationBuilder& b, bool jacket) {
  const WallBlock& k = jacket ? kJacket : kWetted;
  const int g = k.group;
  auto eq = [&](int n) { return Eqn(n + k.eqShift); };
  auto cond = [&](int n) { return If(n + k.ifShift); };
  QL_LENGTH& height = jacket ? LHIGHJACKET : LEVEL;  // conditions and routine arguments
  QL_AREA& area = jacket ? AJACKET : AWETTED;
  QL_ANGLE_RAD& angle = jacket ? AWJTHETA : AWTHETA;
  QL_AREA& bottomArea = jacket ? AWJBOTTOM : AWBOTTOM;
  QL_AREA& shellArea = jacket ? AWJCYLINDER : AWCYLINDER;
  QL_AREA& topArea = jacket ? AWJTOP : AWTOP;
  // The height in the trees: a jacket reaches no higher than the vessel's top.
  auto h = [&]() -> Ex {
    if (!jacket) return LEVEL;
    if (b.Is(ORIENTATION, "Horizontal")) return Min(LHIGHJACKET, D);
    Ex top = BASE_HEIGHT + L;
    Ex vesselTop = top;
    b.Switch(TOPHEAD, {{"Flat", [&] {}},
                       {"Elliptical", [&] { vesselTop = top + (0.25 * D); }},
                       {"Hemispherical", [&] { vesselTop = top + (0.5 * D); }},
                       {"Conical", [&] { vesselTop = top + CONEHEIGHT; }},
                       {"Torispherical", [&] { vesselTop = top + (A1 + A2); }}});
    return Min(LHIGHJACKET, vesselTop);
  };

  auto horizontal = [&] {
    auto arc = [&] { return 0.5 * ((L * D) * angle); };
    b.If(cond(96), height <= Eps(),
         [&] {
           b.Eq(eq(101), g, area, Eps());
           b.Eq(eq(102), g, angle, Eps());
         })
        .Else([&] {
          b.Res(eq(103), g, Cos(0.5 * angle) + (-1.0 + ((2.0 * h()) / D)));
          b.Switch(
              HEAD,
              {{"Flat", [&] { b.Eq(eq(104), g, area, arc() + (0.25 * ((D * D) * (angle - Sin(angle))))); }},
               {"Elliptical",
                [&] {
                  b.If(
                       cond(99), height < (0.5 * D),
                       [&] {
                         Ex x = h();
                         b.Eq(eq(105), g, area,
                              arc() + ((((((-1.2665 * ((((x / D) * x) / D) * x)) / D) + ((1.6767 * ((x / D) * x)) / D)) +
                                          ((1.6274 * x) / D)) *
                                         D) *
                                        D));
                       },
                       2)
                      .Else([&] {
                        Ex y = 1.0 - (h() / D);
                        b.Res(eq(106), g,
                              area + ((((((-1.2665 * ((y * y) * y)) + (1.6767 * (y * y))) + (1.6274 * y)) * D) * D) -
                                      (arc() + (2.149124 * (D * D)))));
                      });
                }},
               {"Hemispherical", [&] { b.Eq(eq(107), g, area, arc() + ((PI * D) * h())); }},
               {"Conical",
                [&] {
                  b.Procedure<QLProc_PAWCONESIMPSON>(eq(108), g, k.coneTag, 0, 0, [&](QL_ProcArgs& a) {
                    a.Var(angle).Var(L).Var(D).Var(height).Var(CONEHEIGHT).Var(STEPS1).Var(area);
                  });
                }},
               {"Torispherical", [&] {
                  b.Procedure<QLProc_PAWTORUSSIMPSON>(eq(109), g, k.torusTag, 0, 0, [&](QL_ProcArgs& a) {
                    a.Var(angle).Var(L).Var(D).Var(height).Var(KD).Var(FD).Var(ALPHA).Var(A2).Var(STEPS1).Var(area);
                  });
                }}});
        });
  };

  auto vertical = [&] {
    b.Switch(
        BOTTOMHEAD,
        {{"Flat", [&] { b.Eq(eq(110), g, bottomArea, 0.25 * ((PI * D) * D)); }},
         {"Elliptical",
          [&] {
            Ex x = Min(h(), BASE_HEIGHT);
            b.Eq(eq(111), g, bottomArea,
                 (((((10.892 * ((((x / D) * x) / D) * x)) / D) - ((10.761 * ((x / D) * x)) / D)) + ((6.3362 * x) / D)) *
                  D) *
                     D);
          }},
         {"Hemispherical",
          [&] {
            Ex ratio = ((0.5 * D) - Min(h(), 0.5 * D)) / (0.5 * D);
            if (jacket) {
              b.Eq(Eqn(140), g, ALPHA4, ArcSin(ratio));
              b.Eq(Eqn(141), g, AWJBOTTOM, 0.5 * ((PI * D) * (D * (1 - Sin(ALPHA4)))));
            } else {
              b.Eq(Eqn(112), g, SINALPHA2, ratio);
              b.Eq(Eqn(113), g, AWBOTTOM, 0.5 * ((PI * D) * (D * (1 - SINALPHA2))));
            }
          }},
         {"Conical",
          [&] {
            Ex c = Min(h(), CONEHEIGHT);
            b.Eq(eq(114), g, bottomArea,
                 (((PI * c) * (c * D)) / Max(Eps(), 2 * CONEHEIGHT)) *
                     Sqrt(Max(Eps() * Eps(), 1 + ((D * D) / Max(Eps() * Eps(), 4 * (CONEHEIGHT * CONEHEIGHT))))));
          }},
         {"Torispherical", [&] {
            b.If(cond(109), height < A1, [&] { b.Eq(eq(115), g, bottomArea, 2 * ((PI * FD) * (D * h()))); })
                .Else([&] {
                  Ex x = h();
                  b.Eq(eq(116), g, bottomArea,
                       ((2 * ((PI * FD) * (D * A1))) + (2 * ((PI * D) * (KD * (Min(x, BASE_HEIGHT) - A1))))) +
                           (2 * ((PI * D) *
                                 ((0.5 - KD) * ((KD * D) * (ArcSin(Cos(ALPHA)) -
                                                            ArcSin((BASE_HEIGHT - Min(BASE_HEIGHT, x)) /
                                                                   Max(Eps(), KD * D))))))));
                });
          }}});
    auto top = [&] {
      Ex x = h();
      Ex wet = (x - BASE_HEIGHT) - L;  // height above the top head's base
      b.Switch(
          TOPHEAD,
          {{"Flat", [&] { b.Eq(eq(122), g, topArea, 0.25 * ((PI * D) * D)); }},
           {"Elliptical",
            [&] {
              Ex dry = (((BASE_HEIGHT + L) + (0.25 * D)) - x) / D;
              b.Eq(eq(123), g, topArea,
                   Max(Eps(), (1.081675 * (D * D)) -
                                  (((((10.892 * ((dry * dry) * dry)) - (10.761 * (dry * dry))) + (6.3362 * dry)) * D) * D)));
            }},
           {"Hemispherical",
            [&] {
              b.Eq(eq(124), g, topArea,
                   Max(Eps(), 0.5 * ((PI * D) * (D * Sin(ArcSin(((0.5 * D) - Max(Eps(), ((BASE_HEIGHT + L) + (0.5 * D)) - x)) /
                                                                 (0.5 * D)))))));
            }},
           {"Conical",
            [&] {
              // The frustum band from the cone's base up to the wetted height.
              Ex hc = Max(Eps(), CONEHEIGHT);
              Ex up = Min(wet, CONEHEIGHT);
              b.Eq(eq(125), g, topArea,
                   Max(Eps(), (((PI * (D - (((0.5 * D) * up) / hc))) * up) * Sqrt((hc * hc) + (0.25 * (D * D)))) / hc));
            }},
           {"Torispherical", [&] {
              b.If(
                   cond(117), height < ((BASE_HEIGHT + L) + A2),
                   [&] {
                     b.Eq(eq(126), g, topArea,
                          Max(Eps(), (KnuckleHeightTerm() + KnuckleAngleTerm()) -
                                         ((2 * ((PI * D) * (KD * (A2 + (L + (BASE_HEIGHT - x)))))) +
                                          (2 * ((PI * D) * (((0.5 - KD) * KD) *
                                                            (D * (ArcSin(Cos(ALPHA)) - ArcSin(wet / Max(Eps(), KD * D))))))))));
                   },
                   3)
                  .Else([&] {
                    b.Eq(eq(127), g, topArea,
                         Max(Eps(), ((2 * ((PI * FD) * (D * (wet - A2)))) + KnuckleHeightTerm()) + KnuckleAngleTerm()));
                  });
            }}});
    };
    b.If(cond(110), height <= BASE_HEIGHT,
         [&] {
           b.Zero(eq(117), g, shellArea);
           b.Zero(eq(118), g, topArea);
         })
        .ElseIf(cond(111), (height > BASE_HEIGHT) && (height <= (BASE_HEIGHT + L)),
                [&] {
                  b.Eq(eq(119), g, shellArea, Max(Eps(), (PI * D) * (h() - BASE_HEIGHT)));
                  b.Zero(eq(120), g, topArea);
                })
        .Else([&] {
          b.Eq(eq(121), g, shellArea, (PI * D) * L);
          top();
        });
    b.Eq(eq(128), g, area, (shellArea + bottomArea) + topArea);
  };

  b.Switch(ORIENTATION, {{"Horizontal", horizontal}, {"Vertical", vertical}});
}
