// Strands drawn as hair: a straight strand as authored, a turned one bent
// from a root that keeps its place on the head, settling softly, grown ones
// kept inside the picture; the bent mesh drawn by the software renderer as
// the straight picture when its spine is straight.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "game/hair/C_Hair.hpp"
#include "game/hair/C_HairBend.hpp"
#include "platform/draw/Sprite.hpp"
#include "tests/SalonHarness.hpp"
#include "tests/draw_fixture.hpp"

using namespace testing_game;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct Bent : SalonGame {
  Bent() : SalonGame(3) {
    still();
    frames(30);
  }
  C_Hair& strand(std::size_t i) { return *C_HairController::mc_this->l_usedHair.at(i); }
  C_HairBend& bend(C_Hair& h) { return *h.gameObject().get<C_HairBend>(); }
  // The drawn spine's edge k in the world.
  eng::Vec2 spine(C_Hair& h, int k) {
    const eng::SpriteView& v = *h.ms_hair;
    const eng::Vec2 p = v.bend()[static_cast<std::size_t>(k)];
    return eng::Vec2(h.node().local_to_world() * glm::vec4(p.x, p.y, 0.0f, 1.0f));
  }
  // Root and tip of the strand as its node (and its collider) has it.
  eng::Vec2 root(C_Hair& h) { return eng::Vec2(h.node().local_to_world() * glm::vec4(0, 0, 0, 1)); }
  eng::Vec2 tip(C_Hair& h) {
    const eng::Sprite& s = *h.ms_hair->sprite();
    return eng::Vec2(h.node().local_to_world() * glm::vec4(0, -s.pivot().y * s.size().y, 0, 1));
  }
  // Turns the strand's pivot by `degrees` from where it is, as a tool does.
  void turn(C_Hair& h, float degrees) { h.mt_transParent->rotate_z(degrees); }
};

float angle_of(eng::Vec2 d) { return std::atan2(d.y, d.x); }
float wrap(float a) {
  while (a > kPi) a -= 2 * kPi;
  while (a < -kPi) a += 2 * kPi;
  return a;
}

}  // namespace

TEST(HairBend, StrandsAtRestAreDrawnStraightAsAuthored) {
  Bent s;
  ASSERT_FALSE(C_HairController::mc_this->l_usedHair.empty());
  for (auto& h : C_HairController::mc_this->l_usedHair) {
    EXPECT_FALSE(h->ms_hair->bent()) << h->gameObject().path();
    EXPECT_NEAR(s.bend(*h).shown_turn(), 0.0f, 1e-3f);
  }
}

TEST(HairBend, ATurnedStrandBendsFromARootThatKeepsItsPlaceAndEndsNearItsTip) {
  for (float degrees : {35.0f, -60.0f, 90.0f}) {
    SCOPED_TRACE(degrees);
    Bent s;
    C_Hair& h = s.strand(2);
    const eng::Vec2 rootBefore = s.root(h), tipBefore = s.tip(h);
    const float rest = angle_of(tipBefore - rootBefore);
    s.turn(h, degrees);
    s.frames(60);  // settled
    ASSERT_TRUE(h.ms_hair->bent());
    EXPECT_NEAR(s.bend(h).shown_turn(), degrees * kPi / 180.0f, 0.02f);
    // The root stays on the head and leaves it the way the strand grows.
    const int first = 1;  // the edge just past the root
    const eng::Vec2 r = s.root(h);
    EXPECT_LT(glm::length(r - rootBefore), 0.02f);
    const eng::Vec2 out = s.spine(h, first + 1) - s.spine(h, first);
    EXPECT_LT(std::abs(wrap(angle_of(out) - rest)), std::abs(degrees) * kPi / 180.0f * 0.5f);
    // The drawn tip lies near the tip of the turned strand (where its
    // collider reaches), much nearer than the untouched strand's tip.
    const eng::Vec2 drawnTip = s.spine(h, eng::SpriteView::kBendRows);
    const float length = glm::length(s.tip(h) - r);
    EXPECT_LT(glm::length(drawnTip - s.tip(h)), 0.35f * length);
    EXPECT_LT(glm::length(drawnTip - s.tip(h)), glm::length(drawnTip - tipBefore) + 1e-3f);
  }
}

TEST(HairBend, AfterASuddenTurnTheStrandSettlesSoftly) {
  Bent s;
  C_Hair& h = s.strand(3);
  s.turn(h, 70.0f);
  const float target = 70.0f * kPi / 180.0f;
  s.frame();
  const float first = s.bend(h).shown_turn();
  EXPECT_GT(std::abs(first), 0.0f);
  EXPECT_LT(std::abs(first), 0.5f * target);  // no jump
  float most = 0.0f;
  for (int i = 0; i < 60; ++i) {
    s.frame();
    most = std::max(most, s.bend(h).shown_turn());
  }
  EXPECT_GT(most, target);         // a little past it ...
  EXPECT_LT(most, 1.25f * target);  // ... but not much
  EXPECT_NEAR(s.bend(h).shown_turn(), target, 0.01f);  // and at rest after a second
}

TEST(HairBend, GrownHairStaysInsideThePicture) {
  Bent s;
  const float edge = s.world().main_camera()->m_halfHeight;
  for (auto& h : C_HairController::mc_this->l_usedHair) {
    // Turned to point straight up and grown as long as the tool makes it.
    const eng::Vec2 d = s.tip(*h) - s.root(*h);
    s.turn(*h, (kPi / 2 - angle_of(d)) * 180.0f / kPi);
    for (int i = 0; i < 40; ++i) h->f_HairExtensions();
  }
  s.frames(60);
  for (auto& h : C_HairController::mc_this->l_usedHair) {
    ASSERT_TRUE(h->ms_hair->bent());
    for (int k = 0; k <= eng::SpriteView::kBendRows; ++k) EXPECT_LE(s.spine(*h, k).y, edge) << h->gameObject().path();
  }
}

// The mesh of a bent picture is drawn the same way by the software renderer
// as by a GPU: triangles. With a straight spine it is the straight picture.
TEST(HairBend, AStraightSpineDrawsThePictureItself) {
  auto picture = [](bool bent) {
    drawtest::Scene s;
    eng::Sprite* sp = s.sprite([](int x, int y) { return 0xff000000u | static_cast<std::uint32_t>(x * 30) << 16 |
                                                         static_cast<std::uint32_t>(y * 30) << 8; },
                               eng::Vec2(0.5f, 1.0f));
    auto& o = s.view("Strand", sp, eng::Vec3(0.1f, 0.5f, 0.0f));
    o.node().set_local_scale({0.9f, 1.3f, 1.0f});
    o.node().set_local_rotation(eng::rotation_z(20.0f));
    if (bent) {
      eng::SpriteView::Bend b{};
      for (int k = 0; k <= eng::SpriteView::kBendRows; ++k)
        b[static_cast<std::size_t>(k)] = eng::Vec2(0.0f, -static_cast<float>(k) / eng::SpriteView::kBendRows);
      o.get<eng::SpriteView>()->set_bend(b);
    }
    s.draw();
    std::vector<std::uint32_t> px;
    for (int y = 0; y < drawtest::kSize; ++y)
      for (int x = 0; x < drawtest::kSize; ++x) px.push_back(s.pixel(x, y));
    return px;
  };
  const auto a = picture(false), b = picture(true);
  ASSERT_EQ(a.size(), b.size());
  int drawn = 0, off = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    drawn += a[i] != 0xff000000u ? 1 : 0;
    int d = 0;
    for (int sh = 0; sh < 24; sh += 8) d = std::max(d, std::abs(drawtest::channel(a[i], sh) - drawtest::channel(b[i], sh)));
    off += d > 24 ? 1 : 0;
  }
  ASSERT_GT(drawn, 100);
  EXPECT_LE(off, drawn / 50);  // the seams between rows and triangles aside
}

// Bent further, the picture follows its spine: the middle of the bottom row
// moves to where the spine's end is.
TEST(HairBend, TheMeshFollowsItsSpine) {
  drawtest::Scene s;
  eng::Sprite* sp = s.solid(drawtest::kRed);
  auto& o = s.view("Strand", sp, eng::Vec3(0.0f, 0.5f, 0.0f));
  eng::SpriteView::Bend b{};
  for (int k = 0; k <= eng::SpriteView::kBendRows; ++k) {
    const float t = static_cast<float>(k) / eng::SpriteView::kBendRows;
    b[static_cast<std::size_t>(k)] = eng::Vec2(0.5f * t * t, 0.5f - t);
  }
  o.get<eng::SpriteView>()->set_bend(b);
  s.draw();
  EXPECT_EQ(s.at(0.5f, 0.05f), drawtest::kRed);   // the bottom, moved right
  EXPECT_NE(s.at(-0.4f, 0.05f), drawtest::kRed);  // and no longer where it was
  EXPECT_EQ(s.at(0.0f, 0.95f), drawtest::kRed);     // the top in its place
}

// A window draws the same mesh as a headless picture: the same triangles,
// through SDL_RenderGeometry there and the software rasteriser here.
TEST(HairBend, AWindowAndAHeadlessPictureDrawTheSameBentMesh) {
  auto fill = [](int x, int y) {
    return 0xff000000u | static_cast<std::uint32_t>(40 + x * 25) << 16 | static_cast<std::uint32_t>(40 + y * 25) << 8 |
           0x60u;
  };
  eng::SpriteView::Bend b{};
  for (int k = 0; k <= eng::SpriteView::kBendRows; ++k) {
    const float t = static_cast<float>(k) / eng::SpriteView::kBendRows;
    b[static_cast<std::size_t>(k)] = eng::Vec2(0.6f * t * t, 0.5f - 1.2f * t);
  }
  auto place = [&](eng::SpriteView& v) {
    v.node().set_local_scale({0.8f, 1.2f, 1.0f});
    v.node().set_local_rotation(eng::rotation_z(-15.0f));
    v.set_bend(b);
  };
  drawtest::Scene headless;
  auto& h = headless.view("Strand", headless.sprite(fill), eng::Vec3(-0.2f, 0.3f, 0.0f));
  place(*h.get<eng::SpriteView>());
  headless.draw();

  drawtest::WindowRig rig;
  auto tex = std::make_unique<eng::Texture2D>(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) tex->set_pixel(x, y, fill(x, y));
  tex->apply();
  eng::Sprite* sp = eng::Sprite::create(tex.get(), eng::PixelRect{0, 0, 8, 8}, eng::Vec2(0.5f), 8.0f, "test");
  eng::SpriteView& w = rig.add("Strand", sp, eng::Vec3(-0.2f, 0.3f, 0.0f));
  place(w);
  const auto window = rig.picture();

  int drawn = 0, apart = 0;
  for (int y = 0; y < drawtest::kSize; ++y)
    for (int x = 0; x < drawtest::kSize; ++x) {
      // The same world point in both pictures.
      const eng::Vec3 wp = headless.camera->screen_to_world(
          {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 0.0f});
      const eng::Vec3 sp2 = rig.world.main_camera()->world_to_screen({wp.x, wp.y, 0.0f});
      const int wx = static_cast<int>(sp2.x), wy = static_cast<int>(sp2.y);
      if (wx < 0 || wy < 0 || wx >= rig.w || wy >= rig.h) continue;
      const std::uint32_t a = headless.pixel(x, y);
      const std::uint32_t c = window[static_cast<std::size_t>((rig.h - 1 - wy) * rig.w + wx)];
      const bool inA = a != 0xff000000u, inC = c != 0xff000000u;
      drawn += inA || inC ? 1 : 0;
      apart += inA != inC ? 1 : 0;
    }
  ASSERT_GT(drawn, 300);
  EXPECT_LE(apart, drawn / 12);  // only the edges' pixels differ
  eng::Sprite::destroy(sp);
}
