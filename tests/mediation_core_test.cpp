// The mediation core: start-up order, the creation chain and its switches,
// the retry routines' waits, guarded calls, links and the quit dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/native/DesktopNative.hpp"
#include "platform/ads/MobileAds.hpp"
#include "platform/native/NativeBridge.hpp"
#include "platform/native/NativeError.hpp"
#include "platform/native/NativeInterface.hpp"
#include "sdk/mediation/KBannerView.hpp"
#include "sdk/mediation/KInterView.hpp"
#include "sdk/mediation/KRewardView.hpp"
#include "scene/Scene0.hpp"
#include "tests/mediation_fixture.hpp"

using namespace mediation_test;

TEST(MediationCore, InitStartsTheAdsLayerAndBeginsTheThreeFirstLoadsInChainOrder) {
  Sdk sdk;
  sdk.init();
  EXPECT_EQ(Core::getInstance(), sdk.core);
  EXPECT_TRUE(sdk.world.keep_awake());
  EXPECT_TRUE(eng::ads::MobileAds::ios_app_pause_on_background());
  std::vector<std::string> order;
  for (const auto& l : sdk.rec.lines)
    if (l["ev"] == "ad") order.push_back(l["kind"].get<std::string>() + " " + l["op"].get<std::string>() + " " +
                                         l["unit"].get<std::string>());
  // The chain goes from banners to interstitials to rewarded video. Banners and interstitials
  // begin with their highest unit, index 2, and the lower ones wait for a failure; rewarded video
  // has the single unit r.
  EXPECT_EQ(order, (std::vector<std::string>{"sdk initialize app-id", "banner load b-2", "interstitial load i-2",
                                             "rewarded load r"}));
  for (const auto& l : sdk.rec.lines)
    if (l["ev"] == "ad" && l["op"] == "load") {
      EXPECT_EQ(l["child_directed"], true);
    }
  EXPECT_NE(sdk.core->mc_banners, nullptr);
  EXPECT_NE(sdk.core->mc_inters, nullptr);
  EXPECT_NE(sdk.core->mc_rewards, nullptr);
}

TEST(MediationCore, TheChildDirectedTagFollowsTheSetting) {
  Sdk sdk;
  // Set before init, because the first loads are made there and carry the tag with them.
  sdk.core->m_forChildrenUnder13YearsOld = false;
  sdk.init();
  int loads = 0;
  for (const auto& l : sdk.rec.lines)
    if (l["ev"] == "ad" && l["op"] == "load") {
      EXPECT_EQ(l["child_directed"], false);
      ++loads;
    }
  // Without this count the test would also pass if no load had been made. Three is one first load
  // for each kind.
  EXPECT_EQ(loads, 3);
}

TEST(MediationCore, AllSwitchesOffStillStartsTheAdsLayerAndAnswersAtOnce) {
  Sdk sdk({}, Switches{false, false, false});
  sdk.init();
  EXPECT_EQ(sdk.ads("sdk"), std::vector<std::string>{"initialize app-id"});
  EXPECT_EQ(sdk.core->mc_banners, nullptr);
  EXPECT_EQ(sdk.core->mc_inters, nullptr);
  EXPECT_EQ(sdk.core->mc_rewards, nullptr);
  EXPECT_FALSE(sdk.core->InterstitialShow());
  int answers = 0;
  // With rewarded video off, the notifier is still called once, with false and the caller's own
  // key and value, so code waiting for an answer is not left hanging.
  sdk.core->RewardShow(false, OnRewardedNotifier([&](bool r, std::string k, std::string v) {
                         EXPECT_FALSE(r);
                         EXPECT_EQ(k, "key");
                         EXPECT_EQ(v, "value");
                         ++answers;
                       }),
                       "key", "value");
  EXPECT_EQ(answers, 1);
  sdk.core->BannerShow();
  sdk.core->BannerHide();
  EXPECT_FALSE(sdk.core->AddLoadingStatus(nullptr));
  sdk.core->RemoveLoadingStatus();
  sdk.seconds(3.0f);
  EXPECT_TRUE(sdk.ads("banner").empty());
  EXPECT_TRUE(sdk.ads("interstitial").empty());
  EXPECT_TRUE(sdk.ads("rewarded").empty());
  // A switch turned on after start-up finds no mediator and does nothing.
  sdk.core->m_isUseInters = sdk.core->m_isUseBanners = sdk.core->m_isUseReward = true;
  EXPECT_FALSE(sdk.core->InterstitialShow());
  sdk.core->BannerShow();
  // Cleared so that the next check counts only the answer to the call below.
  answers = 0;
  sdk.core->RewardShow(true, OnRewardedNotifier([&](bool, std::string, std::string) { ++answers; }), "k", "v");
  EXPECT_EQ(answers, 1);
}

// A kind that is switched off is skipped, not a stop: its mediator stays null and the chain moves
// on to the next kind.
TEST(MediationCore, BannersOffGoStraightToInterstitials) {
  Sdk sdk({}, Switches{false, true, true});
  sdk.init();
  EXPECT_EQ(sdk.core->mc_banners, nullptr);
  ASSERT_NE(sdk.core->mc_inters, nullptr);
  EXPECT_EQ(sdk.ads("interstitial"), std::vector<std::string>{"load i-2"});
  EXPECT_EQ(sdk.ads("rewarded"), std::vector<std::string>{"load r"});
  EXPECT_TRUE(sdk.ads("banner").empty());
}

TEST(MediationCore, IntersOffEndTheChainAtRewardedVideo) {
  Sdk sdk({}, Switches{true, false, true});
  sdk.init();
  EXPECT_EQ(sdk.core->mc_inters, nullptr);
  EXPECT_NE(sdk.core->mc_rewards, nullptr);
  EXPECT_EQ(sdk.ads("rewarded"), std::vector<std::string>{"load r"});
}

namespace {
// Play times at which each copy of a routine made its call, relative to `from`.
std::vector<double> call_times(const Sdk& sdk, const std::string& kind, const std::string& unit, double from) {
  // Only loads strictly later than `from` count, which keeps the loads made at start-up out of the
  // samples.
  std::vector<double> out;
  for (const auto& l : sdk.rec.lines)
    if (l["ev"] == "ad" && l["kind"] == kind && l["op"] == "load" && l["unit"] == unit && l["t"].get<double>() > from)
      out.push_back(l["t"].get<double>() - from);
  return out;
}
}  // namespace

TEST(MediationCore, RetryRoutinesWaitWithinTheirRanges) {
  Sdk sdk;
  sdk.init();
  sdk.seconds(2.0f);
  const double t0 = sdk.world.play_time();
  // The copies run side by side under one name, each drawing its own wait, so one run gives 200
  // samples of each range.
  for (int i = 0; i < 200; ++i) {
    sdk.core->StartRoutine("IEBannersLoad", sdk.core->IEBannersLoad());
    sdk.core->StartRoutine("IERewardLoad", sdk.core->IERewardLoad());
  }
  EXPECT_EQ(sdk.core->running_routines("IERewardLoad"), 200);
  // Longer than the longest waits, 21 s for banners and 79 s for rewarded video, so no copy is
  // left running.
  sdk.seconds(81.0f);
  EXPECT_EQ(sdk.core->running_routines("IERewardLoad"), 0);
  const auto banners = call_times(sdk, "banner", "b-2", t0);
  const auto rewards = call_times(sdk, "rewarded", "r", t0);
  // Each of the 200 calls makes a load of its own: the banner chain starts again from the top even
  // if the high unit is already loading or shown. The interstitial test below shows the opposite.
  ASSERT_EQ(banners.size(), 200u);
  ASSERT_EQ(rewards.size(), 200u);
  // A routine resumes only when a frame runs, so a wait can end up to one step late. The small
  // extra covers rounding.
  const double slack = kDt + 1e-6;
  EXPECT_GE(*std::min_element(banners.begin(), banners.end()), 10.0 - 1e-6);
  EXPECT_LE(*std::max_element(banners.begin(), banners.end()), 21.0 + slack);
  std::set<int> whole;
  for (double t : rewards) {
    EXPECT_GE(t, 50.0 - 1e-6);
    EXPECT_LT(t, 80.0);  // 79 at most, whatever the draw
    // The 1e-6 inside floor keeps a time such as 59.9999999 from counting as 59 with a large
    // fraction; it counts as 60 instead.
    const double frac = t - std::floor(t + 1e-6);
    EXPECT_LT(frac, slack);  // whole seconds
    whole.insert(static_cast<int>(std::floor(t + 1e-6)));
  }
  // There are 30 possible waits, 50 to 79, and 200 draws should hit nearly all of them. More than
  // 20 different ones shows that the wait really is drawn each time.
  EXPECT_GT(whole.size(), 20u);
  EXPECT_LE(*whole.rbegin(), 79);
}

TEST(MediationCore, IntersRetryWaitsBetween21And34Seconds) {
  Sdk sdk(scripted({}, AdKind::Interstitial));
  sdk.core->m_isUseBanners = false;
  sdk.core->m_isUseReward = false;
  sdk.init();
  sdk.seconds(1.0f);  // the high unit is ready; make it loadable again
  // A unit that is ready or loading is not loaded again, so without this change the retry would
  // find nothing to do and no call would be recorded.
  for (auto& u : sdk.core->mc_inters->mm_intersView) u->me_adUnitLoadStatus = ::KiroSDKOnlyAdmob::KBanners::AdUnitLoadStatus::failed;
  const double t0 = sdk.world.play_time();
  for (int i = 0; i < 100; ++i) sdk.core->StartRoutine("IEIntersLoad", sdk.core->IEIntersLoad());
  sdk.seconds(35.0f);
  const auto calls = call_times(sdk, "interstitial", "i-2", t0);
  ASSERT_EQ(calls.size(), 1u);  // the first call loads; the rest find it loading or ready
  // The one recorded load belongs to the copy with the shortest wait of the hundred, so these
  // bounds check that single draw, not the whole range.
  EXPECT_GE(calls[0], 21.0 - 1e-6);
  EXPECT_LE(calls[0], 34.0 + kDt + 1e-6);
  EXPECT_EQ(sdk.core->running_routines("IEIntersLoad"), 0);
}

// Found by trying seeds: the first draw of the engine's random source with
// these seeds is the lowest and the highest step of a real range.
constexpr std::uint32_t kLowSeed = 21928221;
constexpr std::uint32_t kHighSeed = 72572132;

// Seeds whose first draw of the world's random source is the lowest and the
// highest step of a real range, so the banner retry waits exactly 10 and 21 s.
TEST(MediationCore, BannerRetryCanWaitExactlyTenOrTwentyOneSeconds) {
  struct Case {
    std::uint32_t seed;
    double wait;
  } cases[] = {{kLowSeed, 10.0}, {kHighSeed, 21.0}};
  for (const Case& c : cases) {
    eng::AppConfig app = testing_game::config();
    // The seed must be in the configuration before the world is built. Each case also gets an Sdk
    // of its own, so that the retry's wait is the first number drawn from a fresh source.
    app.seed = c.seed;
    Sdk sdk({}, Switches{true, false, false}, app);
    sdk.init();
    // A separate source with the same seed shows what the first draw will be without using it up
    // in the world. If the seeds no longer give 10 and 21, the assertion stops here instead of
    // failing later on a wait.
    eng::Random probe(c.seed);
    ASSERT_EQ(probe.range(10.0f, 21.0f), static_cast<float>(c.wait));
    sdk.core->StartRoutine("IEBannersLoad", sdk.core->IEBannersLoad());
    const double t0 = sdk.world.play_time();
    // One second past the longest wait of 21 s, yet too short for a second retry, so exactly one
    // load is expected.
    sdk.seconds(22.0f);
    const auto calls = call_times(sdk, "banner", "b-2", t0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_GE(calls[0], c.wait - 1e-6);
    EXPECT_LT(calls[0], c.wait + kDt + 1e-6);
  }
}

TEST(MediationCore, StoreAndSiteLinks) {
  Sdk sdk;
  sdk.init();
  sdk.core->RateApp();
  sdk.core->OpenSite();
  sdk.core->MoreGames();
  // The store page and the site address both end in the application's package name, and the search
  // uses the developer's name with its space written as %20.
  EXPECT_EQ(sdk.urls(), (std::vector<std::string>{"market://details?id=com.frizzle.salon",
                                                  "https://frizzle.example/game/com.frizzle.salon",
                                                  "market://search?q=pub:Frizzle%20Studio"}));
}

TEST(MediationCore, GuardedCallsDropErrorsAndAFailingShowCountsAsNotShown) {
  Sdk sdk;
  sdk.init();
  sdk.core->mc_admobPlatform.reset();  // the next load cannot read its unit
  sdk.core->mc_inters->mc_interActive = nullptr;
  // Interstitials show nothing without an active one and then try to reload. The high unit is
  // marked as failed so that the reload really starts and runs into the missing platform.
  sdk.core->mc_inters->mm_intersView[2]->me_adUnitLoadStatus = ::KiroSDKOnlyAdmob::KBanners::AdUnitLoadStatus::failed;
  // The count is compared before and after, so errors logged by the start-up would not disturb the
  // check.
  const int errorsBefore = sdk.rec.errors();
  EXPECT_FALSE(sdk.core->InterstitialShow());  // a miss that reloads, and fails inside
  EXPECT_EQ(sdk.rec.errors(), errorsBefore);  // nothing logged
  sdk.core->BannerShow();
  sdk.core->BannerHide();
  EXPECT_EQ(sdk.rec.errors(), errorsBefore);
}

TEST(MediationCore, QuitDialogPassesTheLanguageAndItsAnswersComeBackToTheQuitCallback) {
  eng::AppConfig app = testing_game::config();
  app.language = 30;
  Sdk sdk({}, Switches{}, app);
  sdk.init();
  sdk.core->AppTryQuit();
  EXPECT_EQ(sdk.native_calls().back(), "AppTryQuitShow 30");
  // Opening the dialog does not quit by itself; the answer goes to the quit callback given at
  // start-up, and the decision is left to it.
  EXPECT_FALSE(sdk.world.quit_requested());
  // The native side answers through the interface it was given.
  sdk.native.callbacks->call("OnAppTryQuit", {eng::native_int(0)});
  // A frame runs after each answer before the results are read. The numbers arrive unchanged and
  // in the order they were sent, 0 and then -1.
  sdk.frames(1);
  sdk.core->AppTryQuit();
  sdk.native.callbacks->call("OnAppTryQuit", {eng::native_int(-1)});
  sdk.frames(1);
  EXPECT_EQ(sdk.quitAnswers, (std::vector<int>{0, -1}));
}

namespace {
// A support library whose quit dialog cannot open.
class NoQuitDialog : public sdk_test::FakeNative {
 public:
  // The other support calls still answer, so the quit dialog is the only thing that fails in the
  // test below.
  NoQuitDialog() : FakeNative("com.dazuvazovi.support.Support", {"ToastShow", "PopupsShow"}) {
    answer("GetBannerHeight", eng::native_int(50));
    define("AppTryQuitShow", [](const eng::NativeArgs&) -> eng::NativeValue {
      throw eng::NativeError("the quit dialog cannot open");
    });
  }
};
}  // namespace

TEST(MediationCore, AFailingQuitRequestIsLoggedAndQuits) {
  Sdk sdk;
  eng::NativeBridge::Class c;
  c.construct = [](const eng::NativeArgs&) -> eng::NativeObjectPtr { return std::make_shared<NoQuitDialog>(); };
  // Registered after the Sdk is built and before init, so the core creates its support object from
  // this class.
  eng::NativeBridge::register_class("com.dazuvazovi.support.Support", std::move(c));
  sdk.init();
  sdk.core->AppTryQuit();
  std::vector<std::string> errors;
  for (const auto& l : sdk.rec.lines)
    if (l["ev"] == "log" && l["level"] == "error") errors.push_back(l["text"].get<std::string>());
  // Asserted rather than expected, because the next check reads errors[0], which would not exist
  // in an empty list.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("the quit dialog cannot open"), std::string::npos);
  EXPECT_TRUE(sdk.world.quit_requested());
  // With no dialog to ask, the core quits directly, and that goes through the native Quit class.
  // Exactly one object of it may be created.
  int natives = 0;
  for (const auto& l : sdk.rec.lines)
    if (l["ev"] == "native" && l["op"] == "new" && l["class"] == "com.dazuvazovi.support.Quit") ++natives;
  EXPECT_EQ(natives, 1);
}

TEST(MediationCore, AppQuitQuitsEvenWhenTheNativeQuitClassIsMissing) {
  Sdk sdk;
  sdk.init();
  // With the class gone, the native part of quitting fails and is logged as one error, but the
  // engine's own quit request must still be made.
  eng::NativeBridge::unregister_class("com.dazuvazovi.support.Quit");
  sdk.core->AppQuit();
  EXPECT_TRUE(sdk.world.quit_requested());
  EXPECT_EQ(sdk.rec.errors(), 1);
  // The class registry is shared by the whole process, so the desktop classes are put back for the
  // tests that run after this one.
  eng::DesktopNative::install();
}

TEST(MediationCore, ToastsAndPopUpsGoToTheSupportBridge) {
  Sdk sdk;
  sdk.init();
  sdk.core->ToastShow(2, "hello");
  // The three calls differ in their number of buttons, one to three. The native call gets the
  // title, message and button texts, but not the "p".
  sdk.core->PopupsShow([](std::string, int) {}, "p", "title", "mess", "yes");
  sdk.core->PopupsShow([](std::string, int) {}, "p", "title", "mess", "yes", "no");
  sdk.core->PopupsShow([](std::string, int) {}, "p", "title", "mess", "yes", "no", "later");
  const auto calls = sdk.native_calls();
  // The comparison below steps back four entries from the end, which is valid only if there are at
  // least four. Earlier native calls are ignored.
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(calls.end() - 4, calls.end()),
            (std::vector<std::string>{"ToastShow 2 hello", "PopupsShow title mess yes", "PopupsShow title mess yes no",
                                      "PopupsShow title mess yes no later"}));
}

TEST(MediationCore, TheAuthoredTemplateStartsInTestModeAndReachesTheSampleUnits) {
  testing_game::Recorder rec;
  // This is a static member, so an object set by an earlier test would still be there. It is
  // cleared here and again at the end of the test.
  KiroSDKOnlyAdmob::Platforms::mi_platformSupport.reset();
  eng::DesktopNative::install();
  eng::AppConfig app = testing_game::config();
  app.adNetwork.clear();  // the network's defaults: fill after a second
  eng::World world(app);
  scene::install(world);
  world.set_scene_builder(nullptr);
  world.step(kDt);
  eng::GameObject* o = world.instantiate("_KiroSDKOnlyAdmob");
  ASSERT_NE(o, nullptr);
  auto* core = o->get<Core>();
  ASSERT_NE(core, nullptr);
  EXPECT_TRUE(core->m_isTest);
  EXPECT_TRUE(core->m_forChildrenUnder13YearsOld);
  EXPECT_TRUE(core->m_isUseBanners && core->m_isUseInters && core->m_isUseReward);
  EXPECT_EQ(core->m_showInterPeriod, 60.0f);
  EXPECT_EQ(core->m_showRewardPeriod, 30.0f);
  EXPECT_FALSE(core->m_developerName.empty());
  ASSERT_FALSE(core->m_urlSite.empty());
  // OpenSite adds its own slash after this address, so one at its end would be doubled.
  EXPECT_NE(core->m_urlSite.back(), '/');
  core->Init([](int) {});
  // Enough steps for the chain to go through two failures and then a fill, which takes a second.
  for (int i = 0; i < 240; ++i) world.step(kDt);
  std::vector<std::string> banner;
  for (const auto& l : rec.lines)
    if (l["ev"] == "ad" && l["kind"] == "banner" && (l["op"] == "load" || l["op"] == "event"))
      banner.push_back(l["op"].get<std::string>() + (l.contains("event") ? ":" + l["event"].get<std::string>() : "") +
                       " " + l["unit"].get<std::string>() +
                       (l.contains("message") ? " " + l["message"].get<std::string>() : ""));
  const std::string sample = KiroSDKOnlyAdmob::Android::AdmobIdAndroid::kTestBanner;
  // Units 2 and 1 are refused as invalid requests, so the chain steps down to unit 0, which loads
  // the test banner and fills. That is why the active banner below has index 0.
  EXPECT_EQ(banner, (std::vector<std::string>{"load ", "event:failed  Invalid Request", "load ",
                                              "event:failed  Invalid Request", "load " + sample,
                                              "event:loaded " + sample}));
  ASSERT_NE(core->mc_banners->mc_bannerActive, nullptr);
  EXPECT_EQ(core->mc_banners->mc_bannerActive->GetIndex(), 0);
  ASSERT_NE(core->mc_inters->mc_interActive, nullptr);
  EXPECT_EQ(core->mc_inters->mc_interActive->GetIndex(), 0);
  // With rewarded video in use this returns true; with the switches off, as tested above, the same
  // call returns false.
  EXPECT_TRUE(core->AddLoadingStatus(nullptr));
  KiroSDKOnlyAdmob::Platforms::mi_platformSupport.reset();
}
