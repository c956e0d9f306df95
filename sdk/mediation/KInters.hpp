#pragma once
// The interstitial mediator: three interstitial units of one network, one
// per price level. It loads the highest price first and steps down on
// failure, decides whether a show request may show (the show period) and
// reports every request that passes the period to analytics.
#include <array>
#include <functional>
#include <memory>

namespace KiroSDKOnlyAdmob {

class KInterView;

class KInters {
 public:
  using DelOnLoadResult = std::function<void(KInterView*)>;

  static inline KInters* mc_this = nullptr;

  std::array<std::unique_ptr<KInterView>, 3> mm_intersView;
  // The unit that most recently finished loading, or nothing.
  KInterView* mc_interActive = nullptr;
  // Play time after which the next show may happen.
  float m_lastShowTime = -100.0f;

  KInters();
  ~KInters();
  KInters(const KInters&) = delete;
  KInters& operator=(const KInters&) = delete;

  // (Re)loads the highest-price unit.
  void InterViewInit();
  // True when an interstitial is being shown (its close will follow).
  bool Show();

 private:
  void InterViewInit(int _index);
  bool Miss();
  void OnLoaded(KInterView* _unit);
  void OnFailed(KInterView* _unit);
  void OnClosed(KInterView* _unit);
};

}  // namespace KiroSDKOnlyAdmob
