/*
 * Checks the scrolling table of the salon, whose position runs from 0 down to -7. Tests move it by
 * swipes, by the two arrow buttons or by calling f_SetMuveBG, then let game time pass so that
 * slides and arrow movements can finish before the result is read. The shared m_muveTable flag
 * gates the input: swipes and arrows do nothing while it is false. A scroll also affects the
 * arrows, the character's pose, its drag reaction and the click sound, so the checks look at these
 * after a known move.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/frame/C_Saund.hpp"
#include "game/salon/C_ButtonBGMuve.hpp"
#include "tests/TableHarness.hpp"

using namespace testing_game;

namespace {

const std::string kScrollClick = C_Saund::kUiPaths[1];

// Both the flag and the resting place must agree. During the arrow's movement neither shown() nor
// hidden() is true, so tests that compare both also reject an arrow that stopped halfway.
bool shown(const C_ButtonBGMuve& a) {
  return a._activ && std::abs(a.mt_trans->local_position().x - a.ac_muve.evaluate(1.0f)) < 1e-4f;
}
bool hidden(const C_ButtonBGMuve& a) {
  return !a._activ && std::abs(a.mt_trans->local_position().x - a.ac_muve.evaluate(0.0f)) < 1e-4f;
}
int count(const std::vector<std::string>& v, const std::string& s) {
  return static_cast<int>(std::count(v.begin(), v.end(), s));
}

}  // namespace

TEST(SalonTable, StateAfterSetUp) {
  // The last argument keeps the constructor from waiting out the opening slide, so the locked
  // state can still be seen.
  SalonTable t(3, 1, config(), false);
  C_MuveBG& m = *t.muve;
  EXPECT_EQ(C_MuveBG::mc_this.get(), &m);
  EXPECT_EQ(t.position(), 0);
  EXPECT_FALSE(m.m_clik);
  EXPECT_FALSE(t.var().m_muveTable);
  EXPECT_EQ(t.rec.count_sound(kScrollClick), 1);
  const eng::Vec3 bg = m.mt_bgTrans->local_position();
  EXPECT_FLOAT_EQ(bg.x, 0.0f);
  EXPECT_FLOAT_EQ(bg.z, 9.5f);
  // Two frames into the slide from 2.5 to 0.
  const float x0 = m.mt_tableTrans->local_position().x;
  EXPECT_GT(x0, 2.0f);
  EXPECT_LT(x0, 2.5f);
  // Swipes and arrows are ignored until the slide ends.
  t.swipe({1.2f, -1.0f}, {0.8f, -1.0f});
  m.c_buttonBGMuveRight->OnPointerDown();
  EXPECT_EQ(t.position(), 0);
  t.game.seconds(0.5f);
  EXPECT_TRUE(t.var().m_muveTable);
  EXPECT_FLOAT_EQ(m.mt_tableTrans->local_position().x, 0.0f);
  EXPECT_FLOAT_EQ(m.mt_bgTrans->local_position().x, 0.0f);
  // Still one click, so the swipe and the arrow tried during the slide made no sound either.
  EXPECT_EQ(t.rec.count_sound(kScrollClick), 1);
  // After about a second the right arrow is in and wiggles; the left one stays hidden.
  t.game.seconds(0.6f);
  EXPECT_TRUE(m.c_buttonBGMuveRight->_activ);
  EXPECT_EQ(m.c_buttonBGMuveRight->running_routines("IEActivButton"), 0);
  EXPECT_EQ(m.c_buttonBGMuveRight->running_routines("IEWait"), 1);
  EXPECT_TRUE(hidden(*m.c_buttonBGMuveLeft));
}

TEST(SalonTable, SwipesByDistanceAndZone) {
  // All rows but the last start at -1, where both directions are open. A travel of 0.2 counts and
  // 0.05 does not; a y of -1.0 lies in the zone and -0.5 above it. The last row starts at 0: the
  // character still reacts, but there is no move and no click.
  const struct {
    float x0, y0, x1, y1;
    int from, to;
    const char* trigger;  // the character's drag reaction, or nullptr for none
    int clicks;
  } rows[] = {
      {1.0f, -1.0f, 1.2f, -1.0f, -1, 0, "Drag_Left", 1},    // +1
      {1.2f, -1.0f, 1.0f, -1.0f, -1, -2, "Drag_Right", 1},  // -1
      {1.0f, -1.0f, 1.05f, -1.0f, -1, -1, nullptr, 0},      // too short
      {1.0f, -0.5f, 1.6f, -1.0f, -1, -1, nullptr, 0},       // began above the zone
      {1.0f, -1.0f, 1.6f, -0.5f, -1, -1, nullptr, 0},       // ended above the zone
      {1.0f, -1.0f, 1.2f, -1.0f, 0, 0, "Drag_Left", 0},     // +1 at the start moves nothing
  };
  for (const auto& r : rows) {
    SalonTable t;
    t.go_to(r.from);
    t.rec.clear();
    t.swipe({r.x0, r.y0}, {r.x1, r.y1});
    t.game.seconds(0.6f);
    EXPECT_EQ(t.position(), r.to) << r.x0 << "->" << r.x1 << " from " << r.from;
    EXPECT_EQ(t.rec.count_sound(kScrollClick), r.clicks) << r.x0 << "->" << r.x1;
    const auto trig = t.rec.triggers();
    const int drags = count(trig, "Drag_Left") + count(trig, "Drag_Right");
    if (r.trigger) {
      EXPECT_EQ(drags, 1);
      EXPECT_EQ(count(trig, r.trigger), 1) << r.x0 << "->" << r.x1;
    } else {
      EXPECT_EQ(drags, 0) << r.x0 << "->" << r.x1;
    }
  }
}

TEST(SalonTable, ReleaseAboveTheZoneKeepsTheSwipeOpen) {
  SalonTable t;
  // The leftward travel of 0.8 would be enough to scroll, but the release at y 0 is above the
  // zone, so the swipe is not evaluated and m_clik stays set.
  t.swipe({1.0f, -1.0f}, {0.2f, 0.0f});
  EXPECT_TRUE(t.muve->m_clik);
  EXPECT_EQ(t.position(), 0);
  // The next press below the line starts afresh.
  t.swipe({1.0f, -1.0f}, {0.5f, -0.9f});
  t.game.seconds(0.6f);
  EXPECT_EQ(t.position(), -1);
  EXPECT_FALSE(t.muve->m_clik);
}

TEST(SalonTable, ArrowsFollowThePosition) {
  const struct {
    int from, direction;
    bool left, right;  // shown after the scroll
  } rows[] = {{0, -1, true, true}, {-6, -1, true, false}, {-7, +1, true, true}, {-1, +1, false, true}};
  for (const auto& r : rows) {
    SalonTable t;
    t.go_to(r.from);
    t.game.seconds(1.2f);
    // The left arrow scrolls by +1 towards 0 and the right one by -1 towards -7, which is why each
    // end hides one of them.
    C_ButtonBGMuve& arrow = r.direction > 0 ? *t.muve->c_buttonBGMuveLeft : *t.muve->c_buttonBGMuveRight;
    arrow.OnPointerDown();
    t.game.seconds(1.2f);
    EXPECT_EQ(t.position(), r.from + r.direction);
    EXPECT_EQ(shown(*t.muve->c_buttonBGMuveLeft), r.left) << r.from << " " << r.direction;
    EXPECT_EQ(hidden(*t.muve->c_buttonBGMuveLeft), !r.left) << r.from << " " << r.direction;
    EXPECT_EQ(shown(*t.muve->c_buttonBGMuveRight), r.right) << r.from << " " << r.direction;
    EXPECT_EQ(hidden(*t.muve->c_buttonBGMuveRight), !r.right) << r.from << " " << r.direction;
  }
}

TEST(SalonTable, DressUpPoseOnTheDressUpSlots) {
  // Moves that arrive at -4 or -5 have the pose on, and going from -4 to -3 switches it off. The
  // step between -4 and -5 must keep it.
  const struct {
    int from, direction;
    bool pose;
  } rows[] = {{-3, -1, true}, {-4, -1, true}, {-5, +1, true}, {-4, +1, false}};
  for (const auto& r : rows) {
    SalonTable t;
    t.go_to(r.from);
    t.muve->f_SetMuveBG(r.direction);
    EXPECT_EQ(C_Player::mc_this->m_activDress, r.pose) << r.from << " " << r.direction;
    t.game.seconds(0.7f);
    EXPECT_FLOAT_EQ(C_Player::mc_this->node().local_scale().x, r.pose ? 0.7f : 1.0f);
    EXPECT_FLOAT_EQ(C_Player::mc_this->node().local_position().y, r.pose ? -0.4f : -0.8f);
  }
}

TEST(SalonTable, SevenScrollsEndExactlyAtSevenSteps) {
  for (auto size : {std::pair{1920, 1080}, std::pair{1024, 768}, std::pair{2560, 1080}}) {
    SalonTable t(0, 0, config(size.first, size.second));
    C_MuveBG& m = *t.muve;
    // A slot is the table step apart from the next, so each scroll brings
    // the next slot exactly to where the previous one was.
    const float s0 = m.mt_instrument[0]->position().x;
    EXPECT_NEAR(s0, 0.0f, 1e-4f);
    for (int i = 1; i <= 7; ++i) {
      t.scroll(-1);
      // Every slot is compared with the first slot's place, not with its neighbour, so small
      // errors of single scrolls would add up and show.
      EXPECT_NEAR(m.mt_instrument[static_cast<std::size_t>(i)]->position().x, s0, 1e-4f)
          << size.first << "x" << size.second << " slot " << i;
    }
    EXPECT_EQ(t.position(), -7);
    EXPECT_NEAR(m.mt_bgTrans->local_position().x, -7.0f * m.m_stepBGMuve, 1e-4f);
    EXPECT_NEAR(m.mt_tableTrans->local_position().x, -7.0f * m.m_stepTableMuve, 1e-4f);
    // The layout marks: the right lower corner, and the authored travels.
    const float hw = t.world().main_camera()->half_width();
    EXPECT_NEAR(m.mt_targetMuve[0]->position().x, hw, 1e-4f);
    EXPECT_NEAR(m.mt_targetMuve[0]->position().y, -1.25f, 1e-4f);
    EXPECT_NEAR(m.m_stepTableMuve, 2.0f * hw, 1e-4f);
    // A further scroll past the end moves nothing.
    t.scroll(-1);
    EXPECT_EQ(t.position(), -7);
  }
}

TEST(SalonTable, PhotoLocksTheTable) {
  SalonTable t;
  // At -1 both arrows are in, so the lock has to take both of them out.
  t.scroll(-1);
  t.game.seconds(1.2f);
  t.muve->f_DiactivButtons();
  EXPECT_FALSE(t.var().m_muveTable);
  t.swipe({1.2f, -1.0f}, {0.8f, -1.0f});
  t.muve->c_buttonBGMuveLeft->OnPointerDown();
  t.muve->c_buttonBGMuveRight->OnPointerDown();
  t.game.seconds(1.2f);
  EXPECT_EQ(t.position(), -1);
  EXPECT_TRUE(hidden(*t.muve->c_buttonBGMuveLeft));
  EXPECT_TRUE(hidden(*t.muve->c_buttonBGMuveRight));
  EXPECT_EQ(t.muve->c_buttonBGMuveRight->running_routines("IEWait"), 0);
}

TEST(SalonTable, ArrowWithoutADirectionOnlyReacts) {
  SalonTable t;
  t.go_to(-2);
  t.rec.clear();
  t.muve->f_SetMuveBG(0);
  EXPECT_EQ(t.position(), -2);
  EXPECT_TRUE(t.var().m_muveTable);
  EXPECT_EQ(t.rec.count_sound(kScrollClick), 0);
}

TEST(SalonTable, WildSwipesStayWithinTheTable) {
  SalonTable t;
  // Long swipes both ways, swipes leaving the zone, releases in the frame a
  // slide ends: the position never leaves 0..-7.
  const float xs[] = {-3.0f, 3.0f, 0.0f, 2.0f, -2.0f, 5.0f, -5.0f};
  for (int k = 0; k < 40; ++k) {
    // The indices walk the table at different paces and meet when k is 3, 10, 17 and so on, giving
    // a swipe of no length. Each fifth release is above the zone.
    const float a = xs[k % 7], b = xs[(k * 3 + 1) % 7];
    t.swipe({a, -1.0f}, {b, (k % 5 == 0) ? 0.5f : -1.1f});
    // Waits of 26 to 34 frames shift the next swipe against the slide.
    t.game.frames(26 + k % 9);
    EXPECT_LE(t.position(), 0);
    EXPECT_GE(t.position(), -7);
  }
}
