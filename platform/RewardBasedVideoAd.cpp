/*
 * Passes the one rewarded video's load and show requests to the local ad network and turns the
 * network's signals back into events.
 */
#include "platform/RewardBasedVideoAd.hpp"

#include "platform/LocalAdNetwork.hpp"

namespace eng::ads {

RewardBasedVideoAd& RewardBasedVideoAd::Instance() {
  // Held by a shared_ptr because LoadAd and Show call shared_from_this, which throws
  // std::bad_weak_ptr on an object that no shared_ptr owns.
  static std::shared_ptr<RewardBasedVideoAd> one(new RewardBasedVideoAd());
  return *one;
}

void RewardBasedVideoAd::LoadAd(const AdRequest& request, const std::string& adUnitId) {
  LocalAdNetwork& n = LocalAdNetwork::ensure();
  n.adopt(shared_from_this());
  // Set before load, which is given only the object and the request, not the unit id.
  m_unit = adUnitId;
  n.load(*this, request);
}

void RewardBasedVideoAd::Show() {
  LocalAdNetwork& n = LocalAdNetwork::ensure();
  n.adopt(shared_from_this());
  n.show(*this);
}

void RewardBasedVideoAd::deliver(AdSignal signal, const std::string& message) {
  switch (signal) {
    case AdSignal::Loaded: OnAdLoaded.raise(); break;
    case AdSignal::Failed: OnAdFailedToLoad.raise(AdFailedToLoadEventArgs{message}); break;
    case AdSignal::Opening: OnAdOpening.raise(); break;
    case AdSignal::Started: OnAdStarted.raise(); break;
    case AdSignal::Rewarded: OnAdRewarded.raise(Reward{}); break;
    case AdSignal::Closed: OnAdClosed.raise(); break;
    case AdSignal::Leaving: OnAdLeavingApplication.raise(); break;
  }
}

}  // namespace eng::ads
