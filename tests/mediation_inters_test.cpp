// Interstitials: the load guard, the latest-loaded-is-active rule, the
// strict period test, the miss, the failure chain and the closed hook.
#include <gtest/gtest.h>

#include <algorithm>

#include "sdk/mediation/KInterView.hpp"
#include "tests/mediation_fixture.hpp"

using namespace mediation_test;
using KiroSDKOnlyAdmob::KBanners;
using KiroSDKOnlyAdmob::KInters;
using KiroSDKOnlyAdmob::KInterView;

namespace {

// Only interstitials are switched on, and init() runs in the constructor, so the high unit is
// already loading when a test's first line runs. Loads answer after 0.5 s, and `stay` is how long
// an ad remains on screen.
struct Inters : Sdk {
  explicit Inters(std::vector<std::pair<std::string, std::vector<std::string>>> units, float stay = 3.0f)
      : Sdk(scripted(std::move(units), AdKind::Interstitial, 0.5f, stay), Switches{false, true, false}) {
    core->m_showInterPeriod = 60.0f;
    init();
  }
  // The hook is static and may hold references to a test's local variables, so it is cleared
  // before it can outlive them.
  ~Inters() { KInterView::mDel_onInterClosed = nullptr; }
  KInters& m() { return *core->mc_inters; }
  KInterView& unit(int i) { return *m().mm_intersView[static_cast<std::size_t>(i)]; }
  // Gives -1 while no unit has loaded yet; otherwise 0 is low, 1 medium and 2 high.
  int active() { return m().mc_interActive ? m().mc_interActive->GetIndex() : -1; }
  int inter_shows() {
    const auto a = analytics();
    // Matching the start of the string counts both "InterShow:true" and "InterShow:false".
    return static_cast<int>(std::count_if(a.begin(), a.end(), [](const std::string& s) { return s.rfind("InterShow", 0) == 0; }));
  }
};

}  // namespace

TEST(MediationInters, FirstRequestIsAllowedAndShowsTheActiveUnit) {
  Inters i({});
  i.seconds(1.0f);
  ASSERT_EQ(i.active(), 2);
  EXPECT_TRUE(i.m().Show());
  EXPECT_EQ(i.analytics(), std::vector<std::string>{"InterShow:true"});
  // Despite its name the field holds the time after which the next request is allowed, not the
  // time of the show: a show at about 1 s with a period of 60 s stores about 61.
  EXPECT_FLOAT_EQ(i.m().m_lastShowTime, static_cast<float>(i.world.play_time()) + 60.0f);
  // The ad is on screen only after the next frame, so one is stepped before looking for it.
  i.frames(1);
  ASSERT_NE(i.net->showing(), nullptr);
}

TEST(MediationInters, ASecondRequestWithinThePeriodIsRefusedQuietly) {
  Inters i({}, 1.0f);
  i.seconds(1.0f);
  ASSERT_TRUE(i.m().Show());
  // The ad stays for 1 s and the reload takes 0.5 s, so the unit is ready again, yet far less than
  // 60 s have passed. The period alone is the reason for the refusal.
  i.seconds(5.0f);  // closed and reloaded meanwhile
  ASSERT_EQ(i.unit(2).me_adUnitLoadStatus, KBanners::AdUnitLoadStatus::ready);
  i.rec.clear();
  EXPECT_FALSE(i.m().Show());
  // A refusal within the period leaves no InterShow event, unlike a miss, which records
  // "InterShow:false".
  EXPECT_TRUE(i.analytics().empty());
  EXPECT_TRUE(i.ads("interstitial").empty());  // no reload either
}

TEST(MediationInters, ARequestExactlyAtTheLastShowTimeIsRefused) {
  Inters i({});
  i.seconds(1.0f);
  i.m().m_lastShowTime = static_cast<float>(i.world.play_time());
  EXPECT_FALSE(i.m().Show());
  EXPECT_EQ(i.inter_shows(), 0);
  // The nearest smaller float is enough to let the request through, so the play time has to be
  // strictly greater than the stored time.
  i.m().m_lastShowTime = std::nextafter(static_cast<float>(i.world.play_time()), -1.0f);
  EXPECT_TRUE(i.m().Show());
}

TEST(MediationInters, HighFailsMediumShowsAndItsCloseRetriesHigh) {
  Inters i({{"i-2", {"No Fill", "fill"}}}, 2.0f);
  // High answers "No Fill" after about 0.5 s and medium fills about 0.5 s later, so medium is
  // active by 1.2 s.
  i.seconds(1.2f);
  ASSERT_EQ(i.active(), 1);
  EXPECT_EQ(i.unit(2).me_adUnitLoadStatus, KBanners::AdUnitLoadStatus::failed);
  i.rec.clear();
  EXPECT_TRUE(i.m().Show());
  i.seconds(2.5f);
  EXPECT_EQ(i.ads("interstitial"), (std::vector<std::string>{"show i-1", "event:opening i-1", "event:closed i-1",
                                                             "destroy i-2", "load i-2", "event:loaded i-2"}));
  // The unit that was shown is not loaded again itself. Its close starts the chain from the high
  // unit, which fills this time.
  EXPECT_EQ(i.unit(1).me_adUnitLoadStatus, KBanners::AdUnitLoadStatus::none);
  EXPECT_EQ(i.active(), 2);  // the latest to load, whatever its price
}

TEST(MediationInters, TheLatestUnitToLoadIsActiveEvenWhenCheaper) {
  Inters i({});
  i.seconds(1.0f);
  ASSERT_EQ(i.active(), 2);
  // Starting the low unit directly goes around the chain, which would not reach it while the high
  // unit is ready.
  i.unit(0).Init();
  i.seconds(1.0f);
  EXPECT_EQ(i.active(), 0);
}

TEST(MediationInters, AnActiveUnitClosedIsAMissUntilAnotherLoads) {
  Inters i({{"i-2", {"fill", "No Fill", "No Fill"}}, {"i-1", {"No Fill"}}, {"i-0", {"No Fill"}}}, 1.0f);
  // With no period, the second request below can only be turned down for want of a loaded ad.
  i.core->m_showInterPeriod = 0.0f;
  i.seconds(1.0f);
  ASSERT_TRUE(i.m().Show());
  i.seconds(3.0f);  // closed; the high reload fails, and so on down
  // The active pointer still names the closed unit, so it does not prove that an ad is there; the
  // unit's load status has to be looked at as well.
  EXPECT_EQ(i.active(), 2);
  EXPECT_EQ(i.unit(2).me_adUnitLoadStatus, KBanners::AdUnitLoadStatus::failed);
  i.rec.clear();
  EXPECT_FALSE(i.m().Show());
  EXPECT_EQ(i.analytics(), std::vector<std::string>{"InterShow:false"});
}

TEST(MediationInters, AllThreeFailThenTheRoutineRetriesHighAndAMissCutsTheWaitShort) {
  Inters i({{"i-2", {"No Fill", "No Fill", "fill"}},
            {"i-1", {"Network Error", "Network Error"}},
            {"i-0", {"Internal Error", "Internal Error"}}});
  // Three failures at 0.5 s each take 1.5 s, so by now the chain has reached its end and the retry
  // wait has begun.
  i.seconds(2.0f);
  EXPECT_EQ(i.ads("interstitial"),
            (std::vector<std::string>{"load i-2", "event:failed i-2", "load i-1", "event:failed i-1", "load i-0",
                                      "event:failed i-0"}));
  EXPECT_EQ(i.core->running_routines("IEIntersLoad"), 1);
  EXPECT_EQ(i.active(), -1);
  // 21 to 34 s later: high again (fails again, down again, wait again).
  i.seconds(35.0f);
  // Exactly one retry fits in. It starts 22.5 to 35.5 s after init() and fails down the chain in
  // 1.5 s. The next wait of at least 21 s cannot end before 45 s, and the clock is at 37 s.
  EXPECT_EQ(i.count_ads("interstitial", "load i-2"), 2);
  EXPECT_EQ(i.core->running_routines("IEIntersLoad"), 1);
  // A miss stops that wait and tries high at once.
  i.rec.clear();
  EXPECT_FALSE(i.m().Show());
  EXPECT_EQ(i.core->running_routines("IEIntersLoad"), 0);
  EXPECT_EQ(i.analytics(), std::vector<std::string>{"InterShow:false"});
  // No frame has been stepped since the miss, so the old ad is destroyed and the high unit loaded
  // inside Show itself.
  EXPECT_EQ(i.ads("interstitial"), (std::vector<std::string>{"destroy i-2", "load i-2"}));
  i.seconds(1.0f);
  EXPECT_EQ(i.active(), 2);
}

TEST(MediationInters, LoadIsIgnoredWhileLoadingOrReady) {
  Inters i({});
  // The constructor has just run init() and no frame has been stepped, so the first load is still
  // unanswered.
  EXPECT_EQ(i.unit(2).me_adUnitLoadStatus, KBanners::AdUnitLoadStatus::loading);
  i.m().InterViewInit();
  EXPECT_EQ(i.count_ads("interstitial", "load i-2"), 1);
  i.seconds(1.0f);
  ASSERT_EQ(i.unit(2).me_adUnitLoadStatus, KBanners::AdUnitLoadStatus::ready);
  EXPECT_TRUE(i.unit(2).IsReady());
  i.m().InterViewInit();
  EXPECT_EQ(i.count_ads("interstitial", "load i-2"), 1);
}

TEST(MediationInters, TheClosedHookRunsOnlyWhileSet) {
  Inters i({}, 1.0f);
  // With a period of 60 s the second show would be refused, and the last check would pass without
  // a close having happened.
  i.core->m_showInterPeriod = 0.0f;
  int hooked = 0;
  KInterView::mDel_onInterClosed = OnInterClosed([&] { ++hooked; });
  i.seconds(1.0f);
  ASSERT_TRUE(i.m().Show());
  i.seconds(1.5f);
  EXPECT_EQ(hooked, 1);
  EXPECT_TRUE(static_cast<bool>(KInterView::mDel_onInterClosed));  // the unit does not clear it
  KInterView::mDel_onInterClosed = nullptr;                        // as the fader does
  i.seconds(1.0f);
  ASSERT_TRUE(i.m().Show());
  i.seconds(1.5f);
  EXPECT_EQ(hooked, 1);
}

TEST(MediationInters, AShowWhileAdsAreOffTellsTheAdNothing) {
  Inters i({});
  i.seconds(1.0f);
  // The flag is static; the fixture's destructor turns it off again for the tests that follow.
  KSupport::m_isDisableAds = true;
  EXPECT_TRUE(i.m().Show());  // the facade asks first; the mediator alone still counts it
  i.frames(2);
  EXPECT_EQ(i.net->showing(), nullptr);
  EXPECT_EQ(i.count_ads("interstitial", "show i-2"), 0);
}

TEST(MediationInters, ClicksCountAsInterClicks) {
  // The ad stays for 5 s, so it is still open when the click is sent.
  Inters i({}, 5.0f);
  i.seconds(1.0f);
  ASSERT_TRUE(i.m().Show());
  i.frames(1);
  ASSERT_TRUE(i.net->script("click"));
  const auto a = i.analytics();
  EXPECT_EQ(std::count(a.begin(), a.end(), "InterClick"), 1);
}
