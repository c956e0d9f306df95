#pragma once
// The SDK manager's base: the settings of the full plugin path and its
// start-up (Init, then OnGetInstance once the native SDK is ready). The
// game's manager derives from it and never calls Init; a host that does
// brings the full path up.
//
// The account token is not authored: Init reads it from the environment
// (FRIZZLE_RODEZAR_TOKEN) or from "rodezar-token" in the user's config
// folder ($XDG_CONFIG_HOME/frizzle/). It is never logged, traced or dumped.
#include <cstdint>
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/Fields.hpp"
#include "platform/base/Math.hpp"
#include "sdk/native/Enums.hpp"
#include "sdk/mediation/KRewards.hpp"
#include "sdk/native/IOnSupport.hpp"

namespace DazuVazovi::Main {

class KManager : public eng::Component {
  ENG_COMPONENT(KManager)
 public:
  static constexpr const char* kTokenVariable = "FRIZZLE_RODEZAR_TOKEN";
  static constexpr const char* kTokenFile = "rodezar-token";

  void Describe(eng::Fields& f) override;

  // Brings the full native SDK up through KPlatform.InitPlatform; a second
  // start is refused with the error line "InitPlatform = ERROR".
  void Init(DazuVazovi::Support::OnAppTryQuit _onAppTryQuit);
  // The native SDK is ready: notifiers, scenario, networks, ad-unit data,
  // the banner, start.
  void OnGetInstance();

  // Requests handed to the mediation core's single instance (an error when
  // there is none yet).
  void BannerShow();
  void BannerHide();
  float BannerGetHeight();
  bool InterstitialShow();
  bool RewardAddLoadingStatus(KiroSDKOnlyAdmob::KRewards::delegateLoadingStatus _onLoadingStatus);
  void RewardRemoveLoadingStatus();
  void RewardShow(KiroSDKOnlyAdmob::OnRewardedNotifier _onRewardedNotifier, std::string _key, std::string _value);
  void RewardShowIgnore(KiroSDKOnlyAdmob::OnRewardedNotifier _onRewardedNotifier, std::string _key, std::string _value);
  void ToastShow(int _showTime, std::string _message);
  void PopupsShow(DazuVazovi::Support::OnPopupsShow _onPopupsShow, std::string _callBackParams, std::string _title,
                  std::string _mess, std::string _butYes);
  void PopupsShow(DazuVazovi::Support::OnPopupsShow _onPopupsShow, std::string _callBackParams, std::string _title,
                  std::string _mess, std::string _butYes, std::string _butNo);
  void PopupsShow(DazuVazovi::Support::OnPopupsShow _onPopupsShow, std::string _callBackParams, std::string _title,
                  std::string _mess, std::string _butYes, std::string _butNo, std::string _butLaiter);
  void RateApp();
  void OpenSite();
  void MoreGames();
  void AppTryQuit();
  void AppQuit();

  bool m_isTesting = false;
  bool m_isCOPPA = false;
  std::string m_DeveloperName;
  std::string m_urlYourSite;
  std::string m_rodeZarAccountId;
  std::string m_rodeZarToken;  // from the user's settings, never authored
  std::string m_admobAppId;
  std::string m_facebookAppId;
  bool m_isAdmob = false;
  bool m_isFacebook = false;
  bool m_isGameId = false;  // the game-id network
  bool m_isKiroAdvertising = false;
  bool m_isCrossPromotion = false;
  bool m_isExchange = false;
  bool m_bannerStartAwake = false;
  bool m_bannerIsBackgraund = false;
  eng::Color m_bannerBackgraungColor{0.0f, 0.0f, 0.0f, 1.0f};
  BannerGravity m_bannerGravity = BannerGravity::Bottom;
  std::int32_t m_interstitialPeriodShow = 0;
  bool m_isBannerNotifier = false;
  bool m_isInterstitialNotifier = false;
  bool m_isRewardNotifier = false;
};

}  // namespace DazuVazovi::Main
