#pragma once
// A banner ad of the mobile-ads layer, made for one ad unit, size and place:
//   auto b = BannerView::Create(unitId, AdSize::SmartBanner(), AdPosition::Bottom);
//   b->OnAdLoaded.subscribe(...);  b->LoadAd(request);  b->Show();
// It appears once it is both loaded and shown. Its events come from the
// frame's update on the main thread.
#include <memory>
#include <string>

#include "platform/ads/AdClient.hpp"
#include "platform/ads/AdEvent.hpp"
#include "platform/ads/AdRequest.hpp"
#include "platform/ads/AdSize.hpp"

namespace eng::ads {

class BannerView final : public AdClient {
 public:
  static std::shared_ptr<BannerView> Create(std::string adUnitId, AdSize size, AdPosition position);
  ~BannerView() override;

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  // No more loads, events or drawing; the object may then be let go.
  void Destroy();
  // Height and width of the banner on this screen, in pixels.
  float GetHeightInPixels() const;
  float GetWidthInPixels() const;
  AdSize size() const { return m_size; }
  AdPosition position() const { return m_position; }

 private:
  BannerView() : AdClient(AdKind::Banner) {}
};

}  // namespace eng::ads
