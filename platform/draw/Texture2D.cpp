/*
 * Keeps a picture's pixels on the CPU and, once drawn, a copy of them on one SDL renderer. Edits
 * change m_pixels; apply() or apply_rect() then marks a dirty box and raises m_revision. At draw
 * time gpu() compares that with m_gpuRevision and sends the whole picture, the dirty box or
 * nothing. A texture may drop its CPU pixels after an upload, and write() then goes straight to
 * the renderer's copy.
 */
#include "platform/draw/Texture2D.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "platform/base/ReplacingFile.hpp"
#include "platform/draw/Renderer.hpp"

namespace eng {

namespace {
// Every live texture, so a renderer going away can free its copies.
// Never destroyed: textures held by other statics may go after it at exit.
std::vector<Texture2D*>& registry() {
  static auto* r = new std::vector<Texture2D*>();
  return *r;
}
}  // namespace

Texture2D::Texture2D(int width, int height) {
  resize(width, height);
  registry().push_back(this);
}

Texture2D::~Texture2D() {
  release_gpu();
  auto& r = registry();
  // release_for() walks the registry, so a pointer left here would dangle.
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

// A negative side becomes 0, which leaves no pixels and makes gpu() return null. A renderer-side
// copy of the old size stays until gpu() sees the mismatch and replaces it.
void Texture2D::resize(int width, int height) {
  m_width = std::max(0, width);
  m_height = std::max(0, height);
  m_pixels.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), 0u);
  apply();
}

void Texture2D::apply() {
  m_dirtyX0 = 0;
  m_dirtyY0 = 0;
  m_dirtyX1 = m_width - 1;
  m_dirtyY1 = m_height - 1;
  ++m_revision;
}

// Clips the rectangle and flips it to storage rows, both ends inclusive: in a texture 100 high, y
// = 10 and h = 20 give rows 70 to 89. Several calls before a draw merge into one bounding box,
// which may also cover unchanged pixels between them.
void Texture2D::apply_rect(const PixelRect& r) {
  const int x0 = std::max(0, r.x), x1 = std::min(m_width - 1, r.x + r.w - 1);
  const int top = std::max(0, m_height - (r.y + r.h)), bottom = std::min(m_height - 1, m_height - 1 - r.y);
  // Wholly outside the texture: the revision stays, so no upload follows.
  if (x1 < x0 || bottom < top) return;
  if (m_dirtyX1 < m_dirtyX0) {
    m_dirtyX0 = x0;
    m_dirtyX1 = x1;
    m_dirtyY0 = top;
    m_dirtyY1 = bottom;
  } else {
    m_dirtyX0 = std::min(m_dirtyX0, x0);
    m_dirtyX1 = std::max(m_dirtyX1, x1);
    m_dirtyY0 = std::min(m_dirtyY0, top);
    m_dirtyY1 = std::max(m_dirtyY1, bottom);
  }
  ++m_revision;
}

std::uint32_t Texture2D::get_pixel(int x, int y) const {
  // Dropped pixels read as transparent black too, like a position outside.
  if (x < 0 || y < 0 || x >= m_width || y >= m_height || m_pixels.empty()) return 0u;
  return m_pixels[static_cast<std::size_t>(m_height - 1 - y) * static_cast<std::size_t>(m_width) +
                  static_cast<std::size_t>(x)];
}

void Texture2D::set_pixel(int x, int y, std::uint32_t argb) {
  // Marks nothing dirty, so a change shows only after apply() or apply_rect(). In a 4 x 3 texture
  // (1, 0) is storage row 2, index 2 * 4 + 1 = 9.
  if (x < 0 || y < 0 || x >= m_width || y >= m_height || m_pixels.empty()) return;
  m_pixels[static_cast<std::size_t>(m_height - 1 - y) * static_cast<std::size_t>(m_width) +
           static_cast<std::size_t>(x)] = argb;
}

void Texture2D::read_pixels(const PixelRect& rect, int destX, int destY) {
  Renderer& r = Renderer::ensure_current();
  r.read_active_target(rect, *this, destX, destY);
}

bool Texture2D::save_png(const std::string& path, std::string& error) const {
  if (m_width <= 0 || m_height <= 0 || m_pixels.empty()) {
    error = "no pixels to write";
    return false;
  }
  // The surface only borrows the pixels; SDL does not write through it.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(m_pixels.data()), m_width, m_height,
                                                      32, m_width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    error = SDL_GetError();
    return false;
  }
  const bool ok = write_png(s, path, error);
  SDL_FreeSurface(s);
  return ok;
}

bool Texture2D::write_png(SDL_Surface* surface, const std::string& path, std::string& error) {
  // Through a new file renamed into place: a full disk leaves no picture
  // cut short, and the failure is seen (the encoder ignores a failed close).
  ReplacingFile file;
  if (!file.open(path, "the picture", error)) return false;
  // SDL_FALSE leaves the stream to `file`, which still needs it for commit() or discard(); the 1
  // passed below frees only the SDL wrapper.
  SDL_RWops* rw = SDL_RWFromFP(file.stream(), SDL_FALSE);
  if (!rw || IMG_SavePNG_RW(surface, rw, 1) != 0) {
    error = path + ": cannot write the picture (" + IMG_GetError() + ")";
    file.discard();
    return false;
  }
  return file.commit(error);
}

void Texture2D::copy_from(SDL_Surface* surface) {
  if (!surface) return;
  SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? surface
                          : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return;
  // Also taken at an unchanged size when the pixels were dropped, as the row copies below need the
  // storage.
  if (argb->w != m_width || argb->h != m_height || m_pixels.empty()) resize(argb->w, argb->h);
  SDL_LockSurface(argb);
  // Row by row, because a surface's pitch may be wider than its pixels.
  for (int row = 0; row < m_height; ++row)
    std::memcpy(&m_pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(m_width)],
                static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::ptrdiff_t>(row) * argb->pitch,
                static_cast<std::size_t>(m_width) * 4u);
  SDL_UnlockSurface(argb);
  if (argb != surface) SDL_FreeSurface(argb);
  apply();
}

void Texture2D::write(const PixelRect& rect, const std::uint32_t* src, int srcPitch) {
  // A rectangle partly outside is refused whole, not clipped, so `src` needs no offset.
  if (rect.w <= 0 || rect.h <= 0 || rect.x < 0 || rect.y < 0 || rect.x + rect.w > m_width ||
      rect.y + rect.h > m_height)
    return;
  const int top = m_height - (rect.y + rect.h);
  // The revision and dirty box stay as they are: there are no CPU pixels for gpu() to send later.
  // SDL takes the pitch in bytes, hence the 4.
  if (m_pixels.empty() && m_gpu) {
    const SDL_Rect r{rect.x, top, rect.w, rect.h};
    SDL_UpdateTexture(m_gpu, &r, src, srcPitch * 4);
    return;
  }
  if (m_pixels.empty()) {  // lost: start again from clear pixels
    m_pixels.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), 0u);
    apply();
  }
  for (int row = 0; row < rect.h; ++row)
    std::memcpy(&m_pixels[static_cast<std::size_t>(top + row) * static_cast<std::size_t>(m_width) +
                          static_cast<std::size_t>(rect.x)],
                src + static_cast<std::ptrdiff_t>(row) * srcPitch, static_cast<std::size_t>(rect.w) * 4u);
  apply_rect(rect);
}

bool Texture2D::create_gpu(SDL_Renderer* renderer) {
  m_gpu = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, m_width, m_height);
  if (!m_gpu) return false;
  SDL_SetTextureBlendMode(m_gpu, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(m_gpu, SDL_ScaleModeLinear);
  m_gpuOwner = renderer;
  m_gpuWidth = m_width;
  m_gpuHeight = m_height;
  // 0 marks a copy not yet filled. m_revision starts at 1 and only grows, so the two cannot be
  // mistaken for equal.
  m_gpuRevision = 0;
  return true;
}

bool Texture2D::make_on_renderer(SDL_Renderer* renderer, int width, int height) {
  release_gpu();
  m_keepPixels = false;
  std::vector<std::uint32_t>().swap(m_pixels);
  m_width = std::max(0, width);
  m_height = std::max(0, height);
  m_dirtyX0 = 0;
  m_dirtyY0 = 0;
  m_dirtyX1 = -1;
  m_dirtyY1 = -1;
  if (!renderer || m_width <= 0 || m_height <= 0 || !create_gpu(renderer)) {
    // Brings back CPU pixels, all clear and marked dirty, so write() and gpu() still work.
    // m_keepPixels stays false, so they are dropped after the next upload.
    resize(width, height);
    return false;
  }
  // Counts the new copy as filled; left at 0, the next gpu() would clear what write() had put
  // there.
  m_gpuRevision = m_revision;
  return true;
}

SDL_Texture* Texture2D::gpu(SDL_Renderer* renderer) {
  if (m_width <= 0 || m_height <= 0) return nullptr;
  // A copy belongs to one renderer and one size; a change in either makes a new one, which is
  // filled in full.
  if (m_gpu && (m_gpuOwner != renderer || m_gpuWidth != m_width || m_gpuHeight != m_height)) release_gpu();
  if (!m_gpu && !create_gpu(renderer)) return nullptr;
  if (m_pixels.empty()) {
    // Dropped after an upload to a copy that has gone since: clear, not
    // whatever the new texture's memory held.
    if (m_gpuRevision == 0) {
      const std::vector<std::uint32_t> clear(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), 0u);
      SDL_UpdateTexture(m_gpu, nullptr, clear.data(), m_width * 4);
    }
  } else if (m_gpuRevision == 0) {
    SDL_UpdateTexture(m_gpu, nullptr, m_pixels.data(), m_width * 4);
  } else if (m_gpuRevision != m_revision && m_dirtyX1 >= m_dirtyX0) {
    // The box is inclusive, hence the + 1: columns 3 to 5 are 3 wide. The source pointer starts at
    // the box's first pixel but keeps the full row pitch.
    const SDL_Rect r{m_dirtyX0, m_dirtyY0, m_dirtyX1 - m_dirtyX0 + 1, m_dirtyY1 - m_dirtyY0 + 1};
    SDL_UpdateTexture(m_gpu, &r,
                      m_pixels.data() + static_cast<std::size_t>(r.y) * static_cast<std::size_t>(m_width) +
                          static_cast<std::size_t>(r.x),
                      m_width * 4);
  }
  m_dirtyX0 = 0;
  m_dirtyY0 = 0;
  m_dirtyX1 = -1;
  m_dirtyY1 = -1;
  m_gpuRevision = m_revision;
  // Swapping with an empty vector gives the memory back, which clear() would not.
  if (!m_keepPixels) std::vector<std::uint32_t>().swap(m_pixels);
  return m_gpu;
}

void Texture2D::release_gpu() {
  if (m_gpu) SDL_DestroyTexture(m_gpu);
  m_gpu = nullptr;
  m_gpuOwner = nullptr;
  // Makes the next gpu() fill its new copy in full, whatever the dirty box says.
  m_gpuRevision = 0;
}

// Must run while `renderer` still exists, since SDL destroys a renderer's textures along with it
// and the pointers held here would then be stale.
void Texture2D::release_for(SDL_Renderer* renderer) {
  for (Texture2D* t : registry())
    if (t->m_gpuOwner == renderer) t->release_gpu();
}

}  // namespace eng
