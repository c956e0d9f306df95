/*
 * Passes loads and shows of the one rewarded video to the current world's ad network, and turns
 * the signals that come back into events.
 */
#include "platform/ads/RewardBasedVideoAd.hpp"

#include "platform/ads/LocalAdNetwork.hpp"

namespace eng::ads {

RewardBasedVideoAd& RewardBasedVideoAd::Instance() {
  // Owned by a shared_ptr because LoadAd and Show call shared_from_this; the private constructor
  // rules out make_shared.
  static std::shared_ptr<RewardBasedVideoAd> one(new RewardBasedVideoAd());
  return *one;
}

void RewardBasedVideoAd::LoadAd(const AdRequest& request, const std::string& adUnitId) {
  LocalAdNetwork& n = LocalAdNetwork::ensure();
  n.adopt(shared_from_this());
  m_unit = adUnitId;
  n.load(*this, request);
}

void RewardBasedVideoAd::Show() {
  LocalAdNetwork& n = LocalAdNetwork::ensure();
  n.adopt(shared_from_this());
  n.show(*this);
}

void RewardBasedVideoAd::deliver(AdSignal signal, const std::string& message) {
  if (signal == AdSignal::Started)
    OnAdStarted.raise();
  else if (signal == AdSignal::Rewarded)
    OnAdRewarded.raise(Reward{});
  else
    AdClient::deliver(signal, message);
}

}  // namespace eng::ads
