/*
 * Declares the requests that game code can make without knowing the platform client, and the
 * callback type for a rewarded video's result. Results of pop-ups and rewards come back later
 * through callbacks, not as return values.
 */
#pragma once
// The requests of the full plugin path, as KPlatform serves them.
#include <string>

#include "platform/base/Math.hpp"
#include "sdk/native/Enums.hpp"
#include "sdk/native/IOnSupport.hpp"
#include "sdk/services/KCallback.hpp"

namespace DazuVazovi::Main {

// A rewarded video's result for its requester: whether it was rewarded, with
// the request's key and value (the same callback type as the mediation's).
using OnRewardedNotifier = KCallback<bool, std::string, std::string>;

// Setup steps such as InitPlatform are not part of this interface; they are static functions of
// KPlatform and must come before requests that need the client.
class IKPlatform {
 public:
  // Virtual so that an implementation can be destroyed through this interface.
  virtual ~IKPlatform() = default;

  virtual void ApplicationPause(bool _isPause) = 0;
  virtual void BannerShow() = 0;
  virtual void BannerHide() = 0;
  virtual void BannerSetGravity(BannerGravity _gravity) = 0;
  virtual void BannerSetBackground(bool _isBackground) = 0;
  virtual void BannerSetBackgroundColor(eng::Color _color) = 0;
  virtual float BannerGetHeight() = 0;
  virtual void InterstitialSetPeriodShow(int _period) = 0;
  virtual void InterstitialShow() = 0;
  // The callback is separate from the key and value, which are sent with the request.
  virtual void RewardShow(bool _isShowIgnore, OnRewardedNotifier _onRewardedNotifier, std::string _key,
                          std::string _value) = 0;
  virtual void ToastShow(int _showTime, std::string _message) = 0;
  // _callBackParams is handed back to the callback together with the button code, so one callback
  // can tell several pop-ups apart.
  virtual void PopupsShow(DazuVazovi::Support::OnPopupsShow _onPopupsShow, std::string _callBackParams,
                          std::string _title, std::string _mess, std::string _butYes) = 0;
  virtual void PopupsShow(DazuVazovi::Support::OnPopupsShow _onPopupsShow, std::string _callBackParams,
                          std::string _title, std::string _mess, std::string _butYes, std::string _butNo) = 0;
  virtual void PopupsShow(DazuVazovi::Support::OnPopupsShow _onPopupsShow, std::string _callBackParams,
                          std::string _title, std::string _mess, std::string _butYes, std::string _butNo,
                          std::string _butLaiter) = 0;
  virtual void AppTryQuit(int _systemLanguage) = 0;
  virtual void AppQuit() = 0;
  // This and the next two open an address built from the ad-unit data.
  virtual void RateApp() = 0;
  virtual void OpenSite(std::string _urlYourSite) = 0;
  virtual void MoreGames(std::string _DeveloperName) = 0;
};

}  // namespace DazuVazovi::Main
