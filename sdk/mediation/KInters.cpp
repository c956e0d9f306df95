/*
 * Loads interstitials from the top price level down and gates show requests by time. A load starts
 * at index 2; a failure moves to 1, then 0, and a failure there starts the IEIntersLoad wait,
 * which begins again at 2. A loaded unit becomes mc_interActive, and Show uses it only while its
 * status is ready.
 */
#include "sdk/mediation/KInters.hpp"

#include "platform/core/World.hpp"
#include "sdk/mediation/KInterView.hpp"
#include "sdk/mediation/KiroSDKOnlyAdmob.hpp"
#include "sdk/services/KFirebase.hpp"

namespace KiroSDKOnlyAdmob {

KInters::KInters() {
  m_lastShowTime = -100.0f;
  // A second instance stays empty: it makes no units and leaves mc_this to the first.
  if (mc_this) return;
  mc_this = this;
  for (int i = 0; i < static_cast<int>(mm_intersView.size()); ++i)
    mm_intersView[static_cast<std::size_t>(i)] = std::make_unique<KInterView>(
        i, [this](KInterView* u) { OnLoaded(u); }, [this](KInterView* u) { OnFailed(u); },
        [this](KInterView* u) { OnClosed(u); });
  InterViewInit();
  KiroSDKOnlyAdmob::getInstance()->CreateReward();
}

KInters::~KInters() {
  if (mc_this == this) mc_this = nullptr;
}

void KInters::InterViewInit() { InterViewInit(static_cast<int>(mm_intersView.size()) - 1); }

void KInters::InterViewInit(int _index) { mm_intersView.at(static_cast<std::size_t>(_index))->Init(); }

bool KInters::Show() {
  const float now = static_cast<float>(eng::play_time());
  // m_lastShowTime holds the end of the period: a show at 100 with a period of 60 sets 160, so a
  // request at 160 is refused and a later one passes.
  if (!(m_lastShowTime < now)) return false;
  if (!mc_interActive || mc_interActive->me_adUnitLoadStatus != KBanners::AdUnitLoadStatus::ready) return Miss();
  mc_interActive->Show();
  m_lastShowTime = now + KiroSDKOnlyAdmob::getInstance()->m_showInterPeriod;
  KFirebase::InterShow("true");
  return true;
}

bool KInters::Miss() {
  KFirebase::InterShow("false");
  // The waiting retry is dropped because the load below takes its place.
  KiroSDKOnlyAdmob::getInstance()->StopRoutine("IEIntersLoad");
  InterViewInit();
  return false;
}

void KInters::OnLoaded(KInterView* _unit) { mc_interActive = _unit; }

void KInters::OnFailed(KInterView* _unit) {
  if (_unit->GetIndex() <= 0) {
    KiroSDKOnlyAdmob* core = KiroSDKOnlyAdmob::getInstance();
    // One retry wait: a second chain ending while one waits joins it.
    if (core->running_routines("IEIntersLoad") == 0) core->StartRoutine("IEIntersLoad", core->IEIntersLoad());
  } else {
    InterViewInit(_unit->GetIndex() - 1);
  }
}

void KInters::OnClosed(KInterView*) { InterViewInit(); }

}  // namespace KiroSDKOnlyAdmob
