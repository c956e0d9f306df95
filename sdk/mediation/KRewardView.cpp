#include "sdk/mediation/KRewardView.hpp"

#include "sdk/mediation/AdmobPlatform.hpp"
#include "sdk/mediation/KiroSDKOnlyAdmob.hpp"

namespace KiroSDKOnlyAdmob {

namespace {
void tell_listener(bool _isLoad) {
  if (KRewards::mc_this && KRewards::mc_this->mDel_onLoadingStatus) {
    const KRewards::delegateLoadingStatus listener = KRewards::mc_this->mDel_onLoadingStatus;
    listener(_isLoad);
  }
}
}  // namespace

KRewardView::KRewardView(int) { m_index = 0; }

KRewardView::~KRewardView() {
  // The handlers reach this unit: they go with it, and a later unit (a new
  // run of the SDK in this process) attaches its own.
  if (!m_attached || !m_rewardView) return;
  eng::ads::RewardBasedVideoAd& v = *m_rewardView;
  v.OnAdLoaded.unsubscribe(m_tokens[0]);
  v.OnAdFailedToLoad.unsubscribe(m_tokens[1]);
  v.OnAdOpening.unsubscribe(m_tokens[2]);
  v.OnAdStarted.unsubscribe(m_tokens[3]);
  v.OnAdRewarded.unsubscribe(m_tokens[4]);
  v.OnAdClosed.unsubscribe(m_tokens[5]);
  v.OnAdLeavingApplication.unsubscribe(m_tokens[6]);
  m_isInit = false;
  m_onRewardedNotifier = nullptr;
  m_key.clear();
  m_value.clear();
}

void KRewardView::Create() {
  m_rewardView = &eng::ads::RewardBasedVideoAd::Instance();
  if (m_isInit) return;
  eng::ads::RewardBasedVideoAd& v = *m_rewardView;
  m_tokens[0] = v.OnAdLoaded.subscribe([this] { OnAdLoaded(); });
  m_tokens[1] = v.OnAdFailedToLoad.subscribe([this](const eng::ads::AdFailedToLoadEventArgs& e) { OnAdFailedToLoad(e.Message); });
  m_tokens[2] = v.OnAdOpening.subscribe([this] { OnAdOpening(); });
  m_tokens[3] = v.OnAdStarted.subscribe([this] { OnAdStarted(); });
  m_tokens[4] = v.OnAdRewarded.subscribe([this](const eng::ads::Reward&) { OnAdRewarded(); });
  m_tokens[5] = v.OnAdClosed.subscribe([this] { OnAdClosed(); });
  m_tokens[6] = v.OnAdLeavingApplication.subscribe([this] { OnAdLeavingApplication(); });
  m_attached = true;
  m_isInit = true;
}

void KRewardView::Load() {
  me_adUnitLoadStatus = KBanners::AdUnitLoadStatus::loading;
  m_rewardView->LoadAd(CreateAdRequest(), KiroSDKOnlyAdmob::getInstance()->mc_admobPlatform->GetAdmobRewardID());
}

bool KRewardView::Show(OnRewardedNotifier _onRewardedNotifier, std::string _key, std::string _value) {
  m_onRewardedNotifier = std::move(_onRewardedNotifier);
  m_key = std::move(_key);
  m_value = std::move(_value);
  if (m_rewardView->IsLoaded()) {
    m_rewardView->Show();
    return true;
  }
  OnFinish(false);
  // Nothing to show: load again, unless a load is on its way or a retry
  // wait will make one. A requester asking every few seconds while no ad
  // fills must not add loads (and so retry waits) of its own.
  KiroSDKOnlyAdmob* core = KiroSDKOnlyAdmob::getInstance();
  if (me_adUnitLoadStatus != KBanners::AdUnitLoadStatus::loading && core->running_routines("IERewardLoad") == 0)
    Load();
  return false;
}

void KRewardView::OnFinish(bool _isFinish) {
  if (!m_onRewardedNotifier) return;
  // Cleared before the call: each request gets exactly one answer.
  const OnRewardedNotifier notifier = std::move(m_onRewardedNotifier);
  m_onRewardedNotifier = nullptr;
  notifier(_isFinish, m_key, m_value);
}

void KRewardView::OnAdLoaded() {
  me_adUnitLoadStatus = KBanners::AdUnitLoadStatus::ready;
  tell_listener(true);
}

void KRewardView::OnAdFailedToLoad(const std::string&) {
  me_adUnitLoadStatus = KBanners::AdUnitLoadStatus::failed;
  tell_listener(false);
  KiroSDKOnlyAdmob* core = KiroSDKOnlyAdmob::getInstance();
  // One retry wait: a failure while one is waiting leaves it to load.
  if (core->running_routines("IERewardLoad") == 0) core->StartRoutine("IERewardLoad", core->IERewardLoad());
}

void KRewardView::OnAdOpening() {}

void KRewardView::OnAdStarted() {}

void KRewardView::OnAdRewarded() { OnFinish(true); }

void KRewardView::OnAdClosed() {
  me_adUnitLoadStatus = KBanners::AdUnitLoadStatus::none;
  tell_listener(false);
  Load();
  OnFinish(false);
}

void KRewardView::OnAdLeavingApplication() {}

}  // namespace KiroSDKOnlyAdmob
