#pragma once
// A full-screen ad of the mobile-ads layer for one ad unit. Load it, ask
// whether it is loaded, show it once; its closed event ends every show.
#include <memory>
#include <string>

#include "platform/ads/AdClient.hpp"
#include "platform/ads/AdEvent.hpp"
#include "platform/ads/AdRequest.hpp"

namespace eng::ads {

class InterstitialAd final : public AdClient {
 public:
  static std::shared_ptr<InterstitialAd> Create(std::string adUnitId);
  ~InterstitialAd() override;

  void LoadAd(const AdRequest& request);
  bool IsLoaded() const { return m_loaded && !m_destroyed; }
  void Show();
  void Destroy();

 private:
  InterstitialAd() : AdClient(AdKind::Interstitial) {}
};

}  // namespace eng::ads
