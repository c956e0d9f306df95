/*
 * Draws small scenes headlessly and compares single pixels, sampled at world positions, with the
 * colours expected there. Each scene is built from coloured sprites or a line, drawn, and then
 * probed both inside the shapes and just outside them, so a shape that is misplaced or too large
 * fails as well as a missing one. The cases cover depth order, tint and blending, transforms,
 * lines, repeatable PNG output and extreme positions or scales. Anything changed after a draw
 * shows only once the scene is drawn again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include <unistd.h>

#include "platform/draw/Assets.hpp"
#include "platform/draw/LineRenderer.hpp"
#include "tests/draw_fixture.hpp"

using namespace eng;
using namespace drawtest;

namespace {

struct OrderCase {
  const char* name;
  float zFirst;   // the red view, made first
  float zSecond;  // the blue view, made second
  // The colour wanted where the two views overlap; outside the overlap each view shows its own
  // colour in every case.
  std::uint32_t expected;
};

}  // namespace

TEST(DrawSprites, SmallerZIsOnTopAndTiesGoByCreationOrder) {
  const OrderCase cases[] = {
      {"blue nearer", 1.0f, 0.0f, kBlue},
      {"red nearer although made first", -1.0f, 0.5f, kRed},
      {"same z: the later one on top", 0.0f, 0.0f, kBlue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh scene for each case, so creation order is again red then blue and nothing from the
    // last case is left in the picture.
    Scene s;
    s.view("Red", s.solid(kRed), Vec3(-0.2f, 0, c.zFirst));
    s.view("Blue", s.solid(kBlue), Vec3(0.2f, 0, c.zSecond));
    s.draw();
    // The sprites are one unit wide, so red spans x -0.7..0.3 and blue -0.3..0.7, and they share
    // -0.3..0.3.
    EXPECT_EQ(s.at(0.0f, 0.0f), c.expected);       // the overlap
    EXPECT_EQ(s.at(-0.6f, 0.0f), kRed);            // red alone
    EXPECT_EQ(s.at(0.6f, 0.0f), kBlue);            // blue alone
    EXPECT_EQ(s.at(0.0f, 0.8f), 0xff000000u);      // background
  }
}

TEST(DrawSprites, TintMultipliesAndHalfAlphaBlends) {
  Scene s;
  s.camera->m_background = Color(0, 0, 1, 1);
  auto& o = s.view("Tinted", s.solid(kWhite), Vec3(0, 0, 0));
  // White times this tint is red at half alpha, so over the blue background the red and blue
  // channels both end near 255 / 2; the tolerance of 2 allows for rounding.
  o.get<SpriteView>()->set_color(Color(1, 0, 0, 0.5f));
  s.draw();
  const std::uint32_t p = s.at(0, 0);
  EXPECT_NEAR(channel(p, 16), 128, 2);  // half red
  EXPECT_EQ(channel(p, 8), 0);
  EXPECT_NEAR(channel(p, 0), 127, 2);  // half the blue behind
  // Disabled or hidden views draw nothing.
  o.get<SpriteView>()->set_enabled(false);
  s.draw();
  EXPECT_EQ(s.at(0, 0), 0xff0000ffu);
  // Enabled again first, so that the next check depends on the inactive object alone.
  o.get<SpriteView>()->set_enabled(true);
  o.set_active(false);
  s.draw();
  EXPECT_EQ(s.at(0, 0), 0xff0000ffu);
}

TEST(DrawSprites, TransformsMirrorRotateAndFollowTheParent) {
  // Left half red, right half green; the top right corner blue.
  auto marked = [](int x, int y) -> std::uint32_t {
    // Texel rows count upwards from the bottom. With 8 texels across one unit, texel 6 starts at 6
    // / 8 - 0.5 = 0.25, so the sample at (0.43, 0.43) lies in the blue corner.
    if (x >= 6 && y >= 6) return kBlue;
    return x < 4 ? kRed : kGreen;
  };
  {
    SCOPED_TRACE("no transform");
    Scene s;
    s.view("V", s.sprite(marked), Vec3(0));
    s.draw();
    EXPECT_EQ(s.at(-0.3f, -0.3f), kRed);
    EXPECT_EQ(s.at(0.3f, -0.3f), kGreen);
    EXPECT_EQ(s.at(0.43f, 0.43f), kBlue);
  }
  {
    SCOPED_TRACE("x scale -1 mirrors");
    Scene s;
    auto& o = s.view("V", s.sprite(marked), Vec3(0));
    // Only x flips: the blue corner moves from top right to top left and stays at the top.
    o.node().set_local_scale(Vec3(-1, 1, 1));
    s.draw();
    EXPECT_EQ(s.at(-0.3f, -0.3f), kGreen);
    EXPECT_EQ(s.at(0.3f, -0.3f), kRed);
    EXPECT_EQ(s.at(-0.43f, 0.43f), kBlue);
  }
  {
    SCOPED_TRACE("90 degrees turns the marked corner to the top left");
    Scene s;
    auto& o = s.view("V", s.sprite(marked), Vec3(0));
    o.node().set_local_rotation(rotation_z(90.0f));
    s.draw();
    // A quarter turn to the left: the left half goes below, the right half above.
    EXPECT_EQ(s.at(-0.43f, 0.43f), kBlue);
    EXPECT_EQ(s.at(0.3f, 0.3f), kGreen);
    EXPECT_EQ(s.at(0.3f, -0.3f), kRed);
    EXPECT_EQ(s.at(-0.3f, -0.3f), kRed);
    EXPECT_EQ(s.at(-0.3f, 0.1f), kGreen);
  }
  {
    SCOPED_TRACE("non-uniform scale stretches");
    Scene s;
    auto& o = s.view("V", s.solid(kGreen), Vec3(0));
    // The sprite now spans x -0.25..0.25 and y -0.9..0.9, so 0.85 is inside it vertically and 0.35
    // is outside it horizontally.
    o.node().set_local_scale(Vec3(0.5f, 1.8f, 1));
    s.draw();
    EXPECT_EQ(s.at(0.0f, 0.85f), kGreen);
    EXPECT_EQ(s.at(0.35f, 0.0f), 0xff000000u);
  }
  {
    SCOPED_TRACE("a child follows its parent");
    Scene s;
    auto& parent = s.world.create("Parent");
    parent.node().set_local_position(Vec3(0.5f, -0.25f, 0));
    parent.node().set_local_rotation(rotation_z(90.0f));
    parent.node().set_local_scale(Vec3(0.5f, 0.5f, 1));
    auto& child = s.view("Child", s.solid(kRed), Vec3(1.0f, 0, 0), &parent);
    // Both scales multiply, so the child is 0.25 units wide and reaches only 0.125 from its
    // centre. That leaves the parent's own position empty, as well as (1.0, -0.25), where the
    // child would land if the rotation were skipped.
    child.node().set_local_scale(Vec3(0.5f, 0.5f, 1));
    s.draw();
    // (1, 0) under scale 0.5 and a quarter turn lands 0.5 above the parent.
    EXPECT_EQ(s.at(0.5f, 0.25f), kRed);
    EXPECT_EQ(s.at(0.5f, -0.25f), 0xff000000u);
    EXPECT_EQ(s.at(1.0f, -0.25f), 0xff000000u);
    // Only the parent moves here, so the child's world position has to be worked out anew for the
    // second draw.
    parent.node().set_local_position(Vec3(-0.5f, -0.25f, 0));
    s.draw();
    EXPECT_EQ(s.at(-0.5f, 0.25f), kRed);
    EXPECT_EQ(s.at(0.5f, 0.25f), 0xff000000u);
  }
}

TEST(DrawSprites, LineIsABandBetweenItsTwoPoints) {
  Scene s;
  auto& o = s.world.create("Line");
  o.node().set_local_position(Vec3(0, 0.5f, 0));
  auto& line = o.add<LineRenderer>();
  // The points are local to the node, which sits at y 0.5. With a width of 0.2 the band covers x
  // -0.8..0.8 and y 0.4..0.6.
  line.set_points(Vec3(-0.8f, 0, 0), Vec3(0.8f, 0, 0));
  line.m_width = 0.2f;
  line.m_color = Color(0, 1, 0, 1);
  s.draw();
  EXPECT_EQ(s.at(0.0f, 0.5f), kGreen);
  EXPECT_EQ(s.at(-0.7f, 0.5f), kGreen);
  EXPECT_EQ(s.at(0.0f, 0.7f), 0xff000000u);
  EXPECT_EQ(s.at(0.95f, 0.5f), 0xff000000u);
}

TEST(DrawSprites, PicturesAreByteIdenticalAcrossRuns) {
  const auto dir = std::filesystem::temp_directory_path() / ("frizzle_draw_png_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string bytes[2];
  for (int run = 0; run < 2; ++run) {
    // The scene and its renderer are built anew in each run, so equal bytes cannot come from
    // reusing the first picture.
    Scene s;
    s.camera->m_background = Color(0.9f, 0.8f, 0.7f, 1);
    s.view("A", s.solid(kRed), Vec3(-0.3f, 0.1f, 1));
    auto& b = s.view("B", s.solid(kBlue), Vec3(0.2f, -0.1f, 0));
    b.node().set_local_rotation(rotation_z(33.0f));
    b.get<SpriteView>()->set_color(Color(1, 1, 1, 0.6f));
    const auto path = (dir / ("pic" + std::to_string(run) + ".png")).string();
    s.renderer.save_png(s.world, path);
    std::ifstream in(path, std::ios::binary);
    bytes[run].assign(std::istreambuf_iterator<char>(in), {});
    SDL_Surface* back = IMG_Load(path.c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, kSize);
    EXPECT_EQ(back->h, kSize);
    SDL_FreeSurface(back);
  }
  // Two failed reads would give two empty strings, which compare equal; the size check rules that
  // out.
  EXPECT_GT(bytes[0].size(), 100u);
  EXPECT_EQ(bytes[0], bytes[1]);
  std::filesystem::remove_all(dir);
}

TEST(DrawSprites, HugeSpritesCoverThePictureAndNonFiniteOnesDrawNothing) {
  Scene s;
  // Far wider than an int counts pixels: it still covers everything.
  s.view("Huge", s.solid(kRed), Vec3(0, 0, 1)).node().set_local_scale(Vec3(1e9f, 1e9f, 1));
  // Both blue views are at z 0, in front of the red one at z 1, so any pixel they drew would show
  // as blue over red.
  s.view("Lost", s.solid(kBlue), Vec3(std::nanf(""), 0, 0));
  s.view("Far", s.solid(kBlue), Vec3(std::numeric_limits<float>::infinity(), 0, 0));
  s.draw();
  for (const auto& p : {Vec2(0, 0), Vec2(-0.95f, -0.95f), Vec2(0.95f, 0.95f)}) EXPECT_EQ(s.at(p.x, p.y), kRed);
}
