#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "scene/frame/SceneryArt.hpp"

namespace {

struct SvgBox {
  bool ok = false;
  float width = 0, height = 0;
  float vx = 0, vy = 0, vw = 0, vh = 0;
};

float attr(const std::string& text, const std::string& name) {
  const auto p = text.find(" " + name + "=\"");
  if (p == std::string::npos) return -1.0f;
  return std::stof(text.substr(p + name.size() + 3));
}

SvgBox readSvg(const std::string& sprite) {
  SvgBox box;
  std::ifstream in(std::string(FRIZZLE_SOURCE_DIR) + "/assets/art/" + sprite + ".svg");
  if (!in) return box;
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string text = ss.str();
  const auto open = text.find("<svg");
  const auto close = text.find('>', open);
  if (open == std::string::npos || close == std::string::npos) return box;
  const std::string head = text.substr(open, close - open);
  box.width = attr(head, "width");
  box.height = attr(head, "height");
  const auto vb = head.find("viewBox=\"");
  if (vb == std::string::npos) return box;
  box.ok = std::sscanf(head.c_str() + vb + 9, "%f %f %f %f", &box.vx, &box.vy, &box.vw, &box.vh) == 4;
  return box;
}

// Sprite, and the pivot's place inside the box as fractions (0 left/top, 1 right/bottom).
struct PivotCase {
  const char* sprite;
  float fx, fy;
};

class SceneryPivot : public ::testing::TestWithParam<PivotCase> {};

TEST_P(SceneryPivot, BoxMatchesViewBoxAndPivotSitsWhereTheSceneExpects) {
  const PivotCase c = GetParam();
  const SvgBox box = readSvg(c.sprite);
  ASSERT_TRUE(box.ok) << c.sprite;
  EXPECT_FLOAT_EQ(box.width, box.vw) << c.sprite;
  EXPECT_FLOAT_EQ(box.height, box.vh) << c.sprite;
  EXPECT_NEAR(-box.vx / box.vw, c.fx, 0.02f) << c.sprite;
  EXPECT_NEAR(-box.vy / box.vh, c.fy, 0.1f) << c.sprite;
}

INSTANTIATE_TEST_SUITE_P(
    Scenery, SceneryPivot,
    ::testing::Values(PivotCase{"menu_room", 0.5f, 0.5f}, PivotCase{"window_sky", 0.5f, 0.5f},
                      PivotCase{"window_frame", 0.5f, 0.5f}, PivotCase{"arrow", 0.5f, 0.5f},
                      PivotCase{"btn_quit", 0.5f, 0.5f}, PivotCase{"btn_rate", 0.5f, 0.5f},
                      PivotCase{"btn_kiro", 0.5f, 0.5f}, PivotCase{"btn_home", 0.5f, 0.5f},
                      PivotCase{"btn_photo", 0.5f, 0.5f}, PivotCase{"border", 0.0f, 0.5f},
                      PivotCase{"spider", 0.5f, 0.0f}, PivotCase{"clock_face", 0.5f, 0.5f},
                      PivotCase{"clock_hour", 0.5f, 0.78f}, PivotCase{"clock_minute", 0.5f, 0.84f},
                      PivotCase{"clock_second", 0.5f, 0.73f}, PivotCase{"cloud_0", 0.5f, 0.5f},
                      PivotCase{"cloud_1", 0.5f, 0.5f}, PivotCase{"cloud_2", 0.5f, 0.5f},
                      PivotCase{"cat_body", 0.5f, 0.92f}, PivotCase{"cat_head", 0.5f, 0.91f},
                      PivotCase{"cat_tail", 0.13f, 0.9f}, PivotCase{"light", 0.5f, 0.5f},
                      PivotCase{"lamp", 0.5f, 0.3f}, PivotCase{"white", 0.5f, 0.5f},
                      PivotCase{"spark", 0.5f, 0.5f}, PivotCase{"star", 0.5f, 0.5f},
                      PivotCase{"bubble", 0.5f, 0.5f}, PivotCase{"heart", 0.5f, 0.5f},
                      PivotCase{"dot", 0.5f, 0.5f}));

TEST(SceneryArt, CloudsEnterAndLeaveBehindTheWall) {
  using namespace scenery;
  // World x of a cloud's centre, relative to the window centre, at a local x.
  auto rel = [](float localX) { return kSkyNodeX - kWindowX + kSkyNodeScaleX * localX; };
  // Coming back in at the right end of the entry range: still wholly left of the glass.
  EXPECT_LE(rel(-0.4f) + kCloudMaxHalfWidth, -kWindowOpeningHalfW + 1e-4f);
  // Sent back at local 0.35: already wholly right of the glass.
  EXPECT_GE(rel(kCloudBandMaxX) - kCloudMaxHalfWidth, kWindowOpeningHalfW - 1e-4f);
  // The widest drawn cloud is no wider than the band allows.
  for (const CloudStart& c : cloudStarts()) {
    const SvgBox box = readSvg(c.sprite);
    ASSERT_TRUE(box.ok) << c.sprite;
    EXPECT_LE(box.vw / 200.0f, kCloudMaxHalfWidth + 1e-4f) << c.sprite;
    // Cloud centres stay inside the glass vertically at any drawn height.
    const float y = kSkyNodeY - kWindowY + kSkyNodeScaleY * c.y;
    EXPECT_LT(std::abs(y), kWindowOpeningHalfH) << c.sprite;
    EXPECT_GE(c.x, kCloudBandMinX) << c.sprite;
    EXPECT_LE(c.x, kCloudBandMaxX) << c.sprite;
  }
  EXPECT_LT(std::abs(kSkyNodeY - kWindowY + kSkyNodeScaleY * kCloudBandMinY), kWindowOpeningHalfH);
  EXPECT_LT(std::abs(kSkyNodeY - kWindowY + kSkyNodeScaleY * kCloudBandMaxY), kWindowOpeningHalfH);
  EXPECT_FLOAT_EQ(kCloudLocalScaleX * kSkyNodeScaleX, 1.0f);
}

TEST(SceneryArt, SpiderHidesWhenUpAndAlwaysClimbsAfterADescent) {
  using namespace scenery;
  const SvgBox box = readSvg("spider");
  ASSERT_TRUE(box.ok);
  const float spiderHeight = (box.vy + box.vh) / 100.0f;
  EXPECT_GE(kSpiderAnchorY - spiderHeight, 1.25f);  // out of sight above a 2.5-unit screen
  EXPECT_LT(kSpiderDropMin, -0.1f);
  EXPECT_LT(kSpiderDropMax, -0.1f);
  EXPECT_LE(kSpiderDropMin, kSpiderDropMax);
  EXPECT_LE(kSpiderRandomXMin, kSpiderRandomXMax);
  // Wherever it hangs, the spider's legs stay clear of the right lamp's shade.
  const float legHalfW = box.vw / 200.0f;
  EXPECT_LE(kSpiderRandomXMax + legHalfW, kLampRightX - 0.12f + 1e-4f);
  EXPECT_GE(kSpiderAnchorX, kSpiderRandomXMin);
  EXPECT_LE(kSpiderAnchorX, kSpiderRandomXMax);
}

struct CatCase {
  float halfWidth;
};
class SceneryCat : public ::testing::TestWithParam<CatCase> {};

TEST_P(SceneryCat, SitsClearOfTheCurtainAndUnderTheArrow) {
  using namespace scenery;
  const float hw = GetParam().halfWidth;
  const CatPlacement p = catPlacement(hw);
  const SvgBox body = readSvg("cat_body");
  const SvgBox head = readSvg("cat_head");
  ASSERT_TRUE(body.ok);
  ASSERT_TRUE(head.ok);
  const float bodyHalfW = 0.2f * p.scale;  // drawn fur, without the whiskers
  // The curtain covers at most 0.36 at the cat's height.
  EXPECT_GE(p.x - bodyHalfW, -hw + 0.3f) << hw;
  // Ears stay below the left arrow (0.25 tall half) or clear of it sideways.
  const float earTop = p.y + p.scale * (kCatHeadLocalY - head.vy / 100.0f);
  const bool below = earTop <= kArrowY - 0.25f + 0.05f;
  const bool beside = p.x + bodyHalfW < -kArrowShownX - 0.25f;
  EXPECT_TRUE(below || beside) << hw;
  EXPECT_GT(p.scale, 0.5f);
  EXPECT_LE(p.scale, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Scenery, SceneryCat,
                         ::testing::Values(CatCase{2.5f * 4.0f / 3.0f / 2.0f}, CatCase{2.5f * 16.0f / 10.0f / 2.0f},
                                           CatCase{2.5f * 16.0f / 9.0f / 2.0f}, CatCase{2.5f * 21.0f / 9.0f / 2.0f}));

}  // namespace
