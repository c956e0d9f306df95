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

#include "platform/draw/Assets.hpp"
#include "tests/draw_fixture.hpp"

using namespace eng;
using namespace drawtest;

namespace {

// A sprite named `name`, one world unit a side (pivot at the centre), of
// the SVG body given.
Sprite* svg_sprite(const ArtDir& art, const std::string& name, const std::string& body) {
  art.write(name, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"-50 -50 100 100\">" +
                      body + "</svg>");
  return Assets::instance().sprite(name);
}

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
  ArtDir art("cover_art");
  Scene s;
  // Names of their own: a sprite rasterised in one case would be in the next.
  Sprite* back = svg_sprite(art, std::string("back_") + c.name, "<rect x=\"-50\" y=\"-50\" width=\"100\" height=\"100\" fill=\"#00ff00\"/>");
  Sprite* dot = svg_sprite(art, std::string("dot_") + c.name, "<circle r=\"40\" fill=\"#0000ff\"/>");
  Sprite* cover = svg_sprite(art, std::string("cover_") + c.name, c.art);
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
  ArtDir art("cover_art");
  Scene s;
  Sprite* flat = svg_sprite(art, "flat_orange", kOrange);
  Sprite* two = svg_sprite(art, "two_tone", kTwoTone);
  Sprite* half = svg_sprite(art, "see_through", kSeeThrough);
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
  ArtDir art("cover_art");
  Scene s;
  Sprite* a = svg_sprite(art, "ahead_a", "<circle r=\"40\" fill=\"#ff0000\"/>");
  Sprite* b = svg_sprite(art, "ahead_b", kOrange);
  Sprite* unused = svg_sprite(art, "ahead_unused", kTwoTone);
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
  Sprite* fresh = svg_sprite(art, "ahead_fresh", kTwoTone + std::string("<circle r=\"9\" fill=\"#123456\"/>"));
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
  ArtDir art("cover_art");
  WindowRig rig;
  rig.world.main_camera()->m_background = Color(0, 0, 1, 1);
  rig.add("Back", svg_sprite(art, "window_back", kTwoTone), Vec3(0, 0, 1));
  SpriteView& cover = rig.add("Cover", svg_sprite(art, "window_cover", kOrange), Vec3(0, 0, 0));
  cover.gameObject().node().set_local_scale(Vec3(20.0f, 20.0f, 1));  // wide enough for any shape of window
  cover.set_color(Color(0.5f, 1.0f, 0.0f, 1.0f));
  const std::vector<std::uint32_t> px = rig.picture();
  EXPECT_EQ(rig.renderer->stats().hidden, 1);
  EXPECT_EQ(rig.renderer->stats().quads, 0);  // neither the cover nor what it hides
  ASSERT_FALSE(px.empty());
  // Orange (255, 128, 0) tinted by (0.5, 1, 0): (128, 128, 0), as a drawn quad gives.
  for (std::uint32_t p : {px[0], px[px.size() / 2], px.back()}) EXPECT_EQ(p, 0xff808000u);

  // Once the cover is less than opaque, everything is drawn again.
  cover.set_color(Color(0.5f, 1.0f, 0.0f, 0.9f));
  rig.renderer->draw(rig.world);
  EXPECT_EQ(rig.renderer->stats().hidden, 0);
  EXPECT_EQ(rig.renderer->stats().quads, 2);
}

}  // namespace
