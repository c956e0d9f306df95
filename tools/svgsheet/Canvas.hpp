#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A premultiplied floating-point RGBA picture that sprites are composited onto.
class Canvas {
public:
  Canvas(int width, int height, std::uint32_t backgroundRgb);

  int width() const { return m_width; }
  int height() const { return m_height; }

  // Blends one straight-alpha colour over pixel (x, y); out-of-range pixels are ignored.
  void blend(int x, int y, float r, float g, float b, float a);
  // Blends an already premultiplied colour over pixel (x, y).
  void blendPremultiplied(int x, int y, float r, float g, float b, float a);

  // A small cross centred on (cx, cy), used to mark a sprite's pivot.
  void cross(float cx, float cy, int halfSize, std::uint32_t rgb);

  // Writes the picture as an opaque-background PNG. Returns false and fills error on failure.
  bool savePng(const std::string& path, std::string& error) const;

private:
  int m_width;
  int m_height;
  std::vector<float> m_pixels;  // r, g, b, a premultiplied, row-major, top row first
};
