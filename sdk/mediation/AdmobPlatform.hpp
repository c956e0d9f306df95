#pragma once
// The AdMob identifiers of this app: the application identifier and the ad
// units per ad kind and price level (0 low, 1 medium, 2 high), authored on
// the mediation core's template. One subclass per operating system; in test
// mode each puts the network's published sample identifiers in place.
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/Fields.hpp"

namespace KiroSDKOnlyAdmob {

class AdmobPlatform : public eng::Component {
 public:
  AdmobPlatform();

  void Describe(eng::Fields& f) override;

  // With `_isTest` the sample identifiers replace the authored ones;
  // m_appIdentifier is never touched. Returns this component.
  virtual AdmobPlatform* Init(bool _isTest) = 0;
  virtual void SetAdmobAppID(std::string _admobAppID);
  virtual void SetAdmobBannersID(std::string _bannerLow, std::string _bannerMedium, std::string _bannerHigh);
  virtual void SetAdmobIntersID(std::string _interLow, std::string _interMedium, std::string _interHigh);
  virtual void SetAdmobRewardID(std::string _rewardLow);
  virtual std::string GetAppIdentifier();
  virtual std::string GetAdmobAppID();
  // 1 the medium unit, 2 the high one, any other index the low one.
  virtual std::string GetAdmobBannerID(int _index);
  virtual std::string GetAdmobInterID(int _index);
  virtual std::string GetAdmobRewardID();

  int GetAdmobBannerCount() const { return 3; }
  int GetAdmobInterCount() const { return 3; }
  int GetAdmobRewardCount() const { return 1; }

  std::string m_appIdentifier;
  std::string m_admobAppID;
  std::string m_bannerLow;
  std::string m_bannerMedium;
  std::string m_bannerHigh;
  std::string m_interLow;
  std::string m_interMedium;
  std::string m_interHigh;
  std::string m_rewardLow;
};

}  // namespace KiroSDKOnlyAdmob
