#pragma once
// A client with no native side to reach: every native call is dropped, the
// ad-unit data is the object's own component, and the answers go to
// KPlatform as on any platform. The stand-by and iOS clients are this, each
// with its own ad-unit component and banner height.
#include <string>

#include "sdk/native/IPlatformClient.hpp"
#include "sdk/native/IPlatformClientExtra.hpp"

namespace DazuVazovi::Main {

class ClientSilent : public IPlatformClient, public IPlatformClientExtra {
 public:
  void ScenarioInit() override {}
  void SetNetworksParams(bool, bool, bool, bool, bool, bool) override {}
  // Keeps the object's ad-unit component as the ad-unit data; nothing is sent.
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

  void AddNotifier(Notifier&, Enums::EAdUnitType) override {}
  void OnGetInstance() override;
  void OnPopupsShow(int _butClick) override;
  // Only logged: ">> >> >> " and the answer.
  void OnAppTryQuit(int _answer) override;
};

}  // namespace DazuVazovi::Main
