#include "sdk/services/KiroManager.hpp"

#include <stdexcept>
#include <utility>

#include "platform/core/GameObject.hpp"
#include "platform/base/Report.hpp"
#include "platform/core/World.hpp"
#include "sdk/mediation/KiroSDKOnlyAdmob.hpp"
#include "sdk/services/KParentGate.hpp"
#include "sdk/services/KSupport.hpp"

KiroManager* KiroManager::getInstance() {
  if (KiroManager* m = mc_this.get()) return m;
  eng::World& w = eng::world();
  w.set_sleep_timeout_never(true);
  eng::GameObject* manager = w.instantiate("_KiroManager");
  if (!manager) throw std::logic_error("KiroManager: no template \"_KiroManager\"");
  manager->set_name("_KiroManager");
  manager->dont_destroy_on_load();
  mc_this = manager->get<KiroManager>();
  eng::log_warning("Create " + manager->name() + " ...");
  eng::GameObject* sdk = w.instantiate("_KiroSDKOnlyAdmob");
  if (!sdk) throw std::logic_error("KiroManager: no template \"_KiroSDKOnlyAdmob\"");
  sdk->set_name("_KiroSDKOnlyAdmob");
  sdk->dont_destroy_on_load();
  auto* core = sdk->get<KiroSDKOnlyAdmob::KiroSDKOnlyAdmob>();
  // The answer may come from the native side's thread; the handler only
  // logs and may quit.
  KiroManager* self = mc_this.get();
  core->Init([self](int _answer) {
    if (self && mc_this.get() == self) self->OnAppTryQuit(_answer);
  });
  eng::log_warning("Create " + sdk->name() + " ...");
  // Ads switched off on this device (by a parent) take the ads-off path of
  // a purchase at once: no banner shows and no interstitial; rewarded video
  // is still offered.
  if (w.config().adsOff) KSupport::OnInitPurchagesAds(true);
  return nullptr;
}

void KiroManager::OnAppTryQuit(int _answer) {
  if (_answer < 0) {
    eng::log_error("pressed the button \"Esc\"");
  } else if (_answer == 0) {
    eng::log_error("pressed the button \"Continue\"");
  } else {
    eng::log_error("pressed the button \"Exit\"");
    AppQuit();
  }
}

void KiroManager::f_ForGrownUps(void (DazuVazovi::Main::KManager::*_operation)()) {
  if (!m_isParentGate) {
    (this->*_operation)();
    return;
  }
  KParentGate* gate = gameObject().get<KParentGate>();
  if (!gate) {
    eng::log_error("KiroManager: the grown-ups' question is on but the manager has no KParentGate; nothing opens");
    return;
  }
  if (gate->open()) return;  // one question at a time: this request is refused
  // The operation waits here: a callback holding only `this` is made
  // without the heap.
  m_passedOperation = _operation;
  gate->Ask([this] {
    // The slot is emptied before the operation runs, so a repeated callback finds null and does
    // nothing, and the operation may itself ask a new question.
    if (auto op = std::exchange(m_passedOperation, nullptr)) (this->*op)();
  });
}

void KiroManager::Describe(eng::Fields& f) {
  KManager::Describe(f);
  f.value("m_isParentGate", m_isParentGate);
}
