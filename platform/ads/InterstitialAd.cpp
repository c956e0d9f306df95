/*
 * Creates a full-screen ad, registers it with the local ad network once its unit is set, and
 * passes its calls on to helpers inherited from AdClient.
 */
#include "platform/ads/InterstitialAd.hpp"

#include "platform/ads/LocalAdNetwork.hpp"

namespace eng::ads {

std::shared_ptr<InterstitialAd> InterstitialAd::Create(std::string adUnitId) {
  std::shared_ptr<InterstitialAd> a(new InterstitialAd());
  a->m_unit = std::move(adUnitId);
  LocalAdNetwork::ensure().adopt(a);
  return a;
}

InterstitialAd::~InterstitialAd() { leave_network(); }

void InterstitialAd::LoadAd(const AdRequest& request) { load_on_network(request); }

void InterstitialAd::Show() { show_on_network(); }

void InterstitialAd::Destroy() { destroy_on_network(); }

}  // namespace eng::ads
