/*
 * Checks the bridge between the game and the native support library, in both directions. Outgoing
 * calls go to a fake native object that records method names and arguments. Answers come back
 * through the callback interface handed over at construction, wait in the main queue, and reach
 * the stored callback only when that queue is drained. A pop-up callback serves one answer, while
 * the quit callback stays set. The iOS variant has no native object, and its quit answer arrives
 * at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/base/MainQueue.hpp"
#include "platform/native/NativeError.hpp"
#include "sdk/native/SupportAndroid.hpp"
#include "sdk/native/SupportiOS.hpp"
#include "sdk_fixture.hpp"

using namespace DazuVazovi::Support;
using sdk_test::Events;
using sdk_test::FakeSupportLibrary;
using sdk_test::strings_of;

namespace {

// The defaulted comparison lets whole lists of answers be compared, so a missing, extra or
// reordered answer fails the test.
struct PopupAnswer {
  std::string params;
  int button;
  bool operator==(const PopupAnswer&) const = default;
};

class SupportAndroidTest : public ::testing::Test {
 protected:
  // The queue is shared by the process; draining it before and after keeps one test's answers out
  // of the next.
  void SetUp() override { eng::MainQueue::process().drain(); }
  void TearDown() override { eng::MainQueue::process().drain(); }
  // The native side answering, as it would: through the interface it was given.
  void native_answers(const char* method, int code) {
    // The interface call only queues the answer. The drain that follows is what runs the callback,
    // so a test can check the result straight after this helper.
    lib.callbacks->call(method, {eng::native_int(code)});
    eng::MainQueue::process().drain();
  }
  // As a fixture member the fake library exists before the test body constructs a SupportAndroid,
  // which needs the native class to be present.
  FakeSupportLibrary lib;
};

TEST_F(SupportAndroidTest, ConstructsTheSupportObjectWithTheActivityAndItself) {
  Events ev;
  SupportAndroid s;
  ASSERT_EQ(lib.constructions, 1);
  ASSERT_EQ(lib.constructedWith.size(), 2u);
  EXPECT_EQ(eng::as_object(lib.constructedWith[0], "activity")->class_name(), "com.frizzle.platform.Activity");
  // The order matters to the native constructor: the activity comes first and the callback
  // interface second.
  EXPECT_EQ(eng::as_interface(lib.constructedWith[1], "callbacks")->name(), "com.dazuvazovi.support.IOnSupport");
  EXPECT_EQ(s.mc_support, lib.object);
  const auto n = ev.of("native");
  // Exactly two native steps are expected: fetching the current activity, then constructing the
  // support object with it.
  ASSERT_EQ(n.size(), 2u);
  EXPECT_EQ(n[0]["op"], "static");
  EXPECT_EQ(n[0]["method"], "currentActivity");
  EXPECT_EQ(n[1]["op"], "new");
  EXPECT_EQ(n[1]["class"], "com.dazuvazovi.support.Support");
  EXPECT_EQ(n[1]["args"][1], eng::Json({{"interface", "com.dazuvazovi.support.IOnSupport"}}));
}

TEST_F(SupportAndroidTest, WithoutTheNativeLibraryConstructionFailsNamingTheClass) {
  // The fixture has provided the class, so it is taken away again here. The constructor must then
  // throw instead of leaving an object with no native side.
  eng::NativeBridge::unregister_class("com.dazuvazovi.support.Support");
  try {
    SupportAndroid s;
    FAIL() << "constructed without the native class";
  } catch (const eng::NativeError& e) {
    EXPECT_NE(std::string(e.what()).find("com.dazuvazovi.support.Support"), std::string::npos);
  }
}

TEST_F(SupportAndroidTest, CallsGoOutByNameWithTheirArgumentsInOrder) {
  SupportAndroid s;
  lib.bannerHeight = 90;
  // Sets the reply the fake object gives when this method is called by name.
  lib.object->answer("GetBannerHeight", eng::native_int(90));
  EXPECT_EQ(s.GetBannerHeight(), 90);
  s.ToastShow(7, "hello");
  s.AppTryQuit(30);
  auto noop = [](std::string, int) {};
  s.PopupsShow(noop, "params-1", "T", "M", "Yes");
  s.PopupsShow(noop, "params-2", "T", "M", "Yes", "No");
  s.PopupsShow(noop, "params-3", "T", "M", "Yes", "No", "Later");
  const auto& c = lib.object->calls;
  // One height query, one toast, one quit dialog and three pop-ups make six calls.
  ASSERT_EQ(c.size(), 6u);
  EXPECT_EQ(c[0].method, "GetBannerHeight");
  EXPECT_TRUE(c[0].args.empty());
  EXPECT_EQ(c[1].method, "ToastShow");
  ASSERT_EQ(c[1].args.size(), 2u);
  EXPECT_EQ(eng::as_int(c[1].args[0], "time"), 7) << "the show time is passed on unchanged";
  EXPECT_EQ(eng::as_string(c[1].args[1], "message"), "hello");
  // The method is called AppTryQuit on the game's side but AppTryQuitShow on the native side.
  EXPECT_EQ(c[2].method, "AppTryQuitShow");
  ASSERT_EQ(c[2].args.size(), 1u);
  EXPECT_EQ(eng::as_int(c[2].args[0], "language"), 30);
  using V = std::vector<std::string>;
  EXPECT_EQ(c[3].method, "PopupsShow");
  EXPECT_EQ(strings_of(c[3].args), (V{"T", "M", "Yes"}));
  EXPECT_EQ(strings_of(c[4].args), (V{"T", "M", "Yes", "No"})) << "a two-button pop-up sends exactly four strings";
  EXPECT_EQ(strings_of(c[5].args), (V{"T", "M", "Yes", "No", "Later"}));
  for (const auto& call : c)
    for (const auto& a : call.args)
      if (const auto* text = std::get_if<std::string>(&a)) {
        EXPECT_EQ(text->find("params-"), std::string::npos);
      }
}

TEST_F(SupportAndroidTest, ASecondPopupReplacesTheFirstCallback) {
  SupportAndroid s;
  std::vector<PopupAnswer> first, second;
  s.PopupsShow([&](std::string p, int b) { first.push_back({p, b}); }, "one", "T", "M", "Yes", "No");
  // There is one callback slot for pop-ups, so the second request overwrites the first and the
  // first caller is not told anything.
  s.PopupsShow([&](std::string p, int b) { second.push_back({p, b}); }, "two", "T", "M", "Yes", "No");
  native_answers("OnPopupsShow", -99);
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second, (std::vector<PopupAnswer>{{"", -99}})) << "the parameters always come back empty";
  EXPECT_FALSE(s.mDel_onPopupsShow) << "cleared after its answer";
}

TEST_F(SupportAndroidTest, EachAnswerCodeReachesThePopupCallback) {
  SupportAndroid s;
  for (int code : {1, -99, 0, -1, -5}) {
    std::vector<PopupAnswer> got;
    // The callback is set again in every round because each answer clears it. The codes, including
    // the unlisted -5, pass through unchanged.
    s.PopupsShow([&](std::string p, int b) { got.push_back({p, b}); }, "x", "T", "M", "Yes", "No", "Later");
    native_answers("OnPopupsShow", code);
    EXPECT_EQ(got, (std::vector<PopupAnswer>{{"", code}}));
  }
}

TEST_F(SupportAndroidTest, TheQuitCallbackIsReusedForEveryDialog) {
  SupportAndroid s;
  std::vector<int> answers;
  // Set once and used for four dialogs: unlike the pop-up callback, it is still there after every
  // answer.
  s.SetCallback([&](int a) { answers.push_back(a); });
  for (int a : {-1, 0, 1, 0}) {
    s.AppTryQuit(10);
    native_answers("OnAppTryQuit", a);
  }
  EXPECT_EQ(answers, (std::vector<int>{-1, 0, 1, 0}));
  EXPECT_TRUE(s.mDel_onAppTryQuit);
}

TEST_F(SupportAndroidTest, AnswersWithNoCallbackAreLoggedErrors) {
  SupportAndroid s;
  Events ev;
  // An answer without a receiver is logged with its code and otherwise dropped, so a late or
  // repeated native answer does not crash the game.
  native_answers("OnPopupsShow", 1);
  native_answers("OnAppTryQuit", 1);
  const auto errors = ev.logs("error");
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], "SupportAndroid.OnPopupsShow: answer 1 with no pop-up waiting");
  EXPECT_EQ(errors[1], "SupportAndroid.OnAppTryQuit: answer 1 with no quit callback set");
}

TEST_F(SupportAndroidTest, AnAnswerFromAnotherThreadReachesItsCallbackOnceOnTheMainThread) {
  SupportAndroid s;
  std::vector<int> answers;
  std::vector<std::thread::id> where;
  s.SetCallback([&](int a) {
    answers.push_back(a);
    where.push_back(std::this_thread::get_id());
  });
  s.AppTryQuit(10);
  std::thread native([iface = lib.callbacks] { iface->call("OnAppTryQuit", {eng::native_int(1)}); });
  // After the join the native call has certainly finished, yet nothing has been heard, so the
  // answer was queued and not run on the native thread.
  native.join();
  EXPECT_TRUE(answers.empty());
  eng::MainQueue::process().drain();
  // The second drain would deliver a duplicate if the first had left the answer in the queue.
  eng::MainQueue::process().drain();
  EXPECT_EQ(answers, std::vector<int>{1});
  EXPECT_EQ(where.at(0), std::this_thread::get_id());
}

TEST_F(SupportAndroidTest, AnUnknownCallbackIsLoggedNamingIt) {
  SupportAndroid s;
  Events ev;
  // A name the interface does not know must end as one logged error, not as an exception on the
  // caller's side.
  native_answers("OnSomething", 1);
  const auto errors = ev.logs("error");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("'com.dazuvazovi.support.IOnSupport' has no method 'OnSomething'"), std::string::npos);
}

TEST(SupportiOSTest, StubsStoreCallbacksAndQuitAnswersExitAtOnce) {
  SupportiOS s;
  // A fixed height, the same number that Platforms gives before it has a bridge.
  EXPECT_EQ(s.GetBannerHeight(), 1090);
  std::vector<int> quit;
  s.SetCallback([&](int a) { quit.push_back(a); });
  // The callback has to be set before this call, since it is run inside it with the answer 1; no
  // queue is drained here.
  s.AppTryQuit(10);
  EXPECT_EQ(quit, std::vector<int>{1}) << "answered at once, before any frame";
  s.ToastShow(1, "nothing shown");
  std::vector<PopupAnswer> got;
  s.PopupsShow([&](std::string p, int b) { got.push_back({p, b}); }, "p", "T", "M", "Yes", "No");
  // The first answer takes the callback with it, so the second one adds nothing to the list.
  s.OnPopupsShow(-99);
  s.OnPopupsShow(1);  // nothing pending any more: logged
  EXPECT_EQ(got, (std::vector<PopupAnswer>{{"", -99}}));
  EXPECT_FALSE(s.mc_support);
}

}  // namespace
