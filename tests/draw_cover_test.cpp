// A picture that hides the whole view: what lies behind it is neither drawn
// nor rasterised; a window clears to a one-colour cover instead of drawing
// it. And rasters made ahead of the first draw.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("frizzle_cover_art_" + std::to_string(::getpid()));
  std::string before = Assets::instance().art_dir();
  ArtDir() {
    std::filesystem::create_directories(dir);
    Assets::instance().set_art_dir(dir.string());
  }
  ~ArtDir() {
    Assets::instance().set_art_dir(before);
    std::filesystem::remove_all(dir);
  }
  // A sprite named `name`, one world unit a side (pivot at the centre), of
  // the SVG body given.
  Sprite* sprite(const std::string& name, const std::string& body) const {
    std::ofstream(dir / (name + ".svg"), std::ios::binary)
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"-50 -50 100 100\">"
        << body << "</svg>";
    return Assets::instance().sprite(name);
  }
};

const char* const kOrange = "<rect x=\"-50\" y=\"-50\" width=\"100\" height=\"100\" fill=\"#ff8000\"/>";
const char* const kTwoTone =
    "<rect x=\"-50\" y=\"-50\" width=\"100\" height=\"100\" fill=\"#ff8000\"/>"
    "<rect x=\"-50\" y=\"-50\" width=\"50\" height=\"100\" fill=\"#0000ff\"/>";
const char* const kSeeThrough = "<rect x=\"-50\" y=\"-50\" width=\"100\" height=\"100\" fill=\"#ff8000\" fill-opacity=\"0.5\"/>";

struct CoverCase {
  const char* name;
  const char* art;
  float scale;     // the cover's side in world units (the view is 2 x 2)
  float x;         // its centre
  float rotation;  // degrees
  float alpha;
  bool hides;
};

class DrawCover : public ::testing::TestWithParam<CoverCase> {};

TEST_P(DrawCover, HidesWhatIsBehindOnlyWhenItCoversTheViewOpaquely) {
  const CoverCase& c = GetParam();
  ArtDir art;
  Scene s;
  // Names of their own: a sprite rasterised in one case would be in the next.
  Sprite* back = art.sprite(std::string("back_") + c.name, "<rect x=\"-50\" y=\"-50\" width=\"100\" height=\"100\" fill=\"#00ff00\"/>");
  Sprite* dot = art.sprite(std::string("dot_") + c.name, "<circle r=\"40\" fill=\"#0000ff\"/>");
  Sprite* cover = art.sprite(std::string("cover_") + c.name, c.art);
  s.view("Back", back, Vec3(0, 0, 2)).node().set_local_scale(Vec3(2.5f, 2.5f, 1));
  s.view("Dot", dot, Vec3(0.9f, 0.9f, 1));
  auto& top = s.view("Cover", cover, Vec3(c.x, 0, 0));
  top.node().set_local_scale(Vec3(c.scale, c.scale, 1));
  top.node().set_local_rotation(rotation_z(c.rotation));
  top.get<SpriteView>()->set_color(Color(1, 1, 1, c.alpha));
  s.draw();
  EXPECT_EQ(s.renderer.stats().hidden, c.hides ? 2 : 0);
  // Hidden art is not even rasterised.
  EXPECT_EQ(back->opaque(), !c.hides);
  if (c.hides) {
    for (const Vec2 p : {Vec2(0, 0), Vec2(0.9f, 0.9f), Vec2(-0.95f, -0.95f), Vec2(0.95f, -0.95f)})
      EXPECT_NE(channel(s.at(p.x, p.y), 8), 0xff) << "green shows through at " << p.x << ", " << p.y;
  } else if (c.x != 0.0f) {
    EXPECT_EQ(s.at(-0.97f, 0.0f), 0xff00ff00u);  // the part the shifted cover leaves open
  }
}

INSTANTIATE_TEST_SUITE_P(
    Covers, DrawCover,
    ::testing::Values(CoverCase{"over_all", kOrange, 3.0f, 0.0f, 0.0f, 1.0f, true},
                      CoverCase{"two_tone", kTwoTone, 3.0f, 0.0f, 0.0f, 1.0f, true},
                      CoverCase{"turned_wide", kOrange, 3.2f, 0.0f, 45.0f, 1.0f, true},
                      CoverCase{"turned_short", kOrange, 2.3f, 0.0f, 45.0f, 1.0f, false},
                      CoverCase{"shifted", kOrange, 3.0f, 0.6f, 0.0f, 1.0f, false},
                      CoverCase{"tinted_half", kOrange, 3.0f, 0.0f, 0.0f, 0.5f, false},
                      CoverCase{"see_through", kSeeThrough, 3.0f, 0.0f, 0.0f, 1.0f, false},
                      CoverCase{"just_the_view", kOrange, 2.0f, 0.0f, 0.0f, 1.0f, false}),
    [](const ::testing::TestParamInfo<CoverCase>& i) { return std::string(i.param.name); });

TEST(DrawCoverArt, RastersKnowWhetherTheyAreOpaqueAndOfOneColour) {
  ArtDir art;
  Scene s;
  Sprite* flat = art.sprite("flat_orange", kOrange);
  Sprite* two = art.sprite("two_tone", kTwoTone);
  Sprite* half = art.sprite("see_through", kSeeThrough);
  std::uint32_t texel = 0;
  EXPECT_FALSE(flat->opaque());  // nothing known before it is rasterised
  for (Sprite* sp : {flat, two, half}) s.view("V", sp, Vec3(0, 0, 0));
  s.draw();
  EXPECT_TRUE(flat->opaque());
  EXPECT_TRUE(flat->uniform(texel));
  EXPECT_EQ(texel, 0xffff8000u);
  EXPECT_TRUE(two->opaque());
  EXPECT_FALSE(two->uniform(texel));
  EXPECT_FALSE(half->opaque());
  EXPECT_FALSE(half->uniform(texel));
  // A sprite made from a texture is never taken as a cover.
  EXPECT_FALSE(s.solid(kRed)->opaque());
}

TEST(DrawCoverAhead, RastersReadAheadAreTakenByTheDrawOrDroppedWhenNotWanted) {
  ArtDir art;
  Scene s;
  Sprite* a = art.sprite("ahead_a", "<circle r=\"40\" fill=\"#ff0000\"/>");
  Sprite* b = art.sprite("ahead_b", kOrange);
  Sprite* unused = art.sprite("ahead_unused", kTwoTone);
  s.view("A", a, Vec3(-0.5f, 0, 0));
  s.view("B", b, Vec3(0.5f, 0, 0)).node().set_local_scale(Vec3(0.5f, 0.5f, 1));
  const float ppu = static_cast<float>(kSize) / 2.0f;  // the scene's camera shows 2 units

  // Everything in the disk cache at twice the draw's resolution and at it.
  Assets::instance().set_pixels_per_unit(ppu * 2.0f);
  Assets::instance().warm({a, b, unused});
  Assets::instance().set_pixels_per_unit(ppu);
  Assets::instance().warm({a, b, unused});
  Assets::instance().set_pixels_per_unit(0.0f);

  // Read at another resolution than the draw asks for: dropped, made again.
  Assets::instance().make_ahead({a, b, unused}, ppu * 2.0f);
  EXPECT_EQ(Assets::instance().ahead_count(), 3u);
  s.draw();
  EXPECT_EQ(Assets::instance().ahead_count(), 0u);
  const std::uint32_t red = s.at(-0.5f, 0), orange = s.at(0.5f, 0);
  EXPECT_EQ(red, 0xffff0000u);
  EXPECT_EQ(orange, 0xffff8000u);

  // At the draw's resolution: the two shown are taken, the third dropped,
  // and the picture is the same.
  Assets::instance().set_pixels_per_unit(ppu * 3.0f);  // everything stale again
  Assets::instance().set_pixels_per_unit(0.0f);
  Assets::instance().make_ahead({a, b, unused, a}, ppu);
  EXPECT_EQ(Assets::instance().ahead_count(), 3u);  // each once
  s.draw();
  EXPECT_EQ(Assets::instance().ahead_count(), 0u);
  EXPECT_EQ(s.at(-0.5f, 0), red);
  EXPECT_EQ(s.at(0.5f, 0), orange);

  // Art not in the disk cache is left for the draw to make.
  Sprite* fresh = art.sprite("ahead_fresh", kTwoTone + std::string("<circle r=\"9\" fill=\"#123456\"/>"));
  Assets::instance().make_ahead({fresh}, ppu);
  EXPECT_EQ(Assets::instance().ahead_count(), 0u);

  // A variant whose source changes loses what was made of the old one.
  Sprite* v = Assets::instance().register_variant("ahead_variant", "ahead_b", {});
  Assets::instance().make_ahead({v}, ppu);
  EXPECT_EQ(Assets::instance().ahead_count(), 1u);
  Assets::instance().register_variant("ahead_variant", "ahead_b", {{"#ff8000", "#00ff00"}});
  EXPECT_EQ(Assets::instance().ahead_count(), 0u);
  Assets::instance().drop_ahead();
}

TEST(DrawCoverWindow, AWindowClearsToAOneColourCoverInsteadOfDrawingIt) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  ArtDir art;
  AppConfig config = tiny_config();
  config.headless = false;
  World world(config);
  auto& cam = world.create("Camera");
  cam.node().set_local_position(Vec3(0, 0, -10));
  auto* camera = &cam.add<Camera>();
  camera->m_halfHeight = 1.0f;
  camera->m_background = Color(0, 0, 1, 1);
  world.set_main_camera(camera);
  WindowConfig wc;
  wc.width = kSize;
  wc.height = kSize;
  Window window(wc);
  Renderer renderer(window);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer.sdl(), &w, &h);
  ASSERT_GT(w * h, 0);
  world.set_screen_size(w, h);  // no bars round the picture
  auto add = [&world](const char* name, Sprite* sp, Vec3 at, float scale) -> SpriteView& {
    auto& o = world.create(name);
    o.node().set_local_position(at);
    o.node().set_local_scale(Vec3(scale, scale, 1));
    return o.add<SpriteView>(sp);
  };
  add("Back", art.sprite("window_back", kTwoTone), Vec3(0, 0, 1), 1.0f);
  // Wide enough for any shape of window.
  SpriteView& cover = add("Cover", art.sprite("window_cover", kOrange), Vec3(0, 0, 0), 20.0f);
  cover.set_color(Color(0.5f, 1.0f, 0.0f, 1.0f));
  renderer.draw(world);
  EXPECT_EQ(renderer.stats().hidden, 1);
  EXPECT_EQ(renderer.stats().quads, 0);  // neither the cover nor what it hides
  std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  const SDL_Rect all{0, 0, w, h};
  ASSERT_EQ(SDL_RenderReadPixels(renderer.sdl(), &all, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4), 0)
      << SDL_GetError();
  // Orange (255, 128, 0) tinted by (0.5, 1, 0): (128, 128, 0), as a drawn quad gives.
  for (std::uint32_t p : {px[0], px[px.size() / 2], px.back()}) EXPECT_EQ(p, 0xff808000u);

  // Once the cover is less than opaque, everything is drawn again.
  cover.set_color(Color(0.5f, 1.0f, 0.0f, 0.9f));
  renderer.draw(world);
  EXPECT_EQ(renderer.stats().hidden, 0);
  EXPECT_EQ(renderer.stats().quads, 2);
}

}  // namespace
