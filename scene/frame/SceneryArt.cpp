#include "scene/frame/SceneryArt.hpp"

#include <algorithm>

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

}  // namespace scenery
