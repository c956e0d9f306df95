// The SDK's object templates, copied into the running scene when the game
// first starts its services.
#include "platform/ads/LocalAdNetwork.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"
#include "scene/SceneParts.hpp"
#include "sdk/mediation/AdmobIdAndroid.hpp"
#include "sdk/mediation/KiroSDKOnlyAdmob.hpp"
#include "sdk/services/KParentGate.hpp"
#include "sdk/services/KiroManager.hpp"

namespace scene {

namespace {

// "_KiroSDKOnlyAdmob": the mediation core with its settings and this app's
// AdMob identifiers (test mode puts the network's samples in their place).
eng::GameObject& build_mediation_core(eng::World& w) {
  eng::GameObject& o = w.create("_KiroSDKOnlyAdmob");
  auto& core = o.add<KiroSDKOnlyAdmob::KiroSDKOnlyAdmob>();
  // Test mode (the network's sample units) unless the device is set to run
  // the authored units.
  core.m_isTest = w.config().adsTestMode;
  core.m_forChildrenUnder13YearsOld = true;  // a children's game
  core.m_isUseBanners = true;
  core.m_isUseInters = true;
  core.m_isUseReward = true;
  core.m_showInterPeriod = 60.0f;
  core.m_showRewardPeriod = 30.0f;
  core.m_developerName = "Frizzle Games";
  core.m_urlSite = "https://frizzle-games.example";  // "/game/<app>" is appended
  auto& ids = o.add<KiroSDKOnlyAdmob::Android::AdmobIdAndroid>();
  ids.m_appIdentifier = w.config().bundleId;
  ids.m_admobAppID = "frizzle-admob-app";
  ids.m_bannerLow = "frizzle-banner-low";
  ids.m_bannerMedium = "frizzle-banner-medium";
  ids.m_bannerHigh = "frizzle-banner-high";
  ids.m_interLow = "frizzle-inter-low";
  ids.m_interMedium = "frizzle-inter-medium";
  ids.m_interHigh = "frizzle-inter-high";
  ids.m_rewardLow = "frizzle-reward";
  // The desktop's ad network knows each authored unit's price level, as the
  // network's own console does, so its answers can be set by level.
  eng::ads::LocalAdNetwork& network = eng::ads::LocalAdNetwork::ensure();
  for (const auto& [unit, level] : {std::pair{&ids.m_bannerHigh, "high"}, std::pair{&ids.m_bannerMedium, "medium"},
                                    std::pair{&ids.m_bannerLow, "low"}, std::pair{&ids.m_interHigh, "high"},
                                    std::pair{&ids.m_interMedium, "medium"}, std::pair{&ids.m_interLow, "low"},
                                    std::pair{&ids.m_rewardLow, "low"}})
    network.name_level(*unit, level);
  return o;
}

// "_KiroManager": the game's SDK manager with the grown-ups' question; the
// full plugin path's settings all off (its account token is never authored).
eng::GameObject& build_manager(eng::World& w) {
  eng::GameObject& o = w.create("_KiroManager");
  auto& m = o.add<KiroManager>();
  m.m_isParentGate = true;
  m.m_isTesting = false;
  m.m_isCOPPA = true;
  m.m_isAdmob = m.m_isFacebook = m.m_isGameId = false;
  m.m_isKiroAdvertising = m.m_isCrossPromotion = m.m_isExchange = false;
  m.m_isBannerNotifier = m.m_isInterstitialNotifier = m.m_isRewardNotifier = false;
  o.add<KParentGate>();
  return o;
}

}  // namespace

void register_sdk_templates(eng::World& world) {
  world.register_template("_KiroManager", build_manager);
  world.register_template("_KiroSDKOnlyAdmob", build_mediation_core);
}

}  // namespace scene
