// The compiled-in databank: published constants of common components and the
// NRTL binaries between them. Sources are the usual handbook correlations;
// where a component's handbook form was not at hand, a two-parameter form is
// anchored at two published points (noted per column below).
#include <cctype>

#include "aqueous.h"
#include "internal.h"

namespace propcore {
namespace {

using VP = VaporPressureData;
constexpr double kGuggenheim = 11.0 / 9.0;  // surface-tension exponent
constexpr double kWatson = 0.38;            // heat-of-vaporisation exponent
constexpr double kRackett = 2.0 / 7.0;      // liquid-density exponent of the Rackett form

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

    // The solvents and reactive components of batch distillation. Critical
    // data, acentric factors, boiling points, formation values, Antoine
    // constants, ideal-gas Cp (Joback's group contributions for
    // tetrahydrofuran) and heats of vaporisation at the normal boiling point
    // are handbook values. The other columns are anchored at published values
    // at 25 C: liquid density by the Rackett form (a = Pc/(R Tc), d = 2/7,
    // Zra through the density at 25 C); liquid Cp by a cubic through the
    // Rowlinson-Bondi estimate, shifted to the value at 25 C; conductivity
    // linear through the value at 25 C with the temperature slope of the
    // Sato-Riedel form; liquid viscosity ln mu = a + b/T through the value at
    // 25 C and an approximate one at a higher temperature; vapour viscosity a
    // power of T through Lucas' estimate (polarity ignored) at 300 and 600 K;
    // surface tension the 11/9 power through the value at 25 C.
    {"ACETIC ACID", 60.052, 591.95, 57.86, 0.467, 391.05, false, -432.8, -374.5,
     {VP::kAntoine, 7.38782, 1533.313, 222.309, 0, 0, 291.0, 471.0},
     {4.84, 0.2549, -0.0001753, 4.949e-08, 200.0, 1500.0},
     {3.57342e+07, kWatson, 0, 0},
     {1.1756, 0.22728, 591.95, kRackett, 200.0, 562.0},
     {161531, -280.289, 0.501865, 2.24674e-05, 0, 241.0, 451.0},
     {0.24959, -0.00030719, 0, 0, 0, 200.0, 451.0},
     {-10.9879, 1232.73, 0, 0, 0, 200.0, 451.0},
     {2.4535e-08, 0.99086, 0, 0, 250.0, 1000.0},
     {0.063798, kGuggenheim, 0, 0}},
    {"ETHYL ACETATE", 88.106, 523.3, 38.8, 0.366, 350.26, false, -444.5, -328.0,
     {VP::kAntoine, 7.10179, 1244.95, 217.88, 0, 0, 250.0, 430.0},
     {7.235, 0.4072, -0.0002092, 2.855e-08, 200.0, 1500.0},
     {4.86367e+07, kWatson, 0, 0},
     {0.89177, 0.25616, 523.3, kRackett, 200.0, 497.0},
     {145496, -31.4927, 0.292698, 0.000291469, 0, 200.0, 410.0},
     {0.24898, -0.00035212, 0, 0, 0, 200.0, 410.0},
     {-11.4301, 1091.8, 0, 0, 0, 200.0, 410.0},
     {2.768e-08, 0.98169, 0, 0, 250.0, 1000.0},
     {0.065598, kGuggenheim, 0, 0}},
    {"METHYL ACETATE", 74.079, 506.55, 47.5, 0.331, 330.02, false, -411.9, -324.2,
     {VP::kAntoine, 7.06524, 1157.63, 219.726, 0, 0, 230.0, 410.0},
     {16.55, 0.2245, 4.342e-05, -2.914e-08, 200.0, 1500.0},
     {4.52579e+07, kWatson, 0, 0},
     {1.1278, 0.25778, 506.55, kRackett, 200.0, 481.0},
     {141532, -168.312, 0.479818, 0.000293817, 0, 200.0, 390.0},
     {0.27094, -0.00039558, 0, 0, 0, 200.0, 390.0},
     {-11.3097, 1011.12, 0, 0, 0, 200.0, 390.0},
     {3.0787e-08, 0.97815, 0, 0, 250.0, 1000.0},
     {0.072545, kGuggenheim, 0, 0}},
    {"2-PROPANOL", 60.096, 508.3, 47.62, 0.665, 355.41, false, -272.6, -173.6,
     {VP::kAntoine, 8.11778, 1580.92, 219.61, 0, 0, 255.0, 435.0},
     {32.43, 0.1885, 6.406e-05, -9.261e-08, 200.0, 1500.0},
     {6.29057e+07, kWatson, 0, 0},
     {1.1268, 0.25251, 508.3, kRackett, 200.0, 483.0},
     {240328, -606.997, 1.05365, 0.000123504, 0, 205.0, 407.0},
     {0.24074, -0.00035467, 0, 0, 0, 200.0, 407.0},
     {-14.9714, 2616.74, 0, 0, 0, 200.0, 407.0},
     {2.7602e-08, 0.97854, 0, 0, 250.0, 1000.0},
     {0.061515, kGuggenheim, 0, 0}},
    {"CYCLOHEXANE", 84.161, 553.5, 40.73, 0.211, 353.87, false, -123.1, 31.8,
     {VP::kAntoine, 6.8413, 1201.53, 222.65, 0, 0, 254.0, 434.0},
     {-54.54, 0.6113, -0.0002523, 1.321e-08, 200.0, 1500.0},
     {4.41556e+07, kWatson, 0, 0},
     {0.88505, 0.27274, 553.5, kRackett, 200.0, 526.0},
     {42492.2, 344.083, 0.0780828, 0.000147293, 0, 204.0, 414.0},
     {0.20261, -0.00026702, 0, 0, 0, 200.0, 414.0},
     {-11.8552, 1441.68, 0, 0, 0, 200.0, 414.0},
     {2.5433e-08, 0.98674, 0, 0, 250.0, 1000.0},
     {0.063454, kGuggenheim, 0, 0}},
    {"P-XYLENE", 106.165, 616.2, 35.11, 0.322, 411.51, false, 18.0, 121.1,
     {VP::kAntoine, 6.99052, 1453.43, 215.31, 0, 0, 312.0, 492.0},
     {-25.09, 0.6042, -0.0003374, 6.82e-08, 200.0, 1500.0},
     {5.42226e+07, kWatson, 0, 0},
     {0.6853, 0.25948, 616.2, kRackett, 200.0, 585.0},
     {83654.3, 366.419, -0.252075, 0.000419591, 0, 262.0, 472.0},
     {0.20059, -0.00023676, 0, 0, 0, 200.0, 472.0},
     {-10.887, 1035.61, 0, 0, 0, 200.0, 472.0},
     {2.2152e-08, 0.99225, 0, 0, 250.0, 1000.0},
     {0.062837, kGuggenheim, 0, 0}},
    {"O-XYLENE", 106.165, 630.3, 37.32, 0.31, 417.59, false, 19.0, 122.2,
     {VP::kAntoine, 6.99891, 1474.679, 213.686, 0, 0, 318.0, 498.0},
     {-15.85, 0.5962, -0.0003443, 7.528e-08, 200.0, 1500.0},
     {5.47592e+07, kWatson, 0, 0},
     {0.71214, 0.26271, 630.3, kRackett, 200.0, 599.0},
     {89861.9, 359.349, -0.229169, 0.000361404, 0, 268.0, 478.0},
     {0.19934, -0.00022921, 0, 0, 0, 200.0, 478.0},
     {-10.7635, 1067.77, 0, 0, 0, 200.0, 478.0},
     {2.2431e-08, 0.99265, 0, 0, 250.0, 1000.0},
     {0.064763, kGuggenheim, 0, 0}},
    {"M-XYLENE", 106.165, 617.0, 35.41, 0.326, 412.27, false, 17.2, 118.9,
     {VP::kAntoine, 7.00908, 1462.266, 215.105, 0, 0, 312.0, 492.0},
     {-29.17, 0.6297, -0.0003747, 8.478e-08, 200.0, 1500.0},
     {5.42301e+07, kWatson, 0, 0},
     {0.69026, 0.26, 617.0, kRackett, 200.0, 586.0},
     {81144.5, 389.349, -0.287605, 0.000435952, 0, 262.0, 472.0},
     {0.20045, -0.00023628, 0, 0, 0, 200.0, 472.0},
     {-10.908, 1030.77, 0, 0, 0, 200.0, 472.0},
     {2.2241e-08, 0.99228, 0, 0, 250.0, 1000.0},
     {0.063864, kGuggenheim, 0, 0}},
    {"ETHYLBENZENE", 106.165, 617.15, 36.09, 0.304, 409.35, false, 29.8, 130.6,
     {VP::kAntoine, 6.95719, 1424.255, 213.206, 0, 0, 309.0, 489.0},
     {-43.1, 0.7072, -0.0004811, 1.301e-07, 200.0, 1500.0},
     {5.37932e+07, kWatson, 0, 0},
     {0.70335, 0.26226, 617.15, kRackett, 200.0, 586.0},
     {64240.7, 469.923, -0.367633, 0.00043905, 0, 259.0, 469.0},
     {0.19719, -0.00023205, 0, 0, 0, 200.0, 469.0},
     {-10.942, 1068.34, 0, 0, 0, 200.0, 469.0},
     {2.2518e-08, 0.99228, 0, 0, 250.0, 1000.0},
     {0.06407, kGuggenheim, 0, 0}},
    {"CHLOROFORM", 119.377, 536.4, 54.72, 0.222, 334.32, false, -102.9, -70.1,
     {VP::kAntoine, 6.95465, 1170.966, 226.232, 0, 0, 234.0, 414.0},
     {24.0, 0.1893, -0.0001841, 6.657e-08, 200.0, 1500.0},
     {4.23725e+07, kWatson, 0, 0},
     {1.227, 0.27538, 536.4, kRackett, 200.0, 510.0},
     {123787, -123.553, 0.276225, 9.90725e-05, 0, 200.0, 394.0},
     {0.19672, -0.00026739, 0, 0, 0, 200.0, 394.0},
     {-10.574, 907.726, 0, 0, 0, 200.0, 394.0},
     {3.8835e-08, 0.98409, 0, 0, 250.0, 1000.0},
     {0.071993, kGuggenheim, 0, 0}},
    {"DICHLOROMETHANE", 84.933, 510.0, 60.8, 0.199, 312.79, false, -95.4, -68.9,
     {VP::kAntoine, 7.0803, 1138.91, 231.45, 0, 0, 213.0, 393.0},
     {12.95, 0.1623, -0.0001302, 4.208e-08, 200.0, 1500.0},
     {4.02616e+07, kWatson, 0, 0},
     {1.4339, 0.26209, 510.0, kRackett, 200.0, 484.0},
     {104587, -83.1094, 0.152286, 0.00029476, 0, 200.0, 373.0},
     {0.24296, -0.00034867, 0, 0, 0, 200.0, 373.0},
     {-11.8526, 1210.65, 0, 0, 0, 200.0, 373.0},
     {3.8386e-08, 0.97892, 0, 0, 250.0, 1000.0},
     {0.079597, kGuggenheim, 0, 0}},
    {"TETRAHYDROFURAN", 72.107, 540.15, 51.9, 0.225, 339.12, false, -184.2, -79.7,
     {VP::kAntoine, 6.99515, 1202.29, 226.254, 0, 0, 239.0, 419.0},
     {-49.85, 0.539, -0.0003627, 9.54e-08, 200.0, 1500.0},
     {4.33989e+07, kWatson, 0, 0},
     {1.1556, 0.26841, 540.15, kRackett, 200.0, 513.0},
     {45218, 223.824, 0.0960312, 0.000129686, 0, 200.0, 399.0},
     {0.20086, -0.00027121, 0, 0, 0, 200.0, 399.0},
     {-10.7713, 917.797, 0, 0, 0, 200.0, 399.0},
     {2.8797e-08, 0.98471, 0, 0, 250.0, 1000.0},
     {0.070436, kGuggenheim, 0, 0}},
    {"ACETONITRILE", 41.052, 545.5, 48.3, 0.338, 354.8, false, 74.0, 91.9,
     {VP::kAntoine, 7.33986, 1482.29, 250.523, 0, 0, 255.0, 435.0},
     {20.48, 0.1196, -4.492e-05, 3.203e-09, 200.0, 1500.0},
     {4.43499e+07, kWatson, 0, 0},
     {1.0649, 0.20181, 545.5, kRackett, 200.0, 518.0},
     {139304, -348.242, 0.647357, -6.13169e-05, 0, 205.0, 415.0},
     {0.31359, -0.00042125, 0, 0, 0, 200.0, 415.0},
     {-10.8781, 886.508, 0, 0, 0, 200.0, 415.0},
     {2.0377e-08, 0.98556, 0, 0, 250.0, 1000.0},
     {0.075456, kGuggenheim, 0, 0}},
};

// Methanol, ethanol and acetone with water are handbook vapour-liquid sets.
// The others were regressed with a fixed alpha and tau = b/T: 1-propanol with
// water to its atmospheric azeotrope (43.2 mol% 1-propanol at 87.8 C); the
// partly miscible pairs to their mutual solubilities at 25 C (1-butanol 1.99
// and 49.1 mol% in the two liquids; water in benzene 0.27 mol%, benzene in
// water 0.041 mol%; toluene 0.235 / 0.0102 mol%; n-hexane 0.048 / 2.0e-4 mol%;
// n-heptane 0.050 / 5.4e-5 mol%).
//
// Among organics and the newer water pairs no handbook set was at hand, so
// a, b were regressed at a fixed alpha to the published atmospheric
// azeotrope (temperature and composition: the two activity coefficients
// gamma_i = P / Psat_i there), with tau = b/T unless said otherwise:
// ethanol-benzene 67.9 C, 45 mol% ethanol; methanol-benzene 57.5 C, 61%;
// ethanol-cyclohexane 64.9 C, 44% (tau constant in T: a 1/T dependence
// splits the liquid near room temperature); benzene-cyclohexane 77.6 C, 54%;
// acetone-methanol 55.5 C, 79%; acetone-chloroform 64.5 C, 34% acetone
// (maximum boiling); methanol-chloroform 53.5 C, 35%; ethanol-ethyl acetate
// 71.8 C, 46%; 2-propanol-water 80.3 C, 68% (half of tau in 1/T, which keeps
// the liquid one phase at room temperature); tetrahydrofuran-water 63.8 C,
// 82% (the exact fit puts the azeotrope inside a liquid split, the real
// mixture being barely miscible there with a gap from 72 C up; so tau is
// constant in T, searched on a grid at alpha 0.4 for the bubble-point
// minimum nearest the published one among the parameters that keep one
// liquid); acetonitrile-water 76.5 C, 69%. Methanol-n-hexane was regressed
// to mutual solubilities at 25 C (about 16 and 78 mol% methanol) with tau =
// tau0 (3 T0/T - 2), which puts the upper critical solution temperature near
// the published 42.6 C; ethyl acetate-water to 8.0 wt% ester in the water-rich
// liquid and 3.0 wt% water in the ester-rich one at 25 C. Acetic acid with
// ethanol and with ethyl acetate are a published set for the esterification
// system (fitted there with an associating vapour). Acetic acid-water mixes
// ideally: the published sets are fitted with the vapour's association and,
// with the ideal vapour here, give a minimum-boiling azeotrope near pure
// water that the real mixture does not have.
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
    {"ETHANOL", "BENZENE", 0, 155.539, 0, 530.417, 0.3},
    {"METHANOL", "BENZENE", 0, 418.343, 0, 608.707, 0.47},
    {"ETHANOL", "CYCLOHEXANE", 1.21649, 0, 2.25942, 0, 0.45},
    {"BENZENE", "CYCLOHEXANE", 0, 133.076, 0, -5.12966, 0.3},
    {"ACETONE", "METHANOL", 0, -13.5928, 0, 236.205, 0.3},
    {"ACETONE", "CHLOROFORM", 0, -316.915, 0, 135.737, 0.3},
    {"METHANOL", "CHLOROFORM", 0, -49.5309, 0, 674.647, 0.3},
    {"ETHANOL", "ETHYL ACETATE", 0, 214.654, 0, 113.316, 0.3},
    {"2-PROPANOL", "WATER", -0.0217182, -7.67628, 1.18643, 419.342, 0.3},
    {"TETRAHYDROFURAN", "WATER", 1.36, 0, 1.74, 0, 0.4},
    {"ACETONITRILE", "WATER", 0, 378.839, 0, 596.845, 0.45},
    {"METHANOL", "N-HEXANE", -2.67202, 1195.0, -3.46865, 1551.27, 0.3},
    {"ETHYL ACETATE", "WATER", 0, 201.88, 0, 1077.42, 0.2},
    {"ACETIC ACID", "ETHANOL", 0, -252.482, 0, 225.476, 0.3},
    {"ACETIC ACID", "ETHYL ACETATE", 0, -235.279, 0, 515.821, 0.3},
};

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

std::span<const ComponentData> Databank() { return kComponents; }

std::span<const NrtlPair> NrtlPairs() { return kPairs; }

const ComponentData* FindComponent(std::string_view name) {
  if (const ComponentData* user = detail::FindUserComponent(name)) return user;
  for (const ComponentData& c : kComponents)
    if (SameName(c.name, name)) return &c;
  for (const ComponentData& c : SaltComponents())
    if (SameName(c.name, name)) return &c;
  return nullptr;
}

}  // namespace propcore
