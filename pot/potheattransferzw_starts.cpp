// The detailed model's geometry and starting point: the bottom head's depth
// and the heights of the jacket and the coils, which of the steam and boilup
// variables are given, and consistent starting values for the LMTD devices.
#include <cmath>

#include "potheattransferzw.h"

void QL_POTHEATTRANSFERZW::Heights(QL_Assigner& s) {
  const bool coils = COILSHEATING.fv() || COILSCOOLING.fv();
  const bool jacket = JACKETHEATING.fv() || JACKETCOOLING.fv();
  const double d = (*D).fv();
  if (Is(*ORIENTATION, "Vertical")) {
    QL_STRINGPARAMETER& head = *BOTTOMHEAD;
    if (Is(head, "Flat")) {
      s.Set(748, HEADDEPTH, 0);
    } else if (Is(head, "Hemispherical")) {
      s.Set(749, HEADDEPTH, 0.5 * d);
    } else if (Is(head, "Elliptical")) {
      s.Set(750, HEADDEPTH, 0.25 * d);
    } else if (Is(head, "Conical")) {
      s.Set(751, HEADDEPTH, (*CONEHEIGHT).fv());
    } else if (Is(head, "Torispherical")) {
      // The crown of radius FD*D meets the knuckle of radius KD*D at the angle
      // whose sine is (D/2 - KD*D) / (FD*D - KD*D).
      const double fd = (*FD).fv(), kd = (*KD).fv();
      const double sine = (1.0 - 2.0 * kd) / MaxReal(2.0 * (fd - kd), (*EPS).fv());
      if (!(std::fabs(sine) <= 1.0))
        QL_Fail(QL_Location(*this) + ": BOTTOMHEAD \"Torispherical\" with FD " + std::to_string(fd) + " and KD " +
                std::to_string(kd) + " has no knuckle angle: the dish must reach past the knuckle to half the diameter");
      const double cosine = std::cos(std::asin(sine));
      s.Set(752, HEADDEPTH, (fd * d) * (1.0 - cosine) + (kd * d) * cosine);
    } else {
      QL_Fail(QL_Location(*this) + ": BOTTOMHEAD \"" + head.fv() + "\" is none of the head types");
    }
    const double depth = HEADDEPTH.fv();
    if (coils) {
      s.Set(753, LHIGHCOILS, -0.00001 + ((*L).fv() + depth));
      s.Set(754, LLOWCOILS, depth);
    }
    if (jacket) {
      s.Set(755, LHIGHJACKET, -0.00001 + ((*L).fv() + depth));
      if (JACKETCOVERSHEAD.fv())
        s.Set(756, LLOWJACKET, 0);
      else
        s.Set(757, LLOWJACKET, depth);
    }
  } else if (Is(*ORIENTATION, "Horizontal")) {
    if (coils) {
      s.Set(758, LHIGHCOILS, -0.00001 + d);
      s.Set(759, LLOWCOILS, 0);
    }
    if (jacket) {
      s.Set(760, LHIGHJACKET, -0.00001 + d);
      s.Set(761, LLOWJACKET, 0);
    }
  }
}

void QL_POTHEATTRANSFERZW::SteamAndBoilupSpecifications(QL_Assigner& s) {
  struct Heating {
    Service service;
    QL_TEMPERATURE& steamT;
    QL_PRESSURE& steamP;
    QL_FLOW_MASS& massBoilup;
    QL_FLOW_MOL& moleBoilup;
  };
  const Heating devices[] = {
      {HeatJacket, TSTEAMHEATJACKET, PSTEAMHEATJACKET, FMBOILUPHEATJACKET, FBOILUPHEATJACKET},
      {HeatCoils, TSTEAMHEATCOILS, PSTEAMHEATCOILS, FMBOILUPHEATCOILS, FBOILUPHEATCOILS},
      {HeatExthx, TSTEAMHEATEXTHX, PSTEAMHEATEXTHX, FMBOILUPHEATEXTHX, FBOILUPHEATEXTHX},
  };
  int k = 762;
  for (const Heating& h : devices) {
    Options o = Of(h.service);
    if (o.on.fv()) {
      // The user gives the steam's temperature or its pressure.
      if (Is(o.option, "Steam heating")) {
        if (Is(*o.steamSpec, "Temperature"))
          s.Set(k, h.steamT.SPEC(), QL_SpecFixed);
        else if (Is(*o.steamSpec, "Pressure"))
          s.Set(k + 1, h.steamP.SPEC(), QL_SpecFixed);
      }
      // The boilup rate the option names is given; the other follows.
      if (Is(o.option, "Mass boilup rate")) {
        s.Set(k + 2, h.massBoilup.SPEC(), QL_SpecFixed);
        s.Set(k + 3, h.moleBoilup.SPEC(), QL_SpecFree);
      } else if (Is(o.option, "Mole boilup rate")) {
        s.Set(k + 4, h.moleBoilup.SPEC(), QL_SpecFixed);
        s.Set(k + 5, h.massBoilup.SPEC(), QL_SpecFree);
      } else {
        s.Set(k + 6, h.moleBoilup.SPEC(), QL_SpecFree);
        s.Set(k + 7, h.massBoilup.SPEC(), QL_SpecFree);
      }
    }
    k += 8;
  }
}

void QL_POTHEATTRANSFERZW::LmtdStarts(QL_Assigner& s) {
  // A device on LMTD starts with its outlet halfway between the inlet and the
  // pot, the mean of the two end differences (medium minus pot) as its LMTD and
  // the medium side's duty. The pot's temperature is read, never written.
  struct Lmtd {
    int k;
    QL_TEMPERATURE& inlet;
    QL_TEMPERATURE& outlet;
    QL_TEMP_DIFF& lmtd;
    QL_ENTHFLOW& duty;
    QL_HEAT_TRANS_COEFF& htc;
    QL_AREA& area;
    QL_FLOW_MASS& flow;
    QL_CP_MASS& cp;
  };
  auto start = [&](const Lmtd& d) {
    const double t = (*T).fv();
    s.Set(d.k, d.outlet, d.inlet.fv() + 0.5 * (t - d.inlet.fv()));
    s.Set(d.k + 2, d.lmtd, 0.5 * (((d.outlet.fv() - t) + d.inlet.fv()) - t));
    s.Set(d.k + 3, d.duty, (d.htc.fv() * d.area.fv()) * (d.lmtd.fv() * (*KW_TO_GJ_HR).fv()));
    s.Set(d.k + 4, d.duty, (d.flow.fv() * d.cp.fv()) * ((d.inlet.fv() - d.outlet.fv()) * (1 / (*GJ_TO_KJ).fv())));
  };
  if ((JACKETHEATING.fv() || JACKETCOOLING.fv()) && Is(*ORIENTATION, "Vertical") && JACKETCOOLING.fv() &&
      Is(JACKETCOOLOPT, "LMTD"))
    start({786, TMEDINCOOLJACKET, TMEDOUTCOOLJACKET, LMTDCOOLJACKET, QCOOLJACKET, HTCCOOLJACKET, AJACKETACT,
           FMMEDCOOLJACKET, CPMEDCOOLJACKET});
  if (COILSHEATING.fv() && Is(COILSHEATOPT, "LMTD"))
    start({791, TMEDINHEATCOILS, TMEDOUTHEATCOILS, LMTDHEATCOILS, QHEATCOILS, HTCHEATCOILS, ACOILSACT,
           FMMEDHEATCOILS, CPMEDHEATCOILS});
  if (COILSCOOLING.fv() && Is(COILSCOOLOPT, "LMTD"))
    start({796, TMEDINCOOLCOILS, TMEDOUTCOOLCOILS, LMTDCOOLCOILS, QCOOLCOILS, HTCCOOLCOILS, ACOILSACT,
           FMMEDCOOLCOILS, CPMEDCOOLCOILS});
}
