#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/draw/Assets.hpp"
#include "tests/draw_fixture.hpp"

using namespace eng;
using namespace drawtest;

namespace {

// Copies `texture`'s renderer copy 1:1 into the top left of a headless
// renderer's picture and reads it back as ARGB, row by row from the top.
std::vector<std::uint32_t> shown(Renderer& r, Texture2D& texture) {
  SDL_Renderer* sdl = r.sdl();
  SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
  SDL_RenderClear(sdl);
  SDL_Texture* gpu = texture.gpu(sdl);
  EXPECT_NE(gpu, nullptr);
  SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_NONE);
  const SDL_Rect dst{0, 0, texture.width(), texture.height()};
  SDL_RenderCopy(sdl, gpu, nullptr, &dst);
  SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
  SDL_RenderFlush(sdl);
  SDL_Surface* s = r.surface();
  std::vector<std::uint32_t> px;
  for (int y = 0; y < texture.height(); ++y)
    for (int x = 0; x < texture.width(); ++x)
      px.push_back(static_cast<const std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x]);
  return px;
}

std::vector<std::uint32_t> picture(const Scene& s) {
  std::vector<std::uint32_t> px;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) px.push_back(s.pixel(x, y));
  return px;
}

}  // namespace

TEST(DrawTextureUpload, PixelsKeptByDefaultAndDroppedOnceUploadedWhenAsked) {
  Renderer r(8, 8);
  Texture2D kept(4, 4), dropped(4, 4);
  for (Texture2D* t : {&kept, &dropped}) {
    std::fill(t->pixels().begin(), t->pixels().end(), kRed);
    t->apply();
  }
  dropped.set_keep_pixels(false);
  EXPECT_TRUE(dropped.has_pixels());  // not uploaded yet
  EXPECT_EQ(shown(r, kept), std::vector<std::uint32_t>(16, kRed));
  EXPECT_EQ(shown(r, dropped), std::vector<std::uint32_t>(16, kRed));
  EXPECT_EQ(kept.pixels().size(), 16u);
  EXPECT_TRUE(dropped.pixels().empty());
  EXPECT_FALSE(dropped.has_pixels());
  EXPECT_FALSE(dropped.lost());
  // Reading and writing single pixels without them is harmless.
  dropped.set_pixel(1, 1, kBlue);
  EXPECT_EQ(dropped.get_pixel(1, 1), 0u);

  // A write goes straight into the renderer copy: the lower-left 2 x 2.
  const std::uint32_t green[4] = {kGreen, kGreen, kGreen, kGreen};
  dropped.write(PixelRect{0, 0, 2, 2}, green, 2);
  EXPECT_TRUE(dropped.pixels().empty());
  const std::vector<std::uint32_t> want = {kRed,   kRed,   kRed, kRed, kRed,   kRed,   kRed, kRed,
                                           kGreen, kGreen, kRed, kRed, kGreen, kGreen, kRed, kRed};
  EXPECT_EQ(shown(r, dropped), want);

  // The renderer going away takes the only copy with it.
  Texture2D::release_for(r.sdl());
  EXPECT_TRUE(dropped.lost());
  EXPECT_FALSE(kept.lost());
}

TEST(DrawTextureUpload, TextureMadeOnTheRendererTakesWritesWithoutCpuPixels) {
  Renderer r(8, 8);
  Texture2D t(0, 0);
  ASSERT_TRUE(t.make_on_renderer(r.sdl(), 4, 4));
  EXPECT_EQ(t.width(), 4);
  EXPECT_EQ(t.height(), 4);
  EXPECT_FALSE(t.has_pixels());
  const std::vector<std::uint32_t> blue(16, kBlue);
  t.write(PixelRect{0, 0, 4, 4}, blue.data(), 4);
  t.write(PixelRect{3, 3, 2, 2}, blue.data(), 2);  // past the edge: ignored
  EXPECT_TRUE(t.pixels().empty());
  EXPECT_EQ(shown(r, t), blue);

  // Without a renderer: a cleared texture on the CPU instead.
  Texture2D cpu(0, 0);
  EXPECT_FALSE(cpu.make_on_renderer(nullptr, 4, 4));
  EXPECT_EQ(cpu.pixels(), std::vector<std::uint32_t>(16, 0u));
}

TEST(DrawTextureUpload, ArtWhosePixelsWentIsRasterisedAgainForAHeadlessPicture) {
  const auto dir = std::filesystem::temp_directory_path() / ("frizzle_upload_art_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "disc.svg", std::ios::binary)
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"120\" viewBox=\"-60 -60 120 120\">"
         "<circle cx=\"0\" cy=\"0\" r=\"50\" fill=\"#33aa55\"/><rect x=\"-20\" y=\"-60\" width=\"40\" height=\"30\" "
         "fill=\"#ee3355\"/></svg>";
  Assets& assets = Assets::instance();
  const std::string before = assets.art_dir();
  assets.set_art_dir(dir.string());
  {
    Scene s;
    Sprite* disc = assets.sprite("disc");
    s.view("Disc", disc, Vec3(0.1f, -0.2f, 0.0f));
    s.draw();
    const auto first = picture(s);
    Texture2D* page = disc->texture();
    ASSERT_TRUE(page->has_pixels());

    // As a window would leave it: the page's pixels only on the renderer.
    assets.set_keep_pixels(false);
    page->gpu(s.renderer.sdl());
    EXPECT_FALSE(page->has_pixels());

    s.draw();  // headless again: the art comes back to the CPU
    EXPECT_TRUE(assets.keeps_pixels());
    EXPECT_TRUE(disc->texture()->has_pixels());
    EXPECT_EQ(picture(s), first);
    EXPECT_GE(assets.usage().pageBytes, static_cast<std::size_t>(Assets::kPageSize) * Assets::kPageSize * 4u);
  }
  assets.set_art_dir(before);
  std::filesystem::remove_all(dir);
}


TEST(DrawTextureUpload, PagesOnARendererHoldEachPictureInAClearGapAndFitTheirPictures) {
  const auto dir = std::filesystem::temp_directory_path() / ("frizzle_page_art_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // Opaque to the edges, so the gap round each is the only clear texel.
  std::ofstream(dir / "tall.svg", std::ios::binary)
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"60\" height=\"150\" viewBox=\"-30 -150 60 150\">"
         "<rect x=\"-30\" y=\"-150\" width=\"60\" height=\"150\" fill=\"#3366cc\"/></svg>";
  std::ofstream(dir / "flat.svg", std::ios::binary)
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"40\" viewBox=\"-50 -40 100 40\">"
         "<rect x=\"-50\" y=\"-40\" width=\"100\" height=\"40\" fill=\"#cc6633\"/></svg>";
  Assets& assets = Assets::instance();
  const std::string before = assets.art_dir();
  assets.set_art_dir(dir.string());
  {
    Scene s;
    Renderer target(160, 160);
    Sprite* flat = assets.sprite("flat");
    Sprite* tall = assets.sprite("tall");
    assets.set_keep_pixels(false);
    assets.set_page_renderer(target.sdl());
    EXPECT_EQ(assets.page_renderer(), target.sdl());
    assets.set_pixels_per_unit(31.0f);  // a resolution of its own: every page made afresh
    assets.prepare({flat, tall});
    for (Sprite* sp : {flat, tall}) {
      Texture2D* page = sp->texture();
      ASSERT_NE(page, nullptr);
      EXPECT_FALSE(page->has_pixels()) << sp->name();
      EXPECT_LE(page->height(), 256) << sp->name();  // not a whole 2048-row page
      const PixelRect r = sp->rect();
      const auto got = renderer_texels(target, *page, r, 2);
      std::string error;
      expect_in_clear_ring(got, dir / (sp->name() + ".svg"), r, sp->name());
    }
    // Taking the renderer away leaves nothing made on it, and the pictures
    // come back to the CPU for the next headless frame.
    assets.renderer_gone(target.sdl());
    EXPECT_EQ(assets.page_renderer(), nullptr);
    assets.set_keep_pixels(true);
    EXPECT_TRUE(flat->texture()->has_pixels());
    assets.set_pixels_per_unit(0.0f);  // back to following the screen
  }
  assets.set_art_dir(before);
  std::filesystem::remove_all(dir);
}
