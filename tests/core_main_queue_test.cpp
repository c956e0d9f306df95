/*
 * Exercises a queue that takes tasks from other threads and runs them on the thread that drains
 * it. A drain runs what is waiting, reports a task's exception without stopping, and leaves newly
 * posted tasks for the next drain. The last test follows the process-wide queue through a world
 * frame, where input comes before it and Update after.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/base/MainQueue.hpp"
#include "platform/base/Report.hpp"
#include "platform/core/World.hpp"

using namespace eng;

namespace {

TEST(MainQueue, TasksFromManyThreadsRunOnceEachOnTheDrainingThreadInPostOrder) {
  MainQueue q;
  constexpr int kThreads = 4;
  constexpr int kPerThread = 500;
  const std::thread::id mainId = std::this_thread::get_id();
  // Written by tasks without a lock, which holds only while tasks run on the draining thread.
  // Order is checked per poster, since the threads interleave freely.
  std::vector<std::vector<int>> seen(kThreads);
  int offThread = 0;
  std::atomic<int> started{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      ++started;
      for (int i = 0; i < kPerThread; ++i)
        q.post([&, t, i, mainId] {
          if (std::this_thread::get_id() != mainId) ++offThread;
          seen[static_cast<std::size_t>(t)].push_back(i);
        });
    });
  }
  // Drain while the threads are still posting.
  std::size_t ran = 0;
  while (started.load() < kThreads) ran += q.drain();
  for (std::thread& th : threads) th.join();
  // Once the threads are joined nothing more can be posted, so this drain takes the rest and the
  // total must be 4 x 500 = 2000.
  ran += q.drain();
  EXPECT_EQ(ran, static_cast<std::size_t>(kThreads * kPerThread));
  EXPECT_EQ(offThread, 0);
  for (int t = 0; t < kThreads; ++t) {
    const auto& v = seen[static_cast<std::size_t>(t)];
    ASSERT_EQ(v.size(), static_cast<std::size_t>(kPerThread)) << "thread " << t;
    for (int i = 0; i < kPerThread; ++i) EXPECT_EQ(v[static_cast<std::size_t>(i)], i);
  }
  EXPECT_EQ(q.pending(), 0u);
  EXPECT_EQ(q.drain(), 0u);
}

TEST(MainQueue, ATaskPostedWhileDrainingRunsInTheNextDrain) {
  MainQueue q;
  std::vector<std::string> order;
  q.post([&] {
    order.push_back("first");
    q.post([&] { order.push_back("posted by first"); });
  });
  q.post([&] { order.push_back("second"); });
  EXPECT_EQ(q.drain(), 2u);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(q.pending(), 1u);
  EXPECT_EQ(q.drain(), 1u);
  EXPECT_EQ(order.back(), "posted by first");
}

TEST(MainQueue, AThrowingTaskIsLoggedAndTheOthersStillRun) {
  MainQueue q;
  std::vector<std::string> errors;
  ReportSink old = set_report_sink([&](const Json& j) {
    if (j["ev"] == "log" && j["level"] == "error") errors.push_back(j["text"].get<std::string>());
  });
  int ran = 0;
  q.post([] { throw std::runtime_error("boom"); });
  q.post([&] { ++ran; });
  q.post(MainQueue::Task{});  // ignored
  // The throwing task counts as run, the empty one was not queued: 2, not 3 or 1.
  EXPECT_EQ(q.drain(), 2u);
  set_report_sink(std::move(old));
  EXPECT_EQ(ran, 1);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

// Reads, in Update, what a posted task wrote earlier in the same frame.
class Reader : public Component {
  ENG_COMPONENT(Reader)
 public:
  int* value = nullptr;
  std::vector<int> seen;
  void Update() override { seen.push_back(*value); }
};

TEST(MainQueue, TheFrameDrainsAfterInputAndBeforePhysicsAndUpdate) {
  World w;
  int value = 0;
  Reader* reader = nullptr;
  w.set_scene_builder([&](World& world, int) {
    reader = &world.create("Reader").add<Reader>();
    reader->value = &value;
  });
  // This is frame 1, in which the reader's first Update sees 0; the frame after it must be number
  // 2.
  w.step(1.0f / 60.0f);  // builds the scene; the reader starts
  ASSERT_NE(reader, nullptr);

  bool pressedSeen = false;
  float frameTimeSeen = 0.0f;
  std::uint64_t frameSeen = 0;
  std::thread poster([&] {
    MainQueue::process().post([&] {
      pressedSeen = world().pointer().pressed;
      frameTimeSeen = world().frame_time();
      frameSeen = world().frame();
      value = 7;
    });
  });
  // Joining before the step makes sure the task is already waiting when the frame drains the
  // queue; otherwise it could slip into a later frame.
  poster.join();
  w.pointer().rawDown = true;
  // A frame length unlike the usual 1/60 lets the task's reading be recognised as this frame's
  // own.
  w.step(0.05f);
  EXPECT_TRUE(pressedSeen) << "input is read before the queue";
  EXPECT_FLOAT_EQ(frameTimeSeen, 0.05f) << "the queue runs outside the fixed physics steps";
  EXPECT_EQ(frameSeen, 2u);
  ASSERT_EQ(reader->seen.size(), 2u);
  EXPECT_EQ(reader->seen[1], 7) << "Update of the same frame sees the task's change";
}

}  // namespace
