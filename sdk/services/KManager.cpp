/*
 * Starts the full native SDK from the authored settings and passes the game's ad, pop-up and
 * application requests to the mediation core. Start-up has two stages: Init finds the token and
 * calls KPlatform::InitPlatform, and the ready answer runs OnGetInstance, which hands over the
 * remaining settings and starts the platform. The request methods don't wait for those stages;
 * they need only the core's instance to exist, apart from the banner height, which comes from
 * KSupport.
 */
#include "sdk/services/KManager.hpp"

#include <stdexcept>

#include "platform/core/GameObject.hpp"
#include "platform/base/Report.hpp"
#include "platform/native/UserSetting.hpp"
#include "platform/core/World.hpp"
#include "sdk/mediation/KiroSDKOnlyAdmob.hpp"
#include "sdk/native/KPlatform.hpp"
#include "sdk/services/KSupport.hpp"

namespace DazuVazovi::Main {

void KManager::Describe(eng::Fields& f) {
  f.value("m_isTesting", m_isTesting);
  f.value("m_isCOPPA", m_isCOPPA);
  f.value("m_DeveloperName", m_DeveloperName);
  f.value("m_urlYourSite", m_urlYourSite);
  f.value("m_rodeZarAccountId", m_rodeZarAccountId);
  // Only a marker is passed on, so a dump tells whether a token is set without revealing it.
  f.shown("m_rodeZarToken", m_rodeZarToken.empty() ? "" : "<secret>");
  f.value("m_admobAppId", m_admobAppId);
  f.value("m_facebookAppId", m_facebookAppId);
  f.value("m_isAdmob", m_isAdmob);
  f.value("m_isFacebook", m_isFacebook);
  f.value("m_isGameId", m_isGameId);
  f.value("m_isKiroAdvertising", m_isKiroAdvertising);
  f.value("m_isCrossPromotion", m_isCrossPromotion);
  f.value("m_isExchange", m_isExchange);
  f.value("m_bannerStartAwake", m_bannerStartAwake);
  f.value("m_bannerIsBackgraund", m_bannerIsBackgraund);
  f.value("m_bannerBackgraungColor", m_bannerBackgraungColor);
  // The enum goes through a local integer and is written back afterwards, so a value changed by
  // the Fields object reaches the member.
  std::int32_t gravity = static_cast<std::int32_t>(m_bannerGravity);
  f.value("m_bannerGravity", gravity);
  m_bannerGravity = static_cast<BannerGravity>(gravity);
  f.value("m_interstitialPeriodShow", m_interstitialPeriodShow);
  f.value("m_isBannerNotifier", m_isBannerNotifier);
  f.value("m_isInterstitialNotifier", m_isInterstitialNotifier);
  f.value("m_isRewardNotifier", m_isRewardNotifier);
}

void KManager::Init(DazuVazovi::Support::OnAppTryQuit _onAppTryQuit) {
  // A token already in the field wins and the lookup is skipped, which also lets a second Init
  // reuse the first one's token. A missing token only warns; start-up goes on with an empty text.
  if (m_rodeZarToken.empty()) {
    if (auto token = eng::UserSetting::read_secret(kTokenVariable, kTokenFile)) {
      m_rodeZarToken = std::move(*token);
    } else {
      eng::log_warning(std::string("KManager: no account token set (") + kTokenVariable + " or " +
                       eng::UserSetting::file_path(kTokenFile) + ")");
    }
  }
  // May be null when no world is running; the bundle id is then passed as an empty text.
  const eng::World* w = eng::World::current();
  // The ready answer may come after this manager is gone: it then finds nobody.
  eng::Ref<KManager> self(this);
  const auto ready = [self] {
    if (KManager* m = self.get()) m->OnGetInstance();
    else eng::log_error("KManager.OnGetInstance: the manager is gone");
  };
  // The account, token, COPPA and testing values are read now, while the network, banner and
  // notifier settings are read when the ready answer arrives. Changes made to those in between
  // still take effect.
  const bool ok = KPlatform::InitPlatform(ready, std::move(_onAppTryQuit), m_rodeZarAccountId,
                                          m_rodeZarToken, w ? w->config().bundleId : std::string(), m_isCOPPA,
                                          m_isTesting);
  // Init returns nothing, so this line is the only sign of a refused start that this method gives.
  if (!ok) eng::log_error("InitPlatform = ERROR");
}

// Notifiers go first and Start last, so the platform has its receivers, networks, ad-unit data and
// banner settings before it starts. Keep new settings above Start.
void KManager::OnGetInstance() {
  KPlatform::SetNotifier(node(), m_isBannerNotifier, m_isInterstitialNotifier, m_isRewardNotifier);
  KPlatform::ScenarioInit();
  KPlatform::SetNetworksParams(m_isAdmob, m_isFacebook, m_isGameId, m_isCrossPromotion, m_isExchange,
                               m_isKiroAdvertising);
  KPlatform::SetAdUnitData(m_admobAppId, m_facebookAppId, gameObject());
  KPlatform::CreateBannerXml(m_bannerStartAwake, m_bannerGravity, m_bannerIsBackgraund, m_bannerBackgraungColor);
  KPlatform::Start();
}

namespace {
// Looks the instance up on every call instead of caching it, so no pointer to an older core is
// kept here. Throws std::logic_error when there is none, which lets the callers below use the
// reference without a null test.
KiroSDKOnlyAdmob::KiroSDKOnlyAdmob& core() {
  KiroSDKOnlyAdmob::KiroSDKOnlyAdmob* c = KiroSDKOnlyAdmob::KiroSDKOnlyAdmob::getInstance();
  if (!c) throw std::logic_error("KManager: the mediation core KiroSDKOnlyAdmob has not been created");
  return *c;
}
}  // namespace

void KManager::BannerShow() { core().BannerShow(); }
void KManager::BannerHide() { core().BannerHide(); }
// Does not go through core(), so a missing core does not raise its exception here.
float KManager::BannerGetHeight() { return KSupport::GetBannerHeight(); }
bool KManager::InterstitialShow() { return core().InterstitialShow(); }

// The result is the core's own answer; the callback is moved into the call and not kept in this
// manager.
bool KManager::RewardAddLoadingStatus(KiroSDKOnlyAdmob::KRewards::delegateLoadingStatus _onLoadingStatus) {
  return core().AddLoadingStatus(std::move(_onLoadingStatus));
}

void KManager::RewardRemoveLoadingStatus() { core().RemoveLoadingStatus(); }

// Differs from RewardShowIgnore only in the first argument, false here and true there; callback,
// key and value are passed alike.
void KManager::RewardShow(KiroSDKOnlyAdmob::OnRewardedNotifier _onRewardedNotifier, std::string _key, std::string _value) {
  core().RewardShow(false, std::move(_onRewardedNotifier), std::move(_key), std::move(_value));
}

void KManager::RewardShowIgnore(KiroSDKOnlyAdmob::OnRewardedNotifier _onRewardedNotifier, std::string _key,
                                std::string _value) {
  core().RewardShow(true, std::move(_onRewardedNotifier), std::move(_key), std::move(_value));
}

void KManager::ToastShow(int _showTime, std::string _message) { core().ToastShow(_showTime, std::move(_message)); }

// The three overloads pass on every text, including the parameters text that SupportAndroid itself
// leaves out of its native call. Argument count alone selects the core's overload, so keep the
// order of the texts the same in all three.
void KManager::PopupsShow(DazuVazovi::Support::OnPopupsShow _onPopupsShow, std::string _callBackParams,
                          std::string _title, std::string _mess, std::string _butYes) {
  core().PopupsShow(std::move(_onPopupsShow), std::move(_callBackParams), std::move(_title), std::move(_mess),
                    std::move(_butYes));
}

void KManager::PopupsShow(DazuVazovi::Support::OnPopupsShow _onPopupsShow, std::string _callBackParams,
                          std::string _title, std::string _mess, std::string _butYes, std::string _butNo) {
  core().PopupsShow(std::move(_onPopupsShow), std::move(_callBackParams), std::move(_title), std::move(_mess),
                    std::move(_butYes), std::move(_butNo));
}

void KManager::PopupsShow(DazuVazovi::Support::OnPopupsShow _onPopupsShow, std::string _callBackParams,
                          std::string _title, std::string _mess, std::string _butYes, std::string _butNo,
                          std::string _butLaiter) {
  core().PopupsShow(std::move(_onPopupsShow), std::move(_callBackParams), std::move(_title), std::move(_mess),
                    std::move(_butYes), std::move(_butNo), std::move(_butLaiter));
}

void KManager::RateApp() { core().RateApp(); }
void KManager::OpenSite() { core().OpenSite(); }
void KManager::MoreGames() { core().MoreGames(); }
// Passes no callback: the one given to Init has already gone to KPlatform.
void KManager::AppTryQuit() { core().AppTryQuit(); }
void KManager::AppQuit() { core().AppQuit(); }

}  // namespace DazuVazovi::Main
