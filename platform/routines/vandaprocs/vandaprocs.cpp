// The Vandaprocs stand-in: rating of one column stage fitted with trays
// (VANDAT) or with packing (VANDAP). Classic entry, C conventions: positions
// count from 0 (common/routine_call.h). Inputs in the variables' base units
// (m, hr, kg/hr, kg/m3, cP, N/m, bar); outputs: pressure drop in bar, liquid
// volumes in m3, lengths in m and fractions.
//
// A real input at 1e35 or above is missing. Optional inputs then take their
// neutral value (factors 1; the hole area from the hole diameter and pitch;
// the downcomer bottom width from its top width; a straight downcomer; the
// flooding capacity from the routine's own correlation); a missing required
// input fails the call. Codes are clamped to the range they have: PASSES 1..4,
// TRAYTYPE 1..3 (sieve, valve, bubble cap), CAPDIA 1..3, PDROPMETH 1..2;
// counts below 0 count as 0. Codes and values the correlations below do not
// use are passed over: on trays the deck and valve details, the flooding
// method, edge type, off-centre distance, skirt and row data, residence time,
// section efficiency and viscosities; on packing the type, vendor, material
// and dimension codes, packing size and sheet thickness; on both the surface
// tension of packing, the pressure and the molar weights. Negative flows count
// as no flow. The routines never write their inputs.
//
// Trays. PASSES equal panels, panel k with outlet weir PANELHW(k) and the
// downcomer geometry of the side (panel 1), centre (panel 2) and off-centre
// (panels 3 and 4) downcomers; each downcomer is a circular segment of the
// given width and its weir the segment's chord.
// - Flooding (Fair, in the fit of Lygeros and Magoulas):
//   C_SB = 0.0105 + 8.127e-4 HT[mm]^0.755 exp(-1.463 F_LV^0.842) m/s,
//   F_LV = (L/G) (ρV/ρL)^0.5, corrected by (σ/0.02)^0.2 and FOAMFAC;
//   FLOODFAC = net-area vapour velocity / (C (ρL-ρV)^0.5 / ρV^0.5).
// - Clear liquid: weir height plus the Francis crest (q / (1.84 Lw))^(2/3);
//   LEVEL is its mean over the panels and VL_TRAY = LEVEL × active area.
// - Pressure drop: dry orifice head (ρV/ρL) u_o² / (2 g C0²), C0 = 0.73, over
//   the open area (sieve holes; valves of 39 mm orifice; cap risers of half
//   the cap diameter), plus the liquid head AERAFAC × LEVEL.
// - Froth height: LEVEL / φ with the froth density φ = exp(-12.55 Ks^0.91) of
//   Bennett et al., Ks = u_A (ρV/(ρL-ρV))^0.5 on the active area.
// - Downcomer backup: clear liquid + tray head + 0.166 (q / (clearance × Lw))²;
//   DCBACKUPFRAC is the largest backup over HT and VL_DC the liquid below the
//   backups, in downcomers straight over TDCSH and tapered below it.
//
// Packing (a stage is one HETPC of bed).
// - Flooding: the capacity factor uG (ρV/(ρL-ρV))^0.5 over CAPFAC × FOAMFAC
//   when CAPFAC is given; otherwise uG over the flooding velocity of
//   Sawistowski, ln[(u_f² Fp/g)(ρV/ρL) μL^0.2] = -4 (L/G)^0.25 (ρV/ρL)^0.125
//   (μL in cP, Fp the packing factor, or a/ε³), times FOAMFAC.
// - Liquid holdup below the loading point (Stichlmair, Bravo and Fair):
//   h = 0.555 Fr^(1/3), Fr = uL² a / (g ε^4.65); VL_RIG = h × area × HETPC.
// - Pressure drop, PDROPMETH 1: the flooding pressure drop of Kister and Gill,
//   0.12 Fp^0.7 inH2O/ft (Fp in 1/ft), times FLOODFAC²; PDROPMETH 2: the dry
//   and irrigated bed of Stichlmair, Bravo and Fair with C1, C2, C3, ε and a.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

#include "platform/routines/common/routine_call.h"

namespace vandaprocs {
namespace {

using routines::Arg;
using routines::RoutineCall;

constexpr double kPi = 3.14159265358979323846;
constexpr double kG = 9.80665;          // m/s2
constexpr double kMissing = 1e35;
constexpr double kOrificeCoefficient = 0.73;
constexpr double kValveOrifice = 0.039;  // m
constexpr double kCapDiameters[] = {0.075, 0.1, 0.15};  // m, by CAPDIA

enum Fail : int64_t {
  kOk = 0,
  kBadInput = 1,      // a value outside its domain
  kMissingInput = 2,  // a required value at 1e35 or above
  kNoActiveArea = 3,  // the downcomers take the whole section
  kFlooded = 4,       // the packing's liquid fills its voids
  kNotFinite = 5,
  kBadArguments = 90
};

// The inputs of one call, with the missing-value convention.
struct Inputs {
  const RoutineCall& call;
  mutable int64_t fail = kOk;

  // A required real: missing or not finite fails the call (and gives 0).
  double Need(int k, int64_t e = 0) const {
    double v = call.Real(k, e);
    if (v >= kMissing) return Failed(kMissingInput);
    if (!std::isfinite(v)) return Failed(kBadInput);
    return v;
  }
  // A required real above 0.
  double Positive(int k, int64_t e = 0) const {
    double v = Need(k, e);
    return v > 0.0 || fail != kOk ? v : Failed(kBadInput);
  }
  // An optional real: its value, or fallback when missing.
  double Or(int k, double fallback, int64_t e = 0) const {
    double v = call.Real(k, e);
    if (v >= kMissing) return fallback;
    if (!std::isfinite(v)) return Failed(kBadInput);
    return v;
  }
  // A flow in kg/hr as kg/s; a negative flow is no flow.
  double Flow(int k) const { return std::max(Need(k), 0.0) / 3600.0; }
  int64_t Code(int k, int64_t lo, int64_t hi, int64_t e = 0) const { return std::clamp(call.Int(k, e), lo, hi); }
  int64_t Count(int k, int64_t e) const { return std::max<int64_t>(call.Int(k, e), 0); }
  double Failed(int64_t why) const {
    if (fail == kOk) fail = why;
    return 0.0;
  }
};

// Area of a circular segment of height w in a circle of diameter D.
double Segment(double D, double w) {
  double R = 0.5 * D;
  return R * R * std::acos((R - w) / R) - (R - w) * std::sqrt(w * (D - w));
}

// Liquid up to height h in a downcomer of tray spacing HT, straight (area top)
// over its upper straight height and tapered linearly to the area bottom below.
double DowncomerLiquid(double h, double top, double bottom, double HT, double straight) {
  h = std::clamp(h, 0.0, HT);
  double taper = HT - straight;
  if (taper <= 0.0) return top * h;
  if (h <= taper) return bottom * h + (top - bottom) * h * h / (2.0 * taper);
  return 0.5 * (top + bottom) * taper + top * (h - taper);
}

// Tray rating ------------------------------------------------------------------------------

enum TrayArg : int {
  tD = 0, tHT = 1, tTYPE = 2, tFOAM = 3, tAERA = 4, tOVER = 5, tPASSES = 6, tHW = 13, tCLR = 14, tWT = 15,
  tWB = 16, tSH = 17, tVALVEACT = 18, tVLVSAREA = 19, tVLVSPANEL = 20, tHLDIA = 25, tHLPTCH = 26, tHLACTAR = 27,
  tCAPDIA = 28, tNUMCAPS = 32, tFML = 34, tFMV = 35, tRHOL = 36, tRHOV = 37, tSURF = 40
};

int64_t Tray(const Inputs& in, double (&out)[7]) {
  const double D = in.Positive(tD), HT = in.Positive(tHT);
  const double foam = in.Or(tFOAM, 1.0), aeration = in.Or(tAERA, 1.0), over = in.Or(tOVER, 1.0);
  const double rhoL = in.Positive(tRHOL), rhoV = in.Positive(tRHOV), sigma = in.Positive(tSURF);
  const double L = in.Flow(tFML) * over, G = in.Flow(tFMV) * over;
  const int64_t passes = in.Code(tPASSES, 1, 4), type = in.Code(tTYPE, 1, 3);
  if (in.fail != kOk) return in.fail;
  if (rhoL <= rhoV || foam <= 0.0) return kBadInput;

  struct Panel {
    double weir, chord, top, bottom, clearance, straight;
  };
  std::vector<Panel> panels;
  double downcomers = 0.0;
  for (int64_t k = 0; k < passes; ++k) {
    const int64_t d = std::min<int64_t>(k, 2);
    double wt = in.Positive(tWT, d);
    double wb = in.Or(tWB, wt, d);
    Panel p{in.Need(tHW, k), 0.0, 0.0, 0.0, in.Positive(tCLR, d), std::clamp(in.Or(tSH, HT, d), 0.0, HT)};
    if (in.fail != kOk) return in.fail;
    if (wt >= D || wb <= 0.0 || wb > wt || p.weir < 0.0) return kBadInput;
    p.chord = 2.0 * std::sqrt(wt * (D - wt));
    p.top = Segment(D, wt);
    p.bottom = Segment(D, wb);
    downcomers += p.top;
    panels.push_back(p);
  }
  const double section = 0.25 * kPi * D * D;
  const double active = section - 2.0 * downcomers, net = section - downcomers;
  if (active <= 0.0) return kNoActiveArea;

  // Open area of the active area by tray type.
  double open = 0.0;
  if (type == 1) {
    double fraction = in.Or(tHLACTAR, -1.0);
    if (fraction < 0.0) {
      double d = in.Positive(tHLDIA), pitch = in.Positive(tHLPTCH);
      fraction = 0.25 * kPi / (0.5 * std::sqrt(3.0)) * (d / pitch) * (d / pitch);  // triangular pitch
    }
    open = fraction * active;
  } else {
    // Valves per unit of active area when VALVEACT is set, else the valves
    // (or caps) of the panels in use.
    double units = 0.0;
    if (type == 2 && in.call.Int(tVALVEACT) != 0)
      units = in.Need(tVLVSAREA) * active;
    else
      for (int64_t k = 0; k < passes; ++k) units += static_cast<double>(in.Count(type == 2 ? tVLVSPANEL : tNUMCAPS, k));
    double orifice = type == 2 ? kValveOrifice : 0.5 * kCapDiameters[in.Code(tCAPDIA, 1, 3) - 1];
    open = units * 0.25 * kPi * orifice * orifice;
  }
  if (in.fail != kOk) return in.fail;
  if (!(open > 0.0) && G > 0.0) return kBadInput;

  const double QL = L / rhoL, QV = G / rhoV;
  // Flooding.
  double flood = 0.0;
  if (G > 0.0) {
    double flv = L / G * std::sqrt(rhoV / rhoL);
    double csb = 0.0105 + 8.127e-4 * std::pow(1000.0 * HT, 0.755) * std::exp(-1.463 * std::pow(flv, 0.842));
    double c = csb * std::pow(sigma / 0.02, 0.2) * foam;
    flood = QV / net / (c * std::sqrt((rhoL - rhoV) / rhoV));
  }
  // Clear liquid per panel, dry and liquid heads.
  const double q = QL / static_cast<double>(passes);
  double level = 0.0;
  std::vector<double> clear;
  for (const auto& p : panels) {
    clear.push_back(p.weir + std::pow(q / (1.84 * p.chord), 2.0 / 3.0));
    level += clear.back() / static_cast<double>(passes);
  }
  const double uo = open > 0.0 ? QV / open : 0.0;
  const double dry = rhoV / rhoL * uo * uo / (2.0 * kG * kOrificeCoefficient * kOrificeCoefficient);
  const double head = dry + aeration * level;
  const double uA = QV / active;
  const double ks = uA * std::sqrt(rhoV / (rhoL - rhoV));
  const double froth = std::exp(-12.55 * std::pow(ks, 0.91));
  // Downcomers.
  double volume = 0.0, backup = 0.0;
  for (size_t k = 0; k < panels.size(); ++k) {
    const auto& p = panels[k];
    double under = q / (p.clearance * p.chord);
    double h = clear[k] + head + 0.166 * under * under;
    backup = std::max(backup, h / HT);
    volume += DowncomerLiquid(h, p.top, p.bottom, HT, p.straight);
  }
  out[0] = head * rhoL * kG / 1e5;
  out[1] = level * active;
  out[2] = volume;
  out[3] = level / froth;
  out[4] = level;
  out[5] = flood;
  out[6] = backup;
  return kOk;
}

// Packing rating ---------------------------------------------------------------------------

enum PackArg : int {
  pD = 4, pHETP = 5, pFP = 7, pCAPFAC = 9, pFOAM = 10, pOVER = 11, pMETHOD = 12, pVOID = 13, pSURFACE = 14,
  pC1 = 15, pC2 = 16, pC3 = 17, pFML = 18, pFMV = 19, pRHOL = 20, pRHOV = 21, pVISCL = 22, pVISCV = 23
};

int64_t Packing(const Inputs& in, double (&out)[3]) {
  const double D = in.Positive(pD), H = in.Positive(pHETP);
  const double foam = in.Or(pFOAM, 1.0), over = in.Or(pOVER, 1.0);
  const double rhoL = in.Positive(pRHOL), rhoV = in.Positive(pRHOV);
  const double eps = in.Positive(pVOID), a = in.Positive(pSURFACE);
  const double L = in.Flow(pFML) * over, G = in.Flow(pFMV) * over;
  const int64_t method = in.Code(pMETHOD, 1, 2);
  if (in.fail != kOk) return in.fail;
  if (rhoL <= rhoV || eps >= 1.0 || foam <= 0.0) return kBadInput;
  const double area = 0.25 * kPi * D * D;
  const double uL = L / (rhoL * area), uG = G / (rhoV * area);
  const double Fp = in.Or(pFP, a / (eps * eps * eps));
  if (in.fail != kOk) return in.fail;
  if (Fp <= 0.0) return kBadInput;

  // Flooding.
  double flood = 0.0;
  const double capacity = in.Or(pCAPFAC, -1.0);
  if (capacity > 0.0) {
    flood = uG * std::sqrt(rhoV / (rhoL - rhoV)) / (capacity * foam);
  } else if (G > 0.0) {
    double muL = in.Positive(pVISCL);
    if (in.fail != kOk) return in.fail;
    double y = std::exp(-4.0 * std::pow(L / G, 0.25) * std::pow(rhoV / rhoL, 0.125));
    double uf = std::sqrt(y * kG / Fp * rhoL / rhoV * std::pow(muL, -0.2)) * foam;
    flood = uG / uf;
  }
  // Holdup below the loading point.
  const double holdup = 0.555 * std::cbrt(uL * uL * a / (kG * std::pow(eps, 4.65)));
  if (holdup >= eps) return kFlooded;
  // Pressure drop per metre of bed.
  double drop = 0.0;
  if (method == 1) {
    drop = 0.12 * 249.08891 / 0.3048 * std::pow(0.3048 * Fp, 0.7) * flood * flood;
  } else if (uG > 0.0) {
    const double c1 = in.Need(pC1), c2 = in.Need(pC2), c3 = in.Need(pC3), muV = in.Positive(pVISCV) * 1e-3;
    if (in.fail != kOk) return in.fail;
    const double dp = 6.0 * (1.0 - eps) / a;
    const double Re = uG * dp * rhoV / muV;
    const double f0 = c1 / Re + c2 / std::sqrt(Re) + c3;
    if (f0 <= 0.0) return kBadInput;
    const double c = (-c1 / Re - c2 / (2.0 * std::sqrt(Re))) / f0;
    const double dry = 0.75 * f0 * (1.0 - eps) / std::pow(eps, 4.65) * rhoV * uG * uG / dp;
    drop = dry * std::pow((1.0 - eps + holdup) / (1.0 - eps), (2.0 + c) / 3.0) * std::pow(1.0 - holdup / eps, -4.65);
  }
  out[0] = drop * H / 1e5;
  out[1] = holdup * area * H;
  out[2] = flood;
  return kOk;
}

// Argument types: 2 and 3 integer codes and counts, 4 reals.
using routines::kInt;
using routines::kInts;
using routines::kReal;
using routines::kReals;

// Tray: 44 inputs, of which PANELHW (4), TDCCLR, TDCWT, TDCWB, TDCSH (3 each),
// VLVSPANEL, NUMCAPS and NUMROWS (4 each) are arrays; 7 outputs.
constexpr Arg kTrayIn[] = {
    // D, HT, TRAYTYPE, FOAMFAC, AERAFAC, OVERFAC, PASSES, DECKTHCK, OSECEFF, FLDCLCMTH, TRAYEDGE, TRAYOFFCD, TRAYRT
    kReal, kReal, kInt, kReal, kReal, kReal, kInt, kInt, kReal, kInt, kInt, kReal, kReal,
    // PANELHW, TDCCLR, TDCWT, TDCWB, TDCSH, VALVEACT, VLVSAREA, VLVSPANEL, VLVTYPE, VLVTHCK, VLVMAT, VLVLIFT
    kReals, kReals, kReals, kReals, kReals, Arg{3, 0}, kReal, kInts, kInt, kInt, kInt, kInt,
    // HLDIA, HLPTCH, HLACTAR, CAPDIA, SKRTHGHT, CAPSPACE, CAPSPECI, NUMCAPS, NUMROWS
    kReal, kReal, kReal, kInt, kInt, kReal, kInt, kInts, kInts,
    // FML_OUT, FMV_IN, RHOML, RHOMVIN, VISCL, VISCVIN, SURFL, P, MWL, MWVIN
    kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal};
static_assert(std::size(kTrayIn) == 44);
constexpr Arg kTrayOut[] = {kReal, kReal, kReal, kReal, kReal, kReal, kReal};
// Packing: 28 scalar inputs, 3 outputs.
constexpr Arg kPackIn[] = {
    // PACKTYPE, PACKVNDR, PACKMTRL, PACKDIM
    kInt, kInt, kInt, kInt,
    // D, HETPC, PACKSIZE, PACKFAC, PACKSHTTHK, CAPFAC, FOAMFAC, OVERFAC, PDROPMETH
    kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kInt,
    // VOIDFRAC, PACKSPSURF, C1, C2, C3, FML_OUT, FMV_IN, RHOML, RHOMVIN, VISCL, VISCVIN, SURFL, P, MWL, MWVIN
    kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal, kReal};
static_assert(std::size(kPackIn) == 28);
constexpr Arg kPackOut[] = {kReal, kReal, kReal};

// The classic entry of a rating routine: the counts, positions and input
// dimensions checked, then the routine run and its outputs written when all
// are finite.
template <int nOut>
int64_t Rate(const routines::Entry& e, std::span<const Arg> in, const Arg (&out)[nOut],
             std::initializer_list<int64_t> dims, int64_t (*body)(const Inputs&, double (&)[nOut])) {
  const RoutineCall call(in, out, e, routines::kCBase);
  if (!call.InDims(dims) || !call.Valid(routines::Counts::kRequired)) return kBadArguments;
  double values[nOut] = {};
  int64_t fail = body(Inputs{call}, values);
  if (fail != kOk) return fail;
  routines::Results r(call, false);
  std::copy(values, values + nOut, r.values.begin());
  return r.Write(nullptr, kNotFinite);
}

int64_t TrayEntry(const routines::Entry& e) { return Rate(e, kTrayIn, kTrayOut, {4, 3, 3, 3, 3, 4, 4, 4}, Tray); }
int64_t PackingEntry(const routines::Entry& e) { return Rate(e, kPackIn, kPackOut, {}, Packing); }

}  // namespace
}  // namespace vandaprocs

ROUTINE_CLASSIC_SYMBOL(VANDAT, vandaprocs::TrayEntry)
ROUTINE_CLASSIC_SYMBOL(VANDAP, vandaprocs::PackingEntry)
