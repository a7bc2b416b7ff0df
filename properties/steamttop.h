// Saturation pressure of water at a fixed temperature.
#pragma once

#include "steam_saturation.h"

class QL_STEAMTTOP final : public QL_SteamSaturation<QL_STEAMTTOP> {
 public:
  explicit QL_STEAMTTOP(bool full = true, QL_Container* parent = nullptr) : QL_SteamSaturation(parent) {
    Complete(full, parent);
  }
  static const char* IdentityText();
  static constexpr int kGroup = 117;
  static constexpr bool kFixesTemperature = true;
  static constexpr const char* kInitializeText = "steamttop_initialize";
};
