// The SDK test panel: its layout, the answer lines and the rewarded buttons
// that go to the manager directly.
#include <gtest/gtest.h>

#include "platform/ads/LocalAdNetwork.hpp"
#include "scene/Scene0.hpp"
#include "sdk/services/KSupport.hpp"
#include "sdk/tools/GuiExample.hpp"
#include "tests/GameHarness.hpp"

using namespace testing_game;

namespace {

// The recorder is declared before the world, so it already exists while the world is built and is
// destroyed after it. The ads-off switch is static and outlives a world, so both the constructor
// and the destructor clear it.
struct Panel {
  Recorder rec;
  eng::World world;
  GuiExample* panel = nullptr;
  explicit Panel(int w = 1920, int h = 1080) : world(app(w, h)) {
    KSupport::m_isDisableAds = false;
    scene::install_sdk_panel(world);
    // Two frames let the installed panel start before it is looked up; the pointer stays owned by
    // the world.
    for (int i = 0; i < 2; ++i) world.step(1.0f / 60.0f);
    panel = world.find("GuiExample")->get<GuiExample>();
  }
  ~Panel() { KSupport::m_isDisableAds = false; }
  static eng::AppConfig app(int w, int h) {
    eng::AppConfig c = config(w, h);
    // A rewarded video is ready 0.2 s after its request and stays up for 1 s; the waits in the
    // tests are chosen around these two times.
    c.adNetwork = R"({"rewarded": {"default": {"delay": 0.2, "stay": 1.0}}})";
    return c;
  }
  void seconds(float s) {
    // Adding 0.5 rounds to the nearest frame, so 0.1 s gives 6 steps even if the float product
    // falls just under 6.
    for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) world.step(1.0f / 60.0f);
  }
  std::vector<std::string> logs(const std::string& level) const {
    std::vector<std::string> out;
    for (const auto& l : rec.lines)
      if (l["ev"] == "log" && l["level"] == level) out.push_back(l["text"].get<std::string>());
    return out;
  }
  int index_of(const std::string& label) const {
    for (int i = 0; i < GuiExample::kButtons; ++i)
      if (label == GuiExample::kLayout[i].label) return i;
    return -1;
  }
};

}  // namespace

TEST(SdkPanel, LayoutOnAFullHdScreen) {
  Panel p;
  ASSERT_NE(p.panel, nullptr);
  EXPECT_EQ(p.panel->m_width, 320);
  EXPECT_EQ(p.panel->m_height, 180);
  // The values fit 1920 / 6 = 320, 1080 / 6 = 180 and 180 / 2 = 90.
  EXPECT_EQ(p.panel->m_heightSpace, 90);
  const GuiExample::Rect rate = p.panel->ButtonRect(p.index_of("Rate"));
  EXPECT_EQ(rate.x, 0);
  EXPECT_EQ(rate.y, 90);  // the first row
  EXPECT_EQ(rate.w, 320);
  EXPECT_EQ(rate.h, 180);
  const GuiExample::Rect quit = p.panel->ButtonRect(p.index_of("Quit"));
  // 1600 + 320 ends exactly at the right screen edge, while 810 + 180 = 990 leaves 90 below the
  // button.
  EXPECT_EQ(quit.x, 1600);
  EXPECT_EQ(quit.y, 810);
  // The panel's start made the SDK.
  const auto w = p.logs("warning");
  EXPECT_NE(std::find(w.begin(), w.end(), "Create _KiroManager ..."), w.end());
}

TEST(SdkPanel, PopUpAnswersAreLogged) {
  Panel p;
  struct Case {
    int code;
    const char* line;  // nullptr: nothing
  } cases[] = {{-99, "OnPopupsShow pressed the button \"Cancel\""}, {-1, "OnPopupsShow pressed the button \"Esc\""},
               {-7, "OnPopupsShow pressed the button \"Esc\""},     {1, "OnPopupsShow pressed the button \"Yes\""},
               {0, "OnPopupsShow pressed the button \"Latter\""},   {2, nullptr}};
  for (const Case& c : cases) {
    p.rec.clear();
    p.panel->OnPopupsShow("", c.code);
    const auto errors = p.logs("error");
    if (c.line) {
      EXPECT_EQ(errors, std::vector<std::string>{c.line}) << c.code;
    } else {
      EXPECT_TRUE(errors.empty()) << c.code;
    }
  }
}

TEST(SdkPanel, RewardedButtonsIgnoreTheAdsOffSwitch) {
  for (const char* button : {"r_Show", "r_ig_Show"}) {
    Panel p;
    p.seconds(1.0f);  // the video has loaded
    // The switch goes on only after loading, so a missing video cannot be what decides the result.
    KSupport::m_isDisableAds = true;
    p.panel->Press(p.index_of(button));
    p.seconds(0.1f);
    ASSERT_NE(eng::ads::LocalAdNetwork::current()->showing(), nullptr) << button;
    // Two seconds outlast the 1 s stay, so the finish line has been logged by then.
    p.seconds(2.0f);
    const auto info = p.logs("info");
    EXPECT_NE(std::find(info.begin(), info.end(), "REWARDED FINISH -> key=keyTest value=valueTest"), info.end())
        << button;
  }
}

TEST(SdkPanel, ARewardedRequestWithNothingLoadedLogsNotShown) {
  Panel p;
  // Only the two start-up frames have run, about 0.03 s of the 0.2 s load delay.
  p.panel->Press(p.index_of("r_ig_Show"));  // at once: nothing loaded yet
  const auto info = p.logs("info");
  EXPECT_NE(std::find(info.begin(), info.end(), "NOT SHOW REWARDED -> key=keyTest value=valueTest"), info.end());
}
