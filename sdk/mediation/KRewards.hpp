#pragma once
// The rewarded-video mediator: the one rewarded unit, the show period that
// a normal request respects and an ignoring one skips, and the listener
// told about load results.
#include <memory>
#include <string>

#include "sdk/services/KCallback.hpp"

namespace KiroSDKOnlyAdmob {

class KRewardView;

// The answer to a rewarded-video request: whether the reward was earned,
// with the request's key and value unchanged.
using OnRewardedNotifier = KCallback<bool, std::string, std::string>;

class KRewards {
 public:
  // Told true when a video becomes ready, false when a load fails or a shown video closes.
  using delegateLoadingStatus = KCallback<bool>;

  delegateLoadingStatus mDel_onLoadingStatus;
  static inline KRewards* mc_this = nullptr;
  std::unique_ptr<KRewardView> m_rewardView;
  // After a normal show, the play time from which the next normal request may show.
  static inline float m_lastShowTime = -100.0f;

  KRewards();
  ~KRewards();
  KRewards(const KRewards&) = delete;
  KRewards& operator=(const KRewards&) = delete;

  void Show(bool _isRewardShowIgnory, OnRewardedNotifier _onRewardedNotifier, std::string _rewardKey,
            std::string _rewardValue);
  void Load();
  // Sets the listener; true when a video is ready now.
  bool AddLoadingStatus(delegateLoadingStatus _onLoadingStatus);
  void RemoveLoadingStatus();
};

}  // namespace KiroSDKOnlyAdmob
