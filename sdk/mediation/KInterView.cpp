/*
 * Runs one interstitial through load, show and close, and reports each result to the owner through
 * the three callbacks taken at construction. me_adUnitLoadStatus steers it: a load goes from none
 * or failed to loading, the ad's events move it on to ready or failed, and closing returns it to
 * none. The event handlers capture this, so Destroy detaches them before the ad is let go.
 */
#include "sdk/mediation/KInterView.hpp"

#include "sdk/mediation/AdmobPlatform.hpp"
#include "sdk/mediation/KiroSDKOnlyAdmob.hpp"
#include "sdk/services/KFirebase.hpp"
#include "sdk/services/KSupport.hpp"

namespace KiroSDKOnlyAdmob {

KInterView::KInterView(int _index, KInters::DelOnLoadResult _onInit, KInters::DelOnLoadResult _onFailed,
                       KInters::DelOnLoadResult _onClosed)
    : mDel_onInit(std::move(_onInit)), mDel_onFailed(std::move(_onFailed)), mDel_onClosed(std::move(_onClosed)) {
  m_index = _index;
}

KInterView::~KInterView() { Destroy(); }

void KInterView::Load() {
  // A unit that is loading or ready keeps its ad, so repeated Init calls do not start a second
  // load or throw away a loaded ad.
  if (me_adUnitLoadStatus != KBanners::AdUnitLoadStatus::none && me_adUnitLoadStatus != KBanners::AdUnitLoadStatus::failed)
    return;
  me_adUnitLoadStatus = KBanners::AdUnitLoadStatus::loading;
  if (m_interView) Destroy();
  const std::string id = KiroSDKOnlyAdmob::getInstance()->mc_admobPlatform->GetAdmobInterID(m_index);
  m_interView = eng::ads::InterstitialAd::Create(id);
  eng::ads::InterstitialAd& v = *m_interView;
  // Subscribed before LoadAd so that no result can be missed. The slot order must match Destroy,
  // which unsubscribes by the same positions.
  m_tokens[0] = v.OnAdLoaded.subscribe([this] { OnAdLoaded(); });
  m_tokens[1] = v.OnAdFailedToLoad.subscribe([this](const eng::ads::AdFailedToLoadEventArgs& e) { OnAdFailedToLoad(e.Message); });
  m_tokens[2] = v.OnAdOpening.subscribe([this] { OnAdOpening(); });
  m_tokens[3] = v.OnAdClosed.subscribe([this] { OnAdClosed(); });
  m_tokens[4] = v.OnAdLeavingApplication.subscribe([this] { OnAdLeavingApplication(); });
  v.LoadAd(CreateAdRequest());
}

bool KInterView::IsReady() const { return m_interView && m_interView->IsLoaded(); }

void KInterView::Show() {
  if (m_interView && !KSupport::m_isDisableAds) m_interView->Show();
}

void KInterView::Destroy() {
  if (!m_interView) return;
  eng::ads::InterstitialAd& v = *m_interView;
  v.OnAdLoaded.unsubscribe(m_tokens[0]);
  v.OnAdFailedToLoad.unsubscribe(m_tokens[1]);
  v.OnAdOpening.unsubscribe(m_tokens[2]);
  v.OnAdClosed.unsubscribe(m_tokens[3]);
  v.OnAdLeavingApplication.unsubscribe(m_tokens[4]);
  v.Destroy();
  m_interView.reset();
}

void KInterView::OnAdLoaded() {
  me_adUnitLoadStatus = KBanners::AdUnitLoadStatus::ready;
  if (mDel_onInit) mDel_onInit(this);
}

void KInterView::OnAdFailedToLoad(const std::string&) {
  me_adUnitLoadStatus = KBanners::AdUnitLoadStatus::failed;
  if (mDel_onFailed) mDel_onFailed(this);
}

void KInterView::OnAdOpening() {}

void KInterView::OnAdClosed() {
  me_adUnitLoadStatus = KBanners::AdUnitLoadStatus::none;
  if (mDel_onClosed) mDel_onClosed(this);
  // Not cleared here: the fader clears it when it goes on.
  if (mDel_onInterClosed) {
    // Called through a copy, because the hook may clear or replace mDel_onInterClosed while it
    // runs.
    const OnInterClosed hook = mDel_onInterClosed;
    hook();
  }
}

void KInterView::OnAdLeavingApplication() { KFirebase::InterClick(); }

}  // namespace KiroSDKOnlyAdmob
