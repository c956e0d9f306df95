#pragma once
// The grown-ups' question that stands between a child and an address the
// game would open (the store page, the maker's site): a sum of two
// two-digit numbers written in words ("What is forty-seven plus
// thirty-eight?"), in the device's language, answered on big round number
// keys drawn over the game. The sums run from 20 to 119, each as likely as
// the next, so a child tapping the same number every time passes about once
// in a hundred tries. The right sum runs what was asked for; a wrong one asks
// another question, and after three wrong answers in a row the question waits
// 30 seconds behind a clock (closing and asking again does not shorten the
// wait). The close key, Esc and the back key close it and run nothing.
//
// Headless runs answer it from the input file ({"f": N, "gate": "right" |
// "wrong" | "close" | a number}): a number is typed on the keys and
// confirmed.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/base/Handle.hpp"
#include "platform/base/Random.hpp"
#include "platform/core/Component.hpp"

class KParentGate : public eng::Component {
  ENG_COMPONENT(KParentGate)
 public:
  static inline eng::Ref<KParentGate> mc_this;

  // The answers asked for run from kLowest to kHighest, each as likely.
  static constexpr int kLowest = 20;
  static constexpr int kHighest = 119;
  static constexpr int kWrongBeforeWait = 3;
  static constexpr double kWaitSeconds = 30.0;

  void Start() override;
  void Update() override;
  void OnGui() override;
  void Describe(eng::Fields& f) override;

  // Shows the question (or the clock while it waits); `_onPassed` runs if it
  // is answered right. While it is open another request is refused.
  void Ask(std::function<void()> _onPassed);
  bool open() const { return m_open; }
  int first() const { return m_a; }
  int second() const { return m_b; }
  int sum() const { return m_a + m_b; }
  // The question in the device's language, in words.
  std::string question() const;
  // The digits typed on its keys so far.
  std::string_view typed() const { return std::string_view(m_typed, static_cast<std::size_t>(m_typedCount)); }
  // Wrong answers since the last right one or the last wait.
  int wrong_answers() const { return m_wrong; }
  // Whether the question waits behind the clock now, and for how long yet.
  bool waiting() const;
  double wait_left() const;
  // The question's card as last drawn, in GUI pixels from the top left
  // [x0, y0, x1, y1]; the veil under it covers the whole screen.
  const float* card() const { return m_card; }

  // The grown-up's answer: the number typed (ignored while the clock
  // waits), or the question closed.
  void Answer(int _sum);
  void Dismiss();
  // A scripted answer ("right", "wrong", "close" or a number), given in the
  // next update. False for text that is none of those.
  static bool Request(std::string_view _answer);

 private:
  // Tells the world whether the question is over the game (modal).
  void publish();
  void draw_clock();
  void new_question();
  void finish(bool _passed, const char* _how);
  void type_key(int _key);  // 0-9 a digit, 10 erase, 11 confirm

  // Its own dice: a question asked does not change the game's random draws.
  eng::Random m_dice{7};
  bool m_seeded = false;
  std::function<void()> m_onPassed;
  bool m_open = false;
  int m_a = 0;
  int m_b = 0;
  int m_wrong = 0;
  double m_waitUntil = -1.0;  // play time the clock waits until; below 0: no wait
  bool m_tryAgain = false;    // the last answer was wrong: say so over the new question
  char m_text[192] = {};      // the question in words, written when asked
  char m_typed[4] = {};       // the digits typed, at most three
  int m_typedCount = 0;
  std::string m_request;
  float m_card[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};
