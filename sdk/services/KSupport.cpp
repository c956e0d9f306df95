#include "sdk/services/KSupport.hpp"

#include <utility>

#include "sdk/services/KiroManager.hpp"

KSupport::delegateOnBannerHeight KSupport::mDel_onBannerHeight;
float KSupport::m_bannerHeight = 0.0f;
KSupport::delegateOnDisableAds KSupport::mDel_onDisableAds;
bool KSupport::m_isDisableAds = false;

void KSupport::SetBannerHeight(float _bannerHeight) {
  m_bannerHeight = _bannerHeight;
  if (!mDel_onBannerHeight) return;
  // Cleared before the call, so a listener may set itself again for the
  // next report.
  delegateOnBannerHeight listener = std::move(mDel_onBannerHeight);
  mDel_onBannerHeight = nullptr;
  listener(m_bannerHeight);
}

float KSupport::GetBannerHeight() { return m_bannerHeight; }

void KSupport::OnDisableAds(bool _isDisableAds) {
  // The call that makes the SDK yields no manager; no banner is up yet then.
  if (_isDisableAds)
    if (KiroManager* m = KiroManager::getInstance()) m->BannerHide();
  m_isDisableAds = _isDisableAds;
  if (!mDel_onDisableAds) return;
  delegateOnDisableAds listener = std::move(mDel_onDisableAds);
  mDel_onDisableAds = nullptr;
  listener(_isDisableAds);
}

void KSupport::OnInitPurchagesAds(bool _isDisableAds) { OnDisableAds(_isDisableAds); }

void KSupport::DisableAds(delegateOnDisableAds _delegateOnDisableAds) {
  mDel_onDisableAds = std::move(_delegateOnDisableAds);
  OnDisableAds(true);
}

bool KSupport::InterstitialShow() {
  if (m_isDisableAds) return false;
  // Before the SDK exists there is nothing to show (the game makes it at
  // its first start, before any fade).
  KiroManager* m = KiroManager::mc_this.get();
  if (!m) return false;
  return m->InterstitialShow();
}

void KSupport::RewardShow(KiroSDKOnlyAdmob::OnRewardedNotifier _onRewardedNotifier, std::string _key,
                          std::string _value) {
  if (m_isDisableAds) return;
  if (KiroManager* m = KiroManager::getInstance()) m->RewardShow(std::move(_onRewardedNotifier), std::move(_key), std::move(_value));
}

void KSupport::RewardShowIgnore(KiroSDKOnlyAdmob::OnRewardedNotifier _onRewardedNotifier, std::string _key,
                                std::string _value) {
  if (KiroManager* m = KiroManager::getInstance())
    m->RewardShowIgnore(std::move(_onRewardedNotifier), std::move(_key), std::move(_value));
}
