// The game lays itself out above the banner: in the menu and in every slot
// of the salon's table, at the six landscape shapes, nothing the child can
// tap lies under the banner, and the layout follows the banner as it comes
// and goes without a reload.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/frame/C_Buttons.hpp"
#include "game/frame/C_Variable.hpp"
#include "platform/core/Camera.hpp"
#include "platform/physics/Collider2D.hpp"
#include "tests/SalonHarness.hpp"

using namespace testing_game;

namespace {

struct Shape {
  int w, h;
};

eng::AppConfig with_banner(Shape s, const char* banner = R"({"delay": 0.2})") {
  eng::AppConfig c = config(s.w, s.h);
  c.adNetwork = std::string(R"({"banner": {"default": )") + banner +
                R"(}, "interstitial": {"default": {"answer": "No Fill", "delay": 3600}}})";
  return c;
}

const eng::Overlay* banner_of(const eng::World& w) {
  for (const eng::Overlay& o : w.overlays())
    if (o.kind == eng::OverlayKind::Banner) return &o;
  return nullptr;
}

// Paths of the tappable colliders on screen whose box meets the rectangle.
std::vector<std::string> tappable_over(eng::World& w, const eng::ScreenRect& r) {
  std::vector<std::string> out;
  const eng::Camera* cam = w.main_camera();
  for (eng::Component* c : w.components()) {
    auto* col = dynamic_cast<eng::Collider2D*>(c);
    if (!col || !col->enabled() || !col->gameObject().active_in_hierarchy()) continue;
    const auto& comps = col->gameObject().components();
    if (std::none_of(comps.begin(), comps.end(), [](const auto& k) { return k->has_pointer_handler(); })) continue;
    eng::Vec2 lo, hi;
    if (!col->world_bounds(lo, hi)) continue;
    const eng::Vec3 a = cam->world_to_screen({lo.x, lo.y, 0.0f}), b = cam->world_to_screen({hi.x, hi.y, 0.0f});
    const bool meets = a.x < r.x + r.w && b.x > r.x && a.y < r.y + r.h && b.y > r.y;
    if (meets) out.push_back(col->gameObject().path());
  }
  return out;
}

// A press and release at a screen point, through the world's pointer.
void tap_screen(eng::World& w, eng::Vec2 at) {
  w.pointer().rawDown = true;
  w.pointer().rawScreen = at;
  w.step(1.0f / 60.0f);
  w.pointer().rawDown = false;
  w.step(1.0f / 60.0f);
}

class BannerLayout : public ::testing::TestWithParam<Shape> {};

TEST_P(BannerLayout, NothingTappableLiesUnderTheBannerInAnySlot) {
  SalonGame s(3, 0, with_banner(GetParam()));
  eng::World& w = s.world();
  const eng::Overlay* banner = banner_of(w);
  ASSERT_NE(banner, nullptr) << "the banner is on screen";
  EXPECT_LE(w.viewport().y, banner->rect.y + banner->rect.h);
  EXPECT_GE(w.viewport().y, banner->rect.y + banner->rect.h - 0.5f) << "the picture starts where the banner ends";
  for (int slot = 0; slot < 8; ++slot) {
    EXPECT_EQ(tappable_over(w, banner->rect), std::vector<std::string>{}) << "slot " << slot;
    const eng::ScreenRect screen{0.0f, 0.0f, static_cast<float>(w.screen_width()), static_cast<float>(w.screen_height())};
    EXPECT_GE(tappable_over(w, screen).size(), 4u) << "slot " << slot << ": the buttons, arrows and pieces";
    // On to the next slot with the table's arrow, tapped where it shows.
    const eng::Vec3 arrow = w.find("Game/TableArrowRight")->node().position();
    const eng::Vec3 at = w.main_camera()->world_to_screen(arrow);
    if (slot < 7) {
      tap_screen(w, {at.x, at.y});
      s.frames(90);
      EXPECT_EQ(C_Variable::mc_this->m_idMuveTable, -(slot + 1));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, BannerLayout,
                         ::testing::Values(Shape{1024, 768}, Shape{1280, 800}, Shape{1280, 720}, Shape{1560, 720},
                                           Shape{1600, 720}, Shape{1680, 720}));

TEST(BannerLayout, TheMenuKeepsItsTappableThingsAboveTheBanner) {
  for (const Shape s : {Shape{1024, 768}, Shape{1280, 720}, Shape{1680, 720}}) {
    Game g(with_banner(s));
    g.frames(240);
    const eng::Overlay* banner = banner_of(g.world);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(tappable_over(g.world, banner->rect), std::vector<std::string>{}) << s.w << "x" << s.h;
    const eng::ScreenRect screen{0.0f, 0.0f, static_cast<float>(s.w), static_cast<float>(s.h)};
    EXPECT_GE(tappable_over(g.world, screen).size(), 4u) << "the monster, the arrows and the menu's buttons";
  }
}

// A banner that fails after it was shown gives the screen back on the
// next frame: the salon goes on, laid out over the whole screen.
TEST(BannerLayout, TheLayoutFollowsTheBannerWithoutAReload) {
  SalonGame s(3, 0, with_banner(Shape{1280, 720}, R"({"script": ["fill", "No Fill"], "delay": 0.2})"));
  eng::World& w = s.world();
  ASSERT_NE(banner_of(w), nullptr);
  EXPECT_LT(w.viewport().h, 720.0f);
  const std::uint64_t scenes = w.frame();
  // The shown banner refreshes now and then; the next answer is a failure.
  for (int i = 0; i < 120 * 60 && banner_of(w); ++i) s.frame();
  ASSERT_EQ(banner_of(w), nullptr) << "the refresh failed and the banner went";
  s.frame();
  EXPECT_FLOAT_EQ(w.viewport().h, 720.0f);
  EXPECT_FLOAT_EQ(w.viewport().w, 1280.0f);
  EXPECT_GT(w.frame(), scenes);
  EXPECT_TRUE(w.find("Game")->active_self()) << "still in the salon";
}

// A button asked to slide in while its object is hidden stays hidden, so a
// later call slides it in (rather than finding it "shown" and doing nothing).
TEST(GameButtons, AButtonHiddenWhenAskedToSlideInSlidesInNextTime) {
  SalonGame s;
  eng::World& w = s.world();
  eng::GameObject& home = *w.find("Game/ButtonHome");
  auto* button = home.get<C_Buttons>();
  ASSERT_NE(button, nullptr);
  button->f_DiactivButtons();
  s.frames(60);
  ASSERT_FALSE(button->_activ);
  home.set_active(false);
  Recorder rec;
  button->f_ActivButtons();
  EXPECT_FALSE(button->_activ);
  EXPECT_EQ(rec.errors(), 0) << "no routine is started on a hidden object";
  home.set_active(true);
  button->f_ActivButtons();
  EXPECT_TRUE(button->_activ);
  s.frames(60);
  const eng::Vec3 p = home.node().local_position();
  EXPECT_FLOAT_EQ(p.x, button->ac_xMuve.evaluate(1.0f));
  EXPECT_FLOAT_EQ(p.y, button->ac_yMuve.evaluate(1.0f));
}

}  // namespace
