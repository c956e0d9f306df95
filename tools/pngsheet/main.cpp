// pngsheet: a contact sheet of screenshots.
//
//   pngsheet OUT.png CELL_HEIGHT COLUMNS a.png b.png ...
//
// Every picture is scaled to CELL_HEIGHT pixels high (keeping its shape) and
// laid out left to right, COLUMNS to a row, on a light grey ground with a gap
// between pictures, so screens of different shapes can be compared side by side.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kGap = 12;
constexpr Uint32 kGround = 0xffe6e0dcu;

struct Picture {
  SDL_Surface* surface = nullptr;
  int width = 0;  // scaled
};

void free_all(std::vector<Picture>& pictures) {
  for (auto& p : pictures)
    if (p.surface) SDL_FreeSurface(p.surface);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: pngsheet OUT.png CELL_HEIGHT COLUMNS a.png b.png ...\n");
    return 2;
  }
  const std::string out = argv[1];
  const int cellH = std::atoi(argv[2]);
  const int cols = std::atoi(argv[3]);
  if (cellH < 8 || cellH > 4096 || cols < 1 || cols > 64) {
    std::fprintf(stderr, "pngsheet: CELL_HEIGHT must be 8..4096 and COLUMNS 1..64\n");
    return 2;
  }
  std::vector<Picture> pictures;
  for (int i = 4; i < argc; ++i) {
    SDL_Surface* raw = IMG_Load(argv[i]);
    if (!raw) {
      std::fprintf(stderr, "pngsheet: %s: %s\n", argv[i], IMG_GetError());
      free_all(pictures);
      return 1;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!argb || argb->h <= 0) {
      std::fprintf(stderr, "pngsheet: %s: cannot convert\n", argv[i]);
      if (argb) SDL_FreeSurface(argb);
      free_all(pictures);
      return 1;
    }
    const double scale = static_cast<double>(cellH) / static_cast<double>(argb->h);
    pictures.push_back({argb, std::max(1, static_cast<int>(static_cast<double>(argb->w) * scale + 0.5))});
  }
  // Row widths decide the sheet's width.
  const int count = static_cast<int>(pictures.size());
  const int rows = (count + cols - 1) / cols;
  int sheetW = 0;
  for (int r = 0; r < rows; ++r) {
    int w = kGap;
    for (int c = 0; c < cols && r * cols + c < count; ++c) w += pictures[static_cast<std::size_t>(r * cols + c)].width + kGap;
    sheetW = std::max(sheetW, w);
  }
  const int sheetH = kGap + rows * (cellH + kGap);
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, sheetW, sheetH, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!sheet) {
    std::fprintf(stderr, "pngsheet: cannot make a %dx%d sheet\n", sheetW, sheetH);
    free_all(pictures);
    return 1;
  }
  SDL_FillRect(sheet, nullptr, kGround);
  for (int r = 0; r < rows; ++r) {
    int x = kGap;
    for (int c = 0; c < cols && r * cols + c < count; ++c) {
      Picture& p = pictures[static_cast<std::size_t>(r * cols + c)];
      SDL_Rect dst{x, kGap + r * (cellH + kGap), p.width, cellH};
      SDL_SetSurfaceBlendMode(p.surface, SDL_BLENDMODE_NONE);
      if (SDL_SoftStretchLinear(p.surface, nullptr, sheet, &dst) != 0) SDL_BlitScaled(p.surface, nullptr, sheet, &dst);
      x += p.width + kGap;
    }
  }
  const int rc = IMG_SavePNG(sheet, out.c_str());
  if (rc != 0) std::fprintf(stderr, "pngsheet: %s: %s\n", out.c_str(), IMG_GetError());
  SDL_FreeSurface(sheet);
  free_all(pictures);
  return rc == 0 ? 0 : 1;
}
