// The inspector overlay drawn with ImGui in a headless picture: hidden it
// draws nothing, shown it draws its window, and a press on the tree selects.
#include <gtest/gtest.h>

#include <SDL.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <cstring>

#include "platform/core/Camera.hpp"
#include "platform/draw/Gui.hpp"
#include "platform/window/GuiInspector.hpp"
#include "platform/draw/Renderer.hpp"
#include "platform/core/World.hpp"
#include "runner_fixture.hpp"

using namespace eng;

namespace {

std::vector<std::uint32_t> pixels_of(const Renderer& r) {
  SDL_Surface* s = r.surface();
  std::vector<std::uint32_t> px(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
  for (int y = 0; y < s->h; ++y)
    std::memcpy(&px[static_cast<std::size_t>(y) * static_cast<std::size_t>(s->w)],
                static_cast<const char*>(s->pixels) + y * s->pitch, static_cast<std::size_t>(s->w) * 4);
  return px;
}

TEST(RunnerInspector, OverlayDrawsOnlyWhenShownAndAPressOnTheTreeSelects) {
  AppConfig cfg;
  cfg.width = 960;
  cfg.height = 540;
  World world(cfg);
  runner_test::build_fixture(world, 0);
  Renderer renderer(960, 540);
  GuiInspector inspector;
  renderer.gui().set_overlay([&](World& w) { inspector.draw(w); });

  world.step(1.0f / 60.0f);
  renderer.draw(world);
  const auto hidden = pixels_of(renderer);
  inspector.toggle();
  ASSERT_TRUE(inspector.visible());
  renderer.draw(world);
  const auto shown = pixels_of(renderer);
  EXPECT_NE(hidden, shown);
  for (int i = 0; i < 2; ++i) {  // let the windows settle
    world.step(1.0f / 60.0f);
    renderer.draw(world);
  }

  // Where ImGui placed the tree: the first root ("Main Camera") is its first row.
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(renderer.gui().context());
  const ImGuiWindow* tree = nullptr;
  for (ImGuiWindow* w : ImGui::GetCurrentContext()->Windows)
    if (w->ParentWindow && std::strstr(w->Name, "/tree")) tree = w;
  ASSERT_NE(tree, nullptr);
  const ImVec2 row(tree->DC.CursorStartPos.x + 30.0f, tree->DC.CursorStartPos.y + 0.5f * tree->CalcFontSize());
  ImGui::SetCurrentContext(previous);

  EXPECT_EQ(inspector.selected(), nullptr);
  const Vec2 pointer(row.x, 540.0f - row.y);  // the world's pointer counts y from the bottom
  for (bool down : {false, true, false, false}) {
    world.pointer().rawDown = down;
    world.pointer().rawScreen = pointer;
    world.step(1.0f / 60.0f);
    renderer.draw(world);
  }
  ASSERT_NE(inspector.selected(), nullptr);
  EXPECT_EQ(inspector.selected()->name(), "Main Camera");
  EXPECT_EQ(inspector.edits(), 0);

  // A selected object that goes away leaves nothing selected.
  world.destroy(*inspector.selected());
  world.step(1.0f / 60.0f);
  renderer.draw(world);
  EXPECT_EQ(inspector.selected(), nullptr);
  renderer.gui().set_overlay(nullptr);
}

TEST(RunnerInspector, ReferencesAreListedAsPathsAndAPressSelectsTheTarget) {
  AppConfig cfg;
  cfg.width = 960;
  cfg.height = 540;
  World world(cfg);
  runner_test::build_fixture(world, 0);
  Renderer renderer(960, 540);
  GuiInspector inspector;
  renderer.gui().set_overlay([&](World& w) { inspector.draw(w); });
  inspector.set_visible(true);
  world.step(1.0f / 60.0f);
  inspector.select(world.find("Board/Button"));
  for (int i = 0; i < 3; ++i) {  // let the windows settle
    world.step(1.0f / 60.0f);
    renderer.draw(world);
  }

  const auto& rows = inspector.reference_rows();
  std::vector<std::string> listed;
  for (const auto& r : rows) listed.push_back(r.field + "=" + r.path);
  const std::vector<std::string> expected = {"mg_twin=Board/Twin", "mc_camera=Main Camera", "mt_marks[0]=Board",
                                             "mt_marks[1]=", "mg_none="};
  EXPECT_EQ(listed, expected);
  EXPECT_EQ(inspector.edits(), 0);

  // Scroll the details down to the references, then press the path of mg_twin.
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(renderer.gui().context());
  ImGuiWindow* details = nullptr;
  for (ImGuiWindow* w : ImGui::GetCurrentContext()->Windows)
    if (w->ParentWindow && std::strstr(w->Name, "/details")) details = w;
  ASSERT_NE(details, nullptr);
  ImGui::SetScrollY(details, details->Scroll.y + rows.front().y0 - details->Pos.y - 20.0f);
  ImGui::SetCurrentContext(previous);
  for (int i = 0; i < 2; ++i) {
    world.step(1.0f / 60.0f);
    renderer.draw(world);
  }
  ASSERT_FALSE(inspector.reference_rows().empty());
  const auto twin = inspector.reference_rows().front();
  ASSERT_EQ(twin.field, "mg_twin");
  ASSERT_LT(twin.y1, 540.0f);
  const Vec2 pointer(0.5f * (twin.x0 + twin.x1), 540.0f - 0.5f * (twin.y0 + twin.y1));
  for (bool down : {false, true, false, false}) {
    world.pointer().rawDown = down;
    world.pointer().rawScreen = pointer;
    world.step(1.0f / 60.0f);
    renderer.draw(world);
  }
  ASSERT_NE(inspector.selected(), nullptr);
  EXPECT_EQ(inspector.selected()->path(), "Board/Twin");
  EXPECT_EQ(inspector.edits(), 0);
  renderer.gui().set_overlay(nullptr);
}

}  // namespace
