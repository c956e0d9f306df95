// Sections, in order; each opens at its "// --- name ---" line:
//   recolouring and the view box
//   the store, its folder and its resolution
//   pages: sizing, placing and packing
//   draw time: drawn pages and idle pages
//   rasters: prepare, warm and make ahead
//   usage and the white block
//   sprites by name: loading and variants

#include "platform/draw/Assets.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/base/AssetDir.hpp"
#include "platform/base/AssetError.hpp"
#include "platform/core/Camera.hpp"
#include "platform/draw/RasterCache.hpp"
#include "platform/base/Report.hpp"
#include "platform/base/WorkerPool.hpp"
#include "platform/core/World.hpp"

namespace eng {

// --- recolouring and the view box ---

namespace {

bool equal_nocase(char a, char b) {
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

void replace_all_nocase(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  std::size_t pos = 0;
  while (pos + from.size() <= text.size()) {
    bool match = true;
    for (std::size_t i = 0; i < from.size() && match; ++i) match = equal_nocase(text[pos + i], from[i]);
    if (match) {
      text.replace(pos, from.size(), to);
      pos += to.size();
    } else {
      ++pos;
    }
  }
}

}  // namespace

bool Assets::parse_view_box(const std::string& text, float box[4]) {
  const std::size_t svg = text.find("<svg");
  if (svg == std::string::npos) return false;
  const std::size_t close = text.find('>', svg);
  const std::size_t at = text.find("viewBox=", svg);
  if (at == std::string::npos || close == std::string::npos || at > close) return false;
  const char* p = text.c_str() + at + 8;
  if (*p != '"' && *p != '\'') return false;
  ++p;
  for (int i = 0; i < 4; ++i) {
    while (*p == ' ' || *p == ',') ++p;
    char* end = nullptr;
    box[i] = std::strtof(p, &end);
    if (end == p) return false;
    p = end;
  }
  return box[2] > 0.0f && box[3] > 0.0f;
}

void Assets::recolour(std::string& text, const std::vector<Recolour>& recolours) {
  for (const auto& [from, to] : recolours) replace_all_nocase(text, from, to);
}

// --- the store, its folder and its resolution ---

Assets& Assets::instance() {
  static Assets a;
  return a;
}

Assets::Assets() {
  // What the old scene drew makes room for what the new one draws.
  World::add_reload_listener([] { Assets::instance().drop_undrawn(); });
}

const std::string& Assets::art_dir() const {
  if (m_artDir.empty()) m_artDir = (asset_dir() / "art").string();
  return m_artDir;
}

std::string Assets::path_of(std::string_view name) const { return art_dir() + "/" + std::string(name) + ".svg"; }

float Assets::pixels_per_unit() const {
  if (m_ppu > 0.0f) return m_ppu;
  float height = 720.0f, halfHeight = 1.25f;
  if (World* w = World::current()) {
    height = static_cast<float>(w->screen_height());
    if (Camera* cam = w->main_camera()) halfHeight = cam->m_halfHeight;
  }
  return halfHeight > 0.0f && height > 0.0f ? height / (2.0f * halfHeight) : 100.0f;
}

void Assets::set_pixels_per_unit(float ppu) {
  if (ppu == m_ppu) return;
  const float before = pixels_per_unit();
  m_ppu = ppu;
  // Headless pages are laid out again from the start (so pictures do not
  // depend on what was rasterised before the first one); a window keeps
  // what is already made at this resolution.
  if (m_keepPixels || ppu != before) forget_rasters();
}

void Assets::forget_rasters() {
  // Everything is rasterised again, on its next use, at the new size.
  reset_pages();
  for (auto& [name, sprite] : m_sprites)
    if (sprite->from_svg()) {
      sprite->m_rasterPpu = 0.0f;
      sprite->m_texelPpu = 0.0f;
      sprite->m_texture = nullptr;
      sprite->m_owned.reset();
    }
}

void Assets::set_keep_pixels(bool keep) {
  bool gone = false;
  for (const Page& p : m_pages) gone = gone || p.texture->lost() || (keep && !p.texture->has_pixels());
  for (const auto& [name, sprite] : m_sprites)
    if (sprite->m_owned && sprite->m_texture == sprite->m_owned.get())
      gone = gone || sprite->m_owned->lost() || (keep && !sprite->m_owned->has_pixels());
  if (keep != m_keepPixels) {
    m_keepPixels = keep;
    for (Page& p : m_pages) p.texture->set_keep_pixels(keep);
    for (auto& [name, sprite] : m_sprites)
      if (sprite->m_owned) sprite->m_owned->set_keep_pixels(keep);
  }
  if (gone) forget_rasters();
}

void Assets::set_renderer_raster_limit(int side) {
  const int limit = side > 0 ? std::min(side, kMaxRasterSide) : kMaxRasterSide;
  if (limit == m_rasterLimit) return;
  const int before = max_raster_side();
  m_rasterLimit = limit;
  if (max_raster_side() != before) forget_rasters();
}

void Assets::set_raster_ceiling(int side) {
  const int ceiling = side > 0 ? std::min(side, kMaxRasterSide) : kMaxRasterSide;
  if (ceiling == m_rasterCeiling) return;
  const int before = max_raster_side();
  m_rasterCeiling = ceiling;
  if (max_raster_side() != before) forget_rasters();
}

// --- pages: sizing, placing and packing ---

namespace {
// Transparent gap round every picture on a page, the page's edges included:
// filtering just past a picture's edge then reads clear texels wherever the
// picture was packed (at an edge the sampler would repeat the edge texel).
constexpr int kPad = 2;
}

void Assets::page_size_for(int w, int h, int& cols, int& rows) const {
  // Pack this picture and the rest of the batch into an empty page of a
  // few widths; the one that takes the most of them in the fewest texels
  // wins. Placing the same pictures in the same order on a page cut to
  // what they took puts each where it went here.
  const auto round_up = [](int n) { return std::clamp((n + 63) / 64 * 64, kMinPageSide, kPageSize); };
  cols = rows = kPageSize;
  std::size_t bestCount = 0, bestArea = 0;
  for (const int width : {kPageSize, kPageSize * 3 / 4, kPageSize / 2, kPageSize * 3 / 8, kPageSize / 4}) {
    Page trial;
    trial.bottom = kPad;
    trial.skyline = true;
    trial.width = width;
    int x = 0, y = 0;
    if (!place(trial, w, h, x, y)) continue;
    std::size_t count = 1;
    for (std::size_t k = m_placing + 1; k < m_order.size() && k < m_made.size(); ++k, ++count) {
      // Pictures not made yet by the size asked for.
      const Made& m = m_made[m_order[k]];
      if (!place(trial, m.surface ? m.surface->w : m.size.w, m.surface ? m.surface->h : m.size.h, x, y)) break;
    }
    // Room for the white block too when it is still to come (after a refit
    // it is placed after the art).
    if (!m_whitePage && !place(trial, 4, 4, x, y)) continue;
    int c = round_up(trial.right), r = round_up(trial.bottom + kPad);
    if (m_made.empty()) {
      // A picture on its own, outside a batch (art coming into view): room
      // for a few more like it, so such art does not take a page each.
      c = std::max(c, kLonePageCols);
      r = std::max(r, kLonePageRows);
    }
    const std::size_t area = static_cast<std::size_t>(c) * static_cast<std::size_t>(r);
    if (count > bestCount || (count == bestCount && area < bestArea)) {
      bestCount = count;
      bestArea = area;
      cols = c;
      rows = r;
    }
  }
}

void Assets::renderer_gone(SDL_Renderer* renderer) {
  if (renderer && renderer == m_pageRenderer) m_pageRenderer = nullptr;
}

Assets::Page& Assets::new_page(int w, int h) {
  Page p;
  if (SDL_Renderer* on = page_renderer()) {
    // Straight onto the window's renderer, only as tall as the pictures
    // waiting for it need: no page-sized buffer to clear and upload.
    page_size_for(w, h, p.width, p.height);
    p.skyline = true;
    p.texture = std::make_unique<Texture2D>(0, 0);
    if (!p.texture->make_on_renderer(on, p.width, p.height)) p.texture->set_keep_pixels(false);
  } else {
    p.texture = std::make_unique<Texture2D>(kPageSize, kPageSize);
    p.texture->set_keep_pixels(m_keepPixels);
  }
  p.bottom = kPad;
  p.lastDraw = m_drawTime;
  m_pages.push_back(std::move(p));
  return m_pages.back();
}

void Assets::reset_pages() {
  // Pages only on the renderer go (nothing of theirs is worth keeping), and
  // while pixels are not kept every page goes (new ones fit what comes);
  // the others are cleared for reuse.
  m_pages.erase(std::remove_if(m_pages.begin(), m_pages.end(),
                               [this](const Page& p) { return !m_keepPixels || !p.texture->has_pixels(); }),
                m_pages.end());
  for (Page& p : m_pages) {
    p.texture->resize(kPageSize, kPageSize);
    p.width = kPageSize;
    p.height = kPageSize;
    p.shelves.clear();
    p.bottom = kPad;
    p.skyline = false;
    p.spans.clear();
    p.used = 0;
    p.right = 0;
  }
  m_white = PixelRect{};
  m_whitePage = nullptr;
}

bool Assets::place_on_skyline(Page& page, int w, int h, int& x, int& y) {
  // Each picture takes w + gap by h + gap texels; the page's own edge is the
  // gap above and left of the first row and column.
  const int pw = w + kPad, ph = h + kPad;
  if (page.spans.empty()) page.spans.push_back(Span{kPad, kPad, page.width - kPad});
  std::vector<Span>& sp = page.spans;
  // Where it ends highest (lowest row below it), then leftmost.
  std::size_t best = sp.size();
  int bestY = 0;
  for (std::size_t i = 0; i < sp.size() && sp[i].x + pw <= page.width; ++i) {
    int top = sp[i].y;
    for (std::size_t j = i + 1; j < sp.size() && sp[j].x < sp[i].x + pw; ++j) top = std::max(top, sp[j].y);
    if (top + ph > page.height) continue;
    if (best == sp.size() || top < bestY) {
      best = i;
      bestY = top;
    }
  }
  if (best == sp.size()) return false;
  x = sp[best].x;
  y = bestY;
  // The new span over [x, x + pw); what it covers goes, a span it covers
  // in part keeps the rest.
  const int end = x + pw;
  std::size_t j = best;
  while (j < sp.size() && sp[j].x + sp[j].w <= end) ++j;
  if (j < sp.size() && sp[j].x < end) {
    sp[j].w -= end - sp[j].x;
    sp[j].x = end;
  }
  sp.erase(sp.begin() + static_cast<std::ptrdiff_t>(best), sp.begin() + static_cast<std::ptrdiff_t>(j));
  sp.insert(sp.begin() + static_cast<std::ptrdiff_t>(best), Span{x, y + ph, pw});
  // Neighbours at the same row make one span.
  for (std::size_t k = 0; k + 1 < sp.size();) {
    if (sp[k].y == sp[k + 1].y) {
      sp[k].w += sp[k + 1].w;
      sp.erase(sp.begin() + static_cast<std::ptrdiff_t>(k) + 1);
    } else {
      ++k;
    }
  }
  page.used += static_cast<std::size_t>(pw) * static_cast<std::size_t>(ph);
  page.bottom = std::max(page.bottom, y + ph);
  page.right = std::max(page.right, x + pw);
  return true;
}

bool Assets::place(Page& page, int w, int h, int& x, int& y) {
  if (page.skyline) return place_on_skyline(page, w, h, x, y);
  const int pw = w + kPad, ph = h + kPad;
  for (Shelf& s : page.shelves)
    if (ph <= s.h && s.x + pw <= kPageSize && ph * 4 >= s.h * 3) {
      x = s.x;
      y = s.y;
      s.x += pw;
      return true;
    }
  if (page.bottom + ph > page.height || kPad + pw > kPageSize) return false;
  page.shelves.push_back(Shelf{page.bottom, ph, kPad + pw});
  x = kPad;
  y = page.bottom;
  page.bottom += ph;
  return true;
}

bool Assets::pack(SDL_Surface* surface, Texture2D*& page, PixelRect& rect) {
  const int w = surface->w, h = surface->h;
  if (w + 2 * kPad > kPageSize || h + 2 * kPad > kPageSize) return false;
  int x = 0, y = 0;
  Page* target = nullptr;
  for (Page& p : m_pages)
    if (place(p, w, h, x, y)) {
      target = &p;
      break;
    }
  if (!target) {
    target = &new_page(w, h);
    if (!place(*target, w, h, x, y)) return false;
  }
  SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? surface
                          : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return false;
  Texture2D& t = *target->texture;
  rect = PixelRect{x, target->height - (y + h), w, h};
  SDL_LockSurface(argb);
  if (t.has_pixels()) {
    t.write(rect, static_cast<const std::uint32_t*>(argb->pixels), argb->pitch / 4);
  } else {
    // A page on the renderer alone was never cleared: the picture goes with
    // the clear gap round it (it lies in space this picture and its
    // neighbours reserved as gap), so filtering past its edge reads clear
    // texels as on a cleared page. The gap is written as four thin strips,
    // so no copy of the picture is made.
    t.write(rect, static_cast<const std::uint32_t*>(argb->pixels), argb->pitch / 4);
    const int pw = w + 2 * kPad;
    m_padded.assign(static_cast<std::size_t>(std::max(pw, h)) * kPad, 0u);
    t.write(PixelRect{x - kPad, rect.y - kPad, pw, kPad}, m_padded.data(), pw);  // below
    t.write(PixelRect{x - kPad, rect.y + h, pw, kPad}, m_padded.data(), pw);     // above
    t.write(PixelRect{x - kPad, rect.y, kPad, h}, m_padded.data(), kPad);        // left
    t.write(PixelRect{x + w, rect.y, kPad, h}, m_padded.data(), kPad);           // right
  }
  SDL_UnlockSurface(argb);
  if (argb != surface) SDL_FreeSurface(argb);
  page = &t;
  return true;
}

bool Assets::refit(const std::vector<Sprite*>& kept) {
  if (m_keepPixels) return false;
  bool undrawn = false;
  for (const auto& [name, sprite] : m_sprites)
    if (sprite->from_svg() && sprite->m_texture &&
        std::find(kept.begin(), kept.end(), sprite.get()) == kept.end()) {
      undrawn = true;
      break;
    }
  if (!undrawn) return false;
  // Every page goes (pages are not kept while pixels are not), so the art
  // still drawn is placed afresh with what comes, tallest first.
  forget_rasters();
  ++m_refits;
  return true;
}

// --- draw time: drawn pages and idle pages ---

void Assets::begin_draw(double playTime) {
  // A clock that went back (a new world) starts the pages' ages afresh.
  if (playTime < m_drawTime) {
    for (Page& p : m_pages) p.lastDraw = playTime;
    m_idleChecked = playTime;
  }
  m_drawTime = playTime;
  if (m_drawTime - m_idleChecked >= 1.0) {
    m_idleChecked = m_drawTime;
    drop_idle_pages();
  }
}

void Assets::mark_drawn(const std::vector<Sprite*>& sprites) {
  const auto mark = [this](const Texture2D* t) {
    for (Page& p : m_pages)
      if (p.texture.get() == t) {
        p.lastDraw = m_drawTime;
        return;
      }
  };
  for (const Sprite* s : sprites)
    if (s && s->m_texture) mark(s->m_texture);
  if (m_whitePage) mark(m_whitePage);  // lines and plain quads may want it at any time
}

void Assets::drop_idle_pages() {
  // The page with the white block stays: lines and plain quads may want it
  // at any time.
  const auto idle = [this](const Page& p) {
    return p.texture.get() != m_whitePage && m_drawTime - p.lastDraw > m_idleSeconds;
  };
  if (std::none_of(m_pages.begin(), m_pages.end(), idle)) return;
  for (auto& [name, sprite] : m_sprites) {
    if (!sprite->from_svg() || !sprite->m_texture) continue;
    for (const Page& p : m_pages)
      if (p.texture.get() == sprite->m_texture) {
        if (idle(p)) {
          sprite->m_texture = nullptr;
          sprite->m_rasterPpu = 0.0f;
          sprite->m_texelPpu = 0.0f;
        }
        break;
      }
  }
  m_pages.erase(std::remove_if(m_pages.begin(), m_pages.end(), idle), m_pages.end());
}

// --- rasters: prepare, warm and make ahead ---

void Assets::prepare(const std::vector<Sprite*>& sprites) {
  // After a refit even a single picture is placed here, on a page cut to it.
  bool refitted = false;
  if (m_dropUndrawn) {
    m_dropUndrawn = false;
    refitted = refit(sprites);
  }
  mark_drawn(sprites);
  const float ppu = pixels_per_unit();
  const int cap = max_raster_side();
  collect_stale(sprites, ppu, cap);
  if (m_stale.empty()) return;
  // Rasters made ahead for another resolution will not be wanted.
  m_ahead.erase(std::remove_if(m_ahead.begin(), m_ahead.end(),
                               [ppu, cap](const Ahead& a) {
                                 if (a.ppu == ppu && a.cap == cap && a.surface) return false;
                                 if (a.surface) SDL_FreeSurface(a.surface);
                                 return true;
                               }),
                m_ahead.end());
  if (m_stale.size() < 2 && m_ahead.empty() && !refitted) return;  // texture() does one on its own
  m_made.assign(m_stale.size(), Made{});
  for (std::size_t i = 0; i < m_stale.size(); ++i) {
    m_made[i].size = Sprite::raster_size(m_stale[i]->m_size, ppu, cap);
    const auto at = std::find_if(m_ahead.begin(), m_ahead.end(), [this, i](const Ahead& a) { return a.sprite == m_stale[i]; });
    if (at == m_ahead.end()) continue;
    m_made[i].surface = at->surface;
    m_made[i].size = at->size;
    *at = m_ahead.back();
    m_ahead.pop_back();
  }
  // Placed in the order given, so headless pages (and pictures) come out
  // as if each had been rasterised on first use; pages on a window's
  // renderer take the tallest first, which packs their skyline tight.
  m_order.resize(m_stale.size());
  for (std::size_t k = 0; k < m_order.size(); ++k) m_order[k] = k;
  if (page_renderer())
    std::stable_sort(m_order.begin(), m_order.end(),
                     [this](std::size_t a, std::size_t b) { return m_made[a].size.h > m_made[b].size.h; });
  const auto bytes_of = [this](std::size_t k) {
    const Sprite::RasterSize& r = m_made[m_order[k]].size;
    return static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h) * 4u;
  };
  try {
    // A share at a time, in placing order, made on all cores and placed
    // (and freed) before the next share is made.
    for (std::size_t first = 0; first < m_order.size();) {
      std::size_t end = first + 1, held = bytes_of(first);
      while (end < m_order.size() && held + bytes_of(end) <= m_inFlight) held += bytes_of(end++);
      WorkerPool::instance().run(end - first, [this, ppu, cap, first](std::size_t j) {
        Made& m = m_made[m_order[first + j]];
        if (!m.surface) m.surface = m_stale[m_order[first + j]]->make_raster(ppu, cap, m.size, m.error);
      });
      for (std::size_t k = first; k < end; ++k) {
        const std::size_t i = m_order[k];
        if (!m_made[i].surface) throw AssetError(m_stale[i]->path(), "cannot rasterise SVG (" + m_made[i].error + ")");
      }
      for (std::size_t k = first; k < end; ++k) {
        const std::size_t i = m_order[k];
        m_placing = k;  // pages made now are sized for the pictures from here on
        SDL_Surface* s = std::exchange(m_made[i].surface, nullptr);
        m_stale[i]->place_raster(s, ppu, cap, m_made[i].size);
      }
      first = end;
    }
  } catch (...) {
    for (Made& m : m_made)
      if (m.surface) SDL_FreeSurface(m.surface);
    m_made.clear();
    throw;
  }
  m_made.clear();
#if defined(__GLIBC__)
  // The pictures were made and read on every core, each thread in its own
  // malloc arena; what they freed would stay with the arenas.
  malloc_trim(0);
#endif
}

void Assets::hold_warming(bool hold) {
  m_warmHeld = hold;
  if (hold || m_warmLater.empty()) return;
  const std::vector<Sprite*> later = std::exchange(m_warmLater, {});
  warm(later);
}

void Assets::warm(const std::vector<Sprite*>& sprites) {
  if (m_warmHeld) {
    m_warmLater.insert(m_warmLater.end(), sprites.begin(), sprites.end());
    return;
  }
  if (RasterCache::folder().empty()) {
    prepare(sprites);
    for (Sprite* s : sprites)
      if (s) s->texture();
    return;
  }
  const float ppu = pixels_per_unit();
  const int cap = max_raster_side();
  collect_stale(sprites, ppu, cap);
  std::vector<std::string> errors(m_stale.size());
  WorkerPool::instance().run(m_stale.size(), [this, ppu, cap, &errors](std::size_t i) {
    if (!m_stale[i]->warm_raster(ppu, cap, errors[i]) && errors[i].empty()) errors[i] = "no picture";
  });
  for (std::size_t i = 0; i < m_stale.size(); ++i)
    if (!errors[i].empty()) throw AssetError(m_stale[i]->path(), "cannot rasterise SVG (" + errors[i] + ")");
}

void Assets::collect_stale(const std::vector<Sprite*>& sprites, float ppu, int cap) {
  m_stale.clear();
  for (Sprite* s : sprites)
    if (s && s->stale(ppu, cap) && std::find(m_stale.begin(), m_stale.end(), s) == m_stale.end())
      m_stale.push_back(s);
}

void Assets::make_ahead(const std::vector<Sprite*>& sprites, float ppu) {
  drop_ahead();
  const int cap = max_raster_side();
  collect_stale(sprites, ppu, cap);
  for (Sprite* s : m_stale) m_ahead.push_back(Ahead{s, nullptr, {}, ppu, cap});
  WorkerPool::instance().run(m_ahead.size(), [this](std::size_t i) {
    Ahead& a = m_ahead[i];
    a.surface = a.sprite->cached_raster(a.ppu, a.cap, a.size);
  });
  // What is not in the disk cache is rasterised where it is first drawn,
  // on all cores: a start with an empty cache waits no longer for it.
  m_ahead.erase(std::remove_if(m_ahead.begin(), m_ahead.end(), [](const Ahead& a) { return !a.surface; }),
                m_ahead.end());
}

void Assets::drop_ahead() {
  for (Ahead& a : m_ahead) SDL_FreeSurface(a.surface);
  m_ahead.clear();
}

// --- usage and the white block ---

Assets::Usage Assets::usage() const {
  Usage u;
  u.pages = m_pages.size();
  for (const Page& p : m_pages) {
    u.pageBytes += p.texture->pixels().size() * sizeof(std::uint32_t);
    u.pageArea += static_cast<std::size_t>(p.texture->width()) * static_cast<std::size_t>(p.texture->height());
    for (const Shelf& s : p.shelves) u.usedArea += static_cast<std::size_t>(s.x) * static_cast<std::size_t>(s.h);
    u.usedArea += p.used;
  }
  u.sprites = m_sprites.size();
  for (const auto& [name, sprite] : m_sprites) {
    if (sprite->m_texture) ++u.rasterised;
    if (sprite->m_owned) {
      ++u.ownTextures;
      u.ownBytes += sprite->m_owned->pixels().size() * sizeof(std::uint32_t);
    }
  }
  return u;
}

Texture2D* Assets::white(PixelRect& rect) {
  if (!m_whitePage) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, 0xffffffffu);
    Texture2D* page = nullptr;
    if (pack(s, page, m_white)) m_whitePage = page;
    SDL_FreeSurface(s);
    if (!m_whitePage) return nullptr;
  }
  rect = PixelRect{m_white.x + 1, m_white.y + 1, 2, 2};  // the middle, away from the edge
  return m_whitePage;
}

// --- sprites by name: loading and variants ---

void Assets::load_svg(const std::string& path, std::string& text, float viewBox[4]) const {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw AssetError(path, "cannot open file");
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  if (text.find("<svg") == std::string::npos || text.find("</svg>") == std::string::npos)
    throw AssetError(path, "not an SVG document");
  if (!parse_view_box(text, viewBox)) throw AssetError(path, "no usable viewBox on the svg element");
  // The full parse waits for the first rasterisation (on the worker pool,
  // or not at all when the raster cache has the picture); a file the
  // loader cannot read fails there, naming its path.
}

bool Assets::has_sprite(std::string_view name) const { return m_sprites.find(name) != m_sprites.end(); }

Sprite* Assets::sprite(std::string_view name) {
  if (auto it = m_sprites.find(name); it != m_sprites.end()) return it->second.get();
  const std::string path = path_of(name);
  std::string text;
  float box[4];
  load_svg(path, text, box);
  auto s = std::make_unique<Sprite>(std::string(name), path, std::move(text), box);
  Sprite* raw = s.get();
  m_sprites.emplace(std::string(name), std::move(s));
  return raw;
}

Sprite* Assets::find_sprite(std::string_view name) {
  try {
    return sprite(name);
  } catch (const AssetError& e) {
    log_error(e.what());
    return nullptr;
  }
}

Sprite* Assets::register_variant(std::string variantName, std::string_view baseName,
                                 const std::vector<Recolour>& recolours) {
  const std::string path = path_of(baseName);
  std::string text;
  float box[4];
  load_svg(path, text, box);
  recolour(text, recolours);
  auto it = m_sprites.find(variantName);
  if (it != m_sprites.end()) {
    Sprite& old = *it->second;
    if (old.m_svg == text) return &old;
    // Same name, new colours (or a new base): replace the source but keep
    // the object, so views holding it show the new picture.
    old.m_svg = std::move(text);
    old.m_path = path;
    old.set_view_box(box);
    old.m_rasterPpu = 0.0f;
    old.m_texelPpu = 0.0f;
    old.m_svgHash = 0;
    old.m_owned.reset();
    old.m_texture = nullptr;
    // A raster made ahead from the old source is not this picture.
    const auto ahead = std::find_if(m_ahead.begin(), m_ahead.end(), [&old](const Ahead& a) { return a.sprite == &old; });
    if (ahead != m_ahead.end()) {
      SDL_FreeSurface(ahead->surface);
      m_ahead.erase(ahead);
    }
    return &old;
  }
  auto s = std::make_unique<Sprite>(variantName, path, std::move(text), box);
  Sprite* raw = s.get();
  m_sprites.emplace(std::move(variantName), std::move(s));
  return raw;
}

}  // namespace eng
