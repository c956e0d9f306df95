#pragma once
// A tiny headless scene for pixel probes: a 64 x 64 picture whose camera
// shows 2 x 2 world units (32 pixels per unit), and helpers to make sprites
// of solid or marked pixels.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/draw/Assets.hpp"
#include "platform/core/Camera.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/draw/Renderer.hpp"
#include "platform/draw/Sprite.hpp"
#include "platform/draw/SpriteView.hpp"
#include "platform/draw/Texture2D.hpp"
#include "platform/window/Window.hpp"
#include "platform/core/World.hpp"

namespace drawtest {

constexpr int kSize = 64;
constexpr std::uint32_t kRed = 0xffff0000u, kGreen = 0xff00ff00u, kBlue = 0xff0000ffu, kWhite = 0xffffffffu;

inline eng::AppConfig tiny_config() {
  eng::AppConfig c;
  c.width = kSize;
  c.height = kSize;
  c.headless = true;
  return c;
}

struct Scene {
  eng::World world{tiny_config()};
  eng::Renderer renderer{kSize, kSize};
  eng::Camera* camera = nullptr;
  std::vector<std::unique_ptr<eng::Texture2D>> textures;

  Scene() {
    auto& cam = world.create("Camera");
    cam.node().set_local_position(eng::Vec3(0, 0, -10));
    camera = &cam.add<eng::Camera>();
    camera->m_halfHeight = 1.0f;
    camera->m_background = eng::Color(0, 0, 0, 1);
    world.set_main_camera(camera);
  }

  // An 8 x 8 texture filled by fn(x, y) (lower-left origin), shown as a
  // 1 x 1 unit sprite with its pivot at the centre.
  template <class Fn>
  eng::Sprite* sprite(Fn fn, eng::Vec2 pivot = eng::Vec2(0.5f)) {
    auto t = std::make_unique<eng::Texture2D>(8, 8);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) t->set_pixel(x, y, fn(x, y));
    t->apply();
    eng::Sprite* s = eng::Sprite::create(t.get(), eng::PixelRect{0, 0, 8, 8}, pivot, 8.0f, "test");
    textures.push_back(std::move(t));
    return s;
  }
  eng::Sprite* solid(std::uint32_t argb) {
    return sprite([argb](int, int) { return argb; });
  }

  eng::GameObject& view(const char* name, eng::Sprite* s, eng::Vec3 pos, eng::GameObject* parent = nullptr) {
    auto& o = world.create(name, parent);
    o.node().set_local_position(pos);
    o.add<eng::SpriteView>(s);
    return o;
  }

  void draw() { renderer.draw(world); }

  // Picture pixel at (x, y), lower-left origin, as 0xAARRGGBB.
  std::uint32_t pixel(int x, int y) const {
    SDL_Surface* s = renderer.surface();
    const int row = s->h - 1 - y;
    return static_cast<const std::uint32_t*>(s->pixels)[row * (s->pitch / 4) + x];
  }
  // Pixel at a world point.
  std::uint32_t at(float wx, float wy) const {
    const eng::Vec3 p = camera->world_to_screen(eng::Vec3(wx, wy, 0));
    return pixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }
};

inline int channel(std::uint32_t argb, int shift) { return static_cast<int>((argb >> shift) & 0xffu); }

// A folder of test art named by `tag`; the art cache looks there while it
// lives.
struct ArtDir {
  std::filesystem::path dir;
  std::string before = eng::Assets::instance().art_dir();
  explicit ArtDir(const std::string& tag)
      : dir(std::filesystem::temp_directory_path() / ("frizzle_" + tag + "_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir);
    eng::Assets::instance().set_art_dir(dir.string());
  }
  ~ArtDir() {
    eng::Assets::instance().set_art_dir(before);
    std::filesystem::remove_all(dir);
  }
  ArtDir(const ArtDir&) = delete;
  ArtDir& operator=(const ArtDir&) = delete;
  // Writes `name`.svg; returns its path.
  std::string write(const std::string& name, const std::string& text) const {
    const auto p = dir / (name + ".svg");
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
  }
};

// The texels of `rect` (lower-left origin) grown by `grow` on every side, as
// the renderer copy of `page` holds them, rows from the top; read through
// the headless renderer `r`, which the page was made on.
inline std::vector<std::uint32_t> renderer_texels(eng::Renderer& r, eng::Texture2D& page, const eng::PixelRect& rect,
                                                  int grow) {
  SDL_Renderer* sdl = r.sdl();
  SDL_SetRenderDrawColor(sdl, 0x12, 0x34, 0x56, 0x78);
  SDL_RenderClear(sdl);
  SDL_Texture* gpu = page.gpu(sdl);
  std::vector<std::uint32_t> px;
  if (!gpu) return px;
  const int w = rect.w + 2 * grow, h = rect.h + 2 * grow;
  const SDL_Rect src{rect.x - grow, page.height() - (rect.y + rect.h) - grow, w, h};
  const SDL_Rect dst{0, 0, w, h};
  SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(sdl, gpu, &src, &dst);
  SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
  SDL_RenderFlush(sdl);
  SDL_Surface* s = r.surface();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px.push_back(static_cast<const std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x]);
  return px;
}

// `got` (renderer_texels of `rect` grown by 2) holds the SVG at `svgPath`
// rasterised at rect's size, ringed by two clear texels.
inline void expect_in_clear_ring(const std::vector<std::uint32_t>& got, const std::filesystem::path& svgPath,
                                 const eng::PixelRect& rect, const std::string& name) {
  std::ifstream in(svgPath, std::ios::binary);
  const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  SDL_Surface* fresh = eng::Sprite::rasterise(svg, rect.w, rect.h, error);
  ASSERT_NE(fresh, nullptr) << error;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(fresh, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(fresh);
  const int w = rect.w + 4, h = rect.h + 4;
  ASSERT_EQ(got.size(), static_cast<std::size_t>(w * h)) << name;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool inside = x >= 2 && y >= 2 && x < w - 2 && y < h - 2;
      const std::uint32_t want =
          inside ? static_cast<const std::uint32_t*>(argb->pixels)[(y - 2) * (argb->pitch / 4) + (x - 2)] : 0u;
      if (got[static_cast<std::size_t>(y * w + x)] != want) {
        ADD_FAILURE() << name << " at " << x << "," << y;
        SDL_FreeSurface(argb);
        return;
      }
    }
  SDL_FreeSurface(argb);
}

// A world drawn through a window's renderer (the dummy video driver): its
// art lives on that renderer alone, as in the game's window.
struct WindowRig {
  eng::World world;
  std::unique_ptr<eng::Window> window;
  std::unique_ptr<eng::Renderer> renderer;
  int w = 0, h = 0;

  WindowRig() : world(window_config()) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    // Nothing earlier tests rasterised stays rasterised, and no page of
    // theirs is left (pages go when pixels are not kept).
    eng::Assets::instance().set_keep_pixels(false);
    eng::Assets::instance().set_pixels_per_unit(1.0f);
    eng::Assets::instance().set_pixels_per_unit(0.0f);
    auto& cam = world.create("Camera");
    cam.node().set_local_position(eng::Vec3(0, 0, -10));
    auto* camera = &cam.add<eng::Camera>();
    camera->m_halfHeight = 1.0f;
    camera->m_background = eng::Color(0, 0, 0, 1);
    world.set_main_camera(camera);
    eng::WindowConfig wc;
    wc.width = kSize;
    wc.height = kSize;
    window = std::make_unique<eng::Window>(wc);
    renderer = std::make_unique<eng::Renderer>(window->sdl());
    SDL_GetRendererOutputSize(renderer->sdl(), &w, &h);
    world.set_screen_size(w, h);  // no bars round the picture
  }
  ~WindowRig() {
    renderer.reset();
    window.reset();
    // Later tests draw headless again.
    eng::Assets::instance().set_keep_pixels(true);
    eng::Assets::instance().set_pixels_per_unit(0.0f);
  }
  static eng::AppConfig window_config() {
    eng::AppConfig c = tiny_config();
    c.headless = false;
    return c;
  }
  eng::SpriteView& add(const char* name, eng::Sprite* s, eng::Vec3 at) {
    auto& o = world.create(name);
    o.node().set_local_position(at);
    return o.add<eng::SpriteView>(s);
  }
  std::vector<std::uint32_t> picture() {
    renderer->draw(world);
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    const SDL_Rect all{0, 0, w, h};
    EXPECT_EQ(SDL_RenderReadPixels(renderer->sdl(), &all, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4), 0)
        << SDL_GetError();
    return px;
  }
};

}  // namespace drawtest
