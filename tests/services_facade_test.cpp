// The services in the game: the SDK made at the first start, the fader's
// interstitial pause, the ads-off switch, the quit answers and the
// grown-ups' question before an address opens.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/frame/C_GameMananger.hpp"
#include "game/frame/C_UIController.hpp"
#include "game/frame/Fader.hpp"
#include "platform/ads/LocalAdNetwork.hpp"
#include "sdk/mediation/KInterView.hpp"
#include "sdk/mediation/KiroSDKOnlyAdmob.hpp"
#include "sdk/services/KParentGate.hpp"
#include "sdk/services/KSupport.hpp"
#include "sdk/services/KiroManager.hpp"
#include "tests/GameHarness.hpp"

using namespace testing_game;

namespace {

// Scene 0 with ads that load quickly; an interstitial stays 2 s.
struct Visit {
  // Declared before the game, so recording is possible from the moment the game is constructed.
  // The queries below filter this one list of events.
  Recorder rec;
  Game game;
  explicit Visit(const char* ads = R"({"interstitial": {"default": {"delay": 0.2, "stay": 2.0}},
                                      "banner": {"default": {"delay": 0.2, "refresh": 0}}})")
      : game(with_ads(ads)) {
    // Both fields are static and survive the game, so they are cleared here and again in the
    // destructor. A listener left over from one test could otherwise refer to its dead locals.
    KSupport::m_isDisableAds = false;
    KSupport::mDel_onDisableAds = nullptr;
  }
  ~Visit() {
    KSupport::m_isDisableAds = false;
    KSupport::mDel_onDisableAds = nullptr;
  }
  static eng::AppConfig with_ads(const char* ads) {
    eng::AppConfig c = config();
    c.adNetwork = ads;
    return c;
  }
  std::vector<std::string> logs(const std::string& level) const {
    std::vector<std::string> out;
    for (const auto& l : rec.lines)
      if (l["ev"] == "log" && l["level"] == level) out.push_back(l["text"].get<std::string>());
    return out;
  }
  std::vector<std::string> analytics() const {
    std::vector<std::string> out;
    for (const auto& l : rec.lines)
      if (l["ev"] == "analytics") out.push_back(l["name"].get<std::string>());
    return out;
  }
  int count(const std::string& ev, const std::string& key, const std::string& value) const {
    int n = 0;
    // The key is looked for before it is read, since not every event carries it; the whole
    // condition then adds 1 or 0.
    for (const auto& l : rec.lines) n += l["ev"] == ev && l.contains(key) && l[key] == value ? 1 : 0;
    return n;
  }
  std::vector<std::string> urls() const {
    std::vector<std::string> out;
    for (const auto& l : rec.lines)
      if (l["ev"] == "url") out.push_back(l["address"].get<std::string>());
    return out;
  }
  // Goes through the manager's static pointer, so it may be called only after enough frames for
  // the scene to have started.
  Fader& fader() { return *C_GameMananger::mc_this->mc_fader; }
  eng::ads::LocalAdNetwork& net() { return *eng::ads::LocalAdNetwork::current(); }
};

// A fade's show and hide callbacks.
class FadeListener : public eng::Component {
  ENG_COMPONENT(FadeListener)
 public:
  // Counters rather than flags, so that a callback run twice is noticed.
  int shows = 0, hides = 0;
  void OnShowCb() { ++shows; }
  void OnHideCb() { ++hides; }
};

}  // namespace

TEST(ServicesFacade, TheFirstStartMakesTheSdkAndSendsTheStartUpEventsOnce) {
  Visit v;
  v.game.frames(2);
  const auto warnings = v.logs("warning");
  ASSERT_GE(warnings.size(), 2u);
  // The order is fixed: the manager is created first and the ad mediator after it.
  EXPECT_EQ(warnings[0], "Create _KiroManager ...");
  EXPECT_EQ(warnings[1], "Create _KiroSDKOnlyAdmob ...");
  EXPECT_TRUE(v.game.world.keep_awake());
  ASSERT_NE(KiroManager::mc_this.get(), nullptr);
  // Surviving scene loads is what makes the second visit to scene 0 below find the manager again.
  EXPECT_TRUE(KiroManager::mc_this->gameObject().survives_loads());
  EXPECT_EQ(v.analytics().size(), 5u);
  const auto first = v.analytics();
  // Back to the start: the SDK is there, nothing is made or sent again.
  v.rec.clear();
  v.game.world.load_scene(0);
  v.game.frames(3);
  EXPECT_EQ(v.count("scene", "op", "load"), 1);
  EXPECT_TRUE(v.analytics().empty());
  // Searching backwards from position 0 can match only at the very start, so this tests for the
  // prefix "Create ".
  for (const auto& w : v.logs("warning")) EXPECT_EQ(w.rfind("Create ", 0), std::string::npos) << w;
  EXPECT_EQ(v.game.world.count_named("_KiroManager"), 1);
  EXPECT_EQ(v.game.world.count_named("_KiroSDKOnlyAdmob"), 1);
  static_cast<void>(first);
}

TEST(ServicesFacade, AnInterstitialHoldsTheFadeAtFullCoverUntilItCloses) {
  Visit v;
  v.game.seconds(3.0f);  // the sample interstitial has loaded
  auto& host = v.game.world.create("Host").add<FadeListener>();
  v.fader().Show(OnFaderShow::bind(&host, &FadeListener::OnShowCb), OnFaderHide::bind(&host, &FadeListener::OnHideCb));
  // The fade registers for the close as soon as it is asked to show, before any ad is up.
  EXPECT_TRUE(static_cast<bool>(KiroSDKOnlyAdmob::KInterView::mDel_onInterClosed));
  v.game.seconds(1.5f);  // full cover: the ad is up
  ASSERT_EQ(host.shows, 1);
  ASSERT_NE(v.net().showing(), nullptr);
  EXPECT_TRUE(Fader::m_isOn);
  // The ad stays 2 s. It is up at 1.5 s after the request and must still be up at 2.5 s; by 3.5 s
  // it has closed, and that close lets the fade continue.
  v.game.seconds(1.0f);
  EXPECT_TRUE(Fader::m_isOn);  // still waiting
  // The step has reached full cover and is held there, so the scene stays hidden behind the ad.
  EXPECT_GE(Fader::m_step, 1.0f);
  v.game.seconds(1.0f);        // closed: the fade goes on
  EXPECT_EQ(v.net().showing(), nullptr);
  EXPECT_FALSE(Fader::m_isOn);
  // The close handler is used up, so a later ad closing cannot move a fade that is not waiting.
  EXPECT_FALSE(static_cast<bool>(KiroSDKOnlyAdmob::KInterView::mDel_onInterClosed));
  // Time for the fade to finish: the hide callback has run once, and the show callback was not
  // repeated by the pause.
  v.game.seconds(3.0f);
  EXPECT_EQ(host.hides, 1);
  EXPECT_EQ(host.shows, 1);
}

TEST(ServicesFacade, WithAdsOffAFadeGoesStraightOn) {
  Visit v;
  v.game.seconds(3.0f);
  // Set after three seconds of loading, so the refusal comes from the switch and not from an ad
  // that is not ready.
  KSupport::m_isDisableAds = true;
  EXPECT_FALSE(KSupport::InterstitialShow());
  auto& host = v.game.world.create("Host").add<FadeListener>();
  v.fader().Show(OnFaderShow::bind(&host, &FadeListener::OnShowCb), OnFaderHide::bind(&host, &FadeListener::OnHideCb));
  v.game.seconds(1.5f);
  ASSERT_EQ(host.shows, 1);
  EXPECT_EQ(v.net().showing(), nullptr);
  // With no ad to wait for, the same 1.5 s that left the other fade holding is enough here to go
  // on.
  EXPECT_FALSE(Fader::m_isOn);
  EXPECT_EQ(v.count("ad", "op", "show"), 1);  // the banner only
}

TEST(ServicesFacade, ACloseWithNoFadeWaitingReachesOnlyTheMediator) {
  Visit v;
  v.game.seconds(3.0f);
  ASSERT_FALSE(static_cast<bool>(KiroSDKOnlyAdmob::KInterView::mDel_onInterClosed));
  // The ad is shown through the manager directly, so no fade has registered for its close.
  ASSERT_TRUE(KiroManager::mc_this->InterstitialShow());
  const bool wasOn = Fader::m_isOn;
  v.game.seconds(3.0f);
  EXPECT_EQ(v.net().showing(), nullptr);
  // The close must not touch the fader's state, whatever it was before the ad.
  EXPECT_EQ(Fader::m_isOn, wasOn);
  // The mediator reloaded its high unit after the close.
  int highLoads = 0;
  for (const auto& l : v.rec.lines)
    highLoads += l["ev"] == "ad" && l["kind"] == "interstitial" && l["op"] == "load" && l["unit"] == "" ? 1 : 0;
  EXPECT_GE(highLoads, 2);
}

TEST(ServicesFacade, DisableAdsHidesTheBannerAndTellsTheListenerOnce) {
  Visit v;
  v.game.seconds(3.0f);
  ASSERT_EQ(v.net().banners_on_screen(), 1);
  std::vector<bool> heard;
  // The listener hears the change inside this call, with no frame in between, and is then dropped.
  // That is why the change back to false below goes unheard.
  KSupport::DisableAds([&](bool b) { heard.push_back(b); });
  EXPECT_TRUE(KSupport::m_isDisableAds);
  EXPECT_EQ(heard, std::vector<bool>{true});
  EXPECT_EQ(v.net().banners_on_screen(), 0);
  KSupport::OnDisableAds(false);
  EXPECT_EQ(heard, std::vector<bool>{true});
  EXPECT_FALSE(KSupport::m_isDisableAds);
  EXPECT_EQ(v.net().banners_on_screen(), 0);  // not shown again
  // This path sets the switch as well, without any listener being registered.
  KSupport::OnInitPurchagesAds(true);
  EXPECT_TRUE(KSupport::m_isDisableAds);
}

TEST(ServicesFacade, RewardShowDoesNothingWhileAdsAreOffButTheIgnoringOneGoesOn) {
  Visit v;
  v.game.seconds(3.0f);
  KSupport::m_isDisableAds = true;
  int answers = 0;
  // While ads are off the callback is not run at all, not even with a refusal. Code that waits for
  // an answer before going on must not rely on this call.
  KSupport::RewardShow([&](bool, std::string, std::string) { ++answers; }, "k", "v");
  v.game.seconds(8.0f);
  EXPECT_EQ(answers, 0);
  EXPECT_EQ(v.count("ad", "op", "show"), 1);  // the banner, before
  // A rewarded answer adds 10 and an unrewarded one 1, so a total of 10 means one answer, and a
  // rewarded one.
  KSupport::RewardShowIgnore([&](bool r, std::string, std::string) { answers += r ? 10 : 1; }, "k", "v");
  v.game.seconds(8.0f);
  EXPECT_EQ(answers, 10);
}

TEST(ServicesFacade, QuitAnswersLogAndOnlyExitQuits) {
  struct Case {
    int answer;
    const char* line;
    bool quits;
  } cases[] = {{-1, "pressed the button \"Esc\"", false}, {0, "pressed the button \"Continue\"", false},
               {1, "pressed the button \"Exit\"", true}};
  for (const Case& c : cases) {
    // Every case gets its own game, because the logged errors and the quit request would carry
    // over to the next.
    Visit v;
    v.game.frames(2);
    KiroManager::mc_this->OnAppTryQuit(c.answer);
    v.game.frames(1);
    const auto errors = v.logs("error");
    ASSERT_EQ(errors.size(), 1u) << c.answer;
    EXPECT_EQ(errors[0], c.line);
    EXPECT_EQ(v.game.world.quit_requested(), c.quits) << c.answer;
  }
}

TEST(ServicesFacade, TheQuitButtonAsksForTheQuitDialog) {
  Visit v;
  v.game.seconds(3.0f);
  // The button only asks the native side for the dialog; quitting is left to the answer that comes
  // back later.
  C_UIController::mc_this->f_ClikButton(E_UIEnum::Quit);
  int dialogs = 0;
  for (const auto& l : v.rec.lines)
    dialogs += l["ev"] == "native" && l["op"] == "call" && l["method"] == "AppTryQuitShow" ? 1 : 0;
  EXPECT_EQ(dialogs, 1);
}

TEST(ServicesFacade, RateAndTheMakersPageOpenOnlyForTheRightAnswer) {
  struct Case {
    E_UIEnum button;
    const char* answer;  // nullptr: the question is switched off
    bool opens;
  } cases[] = {
      {E_UIEnum::Rate, "right", true},  {E_UIEnum::Rate, "wrong", false}, {E_UIEnum::Rate, "close", false},
      {E_UIEnum::Kiro, "right", true},  {E_UIEnum::Kiro, "wrong", false}, {E_UIEnum::Rate, nullptr, true},
      {E_UIEnum::Kiro, nullptr, true},
  };
  for (const Case& c : cases) {
    Visit v;
    v.game.seconds(1.0f);
    // Must be set before the button is pressed, because the press decides whether a question is
    // asked or the address opens directly.
    KiroManager::mc_this->m_isParentGate = c.answer != nullptr;
    C_UIController::mc_this->f_ClikButton(c.button);
    KParentGate& gate = *KParentGate::mc_this;
    if (c.answer) {
      EXPECT_TRUE(gate.open());
      // Nothing opens while the question is waiting, so the address has to be kept until the
      // answer.
      EXPECT_TRUE(v.urls().empty());
      const std::string asked = gate.question();
      // The result says that the request was accepted, not that the answer was correct: it is true
      // for "wrong" and "close" as well.
      EXPECT_TRUE(KParentGate::Request(c.answer));
      v.game.frames(1);
      if (std::string(c.answer) == "wrong") {  // another question, and still nothing opens
        EXPECT_TRUE(gate.open());
        EXPECT_NE(gate.question(), asked);
        EXPECT_EQ(gate.wrong_answers(), 1);
        // A wrong answer keeps the gate open with a new question, so it is dismissed by hand.
        // "right" and "close" have already closed it by this point.
        gate.Dismiss();
      }
      EXPECT_FALSE(gate.open());
    } else {
      EXPECT_FALSE(gate.open());
    }
    const std::string expected = c.button == E_UIEnum::Rate ? "market://details?id=com.frizzle.salon"
                                                            : "https://frizzle-games.example/game/com.frizzle.salon";
    // Comparing the whole list also catches an address that was opened twice.
    EXPECT_EQ(v.urls(), c.opens ? std::vector<std::string>{expected} : std::vector<std::string>{})
        << (c.answer ? c.answer : "no question");
  }
}

TEST(ServicesFacade, TheQuestionIsASumInWordsAndATypedNumberIsChecked) {
  Visit v;
  v.game.frames(2);
  C_UIController::mc_this->f_ClikButton(E_UIEnum::Rate);
  KParentGate& gate = *KParentGate::mc_this;
  ASSERT_TRUE(gate.open());
  const std::string q = gate.question();
  // Found at position 0, so the question begins with these words.
  EXPECT_EQ(q.rfind("What is ", 0), 0u);
  EXPECT_NE(q.find(" plus "), std::string::npos);
  EXPECT_EQ(q.find_first_of("0123456789"), std::string::npos);  // words, not digits
  EXPECT_GE(gate.first(), 10);
  EXPECT_GE(gate.second(), 10);
  // Two parts of at least 10 make 20 or more; the sum must also stay within the gate's own limits.
  EXPECT_GE(gate.sum(), KParentGate::kLowest);
  EXPECT_LE(gate.sum(), KParentGate::kHighest);
  // Asked again while open, for the maker's page: one question, and its
  // answer opens what it was asked for.
  C_UIController::mc_this->f_ClikButton(E_UIEnum::Kiro);
  // The second press, for the maker's page, did not replace the waiting request. The typed sum
  // answers the first question, and only the store address opens.
  gate.Answer(gate.first() + gate.second());
  EXPECT_EQ(v.urls(), std::vector<std::string>{"market://details?id=com.frizzle.salon"});
  EXPECT_FALSE(KParentGate::Request("soon"));
}
