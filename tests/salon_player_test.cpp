/*
 * Checks the salon character's state machine: which animation trigger and voice each operation
 * gives, how long an animation lasts before the next one, and how dresses and poses change.
 * SalonPlayer opens the salon with a chosen random seed and records triggers and sounds, which the
 * tests clear before the step they are about. The operations pick an animation index, and
 * m_workAnimation holds the time to wait for it before the character falls back to idle or repeats
 * its work. The last two tests look at the motions themselves, frame by frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/frame/C_GameMananger.hpp"
#include "game/menu/C_Meny.hpp"
#include "game/salon/C_Player.hpp"
#include "platform/core/Animator.hpp"
#include "platform/core/GameObject.hpp"
#include "scene/salon/PlayerBuild.hpp"
#include "tests/GameHarness.hpp"

using namespace testing_game;

namespace {

// Scene 0 with the salon opened for `character` in `dress`; the recorder
// starts empty right after the transition's own first frame.
struct SalonPlayer {
  Game game;
  C_Player* player = nullptr;
  Recorder rec;
  // The seed steers the random voices and reactions. The recorder is cleared before OnFaderChange,
  // so the first Idle of the transition is kept, and the player is read afterwards because the
  // transition selects it.
  SalonPlayer(int character, int dress, std::uint32_t seed = 1) : game(config(1280, 720, seed)) {
    game.frames(2);
    C_Meny::mc_this->m_idPlayerActive = character;
    rec.clear();
    C_GameMananger::mc_this->OnFaderChange(dress);
    player = C_Player::mc_this.get();
  }
  std::vector<std::string> triggers() const {
    std::vector<std::string> out;
    // Keeps the triggers of objects whose path contains "SalonPlayer_", so other animators in the
    // scene do not disturb the counts.
    for (const auto& l : rec.lines)
      if (l["ev"] == "trigger" && l["object"].get<std::string>().find("SalonPlayer_") != std::string::npos)
        out.push_back(l["trigger"].get<std::string>());
    return out;
  }
  // Emotion ids of the voices played, and whether each was from the boy set.
  std::vector<int> voices(std::vector<bool>* boy = nullptr) const {
    std::vector<int> out;
    for (const std::string& s : rec.sounds()) {
      // Searching backwards from position 0 can match at the very start alone, so this is a test
      // for the prefix.
      if (s.rfind("Player:", 0) != 0) continue;
      const std::size_t u = s.rfind('_');
      // The id is the number after the last underscore, so a name ending in "_7" gives 7. stoi
      // stops at the first character that is no digit.
      out.push_back(std::stoi(s.substr(u + 1)));
      // Filled in step with the ids, so entry k of both lists belongs to the same voice.
      if (boy) boy->push_back(s.find("/Boy/") != std::string::npos);
    }
    return out;
  }
  void frames(int n, float dt = 1.0f / 60.0f) { game.frames(n, dt); }
};

bool one_of(const std::string& s, std::initializer_list<const char*> names) {
  return std::any_of(names.begin(), names.end(), [&](const char* n) { return s == n; });
}

}  // namespace

TEST(SalonPlayer, StateAfterInitWithDressTwo) {
  SalonPlayer s(4, 2);
  C_Player& p = *s.player;
  EXPECT_EQ(&p, C_GameMananger::mc_this->c_player[4].get());
  for (std::size_t d = 0; d < p.c_dress.size(); ++d)
    EXPECT_EQ(p.c_dress[d]->mg_dress.front()->active_self(), d == 2) << "dress " << d;
  EXPECT_EQ(p.node().local_position(), eng::Vec3(0.0f, -0.8f, 0.0f));
  EXPECT_EQ(p.node().local_scale(), eng::Vec3(1.0f, 1.0f, 1.0f));
  // No frame has run since the transition, so it starts the idle itself, and without a voice.
  EXPECT_EQ(s.triggers(), std::vector<std::string>{"Idle"});
  EXPECT_TRUE(s.voices().empty());
  EXPECT_FALSE(p.m_activDress);
  EXPECT_FALSE(p.m_workInstrument);
  EXPECT_EQ(p.m_startIdDress, 2);
  EXPECT_EQ(p.m_idAnimation, 0);
  EXPECT_EQ(p.ma_anim.get(), p.gameObject().get<eng::Animator>());
  EXPECT_TRUE(p.m_boy);  // Minotavr speaks with the boy voice
}

TEST(SalonPlayer, IdleRetriggersItselfAtItsOwnPace) {
  SalonPlayer s(1, 0);
  const float idle = s.player->m_workAnimation[0];
  // The first Idle comes with the transition and three more follow, one after each length. If the
  // length were 2 seconds, they would fall at 0, 2, 4 and 6 within the 6.1 seconds run.
  s.game.seconds(3.0f * idle + 0.1f);
  EXPECT_EQ(s.triggers(), std::vector<std::string>(4, "Idle"));
}

TEST(SalonPlayer, WorkEveryFrameGivesOneVoiceAndRepeatsWorkWhileItLasts) {
  SalonPlayer s(3, 0);
  C_Player& p = *s.player;
  const float work = p.m_workAnimation[1];
  const int frames = 180;
  s.rec.clear();
  std::vector<int> workFrames;
  for (int i = 0; i < frames; ++i) {
    // Comparing the number of triggers before and after the frame gives the frame in which Work
    // was triggered, although f_WorkInstrument is called in every one.
    const std::size_t before = s.triggers().size();
    p.f_WorkInstrument();
    s.frames(1);
    if (s.triggers().size() > before) workFrames.push_back(i);
  }
  std::vector<bool> boy;
  const std::vector<int> v = s.voices(&boy);
  ASSERT_EQ(v.size(), 1u);
  EXPECT_GE(v[0], 0);
  EXPECT_LE(v[0], 5);
  EXPECT_FALSE(boy[0]);  // Pampkin: the girl set
  for (const std::string& t : s.triggers()) EXPECT_EQ(t, "Work");
  // One trigger at the start and one for each full length that fits. At 0.8 seconds, or 48 frames,
  // 180 frames give 1 + 3 = 4.
  const int expected = 1 + static_cast<int>(static_cast<float>(frames) / (work * 60.0f));
  EXPECT_EQ(static_cast<int>(workFrames.size()), expected);
  // The wait ends on a whole frame, so the distance may be off by up to one; the extra 0.01 is for
  // rounding.
  for (std::size_t k = 1; k < workFrames.size(); ++k)
    EXPECT_NEAR(static_cast<float>(workFrames[k] - workFrames[k - 1]), work * 60.0f, 1.01f);
  EXPECT_TRUE(p.m_workInstrument);
}

TEST(SalonPlayer, WorkStopsRepeatingOnceTheInstrumentStops) {
  SalonPlayer s(0, 0);
  C_Player& p = *s.player;
  p.f_WorkInstrument();
  p.f_Idle();
  EXPECT_FALSE(p.m_workInstrument);
  // Cleared after f_Idle, so its immediate effects are left out. The following idle length plus
  // 0.1 seconds must hold one Idle and no further Work.
  s.rec.clear();
  s.game.seconds(p.m_workAnimation[0] + 0.1f);
  EXPECT_EQ(s.triggers(), std::vector<std::string>{"Idle"});
}

TEST(SalonPlayer, HappyAfterWorkReactsThenFallsBackToIdle) {
  // Several seeds, so that the checks do not rest on a single random pick.
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SalonPlayer s(5, 1, seed);
    C_Player& p = *s.player;
    p.f_WorkInstrument();
    s.frames(10);
    s.rec.clear();
    p.f_Happy();
    EXPECT_FALSE(p.m_workInstrument);
    std::vector<bool> boy;
    const std::vector<int> v = s.voices(&boy);
    ASSERT_EQ(v.size(), 1u);
    // Happy voices run from 5 to 11 and work voices from 0 to 5, so id 5 belongs to both ranges.
    EXPECT_GE(v[0], 5);
    EXPECT_LE(v[0], 11);
    ASSERT_EQ(s.triggers().size(), 1u);
    EXPECT_TRUE(one_of(s.triggers()[0], {"Reaction_0", "Reaction_1", "Reaction_2"})) << s.triggers()[0];
    // m_idAnimation names the reaction just picked, and its own length decides when idle returns.
    const float wait = p.m_workAnimation[static_cast<std::size_t>(p.m_idAnimation)];
    s.game.seconds(wait + 0.05f);
    ASSERT_EQ(s.triggers().size(), 2u);
    EXPECT_EQ(s.triggers()[1], "Idle");
  }
}

TEST(SalonPlayer, FinishAlwaysDressesAndDressingPicksAReactionOrDressing) {
  std::vector<std::string> seen;
  for (std::uint32_t seed = 1; seed <= 24; ++seed) {
    SalonPlayer s(7, 0, seed);
    s.rec.clear();
    s.player->f_Finish();
    ASSERT_EQ(s.triggers().size(), 1u);
    EXPECT_EQ(s.triggers()[0], "Dressing");
    s.rec.clear();
    s.player->f_Dressing();
    ASSERT_EQ(s.triggers().size(), 1u);
    EXPECT_TRUE(one_of(s.triggers()[0], {"Reaction_0", "Reaction_1", "Reaction_2", "Dressing"}));
    seen.push_back(s.triggers()[0]);
    EXPECT_EQ(s.voices().size(), 1u);
  }
  // unique merges neighbours only, so equal names have to be sorted together first. At least three
  // of the four outcomes must turn up over the 24 seeds, which shows that the choice really
  // varies.
  std::sort(seen.begin(), seen.end());
  EXPECT_GE(std::unique(seen.begin(), seen.end()) - seen.begin(), 3);
}

struct MuveCase {
  int direction;
  const char* trigger;  // nullptr: none
};
class SalonPlayerMuveTable : public ::testing::TestWithParam<MuveCase> {};
TEST_P(SalonPlayerMuveTable, LeansByTheSignOfTheScroll) {
  SalonPlayer s(2, 0);
  // Sets the working flag so that there is something to clear. Its trigger and voice are then
  // wiped from the recorder.
  s.player->f_WorkInstrument();
  s.rec.clear();
  s.player->f_MuveTable(GetParam().direction);
  // Holds for direction 0 too: the work ends even when no lean follows.
  EXPECT_FALSE(s.player->m_workInstrument);
  if (GetParam().trigger)
    EXPECT_EQ(s.triggers(), std::vector<std::string>{GetParam().trigger});
  else
    EXPECT_TRUE(s.triggers().empty());
  EXPECT_TRUE(s.voices().empty());
}
INSTANTIATE_TEST_SUITE_P(Directions, SalonPlayerMuveTable,
                         ::testing::Values(MuveCase{1, "Drag_Left"}, MuveCase{3, "Drag_Left"},
                                           MuveCase{-1, "Drag_Right"}, MuveCase{-7, "Drag_Right"},
                                           MuveCase{0, nullptr}));

TEST(SalonPlayer, DressSwitchKeepsExactlyOneDressOn) {
  SalonPlayer s(6, 0);
  C_Player& p = *s.player;
  // The repeated 3 puts on a dress that is already worn: it has to stay on and still bring a
  // reaction.
  for (int d : {3, 3, 0, 4}) {
    s.rec.clear();
    p.f_ActivDress(d, true);
    int on = 0;
    for (std::size_t k = 0; k < p.c_dress.size(); ++k) {
      const bool active = p.c_dress[k]->mg_dress.front()->active_self();
      on += active ? 1 : 0;
      EXPECT_EQ(active, static_cast<int>(k) == d);
    }
    EXPECT_EQ(on, 1);
    EXPECT_EQ(s.voices().size(), 1u);  // with the reaction
  }
  s.rec.clear();
  // With false the dress changes without a reaction, so nothing may be heard or triggered.
  p.f_ActivDress(1, false);
  EXPECT_TRUE(s.voices().empty());
  EXPECT_TRUE(s.triggers().empty());
}

TEST(SalonPlayer, PoseChangeAtDt003EndsExactlyAtTheDressUpPlace) {
  SalonPlayer s(1, 0);
  C_Player& p = *s.player;
  s.frames(1, 0.03f);  // the call below already takes its first step with this frame time
  p.f_ActivDress(true);
  EXPECT_TRUE(p.m_activDress);
  int frames = 0;
  float lastScale = 1.0f;
  while (p.running_routines("IEActivDress") > 0 && frames < 100) {
    s.frames(1, 0.03f);
    ++frames;
    const float sc = p.node().local_scale().x;
    // The scale may only shrink or stay on the way, so an overshoot that swings back would fail.
    EXPECT_LE(sc, lastScale + 1e-6f);
    lastScale = sc;
  }
  EXPECT_EQ(frames, 17);  // 2 x 0.03 a frame: the 17th step is the first past 1
  // Sixteen steps of 0.06 make 0.96 and seventeen make 1.02. A straight blend carried on to 1.02
  // would give 1 - 0.3 * 1.02 = 0.694, so the exact 0.7 shows that the end is held.
  EXPECT_FLOAT_EQ(p.node().local_scale().x, 0.7f);
  EXPECT_FLOAT_EQ(p.node().local_scale().y, 0.7f);
  EXPECT_FLOAT_EQ(p.node().local_scale().z, 1.0f);
  EXPECT_FLOAT_EQ(p.node().local_position().y, -0.4f);
  EXPECT_FLOAT_EQ(p.node().local_position().x, 0.0f);
  EXPECT_FLOAT_EQ(p.node().local_position().z, 0.0f);
  p.f_ActivDress(true);  // already there: nothing starts
  EXPECT_EQ(p.running_routines("IEActivDress"), 0);
  s.frames(5, 0.03f);
  EXPECT_FLOAT_EQ(p.node().local_scale().x, 0.7f);
}

TEST(SalonPlayer, PoseChangeTurnsBackMidway) {
  SalonPlayer s(1, 0);
  C_Player& p = *s.player;
  p.f_ActivDress(true);
  s.frames(5, 0.03f);
  const float reached = p.node().local_scale().x;
  const float reachedY = p.node().local_position().y;
  EXPECT_LT(reached, 1.0f);
  EXPECT_GT(reached, 0.7f);
  p.f_ActivDress(false);
  EXPECT_FALSE(p.m_activDress);
  // One routine and not two: the way there has to be stopped, or both would write the same
  // position and scale.
  EXPECT_EQ(p.running_routines("IEActivDress"), 1);
  // The way back starts where the way there stopped.
  EXPECT_NEAR(p.node().local_scale().x, reached, 0.02f);
  EXPECT_NEAR(p.node().local_position().y, reachedY, 0.02f);
  s.frames(20, 0.03f);
  EXPECT_EQ(p.running_routines("IEActivDress"), 0);
  EXPECT_FLOAT_EQ(p.node().local_scale().x, 1.0f);
  EXPECT_FLOAT_EQ(p.node().local_position().y, -0.8f);
}

TEST(SalonPlayer, AnAnimationIndexWithoutTriggerStillWaitsAndFallsBack) {
  SalonPlayer s(0, 0);
  C_Player& p = *s.player;
  // Makes index 9 valid for the waiting times although it lies beyond the eight motions that have
  // triggers.
  p.m_workAnimation.resize(10, 0.5f);
  p.m_workAnimation[9] = 0.2f;
  // Not reachable through the operations; the state machine still holds.
  s.rec.clear();
  p.m_idAnimation = 9;
  // The elapsed time equals the 0.2 seconds set for index 9, so the wait counts as over and f_Idle
  // has to start the idle.
  p.m_workTime = 0.2f;
  p.f_Idle();
  EXPECT_EQ(s.triggers(), std::vector<std::string>{"Idle"});
}

// The eight motions: each moves the body, ends at rest, and no two look alike.
TEST(SalonMotions, EightDistinctMotionsThatEndAtRest) {
  // A bare world with one animator and a child node called Body, so no player logic restarts a
  // motion while it is measured.
  eng::World world(config());
  auto& root = world.create("Character");
  auto& body = world.create("Body", &root);
  auto& anim = root.add<eng::Animator>();
  scene::add_salon_motions(anim);
  world.step(1.0f / 60.0f);
  struct Sample {
    float x, y, turn, sx, sy;
  };
  std::vector<std::vector<Sample>> tracks;
  for (int i = 0; i < C_Player::kAnimations; ++i) {
    ASSERT_TRUE(anim.has_clip(C_Player::kTriggers[i])) << C_Player::kTriggers[i];
    anim.set_trigger(C_Player::kTriggers[i]);
    std::vector<Sample> t;
    // Two frames more than the whole frames of the motion, one for the fraction cut off and one to
    // settle. A motion of 0.75 seconds gets 45 + 2 = 47.
    const int n = static_cast<int>(scene::kSalonMotionTime[i] * 60.0f) + 2;
    for (int f = 0; f < n; ++f) {
      world.step(1.0f / 60.0f);
      const eng::Node& b = body.node();
      t.push_back({b.local_position().x, b.local_position().y, b.rotation_z_degrees(), b.local_scale().x,
                   b.local_scale().y});
    }
    const Sample& end = t.back();
    EXPECT_FALSE(anim.is_playing()) << C_Player::kTriggers[i];
    EXPECT_NEAR(end.x, 0.0f, 1e-5f);
    EXPECT_NEAR(end.y, 0.0f, 1e-5f);
    EXPECT_NEAR(end.turn, 0.0f, 1e-3f);
    EXPECT_NEAR(end.sx, 1.0f, 1e-5f);
    EXPECT_NEAR(end.sy, 1.0f, 1e-5f);
    float moved = 0.0f;
    // Takes the largest departure from rest in any channel. Degrees are divided by 100 to compare
    // with the others, so a turn of more than 2 degrees is enough to pass 0.02.
    for (const Sample& s : t)
      moved = std::max({moved, std::abs(s.x), std::abs(s.y), std::abs(s.turn) / 100.0f, std::abs(s.sx - 1.0f),
                        std::abs(s.sy - 1.0f)});
    EXPECT_GT(moved, 0.02f) << C_Player::kTriggers[i];
    tracks.push_back(t);
  }
  // Pairwise, over the time both run, some channel differs clearly.
  for (std::size_t a = 0; a < tracks.size(); ++a)
    for (std::size_t b = a + 1; b < tracks.size(); ++b) {
      float diff = 0.0f;
      // Motions differ in length, so the pair is compared over the shorter one.
      const std::size_t n = std::min(tracks[a].size(), tracks[b].size());
      for (std::size_t k = 0; k < n; ++k) {
        const Sample& p = tracks[a][k];
        const Sample& q = tracks[b][k];
        diff = std::max({diff, std::abs(p.x - q.x), std::abs(p.y - q.y), std::abs(p.turn - q.turn) / 100.0f,
                         std::abs(p.sx - q.sx), std::abs(p.sy - q.sy)});
      }
      // A single frame with a clear difference is enough, for example a turn more than 3 degrees
      // apart.
      EXPECT_GT(diff, 0.03f) << C_Player::kTriggers[a] << " vs " << C_Player::kTriggers[b];
    }
}

TEST(SalonPlayer, TheTwirlNeverNarrowsTheMonsterBelowSixtyPercent) {
  SalonPlayer s(5, 0);
  s.game.seconds(2.0f);
  eng::Animator& anim = *s.player->ma_anim;
  anim.stop();
  eng::Node& body = *anim.find_node("Body");
  // The rest width is the unit for the measurements below. It is read after stop(), before the
  // twirl begins to change it.
  const float rest = std::abs(body.local_scale().x);
  anim.set_trigger("Dressing");
  float narrowest = 10.0f;
  bool flipped = false;
  while (anim.current_clip() == "Dressing") {
    s.game.frames(1);
    // The sign is kept here because a negative width means that the body is mirrored.
    const float x = body.local_scale().x / rest;
    narrowest = std::min(narrowest, std::abs(x));
    flipped = flipped || x < 0.0f;
  }
  // Together with the flip this means that the width has to jump from one side of zero to the
  // other between frames, since passing through it would show a thin body.
  EXPECT_GE(narrowest, 0.6f);
  EXPECT_TRUE(flipped);  // it still turns round
}
