/*
 * Checks that a camera's two conversions between pixels and world units agree with values worked
 * out by hand and undo each other. A screen point's z is the distance in front of the camera, so
 * it is added to the camera's own z. The window height spans twice the half height, and the width
 * follows from the aspect ratio.
 */
#include <gtest/gtest.h>

#include "platform/core/Camera.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/base/Random.hpp"
#include "platform/core/World.hpp"

using namespace eng;

TEST(CameraConversion, ScreenToWorldAndBackAtCommonSizes) {
  struct Size {
    int w, h;
  };
  for (const Size size : {Size{1280, 720}, Size{1920, 1080}, Size{1024, 768}}) {
    AppConfig cfg;
    cfg.width = size.w;
    cfg.height = size.h;
    World world(cfg);
    auto& obj = world.create("Main Camera");
    obj.node().set_position(Vec3(3.0f, -2.0f, -10.0f));
    Camera& cam = obj.add<Camera>();
    ASSERT_FLOAT_EQ(cam.m_halfHeight, 1.25f);
    const float W = static_cast<float>(size.w), H = static_cast<float>(size.h);
    const float halfWidth = 1.25f * W / H;
    EXPECT_FLOAT_EQ(cam.half_width(), halfWidth);
    EXPECT_FLOAT_EQ(cam.units_per_pixel(), 2.5f / H);
    // Corners and centre; the origin is the lower left.
    struct Case {
      Vec3 screen, world;
    };
    // At 1280 x 720 the half width is 1.25 * 1280 / 720 = 2.222, so the lower left corner at depth
    // 10 gives x = 3 - 2.222, y = -2 - 1.25 and z = -10 + 10.
    const Case cases[] = {
        {Vec3(0.0f, 0.0f, 10.0f), Vec3(3.0f - halfWidth, -3.25f, 0.0f)},
        {Vec3(W, H, 10.0f), Vec3(3.0f + halfWidth, -0.75f, 0.0f)},
        {Vec3(W / 2, H / 2, 0.0f), Vec3(3.0f, -2.0f, -10.0f)},
        {Vec3(0.0f, H, 12.5f), Vec3(3.0f - halfWidth, -0.75f, 2.5f)},
    };
    for (const Case& k : cases) {
      const Vec3 got = cam.screen_to_world(k.screen);
      EXPECT_NEAR(got.x, k.world.x, 1e-5f) << size.w;
      EXPECT_NEAR(got.y, k.world.y, 1e-5f) << size.w;
      EXPECT_NEAR(got.z, k.world.z, 1e-5f) << size.w;
      const Vec3 back = cam.world_to_screen(k.world);
      // Looser than the world check because errors grow with the scale: at height 720 one unit is
      // 288 pixels.
      EXPECT_NEAR(back.x, k.screen.x, 1e-2f) << size.w;
      EXPECT_NEAR(back.y, k.screen.y, 1e-2f) << size.w;
      EXPECT_NEAR(back.z, k.screen.z, 1e-5f) << size.w;
    }
    Random rng(7);
    for (int i = 0; i < 200; ++i) {
      const Vec3 s(rng.range(0.0f, W), rng.range(0.0f, H), rng.range(0.0f, 20.0f));
      const Vec3 back = cam.world_to_screen(cam.screen_to_world(s));
      EXPECT_NEAR(back.x, s.x, 2e-3f);
      EXPECT_NEAR(back.y, s.y, 2e-3f);
      EXPECT_NEAR(back.z, s.z, 1e-5f);
    }
  }
}

TEST(CameraConversion, HalfHeightSetsTheScale) {
  World world;
  auto& obj = world.create("Main Camera");
  Camera& cam = obj.add<Camera>();
  cam.m_halfHeight = 5.0f;
  const Vec3 top = cam.screen_to_world(Vec3(640.0f, 720.0f, 0.0f));
  EXPECT_NEAR(top.y, 5.0f, 1e-5f);
  // 5 * 1280 / 720 = 8.889 is the half width, so this point lies on the right edge at mid height,
  // pixel (1280, 360).
  const Vec3 right = cam.world_to_screen(Vec3(5.0f * 1280.0f / 720.0f, 0.0f, 0.0f));
  EXPECT_NEAR(right.x, 1280.0f, 1e-2f);
  EXPECT_NEAR(right.y, 360.0f, 1e-2f);
}
