/*
 * Drives the menu and scenery objects in simulated time and checks what a player would see and
 * hear. The carousel tests and most character tests build a Menu, which runs a whole game past its
 * opening fade; they press objects by calling OnPointerDown directly, let game time pass, then
 * read back state and the sounds and triggers held by the Recorder. The cloud, light and spider
 * tests use a bare eng::World instead, and wire the component's fields by hand before the first
 * step. Shared objects are reached through the mc_this statics, which are read here only after a
 * game has run a frame.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/frame/scenery/C_Cat.hpp"
#include "game/frame/C_GameMananger.hpp"
#include "game/frame/scenery/C_LightStart.hpp"
#include "game/frame/C_Saund.hpp"
#include "game/frame/scenery/C_Sky.hpp"
#include "game/frame/scenery/C_Spider.hpp"
#include "game/frame/scenery/C_Time.hpp"
#include "game/frame/C_UIController.hpp"
#include "game/frame/C_Variable.hpp"
#include "game/frame/Fader.hpp"
#include "game/menu/C_ArrowMeny.hpp"
#include "game/menu/C_Meny.hpp"
#include "game/menu/C_PlayerStart.hpp"
#include "platform/draw/LineRenderer.hpp"
#include "platform/draw/SpriteView.hpp"
#include "tests/GameHarness.hpp"

using namespace testing_game;

namespace {

// Scene 0 run to the end of the first fade-in, with the carousel at `index`
// and its arrows set up as the start of the game sets them.
struct Menu {
  // Declared before the game, so it is constructed first and destroyed last, and outlives
  // everything the game does.
  Recorder rec;
  Game game;
  // The default index of -1 keeps whichever character the game picked itself; 0 to 7 forces one.
  explicit Menu(int index = -1, std::uint32_t seed = 1) : game(config(1280, 720, seed)) {
    game.frames(1);
    // Written after the first frame but before the fade-in is run out, so the arrows settle for
    // the forced character during the wait below.
    if (index >= 0) C_Meny::mc_this->m_idPlayerActive = index;
    // Show only the current character, as the start-up does.
    auto& m = *C_Meny::mc_this;
    for (int i = 0; i < 8; ++i) m.mg_player[static_cast<std::size_t>(i)]->set_active(i == m.m_idPlayerActive);
    game.seconds(3.0f);
    // Drops whatever was recorded during start-up, so the counts in the tests begin at zero.
    rec.clear();
  }
  C_Meny& meny() { return *C_Meny::mc_this; }
  // The member names run against the direction: c_arrowMenyLeft moves the index by +1 and
  // c_arrowMenyRight by -1.
  C_ArrowMeny& forward() { return *meny().c_arrowMenyLeft; }
  C_ArrowMeny& back() { return *meny().c_arrowMenyRight; }
  // An arrow is shown when it sits at its shown place with its collider on.
  static bool shown(const C_ArrowMeny& a) {
    // The end of the curve is the shown place and its start the hidden one. Both place and
    // collider must agree, so an arrow in mid-slide is neither shown nor hidden, which is why
    // tests may check both.
    return a.mc_collider->enabled() && std::abs(a.node().local_position().x - a.ac_xMuve.evaluate(1.0f)) < 1e-4f;
  }
  static bool hidden(const C_ArrowMeny& a) {
    return !a.mc_collider->enabled() && std::abs(a.node().local_position().x - a.ac_xMuve.evaluate(0.0f)) < 1e-4f;
  }
};

}  // namespace

TEST(MenuCarousel, StartArrowsByIndex) {
  const struct {
    int index;
    bool forward, back;
  } rows[] = {{0, true, false}, {7, false, true}, {3, true, true}};
  for (auto r : rows) {
    Menu m(r.index);
    EXPECT_EQ(Menu::shown(m.forward()), r.forward) << r.index;
    EXPECT_EQ(Menu::hidden(m.forward()), !r.forward) << r.index;
    EXPECT_EQ(Menu::shown(m.back()), r.back) << r.index;
    EXPECT_EQ(Menu::hidden(m.back()), !r.back) << r.index;
    EXPECT_TRUE(C_Variable::mc_this->m_clik);
  }
}

TEST(MenuCarousel, ArrowRulesForMoves) {
  const struct {
    int from, direction, to;
    bool forward, back;  // shown after the move
  } rows[] = {
      {0, +1, 1, true, true},   // the back arrow slides in; the forward one stays
      {6, +1, 7, false, true},  // the last character hides the forward arrow
      {7, -1, 6, true, true},   // leaving the last one shows it again
      {1, -1, 0, true, false},  // the first character hides the back arrow
      {3, +1, 4, true, true},   // nothing changes
  };
  for (auto r : rows) {
    Menu m(r.from);
    C_ArrowMeny& arrow = r.direction > 0 ? m.forward() : m.back();
    arrow.OnPointerDown();
    // Input closes inside the press itself, before another frame runs.
    EXPECT_FALSE(C_Variable::mc_this->m_clik);
    m.game.seconds(1.5f);
    EXPECT_EQ(m.meny().m_idPlayerActive, r.to);
    EXPECT_EQ(Menu::shown(m.forward()), r.forward) << r.from << " " << r.direction;
    EXPECT_EQ(Menu::shown(m.back()), r.back) << r.from << " " << r.direction;
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(m.meny().mg_player[static_cast<std::size_t>(i)]->active_self(), i == r.to);
    EXPECT_TRUE(C_Variable::mc_this->m_clik);
    EXPECT_EQ(m.rec.count_sound("Saund/UI/IconMuve"), 1);
    // The new character reacted with one of its three reactions.
    const auto t = m.rec.triggers();
    // Stops the test here on a wrong count, since t[0] below would read past the end of an empty
    // list.
    ASSERT_EQ(t.size(), 1u);
    EXPECT_TRUE(t[0] == "Reaction_0" || t[0] == "Reaction_1" || t[0] == "Reaction_2");
  }
}

TEST(MenuCarousel, PressDuringSwapIsIgnored) {
  Menu m(3);
  m.forward().OnPointerDown();
  m.game.frames(3);
  m.forward().OnPointerDown();
  m.back().OnPointerDown();
  m.game.seconds(1.0f);
  // The index alone proves little: if all three presses counted, 3 + 1 + 1 - 1 would also give 4.
  // The single sound below is what shows that the later two were dropped.
  EXPECT_EQ(m.meny().m_idPlayerActive, 4);
  EXPECT_EQ(m.rec.count_sound("Saund/UI/IconMuve"), 1);
}

TEST(MenuCarousel, ChoosingSlidesOutTheShownArrows) {
  const struct {
    int index;
    bool forwardOut, backOut;
  } rows[] = {{0, true, false}, {7, false, true}, {4, true, true}};
  for (auto r : rows) {
    Menu m(r.index);
    m.meny().f_DoneMeny();
    EXPECT_FALSE(C_Variable::mc_this->m_clik);
    // Checked before any frame passes: the slide-out starts within f_DoneMeny, and only on an
    // arrow that is shown. One already hidden starts no routine.
    EXPECT_EQ(m.forward().running_routines("IEDiactiv"), r.forwardOut ? 1 : 0) << r.index;
    EXPECT_EQ(m.back().running_routines("IEDiactiv"), r.backOut ? 1 : 0) << r.index;
    m.game.seconds(1.0f);
    EXPECT_TRUE(Menu::hidden(m.forward()));
    EXPECT_TRUE(Menu::hidden(m.back()));
    // Still one sound for index 4, where two arrows slide out together.
    EXPECT_EQ(m.rec.count_sound("Saund/UI/IconMuve"), 1);
  }
}

TEST(MenuCharacters, OneDressActiveAndOnlyTheCurrentCharacterShown) {
  for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
    Game g(config(1280, 720, seed));
    g.frames(1);
    auto& m = *C_Meny::mc_this;
    for (auto& ref : m.c_playerStart) {
      const C_PlayerStart& p = *ref;
      // A bad index would make the comparison in the loop below fail for every dress, so the range
      // is settled first.
      ASSERT_GE(p.m_idDress, 0);
      ASSERT_LT(p.m_idDress, static_cast<int>(p.c_dress.size()));
      int active = 0;
      for (std::size_t d = 0; d < p.c_dress.size(); ++d) {
        const bool on = p.c_dress[d]->mg_dress[0]->active_self();
        active += on;
        EXPECT_EQ(on, static_cast<int>(d) == p.m_idDress);
      }
      EXPECT_EQ(active, 1);
      EXPECT_EQ(p.gameObject().active_self(), p.m_idPlayer == m.m_idPlayerActive);
      EXPECT_EQ(p.mt_trans->local_position(), eng::Vec3(0.0f, 0.0f, -1.0f));
    }
  }
}

TEST(MenuCharacters, ChoiseStaysInItsRanges) {
  Menu m(2);
  auto& p = *m.meny().c_playerStart[2];
  std::set<std::string> clips, triggers;
  // With seven clips drawn evenly, 300 calls leave practically no chance of missing one, so the
  // sets can be compared for equality and not just for strays.
  for (int i = 0; i < 300; ++i) p.f_Choise();
  for (const auto& s : m.rec.sounds()) clips.insert(s);
  for (const auto& t : m.rec.triggers()) triggers.insert(t);
  std::set<std::string> allowed;
  // Recorded sounds carry a channel prefix such as "Player:" or "UI:", while count_sound is given
  // the bare path.
  for (int e = 5; e < 12; ++e) allowed.insert("Player:Saund/Player/Boy/Emotion_" + std::to_string(e));
  EXPECT_EQ(clips, allowed);  // character 2 is a boy: every emotion 5..11 and nothing else
  EXPECT_EQ(triggers, (std::set<std::string>{"Reaction_0", "Reaction_1", "Reaction_2"}));
}

TEST(MenuCharacters, DoublePressStartsTheChoiceOnceAndTheTransitionFollows) {
  Menu m(5);
  auto& p = *m.meny().c_playerStart[5];
  p.OnPointerDown();
  m.game.frames(10);
  p.OnPointerDown();
  // The second press arrives while the first routine is still waiting, and must not start another
  // beside it.
  EXPECT_EQ(p.running_routines("IEClik"), 1);
  EXPECT_FALSE(C_Variable::mc_this->m_clik);
  m.game.seconds(1.05f);
  // 1 s after the press the arrows go and the fader covers the screen.
  EXPECT_TRUE(Fader::m_isOn);
  // Which of the seven clips plays is random, so their counts are summed: exactly one in total.
  EXPECT_EQ(m.rec.count_sound("Saund/Player/Gerl/Emotion_5") + m.rec.count_sound("Saund/Player/Gerl/Emotion_6") +
                m.rec.count_sound("Saund/Player/Gerl/Emotion_7") + m.rec.count_sound("Saund/Player/Gerl/Emotion_8") +
                m.rec.count_sound("Saund/Player/Gerl/Emotion_9") +
                m.rec.count_sound("Saund/Player/Gerl/Emotion_10") +
                m.rec.count_sound("Saund/Player/Gerl/Emotion_11"),
            1);
  // At full cover the salon is built for this character and its dress.
  m.game.seconds(1.3f);
  auto& gm = *C_GameMananger::mc_this;
  EXPECT_TRUE(gm.mg_game->active_self());
  EXPECT_TRUE(gm.mg_player[5]->active_self());
  EXPECT_FALSE(m.meny().mg_bg->active_self());
  // After the salon fade-in the game buttons slide in and input opens.
  m.game.seconds(2.5f);
  EXPECT_TRUE(C_Variable::mc_this->m_clik);
  EXPECT_TRUE(C_UIController::mc_this->c_buttons[0]->_activ);
  EXPECT_FALSE(gm.mc_fader->gameObject().active_self());
}

// --- scenery -------------------------------------------------------------

TEST(Scenery, ClockShowsTheDeviceTime) {
  auto c = config();
  c.clockHour = 14;
  c.clockMinute = 35;
  Game g(c);
  g.frames(2);
  C_Time* clock = nullptr;  // the menu's: the salon's waits with its room
  for (auto* comp : g.world.components())
    if ((clock = dynamic_cast<C_Time*>(comp)) && comp->gameObject().active_in_hierarchy()) break;
  ASSERT_NE(clock, nullptr);
  const eng::Quat hour = clock->mt_arrowTime[0]->local_rotation();
  const eng::Quat minute = clock->mt_arrowTime[1]->local_rotation();
  // Hour 14 at 30 degrees each is 420, and minute 35 at 6 degrees each is 210. The hour hand
  // ignores the minutes, which would otherwise add 17.5 degrees.
  const eng::Quat h = eng::rotation_z(-420.0f), mm = eng::rotation_z(-210.0f);
  // A quaternion and its negative are the same rotation, hence the absolute value: -420 and -60
  // degrees differ by a full turn, which flips the sign.
  EXPECT_NEAR(std::abs(glm::dot(hour, h)), 1.0f, 1e-5f);
  EXPECT_NEAR(std::abs(glm::dot(hour, eng::rotation_z(-60.0f))), 1.0f, 1e-5f);
  EXPECT_NEAR(std::abs(glm::dot(minute, mm)), 1.0f, 1e-5f);
}

TEST(Scenery, CloudPastTheBandComesBackOnTheLeftInTheSameFrame) {
  eng::World w{config()};
  auto& sky = w.create("Sky").add<C_Sky>();
  auto& cloud = w.create("Cloud", &sky.gameObject());
  cloud.node().set_local_position({0.3499f, 0.05f, -0.1f});
  sky.mt_cloud.push_back(&cloud.node());
  w.step(0.1f);  // moves it by 0.01 to 0.3599
  const eng::Vec3 p = cloud.node().local_position();
  // Without a wrap in the same step x would still read 0.3599. The new x and y are checked as
  // ranges, while z must be kept exactly.
  EXPECT_GE(p.x, -0.5f);
  EXPECT_LE(p.x, -0.4f);
  EXPECT_GE(p.y, -0.1f);
  EXPECT_LE(p.y, 0.2f);
  EXPECT_EQ(p.z, -0.1f);
}

TEST(Scenery, LightsPulseUnclamped) {
  eng::World w{config()};
  auto& o = w.create("Lights");
  auto& a = w.create("A", &o).add<eng::SpriteView>();
  auto& b = w.create("B", &o).add<eng::SpriteView>();
  auto& l = o.add<C_LightStart>();
  l.ms_spriteRenderer_0 = &a;
  l.ms_spriteRenderer_1 = &b;
  l.m_a = 0.99f;
  l.m_up = false;
  w.step(0.1f);
  // The value moves by 0.02 per 0.1 s step. With m_up false it rises, 0.99 to 1.01; passing 1 sets
  // m_up, and the next step brings it back down to 0.99. The overshoot goes to both sprites as it
  // is.
  EXPECT_NEAR(l.m_a, 1.01f, 1e-6f);
  EXPECT_TRUE(l.m_up);
  EXPECT_NEAR(a.color().a, 1.01f, 1e-6f);
  EXPECT_NEAR(b.color().a, 1.01f, 1e-6f);
  w.step(0.1f);
  EXPECT_NEAR(l.m_a, 0.99f, 1e-6f);
}

namespace {
// A spider hung from an anchor in an otherwise empty world. The random x lands on the anchor and
// the climb and descent show in the spider's own local y.
struct SpiderFixture {
  eng::World world{config()};
  C_Spider* spider;
  eng::BoxCollider2D* collider;
  eng::GameObject* anchor;
  SpiderFixture() {
    anchor = &world.create("Anchor");
    auto& thread = world.create("Thread", anchor).add<eng::LineRenderer>();
    auto& body = world.create("Spider", anchor);
    collider = &body.add<eng::BoxCollider2D>(eng::Vec2(0.2f, 0.2f));
    // Starts off, so finding it on later proves that the spider switched it on.
    collider->set_enabled(false);
    spider = &body.add<C_Spider>();
    spider->ml_line = &thread;
    spider->mt_spider = &body.node();
    spider->mt_parent = &anchor->node();
    spider->mc_collider = collider;
    spider->m_randomPosX = {0.2f, 0.6f};
    spider->m_randomPosY = {-0.5f, -0.3f};
    spider->ac_muve = eng::Curve::flat({{0.0f, 0.0f}, {1.0f, 0.0f}});
  }
  void run(float seconds) {
    // Adding 0.5 rounds to the nearest step, so a product falling just under a whole number does
    // not lose a frame: 13.5 s gives 810 steps.
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) world.step(1.0f / 60.0f);
  }
  float y() const { return spider->mt_spider->local_position().y; }
};
}  // namespace

TEST(Scenery, SpiderStaysUpThenDescendsWithItsColliderOn) {
  SpiderFixture fx;
  fx.run(13.0f);  // 3.3 s of move and 10 s of waiting from m_wait 0
  EXPECT_FALSE(fx.collider->enabled());
  EXPECT_EQ(fx.y(), 0.0f);
  // Crosses the 13.3 s mark, leaving the spider about 0.2 s into its descent.
  fx.run(0.5f);
  EXPECT_TRUE(fx.collider->enabled());
  EXPECT_LT(fx.y(), 0.0f);
  const float x = fx.anchor->node().local_position().x;
  EXPECT_GE(x, 0.2f);
  EXPECT_LE(x, 0.6f);
}

TEST(Scenery, TappedSpiderClimbsRightAfterItsDescent) {
  SpiderFixture fx;
  fx.run(13.5f);
  ASSERT_TRUE(fx.collider->enabled());
  fx.spider->OnPointerDown();  // while it descends
  // The descent ends 3.3 s after it began; the climb starts in the next frame.
  fx.run(3.0f);
  // Read at 16.5 s, about 0.1 s before the descent ends at 16.6 s. The lowest point is drawn from
  // -0.5 to -0.3, so the limit of -0.29 leaves room for the last bit of travel.
  const float bottom = fx.y();
  EXPECT_LT(bottom, -0.29f);
  // Now at 17.0 s, roughly 0.4 s into the climb.
  fx.run(0.5f);
  EXPECT_FALSE(fx.collider->enabled());
  EXPECT_GT(fx.y(), bottom);
  // While it climbs its collider is off, so no tap reaches it; it ends up top.
  fx.run(3.0f);
  EXPECT_FALSE(fx.collider->enabled());
  EXPECT_NEAR(fx.y(), 0.0f, 1e-3f);  // the last sample falls just short of the move's end
}

TEST(Scenery, CatReactsOnlyWhileInputIsOpen) {
  Menu m(2);
  C_Cat* cat = nullptr;
  for (auto* c : m.game.world.components())
    if ((cat = dynamic_cast<C_Cat*>(c))) break;
  ASSERT_NE(cat, nullptr);
  C_Variable::mc_this->m_clik = false;
  cat->OnPointerDown();
  // The recorder was cleared by Menu, so an empty list means the press with input closed did
  // nothing.
  EXPECT_TRUE(m.rec.triggers().empty());
  C_Variable::mc_this->m_clik = true;
  std::set<std::string> clips;
  // Forty presses make it practically certain that both clips turn up if they are drawn evenly;
  // each press must also fire exactly one trigger.
  for (int i = 0; i < 40; ++i) {
    cat->OnPointerDown();
    m.game.frames(1);
  }
  for (const auto& s : m.rec.sounds()) clips.insert(s);
  EXPECT_EQ(clips, (std::set<std::string>{"UI:Saund/UI/Cat_0", "UI:Saund/UI/Cat_1"}));
  EXPECT_EQ(m.rec.triggers().size(), 40u);
  EXPECT_EQ(m.rec.triggers().front(), "tap");
}
