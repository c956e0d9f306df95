#pragma once
#include <cstdint>

#include "platform/Math.hpp"

struct SDL_Surface;

namespace eng {

class Texture2D;

// The headless renderer's own rasteriser: textured, tinted, alpha-blended
// parallelograms (sprites under any affine transform) straight into a 32-bit
// ARGB surface. Texels drawn one to one are copied, scaled or turned ones
// are filtered bilinearly; exactly repeatable.
class RendererSoftware {
 public:
  struct Corner {
    Vec2 pos;  // target pixels, y down
    Vec2 uv;   // 0..1 across the texture, v from the top
  };

  void begin(SDL_Surface* target);
  void end();
  void clear(std::uint32_t argb);
  // Corners in order: top left, top right, bottom right, bottom left of the
  // sprite (any affine image of a rectangle). `rgba` is the tint, R in the
  // low byte.
  void quad(const Texture2D& texture, const Corner corners[4], std::uint32_t rgba);

 private:
  SDL_Surface* m_target = nullptr;
  std::uint32_t* m_pixels = nullptr;
  int m_pitch = 0;  // in pixels
  int m_width = 0;
  int m_height = 0;
};

}  // namespace eng
