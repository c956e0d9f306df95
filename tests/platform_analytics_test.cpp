/*
 * Checks where a logged event ends up: in the trace that the tests capture and, when a usable path
 * exists, as one JSON line in a log file. The fixture points XDG_DATA_HOME at a temporary folder,
 * so tests that use it write there, while the path tests set the environment themselves. The open
 * log, its size limit and its chosen path are static state shared by the whole process, so a test
 * that changes them has to put them back. Closing the log makes the next event open it afresh.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <sys/stat.h>
#include <sstream>
#include <string>
#include <vector>

#include "platform/native/Analytics.hpp"
#include "sdk_fixture.hpp"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Doubles as a check that the log is well formed, since Json::parse throws on a cut line and so
// fails the test. A file that can't be opened gives an empty list.
std::vector<Json> read_lines(const fs::path& p) {
  std::ifstream in(p);
  std::vector<Json> out;
  std::string line;
  while (std::getline(in, line)) out.push_back(Json::parse(line));
  return out;
}

class AnalyticsTest : public ::testing::Test {
 protected:
  // Closed on both sides of a test: before it, so that no file opened under another path is still
  // in use, and after it, while the folder and the variable below still exist.
  void SetUp() override { Analytics::close_log(); }
  void TearDown() override { Analytics::close_log(); }
  sdk_test::TempDir m_dir;
  // Must stay below m_dir, whose path it reads when it is initialised. Members go in reverse
  // order, so the variable is restored before the folder object is destroyed.
  sdk_test::ScopedEnv m_xdg{"XDG_DATA_HOME", m_dir.path().string()};
};

TEST_F(AnalyticsTest, EventsGoToTheTraceWithTypedParameters) {
  sdk_test::Events ev;
  Analytics::LogEvent("plain");
  Analytics::LogEvent("one", "text", "hi");
  Analytics::LogEvent("one", "n32", std::int32_t{-7});
  // 1 << 40 is 1099511627776, which doesn't fit in 32 bits, so a value narrowed on the way would
  // show.
  Analytics::LogEvent("one", "n64", std::int64_t{1} << 40);
  Analytics::LogEvent("one", "d", 0.25);
  Analytics::LogEvent("list", {{"a", std::string("x")}, {"b", std::int64_t{5}}, {"c", 1.5}, {"d", std::int32_t{2}}});
  const auto a = ev.of("analytics");
  ASSERT_EQ(a.size(), 6u);
  EXPECT_EQ(a[0]["name"], "plain");
  EXPECT_EQ(a[0]["params"], Json::array());
  // Comparing dumped text pins the number's form as well as its value.
  EXPECT_EQ(a[1]["params"].dump(), R"([{"name":"text","type":"string","value":"hi"}])");
  EXPECT_EQ(a[2]["params"].dump(), R"([{"name":"n32","type":"int32","value":-7}])");
  EXPECT_EQ(a[3]["params"].dump(), R"([{"name":"n64","type":"int64","value":1099511627776}])");
  EXPECT_EQ(a[4]["params"].dump(), R"([{"name":"d","type":"double","value":0.25}])");
  std::vector<std::string> types;
  for (const auto& p : a[5]["params"]) types.push_back(p["type"].get<std::string>());
  EXPECT_EQ(types, (std::vector<std::string>{"string", "int64", "double", "int32"}));
}

TEST_F(AnalyticsTest, EventsAreAppendedToTheLogInTheDataFolder) {
  const fs::path log = m_dir.path() / "frizzle" / "analytics.jsonl";
  EXPECT_EQ(Analytics::log_path(), log.string());
  Analytics::LogEvent("first", "n", std::int32_t{1});
  Analytics::LogEvent("second");
  const auto lines = read_lines(log);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["name"], "first");
  EXPECT_EQ(lines[0]["params"][0]["value"], 1);
  EXPECT_TRUE(lines[0]["time"].is_string());
  EXPECT_EQ(lines[1]["name"], "second");
  EXPECT_FALSE(fs::exists(fs::current_path() / "analytics.jsonl"));
}

TEST_F(AnalyticsTest, AnEarlierRunsLinesAreKeptWhateverTheyHold) {
  const fs::path log = m_dir.path() / "frizzle" / "analytics.jsonl";
  fs::create_directories(log.parent_path());
  // An earlier run that was killed: whole lines, then a cut one.
  const std::string earlier = "{\"name\":\"old\",\"params\":[]}\n{\"name\":\"cut\",\"par";
  // The unnamed stream is destroyed at the end of this statement, which flushes the text before
  // the first event opens the file.
  std::ofstream(log, std::ios::binary) << earlier;
  Analytics::LogEvent("new");
  Analytics::close_log();
  Analytics::LogEvent("newer");
  std::ifstream in(log, std::ios::binary);
  const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // rfind with position 0 can match only at the very start, so this is a "starts with" test.
  ASSERT_EQ(all.rfind(earlier, 0), 0u) << "the earlier content was rewritten";
  EXPECT_EQ(all.back(), '\n');
  // This run's lines are whole lines of their own after the cut one.
  std::istringstream rest(all.substr(earlier.size()));
  std::string line;
  std::vector<std::string> names;
  // A line break written to end the cut line shows up here as an empty first line, hence the skip.
  while (std::getline(rest, line))
    if (!line.empty()) names.push_back(Json::parse(line)["name"].get<std::string>());
  EXPECT_EQ(names, (std::vector<std::string>{"new", "newer"}));
}

TEST(AnalyticsPath, FallsBackToHomeAndNeverTheWorkingDirectory) {
  struct Case {
    // nullopt stands for an unset variable.
    std::optional<std::string> xdg, home;
    std::string expected;
  };
  // An absolute XDG_DATA_HOME wins. An unset or relative one falls through to .local/share under
  // HOME, and HOME too is used only when it is absolute.
  const std::vector<Case> cases = {
      {std::string("/data/x"), std::string("/home/u"), "/data/x/frizzle/analytics.jsonl"},
      {std::nullopt, std::string("/home/u"), "/home/u/.local/share/frizzle/analytics.jsonl"},
      {std::string(""), std::string("/home/u"), "/home/u/.local/share/frizzle/analytics.jsonl"},
      {std::string("relative/dir"), std::string("/home/u"), "/home/u/.local/share/frizzle/analytics.jsonl"},
      {std::nullopt, std::nullopt, ""},
      {std::string("relative"), std::string("also-relative"), ""},
  };
  for (const Case& c : cases) {
    // Nothing is reset between the cases, so log_path() has to follow the environment on each
    // call.
    sdk_test::ScopedEnv x("XDG_DATA_HOME", c.xdg);
    sdk_test::ScopedEnv h("HOME", c.home);
    EXPECT_EQ(Analytics::log_path(), c.expected) << c.xdg.value_or("(unset)") << " " << c.home.value_or("(unset)");
  }
}

TEST(AnalyticsPath, WithNoDataFolderEventsStillReachTheTrace) {
  // This test runs without the fixture, so it closes the log itself at both ends.
  Analytics::close_log();
  sdk_test::ScopedEnv x("XDG_DATA_HOME", std::nullopt);
  sdk_test::ScopedEnv h("HOME", std::nullopt);
  sdk_test::Events ev;
  Analytics::LogEvent("a");
  Analytics::LogEvent("b");
  EXPECT_EQ(ev.of("analytics").size(), 2u);
  EXPECT_EQ(ev.logs("warning").size(), 1u) << "warned once";
  Analytics::close_log();
}

}  // namespace

TEST_F(AnalyticsTest, ALogThatIsALinkOrNotAFileIsRefusedOnceAndEventsStillReachTheTrace) {
  const fs::path log = m_dir.path() / "frizzle" / "analytics.jsonl";
  fs::create_directories(log.parent_path());
  const fs::path target = m_dir.path() / "someone-elses.txt";
  std::ofstream(target) << "kept as it is\n";
  struct Plant {
    const char* what;
    void (*make)(const fs::path& log, const fs::path& target);
  };
  // The second link's target doesn't exist, so following it on open would create that file. For
  // the pipe, a plain blocking open for writing would hang, as nobody reads from the other end.
  const Plant plants[] = {
      {"a link to a file", [](const fs::path& l, const fs::path& t) { fs::create_symlink(t, l); }},
      {"a link to nowhere", [](const fs::path& l, const fs::path& t) { fs::create_symlink(t.string() + ".new", l); }},
      {"a pipe", [](const fs::path& l, const fs::path&) { ASSERT_EQ(::mkfifo(l.c_str(), 0600), 0); }},
  };
  for (const Plant& p : plants) {
    SCOPED_TRACE(p.what);
    // Forces the next event to open the log again, so each plant gets a warning of its own.
    Analytics::close_log();
    // Removes a link itself and not its target; on the first pass there is nothing to remove,
    // which is no error.
    fs::remove(log);
    p.make(log, target);
    sdk_test::Events ev;
    Analytics::LogEvent("one");
    Analytics::LogEvent("two");
    EXPECT_EQ(ev.of("analytics").size(), 2u);
    // Counts only warnings that name the log's path, so an unrelated warning can't upset the
    // result.
    std::size_t warnings = 0;
    for (const Json& l : ev.of("log"))
      if (l["level"] == "warning" && l["text"].get<std::string>().find(log.string()) != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1u);
    std::ifstream in(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "kept as it is\n");
    EXPECT_FALSE(fs::exists(target.string() + ".new"));
  }
  fs::remove(log);
}

TEST_F(AnalyticsTest, TheLogIsMovedAsideAtItsBoundKeepingOneOlderFile) {
  const fs::path log = m_dir.path() / "frizzle" / "analytics.jsonl";
  Analytics::set_log_limit(1000);
  for (int i = 0; i < 60; ++i) Analytics::LogEvent("event", "n", std::int32_t{i});
  Analytics::close_log();
  // The limit is static and would otherwise stay at 1000 for later tests.
  Analytics::set_log_limit(Analytics::kLogLimit);
  ASSERT_TRUE(fs::exists(log));
  ASSERT_TRUE(fs::exists(log.string() + ".1"));
  EXPECT_FALSE(fs::exists(log.string() + ".2"));
  EXPECT_LE(fs::file_size(log), 1000u);
  EXPECT_LE(fs::file_size(log.string() + ".1"), 1000u);
  // Whole lines in both, the newest last, nothing lost between them.
  const auto older = read_lines(log.string() + ".1"), newer = read_lines(log);
  ASSERT_FALSE(older.empty());
  ASSERT_FALSE(newer.empty());
  EXPECT_EQ(newer.back()["params"][0]["value"], 59);
  // The numbers must run on across the move: if the older file ends with 41, the newer one starts
  // with 42. Events before the older file's first may be gone, as only one older file is kept.
  EXPECT_EQ(older.back()["params"][0]["value"].get<int>() + 1, newer.front()["params"][0]["value"].get<int>());
}

TEST_F(AnalyticsTest, ALogNamedByTheRunnerOrNoneAtAll) {
  const fs::path own = m_dir.path() / "frizzle" / "analytics.jsonl";
  const fs::path chosen = m_dir.path() / "chosen.jsonl";
  Analytics::log_to(chosen.string());
  EXPECT_EQ(Analytics::log_path(), chosen.string());
  Analytics::LogEvent("here");
  Analytics::log_to("");
  EXPECT_EQ(Analytics::log_path(), "");
  sdk_test::Events ev;
  Analytics::LogEvent("nowhere");
  EXPECT_EQ(ev.of("analytics").size(), 1u);
  EXPECT_TRUE(ev.of("log").empty());  // no file asked for is not a problem
  // Also undoes the static choice of path for the tests that follow.
  Analytics::log_to_data_folder();
  EXPECT_EQ(Analytics::log_path(), own.string());
  ASSERT_EQ(read_lines(chosen).size(), 1u);
  EXPECT_EQ(read_lines(chosen)[0]["name"], "here");
  // No event was logged after the switch back, and choosing a path alone must not create the file.
  EXPECT_FALSE(fs::exists(own));
}
