// The mobile-ads layer over the local ad network: answers in frame time,
// failure texts, scripts, shows and closes, rewards, banner refreshes and
// the objects' lifetimes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/AdNetworkConfig.hpp"
#include "platform/ads/BannerView.hpp"
#include "platform/ads/InterstitialAd.hpp"
#include "platform/ads/LocalAdNetwork.hpp"
#include "platform/ads/MobileAds.hpp"
#include "platform/ads/RewardBasedVideoAd.hpp"
#include "tests/GameHarness.hpp"

using namespace eng::ads;
using testing_game::Recorder;

namespace {

// One frame at 60 per second. The network answers in frame time, so the waits below are counted in
// these steps and not on the wall clock.
constexpr float kDt = 1.0f / 60.0f;

// Uses EXPECT, since ASSERT cannot be used in a function that returns a value: a bad JSON text
// marks the test failed and the defaults stand in.
AdNetworkConfig config_of(const std::string& json) {
  std::string error;
  auto c = AdNetworkConfig::parse(json, error);
  EXPECT_TRUE(c) << error;
  return c ? *c : AdNetworkConfig{};
}

// A world with the ad network set up from the test's own JSON. The recorder is declared before the
// world, so it is listening while the world is built and is destroyed after it.
struct AdsWorld {
  Recorder rec;
  eng::World world{testing_game::config()};
  LocalAdNetwork* net;
  explicit AdsWorld(const std::string& json = "{}") {
    world.step(kDt);
    MobileAds::Initialize("app-id");
    net = &LocalAdNetwork::ensure();
    // Replaces the harness's network settings, whose one-hour delays would keep banners and
    // interstitials from ever answering here.
    net->set_config(config_of(json));
  }
  void seconds(float s) {
    // Rounds to the nearest whole frame: 0.3 s is 18 frames, and without the added half a quotient
    // just under 18 would be cut to 17.
    const int n = static_cast<int>(s / kDt + 0.5f);
    for (int i = 0; i < n; ++i) world.step(kDt);
  }
  // Reads the answers of one ad kind from the report log instead of from subscriptions, in the
  // order they were raised. The "ev" test comes first, so the other keys are looked up only on ad
  // lines.
  std::vector<std::string> events(const std::string& kind) const {
    std::vector<std::string> out;
    for (const auto& l : rec.lines)
      if (l["ev"] == "ad" && l["kind"] == kind && l["op"] == "event") out.push_back(l["event"].get<std::string>());
    return out;
  }
};

eng::ads::AdRequest child_request() { return AdRequest::Builder().TagForChildDirectedTreatment(true).Build(); }

// Records what one object raised.
struct Log {
  std::vector<std::string> seen;
  double loadedAt = -1.0;
};

// The handlers keep a reference to the log, so the log must outlive every event the ad can still
// raise. A repeated load overwrites loadedAt, while seen keeps each event.
void listen(InterstitialAd& a, Log& log) {
  a.OnAdLoaded.subscribe([&log] {
    log.seen.push_back("loaded");
    log.loadedAt = eng::play_time();
  });
  a.OnAdFailedToLoad.subscribe([&log](const AdFailedToLoadEventArgs& e) { log.seen.push_back("failed:" + e.Message); });
  a.OnAdOpening.subscribe([&log] { log.seen.push_back("opening"); });
  a.OnAdClosed.subscribe([&log] { log.seen.push_back("closed"); });
  a.OnAdLeavingApplication.subscribe([&log] { log.seen.push_back("leaving"); });
}

}  // namespace

// With an empty config the answer is a fill after 1 s: silence at 0.9 s, and by 3.9 s exactly one
// "loaded", which shows that one request gets one answer.
TEST(AdsNetwork, DefaultsFillAfterAboutASecondOnce) {
  AdsWorld w;
  auto a = InterstitialAd::Create("unit-1");
  Log log;
  listen(*a, log);
  const double asked = eng::play_time();
  a->LoadAd(child_request());
  w.seconds(0.9f);
  EXPECT_TRUE(log.seen.empty());
  EXPECT_FALSE(a->IsLoaded());
  w.seconds(3.0f);
  ASSERT_EQ(log.seen, std::vector<std::string>{"loaded"});
  // Answers fall on frame boundaries, so the time may be off by up to a frame and a half, 25 ms.
  EXPECT_NEAR(log.loadedAt - asked, 1.0, 1.5 * kDt);
  EXPECT_TRUE(a->IsLoaded());
}

// The config would fill after 0.2 s, so the failure can only come from the empty unit id, which
// outranks the configured answer.
TEST(AdsNetwork, EmptyUnitAlwaysFails) {
  AdsWorld w(R"({"interstitial": {"default": {"answer": "fill", "delay": 0.2}}})");
  auto a = InterstitialAd::Create("");
  Log log;
  listen(*a, log);
  a->LoadAd(child_request());
  w.seconds(1.0f);
  EXPECT_EQ(log.seen, std::vector<std::string>{"failed:Invalid Request"});
}

// "u-plain" takes the default, "u-high" goes through the levels map to "high", and "u-script" has
// its own entry. A script is used up one answer per load, then the unit's "answer" takes over:
// Network Error, fill, then Invalid Request. Neither "high" nor "u-script" names a delay, so the
// half-second waits count on the default's 0.1 s reaching them.
TEST(AdsNetwork, FailureTextsAndScriptsPerUnitAndLevel) {
  AdsWorld w(R"({
    "interstitial": {"default": {"answer": "No Fill", "delay": 0.1},
                     "high": {"answer": "Internal Error"},
                     "units": {"u-script": {"script": ["Network Error", "fill"], "answer": "Invalid Request"}}},
    "levels": {"u-high": "high"}})");
  struct Case {
    const char* unit;
    std::vector<std::string> answers;
  } cases[] = {
      {"u-plain", {"failed:No Fill", "failed:No Fill"}},
      {"u-high", {"failed:Internal Error", "failed:Internal Error"}},
      {"u-script", {"failed:Network Error", "loaded", "failed:Invalid Request"}},
  };
  for (const Case& c : cases) {
    auto a = InterstitialAd::Create(c.unit);
    Log log;
    listen(*a, log);
    for (std::size_t i = 0; i < c.answers.size(); ++i) {
      a->LoadAd(child_request());
      w.seconds(0.5f);
    }
    EXPECT_EQ(log.seen, c.answers) << c.unit;
  }
}

// Both runs build a fresh world from the same JSON, so the seed in it must restart the sequence.
// The longest delay, 0.9 s, is below the 1 s between loads, so each of the 20 loads is answered
// before the next one.
TEST(AdsNetwork, RandomAnswersRepeatWithTheSeed) {
  const std::string json = R"({"seed": 5, "banner": {"default": {"answer": "random", "fill_rate": 0.5, "delay": 0.1, "delay_max": 0.9}}})";
  std::vector<std::string> first;
  for (int run = 0; run < 2; ++run) {
    AdsWorld w(json);
    auto b = BannerView::Create("b", AdSize::Banner(), AdPosition::Bottom);
    for (int i = 0; i < 20; ++i) {
      b->LoadAd(child_request());
      w.seconds(1.0f);
    }
    const auto seen = w.events("banner");
    ASSERT_EQ(seen.size(), 20u);
    if (run == 0) {
      first = seen;
    } else {
      EXPECT_EQ(seen, first);
    }
  }
  // Guards against a "random" answer that is really constant, which would pass the comparison
  // above. At a fill rate of 0.5, twenty equal answers would come up about once in 524,288 seeds.
  int fills = 0;
  for (const auto& e : first) fills += e == "loaded" ? 1 : 0;
  EXPECT_GT(fills, 0);
  EXPECT_LT(fills, 20);
}

TEST(AdsNetwork, InterstitialShowsOnceAndClosesAfterItsStayHeadless) {
  AdsWorld w(R"({"interstitial": {"default": {"delay": 0.1, "stay": 2.0}}})");
  auto a = InterstitialAd::Create("i");
  Log log;
  listen(*a, log);
  // An early Show must not be remembered either: after the later load, the ad opens only on the
  // second Show.
  a->Show();  // not loaded: nothing
  w.seconds(0.2f);
  EXPECT_TRUE(log.seen.empty());
  a->LoadAd(child_request());
  w.seconds(0.3f);
  ASSERT_TRUE(a->IsLoaded());
  a->Show();
  // The loaded ad is spent by Show itself, before any frame has run.
  EXPECT_FALSE(a->IsLoaded());
  w.seconds(0.1f);
  ASSERT_NE(w.net->showing(), nullptr);
  EXPECT_EQ(log.seen, (std::vector<std::string>{"loaded", "opening"}));
  // 0.1 + 1.8 = 1.9 s since Show, just inside the 2 s stay; the next 0.2 s passes its end and
  // brings the close.
  w.seconds(1.8f);
  EXPECT_EQ(log.seen.size(), 2u);
  w.seconds(0.2f);
  EXPECT_EQ(log.seen, (std::vector<std::string>{"loaded", "opening", "closed"}));
  EXPECT_EQ(w.net->showing(), nullptr);
}

// The stay of 100 s rules out a close by time. The log is compared with no frame in between, so
// script must raise its events before it returns. A click reports "leaving" but keeps the ad on
// screen, so the close after it still succeeds.
TEST(AdsNetwork, ScriptClosesAndClicks) {
  AdsWorld w(R"({"interstitial": {"default": {"delay": 0.1, "stay": 100.0}}})");
  auto a = InterstitialAd::Create("i");
  Log log;
  listen(*a, log);
  EXPECT_FALSE(w.net->script("close"));  // nothing on screen
  a->LoadAd(child_request());
  w.seconds(0.3f);
  a->Show();
  w.seconds(0.1f);
  EXPECT_TRUE(w.net->script("click"));
  EXPECT_TRUE(w.net->script("close"));
  EXPECT_EQ(log.seen, (std::vector<std::string>{"loaded", "opening", "leaving", "closed"}));
  EXPECT_FALSE(w.net->script("dance"));
}

// Both shows are asked for in the same frame. Half a second later the second ad has still only
// loaded; after 2.5 s both stays of 1 s, run one after the other, are over.
TEST(AdsNetwork, SecondFullScreenAdWaitsForTheFirstToClose) {
  AdsWorld w(R"({"interstitial": {"default": {"delay": 0.1, "stay": 1.0}}})");
  auto a = InterstitialAd::Create("a");
  auto b = InterstitialAd::Create("b");
  Log la, lb;
  listen(*a, la);
  listen(*b, lb);
  a->LoadAd(child_request());
  b->LoadAd(child_request());
  w.seconds(0.3f);
  a->Show();
  b->Show();
  w.seconds(0.5f);
  EXPECT_EQ(lb.seen, std::vector<std::string>{"loaded"});
  w.seconds(2.0f);
  EXPECT_EQ(la.seen, (std::vector<std::string>{"loaded", "opening", "closed"}));
  EXPECT_EQ(lb.seen, (std::vector<std::string>{"loaded", "opening", "closed"}));
}

// The reward depends on "watched" when the stay runs out, and on the command when a script ends
// the ad: "close" gives none, "watch" gives one. In the scripted cases the 9 s stay outlasts the
// 1.6 s of the test, so the close there comes from the script.
TEST(AdsNetwork, RewardedVideoRewardsBeforeItsCloseOnlyWhenWatched) {
  struct Case {
    const char* json;
    const char* script;  // nullptr: let it run its stay
    std::vector<std::string> events;
  } cases[] = {
      {R"({"rewarded": {"default": {"delay": 0.1, "stay": 1.0, "watched": true}}})", nullptr,
       {"loaded", "opening", "started", "rewarded", "closed"}},
      {R"({"rewarded": {"default": {"delay": 0.1, "stay": 1.0, "watched": false}}})", nullptr,
       {"loaded", "opening", "started", "closed"}},
      {R"({"rewarded": {"default": {"delay": 0.1, "stay": 9.0}}})", "close", {"loaded", "opening", "started", "closed"}},
      {R"({"rewarded": {"default": {"delay": 0.1, "stay": 9.0}}})", "watch",
       {"loaded", "opening", "started", "rewarded", "closed"}},
  };
  for (const Case& c : cases) {
    AdsWorld w(c.json);
    RewardBasedVideoAd& r = RewardBasedVideoAd::Instance();
    std::vector<std::string> seen;
    // Tokens are kept in subscription order, because the unsubscribe calls below pick them by
    // position.
    std::vector<int> tokens = {
        r.OnAdLoaded.subscribe([&] { seen.push_back("loaded"); }),
        r.OnAdOpening.subscribe([&] { seen.push_back("opening"); }),
        r.OnAdStarted.subscribe([&] { seen.push_back("started"); }),
        r.OnAdClosed.subscribe([&] { seen.push_back("closed"); }),
    };
    const int rewardToken = r.OnAdRewarded.subscribe([&](const Reward&) { seen.push_back("rewarded"); });
    r.LoadAd(child_request(), "rv");
    w.seconds(0.3f);
    ASSERT_TRUE(r.IsLoaded());
    r.Show();
    w.seconds(0.1f);
    if (c.script) {
      EXPECT_TRUE(w.net->script(c.script));
    }
    w.seconds(1.5f);
    EXPECT_EQ(seen, c.events) << c.json << " " << (c.script ? c.script : "");
    EXPECT_FALSE(r.IsLoaded());
    // Instance() hands out a shared object that outlasts this pass, while the handlers refer to
    // the local seen; left subscribed, they would write to a dead vector in the next case.
    r.OnAdLoaded.unsubscribe(tokens[0]);
    r.OnAdOpening.unsubscribe(tokens[1]);
    r.OnAdStarted.unsubscribe(tokens[2]);
    r.OnAdClosed.unsubscribe(tokens[3]);
    r.OnAdRewarded.unsubscribe(rewardToken);
  }
}

TEST(AdsNetwork, ShownBannerRefreshesHiddenOneDoesNot) {
  AdsWorld w(R"({"banner": {"default": {"delay": 0.1, "refresh": 2.0}}})");
  auto b = BannerView::Create("b", AdSize::SmartBanner(), AdPosition::Bottom);
  int loads = 0;
  b->OnAdLoaded.subscribe([&] { ++loads; });
  b->LoadAd(child_request());
  w.seconds(1.0f);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(w.net->banners_on_screen(), 0);  // loaded but not shown
  b->Show();
  EXPECT_EQ(w.net->banners_on_screen(), 1);
  // Each refresh takes 2 s plus 0.1 s to load, so 4.5 s has room for two (4.2 s) but not a third
  // (6.3 s): 1 + 2 = 3 loads.
  w.seconds(4.5f);
  EXPECT_EQ(loads, 3);
  b->Hide();
  // Long enough for two more refreshes, so an unchanged count means hiding has stopped them.
  w.seconds(5.0f);
  EXPECT_EQ(loads, 3);
  EXPECT_EQ(w.net->banners_on_screen(), 0);
}

TEST(AdsNetwork, BannerSizesInPixels) {
  // A 360-point short side; the smart banner is as wide as the screen.
  const AdRect std720 = ad_rect(AdSize::Banner(), AdPosition::Bottom, 1280, 720);
  // 720 / 360 gives 2 pixels per point, so 320 by 50 points become 640 by 100. Centred, x is (1280
  // - 640) / 2 = 320; at the bottom, y is 720 - 100 = 620.
  EXPECT_EQ(std720.width, 640);
  EXPECT_EQ(std720.height, 100);
  EXPECT_EQ(std720.x, 320);
  EXPECT_EQ(std720.y, 620);
  const AdRect smart720 = ad_rect(AdSize::SmartBanner(), AdPosition::Bottom, 1280, 720);
  EXPECT_EQ(smart720.width, 1280);
  EXPECT_EQ(smart720.height, 64);  // 360 points high: 32 points
  const AdRect smartPortrait = ad_rect(AdSize::SmartBanner(), AdPosition::Bottom, 1080, 1920);
  // Here the short side is 1080, so a point is 3 pixels: 1920 / 3 = 640 points high, and 50 * 3 =
  // 150.
  EXPECT_EQ(smartPortrait.height, 150);  // 640 points high: 50 points
  AdsWorld w;
  auto b = BannerView::Create("b", AdSize::Banner(), AdPosition::Bottom);
  EXPECT_EQ(b->GetHeightInPixels(), 100.0f);
}

// An object stops counting as live either when its last owner lets go or on Destroy, even while a
// pointer to it remains. Destroy also withdraws the load still under way: pending drops to 0 and
// nothing is heard after the 0.5 s delay.
TEST(AdsNetwork, DestroyedObjectsHearNothingAndCountAsGone) {
  AdsWorld w(R"({"banner": {"default": {"delay": 0.5}}})");
  auto b = BannerView::Create("b", AdSize::Banner(), AdPosition::Bottom);
  int heard = 0;
  b->OnAdLoaded.subscribe([&] { ++heard; });
  b->LoadAd(child_request());
  EXPECT_EQ(w.net->live_objects(AdKind::Banner, "b"), 1);
  auto b2 = BannerView::Create("b", AdSize::Banner(), AdPosition::Bottom);
  EXPECT_EQ(w.net->most_live_per_unit(AdKind::Banner), 2);
  b2.reset();  // let go without Destroy
  EXPECT_EQ(w.net->live_objects(AdKind::Banner, "b"), 1);
  b->Destroy();
  EXPECT_EQ(w.net->live_objects(AdKind::Banner, "b"), 0);
  EXPECT_EQ(w.net->pending(), 0u);
  w.seconds(1.0f);
  EXPECT_EQ(heard, 0);
}

// The first handler drops the last outside owner while the close is being raised. The second
// handler must still run, so raising an event may not depend on that owner or on the object
// staying undestroyed.
TEST(AdsNetwork, AnObjectMayBeDestroyedInsideItsOwnEvent) {
  AdsWorld w(R"({"interstitial": {"default": {"delay": 0.1, "stay": 0.5}}})");
  std::shared_ptr<InterstitialAd> a = InterstitialAd::Create("i");
  int afterward = 0;
  a->OnAdClosed.subscribe([&] {
    a->Destroy();
    a.reset();  // the last owner lets go while the event is raised
  });
  a->OnAdClosed.subscribe([&] { ++afterward; });
  a->LoadAd(child_request());
  w.seconds(0.3f);
  a->Show();
  w.seconds(1.0f);
  EXPECT_EQ(a, nullptr);
  EXPECT_EQ(afterward, 1);  // subscribed when the event began
}

// Checks the report lines themselves, which other tests and tools can read, and not the
// subscriptions. Each line becomes "op" or "op:event", so one comparison covers both the content
// and the order.
TEST(AdsNetwork, TraceShowsLoadsAnswersShowsAndCloses) {
  AdsWorld w(R"({"interstitial": {"default": {"delay": 0.1, "stay": 0.5}}})");
  auto a = InterstitialAd::Create("i");
  a->LoadAd(child_request());
  w.seconds(0.3f);
  a->Show();
  w.seconds(1.0f);
  std::vector<std::string> ops;
  for (const auto& l : w.rec.lines) {
    if (l["ev"] != "ad" || l["kind"] != "interstitial") continue;
    ops.push_back(l["op"].get<std::string>() + (l.contains("event") ? ":" + l["event"].get<std::string>() : ""));
    // Only load lines are checked for the child-directed tag, which child_request sets.
    if (l["op"] == "load") {
      EXPECT_EQ(l["child_directed"], true);
    }
    EXPECT_EQ(l["unit"], "i");
  }
  EXPECT_EQ(ops, (std::vector<std::string>{"load", "event:loaded", "show", "event:opening", "event:closed"}));
}

// Each text has one mistake, and the message must name its place or the rule it breaks. Only a
// fragment is searched for, so the rest of the wording can change without touching these cases.
TEST(AdsNetwork, ConfigErrorsNameWhatIsWrong) {
  struct Case {
    const char* json;
    const char* says;
  } cases[] = {
      {"[1]", "expected a JSON object"},
      {"{\"banner\": {\"default\": {\"answer\": \"Sometimes\"}}}", "banner.default.answer must be"},
      {"{\"banner\": {\"low\": {\"delay\": -1}}}", "banner.low.delay must be from 0"},
      {"{\"banner\": {\"default\": {\"delay\": 2, \"delay_max\": 1}}}", "delay_max must not be less than delay"},
      {"{\"video\": {}}", "unknown key \"video\""},
      {"{\"levels\": {\"u\": \"top\"}}", "levels[\"u\"] must be"},
      {"{\"rewarded\": {\"default\": {\"watched\": 1}}}", "watched must be true or false"},
      {"{nope", "not JSON"},
  };
  for (const Case& c : cases) {
    std::string error;
    const bool parsed = AdNetworkConfig::parse(c.json, error).has_value();
    EXPECT_FALSE(parsed) << c.json;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.json << " -> " << error;
  }
}

TEST(AdsNetwork, ABadConfigInTheWorldFallsBackToTheDefaults) {
  // Installed before the world is made, so the config error is caught whenever it is logged.
  Recorder rec;
  eng::AppConfig cfg = testing_game::config();
  cfg.adNetwork = "{\"banner\": 3}";
  eng::World world(cfg);
  world.step(kDt);
  LocalAdNetwork& n = LocalAdNetwork::ensure();
  // A config that fails to parse is dropped as a whole and must be reported exactly once, as an
  // error; the banner then answers with the built-in "fill".
  EXPECT_EQ(n.config().banner.byDefault.answer, "fill");
  EXPECT_EQ(rec.errors(), 1);
}
