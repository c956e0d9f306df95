// svgsheet: looks at SVG art the way the game will draw it.
//
//   svgsheet OUT.png PX_PER_UNIT [options] a.svg b.svg ...
//       contact sheet: every picture at its own size, in a grid, pivot marked by a cross.
//   svgsheet --compose LIST.txt OUT.png PX_PER_UNIT [options]
//       composed preview: each line of LIST.txt places one sprite in world units,
//       "sprite x y rotDeg sx sy [#from=#to ...]", drawn in line order; '#' at the start
//       of a line begins a comment. A sprite is a path ending in ".svg" or a sprite name
//       looked up as DIR/<name>.svg.
//
// Options:
//   --recolour FROM=TO   replace a colour string in the SVG text before loading (repeatable)
//   --cols N             sheet columns (default: up to 8 in a row)
//   --bg RRGGBB          background colour (default d8d8d8)
//   --view X0 Y0 X1 Y1   compose: world rectangle shown (default -1.25 -1.25 1.25 1.25)
//   --dir DIR            compose: folder of sprite names (default assets/art)
//   --pivots             compose: mark every sprite's pivot with a cross
//
// One world unit is 100 SVG user units; world y points up, SVG y down.

#include "Canvas.hpp"
#include "SvgSprite.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Options {
  std::vector<std::string> positional;
  std::vector<SvgSprite::Recolour> recolours;
  std::string composeList;
  std::string dir = "assets/art";
  int cols = 0;
  std::uint32_t background = 0xd8d8d8;
  float view[4] = {-1.25f, -1.25f, 1.25f, 1.25f};
  bool pivots = false;
};

void usage() {
  std::fprintf(stderr,
               "usage: svgsheet OUT.png PX_PER_UNIT [--recolour FROM=TO] [--cols N] [--bg RRGGBB] a.svg ...\n"
               "       svgsheet --compose LIST.txt OUT.png PX_PER_UNIT [--view X0 Y0 X1 Y1] [--dir DIR]\n"
               "                [--pivots] [--recolour FROM=TO] [--bg RRGGBB]\n");
}

bool parseRecolour(const std::string& text, SvgSprite::Recolour& out) {
  const std::size_t eq = text.find('=');
  if (eq == std::string::npos || eq == 0 || eq + 1 == text.size()) return false;
  out = {text.substr(0, eq), text.substr(eq + 1)};
  return true;
}

bool parseFloat(const char* text, float& out) {
  char* end = nullptr;
  out = std::strtof(text, &end);
  return end != text && *end == '\0';
}

bool parseArgs(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto need = [&](int count) {
      if (i + count >= argc) {
        std::fprintf(stderr, "svgsheet: %s needs %d value(s)\n", arg.c_str(), count);
        return false;
      }
      return true;
    };
    if (arg == "--recolour") {
      if (!need(1)) return false;
      SvgSprite::Recolour r;
      if (!parseRecolour(argv[++i], r)) {
        std::fprintf(stderr, "svgsheet: bad --recolour '%s' (want FROM=TO)\n", argv[i]);
        return false;
      }
      o.recolours.push_back(r);
    } else if (arg == "--compose") {
      if (!need(1)) return false;
      o.composeList = argv[++i];
    } else if (arg == "--dir") {
      if (!need(1)) return false;
      o.dir = argv[++i];
    } else if (arg == "--cols") {
      if (!need(1)) return false;
      o.cols = std::atoi(argv[++i]);
    } else if (arg == "--bg") {
      if (!need(1)) return false;
      o.background = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 16));
    } else if (arg == "--view") {
      if (!need(4)) return false;
      for (int k = 0; k < 4; ++k) {
        if (!parseFloat(argv[++i], o.view[k])) {
          std::fprintf(stderr, "svgsheet: bad --view number '%s'\n", argv[i]);
          return false;
        }
      }
      if (o.view[2] <= o.view[0] || o.view[3] <= o.view[1]) {
        std::fprintf(stderr, "svgsheet: empty --view rectangle\n");
        return false;
      }
    } else if (arg == "--pivots") {
      o.pivots = true;
    } else if (arg.size() > 2 && arg.compare(0, 2, "--") == 0) {
      std::fprintf(stderr, "svgsheet: unknown option %s\n", arg.c_str());
      return false;
    } else {
      o.positional.push_back(arg);
    }
  }
  return true;
}

int runSheet(const Options& o, const std::string& out, float pxPerUnit) {
  const std::vector<std::string> files(o.positional.begin() + 2, o.positional.end());
  if (files.empty()) {
    usage();
    return 2;
  }
  std::vector<SvgSprite> sprites(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    std::string error;
    if (!sprites[i].load(files[i], o.recolours, pxPerUnit / 100.0f, error)) {
      std::fprintf(stderr, "svgsheet: %s\n", error.c_str());
      return 1;
    }
  }
  const int count = static_cast<int>(sprites.size());
  const int cols = o.cols > 0 ? o.cols : std::min(count, 8);
  const int rows = (count + cols - 1) / cols;
  const int margin = 12;
  const auto at = [](int i) { return static_cast<std::size_t>(i); };
  std::vector<int> colWidth(at(cols), 0), rowHeight(at(rows), 0);
  for (int i = 0; i < count; ++i) {
    colWidth[at(i % cols)] = std::max(colWidth[at(i % cols)], sprites[at(i)].width());
    rowHeight[at(i / cols)] = std::max(rowHeight[at(i / cols)], sprites[at(i)].height());
  }
  int width = margin, height = margin;
  for (int w : colWidth) width += w + margin;
  for (int h : rowHeight) height += h + margin;
  Canvas canvas(width, height, o.background);
  int y = margin;
  for (int r = 0; r < rows; ++r) {
    int x = margin;
    for (int c = 0; c < cols; ++c) {
      const int i = r * cols + c;
      if (i >= count) break;
      // Centre each picture in its cell.
      const int ox = x + (colWidth[at(c)] - sprites[at(i)].width()) / 2;
      const int oy = y + (rowHeight[at(r)] - sprites[at(i)].height()) / 2;
      sprites[at(i)].drawAt(canvas, ox, oy);
      canvas.cross(static_cast<float>(ox) + sprites[at(i)].pivotX(), static_cast<float>(oy) + sprites[at(i)].pivotY(), 5,
                   0xe0206a);
      x += colWidth[at(c)] + margin;
    }
    y += rowHeight[at(r)] + margin;
  }
  std::string error;
  if (!canvas.savePng(out, error)) {
    std::fprintf(stderr, "svgsheet: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

int runCompose(const Options& o, const std::string& out, float pxPerUnit) {
  std::ifstream list(o.composeList);
  if (!list) {
    std::fprintf(stderr, "svgsheet: cannot read %s\n", o.composeList.c_str());
    return 1;
  }
  const float* v = o.view;
  const int width = std::max(1, static_cast<int>(std::lround((v[2] - v[0]) * pxPerUnit)));
  const int height = std::max(1, static_cast<int>(std::lround((v[3] - v[1]) * pxPerUnit)));
  Canvas canvas(width, height, o.background);
  std::vector<std::pair<float, float>> pivots;
  std::string line;
  int lineNo = 0;
  while (std::getline(list, line)) {
    ++lineNo;
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    std::istringstream in(line);
    std::string name;
    float x, y, rot, sx, sy;
    if (!(in >> name >> x >> y >> rot >> sx >> sy)) {
      std::fprintf(stderr, "svgsheet: %s:%d: want 'sprite x y rotDeg sx sy'\n", o.composeList.c_str(), lineNo);
      return 2;
    }
    std::vector<SvgSprite::Recolour> recolours = o.recolours;
    std::string pair;
    while (in >> pair) {
      SvgSprite::Recolour r;
      if (!parseRecolour(pair, r)) {
        std::fprintf(stderr, "svgsheet: %s:%d: bad recolour '%s'\n", o.composeList.c_str(), lineNo, pair.c_str());
        return 2;
      }
      recolours.insert(recolours.begin(), r);
    }
    const bool isPath = name.size() > 4 && name.compare(name.size() - 4, 4, ".svg") == 0;
    const std::string path = isPath ? name : o.dir + "/" + name + ".svg";
    // Rasterise at the larger of the two scales and shrink the other axis while drawing.
    const float big = std::max(std::fabs(sx), std::fabs(sy));
    if (big <= 0.0f) continue;
    SvgSprite sprite;
    std::string error;
    if (!sprite.load(path, recolours, pxPerUnit / 100.0f * big, error)) {
      std::fprintf(stderr, "svgsheet: %s:%d: %s\n", o.composeList.c_str(), lineNo, error.c_str());
      return 1;
    }
    const float px = (x - v[0]) * pxPerUnit;
    const float py = (v[3] - y) * pxPerUnit;
    sprite.drawTransformed(canvas, px, py, rot, sx / big, sy / big);
    pivots.emplace_back(px, py);
  }
  if (o.pivots) {
    for (const auto& [px, py] : pivots) canvas.cross(px, py, 4, 0xe0206a);
  }
  std::string error;
  if (!canvas.savePng(out, error)) {
    std::fprintf(stderr, "svgsheet: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parseArgs(argc, argv, o)) {
    usage();
    return 2;
  }
  if (o.positional.size() < 2) {
    usage();
    return 2;
  }
  const std::string out = o.positional[0];
  float pxPerUnit = 0.0f;
  if (!parseFloat(o.positional[1].c_str(), pxPerUnit) || pxPerUnit <= 0.0f) {
    std::fprintf(stderr, "svgsheet: bad pixels per unit '%s'\n", o.positional[1].c_str());
    return 2;
  }
  if (IMG_Init(IMG_INIT_PNG) == 0) {
    std::fprintf(stderr, "svgsheet: %s\n", IMG_GetError());
    return 1;
  }
  int rc = 0;
  if (!o.composeList.empty()) {
    if (o.positional.size() != 2) {
      usage();
      rc = 2;
    } else {
      rc = runCompose(o, out, pxPerUnit);
    }
  } else {
    rc = runSheet(o, out, pxPerUnit);
  }
  IMG_Quit();
  return rc;
}
