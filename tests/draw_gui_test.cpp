#include <gtest/gtest.h>

#include "imgui.h"
#include "platform/draw/Gui.hpp"
#include "tests/draw_fixture.hpp"

using namespace eng;
using namespace drawtest;

namespace {
// A panel with one big button at the top left, counting its clicks.
class Panel : public Component {
  ENG_COMPONENT(Panel)
 public:
  int frames = 0;
  int clicks = 0;
  void OnGui() override {
    ++frames;
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::Begin("Panel", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_AlwaysAutoResize);
    if (ImGui::Button("Go", ImVec2(100, 40))) ++clicks;
    ImGui::End();
  }
};
}  // namespace

TEST(DrawGui, OnGuiRunsInAFrameAndDrawsIntoThePicture) {
  AppConfig cfg = tiny_config();
  cfg.width = 256;
  cfg.height = 144;
  World world(cfg);
  Renderer renderer(256, 144);
  auto& o = world.create("Panel");
  Panel& panel = o.add<Panel>();
  world.step(1.0f / 60.0f);
  renderer.draw(world);
  // A picture after frames without GUI lays out first, so the self-sizing
  // panel is in this first picture.
  EXPECT_EQ(panel.frames, 2);
  SDL_Surface* s = renderer.surface();
  const auto px = [&](int x, int yTop) { return static_cast<const std::uint32_t*>(s->pixels)[yTop * (s->pitch / 4) + x]; };
  // The panel covers the top left corner; the rest stays background black.
  EXPECT_NE(px(60, 30) & 0xffffffu, 0u);
  EXPECT_EQ(px(200, 120), 0xff000000u);

  // A press and release on the button through the world's pointer clicks it.
  const Vec2 onButton(40.0f, 144.0f - 30.0f);  // pointer y from the bottom
  for (bool down : {false, true, true, false, false}) {
    world.pointer().rawDown = down;
    world.pointer().rawScreen = onButton;
    world.step(1.0f / 60.0f);
    renderer.draw(world);
  }
  EXPECT_EQ(panel.clicks, 1);
  EXPECT_EQ(panel.frames, 7);  // one a frame when drawn every frame
  // Hidden objects get no GUI calls.
  o.set_active(false);
  renderer.draw(world);
  EXPECT_EQ(panel.frames, 7);
}

TEST(DrawGui, FontGrowsWithTheScreen) {
  EXPECT_LT(Gui::font_pixels(360), Gui::font_pixels(720));
  EXPECT_LT(Gui::font_pixels(720), Gui::font_pixels(1440));
  EXPECT_GE(Gui::font_pixels(720), 24.0f);  // big letters for small readers
}
