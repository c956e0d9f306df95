/*
 * Passes reward requests to a single KRewardView and spaces the normal ones by a play-time
 * deadline. Requests with _isRewardShowIgnory set neither check nor move that deadline.
 */
#include "sdk/mediation/KRewards.hpp"

#include "platform/core/World.hpp"
#include "sdk/mediation/KRewardView.hpp"
#include "sdk/mediation/KiroSDKOnlyAdmob.hpp"

namespace KiroSDKOnlyAdmob {

KRewards::KRewards() {
  if (mc_this) return;
  mc_this = this;
  m_rewardView = std::make_unique<KRewardView>(0);
  m_rewardView->Create();
  m_rewardView->Load();
}

KRewards::~KRewards() {
  if (mc_this != this) return;
  m_rewardView.reset();
  mc_this = nullptr;
  // Static, so it would outlive this object and could hold back requests in a later run whose play
  // time starts again.
  m_lastShowTime = -100.0f;
}

void KRewards::Show(bool _isRewardShowIgnory, OnRewardedNotifier _onRewardedNotifier, std::string _rewardKey,
                    std::string _rewardValue) {
  if (_isRewardShowIgnory) {
    m_rewardView->Show(std::move(_onRewardedNotifier), std::move(_rewardKey), std::move(_rewardValue));
    return;
  }
  const float now = static_cast<float>(eng::play_time());
  // With a period of 30, a show at 50 sets 80: a request at 80 is answered false at once, one
  // after 80 goes on to the unit.
  if (!(m_lastShowTime < now)) {
    if (_onRewardedNotifier) _onRewardedNotifier(false, _rewardKey, _rewardValue);
    return;
  }
  if (m_rewardView->Show(std::move(_onRewardedNotifier), std::move(_rewardKey), std::move(_rewardValue)))
    m_lastShowTime = now + KiroSDKOnlyAdmob::getInstance()->m_showRewardPeriod;
}

void KRewards::Load() { m_rewardView->Load(); }

bool KRewards::AddLoadingStatus(delegateLoadingStatus _onLoadingStatus) {
  mDel_onLoadingStatus = std::move(_onLoadingStatus);
  // The listener hears only later changes, so a video that is ready already is reported here.
  return m_rewardView->me_adUnitLoadStatus == KBanners::AdUnitLoadStatus::ready;
}

void KRewards::RemoveLoadingStatus() { mDel_onLoadingStatus = nullptr; }

}  // namespace KiroSDKOnlyAdmob
