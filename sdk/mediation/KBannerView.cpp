/*
 * Wraps one banner view and turns its events into a load state, a failure code and calls to the
 * mediator. Init creates the view for the unit's price level, subscribes five handlers and starts
 * the load; the outcome comes back through OnAdLoaded or OnAdFailedToLoad, which pass this unit to
 * the delegates given at construction. Destroy undoes Init, and both Init and the destructor rely
 * on it.
 */
#include "sdk/mediation/KBannerView.hpp"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/base/Report.hpp"
#include "platform/core/World.hpp"
#include "sdk/mediation/AdmobPlatform.hpp"
#include "sdk/mediation/KiroSDKOnlyAdmob.hpp"
#include "sdk/services/KFirebase.hpp"
#include "sdk/services/KSupport.hpp"

namespace KiroSDKOnlyAdmob {

namespace {
// ">__Banner: WHAT - index = N" (and " : EMesage =MESSAGE" for a failure),
// written without the heap: banners reload on their own, between presses.
void log_line(const char* what, int index, const std::string* message = nullptr) {
  char line[512];
  const int n = message ? std::snprintf(line, sizeof line, ">__Banner: %s - index = %d : EMesage =%s", what, index,
                                        message->c_str())
                        : std::snprintf(line, sizeof line, ">__Banner: %s - index = %d", what, index);
  // snprintf returns the length the full text would need, so a long message can give more than was
  // stored: 600 is cut to 511, the characters before the terminator.
  if (n > 0) eng::log_warning(std::string_view(line, std::min(static_cast<std::size_t>(n), sizeof line - 1)));
}
}  // namespace

KBannerView::KBannerView(int _index, KBanners::DelOnLoadResult _onInit, KBanners::DelOnLoadResult _onFailed)
    : mDel_onInit(std::move(_onInit)), mDel_onFailed(std::move(_onFailed)) {
  m_index = _index;
}

KBannerView::~KBannerView() { Destroy(); }

void KBannerView::Init(eng::ads::AdSize _size, eng::ads::AdPosition _position) {
  // The old view must go first, because the subscriptions below overwrite the tokens needed to
  // detach from it.
  if (m_bannerView) Destroy();
  const std::string id = KiroSDKOnlyAdmob::getInstance()->mc_admobPlatform->GetAdmobBannerID(m_index);
  m_bannerView = eng::ads::BannerView::Create(id, _size, _position);
  eng::ads::BannerView& v = *m_bannerView;
  m_tokens[0] = v.OnAdLoaded.subscribe([this] { OnAdLoaded(); });
  m_tokens[1] = v.OnAdFailedToLoad.subscribe([this](const eng::ads::AdFailedToLoadEventArgs& e) { OnAdFailedToLoad(e.Message); });
  m_tokens[2] = v.OnAdOpening.subscribe([this] { OnAdOpening(); });
  m_tokens[3] = v.OnAdClosed.subscribe([this] { OnAdClosed(); });
  m_tokens[4] = v.OnAdLeavingApplication.subscribe([this] { OnAdLeavingApplication(); });
  // Set before LoadAd, so that a result arriving during the call is not overwritten with loading.
  me_adUnitLoadStatus = KBanners::AdUnitLoadStatus::loading;
  v.LoadAd(CreateAdRequest());
}

// The handlers capture this object, so they are detached before the view is dropped. Without a
// view the call does nothing.
void KBannerView::Destroy() {
  if (m_bannerView) {
    eng::ads::BannerView& v = *m_bannerView;
    v.OnAdLoaded.unsubscribe(m_tokens[0]);
    v.OnAdFailedToLoad.unsubscribe(m_tokens[1]);
    v.OnAdOpening.unsubscribe(m_tokens[2]);
    v.OnAdClosed.unsubscribe(m_tokens[3]);
    v.OnAdLeavingApplication.unsubscribe(m_tokens[4]);
    v.Hide();
    v.Destroy();
  }
  m_bannerView.reset();
}

void KBannerView::Show() {
  // Only showing depends on the ads switch; Hide works regardless, so a visible banner can still
  // be removed once ads are disabled.
  if (m_bannerView && !KSupport::m_isDisableAds) m_bannerView->Show();
}

void KBannerView::Hide() {
  if (m_bannerView) m_bannerView->Hide();
}

void KBannerView::SetBannerHeight(float _pixels) {
  const float screen = static_cast<float>(eng::world().screen_height());
  // Converts pixels to a scale on which the full screen height is 2: 200 pixels on a 2000 pixel
  // screen give 0.2.
  if (KBanners::mc_this) KBanners::mc_this->SetBannerHeight(_pixels / screen * 2.0f);
}

void KBannerView::OnAdLoaded() {
  log_line("Loaded", m_index);
  me_adUnitLoadStatus = KBanners::AdUnitLoadStatus::ready;
  // The view is read first: the mediator's answer may let it go.
  const std::shared_ptr<eng::ads::BannerView> view = m_bannerView;
  if (mDel_onInit) mDel_onInit(this);
  if (view) SetBannerHeight(view->GetHeightInPixels());
}

void KBannerView::OnAdFailedToLoad(const std::string& _message) {
  // The height is read before the delegate runs, since the mediator may destroy this view in its
  // answer.
  if (m_bannerView) SetBannerHeight(m_bannerView->GetHeightInPixels());
  log_line("FailedToLoad", m_index, &_message);
  if (_message == eng::ads::kNoFill)
    me_failedCode = KBanners::BannerFailedCode::_NO_FILL;
  else if (_message == eng::ads::kNetworkError)
    me_failedCode = KBanners::BannerFailedCode::_NETWORK_ERROR;
  else if (_message == eng::ads::kInvalidRequest)
    me_failedCode = KBanners::BannerFailedCode::_INVALID_REQUEST;
  else if (_message == eng::ads::kInternalError)
    me_failedCode = KBanners::BannerFailedCode::_INTERNAL_ERROR;
  // Must precede the delegate: KBanners::OnFailed checks this state before it considers a retry.
  me_adUnitLoadStatus = KBanners::AdUnitLoadStatus::failed;
  if (mDel_onFailed) mDel_onFailed(this);
}

void KBannerView::OnAdOpening() { log_line("Show", m_index); }

void KBannerView::OnAdClosed() { log_line("Closed", m_index); }

void KBannerView::OnAdLeavingApplication() { KFirebase::BannerClick(); }

}  // namespace KiroSDKOnlyAdmob
