/*
 * Keeps one app's ad identifiers as strings and hands them out by price tier. Scene code or the
 * described fields fill them first; a platform subclass's Init can then overwrite them through the
 * setters, as iOS does in test mode, so Init has to run before the getters are read.
 */
#include "sdk/mediation/AdmobPlatform.hpp"

#include <utility>

namespace KiroSDKOnlyAdmob {

// This marker stays readable as the app ID until a real one is set.
AdmobPlatform::AdmobPlatform() : m_admobAppID("unexpected_platform") {}

void AdmobPlatform::Describe(eng::Fields& f) {
  f.value("m_appIdentifier", m_appIdentifier);
  f.value("m_admobAppID", m_admobAppID);
  f.value("m_bannerLow", m_bannerLow);
  f.value("m_bannerMedium", m_bannerMedium);
  f.value("m_bannerHigh", m_bannerHigh);
  f.value("m_interLow", m_interLow);
  f.value("m_interMedium", m_interMedium);
  f.value("m_interHigh", m_interHigh);
  f.value("m_rewardLow", m_rewardLow);
}

void AdmobPlatform::SetAdmobAppID(std::string _admobAppID) { m_admobAppID = std::move(_admobAppID); }

// Replaces all three tiers at once, so an empty argument clears its tier.
void AdmobPlatform::SetAdmobBannersID(std::string _bannerLow, std::string _bannerMedium, std::string _bannerHigh) {
  m_bannerLow = std::move(_bannerLow);
  m_bannerMedium = std::move(_bannerMedium);
  m_bannerHigh = std::move(_bannerHigh);
}

void AdmobPlatform::SetAdmobIntersID(std::string _interLow, std::string _interMedium, std::string _interHigh) {
  m_interLow = std::move(_interLow);
  m_interMedium = std::move(_interMedium);
  m_interHigh = std::move(_interHigh);
}

void AdmobPlatform::SetAdmobRewardID(std::string _rewardLow) { m_rewardLow = std::move(_rewardLow); }

std::string AdmobPlatform::GetAppIdentifier() { return m_appIdentifier; }

std::string AdmobPlatform::GetAdmobAppID() { return m_admobAppID; }

// Any index besides 1 and 2 falls back to the low unit: 0, 3 and -1 all return m_bannerLow.
std::string AdmobPlatform::GetAdmobBannerID(int _index) {
  if (_index == 1) return m_bannerMedium;
  if (_index == 2) return m_bannerHigh;
  return m_bannerLow;
}

std::string AdmobPlatform::GetAdmobInterID(int _index) {
  if (_index == 1) return m_interMedium;
  if (_index == 2) return m_interHigh;
  return m_interLow;
}

std::string AdmobPlatform::GetAdmobRewardID() { return m_rewardLow; }

}  // namespace KiroSDKOnlyAdmob
