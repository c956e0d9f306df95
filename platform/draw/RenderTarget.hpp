#pragma once
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

class Camera;

// An offscreen picture the camera can render into. `depth` is only kept and
// reported: there is no depth buffer, sprites are ordered by z, which is all
// the depth the 2D drawing needs. Reading pixels (Texture2D::read_pixels) takes them from the
// active target, or from the screen when none is active.
class RenderTarget {
 public:
  RenderTarget(int width, int height, int depth = 24);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  int width() const { return m_width; }
  int height() const { return m_height; }
  int depth() const { return m_depth; }

  static RenderTarget* active();
  static void set_active(RenderTarget* target);

  // Draws the camera's view of its world into this target, once (the scene
  // only, no GUI). Uses the running renderer, or a headless one.
  void render(const Camera& camera);

  // The renderer-side texture for `renderer`, made on first use.
  SDL_Texture* texture(SDL_Renderer* renderer);
  static void release_for(SDL_Renderer* renderer);
  // The pixels headless drawing goes to (32-bit ARGB), made on first use.
  SDL_Surface* surface();

 private:
  int m_width;
  int m_height;
  int m_depth;
  SDL_Texture* m_texture = nullptr;
  SDL_Renderer* m_owner = nullptr;
  SDL_Surface* m_surface = nullptr;
};

}  // namespace eng
