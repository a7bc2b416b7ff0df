// The compiled-in databank: published constants of common components and the
// NRTL binaries between them. Sources are the usual handbook correlations;
// where a component's handbook form was not at hand, a two-parameter form is
// anchored at two published points (noted per column below).
#include <cctype>

#include "aqueous.h"
#include "propcore.h"

namespace propcore {
namespace {

using VP = VaporPressureData;
constexpr double kGuggenheim = 11.0 / 9.0;  // surface-tension exponent
constexpr double kWatson = 0.38;            // heat-of-vaporisation exponent

// Columns: name, MW, Tc, Pc, omega, Tb, non-condensable, Hf, Gf;
// vapour pressure (Antoine in mmHg and C, or the extended form in Pa and K);
// ideal-gas Cp; heat of vaporisation, anchored at the normal boiling point with
// the Watson exponent; liquid density; liquid Cp; liquid conductivity; liquid
// viscosity (the handbook form for water, methanol and ethanol, else ln mu =
// a + b/T through the viscosity at 25 C and at one higher temperature);
// vapour viscosity; surface tension (the handbook form for water, else the
// 11/9 power through the value at 25 C, nitrogen's at its boiling point).
constexpr ComponentData kComponents[] = {
    {"WATER", 18.015, 647.096, 220.64, 0.3449, 373.15, false, -241.818, -228.572,
     {VP::kExtended, 73.649, -7258.2, -7.3037, 4.1653e-6, 2.0, 273.16, 647.096},
     {32.243, 1.924e-3, 1.055e-5, -3.596e-9, 200.0, 1500.0},
     {5.63667e7, kWatson, 0, 0},
     {5.459, 0.30542, 647.13, 0.081, 273.16, 620.0},
     {276370.0, -2090.1, 8.125, -0.014116, 9.3701e-6, 273.16, 533.0},
     {-0.432, 0.0057255, -8.078e-6, 1.861e-9, 0, 273.16, 633.0},
     {-52.843, 3703.6, 5.866, -5.879e-29, 10.0, 273.16, 643.0},
     {1.7096e-8, 1.1146, 0, 0, 273.16, 1073.0},
     {0.18548, 2.717, -3.554, 2.047}},
    {"METHANOL", 32.042, 512.6, 80.97, 0.565, 337.85, false, -200.94, -162.24,
     {VP::kAntoine, 8.08097, 1582.271, 239.726, 0, 0, 258.0, 400.0},
     {21.152, 7.092e-2, 2.587e-5, -2.852e-8, 200.0, 1500.0},
     {5.29985e7, kWatson, 0, 0},
     {2.3267, 0.27073, 512.5, 0.24713, 176.0, 490.0},
     {105800.0, -362.23, 0.9379, 0, 0, 175.0, 400.0},
     {0.2837, -2.81e-4, 0, 0, 0, 175.0, 400.0},
     {-25.317, 1789.2, 2.069, 0, 0, 175.0, 420.0},
     {3.0663e-7, 0.69655, 205.0, 0, 240.0, 1000.0},
     {0.06403, kGuggenheim, 0, 0}},
    {"ETHANOL", 46.069, 513.9, 61.48, 0.645, 351.52, false, -234.95, -167.85,
     {VP::kAntoine, 8.20417, 1642.89, 230.300, 0, 0, 250.0, 420.0},
     {9.014, 2.141e-1, -8.390e-5, 1.373e-9, 200.0, 1500.0},
     {5.97405e7, kWatson, 0, 0},
     {1.648, 0.27627, 513.92, 0.2331, 160.0, 490.0},
     {102640.0, -139.63, -0.030341, 0.0020386, 0, 159.0, 390.0},
     {0.2468, -2.64e-4, 0, 0, 0, 159.0, 400.0},
     {7.875, 781.98, -3.0418, 0, 0, 200.0, 440.0},
     {1.0613e-7, 0.8066, 52.7, 0, 200.0, 1000.0},
     {0.06346, kGuggenheim, 0, 0}},
    {"1-PROPANOL", 60.096, 536.8, 51.69, 0.622, 370.35, false, -255.20, -159.81,
     {VP::kAntoine, 7.74416, 1437.686, 198.463, 0, 0, 285.0, 420.0},
     {2.470, 3.325e-1, -1.855e-4, 4.296e-8, 200.0, 1500.0},
     {6.46637e7, kWatson, 0, 0},
     {1.235, 0.27136, 536.8, 0.24, 147.0, 510.0},
     {158760.0, -635.0, 1.969, 0, 0, 147.0, 400.0},
     {0.2176, -2.12e-4, 0, 0, 0, 147.0, 420.0},
     {-13.76769, 2243.638, 0, 0, 0, 250.0, 450.0},
     {7.942e-7, 0.5491, 415.8, 0, 250.0, 1000.0},
     {0.06275, kGuggenheim, 0, 0}},
    {"1-BUTANOL", 74.123, 563.1, 44.23, 0.594, 390.85, false, -274.60, -150.17,
     {VP::kAntoine, 7.47680, 1362.39, 178.77, 0, 0, 290.0, 440.0},
     {3.266, 4.18e-1, -2.242e-4, 4.685e-8, 200.0, 1500.0},
     {6.79e7, kWatson, 0, 0},
     {0.965, 0.2666, 563.05, 0.24419, 184.0, 535.0},
     {191200.0, -730.4, 2.2998, 0, 0, 185.0, 390.0},
     {0.2159, -2.11e-4, 0, 0, 0, 185.0, 440.0},
     {-13.68541, 2299.150, 0, 0, 0, 250.0, 470.0},
     {1.4031e-6, 0.4611, 537.0, 0, 250.0, 1000.0},
     {0.06081, kGuggenheim, 0, 0}},
    {"ACETONE", 58.080, 508.1, 47.0, 0.307, 329.2, false, -217.57, -152.60,
     {VP::kAntoine, 7.11714, 1210.595, 229.664, 0, 0, 240.0, 400.0},
     {6.301, 2.606e-1, -1.253e-4, 2.038e-8, 200.0, 1500.0},
     {4.32675e7, kWatson, 0, 0},
     {1.2332, 0.25886, 508.2, 0.2913, 178.0, 480.0},
     {135600.0, -177.0, 0.2837, 6.89e-4, 0, 178.0, 329.0},
     {0.2502, -2.98e-4, 0, 0, 0, 178.0, 400.0},
     {-10.91307, 841.125, 0, 0, 0, 200.0, 420.0},
     {3.1005e-8, 0.9762, 23.139, 0, 200.0, 1000.0},
     {0.06774, kGuggenheim, 0, 0}},
    {"BENZENE", 78.114, 562.05, 48.95, 0.210, 353.24, false, 82.88, 129.75,
     {VP::kAntoine, 6.90565, 1211.033, 220.790, 0, 0, 280.0, 450.0},
     {-33.92, 4.739e-1, -3.017e-4, 7.130e-8, 200.0, 1500.0},
     {4.47538e7, kWatson, 0, 0},
     {1.0259, 0.26666, 562.05, 0.28394, 279.0, 530.0},
     {129440.0, -169.5, 0.64781, 0, 0, 279.0, 500.0},
     {0.23444, -3.0572e-4, 0, 0, 0, 279.0, 450.0},
     {-11.57161, 1240.206, 0, 0, 0, 279.0, 450.0},
     {3.134e-8, 0.9676, 7.9, 0, 200.0, 1000.0},
     {0.07105, kGuggenheim, 0, 0}},
    {"TOLUENE", 92.141, 591.75, 41.08, 0.264, 383.75, false, 50.17, 122.29,
     {VP::kAntoine, 6.95464, 1344.8, 219.482, 0, 0, 280.0, 470.0},
     {-24.35, 5.125e-1, -2.765e-4, 4.911e-8, 200.0, 1500.0},
     {4.93656e7, kWatson, 0, 0},
     {0.8792, 0.27136, 591.75, 0.29241, 178.0, 560.0},
     {140140.0, -152.3, 0.695, 0, 0, 178.0, 500.0},
     {0.2043, -2.39e-4, 0, 0, 0, 178.0, 470.0},
     {-11.09876, 1076.675, 0, 0, 0, 200.0, 470.0},
     {8.727e-7, 0.49397, 323.79, 0, 200.0, 1000.0},
     {0.06571, kGuggenheim, 0, 0}},
    {"N-HEXANE", 86.178, 507.6, 30.25, 0.301, 341.88, false, -166.94, 0.06,
     {VP::kAntoine, 6.87601, 1171.17, 224.41, 0, 0, 250.0, 420.0},
     {-4.413, 5.820e-1, -3.119e-4, 6.494e-8, 200.0, 1500.0},
     {4.4145e7, kWatson, 0, 0},
     {0.70824, 0.26411, 507.6, 0.27537, 178.0, 480.0},
     {172120.0, -183.78, 0.88734, 0, 0, 178.0, 460.0},
     {0.22492, -3.533e-4, 0, 0, 0, 178.0, 420.0},
     {-10.99608, 859.970, 0, 0, 0, 200.0, 420.0},
     {1.7514e-7, 0.70737, 157.14, 0, 200.0, 1000.0},
     {0.05278, kGuggenheim, 0, 0}},
    {"N-HEPTANE", 100.205, 540.2, 27.4, 0.350, 371.53, false, -187.80, 8.00,
     {VP::kAntoine, 6.89677, 1264.90, 216.544, 0, 0, 270.0, 450.0},
     {-5.146, 6.762e-1, -3.651e-4, 7.658e-8, 200.0, 1500.0},
     {4.9444e7, kWatson, 0, 0},
     {0.61259, 0.26211, 540.2, 0.28141, 183.0, 510.0},
     {126300.0, 330.0, 0, 0, 0, 183.0, 520.0},
     {0.215, -3.03e-4, 0, 0, 0, 183.0, 450.0},
     {-10.49887, 787.647, 0, 0, 0, 200.0, 450.0},
     {6.672e-8, 0.82837, 85.752, 0, 200.0, 1000.0},
     {0.05245, kGuggenheim, 0, 0}},
    {"NITROGEN", 28.014, 126.2, 33.98, 0.037, 77.35, true, 0.0, 0.0,
     {VP::kAntoine, 6.49457, 255.68, 266.55, 0, 0, 63.2, 125.0},
     {31.15, -1.357e-2, 2.680e-5, -1.168e-8, 50.0, 1500.0},
     {7.98894e6, kWatson, 0, 0},
     {3.2091, 0.2861, 126.2, 0.2966, 63.2, 120.0},
     {57000.0, 0, 0, 0, 0, 63.2, 112.0},
     {0.2654, -1.677e-3, 0, 0, 0, 63.2, 124.0},
     {-12.06324, 254.895, 0, 0, 0, 63.2, 120.0},
     {6.5592e-7, 0.6081, 54.714, 0, 63.2, 1970.0},
     {0.02823, kGuggenheim, 0, 0}},
};

// Methanol, ethanol and acetone with water are handbook vapour-liquid sets.
// The others were regressed with a fixed alpha and tau = b/T: 1-propanol with
// water to its atmospheric azeotrope (43.2 mol% 1-propanol at 87.8 C); the
// partly miscible pairs to their mutual solubilities at 25 C (1-butanol 1.99
// and 49.1 mol% in the two liquids; water in benzene 0.27 mol%, benzene in
// water 0.041 mol%; toluene 0.235 / 0.0102 mol%; n-hexane 0.048 / 2.0e-4 mol%;
// n-heptane 0.050 / 5.4e-5 mol%).
constexpr NrtlPair kPairs[] = {
    {"METHANOL", "WATER", -0.693, 172.987, 2.7322, -617.269, 0.3},
    {"ETHANOL", "WATER", -0.8009, 246.18, 3.4578, -586.0809, 0.3},
    {"1-PROPANOL", "WATER", 0, -1.5689, 0, 915.172, 0.3},
    {"1-BUTANOL", "WATER", 0, -51.161, 0, 1211.567, 0.3},
    {"ACETONE", "WATER", 0, 317.56, 0, 602.56, 0.5343},
    {"BENZENE", "WATER", 0, 1240.585, 0, 1787.731, 0.2},
    {"TOLUENE", "WATER", 0, 1316.954, 0, 2197.090, 0.2},
    {"N-HEXANE", "WATER", 0, 1935.607, 0, 3384.070, 0.2},
    {"N-HEPTANE", "WATER", 0, 1973.921, 0, 3777.575, 0.2},
};

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

std::span<const ComponentData> Databank() { return kComponents; }

std::span<const NrtlPair> NrtlPairs() { return kPairs; }

const ComponentData* FindComponent(std::string_view name) {
  for (const ComponentData& c : kComponents)
    if (SameName(c.name, name)) return &c;
  for (const ComponentData& c : SaltComponents())
    if (SameName(c.name, name)) return &c;
  return nullptr;
}

}  // namespace propcore
