/*
 * Forwards an ad object's requests to the local ad network until it is destroyed, and raises the
 * events common to the ad kinds.
 */
#include "platform/ads/AdClient.hpp"

#include "platform/ads/LocalAdNetwork.hpp"

namespace eng::ads {

void AdClient::deliver(AdSignal signal, const std::string& message) {
  switch (signal) {
    case AdSignal::Loaded: OnAdLoaded.raise(); break;
    case AdSignal::Failed: OnAdFailedToLoad.raise(AdFailedToLoadEventArgs{message}); break;
    case AdSignal::Opening: OnAdOpening.raise(); break;
    case AdSignal::Closed: OnAdClosed.raise(); break;
    case AdSignal::Leaving: OnAdLeavingApplication.raise(); break;
    // The base class has no events for these two, so they are dropped here; a kind that has them
    // overrides deliver.
    case AdSignal::Started:
    case AdSignal::Rewarded: break;
  }
}

void AdClient::load_on_network(const AdRequest& request) {
  if (!m_destroyed) LocalAdNetwork::ensure().load(*this, request);
}

void AdClient::show_on_network() {
  if (!m_destroyed) LocalAdNetwork::ensure().show(*this);
}

void AdClient::destroy_on_network() {
  if (m_destroyed) return;
  // Uses current rather than ensure, so destroying an ad does not start a network.
  if (LocalAdNetwork* n = LocalAdNetwork::current())
    n->destroy(*this);
  else
    m_destroyed = true;
}

void AdClient::leave_network() {
  if (!m_destroyed)
    if (LocalAdNetwork* n = LocalAdNetwork::current()) n->destroy(*this);
}

}  // namespace eng::ads
