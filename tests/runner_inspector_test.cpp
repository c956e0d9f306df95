// The inspector overlay drawn with ImGui in a headless picture: hidden it
// draws nothing, shown it draws its window, and a press on the tree selects;
// it changes fields only when made editable. A window run has it only when
// asked for by option or variable.
#include <gtest/gtest.h>

#include <SDL.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <cstdlib>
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
  // Rows are copied one at a time because a surface's pitch may be larger than its width times 4
  // bytes; padding would otherwise get into the comparison.
  for (int y = 0; y < s->h; ++y)
    std::memcpy(&px[static_cast<std::size_t>(y) * static_cast<std::size_t>(s->w)],
                static_cast<const char*>(s->pixels) + y * s->pitch, static_cast<std::size_t>(s->w) * 4);
  return px;
}

// The fixture scene at 960 x 540 with an inspector drawn over its GUI.
struct InspectorRig {
  World world{config()};
  Renderer renderer{960, 540};
  GuiInspector inspector;
  // Static because it is called while the members are still being initialised. The size matches
  // the renderer's, so pointer positions and drawn pixels agree.
  static AppConfig config() {
    AppConfig cfg;
    cfg.width = 960;
    cfg.height = 540;
    return cfg;
  }
  InspectorRig() {
    runner_test::build_fixture(world, 0);
    // The callback keeps a pointer to this rig, and the inspector is destroyed before the renderer
    // that holds the callback. The tests therefore clear the overlay when they are done.
    renderer.gui().set_overlay([this](World& w) { inspector.draw(w); });
  }
  // A copied rig could carry a callback that still draws the first rig's inspector, so copying is
  // ruled out.
  InspectorRig(const InspectorRig&) = delete;
  InspectorRig& operator=(const InspectorRig&) = delete;
};

TEST(RunnerInspector, OverlayDrawsOnlyWhenShownAndAPressOnTheTreeSelects) {
  InspectorRig rig;
  World& world = rig.world;
  Renderer& renderer = rig.renderer;
  GuiInspector& inspector = rig.inspector;

  world.step(1.0f / 60.0f);
  renderer.draw(world);
  const auto hidden = pixels_of(renderer);
  // The world is not stepped between the two pictures, so the inspector is the one thing that can
  // make them differ.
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
  // ImGui works on one current context, so the renderer's is made current to read its windows and
  // the previous one is put back afterwards.
  ImGui::SetCurrentContext(renderer.gui().context());
  const ImGuiWindow* tree = nullptr;
  // The tree is a child window, and ImGui builds a child's name from its parent's, so it is found
  // by a part of the name.
  for (ImGuiWindow* w : ImGui::GetCurrentContext()->Windows)
    if (w->ParentWindow && std::strstr(w->Name, "/tree")) tree = w;
  ASSERT_NE(tree, nullptr);
  // Half a font height down is the middle of the first row, and 30 pixels across moves the point
  // from the left edge onto the row.
  const ImVec2 row(tree->DC.CursorStartPos.x + 30.0f, tree->DC.CursorStartPos.y + 0.5f * tree->CalcFontSize());
  ImGui::SetCurrentContext(previous);

  EXPECT_EQ(inspector.selected(), nullptr);
  const Vec2 pointer(row.x, 540.0f - row.y);  // the world's pointer counts y from the bottom
  // Up, down, up, up: the first frame puts the pointer over the row before the press, and the last
  // gives the selection a frame to settle. Step turns the raw state into pointer input and draw
  // lets ImGui act on it, so both run for each state.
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
  // The inspector holds a selection across frames, so after the object is destroyed it must drop
  // it during the next step and draw and not keep a stale pointer.
  world.step(1.0f / 60.0f);
  renderer.draw(world);
  EXPECT_EQ(inspector.selected(), nullptr);
  // The overlay is removed before the inspector it draws goes out of scope.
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
  // Selected by path, since this object carries Chatter, the component that describes references.
  inspector.select(world.find("Board/Button"));
  for (int i = 0; i < 3; ++i) {  // let the windows settle
    world.step(1.0f / 60.0f);
    renderer.draw(world);
  }

  const auto& rows = inspector.reference_rows();
  std::vector<std::string> listed;
  for (const auto& r : rows) listed.push_back(r.field + "=" + r.path);
  // The rows follow the order in Chatter's Describe, without its plain values. A list gives one
  // row an entry with its index, and an unset reference keeps its row with an empty path.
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
  // The row's distance from the top of the pane is added to the present scroll, less 20 pixels to
  // leave it just below the edge. With scroll 0, the pane at 100 and the row at 700, the result is
  // 580.
  ImGui::SetScrollY(details, details->Scroll.y + rows.front().y0 - details->Pos.y - 20.0f);
  ImGui::SetCurrentContext(previous);
  // ImGui applies a new scroll when the window is next begun, so frames are drawn before the rows
  // are read again.
  for (int i = 0; i < 2; ++i) {
    world.step(1.0f / 60.0f);
    renderer.draw(world);
  }
  ASSERT_FALSE(inspector.reference_rows().empty());
  // Fetched anew because scrolling moved the rows, and copied because the draws below may rebuild
  // the list.
  const auto twin = inspector.reference_rows().front();
  ASSERT_EQ(twin.field, "mg_twin");
  // The bottom of the row must be on the 540-pixel screen, or the press would miss it.
  ASSERT_LT(twin.y1, 540.0f);
  // The middle of the row, with y turned over: ImGui counts down from the top and the pointer up
  // from the bottom.
  const Vec2 pointer(0.5f * (twin.x0 + twin.x1), 540.0f - 0.5f * (twin.y0 + twin.y1));
  for (bool down : {false, true, false, false}) {
    world.pointer().rawDown = down;
    world.pointer().rawScreen = pointer;
    world.step(1.0f / 60.0f);
    renderer.draw(world);
  }
  ASSERT_NE(inspector.selected(), nullptr);
  // The full path tells this Twin from the other object of the same name at the root.
  EXPECT_EQ(inspector.selected()->path(), "Board/Twin");
  EXPECT_EQ(inspector.edits(), 0);
  renderer.gui().set_overlay(nullptr);
}

// Where the details pane's "active" box sits (ImGui's coordinates, y down):
// the first widget under the selected object's path.
ImVec2 active_box(Renderer& renderer) {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(renderer.gui().context());
  const ImGuiWindow* details = nullptr;
  for (ImGuiWindow* w : ImGui::GetCurrentContext()->Windows)
    if (w->ParentWindow && std::strstr(w->Name, "/details")) details = w;
  // Stays negative when the pane is not found, which the caller checks before it uses the point.
  ImVec2 at(-1.0f, -1.0f);
  if (details) {
    // A check box is a square as high as a framed line: the font plus the padding above and below.
    // The path line and one spacing come before it. With font 13, padding 3 and spacing 4 the side
    // is 19, so the middle is 9.5 across and 13 + 4 + 9.5 = 26.5 down from the start.
    const ImGuiStyle& style = ImGui::GetStyle();
    const float font = details->CalcFontSize();
    const float frame = font + 2.0f * style.FramePadding.y;
    at = ImVec2(details->DC.CursorStartPos.x + 0.5f * frame,
                details->DC.CursorStartPos.y + font + style.ItemSpacing.y + 0.5f * frame);
  }
  ImGui::SetCurrentContext(previous);
  return at;
}

TEST(RunnerInspector, OnlyAnEditableInspectorChangesWhatItShows) {
  // Both rounds make the same press on the same box, so the editable switch alone explains a
  // different outcome.
  for (bool editable : {false, true}) {
    SCOPED_TRACE(editable);
    InspectorRig rig;
    World& world = rig.world;
    Renderer& renderer = rig.renderer;
    GuiInspector& inspector = rig.inspector;
    inspector.set_editable(editable);
    inspector.set_visible(true);
    world.step(1.0f / 60.0f);
    GameObject* twin = world.find("Board/Twin");
    ASSERT_NE(twin, nullptr);
    inspector.select(twin);
    for (int i = 0; i < 3; ++i) {
      world.step(1.0f / 60.0f);
      renderer.draw(world);
    }
    const ImVec2 box = active_box(renderer);
    ASSERT_GT(box.x, 0.0f);
    const Vec2 pointer(box.x, 540.0f - box.y);
    int edits = 0;
    for (bool down : {false, true, false, false}) {
      world.pointer().rawDown = down;
      world.pointer().rawScreen = pointer;
      world.step(1.0f / 60.0f);
      renderer.draw(world);
      // Summed over the four draws, so one press has to count as one edit in total, not one for
      // each frame it is held.
      edits += inspector.edits();
    }
    // The object starts active, so the press turns it off when editing is allowed and leaves it on
    // otherwise.
    EXPECT_EQ(twin->active_self(), !editable);
    EXPECT_EQ(edits, editable ? 1 : 0);
    EXPECT_EQ(inspector.selected(), twin);  // reading still selects
    renderer.gui().set_overlay(nullptr);
  }
}

TEST(RunnerInspector, TheSwitchesAreTheOptionsAndTheVariable) {
  struct Case {
    std::vector<const char*> args;
    const char* variable;  // FRIZZLE_INSPECTOR, or null for unset
    app::Inspector expected;
    int exitCode;
  };
  // An option outranks the variable, so --inspector with "0" still gives ReadOnly, and
  // --inspector-edit outranks --inspector. An empty variable counts as off, while an unknown word
  // such as "yes" is refused with exit code 2.
  const Case cases[] = {
      {{}, nullptr, app::Inspector::Off, 0},
      {{"--inspector"}, nullptr, app::Inspector::ReadOnly, 0},
      {{"--inspector-edit"}, nullptr, app::Inspector::Edit, 0},
      {{"--inspector", "--inspector-edit"}, nullptr, app::Inspector::Edit, 0},
      {{}, "1", app::Inspector::ReadOnly, 0},
      {{}, "edit", app::Inspector::Edit, 0},
      {{}, "0", app::Inspector::Off, 0},
      {{}, "", app::Inspector::Off, 0},
      {{"--inspector"}, "0", app::Inspector::ReadOnly, 0},
      {{}, "yes", app::Inspector::Off, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.args.size()) + " args, variable " + (c.variable ? c.variable : "unset"));
    // The environment belongs to the whole test process, so each case sets or removes the variable
    // itself and it is removed again right after parsing.
    if (c.variable)
      ::setenv("FRIZZLE_INSPECTOR", c.variable, 1);
    else
      ::unsetenv("FRIZZLE_INSPECTOR");
    std::vector<const char*> argv{"frizzle"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    std::ostringstream out, err;
    const app::ParseResult p = app::parse_options(static_cast<int>(argv.size()), argv.data(), out, err);
    ::unsetenv("FRIZZLE_INSPECTOR");
    EXPECT_EQ(p.exitCode, c.exitCode) << err.str();
    if (c.exitCode == 0) {
      ASSERT_TRUE(p.options);
      EXPECT_EQ(p.options->inspector, c.expected);
    } else {
      // The refusal has to name the variable, since nothing on the command line would explain it.
      EXPECT_NE(err.str().find("FRIZZLE_INSPECTOR"), std::string::npos);
    }
  }
}

// Presses F1 in the window once, in its second frame.
class PressF1 : public Component {
  ENG_COMPONENT(PressF1)
 public:
  void Update() override {
    if (world().frame() != 2) return;
    // Zeroed first, so the fields not set below, such as the key's repeat count, hold 0 and not
    // leftover bytes.
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_F1;
    e.key.keysym.scancode = SDL_SCANCODE_F1;
    SDL_PushEvent(&e);
  }
};

TEST(RunnerInspector, APlayersWindowHasNoInspectorOnF1) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::unsetenv("FRIZZLE_INSPECTOR");
  const auto dir = runner_test::scratch_dir();
  auto game = [](bool pressF1) {
    app::Game g = runner_test::fixture_game();
    g.build = [pressF1](World& w, int i) {
      runner_test::build_fixture(w, i);
      if (pressF1) w.create("Finger").add<PressF1>();
    };
    // g is copied here, after build was set, so the installed scene has the "Finger" object when
    // it was asked for.
    g.install = [g](World& w) { w.set_scene_builder(g.build); };
    return g;
  };
  struct Case {
    const char* name;
    std::vector<std::string> options;
    bool pressF1;
  };
  const Case cases[] = {{"plain", {}, false},
                        {"player", {}, true},
                        {"developer", {"--inspector"}, true}};
  std::vector<std::string> pictures;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runner_test::reset_fixture();
    const auto png = dir / (std::string(c.name) + ".png");
    // Without --headless these are window runs, on the dummy driver unless the environment names
    // another. The key goes out in frame 2 and the picture is of frame 6, which leaves frames for
    // an inspector to open; the seed and size are equal in all cases.
    std::vector<std::string> args{"--frames", "6", "--seed", "3", "--size", "640x360", "--shot", "6:" + png.string()};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const runner_test::RunResult r = runner_test::run(args, game(c.pressF1));
    ASSERT_EQ(r.status, 0) << r.err;
    pictures.push_back(runner_test::read_file(png));
    ASSERT_FALSE(pictures.back().empty());
  }
  EXPECT_EQ(pictures[1], pictures[0]);  // F1 opened nothing
  // This also proves that the pushed key does arrive, so the equal pictures above are not due to a
  // lost event.
  EXPECT_NE(pictures[2], pictures[0]);  // the developer's inspector shows
}

}  // namespace
