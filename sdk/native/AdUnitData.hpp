/*
 * Keeps the identifiers as plain strings on a component and leaves the addresses to a subclass for
 * each operating system. The getters hand out copies, and nothing here checks a value: a field
 * that was not set comes back as an empty string.
 */
#pragma once
// The ad-unit identifiers of the full native SDK's networks (AdMob and
// Facebook per ad kind and price level, the game-id network's game
// identifier) and the store and site addresses, per operating system.
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/Fields.hpp"

namespace DazuVazovi::Main {

// Abstract: a subclass has to define the three address functions before it can be placed on an
// object.
class AdUnitData : public eng::Component {
 public:
  void Describe(eng::Fields& f) override;

  std::string GetAdmobBannerLow() const { return m_admobBannerLow; }
  std::string GetAdmobBannerMedium() const { return m_admobBannerMedium; }
  std::string GetAdmobBannerHigh() const { return m_admobBannerHigh; }
  std::string GetAdmobInterstitialLow() const { return m_admobInterstitialLow; }
  std::string GetAdmobInterstitialMedium() const { return m_admobInterstitialMedium; }
  std::string GetAdmobInterstitialHigh() const { return m_admobInterstitialHigh; }
  // Rewarded video has one level per network, unlike the three of banners and interstitials.
  std::string GetAdmobRewardLow() const { return m_admobRewardLow; }
  std::string GetFacebookBannerLow() const { return m_facebookBannerLow; }
  std::string GetFacebookBannerMedium() const { return m_facebookBannerMedium; }
  std::string GetFacebookBannerHigh() const { return m_facebookBannerHigh; }
  std::string GetFacebookInterstitialLow() const { return m_facebookInterstitialLow; }
  std::string GetFacebookInterstitialMedium() const { return m_facebookInterstitialMedium; }
  std::string GetFacebookInterstitialHigh() const { return m_facebookInterstitialHigh; }
  std::string GetFacebookRewardLow() const { return m_facebookRewardLow; }
  std::string GetGameId() const { return m_gameId; }

  // By default there is no store identifier and the setter drops its argument, so a set followed
  // by a get still returns an empty string unless a subclass overrides them.
  virtual std::string GetStoreIdentifier() { return std::string(); }
  virtual void SetStoreIdentifier(std::string) {}
  virtual std::string GetUrlRate() = 0;
  // Takes the site's base address from the caller because no field here holds it.
  virtual std::string GetUrlSite(std::string _urlYourSite) = 0;
  virtual std::string GetUrlMoreGames(std::string _DeveloperName) = 0;

  std::string m_admobBannerLow;
  std::string m_admobBannerMedium;
  std::string m_admobBannerHigh;
  std::string m_admobInterstitialLow;
  std::string m_admobInterstitialMedium;
  std::string m_admobInterstitialHigh;
  std::string m_admobRewardLow;
  std::string m_facebookBannerLow;
  std::string m_facebookBannerMedium;
  std::string m_facebookBannerHigh;
  std::string m_facebookInterstitialLow;
  std::string m_facebookInterstitialMedium;
  std::string m_facebookInterstitialHigh;
  std::string m_facebookRewardLow;
  std::string m_gameId;
};

}  // namespace DazuVazovi::Main
