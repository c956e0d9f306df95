#pragma once
// The grown-ups' question that stands between a child and an address the
// game would open (the store page, the maker's site): a sum shown in words,
// answered on a number pad drawn over the game. The right sum runs what was
// asked for; a wrong one or closing the question runs nothing. Headless
// runs answer it from the input file ({"f": N, "gate": "right" | "wrong" |
// "close" | a number}).
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Component.hpp"
#include "platform/base/Handle.hpp"
#include "platform/base/Random.hpp"

class KParentGate : public eng::Component {
  ENG_COMPONENT(KParentGate)
 public:
  static inline eng::Ref<KParentGate> mc_this;

  void Start() override;
  void Update() override;
  void OnGui() override;
  void Describe(eng::Fields& f) override;

  // Shows the question; `_onPassed` runs if it is answered right. While a
  // question is open another request is refused.
  void Ask(std::function<void()> _onPassed);
  bool open() const { return m_open; }
  int first() const { return m_a; }
  int second() const { return m_b; }
  // "What is seven plus five?"
  std::string question() const;

  // The grown-up's answer: the number typed, or the question closed.
  void Answer(int _sum);
  void Dismiss();
  // A scripted answer ("right", "wrong", "close" or a number), given in the
  // next update. False for text that is none of those.
  static bool Request(std::string_view _answer);

 private:
  void finish(bool _passed, const char* _how);

  // Its own dice: a question asked does not change the game's random draws.
  eng::Random m_dice{7};
  bool m_seeded = false;
  std::function<void()> m_onPassed;
  bool m_open = false;
  int m_a = 0;
  int m_b = 0;
  char m_text[48] = {};  // the question in words, written when asked
  std::string m_typed;  // the number pad's digits
  std::string m_request;
};
