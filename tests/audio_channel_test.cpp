// Sound channels on the silent timed mixer, clip loading by resource path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/base/AssetError.hpp"
#include "platform/sound/Audio.hpp"
#include "platform/sound/AudioClip.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Fields.hpp"
#include "platform/sound/GainRamp.hpp"
#include "platform/base/Report.hpp"
#include "platform/sound/SoundChannel.hpp"
#include "platform/core/World.hpp"

using namespace eng;

namespace {

// One frame at 60 Hz. Play time moves in these steps, so a clip's end shows up to one step late,
// and the upper time bounds allow for that.
constexpr float kDt = 1.0f / 60.0f;

// Collects the sound reports made while it lives, drops other kinds, and puts the former sink back
// when destroyed. The sink captures this object's address, so the object must stay in place while
// it is installed.
class SoundEvents {
 public:
  SoundEvents() {
    m_previous = set_report_sink([this](const Json& j) {
      if (j["ev"] == "sound") lines.push_back(j);
    });
  }
  ~SoundEvents() { set_report_sink(std::move(m_previous)); }
  std::vector<Json> lines;

 private:
  ReportSink m_previous;
};

struct Rig {
  World world;
  SoundChannel* channel = nullptr;
  Rig() {
    // Stepping before the channel exists puts the first play in frame 1. The report test relies on
    // that number, and on 2 after one more step.
    world.step(kDt);
    channel = &world.create("ma_ui").add<SoundChannel>();
  }
  // Steps until the channel stops (or `limit` seconds); returns the play
  // time that passed while it was still playing.
  double time_playing(double limit) {
    const double start = world.play_time();
    while (channel->is_playing() && world.play_time() - start < limit) world.step(kDt);
    // The result can pass `limit` by part of a frame. The limit is what ends the wait for a looped
    // clip, which does not stop by itself.
    return world.play_time() - start;
  }
};

TEST(AudioChannel, TimedMixerKeepsAClipPlayingForItsLength) {
  Rig rig;
  const AudioClip* photo = AudioClip::load("Saund/UI/Photo");
  ASSERT_NE(photo, nullptr);
  EXPECT_FALSE(rig.channel->is_playing());
  rig.channel->set_clip(photo);
  rig.channel->play();
  EXPECT_TRUE(rig.channel->is_playing());
  const double played = rig.time_playing(10.0);
  // it stops within one frame after the clip's length has passed
  EXPECT_GE(played, photo->length() - 1e-9);
  // With a length of 0.255 s, for example, the first frame past the end is the 16th, at 0.2667 s,
  // which is below 0.255 + 0.0167.
  EXPECT_LT(played, photo->length() + kDt + 1e-6);
  EXPECT_FALSE(rig.channel->is_playing());
}

TEST(AudioChannel, PlayRestartsAndReplacesTheRunningClip) {
  Rig rig;
  const AudioClip* longer = AudioClip::load("Saund/UI/Decor_0");
  const AudioClip* shorter = AudioClip::load("Saund/UI/SprayClick");
  // The 0.1 s margin equals the six frames the longer clip plays before the switch, so what is
  // left of it still outlasts the shorter clip and a failed replacement would show.
  ASSERT_GT(longer->length(), shorter->length() + 0.1);
  rig.channel->set_clip(longer);
  rig.channel->play();
  for (int i = 0; i < 6; ++i) rig.world.step(kDt);
  const double switched_at = rig.world.play_time();
  rig.channel->set_clip(shorter);
  rig.channel->play();
  EXPECT_EQ(rig.channel->clip(), shorter);
  const double played = rig.time_playing(10.0);
  EXPECT_GE(played, shorter->length() - 1e-9);
  EXPECT_LT(played, shorter->length() + kDt + 1e-6);
  // the longer clip would still be running had it not been replaced
  EXPECT_LT(rig.world.play_time(), switched_at - 6 * kDt + longer->length());

  // playing the same clip again starts it from the beginning
  rig.channel->set_clip(longer);
  rig.channel->play();
  // Twelve frames are 0.2 s. If the second play resumed instead of restarting, the time measured
  // after it would fall short of the full length by that much.
  for (int i = 0; i < 12; ++i) rig.world.step(kDt);
  rig.channel->play();
  EXPECT_GE(rig.time_playing(10.0), longer->length() - 1e-9);
}

TEST(AudioChannel, StopEndsPlayingAtOnceAndLoopKeepsGoing) {
  Rig rig;
  rig.channel->set_clip(AudioClip::load("Saund/WorkInstrument/Spray"));
  rig.channel->play();
  rig.world.step(kDt);
  rig.channel->stop();
  // No step lies between the stop and this check, so the state has to change in the call itself,
  // not at the next frame.
  EXPECT_FALSE(rig.channel->is_playing());

  rig.channel->set_loop(true);
  rig.channel->play();
  const double five_times = 5.0 * rig.channel->clip()->length();
  // Here time_playing returns because of its limit: reaching five lengths shows that the loop
  // wrapped around, and the next check that it is still going.
  EXPECT_GE(rig.time_playing(five_times), five_times - 1e-9);
  EXPECT_TRUE(rig.channel->is_playing());
  rig.channel->stop();
  EXPECT_FALSE(rig.channel->is_playing());
}

TEST(AudioChannel, ChannelsPlayIndependently) {
  Rig rig;
  SoundChannel& other = rig.world.create("ma_player").add<SoundChannel>();
  rig.channel->set_clip(AudioClip::load("Saund/UI/ButtonClick"));
  other.set_clip(AudioClip::load("Saund/Player/Boy/Emotion_5"));
  rig.channel->play();
  other.play();
  rig.channel->stop();
  EXPECT_FALSE(rig.channel->is_playing());
  // Nothing was stepped since play, so this clip cannot have run out; it would be quiet only if
  // the stop had reached beyond its own channel.
  EXPECT_TRUE(other.is_playing());
}

TEST(AudioChannel, PlayAndStopAreReportedWithChannelAndClip) {
  // Declared before the rig and so destroyed after it, which keeps the sink in place for the
  // world's whole life.
  SoundEvents events;
  Rig rig;
  rig.channel->set_clip(AudioClip::load("Saund/UI/Photo"));
  rig.channel->play();
  rig.world.step(kDt);
  // One step is far shorter than the clip, so the stop meets a clip that is still playing and the
  // second report comes from this call.
  rig.channel->stop();
  ASSERT_EQ(events.lines.size(), 2u);
  const Json& play = events.lines[0];
  EXPECT_EQ(play["op"], "play");
  EXPECT_EQ(play["channel"], "ma_ui");
  EXPECT_EQ(play["clip"], "Saund/UI/Photo");
  EXPECT_EQ(play["f"], 1);
  std::vector<std::string> keys;
  for (auto it = play.begin(); it != play.end(); ++it) keys.push_back(it.key());
  // Comparing vectors checks the order of the keys as well as their names; adding, dropping or
  // moving a key in the report breaks this.
  EXPECT_EQ(keys, (std::vector<std::string>{"f", "t", "ev", "op", "channel", "clip"}));
  EXPECT_EQ(events.lines[1]["op"], "stop");
  EXPECT_EQ(events.lines[1]["f"], 2);
}

TEST(AudioChannel, PlayWithoutAClipOnlyWarns) {
  std::vector<Json> lines;
  // Takes every kind of report, because the expected warning arrives as a "log" line and not as a
  // "sound" line. The sink refers to the local `lines`, so it has to be replaced before the test
  // returns.
  auto previous = set_report_sink([&](const Json& j) { lines.push_back(j); });
  Rig rig;
  rig.channel->play();
  set_report_sink(std::move(previous));
  EXPECT_FALSE(rig.channel->is_playing());
  int warnings = 0, sounds = 0;
  for (const auto& j : lines) {
    warnings += j["ev"] == "log" && j["level"] == "warning";
    sounds += j["ev"] == "sound";
  }
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(sounds, 0);
}

// A description reader that writes each named value down as text and changes none, although it
// gets references it could write through. A name that comes twice keeps its last value.
class Recorder : public Fields {
 public:
  std::map<std::string, std::string> seen;
  void value(const char* n, bool& v) override { seen[n] = v ? "true" : "false"; }
  void value(const char* n, std::int32_t& v) override { seen[n] = std::to_string(v); }
  void value(const char* n, float& v) override { seen[n] = std::to_string(v); }
  void value(const char* n, double& v) override { seen[n] = std::to_string(v); }
  void value(const char* n, std::string& v) override { seen[n] = v; }
  void value(const char* n, Vec2&) override { seen[n] = "vec2"; }
  void value(const char* n, Vec3&) override { seen[n] = "vec3"; }
  void value(const char* n, Color&) override { seen[n] = "color"; }
  void curve(const char* n, Curve&, std::size_t) override { seen[n] = "curve"; }

 protected:
  // The name may be null here, and a null key could not be turned into a std::string, so it is
  // recorded as "?".
  void reference(const char* n, GameObject*, bool) override { seen[n ? n : "?"] = "ref"; }
  void begin_list(const char*, std::size_t, std::size_t, bool) override {}
  void end_list() override {}
};

TEST(AudioChannel, DescribeListsClipLoopVolumeAndPlaying) {
  Rig rig;
  rig.channel->set_clip(AudioClip::load("Saund/BG"));
  rig.channel->set_loop(true);
  // Volume is clamped to 0..1: 1.7 becomes 1 and -0.5 becomes 0, while 0.5 is kept and is what the
  // description must show.
  rig.channel->set_volume(1.7f);
  EXPECT_EQ(rig.channel->volume(), 1.0f);
  rig.channel->set_volume(-0.5f);
  EXPECT_EQ(rig.channel->volume(), 0.0f);
  rig.channel->set_volume(0.5f);
  rig.channel->play();
  Recorder r;
  rig.channel->Describe(r);
  EXPECT_EQ(r.seen["clip"], "Saund/BG");
  EXPECT_EQ(r.seen["loop"], "true");
  // Goes through the same std::to_string as the recorder, which gives six decimals ("0.500000"),
  // so the texts can be compared exactly.
  EXPECT_EQ(r.seen["volume"], std::to_string(0.5f));
  EXPECT_EQ(r.seen["playing"], "true");
  EXPECT_EQ(std::string(rig.channel->type_name()), "SoundChannel");
}

struct PathCase {
  std::string path;
  double min_s, max_s;
};

// Lists the resource paths with the shortest and longest length allowed, in seconds: 1 background
// clip, 17 for the UI, 8 instruments and 2 x 12 emotions, 50 in total. Adding a path means
// changing the count the load test asserts.
std::vector<PathCase> game_paths() {
  std::vector<PathCase> v = {{"Saund/BG", 30.0, 120.0}};
  // The spelling is part of the resource path and must match the file name, so it cannot be tidied
  // here alone.
  for (const char* c : {"ButtonClick", "Scroll", "ShampooClick", "InstrumentClik", "ScissorClick", "HairGrowClick",
                        "SprayClick", "Decor_0", "Decor_1", "Decor_2", "Decor_3", "Decor_4", "Photo", "ResaultCamera",
                        "IconMuve", "Cat_0", "Cat_1"})
    v.push_back({std::string("Saund/UI/") + c, 0.05, 0.4005});
  for (const char* w : {"Buble", "Shower", "Towel", "Hairdryer", "Combo", "Scissors", "Spray", "Curl"})
    v.push_back({std::string("Saund/WorkInstrument/") + w, 1.0, 3.0});
  for (const char* set : {"Gerl", "Boy"})
    for (int e = 0; e < 12; ++e)
      v.push_back({std::string("Saund/Player/") + set + "/Emotion_" + std::to_string(e), 0.25, 1.5});
  return v;
}

TEST(AudioClipLoad, EveryGamePathLoadsOnceWithASensibleLength) {
  const auto paths = game_paths();
  ASSERT_EQ(paths.size(), 50u);
  for (const auto& c : paths) {
    SCOPED_TRACE(c.path);
    const AudioClip* clip = nullptr;
    // A missing file is signalled by an exception, not by null. Asserting here ends the test with
    // the path from the trace instead of going on to use a null clip.
    ASSERT_NO_THROW(clip = AudioClip::load(c.path));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->path(), c.path);
    EXPECT_GE(clip->length(), c.min_s);
    EXPECT_LE(clip->length(), c.max_s);
    EXPECT_EQ(clip->sample_rate(), 44100);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->file().filename().string(), std::filesystem::path(c.path).filename().string() + ".wav");
    // Same address, not just equal content: a second load must hand back the clip made by the
    // first.
    EXPECT_EQ(AudioClip::load(c.path), clip) << "clips are cached by path";
    // no device in tests: nothing is sent to a mixer
    EXPECT_EQ(clip->chunk(), nullptr);
    EXPECT_EQ(clip->music(), nullptr);
    // Only the music plays from its file instead of being decoded whole.
    EXPECT_EQ(clip->streams(), c.path == "Saund/BG");
  }
  EXPECT_FALSE(Audio::instance().device_open());
}

TEST(AudioClipLoad, MissingFileThrowsAssetErrorNamingThePath) {
  try {
    AudioClip::load("Saund/UI/NoSuchClick");
    FAIL() << "expected an AssetError";
  } catch (const AssetError& e) {
    EXPECT_EQ(e.path(), "Saund/UI/NoSuchClick");
    // rfind with position 0 can match only at the start, so this tests that the message begins
    // with the path and a colon.
    EXPECT_EQ(std::string(e.what()).rfind("Saund/UI/NoSuchClick: ", 0), 0u) << e.what();
  }
  // a failed load is not cached as a clip
  EXPECT_THROW(AudioClip::load("Saund/UI/NoSuchClick"), AssetError);
}

TEST(AudioClipLoad, UndecodableFileThrowsAssetError) {
  // The process id keeps test processes that run at the same time from writing and removing each
  // other's file.
  const auto file = std::filesystem::temp_directory_path() / ("frizzle_bad_" + std::to_string(::getpid()) + ".wav");
  {
    // The inner scope closes the stream, so the bytes are flushed to disk before the clip reads
    // them.
    std::ofstream out(file, std::ios::binary);
    out << "RIFF\x10\0\0\0WAVEnot really sound";
  }
  try {
    // Constructed directly from a name and a file, so a file outside the resource folder can be
    // used. The error must carry the name, not the file's location.
    AudioClip clip("Saund/Broken", file);
    // FAIL would return from the test at once and skip the removal of the temporary file below;
    // ADD_FAILURE records the failure and goes on.
    ADD_FAILURE() << "expected an AssetError";
  } catch (const AssetError& e) {
    EXPECT_EQ(e.path(), "Saund/Broken");
    EXPECT_EQ(std::string(e.what()).rfind("Saund/Broken: ", 0), 0u) << e.what();
  }
  std::filesystem::remove(file);
}

}  // namespace

// --- the fade a replaced or stopped clip gets --------------------------------

TEST(GainRamp, FadesOutAStoppedClipWithoutAStepAndStaysSilent) {
  eng::GainRamp ramp;
  ramp.set_length(353);  // 8 ms at 44.1 kHz
  std::vector<std::int16_t> block(2 * 1024, 20000);  // stereo, a full-level plateau
  ramp.process(block.data(), 1024, 2);
  EXPECT_EQ(block.front(), 20000);  // open: untouched
  std::fill(block.begin(), block.end(), 20000);
  ramp.request(eng::GainRamp::Request::FadeOut);
  ramp.process(block.data(), 1024, 2);
  int largest = 0;
  // Samples are interleaved, so i and i - 2 are the same side in neighbouring frames, and i + 1 is
  // the other side of the same frame.
  for (std::size_t i = 2; i < block.size(); i += 2) {
    largest = std::max(largest, std::abs(block[i] - block[i - 2]));
    EXPECT_EQ(block[i], block[i + 1]);  // both sides alike
  }
  // A linear fade over 353 frames drops about 56.7 per frame. The integer division gives 56, and
  // the extra 1 covers rounding. A hard cut would show as a jump of 20000.
  EXPECT_LE(largest, 20000 / 353 + 1);
  // Index 706 is the left sample of frame 353, the first one after the fade's full length.
  EXPECT_EQ(block[2 * 353], 0);
  EXPECT_EQ(block.back(), 0);
  EXPECT_TRUE(ramp.silent());
  std::fill(block.begin(), block.end(), 20000);
  ramp.process(block.data(), 1024, 2);  // the next block too
  EXPECT_EQ(*std::max_element(block.begin(), block.end()), 0);
}

TEST(GainRamp, FadesInAReplacingClipAndOpensFully) {
  eng::GainRamp ramp;
  ramp.set_length(100);
  ramp.request(eng::GainRamp::Request::FadeIn);
  std::vector<std::int16_t> block(300, -10000);  // mono
  ramp.process(block.data(), 300, 1);
  // Full gain would give -10000. One step of a 100-frame fade is worth about 100, so the first
  // sample must lie within two steps of silence.
  EXPECT_GT(block[0], -200);
  // The input is negative, so a growing gain makes the samples fall.
  for (std::size_t i = 1; i < 100; ++i) EXPECT_LE(block[i], block[i - 1]);
  EXPECT_EQ(block[150], -10000);
  EXPECT_FLOAT_EQ(ramp.gain(), 1.0f);
  // A fade-out requested part way through a fade-in starts where the gain is.
  ramp.request(eng::GainRamp::Request::FadeIn);
  std::vector<std::int16_t> a(50, 10000);
  ramp.process(a.data(), 50, 1);
  ramp.request(eng::GainRamp::Request::FadeOut);
  std::vector<std::int16_t> b(100, 10000);
  ramp.process(b.data(), 100, 1);
  // After 50 of 100 frames the gain is about one half and a[49] is near -5000 in size, 5000 here.
  // Starting the fade-out from full gain would jump by about 5000; the bound is two steps, 201.
  // From one half, silence comes after some 50 frames, hence zero at b[60].
  EXPECT_LE(std::abs(b[0] - a[49]), 10000 / 100 * 2 + 1);
  EXPECT_EQ(b[60], 0);
}

namespace {

// Starts three voices without a device, then opens one: first with the play time, which carries
// over what has not ended, then without it, which drops it. The setenv argument 0 leaves a driver
// already chosen in the environment alone.
TEST(AudioDevice, ADeviceOpenedAfterTheFirstFrameCarriesOnWhatIsStillSounding) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);  // a device that plays to nowhere
  Rig rig;
  SoundChannel& music = rig.world.create("ma_bg").add<SoundChannel>();
  SoundChannel& click = rig.world.create("ma_click").add<SoundChannel>();
  music.set_clip(AudioClip::load("Saund/WorkInstrument/Spray"));
  music.set_loop(true);
  rig.channel->set_clip(AudioClip::load("Saund/UI/Decor_0"));
  click.set_clip(AudioClip::load("Saund/UI/ButtonClick"));
  music.play();
  rig.channel->play();
  click.play();
  // On the timed mixer until the click has ended and the longer clip has not.
  while (click.is_playing()) rig.world.step(kDt);
  // The test needs one clip that has ended and one that has not; if the clip lengths changed so
  // that both were over, the checks below would mean nothing.
  ASSERT_TRUE(rig.channel->is_playing());
  if (!Audio::instance().open_device(rig.world.play_time())) GTEST_SKIP() << "no dummy sound driver";
  EXPECT_TRUE(music.is_playing());
  EXPECT_TRUE(rig.channel->is_playing());
  EXPECT_FALSE(click.is_playing());
  // Audio is one instance shared by the tests, and others expect the timed mixer, so the device
  // must not stay open.
  Audio::instance().close_device();

  // Without a time, what was sounding goes quiet until played again.
  music.play();
  // An assertion and not a skip: the driver has already opened once in this test, so it must open
  // again.
  ASSERT_TRUE(Audio::instance().open_device());
  EXPECT_FALSE(music.is_playing());
  music.play();
  EXPECT_TRUE(music.is_playing());
  Audio::instance().close_device();
}

TEST(AudioDevice, MusicPlaysFromItsFileWhileClicksPlayBesideIt) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);  // a device that plays to nowhere
  Rig rig;
  if (!Audio::instance().open_device()) GTEST_SKIP() << "no dummy sound driver";
  SoundChannel& music = rig.world.create("ma_bg").add<SoundChannel>();
  const AudioClip* bg = AudioClip::load("Saund/BG");
  ASSERT_TRUE(bg->streams());
  music.set_clip(bg);
  music.set_loop(true);
  // Later checks compare with this figure and not with zero, so they do not depend on what is
  // already decoded.
  const std::size_t before = Audio::instance().device_bytes();
  music.play();
  EXPECT_TRUE(music.is_playing());
  EXPECT_NE(bg->music(), nullptr);
  // Nothing of it is decoded for the device.
  EXPECT_EQ(bg->device_bytes(), 0u);
  EXPECT_EQ(Audio::instance().device_bytes(), before);
  // A click on another channel plays beside it, decoded as before.
  rig.channel->set_clip(AudioClip::load("Saund/UI/ButtonClick"));
  rig.channel->play();
  EXPECT_TRUE(rig.channel->is_playing());
  EXPECT_TRUE(music.is_playing());
  EXPECT_GT(Audio::instance().device_bytes(), before);
  // Volume, and playing it again from its start, keep it going.
  music.set_volume(0.25f);
  music.play();
  EXPECT_TRUE(music.is_playing());
  // A stop fades it out; the voice is quiet at once.
  music.stop();
  EXPECT_FALSE(music.is_playing());
  // A short clip on the music's channel takes over from the stream.
  music.play();
  music.set_clip(AudioClip::load("Saund/UI/Photo"));
  music.play();
  EXPECT_TRUE(music.is_playing());
  music.set_clip(bg);
  music.play();
  // The stream is one for the whole device: the last voice to play one has it.
  SoundChannel& other = rig.world.create("ma_other").add<SoundChannel>();
  other.set_clip(bg);
  other.play();
  EXPECT_TRUE(other.is_playing());
  // Nobody stopped this channel; it lost its voice because the other one took the single stream.
  EXPECT_FALSE(music.is_playing());
  Audio::instance().close_device();
  EXPECT_EQ(bg->music(), nullptr);  // closed with the device
  EXPECT_FALSE(other.is_playing());
}

}  // namespace
