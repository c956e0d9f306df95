#include "scene/frame/SceneryArt.hpp"

#include <algorithm>

#include "scene/frame/RoomLayout.hpp"

namespace scenery {

const std::array<CloudStart, 3>& cloudStarts() {
  static const std::array<CloudStart, 3> starts = {{
      {"cloud_0", 0.0f, -0.05f},
      {"cloud_1", -0.3f, 0.15f},
      {"cloud_2", 0.22f, 0.08f},
  }};
  return starts;
}

CatPlacement catPlacement(float halfWidth) {
  // 16:9 is 2.22 units to the edge; from there outwards the cat keeps its place.
  constexpr float kWideHalfWidth = 2.2f;
  if (halfWidth >= kWideHalfWidth) return {kCatX, kCatY, 1.0f};
  // Narrow screens: just inside the left curtain, lower and at 70 %, so its ears
  // stay under the left arrow. The curtain covers about 0.36 of the edge at the
  // cat's height and the smaller body is 0.42 wide.
  constexpr float kNarrowScale = 0.7f;
  constexpr float kNarrowInset = 0.55f;
  const float x = std::min(kCatX + 0.5f, -halfWidth + kNarrowInset);
  return {x, -1.16f, kNarrowScale};
}

RoomScenery menuScenery(float halfWidth) {
  const layout::MenuLayout m = layout::menu_layout(halfWidth);
  RoomScenery r{};
  r.z = 5.0f;
  r.windowSprites = true;
  r.windowShown = m.window.shown;
  r.windowX = m.window.shown ? m.window.x : kWindowX;
  r.windowY = layout::kWindowY;
  r.windowPatch = m.windowPatch ? "menu_window_wall_1" : "menu_window_wall_0";
  // Clouds at 60 % drift on a band 1.85 wide, so each one leaves and comes back
  // wholly under the patch: the glass is 0.9 wide, a cloud at most 0.36.
  r.skyNodeScaleX = 1.85f;
  r.cloudScale = 0.6f;
  r.skyNodeX = r.windowX;
  r.skyNodeY = r.windowY - 0.05f;
  // In front of the room, from the back: sky, clouds (node + local -0.1), patch, frame.
  r.skyDz = -0.02f;
  r.skyNodeDz = 0.06f;
  r.clockX = m.clock.shown ? m.clock.x : kClockX;
  r.clockY = m.clock.shown ? m.clock.y : kClockY;
  r.clockScale = 1.0f;
  r.spiderAnchorX = kSpiderAnchorX;
  r.spiderAnchorY = kSpiderAnchorY;
  r.spiderXMin = kSpiderRandomXMin;
  r.spiderXMax = kSpiderRandomXMax;
  r.spiderDropMin = kSpiderDropMin;
  r.spiderDropMax = kSpiderDropMax;
  r.cat = {m.cat.x, m.cat.y, m.cat.scale};
  r.lamps = true;
  r.lampsShown = m.lampLeft.shown && m.lampRight.shown;
  r.lampLeftX = m.lampLeft.shown ? m.lampLeft.x : kLampLeftX;
  r.lampRightX = m.lampRight.shown ? m.lampRight.x : kLampRightX;
  r.lampY = m.lampLeft.shown ? m.lampLeft.y : kLampY;
  r.glowScale = 1.0f;
  return r;
}

RoomScenery salonScenery(float halfWidth) {
  const layout::SalonWallLayout wall = layout::salon_wall_layout(halfWidth);
  const float cx = layout::kSalonMirrorX[0];
  const float screenRight = wall.view_right(0);
  RoomScenery r{};
  // Built on the wall itself, so z 0 is the wall's.
  r.z = 0.0f;
  r.windowSprites = false;
  r.windowShown = wall.window.shown;
  r.windowX = kSalonWindowX;
  r.windowY = kSalonWindowY;
  r.skyNodeX = kSalonWindowX + (kSkyNodeX - kWindowX);
  r.skyNodeY = kSalonWindowY + (kSkyNodeY - kWindowY);
  // The two lights are the mirror's top bulbs either side of its crown,
  // glowing over the hair.
  r.lamps = false;
  r.lampLeftX = cx - 0.27f;
  r.lampRightX = cx + 0.27f;
  r.lampY = 1.02f;
  r.glowScale = 0.4f;
  // The clock hangs high in the corner between the mirror's arch and the
  // window's awning; where the photo button would cover it (narrow screens)
  // it comes down beside the head.
  r.clockScale = 0.55f;
  const float clockR = 0.28f * r.clockScale;
  const float photoLeft = screenRight - kSalonButtonInset - kSalonButtonHalf;
  r.clockX = cx + 0.82f;
  r.clockY = 0.93f;
  if (r.clockX + clockR > photoLeft - 0.02f) {
    r.clockX = cx + kSalonHeadHalfW + clockR + 0.02f;
    r.clockY = 0.6f;
  }
  // The spider comes down left of the head, right of the home button, and
  // stops with its legs above the hair's reach (its top at y 1.12 .. 1.17,
  // 0.25 of body below).
  r.spiderAnchorY = kSpiderAnchorY;
  r.spiderXMin = wall.spiderXMin;
  r.spiderXMax = wall.spiderXMax;
  r.spiderAnchorX = 0.5f * (r.spiderXMin + r.spiderXMax);
  r.spiderDropMin = -0.43f;
  r.spiderDropMax = -0.38f;
  // The cat sits on the window sill, or without the window on its own shelf,
  // where no table slot shows it behind a curtain.
  r.catShown = wall.cat.shown;
  r.cat = {wall.cat.shown ? wall.cat.x : kSalonWindowX, wall.cat.shown ? wall.cat.y : kSalonSillY, wall.cat.scale};
  return r;
}

}  // namespace scenery
