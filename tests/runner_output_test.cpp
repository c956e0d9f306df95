// The runner's options, its trace and dumps, repeatability and exit status.
#include <gtest/gtest.h>

#include "platform/core/Letterbox.hpp"

#include <sstream>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include "platform/base/AssetError.hpp"
#include "platform/base/Report.hpp"
#include "runner_fixture.hpp"
#include "scene/Scene0.hpp"

using namespace runner_test;
using json = nlohmann::ordered_json;

namespace {

// Standard error without the log lines printed when no trace listens (the
// services log "[warning] Create _KiroManager ..." at start).
std::string without_log_lines(const std::string& err) {
  // Each kept line is written back with a newline, so even a last line that had none ends in one,
  // and callers can count newlines to count lines. Calling rfind with position 0 tests only the
  // start of the line, so a tag further along does not drop it.
  std::istringstream in(err);
  std::string line, out;
  while (std::getline(in, line))
    if (line.rfind("[info] ", 0) != 0 && line.rfind("[warning] ", 0) != 0 && line.rfind("[error] ", 0) != 0)
      out += line + "\n";
  return out;
}

// An empty or malformed line makes json::parse throw, which fails the calling test, so reading a
// trace this way also checks that each line is a complete JSON value. The json alias is
// ordered_json, which keeps keys in the order they were written.
std::vector<json> read_lines(const std::filesystem::path& p) {
  std::vector<json> lines;
  std::istringstream in(read_file(p));
  std::string line;
  while (std::getline(in, line)) lines.push_back(json::parse(line));
  return lines;
}

// The result points into the dump passed in, so it is usable only while that dump lives unchanged.
// A path that is not listed gives nullptr, which callers must check before reading fields; if two
// objects share a path, the first one wins.
const json* find_object(const json& dump, const std::string& path) {
  for (const json& o : dump["objects"])
    if (o["path"] == path) return &o;
  return nullptr;
}

// Each case is a whole command line with one thing wrong in it. A refused command line must cost
// nothing: status 2, a single line of explanation, and no component updated, which shows that the
// game was never stepped.
TEST(RunnerOptions, BadOptionsExitWithTwoAndOneLine) {
  const std::vector<std::vector<std::string>> cases = {
      {"--headless"},
      {"--headless", "--frames", "0"},
      {"--headless", "--frames", "ten"},
      {"--headless", "--frames", "-1"},
      {"--headless", "--frames", "3", "--dt", "1e-300"},
      {"--headless", "--frames", "3", "--size", "1280"},
      {"--headless", "--frames", "3", "--size", "0x720"},
      {"--headless", "--frames", "3", "--size", "8193x720"},
      {"--headless", "--frames", "3", "--size", "1280x16384"},
      {"--headless", "--frames", "3", "--clock", "25:00"},
      {"--headless", "--frames", "3", "--clock", "9:30"},
      {"--headless", "--frames", "3", "--shot", "0:a.png"},
      {"--headless", "--frames", "3", "--shot", "2:a.jpg"},
      {"--headless", "--frames", "3", "--dump", "x:a.json"},
      {"--headless", "--frames", "3", "--dt", "0"},
      {"--headless", "--frames", "3", "--lang", "-1"},
      {"--headless", "--frames", "3", "--bogus"},
      {"--headless", "--frames", "3", "--log-level", "loud"},
  };
  for (const auto& args : cases) {
    std::string joined;
    for (const auto& a : args) joined += a + " ";
    SCOPED_TRACE(joined);
    // The update counter is static and shared by the tests in this process, so the fixture is
    // reset before each case; otherwise updates from an earlier run would be counted here.
    reset_fixture();
    const RunResult r = run(args, fixture_game());
    EXPECT_EQ(r.status, 2);
    ASSERT_FALSE(r.err.empty());
    // The first newline must also be the last character, which proves exactly one terminated line.
    // For "bad\n" find gives 3 and size() - 1 is 3; a second line would move the end but not the
    // first newline.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_EQ(PointerLog::updates, 0);
  }
}

TEST(RunnerOptions, VersionPrintsOneLineAndExitsWithZero) {
  reset_fixture();
  const RunResult r = run({"--version"}, fixture_game());
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, std::string("frizzle ") + FRIZZLE_VERSION + "\n");
  EXPECT_EQ(PointerLog::updates, 0);
}

// Without a trace, log lines reach standard error from the chosen level up;
// errors only by default. A trace gets every line whatever the level.
TEST(RunnerOptions, TheLogLevelChoosesWhatStandardErrorShows) {
  // An empty level adds no option at all, so that case checks the default rather than a value
  // passed explicitly.
  struct Case {
    std::vector<std::string> level;
    eng::LogLevel expected;
  };
  const Case cases[] = {{{}, eng::LogLevel::Error},
                        {{"--log-level", "info"}, eng::LogLevel::Info},
                        {{"--log-level", "warning"}, eng::LogLevel::Warning},
                        {{"--log-level", "none"}, eng::LogLevel::None}};
  for (const Case& c : cases) {
    reset_fixture();
    std::vector<std::string> args{"--headless", "--frames", "2"};
    args.insert(args.end(), c.level.begin(), c.level.end());
    const RunResult r = run(args, fixture_game());
    EXPECT_EQ(r.status, 0);
    // The level is process-wide state that the run sets from its options and leaves in place,
    // which is why it can still be read here after the run has returned.
    EXPECT_EQ(eng::log_print_level(), c.expected);
  }
  // The last case leaves the level at None. Putting Error back keeps the tests that follow,
  // several of which compare the whole of standard error, from depending on this one having run.
  eng::set_log_print_level(eng::LogLevel::Error);
}

TEST(RunnerOutput, LargestAcceptedSizeRunsAndWritesItsPicture) {
  reset_fixture();
  const auto shot = scratch_dir() / "tall.png";
  // 8192 is the edge of the accepted range: the refused cases above include a width of 8193. A
  // width of 8 keeps the picture at 65536 pixels although its height is the largest allowed.
  const RunResult r = run({"--headless", "--frames", "2", "--size", "8x8192", "--shot", "2:" + shot.string()},
                          fixture_game());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.err.empty()) << r.err;
  // IMG_Load gives null when the file is absent or cannot be decoded, so the assertion has to come
  // before the size is read.
  SDL_Surface* png = IMG_Load(shot.string().c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 8);
  EXPECT_EQ(png->h, 8192);
  SDL_FreeSurface(png);
}

TEST(RunnerOptions, ParsedValuesAndDefaults) {
  std::ostringstream out, err;
  const char* argv[] = {"frizzle", "--headless", "--frames", "30", "--size", "640x360", "--clock", "08:05",
                        "--lang", "3", "--seed", "9", "--dt", "0.02", "--shot", "2:a.png", "--shot", "3:b.png",
                        "--dump", "1:d.json", "--trace", "-"};
  // The count comes from the array itself, so options can be added above without adjusting a
  // number. The first entry stands for the program name, as in main.
  app::ParseResult p = app::parse_options(static_cast<int>(std::size(argv)), argv, out, err);
  ASSERT_TRUE(p.options) << err.str();
  const app::RunOptions& o = *p.options;
  EXPECT_EQ(o.frames, 30u);
  EXPECT_DOUBLE_EQ(o.dt, 0.02);
  ASSERT_EQ(o.shots.size(), 2u);
  // Repeated options add up in the order given, and each value splits at the colon: "3:b.png"
  // becomes frame 3 and file b.png, the second entry after "2:a.png".
  EXPECT_EQ(o.shots[1].frame, 3u);
  EXPECT_EQ(o.shots[1].file, "b.png");
  ASSERT_EQ(o.dumps.size(), 1u);
  EXPECT_EQ(o.dumps[0].file, "d.json");
  EXPECT_EQ(o.trace, "-");
  const eng::AppConfig c = o.app_config();
  EXPECT_EQ(c.width, 640);
  EXPECT_EQ(c.height, 360);
  EXPECT_EQ(c.clockHour, 8);
  EXPECT_EQ(c.clockMinute, 5);
  EXPECT_FALSE(c.realClock);
  EXPECT_EQ(c.language, 3);
  EXPECT_EQ(c.seed, 9u);
  EXPECT_TRUE(c.headless);

  const char* bare[] = {"frizzle", "--headless", "--frames", "1"};
  // These are the defaults of a headless run. They are fixed values, the clock included, so that
  // two runs without options agree; changing one changes what every run that omits the option
  // produces.
  app::ParseResult d = app::parse_options(4, bare, out, err);
  ASSERT_TRUE(d.options);
  const eng::AppConfig dc = d.options->app_config();
  EXPECT_EQ(dc.seed, 1u);
  EXPECT_EQ(dc.clockHour, 10);
  EXPECT_EQ(dc.clockMinute, 10);
  EXPECT_EQ(dc.language, 10);
  EXPECT_EQ(dc.width, 1280);
  EXPECT_EQ(dc.height, 720);
  EXPECT_NEAR(d.options->dt, 1.0 / 60.0, 1e-12);

  const char* window[] = {"frizzle"};
  app::ParseResult w = app::parse_options(1, window, out, err);
  // With no options the game opens a window and follows the real clock, unlike the headless run
  // above, which needs a frame count.
  ASSERT_TRUE(w.options);
  EXPECT_FALSE(w.options->headless);
  EXPECT_TRUE(w.options->app_config().realClock);

  const char* help[] = {"frizzle", "--help"};
  std::ostringstream helpOut;
  app::ParseResult h = app::parse_options(2, help, helpOut, err);
  // Help yields no options, just as an error does, so a caller has to tell them apart by the exit
  // code: 0 here, 2 for a bad command line. The text must arrive on the output stream, not the
  // error stream.
  EXPECT_FALSE(h.options);
  EXPECT_EQ(h.exitCode, 0);
  EXPECT_NE(helpOut.str().find("--headless"), std::string::npos);
}

TEST(RunnerTrace, EveryLineStartsWithFrameTimeAndKind) {
  reset_fixture();
  const auto dir = scratch_dir();
  const auto trace = dir / "trace.jsonl";
  const RunResult r = run({"--headless", "--frames", "20", "--dt", "0.05", "--clock", "08:05", "--lang", "3", "--trace",
                           trace.string()},
                          fixture_game());
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = read_lines(trace);
  ASSERT_EQ(lines.size(), 3u);  // the scene load, then a log line at frames 10 and 20
  for (const json& l : lines) {
    // The iterator below is advanced twice without a check against the end, so a line with fewer
    // than three keys has to stop the test here.
    ASSERT_GE(l.size(), 3u);
    // This order check works only because json is ordered_json. The default nlohmann::json sorts
    // its keys and would give "ev", "f", "t" whatever the trace had written.
    auto it = l.begin();
    EXPECT_EQ(it.key(), "f");
    EXPECT_EQ((++it).key(), "t");
    EXPECT_EQ((++it).key(), "ev");
  }
  EXPECT_EQ(lines[0]["ev"], "scene");
  EXPECT_EQ(lines[0]["op"], "load");
  EXPECT_EQ(lines[0]["index"], 0);
  EXPECT_EQ(lines[0]["f"], 1);
  EXPECT_EQ(lines[1]["ev"], "log");
  EXPECT_EQ(lines[1]["level"], "info");
  EXPECT_EQ(lines[1]["f"], 10);
  // Frame 10 at 0.05 seconds a frame is 10 * 0.05 = 0.5 seconds. The small tolerance allows for
  // rounding in the summed or printed time.
  EXPECT_NEAR(lines[1]["t"].get<double>(), 0.5, 1e-5);
  const std::string text = lines[1]["text"];
  // The clock was given as 08:05 but is logged as plain numbers without leading zeros, hence
  // "8:5".
  EXPECT_NE(text.find(" at 8:5 lang 3"), std::string::npos) << text;
}

// Asks the world to quit from inside an update, during frame 5. Frames count from 1, and the frame
// that asks is still counted and traced.
class Quitter : public eng::Component {
  ENG_COMPONENT(Quitter)
 public:
  void Update() override {
    if (world().frame() == 5) world().quit();
  }
};

TEST(RunnerTrace, QuittingEndsTheRunWithStatusZero) {
  reset_fixture();
  const auto dir = scratch_dir();
  const auto trace = dir / "trace.jsonl";
  app::Game game = fixture_game();
  // Wraps the fixture's own scene and adds one object to it, so the fixture's update counter still
  // works while the quitting component is present.
  auto build = [](eng::World& w, int i) {
    build_fixture(w, i);
    w.create("Quit").add<Quitter>();
  };
  // Replaces the fixture's install step. The builder is captured by value, so the installed
  // function does not refer to this test's local variable.
  game.install = [build](eng::World& w) { w.set_scene_builder(build); };
  const RunResult r = run({"--headless", "--frames", "100", "--trace", trace.string()}, game);
  EXPECT_EQ(r.status, 0) << r.err;
  // Five updates out of a possible hundred: frames 1 to 5 ran and frame 6 never started. The trace
  // must agree, with the quit line as its last and no event after it.
  EXPECT_EQ(PointerLog::updates, 5);
  const auto lines = read_lines(trace);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back()["ev"], "quit");
  EXPECT_EQ(lines.back()["f"], 5);
}

TEST(RunnerTrace, MissingAssetExitsWithOneAndNamesIt) {
  reset_fixture();
  app::Game game = fixture_game();
  // The error is thrown while the scene is being built, so it has to travel out through the world
  // and the runner before it becomes status 1 and the line "name: reason".
  game.install = [](eng::World& w) {
    w.set_scene_builder([](eng::World&, int) { throw eng::AssetError("art/missing.svg", "no such file"); });
  };
  const RunResult r = run({"--headless", "--frames", "10"}, game);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "art/missing.svg: no such file\n");
}

// The game itself on a copy of its assets with one file spoiled: the run
// ends with status 1 and one line naming the file, wherever it is first read.
TEST(RunnerAssets, AMissingOrBrokenClipOfTheGameExitsWithOneNamingTheFile) {
  namespace fs = std::filesystem;
  const auto dir = scratch_dir();
  const fs::path assets = dir / "assets";
  // The clips are spoiled in a copy, so the assets beside the built game, which other tests use,
  // stay whole even if this test stops halfway.
  fs::copy(fs::path(FRIZZLE_BIN_DIR) / "assets", assets, fs::copy_options::recursive);
  const fs::path exe = fs::path(FRIZZLE_BIN_DIR) / "frizzle";
  auto run_game = [&](std::string& err) {
    const fs::path errFile = dir / "err.txt";
    // The game is run as a separate process, with FRIZZLE_ASSETS pointing it to the copy and SDL's
    // dummy drivers standing in for a screen and sound device. The single quotes keep paths with
    // spaces in one piece.
    const std::string cmd = "FRIZZLE_ASSETS='" + assets.string() + "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                            exe.string() + "' --headless --frames 30 2>'" + errFile.string() + "'";
    const int rc = std::system(cmd.c_str());
    err = read_file(errFile);
    // std::system returns a wait status, not the exit code, so it must be unpacked. A process
    // ended by a signal gives -1, which matches neither of the statuses expected below and so
    // counts as a failure.
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  };
  std::string err;
  // The untouched copy must run first. Without this, a bad copy or a game that cannot start would
  // make the failures below look like the expected ones.
  ASSERT_EQ(run_game(err), 0) << err;

  enum class How { Remove, Text, CutShort };
  // One way to damage one clip, with the start of the reason the game must give. The clip is named
  // without its extension, as the error message names it.
  struct Spoil {
    const char* clip;
    How how;
    const char* reason;
  };
  const Spoil spoils[] = {{"Saund/BG", How::Remove, "no sound file "},
                          {"Saund/UI/ButtonClick", How::Remove, "no sound file "},
                          {"Saund/BG", How::Text, "cannot decode "},
                          // Half its samples gone, its header unchanged.
                          {"Saund/UI/ButtonClick", How::CutShort, "cannot decode "},
                          {"Saund/BG", How::CutShort, "cannot decode "}};
  for (const Spoil& sp : spoils) {
    SCOPED_TRACE(sp.clip);
    const fs::path file = assets / (std::string(sp.clip) + ".wav");
    const fs::path keep = dir / "kept.wav";
    // Moving the clip away is the whole of the Remove case; the other two then put a damaged file
    // in its place.
    fs::rename(file, keep);
    if (sp.how == How::Text) write_file(file, "not a sound");
    if (sp.how == How::CutShort) {
      fs::copy_file(keep, file);
      // Cutting the file to half its length keeps the header at its start, which still promises
      // all the samples. This catches a decoder that would accept the shorter sound without
      // complaint.
      fs::resize_file(file, fs::file_size(keep) / 2);
    }
    EXPECT_EQ(run_game(err), 1);
    err = without_log_lines(err);
    // The line starts with the clip, the reason and the full path, for example "Saund/BG: no sound
    // file " followed by the path of BG.wav. Only the start is compared, so the decoder's own
    // detail may follow.
    const std::string head = std::string(sp.clip) + ": " + sp.reason + file.string();
    EXPECT_EQ(err.rfind(head, 0), 0u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    // The clip is put back before the next case, since the same clips are spoiled more than once.
    // fs::remove only returns false when the file is absent, so this also serves the Remove case.
    // The checks above are EXPECT, not ASSERT, so that a failed one does not skip this step.
    fs::remove(file);
    fs::rename(keep, file);
  }
}

TEST(RunnerDump, AnOutputThatCannotBeWrittenExitsWithThree) {
  reset_fixture();
  const auto dir = scratch_dir();
  // The parent directories do not exist, so the file cannot be opened, and this holds even for a
  // user who may write anywhere.
  const std::string bad = (dir / "no" / "such" / "dir" / "d.json").string();
  const RunResult r = run({"--headless", "--frames", "5", "--dump", "2:" + bad}, fixture_game());
  EXPECT_EQ(r.status, app::kExitOutputFailed);
  // Checked as a number as well as by its constant, because the number is what a calling script
  // sees.
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.err.rfind(bad + ": ", 0), 0u) << r.err;
  EXPECT_EQ(PointerLog::updates, 2);  // the run stops at the failed output
}

TEST(RunnerOutput, AnOutputNamedThroughALinkReplacesTheLinkAndLeavesItsTargetAlone) {
  namespace fs = std::filesystem;
  reset_fixture();
  const auto dir = scratch_dir();
  const fs::path target = dir / "someone-elses.txt";
  write_file(target, "kept as it is");
  for (const char* name : {"d.json", "t.jsonl"}) fs::create_symlink(target, dir / name);
  // Writing through this link would create nowhere.txt, so its absence afterwards shows that the
  // link was replaced, not followed.
  fs::create_symlink(dir / "nowhere.txt", dir / "p.png");  // a link to nothing yet
  const RunResult r = run({"--headless", "--frames", "3", "--dump", "2:" + (dir / "d.json").string(), "--trace",
                           (dir / "t.jsonl").string(), "--shot", "3:" + (dir / "p.png").string()},
                          fixture_game());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(read_file(target), "kept as it is");
  EXPECT_FALSE(fs::exists(dir / "nowhere.txt"));
  for (const char* name : {"d.json", "t.jsonl", "p.png"}) {
    SCOPED_TRACE(name);
    // symlink_status looks at the link itself, whereas status would follow it and could not tell a
    // link from the file behind it.
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(dir / name)));
    EXPECT_GT(fs::file_size(dir / name), 0u);
  }
  // Nothing else was left beside them.
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++files;
  // The four are the target and the three outputs. A temporary file left over from writing an
  // output would make it five.
  EXPECT_EQ(files, 4u);
}

TEST(RunnerTrace, ATraceThatCannotBeWrittenExitsWithThree) {
  // On Linux /dev/full opens normally but refuses each write as if the disk were full, so this
  // reaches the failure of writing the trace, not of opening it.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "needs /dev/full";
  reset_fixture();
  const RunResult r = run({"--headless", "--frames", "5", "--trace", "/dev/full"}, fixture_game());
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.err.rfind("/dev/full: cannot write the trace (", 0), 0u) << r.err;
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
}

TEST(RunnerDump, ListsObjectsPlacementAndComponentFieldsUnderTheirNames) {
  reset_fixture();
  const auto dir = scratch_dir();
  const auto dump = dir / "d.json";
  const RunResult r =
      run({"--headless", "--frames", "5", "--size", "640x360", "--dump", "3:" + dump.string()}, fixture_game());
  ASSERT_EQ(r.status, 0) << r.err;
  const json d = json::parse(read_file(dump));
  EXPECT_EQ(d["frame"], 3);
  EXPECT_EQ(d["screen"], json::array({640, 360}));
  EXPECT_EQ(d["camera"]["pos"], json::array({0.0, 0.0, -10.0}));
  EXPECT_EQ(d["camera"]["half_height"], 1.25);
  std::vector<std::string> paths;
  for (const json& o : d["objects"]) paths.push_back(o["path"]);
  // Parents come before their children, and a whole branch before the next root. The two objects
  // named Twin differ only by path, which is why lookups go by path.
  const std::vector<std::string> expected = {"Main Camera", "Board", "Board/Button", "Board/Twin", "Board/Sleeper",
                                             "Twin"};
  EXPECT_EQ(paths, expected);

  const json* sleeper = find_object(d, "Board/Sleeper");
  ASSERT_TRUE(sleeper);
  EXPECT_EQ((*sleeper)["name"], "Sleeper");
  EXPECT_EQ((*sleeper)["tag"], "Player");
  EXPECT_EQ((*sleeper)["active"], false);
  EXPECT_EQ((*sleeper)["visible"], false);
  // An inactive object has no "components" key at all, not an empty list. The dump is const here,
  // and operator[] on a const json must not be given a missing key, so the test has to use
  // contains.
  EXPECT_FALSE(sleeper->contains("components"));

  const json* button = find_object(d, "Board/Button");
  ASSERT_TRUE(button);
  EXPECT_EQ((*button)["local_pos"][1], 0.25);
  EXPECT_EQ((*button)["scale"], json::array({1.0, 1.0, 1.0}));
  EXPECT_EQ((*button)["rot_z"], 0.0);
  ASSERT_EQ((*button)["components"].size(), 2u);
  EXPECT_EQ((*button)["components"][0]["type"], "PointerLog");
  EXPECT_EQ((*button)["components"][0]["fields"], json::object());
  const json& chatter = (*button)["components"][1];
  EXPECT_EQ(chatter["type"], "Chatter");
  const json& f = chatter["fields"];
  std::vector<std::string> names;
  for (auto it = f.begin(); it != f.end(); ++it) names.push_back(it.key());
  const std::vector<std::string> expectedNames = {"m_roll", "m_speed", "_activ", "m_label",
                                                  "m_offset", "m_tint", "mc_count"};
  EXPECT_EQ(names, expectedNames);  // in the order the component lists them
  // The text is compared, not the number: a float 0.1 simply widened to double would print as
  // 0.10000000149011612.
  EXPECT_EQ(f["m_speed"].dump(), "0.1");  // a float written as it reads in the code
  EXPECT_EQ(f["_activ"], true);
  EXPECT_EQ(f["m_label"], "chat");
  EXPECT_EQ(f["m_offset"], json::array({0.5, -0.25}));
  EXPECT_EQ(f["m_tint"], json::array({1.0, 0.5, 0.25, 1.0}));
  EXPECT_EQ(f["mc_count"], 1);  // the class-wide count
  EXPECT_TRUE(f["m_roll"].is_number_integer());
  // References by their names in the code, as the target object's path.
  EXPECT_EQ(chatter["refs"].dump(),
            R"({"mg_twin":"Board/Twin","mc_camera":"Main Camera","mt_marks":["Board",null],"mg_none":null})");
  EXPECT_EQ((*button)["components"][0]["refs"], json::object());

  const json* cam = find_object(d, "Main Camera");
  ASSERT_TRUE(cam);
  EXPECT_EQ((*cam)["components"][0]["type"], "Camera");
  // The same value as the dump's own camera section, 1.25, so the two places must agree.
  EXPECT_EQ((*cam)["components"][0]["fields"]["m_halfHeight"], 1.25);
}

// Runs the given game twice with the same options and once with another
// seed: the first two must agree byte for byte, the third must not.
void expect_repeatable(const app::Game& game, std::vector<std::string> extra, const std::string& input) {
  const auto dir = scratch_dir();
  // Indexed by run, then by output: trace, dump at frame 15, dump at frame 40, picture.
  std::string files[3][4];
  for (int run_i = 0; run_i < 3; ++run_i) {
    reset_fixture();
    const auto sub = dir / std::to_string(run_i);
    std::filesystem::create_directories(sub);
    // Runs 0 and 1 use seed 7 and run 2 uses seed 8. Each run writes to its own directory, so an
    // output that contained its own path would also show up as a difference.
    std::vector<std::string> args = {"--headless", "--frames", "40", "--seed", run_i == 2 ? "8" : "7", "--trace",
                                     (sub / "t.jsonl").string(), "--dump", "15:" + (sub / "a.json").string(),
                                     "--dump", "40:" + (sub / "b.json").string(), "--shot",
                                     "40:" + (sub / "p.png").string()};
    if (!input.empty()) {
      write_file(sub / "in.jsonl", input);
      args.push_back("--input");
      args.push_back((sub / "in.jsonl").string());
    }
    args.insert(args.end(), extra.begin(), extra.end());
    const RunResult r = run(args, game);
    ASSERT_EQ(r.status, 0) << r.err;
    files[run_i][0] = read_file(sub / "t.jsonl");
    files[run_i][1] = read_file(sub / "a.json");
    files[run_i][2] = read_file(sub / "b.json");
    files[run_i][3] = read_file(sub / "p.png");
  }
  // These are the first four bytes of the PNG signature, so that two equal files which are not
  // pictures cannot pass.
  EXPECT_EQ(files[0][3].substr(0, 4), "\x89PNG");
  for (int k = 0; k < 4; ++k) {
    EXPECT_FALSE(files[0][k].empty());
    EXPECT_EQ(files[0][k], files[1][k]) << "file " << k;
  }
  // Only the last dump and the trace are joined, as it is enough for the seed to show in one of
  // them; the picture need not change with it.
  EXPECT_NE(files[0][2] + files[0][0], files[2][2] + files[2][0]) << "the seed must reach the output";
}

TEST(RunnerRepeat, SameOptionsGiveTheSameBytes) {
  expect_repeatable(fixture_game(), {"--size", "800x600"},
                    "{\"f\": 3, \"tap\": \"Button\"}\n"
                    "{\"f\": 9, \"drag\": {\"from\": [0, 0], \"to\": [1, 0.5], \"frames\": 5}}\n");
}

// A picture shows the run's state at its frame, whatever else the run
// saved before it: art drawn earlier is packed on the atlas in another
// order, and that must not change a single pixel. Each run is a process of
// its own, so both start with empty atlas pages.
TEST(RunnerRepeat, APictureDoesNotDependOnTheOnesSavedBeforeIt) {
  namespace fs = std::filesystem;
  const auto dir = scratch_dir();
  const fs::path exe = fs::path(FRIZZLE_BIN_DIR) / "frizzle";
  const fs::path input = fs::path(FRIZZLE_SOURCE_DIR) / "tools" / "gallery" / "inputs" / "salon.jsonl";
  auto shoot = [&](const std::string& shots) {
    const std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + exe.string() +
                            "' --headless --frames 400 --size 640x360 --input '" + input.string() + "' " + shots;
    return std::system(cmd.c_str());
  };
  ASSERT_EQ(shoot("--shot 400:'" + (dir / "alone.png").string() + "'"), 0);
  ASSERT_EQ(shoot("--shot 100:'" + (dir / "a.png").string() + "' --shot 250:'" + (dir / "b.png").string() +
                  "' --shot 400:'" + (dir / "after.png").string() + "'"),
            0);
  const std::string alone = read_file(dir / "alone.png"), after = read_file(dir / "after.png");
  EXPECT_FALSE(alone.empty());
  // Compared inside EXPECT_TRUE so that a failure prints the message, not the raw bytes of two
  // pictures.
  EXPECT_TRUE(alone == after) << "the picture at frame 400 changed with the earlier ones";
}

TEST(RunnerRepeat, SceneZeroRunsRepeat) {
  // Uses the game's real scene in place of the fixture. No seed is given, so both runs take the
  // same default.
  const app::Game game{scene::install, scene::build};
  const auto dir = scratch_dir();
  std::string first[2];
  for (int i = 0; i < 2; ++i) {
    const auto sub = dir / std::to_string(i);
    std::filesystem::create_directories(sub);
    const RunResult r = run({"--headless", "--frames", "60", "--trace", (sub / "t.jsonl").string(), "--dump",
                             "60:" + (sub / "d.json").string(), "--shot", "30:" + (sub / "p.png").string()},
                            game);
    ASSERT_EQ(r.status, 0) << r.err;
    // The three outputs are joined into one string, so a difference in any of them fails the
    // comparison below.
    first[i] = read_file(sub / "t.jsonl") + read_file(sub / "d.json") + read_file(sub / "p.png");
  }
  EXPECT_FALSE(first[0].empty());
  EXPECT_EQ(first[0], first[1]);
}

}  // namespace

namespace {

// The drivers are set with overwrite 0, so a choice already made in the environment stands.
// Without --headless the runner takes its window path, and --frames still ends it after four
// updates.
TEST(RunnerWindow, RunsItsFramesInAWindowOnTheDummyDriver) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  reset_fixture();
  const auto dir = scratch_dir();
  const auto trace = dir / "trace.jsonl";
  const RunResult r = run({"--frames", "4", "--trace", trace.string(), "--dump", "4:" + (dir / "d.json").string()},
                          fixture_game());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(PointerLog::updates, 4);
  const auto lines = read_lines(trace);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0]["ev"], "scene");
  EXPECT_EQ(json::parse(read_file(dir / "d.json"))["frame"], 4);
}

TEST(RunnerWindow, TheFirstFrameSteppedAsTheWindowOpensIsTheHeadlessFirstFrame) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  const auto dir = scratch_dir();
  // A press at frame 1 too: it is applied on the thread that steps the frame.
  write_file(dir / "in.jsonl", "{\"f\":1,\"down\":[0.5,0.25]}\n{\"f\":2,\"up\":[0.5,0.25]}\n");
  std::string dumps[2], traces[2];
  // Pass 0 is headless and pass 1 opens a window; the other options are the same apart from the
  // output names. One frame is enough, because the first is the one stepped while the window
  // opens.
  for (int windowed = 0; windowed < 2; ++windowed) {
    reset_fixture();
    const auto dump = dir / std::string("d").append(std::to_string(windowed)).append(".json");
    const auto trace = dir / std::string("t").append(std::to_string(windowed)).append(".jsonl");
    std::vector<std::string> args{"--frames", "1",          "--seed", "3", "--input", (dir / "in.jsonl").string(),
                                  "--dump",   "1:" + dump.string(), "--trace", trace.string()};
    if (!windowed) args.insert(args.begin(), "--headless");
    const RunResult r = run(args, fixture_game());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(PointerLog::updates, 1);
    dumps[windowed] = read_file(dump);
    traces[windowed] = read_file(trace);
  }
  EXPECT_FALSE(dumps[0].empty());
  EXPECT_EQ(dumps[0], dumps[1]);
  EXPECT_EQ(traces[0], traces[1]);
}

TEST(RunnerWindow, AMissingAssetInAWindowRunExitsWithOneAndTheNextRunStillOpens) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  reset_fixture();
  app::Game broken = fixture_game();
  broken.install = [](eng::World& w) {
    w.set_scene_builder([](eng::World&, int) { throw eng::AssetError("art/missing.svg", "no such file"); });
  };
  const RunResult failed = run({"--frames", "4"}, broken);
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.err, "art/missing.svg: no such file\n");
  // The fixture is not reset between the two runs, so the count of 3 below covers both. The failed
  // run adds nothing to it, since its builder throws before creating any object.
  const RunResult next = run({"--frames", "3"}, fixture_game());
  EXPECT_EQ(next.status, 0) << next.err;
  EXPECT_EQ(PointerLog::updates, 3);
}

}  // namespace

// A portrait screen shows the landscape game as a band across its middle,
// bars above and below: the game is laid out for the band, so the band is
// exactly the picture of a landscape run of the band's size.
TEST(RunnerOutput, APortraitSizeShowsTheLandscapeBandCentred) {
  namespace fs = std::filesystem;
  const auto dir = scratch_dir();
  const fs::path exe = fs::path(FRIZZLE_BIN_DIR) / "frizzle";
  const fs::path input = fs::path(FRIZZLE_SOURCE_DIR) / "tools" / "gallery" / "inputs" / "salon.jsonl";
  auto shoot = [&](const char* size, const fs::path& out) {
    const std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + exe.string() +
                            "' --headless --frames 600 --size " + size + " --input '" + input.string() +
                            "' --shot 600:'" + out.string() + "'";
    return std::system(cmd.c_str());
  };
  ASSERT_EQ(shoot("720x1280", dir / "portrait.png"), 0);
  // 405 is 720 * 9 / 16, the height of a 16:9 picture as wide as the portrait screen, so the band
  // can be compared pixel for pixel without scaling.
  ASSERT_EQ(shoot("720x405", dir / "band.png"), 0);
  SDL_Surface* p = IMG_Load((dir / "portrait.png").string().c_str());
  SDL_Surface* b = IMG_Load((dir / "band.png").string().c_str());
  ASSERT_NE(p, nullptr);
  ASSERT_NE(b, nullptr);
  // Both pictures are converted to one 32-bit format so that a pixel is a single integer to
  // compare. The conversion makes new surfaces, which is why four are freed at the end.
  SDL_Surface* pa = SDL_ConvertSurfaceFormat(p, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_Surface* ba = SDL_ConvertSurfaceFormat(b, SDL_PIXELFORMAT_ARGB8888, 0);
  ASSERT_EQ(pa->w, 720);
  ASSERT_EQ(pa->h, 1280);
  ASSERT_EQ(ba->h, 405);
  // The pitch is the length of a row in bytes and may include padding, so it is divided by 4 to
  // count in pixels. With a pitch of 2880, pixel (10, 10) is at index 10 * 720 + 10 = 7210.
  auto px = [](SDL_Surface* s, int x, int y) {
    return static_cast<const std::uint32_t*>(s->pixels)[static_cast<std::size_t>(y) * static_cast<std::size_t>(s->pitch / 4) +
                                                        static_cast<std::size_t>(x)];
  };
  const eng::Letterbox box = eng::fit_letterbox(720, 1280, 720, 405);
  // The box's y is measured from the bottom of the screen while picture rows count from the top,
  // so the upper bar is what remains above y + h. The bars share 1280 - 405 = 875 rows, an odd
  // number, so they may differ by one: 438 and 437.
  const int top = 1280 - static_cast<int>(box.y + box.h);  // rows of bar above the band
  EXPECT_LE(std::abs(top - (1280 - 405 - top)), 1);       // about as many as below
  // Differences are counted and checked once, so a mismatch gives one failure with its size
  // instead of up to 291600 separate ones.
  int differ = 0;
  for (int y = 0; y < 405; ++y)
    for (int x = 0; x < 720; ++x) differ += px(pa, x, top + y) != px(ba, x, y) ? 1 : 0;
  EXPECT_EQ(differ, 0);
  // The bars are one quiet colour, the same above and below.
  EXPECT_EQ(px(pa, 10, 10), px(pa, 700, 1270));
  // The row directly above the band must still be bar, which catches a band drawn one row too
  // high; the next check, 200 rows into the band, makes sure the game's picture is not itself the
  // bar colour there.
  EXPECT_EQ(px(pa, 360, top - 1), px(pa, 10, 10));
  EXPECT_NE(px(pa, 360, top + 200), px(pa, 10, 10));
  for (SDL_Surface* s : {p, b, pa, ba}) SDL_FreeSurface(s);
}
