// What the services draw over the game: a banner makes the game's picture
// move up out of its way, and a press on the banner, beside the picture or
// under a full-screen ad or a dialog never reaches the game, in a headless
// run exactly as in the window.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/ads/BannerView.hpp"
#include "platform/ads/InterstitialAd.hpp"
#include "platform/ads/MobileAds.hpp"
#include "platform/native/NativeDialogs.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "runner_fixture.hpp"
#include "scene/Scene0.hpp"

using namespace runner_test;

namespace {

// Counts presses on its collider, the game's way.
class PressCounter : public eng::Component {
  ENG_COMPONENT(PressCounter)
 public:
  static inline int presses = 0;
  bool has_pointer_handler() const override { return true; }
  void OnPointerDown() override { ++presses; }
};

// A banner at the bottom from the start; an interstitial shown once loaded
// when `m_showInter` is set.
class AdsOnStage : public eng::Component {
  ENG_COMPONENT(AdsOnStage)
 public:
  static inline bool showInter = false;
  std::shared_ptr<eng::ads::BannerView> m_banner;
  std::shared_ptr<eng::ads::InterstitialAd> m_inter;
  bool m_shown = false;
  void Start() override {
    eng::ads::MobileAds::Initialize("app");
    const auto request = eng::ads::AdRequest::Builder().TagForChildDirectedTreatment(true).Build();
    m_banner = eng::ads::BannerView::Create("unit-b", eng::ads::AdSize::Banner(), eng::ads::AdPosition::Bottom);
    m_banner->LoadAd(request);
    m_banner->Show();
    if (showInter) {
      m_inter = eng::ads::InterstitialAd::Create("unit-i");
      m_inter->LoadAd(request);
    }
  }
  void Update() override {
    if (m_inter && !m_shown && m_inter->IsLoaded()) {
      m_inter->Show();
      m_shown = true;
    }
  }
};

// The fixture's camera, and a box over the whole picture that counts presses.
void build_stage(eng::World& w, int index) {
  build_fixture(w, index);
  auto& pad = w.create("Pad");
  pad.add<eng::BoxCollider2D>(eng::Vec2(10.0f, 10.0f));
  pad.add<PressCounter>();
  w.create("Ads").add<AdsOnStage>();
}

app::Game stage_game() { return app::Game{[](eng::World& w) { w.set_scene_builder(build_stage); }, build_stage}; }

struct Shape {
  int w, h;
};

class OverlayShapes : public ::testing::TestWithParam<Shape> {};

// At every shape the banner's rectangle and the game's picture are apart,
// and a press in the banner, in the bars or in the picture goes where it
// lands.
TEST_P(OverlayShapes, TheBannerAndTheGamesPictureAreApartAndEachTakesItsOwnPresses) {
  reset_fixture();
  PressCounter::presses = 0;
  AdsOnStage::showInter = false;
  const Shape s = GetParam();
  const auto dir = scratch_dir();
  const std::string ads = (dir / "ads.json").string(), input = (dir / "in.jsonl").string();
  write_file(ads, R"({"banner": {"default": {"delay": 0.1}}})");
  const float H = static_cast<float>(s.h), W = static_cast<float>(s.w);
  // Screen pixels from the lower left: the banner's middle, a bar's middle
  // (just beside the picture's left edge), the picture's middle.
  write_file(input,
             "{\"f\": 30, \"down\": [" + std::to_string(W * 0.5f) + ", 4], \"space\": \"screen\"}\n"
             "{\"f\": 32, \"up\": [" + std::to_string(W * 0.5f) + ", 4], \"space\": \"screen\"}\n"
             "{\"f\": 40, \"down\": [1, " + std::to_string(H * 0.6f) + "], \"space\": \"screen\"}\n"
             "{\"f\": 42, \"up\": [1, " + std::to_string(H * 0.6f) + "], \"space\": \"screen\"}\n"
             "{\"f\": 50, \"down\": [" + std::to_string(W * 0.5f) + ", " + std::to_string(H * 0.6f) + "], \"space\": \"screen\"}\n"
             "{\"f\": 52, \"up\": [" + std::to_string(W * 0.5f) + ", " + std::to_string(H * 0.6f) + "], \"space\": \"screen\"}\n");
  const std::string size = std::to_string(s.w) + "x" + std::to_string(s.h);
  const RunResult r = run({"--headless", "--frames", "60", "--size", size, "--ad-network", ads, "--input", input,
                           "--dump", "29:" + (dir / "d.json").string()},
                          stage_game());
  ASSERT_EQ(r.status, 0) << r.err;
  const auto dump = eng::Json::parse(read_file((dir / "d.json").string()));
  ASSERT_EQ(dump["overlays"].size(), 1u);
  EXPECT_EQ(dump["overlays"][0]["kind"], "banner");
  const auto banner = dump["overlays"][0]["rect"];
  const auto view = dump["camera"]["viewport"];
  // y down from the top: the picture ends where the banner begins, and is
  // as large as fits there, centred.
  EXPECT_LE(view[3].get<float>(), banner[1].get<float>());
  EXPECT_FLOAT_EQ(view[1].get<float>(), 0.0f);
  EXPECT_NEAR(view[0].get<float>() + view[2].get<float>(), W, 1.0f);
  EXPECT_NEAR((view[2].get<float>() - view[0].get<float>()) / (view[3].get<float>() - view[1].get<float>()), W / H,
              0.01f);
  EXPECT_EQ(PressCounter::presses, 1) << "only the press in the picture reaches the game";
}

INSTANTIATE_TEST_SUITE_P(Shapes, OverlayShapes,
                         ::testing::Values(Shape{1024, 768}, Shape{1280, 800}, Shape{1280, 720}, Shape{1560, 720},
                                           Shape{1600, 720}, Shape{1680, 720}));

// Under a full-screen ad nothing reaches the game, and a press held as it
// opens ends for the game; once it has closed presses reach the game again.
TEST(Overlays, APressUnderAFullScreenAdIsNotTheGames) {
  reset_fixture();
  PressCounter::presses = 0;
  AdsOnStage::showInter = true;
  const auto dir = scratch_dir();
  const std::string ads = (dir / "ads.json").string(), input = (dir / "in.jsonl").string();
  write_file(ads, R"({"banner": {"default": {"answer": "No Fill", "delay": 3600}},
                      "interstitial": {"default": {"delay": 0.5, "stay": 1}}})");
  write_file(input,
             "{\"f\": 20, \"down\": [0, 0]}\n"    // held as the ad opens (frame 31)
             "{\"f\": 40, \"up\": [0, 0]}\n"
             "{\"f\": 50, \"tap\": \"Pad\"}\n"    // under the ad
             "{\"f\": 70, \"tap\": \"Pad\"}\n"
             "{\"f\": 120, \"tap\": \"Pad\"}\n");  // after it closed (frame 91)
  const RunResult r = run({"--headless", "--frames", "130", "--ad-network", ads, "--input", input, "--dump",
                           "60:" + (dir / "d.json").string()},
                          stage_game());
  ASSERT_EQ(r.status, 0) << r.err;
  const auto dump = eng::Json::parse(read_file((dir / "d.json").string()));
  ASSERT_EQ(dump["overlays"].size(), 1u);
  EXPECT_EQ(dump["overlays"][0]["kind"], "interstitial");
  EXPECT_EQ(PressCounter::presses, 2) << "the press before the ad and the one after it";
  // The held press was released for the game as the ad opened.
  bool releasedUnderAd = false;
  for (const auto& sm : PointerLog::samples)
    if (sm.released && sm.frame > 30 && sm.frame < 40) releasedUnderAd = true;
  EXPECT_TRUE(releasedUnderAd);
}

// An open native dialog is modal the same way.
TEST(Overlays, APressUnderADialogIsNotTheGames) {
  reset_fixture();
  PressCounter::presses = 0;
  AdsOnStage::showInter = false;
  eng::World w;
  build_stage(w, 0);
  auto tap = [&w] {
    w.pointer().rawDown = true;
    w.pointer().rawScreen = eng::Vec2(640.0f, 360.0f);
    w.step(1.0f / 60.0f);
    w.pointer().rawDown = false;
    w.step(1.0f / 60.0f);
  };
  w.step(1.0f / 60.0f);
  tap();
  EXPECT_EQ(PressCounter::presses, 1);
  eng::NativeDialogs::instance().open_popup(nullptr, "OnPopupsShow", "Title", "Text", {{"OK", 1}}, -1);
  ASSERT_TRUE(w.modal_overlay());
  tap();
  EXPECT_EQ(PressCounter::presses, 1);
  eng::NativeDialogs::instance().answer(1);
  EXPECT_FALSE(w.modal_overlay());
  tap();
  EXPECT_EQ(PressCounter::presses, 2);
  eng::NativeDialogs::instance().reset();
}

}  // namespace

namespace {

// The menu reopens (after Home) under an interstitial; presses on the
// monster go on all the while. None reaches the menu until the ad has
// closed, and the visit that follows opens with both salon buttons in view.
TEST(Overlays, PressesWhileTheMenuReopensUnderAnInterstitialWaitForIt) {
  const auto dir = scratch_dir();
  const std::string ads = (dir / "ads.json").string(), input = (dir / "in.jsonl").string();
  const std::string trace = (dir / "t.jsonl").string(), dump = (dir / "d.json").string();
  write_file(ads, R"({"interstitial": {"default": {"delay": 0.5}}})");
  // The first interstitial shows as the salon opens; the next may show a
  // minute later, which is when Home is tapped.
  std::string lines = "{\"f\": 200, \"tap\": \"Meny/BG/Players/Player_Pampkin\"}\n"
                      "{\"f\": 4300, \"tap\": \"Game/ButtonHome\"}\n";
  for (int f = 4310; f < 5000; f += 6)
    lines += "{\"f\": " + std::to_string(f) + ", \"down\": [0.0, -0.1]}\n{\"f\": " + std::to_string(f + 2) +
             ", \"up\": [0.0, -0.1]}\n";
  write_file(input, lines);
  const RunResult r = run({"--headless", "--frames", "6000", "--input", input, "--ad-network", ads, "--trace", trace,
                           "--dump", "6000:" + dump},
                          app::Game{scene::install, scene::build});
  ASSERT_EQ(r.status, 0) << r.err;
  long shown = -1, closed = -1, chosen = -1, reloads = 0;
  std::istringstream in(read_file(trace));
  std::string line;
  while (std::getline(in, line)) {
    const auto j = eng::Json::parse(line);
    const long f = j["f"].get<long>();
    if (j["ev"] == "scene" && f > 1) ++reloads;
    if (f < 4300) continue;
    if (j["ev"] == "ad" && j["kind"] == "interstitial" && j["op"] == "show" && shown < 0) shown = f;
    if (j["ev"] == "ad" && j["kind"] == "interstitial" && j.value("event", "") == "closed" && closed < 0) closed = f;
    if (j["ev"] == "trigger" && j["object"].get<std::string>().rfind("Meny/", 0) == 0 && chosen < 0 && shown > 0)
      chosen = f;
    if (j["ev"] == "log" && j["level"] == "error") ADD_FAILURE() << line;
  }
  ASSERT_EQ(reloads, 1);
  ASSERT_GT(shown, 4300) << "the interstitial showed as the menu reopened";
  ASSERT_GT(closed, shown);
  ASSERT_GT(chosen, 0) << "a press chose a monster in the end";
  EXPECT_GE(chosen, closed) << "no press under the interstitial reached the menu";
  const auto d = eng::Json::parse(read_file(dump));
  const float halfH = d["camera"]["half_height"].get<float>();
  const float halfW = halfH * static_cast<float>(d["screen"][0].get<int>()) / static_cast<float>(d["screen"][1].get<int>());
  int buttons = 0;
  for (const auto& o : d["objects"]) {
    if (o["path"] != "Game/ButtonHome" && o["path"] != "Game/ButtonPhoto") continue;
    ++buttons;
    EXPECT_TRUE(o["visible"].get<bool>()) << o["path"];
    EXPECT_LT(std::abs(o["pos"][0].get<float>()), halfW) << o["path"] << " in view";
    EXPECT_LT(std::abs(o["pos"][1].get<float>()), halfH) << o["path"] << " in view";
  }
  EXPECT_EQ(buttons, 2);
}

}  // namespace

namespace {

// While the grown-ups' question is open no press reaches the game: not the
// monster under its keys, not the door button. Once it is closed they do.
TEST(Overlays, TheGrownUpsQuestionTakesEveryPressWhileOpen) {
  const auto dir = scratch_dir();
  const std::string input = (dir / "in.jsonl").string(), trace = (dir / "t.jsonl").string();
  write_file(input,
             "{\"f\": 200, \"tap\": \"Meny/Buttons/ButtonRate\"}\n"  // opens the question
             "{\"f\": 240, \"tap\": \"Meny/BG/Players/Player_Pampkin\"}\n"
             "{\"f\": 260, \"tap\": \"Meny/Buttons/ButtonQuit\"}\n"
             "{\"f\": 280, \"tap\": \"Meny/Arrows/ArrowForward\"}\n"
             "{\"f\": 300, \"key\": \"back\"}\n"  // closes it
             "{\"f\": 330, \"tap\": \"Meny/Arrows/ArrowForward\"}\n");
  const RunResult r = run({"--headless", "--frames", "400", "--input", input, "--trace", trace, "--ad-network",
                           std::string(FRIZZLE_SOURCE_DIR) + "/tools/gallery/no-ads.json", "--dump",
                           "250:" + (dir / "d.json").string()},
                          app::Game{scene::install, scene::build});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto d = eng::Json::parse(read_file((dir / "d.json").string()));
  ASSERT_EQ(d["overlays"].size(), 1u);
  EXPECT_EQ(d["overlays"][0]["kind"], "gate");
  int menuTriggersWhileOpen = 0, menuTriggersAfter = 0, quitDialogs = 0, asks = 0;
  std::istringstream in(read_file(trace));
  std::string line;
  while (std::getline(in, line)) {
    const auto j = eng::Json::parse(line);
    const long f = j["f"].get<long>();
    if (j["ev"] == "gate" && j["op"] == "ask") ++asks;
    if (j["ev"] == "native" && j.value("method", "") == "AppTryQuit") ++quitDialogs;
    if (j["ev"] == "trigger" && j["object"].get<std::string>().rfind("Meny/", 0) == 0) {
      if (f > 205 && f < 300) ++menuTriggersWhileOpen;
      if (f > 330) ++menuTriggersAfter;
    }
  }
  EXPECT_EQ(asks, 1);
  EXPECT_EQ(menuTriggersWhileOpen, 0) << "the monster and the arrows heard nothing";
  EXPECT_EQ(quitDialogs, 0) << "the door button heard nothing";
  EXPECT_GT(menuTriggersAfter, 0) << "the arrow works once the question is closed";
}

}  // namespace
