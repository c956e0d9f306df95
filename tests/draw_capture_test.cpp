/*
 * Renders one mixed scene to an off-screen target and to the screen and requires equal pixels,
 * then turns a capture into a sprite and draws it in a second scene. read_pixels takes from the
 * active RenderTarget, or from the screen when none is active, so the tests set the target just
 * before reading and clear it right after. The scene is not stepped between the two renders, so
 * both show the same moment.
 */
#include <gtest/gtest.h>

#include "platform/draw/Emitter.hpp"
#include "platform/draw/LineRenderer.hpp"
#include "platform/draw/RenderTarget.hpp"
#include "tests/draw_fixture.hpp"

using namespace eng;
using namespace drawtest;

namespace {
void build(Scene& s) {
  s.camera->m_background = Color(0.2f, 0.4f, 0.6f, 1);
  s.view("Back", s.solid(0xffffcc88u), Vec3(0, 0, 5)).node().set_local_scale(Vec3(1.8f, 1.8f, 1));
  auto& a = s.view("A", s.solid(kRed), Vec3(-0.3f, 0.2f, 1));
  a.node().set_local_rotation(rotation_z(20.0f));
  auto& b = s.view("B", s.solid(kBlue), Vec3(0.25f, -0.2f, 0));
  // Half transparent, so blending is part of what the two pictures must agree on.
  b.get<SpriteView>()->set_color(Color(1, 1, 1, 0.5f));
  auto& l = s.world.create("Line");
  auto& line = l.add<LineRenderer>();
  line.set_points(Vec3(-0.9f, -0.8f, 0), Vec3(0.9f, 0.7f, 0));
  line.m_width = 0.08f;
  auto& e = s.world.create("Sparks");
  auto& em = e.add<Emitter>();
  // With no steady rate, the sparks come from the burst of 12 that play() starts.
  em.m_rate = 0.0f;
  em.m_burstCount = 12;
  em.m_speed = 0.8f;
  em.m_startSize = 0.15f;
  em.m_startColor = Color(1, 1, 0, 1);
  s.world.step(1.0f / 60.0f);
  em.play();
  // Gives the particles ten frames to spread out before the picture is taken.
  for (int i = 0; i < 10; ++i) s.world.step(1.0f / 60.0f);
}
}  // namespace

TEST(DrawCapture, RenderTargetCaptureEqualsTheScreenPicture) {
  Scene s;
  build(s);
  s.draw();

  RenderTarget target(kSize, kSize, 24);
  EXPECT_EQ(target.depth(), 24);
  target.render(*s.camera);
  RenderTarget::set_active(&target);
  Texture2D captured(kSize, kSize);
  captured.read_pixels(PixelRect{0, 0, kSize, kSize}, 0, 0);
  RenderTarget::set_active(nullptr);
  captured.apply();

  int differing = 0, coloured = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      if (captured.get_pixel(x, y) != s.pixel(x, y)) ++differing;
      // This is the background colour as ARGB: 0.2, 0.4 and 0.6 of 255 are 0x33, 0x66 and 0x99.
      // Counting other pixels guards against two empty pictures passing as equal.
      if (s.pixel(x, y) != 0xff336699u) ++coloured;
    }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(coloured, kSize * kSize / 2);  // the scene really is in the picture

  // Reading from the screen (no active target) gives the same pixels, and a
  // part read to an offset lands there.
  Texture2D part(16, 16);
  // Copies 8 by 8 pixels from (20, 30) to (4, 6), so source pixel (21, 32) lands at (5, 8).
  part.read_pixels(PixelRect{20, 30, 8, 8}, 4, 6);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(part.get_pixel(4 + x, 6 + y), s.pixel(20 + x, 30 + y));
  // Pixels outside the copied block keep their initial zero.
  EXPECT_EQ(part.get_pixel(0, 0), 0u);
}

TEST(DrawCapture, SpriteFromACapturedRectangleShowsThosePixels) {
  Scene s;
  build(s);
  RenderTarget target(kSize, kSize);
  target.render(*s.camera);
  RenderTarget::set_active(&target);
  Texture2D captured(kSize, kSize);
  captured.read_pixels(PixelRect{0, 0, kSize, kSize}, 0, 0);
  RenderTarget::set_active(nullptr);
  captured.apply();
  s.draw();

  // The left half of the capture, pivot at its lower left, 32 pixels per unit:
  // drawn at the camera's lower left corner it covers the same screen pixels.
  Sprite* half = Sprite::create(&captured, PixelRect{0, 0, 32, 64}, Vec2(0, 0), 32.0f, "photo");
  EXPECT_FLOAT_EQ(half->size().x, 1.0f);
  EXPECT_FLOAT_EQ(half->size().y, 2.0f);
  Scene shown;
  // Magenta marks whatever the photo leaves uncovered.
  shown.camera->m_background = Color(1, 0, 1, 1);
  shown.view("Photo", half, Vec3(-1, -1, 0));
  shown.draw();
  int differing = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < 32; ++x)
      if (shown.pixel(x, y) != s.pixel(x, y)) ++differing;
  EXPECT_EQ(differing, 0);
  // The sprite is 32 pixels wide, so column 48 must still show the background.
  EXPECT_EQ(shown.pixel(48, 32), 0xffff00ffu);
  // A sprite made with create is released by its maker.
  Sprite::destroy(half);
}
