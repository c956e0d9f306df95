/*
 * Hands the shared identifiers to the field visitor, each under a key equal to its member name. A
 * derived component with a field of its own, such as AdUnitsiOS, calls this and then adds its own.
 */
#include "sdk/native/AdUnitData.hpp"

namespace DazuVazovi::Main {

void AdUnitData::Describe(eng::Fields& f) {
  // The keys are separate strings: renaming a member alone leaves its key unchanged.
  f.value("m_admobBannerLow", m_admobBannerLow);
  f.value("m_admobBannerMedium", m_admobBannerMedium);
  f.value("m_admobBannerHigh", m_admobBannerHigh);
  f.value("m_admobInterstitialLow", m_admobInterstitialLow);
  f.value("m_admobInterstitialMedium", m_admobInterstitialMedium);
  f.value("m_admobInterstitialHigh", m_admobInterstitialHigh);
  f.value("m_admobRewardLow", m_admobRewardLow);
  f.value("m_facebookBannerLow", m_facebookBannerLow);
  f.value("m_facebookBannerMedium", m_facebookBannerMedium);
  f.value("m_facebookBannerHigh", m_facebookBannerHigh);
  f.value("m_facebookInterstitialLow", m_facebookInterstitialLow);
  f.value("m_facebookInterstitialMedium", m_facebookInterstitialMedium);
  f.value("m_facebookInterstitialHigh", m_facebookInterstitialHigh);
  f.value("m_facebookRewardLow", m_facebookRewardLow);
  f.value("m_gameId", m_gameId);
}

}  // namespace DazuVazovi::Main
