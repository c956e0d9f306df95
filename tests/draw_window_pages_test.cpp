// What a window's art costs: its pages are packed tight (each picture in its
// clear gap), sprites outside the picture are not rasterised until they come
// into view, a scene change lets the art it no longer draws go (made again,
// the same, when it comes back), and pictures are made a share at a time.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/draw/Assets.hpp"
#include "platform/window/Window.hpp"
#include "tests/draw_fixture.hpp"

using namespace eng;
using namespace drawtest;

namespace {

// A sprite `w` x `h` world units (pivot at the centre): a two-colour
// block, opaque to its edges, so its gap is the only clear texel round it.
Sprite* block(const ArtDir& art, const std::string& name, float w, float h, const char* colour) {
  const float uw = w * 100.0f, uh = h * 100.0f;
  std::ofstream(art.dir / (name + ".svg"), std::ios::binary)
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << uw << "\" height=\"" << uh << "\" viewBox=\""
      << -uw / 2 << " " << -uh / 2 << " " << uw << " " << uh << "\"><rect x=\"" << -uw / 2 << "\" y=\"" << -uh / 2
      << "\" width=\"" << uw << "\" height=\"" << uh << "\" fill=\"" << colour << "\"/><rect x=\"" << -uw / 2
      << "\" y=\"" << -uh / 2 << "\" width=\"" << uw / 2 << "\" height=\"" << uh / 2 << "\" fill=\"#2040a0\"/></svg>";
  return Assets::instance().sprite(name);
}



}  // namespace

TEST(DrawWindowPages, PicturesOfManySizesShareTightPagesEachInItsClearGap) {
  ArtDir art("window_pages");
  Assets& assets = Assets::instance();
  Renderer target(512, 512);
  // Sizes at 50 pixels per unit, from a wide strip to small squares.
  const struct {
    float w, h;
  } sizes[] = {{9.0f, 1.2f}, {3.0f, 4.0f}, {2.5f, 2.5f}, {6.0f, 0.8f}, {1.0f, 3.5f}, {1.5f, 1.5f}, {0.6f, 0.6f},
               {4.4f, 2.0f}, {0.3f, 2.2f}, {2.0f, 0.4f}, {1.1f, 1.1f}, {7.0f, 1.0f}, {0.8f, 0.5f}, {3.3f, 3.3f}};
  std::vector<Sprite*> sprites;
  for (std::size_t i = 0; i < std::size(sizes); ++i)
    sprites.push_back(block(art, std::string("b").append(std::to_string(i)), sizes[i].w, sizes[i].h, i % 2 ? "#cc6633" : "#33aa55"));
  assets.set_keep_pixels(false);
  assets.set_page_renderer(target.sdl());
  assets.set_pixels_per_unit(50.0f);
  assets.prepare(sprites);
  const Assets::Usage u = assets.usage();
  EXPECT_EQ(u.rasterised, sprites.size());
  EXPECT_LE(u.pages, 2u);
  // The pages are cut to what they hold: most of their texels are taken.
  EXPECT_GE(static_cast<double>(u.usedArea), 0.7 * static_cast<double>(u.pageArea));
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    Sprite* sp = sprites[i];
    Texture2D* page = sp->texture();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->has_pixels());
    const PixelRect r = sp->rect();
    // Inside the page with room for the gap; apart from every other picture
    // on it by the gap.
    EXPECT_GE(r.x, 2);
    EXPECT_GE(r.y, 2);
    EXPECT_LE(r.x + r.w + 2, page->width());
    EXPECT_LE(r.y + r.h + 2, page->height());
    for (std::size_t j = 0; j < i; ++j) {
      if (sprites[j]->texture() != page) continue;
      const PixelRect o = sprites[j]->rect();
      const bool apart = r.x + r.w + 2 <= o.x || o.x + o.w + 2 <= r.x || r.y + r.h + 2 <= o.y || o.y + o.h + 2 <= r.y;
      EXPECT_TRUE(apart) << sp->name() << " and " << sprites[j]->name();
    }
    // The texels are the picture's own, ringed by clear ones.
    expect_in_clear_ring(renderer_texels(target, *page, r, 2), art.dir / (sp->name() + ".svg"), r, sp->name());
  }
  assets.renderer_gone(target.sdl());
  assets.set_keep_pixels(true);
  assets.set_pixels_per_unit(0.0f);
}

TEST(DrawWindowPages, ASpriteOutsideTheWindowIsRasterisedOnlyOnceItComesIntoView) {
  ArtDir art("window_pages");
  WindowRig rig;
  Assets& assets = Assets::instance();
  Sprite* near = block(art, "near", 0.8f, 0.8f, "#ff8000");
  Sprite* far = block(art, "far", 0.8f, 0.8f, "#33aa55");
  // The view is 2 units high and as wide as the window's shape makes it.
  const float halfWidth = static_cast<float>(rig.w) / static_cast<float>(rig.h);
  rig.add("Near", near, Vec3(-0.5f, 0, 0));
  SpriteView& away = rig.add("Far", far, Vec3(halfWidth + 2.0f, 0, 0));
  rig.picture();
  EXPECT_FALSE(assets.keeps_pixels());
  EXPECT_EQ(rig.renderer->stats().quads, 1);
  const std::size_t made = assets.usage().rasterised;
  // Its left edge a few pixels off the right edge: still left out.
  away.gameObject().node().set_local_position(Vec3(halfWidth + 0.45f, 0, 0));
  rig.picture();
  EXPECT_EQ(rig.renderer->stats().quads, 1);
  EXPECT_EQ(assets.usage().rasterised, made);
  // Into view: made and drawn.
  away.gameObject().node().set_local_position(Vec3(0.5f, 0, 0));
  const auto px = rig.picture();
  EXPECT_EQ(rig.renderer->stats().quads, 2);
  EXPECT_EQ(assets.usage().rasterised, made + 1);
  // Its upper right quarter (x 0.5..0.9, y 0..0.4) is its own green.
  const float unit = static_cast<float>(rig.h) / 2.0f;
  const auto col = static_cast<std::size_t>((0.7f + halfWidth) * unit);
  const auto row = static_cast<std::size_t>((1.0f - 0.2f) * unit);
  EXPECT_EQ(px[row * static_cast<std::size_t>(rig.w) + col], 0xff33aa55u);
}

TEST(DrawWindowPages, ArtASceneChangeNoLongerDrawsGoesAndComesBackTheSame) {
  ArtDir art("window_pages");
  WindowRig rig;
  Assets& assets = Assets::instance();
  SpriteView& menu = rig.add("Menu", block(art, "menu_art", 1.2f, 0.9f, "#ff8000"), Vec3(-0.3f, 0.2f, 1));
  rig.add("Both", block(art, "both_art", 0.7f, 0.7f, "#33aa55"), Vec3(0.4f, -0.3f, 0));
  const auto first = rig.picture();
  const Assets::Usage before = assets.usage();
  const std::size_t refits = assets.refits();

  // The menu goes; the next draw keeps only what it draws.
  menu.gameObject().set_active(false);
  assets.drop_undrawn();
  rig.picture();
  EXPECT_EQ(assets.refits(), refits + 1);
  const Assets::Usage after = assets.usage();
  EXPECT_EQ(after.rasterised, before.rasterised - 1);
  EXPECT_LT(after.pageArea, before.pageArea);
  // Without a scene change nothing goes.
  rig.picture();
  EXPECT_EQ(assets.refits(), refits + 1);

  // Back again: made again, and the picture is the one drawn first.
  menu.gameObject().set_active(true);
  EXPECT_EQ(rig.picture(), first);
  EXPECT_EQ(assets.usage().rasterised, before.rasterised);

  // A scene change that still draws everything keeps every raster.
  assets.drop_undrawn();
  EXPECT_EQ(rig.picture(), first);
  EXPECT_EQ(assets.refits(), refits + 1);
}

TEST(DrawWindowPages, PicturesMadeAShareAtATimeComeOutAsMadeAllAtOnce) {
  ArtDir art("window_pages");
  Assets& assets = Assets::instance();
  std::vector<Sprite*> sprites;
  for (int i = 0; i < 6; ++i)
    sprites.push_back(block(art, "share" + std::to_string(i), 0.3f + 0.1f * static_cast<float>(i), 0.4f,
                                i % 2 ? "#cc6633" : "#3366cc"));
  auto draw = [&sprites](std::size_t inFlight) {
    Assets::instance().set_in_flight_bytes(inFlight);
    Scene s;
    for (std::size_t i = 0; i < sprites.size(); ++i)
      s.view(sprites[i]->name().c_str(), sprites[i],
             Vec3(-0.7f + 0.28f * static_cast<float>(i), 0.5f - 0.2f * static_cast<float>(i), 0));
    Assets::instance().set_pixels_per_unit(33.0f);  // every picture made afresh
    Assets::instance().set_pixels_per_unit(0.0f);
    s.draw();
    std::vector<std::uint32_t> px;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) px.push_back(s.pixel(x, y));
    EXPECT_GE(Assets::instance().usage().rasterised, sprites.size());
    return px;
  };
  const auto together = draw(Assets::kInFlightBytes);
  const auto oneByOne = draw(1);  // each share a single picture
  assets.set_in_flight_bytes(Assets::kInFlightBytes);
  EXPECT_EQ(oneByOne, together);
  // Something was drawn.
  EXPECT_NE(std::count(together.begin(), together.end(), 0xff000000u), static_cast<std::ptrdiff_t>(together.size()));
}

TEST(DrawWindowPages, APageNothingHasDrawnForAWhileGoesAndItsArtComesBackTheSame) {
  ArtDir art("window_pages");
  WindowRig rig;
  Assets& assets = Assets::instance();
  assets.set_idle_seconds(1.0);
  // Play time, not the number of pictures, ages a page.
  const auto picture_after = [&rig](float dt) {
    rig.world.step(dt);
    return rig.picture();
  };
  // Bigger than a page for a lone picture: its page is cut to it.
  rig.add("Kept", block(art, "kept_art", 6.0f, 3.0f, "#ff8000"), Vec3(-0.4f, 0.1f, 1));
  picture_after(0.01f);
  // Art that comes later gets a page of its own.
  SpriteView& later = rig.add("Later", block(art, "later_art", 0.6f, 0.6f, "#33aa55"), Vec3(0.5f, -0.3f, 0));
  const auto both = picture_after(0.01f);
  const Assets::Usage before = assets.usage();
  ASSERT_GE(before.pages, 2u);

  later.gameObject().set_active(false);
  for (int i = 0; i < 2000; ++i) rig.picture();  // many pictures in no time
  EXPECT_EQ(assets.usage().pages, before.pages);
  for (int i = 0; i < 90; ++i) picture_after(0.01f);
  EXPECT_EQ(assets.usage().pages, before.pages);  // not idle long enough yet
  for (int i = 0; i < 130; ++i) picture_after(0.01f);
  const Assets::Usage after = assets.usage();
  EXPECT_EQ(after.pages, before.pages - 1);
  EXPECT_EQ(after.rasterised, before.rasterised - 1);

  later.gameObject().set_active(true);
  EXPECT_EQ(picture_after(0.01f), both);
  EXPECT_EQ(assets.usage().rasterised, before.rasterised);
  assets.set_idle_seconds(Assets::kIdleSeconds);
}
