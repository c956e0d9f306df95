/*
 * Runs the price ladder over three banner units and keeps at most one of them active. The
 * constructor starts the top unit; each unit then calls back into OnLoaded, which may replace the
 * active banner, or OnFailed, which tries the next cheaper unit or arranges a retry through the
 * core's routine.
 */
#include "sdk/mediation/KBanners.hpp"

#include "platform/core/World.hpp"
#include "sdk/mediation/KBannerView.hpp"
#include "sdk/mediation/KiroSDKOnlyAdmob.hpp"
#include "sdk/mediation/Platforms.hpp"
#include "sdk/services/KSupport.hpp"

namespace KiroSDKOnlyAdmob {

KBanners::KBanners() : m_adSize(eng::ads::AdSize::SmartBanner()) {
  m_adPosition = eng::ads::AdPosition::Bottom;
  // A later instance creates no units and leaves the first one registered.
  if (mc_this) return;
  // Set before any load starts, because units report their height through this pointer.
  mc_this = this;
  const eng::World& w = eng::world();
  const bool landscape = w.screen_width() > w.screen_height();
  if (landscape && Platforms::GetBannerHeight() <= 400) m_adSize = eng::ads::AdSize::Banner();
  for (int i = 0; i < static_cast<int>(mm_bannersView.size()); ++i)
    mm_bannersView[static_cast<std::size_t>(i)] = std::make_unique<KBannerView>(
        i, [this](KBannerView* u) { OnLoaded(u); }, [this](KBannerView* u) { OnFailed(u); });
  BannerViewInit();
  KiroSDKOnlyAdmob::getInstance()->CreateInters();
}

KBanners::~KBanners() {
  if (mc_this == this) mc_this = nullptr;
}

// Three units give index 2, the highest price.
void KBanners::BannerViewInit() { BannerViewInit(static_cast<int>(mm_bannersView.size()) - 1); }

void KBanners::BannerViewInit(int _index) {
  mm_bannersView.at(static_cast<std::size_t>(_index))->Init(m_adSize, m_adPosition);
}

void KBanners::SetBannerHeight(float _bannerHeight) { KSupport::SetBannerHeight(_bannerHeight); }

void KBanners::Show() {
  if (mc_bannerActive) mc_bannerActive->Show();
}

void KBanners::Hide() {
  if (mc_bannerActive) mc_bannerActive->Hide();
}

void KBanners::OnLoaded(KBannerView* _unit) {
  // A refresh of the active banner, or a cheaper one loading, changes nothing.
  if (mc_bannerActive && mc_bannerActive->GetIndex() >= _unit->GetIndex()) return;
  // Reached only by a dearer unit: with 1 active, 2 replaces it while 0 has already returned.
  if (mc_bannerActive) mc_bannerActive->Hide();
  mc_bannerActive = _unit;
  BannerCheckShow();
}

void KBanners::BannerCheckShow() {
  if (!KSupport::m_isDisableAds)
    mc_bannerActive->Show();
  else
    mc_bannerActive->Hide();
}

void KBanners::OnFailed(KBannerView* _unit) {
  const int index = _unit->GetIndex();
  if (!mc_bannerActive) {
    if (index >= 1) BannerViewInit(index - 1);
    // The cheaper unit may have loaded during the call above.
    if (mc_bannerActive) return;
  } else if (mc_bannerActive->GetIndex() == index) {
    mc_bannerActive->Hide();
    mc_bannerActive = nullptr;
  } else {
    return;
  }
  // Only the cheapest unit's failure ends the ladder and leads to a retry.
  if (index != 0 || _unit->me_adUnitLoadStatus != AdUnitLoadStatus::failed) return;
  bool destroyed = false;
  // The test precedes the decrement, so the unsigned index visits 2, 1, 0 and stops without
  // wrapping.
  for (std::size_t i = mm_bannersView.size(); i-- > 0;) {
    if (mm_bannersView[i]->me_failedCode != BannerFailedCode::_NETWORK_ERROR) continue;
    mm_bannersView[i]->Destroy();
    destroyed = true;
  }
  if (destroyed) {
    KiroSDKOnlyAdmob* core = KiroSDKOnlyAdmob::getInstance();
    // One retry wait at a time.
    if (core->running_routines("IEBannersLoad") == 0) core->StartRoutine("IEBannersLoad", core->IEBannersLoad());
  }
}

}  // namespace KiroSDKOnlyAdmob
