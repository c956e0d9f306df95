/*
 * Exercises calls to native classes by name and the answers that come back through proxies, using
 * small fakes. The fixture registers a counter class before each of its tests and removes it
 * afterwards; the tests then construct and call it through strings and typed values, and compare
 * results, trace entries and exact error texts. In the proxy tests a call on the interface, often
 * from another thread, waits in a MainQueue until drain() delivers it on the draining thread.
 * Errors in direct calls reach the caller as NativeError, while those in queued calls end up in
 * the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/MainQueue.hpp"
#include "platform/native/NativeBridge.hpp"
#include "platform/native/NativeError.hpp"
#include "platform/native/NativeProxy.hpp"
#include "sdk_fixture.hpp"

using namespace eng;
using sdk_test::Events;
using sdk_test::FakeNative;

namespace {

// The expected error texts below spell this name out, so they have to change along with it.
constexpr const char* kCounter = "test.bridge.Counter";

// A class with a constructor, every result type, a static field and a
// static method.
class Counter : public NativeObject {
 public:
  // The lambdas capture this, so they may run only while this object is alive.
  explicit Counter(std::int32_t start) : NativeObject(kCounter), value(start) {
    define("Add", [this](const NativeArgs& a) {
      // native_arg checks that the argument is there and as_int checks its type. The index counts
      // from 0 but the message counts from 1.
      value += as_int(native_arg(a, 0, where("Add")), where("Add") + " argument 1");
      // An empty NativeValue is the void result, which the error test relies on when it asks "Add"
      // for a float.
      return NativeValue{};
    });
    define("Get", [this](const NativeArgs&) { return native_int(value); });
    define("Half", [this](const NativeArgs&) { return native_float(static_cast<float>(value) / 2.0f); });
    define("Name", [](const NativeArgs&) { return native_string("counter"); });
  }
  std::int32_t value;
};

class NativeBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NativeBridge::Class c;
    c.construct = [](const NativeArgs& a) -> NativeObjectPtr {
      // Without arguments the counter starts at 0; the error test constructs it that way.
      return std::make_shared<Counter>(a.empty() ? 0 : as_int(a[0], "start"));
    };
    // A static field is registered as a function that yields its value.
    c.staticFields["LIMIT"] = [] { return native_int(99); };
    c.staticMethods["Twice"] = [](const NativeArgs& a) { return native_int(2 * as_int(a.at(0), "n")); };
    NativeBridge::register_class(kCounter, std::move(c));
  }
  // The registry is shared by the whole process, so the class is taken out again to keep it from
  // other tests.
  void TearDown() override { NativeBridge::unregister_class(kCounter); }
};

TEST_F(NativeBridgeTest, ConstructsCallsByNameAndReadsStatics) {
  NativeObjectPtr o = NativeBridge::construct(kCounter, {native_int(5)});
  NativeBridge::call(o, "Add", {native_int(3)});
  // 5 from the constructor plus 3 from "Add" gives 8, and "Half" then gives 4.0.
  EXPECT_EQ(NativeBridge::call_int(o, "Get"), 8);
  EXPECT_FLOAT_EQ(NativeBridge::call_float(o, "Half"), 4.0f);
  EXPECT_EQ(NativeBridge::call_string(o, "Name"), "counter");
  EXPECT_EQ(as_int(NativeBridge::get_static(kCounter, "LIMIT"), "LIMIT"), 99);
  EXPECT_EQ(as_int(NativeBridge::call_static(kCounter, "Twice", {native_int(21)}), "Twice"), 42);
}

TEST_F(NativeBridgeTest, EveryOperationIsTraced) {
  // Has to exist before the object is constructed, or the "new" entry would be missed.
  Events ev;
  NativeObjectPtr o = NativeBridge::construct(kCounter, {native_int(1)});
  NativeBridge::call(o, "Add", {native_int(2)});
  NativeBridge::get_static(kCounter, "LIMIT");
  NativeBridge::call_static(kCounter, "Twice", {native_int(4)});
  const auto n = ev.of("native");
  ASSERT_EQ(n.size(), 4u);
  // Comparing the whole entry as text also catches a key too many or a number written in another
  // form. The inner {1} becomes the array [1].
  EXPECT_EQ(n[0].dump(), Json({{"f", 0}, {"t", 0.0}, {"ev", "native"}, {"op", "new"}, {"class", kCounter},
                               {"method", "<init>"}, {"args", {1}}})
                             .dump());
  EXPECT_EQ(n[1]["op"], "call");
  EXPECT_EQ(n[1]["method"], "Add");
  EXPECT_EQ(n[1]["args"], Json::array({2}));
  // Reading a static field and calling a static method share the op "static", so only the member's
  // name tells them apart here.
  EXPECT_EQ(n[2]["op"], "static");
  EXPECT_EQ(n[2]["method"], "LIMIT");
  EXPECT_EQ(n[3]["op"], "static");
  EXPECT_EQ(n[3]["method"], "Twice");
}

TEST_F(NativeBridgeTest, ErrorsNameTheClassAndTheMember) {
  struct Case {
    const char* what;
    std::function<void()> fn;
    const char* message;
  };
  NativeObjectPtr o = NativeBridge::construct(kCounter);
  const std::vector<Case> cases = {
      {"unregistered class", [] { NativeBridge::construct("test.bridge.Missing"); },
       "native class 'test.bridge.Missing' is not registered"},
      {"missing method", [&] { NativeBridge::call(o, "Reset"); },
       "native class 'test.bridge.Counter' has no method 'Reset'"},
      {"missing static field", [] { NativeBridge::get_static(kCounter, "MAX"); },
       "native class 'test.bridge.Counter' has no static field 'MAX'"},
      {"missing static method", [] { NativeBridge::call_static(kCounter, "Thrice"); },
       "native class 'test.bridge.Counter' has no static method 'Thrice'"},
      {"static of an unregistered class", [] { NativeBridge::get_static("test.bridge.Missing", "X"); },
       "native class 'test.bridge.Missing' is not registered"},
      {"wrong result type", [&] { NativeBridge::call_int(o, "Name"); },
       "the result of test.bridge.Counter.Name is String, expected int"},
      {"no result where one is wanted", [&] { NativeBridge::call_float(o, "Add", {native_int(1)}); },
       "the result of test.bridge.Counter.Add is void, expected float"},
      {"missing argument", [&] { NativeBridge::call(o, "Add"); },
       "test.bridge.Counter.Add needs at least 1 arguments, got 0"},
      {"wrong argument type", [&] { NativeBridge::call(o, "Add", {native_string("1")}); },
       "test.bridge.Counter.Add argument 1 is String, expected int"},
      {"call on no object", [] { NativeBridge::call(nullptr, "Add"); }, "native method 'Add' called on no object"},
  };
  for (const Case& c : cases) {
    try {
      // An exception of another type isn't caught below; it fails the test and leaves the
      // remaining cases unrun.
      c.fn();
      ADD_FAILURE() << c.what << ": no error";
    } catch (const NativeError& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << c.what;
    }
  }
}

TEST_F(NativeBridgeTest, ASecretIsPassedWholeButTracedAsAPlaceholder) {
  // The fake is called directly through its pointer, so its class name needs no registration.
  auto fake = std::make_shared<FakeNative>("test.bridge.Vault", std::vector<std::string>{"Open"});
  Events ev;
  NativeBridge::call(fake, "Open", {native_string("user"), native_secret("hunter2-token")});
  ASSERT_EQ(fake->calls.size(), 1u);
  EXPECT_EQ(as_string(fake->calls[0].args[1], "token"), "hunter2-token");
  EXPECT_EQ(ev.of("native").at(0)["args"], Json::array({"user", "<secret>"}));
  // Searches the whole trace for just the first part of the secret, so a shortened form would be
  // found too.
  EXPECT_EQ(ev.all().find("hunter2"), std::string::npos);
}

// Implements a native interface and counts what arrives, and where.
class Listener : public NativeProxy {
 public:
  explicit Listener(MainQueue& q) : NativeProxy("test.bridge.IListener", q) {}
  void OnNativeCall(std::string_view method, const NativeArgs& args) override {
    // unknown_method has to leave by throwing; if it returned, the call would go on to be read as
    // an answer.
    if (method != "OnAnswer") unknown_method(method);
    // The argument is checked before anything is stored, so a bad call adds to neither list and
    // the two stay the same length.
    answers.push_back(as_int(native_arg(args, 0, where(method)), where(method) + " argument 1"));
    threads.push_back(std::this_thread::get_id());
  }
  std::vector<std::int32_t> answers;
  std::vector<std::thread::id> threads;
};

TEST(NativeProxy, AnAnswerFromAnotherThreadReachesItsReceiverOnceOnTheMainThread) {
  MainQueue q;
  Listener listener(q);
  NativeInterfacePtr iface = listener.native_interface();
  std::atomic<bool> sent{false};
  std::thread native([iface, &sent] {
    iface->call("OnAnswer", {native_int(1)});
    sent = true;
  });
  // Once joined, the thread has certainly made its call, so an empty list below means that the
  // call is waiting and not merely late.
  native.join();
  ASSERT_TRUE(sent);
  EXPECT_TRUE(listener.answers.empty()) << "nothing arrives before the main thread drains";
  // Starts recording after the native thread has ended, yet the callback is still seen: it is
  // traced on delivery, not when the call is made.
  Events ev;
  EXPECT_EQ(q.drain(), 1u);
  // The second drain finds nothing, so a delivered call has left the queue.
  EXPECT_EQ(q.drain(), 0u);
  ASSERT_EQ(listener.answers, std::vector<std::int32_t>{1});
  EXPECT_EQ(listener.threads.at(0), std::this_thread::get_id());
  const auto cb = ev.of("native");
  ASSERT_EQ(cb.size(), 1u);
  EXPECT_EQ(cb[0]["op"], "callback");
  EXPECT_EQ(cb[0]["class"], "test.bridge.IListener");
  EXPECT_EQ(cb[0]["method"], "OnAnswer");
}

TEST(NativeProxy, ManyThreadsAnsweringAtOnceEachArriveExactlyOnce) {
  MainQueue q;
  Listener listener(q);
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([iface = listener.native_interface(), t] {
      // Gives each answer its own number: thread 3 sends 300 to 349, and 50 calls per thread never
      // reach the next hundred. 8 threads times 50 calls make the 400 expected below.
      for (int i = 0; i < 50; ++i) iface->call("OnAnswer", {native_int(t * 100 + i)});
    });
  std::size_t delivered = 0;
  for (auto& th : threads) {
    // Drains while threads may still be posting, so that adding and taking out overlap.
    delivered += q.drain();
    th.join();
  }
  // The last thread may post between the loop's final drain and its join. With all threads joined,
  // this drain picks up whatever is left.
  delivered += q.drain();
  EXPECT_EQ(delivered, 400u);
  std::vector<std::int32_t> got = listener.answers;
  // Sorting puts equal numbers side by side, which is what adjacent_find needs to spot a
  // duplicate.
  std::sort(got.begin(), got.end());
  EXPECT_EQ(std::adjacent_find(got.begin(), got.end()), got.end()) << "an answer arrived twice";
  EXPECT_EQ(got.size(), 400u);
}

TEST(NativeProxy, UnknownMethodsAndLateAnswersAreLoggedNotDelivered) {
  MainQueue q;
  auto listener = std::make_unique<Listener>(q);
  NativeInterfacePtr iface = listener->native_interface();
  iface->call("OnSomethingElse", {});
  iface->call("OnAnswer", {native_string("not a number")});
  // The two bad calls are already queued but not yet run, so their errors still fall within this
  // recording.
  Events ev;
  // Both calls fail in this one drain: the first error neither leaves drain() nor holds up the
  // second call.
  q.drain();
  iface->call("OnAnswer", {native_int(3)});
  // The third call is queued while the listener lives and drained after it is gone. The interface
  // pointer outlives the listener, so delivery has to notice the loss by itself.
  listener.reset();
  q.drain();
  const auto errors = ev.logs("error");
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("'test.bridge.IListener' has no method 'OnSomethingElse'"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("argument 1 is String, expected int"), std::string::npos) << errors[1];
  EXPECT_NE(errors[2].find("arrived after its receiver was gone"), std::string::npos) << errors[2];
}

}  // namespace
