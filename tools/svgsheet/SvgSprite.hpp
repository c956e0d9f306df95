#pragma once
#include <string>
#include <vector>

#include "platform/draw/Assets.hpp"

class Canvas;

// One SVG picture rasterised by SDL2_image, with its pivot at the SVG user-space origin.
class SvgSprite {
public:
  using Recolour = eng::Assets::Recolour;

  // Reads the SVG file, applies the colour replacements (case-insensitive) to its text and
  // rasterises it at pxPerUserUnit. Returns false and fills error on failure.
  bool load(const std::string& path, const std::vector<Recolour>& recolours, float pxPerUserUnit,
            std::string& error);

  int width() const { return m_width; }
  int height() const { return m_height; }
  // Pivot position in raster pixels from the top-left corner.
  float pivotX() const { return m_pivotX; }
  float pivotY() const { return m_pivotY; }

  // Copies the raster unchanged with its top-left corner at (x, y).
  void drawAt(Canvas& canvas, int x, int y) const;

  // Draws the sprite with its pivot at canvas pixel (px, py), scaled by (sx, sy) in its own
  // axes (SVG x right, y down), then turned by rotDeg counter-clockwise as seen on screen.
  // The raster resolution is treated as the unscaled size.
  void drawTransformed(Canvas& canvas, float px, float py, float rotDeg, float sx, float sy) const;

private:
  // Bilinear sample of the premultiplied raster at raster coordinates (u, v).
  void sample(float u, float v, float out[4]) const;

  int m_width = 0;
  int m_height = 0;
  float m_pivotX = 0.0f;
  float m_pivotY = 0.0f;
  std::vector<float> m_pixels;  // premultiplied r, g, b, a
};
