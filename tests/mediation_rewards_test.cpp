// Rewarded video: the period and the ignoring request, exactly one answer
// per request, and the loading-status listener.
#include <gtest/gtest.h>

#include "sdk/mediation/KRewardView.hpp"
#include "tests/mediation_fixture.hpp"

using namespace mediation_test;
using KiroSDKOnlyAdmob::KBanners;
using KiroSDKOnlyAdmob::KRewards;
using KiroSDKOnlyAdmob::KRewardView;

namespace {

// A scene component that asks for a video and is gone before the answer.
class RewardHost : public eng::Component {
  ENG_COMPONENT(RewardHost)
 public:
  // Static, so the count can still be read after the component has been destroyed.
  static inline int heard = 0;
  void OnRewarded(bool, std::string, std::string) { ++heard; }
};

// The defaulted comparison lets a test check the whole list of answers at once, which catches
// extra answers as well as wrong ones.
struct Answer {
  bool rewarded;
  std::string key, value;
  friend bool operator==(const Answer&, const Answer&) = default;
};

// A core with only rewarded video on, already initialised. Loads answer after 0.5 seconds, so one
// second after construction the first ad is ready, or has failed if the script says so.
struct Rewards : Sdk {
  std::vector<Answer> answers;
  explicit Rewards(std::vector<std::string> script = {}, float stay = 2.0f, bool watched = true)
      : Sdk(config(std::move(script), stay, watched), Switches{false, false, true}) {
    // Set before init(). The tests run only a few seconds after a show, so a second normal request
    // falls well inside these 30 seconds.
    core->m_showRewardPeriod = 30.0f;
    init();
  }
  // Static because it runs while the base class is being constructed, before the members of
  // Rewards exist.
  static eng::ads::AdNetworkConfig config(std::vector<std::string> script, float stay, bool watched) {
    eng::ads::AdNetworkConfig c = scripted({{"r", std::move(script)}}, AdKind::Rewarded, 0.5f, stay);
    // scripted() has already made the entry for "r", so this changes one flag and keeps its script
    // and timings.
    c.rewarded.units["r"].watched = watched;
    return c;
  }
  // Every notifier appends to the same list; the key and value tell which request an answer
  // belongs to.
  OnRewardedNotifier notifier() {
    return OnRewardedNotifier([this](bool r, std::string k, std::string v) { answers.push_back({r, k, v}); });
  }
  KRewards& m() { return *core->mc_rewards; }
  KBanners::AdUnitLoadStatus status() { return m().m_rewardView->me_adUnitLoadStatus; }
};

}  // namespace

// m_lastShowTime holds the moment the period ends, not the moment of the show: a request at about
// 1 second stores about 31. The ad is on screen a frame later, and no answer comes while it is
// still playing.
TEST(MediationRewards, FirstNormalRequestShowsAndStartsThePeriod) {
  Rewards r;
  r.seconds(1.0f);
  ASSERT_EQ(r.status(), KBanners::AdUnitLoadStatus::ready);
  r.core->RewardShow(false, r.notifier(), "coins", "5");
  EXPECT_FLOAT_EQ(KRewards::m_lastShowTime, static_cast<float>(r.world.play_time()) + 30.0f);
  r.frames(1);
  ASSERT_NE(r.net->showing(), nullptr);
  EXPECT_TRUE(r.answers.empty());
}

// The ad stays 2 seconds and the reload takes 0.5, so 3 seconds cover the whole cycle. Positions 5
// to 7 of the record pin the order: reward, close, next load.
TEST(MediationRewards, WatchedToTheEndAnswersTrueOnceAndReloadsAtClose) {
  Rewards r;
  r.seconds(1.0f);
  r.core->RewardShow(false, r.notifier(), "coins", "5");
  r.seconds(3.0f);
  EXPECT_EQ(r.answers, (std::vector<Answer>{{true, "coins", "5"}}));
  EXPECT_EQ(r.count_ads("rewarded", "load r"), 2);  // the first, and the one at close
  EXPECT_EQ(r.ads("rewarded")[5], "event:rewarded r");
  EXPECT_EQ(r.ads("rewarded")[6], "event:closed r");
  EXPECT_EQ(r.ads("rewarded")[7], "load r");
}

TEST(MediationRewards, ClosedBeforeTheRewardAnswersFalseOnce) {
  // A stay of 20 seconds makes sure the scripted close, one second in, comes before the reward is
  // earned.
  Rewards r({}, 20.0f);
  r.seconds(1.0f);
  r.core->RewardShow(true, r.notifier(), "life", "1");
  r.seconds(1.0f);
  ASSERT_TRUE(r.net->script("close"));
  r.seconds(1.0f);
  EXPECT_EQ(r.answers, (std::vector<Answer>{{false, "life", "1"}}));
}

// Here the ad ends by itself after its 2 seconds but without a reward, so the single false comes
// from the close.
TEST(MediationRewards, NotWatchedAnswersFalseOnce) {
  Rewards r({}, 2.0f, false);
  r.seconds(1.0f);
  r.core->RewardShow(false, r.notifier(), "k", "v");
  r.seconds(3.0f);
  EXPECT_EQ(r.answers, (std::vector<Answer>{{false, "k", "v"}}));
}

// The second request comes about 4 seconds into the 30-second period and is refused without a
// frame passing, leaving the loaded ad for the third. That one passes true, skips the period check
// and shows the same ad.
TEST(MediationRewards, ANormalRequestWithinThePeriodIsAnsweredFalseButAnIgnoringOneShows) {
  Rewards r;
  r.seconds(1.0f);
  r.core->RewardShow(false, r.notifier(), "a", "1");
  r.seconds(4.0f);  // watched, closed, reloaded
  ASSERT_EQ(r.status(), KBanners::AdUnitLoadStatus::ready);
  const float period = KRewards::m_lastShowTime;
  r.core->RewardShow(false, r.notifier(), "b", "2");
  ASSERT_EQ(r.answers.size(), 2u);
  EXPECT_EQ(r.answers[1], (Answer{false, "b", "2"}));
  EXPECT_EQ(r.status(), KBanners::AdUnitLoadStatus::ready);  // untouched
  r.core->RewardShow(true, r.notifier(), "c", "3");
  EXPECT_EQ(KRewards::m_lastShowTime, period);  // neither tested nor moved
  r.seconds(3.0f);
  ASSERT_EQ(r.answers.size(), 3u);
  EXPECT_EQ(r.answers[2], (Answer{true, "c", "3"}));
}

TEST(MediationRewards, NothingLoadedAnswersFalseAtOnceAndTheRetryWaitLoadsAgain) {
  Rewards r({"No Fill", "fill"});
  r.seconds(1.0f);
  ASSERT_EQ(r.status(), KBanners::AdUnitLoadStatus::failed);
  EXPECT_EQ(r.core->running_routines("IERewardLoad"), 1);
  r.core->RewardShow(false, r.notifier(), "k", "v");
  EXPECT_EQ(r.answers, (std::vector<Answer>{{false, "k", "v"}}));
  // The wait that is running makes the next load; the request adds none.
  EXPECT_EQ(r.status(), KBanners::AdUnitLoadStatus::failed);
  EXPECT_EQ(r.core->running_routines("IERewardLoad"), 1);
  EXPECT_EQ(r.count_ads("rewarded", "load r"), 1);
  // A started period would have stored about 31 here, so a request that shows nothing leaves the
  // period alone.
  EXPECT_EQ(KRewards::m_lastShowTime, -100.0f);
  // The longest case fits: failure at 0.5 seconds, a wait of up to 79 and an answer 0.5 later end
  // at 80, and 82 have passed by now.
  r.seconds(81.0f);
  EXPECT_EQ(r.status(), KBanners::AdUnitLoadStatus::ready);
  EXPECT_EQ(r.count_ads("rewarded", "load r"), 2);
  EXPECT_EQ(r.answers.size(), 1u);
}

TEST(MediationRewards, ARequestWhileALoadIsOnItsWayAddsNoLoad) {
  Rewards r({"No Fill", "fill"});
  r.seconds(1.0f);
  r.seconds(80.0f);  // the wait's load filled
  ASSERT_EQ(r.status(), KBanners::AdUnitLoadStatus::ready);
  r.core->RewardShow(true, r.notifier(), "k", "v");
  r.seconds(3.0f);  // watched and closed: a load starts at close
  ASSERT_EQ(r.status(), KBanners::AdUnitLoadStatus::ready);
  const int loads = r.count_ads("rewarded", "load r");
  r.core->RewardShow(true, r.notifier(), "a", "1");  // shows
  // The ad closes after about 2 seconds and its reload answers at about 2.5, so 2.2 lands while
  // the load is on its way.
  r.seconds(2.2f);                                      // closed, reloading
  ASSERT_EQ(r.status(), KBanners::AdUnitLoadStatus::loading);
  for (int i = 0; i < 5; ++i) r.core->RewardShow(true, r.notifier(), "b", "2");
  EXPECT_EQ(r.count_ads("rewarded", "load r"), loads + 1);  // only the one at close
  // One answer for each of the two videos shown, and five immediate ones for the requests made
  // during the load.
  EXPECT_EQ(r.answers.size(), 7u);
}

// Hours of no fill with a child tapping "watch a video" every few seconds:
// the loads keep to the retry period, however many requests come.
TEST(MediationRewards, HoursOfNoFillKeepOneLoadAMinuteWhateverTheRequests) {
  struct Case {
    float every;  // seconds between requests; 0: none
  };
  const Case cases[] = {{0.0f}, {3.0f}, {0.5f}};
  std::vector<int> totals;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.every);
    eng::ads::AdNetworkConfig config = scripted({}, AdKind::Rewarded, 0.5f);
    // No unit has an entry of its own, so every load falls back to this default and fails.
    config.rewarded.byDefault.answer = "No Fill";
    Sdk s(std::move(config), Switches{false, false, true});
    s.init();
    int answers = 0;
    // Turns the interval into whole frames: 3 seconds gives 180 and 0.5 gives 30, while 0 switches
    // requests off.
    const int step = c.every > 0.0f ? static_cast<int>(c.every / kDt + 0.5f) : 0;
    // Three hours at 60 frames a second, 648,000 steps.
    for (int frame = 0; frame < 3 * 60 * 60 * 60; ++frame) {
      if (step > 0 && frame % step == 0) {
        const int asked = answers;
        s.core->RewardShow(true, OnRewardedNotifier([&](bool, std::string, std::string) { ++answers; }), "k", "v");
        ASSERT_EQ(answers, asked + 1) << "a request with nothing loaded is answered at once";
      }
      s.world.step(kDt);
      // Checked on every frame, because a second wait running beside the first would double the
      // rate of loads.
      ASSERT_LE(s.core->running_routines("IERewardLoad"), 1);
    }
    std::vector<double> loads;
    for (const auto& l : s.rec.lines)
      if (l["ev"] == "ad" && l["kind"] == "rewarded" && l["op"] == "load") loads.push_back(l["t"].get<double>());
    // The first load, then one a retry wait after each failure (half a
    // second's answer and 50 to 79 seconds): under one a minute.
    ASSERT_GE(loads.size(), 2u);
    for (std::size_t i = 1; i < loads.size(); ++i) {
      EXPECT_GE(loads[i] - loads[i - 1], 50.5 - 1e-3) << "load " << i;
      EXPECT_LE(loads[i] - loads[i - 1], 79.5 + 2 * kDt) << "load " << i;
    }
    // The shortest wait sets the ceiling: 10,800 seconds / 50, plus the first load, is 217.
    EXPECT_LE(loads.size(), 1u + 3u * 60u * 60u / 50u);
    totals.push_back(static_cast<int>(loads.size()));
  }
  // The same seed draws the same waits: requests change nothing at all.
  EXPECT_EQ(totals[1], totals[0]);
  EXPECT_EQ(totals[2], totals[0]);
}

TEST(MediationRewards, TheListenerHearsReadyCloseAndTheNextLoad) {
  Rewards r;
  r.seconds(1.0f);
  std::vector<bool> heard;
  // True because an ad is already loaded. Adding the listener does not call it, since the list
  // checked below holds only the two later changes.
  EXPECT_TRUE(r.core->AddLoadingStatus(KRewards::delegateLoadingStatus([&](bool b) { heard.push_back(b); })));
  r.core->RewardShow(false, r.notifier(), "k", "v");
  r.seconds(4.0f);
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  r.core->RemoveLoadingStatus();
  // Ignores the period, which the first show started; a normal request would be refused and the
  // silent listener would prove nothing.
  r.core->RewardShow(true, r.notifier(), "k", "v");
  r.seconds(4.0f);
  EXPECT_EQ(heard.size(), 2u);
}

TEST(MediationRewards, TheListenerHearsFalseOnAFailedLoad) {
  Rewards r({"Internal Error"});
  std::vector<bool> heard;
  // False because no frame has passed since init(), so the first load has not answered yet.
  EXPECT_FALSE(r.core->AddLoadingStatus(KRewards::delegateLoadingStatus([&](bool b) { heard.push_back(b); })));
  r.seconds(1.0f);
  EXPECT_EQ(heard, std::vector<bool>{false});
}

TEST(MediationRewards, ASecondRequestWhileOnScreenReplacesTheFirst) {
  Rewards r({}, 2.0f);
  r.seconds(1.0f);
  r.core->RewardShow(true, r.notifier(), "first", "1");
  r.frames(2);
  r.core->RewardShow(true, r.notifier(), "second", "2");  // not loaded now: answered false at once
  EXPECT_EQ(r.answers, (std::vector<Answer>{{false, "second", "2"}}));
  // Outlasts the 2-second stay, so any answer sent at the reward or the close would be counted.
  r.seconds(3.0f);
  EXPECT_EQ(r.answers.size(), 1u);  // the first requester never hears back
}

TEST(MediationRewards, AnAnswerToAGoneComponentReachesNobody) {
  Rewards r;
  r.seconds(1.0f);
  RewardHost::heard = 0;
  eng::GameObject& o = r.world.create("Host");
  RewardHost& h = o.add<RewardHost>();
  r.core->RewardShow(true, OnRewardedNotifier::bind(&h, &RewardHost::OnRewarded), "k", "v");
  // Destroyed before a single frame passes, so the whole show and its answer happen without the
  // host. The bound notifier must then reach nobody, and the static slot must end up empty.
  r.world.destroy(o);
  r.seconds(4.0f);
  EXPECT_EQ(RewardHost::heard, 0);
  EXPECT_FALSE(static_cast<bool>(KRewardView::m_onRewardedNotifier));
}
