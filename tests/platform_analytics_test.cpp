#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/native/Analytics.hpp"
#include "sdk_fixture.hpp"

using namespace eng;
namespace fs = std::filesystem;

namespace {

std::vector<Json> read_lines(const fs::path& p) {
  std::ifstream in(p);
  std::vector<Json> out;
  std::string line;
  while (std::getline(in, line)) out.push_back(Json::parse(line));
  return out;
}

class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override { Analytics::close_log(); }
  void TearDown() override { Analytics::close_log(); }
  sdk_test::TempDir m_dir;
  sdk_test::ScopedEnv m_xdg{"XDG_DATA_HOME", m_dir.path().string()};
};

TEST_F(AnalyticsTest, EventsGoToTheTraceWithTypedParameters) {
  sdk_test::Events ev;
  Analytics::LogEvent("plain");
  Analytics::LogEvent("one", "text", "hi");
  Analytics::LogEvent("one", "n32", std::int32_t{-7});
  Analytics::LogEvent("one", "n64", std::int64_t{1} << 40);
  Analytics::LogEvent("one", "d", 0.25);
  Analytics::LogEvent("list", {{"a", std::string("x")}, {"b", std::int64_t{5}}, {"c", 1.5}, {"d", std::int32_t{2}}});
  const auto a = ev.of("analytics");
  ASSERT_EQ(a.size(), 6u);
  EXPECT_EQ(a[0]["name"], "plain");
  EXPECT_EQ(a[0]["params"], Json::array());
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
  std::ofstream(log, std::ios::binary) << earlier;
  Analytics::LogEvent("new");
  Analytics::close_log();
  Analytics::LogEvent("newer");
  std::ifstream in(log, std::ios::binary);
  const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(all.rfind(earlier, 0), 0u) << "the earlier content was rewritten";
  EXPECT_EQ(all.back(), '\n');
  // This run's lines are whole lines of their own after the cut one.
  std::istringstream rest(all.substr(earlier.size()));
  std::string line;
  std::vector<std::string> names;
  while (std::getline(rest, line))
    if (!line.empty()) names.push_back(Json::parse(line)["name"].get<std::string>());
  EXPECT_EQ(names, (std::vector<std::string>{"new", "newer"}));
}

TEST(AnalyticsPath, FallsBackToHomeAndNeverTheWorkingDirectory) {
  struct Case {
    std::optional<std::string> xdg, home;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {std::string("/data/x"), std::string("/home/u"), "/data/x/frizzle/analytics.jsonl"},
      {std::nullopt, std::string("/home/u"), "/home/u/.local/share/frizzle/analytics.jsonl"},
      {std::string(""), std::string("/home/u"), "/home/u/.local/share/frizzle/analytics.jsonl"},
      {std::string("relative/dir"), std::string("/home/u"), "/home/u/.local/share/frizzle/analytics.jsonl"},
      {std::nullopt, std::nullopt, ""},
      {std::string("relative"), std::string("also-relative"), ""},
  };
  for (const Case& c : cases) {
    sdk_test::ScopedEnv x("XDG_DATA_HOME", c.xdg);
    sdk_test::ScopedEnv h("HOME", c.home);
    EXPECT_EQ(Analytics::log_path(), c.expected) << c.xdg.value_or("(unset)") << " " << c.home.value_or("(unset)");
  }
}

TEST(AnalyticsPath, WithNoDataFolderEventsStillReachTheTrace) {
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
