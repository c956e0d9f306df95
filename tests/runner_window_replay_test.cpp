// One replayed input gives the same trace and the same dumps in a window run
// as in a headless one: the presses that land on the GUI (the grown-ups'
// question's keys, a dialog's button, an interstitial's close button, the
// banner) act in both, from the replayed pointer alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/native/UrlOpener.hpp"
#include "runner_fixture.hpp"
#include "scene/Scene0.hpp"

using namespace runner_test;

namespace {

constexpr int kW = 1280, kH = 720;

// A number from 10 to 99 as the question words it in English
// ("twenty-three"); -1 when the words are not one.
int english_number(const std::string& words) {
  static const std::map<std::string, int> kUnits = {
      {"one", 1},      {"two", 2},        {"three", 3},     {"four", 4},     {"five", 5},
      {"six", 6},      {"seven", 7},      {"eight", 8},     {"nine", 9},     {"ten", 10},
      {"eleven", 11},  {"twelve", 12},    {"thirteen", 13}, {"fourteen", 14}, {"fifteen", 15},
      {"sixteen", 16}, {"seventeen", 17}, {"eighteen", 18}, {"nineteen", 19}};
  static const std::map<std::string, int> kTens = {{"twenty", 20}, {"thirty", 30},  {"forty", 40}, {"fifty", 50},
                                                   {"sixty", 60},  {"seventy", 70}, {"eighty", 80}, {"ninety", 90}};
  const auto dash = words.find('-');
  if (dash == std::string::npos) {
    if (const auto u = kUnits.find(words); u != kUnits.end()) return u->second;
    if (const auto t = kTens.find(words); t != kTens.end()) return t->second;
    return -1;
  }
  const auto t = kTens.find(words.substr(0, dash));
  const auto u = kUnits.find(words.substr(dash + 1));
  if (t == kTens.end() || u == kUnits.end() || u->second > 9) return -1;
  return t->second + u->second;
}

// "What is fifteen plus twenty-three?" -> 38.
int sum_of(const std::string& question) {
  std::istringstream in(question);
  std::vector<std::string> words;
  for (std::string w; in >> w;) {
    while (!w.empty() && (w.back() == '?' || w.back() == '.')) w.pop_back();
    words.push_back(w);
  }
  for (std::size_t i = 1; i + 1 < words.size(); ++i) {
    if (words[i] != "plus") continue;
    const int a = english_number(words[i - 1]), b = english_number(words[i + 1]);
    if (a > 0 && b > 0) return a + b;
  }
  return -1;
}

std::string down_up(int frame, float x, float yFromTop) {
  const std::string at = "[" + std::to_string(x) + ", " + std::to_string(static_cast<float>(kH) - yFromTop) + "]";
  return "{\"f\": " + std::to_string(frame) + ", \"down\": " + at + ", \"space\": \"screen\"}\n" +
         "{\"f\": " + std::to_string(frame + 3) + ", \"up\": " + at + ", \"space\": \"screen\"}\n";
}

std::vector<eng::Json> lines_of(const std::string& file) {
  std::vector<eng::Json> out;
  std::istringstream in(read_file(file));
  for (std::string line; std::getline(in, line);) out.push_back(eng::Json::parse(line));
  return out;
}

// Addresses the window hands on go to a program that does nothing.
struct QuietOpener {
  QuietOpener() { eng::UrlOpener::set_program("true"); }
  ~QuietOpener() { eng::UrlOpener::set_program("xdg-open"); }
  QuietOpener(const QuietOpener&) = delete;
  QuietOpener& operator=(const QuietOpener&) = delete;
};

// Where two texts first part, line by line: "line N: A | B".
std::string first_difference(const std::string& a, const std::string& b) {
  std::istringstream ia(a), ib(b);
  std::string la, lb;
  for (int n = 1;; ++n) {
    const bool ga = static_cast<bool>(std::getline(ia, la)), gb = static_cast<bool>(std::getline(ib, lb));
    if (!ga && !gb) return "none";
    if (!ga) la = "(end)";
    if (!gb) lb = "(end)";
    if (la != lb || !ga || !gb) return "line " + std::to_string(n) + ": " + la.substr(0, 160) + " | " + lb.substr(0, 160);
  }
}

}  // namespace

TEST(WindowReplay, TheSameInputGivesTheSameTraceAndDumpsInAWindowAsHeadless) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  const QuietOpener quiet;
  const auto dir = scratch_dir();
  const app::Game game{scene::install, scene::build};
  const std::vector<std::string> common{"--dt",   "0.0166666667", "--seed", "3",  "--size", "1280x720",
                                        "--clock", "10:10",       "--lang", "10"};
  const auto args = [&](bool headless, int frames, const std::string& input, const std::string& trace) {
    std::vector<std::string> a = common;
    if (headless) a.insert(a.begin(), "--headless");
    a.insert(a.end(), {"--frames", std::to_string(frames), "--input", input, "--trace", trace});
    return a;
  };

  // The star opens the question; a first run reads what it asks and where
  // its card goes (centred in the room above the banner).
  const std::string probeIn = (dir / "probe.jsonl").string(), probeTrace = (dir / "probe-trace.jsonl").string();
  const std::string probeDump = (dir / "probe.json").string();
  const std::string star = "{\"f\": 200, \"tap\": \"Meny/Buttons/ButtonRate\"}\n";
  write_file(probeIn, star);
  std::vector<std::string> probeArgs = args(true, 240, probeIn, probeTrace);
  probeArgs.insert(probeArgs.end(), {"--dump", "240:" + probeDump});
  const RunResult probe = run(probeArgs, game);
  ASSERT_EQ(probe.status, 0) << probe.err;
  int sum = -1;
  for (const auto& j : lines_of(probeTrace))
    if (j["ev"] == "gate" && j["op"] == "ask") sum = sum_of(j["question"].get<std::string>());
  ASSERT_GE(sum, 20) << "the question was asked, in words";
  const auto d = eng::Json::parse(read_file(probeDump));
  bool gateShown = false;
  for (const auto& o : d["overlays"]) gateShown = gateShown || o["kind"] == "gate";
  ASSERT_TRUE(gateShown);
  const float room = d["camera"]["viewport"][3].get<float>();
  ASSERT_GT(room, 0.5f * static_cast<float>(kH));
  ASSERT_LT(room, static_cast<float>(kH)) << "a banner under the game";

  // The question's keys (1-9 in rows of three, then erase, 0, tick).
  const float u = std::min(room / 720.0f, static_cast<float>(kW) / 1000.0f);
  const float cardX = std::floor(0.5f * (static_cast<float>(kW) - 920.0f * u));
  const float cardY = std::floor(0.5f * (room - 530.0f * u));
  const auto key = [&](int slot, int frame) {
    const float keyW = 100.0f * u, keyH = 88.0f * u, gap = 14.0f * u;
    const float x0 = cardX + 920.0f * u - 44.0f * u - 3.0f * keyW - 2.0f * gap, y0 = cardY + 112.0f * u;
    return down_up(frame, x0 + static_cast<float>(slot % 3) * (keyW + gap) + 0.5f * keyW,
                   y0 + static_cast<float>(slot / 3) * (keyH + gap) + 0.5f * keyH);
  };
  const auto slot_of = [](int digit) { return digit == 0 ? 10 : digit - 1; };
  std::string lines = star;
  int f = 240;
  const std::string digits = std::to_string(sum);
  std::vector<int> slots{slot_of(digits[0] == '9' ? 1 : 9), 9};  // a slip, erased
  for (char c : digits) slots.push_back(slot_of(c - '0'));
  slots.push_back(11);  // the tick
  for (int s : slots) {
    lines += key(s, f);
    f += 8;
  }
  // The door button asks whether to leave; "Keep playing" is the left one of
  // the dialog's two buttons, centred on the screen.
  lines += "{\"f\": 400, \"tap\": \"Meny/Buttons/ButtonQuit\"}\n";
  lines += down_up(440, 497.0f, 425.0f);
  // Into the salon: the interstitial opens with it (frame 609) and shows its
  // close button, top right, after two seconds; then a press on the banner.
  lines += "{\"f\": 480, \"tap\": \"Meny/BG/Players/Player_Pampkin\"}\n";
  const float adUnit = static_cast<float>(kH) / 100.0f;
  lines += down_up(760, static_cast<float>(kW) - 8.0f * adUnit, 8.0f * adUnit);
  lines += down_up(820, 0.5f * static_cast<float>(kW), 0.5f * (room + static_cast<float>(kH)));
  const std::string input = (dir / "in.jsonl").string();
  write_file(input, lines);

  const std::vector<int> dumpFrames{250, 300, 436, 700, 790, 900};
  std::map<bool, std::string> traces;
  std::map<bool, std::vector<std::string>> dumps;
  for (const bool headless : {false, true}) {
    SCOPED_TRACE(headless ? "headless" : "window");
    const std::string name = headless ? "headless" : "window";
    const std::string trace = (dir / (name + "-trace.jsonl")).string();
    std::vector<std::string> a = args(headless, 900, input, trace);
    for (int df : dumpFrames)
      a.insert(a.end(), {"--dump", std::to_string(df) + ":" + (dir / (name + std::to_string(df) + ".json")).string()});
    const RunResult r = run(a, game);
    ASSERT_EQ(r.status, 0) << r.err;
    traces[headless] = read_file(trace);
    for (int df : dumpFrames) dumps[headless].push_back(read_file(dir / (name + std::to_string(df) + ".json")));
  }

  // Each press did what it was for (read from the headless trace).
  long passed = -1, stayed = -1, inter = -1, closed = -1, bannerClick = -1;
  std::string address;
  for (const auto& j : lines_of((dir / "headless-trace.jsonl").string())) {
    const long at = j["f"].get<long>();
    if (j["ev"] == "gate" && j["op"] == "answer" && j.value("passed", false)) passed = at;
    if (j["ev"] == "url" && address.empty()) address = j["address"].get<std::string>();
    if (j["ev"] == "native" && j.value("method", "") == "OnAppTryQuit" && j["args"][0] == 0) stayed = at;
    if (j["ev"] == "ad" && j["kind"] == "interstitial" && j["op"] == "show" && inter < 0) inter = at;
    if (j["ev"] == "ad" && j["kind"] == "interstitial" && j.value("event", "") == "closed" && closed < 0) closed = at;
    if (j["ev"] == "analytics" && j["name"] == "BannerClick") bannerClick = at;
  }
  EXPECT_GT(passed, 240) << "the keys typed the answer and the tick passed";
  EXPECT_LT(passed, 400);
  EXPECT_EQ(address.rfind("market:", 0), 0u) << "the store link went out once passed";
  EXPECT_GE(stayed, 440) << "\"Keep playing\" answered the quit dialog";
  EXPECT_LT(stayed, 450);
  EXPECT_GT(inter, 480);
  EXPECT_LT(inter, 760);
  EXPECT_GE(closed, 760) << "the close button closed the interstitial";
  EXPECT_LT(closed, 770) << "before it would have closed by itself";
  EXPECT_GE(bannerClick, 820) << "the banner took its press";
  EXPECT_LT(bannerClick, 830);

  // And the window saw it all the same way, byte for byte.
  EXPECT_EQ(traces[false].size(), traces[true].size());
  EXPECT_TRUE(traces[false] == traces[true])
      << "the traces differ (window | headless) at " << first_difference(traces[false], traces[true]);
  for (std::size_t i = 0; i < dumpFrames.size(); ++i) {
    SCOPED_TRACE("dump after frame " + std::to_string(dumpFrames[i]));
    EXPECT_FALSE(dumps[true][i].empty());
    EXPECT_TRUE(dumps[false][i] == dumps[true][i])
        << "the dumps differ (window | headless) at " << first_difference(dumps[false][i], dumps[true][i]);
  }
}
