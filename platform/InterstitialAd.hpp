#pragma once
// A full-screen ad of the mobile-ads layer for one ad unit. Load it, ask
// whether it is loaded, show it once; its closed event ends every show.
#include <memory>
#include <string>

#include "platform/AdClient.hpp"
#include "platform/AdEvent.hpp"
#include "platform/AdRequest.hpp"
#include "platform/BannerView.hpp"

namespace eng::ads {

class InterstitialAd final : public AdClient {
 public:
  static std::shared_ptr<InterstitialAd> Create(std::string adUnitId);
  ~InterstitialAd() override;

  void LoadAd(const AdRequest& request);
  bool IsLoaded() const { return m_loaded && !m_destroyed; }
  void Show();
  void Destroy();
  bool destroyed() const { return m_destroyed; }

  AdEvent<> OnAdLoaded;
  AdEvent<const AdFailedToLoadEventArgs&> OnAdFailedToLoad;
  AdEvent<> OnAdOpening;
  AdEvent<> OnAdClosed;
  AdEvent<> OnAdLeavingApplication;

 private:
  InterstitialAd() : AdClient(AdKind::Interstitial) {}
  void deliver(AdSignal signal, const std::string& message) override;
};

}  // namespace eng::ads
