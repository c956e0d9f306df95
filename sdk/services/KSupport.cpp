#include "sdk/services/KSupport.hpp"

#include <utility>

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
