#pragma once
// One banner unit: the mobile-ads banner view of one price level, made
// anew for every load, and what its events mean to the mediator.
#include <memory>
#include <string>

#include "platform/ads/BannerView.hpp"
#include "sdk/mediation/IKAdUnitType.hpp"
#include "sdk/mediation/KBanners.hpp"

namespace KiroSDKOnlyAdmob {

class KBannerView : public IKAdUnitType {
 public:
  std::shared_ptr<eng::ads::BannerView> m_bannerView;
  KBanners::DelOnLoadResult mDel_onInit;
  KBanners::DelOnLoadResult mDel_onFailed;
  // Set only by a failure whose text is one of the four known ones; nothing resets it.
  KBanners::BannerFailedCode me_failedCode = KBanners::BannerFailedCode::_NONE;

  KBannerView(int _index, KBanners::DelOnLoadResult _onInit, KBanners::DelOnLoadResult _onFailed);
  ~KBannerView() override;
  KBannerView(const KBannerView&) = delete;
  KBannerView& operator=(const KBannerView&) = delete;

  int GetIndex() const { return m_index; }
  // Makes a new banner view for this unit and loads it.
  void Init(eng::ads::AdSize _size, eng::ads::AdPosition _position);
  // Lets the banner view go (hidden and destroyed); the state stays.
  void Destroy();
  void Show();
  void Hide();

 private:
  void SetBannerHeight(float _pixels);
  void OnAdLoaded();
  void OnAdFailedToLoad(const std::string& _message);
  void OnAdOpening();
  void OnAdClosed();
  void OnAdLeavingApplication();

  int m_tokens[5] = {0, 0, 0, 0, 0};
};

}  // namespace KiroSDKOnlyAdmob
