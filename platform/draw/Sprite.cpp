/*
 * Gives a sprite its texture: either a rectangle of a texture handed in, or a raster made from SVG
 * text when first needed. For SVG, texture() compares the density and size cap Assets now asks for
 * with those of the last raster. On a mismatch it sizes a new one, looks in RasterCache, renders
 * the SVG on a miss, and places the result on an atlas page or in a texture of the sprite's own.
 * warm_raster() does only the cache half, ahead of drawing.
 */
#include "platform/draw/Sprite.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/base/AssetError.hpp"
#include "platform/draw/Assets.hpp"
#include "platform/draw/RasterCache.hpp"

namespace eng {

namespace {
// Owns what create() makes. Each sprite has its own allocation, so the pointers handed out stay
// valid while the vector grows.
std::vector<std::unique_ptr<Sprite>>& made_sprites() {
  static std::vector<std::unique_ptr<Sprite>> s;
  return s;
}
}  // namespace

Sprite* Sprite::create(Texture2D* texture, const PixelRect& rect, const Vec2& pivot, float pixelsPerUnit,
                       std::string name) {
  made_sprites().push_back(std::make_unique<Sprite>(std::move(name), texture, rect, pivot, pixelsPerUnit));
  return made_sprites().back().get();
}

// A pointer that create() did not return, null included, matches nothing and is ignored.
void Sprite::destroy(Sprite* sprite) {
  auto& s = made_sprites();
  s.erase(std::remove_if(s.begin(), s.end(), [&](const auto& p) { return p.get() == sprite; }), s.end());
}

Sprite::Sprite(std::string name, std::string path, std::string svgText, const float viewBox[4])
    : m_name(std::move(name)), m_path(std::move(path)), m_svg(std::move(svgText)) {
  set_view_box(viewBox);
}

// A hundred view box units make one world unit, and the pivot is a fraction from the lower left.
// With {-50, -20, 100, 80} the size is 1 x 0.8 and the pivot (0.5, 0.75). Width and height must
// not be zero.
void Sprite::set_view_box(const float viewBox[4]) {
  m_size = Vec2(viewBox[2], viewBox[3]) / 100.0f;
  // SVG y points down: the origin lies -y0 below the top edge.
  m_pivot = Vec2(-viewBox[0] / viewBox[2], (viewBox[3] + viewBox[1]) / viewBox[3]);
}

Sprite::Sprite(std::string name, Texture2D* texture, const PixelRect& rect, const Vec2& pivot, float pixelsPerUnit)
    : m_name(std::move(name)), m_pivot(pivot), m_texture(texture), m_rect(rect), m_ppu(pixelsPerUnit) {
  const float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
  m_size = Vec2(static_cast<float>(rect.w), static_cast<float>(rect.h)) / ppu;
}

Sprite::~Sprite() = default;

float Sprite::pixels_per_unit() const {
  if (!from_svg()) return m_ppu;
  return m_texelPpu > 0.0f ? m_texelPpu : Assets::instance().pixels_per_unit();
}

// May replace the raster, and throws AssetError when that fails.
Texture2D* Sprite::texture() {
  if (from_svg()) {
    const float ppu = Assets::instance().pixels_per_unit();
    if (stale(ppu, Assets::instance().max_raster_side())) rasterise_now(ppu);
  }
  return m_texture;
}

PixelRect Sprite::rect() {
  // A new raster can land elsewhere, so it has to be made before the rectangle is read.
  if (from_svg()) texture();
  return m_rect;
}

// The stream reads svgText in place, so the text must outlive the call. The caller frees the
// surface; null means `error` is set.
SDL_Surface* Sprite::rasterise(const std::string& svgText, int w, int h, std::string& error) {
  SDL_RWops* rw = SDL_RWFromConstMem(svgText.data(), static_cast<int>(svgText.size()));
  if (!rw) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  if (!s) error = IMG_GetError();
  return s;
}

Sprite::RasterSize Sprite::raster_size(Vec2 size, float ppu, int maxSide) {
  RasterSize r;
  const int cap = std::max(1, maxSide);
  const double w = std::max(0.0, static_cast<double>(size.x) * static_cast<double>(ppu));
  const double h = std::max(0.0, static_cast<double>(size.y) * static_cast<double>(ppu));
  const double longest = std::max(w, h);
  if (!(longest <= static_cast<double>(cap))) {  // NaN and infinity land here too
    r.capped = true;
    if (!std::isfinite(longest) || longest <= 0.0) {
      r.w = r.h = cap;
      return r;
    }
    // One factor for both sides keeps the shape: 2000 x 1000 under a cap of 1024 gives 1024 x 512.
    // A very thin side that rounds to 0 is raised to 1.
    const double k = static_cast<double>(cap) / longest;
    r.w = std::clamp(static_cast<int>(std::lround(w * k)), 1, cap);
    r.h = std::clamp(static_cast<int>(std::lround(h * k)), 1, cap);
    return r;
  }
  // Below the cap: exactly the rounding pictures were always made with.
  r.w = std::max(1, static_cast<int>(std::lround(size.x * ppu)));
  r.h = std::max(1, static_cast<int>(std::lround(size.y * ppu)));
  return r;
}

bool Sprite::stale(float ppu, int cap) const {
  // Compares the density asked for, not the one reached. A capped raster would otherwise never
  // match and be remade on every call.
  return from_svg() && (!m_texture || m_rasterPpu != ppu || m_rasterCap != cap);
}

namespace {
// Whether every texel of an ARGB8888 surface is at full alpha, and whether
// they are all one colour.
void look_at(SDL_Surface* s, Sprite::RasterSize& size) {
  size.opaque = size.uniform = false;
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888 || s->w <= 0 || s->h <= 0) return;
  SDL_LockSurface(s);
  const std::uint32_t first = *static_cast<const std::uint32_t*>(s->pixels);
  bool opaque = true, uniform = true;
  for (int y = 0; y < s->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      if ((row[x] >> 24) != 0xffu) {
        opaque = false;
        break;
      }
      uniform = uniform && row[x] == first;
    }
  }
  SDL_UnlockSurface(s);
  size.opaque = opaque;
  // The scan stops at the first texel that is not opaque, so `uniform` means something only when
  // `opaque` held to the end.
  size.uniform = opaque && uniform;
  size.texel = first;
}
}  // namespace

SDL_Surface* Sprite::cached_raster(float ppu, int cap, RasterSize& size) {
  size = raster_size(m_size, ppu, cap);
  // Zero marks a hash not yet worked out, so the low bit is forced on to keep a real hash from
  // being zero.
  if (m_svgHash == 0) m_svgHash = RasterCache::hash(m_svg) | 1u;
  SDL_Surface* s = RasterCache::load(m_svgHash, size.w, size.h);
  if (s) look_at(s, size);
  return s;
}

SDL_Surface* Sprite::make_raster(float ppu, int cap, RasterSize& size, std::string& error) {
  // Even on a miss this call fills in `size` and m_svgHash, which the steps below use.
  if (SDL_Surface* cached = cached_raster(ppu, cap, size)) return cached;
  SDL_Surface* s = rasterise(m_svg, size.w, size.h, error);
  if (!s) return nullptr;
  // look_at() reads only ARGB8888, so conversion comes before it and before the store.
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!argb) {
      error = SDL_GetError();
      return nullptr;
    }
    s = argb;
  }
  look_at(s, size);
  RasterCache::store(m_svgHash, size.w, size.h, s);
  return s;
}

// Leaves the sprite's texture and rectangle as they are.
bool Sprite::warm_raster(float ppu, int cap, std::string& error) {
  const RasterSize size = raster_size(m_size, ppu, cap);
  if (m_svgHash == 0) m_svgHash = RasterCache::hash(m_svg) | 1u;
  if (RasterCache::has(m_svgHash, size.w, size.h)) return true;
  RasterSize made;
  SDL_Surface* s = make_raster(ppu, cap, made, error);  // stores it
  if (!s) return false;
  SDL_FreeSurface(s);
  return true;
}

void Sprite::rasterise_now(float ppu) {
  const int cap = Assets::instance().max_raster_side();
  RasterSize size;
  std::string error;
  SDL_Surface* s = make_raster(ppu, cap, size, error);
  // Thrown before anything is placed, so the previous raster stays and the next texture() call
  // tries again.
  if (!s) throw AssetError(m_path, "cannot rasterise SVG (" + error + ")");
  place_raster(s, ppu, cap, size);
}

// Takes over `s` and frees it once its texels are placed.
void Sprite::place_raster(SDL_Surface* s, float ppu, int cap, const RasterSize& size) {
  const int h = size.h;
  Texture2D* page = nullptr;
  PixelRect placed;
  if (Assets::instance().pack(s, page, placed)) {
    m_owned.reset();
    m_texture = page;
    m_rect = placed;
  } else {  // bigger than an atlas page: a texture of its own
    if (!m_owned) m_owned = std::make_unique<Texture2D>(0, 0);
    SDL_Renderer* on = Assets::instance().page_renderer();
    if (on && m_owned->make_on_renderer(on, s->w, s->h)) {
      // A window draws it from the renderer's copy alone.
      SDL_LockSurface(s);
      // The surface's pitch is in bytes, four to a texel.
      m_owned->write(PixelRect{0, 0, s->w, s->h}, static_cast<const std::uint32_t*>(s->pixels), s->pitch / 4);
      SDL_UnlockSurface(s);
    } else {
      m_owned->set_keep_pixels(Assets::instance().keeps_pixels());
      m_owned->copy_from(s);
    }
    m_texture = m_owned.get();
    m_rect = PixelRect{0, 0, m_texture->width(), m_texture->height()};
  }
  SDL_FreeSurface(s);
  m_rasterPpu = ppu;
  m_rasterCap = cap;
  m_opaque = size.opaque;
  m_uniform = size.uniform;
  m_texel = size.texel;
  // A capped raster has fewer texels per unit than asked: 512 rows over a height of 10 units give
  // 51.2, not 100.
  m_texelPpu = size.capped && m_size.y > 0.0f ? static_cast<float>(h) / m_size.y : ppu;
}

}  // namespace eng
