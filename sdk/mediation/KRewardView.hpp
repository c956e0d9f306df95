#pragma once
// The rewarded-video unit over the mobile-ads layer's shared rewarded
// video. Every request gets exactly one answer.
#include <string>

#include "platform/ads/RewardBasedVideoAd.hpp"
#include "sdk/mediation/IKAdUnitType.hpp"
#include "sdk/mediation/KRewards.hpp"

namespace KiroSDKOnlyAdmob {

class KRewardView : public IKAdUnitType {
 public:
  eng::ads::RewardBasedVideoAd* m_rewardView = nullptr;
  // The handlers are attached once per process.
  static inline bool m_isInit = false;
  // The pending request: its notifier (cleared once answered), key and value.
  static inline OnRewardedNotifier m_onRewardedNotifier;
  static inline std::string m_key;
  static inline std::string m_value;

  // The index is always 0: there is one rewarded unit.
  explicit KRewardView(int _index);
  ~KRewardView() override;
  KRewardView(const KRewardView&) = delete;
  KRewardView& operator=(const KRewardView&) = delete;

  void Create();
  void Load();
  // True when the video is being shown.
  bool Show(OnRewardedNotifier _onRewardedNotifier, std::string _key, std::string _value);

 private:
  void OnFinish(bool _isFinish);
  void OnAdLoaded();
  void OnAdFailedToLoad(const std::string& _message);
  void OnAdOpening();
  void OnAdStarted();
  void OnAdRewarded();
  void OnAdClosed();
  void OnAdLeavingApplication();

  int m_tokens[7] = {0, 0, 0, 0, 0, 0, 0};
  bool m_attached = false;  // this unit holds the handlers
};

}  // namespace KiroSDKOnlyAdmob
