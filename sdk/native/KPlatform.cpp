/*
 * Holds the class-wide state of the plugin path and forwards requests to the single platform
 * client. InitPlatform must run first, since client() throws without one; SetAdUnitData must run
 * before RateApp, OpenSite or MoreGames can open anything. Answers come back from the client
 * through the static On... functions, which call the stored callbacks. One pop-up can be pending
 * at a time, and its callback and parameters are kept together until the answer takes them.
 */
#include "sdk/native/KPlatform.hpp"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "platform/core/GameObject.hpp"
#include "platform/core/Node.hpp"
#include "platform/base/Report.hpp"
#include "platform/core/World.hpp"
#include "sdk/native/ClientAndroid.hpp"
#include "sdk/native/NotifierBanner.hpp"
#include "sdk/native/NotifierInterstitial.hpp"
#include "sdk/native/NotifierReward.hpp"

namespace DazuVazovi::Main {

namespace {
// Carries no data of its own; it exists so the virtual IKPlatform requests have an object to be
// called on.
KPlatform g_instance;
}

KPlatform* const KPlatform::mc_this = &g_instance;
DazuVazovi::Main::OnGetInstance KPlatform::mDel_onGetInstance;
DazuVazovi::Support::OnPopupsShow KPlatform::mDel_onPopupsShow;
std::string KPlatform::m_callBackPopupsParams;
DazuVazovi::Support::OnAppTryQuit KPlatform::mDel_onAppTryQuit;
eng::Ref<AdUnitData> KPlatform::m_adUnitData;
std::unique_ptr<IPlatformClient> KPlatform::mi_platformClient;

bool KPlatform::InitPlatform(DazuVazovi::Main::OnGetInstance _onGetInstance,
                             DazuVazovi::Support::OnAppTryQuit _onAppTryQuit, std::string _accountId,
                             std::string _token, std::string _packageName, bool _isCOPPA, bool _isTesting) {
  // Both callbacks are stored before the client is made, so an SDK that reports ready during
  // construction already finds them. A repeated call therefore replaces the callbacks, although it
  // returns false and ignores the account, token and flags.
  mDel_onGetInstance = std::move(_onGetInstance);
  mDel_onAppTryQuit = std::move(_onAppTryQuit);
  if (mi_platformClient) return false;
  // If the constructor throws, mi_platformClient stays empty and a later call can try again.
  mi_platformClient = std::make_unique<DazuVazovi::Platforms::Android::ClientAndroid>(
      std::move(_accountId), std::move(_token), std::move(_packageName), _isCOPPA, _isTesting);
  return true;
}

// Single access point to the client, so a request made too early ends in a clear exception instead
// of a null dereference.
IPlatformClient& KPlatform::client() {
  if (!mi_platformClient) throw std::runtime_error("KPlatform: no platform client (InitPlatform has not run)");
  return *mi_platformClient;
}

void KPlatform::OnGetInstance() {
  if (mDel_onGetInstance) mDel_onGetInstance();
  else eng::log_error("KPlatform.OnGetInstance: no ready callback set");
}

void KPlatform::SetNotifier(eng::Node& parent, bool _isBannerNotifier, bool _isInterstitialNotifier,
                            bool _isRewardNotifier) {
  // Leaves before the object is created, so no empty "_KNotifier" appears in the world.
  if (!_isBannerNotifier && !_isInterstitialNotifier && !_isRewardNotifier) return;
  eng::World& w = parent.object().world();
  eng::GameObject& o = w.create("_KNotifier", &parent.object());
  if (_isBannerNotifier) o.add<NotifierBanner>();
  if (_isInterstitialNotifier) o.add<NotifierInterstitial>();
  if (_isRewardNotifier) o.add<NotifierReward>();
}

void KPlatform::ScenarioInit() { client().ScenarioInit(); }

void KPlatform::SetNetworksParams(bool _isAdmob, bool _isFacebook, bool _isGameId, bool _isCrossPromotion,
                                  bool _isExchange, bool _isKiroAdvertising) {
  client().SetNetworksParams(_isAdmob, _isFacebook, _isGameId, _isCrossPromotion, _isExchange, _isKiroAdvertising);
}

void KPlatform::SetAdUnitData(std::string _admobAppId, std::string _facebookAppId, eng::GameObject& _gameObject) {
  client().SetAdUnitData(std::move(_admobAppId), std::move(_facebookAppId), _gameObject);
}

// The client interface takes plain numbers and text, so the enum becomes its code and the color
// its hex form: BottomLeft is sent as 4.
void KPlatform::CreateBannerXml(bool _isStartAwake, BannerGravity _gravity, bool _isBackground, eng::Color _color) {
  client().CreateBannerXml(_isStartAwake, static_cast<int>(_gravity), _isBackground, ColorToHex(_color));
}

void KPlatform::Start() { client().Start(); }

// Color (1, 0.5, 0) gives 255, 127 and 0, since 127.5 is truncated, and so "#FF7F00".
std::string KPlatform::ColorToHex(eng::Color _color) {
  const auto channel = [](float c) {
    const float v = c * 255.0f;
    if (!(v > 0.0f)) return 0;  // negative or not a number
    // Clamping comes before the cast because converting a float too large for int is undefined; it
    // also keeps each channel to two hex digits.
    if (v >= 255.0f) return 255;
    return static_cast<int>(v);
  };
  // Exactly fits '#', six digits and the terminating zero.
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", channel(_color.r), channel(_color.g), channel(_color.b));
  return text;
}

// Moves the pending callback and its parameters out and leaves the slot empty; returns false and
// touches neither output when nothing is pending.
bool KPlatform::take_popup(DazuVazovi::Support::OnPopupsShow& callback, std::string& params) {
  if (!mDel_onPopupsShow) return false;
  callback = std::move(mDel_onPopupsShow);
  // A moved-from std::function has an unspecified state, so it is reset explicitly; the empty
  // callback is what marks the slot as free.
  mDel_onPopupsShow = nullptr;
  params = std::move(m_callBackPopupsParams);
  m_callBackPopupsParams.clear();
  return true;
}

void KPlatform::OnPopupsShow(int _butClick) {
  DazuVazovi::Support::OnPopupsShow callback;
  std::string params;
  // The slot is already free when the callback runs, so the callback may open the next pop-up
  // itself. A second answer to the same pop-up finds nothing and is ignored.
  if (take_popup(callback, params)) callback(std::move(params), _butClick);
}

void KPlatform::OnAppTryQuit(int _answer) {
  // The quit callback is not cleared after use, so it serves each later quit dialog as well.
  if (mDel_onAppTryQuit) mDel_onAppTryQuit(_answer);
  else eng::log_error("KPlatform.OnAppTryQuit: answer " + std::to_string(_answer) + " with no quit callback set");
}

void KPlatform::ApplicationPause(bool _isPause) { client().ApplicationPause(_isPause); }
void KPlatform::BannerShow() { client().BannerShow(); }
void KPlatform::BannerHide() { client().BannerHide(); }
void KPlatform::BannerSetGravity(BannerGravity _gravity) { client().BannerSetGravity(static_cast<int>(_gravity)); }
void KPlatform::BannerSetBackground(bool _isBackground) { client().BannerSetBackground(_isBackground); }
void KPlatform::BannerSetBackgroundColor(eng::Color _color) { client().BannerSetBackgroundColor(ColorToHex(_color)); }
float KPlatform::BannerGetHeight() { return client().BannerGetHeight(); }
void KPlatform::InterstitialSetPeriodShow(int _period) { client().InterstitialSetPeriodShow(_period); }
void KPlatform::InterstitialShow() { client().InterstitialShow(); }

void KPlatform::RewardShow(bool _isShowIgnore, OnRewardedNotifier _onRewardedNotifier, std::string _key,
                           std::string _value) {
  // The callback is placed on the notifier before the request goes out, so it is there when the
  // result comes. With no NotifierReward the request is still sent, but the callback is not kept.
  if (NotifierReward* n = NotifierReward::getInstance()) n->mDel_onRewardedNotifier = std::move(_onRewardedNotifier);
  client().RewardShow(_isShowIgnore, std::move(_key), std::move(_value));
}

void KPlatform::ToastShow(int _showTime, std::string _message) { client().ToastShow(_showTime, std::move(_message)); }

void KPlatform::PopupsShow(DazuVazovi::Support::OnPopupsShow _onPopupsShow, std::string _callBackParams,
                           std::string _title, std::string _mess, std::string _butYes) {
  // The pending check tests only the callback. A dropped request changes nothing: its callback is
  // not called and the pop-up already waiting keeps its own parameters.
  if (mDel_onPopupsShow) return;
  // Stored before the client call, so an answer that comes during that call still finds its
  // callback.
  mDel_onPopupsShow = std::move(_onPopupsShow);
  m_callBackPopupsParams = std::move(_callBackParams);
  client().PopupsShow(std::move(_title), std::move(_mess), std::move(_butYes));
}

void KPlatform::PopupsShow(DazuVazovi::Support::OnPopupsShow _onPopupsShow, std::string _callBackParams,
                           std::string _title, std::string _mess, std::string _butYes, std::string _butNo) {
  if (mDel_onPopupsShow) return;
  mDel_onPopupsShow = std::move(_onPopupsShow);
  m_callBackPopupsParams = std::move(_callBackParams);
  client().PopupsShow(std::move(_title), std::move(_mess), std::move(_butYes), std::move(_butNo));
}

void KPlatform::PopupsShow(DazuVazovi::Support::OnPopupsShow _onPopupsShow, std::string _callBackParams,
                           std::string _title, std::string _mess, std::string _butYes, std::string _butNo,
                           std::string _butLaiter) {
  // All three overloads share one slot, so a pending pop-up of one kind also blocks the other two.
  if (mDel_onPopupsShow) return;
  mDel_onPopupsShow = std::move(_onPopupsShow);
  m_callBackPopupsParams = std::move(_callBackParams);
  client().PopupsShow(std::move(_title), std::move(_mess), std::move(_butYes), std::move(_butNo),
                      std::move(_butLaiter));
}

void KPlatform::AppTryQuit(int _systemLanguage) { client().AppTryQuit(_systemLanguage); }
void KPlatform::AppQuit() { client().AppQuit(); }

// With no current world the address is silently dropped.
void KPlatform::open(const std::string& address) {
  if (eng::World* w = eng::World::current()) w->open_url(address);
}

// Needs ad-unit data but not the client, because the address is built by the platform's component
// and opened by the world. Without the data it logs an error and returns.
void KPlatform::RateApp() {
  if (!m_adUnitData) {
    eng::log_error("KPlatform.RateApp: no ad-unit data set");
    return;
  }
  open(m_adUnitData->GetUrlRate());
}

void KPlatform::OpenSite(std::string _urlYourSite) {
  if (!m_adUnitData) {
    eng::log_error("KPlatform.OpenSite: no ad-unit data set");
    return;
  }
  open(m_adUnitData->GetUrlSite(std::move(_urlYourSite)));
}

void KPlatform::MoreGames(std::string _DeveloperName) {
  if (!m_adUnitData) {
    eng::log_error("KPlatform.MoreGames: no ad-unit data set");
    return;
  }
  // Where the component returns an empty address, as the iOS one does, that empty text is still
  // passed on to open().
  open(m_adUnitData->GetUrlMoreGames(std::move(_DeveloperName)));
}

}  // namespace DazuVazovi::Main
