/*
 * Checks how native pop-ups, quit dialogs, toasts and the quit object behave on the desktop. A
 * call made through NativeBridge on a support object opens a dialog in the process-wide
 * NativeDialogs, and a button, the back key, a timeout or a scripted input line then answers it.
 * The answer waits on MainQueue and reaches OnNativeCall when that queue is drained, so the
 * fixture tests drain before they compare what came back. The runner tests play a whole game with
 * an input file and read the outcome from its trace, and the last test parses answer lines
 * directly.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/InputScript.hpp"
#include "platform/native/DesktopNative.hpp"
#include "platform/native/DesktopSupport.hpp"
#include "platform/base/MainQueue.hpp"
#include "platform/native/NativeBridge.hpp"
#include "platform/native/NativeDialogs.hpp"
#include "platform/native/NativeError.hpp"
#include "platform/native/NativeProxy.hpp"
#include "platform/draw/Renderer.hpp"
#include "platform/core/World.hpp"
#include "runner_fixture.hpp"
#include "sdk_fixture.hpp"

using namespace eng;

namespace {

// The scene side of "com.dazuvazovi.support.IOnSupport": what comes back.
class Answers : public NativeProxy {
 public:
  Answers() : NativeProxy(DesktopSupport::kCallbacks) {}
  // Keeps a callback as its method name, a space and its first argument: OnPopupsShow with code 0
  // becomes "OnPopupsShow 0".
  void OnNativeCall(std::string_view method, const NativeArgs& args) override {
    got.push_back(std::string(method) + " " + std::to_string(as_int(args.at(0), "code")));
  }
  // Calls in order of delivery, so a single comparison checks their order, number and codes.
  std::vector<std::string> got;
};

// Gives a test its own support object wired to its own Answers. The dialogs and the queue are
// shared by the whole test process, so both are cleared before and after.
class DesktopSupportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before the bridge calls below, which need the player class and the support class.
    DesktopNative::install();
    NativeDialogs::instance().reset();
    MainQueue::process().drain();
    NativeValue activity = NativeBridge::get_static(NativeBridge::kPlayerClass, NativeBridge::kCurrentActivity);
    support = NativeBridge::construct(DesktopSupport::kClass, {activity, native_interface(answers.native_interface())});
  }
  void TearDown() override {
    NativeDialogs::instance().reset();
    // Members are destroyed only after TearDown, so the queue is emptied while answers still
    // exists. A call left in it would wait for some later test's drain.
    MainQueue::process().drain();
  }
  // Shows the open dialog as label=code in button order; a "No" button with code -99 reads
  // "No=-99".
  std::vector<std::string> texts() const {
    std::vector<std::string> t;
    for (const auto& b : NativeDialogs::instance().buttons()) t.push_back(b.label + "=" + std::to_string(b.code));
    return t;
  }
  Answers answers;
  NativeObjectPtr support;
};

// A button's code follows from its position: the first is 1, the second -99, the third 0. The
// three pop-ups are shown without an answer in between, and each takes the place of the one
// before.
TEST_F(DesktopSupportTest, PopupsHaveOneToThreeButtonsWithTheirAnswerCodes) {
  auto& d = NativeDialogs::instance();
  using V = std::vector<std::string>;
  NativeBridge::call(support, "PopupsShow", {native_string("Title"), native_string("Text"), native_string("OK")});
  EXPECT_EQ(texts(), (V{"OK=1"}));
  NativeBridge::call(support, "PopupsShow",
                     {native_string("T"), native_string("M"), native_string("Yes"), native_string("No")});
  EXPECT_EQ(texts(), (V{"Yes=1", "No=-99"}));
  NativeBridge::call(support, "PopupsShow",
                     {native_string("T"), native_string("M"), native_string("Yes"), native_string("No"),
                      native_string("Later")});
  EXPECT_EQ(texts(), (V{"Yes=1", "No=-99", "Later=0"}));
  EXPECT_EQ(d.title(), "T");
  // The argument is an answer code, not an index: 0 picks "Later", the third button, and is the
  // code that comes back.
  EXPECT_TRUE(d.answer(0));
  EXPECT_FALSE(d.is_open());
  EXPECT_FALSE(d.answer(1)) << "nothing open any more";
  EXPECT_TRUE(answers.got.empty()) << "answers arrive through the main queue";
  MainQueue::process().drain();
  EXPECT_EQ(answers.got, (V{"OnPopupsShow 0"})) << "only the last pop-up answers";
  // Title and text alone leave no button, and the call throws instead of opening a dialog that
  // nothing could answer.
  EXPECT_THROW(NativeBridge::call(support, "PopupsShow", {native_string("T"), native_string("M")}), NativeError);
}

// back() closes the open dialog and tells whether there was one, so the third call returns false.
// Both answers wait in the queue and come out in the order they were given.
TEST_F(DesktopSupportTest, TheBackKeyAnswersMinusOne) {
  NativeBridge::call(support, "PopupsShow", {native_string("T"), native_string("M"), native_string("Yes")});
  EXPECT_TRUE(NativeDialogs::instance().back());
  NativeBridge::call(support, "AppTryQuitShow", {native_int(10)});
  EXPECT_TRUE(NativeDialogs::instance().back());
  EXPECT_FALSE(NativeDialogs::instance().back());
  MainQueue::process().drain();
  EXPECT_EQ(answers.got, (std::vector<std::string>{"OnPopupsShow -1", "OnAppTryQuit -1"}));
}

// The number passed to AppTryQuitShow picks the language of the texts. Numbers without texts of
// their own, here 0, 42 and the negative -3, get the same English label as 10.
TEST_F(DesktopSupportTest, TheQuitDialogSpeaksTheSystemLanguage) {
  struct Case {
    std::int32_t language;
    const char* stay;
  };
  for (const Case& c : std::vector<Case>{{10, "Keep playing"},
                                         {30, "Играть дальше"},
                                         {15, "Weiterspielen"},
                                         {14, "Continuer"},
                                         {34, "Seguir jugando"},
                                         {0, "Keep playing"},
                                         {42, "Keep playing"},
                                         {-3, "Keep playing"}}) {
    NativeBridge::call(support, "AppTryQuitShow", {native_int(c.language)});
    const auto& b = NativeDialogs::instance().buttons();
    // Ends the test here if a button is missing, before b[0] and b[1] are read.
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].label, c.stay) << c.language;
    // The codes do not change with the language: staying is 0 and quitting is 1.
    EXPECT_EQ(b[0].code, 0);
    EXPECT_EQ(b[1].code, 1);
    EXPECT_EQ(NativeDialogs::instance().title(), NativeDialogs::quit_texts(c.language).title);
  }
}

// Nobody can press a button in a headless run, so update() closes a dialog once it has been open
// for 5 s and sends its default: 0 (stay) for the quit dialog, -1 for a pop-up, the same code as
// the back key.
TEST_F(DesktopSupportTest, AHeadlessRunAnswersADialogLeftOpenWithItsDefault) {
  World w;  // headless
  // Lets the world run for 1 s before the dialog opens. After the four steps below it has run for
  // 5 s while the dialog is only 4 s old, so the limit must count from the opening.
  w.step(1.0f);
  NativeBridge::call(support, "AppTryQuitShow", {native_int(10)});
  NativeDialogs& d = NativeDialogs::instance();
  for (int i = 0; i < 4; ++i) {
    w.step(1.0f);
    d.update(w);
  }
  EXPECT_TRUE(d.is_open()) << "4 s open";
  w.step(1.0f);
  d.update(w);
  EXPECT_FALSE(d.is_open()) << "5 s open";
  NativeBridge::call(support, "PopupsShow", {native_string("T"), native_string("M"), native_string("Yes")});
  // Six seconds take the pop-up past the 5 s limit with one step to spare.
  for (int i = 0; i < 6; ++i) {
    w.step(1.0f);
    d.update(w);
  }
  MainQueue::process().drain();
  EXPECT_EQ(answers.got, (std::vector<std::string>{"OnAppTryQuit 0", "OnPopupsShow -1"}));
}

// The first argument of ToastShow picks how long it stays: 0 is gone after 2.5 s, while 1 is still
// up then and gone after 2.5 + 1.5 = 4 s. Both count at once, so a new toast does not replace an
// older one.
TEST_F(DesktopSupportTest, ToastsLastTheirTimeAndTheBannerHeightFollowsTheScreen) {
  World w;
  NativeBridge::call(support, "ToastShow", {native_int(0), native_string("short")});
  NativeBridge::call(support, "ToastShow", {native_int(1), native_string("long")});
  NativeDialogs& d = NativeDialogs::instance();
  EXPECT_EQ(d.toast_count(), 2u);
  w.step(2.5f);
  d.update(w);
  EXPECT_EQ(d.toast_count(), 1u);
  w.step(1.5f);
  d.update(w);
  EXPECT_EQ(d.toast_count(), 0u);
  // No size is passed here, so the result goes by the current screen. The two calls below pass a
  // number directly: 400 gives 32 and 1080 gives 90.
  EXPECT_EQ(NativeBridge::call_int(support, "GetBannerHeight"), 50);
  EXPECT_EQ(DesktopSupport::banner_height(400), 32);
  EXPECT_EQ(DesktopSupport::banner_height(1080), 90);
}

TEST_F(DesktopSupportTest, TheDialogIsDrawnOverTheGameAndItsButtonsClick) {
  AppConfig cfg;
  cfg.width = 640;
  cfg.height = 360;
  World w(cfg);
  Renderer r(640, 360);
  // A frame without the dialog gives the pixel that the later ones are compared with.
  w.step(1.0f / 60.0f);
  r.draw(w);
  SDL_Surface* s = r.surface();
  // Rows count from the top. The pitch is in bytes and a pixel takes 4 of them, so pitch / 4 is
  // the length of a row in pixels, padding included.
  const auto px = [&](int x, int yTop) { return static_cast<const std::uint32_t*>(s->pixels)[yTop * (s->pitch / 4) + x]; };
  const std::uint32_t before = px(320, 180);
  NativeBridge::call(support, "AppTryQuitShow", {native_int(10)});
  w.step(1.0f / 60.0f);
  r.draw(w);
  EXPECT_NE(px(320, 180), before) << "the dialog covers the middle";
  EXPECT_NE(px(5, 5), before) << "a veil dims the game";
  // A picture is saved only when FRIZZLE_SHOTS names a folder; the toast is added so that it
  // appears in the picture too.
  if (const char* dir = std::getenv("FRIZZLE_SHOTS")) {
    NativeDialogs::instance().toast("Saved to your gallery!", 1);
    r.save_png(w, std::string(dir) + "/quit_dialog.png");
  }
  // Find the second ("Quit") button: a press and release on it answers 1.
  int hitX = -1, hitY = -1;
  // Probe points, measured from the top left. The loop stops at the first one whose click closes
  // the dialog, so the button may move a little without breaking the test.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{400, 215}, {420, 215}, {400, 225}, {380, 210}}) {
    hitX = x;
    hitY = y;
    // Press and release each get a step and a draw of their own, so they fall in two successive
    // frames.
    for (bool down : {true, false}) {
      w.pointer().rawDown = down;
      // The pointer's y counts from the bottom: row 215 from the top becomes 360 - 215 = 145.
      w.pointer().rawScreen = Vec2(static_cast<float>(hitX), static_cast<float>(360 - hitY));
      w.step(1.0f / 60.0f);
      r.draw(w);
    }
    if (!NativeDialogs::instance().is_open()) break;
  }
  EXPECT_FALSE(NativeDialogs::instance().is_open()) << "no button under the probes";
  MainQueue::process().drain();
  // A click on the other button would also close the dialog but answer 0; the 1 shows that the
  // quit button was hit.
  EXPECT_EQ(answers.got, (std::vector<std::string>{"OnAppTryQuit 1"}));
}

TEST(DesktopQuit, ConstructingTheQuitObjectEndsTheRun) {
  DesktopNative::install();
  World w;
  // Set up before the quit object is made, so that the event is caught.
  sdk_test::Events ev;
  EXPECT_FALSE(w.quit_requested());
  // Construction alone asks for the quit; no method is called on the object.
  NativeBridge::construct(DesktopNative::kQuitClass);
  EXPECT_TRUE(w.quit_requested());
  EXPECT_EQ(ev.of("quit").size(), 1u);
}

// A component that asks for the quit dialog in its first update and quits
// when the answer is "exit".
class Quitter : public Component, public NativeProxy {
  ENG_COMPONENT(Quitter)
 public:
  Quitter() : NativeProxy(DesktopSupport::kCallbacks) {}
  // Makes three bridge calls, which are the three "native" lines of frame 1 that the runner test
  // expects.
  void Start() override {
    NativeValue activity = NativeBridge::get_static(NativeBridge::kPlayerClass, NativeBridge::kCurrentActivity);
    // The eng:: is needed: inside this class the inherited member native_interface hides the free
    // function of the same name.
    m_support = NativeBridge::construct(DesktopSupport::kClass, {activity, eng::native_interface(native_interface())});
    NativeBridge::call(m_support, "AppTryQuitShow", {native_int(world().language())});
  }
  void OnNativeCall(std::string_view, const NativeArgs& args) override {
    log_info("answer " + std::to_string(as_int(args.at(0), "answer")));
    // Only a positive code quits, so staying (0) and the back key (-1) leave the game running.
    if (as_int(args.at(0), "answer") > 0) NativeBridge::construct(DesktopNative::kQuitClass);
  }
  NativeObjectPtr m_support;
};

// The input line for frame 10 answers the dialog opened in frame 1. Callback, log line, quit
// object and quit all follow within frame 10, long before the 100 frames asked for.
TEST(DesktopDialogsRunner, TheInputFileAnswersTheDialog) {
  const auto dir = runner_test::scratch_dir();
  runner_test::write_file(dir / "in.jsonl", "{\"f\": 10, \"answer\": 1}\n");
  app::Game game{[](World& w) { w.set_scene_builder([](World& ww, int) { ww.create("Q").add<Quitter>(); }); },
                 [](World& w, int) { w.create("Q").add<Quitter>(); }};
  const auto r = runner_test::run({"--headless", "--frames", "100", "--input", (dir / "in.jsonl").string(), "--trace",
                                   (dir / "t.jsonl").string()},
                                  game);
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<Json> lines;
  std::istringstream in(runner_test::read_file(dir / "t.jsonl"));
  std::string l;
  while (std::getline(in, l)) lines.push_back(Json::parse(l));
  std::vector<std::string> seen;
  // Each event kept becomes frame, event name and method. Events without a method fall back to an
  // empty string, hence the space at the end of "10 log " and "10 quit ".
  for (const auto& j : lines)
    if (j["ev"] == "native" || j["ev"] == "quit" || (j["ev"] == "log" && j["text"] == "answer 1"))
      seen.push_back(std::to_string(j["f"].get<int>()) + " " + j["ev"].get<std::string>() + " " +
                     j.value("method", std::string()));
  EXPECT_EQ(seen, (std::vector<std::string>{"1 native currentActivity", "1 native <init>", "1 native AppTryQuitShow",
                                            "10 native OnAppTryQuit", "10 log ", "10 native <init>", "10 quit "}));
  // Nothing may be traced after the quit.
  EXPECT_EQ(lines.back()["ev"], "quit");
}

// A scripted answer that finds no dialog leaves a message in the trace, and the run still ends
// with status 0.
TEST(DesktopDialogsRunner, AnAnswerWithNoDialogOpenIsAWarning) {
  const auto dir = runner_test::scratch_dir();
  runner_test::write_file(dir / "in.jsonl", "{\"f\": 3, \"answer\": 0}\n");
  const auto r = runner_test::run({"--headless", "--frames", "5", "--input", (dir / "in.jsonl").string(), "--trace",
                                   (dir / "t.jsonl").string()},
                                  runner_test::fixture_game());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(runner_test::read_file(dir / "t.jsonl").find("answer 0 at frame 3: no native dialog is open"),
            std::string::npos);
}

TEST(InputScriptAnswers, AreReadAndCheckedLikeTheOtherLines) {
  struct Case {
    const char* text;
    const char* error;  // empty: accepted
  };
  // The third script answers at frame 8, inside a drag that begins at frame 5 and lasts 10 frames,
  // and is accepted. 4294967296 is 2^32, too large for 32 bits, and is refused with the same
  // message as a fraction or a string.
  const std::vector<Case> cases = {
      {"{\"f\": 5, \"answer\": -99}\n", ""},
      {"{\"f\": 5, \"tap\": \"A\"}\n{\"f\": 6, \"answer\": 1}\n", ""},
      {"{\"f\": 5, \"drag\": {\"from\": [0,0], \"to\": [1,1], \"frames\": 10}}\n{\"f\": 8, \"answer\": 0}\n", ""},
      {"{\"f\": 5, \"answer\": 1.5}\n", "in:1: \"answer\" must be a whole number (a dialog's answer code)"},
      {"{\"f\": 5, \"answer\": \"yes\"}\n", "in:1: \"answer\" must be a whole number (a dialog's answer code)"},
      {"{\"f\": 5, \"answer\": 4294967296}\n", "in:1: \"answer\" must be a whole number (a dialog's answer code)"},
      {"{\"answer\": 1}\n", "in:1: missing \"f\" (the frame)"},
      {"{\"f\": 5, \"answer\": 1, \"tap\": \"A\"}\n", "in:1: unknown key \"tap\" with \"answer\""},
      {"{\"f\": 9, \"answer\": 1}\n{\"f\": 5, \"answer\": 0}\n", "in:2: frame 5 goes back before frame 9 of line 1"},
  };
  for (const Case& c : cases) {
    app::InputScript s;
    std::istringstream in(c.text);
    std::string error;
    // The name "in" given here is the prefix of the messages, followed by the number of the
    // offending line.
    const bool ok = s.parse(in, "in", error);
    EXPECT_EQ(ok, std::string(c.error).empty()) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
  app::InputScript s;
  std::istringstream in("{\"f\": 5, \"answer\": -99}\n{\"f\": 7, \"up\": [0, 0]}\n");
  std::string error;
  ASSERT_TRUE(s.parse(in, "in", error));
  // Answers are kept apart from pointer actions: the two lines give one entry in each list.
  ASSERT_EQ(s.answers().size(), 1u);
  EXPECT_EQ(s.answers()[0].code, -99);
  EXPECT_EQ(s.answers()[0].frame, 5u);
  EXPECT_EQ(s.actions().size(), 1u);
}

}  // namespace
