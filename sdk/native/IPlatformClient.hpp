/*
 * Declares what KPlatform needs from a platform's native SDK. The calls use plain values where
 * IKPlatform has richer types, and they take no callbacks, since KPlatform and the reward notifier
 * keep those.
 */
#pragma once
// What the full plugin path asks of the native SDK, per platform.
#include <string>

namespace eng {
// A forward declaration is enough here, because the interface only takes a reference.
class GameObject;
}

namespace DazuVazovi::Main {

class IPlatformClient {
 public:
  virtual ~IPlatformClient() = default;

  virtual void ScenarioInit() = 0;
  virtual void SetNetworksParams(bool _isAdmob, bool _isFacebook, bool _isGameId, bool _isCrossPromotion,
                                 bool _isExchange, bool _isKiroAdvertising) = 0;
  // Finds the platform's ad-unit component on `_gameObject`, keeps it as
  // KPlatform's ad-unit data and hands the networks their identifiers.
  virtual void SetAdUnitData(std::string _admobAppId, std::string _facebookAppId, eng::GameObject& _gameObject) = 0;
  // `_gravity` is the number of a BannerGravity member, such as 5 for BottomRight, and `_color` is
  // "#RRGGBB" text from KPlatform::ColorToHex.
  virtual void CreateBannerXml(bool _isStartAwake, int _gravity, bool _isBackground, std::string _color) = 0;
  virtual void Start() = 0;
  virtual void ApplicationPause(bool _isPause) = 0;
  virtual void BannerShow() = 0;
  virtual void BannerHide() = 0;
  virtual void BannerSetGravity(int _gravity) = 0;
  virtual void BannerSetBackground(bool _isBackground) = 0;
  virtual void BannerSetBackgroundColor(std::string _color) = 0;
  virtual float BannerGetHeight() = 0;
  virtual void InterstitialSetPeriodShow(int _period) = 0;
  virtual void InterstitialShow() = 0;
  // The key and value name the reward; the requester itself waits in NotifierReward.
  virtual void RewardShow(bool _isShowIgnore, std::string _key, std::string _value) = 0;
  virtual void ToastShow(int _showTime, std::string _message) = 0;
  // The three forms differ only in the number of buttons. The answer is matched to its requester
  // by KPlatform::OnPopupsShow.
  virtual void PopupsShow(std::string _title, std::string _mess, std::string _butYes) = 0;
  virtual void PopupsShow(std::string _title, std::string _mess, std::string _butYes, std::string _butNo) = 0;
  virtual void PopupsShow(std::string _title, std::string _mess, std::string _butYes, std::string _butNo,
                          std::string _butLaiter) = 0;
  virtual void AppTryQuit(int _systemLanguage) = 0;
  virtual void AppQuit() = 0;
};

}  // namespace DazuVazovi::Main
