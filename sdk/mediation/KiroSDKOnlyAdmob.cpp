/*
 * Starts the mobile-ads layer, builds the ad mediators and forwards the game's ad, pop-up, link
 * and quit calls to them or to the support bridge. Creation is a chain rather than a list: a step
 * that is switched off calls the next one itself, and KInters calls CreateReward from its own
 * constructor. The mediators and their units come back through getInstance for identifiers,
 * periods and retry routines, so Init has to set mc_this before it builds them.
 */
#include "sdk/mediation/KiroSDKOnlyAdmob.hpp"

#include <exception>

#include "platform/core/Fields.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ads/MobileAds.hpp"
#include "platform/native/NativeBridge.hpp"
#include "platform/base/Report.hpp"
#include "platform/core/World.hpp"
#include "sdk/mediation/AdmobPlatform.hpp"
#include "sdk/mediation/KBannerView.hpp"
#include "sdk/mediation/KInterView.hpp"
#include "sdk/mediation/KRewardView.hpp"
#include "sdk/mediation/Platforms.hpp"

namespace KiroSDKOnlyAdmob {

// A core that is not the current one leaves the support bridge alone, because the bridge then
// serves another core. An mc_this that already reads empty counts as this core being the current
// one.
KiroSDKOnlyAdmob::~KiroSDKOnlyAdmob() {
  // The mediators go first: their units reach the core while they let go.
  mc_rewards.reset();
  mc_inters.reset();
  mc_banners.reset();
  // The support bridge was made for this core and holds its quit callback:
  // a core made later (another run in this process) makes its own.
  if (mc_this.get() == this || !mc_this) Platforms::mi_platformSupport.reset();
}

void KiroSDKOnlyAdmob::Init(DazuVazovi::Support::OnAppTryQuit _onAppTryQuit) {
  mc_this = this;
  world().set_sleep_timeout_never(true);
  DazuVazovi::Support::IOnSupport* support = Platforms::GetPlatformSupport();
  support->SetCallback(std::move(_onAppTryQuit));
  // Needed before CreateBanners: units ask mc_admobPlatform for their identifiers as soon as they
  // load. It throws when the object has no AdmobIdAndroid, and the ads layer is then not
  // initialized.
  mc_admobPlatform = Platforms::GetPlatformAdmob(gameObject(), m_isTest);
  eng::ads::MobileAds::SetiOSAppPauseOnBackground(true);
  eng::ads::MobileAds::Initialize(mc_admobPlatform->GetAdmobAppID());
  CreateBanners();
}

void KiroSDKOnlyAdmob::CreateBanners() {
  if (!m_isUseBanners) {
    CreateInters();
    return;
  }
  mc_banners = std::make_unique<KBanners>();
}

void KiroSDKOnlyAdmob::CreateInters() {
  if (!m_isUseInters) {
    CreateReward();
    return;
  }
  // The KInters constructor has already run CreateReward by the time mc_inters is assigned, so
  // mc_rewards is filled first.
  mc_inters = std::make_unique<KInters>();
}

void KiroSDKOnlyAdmob::CreateReward() {
  if (m_isUseReward) mc_rewards = std::make_unique<KRewards>();
}

// A switch turned on after start-up finds no mediator: nothing to use.
void KiroSDKOnlyAdmob::BannerShow() {
  if (!m_isUseBanners || !mc_banners) return;
  try {
    mc_banners->Show();
  } catch (...) {
  }
}

void KiroSDKOnlyAdmob::BannerHide() {
  if (!m_isUseBanners || !mc_banners) return;
  try {
    mc_banners->Hide();
  } catch (...) {
  }
}

bool KiroSDKOnlyAdmob::InterstitialShow() {
  if (!m_isUseInters || !mc_inters) return false;
  try {
    return mc_inters->Show();
  } catch (...) {
    // An exception is reported as nothing shown, the same answer as with interstitials switched
    // off.
    return false;
  }
}

bool KiroSDKOnlyAdmob::AddLoadingStatus(KRewards::delegateLoadingStatus _onLoadingStatus) {
  // With rewarded video off there is nothing to listen to.
  if (!mc_rewards) return false;
  return mc_rewards->AddLoadingStatus(std::move(_onLoadingStatus));
}

void KiroSDKOnlyAdmob::RemoveLoadingStatus() {
  if (mc_rewards) mc_rewards->RemoveLoadingStatus();
}

void KiroSDKOnlyAdmob::RewardShow(bool _isRewardShowIgnory, OnRewardedNotifier _onRewardedNotifier,
                                  std::string _rewardKey, std::string _rewardValue) {
  if (!m_isUseReward || !mc_rewards) {
    // Answered even with rewarded video off, so a caller waiting on the notifier is not left
    // hanging; key and value go back as they came.
    if (_onRewardedNotifier) _onRewardedNotifier(false, _rewardKey, _rewardValue);
    return;
  }
  try {
    mc_rewards->Show(_isRewardShowIgnory, std::move(_onRewardedNotifier), std::move(_rewardKey), std::move(_rewardValue));
  } catch (...) {
  }
}

void KiroSDKOnlyAdmob::ToastShow(int _showTime, std::string _message) {
  Platforms::GetPlatformSupport()->ToastShow(_showTime, std::move(_message));
}

// The overloads differ in the number of button texts, one here, then two and three; callback and
// parameter string go to the bridge as given.
void KiroSDKOnlyAdmob::PopupsShow(DazuVazovi::Support::OnPopupsShow _onPopupsShow, std::string _callBackParams, std::string _title,
                                  std::string _mess, std::string _butYes) {
  Platforms::GetPlatformSupport()->PopupsShow(std::move(_onPopupsShow), std::move(_callBackParams), std::move(_title),
                                              std::move(_mess), std::move(_butYes));
}

void KiroSDKOnlyAdmob::PopupsShow(DazuVazovi::Support::OnPopupsShow _onPopupsShow, std::string _callBackParams, std::string _title,
                                  std::string _mess, std::string _butYes, std::string _butNo) {
  Platforms::GetPlatformSupport()->PopupsShow(std::move(_onPopupsShow), std::move(_callBackParams), std::move(_title),
                                              std::move(_mess), std::move(_butYes), std::move(_butNo));
}

void KiroSDKOnlyAdmob::PopupsShow(DazuVazovi::Support::OnPopupsShow _onPopupsShow, std::string _callBackParams, std::string _title,
                                  std::string _mess, std::string _butYes, std::string _butNo, std::string _butLaiter) {
  Platforms::GetPlatformSupport()->PopupsShow(std::move(_onPopupsShow), std::move(_callBackParams), std::move(_title),
                                              std::move(_mess), std::move(_butYes), std::move(_butNo),
                                              std::move(_butLaiter));
}

void KiroSDKOnlyAdmob::RateApp() {
  // mc_this is empty until Init, and so is mc_admobPlatform, which the next line needs.
  if (!mc_this) return;
  world().open_url(Platforms::RateApp(mc_admobPlatform->GetAppIdentifier()));
}

void KiroSDKOnlyAdmob::OpenSite() {
  if (!mc_this) return;
  world().open_url(Platforms::OpenSite(m_urlSite, mc_admobPlatform->GetAppIdentifier()));
}

void KiroSDKOnlyAdmob::MoreGames() {
  if (!mc_this) return;
  Platforms::MoreGames(m_developerName);
}

void KiroSDKOnlyAdmob::AppTryQuit() {
  // Quitting must not depend on the native dialog: if the bridge cannot be made or the call
  // throws, the error is logged and the app quits directly.
  try {
    Platforms::GetPlatformSupport()->AppTryQuit(world().language());
  } catch (const std::exception& e) {
    eng::log_error(e.what());
    AppQuit();
  } catch (...) {
    eng::log_error("AppTryQuit failed");
    AppQuit();
  }
}

void KiroSDKOnlyAdmob::AppQuit() {
  // Quits even when the native side cannot be told.
  try {
    eng::NativeBridge::construct("com.dazuvazovi.support.Quit");
  } catch (const std::exception& e) {
    eng::log_error(e.what());
  }
  world().quit();
}

eng::Routine KiroSDKOnlyAdmob::IEBannersLoad() {
  co_await eng::seconds(eng::random().range(10.0f, 21.0f));
  mc_banners->BannerViewInit();
}

eng::Routine KiroSDKOnlyAdmob::IEIntersLoad() {
  co_await eng::seconds(eng::random().range(21.0f, 34.0f));
  // Starts over at the highest price level, not at the one that failed last. KInters::Show may
  // stop this routine during the wait and load at once.
  mc_inters->InterViewInit();
}

eng::Routine KiroSDKOnlyAdmob::IERewardLoad() {
  // While this wait runs, KRewardView::Show sees the routine by name and does not start a load of
  // its own.
  co_await eng::seconds(static_cast<float>(eng::random().range(50, 80)));
  mc_rewards->Load();
}

void KiroSDKOnlyAdmob::Describe(eng::Fields& f) {
  f.ref("mc_admobPlatform", mc_admobPlatform, true);  // set by Init
  // The mediators are listed only as present or absent; the settings below go in with their
  // values.
  f.shown("mc_banners", static_cast<bool>(mc_banners));
  f.shown("mc_inters", static_cast<bool>(mc_inters));
  f.shown("mc_rewards", static_cast<bool>(mc_rewards));
  f.value("m_isTest", m_isTest);
  f.value("m_forChildrenUnder13YearsOld", m_forChildrenUnder13YearsOld);
  f.value("m_isUseBanners", m_isUseBanners);
  f.value("m_isUseInters", m_isUseInters);
  f.value("m_isUseReward", m_isUseReward);
  f.value("m_showInterPeriod", m_showInterPeriod);
  f.value("m_showRewardPeriod", m_showRewardPeriod);
  f.value("m_developerName", m_developerName);
  f.value("m_urlSite", m_urlSite);
}

}  // namespace KiroSDKOnlyAdmob
