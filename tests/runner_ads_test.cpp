// The runner's ad network: its file (--ad-network) is checked before any
// frame runs, and the input file's "ad" lines act on the ad on screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ads/InterstitialAd.hpp"
#include "platform/ads/MobileAds.hpp"
#include "runner_fixture.hpp"
#include "scene/Scene0.hpp"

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
