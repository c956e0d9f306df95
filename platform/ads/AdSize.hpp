#pragma once
// Banner sizes and places of the mobile-ads layer.

namespace eng::ads {

// A banner size in density-independent points; the smart banner is as wide
// as the screen and as high as the screen's height calls for.
struct AdSize {
  int width = 320;
  int height = 50;
  bool smart = false;

  static AdSize Banner() { return {320, 50, false}; }
  static AdSize SmartBanner() { return {0, 0, true}; }
  friend bool operator==(const AdSize&, const AdSize&) = default;
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// A banner's place on a screen, in pixels from the top left.
struct AdRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// Pixels per point on a screen of this size: a 360-point short side.
float ad_density(int screenWidth, int screenHeight);
// The size in pixels of a banner on that screen.
AdRect ad_rect(const AdSize& size, AdPosition position, int screenWidth, int screenHeight);

}  // namespace eng::ads
