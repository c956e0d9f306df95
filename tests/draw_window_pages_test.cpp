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

#include "platform/Assets.hpp"
#include "platform/Window.hpp"
#include "tests/draw_fixture.hpp"

using namespace eng;
using namespace drawtest;

namespace {

struct ArtDir {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("frizzle_window_pages_" + std::to_string(::getpid()));
  std::string before = Assets::instance().art_dir();
  ArtDir() {
    std::filesystem::create_directories(dir);
    Assets::instance().set_art_dir(dir.string());
  }
  ~ArtDir() {
    Assets::instance().set_art_dir(before);
    std::filesystem::remove_all(dir);
  }
  // A sprite `w` x `h` world units (pivot at the centre): a two-colour
  // block, opaque to its edges, so its gap is the only clear texel round it.
  Sprite* block(const std::string& name, float w, float h, const char* colour) const {
    const float uw = w * 100.0f, uh = h * 100.0f;
    std::ofstream(dir / (name + ".svg"), std::ios::binary)
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << uw << "\" height=\"" << uh << "\" viewBox=\""
        << -uw / 2 << " " << -uh / 2 << " " << uw << " " << uh << "\"><rect x=\"" << -uw / 2 << "\" y=\"" << -uh / 2
        << "\" width=\"" << uw << "\" height=\"" << uh << "\" fill=\"" << colour << "\"/><rect x=\"" << -uw / 2
        << "\" y=\"" << -uh / 2 << "\" width=\"" << uw / 2 << "\" height=\"" << uh / 2 << "\" fill=\"#2040a0\"/></svg>";
    return Assets::instance().sprite(name);
  }
};

// A world drawn through a window's renderer (the dummy video driver): its
// art lives on that renderer alone, as in the game's window.
struct WindowRig {
  World world;
  std::unique_ptr<Window> window;
  std::unique_ptr<Renderer> renderer;
  int w = 0, h = 0;

  WindowRig() : world(window_config()) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    // Nothing earlier tests rasterised stays rasterised, and no page of
    // theirs is left (pages go when pixels are not kept).
    Assets::instance().set_keep_pixels(false);
    Assets::instance().set_pixels_per_unit(1.0f);
    Assets::instance().set_pixels_per_unit(0.0f);
    auto& cam = world.create("Camera");
    cam.node().set_local_position(Vec3(0, 0, -10));
    auto* camera = &cam.add<Camera>();
    camera->m_halfHeight = 1.0f;
    camera->m_background = Color(0, 0, 0, 1);
    world.set_main_camera(camera);
    WindowConfig wc;
    wc.width = kSize;
    wc.height = kSize;
    window = std::make_unique<Window>(wc);
    renderer = std::make_unique<Renderer>(*window);
    SDL_GetRendererOutputSize(renderer->sdl(), &w, &h);
    world.set_screen_size(w, h);  // no bars round the picture
  }
  ~WindowRig() {
    renderer.reset();
    window.reset();
    // Later tests draw headless again.
    Assets::instance().set_keep_pixels(true);
    Assets::instance().set_pixels_per_unit(0.0f);
  }
  static AppConfig window_config() {
    AppConfig c = tiny_config();
    c.headless = false;
    return c;
  }
  SpriteView& add(const char* name, Sprite* s, Vec3 at) {
    auto& o = world.create(name);
    o.node().set_local_position(at);
    return o.add<SpriteView>(s);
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

// The texels of `rect` (lower-left origin) grown by `grow` on every side, as
// the renderer copy of `page` holds them, rows from the top; read through
// the headless renderer `r`, which the pages were made on.
std::vector<std::uint32_t> texels(Renderer& r, Texture2D& page, const PixelRect& rect, int grow) {
  SDL_Renderer* sdl = r.sdl();
  SDL_SetRenderDrawColor(sdl, 0x12, 0x34, 0x56, 0x78);
  SDL_RenderClear(sdl);
  SDL_Texture* gpu = page.gpu(sdl);
  EXPECT_NE(gpu, nullptr);
  const int w = rect.w + 2 * grow, h = rect.h + 2 * grow;
  const SDL_Rect src{rect.x - grow, page.height() - (rect.y + rect.h) - grow, w, h};
  const SDL_Rect dst{0, 0, w, h};
  SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(sdl, gpu, &src, &dst);
  SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
  SDL_RenderFlush(sdl);
  SDL_Surface* s = r.surface();
  std::vector<std::uint32_t> px;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px.push_back(static_cast<const std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x]);
  return px;
}

}  // namespace

TEST(DrawWindowPages, PicturesOfManySizesShareTightPagesEachInItsClearGap) {
  ArtDir art;
  Assets& assets = Assets::instance();
  Renderer target(512, 512);
  // Sizes at 50 pixels per unit, from a wide strip to small squares.
  const struct {
    float w, h;
  } sizes[] = {{9.0f, 1.2f}, {3.0f, 4.0f}, {2.5f, 2.5f}, {6.0f, 0.8f}, {1.0f, 3.5f}, {1.5f, 1.5f}, {0.6f, 0.6f},
               {4.4f, 2.0f}, {0.3f, 2.2f}, {2.0f, 0.4f}, {1.1f, 1.1f}, {7.0f, 1.0f}, {0.8f, 0.5f}, {3.3f, 3.3f}};
  std::vector<Sprite*> sprites;
  for (std::size_t i = 0; i < std::size(sizes); ++i)
    sprites.push_back(art.block("b" + std::to_string(i), sizes[i].w, sizes[i].h, i % 2 ? "#cc6633" : "#33aa55"));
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
    std::ifstream in(art.dir / (sp->name() + ".svg"), std::ios::binary);
    const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    SDL_Surface* fresh = Sprite::rasterise(svg, r.w, r.h, error);
    ASSERT_NE(fresh, nullptr) << error;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(fresh, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(fresh);
    const auto got = texels(target, *page, r, 2);
    const int w = r.w + 4, h = r.h + 4;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const bool inside = x >= 2 && y >= 2 && x < w - 2 && y < h - 2;
        const std::uint32_t want =
            inside ? static_cast<const std::uint32_t*>(argb->pixels)[(y - 2) * (argb->pitch / 4) + (x - 2)] : 0u;
        ASSERT_EQ(got[static_cast<std::size_t>(y * w + x)], want) << sp->name() << " at " << x << "," << y;
      }
    SDL_FreeSurface(argb);
  }
  assets.renderer_gone(target.sdl());
  assets.set_keep_pixels(true);
  assets.set_pixels_per_unit(0.0f);
}

TEST(DrawWindowPages, ASpriteOutsideTheWindowIsRasterisedOnlyOnceItComesIntoView) {
  ArtDir art;
  WindowRig rig;
  Assets& assets = Assets::instance();
  Sprite* near = art.block("near", 0.8f, 0.8f, "#ff8000");
  Sprite* far = art.block("far", 0.8f, 0.8f, "#33aa55");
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
  ArtDir art;
  WindowRig rig;
  Assets& assets = Assets::instance();
  SpriteView& menu = rig.add("Menu", art.block("menu_art", 1.2f, 0.9f, "#ff8000"), Vec3(-0.3f, 0.2f, 1));
  rig.add("Both", art.block("both_art", 0.7f, 0.7f, "#33aa55"), Vec3(0.4f, -0.3f, 0));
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
  ArtDir art;
  Assets& assets = Assets::instance();
  std::vector<Sprite*> sprites;
  for (int i = 0; i < 6; ++i)
    sprites.push_back(art.block("share" + std::to_string(i), 0.3f + 0.1f * static_cast<float>(i), 0.4f,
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
  ArtDir art;
  WindowRig rig;
  Assets& assets = Assets::instance();
  assets.set_idle_draws(100);
  // Bigger than a page for a lone picture: its page is cut to it.
  rig.add("Kept", art.block("kept_art", 6.0f, 3.0f, "#ff8000"), Vec3(-0.4f, 0.1f, 1));
  rig.picture();
  // Art that comes later gets a page of its own.
  SpriteView& later = rig.add("Later", art.block("later_art", 0.6f, 0.6f, "#33aa55"), Vec3(0.5f, -0.3f, 0));
  const auto both = rig.picture();
  const Assets::Usage before = assets.usage();
  ASSERT_GE(before.pages, 2u);

  later.gameObject().set_active(false);
  for (int i = 0; i < 99; ++i) rig.picture();
  EXPECT_EQ(assets.usage().pages, before.pages);  // not idle long enough yet
  for (int i = 0; i < 130; ++i) rig.picture();
  const Assets::Usage after = assets.usage();
  EXPECT_EQ(after.pages, before.pages - 1);
  EXPECT_EQ(after.rasterised, before.rasterised - 1);

  later.gameObject().set_active(true);
  EXPECT_EQ(rig.picture(), both);
  EXPECT_EQ(assets.usage().rasterised, before.rasterised);
  assets.set_idle_draws(Assets::kIdleDraws);
}
