/*
 * Checks the static state behind banner height and the ads-off switch, and the analytics events
 * sent at start-up and for ads. The height setter stores its value and then hands it to a listener
 * that is used up by the call. The analytics tests send events through KFirebase and read them
 * back from the recorded events, and in one case also from the log file on disk. Both kinds of
 * state outlive a test, so each test has to reset the statics or redirect the log first.
 */
#include <gtest/gtest.h>

#include <vector>

#include <fstream>
#include <string>

#include "platform/native/Analytics.hpp"
#include "sdk/services/KFirebase.hpp"
#include "sdk/services/KSupport.hpp"
#include "sdk_fixture.hpp"

namespace {

// The fields are static members of KSupport, so they are reset on both sides of a test. The reset
// afterwards matters too: a listener left behind could hold references to locals of a test that
// has ended.
class KSupportState : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    KSupport::mDel_onBannerHeight = nullptr;
    KSupport::m_bannerHeight = 0.0f;
    KSupport::mDel_onDisableAds = nullptr;
    KSupport::m_isDisableAds = false;
  }
};

TEST_F(KSupportState, HeightIsZeroBeforeAnyReport) { EXPECT_EQ(KSupport::GetBannerHeight(), 0.0f); }

TEST_F(KSupportState, AReportWithoutListenerOnlyStoresTheHeight) {
  KSupport::SetBannerHeight(0.25f);
  EXPECT_FLOAT_EQ(KSupport::GetBannerHeight(), 0.25f);
  EXPECT_FALSE(KSupport::mDel_onBannerHeight);
}

TEST_F(KSupportState, TheHeightListenerIsCalledOnceWithTheStoredValue) {
  std::vector<float> heard;
  KSupport::mDel_onBannerHeight = [&](float h) { heard.push_back(h); };
  KSupport::SetBannerHeight(0.15f);
  KSupport::SetBannerHeight(0.3f);
  // The slot is emptied by the first report, so 0.3 is stored but not heard.
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_FLOAT_EQ(heard[0], 0.15f);
  EXPECT_FLOAT_EQ(KSupport::GetBannerHeight(), 0.3f);
  EXPECT_FALSE(KSupport::mDel_onBannerHeight);
}

TEST_F(KSupportState, AListenerMaySetItselfAgainForTheNextReport) {
  std::vector<float> heard;
  std::function<void(float)> listener = [&](float h) {
    heard.push_back(h);
    // The listener sets itself again while it is being called. This works only if the setter
    // empties the slot before the call; emptying it afterwards would wipe the new registration.
    // Here 0.1 is heard and registers again, 0.2 is heard and does not, and 0.4 finds no listener.
    if (heard.size() < 2) KSupport::mDel_onBannerHeight = listener;
  };
  KSupport::mDel_onBannerHeight = listener;
  KSupport::SetBannerHeight(0.1f);
  KSupport::SetBannerHeight(0.2f);
  KSupport::SetBannerHeight(0.4f);
  EXPECT_EQ(heard, (std::vector<float>{0.1f, 0.2f}));
}

TEST_F(KSupportState, AdsAreOnAtStart) {
  EXPECT_FALSE(KSupport::m_isDisableAds);
  EXPECT_FALSE(KSupport::mDel_onDisableAds);
}

}  // namespace

namespace {

TEST(KFirebaseTest, InitSendsTheFiveStartUpEventsInOrderWithTheirTypes) {
  sdk_test::TempDir dir;
  sdk_test::ScopedEnv xdg("XDG_DATA_HOME", dir.path().string());
  // Closing the log after the data directory is redirected makes the next event open a new file in
  // the temporary directory.
  eng::Analytics::close_log();
  sdk_test::Events ev;
  KFirebase::Init();
  // Closed again before the file is read, so that every line has been written out.
  eng::Analytics::close_log();
  const auto a = ev.of("analytics");
  ASSERT_EQ(a.size(), 5u);
  using eng::Json;
  EXPECT_EQ(a[0]["name"], "login");
  EXPECT_EQ(a[0]["params"], Json::array());
  EXPECT_EQ(a[1]["name"], "progress");
  // The value is a float widened to double, so the text shows 0.4000000059604645 and not 0.4; 3.14
  // below behaves the same way.
  EXPECT_EQ(a[1]["params"].dump(), R"([{"name":"percent","type":"double","value":0.4000000059604645}])");
  EXPECT_EQ(a[2]["name"], "post_score");
  EXPECT_EQ(a[2]["params"].dump(), R"([{"name":"score","type":"int32","value":42}])");
  EXPECT_EQ(a[3]["name"], "join_group");
  EXPECT_EQ(a[3]["params"].dump(), R"([{"name":"group_id","type":"string","value":"spoon_welders"}])");
  EXPECT_EQ(a[4]["name"], "level_up");
  EXPECT_EQ(a[4]["params"].dump(),
            R"([{"name":"level","type":"int64","value":5},)"
            R"({"name":"character","type":"string","value":"mrspoon"},)"
            R"({"name":"hit_accuracy","type":"double","value":3.140000104904175}])");
  EXPECT_EQ(a[1]["params"][0]["value"].get<double>(), static_cast<double>(0.4f));
  // The same five, in order, in the local log.
  std::ifstream in(dir.path() / "frizzle" / "analytics.jsonl");
  std::vector<std::string> names;
  std::string line;
  while (std::getline(in, line)) names.push_back(Json::parse(line)["name"].get<std::string>());
  EXPECT_EQ(names, (std::vector<std::string>{"login", "progress", "post_score", "join_group", "level_up"}));
}

TEST(KFirebaseTest, ClickAndShowEvents) {
  sdk_test::TempDir dir;
  sdk_test::ScopedEnv xdg("XDG_DATA_HOME", dir.path().string());
  eng::Analytics::close_log();
  sdk_test::Events ev;
  KFirebase::BannerClick();
  KFirebase::InterClick();
  // The flag travels as text, so the event carries the type "string" and not a number or boolean.
  KFirebase::InterShow("true");
  KFirebase::InterShow("false");
  eng::Analytics::close_log();
  std::vector<std::string> got;
  // Joining name and parameters into one text lets a single comparison cover the order, types and
  // values of all events.
  for (const auto& a : ev.of("analytics")) got.push_back(a["name"].get<std::string>() + " " + a["params"].dump());
  EXPECT_EQ(got, (std::vector<std::string>{
                     R"(BannerClick [{"name":"ckick","type":"int32","value":1}])",
                     R"(InterClick [{"name":"ckick","type":"int32","value":1}])",
                     R"(InterShow [{"name":"show","type":"string","value":"true"}])",
                     R"(InterShow [{"name":"show","type":"string","value":"false"}])",
                 }));
}

}  // namespace
