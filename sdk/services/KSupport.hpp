#pragma once
// The SDK's process-wide state that the ad units and the host read: the
// last reported banner height and the ads-off switch, each with a one-shot
// listener.
#include <functional>

class KSupport {
 public:
  using delegateOnBannerHeight = std::function<void(float _bannerHeight)>;
  using delegateOnDisableAds = std::function<void(bool _isDisableAds)>;

  // One-shot listener for the next banner-height report; a host assigns it
  // directly.
  static delegateOnBannerHeight mDel_onBannerHeight;
  // Last reported banner height, the full screen height counting 2.0.
  static float m_bannerHeight;
  // One-shot listener for the next ads-off report.
  static delegateOnDisableAds mDel_onDisableAds;
  // While true no banner or interstitial is shown.
  static bool m_isDisableAds;

  // Stores the height; a waiting listener gets it once and is cleared.
  static void SetBannerHeight(float _bannerHeight);
  static float GetBannerHeight();
};
