#pragma once
// The static front of the full plugin path: it makes the platform client
// once, keeps the callbacks of the pending pop-up and of the quit dialog,
// and hands every request to the client. All state is class-wide; the one
// instance (mc_this) serves the IKPlatform requests.
#include <functional>
#include <memory>
#include <string>

#include "platform/base/Handle.hpp"
#include "sdk/native/AdUnitData.hpp"
#include "sdk/native/IKPlatform.hpp"
#include "sdk/native/IPlatformClient.hpp"

namespace eng {
class Node;
}

namespace DazuVazovi::Main {

// The native SDK is ready.
using OnGetInstance = std::function<void()>;

class KPlatform : public IKPlatform {
 public:
  static KPlatform* const mc_this;
  static DazuVazovi::Main::OnGetInstance mDel_onGetInstance;
  static DazuVazovi::Support::OnPopupsShow mDel_onPopupsShow;
  static std::string m_callBackPopupsParams;
  static DazuVazovi::Support::OnAppTryQuit mDel_onAppTryQuit;
  static eng::Ref<AdUnitData> m_adUnitData;
  static std::unique_ptr<IPlatformClient> mi_platformClient;

  // Stores both callbacks, then makes the Android client unless one exists
  // (false then). The token goes to the native side only, marked secret.
  static bool InitPlatform(DazuVazovi::Main::OnGetInstance _onGetInstance,
                           DazuVazovi::Support::OnAppTryQuit _onAppTryQuit, std::string _accountId,
                           std::string _token, std::string _packageName, bool _isCOPPA, bool _isTesting);
  // From the client: the native SDK is ready.
  static void OnGetInstance();
  // A "_KNotifier" object under `parent` with the notifiers switched on;
  // nothing when all three are off.
  static void SetNotifier(eng::Node& parent, bool _isBannerNotifier, bool _isInterstitialNotifier,
                          bool _isRewardNotifier);
  static void ScenarioInit();
  static void SetNetworksParams(bool _isAdmob, bool _isFacebook, bool _isGameId, bool _isCrossPromotion,
                                bool _isExchange, bool _isKiroAdvertising);
  static void SetAdUnitData(std::string _admobAppId, std::string _facebookAppId, eng::GameObject& _gameObject);
  static void CreateBannerXml(bool _isStartAwake, BannerGravity _gravity, bool _isBackground, eng::Color _color);
  static void Start();
  // The pending pop-up's answer: with its parameters text, then cleared.
  static void OnPopupsShow(int _butClick);
  static void OnAppTryQuit(int _answer);

  // "#RRGGBB": each channel times 255, truncated, kept within 0..255; alpha dropped.
  static std::string ColorToHex(eng::Color _color);

  void ApplicationPause(bool _isPause) override;
  void BannerShow() override;
  void BannerHide() override;
  void BannerSetGravity(BannerGravity _gravity) override;
  void BannerSetBackground(bool _isBackground) override;
  void BannerSetBackgroundColor(eng::Color _color) override;
  float BannerGetHeight() override;
  void InterstitialSetPeriodShow(int _period) override;
  void InterstitialShow() override;
  void RewardShow(bool _isShowIgnore, OnRewardedNotifier _onRewardedNotifier, std::string _key,
                  std::string _value) override;
  void ToastShow(int _showTime, std::string _message) override;
  // A request while a pop-up is pending is dropped.
  void PopupsShow(DazuVazovi::Support::OnPopupsShow _onPopupsShow, std::string _callBackParams, std::string _title,
                  std::string _mess, std::string _butYes) override;
  void PopupsShow(DazuVazovi::Support::OnPopupsShow _onPopupsShow, std::string _callBackParams, std::string _title,
                  std::string _mess, std::string _butYes, std::string _butNo) override;
  void PopupsShow(DazuVazovi::Support::OnPopupsShow _onPopupsShow, std::string _callBackParams, std::string _title,
                  std::string _mess, std::string _butYes, std::string _butNo, std::string _butLaiter) override;
  void AppTryQuit(int _systemLanguage) override;
  void AppQuit() override;
  void RateApp() override;
  void OpenSite(std::string _urlYourSite) override;
  void MoreGames(std::string _DeveloperName) override;

 private:
  static IPlatformClient& client();
  static bool take_popup(DazuVazovi::Support::OnPopupsShow& callback, std::string& params);
  static void open(const std::string& address);
};

}  // namespace DazuVazovi::Main
