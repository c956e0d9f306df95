#pragma once
// The full native SDK's client: "Init" is called statically on
// "com.rodezar.dazuvazovi.KiroSDK" with the activity, this client (the
// SDK's callback interface), the account, the token (marked secret: traces
// show a placeholder), the package name and the two flags; every later
// request is a call by name on the object it returns. The SDK's callbacks
// (OnGetInstance, OnPopupsShow, OnAppTryQuit) arrive on the main thread and
// go to KPlatform.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/native/NativeProxy.hpp"
#include "sdk/native/IPlatformClient.hpp"
#include "sdk/native/IPlatformClientExtra.hpp"

namespace DazuVazovi::Platforms::Android {

class ClientNotifier;

class ClientAndroid : public Main::IPlatformClient, public Main::IPlatformClientExtra, public eng::NativeProxy {
 public:
  static constexpr const char* kSdkClass = "com.rodezar.dazuvazovi.KiroSDK";
  static constexpr const char* kCallbacks = "com.rodezar.dazuvazovi.IOnKiroSDK";
  static constexpr const char* kGameIdData = "AddNetworkGameIdData";

  ClientAndroid(std::string _accountId, std::string _token, std::string _packageName, bool _isCOPPA, bool _isTesting);
  ~ClientAndroid() override;

  void ScenarioInit() override;
  void SetNetworksParams(bool _isAdmob, bool _isFacebook, bool _isGameId, bool _isCrossPromotion, bool _isExchange,
                         bool _isKiroAdvertising) override;
  void SetAdUnitData(std::string _admobAppId, std::string _facebookAppId, eng::GameObject& _gameObject) override;
  void CreateBannerXml(bool _isStartAwake, int _gravity, bool _isBackground, std::string _color) override;
  void Start() override;
  void ApplicationPause(bool _isPause) override;
  void BannerShow() override;
  void BannerHide() override;
  void BannerSetGravity(int _gravity) override;
  void BannerSetBackground(bool _isBackground) override;
  void BannerSetBackgroundColor(std::string _color) override;
  float BannerGetHeight() override;
  void InterstitialSetPeriodShow(int _period) override;
  void InterstitialShow() override;
  void RewardShow(bool _isShowIgnore, std::string _key, std::string _value) override;
  void ToastShow(int _showTime, std::string _message) override;
  void PopupsShow(std::string _title, std::string _mess, std::string _butYes) override;
  void PopupsShow(std::string _title, std::string _mess, std::string _butYes, std::string _butNo) override;
  void PopupsShow(std::string _title, std::string _mess, std::string _butYes, std::string _butNo,
                  std::string _butLaiter) override;
  void AppTryQuit(int _systemLanguage) override;
  void AppQuit() override;

  Main::AdUnitData* GetAdUnitData(eng::GameObject& _gameObject) override;
  // Makes and keeps a ClientNotifier linking the component to the SDK.
  void AddNotifier(Main::Notifier& _notifier, Main::Enums::EAdUnitType _adUnitType) override;
  void OnGetInstance() override;
  void OnPopupsShow(int _butClick) override;
  void OnAppTryQuit(int _answer) override;

  void OnNativeCall(std::string_view method, const eng::NativeArgs& args) override;

  eng::NativeObjectPtr mc_kiroSDK;
  std::vector<std::unique_ptr<ClientNotifier>> ml_notifiers;
};

}  // namespace DazuVazovi::Platforms::Android
