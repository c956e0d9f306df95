#pragma once
// The base of every ad unit: its price level, its load state and the ad
// request every load of it sends.
#include "platform/ads/AdRequest.hpp"
#include "sdk/mediation/KBanners.hpp"

namespace KiroSDKOnlyAdmob {

class IKAdUnitType {
 public:
  virtual ~IKAdUnitType() = default;

  // Price level: 0 low, 1 medium, 2 high.
  int m_index = 0;
  KBanners::AdUnitLoadStatus me_adUnitLoadStatus = KBanners::AdUnitLoadStatus::none;

  // A fresh request whose child-directed tag is the core's setting.
  eng::ads::AdRequest CreateAdRequest();
};

}  // namespace KiroSDKOnlyAdmob
