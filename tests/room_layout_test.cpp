#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "scene/frame/RoomLayout.hpp"

namespace {

struct Shape {
  const char* name;
  float w, h;
  bool window;  // the window has room beside the monster
};

// Landscape phones and tablets.
const Shape kShapes[] = {
    {"4:3", 4, 3, false},      {"16:10", 16, 10, false}, {"16:9", 16, 9, true},
    {"19.5:9", 19.5f, 9, true}, {"20:9", 20, 9, true},    {"21:9", 21, 9, true},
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

INSTANTIATE_TEST_SUITE_P(Shapes, MenuLayoutAt, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& i) {
                           std::string n = i.param.name;
                           for (char& c : n)
                             if (c == ':' || c == '.') c = '_';
                           return n;
                         });
