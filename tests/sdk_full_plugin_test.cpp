/*
 * Runs the services layer from KManager through KPlatform and the Android client down to a faked
 * native SDK, then checks the native calls, the callbacks and the reported events. Init hands the
 * native side its settings and a callback interface; the tests answer through that interface,
 * often from another thread, and drain the main queue so that the next step runs on the test's own
 * thread. KPlatform keeps its client and delegates in static members, so they are reset around
 * each fixture test. Other tests cover the colour conversion, the notifiers' log lines, where the
 * account token is read from, the stand-by clients, the store addresses and a complete headless
 * run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/base/MainQueue.hpp"
#include "platform/native/NativeError.hpp"
#include "platform/core/World.hpp"
#include "runner_fixture.hpp"
#include "sdk/native/AdUnitsAndroid.hpp"
#include "sdk/native/AdUnitsiOS.hpp"
#include "sdk/native/ClientAndroid.hpp"
#include "sdk/native/ClientDummy.hpp"
#include "sdk/native/ClientiOS.hpp"
#include "sdk/native/KPlatform.hpp"
#include "sdk/native/NotifierBanner.hpp"
#include "sdk/native/NotifierInterstitial.hpp"
#include "sdk/native/NotifierReward.hpp"
#include "sdk/native/android/ClientNotifier.hpp"
#include "sdk/services/KManager.hpp"
#include "sdk_fixture.hpp"

using namespace DazuVazovi::Main;
using DazuVazovi::Platforms::Android::ClientAndroid;
using sdk_test::Events;
using sdk_test::FakeNative;

namespace {

// Distinctive enough that finding it, or just its middle part, in a trace, dump or log can only
// mean that the token was printed.
constexpr const char* kToken = "tok-9f8e7d-SECRET";

// The full native SDK, faked: "Init" records its arguments and hands back an
// object recording every call; the notifier registry hands out objects too.
struct FakeKiroSDK {
  // Null until the native Init has been called. methods() and call() dereference it, so a test has
  // to run KManager::Init first.
  std::shared_ptr<FakeNative> sdk;
  eng::NativeArgs initArgs;
  eng::NativeInterfacePtr callbacks;
  std::vector<std::string> notifierMethods;
  std::vector<eng::NativeInterfacePtr> notifiers;

  FakeKiroSDK() {
    eng::DesktopNative::install();
    eng::NativeBridge::Class c;
    // A static method and not a constructor: the SDK object is the return value of Init, so
    // nothing exists here before that call. Argument 1 is the interface through which the tests
    // later play the native side.
    c.staticMethods["Init"] = [this](const eng::NativeArgs& a) {
      initArgs = a;
      callbacks = eng::as_interface(a.at(1), "callbacks");
      sdk = std::make_shared<FakeNative>(
          ClientAndroid::kSdkClass,
          std::vector<std::string>{"ScenarioInit", "SetNetworksParams", "AddNetworkAdmobData", "AddNetworkFacebookData",
                                   ClientAndroid::kGameIdData, "CreateBannerXml", "Start", "BannerShow", "BannerHide",
                                   "InterstitialShow", "AppQuit", "ApplicationPause", "BannerSetBackground",
                                   "BannerSetGravity", "InterstitialSetPeriodShow", "AppTryQuit",
                                   "BannerSetBackgroundColor", "RewardShow", "ToastShow", "PopupsShow"});
      // Defined apart from the list above because its caller needs a number back; the others
      // answer with an empty value.
      sdk->answer("BannerGetHeight", eng::native_float(0.125f));
      return eng::native_object(sdk);
    };
    eng::NativeBridge::register_class(ClientAndroid::kSdkClass, std::move(c));
    eng::NativeBridge::Class n;
    // Builds the names AddNotifier_BANNER, AddNotifier_INTERSTITIAL and AddNotifier_REWARD. The
    // handler captures m by value because it is called long after the loop pass has ended. Both
    // vectors grow together, so notifierMethods[i] tells how notifiers[i] was registered.
    for (const char* kind : {"_BANNER", "_INTERSTITIAL", "_REWARD"}) {
      const std::string m = std::string("AddNotifier") + kind;
      n.staticMethods[m] = [this, m](const eng::NativeArgs& a) {
        notifierMethods.push_back(m);
        notifiers.push_back(eng::as_interface(a.at(0), "notifier"));
        return eng::native_object(std::make_shared<FakeNative>("com.rodezar.dazuvazovi.NotifierAdUnitType",
                                                               std::vector<std::string>{}));
      };
    }
    eng::NativeBridge::register_class(DazuVazovi::Platforms::Android::ClientNotifier::kRegistry, std::move(n));
  }
  // The registered handlers hold this, so both classes have to be gone from the bridge before the
  // fake's members are destroyed.
  ~FakeKiroSDK() {
    eng::NativeBridge::unregister_class(ClientAndroid::kSdkClass);
    eng::NativeBridge::unregister_class(DazuVazovi::Platforms::Android::ClientNotifier::kRegistry);
  }
  FakeKiroSDK(const FakeKiroSDK&) = delete;
  FakeKiroSDK& operator=(const FakeKiroSDK&) = delete;

  // The native side answering on a thread of its own, as it may.
  void answer_from_thread(const char* method, eng::NativeArgs args = {}) {
    // The thread is joined before the drain, so whatever the callback put in the main queue is
    // already there, and drain() then runs it on the calling thread. Draining first could miss the
    // answer.
    std::thread t([cb = callbacks, method, args] { cb->call(method, args); });
    t.join();
    eng::MainQueue::process().drain();
  }
  std::vector<std::string> methods() const {
    std::vector<std::string> out;
    for (const auto& c : sdk->calls) out.push_back(c.method);
    return out;
  }
  // Gives the first call of that name, even when there were several. The reference points into
  // sdk->calls, so it is valid only until another call is recorded or the list is cleared.
  const FakeNative::Call& call(const std::string& method) const {
    for (const auto& c : sdk->calls)
      if (c.method == method) return c;
    throw std::runtime_error("no call of " + method);
  }
};

// A client left over from one test would make the next InitPlatform refuse. The queue is drained
// last, after the delegates are null, so an answer still waiting there can't reach a callback
// whose test has ended.
void reset_platform() {
  KPlatform::mi_platformClient.reset();
  KPlatform::mDel_onGetInstance = nullptr;
  KPlatform::mDel_onPopupsShow = nullptr;
  KPlatform::mDel_onAppTryQuit = nullptr;
  KPlatform::m_callBackPopupsParams.clear();
  KPlatform::m_adUnitData.reset();
  eng::MainQueue::process().drain();
}

// Each unit has its own value, so a swapped argument shows up in the comparison. The first letter
// is the network, the second the kind (banner, interstitial, reward) and the last the price:
// "fi-m" is Facebook, interstitial, medium.
void fill_units(AdUnitData& d) {
  d.m_admobBannerLow = "ab-l";
  d.m_admobBannerMedium = "ab-m";
  d.m_admobBannerHigh = "ab-h";
  d.m_admobInterstitialLow = "ai-l";
  d.m_admobInterstitialMedium = "ai-m";
  d.m_admobInterstitialHigh = "ai-h";
  d.m_admobRewardLow = "ar-l";
  d.m_facebookBannerLow = "fb-l";
  d.m_facebookBannerMedium = "fb-m";
  d.m_facebookBannerHigh = "fb-h";
  d.m_facebookInterstitialLow = "fi-l";
  d.m_facebookInterstitialMedium = "fi-m";
  d.m_facebookInterstitialHigh = "fi-h";
  d.m_facebookRewardLow = "fr-l";
  d.m_gameId = "game-42";
}

class FullPlugin : public ::testing::Test {
 protected:
  // Runs after the members below are constructed, and TearDown runs before they are destroyed.
  // KPlatform therefore lets go of its client and of its pointer to the ad units while the world
  // that owns the component still exists.
  void SetUp() override { reset_platform(); }
  void TearDown() override { reset_platform(); }

  KManager& make_manager() {
    eng::GameObject& o = world.create("_KiroManager");
    KManager& m = o.add<KManager>();
    fill_units(o.add<AdUnitsAndroid>());
    m.m_rodeZarAccountId = "account-7";
    m.m_admobAppId = "admob-app";
    m.m_facebookAppId = "fb-app";
    m.m_isCOPPA = true;
    m.m_isTesting = false;
    // The six network switches alternate between true and false, so an argument list shifted by
    // one place can't pass the comparison.
    m.m_isAdmob = true;
    m.m_isFacebook = false;
    m.m_isGameId = true;
    m.m_isCrossPromotion = false;
    m.m_isExchange = true;
    m.m_isKiroAdvertising = false;
    m.m_bannerStartAwake = true;
    m.m_bannerGravity = BannerGravity::TopRight;
    m.m_bannerIsBackgraund = false;
    // Chosen to exercise the conversion: 0.5 * 255 = 127.5 is cut to 127 (7F), the negative blue
    // becomes 00 and the alpha is dropped, which gives "#FF7F00".
    m.m_bannerBackgraungColor = {1.0f, 0.5f, -0.2f, 0.3f};
    return m;
  }

  // The order of these members matters. home comes first because config reads its path, and both
  // variables are set before any test body can call Init. Destruction goes the other way: the fake
  // classes are unregistered, the world is destroyed, the variables are restored and the folder is
  // removed last.
  sdk_test::TempDir home;
  sdk_test::ScopedEnv config{"XDG_CONFIG_HOME", home.path().string()};
  sdk_test::ScopedEnv token{KManager::kTokenVariable, std::string(kToken)};
  eng::World world;
  FakeKiroSDK fake;
};

TEST_F(FullPlugin, InitCallsTheNativeInitWithTheSettingsInOrder) {
  KManager& m = make_manager();
  Events ev;
  m.Init([](int) {});
  const auto& a = fake.initArgs;
  // The order is activity, callbacks, account, token, package, COPPA flag, testing flag. The
  // native side receives them by position, so a change of order has to be made on both sides.
  ASSERT_EQ(a.size(), 7u);
  EXPECT_EQ(eng::as_object(a[0], "activity")->class_name(), "com.frizzle.platform.Activity");
  EXPECT_EQ(fake.callbacks->name(), ClientAndroid::kCallbacks);
  EXPECT_EQ(eng::as_string(a[2], "account"), "account-7");
  EXPECT_EQ(eng::as_string(a[3], "token"), kToken) << "the native side gets the token itself";
  EXPECT_EQ(eng::as_string(a[4], "package"), "com.frizzle.salon");
  EXPECT_TRUE(eng::as_bool(a[5], "coppa"));
  EXPECT_FALSE(eng::as_bool(a[6], "testing"));
  const auto n = ev.of("native");
  // The Init call is the second native event recorded here, hence index 1. Its argument 3 is the
  // token: the fake received the real value, while the report carries a mask in its place, and the
  // last check looks for the token in all the recorded events.
  ASSERT_GE(n.size(), 2u);
  EXPECT_EQ(n[1]["method"], "Init");
  EXPECT_EQ(n[1]["args"][3], "<secret>");
  EXPECT_EQ(ev.all().find(kToken), std::string::npos);
}

TEST_F(FullPlugin, TheReadyAnswerRunsTheStartUpInOrder) {
  KManager& m = make_manager();
  m.m_isBannerNotifier = true;
  m.m_isRewardNotifier = true;
  m.Init([](int) {});
  // Init alone makes no call on the SDK object. The start-up steps wait until the native side
  // answers with OnGetInstance.
  EXPECT_TRUE(fake.sdk->calls.empty());
  fake.answer_from_thread("OnGetInstance");
  using V = std::vector<std::string>;
  // Facebook's data is sent although make_manager switches that network off; the switches travel
  // separately in SetNetworksParams. Start comes last, once the networks and the banner have been
  // described.
  EXPECT_EQ(fake.methods(), (V{"ScenarioInit", "SetNetworksParams", "AddNetworkAdmobData", "AddNetworkFacebookData",
                               "AddNetworkGameIdData", "CreateBannerXml", "Start"}));
  const auto bools = [](const eng::NativeArgs& args) {
    std::vector<bool> out;
    for (const auto& v : args) out.push_back(eng::as_bool(v, "switch"));
    return out;
  };
  // admob, facebook, game id, cross promotion, exchange, kiro advertising
  EXPECT_EQ(bools(fake.call("SetNetworksParams").args), (std::vector<bool>{true, false, true, false, true, false}));
  // The app id leads, followed by banner low, medium and high, interstitial low, medium and high,
  // and the low reward unit alone.
  EXPECT_EQ(sdk_test::strings_of(fake.call("AddNetworkAdmobData").args),
            (V{"admob-app", "ab-l", "ab-m", "ab-h", "ai-l", "ai-m", "ai-h", "ar-l"}));
  EXPECT_EQ(sdk_test::strings_of(fake.call("AddNetworkFacebookData").args),
            (V{"fb-app", "fb-l", "fb-m", "fb-h", "fi-l", "fi-m", "fi-h", "fr-l"}));
  EXPECT_EQ(sdk_test::strings_of(fake.call("AddNetworkGameIdData").args), (V{"game-42"}));
  const auto& banner = fake.call("CreateBannerXml").args;
  ASSERT_EQ(banner.size(), 4u);
  EXPECT_TRUE(eng::as_bool(banner[0], "awake"));
  // Gravity crosses to the native side as a plain number: TopRight is 3 here, and BottomLeft is 4
  // in the requests test below. Renumbering the enum would move the banner.
  EXPECT_EQ(eng::as_int(banner[1], "gravity"), 3);
  EXPECT_FALSE(eng::as_bool(banner[2], "background"));
  EXPECT_EQ(eng::as_string(banner[3], "colour"), "#FF7F00");
  // The notifier step came first: "_KNotifier" under the manager, with the
  // two notifiers asked for.
  eng::GameObject* k = world.find("_KiroManager/_KNotifier");
  ASSERT_NE(k, nullptr);
  EXPECT_NE(k->get<NotifierBanner>(), nullptr);
  EXPECT_EQ(k->get<NotifierInterstitial>(), nullptr);
  EXPECT_NE(k->get<NotifierReward>(), nullptr);
  // The pointer is the component itself and not a copy, so a later change to its fields is seen
  // through KPlatform.
  EXPECT_EQ(KPlatform::m_adUnitData.get(), world.find("_KiroManager")->get<AdUnitsAndroid>());
}

TEST_F(FullPlugin, AllNotifierSwitchesOffCreateNoNotifierObject) {
  // make_manager doesn't touch the three notifier switches, so this test also relies on their
  // being off by default.
  make_manager().Init([](int) {});
  fake.answer_from_thread("OnGetInstance");
  EXPECT_EQ(world.find("_KNotifier"), nullptr);
  EXPECT_EQ(world.count_named("_KNotifier"), 0);
}

// The second Init is refused because a client already exists, but its callback has been stored by
// then. The quit answer therefore reaches "second", although the native side was started by the
// first call.
TEST_F(FullPlugin, ASecondInitPlatformIsRefusedAfterReplacingTheCallbacks) {
  KManager& m = make_manager();
  std::vector<std::string> quits;
  m.Init([&](int a) { quits.push_back("first " + std::to_string(a)); });
  Events ev;
  m.Init([&](int a) { quits.push_back("second " + std::to_string(a)); });
  EXPECT_EQ(ev.logs("error"), std::vector<std::string>{"InitPlatform = ERROR"});
  fake.answer_from_thread("OnAppTryQuit", {eng::native_int(1)});
  EXPECT_EQ(quits, std::vector<std::string>{"second 1"});
  // Called directly, the refusal shows as a false return. It comes after the quit answer because
  // even a refused call replaces the callbacks, here with null.
  EXPECT_FALSE(KPlatform::InitPlatform(nullptr, nullptr, "", "", "", false, false));
}

// One popup can be pending at a time. The caller's parameter string stays on this side and isn't
// among the native arguments; it is handed back with the answer, and the answer frees the place
// for the next popup.
TEST_F(FullPlugin, APopupWhilePendingIsDroppedAndTheAnswerCarriesItsParameters) {
  make_manager().Init([](int) {});
  std::vector<std::string> got;
  auto cb = [&](const char* who) {
    return [&got, who](std::string p, int b) { got.push_back(std::string(who) + " " + p + " " + std::to_string(b)); };
  };
  KPlatform::mc_this->PopupsShow(cb("first"), "p1", "T", "M", "Yes", "No");
  // The first popup has no answer yet, so this one makes no native call and its callback is never
  // run.
  KPlatform::mc_this->PopupsShow(cb("second"), "p2", "T2", "M2", "Yes2");
  ASSERT_EQ(fake.methods(), std::vector<std::string>{"PopupsShow"});
  EXPECT_EQ(sdk_test::strings_of(fake.call("PopupsShow").args), (std::vector<std::string>{"T", "M", "Yes", "No"}));
  fake.answer_from_thread("OnPopupsShow", {eng::native_int(-99)});
  fake.answer_from_thread("OnPopupsShow", {eng::native_int(1)});  // nothing pending: ignored
  // The button number is passed on as it came, -99 included. The second answer found nothing
  // pending and added no entry.
  EXPECT_EQ(got, std::vector<std::string>{"first p1 -99"});
  KPlatform::mc_this->PopupsShow(cb("third"), "p3", "A", "B", "C", "D", "E");
  fake.answer_from_thread("OnPopupsShow", {eng::native_int(0)});
  EXPECT_EQ(got.back(), "third p3 0");
}

TEST_F(FullPlugin, RequestsGoToTheNativeSdkByName) {
  make_manager().Init([](int) {});
  fake.answer_from_thread("OnGetInstance");
  // Forgets the start-up calls, so that the list compared below holds just the requests made from
  // here on.
  fake.sdk->calls.clear();
  KPlatform& p = *KPlatform::mc_this;
  p.ApplicationPause(true);
  p.BannerShow();
  p.BannerHide();
  p.BannerSetGravity(BannerGravity::BottomLeft);
  p.BannerSetBackground(true);
  p.BannerSetBackgroundColor({0.0f, 1.0f, 0.5f, 1.0f});
  // The one request here that gives a value back; 0.125 is what the fake was told to answer.
  EXPECT_FLOAT_EQ(p.BannerGetHeight(), 0.125f);
  p.InterstitialSetPeriodShow(45);
  p.InterstitialShow();
  p.ToastShow(1, "hi");
  p.AppTryQuit(30);
  p.AppQuit();
  // A null callback is accepted, and the key and value still go to the native side.
  p.RewardShow(true, nullptr, "coins", "5");
  std::vector<std::string> seen;
  // Joins the method name and its arguments as JSON, so one string checks the name, the argument
  // order and the types: a number sent as text would appear in quotes.
  for (const auto& c : fake.sdk->calls) seen.push_back(c.method + eng::native_to_json(c.args).dump());
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "ApplicationPause[true]", "BannerShow[]", "BannerHide[]", "BannerSetGravity[4]",
                      "BannerSetBackground[true]", "BannerSetBackgroundColor[\"#00FF7F\"]", "BannerGetHeight[]",
                      "InterstitialSetPeriodShow[45]", "InterstitialShow[]", "ToastShow[1,\"hi\"]", "AppTryQuit[30]",
                      "AppQuit[]", "RewardShow[true,\"coins\",\"5\"]"}));
  sdk_test::Events ev;
  // These three open addresses and don't go through the SDK object, so they are checked by their
  // "url" events. The package name fills in the rating and site addresses, and the space in the
  // maker's name becomes %20.
  p.RateApp();
  p.OpenSite("https://maker.example");
  p.MoreGames("Frizzle Games");
  std::vector<std::string> urls;
  for (const auto& u : ev.of("url")) urls.push_back(u["address"].get<std::string>());
  EXPECT_EQ(urls, (std::vector<std::string>{"market://details?id=com.frizzle.salon",
                                            "https://maker.example/game/com.frizzle.salon",
                                            "market://search?q=pub:Frizzle%20Games"}));
}

// Each channel is limited to the range 0 to 1, multiplied by 255 and cut, not rounded: 0.999 gives
// 254.7 and so FE, 0.0039 gives 0.99 and so 00, 0.0041 gives 1.05 and so 01. Values above 1 become
// FF, while negative ones and NaN become 00.
TEST(KPlatformColour, ChannelsTimes255TruncatedUpperCaseHexAlphaDropped) {
  struct Case {
    eng::Color c;
    const char* text;
  };
  for (const Case& c : std::vector<Case>{{{0.0f, 0.0f, 0.0f, 1.0f}, "#000000"},
                                         {{1.0f, 1.0f, 1.0f, 0.0f}, "#FFFFFF"},
                                         {{0.5f, 0.25f, 0.75f, 1.0f}, "#7F3FBF"},
                                         {{-0.5f, -1.0f, 0.1f, 1.0f}, "#000019"},
                                         {{0.999f, 0.0039f, 0.0041f, 0.5f}, "#FE0001"},
                                         {{0.0392f, 0.6706f, 0.8f, 1.0f}, "#09ABCC"},
                                         {{1.5f, 2.0f, 0.0f, 1.0f}, "#FFFF00"},
                                         {{NAN, 0.0f, 0.0f, 1.0f}, "#000000"}}) {
    EXPECT_EQ(KPlatform::ColorToHex(c.c), c.text) << c.c.r << " " << c.c.g << " " << c.c.b;
  }
}

// The notifiers are attached through a client built by hand, without KManager. The numbers sent by
// the native side are turned into names: networks 3, 4, 5 and -99 print as ADMOB, FACEBOOK,
// GAME_ID and ERROR, prices 0, 1 and 2 as LOW, MEDIUM and HIGH.
TEST_F(FullPlugin, NotifierLinesNameTheKindEventNetworkAndPrice) {
  eng::GameObject& o = world.create("N");
  auto& banner = o.add<NotifierBanner>();
  auto& inter = o.add<NotifierInterstitial>();
  auto& reward = o.add<NotifierReward>();
  EXPECT_EQ(banner.me_adUnitType, Enums::EAdUnitType::_BANNER);
  EXPECT_EQ(inter.me_adUnitType, Enums::EAdUnitType::_INTERSTITIAL);
  EXPECT_EQ(reward.me_adUnitType, Enums::EAdUnitType::_REWARD);
  ClientAndroid client("a", "t", "p", false, false);
  client.AddNotifier(banner, Enums::EAdUnitType::_BANNER);
  client.AddNotifier(inter, Enums::EAdUnitType::_INTERSTITIAL);
  client.AddNotifier(reward, Enums::EAdUnitType::_REWARD);
  EXPECT_EQ(fake.notifierMethods,
            (std::vector<std::string>{"AddNotifier_BANNER", "AddNotifier_INTERSTITIAL", "AddNotifier_REWARD"}));
  Events ev;
  using eng::native_int;
  using eng::native_string;
  fake.notifiers[0]->call("OnLoaded", {native_int(3), native_int(2)});
  fake.notifiers[0]->call("OnFailedToLoad", {native_int(3), native_int(0), native_string("No Fill")});
  // Neither 17 nor 9 has a name, so the line shows the bare numbers. Three underscores separate
  // the parts and the enum names begin with one of their own, which is why a named value follows
  // four and a number three.
  fake.notifiers[1]->call("OnShowing", {native_int(17), native_int(9)});
  fake.notifiers[1]->call("OnClicked", {native_int(4), native_int(1)});
  fake.notifiers[2]->call("OnClosed", {native_int(-99), native_int(2)});
  fake.notifiers[2]->call("OnRewarded",
                          {native_int(5), native_int(1), eng::native_bool(true), native_string("k"), native_string("v")});
  // Answers may still be waiting in the main queue, so it is drained before the lines are read.
  eng::MainQueue::process().drain();
  // The lines are logged at the "error" level even for successful events. The failure message is
  // appended directly after the price, and the reward's flag, key and value aren't printed.
  EXPECT_EQ(ev.logs("error"), (std::vector<std::string>{
                                  "_NotifierBanner___OnLoaded____ADMOB____HIGH",
                                  "_NotifierBanner___OnFailedToLoad____ADMOB____LOWmessageError : No Fill",
                                  "_NotifierInterstitial___OnShowing___17___9",
                                  "_NotifierInterstitial___OnClicked____FACEBOOK____MEDIUM",
                                  "_NotifierReward___OnClosed____ERROR____HIGH",
                                  "_NotifierReward___OnRewarded____GAME_ID____MEDIUM",
                              }));
}

TEST_F(FullPlugin, ARewardedThenClosedVideoAnswersOnceWithTheNativeFlag) {
  make_manager().Init([](int) {});
  eng::GameObject& o = world.create("N");
  auto& reward = o.add<NotifierReward>();
  // OnGetInstance isn't answered in this test, so the manager creates no notifiers and the
  // component added by hand is the instance.
  ASSERT_EQ(NotifierReward::getInstance(), &reward);
  struct Case {
    bool rewarded;  // the native side reports a reward before the close
    bool flag;
    // Without a reward the answer is "false" followed by two spaces: the key and value come back
    // empty although RewardShow was given "coins" and "5". They come from OnRewarded, not from the
    // request.
    std::string expected;
  };
  for (const Case& c : std::vector<Case>{{true, true, "true coins 5"}, {true, false, "false coins 5"},
                                         {false, false, "false  "}}) {
    std::vector<std::string> answers;
    KPlatform::mc_this->RewardShow(false,
                                   [&](bool ok, std::string k, std::string v) {
                                     answers.push_back(std::string(ok ? "true" : "false") + " " + k + " " + v);
                                   },
                                   "coins", "5");
    if (c.rewarded)
      reward.OnRewarded(Enums::EAdNetworkType::_ADMOB, Enums::EAdUnitPrice::_LOW, c.flag, "coins", "5");
    reward.OnClosed(Enums::EAdNetworkType::_ADMOB, Enums::EAdUnitPrice::_LOW);
    // The repeated close finds no waiting callback, so answers still holds a single entry.
    reward.OnClosed(Enums::EAdNetworkType::_ADMOB, Enums::EAdUnitPrice::_LOW);
    EXPECT_EQ(answers, std::vector<std::string>{c.expected});
  }
}

TEST_F(FullPlugin, TheTokenComesFromTheConfigFileWhenTheVariableIsUnset) {
  // Hides the variable set by the fixture and puts it back at the end of the test. As long as the
  // variable is set, the file isn't what this test would be measuring.
  sdk_test::ScopedEnv noVar(KManager::kTokenVariable, std::nullopt);
  std::filesystem::create_directories(home.path() / "frizzle");
  // The temporary stream closes at the end of the statement, so the text is on disk before Init
  // reads it. The line break at its end must not become part of the token.
  std::ofstream(home.path() / "frizzle" / "rodezar-token") << "file-token-123\n";
  // Readable by the owner alone; with wider permissions the file is refused, as the next test
  // shows.
  std::filesystem::permissions(home.path() / "frizzle" / "rodezar-token", std::filesystem::perms(0600));
  make_manager().Init([](int) {});
  EXPECT_EQ(eng::as_string(fake.initArgs.at(3), "token"), "file-token-123");
}

TEST_F(FullPlugin, ATokenFileOthersCanReadIsRefusedAndNoTokenSent) {
  sdk_test::ScopedEnv noVar(KManager::kTokenVariable, std::nullopt);
  std::filesystem::create_directories(home.path() / "frizzle");
  std::ofstream(home.path() / "frizzle" / "rodezar-token") << "file-token-123\n";
  // 0644 lets the group and others read the file. Init still goes ahead, but with an empty token
  // and a warning that names the chmod command.
  std::filesystem::permissions(home.path() / "frizzle" / "rodezar-token", std::filesystem::perms(0644));
  Events ev;
  make_manager().Init([](int) {});
  EXPECT_EQ(eng::as_string(fake.initArgs.at(3), "token"), "");
  const auto warnings = ev.logs("warning");
  ASSERT_FALSE(warnings.empty());
  EXPECT_NE(warnings[0].find("chmod 600"), std::string::npos) << warnings[0];
  // A refusal must not quote the content of the file it refuses.
  for (const std::string& w : warnings) EXPECT_EQ(w.find("file-token-123"), std::string::npos);
}

TEST_F(FullPlugin, WithNoTokenSetInitWarnsAndSendsAnEmptyOne) {
  sdk_test::ScopedEnv noVar(KManager::kTokenVariable, std::nullopt);
  Events ev;
  make_manager().Init([](int) {});
  // The fixture's home folder is new and holds no token file, so both sources come up empty.
  // Exactly one warning is expected, and Init still reaches the native side.
  ASSERT_EQ(ev.logs("warning").size(), 1u);
  EXPECT_NE(ev.logs("warning")[0].find("no account token set"), std::string::npos);
  EXPECT_EQ(eng::as_string(fake.initArgs.at(3), "token"), "");
}

TEST_F(FullPlugin, WithoutAnAdUnitsComponentTheDataStepFailsNamingTheObject) {
  eng::GameObject& o = world.create("Bare");
  KManager& m = o.add<KManager>();
  // Init succeeds without the component; its absence is noticed only when the ad unit data is
  // needed.
  m.Init([](int) {});
  try {
    // Called directly instead of through a native answer, so the exception is thrown inside this
    // try block.
    m.OnGetInstance();
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("'Bare' has no AdUnitsAndroid"), std::string::npos);
  }
}

TEST_F(FullPlugin, StandByClients) {
  eng::GameObject& o = world.create("Units");
  auto& android = o.add<AdUnitsAndroid>();
  auto& ios = o.add<AdUnitsiOS>();
  DazuVazovi::Platforms::iOS::ClientiOS iosClient;
  DazuVazovi::Platforms::Dummy::ClientDummy dummy;
  EXPECT_EQ(iosClient.BannerGetHeight(), 0.0f);
  EXPECT_FLOAT_EQ(dummy.BannerGetHeight(), 0.089f);
  // Each client picks its own platform's component from the same object; the dummy client uses the
  // Android one.
  EXPECT_EQ(iosClient.GetAdUnitData(o), &ios);
  EXPECT_EQ(dummy.GetAdUnitData(o), &android);
  int ready = 0;
  // The delegates set in this test are static and hold its locals by reference. TearDown sets them
  // to null before it drains the queue, so none of them runs after the locals are gone.
  KPlatform::mDel_onGetInstance = [&] { ++ready; };
  DazuVazovi::Platforms::iOS::ClientiOS::OnGetInstanceNative();
  dummy.OnGetInstance();
  EXPECT_EQ(ready, 2);
  std::vector<int> quits;
  KPlatform::mDel_onAppTryQuit = [&](int a) { quits.push_back(a); };
  Events ev;
  DazuVazovi::Platforms::iOS::ClientiOS::OnAppTryQuitNative(1);
  dummy.OnAppTryQuit(0);
  // Unlike the ready and popup answers, a quit answer doesn't reach its delegate in these two
  // clients.
  EXPECT_TRUE(quits.empty()) << "quit answers are only logged";
  EXPECT_EQ(ev.logs("error"), (std::vector<std::string>{">> >> >> 1", ">> >> >> 0"}));
  std::vector<int> popups;
  KPlatform::mDel_onPopupsShow = [&](std::string, int b) { popups.push_back(b); };
  DazuVazovi::Platforms::iOS::ClientiOS::OnPopupsShowNative(-99);
  EXPECT_EQ(popups, std::vector<int>{-99});
}

TEST_F(FullPlugin, StoreAndSiteAddressesPerPlatform) {
  eng::GameObject& o = world.create("Units");
  auto& android = o.add<AdUnitsAndroid>();
  auto& ios = o.add<AdUnitsiOS>();
  EXPECT_EQ(android.GetStoreIdentifier(), "com.frizzle.salon");
  EXPECT_EQ(android.GetUrlRate(), "market://details?id=com.frizzle.salon");
  EXPECT_EQ(android.GetUrlSite("https://m.example"), "https://m.example/game/com.frizzle.salon");
  EXPECT_EQ(android.GetUrlMoreGames("Dev"), "market://search?q=pub:Dev");
  // Characters with a meaning in an address are percent-encoded byte by byte: the space is %20,
  // the ampersand %26, and ü, two bytes in UTF-8, becomes %C3%BC.
  EXPECT_EQ(android.GetUrlMoreGames("Frizzle & Co ü"), "market://search?q=pub:Frizzle%20%26%20Co%20%C3%BC");
  EXPECT_EQ(ios.GetStoreIdentifier(), "");
  // Android takes the identifier from the package name, while on iOS it is empty until set, so it
  // has to be set before the rating and site addresses are asked for.
  ios.SetStoreIdentifier("123456");
  EXPECT_EQ(ios.GetUrlRate(), std::string(AdUnitsiOS::kStorePage) + "123456");
  EXPECT_EQ(ios.GetUrlSite("https://m.example"), "https://m.example/ios/123456");
  EXPECT_EQ(ios.GetUrlMoreGames("Dev"), "");
}

// A host scene that brings the full path up in its first frame.
class Host : public eng::Component {
  ENG_COMPONENT(Host)
 public:
  // The manager must sit on the same object as Host, since get() looks there and the result is
  // used at once.
  void Start() override { gameObject().get<KManager>()->Init([](int) {}); }
};

TEST(FullPluginRun, ARunWithATokenSetNeverPrintsIt) {
  // This test doesn't use the fixture, so it clears KPlatform's static state itself, here and at
  // the end.
  reset_platform();
  FakeKiroSDK fake;
  sdk_test::TempDir home;
  sdk_test::ScopedEnv config("XDG_CONFIG_HOME", home.path().string());
  sdk_test::ScopedEnv var(KManager::kTokenVariable, std::string(kToken));
  const auto build = [](eng::World& w, int) {
    eng::GameObject& o = w.create("_KiroManager");
    KManager& m = o.add<KManager>();
    m.m_isBannerNotifier = true;
    fill_units(o.add<AdUnitsAndroid>());
    o.add<Host>();
  };
  app::Game game{[build](eng::World& w) { w.set_scene_builder(build); }, build};
  const auto dir = runner_test::scratch_dir();
  // Runs three frames and dumps the world at the third, by which time Host::Start has brought the
  // manager up.
  const auto r = runner_test::run({"--headless", "--frames", "3", "--trace", (dir / "t.jsonl").string(), "--dump",
                                   "3:" + (dir / "d.json").string()},
                                  game);
  ASSERT_EQ(r.status, 0) << r.err;
  // Without this check the test would also pass if Init had never run and there had been no token
  // to print.
  ASSERT_EQ(eng::as_string(fake.initArgs.at(3), "token"), kToken) << "the run did start the full path";
  const std::string trace = runner_test::read_file(dir / "t.jsonl");
  const std::string dump = runner_test::read_file(dir / "d.json");
  // The mask in the trace and the field's name in the dump show that the token's places were
  // written out, so its absence below means something.
  EXPECT_NE(trace.find("\"<secret>\""), std::string::npos);
  EXPECT_NE(dump.find("m_rodeZarToken"), std::string::npos);
  // Looks for a middle piece of the token, so a shortened or partly masked print is caught as well
  // as a whole one.
  for (const std::string* text : {&trace, &dump, &r.out, &r.err}) EXPECT_EQ(text->find("9f8e7d"), std::string::npos);
  reset_platform();
}

}  // namespace
