// webicon: the page's home-screen icons, rasterised from the game's SVG icon
// with SDL2_image (the game's own SVG reader) at build time.
//
//   webicon ICON.svg OUT_PREFIX SIZE...   writes OUT_PREFIX-SIZE.png for each SIZE

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: webicon ICON.svg OUT_PREFIX SIZE...\n");
    return 2;
  }
  for (int i = 3; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 16 || size > 4096) {
      std::fprintf(stderr, "webicon: a size from 16 to 4096 pixels, not '%s'\n", argv[i]);
      return 2;
    }
    SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
    if (!in) {
      std::fprintf(stderr, "webicon: cannot read %s: %s\n", argv[1], SDL_GetError());
      return 1;
    }
    SDL_Surface* picture = IMG_LoadSizedSVG_RW(in, size, size);
    SDL_RWclose(in);
    if (!picture || picture->w != size || picture->h != size) {
      std::fprintf(stderr, "webicon: cannot draw %s at %d px: %s\n", argv[1], size, SDL_GetError());
      if (picture) SDL_FreeSurface(picture);
      return 1;
    }
    const std::string out = std::string(argv[2]) + "-" + std::to_string(size) + ".png";
    const int rc = IMG_SavePNG(picture, out.c_str());
    SDL_FreeSurface(picture);
    if (rc != 0) {
      std::fprintf(stderr, "webicon: cannot write %s: %s\n", out.c_str(), SDL_GetError());
      return 1;
    }
  }
  return 0;
}
