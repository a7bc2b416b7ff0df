// Saturation temperature of water at a fixed pressure.
#pragma once

#include "steam_saturation.h"

class QL_STEAMPTOT final : public QL_SteamSaturation<QL_STEAMPTOT> {
 public:
  explicit QL_STEAMPTOT(bool full = true, QL_Container* parent = nullptr) : QL_SteamSaturation(parent) {
    Complete(full, parent);
  }
  static const char* IdentityText();
  static constexpr int kGroup = 115;
  static constexpr bool kFixesTemperature = false;
  static constexpr const char* kInitializeText = "steamptot_initialize";
};
