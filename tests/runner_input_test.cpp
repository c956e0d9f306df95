// Replayed pointer input: the file's checks before any frame runs, and the
// pointer states the actions give frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runner_fixture.hpp"

using namespace runner_test;

namespace {

// One malformed script and the complaint expected for it. The line counts from 1 and includes
// blank lines; the label becomes part of the test's name.
struct BadCase {
  const char* label;
  const char* text;
  int line;
  const char* reason;  // a part of the message
};

class BadInput : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadInput, ExitsWithTwoAndOneLineNamingFileAndLineBeforeAnyFrame) {
  // The counters are static and outlive a run, so they are cleared for the updates check below to
  // speak of this run alone.
  reset_fixture();
  const BadCase& c = GetParam();
  const auto dir = scratch_dir();
  const std::string input = (dir / "input.jsonl").string();
  const std::string trace = (dir / "trace.jsonl").string();
  write_file(input, c.text);
  // A trace and a dump of frame 1 are asked for so that their absence afterwards shows the run
  // stopped before it opened or wrote either.
  const RunResult r = run({"--headless", "--frames", "30", "--input", input, "--trace", trace, "--dump",
                           "1:" + (dir / "d.json").string()},
                          fixture_game());
  EXPECT_EQ(r.status, 2);
  const std::string prefix = input + ":" + std::to_string(c.line) + ": ";
  EXPECT_EQ(r.err.rfind(prefix, 0), 0u) << r.err;
  EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
  // This must come before the next check: with an empty text, size() - 1 wraps round to npos,
  // which is also what find returns, and the comparison would pass.
  ASSERT_FALSE(r.err.empty());
  // The first line break has to be the last character, which means exactly one line.
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
  // This holds for the tap cases too, so names are looked up in the built scene before a frame is
  // run.
  EXPECT_EQ(PointerLog::updates, 0);
  EXPECT_FALSE(std::filesystem::exists(trace));
  EXPECT_FALSE(std::filesystem::exists(dir / "d.json"));
}

const BadCase kBadCases[] = {
    {"NotJson", "{\"f\": 1, \"down\": [0, 0]}\nnot json at all\n", 2, "not JSON"},
    {"TruncatedJson", "{\"f\": 1, \"down\": [0, 0]\n", 1, "not JSON"},
    {"NotAnObject", "[1, 2]\n", 1, "expected a JSON object"},
    {"UnknownKey", "{\"f\": 3, \"down\": [0, 0], \"button\": 1}\n", 1, "unknown key \"button\""},
    {"UnknownDragKey", "{\"f\": 3, \"drag\": {\"from\": [0, 0], \"to\": [1, 1], \"frames\": 2, \"speed\": 1}}\n", 1,
     "unknown key \"speed\""},
    {"DragMissingFrames", "\n\n{\"f\": 1, \"drag\": {\"from\": [0, 0], \"to\": [1, 1]}}\n", 3, "needs"},
    {"MissingFrame", "{\"down\": [0, 0]}\n", 1, "missing \"f\""},
    {"FrameZero", "{\"f\": 0, \"down\": [0, 0]}\n", 1, "\"f\""},
    {"FrameNotWhole", "{\"f\": 2.5, \"down\": [0, 0]}\n", 1, "\"f\""},
    {"NoAction", "{\"f\": 2}\n", 1, "no action"},
    {"TwoActions", "{\"f\": 2, \"down\": [0, 0], \"up\": [0, 0]}\n", 1, "two actions"},
    {"BadPoint", "{\"f\": 2, \"down\": [0]}\n", 1, "[x, y]"},
    {"BadSpace", "{\"f\": 2, \"down\": [0, 0], \"space\": \"pixels\"}\n", 1, "\"space\""},
    {"FramesGoBack", "{\"f\": 5, \"down\": [0, 0]}\n{\"f\": 9, \"move\": [1, 0]}\n{\"f\": 4, \"up\": [0, 0]}\n", 3,
     "goes back"},
    {"InsideTap", "{\"f\": 5, \"tap\": \"Button\"}\n{\"f\": 6, \"down\": [0, 0]}\n", 2, "falls inside the tap"},
    {"InsideDrag", "{\"f\": 5, \"drag\": {\"from\": [0, 0], \"to\": [1, 1], \"frames\": 3}}\n{\"f\": 9, \"up\": [0, 0]}\n",
     2, "falls inside the drag"},
    {"TapNoSuchName", "{\"f\": 2, \"tap\": \"Nobody\"}\n", 1, "no object"},
    {"TapNoSuchPath", "{\"f\": 1, \"down\": [0, 0]}\n{\"f\": 2, \"tap\": \"Board/Nobody\"}\n", 2, "no object"},
    {"TapAmbiguousName", "{\"f\": 8, \"tap\": \"Twin\"}\n", 1, "2 objects"},
    {"KeyWithLineBreak", "{\"f\": 1, \"down\\nx\": [0, 0]}\n", 1, "unknown key \"down\\nx\""},
    {"TapNameWithLineBreak", "{\"f\": 2, \"tap\": \"Bu\\ntton\"}\n", 1, "tap on \"Bu\\ntton\": no object"},
    {"NumberOverflow", "{\"f\": 1, \"down\": [1e400, 0]}\n", 1, "not JSON (number overflow"},
    {"AdUnknownAction", "{\"f\": 2, \"ad\": \"dance\"}\n", 1, "\"ad\" must be"},
    {"AdWithPointer", "{\"f\": 2, \"ad\": \"close\", \"down\": [0, 0]}\n", 1, "unknown key \"down\" on an \"ad\""},
    {"GateUnknownAnswer", "{\"f\": 2, \"gate\": \"maybe\"}\n", 1, "\"gate\" must be"},
    {"GateNegative", "{\"f\": 2, \"gate\": -3}\n", 1, "\"gate\" must be"},
    {"KeyUnknown", "{\"f\": 2, \"key\": \"enter\"}\n", 1, "\"key\" must be \"back\""},
    {"KeyNotText", "{\"f\": 2, \"key\": 27}\n", 1, "\"key\" must be \"back\""},
    {"KeyWithPointer", "{\"f\": 2, \"key\": \"back\", \"up\": [0, 0]}\n", 1, "unknown key \"up\""},
    {"AdNoFrame", "{\"ad\": \"close\"}\n", 1, "missing \"f\""},
    {"AdFramesGoBack", "{\"f\": 9, \"ad\": \"close\"}\n{\"f\": 3, \"ad\": \"click\"}\n", 2, "goes back"},
    {"FrameTooLarge", "{\"f\": 18446744073709551615, \"tap\": \"Button\"}\n", 1, "\"f\""},
};

// The label replaces the numeric suffix of each test name, so labels must be unique and hold just
// letters, digits or underscores, or the suite will not register.
INSTANTIATE_TEST_SUITE_P(Runner, BadInput, ::testing::ValuesIn(kBadCases),
                         [](const auto& param) { return std::string(param.param.label); });

TEST(RunnerInput, UnreadableFileOrFolderExitsWithTwo) {
  reset_fixture();
  const auto dir = scratch_dir();
  // The path is not created, so opening it fails; the check asks just that the message starts with
  // the path.
  const std::string input = (dir / "missing.jsonl").string();
  const RunResult r = run({"--headless", "--frames", "3", "--input", input}, fixture_game());
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err.rfind(input + ":", 0), 0u) << r.err;
  EXPECT_EQ(PointerLog::updates, 0);

  // A folder exists but holds no text to read. Its message has no line number, since no line was
  // reached.
  const RunResult dirRun = run({"--headless", "--frames", "3", "--input", dir.string()}, fixture_game());
  EXPECT_EQ(dirRun.status, 2);
  EXPECT_EQ(dirRun.err, dir.string() + ": cannot read the input file\n");
  EXPECT_EQ(PointerLog::updates, 0);
}

TEST(RunnerInput, TapsOnUniqueNamesPathsAndInactiveObjectsAreAccepted) {
  reset_fixture();
  const auto dir = scratch_dir();
  const std::string input = (dir / "input.jsonl").string();
  // "Twin" alone would be refused as ambiguous, but the path picks the one under Board. The
  // inactive Sleeper still counts as found, and the blank line is skipped. Each tap needs two
  // frames, so the actions are spaced by two.
  write_file(input,
             "{\"f\": 2, \"tap\": \"Button\"}\n{\"f\": 4, \"tap\": \"Board/Twin\"}\n"
             "{\"f\": 6, \"tap\": \"Sleeper\"}\n\n{\"f\": 8, \"tap\": \"Board/Button\"}\n");
  const RunResult r = run({"--headless", "--frames", "10", "--input", input}, fixture_game());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // Ten frames give ten updates, so the accepted taps neither hold up nor repeat a frame.
  EXPECT_EQ(PointerLog::updates, 10);
}

// Pixel position of a world point with the fixture's camera on a 1280x720 screen.
eng::Vec2 fixture_screen(eng::Vec2 world) {
  // World units per pixel: the camera's half-height of 1.25 makes 2.5 units fill 720 pixels, or
  // 288 pixels to a unit.
  const float upp = 2.0f * 1.25f / 720.0f;
  // The world origin lies at the middle of the screen and y grows upwards in both spaces. So (0.5,
  // 0.25) gives 144 + 640 = 784 and 72 + 360 = 432.
  return {world.x / upp + 640.0f, world.y / upp + 360.0f};
}

TEST(RunnerInput, ActionsDriveThePointerFrameByFrame) {
  reset_fixture();
  const auto dir = scratch_dir();
  const std::string input = (dir / "input.jsonl").string();
  // Points marked "screen" are pixels; the last two actions leave "space" out and are read as
  // world points. The script covers a press with a gap before its release, a drag from rest, a
  // tap, and a drag begun while the pointer is already down.
  write_file(input,
             "{\"f\": 2, \"down\": [100, 200], \"space\": \"screen\"}\n"
             "{\"f\": 3, \"move\": [110, 210], \"space\": \"screen\"}\n"
             "{\"f\": 5, \"up\": [120, 220], \"space\": \"screen\"}\n"
             "{\"f\": 7, \"drag\": {\"from\": [0, 0], \"to\": [40, 80], \"frames\": 4}, \"space\": \"screen\"}\n"
             "{\"f\": 14, \"tap\": \"Button\"}\n"
             "{\"f\": 17, \"down\": [0.5, -0.25]}\n"
             "{\"f\": 18, \"drag\": {\"from\": [0, 0], \"to\": [1, 0.5], \"frames\": 2}}\n");
  const RunResult r = run({"--headless", "--frames", "22", "--input", input}, fixture_game());
  ASSERT_EQ(r.status, 0) << r.err;
  // The loop below indexes by frame number, so a short list has to end the test here.
  ASSERT_EQ(PointerLog::samples.size(), 22u);

  struct Expect {
    std::uint64_t frame;
    bool pressed, held, released;
    float x, y;
  };
  // The button moves right by 0.1 units a second; at the tap it has moved
  // for 13 frames.
  const eng::Vec2 button = fixture_screen({0.5f + 13.0f * 0.1f / 60.0f, 0.25f});
  const eng::Vec2 downAt = fixture_screen({0.5f, -0.25f});
  const eng::Vec2 dragEnd = fixture_screen({1.0f, 0.5f});
  const eng::Vec2 dragMid = fixture_screen({0.5f, 0.25f});
  // A drag over 4 frames from (0, 0) to (40, 80) presses at its start in frame 7, then moves a
  // quarter of the way in each of frames 8 to 11, by (10, 20). The release comes one frame after
  // the end is reached, in frame 12. In a release frame held is already false, and the position
  // stays put until the next action.
  const Expect expect[] = {
      {1, false, false, false, 0, 0},
      {2, true, true, false, 100, 200},
      {3, false, true, false, 110, 210},
      {4, false, true, false, 110, 210},  // held where it was
      {5, false, false, true, 120, 220},
      {6, false, false, false, 120, 220},
      {7, true, true, false, 0, 0},
      {8, false, true, false, 10, 20},
      {9, false, true, false, 20, 40},
      {10, false, true, false, 30, 60},
      {11, false, true, false, 40, 80},
      {12, false, false, true, 40, 80},
      {13, false, false, false, 40, 80},
      {14, true, true, false, button.x, button.y},
      {15, false, false, true, button.x, button.y},
      {16, false, false, false, button.x, button.y},
      {17, true, true, false, downAt.x, downAt.y},
      {18, false, true, false, 640, 360},  // a drag while held starts where it says, without a new press
      {19, false, true, false, dragMid.x, dragMid.y},
      {20, false, true, false, dragEnd.x, dragEnd.y},
      {21, false, false, true, dragEnd.x, dragEnd.y},
      {22, false, false, false, dragEnd.x, dragEnd.y},
  };
  for (const Expect& e : expect) {
    SCOPED_TRACE("frame " + std::to_string(e.frame));
    // Frames count from 1 and one sample is added in each, so frame n is at index n - 1.
    const PointerLog::Sample& s = PointerLog::samples[e.frame - 1];
    EXPECT_EQ(s.frame, e.frame);
    EXPECT_EQ(s.pressed, e.pressed);
    EXPECT_EQ(s.held, e.held);
    EXPECT_EQ(s.released, e.released);
    EXPECT_NEAR(s.screen.x, e.x, 1e-3);
    EXPECT_NEAR(s.screen.y, e.y, 1e-3);
  }
}

TEST(RunnerInput, ActionsInTheFirstFrameUseTheSceneAsBuilt) {
  reset_fixture();
  const auto dir = scratch_dir();
  const std::string input = (dir / "input.jsonl").string();
  // The tap is in the very first frame, before an update has moved the button, so its target is
  // the position the builder gave it.
  write_file(input, "{\"f\": 1, \"tap\": \"Board/Button\"}\n{\"f\": 3, \"down\": [-1, 1]}\n");
  const RunResult r = run({"--headless", "--frames", "3", "--input", input, "--size", "640x360"}, fixture_game());
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(PointerLog::samples.size(), 3u);
  // At 640x360 the same 2.5 units cover 360 pixels, or 144 to a unit. The button is then at 72 +
  // 320 = 392 and 36 + 180 = 216, and the press at (-1, 1) lands on 176 and 324.
  const float upp = 2.5f / 360.0f;
  EXPECT_TRUE(PointerLog::samples[0].pressed);
  EXPECT_NEAR(PointerLog::samples[0].screen.x, 0.5f / upp + 320.0f, 1e-3);
  EXPECT_NEAR(PointerLog::samples[0].screen.y, 0.25f / upp + 180.0f, 1e-3);
  // The tap pressed in frame 1 lets go in frame 2, which leaves frame 3 free for the new press.
  EXPECT_TRUE(PointerLog::samples[1].released);
  EXPECT_TRUE(PointerLog::samples[2].pressed);
  EXPECT_NEAR(PointerLog::samples[2].screen.x, -1.0f / upp + 320.0f, 1e-3);
  EXPECT_NEAR(PointerLog::samples[2].screen.y, 1.0f / upp + 180.0f, 1e-3);
}

}  // namespace

namespace {

// Gives `good` and then fails to read, as a disk or pipe error would.
class FailingBuf : public std::streambuf {
 public:
  explicit FailingBuf(std::string good) : m_good(std::move(good)) {
    // The read area covers the string this object owns, so the pointers are taken after the move
    // into m_good and stay valid as long as it is not changed.
    setg(m_good.data(), m_good.data(), m_good.data() + m_good.size());
  }

 protected:
  // Called once the good text is used up. The stream catches the exception and sets badbit, so a
  // reader that looks just for the end of input would take this for a normal end.
  int_type underflow() override { throw std::ios_base::failure("read error"); }

 private:
  std::string m_good;
};

// Notes the frames in which the game saw the back key.
class BackLog : public eng::Component {
  ENG_COMPONENT(BackLog)
 public:
  // Static so that the list can still be read after the run has ended and its world is gone.
  static inline std::vector<std::uint64_t> frames;
  void Update() override {
    if (world().back_pressed()) frames.push_back(world().frame());
  }
};

TEST(RunnerInput, TheBackKeyReachesTheGameInItsFrameOnly) {
  reset_fixture();
  // reset_fixture does not know this list, so it is cleared here.
  BackLog::frames.clear();
  const auto dir = scratch_dir();
  write_file(dir / "in.jsonl", "{\"f\": 3, \"key\": \"back\"}\n{\"f\": 7, \"key\": \"back\"}\n");
  app::Game game = fixture_game();
  game.build = [](eng::World& w, int i) {
    build_fixture(w, i);
    w.create("Keys").add<BackLog>();
  };
  // The copy of game is taken after build was replaced, so the installed scene includes the "Keys"
  // object.
  game.install = [game](eng::World& w) { w.set_scene_builder(game.build); };
  const RunResult r = run({"--headless", "--frames", "10", "--input", (dir / "in.jsonl").string()}, game);
  ASSERT_EQ(r.status, 0) << r.err;
  // The exact list also rules out a key that lingers into frame 4 or 8.
  EXPECT_EQ(BackLog::frames, (std::vector<std::uint64_t>{3, 7}));
}

TEST(RunnerInput, AReadErrorIsBadInputNotAnEmptyFile) {
  FailingBuf buf("{\"f\": 1, \"down\": [0, 0]}\n{\"f\": 2, \"up\": [0, 0]}\n");
  std::istream in(&buf);
  app::InputScript script;
  std::string error;
  EXPECT_FALSE(script.parse(in, "taps.jsonl", error));
  EXPECT_EQ(error, "taps.jsonl:3: cannot read the input file (a read error)");

  // Through the runner, on a file that opens but cannot be read.
  if (!std::filesystem::exists("/proc/self/mem")) GTEST_SKIP() << "needs /proc/self/mem";
  reset_fixture();
  const RunResult r = run({"--headless", "--frames", "3", "--input", "/proc/self/mem"}, fixture_game());
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "/proc/self/mem:1: cannot read the input file (a read error)\n");
  EXPECT_EQ(PointerLog::updates, 0);
}

TEST(RunnerOptions, APictureOrDumpPastTheLastFrameIsRefused) {
  struct Out {
    const char* opt;
    int frame;
    const char* file;
  };
  struct Case {
    std::vector<Out> outputs;
    const char* refused;  // the option named, "" when the run goes ahead
  };
  // Frame 30 of 30 is still allowed and 31 is not. In the third case two good outputs come first,
  // and the message has to name the one that is out of range.
  const Case cases[] = {
      {{{"--shot", 31, "x.png"}}, "--shot 31:"},
      {{{"--dump", 40, "d.json"}}, "--dump 40:"},
      {{{"--shot", 30, "x.png"}, {"--dump", 2, "d.json"}, {"--shot", 99, "y.png"}}, "--shot 99:"},
      {{{"--shot", 30, "x.png"}, {"--dump", 30, "d.json"}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refused);
    reset_fixture();
    const auto dir = scratch_dir();
    std::vector<std::string> args = {"--headless", "--frames", "30"};
    std::string named;
    for (const Out& o : c.outputs) {
      const std::string value = std::to_string(o.frame) + ":" + (dir / o.file).string();
      args.insert(args.end(), {o.opt, value});
      // The option and frame are joined in the form of the refused text, such as "--shot 99:", to
      // find the matching output; its full value with the path is kept because the message repeats
      // it.
      if (std::string(o.opt) + " " + std::to_string(o.frame) + ":" == c.refused) named = std::string(o.opt) + " " + value;
    }
    const RunResult r = run(args, fixture_game());
    // An empty text marks the case that goes ahead; continue skips the checks for a refusal.
    if (!*c.refused) {
      EXPECT_EQ(r.status, 0) << r.err;
      EXPECT_TRUE(std::filesystem::exists(dir / "d.json"));
      continue;
    }
    EXPECT_EQ(r.status, 2);
    // The frame number is cut out between the space and the first colon: "--shot 31:" followed by
    // a path gives "31".
    EXPECT_EQ(r.err, "frizzle: " + named + ": frame " + named.substr(named.find(' ') + 1, named.find(':') - named.find(' ') - 1) +
                         " is past the last frame (--frames 30)\n");
    // The refusal comes before the first frame, not when the run ends without reaching the
    // picture.
    EXPECT_EQ(PointerLog::updates, 0);
  }
}

}  // namespace
