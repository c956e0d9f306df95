// barewindow [WxH] [FRAMES] [quad]: a bare SDL window with the game's window
// flags and renderer choice (accelerated with vsync, else software), clearing
// and presenting FRAMES frames (default 1) at WxH (default 1280x720), then
// exiting. What the game window costs above this is the game's own. With
// "quad" each frame also draws one small blended textured quad, as the game's
// pictures are drawn: a software renderer compiles its texturing code for
// that, which any window showing a picture pays.
#include <SDL.h>

#include <chrono>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Set during static initialisation, before main runs, so the elapsed times include argument
// parsing and SDL start-up.
const auto g_start = std::chrono::steady_clock::now();

// Silent unless the environment variable is set. Elapsed time uses the steady clock, which clock
// adjustments cannot disturb; the epoch time lets a line be matched with timestamps taken outside
// this process.
void step(const char* name) {
  if (!std::getenv("FRIZZLE_STARTUP_REPORT")) return;
  const auto us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - g_start);
  const auto epoch = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  // The fraction is zero-padded to six digits, or 5000042 us would print as 5.42 instead of
  // 5.000042.
  std::cerr << "barewindow: startup " << name << " after " << static_cast<double>(us.count()) / 1000.0 << " ms (at "
            << epoch.count() / 1000000 << "." << std::setw(6) << std::setfill('0') << epoch.count() % 1000000
            << " s)\n";
}

// Reads Linux's account of this process: VmHWM is peak resident memory, VmRSS the current figure.
// Where the file cannot be opened, the loop ends at once and nothing is printed.
void print_memory() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmHWM:", 0) == 0 || line.rfind("VmRSS:", 0) == 0) std::cerr << "barewindow: " << line << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  int w = 1280, h = 720;
  long frames = 1;
  if (argc > 1 && std::sscanf(argv[1], "%dx%d", &w, &h) != 2) {
    std::cerr << "usage: barewindow [WxH] [FRAMES] [quad]\n";
    return 2;
  }
  // Text without digits gives 0, which the frames < 1 test below turns into the usage message.
  if (argc > 2) frames = std::strtol(argv[2], nullptr, 10);
  const bool quad = argc > 3 && std::string(argv[3]) == "quad";
  if (w < 1 || h < 1 || frames < 1 || (argc > 3 && !quad) || argc > 4) {
    std::cerr << "usage: barewindow [WxH] [FRAMES] [quad]\n";
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "barewindow: " << SDL_GetError() << "\n";
    return 1;
  }
  // Both hints must precede the objects they affect: SDL reads the vsync hint when a renderer is
  // created and the scale quality when a texture is.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
  step("video started");
  SDL_Window* window = SDL_CreateWindow("Frizzle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  // A failed window leaves the renderer null too, so the one test below covers both failures.
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::cerr << "barewindow: " << SDL_GetError() << "\n";
    SDL_Quit();
    return 1;
  }
  step("renderer made");
  if (std::getenv("FRIZZLE_STARTUP_REPORT")) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    std::cerr << "barewindow: renderer " << (info.name ? info.name : "?") << "\n";
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_Texture* texture = nullptr;
  if (quad) {
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 64, 64);
    if (!texture) {
      std::cerr << "barewindow: " << SDL_GetError() << "\n";
      SDL_DestroyRenderer(renderer);
      SDL_DestroyWindow(window);
      SDL_Quit();
      return 1;
    }
    // In ARGB8888 the alpha here is 0x80, about half, so the quad really mixes with the
    // background. The pitch passed below is in bytes: 64 * 4 = 256 per row.
    const std::vector<Uint32> texels(64 * 64, 0x80ff8000u);
    SDL_UpdateTexture(texture, nullptr, texels.data(), 64 * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  for (long f = 0; f < frames; ++f) {
    SDL_Event e;
    // Events are drained and dropped, so closing the window does not end the run; only the frame
    // count does.
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(renderer, 0x2a, 0x14, 0x20, 0xff);
    SDL_RenderClear(renderer);
    if (texture) {
      const SDL_Color white{255, 255, 255, 255};
      // The square spans 16 to 144, 128 pixels, so the 64-pixel texture is enlarged twofold. White
      // vertices leave the texel colours unchanged.
      const SDL_Vertex v[4] = {{{16, 16}, white, {0, 0}}, {{144, 16}, white, {1, 0}},
                               {{144, 144}, white, {1, 1}}, {{16, 144}, white, {0, 1}}};
      const int indices[6] = {0, 1, 2, 0, 2, 3};
      SDL_RenderGeometry(renderer, texture, v, 4, indices, 6);
    }
    SDL_RenderPresent(renderer);
    if (f == 0) step("first present");
  }
  // Taken before teardown, so the current figure still includes the window, renderer and texture.
  if (std::getenv("FRIZZLE_MEMORY_REPORT")) print_memory();
  if (texture) SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
