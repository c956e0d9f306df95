#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/draw/Sprite.hpp"

struct SDL_Surface;
struct SDL_Renderer;

namespace eng {

// The art cache: SVG sprites by name (the file stem under the art folder),
// and recoloured variants of them. Sprites stay valid for the whole process
// and are rasterised for the screen's resolution (pixels per world unit =
// screen pixel height / (2 x camera half-height)); when that changes they are
// rasterised again on their next use.
class Assets {
 public:
  using Recolour = std::pair<std::string, std::string>;  // "#ff00ff" -> "#RRGGBB"

  static Assets& instance();

  // SVG text helpers, shared with the art tools: every colour `from`
  // replaced by `to` (case-insensitive), and the four numbers of the root
  // element's viewBox (false when there is no usable one).
  static void recolour(std::string& svgText, const std::vector<Recolour>& recolours);
  static bool parse_view_box(const std::string& svgText, float viewBox[4]);

  // The sprite named `name`: a registered variant or "<art dir>/<name>.svg".
  // A missing or unusable file throws AssetError naming its path.
  Sprite* sprite(std::string_view name);
  // Null instead of throwing; the failure is logged.
  Sprite* find_sprite(std::string_view name);
  bool has_sprite(std::string_view name) const;

  // Makes sprite `variantName` from the SVG of `baseName` with every colour
  // `from` replaced by `to` (case-insensitive). Loads at once, so a missing
  // base throws here.
  Sprite* register_variant(std::string variantName, std::string_view baseName,
                           const std::vector<Recolour>& recolours);

  // The resolution sprites are rasterised at. Until one is set it follows
  // the current world's screen height and main camera.
  float pixels_per_unit() const;
  void set_pixels_per_unit(float ppu);

  // The longest side, in pixels, any one sprite is rasterised at: bigger
  // art is scaled down to it (and drawn stretched). The renderer sets its
  // own texture limit; `kMaxRasterSide` is the most it ever gets. Changing
  // it rasterises everything again on its next use.
  static constexpr int kMaxRasterSide = 8192;
  int max_raster_side() const { return std::min(m_rasterLimit, m_rasterCeiling); }
  void set_renderer_raster_limit(int side);
  // A lower ceiling than kMaxRasterSide (tests); 0 restores it.
  void set_raster_ceiling(int side);

  // <asset folder>/art unless set (AssetDir.hpp).
  const std::string& art_dir() const;
  void set_art_dir(std::string dir) { m_artDir = std::move(dir); }
  std::string path_of(std::string_view name) const;

  // Rasterises the stale ones of `sprites` at once, on all cores, then
  // places them in the order given (so pages fill as if each had been
  // rasterised on its first use in that order). Throws AssetError.
  // At most in_flight_bytes() of new pictures are held at once: they are
  // made a share at a time and each share placed (and freed) before the
  // next is made.
  void prepare(const std::vector<Sprite*>& sprites);
  static constexpr std::size_t kInFlightBytes = std::size_t{16} << 20;
  std::size_t in_flight_bytes() const { return m_inFlight; }
  void set_in_flight_bytes(std::size_t bytes) { m_inFlight = bytes; }

  // Most of the art goes out of use at once (a new screen): the next
  // prepare() keeps only the art it is given. While pixels are not kept
  // (a window) everything else loses its raster (made again, from the disk
  // cache, on its next use) and the pages are made afresh, only as big as
  // that frame's art needs. Pictures kept on the CPU stay as they are.
  void drop_undrawn() { m_dropUndrawn = true; }
  // A page none of whose pictures prepare() was given in the last
  // idle_seconds() of play time goes, and its art with it (made again, from
  // the disk cache, when it is drawn next), whether pixels are kept or not:
  // a long session holds what it drew lately, not every screen's art. A
  // renderer calls begin_draw() with the world's play time as it starts
  // each picture.
  void begin_draw(double playTime);
  static constexpr double kIdleSeconds = 10.0;
  double idle_seconds() const { return m_idleSeconds; }
  void set_idle_seconds(double seconds) { m_idleSeconds = seconds; }

  // Art needed soon but not now: its rasters at the current resolution are
  // made (on all cores) into the disk cache, so their first use only reads
  // them, and take no atlas space until then. Without a disk cache they are
  // placed at once, as prepare() does. Throws AssetError.
  void warm(const std::vector<Sprite*>& sprites);
  // While held, warm() only notes what it is asked for; letting go warms it
  // all at the resolution then asked for (a window's start holds it until
  // its first present, which then need not share the cores with it).
  // Throws AssetError as warm() does.
  void hold_warming(bool hold);

  // Rasters read ahead of their first draw from the disk cache (on all
  // cores), while no renderer is there to place them yet (the first frame's
  // art, read as the window opens, while nothing else uses the art):
  // prepare() takes them instead of making them again. They are kept until
  // taken, until the resolution asked for is another, or until
  // drop_ahead(). Art not in the cache is left for the draw to make.
  void make_ahead(const std::vector<Sprite*>& sprites, float ppu);
  void drop_ahead();
  std::size_t ahead_count() const { return m_ahead.size(); }

  // Number of cached sprites (variants included).
  std::size_t size() const { return m_sprites.size(); }

  // Rasterised art shares a few big atlas pages, so a frame needs few
  // texture switches. Places `surface` on a page: the page and the rectangle
  // (lower-left origin) it got; false when it is too big for a page.
  bool pack(SDL_Surface* surface, Texture2D*& page, PixelRect& rect);
  // Whether rasterised art stays on the CPU once uploaded: a headless
  // picture reads it there, a window draws only the renderer's copy. Art
  // whose pixels went (or whose renderer copy went with them) is
  // rasterised again on its next use.
  void set_keep_pixels(bool keep);
  bool keeps_pixels() const { return m_keepPixels; }
  // While pixels are not kept, new pages and pictures of their own are made
  // on this renderer alone (a window's), pages only as tall as the pictures
  // waiting for them need. Null: on the CPU.
  void set_page_renderer(SDL_Renderer* renderer) { m_pageRenderer = renderer; }
  SDL_Renderer* page_renderer() const { return m_keepPixels ? nullptr : m_pageRenderer; }
  // `renderer` is going away: nothing more is made on it.
  void renderer_gone(SDL_Renderer* renderer);
  // A small opaque white area on the first page, for untextured quads.
  Texture2D* white(PixelRect& rect);
  std::size_t page_count() const { return m_pages.size(); }
  static constexpr int kPageSize = 2048;

  // What the rasterised art holds now, for reports and tests.
  struct Usage {
    std::size_t pages = 0;
    std::size_t pageBytes = 0;       // pixels kept on the CPU for the pages
    std::size_t pageArea = 0;        // texels of the pages
    std::size_t usedArea = 0;        // texels taken by pictures (padding included)
    std::size_t ownTextures = 0;     // pictures too big for a page
    std::size_t ownBytes = 0;
    std::size_t rasterised = 0;      // sprites with a raster now
    std::size_t sprites = 0;
  };
  Usage usage() const;
  // Times the pages were made afresh for one frame's art (drop_undrawn()).
  std::size_t refits() const { return m_refits; }

 private:
  struct Shelf {
    int y, h, x;  // top row, height, next free column
  };
  // Pages on a window's renderer are packed by their skyline: for each run
  // of columns, the first row below what was placed there.
  struct Span {
    int x, y, w;
  };
  struct Page {
    std::unique_ptr<Texture2D> texture;
    std::vector<Shelf> shelves;
    int bottom = 0;  // first row below the last shelf
    int width = kPageSize;
    int height = kPageSize;
    bool skyline = false;
    std::vector<Span> spans;  // left to right, covering the page's width
    std::size_t used = 0;     // skyline pages: texels taken (gaps included)
    int right = 0;            // skyline pages: first column right of every picture
    double lastDraw = 0.0;  // the play time of the draw that last took a picture from it
  };
  static bool place(Page& page, int w, int h, int& x, int& y);
  static bool place_on_skyline(Page& page, int w, int h, int& x, int& y);
  void reset_pages();
  void forget_rasters();
  // drop_undrawn() at work: true when rasters went.
  bool refit(const std::vector<Sprite*>& kept);
  // Notes which pages `sprites` draw from; drops the idle ones now and then.
  void mark_drawn(const std::vector<Sprite*>& sprites);
  void drop_idle_pages();
  // A new page, first to take a w x h picture.
  Page& new_page(int w, int h);
  // The columns and rows a page on the renderer needs for a w x h picture
  // and the ones prepare() places after it.
  void page_size_for(int w, int h, int& cols, int& rows) const;
  static constexpr int kMinPageSide = 64;
  static constexpr int kLonePageCols = 512, kLonePageRows = 256;

  Assets();
  // Reads and checks an SVG: its text and viewBox. Throws AssetError.
  void load_svg(const std::string& path, std::string& text, float viewBox[4]) const;

  mutable std::string m_artDir;
  float m_ppu = 0.0f;
  int m_rasterLimit = kMaxRasterSide;
  int m_rasterCeiling = kMaxRasterSide;
  bool m_keepPixels = true;
  SDL_Renderer* m_pageRenderer = nullptr;
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> m_sprites;
  std::vector<Page> m_pages;
  PixelRect m_white{};
  std::vector<Sprite*> m_stale;  // scratch for prepare(), warm() and make_ahead()
  // m_stale := the sprites of `sprites` (once each) whose raster is not for ppu under cap.
  void collect_stale(const std::vector<Sprite*>& sprites, float ppu, int cap);
  struct Made {
    SDL_Surface* surface = nullptr;
    Sprite::RasterSize size;  // as asked for, known before it is made
    std::string error;
  };
  std::vector<Made> m_made;
  struct Ahead {
    Sprite* sprite = nullptr;
    SDL_Surface* surface = nullptr;
    Sprite::RasterSize size;
    float ppu = 0.0f;
    int cap = 0;
  };
  std::vector<Ahead> m_ahead;
  bool m_warmHeld = false;
  std::vector<Sprite*> m_warmLater;  // asked for while held
  std::vector<std::uint32_t> m_padded;  // pack(): clear texels for the gap round a picture
  std::vector<std::size_t> m_order;     // prepare(): the order m_made is placed in
  std::size_t m_placing = 0;            // prepare(): the place in m_order being placed
  Texture2D* m_whitePage = nullptr;
  bool m_dropUndrawn = false;
  std::size_t m_inFlight = kInFlightBytes;
  double m_idleSeconds = kIdleSeconds;
  double m_drawTime = 0.0;     // the play time begin_draw() was last given
  double m_idleChecked = 0.0;  // when idle pages were last looked for
  std::size_t m_refits = 0;
};

}  // namespace eng
