// A window whose pointer a replay owns: its GUI reads the world's raw
// pointer, as a headless one does, and the mouse's events pass it by; the
// keys still come from the window (Esc as the back key).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "imgui.h"
#include "platform/draw/Gui.hpp"
#include "platform/draw/Renderer.hpp"
#include "platform/window/Window.hpp"
#include "tests/draw_fixture.hpp"

using namespace eng;

namespace {

// One big button at the top left, counting its clicks.
class GoButton : public Component {
  ENG_COMPONENT(GoButton)
 public:
  int clicks = 0;
  void OnGui() override {
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::Begin("Go", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_AlwaysAutoResize);
    if (ImGui::Button("Go", ImVec2(120, 60))) ++clicks;
    ImGui::End();
  }
};

void push_mouse(SDL_Window* window, Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.windowID = SDL_GetWindowID(window);
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.windowID = SDL_GetWindowID(window);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
  }
  SDL_PushEvent(&e);
}

}  // namespace

TEST(WindowGuiPointer, AReplayOwnedWindowsGuiTakesTheWorldsPointerAndTheKeysButNoMouseEvent) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  AppConfig cfg = drawtest::tiny_config();
  cfg.width = 320;
  cfg.height = 180;
  cfg.headless = false;
  World world(cfg);
  WindowConfig wc;
  wc.width = 320;
  wc.height = 180;
  Window window(wc);
  Renderer renderer(window.sdl());
  window.set_event_hook([](const SDL_Event&, World&) {});  // the replay owns the pointer
  renderer.set_gui_world_pointer(true);
  ASSERT_TRUE(renderer.gui().reads_world_pointer());
  GoButton& button = world.create("Go").add<GoButton>();
  const auto frame = [&] {
    window.poll_events(world);
    world.step(1.0f / 60.0f);
    renderer.draw(world);
  };
  frame();
  ASSERT_EQ(world.screen_height(), 180);

  // The mouse clicking on the button: the GUI does not hear it.
  for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    push_mouse(window.sdl(), type, 40, 30);
    frame();
  }
  frame();
  EXPECT_EQ(button.clicks, 0);
  EXPECT_FALSE(world.pointer().rawDown);
  // Nor the wheel, which the window's backend would add up at once.
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.windowID = SDL_GetWindowID(window.sdl());
  wheel.wheel.y = 1;
  SDL_PushEvent(&wheel);
  window.poll_events(world);
  {
    ImGuiContext* before = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(renderer.gui().context());
    EXPECT_EQ(ImGui::GetIO().MouseWheel, 0.0f);
    ImGui::SetCurrentContext(before);
  }
  world.step(1.0f / 60.0f);
  renderer.draw(world);

  // The world's pointer (a replayed press, y from the bottom) clicks it.
  for (bool down : {false, true, true, false, false}) {
    world.pointer().rawDown = down;
    world.pointer().rawScreen = Vec2(40.0f, 180.0f - 30.0f);
    frame();
  }
  EXPECT_EQ(button.clicks, 1);
  // Held away from the button, it clicks nothing more.
  for (bool down : {true, false, false}) {
    world.pointer().rawDown = down;
    world.pointer().rawScreen = Vec2(300.0f, 20.0f);
    frame();
  }
  EXPECT_EQ(button.clicks, 1);

  // Esc is still the back key.
  SDL_Event esc{};
  esc.type = SDL_KEYDOWN;
  esc.key.windowID = SDL_GetWindowID(window.sdl());
  esc.key.keysym.sym = SDLK_ESCAPE;
  esc.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  esc.key.state = SDL_PRESSED;
  SDL_PushEvent(&esc);
  window.poll_events(world);
  world.step(1.0f / 60.0f);
  EXPECT_TRUE(world.back_pressed());
}
