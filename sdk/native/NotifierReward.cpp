/*
 * Logs rewarded-video events and answers the one requester waiting in mDel_onRewardedNotifier.
 * KPlatform::RewardShow finds the notifier through getInstance and stores the requester;
 * OnRewarded or OnClosed, whichever comes first, takes it out and calls it.
 */
#include "sdk/native/NotifierReward.hpp"

#include <utility>

namespace DazuVazovi::Main {

NotifierReward* NotifierReward::mc_this = nullptr;

NotifierReward::NotifierReward() : me_adUnitType(Enums::EAdUnitType::_REWARD) {
  // A later notifier does not take over, so requests keep going to the first.
  if (!mc_this) mc_this = this;
}

NotifierReward::~NotifierReward() {
  // Only the registered notifier clears the pointer; another one being destroyed must not
  // unregister it.
  if (mc_this == this) mc_this = nullptr;
}

void NotifierReward::Describe(eng::Fields& f) {
  DescribeType(f, me_adUnitType);
  f.shown("mDel_onRewardedNotifier", static_cast<bool>(mDel_onRewardedNotifier));
}

void NotifierReward::SetOnRewarded(OnRewardedNotifier _onRewardedNotifier) {
  mDel_onRewardedNotifier = std::move(_onRewardedNotifier);
}

void NotifierReward::Callback(bool _isOK, std::string _rewardKey, std::string _rewardValue) {
  if (!mDel_onRewardedNotifier) return;
  OnRewardedNotifier requester = std::move(mDel_onRewardedNotifier);
  // Emptied before the call, so the requester can ask for another video and its new callback is
  // not wiped.
  mDel_onRewardedNotifier = nullptr;
  requester(_isOK, std::move(_rewardKey), std::move(_rewardValue));
}

void NotifierReward::OnLoaded(Enums::EAdNetworkType _adNetworkType, Enums::EAdUnitPrice _adUnitPrice) {
  Log("Reward", "OnLoaded", _adNetworkType, _adUnitPrice);
}

void NotifierReward::OnFailedToLoad(Enums::EAdNetworkType _adNetworkType, Enums::EAdUnitPrice _adUnitPrice,
                                    std::string _messageError) {
  // A failed load leaves the requester waiting.
  Log("Reward", "OnFailedToLoad", _adNetworkType, _adUnitPrice, "messageError : " + _messageError);
}

void NotifierReward::OnShowing(Enums::EAdNetworkType _adNetworkType, Enums::EAdUnitPrice _adUnitPrice) {
  Log("Reward", "OnShowing", _adNetworkType, _adUnitPrice);
}

void NotifierReward::OnClicked(Enums::EAdNetworkType _adNetworkType, Enums::EAdUnitPrice _adUnitPrice) {
  Log("Reward", "OnClicked", _adNetworkType, _adUnitPrice);
}

void NotifierReward::OnClosed(Enums::EAdNetworkType _adNetworkType, Enums::EAdUnitPrice _adUnitPrice) {
  Log("Reward", "OnClosed", _adNetworkType, _adUnitPrice);
  // After a reward this finds no requester and does nothing; otherwise it reports that the video
  // ended unrewarded.
  Callback(false, std::string(), std::string());
}

void NotifierReward::OnRewarded(Enums::EAdNetworkType _adNetworkType, Enums::EAdUnitPrice _adUnitPrice,
                                bool _isRewardedComplite, std::string _key, std::string _value) {
  Log("Reward", "OnRewarded", _adNetworkType, _adUnitPrice);
  // The flag is passed on as it came, so a false result here still carries the key and value.
  Callback(_isRewardedComplite, std::move(_key), std::move(_value));
}

}  // namespace DazuVazovi::Main
