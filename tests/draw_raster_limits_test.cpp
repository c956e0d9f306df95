/*
 * Checks how large a picture may get in pixels: the bare size calculation, a real sprite drawn
 * under a lowered ceiling, the renderer's texture limit, and the largest headless picture. The
 * sprite test writes an SVG into a temporary art folder, draws, changes the ceiling on the shared
 * Assets instance and draws again, reading the new size from the same sprite after the draw. That
 * instance outlives a single test, so the settings have to be put back for the tests that follow.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "platform/draw/Assets.hpp"
#include "tests/draw_fixture.hpp"

using namespace eng;
using namespace drawtest;

namespace {
struct ArtFolder {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("frizzle_raster_art_" + std::to_string(::getpid()));
  // Initialised before the constructor body points Assets at dir, so it holds the folder the
  // destructor goes back to.
  std::string before = Assets::instance().art_dir();
  ArtFolder() {
    std::filesystem::create_directories(dir);
    Assets::instance().set_art_dir(dir.string());
  }
  ~ArtFolder() {
    Assets::instance().set_art_dir(before);
    Assets::instance().set_raster_ceiling(0);
    std::filesystem::remove_all(dir);
  }
  void write(const std::string& name, const std::string& text) const {
    // The stream is a temporary that closes at the end of this statement, so the SVG is on disk
    // before a test asks for the sprite.
    std::ofstream(dir / (name + ".svg"), std::ios::binary) << text;
  }
};
}  // namespace

TEST(DrawRasterLimits, RasterSizeIsCappedKeepingTheAspect) {
  struct Case {
    Vec2 size;
    float ppu;
    int cap;
    int w, h;
    bool capped;
  };
  const Case cases[] = {
      {{1.2f, 1.6f}, 32.0f, 8192, 38, 51, false},      // the usual rounding below the cap
      {{1.0f, 1.0f}, 8192.0f, 8192, 8192, 8192, false},  // exactly at the cap
      {{6.2f, 2.6f}, 6553.6f, 8192, 8192, 3435, true},   // the room at 1280x16384: 40632 x 17039 before
      {{2.6f, 6.2f}, 6553.6f, 8192, 3435, 8192, true},   // the same standing up
      {{100.0f, 0.001f}, 100.0f, 64, 64, 1, true},       // a hairline keeps one pixel
      {{0.001f, 0.001f}, 10.0f, 64, 1, 1, false},        // specks still get a pixel
      {{1.0f, 1.0f}, 1e30f, 4096, 4096, 4096, true},     // absurd resolutions stop at the cap
      {{1.0f, 2.0f}, 100.0f, 0, 1, 1, true},             // a cap under 1 is 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.size.x) + " x " + std::to_string(c.size.y) + " at " + std::to_string(c.ppu) +
                 " cap " + std::to_string(c.cap));
    // The longer side takes the cap and the other follows in proportion: 6.2 x 2.6 at 6553.6 wants
    // 40632 x 17039, so the width becomes 8192 and the height 8192 * 2.6 / 6.2 = 3435.
    const Sprite::RasterSize r = Sprite::raster_size(c.size, c.ppu, c.cap);
    EXPECT_EQ(r.w, c.w);
    EXPECT_EQ(r.h, c.h);
    EXPECT_EQ(r.capped, c.capped);
  }
}

TEST(DrawRasterLimits, SpriteOverTheCapIsScaledDownAndStillFillsItsSize) {
  ArtFolder art;
  art.write("tall_block",
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"160\" viewBox=\"-60 -150 120 160\">"
            "<rect x=\"-60\" y=\"-150\" width=\"120\" height=\"160\" fill=\"#FF00FF\"/></svg>");
  Scene s;  // 32 pixels per unit: 38 x 51 pixels uncapped
  Sprite* block = Assets::instance().sprite("tall_block");
  s.view("Block", block, Vec3(0.0f, -0.5f, 0.0f));
  s.draw();
  EXPECT_EQ(block->rect().w, 38);
  EXPECT_EQ(block->rect().h, 51);
  EXPECT_FLOAT_EQ(block->pixels_per_unit(), 32.0f);

  // The height of 1.6 units is the longer side, so 40 pixels leave 40 / 1.6 = 25 pixels per unit,
  // and the width becomes 1.2 * 25 = 30.
  Assets::instance().set_raster_ceiling(40);
  EXPECT_EQ(Assets::instance().max_raster_side(), 40);
  s.draw();
  EXPECT_EQ(block->rect().h, 40);
  EXPECT_EQ(block->rect().w, 30);
  EXPECT_FLOAT_EQ(block->pixels_per_unit(), 25.0f);
  // Drawn at its full size all the same: x -0.6..0.6, y -0.6..1.0.
  EXPECT_EQ(s.at(-0.55f, 0.0f), 0xffff00ffu);
  EXPECT_EQ(s.at(0.55f, 0.9f), 0xffff00ffu);
  EXPECT_EQ(s.at(0.0f, -0.7f), 0xff000000u);

  Assets::instance().set_raster_ceiling(0);
  s.draw();
  EXPECT_EQ(block->rect().h, 51);
}

TEST(DrawRasterLimits, RendererLimitLowersTheCapButNeverRaisesItPastTheMost) {
  Assets::instance().set_renderer_raster_limit(2048);
  EXPECT_EQ(Assets::instance().max_raster_side(), 2048);
  Assets::instance().set_renderer_raster_limit(32768);
  EXPECT_EQ(Assets::instance().max_raster_side(), Assets::kMaxRasterSide);
  Assets::instance().set_renderer_raster_limit(0);  // unknown: the most
  EXPECT_EQ(Assets::instance().max_raster_side(), Assets::kMaxRasterSide);
}

TEST(DrawRasterLimits, HeadlessPictureOverTheLimitIsRefused) {
  EXPECT_THROW(Renderer(Renderer::kMaxScreenSide + 1, 16), std::runtime_error);
  EXPECT_THROW(Renderer(16, Renderer::kMaxScreenSide + 1), std::runtime_error);
  // Four pixels of width keep the surface small while the height sits exactly on the limit, which
  // is still accepted.
  Renderer narrow(4, Renderer::kMaxScreenSide);
  EXPECT_EQ(narrow.height(), Renderer::kMaxScreenSide);
  EXPECT_EQ(narrow.max_texture_side(), Renderer::kMaxScreenSide);
}
