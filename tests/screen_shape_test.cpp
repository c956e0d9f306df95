#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>

#include "game/frame/C_GameMananger.hpp"
#include "game/frame/C_Buttons.hpp"
#include "game/frame/C_UIController.hpp"
#include "game/frame/C_Variable.hpp"
#include "game/menu/C_ArrowMeny.hpp"
#include "game/menu/C_Meny.hpp"
#include "game/menu/C_PlayerStart.hpp"
#include "platform/core/Letterbox.hpp"
#include "platform/draw/Sprite.hpp"
#include "platform/draw/SpriteView.hpp"
#include "platform/core/PointerFeed.hpp"
#include "scene/frame/RoomLayout.hpp"
#include "tests/TableHarness.hpp"

using eng::Vec2;

TEST(ScreenLetterbox, APictureOfTheWindowsShapeFillsIt) {
  const eng::Letterbox b = eng::fit_letterbox(1280, 720, 1280, 720);
  EXPECT_TRUE(b.fills(1280, 720));
  EXPECT_FLOAT_EQ(b.scale, 1.0f);
  const Vec2 p = eng::window_to_view(b, {300.0f, 200.0f}, 1280, 720);
  EXPECT_FLOAT_EQ(p.x, 300.0f);
  EXPECT_FLOAT_EQ(p.y, 200.0f);
}

struct BoxCase {
  int winW, winH, viewW, viewH;
  float x, y, w, h;
};

class ScreenLetterboxFit : public ::testing::TestWithParam<BoxCase> {};

TEST_P(ScreenLetterboxFit, CentresTheLargestPictureThatFitsAndMapsPointsBack) {
  const BoxCase c = GetParam();
  const eng::Letterbox b = eng::fit_letterbox(c.winW, c.winH, c.viewW, c.viewH);
  EXPECT_FLOAT_EQ(b.x, c.x);
  EXPECT_FLOAT_EQ(b.y, c.y);
  EXPECT_FLOAT_EQ(b.w, c.w);
  EXPECT_FLOAT_EQ(b.h, c.h);
  EXPECT_FALSE(b.fills(c.winW, c.winH));
  // The picture's corners and middle come back as its own corners and middle.
  const Vec2 lo = eng::window_to_view(b, {b.x, b.y}, c.viewW, c.viewH);
  const Vec2 hi = eng::window_to_view(b, {b.x + b.w, b.y + b.h}, c.viewW, c.viewH);
  const Vec2 mid = eng::window_to_view(b, {b.x + 0.5f * b.w, b.y + 0.5f * b.h}, c.viewW, c.viewH);
  EXPECT_NEAR(lo.x, 0.0f, 1e-3f);
  EXPECT_NEAR(lo.y, 0.0f, 1e-3f);
  EXPECT_NEAR(hi.x, static_cast<float>(c.viewW), 1e-3f);
  EXPECT_NEAR(hi.y, static_cast<float>(c.viewH), 1e-3f);
  EXPECT_NEAR(mid.x, 0.5f * static_cast<float>(c.viewW), 1e-3f);
  EXPECT_NEAR(mid.y, 0.5f * static_cast<float>(c.viewH), 1e-3f);
  // A press on a bar lands on the picture's nearest edge, never outside it.
  const Vec2 bar = eng::window_to_view(b, {0.0f, 0.0f}, c.viewW, c.viewH);
  EXPECT_GE(bar.x, 0.0f);
  EXPECT_GE(bar.y, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenLetterboxFit,
                         ::testing::Values(
                             // 16:9 laid out, window made 900 x 700: bars above and below.
                             BoxCase{900, 700, 1280, 720, 0.0f, 97.0f, 900.0f, 506.0f},
                             // 4:3 laid out, window made 21:9: bars at the sides.
                             BoxCase{2520, 1080, 1024, 768, 540.0f, 0.0f, 1440.0f, 1080.0f},
                             // A portrait phone showing the landscape band.
                             BoxCase{720, 1280, 720, 405, 0.0f, 437.0f, 720.0f, 405.0f}));

TEST(ScreenLetterbox, APortraitWindowOffersALandscapeBandAndALandscapeOneItself) {
  int w = 0, h = 0;
  eng::landscape_view(720, 1280, w, h);
  EXPECT_EQ(w, 720);
  EXPECT_EQ(h, 405);
  EXPECT_GT(w, h);
  eng::landscape_view(1024, 768, w, h);
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, 768);
  eng::landscape_view(500, 500, w, h);
  EXPECT_EQ(w, 500);
  EXPECT_EQ(h, 500);
}

TEST(ScreenLetterbox, ThePointerReportsPositionsInTheLetterboxedPicture) {
  eng::PointerFeed feed;
  feed.set_window_size(720, 1280);
  feed.set_pixel_size(720, 1280);
  feed.set_view(eng::fit_letterbox(720, 1280, 720, 405), 720, 405);
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = 0;
  // The band spans window rows 437 .. 842 from the bottom; SDL counts from the top.
  e.button.x = 360;
  e.button.y = 1280 - 437 - 100;  // 100 pixels above the band's bottom edge
  ASSERT_TRUE(feed.handle(e));
  eng::Pointer p;
  feed.apply(p);
  EXPECT_TRUE(p.rawDown);
  EXPECT_NEAR(p.rawScreen.x, 360.0f, 1e-3f);
  EXPECT_NEAR(p.rawScreen.y, 100.0f, 1e-3f);
  // Touch: normalised window coordinates, mapped the same way.
  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  f.tfinger.touchId = 1;
  f.tfinger.fingerId = 7;
  f.tfinger.x = 0.25f;
  f.tfinger.y = 0.5f;  // the window's middle row: the band's middle
  eng::PointerFeed touch;
  touch.set_window_size(720, 1280);
  touch.set_view(eng::fit_letterbox(720, 1280, 720, 405), 720, 405);
  ASSERT_TRUE(touch.handle(f));
  touch.apply(p);
  EXPECT_NEAR(p.rawScreen.x, 180.0f, 1e-3f);
  EXPECT_NEAR(p.rawScreen.y, 202.5f, 0.6f);
}

TEST(ScreenShape, BeforeTheFirstSceneAnOfferedSizeIsTakenAtOnce) {
  testing_game::Game game(testing_game::config(1280, 720));
  game.world.offer_screen_size(1024, 768);
  EXPECT_EQ(game.world.screen_width(), 1024);
  EXPECT_FALSE(game.world.screen_change_pending());
  game.frames(1);
  EXPECT_EQ(game.world.screen_height(), 768);
}

TEST(ScreenShape, OnTheOpenMenuANewShapeStartsTheGameOverLaidOutForIt) {
  testing_game::Game game(testing_game::config(1280, 720, 4));
  game.seconds(3.5f);  // the fade-in is over and input is open
  ASSERT_TRUE(C_Variable::mc_this->m_clik);
  game.world.offer_screen_size(900, 700);
  EXPECT_TRUE(game.world.screen_change_pending());
  // The scene keeps its size until it is built again, at the end of the next frame.
  EXPECT_EQ(game.world.screen_width(), 1280);
  game.frames(1);
  EXPECT_EQ(game.world.screen_width(), 900);
  EXPECT_EQ(game.world.screen_height(), 700);
  EXPECT_FALSE(game.world.screen_change_pending());
  // Laid out afresh: the forward arrow stands where the 900 x 700 layout puts it.
  const layout::MenuLayout m = layout::menu_layout(1.25f * 900.0f / 700.0f);
  game.seconds(3.5f);
  EXPECT_NEAR(C_Meny::mc_this->c_arrowMenyLeft->node().local_position().x, m.arrowForward.x, 1e-4f);
}

TEST(ScreenShape, DuringAFadeTheMenuWaitsForInputToOpen) {
  testing_game::Game game(testing_game::config(1280, 720, 4));
  game.frames(10);  // still fading in
  game.world.offer_screen_size(1024, 768);
  game.frames(30);
  EXPECT_EQ(game.world.screen_width(), 1280);
  game.seconds(3.0f);
  EXPECT_EQ(game.world.screen_width(), 1024);
}

TEST(ScreenShape, ASalonVisitIsNeverCutShortTheNextStartTakesTheNewShape) {
  testing_game::Game game(testing_game::config(1280, 720, 4));
  game.seconds(3.5f);
  auto& meny = *C_Meny::mc_this;
  meny.c_playerStart.at(static_cast<std::size_t>(meny.m_idPlayerActive))->OnPointerDown();
  game.seconds(6.0f);  // chosen, covered, uncovered: in the salon
  ASSERT_TRUE(C_GameMananger::mc_this->mg_game->active_in_hierarchy());
  ASSERT_TRUE(C_Variable::mc_this->m_clik);
  game.world.offer_screen_size(2520, 1080);
  game.seconds(5.0f);
  EXPECT_EQ(game.world.screen_width(), 1280);
  EXPECT_TRUE(C_GameMananger::mc_this->mg_game->active_in_hierarchy());
  // Home covers and reloads: the new scene is laid out at the offered size.
  C_UIController::mc_this->c_buttons.at(0)->OnPointerDown();
  C_UIController::mc_this->c_buttons.at(0)->OnPointerUp();
  game.seconds(4.0f);
  EXPECT_EQ(game.world.screen_width(), 2520);
  EXPECT_EQ(game.world.screen_height(), 1080);
}

TEST(ScreenShape, TheSalonAfterARelayoutStandsAsAtAFreshStartOfThatShape) {
  // The salon wall's place and pieces in a game started at 2520 x 1080 ...
  auto salon_wall = [](testing_game::Game& game) {
    auto& meny = *C_Meny::mc_this;
    meny.c_playerStart.at(static_cast<std::size_t>(meny.m_idPlayerActive))->OnPointerDown();
    game.seconds(6.0f);
    std::vector<std::pair<std::string, float>> pieces;
    const eng::GameObject* wall = game.world.find("Game/Background/SalonWall");
    pieces.emplace_back("wall", wall->node().position().x);
    for (const eng::Node* n : wall->node().children())
      if (n->object().active_self()) pieces.emplace_back(n->object().name(), n->position().x);
    for (const char* copy : {"Game/Background/SalonWallLeft", "Game/Background/SalonWallRight"})
      if (const eng::GameObject* o = game.world.find(copy)) pieces.emplace_back(copy, o->node().position().x);
    return pieces;
  };
  std::vector<std::pair<std::string, float>> expected;
  {
    testing_game::Game fresh(testing_game::config(2520, 1080, 4));
    fresh.seconds(3.5f);
    expected = salon_wall(fresh);
  }
  // ... and in one started at 16:9 and made 21:9 on the open menu.
  testing_game::Game resized(testing_game::config(1280, 720, 4));
  resized.seconds(3.5f);
  resized.world.offer_screen_size(2520, 1080);
  resized.frames(1);
  resized.seconds(3.5f);
  ASSERT_EQ(resized.world.screen_width(), 2520);
  const auto got = salon_wall(resized);
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].first, expected[i].first);
    EXPECT_NEAR(got[i].second, expected[i].second, 1e-4f) << got[i].first;
  }
  // The first mirror behind the chair, the wall running on past the left edge.
  const layout::SalonWallLayout l = layout::salon_wall_layout(1.25f * 2520.0f / 1080.0f);
  EXPECT_GT(l.wallX, 0.5f);
  EXPECT_TRUE(l.window.shown);
  EXPECT_FALSE(l.shelvesMiddle.shown);
}

namespace {

// The highest world y any shown picture under `n` reaches.
float art_top(const eng::Node& n) {
  float top = -1e9f;
  if (const auto* view = n.object().get<eng::SpriteView>(); view && view->sprite() && view->enabled()) {
    const eng::Sprite& sp = *view->sprite();
    const eng::Mat4 m = n.local_to_world();
    for (int k = 0; k < 4; ++k) {
      const float x = ((k & 1) ? 1.0f - sp.pivot().x : -sp.pivot().x) * sp.size().x;
      const float y = ((k & 2) ? 1.0f - sp.pivot().y : -sp.pivot().y) * sp.size().y;
      top = std::max(top, (m * glm::vec4(x, y, 0.0f, 1.0f)).y);
    }
  }
  for (const eng::Node* c : n.children())
    if (c->object().active_self()) top = std::max(top, art_top(*c));
  return top;
}

}  // namespace

// Ears, horns and hair tips stay under the screen's top edge: every monster
// on the menu, seated in the salon and raised in the dress-up pose, at the
// shapes of landscape phones and tablets.
TEST(ScreenShape, EveryMonsterIsWholeUnderTheTopEdge) {
  const int sizes[][2] = {{1024, 768}, {1280, 800}, {1280, 720}, {2340, 1080}, {2400, 1080}, {2520, 1080}};
  for (const auto& sz : sizes) {
    testing_game::Game game(testing_game::config(sz[0], sz[1]));
    game.frames(2);
    const float edge = game.world.main_camera()->m_halfHeight;
    for (auto& p : C_Meny::mc_this->mg_player)
      EXPECT_LT(art_top(p->node()), edge) << p->name() << " at " << sz[0] << "x" << sz[1];
    for (auto& p : C_GameMananger::mc_this->mg_player) {
      eng::Node& n = p->node();
      n.set_local_position({0.0f, -0.8f, 0.0f});  // seated
      n.set_local_scale({1.0f, 1.0f, 1.0f});
      EXPECT_LT(art_top(n), edge) << p->name() << " seated at " << sz[0] << "x" << sz[1];
      n.set_local_position({0.0f, -0.4f, 0.0f});  // dressing up
      n.set_local_scale({0.7f, 0.7f, 1.0f});
      EXPECT_LT(art_top(n), edge) << p->name() << " dressing up at " << sz[0] << "x" << sz[1];
    }
  }
}
