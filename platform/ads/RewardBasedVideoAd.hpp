#pragma once
// The one rewarded-video object of the mobile-ads layer, shared by the whole
// process: load it for an ad unit, ask whether it is loaded, show it. A
// video watched to its end raises the rewarded event before its closed
// event; every show ends in the closed event.
#include <memory>
#include <string>

#include "platform/ads/AdClient.hpp"
#include "platform/ads/AdEvent.hpp"
#include "platform/ads/AdRequest.hpp"

namespace eng::ads {

struct Reward {
  std::string Type = "coins";
  double Amount = 1.0;
};

class RewardBasedVideoAd final : public AdClient {
 public:
  static RewardBasedVideoAd& Instance();
  ~RewardBasedVideoAd() override = default;

  void LoadAd(const AdRequest& request, const std::string& adUnitId);
  bool IsLoaded() const { return m_loaded; }
  void Show();

  // Besides every ad's events: the video started, and was watched to its end.
  AdEvent<> OnAdStarted;
  AdEvent<const Reward&> OnAdRewarded;

 private:
  RewardBasedVideoAd() : AdClient(AdKind::Rewarded) {}
  void deliver(AdSignal signal, const std::string& message) override;
};

}  // namespace eng::ads
