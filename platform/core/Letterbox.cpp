/*
 * Computes where a picture of one shape sits inside a window of another, and maps window points
 * back into that picture. An unusable size yields a box of zero width, which window_to_view takes
 * as "no mapping" and passes points through.
 */
#include "platform/core/Letterbox.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

bool Letterbox::fills(int windowW, int windowH) const {
  return std::abs(w - static_cast<float>(windowW)) < 0.5f && std::abs(h - static_cast<float>(windowH)) < 0.5f;
}

Letterbox fit_letterbox(int windowW, int windowH, int viewW, int viewH) {
  Letterbox b;
  if (windowW <= 0 || windowH <= 0 || viewW <= 0 || viewH <= 0) return b;
  const float ww = static_cast<float>(windowW), wh = static_cast<float>(windowH);
  const float vw = static_cast<float>(viewW), vh = static_cast<float>(viewH);
  // The tighter axis decides: 1280x720 in a 1600x1200 window gives min(1.25, 1.67) = 1.25, so the
  // picture is 1600x900 with y = 150.
  b.scale = std::min(ww / vw, wh / vh);
  // Whole pixels, so the bars have crisp edges.
  b.w = std::round(vw * b.scale);
  b.h = std::round(vh * b.scale);
  b.x = std::floor(0.5f * (ww - b.w));
  b.y = std::floor(0.5f * (wh - b.h));
  return b;
}

Vec2 window_to_view(const Letterbox& box, Vec2 p, int viewW, int viewH) {
  if (box.w <= 0.0f || box.h <= 0.0f) return p;
  const float vw = static_cast<float>(viewW), vh = static_cast<float>(viewH);
  const float x = (p.x - box.x) * vw / box.w;
  const float y = (p.y - box.y) * vh / box.h;
  return Vec2(std::clamp(x, 0.0f, vw), std::clamp(y, 0.0f, vh));
}

void landscape_view(int windowW, int windowH, int& viewW, int& viewH) {
  viewW = std::max(1, windowW);
  viewH = std::max(1, windowH);
  // A 720x1280 window gives a view of 720x405.
  if (windowH > windowW) viewH = std::max(1, static_cast<int>(std::lround(static_cast<double>(windowW) * 9.0 / 16.0)));
}

}  // namespace eng
