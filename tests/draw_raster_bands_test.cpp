/*
 * Checks that drawing on several threads gives the very same pixels as drawing on one. A Crowd
 * builds a repeatable scene of overlapping blended sprites, the first test draws it with one
 * thread and then with the pool, and picture_of copies each result out for an exact comparison.
 * The second test does the same with a frame of the game. Both also count distinct colours, since
 * two blank pictures would be equal too.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Camera.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/draw/Renderer.hpp"
#include "platform/draw/Sprite.hpp"
#include "platform/draw/SpriteView.hpp"
#include "platform/draw/Texture2D.hpp"
#include "platform/core/World.hpp"
#include "tests/GameHarness.hpp"

using namespace eng;

namespace {

// Copies row by row, since pitch is in bytes and may be wider than w * 4. The copy stays valid
// when the next draw overwrites the surface.
std::vector<std::uint32_t> picture_of(const Renderer& r) {
  SDL_Surface* s = r.surface();
  std::vector<std::uint32_t> out;
  out.reserve(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * s->pitch);
    out.insert(out.end(), row, row + s->w);
  }
  return out;
}

// Many overlapping sprites, turned, scaled, tinted and see-through, placed by
// a seeded generator so the picture is the same every run.
struct Crowd {
  World world;
  std::vector<std::unique_ptr<Texture2D>> textures;
  explicit Crowd(int w, int h) : world(config(w, h)) {
    auto& cam = world.create("Camera");
    cam.node().set_local_position(Vec3(0, 0, -10));
    Camera& camera = cam.add<Camera>();
    camera.m_halfHeight = 1.0f;
    camera.m_background = Color(0.1f, 0.2f, 0.3f, 1.0f);
    world.set_main_camera(&camera);
    std::uint32_t seed = 12345u;
    // A linear congruential step. Dropping the low 8 bits leaves 24, which a float holds exactly,
    // so dividing by 2^24 gives a value from 0 up to but not including 1.
    auto next = [&seed] {
      seed = seed * 1664525u + 1013904223u;
      return static_cast<float>(seed >> 8) / 16777216.0f;
    };
    for (int k = 0; k < 4; ++k) {
      auto t = std::make_unique<Texture2D>(16, 16);
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
          // Alpha varies over the texture, so blending has something to do: at x = 3, y = 2, k = 1
          // it is 48 + 14 + 50 = 112.
          const std::uint32_t a = static_cast<std::uint32_t>((x * 16 + y * 7 + k * 50) % 256);
          t->set_pixel(x, y, (a << 24) | (static_cast<std::uint32_t>(x * 15) << 16) |
                                 (static_cast<std::uint32_t>(y * 15) << 8) | static_cast<std::uint32_t>(k * 60));
        }
      t->apply();
      textures.push_back(std::move(t));
    }
    for (int i = 0; i < 300; ++i) {
      Texture2D* t = textures[static_cast<std::size_t>(i) % textures.size()].get();
      Sprite* s = Sprite::create(t, PixelRect{0, 0, 16, 16}, Vec2(0.5f), 16.0f, "crowd");
      auto& o = world.create("Bit");
      // Centres reach 1.8 sideways and 1.1 up or down while the view ends at 1.0 above and below,
      // so sprites can be cut by the edge.
      o.node().set_local_position(Vec3(next() * 3.6f - 1.8f, next() * 2.2f - 1.1f, next() * 4.0f));
      o.node().set_local_rotation(rotation_z(next() * 360.0f));
      const float scale = 0.2f + next() * 1.5f;
      o.node().set_local_scale(Vec3(scale * (0.5f + next()), scale, 1.0f));
      o.add<SpriteView>(s, Color(next(), next(), next(), 0.2f + 0.8f * next()));
    }
  }
  static AppConfig config(int w, int h) {
    AppConfig c;
    c.width = w;
    c.height = h;
    c.headless = true;
    return c;
  }
};

}  // namespace

TEST(DrawRasterBands, PoolPictureEqualsOneThreadPicture) {
  struct Case {
    int w, h, threads;
  };
  // Thread counts that cut the rows differently, the machine's own count,
  // and targets too small to share out.
  const Case cases[] = {{320, 200, 0}, {320, 200, 2}, {320, 200, 3}, {320, 200, 7},
                        {333, 97, 5},  {64, 20, 0},   {640, 480, 0}, {17, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " threads " + std::to_string(c.threads));
    Crowd crowd(c.w, c.h);
    Renderer r(c.w, c.h);
    r.set_raster_threads(1);
    r.draw(crowd.world);
    const std::vector<std::uint32_t> single = picture_of(r);
    r.set_raster_threads(c.threads);
    for (int round = 0; round < 3; ++round) {  // the pool's threads are reused
      r.draw(crowd.world);
      ASSERT_EQ(picture_of(r), single) << "round " << round;
    }
    // Small targets are left out: 64 x 20 has only 1280 pixels and 17 x 1 just 17, too few to ask
    // for over 1000 colours.
    if (c.h >= 97) {
      // A busy picture: blended colours everywhere, not the background.
      const std::set<std::uint32_t> colours(single.begin(), single.end());
      EXPECT_GT(colours.size(), 1000u);
    }
  }
}

TEST(DrawRasterBands, GameShotWithPoolEqualsOneThreadShot) {
  testing_game::Game g(testing_game::config(1280, 720));
  g.frames(120);
  Renderer& r = Renderer::ensure_current();
  r.set_raster_threads(1);
  // The world is not stepped between the two draws, so only the thread count differs.
  r.draw(g.world);
  const std::vector<std::uint32_t> single = picture_of(r);
  r.set_raster_threads(0);
  r.draw(g.world);
  EXPECT_EQ(picture_of(r), single);
  const std::set<std::uint32_t> colours(single.begin(), single.end());
  EXPECT_GT(colours.size(), 100u);
}

