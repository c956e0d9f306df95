/*
 * Turns a banner size in points and a place into a pixel rectangle, scaling by a density taken
 * from the screen's shorter side.
 */
#include "platform/ads/AdSize.hpp"

#include <algorithm>
#include <cmath>

namespace eng::ads {

float ad_density(int screenWidth, int screenHeight) {
  const int shortSide = std::min(screenWidth, screenHeight);
  // A 1080 by 1920 screen gives 1080 / 360 = 3; a short side under 360 is held at 1.
  return std::max(1.0f, static_cast<float>(shortSide) / 360.0f);
}

AdRect ad_rect(const AdSize& size, AdPosition position, int screenWidth, int screenHeight) {
  const float d = ad_density(screenWidth, screenHeight);
  AdRect r;
  if (size.smart) {
    const float heightPoints = static_cast<float>(screenHeight) / d;
    // At 1080 by 1920 the height is 1920 / 3 = 640 points, so 50 is chosen and becomes 150 pixels.
    const int h = heightPoints <= 400.0f ? 32 : heightPoints <= 720.0f ? 50 : 90;
    r.width = screenWidth;
    r.height = static_cast<int>(std::lround(static_cast<float>(h) * d));
  } else {
    // Cut to the screen, so a fixed size larger than it cannot give negative offsets below.
    r.width = std::min(screenWidth, static_cast<int>(std::lround(static_cast<float>(size.width) * d)));
    r.height = std::min(screenHeight, static_cast<int>(std::lround(static_cast<float>(size.height) * d)));
  }
  const int left = 0, centre = (screenWidth - r.width) / 2, right = screenWidth - r.width;
  const int top = 0, middle = (screenHeight - r.height) / 2, bottom = screenHeight - r.height;
  switch (position) {
    case AdPosition::Top: r.x = centre; r.y = top; break;
    case AdPosition::Bottom: r.x = centre; r.y = bottom; break;
    case AdPosition::TopLeft: r.x = left; r.y = top; break;
    case AdPosition::TopRight: r.x = right; r.y = top; break;
    case AdPosition::BottomLeft: r.x = left; r.y = bottom; break;
    case AdPosition::BottomRight: r.x = right; r.y = bottom; break;
    case AdPosition::Center: r.x = centre; r.y = middle; break;
  }
  return r;
}

}  // namespace eng::ads
