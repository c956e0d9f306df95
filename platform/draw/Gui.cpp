#include "platform/draw/Gui.hpp"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <mutex>
#include <vector>

#include "imgui.h"
#include "imgui_impl_sdl.h"
#include "imgui_impl_sdlrenderer.h"
#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Letterbox.hpp"
#include "platform/core/World.hpp"

namespace eng {

namespace {
const char* const kFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

// Restores the ImGui context that was current before.
struct ContextScope {
  ImGuiContext* previous;
  explicit ContextScope(ImGuiContext* c) : previous(ImGui::GetCurrentContext()) { ImGui::SetCurrentContext(c); }
  ~ContextScope() { ImGui::SetCurrentContext(previous); }
  ContextScope(const ContextScope&) = delete;
  ContextScope& operator=(const ContextScope&) = delete;
};

void friendly_style(float scale) {
  ImGuiStyle& st = ImGui::GetStyle();
  ImGui::StyleColorsLight(&st);
  st.WindowRounding = 18.0f;
  st.FrameRounding = 14.0f;
  st.GrabRounding = 12.0f;
  st.ChildRounding = 14.0f;
  st.PopupRounding = 14.0f;
  st.WindowPadding = ImVec2(18.0f, 16.0f);
  st.FramePadding = ImVec2(16.0f, 10.0f);
  st.ItemSpacing = ImVec2(12.0f, 12.0f);
  st.WindowBorderSize = 3.0f;
  st.FrameBorderSize = 2.0f;
  st.ScaleAllSizes(scale);
  ImVec4* c = st.Colors;
  c[ImGuiCol_WindowBg] = ImVec4(1.0f, 0.96f, 0.88f, 0.97f);
  c[ImGuiCol_Border] = ImVec4(0.45f, 0.25f, 0.20f, 1.0f);
  c[ImGuiCol_Text] = ImVec4(0.30f, 0.16f, 0.12f, 1.0f);
  c[ImGuiCol_Button] = ImVec4(1.0f, 0.62f, 0.42f, 1.0f);
  c[ImGuiCol_ButtonHovered] = ImVec4(1.0f, 0.72f, 0.52f, 1.0f);
  c[ImGuiCol_ButtonActive] = ImVec4(0.95f, 0.50f, 0.32f, 1.0f);
  c[ImGuiCol_TitleBg] = ImVec4(0.55f, 0.80f, 0.95f, 1.0f);
  c[ImGuiCol_TitleBgActive] = ImVec4(0.45f, 0.72f, 0.92f, 1.0f);
  c[ImGuiCol_FrameBg] = ImVec4(1.0f, 1.0f, 1.0f, 1.0f);
}
}  // namespace

float Gui::font_pixels(int pixelHeight) {
  return std::clamp(static_cast<float>(pixelHeight) * (26.0f / 720.0f), 16.0f, 64.0f);
}

namespace {
void add_fonts(ImFontAtlas& fonts, float px) {
  for (const char* f : kFontFiles) {
    if (!std::ifstream(f)) continue;
    // Latin with its accents and Cyrillic: the dialogs speak English,
    // Russian, Ukrainian, German, French, Spanish, Italian and Portuguese.
    if (fonts.AddFontFromFileTTF(f, px, nullptr, fonts.GetGlyphRangesCyrillic())) return;
  }
  ImFontConfig cfg;
  cfg.SizePixels = px;
  fonts.AddFontDefault(&cfg);
}

std::mutex g_preparedLock;
std::unique_ptr<ImFontAtlas> g_prepared;
int g_preparedHeight = 0;
}  // namespace

void Gui::prepare_fonts(int pixelHeight) {
  auto fonts = std::make_unique<ImFontAtlas>();
  add_fonts(*fonts, font_pixels(std::max(1, pixelHeight)));
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  fonts->GetTexDataAsRGBA32(&pixels, &w, &h);  // the costly part: every glyph rasterised
  const std::lock_guard<std::mutex> hold(g_preparedLock);
  g_prepared = std::move(fonts);
  g_preparedHeight = std::max(1, pixelHeight);
}

Gui::Gui(SDL_Window* window, SDL_Renderer* renderer, int pixelHeight)
    : m_window(window), m_renderer(renderer), m_fontHeight(std::max(1, pixelHeight)) {
  {
    const std::lock_guard<std::mutex> hold(g_preparedLock);
    if (g_prepared && g_preparedHeight == m_fontHeight) m_fonts = std::move(g_prepared);
    g_prepared.reset();
  }
  ImGuiContext* previous = ImGui::GetCurrentContext();
  m_context = ImGui::CreateContext(m_fonts.get());
  ImGui::SetCurrentContext(m_context);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing written next to the game
  io.LogFilename = nullptr;
  const float px = font_pixels(m_fontHeight);
  if (!m_fonts) add_fonts(*io.Fonts, px);
  friendly_style(px / 20.0f);
  if (m_window) ImGui_ImplSDL2_InitForSDLRenderer(m_window);
  ImGui_ImplSDLRenderer_Init(m_renderer);
  ImGui::SetCurrentContext(previous);
}

Gui::~Gui() {
  ContextScope scope(m_context);
  ImGui_ImplSDLRenderer_Shutdown();
  if (m_window) ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext(m_context);
  scope.previous = scope.previous == m_context ? nullptr : scope.previous;
  if (m_fonts) m_fonts->Locked = false;  // a frame left it locked; the context does not own it
}

bool Gui::process_event(const SDL_Event& event) {
  if (!m_window) return false;
  if (m_worldPointer) {
    switch (event.type) {
      case SDL_MOUSEMOTION:
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEWHEEL:
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION:
      case SDL_MULTIGESTURE:
      case SDL_DOLLARGESTURE:
        return false;
      default:
        break;
    }
  }
  ContextScope scope(m_context);
  ImGui_ImplSDL2_ProcessEvent(&event);
  const ImGuiIO& io = ImGui::GetIO();
  const bool mouse = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
                     event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEWHEEL;
  return mouse && io.WantCaptureMouse;
}

namespace {
std::vector<Gui::Overlay>& layers() {
  static std::vector<Gui::Overlay> l;
  return l;
}
}  // namespace

void Gui::add_layer(Overlay layer) { layers().push_back(std::move(layer)); }

void Gui::run_on_gui(World& world) {
  const auto& comps = world.components();
  for (std::size_t i = 0; i < comps.size(); ++i) {
    Component* c = comps[i];
    if (!c->gameObject().active_in_hierarchy() || c->gameObject().destroying()) continue;
    world.guarded(*c, "OnGui", [c] { c->OnGui(); });
  }
  for (const Overlay& layer : layers()) layer(world);
  if (m_overlay) m_overlay(world);
}

void Gui::frame(World& world, int width, int height, bool render) {
  ContextScope scope(m_context);
  ImGuiIO& io = ImGui::GetIO();
  ImGui_ImplSDLRenderer_NewFrame();
  // The letters are on the renderer now; their CPU copy is made again
  // (from the fonts kept) only if the renderer needs them once more.
  if (io.Fonts->TexPixelsAlpha8 || io.Fonts->TexPixelsRGBA32) io.Fonts->ClearTexData();
  if (!reads_world_pointer()) {
    ImGui_ImplSDL2_NewFrame();
    // Work in output pixels: sharp on high-density displays.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(m_window, &ww, &wh);
    if (ww > 0 && wh > 0) {
      const ImVec2 k(static_cast<float>(width) / static_cast<float>(ww),
                     static_cast<float>(height) / static_cast<float>(wh));
      if (io.MousePos.x > -FLT_MAX) io.MousePos = ImVec2(io.MousePos.x * k.x, io.MousePos.y * k.y);
    }
  } else {
    // The world's frame time and pointer: the pointer is in the world's
    // screen, which a window may show fitted into an output of another size
    // (y from the top in the GUI).
    io.DeltaTime = world.frame_time() > 0.0f ? world.frame_time() : 1.0f / 60.0f;
    const Pointer& p = world.pointer();
    Vec2 at = p.rawScreen;
    const int sw = world.screen_width(), sh = world.screen_height();
    if (sw > 0 && sh > 0 && (sw != width || sh != height)) {
      const Letterbox box = fit_letterbox(width, height, sw, sh);
      at = Vec2(box.x + at.x * box.scale, box.y + at.y * box.scale);
    }
    io.MousePos = ImVec2(at.x, static_cast<float>(height) - at.y);
    io.MouseDown[0] = p.rawDown;
  }
  io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
  io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
  io.FontGlobalScale = static_cast<float>(height) / static_cast<float>(m_fontHeight);
  // A headless picture taken after frames without GUI first lays the GUI out
  // once, so that windows sizing themselves show in this very picture (as
  // they would on a screen drawn every frame).
  const std::uint64_t now = world.frame();
  if (reads_world_pointer() && now != m_lastFrame + 1 && now != m_lastFrame) {
    ImGui::NewFrame();
    run_on_gui(world);
    ImGui::EndFrame();
    io.DeltaTime = 1.0f / 60.0f;
  }
  m_lastFrame = now;
  ImGui::NewFrame();
  run_on_gui(world);
  if (!render) {
    ImGui::EndFrame();
    m_wantsPointer = io.WantCaptureMouse;
    return;
  }
  ImGui::Render();
  m_wantsPointer = io.WantCaptureMouse;
  ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace eng
