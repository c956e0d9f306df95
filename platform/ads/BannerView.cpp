/*
 * Registers a banner with the local ad network and passes its load, show and destroy calls to
 * helpers inherited from AdClient, while its pixel size is worked out here from the current
 * world's screen.
 */
#include "platform/ads/BannerView.hpp"

#include "platform/ads/LocalAdNetwork.hpp"
#include "platform/core/World.hpp"

namespace eng::ads {

std::shared_ptr<BannerView> BannerView::Create(std::string adUnitId, AdSize size, AdPosition position) {
  // The constructor is private, which std::make_shared could not reach, so the object is made with
  // new.
  std::shared_ptr<BannerView> b(new BannerView());
  b->m_unit = std::move(adUnitId);
  b->m_size = size;
  b->m_position = position;
  LocalAdNetwork::ensure().adopt(b);
  return b;
}

BannerView::~BannerView() { leave_network(); }

void BannerView::LoadAd(const AdRequest& request) { load_on_network(request); }

void BannerView::Show() { show_on_network(); }

void BannerView::Hide() {
  if (m_destroyed) return;
  // Hiding never starts a network (it may come while a world goes away).
  if (LocalAdNetwork* n = LocalAdNetwork::current())
    n->hide(*this);
  else
    m_visible = false;
}

void BannerView::Destroy() { destroy_on_network(); }

float BannerView::GetHeightInPixels() const {
  const World* w = World::current();
  // Without a world there is no screen to measure, so the answer is 0.
  if (!w) return 0.0f;
  return static_cast<float>(ad_rect(m_size, m_position, w->screen_width(), w->screen_height()).height);
}

float BannerView::GetWidthInPixels() const {
  const World* w = World::current();
  if (!w) return 0.0f;
  return static_cast<float>(ad_rect(m_size, m_position, w->screen_width(), w->screen_height()).width);
}

}  // namespace eng::ads
