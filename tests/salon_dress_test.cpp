/*
 * Plays through changing the dress by dragging an icon from the rack onto the character. Rack
 * opens the salon, scrolls to the dresses and moves an icon's C_DressMuver with the pointer. A
 * release on the character swaps the dress at once and returns the icon of the old one to the
 * rack, while a release elsewhere sends the icon home over a short time. During that way home the
 * shared flag m_clik is false, which also stops other icons and the game buttons.
 */
#include <gtest/gtest.h>

#include "game/frame/C_Buttons.hpp"
#include "game/frame/C_UIController.hpp"
#include "game/salon/C_Decor.hpp"
#include "game/salon/C_DecorInit.hpp"
#include "game/salon/C_DressButton.hpp"
#include "game/salon/C_DressLook.hpp"
#include "game/salon/C_DressMuver.hpp"
#include "tests/TableHarness.hpp"

using namespace testing_game;

namespace {

struct Rack : SalonTable {
  explicit Rack(int character = 3, int dress = 1) : SalonTable(character, dress) {
    go_to(-7);
    game.frames(2);  // the icons' looks have started
    rec.clear();
  }
  C_DressButton& entry(int i) { return *C_DecorInit::mc_this->c_dressButton[static_cast<std::size_t>(i)]; }
  // Every entry holds an icon for each sex. Here m_boy is true for a boy, the opposite of C_Decor,
  // where 1 goes with a girl.
  eng::GameObject& icon(int i) { return entry(i).m_boy ? *entry(i).mg_boy : *entry(i).mg_gerl; }
  C_DressMuver& muver(int i) { return *icon(i).get<C_DressMuver>(); }
  // Drag icon `i` to `to` over a few frames and let go there.
  void drop(int i, eng::Vec2 to) {
    C_DressMuver& m = muver(i);
    // Taken before the loop, because the icon moves with each drag and the steps must be measured
    // from the start.
    const eng::Vec3 from = m.node().position();
    for (int k = 1; k <= 4; ++k) {
      // Runs through 0.25, 0.5, 0.75 and 1, so the last drag lies exactly on the target. The steps
      // do not advance the game.
      const float t = static_cast<float>(k) / 4.0f;
      pointer({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, true);
      m.OnPointerDrag();
    }
    pointer(to, false);
    m.OnPointerUp();
  }
  // Gives the index of the dress if exactly one is on, and -2 if none or several are, so comparing
  // with an index also proves that there is no second dress.
  int dress_on() {
    int on = -1, n = 0;
    const auto& d = C_Player::mc_this->c_dress;
    for (std::size_t k = 0; k < d.size(); ++k)
      if (d[k]->mg_dress.front()->active_self()) {
        on = static_cast<int>(k);
        ++n;
      }
    return n == 1 ? on : -2;
  }
  // Home is the local point (0, 0, -0.1) under the icon's parent, which is why 0.1 is added to z.
  bool at_home(int i) {
    const eng::Vec3 p = muver(i).node().local_position();
    return std::abs(p.x) < 1e-5f && std::abs(p.y) < 1e-5f && std::abs(p.z + 0.1f) < 1e-6f;
  }
  // Measured from where the character stands at the time of the call, so it holds wherever the
  // table has carried it.
  eng::Vec2 head() {
    const eng::Vec3 p = C_Player::mc_this->node().position();
    return {p.x, p.y + 0.45f};
  }
};

}  // namespace

TEST(SalonDress, StartDressIconHidden) {
  Rack t(3, 1);
  EXPECT_EQ(t.dress_on(), 1);
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(t.entry(i).m_boy);
    EXPECT_EQ(t.entry(i).mg_gerl->active_self(), i != 1) << i;
    EXPECT_FALSE(t.entry(i).mg_boy->active_self()) << i;  // the other look keeps its authored state
  }
  // The icons show this character's own dresses.
  const auto* look = t.icon(3).get<C_DressLook>();
  // The same sprite is expected on the icon and on the dress itself, so the icon cannot show
  // another character's clothes.
  EXPECT_EQ(look->ms_look->sprite(), C_Player::mc_this->c_dress[3]->mg_dress.front()->get<eng::SpriteView>()->sprite());
}

TEST(SalonDress, BoyUsesTheBoyIcons) {
  Rack t(2, 4);
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(t.entry(i).m_boy);
    EXPECT_EQ(t.entry(i).mg_boy->active_self(), i != 4) << i;
    EXPECT_FALSE(t.entry(i).mg_gerl->active_self()) << i;
  }
}

TEST(SalonDress, IconDroppedOnTheCharacter) {
  Rack t(3, 1);
  t.drop(3, t.head());
  // No frame has run since the release, so the swap, both icons and the open input are all the
  // work of OnPointerUp itself.
  EXPECT_EQ(t.dress_on(), 3);
  EXPECT_FALSE(t.icon(3).active_self());
  EXPECT_TRUE(t.icon(1).active_self());
  EXPECT_TRUE(t.at_home(1));
  EXPECT_TRUE(t.at_home(3));
  EXPECT_TRUE(t.var().m_clik);
  EXPECT_GT(C_DecorInit::mc_this->mp_heart->alive_count(), 0);
  int voices = 0;
  for (const auto& s : t.rec.sounds())
    if (s.find("Saund/Player/") != std::string::npos) ++voices;
  EXPECT_EQ(voices, 1);
  const auto trig = t.rec.triggers();
  // One trigger in all, of four possible ones, since the reaction is drawn at random.
  ASSERT_EQ(trig.size(), 1u);
  EXPECT_TRUE(trig[0] == "Reaction_0" || trig[0] == "Reaction_1" || trig[0] == "Reaction_2" || trig[0] == "Dressing");
}

TEST(SalonDress, ADressGoingOnIsHeardAndOneGoingHomeIsNot) {
  Rack t(3, 1);
  t.drop(3, t.head());
  EXPECT_EQ(t.rec.count_sound("Saund/Effect/DressOn"), 1);
  t.rec.clear();
  t.game.seconds(1.0f);
  t.drop(2, {1.6f, 0.9f});  // beside the monster: it goes back to the rack
  t.game.seconds(1.0f);
  EXPECT_EQ(t.rec.count_sound("Saund/Effect/DressOn"), 0);
}

TEST(SalonDress, IconDroppedBesideGoesHome) {
  Rack t(3, 1);
  t.drop(2, {1.6f, 0.9f});
  // The release itself closes the input; it opens again when the icon arrives.
  EXPECT_FALSE(t.var().m_clik);
  // During the way home another icon does not follow the pointer and the
  // game buttons do not press.
  const eng::Vec3 other = t.muver(4).node().position();
  t.pointer({0.0f, 0.0f}, true);
  t.muver(4).OnPointerDrag();
  EXPECT_EQ(t.muver(4).node().position(), other);
  C_Buttons& home = *C_UIController::mc_this->c_buttons[0];
  home.OnPointerDown();
  EXPECT_EQ(home.running_routines("IEScaleButton"), 0);
  int frames = 0;
  // Counts the frames until the input opens. The limit of 100 keeps the test from hanging if that
  // does not happen.
  while (!t.var().m_clik && frames < 100) {
    t.game.frames(1);
    ++frames;
  }
  // About 20 frames of 1/60 second.
  EXPECT_NEAR(static_cast<float>(frames) / 60.0f, 0.33f, 0.03f);
  EXPECT_TRUE(t.at_home(2));
  EXPECT_EQ(t.dress_on(), 1);
  // Neither the failed drop nor the refused press on the home button may make a sound.
  EXPECT_TRUE(t.rec.sounds().empty());
}

TEST(SalonDress, ReleaseDuringADecorFlightIsIgnored) {
  Rack t(3, 1);
  t.var().m_muveDecor = false;  // a decor piece is in flight
  t.drop(0, t.head());
  const eng::Vec3 left = t.muver(0).node().position();
  t.game.seconds(0.5f);
  EXPECT_EQ(t.dress_on(), 1);
  EXPECT_EQ(t.muver(0).node().position(), left);
  EXPECT_TRUE(t.var().m_clik);
  // The release is dropped whole: no dress change, no way home and no closed input, so the icon
  // stays where it was let go.
  EXPECT_EQ(t.muver(0).running_routines("IEReturn"), 0);
}

TEST(SalonDress, ReleaseWithoutADragTestsFromHome) {
  Rack t(3, 1);
  // With no drag before it the icon is still on the rack, away from the character, so it has to
  // end up at home without changing the dress.
  t.muver(0).OnPointerUp();
  t.game.seconds(0.5f);
  EXPECT_EQ(t.dress_on(), 1);
  EXPECT_TRUE(t.at_home(0));
}

TEST(SalonDress, AnIconGoingHomeDoesNotOpenInputAnotherHolderKeepsClosed) {
  Rack t(3, 1);
  // The input is held by named holders, and m_clik is true again once none is left. The icon gives
  // up its own hold on arriving, which must leave the one of Fader in place.
  t.var().f_ClikHold(E_ClikHold::Fader);  // the home button's fade covers the screen
  t.muver(0).OnPointerUp();               // a tap on an icon: it goes home
  t.game.seconds(0.5f);
  EXPECT_TRUE(t.at_home(0));
  EXPECT_FALSE(t.var().m_clik);
  t.var().f_ClikFree(E_ClikHold::Fader);
  EXPECT_TRUE(t.var().m_clik);
}

TEST(SalonDress, DragsOffTheScreenKeepOneDress) {
  Rack t(5, 0);
  const eng::Vec2 off[] = {{9.0f, 0.5f}, {-9.0f, -4.0f}, {0.0f, 7.0f}};
  for (int k = 0; k < 3; ++k) {
    // Uses icons 1 to 3, since dress 0 is worn and its icon hidden. The wait of 0.5 seconds is
    // longer than the way home of about 0.33.
    t.drop(k + 1, off[k]);
    t.game.seconds(0.5f);
    EXPECT_EQ(t.dress_on(), 0);
    EXPECT_TRUE(t.at_home(k + 1));
  }
}
