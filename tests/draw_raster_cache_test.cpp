/*
 * Tests the disk cache of rasterised art: what it stores comes back pixel for pixel, and damaged,
 * oversized or planted files count as misses. CacheFolder moves the cache to a folder of its own
 * and puts the old one back, as LimitKept does for the size bound, because both settings are
 * shared by the whole process. Expected pixels come from fresh, which rasterises without the
 * cache. Further tests cover warming art through Assets, running the rasteriser on worker threads,
 * and the file permissions.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/draw/Assets.hpp"
#include "platform/draw/RasterCache.hpp"
#include "platform/draw/Sprite.hpp"
#include "platform/base/WorkerPool.hpp"

using namespace eng;

namespace {
// The part-transparent bar puts alpha values between 0 and 255 into the pixels, so a cache that
// lost or altered alpha would be caught.
const std::string kArt =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"80\" viewBox=\"-50 -80 100 80\">"
    "<circle cx=\"0\" cy=\"-40\" r=\"35\" fill=\"#3388ee\"/><rect x=\"-45\" y=\"-20\" width=\"90\" height=\"15\" "
    "fill=\"#ee8833\" fill-opacity=\"0.6\"/></svg>";

// The cache in a folder of its own while the test runs.
struct CacheFolder {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("frizzle_raster_cache_" + std::to_string(::getpid()));
  // Read before the constructor body changes the folder, so it holds the setting to put back.
  std::filesystem::path before = RasterCache::folder();
  CacheFolder() {
    std::filesystem::remove_all(dir);
    RasterCache::set_folder(dir);
  }
  ~CacheFolder() {
    RasterCache::set_folder(before);
    std::filesystem::remove_all(dir);
  }
};

// Converts to one format and drops the row padding, so that surfaces of different format or pitch
// compare equal when their pixels do. The caller still owns s.
std::vector<std::uint32_t> argb_pixels(SDL_Surface* s) {
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  std::vector<std::uint32_t> px(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h));
  for (int row = 0; row < argb->h; ++row)
    std::memcpy(px.data() + static_cast<std::ptrdiff_t>(row) * argb->w,
                static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::ptrdiff_t>(row) * argb->pitch,
                static_cast<std::size_t>(argb->w) * 4u);
  SDL_FreeSurface(argb);
  return px;
}

std::vector<std::uint32_t> fresh(int w, int h) {
  std::string error;
  SDL_Surface* s = Sprite::rasterise(kArt, w, h, error);
  EXPECT_NE(s, nullptr) << error;
  auto px = argb_pixels(s);
  SDL_FreeSurface(s);
  return px;
}
}  // namespace

TEST(DrawRasterCache, FolderFollowsXdgCacheHomeThenHome) {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  // Copied into a string, since setenv may invalidate the pointer getenv returned.
  const std::string keep = xdg ? xdg : "";
  ::setenv("XDG_CACHE_HOME", "/tmp/somewhere", 1);
  EXPECT_EQ(RasterCache::default_folder(), std::filesystem::path("/tmp/somewhere/frizzle/art"));
  ::setenv("XDG_CACHE_HOME", "relative/path", 1);  // not absolute: ignored
  const char* home = std::getenv("HOME");
  if (home && *home) {
    EXPECT_EQ(RasterCache::default_folder(), std::filesystem::path(home) / ".cache/frizzle/art");
  }
  if (xdg) ::setenv("XDG_CACHE_HOME", keep.c_str(), 1);
  else ::unsetenv("XDG_CACHE_HOME");
}

TEST(DrawRasterCache, CachedPictureEqualsAFreshOne) {
  CacheFolder cache;
  const std::uint64_t key = RasterCache::hash(kArt);
  const auto want = fresh(120, 96);
  // Also shows that fresh put nothing into the cache.
  EXPECT_EQ(RasterCache::load(key, 120, 96), nullptr);  // nothing yet
  {
    std::string error;
    SDL_Surface* s = Sprite::rasterise(kArt, 120, 96, error);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_TRUE(RasterCache::store(key, 120, 96, argb));
    SDL_FreeSurface(argb);
    SDL_FreeSurface(s);
  }
  SDL_Surface* back = RasterCache::load(key, 120, 96);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(argb_pixels(back), want);
  SDL_FreeSurface(back);
  // Another size or other art is another entry.
  EXPECT_EQ(RasterCache::load(key, 121, 96), nullptr);
  EXPECT_EQ(RasterCache::load(key ^ 1u, 120, 96), nullptr);
  // No temporary file is left behind.
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(cache.dir)) {
    ++files;
    EXPECT_EQ(e.path().extension(), ".px") << e.path();
  }
  EXPECT_EQ(files, 1);
}

TEST(DrawRasterCache, TruncatedOrAlteredEntryIsIgnoredAndRewritten) {
  CacheFolder cache;
  const std::uint64_t key = RasterCache::hash(kArt);
  const auto want = fresh(64, 50);
  std::string error;
  SDL_Surface* s = Sprite::rasterise(kArt, 64, 50, error);
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  const auto file = RasterCache::file_for(key, 64, 50);
  struct Damage {
    const char* what;
    void (*apply)(const std::filesystem::path&);
  };
  const Damage damages[] = {
      {"cut short", [](const std::filesystem::path& f) {
         std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2);
       }},
      {"header only", [](const std::filesystem::path& f) { std::filesystem::resize_file(f, 24); }},
      {"empty", [](const std::filesystem::path& f) { std::filesystem::resize_file(f, 0); }},
      {"a pixel changed", [](const std::filesystem::path& f) {
         std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
         // This is 2824 bytes in, among the 64 x 50 x 4 = 12800 bytes of pixels. The length stays
         // right, so only a check of the contents can notice the change.
         io.seekp(24 + 4 * 700);
         io.put('\x55');
       }},
      {"bytes after the pixels", [](const std::filesystem::path& f) {
         std::ofstream(f, std::ios::binary | std::ios::app) << "extra";
       }},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    ASSERT_TRUE(RasterCache::store(key, 64, 50, argb));
    d.apply(file);
    EXPECT_EQ(RasterCache::load(key, 64, 50), nullptr);
    ASSERT_TRUE(RasterCache::store(key, 64, 50, argb));  // written again over it
    SDL_Surface* back = RasterCache::load(key, 64, 50);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(argb_pixels(back), want);
    SDL_FreeSurface(back);
  }
  SDL_FreeSurface(argb);
}

namespace {
struct LimitKept {
  std::uintmax_t before = RasterCache::limit();
  ~LimitKept() { RasterCache::set_limit(before); }
};

// Entries made here are all 20 x 20 and so equally large on disk, which lets the tests measure the
// folder in whole entries. The key goes into the colour to tell them apart.
bool store_solid(std::uint64_t key) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, static_cast<Uint32>(0xff000000u | key));
  const bool ok = RasterCache::store(key, 20, 20, s);
  SDL_FreeSurface(s);
  return ok;
}

// Sets the write time explicitly, so the order of use does not hang on the clock's resolution or
// on how fast the test runs.
void age(const std::filesystem::path& p, std::chrono::minutes by) {
  std::filesystem::last_write_time(p, std::filesystem::file_time_type::clock::now() - by);
}
}  // namespace

TEST(DrawRasterCache, FolderStaysUnderItsBoundDroppingWhatWasUsedLeast) {
  CacheFolder cache;
  LimitKept kept;
  EXPECT_EQ(RasterCache::limit(), RasterCache::kDefaultLimit);
  ASSERT_TRUE(store_solid(1));
  const std::uintmax_t one = std::filesystem::file_size(RasterCache::file_for(1, 20, 20));
  RasterCache::set_limit(4 * one);  // room for four
  for (std::uint64_t k = 2; k <= 4; ++k) ASSERT_TRUE(store_solid(k));
  // Key 1 becomes 59 minutes old, key 2 58, down to 56 for key 4, so 1 is the oldest.
  for (std::uint64_t k = 1; k <= 4; ++k) age(RasterCache::file_for(k, 20, 20), std::chrono::minutes(60 - static_cast<int>(k)));
  // Someone else's files, a write in progress and one left by a writer that stopped.
  std::ofstream(cache.dir / "notes.txt") << "not a picture";
  std::ofstream(cache.dir / "00000000000000aa-20x20.px.tmp999.0") << "half";
  std::ofstream(cache.dir / "00000000000000bb-20x20.px.tmp999.1") << "left";
  // Its age tells this leftover from the write in progress above: the fresh one must survive
  // pruning, the hour-old one must go.
  age(cache.dir / "00000000000000bb-20x20.px.tmp999.1", std::chrono::minutes(60));
  // The notes and the temporary files are in the folder but not in the sum.
  EXPECT_EQ(RasterCache::folder_bytes(), 4 * one);

  // Reading the oldest makes it the newest; the fifth write goes over the
  // bound, and the two used least go.
  SDL_Surface* back = RasterCache::load(1, 20, 20);
  ASSERT_NE(back, nullptr);
  SDL_FreeSurface(back);
  // Five entries are 5 * one against a bound of 4 * one. Dropping one would do, yet pruning goes
  // on to 3 * one, below the bound, which leaves room for another entry of this size.
  ASSERT_TRUE(store_solid(5));
  for (std::uint64_t k : {1u, 4u, 5u}) EXPECT_TRUE(std::filesystem::exists(RasterCache::file_for(k, 20, 20))) << k;
  for (std::uint64_t k : {2u, 3u}) EXPECT_FALSE(std::filesystem::exists(RasterCache::file_for(k, 20, 20))) << k;
  EXPECT_EQ(RasterCache::folder_bytes(), 3 * one);
  EXPECT_TRUE(std::filesystem::exists(cache.dir / "notes.txt"));
  EXPECT_TRUE(std::filesystem::exists(cache.dir / "00000000000000aa-20x20.px.tmp999.0"));
  EXPECT_FALSE(std::filesystem::exists(cache.dir / "00000000000000bb-20x20.px.tmp999.1"));
}

TEST(DrawRasterCache, NoBoundKeepsEverything) {
  CacheFolder cache;
  LimitKept kept;
  RasterCache::set_limit(0);
  for (std::uint64_t k = 1; k <= 6; ++k) ASSERT_TRUE(store_solid(k));
  for (std::uint64_t k = 1; k <= 6; ++k) EXPECT_TRUE(std::filesystem::exists(RasterCache::file_for(k, 20, 20))) << k;
  // Zero means no bound to set_limit, but to prune it is the number of bytes to come down to.
  EXPECT_EQ(RasterCache::prune(0), 0u);  // asked for directly it still empties the folder
  EXPECT_EQ(RasterCache::folder_bytes(), 0u);
}

TEST(DrawRasterCache, WarmedArtIsInTheCacheAndTakesNoAtlasSpaceUntilUsed) {
  CacheFolder cache;
  const auto dir = cache.dir.parent_path() / ("frizzle_warm_art_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "warm_a.svg", std::ios::binary) << kArt;
  std::ofstream(dir / "warm_b.svg", std::ios::binary)
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\" viewBox=\"-20 -40 40 40\">"
         "<rect x=\"-20\" y=\"-40\" width=\"40\" height=\"40\" fill=\"#22aa44\"/></svg>";
  Assets& assets = Assets::instance();
  const std::string before = assets.art_dir();
  assets.set_art_dir(dir.string());
  assets.set_pixels_per_unit(50.0f);
  Sprite* a = assets.sprite("warm_a");
  Sprite* b = assets.sprite("warm_b");
  // Assets is shared by the whole process and may hold art from earlier tests, so the checks below
  // compare differences, not absolute counts.
  const std::size_t rasterised = assets.usage().rasterised;
  assets.warm({a, b});
  EXPECT_EQ(assets.usage().rasterised, rasterised);  // nothing placed
  // Without the set low bit the lookup would miss whenever the plain hash is even.
  const std::uint64_t key = RasterCache::hash(kArt) | 1u;  // as sprites key their art
  // At 50 pixels a unit the 100 x 80 picture becomes 50 x 40: a hundred picture units make one
  // world unit.
  EXPECT_TRUE(RasterCache::has(key, 50, 40));
  SDL_Surface* cached = RasterCache::load(key, 50, 40);
  ASSERT_NE(cached, nullptr);
  EXPECT_EQ(argb_pixels(cached), fresh(50, 40));
  SDL_FreeSurface(cached);
  // The first use reads it back.
  ASSERT_NE(a->texture(), nullptr);
  EXPECT_EQ(a->rect().w, 50);
  EXPECT_EQ(assets.usage().rasterised, rasterised + 1);

  // Held, warming waits until let go.
  assets.set_pixels_per_unit(40.0f);
  assets.hold_warming(true);
  assets.warm({a, b});
  // The new resolution of 40 asks for 40 x 32, an entry not made above, so its absence shows that
  // warming was held.
  EXPECT_FALSE(RasterCache::has(key, 40, 32));
  assets.hold_warming(false);
  // Checked with no wait, so letting go has to finish the held work before it returns.
  EXPECT_TRUE(RasterCache::has(key, 40, 32));

  // Without a disk cache, warming places them at once.
  RasterCache::set_folder("");
  assets.set_pixels_per_unit(60.0f);
  const std::size_t placed = assets.usage().rasterised;
  // The resolution has just changed to 60, so both sprites need new rasters and the count goes up
  // by two.
  assets.warm({a, b});
  EXPECT_EQ(assets.usage().rasterised, placed + 2);
  assets.set_pixels_per_unit(0.0f);
  assets.set_art_dir(before);
  std::filesystem::remove_all(dir);
}

TEST(DrawRasterCache, RasterisingOnManyThreadsGivesTheSamePixels) {
  const int sizes[][2] = {{40, 32}, {100, 80}, {157, 126}, {300, 240}, {33, 200}, {64, 64}, {250, 20}, {90, 72}};
  // The parallel list gets its full length before the threads start, so each task writes its own
  // element and no lock is needed.
  std::vector<std::vector<std::uint32_t>> serial, parallel(std::size(sizes));
  for (const auto& sz : sizes) serial.push_back(fresh(sz[0], sz[1]));
  WorkerPool pool(4);
  for (int round = 0; round < 3; ++round) {
    // The call must not return until each index is done, because the results are read straight
    // after it.
    pool.run(std::size(sizes), [&](std::size_t i) {
      std::string error;
      SDL_Surface* s = Sprite::rasterise(kArt, sizes[i][0], sizes[i][1], error);
      if (s) {
        parallel[i] = argb_pixels(s);
        SDL_FreeSurface(s);
      }
    });
    for (std::size_t i = 0; i < std::size(sizes); ++i) EXPECT_EQ(parallel[i], serial[i]) << "size " << i;
  }
}

TEST(DrawRasterCache, PoolRunsEveryIndexOnce) {
  WorkerPool pool(3);
  for (std::size_t n : {0u, 1u, 2u, 7u, 100u}) {
    std::vector<int> hits(n, 0);
    // A skipped index leaves 0 and a repeated one counts past 1.
    pool.run(n, [&](std::size_t i) { ++hits[i]; });
    for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(hits[i], 1) << n << " " << i;
  }
}

namespace {
// A cache entry's header saying `made` pixels for an `asked` request,
// followed by `pixelBytes` bytes of nothing.
void plant_entry(const std::filesystem::path& file, std::uint32_t askedW, std::uint32_t askedH, std::uint32_t madeW,
                 std::uint32_t madeH, std::size_t pixelBytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write("FRZRAST1", 8);
  // Written byte by byte, lowest first, so the layout does not depend on the machine: 4096 becomes
  // 00 10 00 00.
  for (std::uint32_t v : {askedW, askedH, madeW, madeH})
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xffu));
  for (int i = 0; i < 8; ++i) out.put('\0');
  for (std::size_t i = 0; i < pixelBytes; ++i) out.put('\0');
}

std::string text_of(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}  // namespace

TEST(DrawRasterCache, AHeaderThatDoesNotMatchTheFileIsAMissWithoutAllocatingItAndTheEntryGoes) {
  CacheFolder cache;
  struct Case {
    const char* what;
    std::uint32_t askedW, askedH, madeW, madeH;
    std::size_t pixelBytes;
  };
  // The first two cases claim 65536 x 65536 x 4 bytes, 16 GiB, far past the child's cap. The third
  // claims 64 MiB, which could fit under it, so there the made size has to be checked against the
  // file or the request. For 64 x 64 the right length is 16384 bytes; the next two give 16128 and
  // 16640.
  const Case cases[] = {
      {"the largest size, no pixels", 64, 64, 65536, 65536, 0},
      {"the asked size is huge too", 8192, 8192, 65536, 65536, 16},
      {"made far larger than asked", 64, 64, 4096, 4096, 64 * 64 * 4},
      {"length short of the size", 64, 64, 64, 64, 64 * 63 * 4},
      {"length past the size", 64, 64, 64, 64, 64 * 65 * 4},
      {"no pixels at all", 64, 64, 0, 64, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int w = static_cast<int>(c.askedW), h = static_cast<int>(c.askedH);
    const auto file = RasterCache::file_for(77, w, h);
    plant_entry(file, c.askedW, c.askedH, c.madeW, c.madeH, c.pixelBytes);
    // In a child whose address space is capped a little above what it
    // uses now: a load that believed the header could not allocate it.
    const pid_t pid = ::fork();
    // The lowered limit cannot be raised again without privilege and would hold for all later
    // tests, so it is set in a child process.
    if (pid == 0) {
      std::ifstream statm("/proc/self/statm");
      // The first number in statm is the total size in pages; times the page size, plus 256 MiB,
      // it gives the cap.
      unsigned long pages = 0;
      statm >> pages;
      const rlim_t cap = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (rlim_t{256} << 20);
      const rlimit r{cap, cap};
      ::setrlimit(RLIMIT_AS, &r);
      // The answer goes back as the exit status, 0 for a miss. Leaving by _exit skips exit
      // handlers and stream flushing, so the child does not write out a second time what the
      // parent had buffered.
      SDL_Surface* s = RasterCache::load(77, w, h);
      ::_exit(s == nullptr ? 0 : 1);
    }
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // An uncaught failed allocation ends in abort, which is a signal and not an exit.
    ASSERT_TRUE(WIFEXITED(status)) << "the load was killed (signal " << WTERMSIG(status) << ")";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Here too, and the entry is gone.
    plant_entry(file, c.askedW, c.askedH, c.madeW, c.madeH, c.pixelBytes);
    // The entry was planted anew, since the child worked on the same folder and may already have
    // removed it.
    EXPECT_EQ(RasterCache::load(77, w, h), nullptr);
    EXPECT_FALSE(std::filesystem::exists(file));
  }
}

TEST(DrawRasterCache, PlantedLinksAreNeitherFollowedNorWrittenThrough) {
  CacheFolder cache;
  const std::uint64_t key = RasterCache::hash(kArt);
  const auto file = RasterCache::file_for(key, 64, 50);
  const auto target = cache.dir.parent_path() / ("frizzle_raster_target_" + std::to_string(::getpid()));
  std::ofstream(target) << "the player's own file";
  std::filesystem::create_directories(file.parent_path());
  // Links at the names a writer of this process might once have used.
  for (int n = 0; n < 64; ++n)
    std::filesystem::create_symlink(target, file.string() + ".tmp" + std::to_string(::getpid()) + "." + std::to_string(n));
  // And at the entry itself: a read does not follow it, and takes it away.
  std::filesystem::create_symlink(target, file);
  EXPECT_EQ(RasterCache::load(key, 64, 50), nullptr);
  // symlink_status looks at the link itself; a plain exists would follow it to the target.
  EXPECT_FALSE(std::filesystem::is_symlink(std::filesystem::symlink_status(file)));
  std::string error;
  SDL_Surface* s = Sprite::rasterise(kArt, 64, 50, error);
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  // Several stores in a row, so a writer that counted up its temporary names would run into more
  // than one of the planted links.
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(RasterCache::store(key, 64, 50, argb));
  SDL_FreeSurface(argb);
  EXPECT_EQ(text_of(target), "the player's own file");
  SDL_Surface* back = RasterCache::load(key, 64, 50);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(argb_pixels(back), fresh(64, 50));
  SDL_FreeSurface(back);
  // No file of ours is left beside the entry but the entry and the links.
  for (const auto& e : std::filesystem::directory_iterator(file.parent_path()))
    EXPECT_TRUE(e.path() == file || std::filesystem::is_symlink(e.symlink_status())) << e.path();
  std::filesystem::remove(target);
}

TEST(DrawRasterCache, TheFolderIsMadeForThePlayerAlone) {
  CacheFolder cache;
  // Two levels that do not exist yet, so the parent made on the way is checked as well as the
  // folder itself.
  const auto dir = cache.dir / "deeper" / "art";
  RasterCache::set_folder(dir);
  ASSERT_TRUE(store_solid(5));
  for (const auto& d : {dir, dir.parent_path()}) {
    struct stat st {};
    ASSERT_EQ(::stat(d.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << d;
  }
  struct stat st {};
  ASSERT_EQ(::stat(RasterCache::file_for(5, 20, 20).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 077, 0u);
  // A folder already there and open to others is narrowed.
  std::filesystem::permissions(dir, std::filesystem::perms(0755));
  // The store itself has to narrow the mode from 0755 back to 0700.
  ASSERT_TRUE(store_solid(6));
  ASSERT_EQ(::stat(dir.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}
