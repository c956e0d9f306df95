/*
 * Drives coroutine routines and object handles through a World one frame at a time and compares
 * what they did with hand-computed values. Stepper and Holder keep public counters and lists that
 * the tests read between calls to World::step. A routine runs up to its first co_await inside
 * StartRoutine and then once per later frame, so the counts include that first segment.
 * LogRecorder takes over the report sink while it lives, which lets a test look at the errors the
 * engine logs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/base/Report.hpp"
#include "platform/core/World.hpp"

using namespace eng;

namespace {

// Records every step value a routine applies, so tests can compare them with
// the arithmetic.
class Stepper : public Component {
  ENG_COMPONENT(Stepper)
 public:
  std::vector<float> applied;
  int resumes = 0;
  // The value is recorded before the loop condition is tested, so the first one at or past 1.0 is
  // still applied. With 0.03 s frames the values go 0.06, 0.12 and so on up to about 1.02, which
  // makes 17 entries.
  Routine IEStep() {
    float step = 0.0f;
    do {
      step += frame_time() * 2.0f;
      applied.push_back(step);
      co_await next_frame();
    } while (step < 1.0f);
  }
  // Has no end of its own, so it keeps counting until something outside stops it.
  Routine IECount() {
    for (;;) {
      ++resumes;
      co_await next_frame();
    }
  }
  // The int is written through the pointer after the wait, so it must outlive the routine.
  Routine IEWait(float s, int* resumedAtFrame) {
    co_await seconds(s);
    *resumedAtFrame = static_cast<int>(world().frame());
  }
};

// The sink lambda holds this, so the recorder must stay where it was built. It is declared before
// the World in the tests, which means the world is torn down while the recorder is still
// listening.
struct LogRecorder {
  std::vector<Json> lines;
  ReportSink previous;
  LogRecorder() {
    previous = set_report_sink([this](const Json& j) { lines.push_back(j); });
  }
  ~LogRecorder() { set_report_sink(std::move(previous)); }
  int errors() const {
    int n = 0;
    for (auto& l : lines)
      if (l["ev"] == "log" && l["level"] == "error") ++n;
    return n;
  }
};

}  // namespace

TEST(Routines, StepLoopAppliesExactArithmeticAndEndsOnFirstStepPastOne) {
  World w;
  auto& s = w.create("A").add<Stepper>();
  // The first segment reads frame_time() during the start call, so a 0.03 s frame has to be
  // current by then.
  w.step(0.03f);
  s.StartRoutine("IEStep", s.IEStep());
  // The first segment ran inside the start call.
  ASSERT_EQ(s.applied.size(), 1u);
  // One value comes from the start and 16 from these steps. The remaining steps show that a
  // finished routine adds nothing more.
  for (int i = 0; i < 40; ++i) w.step(0.03f);
  std::vector<float> expected;
  float step = 0.0f;
  do {
    step += 0.03f * 2.0f;
    expected.push_back(step);
  } while (step < 1.0f);
  // Exact comparison of floats works because both sides do the same additions in the same order
  // and so round alike.
  EXPECT_EQ(s.applied, expected);
  EXPECT_GE(s.applied.back(), 1.0f);
  EXPECT_LT(s.applied[s.applied.size() - 2], 1.0f);
  EXPECT_EQ(s.running_routines("IEStep"), 0);
}

TEST(Routines, StartedRoutineDoesNotResumeAgainInItsFrame) {
  World w;
  auto& s = w.create("A").add<Stepper>();
  w.step(0.02f);
  s.StartRoutine("IECount", s.IECount());
  EXPECT_EQ(s.resumes, 1);
  w.step(0.02f);
  EXPECT_EQ(s.resumes, 2);
}

enum class StopBy { Name, All, Deactivate, Destroy };

class RoutineStops : public ::testing::TestWithParam<StopBy> {};

TEST_P(RoutineStops, StoppedRoutineNeverResumes) {
  World w;
  auto& obj = w.create("A");
  auto& s = obj.add<Stepper>();
  w.step(0.02f);
  s.StartRoutine("IECount", s.IECount());
  s.StartRoutine("IECount", s.IECount());  // two copies of one name
  w.step(0.02f);
  // Each copy counted once in its start call and once in the step, so 2 x 2 = 4.
  EXPECT_EQ(s.resumes, 4);
  EXPECT_EQ(s.running_routines("IECount"), 2);
  switch (GetParam()) {
    case StopBy::Name: s.StopRoutine("IECount"); break;
    case StopBy::All: s.StopAllRoutines(); break;
    case StopBy::Deactivate: obj.set_active(false); break;
    case StopBy::Destroy: w.destroy(obj); break;
  }
  const int before = s.resumes;
  for (int i = 0; i < 5; ++i) w.step(0.02f);
  // The Destroy case asserts nothing about s here; it shows that five more frames run after the
  // object was destroyed.
  if (GetParam() != StopBy::Destroy) {
    EXPECT_EQ(s.resumes, before);
    EXPECT_EQ(s.running_routines("IECount"), 0);
    // Reactivation does not bring them back.
    obj.set_active(true);
    w.step(0.02f);
    EXPECT_EQ(s.resumes, before);
  }
}

// A new StopBy value needs an entry here as well as a case in the switch.
INSTANTIATE_TEST_SUITE_P(All, RoutineStops,
                         ::testing::Values(StopBy::Name, StopBy::All, StopBy::Deactivate, StopBy::Destroy));

TEST(Routines, DeactivatingAParentEndsChildRoutines) {
  World w;
  auto& parent = w.create("P");
  auto& child = w.create("C", &parent);
  auto& s = child.add<Stepper>();
  w.step(0.02f);
  s.StartRoutine("IECount", s.IECount());
  // No frame passes between the two calls, so the routine has to end at the deactivation itself
  // and not at the next step.
  parent.set_active(false);
  parent.set_active(true);
  w.step(0.02f);
  EXPECT_EQ(s.resumes, 1);
}

TEST(Routines, SecondsWaitResumesInFirstFrameReachingIt) {
  for (float dt : {1.0f / 60.0f, 0.03f, 0.1f, 0.25f}) {
    World w;
    auto& s = w.create("A").add<Stepper>();
    w.step(dt);
    int resumedAt = -1;
    const double startTime = w.play_time();
    s.StartRoutine("IEWait", s.IEWait(0.8f, &resumedAt));
    int expectedFrame = -1;
    // The loop ends once the routine resumes. If that comes too early, expectedFrame is still -1
    // and the comparison below fails.
    for (int f = 2; f < 200 && resumedAt < 0; ++f) {
      w.step(dt);
      // The margin absorbs rounding when the frames land right on 0.8, as eight steps of 0.1 do.
      // With 0.25 the wait ends after four steps, at 1.0, which is frame 5.
      if (expectedFrame < 0 && w.play_time() - startTime >= 0.8 - 1e-6) expectedFrame = f;
    }
    EXPECT_EQ(resumedAt, expectedFrame) << "dt " << dt;
    // Not a frame earlier: at the frame before, play time had not reached it.
    EXPECT_GT(expectedFrame, 1);
  }
}

TEST(Routines, StartOnInactiveObjectLogsAndDoesNothing) {
  LogRecorder rec;
  World w;
  auto& obj = w.create("Sleeper");
  auto& s = obj.add<Stepper>();
  obj.set_active(false);
  s.StartRoutine("IEStep", s.IEStep());
  // Calling IEStep() only makes the routine object. Its body waits for StartRoutine, which refuses
  // here, so not even the first value is applied.
  EXPECT_TRUE(s.applied.empty());
  ASSERT_EQ(rec.errors(), 1);
  const std::string text = rec.lines.back()["text"];
  EXPECT_NE(text.find("IEStep"), std::string::npos);
  EXPECT_NE(text.find("Sleeper"), std::string::npos);
}

namespace {
class Holder : public Component {
  ENG_COMPONENT(Holder)
 public:
  Ref<GameObject> target;
  std::string seen;
  int afterReach = 0;
  void Update() override {
    seen = target->name();  // reaches through the handle
    ++afterReach;
  }
};
}  // namespace

TEST(Handles, ReadEmptyAfterDestroyAndReachingThroughIsCaught) {
  LogRecorder rec;
  World w;
  auto& victim = w.create("Victim");
  auto& h = w.create("Holder").add<Holder>();
  h.target = &victim;
  w.step(0.02f);
  EXPECT_EQ(h.afterReach, 1);
  w.destroy(victim);
  // The handle reads empty straight after destroy, before another frame has run.
  EXPECT_TRUE(h.target.empty());
  w.step(0.02f);
  EXPECT_EQ(h.afterReach, 1);  // the update stopped at the reach
  ASSERT_GE(rec.errors(), 1);
  const std::string text = rec.lines.back()["text"];
  EXPECT_NE(text.find("Victim"), std::string::npos);
  EXPECT_NE(text.find("Holder"), std::string::npos);
}

// Under AddressSanitizer (either compiler) coroutine frames bypass the
// recycling pool, so the sanitizer sees every frame's life.
TEST(Routines, FramesArePooledExceptUnderAddressSanitizer) {
#if defined(__SANITIZE_ADDRESS__) || defined(FRIZZLE_SANITIZED)
  constexpr bool sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  // Clang answers through __has_feature. It is asked inside its own branch because a preprocessor
  // that lacks it could not parse the call.
  constexpr bool sanitized = true;
#else
  constexpr bool sanitized = false;
#endif
#else
  constexpr bool sanitized = false;
#endif
  EXPECT_EQ(eng::Routine::promise_type::pooled(), !sanitized);
}
