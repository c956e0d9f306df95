#pragma once
// The mediation core of the SDK edition that mediates over one ad network:
// its authored settings, the start of the mobile-ads layer, the chain that
// makes the banner, interstitial and rewarded-video mediators, their retry
// routines, and the toasts, pop-ups, quit dialog and store and site links
// passed on to the native support bridge.
#include <memory>
#include <string>

#include "platform/core/Component.hpp"
#include "platform/base/Handle.hpp"
#include "sdk/mediation/KBanners.hpp"
#include "sdk/mediation/KInters.hpp"
#include "sdk/mediation/KRewards.hpp"
#include "sdk/native/IOnSupport.hpp"

namespace KiroSDKOnlyAdmob {

class AdmobPlatform;

class KiroSDKOnlyAdmob : public eng::Component {
  ENG_COMPONENT(KiroSDKOnlyAdmob)
 public:
  static inline eng::Ref<KiroSDKOnlyAdmob> mc_this;
  eng::Ref<AdmobPlatform> mc_admobPlatform;
  std::unique_ptr<KBanners> mc_banners;
  std::unique_ptr<KInters> mc_inters;
  std::unique_ptr<KRewards> mc_rewards;
  bool m_isTest = true;
  bool m_forChildrenUnder13YearsOld = true;
  bool m_isUseBanners = true;
  bool m_isUseInters = true;
  bool m_isUseReward = true;
  float m_showInterPeriod = 60.0f;
  float m_showRewardPeriod = 30.0f;
  std::string m_developerName;
  std::string m_urlSite;

  KiroSDKOnlyAdmob() = default;
  ~KiroSDKOnlyAdmob() override;

  // The single core; never makes one.
  static KiroSDKOnlyAdmob* getInstance() { return mc_this.get(); }
  bool s_isCOPPA() const { return m_forChildrenUnder13YearsOld; }

  // Start-up, once, by the manager.
  void Init(DazuVazovi::Support::OnAppTryQuit _onAppTryQuit);

  // The creation chain.
  void CreateBanners();
  void CreateInters();
  void CreateReward();

  void BannerShow();
  void BannerHide();
  bool InterstitialShow();
  bool AddLoadingStatus(KRewards::delegateLoadingStatus _onLoadingStatus);
  void RemoveLoadingStatus();
  void RewardShow(bool _isRewardShowIgnory, OnRewardedNotifier _onRewardedNotifier, std::string _rewardKey,
                  std::string _rewardValue);

  void ToastShow(int _showTime, std::string _message);
  void PopupsShow(DazuVazovi::Support::OnPopupsShow _onPopupsShow, std::string _callBackParams, std::string _title, std::string _mess,
                  std::string _butYes);
  void PopupsShow(DazuVazovi::Support::OnPopupsShow _onPopupsShow, std::string _callBackParams, std::string _title, std::string _mess,
                  std::string _butYes, std::string _butNo);
  void PopupsShow(DazuVazovi::Support::OnPopupsShow _onPopupsShow, std::string _callBackParams, std::string _title, std::string _mess,
                  std::string _butYes, std::string _butNo, std::string _butLaiter);
  void RateApp();
  void OpenSite();
  void MoreGames();
  void AppTryQuit();
  void AppQuit();

  // Retry routines, started by name on this component.
  eng::Routine IEBannersLoad();
  eng::Routine IEIntersLoad();
  eng::Routine IERewardLoad();

  void Describe(eng::Fields& f) override;
};

}  // namespace KiroSDKOnlyAdmob
