/*
 * Passes a banner's requests to the local ad network and turns the network's signals into the
 * banner's events. Create registers the banner; LoadAd and Show go through ensure, while Hide,
 * Destroy and the destructor only use a network that is already current. Once the banner is
 * destroyed, these requests do nothing.
 */
#include "platform/BannerView.hpp"

#include "platform/LocalAdNetwork.hpp"
#include "platform/World.hpp"

namespace eng::ads {

std::shared_ptr<BannerView> BannerView::Create(std::string adUnitId, AdSize size, AdPosition position) {
  std::shared_ptr<BannerView> b(new BannerView());
  b->m_unit = std::move(adUnitId);
  b->m_size = size;
  b->m_position = position;
  LocalAdNetwork::ensure().adopt(b);
  return b;
}

BannerView::~BannerView() {
  // A banner that was destroyed explicitly is not handed to the network a second time.
  if (!m_destroyed)
    if (LocalAdNetwork* n = LocalAdNetwork::current()) n->destroy(*this);
}

void BannerView::LoadAd(const AdRequest& request) {
  if (!m_destroyed) LocalAdNetwork::ensure().load(*this, request);
}

void BannerView::Show() {
  if (!m_destroyed) LocalAdNetwork::ensure().show(*this);
}

void BannerView::Hide() {
  if (m_destroyed) return;
  // Hiding never starts a network (it may come while a world goes away).
  if (LocalAdNetwork* n = LocalAdNetwork::current())
    n->hide(*this);
  else
    m_visible = false;
}

void BannerView::Destroy() {
  if (m_destroyed) return;
  // With no network left, setting the flag is enough to turn later calls into no-ops.
  if (LocalAdNetwork* n = LocalAdNetwork::current())
    n->destroy(*this);
  else
    m_destroyed = true;
}

// Worked out from the current screen size on each call, so the result can change with the screen;
// without a world it is 0.
float BannerView::GetHeightInPixels() const {
  const World* w = World::current();
  if (!w) return 0.0f;
  return static_cast<float>(ad_rect(m_size, m_position, w->screen_width(), w->screen_height()).height);
}

float BannerView::GetWidthInPixels() const {
  const World* w = World::current();
  if (!w) return 0.0f;
  return static_cast<float>(ad_rect(m_size, m_position, w->screen_width(), w->screen_height()).width);
}

void BannerView::deliver(AdSignal signal, const std::string& message) {
  switch (signal) {
    case AdSignal::Loaded: OnAdLoaded.raise(); break;
    case AdSignal::Failed: OnAdFailedToLoad.raise(AdFailedToLoadEventArgs{message}); break;
    case AdSignal::Opening: OnAdOpening.raise(); break;
    case AdSignal::Closed: OnAdClosed.raise(); break;
    case AdSignal::Leaving: OnAdLeavingApplication.raise(); break;
    // Banners have no event for these two signals.
    case AdSignal::Started:
    case AdSignal::Rewarded: break;
  }
}

}  // namespace eng::ads
