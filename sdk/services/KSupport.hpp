#pragma once
// The SDK's process-wide state that the ad units and the host read: the
// last reported banner height and the ads-off switch, each with a one-shot
// listener.
#include <functional>
#include <string>

#include "sdk/mediation/KRewards.hpp"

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

  // The ads-off switch. True hides the banner first; false does not show
  // it again. A waiting listener hears the value once.
  static void OnDisableAds(bool _isDisableAds);
  static void OnInitPurchagesAds(bool _isDisableAds);
  // Sets the listener, then turns ads off.
  static void DisableAds(delegateOnDisableAds _delegateOnDisableAds);
  // False at once while ads are off; otherwise true when an interstitial is
  // being shown and its close will be reported.
  static bool InterstitialShow();
  // Does nothing at all while ads are off (the notifier is not called).
  static void RewardShow(KiroSDKOnlyAdmob::OnRewardedNotifier _onRewardedNotifier, std::string _key, std::string _value);
  // Ignores the ads-off switch and the show period.
  static void RewardShowIgnore(KiroSDKOnlyAdmob::OnRewardedNotifier _onRewardedNotifier, std::string _key,
                               std::string _value);
};
