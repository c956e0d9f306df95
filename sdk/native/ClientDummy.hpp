#pragma once
// The stand-by client: nothing reaches a native side.
#include <string>

#include "sdk/native/IPlatformClient.hpp"
#include "sdk/native/IPlatformClientExtra.hpp"

namespace DazuVazovi::Platforms::Dummy {

class ClientDummy : public Main::IPlatformClient, public Main::IPlatformClientExtra {
 public:
  void ScenarioInit() override {}
  void SetNetworksParams(bool, bool, bool, bool, bool, bool) override {}
  // Keeps the object's AdUnitsAndroid as the ad-unit data; nothing is sent.
  void SetAdUnitData(std::string _admobAppId, std::string _facebookAppId, eng::GameObject& _gameObject) override;
  void CreateBannerXml(bool, int, bool, std::string) override {}
  void Start() override {}
  void ApplicationPause(bool) override {}
  void BannerShow() override {}
  void BannerHide() override {}
  void BannerSetGravity(int) override {}
  void BannerSetBackground(bool) override {}
  void BannerSetBackgroundColor(std::string) override {}
  float BannerGetHeight() override { return 0.089f; }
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

}  // namespace DazuVazovi::Platforms::Dummy
