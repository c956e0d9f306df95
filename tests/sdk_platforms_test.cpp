/*
 * Checks how ad identifiers are chosen and replaced, how the shared native bridge is created, and
 * which addresses are opened for the store and the maker's site. Identifier components sit on
 * world objects: a test authors them, Init either keeps them or puts sample ones in place, and the
 * getters then read the result. Platforms finds such a component on an object and runs Init on it.
 * Its bridge is a static, so the bridge tests reset it first and put back the native state they
 * change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/base/MainQueue.hpp"
#include "platform/native/NativeError.hpp"
#include "platform/core/World.hpp"
#include "sdk/mediation/AdmobIdAndroid.hpp"
#include "sdk/mediation/AdmobIdiOS.hpp"
#include "sdk/mediation/Platforms.hpp"
#include "sdk_fixture.hpp"

using namespace KiroSDKOnlyAdmob;

namespace {

// Gives each slot a different text, so a getter that reads the wrong slot cannot pass. Only one
// reward identifier is set, against three for banners and three for interstitials.
void author(AdmobPlatform& p) {
  p.m_appIdentifier = "com.frizzle.salon";
  p.m_admobAppID = "app-authored";
  p.SetAdmobBannersID("b-low", "b-medium", "b-high");
  p.SetAdmobIntersID("i-low", "i-medium", "i-high");
  p.SetAdmobRewardID("r-low");
}

TEST(AdmobPlatformTest, IndexOnePicksMediumTwoHighAnyOtherLow) {
  eng::World w;
  auto& ids = w.create("_KiroSDKOnlyAdmob").add<Android::AdmobIdAndroid>();
  author(ids);
  struct Case {
    int index;
    const char* banner;
    const char* inter;
  };
  // Index 1 and 2 pick medium and high; all else falls back to low instead of failing. Indexes 3
  // and 5 lie past the three slots and -1 lies before them, and each yields "b-low" and "i-low".
  for (const Case& c : std::vector<Case>{{0, "b-low", "i-low"},
                                         {1, "b-medium", "i-medium"},
                                         {2, "b-high", "i-high"},
                                         {3, "b-low", "i-low"},
                                         {5, "b-low", "i-low"},
                                         {-1, "b-low", "i-low"}}) {
    EXPECT_EQ(ids.GetAdmobBannerID(c.index), c.banner) << c.index;
    EXPECT_EQ(ids.GetAdmobInterID(c.index), c.inter) << c.index;
  }
  EXPECT_EQ(ids.GetAdmobRewardID(), "r-low");
  EXPECT_EQ(ids.GetAdmobBannerCount(), 3);
  EXPECT_EQ(ids.GetAdmobInterCount(), 3);
  EXPECT_EQ(ids.GetAdmobRewardCount(), 1);
}

// The placeholder is the field's starting value, and Init(false) leaves it alone, so an identifier
// nobody authored stays recognisable.
TEST(AdmobPlatformTest, TheAppIdIsUnexpectedPlatformUntilAuthored) {
  eng::World w;
  auto& ids = w.create("x").add<iOS::AdmobIdiOS>();
  EXPECT_EQ(ids.GetAdmobAppID(), "unexpected_platform");
  EXPECT_EQ(ids.Init(false)->GetAdmobAppID(), "unexpected_platform");
}

TEST(AdmobPlatformTest, NotTestingKeepsEveryAuthoredIdentifier) {
  eng::World w;
  auto& ids = w.create("x").add<Android::AdmobIdAndroid>();
  author(ids);
  // Init returns the component it was called on, not a copy, which lets callers chain a getter to
  // it.
  EXPECT_EQ(ids.Init(false), &ids);
  EXPECT_EQ(ids.GetAdmobAppID(), "app-authored");
  EXPECT_EQ(ids.GetAdmobBannerID(2), "b-high");
  EXPECT_EQ(ids.GetAdmobInterID(1), "i-medium");
  EXPECT_EQ(ids.GetAdmobRewardID(), "r-low");
  EXPECT_EQ(ids.GetAppIdentifier(), "com.frizzle.salon");
}

TEST(AdmobPlatformTest, TestingPutsTheSampleIdentifiersInPlace) {
  struct Case {
    const char* os;
    std::vector<std::string> expected;  // app, banner low, inter low, reward
  };
  eng::World w;
  auto& a = w.create("a").add<Android::AdmobIdAndroid>();
  auto& i = w.create("i").add<iOS::AdmobIdiOS>();
  author(a);
  author(i);
  // Both components are driven through base pointers, so the sample values must come from each
  // platform's own override of the shared interface.
  const std::vector<std::pair<AdmobPlatform*, Case>> cases = {
      {&a,
       {"Android",
        {"ca-app-pub-3940256099942544~3347511713", "ca-app-pub-3940256099942544/6300978111",
         "ca-app-pub-3940256099942544/1033173712", "ca-app-pub-3940256099942544/5224354917"}}},
      {&i,
       {"iOS",
        {"ca-app-pub-3940256099942544~1458002511", "ca-app-pub-3940256099942544/2934735716",
         "ca-app-pub-3940256099942544/4411468910", "ca-app-pub-3940256099942544/1712485313"}}},
  };
  for (const auto& [p, c] : cases) {
    EXPECT_EQ(p->Init(true), p);
    EXPECT_EQ(p->GetAdmobAppID(), c.expected[0]) << c.os;
    EXPECT_EQ(p->GetAdmobBannerID(0), c.expected[1]) << c.os;
    EXPECT_EQ(p->GetAdmobInterID(0), c.expected[2]) << c.os;
    EXPECT_EQ(p->GetAdmobRewardID(), c.expected[3]) << c.os;
    for (int k : {1, 2}) {
      EXPECT_EQ(p->GetAdmobBannerID(k), "") << c.os << k;
      EXPECT_EQ(p->GetAdmobInterID(k), "") << c.os << k;
    }
    // Init(true) swaps the ad identifiers but keeps the application identifier, which is also what
    // the store address is built from.
    EXPECT_EQ(p->GetAppIdentifier(), "com.frizzle.salon") << "never touched";
  }
}

TEST(PlatformsTest, GetPlatformAdmobInitsTheObjectsAndroidIdentifiers) {
  eng::World w;
  auto& o = w.create("_KiroSDKOnlyAdmob");
  auto& ids = o.add<Android::AdmobIdAndroid>();
  author(ids);
  // The authored state is checked first, because the later call with true overwrites the
  // identifiers in the same component.
  EXPECT_EQ(Platforms::GetPlatformAdmob(o, false), &ids);
  EXPECT_EQ(ids.GetAdmobAppID(), "app-authored");
  EXPECT_EQ(Platforms::GetPlatformAdmob(o, true)->GetAdmobAppID(), Android::AdmobIdAndroid::kTestAppID);
  // An object without the component raises a runtime_error that names the object, rather than
  // yielding a null pointer.
  auto& bare = w.create("Bare");
  try {
    Platforms::GetPlatformAdmob(bare, true);
    FAIL() << "found identifiers on an object without them";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("'Bare' has no AdmobIdAndroid"), std::string::npos);
  }
}

TEST(PlatformsTest, TheBridgeIsMadeOnceAndTheHeightIs1090BeforeIt) {
  // Another test may have left a bridge in the static, so it is dropped before the fallback height
  // is read.
  Platforms::mi_platformSupport.reset();
  EXPECT_EQ(Platforms::GetBannerHeight(), 1090);
  {
    // The fake library lives only inside this block, and the bridge built on it is reset before
    // the block ends. Two requests give the same pointer and one construction, after which the
    // height comes from the native side: 50 instead of 1090.
    sdk_test::FakeSupportLibrary lib;
    auto* first = Platforms::GetPlatformSupport();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Platforms::GetPlatformSupport(), first);
    EXPECT_EQ(lib.constructions, 1);
    EXPECT_EQ(Platforms::GetBannerHeight(), 50);
    Platforms::mi_platformSupport.reset();
  }
  // Runs whatever is still queued now, so that it does not spill into a later test.
  eng::MainQueue::process().drain();
}

TEST(PlatformsTest, AFailingNativeSideKeepsNoBridge) {
  Platforms::mi_platformSupport.reset();
  eng::NativeBridge::unregister_class("com.dazuvazovi.support.Support");
  // The exception leaves the static empty, so a half-made bridge is never kept. Reading the height
  // afterwards gives the fallback and does not throw.
  EXPECT_THROW(Platforms::GetPlatformSupport(), eng::NativeError);
  EXPECT_FALSE(Platforms::mi_platformSupport);
  EXPECT_EQ(Platforms::GetBannerHeight(), 1090);
  // Class registration is shared by the whole process, so the desktop native side is installed
  // again for the tests that follow.
  eng::DesktopNative::install();
}

TEST(PlatformsTest, StoreAndSiteAddresses) {
  EXPECT_EQ(Platforms::RateApp("com.frizzle.salon"), "market://details?id=com.frizzle.salon");
  EXPECT_EQ(Platforms::OpenSite("https://maker.example", "com.frizzle.salon"),
            "https://maker.example/game/com.frizzle.salon");
  // The address is plain joining: site, "/game/", identifier. A site that ends in a slash
  // therefore gets two, and empty parts still leave "/game/".
  EXPECT_EQ(Platforms::OpenSite("https://maker.example/", "id"), "https://maker.example//game/id")
      << "nothing added or removed";
  EXPECT_EQ(Platforms::OpenSite("", ""), "/game/");
  sdk_test::Events ev;
  eng::World w;
  Platforms::MoreGames("Frizzle Games");
  const auto urls = ev.of("url");
  ASSERT_EQ(urls.size(), 1u);
  // The space in the publisher name is escaped as %20, while the colon after "pub" stays as it is.
  EXPECT_EQ(urls[0]["address"], "market://search?q=pub:Frizzle%20Games");
}

}  // namespace
