// The grown-ups' question: a child guessing cannot pass it by chance, three
// wrong answers make it wait behind a clock, the back key closes it, it
// speaks the support dialogs' languages, and its own keys answer it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>

#include <imgui.h>

#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"
#include "platform/draw/Gui.hpp"
#include "platform/draw/Renderer.hpp"
#include "platform/native/NativeDialogs.hpp"
#include "sdk/services/KParentGate.hpp"
#include "sdk/services/KParentGateTexts.hpp"
#include "tests/GameHarness.hpp"

namespace {

// A world with nothing but the question, on an object of its own.
struct Gate {
  testing_game::Recorder rec;
  eng::World world;
  KParentGate* gate = nullptr;
  int passed = 0;
  explicit Gate(float dt = 1.0f / 60.0f, std::uint32_t seed = 1, int language = 10, int w = 1280, int h = 720)
      : world(make_config(seed, language, w, h)), m_dt(dt) {
    eng::NativeDialogs::instance().reset();  // nothing of an earlier test over the question
    world.step(m_dt);
    gate = &world.create("_KiroManager").add<KParentGate>();
    world.step(m_dt);
  }
  static eng::AppConfig make_config(std::uint32_t seed, int language, int w, int h) {
    eng::AppConfig c = testing_game::config(w, h, seed);
    c.language = language;
    return c;
  }
  void ask() {
    gate->Ask([this] { ++passed; });
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(m_dt);
  }
  void seconds(double s) { frames(static_cast<int>(s / m_dt + 0.5)); }
  int count(const std::string& op) const {
    int n = 0;
    for (const auto& l : rec.lines) n += l["ev"] == "gate" && l["op"] == op ? 1 : 0;
    return n;
  }
  float m_dt;
};

}  // namespace

// Every sum from 20 to 119 comes up, none more than about once in a hundred.
TEST(ServicesGate, TheAnswersSpreadEvenlyOverAHundredSums) {
  Gate g;
  std::map<int, int> seen;
  constexpr int kAsks = 100000;
  for (int i = 0; i < kAsks; ++i) {
    g.ask();
    ASSERT_TRUE(g.gate->open());
    ASSERT_GE(g.gate->first(), 10);
    ASSERT_LE(g.gate->first(), 99);
    ASSERT_GE(g.gate->second(), 10);
    ASSERT_LE(g.gate->second(), 99);
    ++seen[g.gate->sum()];
    g.gate->Dismiss();
  }
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(KParentGate::kHighest - KParentGate::kLowest + 1));
  EXPECT_EQ(seen.begin()->first, KParentGate::kLowest);
  EXPECT_EQ(seen.rbegin()->first, KParentGate::kHighest);
  int most = 0;
  for (const auto& [sum, n] : seen) most = std::max(most, n);
  EXPECT_LE(most, kAsks / 90) << "the likeliest sum comes up once in " << kAsks / most;
  EXPECT_EQ(g.passed, 0);  // closing runs nothing
}

// A child who taps the same number every time, through the script's answers
// as a headless run gives them, waiting out every clock: about 1 in 100.
TEST(ServicesGate, GuessingTheSameNumberEveryTimePassesAboutOnceInAHundred) {
  constexpr int kTries = 9000;
  int total = 0, tries = 0;
  for (int guess : {20, 57, 69, 100, 119}) {
    SCOPED_TRACE(guess);
    Gate g(1.0f, static_cast<std::uint32_t>(guess));
    int waits = 0;
    for (int i = 0; i < kTries; ++i) {
      if (!g.gate->open()) g.ask();
      while (g.gate->waiting()) {
        g.frames(1);
        ++waits;
      }
      ASSERT_TRUE(KParentGate::Request(std::to_string(guess)));
      g.frames(1);
    }
    EXPECT_GT(g.passed, 0);
    EXPECT_LE(g.passed, kTries / 70) << g.passed << " of " << kTries;
    // Three wrong answers in a row and then 30 s of clock, every time.
    EXPECT_GE(waits, (kTries - g.passed * 3) / 3 * 29);
    total += g.passed;
    tries += kTries;
  }
  EXPECT_LE(total, tries / 90) << total << " of " << tries;
}

TEST(ServicesGate, ThreeWrongAnswersWaitThirtySecondsWhateverIsAskedMeanwhile) {
  Gate g;
  g.ask();
  ASSERT_TRUE(KParentGate::Request("wrong"));
  g.frames(1);
  ASSERT_TRUE(g.gate->open());  // a new question straight away
  EXPECT_FALSE(g.gate->waiting());
  g.gate->Answer(g.gate->sum() + 3);
  g.gate->Answer(g.gate->sum() + 5);
  ASSERT_TRUE(g.gate->waiting());
  EXPECT_EQ(g.count("wait"), 1);
  EXPECT_DOUBLE_EQ(g.gate->wait_left(), KParentGate::kWaitSeconds);
  // The right answer, typed or scripted, does nothing while the clock runs.
  g.gate->Answer(g.gate->sum());
  ASSERT_TRUE(KParentGate::Request("right"));
  g.seconds(10.0);
  EXPECT_EQ(g.passed, 0);
  EXPECT_TRUE(g.gate->waiting());
  // Closing and asking again shows the clock with what is left.
  g.gate->Dismiss();
  g.seconds(5.0);
  g.ask();
  EXPECT_TRUE(g.gate->open());
  EXPECT_TRUE(g.gate->waiting());
  EXPECT_NEAR(g.gate->wait_left(), 15.0, 0.05);
  g.seconds(15.1);
  ASSERT_TRUE(g.gate->open());
  EXPECT_FALSE(g.gate->waiting());
  EXPECT_EQ(g.gate->wrong_answers(), 0);
  g.gate->Answer(g.gate->sum());
  EXPECT_EQ(g.passed, 1);
  EXPECT_FALSE(g.gate->open());
}

TEST(ServicesGate, ARightAnswerClearsTheWrongOnes) {
  Gate g;
  g.ask();
  g.gate->Answer(g.gate->sum() + 1);
  g.gate->Answer(g.gate->sum() + 1);
  EXPECT_EQ(g.gate->wrong_answers(), 2);
  g.gate->Answer(g.gate->sum());
  EXPECT_EQ(g.passed, 1);
  g.ask();
  g.gate->Answer(g.gate->sum() + 1);
  EXPECT_FALSE(g.gate->waiting());
  EXPECT_EQ(g.gate->wrong_answers(), 1);
}

TEST(ServicesGate, TheBackKeyClosesItAndRunsNothing) {
  for (bool waiting : {false, true}) {
    SCOPED_TRACE(waiting);
    Gate g;
    g.ask();
    if (waiting)
      for (int i = 0; i < KParentGate::kWrongBeforeWait; ++i) g.gate->Answer(g.gate->sum() + 1);
    EXPECT_EQ(g.gate->waiting(), waiting);
    g.world.press_back();
    g.frames(1);
    EXPECT_FALSE(g.gate->open());
    EXPECT_EQ(g.passed, 0);
    g.frames(1);  // a back key is seen in one frame only
    g.ask();
    g.frames(1);
    EXPECT_TRUE(g.gate->open());
  }
}

TEST(ServicesGate, NumbersInWordsInTheEightLanguages) {
  struct Case {
    int language, number;
    const char* words;
  };
  const Case cases[] = {
      {10, 47, "forty-seven"},        {10, 13, "thirteen"},         {10, 90, "ninety"},
      {30, 47, "сорок семь"},         {30, 12, "двенадцать"},       {30, 91, "девяносто один"},
      {38, 47, "сорок сім"},          {38, 15, "п'ятнадцять"},      {38, 99, "дев'яносто дев'ять"},
      {15, 47, "siebenundvierzig"},   {15, 21, "einundzwanzig"},    {15, 30, "dreißig"},
      {14, 21, "vingt et un"},        {14, 71, "soixante et onze"}, {14, 77, "soixante-dix-sept"},
      {14, 80, "quatre-vingts"},      {14, 81, "quatre-vingt-un"},  {14, 97, "quatre-vingt-dix-sept"},
      {34, 21, "veintiuno"},          {34, 16, "dieciséis"},        {34, 47, "cuarenta y siete"},
      {21, 21, "ventuno"},            {21, 28, "ventotto"},         {21, 33, "trentatré"},
      {21, 47, "quarantasette"},      {28, 47, "quarenta e sete"},  {28, 16, "dezasseis"},
      {28, 20, "vinte"},              {99, 47, "forty-seven"},
  };
  for (const Case& c : cases) {
    char out[64];
    KParentGateTexts::words(c.language, c.number, out, sizeof out);
    EXPECT_STREQ(out, c.words) << "language " << c.language << ", " << c.number;
  }
  // Every number of every language is written in letters only.
  for (int language : {10, 30, 38, 15, 14, 34, 21, 28})
    for (int n = 10; n <= 99; ++n) {
      char out[64];
      const std::size_t len = KParentGateTexts::words(language, n, out, sizeof out);
      ASSERT_GT(len, 2u);
      ASSERT_EQ(std::strpbrk(out, "0123456789"), nullptr) << language << " " << n;
    }
}

TEST(ServicesGate, TheQuestionIsAskedInTheDevicesLanguage) {
  struct Case {
    int language;
    const char* starts;
  };
  const Case cases[] = {{10, "What is "},     {30, "Сколько будет "}, {38, "Скільки буде "},  {15, "Wie viel ist "},
                        {14, "Combien font "}, {34, "¿Cuánto es "},    {21, "Quanto fa "},     {28, "Quanto é "},
                        {3, "What is "}};
  for (const Case& c : cases) {
    Gate g(1.0f / 60.0f, 1, c.language);
    g.ask();
    const std::string q = g.gate->question();
    EXPECT_EQ(q.rfind(c.starts, 0), 0u) << q;
    EXPECT_EQ(q.find_first_of("0123456789"), std::string::npos) << q;
    EXPECT_STRNE(KParentGateTexts::texts(c.language).title, "");
  }
  EXPECT_STRNE(KParentGateTexts::texts(30).title, KParentGateTexts::texts(10).title);
}

// Its own keys, pressed with the pointer on a headless picture of it: the
// sum typed digit by digit (with a slip erased), then the tick.
TEST(ServicesGate, ItsKeysTypeTheAnswer) {
  for (const auto& shape : {std::pair{1280, 720}, std::pair{960, 720}, std::pair{1680, 720}, std::pair{720, 1280}}) {
    // Plain names, so that the lambdas below can take them.
    const int w = shape.first, h = shape.second;
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    Gate g(1.0f / 60.0f, 1, 10, w, h);
    eng::Renderer renderer(w, h);
    g.ask();
    const auto frame = [&] {
      g.world.step(1.0f / 60.0f);
      renderer.draw(g.world);
    };
    for (int i = 0; i < 3; ++i) frame();
    const float* card = g.gate->card();
    ASSERT_GT(card[2], card[0]);
    EXPECT_GE(card[0], 0.0f);
    EXPECT_LE(card[2], static_cast<float>(w));
    EXPECT_GE(card[1], 0.0f);
    EXPECT_LE(card[3], static_cast<float>(h));
    const float u = (card[2] - card[0]) / 920.0f;
    // Key k's centre: 1-9 in rows of three, then erase, 0, tick.
    const auto key_at = [&](int slot) {
      const float keyW = 100.0f * u, keyH = 88.0f * u, gap = 14.0f * u;
      const float x0 = card[2] - 44.0f * u - 3.0f * keyW - 2.0f * gap, y0 = card[1] + 112.0f * u;
      return eng::Vec2(x0 + static_cast<float>(slot % 3) * (keyW + gap) + 0.5f * keyW,
                       y0 + static_cast<float>(slot / 3) * (keyH + gap) + 0.5f * keyH);
    };
    const auto press = [&](int slot) {
      const eng::Vec2 p = key_at(slot);
      for (bool down : {false, true, false, false}) {
        g.world.pointer().rawDown = down;
        g.world.pointer().rawScreen = eng::Vec2(p.x, static_cast<float>(h) - p.y);
        frame();
      }
    };
    const auto slot_of = [](int digit) { return digit == 0 ? 10 : digit - 1; };
    const std::string sum = std::to_string(g.gate->sum());
    press(slot_of(sum[0] == '9' ? 1 : 9));  // a slip...
    EXPECT_EQ(g.gate->typed().size(), 1u);
    press(9);                                  // ...erased
    for (char d : sum) press(slot_of(d - '0'));
    EXPECT_EQ(g.passed, 0);
    press(11);
    EXPECT_EQ(g.passed, 1);
    EXPECT_FALSE(g.gate->open());
  }
}

// Open, it is a modal overlay over the whole screen, so no press reaches the
// game under it; closed, it is gone.
TEST(ServicesGate, OpenItIsAModalOverlayOverTheWholeScreen) {
  Gate g(1.0f / 60.0f, 1, 10, 960, 720);
  const auto gates = [&] {
    int n = 0;
    for (const eng::Overlay& o : g.world.overlays()) {
      if (o.kind != eng::OverlayKind::Gate) continue;
      ++n;
      EXPECT_TRUE(o.modal());
      EXPECT_EQ(o.rect.w, 960.0f);
      EXPECT_EQ(o.rect.h, 720.0f);
    }
    return n;
  };
  EXPECT_EQ(gates(), 0);
  g.ask();
  EXPECT_EQ(gates(), 1);
  EXPECT_TRUE(g.world.modal_overlay());
  for (int i = 0; i < KParentGate::kWrongBeforeWait; ++i) g.gate->Answer(g.gate->sum() + 1);
  g.frames(2);
  EXPECT_EQ(gates(), 1);  // the clock too
  g.gate->Dismiss();
  EXPECT_EQ(gates(), 0);
  EXPECT_FALSE(g.world.modal_overlay());
}
