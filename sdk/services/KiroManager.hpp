#pragma once
// The game's SDK manager. Its first use makes the whole SDK: the manager
// and the mediation core from their templates, both kept over scene loads.
// It receives the quit dialog's answer, and guards the store and site
// links with a grown-ups' question.
#include "platform/base/Handle.hpp"
#include "sdk/services/KManager.hpp"

class KiroManager : public DazuVazovi::Main::KManager {
  ENG_COMPONENT(KiroManager)
 public:
  static inline eng::Ref<KiroManager> mc_this;
  // A grown-up answers a question before Rate or the maker's page opens.
  bool m_isParentGate = true;

  // The manager; on the first call it makes the SDK and yields nothing.
  static KiroManager* getInstance();

  // The quit dialog's answer: below 0 the back key, 0 stay, above 0 quit.
  void OnAppTryQuit(int _answer);

  // Runs the operation once a grown-up has answered the question (at once
  // when the question is switched off); a wrong answer or a dismissal runs nothing.
  void f_ForGrownUps(void (DazuVazovi::Main::KManager::*_operation)());

  void Describe(eng::Fields& f) override;

 private:
  // The operation waiting for the grown-ups' answer.
  void (DazuVazovi::Main::KManager::*m_passedOperation)() = nullptr;
};
