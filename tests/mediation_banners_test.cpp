// Banners: size by orientation, the price chain that prefers a later higher
// banner, failure codes, the height report and the network-error retry.
#include <gtest/gtest.h>

#include "sdk/mediation/KBannerView.hpp"
#include "tests/mediation_fixture.hpp"

using namespace mediation_test;
using KiroSDKOnlyAdmob::KBanners;
using KiroSDKOnlyAdmob::KBannerView;

namespace {

// Banners only, each unit answering from its script.
struct Banners : Sdk {
  explicit Banners(std::vector<std::pair<std::string, std::vector<std::string>>> units,
                   eng::AppConfig app = testing_game::config())
      : Sdk(scripted(std::move(units), AdKind::Banner), Switches{true, false, false}, std::move(app)) {
    init();
  }
  KBanners& m() { return *core->mc_banners; }
  KBannerView& unit(int i) { return *m().mm_bannersView[static_cast<std::size_t>(i)]; }
  int active() { return m().mc_bannerActive ? m().mc_bannerActive->GetIndex() : -1; }
  // The last show or hide asked of the unit's banner view.
  std::string last_op(int i) {
    std::string last;
    const std::string u = "b-" + std::to_string(i);
    for (const auto& l : rec.lines)
      if (l["ev"] == "ad" && l["kind"] == "banner" && l["unit"] == u && (l["op"] == "show" || l["op"] == "hide"))
        last = l["op"].get<std::string>();
    return last;
  }
};

}  // namespace

TEST(MediationBanners, SizeByOrientationAndReportedHeight) {
  struct Case {
    int w, h;
    int reported;
    bool smart;
  } cases[] = {
      {720, 1280, 100, true},    // portrait: smart whatever is reported
      {1280, 720, 400, false},   // landscape, 400: the standard banner
      {1280, 720, 401, true},    // landscape, 401: smart
      {1280, 720, 1090, true},
  };
  for (const Case& c : cases) {
    Sdk sdk({}, Switches{true, false, false}, testing_game::config(c.w, c.h), c.reported);
    sdk.init();
    EXPECT_EQ(sdk.core->mc_banners->m_adSize.smart, c.smart) << c.w << "x" << c.h << " " << c.reported;
    EXPECT_EQ(sdk.core->mc_banners->m_adPosition, eng::ads::AdPosition::Bottom);
  }
}

TEST(MediationBanners, HighLoadsFirstAndShowsWithItsHeightReported) {
  Banners b({});
  EXPECT_EQ(b.ads("banner"), std::vector<std::string>{"load b-2"});
  b.seconds(1.0f);
  EXPECT_EQ(b.active(), 2);
  EXPECT_EQ(b.last_op(2), "show");
  EXPECT_EQ(b.net->banners_on_screen(), 1);
  EXPECT_EQ(b.warnings(), std::vector<std::string>{">__Banner: Loaded - index = 2"});
  const float px = b.unit(2).m_bannerView->GetHeightInPixels();
  EXPECT_FLOAT_EQ(KSupport::GetBannerHeight(), px / 720.0f * 2.0f);
}

TEST(MediationBanners, HighFailsMediumShowsThenALaterHighReplacesIt) {
  Banners b({{"b-2", {"No Fill", "fill"}}});
  b.seconds(1.2f);
  EXPECT_EQ(b.active(), 1);
  EXPECT_EQ(b.last_op(1), "show");
  EXPECT_EQ(b.warnings(), (std::vector<std::string>{">__Banner: FailedToLoad - index = 2 : EMesage =No Fill",
                                                    ">__Banner: Loaded - index = 1"}));
  EXPECT_EQ(b.unit(2).me_failedCode, KBanners::BannerFailedCode::_NO_FILL);
  b.m().BannerViewInit();  // the high unit again, now filling
  b.seconds(1.0f);
  EXPECT_EQ(b.active(), 2);
  EXPECT_EQ(b.last_op(1), "hide");
  EXPECT_EQ(b.last_op(2), "show");
  EXPECT_EQ(b.unit(2).me_failedCode, KBanners::BannerFailedCode::_NO_FILL);  // a success resets nothing
}

TEST(MediationBanners, ARefreshOfTheActiveBannerOnlyLogsAndReportsItsHeight) {
  Banners b({});
  b.seconds(1.0f);
  ASSERT_EQ(b.active(), 2);
  b.rec.clear();
  KSupport::m_bannerHeight = 0.0f;
  // The network refreshes the shown banner: another loaded event.
  b.unit(2).m_bannerView->LoadAd(b.unit(2).CreateAdRequest());
  b.seconds(1.0f);
  EXPECT_EQ(b.warnings(), std::vector<std::string>{">__Banner: Loaded - index = 2"});
  EXPECT_EQ(b.count_ads("banner", "show b-2"), 0);
  EXPECT_EQ(b.count_ads("banner", "hide b-2"), 0);
  EXPECT_GT(KSupport::GetBannerHeight(), 0.0f);
  // A cheaper banner loading changes nothing either.
  b.rec.clear();
  b.unit(0).Init(b.m().m_adSize, b.m().m_adPosition);
  b.seconds(1.0f);
  EXPECT_EQ(b.active(), 2);
  EXPECT_EQ(b.count_ads("banner", "show b-0"), 0);
}

TEST(MediationBanners, AdsOffMakesLaterHigherBannersHideInsteadOfShow) {
  Banners b({{"b-2", {"No Fill", "fill"}}});
  b.seconds(1.2f);
  ASSERT_EQ(b.active(), 1);
  KSupport::m_isDisableAds = true;
  b.m().Hide();  // what the facade does when ads go off
  b.m().BannerViewInit();
  b.seconds(1.0f);
  EXPECT_EQ(b.active(), 2);
  EXPECT_EQ(b.last_op(2), "hide");
  EXPECT_EQ(b.net->banners_on_screen(), 0);
  b.m().Show();  // asked to show while ads are off: nothing
  EXPECT_EQ(b.net->banners_on_screen(), 0);
}

TEST(MediationBanners, AllThreeNoFillStartNoRetry) {
  Banners b({{"b-2", {"No Fill"}}, {"b-1", {"No Fill"}}, {"b-0", {"No Fill"}}});
  b.seconds(3.0f);
  EXPECT_EQ(b.active(), -1);
  EXPECT_EQ(b.core->running_routines("IEBannersLoad"), 0);
  EXPECT_EQ(b.ads("banner"), (std::vector<std::string>{"load b-2", "event:failed b-2", "load b-1", "event:failed b-1",
                                                       "load b-0", "event:failed b-0"}));
  b.seconds(30.0f);
  EXPECT_EQ(b.count_ads("banner", "load b-2"), 1);
}

TEST(MediationBanners, OnlyTheNetworkErrorUnitIsDestroyedAndTheRetryStartsOnce) {
  Banners b({{"b-2", {"No Fill"}}, {"b-1", {"Network Error"}}, {"b-0", {"Internal Error", "fill"}}});
  b.seconds(3.0f);
  EXPECT_EQ(b.unit(2).me_failedCode, KBanners::BannerFailedCode::_NO_FILL);
  EXPECT_EQ(b.unit(1).me_failedCode, KBanners::BannerFailedCode::_NETWORK_ERROR);
  EXPECT_EQ(b.unit(0).me_failedCode, KBanners::BannerFailedCode::_INTERNAL_ERROR);
  EXPECT_EQ(b.unit(1).m_bannerView, nullptr);
  EXPECT_NE(b.unit(2).m_bannerView, nullptr);
  EXPECT_NE(b.unit(0).m_bannerView, nullptr);
  EXPECT_EQ(b.count_ads("banner", "destroy b-1"), 1);
  EXPECT_EQ(b.count_ads("banner", "destroy b-2"), 0);
  EXPECT_EQ(b.core->running_routines("IEBannersLoad"), 1);
  EXPECT_EQ(b.unit(1).me_adUnitLoadStatus, KBanners::AdUnitLoadStatus::failed);  // Destroy leaves it
  // 10 to 21 s later the chain starts again from the top.
  b.seconds(22.0f);
  EXPECT_EQ(b.count_ads("banner", "load b-2"), 2);
  EXPECT_EQ(b.core->running_routines("IEBannersLoad"), 0);
}

TEST(MediationBanners, AnUnknownFailureTextKeepsTheEarlierCode) {
  eng::ads::AdNetworkConfig c = scripted({{"b-2", {"Network Error", "Timed out"}}, {"b-1", {"No Fill", "No Fill"}},
                                          {"b-0", {"No Fill", "No Fill"}}},
                                         AdKind::Banner);
  Sdk sdk(c, Switches{true, false, false});
  sdk.init();
  sdk.seconds(3.0f);
  KBanners& m = *sdk.core->mc_banners;
  EXPECT_EQ(m.mm_bannersView[2]->me_failedCode, KBanners::BannerFailedCode::_NETWORK_ERROR);
  EXPECT_EQ(sdk.core->running_routines("IEBannersLoad"), 1);
  sdk.seconds(22.0f);  // retry: high now fails with an unknown text
  EXPECT_EQ(sdk.count_ads("banner", "load b-2"), 2);
  EXPECT_EQ(m.mm_bannersView[2]->me_failedCode, KBanners::BannerFailedCode::_NETWORK_ERROR);
  // Still a network failure when the low one fails: destroyed, retried again.
  sdk.seconds(3.0f);
  EXPECT_EQ(sdk.count_ads("banner", "destroy b-2"), 2);
  EXPECT_EQ(sdk.core->running_routines("IEBannersLoad"), 1);
}

TEST(MediationBanners, TheActiveBannerFailingClearsItAndHidesIt) {
  Banners b({{"b-2", {"fill", "Network Error"}}, {"b-1", {"No Fill"}}, {"b-0", {"No Fill"}}});
  b.seconds(1.0f);
  ASSERT_EQ(b.active(), 2);
  b.m().BannerViewInit();  // the active one reloads and fails
  b.seconds(1.0f);
  EXPECT_EQ(b.active(), -1);
  EXPECT_EQ(b.last_op(2), "hide");
  // It was the high one, so nothing steps down and nothing retries.
  EXPECT_EQ(b.count_ads("banner", "load b-1"), 0);
  EXPECT_EQ(b.core->running_routines("IEBannersLoad"), 0);
  // The failed report still carries the banner's height.
  EXPECT_GT(KSupport::GetBannerHeight(), 0.0f);
}

TEST(MediationBanners, AnotherUnitFailingLeavesTheActiveOne) {
  Banners b({{"b-2", {"No Fill", "No Fill"}}});
  b.seconds(1.2f);
  ASSERT_EQ(b.active(), 1);
  b.m().BannerViewInit();
  b.seconds(1.0f);
  EXPECT_EQ(b.active(), 1);
  EXPECT_EQ(b.last_op(1), "show");
  EXPECT_EQ(b.count_ads("banner", "load b-0"), 0);
}

TEST(MediationBanners, ClicksLogAndCountAsBannerClicks) {
  Banners b({});
  b.seconds(1.0f);
  ASSERT_TRUE(b.net->script("click"));
  const auto w = b.warnings();
  EXPECT_NE(std::find(w.begin(), w.end(), ">__Banner: Show - index = 2"), w.end());
  EXPECT_NE(std::find(w.begin(), w.end(), ">__Banner: Closed - index = 2"), w.end());
  const auto a = b.analytics();
  EXPECT_EQ(std::count(a.begin(), a.end(), "BannerClick"), 1);
}
