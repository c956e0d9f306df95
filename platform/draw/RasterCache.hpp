#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

struct SDL_Surface;

namespace eng {

// Rasterised art kept on disk between runs, one file per picture and pixel
// size in the user's cache folder ($XDG_CACHE_HOME/frizzle/art, else
// ~/.cache/frizzle/art). A file is named by the hash of the art's text and
// its size and holds the ARGB pixels with a checksum; it is written to a
// temporary name and renamed, so a reader sees a whole file or none, and
// a file that does not check out is ignored (and written again).
// The folder is kept under a size bound: when a write takes it over the
// bound, the least recently used pictures (by file time; a read counts as a
// use) go until it holds three quarters of it.
// Safe to use from several threads at once.
class RasterCache {
 public:
  // The folder as the environment gives it (empty: no cache).
  static std::filesystem::path default_folder();
  // The folder in use; set_folder("") turns the cache off.
  static std::filesystem::path folder();
  static void set_folder(std::filesystem::path folder);

  static std::uint64_t hash(const void* data, std::size_t size);
  static std::uint64_t hash(const std::string& text) { return hash(text.data(), text.size()); }
  // Where a picture of `w` x `h` pixels from art with hash `key` is kept.
  static std::filesystem::path file_for(std::uint64_t key, int w, int h);

  // The ARGB8888 surface made when w x h was asked for, or null when there
  // is no whole, matching entry. The header is checked against the file's
  // length and against what art of that size can be before anything is
  // allocated; an entry that does not check out is removed (a warning,
  // once a run, goes to the main thread's log).
  static constexpr int kMaxSide = 8192;
  static SDL_Surface* load(std::uint64_t key, int w, int h);
  // Whether an entry for a w x h request is there (not checked).
  static bool has(std::uint64_t key, int w, int h);
  // Keeps the ARGB8888 surface made for a w x h request (the loader may
  // round its size); false when it could not be written. The entry is
  // written to a new file made by mkstemp in the folder and renamed into
  // place; missing folders are made 0700.
  static bool store(std::uint64_t key, int w, int h, SDL_Surface* argb);

  // The bound in bytes (0: none); kDefaultLimit unless set.
  static constexpr std::uintmax_t kDefaultLimit = 192u * 1024u * 1024u;
  static std::uintmax_t limit();
  static void set_limit(std::uintmax_t bytes);
  // Bytes the folder's pictures take now.
  static std::uintmax_t folder_bytes();
  // Removes the least recently used pictures until at most `keep` bytes
  // remain (and temporary files left by a writer that stopped); returns the
  // bytes that remain.
  static std::uintmax_t prune(std::uintmax_t keep);
};

}  // namespace eng
