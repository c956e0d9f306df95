/*
 * Passes a full-screen ad's requests to the local ad network and raises the ad's events from the
 * network's signals. Create registers the ad, and after Destroy further requests are ignored.
 */
#include "platform/InterstitialAd.hpp"

#include "platform/LocalAdNetwork.hpp"

namespace eng::ads {

std::shared_ptr<InterstitialAd> InterstitialAd::Create(std::string adUnitId) {
  // The constructor is private, so make_shared could not call it.
  std::shared_ptr<InterstitialAd> a(new InterstitialAd());
  a->m_unit = std::move(adUnitId);
  LocalAdNetwork::ensure().adopt(a);
  return a;
}

InterstitialAd::~InterstitialAd() {
  // Uses only a network that still exists, and skips an ad that was already destroyed.
  if (!m_destroyed)
    if (LocalAdNetwork* n = LocalAdNetwork::current()) n->destroy(*this);
}

void InterstitialAd::LoadAd(const AdRequest& request) {
  if (!m_destroyed) LocalAdNetwork::ensure().load(*this, request);
}

void InterstitialAd::Show() {
  if (!m_destroyed) LocalAdNetwork::ensure().show(*this);
}

void InterstitialAd::Destroy() {
  if (m_destroyed) return;
  if (LocalAdNetwork* n = LocalAdNetwork::current())
    n->destroy(*this);
  else
    m_destroyed = true;
}

void InterstitialAd::deliver(AdSignal signal, const std::string& message) {
  switch (signal) {
    case AdSignal::Loaded: OnAdLoaded.raise(); break;
    case AdSignal::Failed: OnAdFailedToLoad.raise(AdFailedToLoadEventArgs{message}); break;
    case AdSignal::Opening: OnAdOpening.raise(); break;
    case AdSignal::Closed: OnAdClosed.raise(); break;
    case AdSignal::Leaving: OnAdLeavingApplication.raise(); break;
    // This kind of ad has no event for these signals.
    case AdSignal::Started:
    case AdSignal::Rewarded: break;
  }
}

}  // namespace eng::ads
