#pragma once
// The banner mediator: three banner units of one network, one per price
// level. It loads the highest price first, steps down on failure, prefers a
// higher-priced banner that loads later over a cheaper one on screen,
// reports the banner's height and, after network errors, starts again from
// the top after a while.
#include <array>
#include <functional>
#include <memory>

#include "platform/ads/AdSize.hpp"

namespace KiroSDKOnlyAdmob {

class KBannerView;

class KBanners {
 public:
  // Load state of every ad unit.
  enum class AdUnitLoadStatus { none = 0, loading = 1, ready = 2, failed = 3 };
  // The last recognised failure of a banner unit.
  enum class BannerFailedCode { _NONE = 0, _INTERNAL_ERROR = 1, _INVALID_REQUEST = 2, _NETWORK_ERROR = 3, _NO_FILL = 4 };
  using DelOnLoadResult = std::function<void(KBannerView*)>;

  static inline KBanners* mc_this = nullptr;

  std::array<std::unique_ptr<KBannerView>, 3> mm_bannersView;
  KBannerView* mc_bannerActive = nullptr;
  eng::ads::AdSize m_adSize;
  eng::ads::AdPosition m_adPosition = eng::ads::AdPosition::Bottom;

  KBanners();
  ~KBanners();
  KBanners(const KBanners&) = delete;
  KBanners& operator=(const KBanners&) = delete;

  // (Re)loads the highest-price unit.
  void BannerViewInit();
  void SetBannerHeight(float _bannerHeight);
  // Shows the active banner, if there is one.
  void Show();
  // Hides the active banner's view, if there is one.
  void Hide();

 private:
  void BannerViewInit(int _index);
  void OnLoaded(KBannerView* _unit);
  void OnFailed(KBannerView* _unit);
  void BannerCheckShow();
};

}  // namespace KiroSDKOnlyAdmob
