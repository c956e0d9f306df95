#pragma once
// One interstitial unit: the mobile-ads interstitial of one price level,
// made anew for every load, and the process's interstitial-closed hook.
#include <memory>
#include <string>

#include "platform/ads/InterstitialAd.hpp"
#include "sdk/mediation/IKAdUnitType.hpp"
#include "sdk/mediation/KInters.hpp"
#include "sdk/services/KCallback.hpp"

namespace KiroSDKOnlyAdmob {

// Called when an interstitial has closed.
using OnInterClosed = KCallback<>;

class KInterView : public IKAdUnitType {
 public:
  std::shared_ptr<eng::ads::InterstitialAd> m_interView;
  KInters::DelOnLoadResult mDel_onInit;
  KInters::DelOnLoadResult mDel_onFailed;
  KInters::DelOnLoadResult mDel_onClosed;
  // The interstitial-closed hook: one for the whole process. The fader sets
  // and clears it; a unit only invokes it.
  static inline OnInterClosed mDel_onInterClosed;

  KInterView(int _index, KInters::DelOnLoadResult _onInit, KInters::DelOnLoadResult _onFailed,
             KInters::DelOnLoadResult _onClosed);
  ~KInterView() override;
  KInterView(const KInterView&) = delete;
  KInterView& operator=(const KInterView&) = delete;

  int GetIndex() const { return m_index; }
  void Init() { Load(); }
  bool IsReady() const;
  void Show();
  void Destroy();

 private:
  void Load();
  void OnAdLoaded();
  void OnAdFailedToLoad(const std::string& _message);
  void OnAdOpening();
  void OnAdClosed();
  void OnAdLeavingApplication();

  int m_tokens[5] = {0, 0, 0, 0, 0};
};

}  // namespace KiroSDKOnlyAdmob
