#pragma once
// Logs every rewarded-video event of the native SDK and gives the pending
// requester its result: the reward's key and value when rewarded, false and
// empty texts when the video closes without one. One answer per request.
#include "sdk/native/Notifier.hpp"
#include "sdk/native/IKPlatform.hpp"

namespace DazuVazovi::Main {

class NotifierReward : public Notifier {
  ENG_COMPONENT(NotifierReward)
 public:
  NotifierReward();
  ~NotifierReward() override;
  void Describe(eng::Fields& f) override;

  // The first reward notifier made (while it lives).
  static NotifierReward* getInstance() { return mc_this; }
  void SetOnRewarded(OnRewardedNotifier _onRewardedNotifier);

  void OnLoaded(Enums::EAdNetworkType _adNetworkType, Enums::EAdUnitPrice _adUnitPrice) override;
  void OnFailedToLoad(Enums::EAdNetworkType _adNetworkType, Enums::EAdUnitPrice _adUnitPrice,
                      std::string _messageError) override;
  void OnShowing(Enums::EAdNetworkType _adNetworkType, Enums::EAdUnitPrice _adUnitPrice) override;
  void OnClicked(Enums::EAdNetworkType _adNetworkType, Enums::EAdUnitPrice _adUnitPrice) override;
  void OnClosed(Enums::EAdNetworkType _adNetworkType, Enums::EAdUnitPrice _adUnitPrice) override;
  void OnRewarded(Enums::EAdNetworkType _adNetworkType, Enums::EAdUnitPrice _adUnitPrice, bool _isRewardedComplite,
                  std::string _key, std::string _value) override;

  static NotifierReward* mc_this;
  Enums::EAdUnitType me_adUnitType;
  OnRewardedNotifier mDel_onRewardedNotifier;

 private:
  // Calls the pending requester and clears it.
  void Callback(bool _isOK, std::string _rewardKey, std::string _rewardValue);
};

}  // namespace DazuVazovi::Main
