#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "game/frame/C_Buttons.hpp"
#include "game/frame/C_UIController.hpp"
#include "game/frame/scenery/C_Cat.hpp"
#include "game/frame/scenery/C_Spider.hpp"
#include "game/salon/C_ButtonBGMuve.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/core/Camera.hpp"
#include "platform/draw/Sprite.hpp"
#include "platform/draw/SpriteView.hpp"
#include "scene/frame/RoomLayout.hpp"
#include "tests/TableHarness.hpp"

namespace {

struct Shape {
  const char* name;
  float w, h;
  bool window;  // the window has room beside the monster
  int pw, ph;   // a screen of this shape, in pixels
  // The salon's first screen: which of its wall pieces stand clear of the curtains.
  bool salonShelvesLeft, salonWindow, salonShelvesMiddle;
};

// Landscape phones and tablets.
const Shape kShapes[] = {
    {"4:3", 4, 3, false, 1024, 768, false, false, true},
    {"16:10", 16, 10, false, 1280, 800, false, false, true},
    {"16:9", 16, 9, true, 1280, 720, true, true, true},
    {"19.5:9", 19.5f, 9, true, 2340, 1080, true, true, false},
    {"20:9", 20, 9, true, 2400, 1080, true, true, false},
    {"21:9", 21, 9, true, 2520, 1080, true, true, false},
};

float half_width(const Shape& s) { return 1.25f * s.w / s.h; }

class MenuLayoutAt : public ::testing::TestWithParam<Shape> {};

std::string describe(const layout::Piece& p) {
  return std::string(p.name) + " at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") x" +
         std::to_string(p.scale);
}

}  // namespace

TEST_P(MenuLayoutAt, EveryPieceStandsOnScreenClearOfTheCurtains) {
  const layout::MenuLayout m = layout::menu_layout(half_width(GetParam()));
  for (const layout::Piece* p : m.pieces()) {
    if (!p->shown) continue;
    EXPECT_TRUE(layout::clear_of_curtains(p->box, m.halfWidth)) << describe(*p);
  }
}

TEST_P(MenuLayoutAt, NoTwoPiecesOverlap) {
  const layout::MenuLayout m = layout::menu_layout(half_width(GetParam()));
  const auto all = m.pieces();
  for (std::size_t i = 0; i < all.size(); ++i)
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      const layout::Piece& a = *all[i];
      const layout::Piece& b = *all[j];
      if (!a.shown || !b.shown) continue;
      if ((&a == &m.head && &b == &m.body)) continue;  // the monster's two parts
      // The wall and its things stand behind the monster's body.
      if ((&a == &m.body && !b.tappable) || (&b == &m.body && !a.tappable)) continue;
      EXPECT_FALSE(a.box.overlaps(b.box)) << describe(a) << " and " << describe(b);
    }
}

TEST_P(MenuLayoutAt, EverythingAChildTapsIsThereAndTheRoomIsFurnished) {
  const Shape& s = GetParam();
  const layout::MenuLayout m = layout::menu_layout(half_width(s));
  for (const layout::Piece* p : {&m.arrowBack, &m.arrowForward, &m.quit, &m.rate, &m.kiro, &m.cat}) {
    EXPECT_TRUE(p->shown) << p->name;
    EXPECT_TRUE(p->tappable) << p->name;
  }
  EXPECT_GE(m.cat.scale, 0.6f);  // still big enough for a small finger
  EXPECT_TRUE(m.clock.shown);
  EXPECT_EQ(m.lampLeft.shown, m.lampRight.shown);
  EXPECT_EQ(m.lampLeft.shown, s.w / s.h > 1.5f);  // the narrowest screen gives their wall to the buttons
  EXPECT_EQ(m.window.shown, s.window);
  // The arrows mirror each other and hide beyond the screen.
  EXPECT_FLOAT_EQ(m.arrowBack.x, -m.arrowForward.x);
  EXPECT_GT(m.arrowHiddenX - 0.25f, m.halfWidth);
  if (m.window.shown) {
    // Only where its wall patch matches the wallpaper.
    const float k = (m.window.x - layout::kWindowBaseX) / layout::kWindowStep;
    EXPECT_NEAR(k, std::round(k), 1e-4f);
    EXPECT_EQ(m.windowPatch, static_cast<int>(std::lround(k)) & 1);
  }
}

TEST(MenuLayout, WiderScreensHoldMoreAndNothingMovesUnderTheMonster) {
  int before = 0;
  for (const Shape& s : kShapes) {
    const layout::MenuLayout m = layout::menu_layout(half_width(s));
    int shown = 0;
    for (const layout::Piece* p : m.pieces()) shown += p->shown ? 1 : 0;
    EXPECT_GE(shown, before) << s.name;
    before = shown;
  }
  EXPECT_GE(before, 13);  // at 21:9 nearly every piece has its place
}

std::string shape_name(const ::testing::TestParamInfo<Shape>& i) {
  std::string n = i.param.name;
  for (char& c : n)
    if (c == ':' || c == '.') c = '_';
  return n;
}

INSTANTIATE_TEST_SUITE_P(Shapes, MenuLayoutAt, ::testing::ValuesIn(kShapes), shape_name);

// --- The salon wall.

namespace {

class SalonWallAt : public ::testing::TestWithParam<Shape> {};

// Where a sprite view is drawn, x only, in world units (mirrored ones too).
struct Span {
  float x0, x1;
};
Span drawn_x(const eng::SpriteView& v) {
  const eng::Sprite* s = v.sprite();
  const float k = v.node().lossy_scale().x, w = s->size().x;
  const float a = -s->pivot().x * w * k, b = (1.0f - s->pivot().x) * w * k;
  const float x = v.node().position().x;
  return {x + std::min(a, b), x + std::max(a, b)};
}

// A tap box in world units from a collider on a node without rotation.
layout::Box tap_box(const eng::GameObject& o) {
  const auto* c = o.get<eng::BoxCollider2D>();
  const eng::Vec3 p = o.node().position();
  const eng::Vec3 k = o.node().lossy_scale();
  const float cx = p.x + c->offset().x * k.x, cy = p.y + c->offset().y * k.y;
  const float hw = 0.5f * c->size().x * std::abs(k.x), hh = 0.5f * c->size().y * std::abs(k.y);
  return {cx - hw, cy - hh, cx + hw, cy + hh};
}

// Wholly on screen and clear of both curtains, or wholly off screen (screen
// units: x from the screen's middle).
bool clear_or_away(const layout::Box& b, float halfWidth) {
  // (Touching a curtain is clear: the table arrows stand against its hem.)
  return b.x1 <= -halfWidth || b.x0 >= halfWidth || layout::clear_of_curtains(b, halfWidth, -1e-4f);
}

}  // namespace

TEST_P(SalonWallAt, ThePiecesACurtainWouldCutAreLeftOut) {
  const Shape& s = GetParam();
  const layout::SalonWallLayout l = layout::salon_wall_layout(half_width(s));
  EXPECT_EQ(l.shelvesLeft.shown, s.salonShelvesLeft);
  EXPECT_EQ(l.window.shown, s.salonWindow);
  EXPECT_EQ(l.shelvesMiddle.shown, s.salonShelvesMiddle);
  EXPECT_TRUE(l.cat.shown);
  EXPECT_GE(l.cat.scale, 0.6f);
  EXPECT_EQ(l.plant.shown, s.salonWindow);
  // Without the window the cat has its shelf, on the first screen and clear of
  // the curtains, the first mirror and the home button above it.
  EXPECT_EQ(l.catShelf.shown, !s.salonWindow);
  if (l.catShelf.shown) {
    EXPECT_TRUE(layout::clear_at_slot(l.catShelf.box, l.halfWidth, 0));
    EXPECT_LT(l.catShelf.box.x1, layout::kSalonMirrorX[0] - 0.75f);
    EXPECT_GE(l.cat.box.x0, l.catShelf.box.x0);
    EXPECT_LE(l.cat.box.x1, l.catShelf.box.x1);
    EXPECT_NEAR(l.cat.y, l.catShelf.y, 1e-4f);
    EXPECT_LT(l.cat.box.y1, 0.8f);
  }
  if (l.plant.shown) {
    // Both on the sill, the pot clear of the cat.
    EXPECT_GE(l.cat.box.x0, l.window.box.x0);
    EXPECT_LE(l.cat.box.x1, l.window.box.x1);
    EXPECT_GE(l.plant.box.x0, l.window.box.x0);
    EXPECT_LE(l.plant.box.x1, l.window.box.x1);
    EXPECT_FALSE(l.cat.box.overlaps(l.plant.box, 0.05f)) << "cat at " << l.cat.x << ", pot at " << l.plant.x;
  }
  for (const layout::Piece* p : {&l.shelvesLeft, &l.window, &l.shelvesMiddle}) {
    if (!p->shown) continue;
    // No more hidden than the window's awning at 16:9, or not on the first screen at all.
    const float hidden = layout::hidden_share(p->box, l.halfWidth);
    EXPECT_TRUE(hidden <= 0.3f || hidden >= 1.0f) << p->name << " hidden " << hidden;
  }
  // What a child taps never stands partly behind a curtain, at any slot.
  for (int k = 0; k < layout::kSalonSlots; ++k) {
    if (l.cat.shown) {
      EXPECT_TRUE(layout::clear_at_slot(l.cat.box, l.halfWidth, k)) << "cat at slot " << k;
    }
    for (float x : {l.spiderXMin, l.spiderXMax})
      EXPECT_TRUE(layout::clear_at_slot(layout::spider_box(x), l.halfWidth, k)) << "spider at slot " << k;
  }
  EXPECT_LE(l.spiderXMin, l.spiderXMax);
}

TEST_P(SalonWallAt, MirrorsFrameTheHeadAndTheWallFillsTheScreenAtEverySlot) {
  const Shape& s = GetParam();
  testing_game::SalonTable t(3, 1, testing_game::config(s.pw, s.ph));
  eng::World& w = t.world();
  const float H = 1.25f * static_cast<float>(s.pw) / static_cast<float>(s.ph);
  const eng::Camera& cam = *w.main_camera();
  const float mid = cam.screen_to_world({0.5f * static_cast<float>(s.pw), 0.0f, 0.0f}).x;
  eng::GameObject* wall = w.find("Game/Background/SalonWall");
  ASSERT_NE(wall, nullptr);
  const eng::GameObject* chair = w.find("Game/Chair");
  ASSERT_NE(chair, nullptr);
  // The salon's two buttons where they drop in to.
  const float stageX = C_GameMananger::mc_this->mg_game->node().position().x;
  std::vector<layout::Box> buttons;
  for (auto& b : C_UIController::mc_this->c_buttons) {
    const float bx = stageX + b->ac_xMuve.evaluate(1.0f) - mid, by = b->ac_yMuve.evaluate(1.0f);
    buttons.push_back({bx - 0.2f, by - 0.2f, bx + 0.2f, by + 0.2f});
  }
  for (const layout::Box& b : buttons) EXPECT_TRUE(clear_or_away(b, H)) << "button at " << b.x0 << " .. " << b.x1;
  for (int k = 0; k < layout::kSalonSlots; ++k) {
    t.go_to(-k);
    t.game.seconds(1.0f);  // the arrows have come in or gone
    ASSERT_EQ(t.position(), -k);
    const float wallX = wall->node().position().x;
    // The character sits in the chair, in the screen's middle.
    const float headX = C_GameMananger::mc_this->mt_playerTransform->position().x;
    EXPECT_NEAR(headX, mid, 1e-3f) << "slot " << k;
    EXPECT_NEAR(chair->node().position().x, mid, 1e-3f) << "slot " << k;
    for (int m = 0; m < 3; ++m)
      if (layout::kSalonMirrorSlot[m] == k) {
        EXPECT_NEAR(wallX + layout::kSalonMirrorX[m], headX, 0.02f) << "mirror " << m << " at slot " << k;
      }
    // The wall and its mirrored copies cover the screen from edge to edge.
    std::vector<Span> spans;
    for (const char* name : {"Game/Background/SalonWall", "Game/Background/SalonWallLeft", "Game/Background/SalonWallRight"})
      if (const eng::GameObject* o = w.find(name)) spans.push_back(drawn_x(*o->get<eng::SpriteView>()));
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.x0 < b.x0; });
    float covered = mid - H;
    for (const Span& sp : spans)
      if (sp.x0 <= covered + 1e-3f) covered = std::max(covered, sp.x1);
    EXPECT_GE(covered, mid + H - 1e-3f) << "slot " << k;
    EXPECT_LE(spans.front().x0, mid - H + 1e-3f) << "slot " << k;
    // Everything a child taps stands clear of the curtains (or off the screen).
    std::vector<const eng::GameObject*> here;
    here.push_back(&C_MuveBG::mc_this->c_buttonBGMuveLeft->gameObject());
    here.push_back(&C_MuveBG::mc_this->c_buttonBGMuveRight->gameObject());
    w.for_each_object([&](eng::GameObject& o) {
      if (o.active_in_hierarchy() && o.get<C_Cat>() && o.path().rfind("Game/", 0) == 0) here.push_back(&o);
    });
    for (const eng::GameObject* o : here) {
      if (!o->active_in_hierarchy()) continue;
      layout::Box b = tap_box(*o);
      b.x0 -= mid;
      b.x1 -= mid;
      EXPECT_TRUE(clear_or_away(b, H)) << o->path() << " at slot " << k << ": " << b.x0 << " .. " << b.x1;
    }
    // The spider anywhere it may come down.
    w.for_each_object([&](eng::GameObject& o) {
      const auto* sp = o.get<C_Spider>();
      if (!sp || o.path().rfind("Game/", 0) != 0) return;
      const float anchorParentX = sp->mt_parent->parent()->position().x;
      for (float x : {sp->m_randomPosX.x, sp->m_randomPosX.y}) {
        layout::Box b = layout::spider_box(x);
        b.x0 += anchorParentX - mid;
        b.x1 += anchorParentX - mid;
        EXPECT_TRUE(clear_or_away(b, H)) << "spider at slot " << k;
      }
    });
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SalonWallAt, ::testing::ValuesIn(kShapes), shape_name);
