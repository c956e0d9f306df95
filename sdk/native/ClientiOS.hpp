#pragma once
// The iOS client: native calls do nothing here; native iOS code delivers its
// answers through the static entry points to the current iOS client.
#include <string>

#include "sdk/native/IPlatformClient.hpp"
#include "sdk/native/IPlatformClientExtra.hpp"

namespace DazuVazovi::Platforms::iOS {

class ClientiOS : public Main::IPlatformClient, public Main::IPlatformClientExtra {
 public:
  ClientiOS();
  ~ClientiOS() override;
  ClientiOS(const ClientiOS&) = delete;
  ClientiOS& operator=(const ClientiOS&) = delete;

  // The client native iOS code answers to (the last one made, while it lives).
  static ClientiOS* mc_current;
  static void OnGetInstanceNative();
  static void OnPopupsShowNative(int _butClick);
  static void OnAppTryQuitNative(int _answer);
  // Rewards are not delivered this way.
  static void OnRewardedNative(int _adNetworkType, int _adUnitPrice, bool _isRewardedComplite, std::string _key,
                               std::string _value);

  void ScenarioInit() override {}
  void SetNetworksParams(bool, bool, bool, bool, bool, bool) override {}
  // Keeps the object's AdUnitsiOS as the ad-unit data; nothing is sent.
  void SetAdUnitData(std::string _admobAppId, std::string _facebookAppId, eng::GameObject& _gameObject) override;
  void CreateBannerXml(bool, int, bool, std::string) override {}
  void Start() override {}
  void ApplicationPause(bool) override {}
  void BannerShow() override {}
  void BannerHide() override {}
  void BannerSetGravity(int) override {}
  void BannerSetBackground(bool) override {}
  void BannerSetBackgroundColor(std::string) override {}
  float BannerGetHeight() override { return 0.0f; }
  void InterstitialSetPeriodShow(int) override {}
  void InterstitialShow() override {}
  void RewardShow(bool, std::string, std::string) override {}
  void ToastShow(int, std::string) override {}
  void PopupsShow(std::string, std::string, std::string) override {}
  void PopupsShow(std::string, std::string, std::string, std::string) override {}
  void PopupsShow(std::string, std::string, std::string, std::string, std::string) override {}
  void AppTryQuit(int) override {}
  void AppQuit() override {}

  Main::AdUnitData* GetAdUnitData(eng::GameObject& _gameObject) override;
  void AddNotifier(Main::Notifier&, Main::Enums::EAdUnitType) override {}
  void OnGetInstance() override;
  void OnPopupsShow(int _butClick) override;
  // Only logged: ">> >> >> " and the answer.
  void OnAppTryQuit(int _answer) override;
};

}  // namespace DazuVazovi::Platforms::iOS
