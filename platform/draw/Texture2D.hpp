#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace eng {

// A rectangle of pixels. Origin at the lower left, y up, like the screen.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A 32-bit colour texture (ARGB, 0xAARRGGBB per pixel) kept on the CPU and
// uploaded to the renderer that draws it. Pixel coordinates start at the
// lower left; storage is row by row from the top.
class Texture2D {
 public:
  Texture2D(int width, int height);
  ~Texture2D();
  Texture2D(const Texture2D&) = delete;
  Texture2D& operator=(const Texture2D&) = delete;

  int width() const { return m_width; }
  int height() const { return m_height; }
  // Clears to transparent black at the new size.
  void resize(int width, int height);

  std::uint32_t get_pixel(int x, int y) const;
  void set_pixel(int x, int y, std::uint32_t argb);
  // Row-major from the top row; width() * height() values.
  const std::vector<std::uint32_t>& pixels() const { return m_pixels; }
  std::vector<std::uint32_t>& pixels() { return m_pixels; }

  // Copies `rect` of the active render target (the screen when none is
  // active) into this texture with its lower left corner at (destX, destY).
  // Parts outside either side are skipped. Call apply() to upload.
  void read_pixels(const PixelRect& rect, int destX, int destY);
  // Uploads the pixels at the next draw.
  void apply();
  // Uploads only `rect` (lower-left origin) at the next draw.
  void apply_rect(const PixelRect& rect);

  // Writes the pixels (kept on the CPU) as a PNG file; false, with the
  // reason in `error`, when there are none or the file cannot be written.
  bool save_png(const std::string& path, std::string& error) const;
  // Writes `surface` as PNG through a new file renamed over `path`; false,
  // `error` set ("<path>: cannot write the picture (<reason>)") and nothing
  // left when it cannot.
  static bool write_png(SDL_Surface* surface, const std::string& path, std::string& error);

  // Takes over the pixels of a surface (any format), resizing to it.
  void copy_from(SDL_Surface* surface);
  // Writes `rect` (lower-left origin) from `src`, rows top first, `srcPitch`
  // pixels apart: into the pixels, or while they are dropped straight into
  // the renderer-side copy.
  void write(const PixelRect& rect, const std::uint32_t* src, int srcPitch);

  // Whether the pixels stay on the CPU once uploaded (the default). A window
  // draws only the renderer-side copy, so it can let them go; a headless
  // picture reads them. Without them pixels() is empty until the next
  // resize() or copy_from().
  void set_keep_pixels(bool keep) { m_keepPixels = keep; }
  bool has_pixels() const { return !m_pixels.empty() || m_width <= 0 || m_height <= 0; }
  // Dropped pixels and no renderer-side copy either (the renderer went
  // away): what was written is gone.
  bool lost() const { return !has_pixels() && !m_gpu; }

  // Makes this a `width` x `height` texture that lives on `renderer` alone
  // (no pixels on the CPU, nothing cleared: what is not written is
  // undefined), written through write(). False, and a cleared CPU-side
  // texture of that size instead, when the renderer cannot make it.
  bool make_on_renderer(SDL_Renderer* renderer, int width, int height);

  // The renderer-side copy for `renderer`, (re)uploaded when stale.
  SDL_Texture* gpu(SDL_Renderer* renderer);
  // Frees every renderer-side copy made for `renderer` (it is going away).
  static void release_for(SDL_Renderer* renderer);

 private:
  void release_gpu();
  bool create_gpu(SDL_Renderer* renderer);

  int m_width = 0;
  int m_height = 0;
  std::vector<std::uint32_t> m_pixels;
  std::uint64_t m_revision = 1;
  std::uint64_t m_gpuRevision = 0;
  SDL_Texture* m_gpu = nullptr;
  SDL_Renderer* m_gpuOwner = nullptr;
  int m_gpuWidth = 0;
  int m_gpuHeight = 0;
  bool m_keepPixels = true;
  // Changed rows and columns since the last upload (storage coordinates,
  // x0 > x1 when nothing changed).
  int m_dirtyX0 = 0, m_dirtyY0 = 0, m_dirtyX1 = -1, m_dirtyY1 = -1;
};

}  // namespace eng
