// The runner's ad network: its file (--ad-network) is checked before any
// frame runs, and the input file's "ad" lines act on the ad on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/ads/InterstitialAd.hpp"
#include "platform/ads/MobileAds.hpp"
#include "runner_fixture.hpp"
#include "scene/Scene0.hpp"
#include "sdk/services/KSupport.hpp"

using namespace runner_test;

namespace {

// Loads an interstitial at start and shows it as soon as it is loaded.
class AdShower : public eng::Component {
  ENG_COMPONENT(AdShower)
 public:
  std::shared_ptr<eng::ads::InterstitialAd> m_ad;
  bool m_shown = false;
  void Start() override {
    eng::ads::MobileAds::Initialize("app");
    m_ad = eng::ads::InterstitialAd::Create("unit-i");
    m_ad->LoadAd(eng::ads::AdRequest::Builder().TagForChildDirectedTreatment(true).Build());
  }
  void Update() override {
    if (!m_shown && m_ad->IsLoaded()) {
      m_ad->Show();
      m_shown = true;
    }
  }
};

app::Game ad_game() {
  auto build = [](eng::World& w, int i) {
    build_fixture(w, i);
    w.create("Shower").add<AdShower>();
  };
  return app::Game{[build](eng::World& w) { w.set_scene_builder(build); }, build};
}

// Frame and event of each "ad" line of a JSON Lines trace.
std::vector<std::string> ad_events(const std::string& trace) {
  std::vector<std::string> out;
  std::istringstream in(trace);
  std::string line;
  while (std::getline(in, line)) {
    const auto j = eng::Json::parse(line);
    if (j["ev"] != "ad" || j["kind"] != "interstitial") continue;
    out.push_back(std::to_string(j["f"].get<int>()) + ":" + j["op"].get<std::string>() +
                  (j.contains("event") ? std::string(":").append(j["event"].get<std::string>()) : std::string()));
  }
  return out;
}

}  // namespace

TEST(RunnerAds, ABadAdNetworkFileExitsWithTwoBeforeAnyFrame) {
  reset_fixture();
  const auto dir = scratch_dir();
  const std::string file = (dir / "ads.json").string();
  write_file(file, "{\"interstitial\": {\"default\": {\"answer\": \"maybe\"}}}");
  const RunResult r = run({"--headless", "--frames", "5", "--ad-network", file}, ad_game());
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err.rfind(file + ": interstitial.default.answer must be", 0), 0u) << r.err;
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;

  const RunResult missing = run({"--headless", "--frames", "5", "--ad-network", (dir / "none.json").string()}, ad_game());
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("cannot read the ad network file"), std::string::npos) << missing.err;
}

TEST(RunnerAds, TheFileSetsTheAnswersAndTheInputClosesTheAd) {
  reset_fixture();
  const auto dir = scratch_dir();
  const std::string file = (dir / "ads.json").string();
  const std::string input = (dir / "input.jsonl").string();
  const std::string trace = (dir / "trace.jsonl").string();
  // Answers after 0.5 s (frame 31 at 1/60 s from the load in frame 1; shown in the
  // next update); the
  // ad would stay 100 s, but the input closes it at frame 60.
  write_file(file, "{\"interstitial\": {\"default\": {\"delay\": 0.5, \"stay\": 100}}}");
  write_file(input, "{\"f\": 60, \"ad\": \"close\"}\n");
  const RunResult r = run({"--headless", "--frames", "90", "--ad-network", file, "--input", input, "--trace", trace},
                          ad_game());
  ASSERT_EQ(r.status, 0) << r.err;
  const auto events = ad_events(read_file(trace));
  ASSERT_EQ(events.size(), 5u) << read_file(trace);
  EXPECT_EQ(events[0], "1:load");
  EXPECT_EQ(events[1], "31:event:loaded");
  EXPECT_EQ(events[2], "32:show");
  EXPECT_EQ(events[3], "32:event:opening");
  EXPECT_EQ(events[4], "60:event:closed");
}

// The whole game from outside, as tests/inputs/sdk-visit.jsonl plays it: tap
// a monster, go home, tap another (the network's default answers).
TEST(RunnerAds, AVisitMakesTheSdkOnceAndAFadeWaitsForTheInterstitial) {
  const auto dir = scratch_dir();
  const std::string trace = (dir / "trace.jsonl").string();
  const RunResult r = run({"--headless", "--seed", "7", "--frames", "2400", "--input",
                           std::string(FRIZZLE_SOURCE_DIR) + "/tests/inputs/sdk-visit.jsonl", "--trace", trace},
                          app::Game{scene::install, scene::build});
  ASSERT_EQ(r.status, 0) << r.err;
  int creates = 0, analytics = 0, scenes = 0, analyticsAfterReturn = 0;
  long shown = -1, closed = -1;
  std::istringstream in(read_file(trace));
  std::string line;
  while (std::getline(in, line)) {
    const auto j = eng::Json::parse(line);
    const long f = j["f"].get<long>();
    if (j["ev"] == "scene") ++scenes;
    if (j["ev"] == "log" && j["text"].get<std::string>().rfind("Create _Kiro", 0) == 0) ++creates;
    if (j["ev"] == "analytics" && j["name"] != "InterShow") {
      ++analytics;
      if (scenes > 1) ++analyticsAfterReturn;
    }
    if (j["ev"] == "ad" && j["kind"] == "interstitial" && j["op"] == "show" && shown < 0) shown = f;
    if (j["ev"] == "ad" && j["kind"] == "interstitial" && j["op"] == "event" && j["event"] == "closed") closed = f;
  }
  EXPECT_EQ(creates, 2);
  EXPECT_EQ(analytics, 5);
  EXPECT_EQ(analyticsAfterReturn, 0);
  EXPECT_EQ(scenes, 2);
  ASSERT_GT(shown, 200);
  EXPECT_EQ(closed - shown, 300);  // 5 s at 60 frames a second, the fade held at full cover
}

namespace {

// "kind op unit" of every ad line of a trace that loads or shows.
std::vector<std::string> ad_ops(const std::string& trace, const std::string& kind) {
  std::vector<std::string> out;
  std::istringstream in(trace);
  std::string line;
  while (std::getline(in, line)) {
    const auto j = eng::Json::parse(line);
    if (j["ev"] != "ad" || j["kind"] != kind) continue;
    if (j["op"] == "event") {
      out.push_back(j["event"].get<std::string>() + " " + j["unit"].get<std::string>());
    } else if (j["op"] != "hide") {
      out.push_back(j["op"].get<std::string>() + " " + j["unit"].get<std::string>());
    }
  }
  return out;
}

}  // namespace

// Test mode is the default: the network's sample units (the medium and high
// ones empty). --live-ads runs the authored units, high, medium, then low,
// and the ad network's file answers them by price level.
TEST(RunnerAds, TestModeByDefaultAndLiveAdsRunTheAuthoredChainByLevel) {
  const auto dir = scratch_dir();
  write_file(dir / "net.json", R"({"banner": {"high": {"answer": "No Fill"}, "medium": {"answer": "No Fill"},
                                    "default": {"refresh": 0}},
                                   "interstitial": {"high": {"answer": "Network Error"}}})");
  struct Case {
    std::vector<std::string> options;
    std::vector<std::string> banner, interstitial;
    std::string app;
  };
  const std::string sample = "ca-app-pub-3940256099942544/";
  const Case cases[] = {
      {{},
       {"load ", "failed ", "load ", "failed ", "load " + sample + "6300978111", "loaded " + sample + "6300978111",
        "show " + sample + "6300978111"},
       {"load ", "failed ", "load ", "failed ", "load " + sample + "1033173712", "loaded " + sample + "1033173712"},
       "ca-app-pub-3940256099942544~3347511713"},
      {{"--live-ads"},
       {"load frizzle-banner-high", "failed frizzle-banner-high", "load frizzle-banner-medium",
        "failed frizzle-banner-medium", "load frizzle-banner-low", "loaded frizzle-banner-low",
        "show frizzle-banner-low"},
       {"load frizzle-inter-high", "failed frizzle-inter-high", "load frizzle-inter-medium",
        "loaded frizzle-inter-medium"},
       "frizzle-admob-app"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options.empty() ? "default" : c.options[0]);
    const std::string trace = (dir / "trace.jsonl").string();
    std::vector<std::string> args{"--headless", "--frames", "300", "--ad-network", (dir / "net.json").string(),
                                  "--trace", trace};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const RunResult r = run(args, app::Game{scene::install, scene::build});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string text = read_file(trace);
    EXPECT_EQ(ad_ops(text, "banner"), c.banner);
    EXPECT_EQ(ad_ops(text, "interstitial"), c.interstitial);
    EXPECT_NE(text.find("\"op\":\"initialize\",\"unit\":\"" + c.app + "\""), std::string::npos);
  }
}

// A parent's --ads-off: a whole visit with no banner shown and no
// interstitial (the fade goes straight on), the game's picture the whole
// screen; rewarded video still loads for whoever offers it.
TEST(RunnerAds, AdsOffShowsNoBannerNoInterstitialAndTheGameHasTheWholeScreen) {
  const auto dir = scratch_dir();
  struct Result {
    std::vector<std::string> banner, interstitial, rewarded;
    eng::Json dump;
    int interShows = 0;
  };
  auto visit = [&](bool off) {
    Result out;
    const std::string trace = (dir / "trace.jsonl").string();
    const std::string dump = (dir / "d.json").string();
    std::vector<std::string> args{"--headless", "--frames", "700", "--input",
                                  std::string(FRIZZLE_SOURCE_DIR) + "/tests/inputs/sdk-visit.jsonl", "--trace", trace,
                                  "--dump", "700:" + dump};
    if (off) args.push_back("--ads-off");
    const RunResult r = run(args, app::Game{scene::install, scene::build});
    KSupport::m_isDisableAds = false;  // the switch is the process's; the next run starts with ads on
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string text = read_file(trace);
    out.banner = ad_ops(text, "banner");
    out.interstitial = ad_ops(text, "interstitial");
    out.rewarded = ad_ops(text, "rewarded");
    out.dump = eng::Json::parse(read_file(dump));
    for (std::size_t at = text.find("\"InterShow\""); at != std::string::npos; at = text.find("\"InterShow\"", at + 1))
      ++out.interShows;
    return out;
  };
  const auto shows = [](const std::vector<std::string>& ops) {
    return std::count_if(ops.begin(), ops.end(), [](const std::string& s) { return s.rfind("show ", 0) == 0; });
  };
  const Result on = visit(false);
  const Result off = visit(true);
  // With ads on, the same visit shows the banner and an interstitial.
  EXPECT_GT(shows(on.banner), 0);
  EXPECT_GT(shows(on.interstitial), 0);
  EXPECT_FALSE(on.dump["overlays"].empty());
  EXPECT_EQ(shows(off.banner), 0);
  EXPECT_EQ(shows(off.interstitial), 0);
  EXPECT_EQ(off.interShows, 0);
  EXPECT_TRUE(off.dump["overlays"].empty());
  EXPECT_EQ(off.dump["camera"]["viewport"], eng::Json::parse("[0, 0, 1280, 720]"));
  EXPECT_NE(std::find(off.rewarded.begin(), off.rewarded.end(), "loaded " + std::string("ca-app-pub-3940256099942544/5224354917")),
            off.rewarded.end());
  // The visit itself went on: the monster sits in the salon.
  bool seated = false;
  for (const auto& o : off.dump["objects"])
    if (o["path"] == "Game" && o["visible"] == true) seated = true;
  EXPECT_TRUE(seated);
}

// A window run takes the device's settings from its variables; a headless
// run only from its options, so that it repeats anywhere.
TEST(RunnerOptions, TheAdsSettingsComeFromOptionsAndAWindowsVariables) {
  struct Case {
    bool headless;
    const char* liveVar;
    const char* offVar;
    std::vector<const char*> args;
    bool live, off;
    int exitCode;
  };
  const Case cases[] = {
      {false, nullptr, nullptr, {}, false, false, 0},
      {true, nullptr, nullptr, {"--live-ads", "--ads-off"}, true, true, 0},
      {false, "1", "1", {}, true, true, 0},
      {false, "0", "0", {"--ads-off"}, false, true, 0},
      {true, "1", "1", {}, false, false, 0},
      {false, nullptr, "maybe", {}, false, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(&c - cases));
    const auto set = [](const char* name, const char* value) {
      if (value)
        ::setenv(name, value, 1);
      else
        ::unsetenv(name);
    };
    set("FRIZZLE_LIVE_ADS", c.liveVar);
    set("FRIZZLE_ADS_OFF", c.offVar);
    std::vector<const char*> argv{"frizzle"};
    if (c.headless) argv.insert(argv.end(), {"--headless", "--frames", "1"});
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    std::ostringstream out, err;
    const app::ParseResult p = app::parse_options(static_cast<int>(argv.size()), argv.data(), out, err);
    set("FRIZZLE_LIVE_ADS", nullptr);
    set("FRIZZLE_ADS_OFF", nullptr);
    EXPECT_EQ(p.exitCode, c.exitCode) << err.str();
    if (c.exitCode != 0) {
      EXPECT_NE(err.str().find("FRIZZLE_ADS_OFF"), std::string::npos);
      continue;
    }
    ASSERT_TRUE(p.options);
    const eng::AppConfig config = p.options->app_config();
    EXPECT_EQ(config.adsTestMode, !c.live);
    EXPECT_EQ(config.adsOff, c.off);
  }
}
