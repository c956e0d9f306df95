// The program as a whole against a full disk, endless or hostile input
// files, and the player's own analytics log.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "process_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using process_test::Scratch;

// Standard error without the log lines a run prints when it has no trace.
std::vector<std::string> problem_lines(const std::string& err) {
  std::vector<std::string> out;
  // rfind with position 0 tests for a prefix, so a line is dropped when it begins with a log tag
  // and kept when the tag stands further in.
  for (const std::string& l : process_test::lines(err))
    if (l.rfind("[info] ", 0) != 0 && l.rfind("[warning] ", 0) != 0 && l.rfind("[error] ", 0) != 0) out.push_back(l);
  return out;
}

std::vector<std::string> files_in(const std::string& dir) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
  // A directory iterator gives entries in no fixed order, so they are sorted to compare with a
  // literal list. Subfolders are listed by name but not entered.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

// Writes that stop at a file-size bound fail as on a full disk.
TEST(RunnerFullDisk, AnOutputThatDoesNotFitExitsWithThreeNamingItAndLeavesNothing) {
  Scratch dir("full-disk");
  ASSERT_FALSE(dir.path().empty());
  const std::string out = dir / "out";
  // The reason stops at the opening bracket, so the test fixes our wording and leaves the system's
  // own account of the failure open.
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string file, reason;
  };
  const std::vector<Case> cases = {
      {"a picture", {"--shot", "20:" + out + "/p.png"}, out + "/p.png", ": cannot write the picture ("},
      {"a dump", {"--dump", "20:" + out + "/d.json"}, out + "/d.json", ": cannot write the dump ("},
      {"the trace", {"--trace", out + "/t.jsonl"}, out + "/t.jsonl", ": cannot write the trace ("},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty folder, so whatever is found after the run was left by that
    // run.
    fs::remove_all(out);
    fs::create_directories(out);
    std::vector<std::string> args = {"--headless", "--frames", "400"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    // Room for a kilobyte a file: the error line fits, the output does not.
    const process_test::Result r =
        process_test::run(args, dir.path(), {{"XDG_CACHE_HOME", dir / "cache"}}, process_test::Limits{RLIM_INFINITY, 1024});
    EXPECT_EQ(r.status, 3) << r.err;
    const auto problems = problem_lines(r.err);
    ASSERT_EQ(problems.size(), 1u) << r.err;
    // The one problem line has to start with the path of the output and then the reason; the text
    // after the bracket may differ.
    EXPECT_EQ(problems[0].rfind(c.file + c.reason, 0), 0u) << problems[0];
    // Neither a cut-off output nor a temporary file may stay behind.
    EXPECT_EQ(files_in(out), std::vector<std::string>{}) << "something was left";
  }
  // Without the bound the same runs write their files and exit 0.
  for (const Case& c : cases) {
    // The folder from the last bounded case is still there and is not emptied again, so the three
    // outputs gather in it.
    SCOPED_TRACE(c.what);
    std::vector<std::string> args = {"--headless", "--frames", "400"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const process_test::Result r = process_test::run(args, dir.path(), {{"XDG_CACHE_HOME", dir / "cache"}});
    EXPECT_EQ(r.status, 0) << r.err;
    // Each file passes the 1024 bytes allowed above, which shows that the bound was what stopped
    // the earlier runs.
    EXPECT_GT(fs::file_size(c.file), 1024u);
  }
}

TEST(RunnerFullDisk, AnOutputReplacesAnEarlierFileWholeOrLeavesItAsItWas) {
  Scratch dir("replace");
  const std::string png = dir / "p.png";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // program starts.
  std::ofstream(png) << "an earlier picture";
  const process_test::Result r = process_test::run({"--headless", "--frames", "10", "--shot", "10:" + png}, dir.path(),
                                                   {{"XDG_CACHE_HOME", dir / "cache"}}, process_test::Limits{RLIM_INFINITY, 4096});
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(process_test::slurp(png), "an earlier picture");
  // The listing is exact, so a half-written picture under another name beside p.png would fail
  // here.
  EXPECT_EQ(files_in(dir.path()), (std::vector<std::string>{"cache", "p.png", "proc.err", "proc.out"}));
}

TEST(RunnerBadInput, AnEndlessInputOrConfigFileExitsWithTwoWithinASecond) {
  if (!fs::exists("/dev/zero")) GTEST_SKIP() << "needs /dev/zero";
  Scratch dir("endless");
  for (const char* opt : {"--input", "--ad-network"}) {
    SCOPED_TRACE(opt);
    // /dev/zero has no end, so a reader that waits for the end of the file would not return; it
    // has to stop by the amount read.
    const process_test::Result r = process_test::run({"--headless", "--frames", "5", opt, "/dev/zero"}, dir.path());
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_LT(r.seconds, 1.0);
    EXPECT_EQ(problem_lines(r.err), std::vector<std::string>{"/dev/zero: larger than the 64 MB such a file may hold"});
  }
}

TEST(RunnerBadInput, TextsFromAFileAreQuotedInTheOneLineThatNamesThem) {
  Scratch dir("quoted");
  struct Case {
    const char* opt;
    std::string text, expected;
  };
  // Escapes pass through two levels. The C++ text \\n reaches the file as a JSON escape, which the
  // parser turns into a real line break, and the message has to show it as backslash and n again.
  // In the nested key the name is quoted inside its path and the path is quoted once more, so a
  // carriage return becomes \r and then \\r, and the inner quotes gain a backslash.
  const std::vector<Case> cases = {
      {"--ad-network", "{\"bad\\nkey\\u001b[2J\": 1}", "unknown key \"bad\\nkey\\u001b[2J\""},
      {"--ad-network", "{\"banner\": {\"units\": {\"u\\r\\n\": {\"answer\\u0007\": 1}}}}",
       "unknown key \"banner.units[\\\"u\\\\r\\\\n\\\"].answer\\u0007\""},
      {"--ad-network", "{\"levels\": {\"\\u009b31m\": \"top\"}}", "levels[\"\\u009b31m\"] must be"},
      {"--input", "{\"f\": 1, \"tap\": \"x\", \"evil\\n\\u001b]0;title\\u0007\": 2}",
       "unknown key \"evil\\n\\u001b]0;title\\u0007\""},
      {"--input", "{\"f\": 3, \"tap\": \"caf\\u00e9\\u202e\"}", "tap on \"caf\\u00e9\\u202e\": no object has that name"},
      // Not JSON: the parser's own account of what it read stays printable.
      {"--input", "{\"f\": 1, \"a\u202e\x1b[2J", "not JSON ("},
      {"--ad-network", "{\"a\u202e\x1b[2J", "not JSON ("},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string file = dir / "bad.json";
    std::ofstream(file) << c.text << "\n";
    const process_test::Result r = process_test::run({"--headless", "--frames", "5", c.opt, file}, dir.path());
    EXPECT_EQ(r.status, 2);
    const auto problems = problem_lines(r.err);
    ASSERT_EQ(problems.size(), 1u) << r.err;
    EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
    // Just the bytes 0x20 to 0x7e pass, so the non-ASCII characters and the escape byte in the
    // last two cases must not be echoed as they were read.
    for (const char ch : problems[0]) {
      // The cast through unsigned char prints a high byte as 128 to 255 even where char is signed.
      EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << "a raw byte " << static_cast<int>(static_cast<unsigned char>(ch));
      // One bad byte is enough to report; without the break each later one would add a failure.
      if (!(ch >= 0x20 && ch < 0x7f)) break;
    }
  }
}

TEST(RunnerAnalytics, AHeadlessRunWritesNoAnalyticsLogUnlessOneIsNamed) {
  Scratch dir("analytics");
  const std::string own = dir / "data/frizzle/analytics.jsonl";
  // Both the data folder and HOME point into the scratch folder, so a log written to either
  // default place would be seen and the user's own files stay out of the test.
  const std::map<std::string, std::string> env = {{"XDG_DATA_HOME", dir / "data"}, {"XDG_CACHE_HOME", dir / "cache"},
                                                  {"HOME", dir.path()}};
  const std::string trace = dir / "t.jsonl";
  process_test::Result r = process_test::run({"--headless", "--frames", "30", "--trace", trace}, dir.path(), env);
  ASSERT_EQ(r.status, 0) << r.err;
  // The trace proves that the run did log analytics events, so the missing file below is not just
  // a game with nothing to say.
  EXPECT_NE(process_test::slurp(trace).find("\"ev\":\"analytics\""), std::string::npos) << "the game logged no event";
  EXPECT_FALSE(fs::exists(own));
  EXPECT_FALSE(fs::exists(dir / ".local"));

  const std::string named = dir / "events.jsonl";
  r = process_test::run({"--headless", "--frames", "30", "--analytics", named}, dir.path(), env);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(process_test::slurp(named).find("\"name\":\"login\""), std::string::npos);
  // Naming a log sends the events there instead of adding a second copy in the data folder.
  EXPECT_FALSE(fs::exists(own));
}
