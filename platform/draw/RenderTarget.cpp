/*
 * Keeps an offscreen picture in up to two forms, an SDL texture for a window's renderer and a
 * plain ARGB surface for headless drawing, each made on first request. Every target registers
 * itself while it lives, so a renderer about to be destroyed can have its textures dropped from
 * all of them. Rendering hands the camera's world to the current renderer with this target as the
 * destination.
 */
#include "platform/draw/RenderTarget.hpp"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/core/Camera.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/draw/Renderer.hpp"

namespace eng {

namespace {
RenderTarget* g_active = nullptr;
// Never destroyed: targets held by other statics may go after it at exit.
std::vector<RenderTarget*>& registry() {
  static auto* r = new std::vector<RenderTarget*>();
  return *r;
}
}  // namespace

RenderTarget::RenderTarget(int width, int height, int depth)
    : m_width(std::max(1, width)), m_height(std::max(1, height)), m_depth(depth) {
  registry().push_back(this);
}

RenderTarget::~RenderTarget() {
  // A destroyed target must not stay active, or the next pixel read would follow a dangling
  // pointer.
  if (g_active == this) g_active = nullptr;
  if (m_texture) SDL_DestroyTexture(m_texture);
  if (m_surface) SDL_FreeSurface(m_surface);
  auto& r = registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

RenderTarget* RenderTarget::active() { return g_active; }
void RenderTarget::set_active(RenderTarget* target) { g_active = target; }

SDL_Texture* RenderTarget::texture(SDL_Renderer* renderer) {
  // An SDL texture works only with the renderer that made it, so another renderer gets a new one
  // and the old contents go.
  if (m_texture && m_owner != renderer) {
    SDL_DestroyTexture(m_texture);
    m_texture = nullptr;
  }
  if (!m_texture) {
    m_texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, m_width, m_height);
    m_owner = m_texture ? renderer : nullptr;
    if (m_texture) SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_BLEND);
  }
  return m_texture;
}

SDL_Surface* RenderTarget::surface() {
  if (!m_surface) m_surface = SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 32, SDL_PIXELFORMAT_ARGB8888);
  return m_surface;
}

void RenderTarget::release_for(SDL_Renderer* renderer) {
  for (RenderTarget* t : registry())
    if (t->m_owner == renderer && t->m_texture) {
      SDL_DestroyTexture(t->m_texture);
      t->m_texture = nullptr;
      t->m_owner = nullptr;
    }
}

void RenderTarget::render(const Camera& camera) {
  Renderer& r = Renderer::ensure_current();
  r.render_camera(camera.gameObject().world(), &camera, this);
}

}  // namespace eng
