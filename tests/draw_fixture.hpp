#pragma once
// A tiny headless scene for pixel probes: a 64 x 64 picture whose camera
// shows 2 x 2 world units (32 pixels per unit), and helpers to make sprites
// of solid or marked pixels.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Camera.hpp"
#include "platform/GameObject.hpp"
#include "platform/Renderer.hpp"
#include "platform/Sprite.hpp"
#include "platform/SpriteView.hpp"
#include "platform/Texture2D.hpp"
#include "platform/World.hpp"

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

}  // namespace drawtest
