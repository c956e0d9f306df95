#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/Math.hpp"
#include "platform/draw/Texture2D.hpp"

namespace eng {

// A picture to draw: a rectangle of a texture, a pivot and a size in world
// units. Sprites from SVG art keep their source and are rasterised on first
// use at the resolution the screen needs (again when that changes); sprites
// made from a texture show that texture's pixels.
class Sprite {
 public:
  // A sprite showing `rect` (pixels, lower-left origin) of `texture`.
  // `pivot` is a fraction of the rectangle from its lower left corner
  // ((0.5, 0.5) is the centre); `pixelsPerUnit` fixes the size in world units.
  // The sprite lives until destroy() (or the end of the process); the texture
  // must outlive it.
  static Sprite* create(Texture2D* texture, const PixelRect& rect, const Vec2& pivot, float pixelsPerUnit,
                        std::string name = "Sprite");
  static void destroy(Sprite* sprite);

  // An SVG sprite over the given (already recoloured) document. The viewBox
  // gives the size (100 user units = 1 world unit) and the pivot (the user
  // space origin).
  Sprite(std::string name, std::string path, std::string svgText, const float viewBox[4]);
  Sprite(std::string name, Texture2D* texture, const PixelRect& rect, const Vec2& pivot, float pixelsPerUnit);
  ~Sprite();
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  const std::string& name() const { return m_name; }
  // Size in world units, and the pivot as a fraction from the lower left.
  Vec2 size() const { return m_size; }
  Vec2 pivot() const { return m_pivot; }
  // Texture pixels per world unit (vertically).
  float pixels_per_unit() const;
  bool from_svg() const { return !m_svg.empty(); }
  const std::string& path() const { return m_path; }

  // The texture and the shown rectangle; an SVG sprite is rasterised here
  // when it has no pixels yet or the screen resolution changed.
  Texture2D* texture();
  PixelRect rect();
  // Whether the raster now held covers its whole rectangle at full alpha
  // (false until rasterised, and for sprites made from a texture).
  bool opaque() const { return m_opaque && m_texture; }
  // Whether that raster is one colour throughout: then `argb` holds it.
  bool uniform(std::uint32_t& argb) const {
    argb = m_texel;
    return m_uniform && opaque();
  }

  // Rasterises an SVG document to a surface of w x h pixels (null and an
  // error text on failure).
  static SDL_Surface* rasterise(const std::string& svgText, int w, int h, std::string& error);

  // The raster of a picture `size` world units big at `ppu` pixels per
  // unit: w x h pixels, at least 1 a side, scaled down (aspect kept) so that
  // neither side is over `maxSide`.
  struct RasterSize {
    int w = 1, h = 1;
    bool capped = false;
    bool opaque = false;  // the raster made: every texel at full alpha
    bool uniform = false;  // ... and every texel the same, `texel` (ARGB)
    std::uint32_t texel = 0;
  };
  static RasterSize raster_size(Vec2 size, float ppu, int maxSide);

 private:
  friend class Assets;
  void rasterise_now(float ppu);
  // Whether texture() would rasterise now.
  bool stale(float ppu, int cap) const;
  // The raster for `ppu` under `cap` as an ARGB8888 surface, from the disk
  // cache or made (and cached); null and `error` on failure. Touches only
  // this sprite, so different sprites can be made on different threads.
  SDL_Surface* make_raster(float ppu, int cap, RasterSize& size, std::string& error);
  // make_raster() from the disk cache alone: null when it is not there.
  SDL_Surface* cached_raster(float ppu, int cap, RasterSize& size);
  // Makes sure the disk cache holds the raster for `ppu` under `cap`
  // (rasterising it when not); false and `error` on failure.
  bool warm_raster(float ppu, int cap, std::string& error);
  // Puts a made raster on an atlas page (or a texture of its own); frees it.
  void place_raster(SDL_Surface* argb, float ppu, int cap, const RasterSize& size);
  // Size and pivot from an SVG viewBox.
  void set_view_box(const float viewBox[4]);

  std::string m_name;
  std::string m_path;
  std::string m_svg;
  Vec2 m_size{0.0f};
  Vec2 m_pivot{0.5f};
  Texture2D* m_texture = nullptr;
  std::unique_ptr<Texture2D> m_owned;
  PixelRect m_rect;
  float m_ppu = 100.0f;
  float m_rasterPpu = 0.0f;   // the resolution asked for when rasterised
  float m_texelPpu = 0.0f;    // what the raster has (less when capped)
  int m_rasterCap = 0;
  std::uint64_t m_svgHash = 0;  // of m_svg, 0 until needed
  bool m_opaque = false;
  bool m_uniform = false;
  std::uint32_t m_texel = 0;
};

}  // namespace eng
