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
  // is no whole, matching entry.
  static SDL_Surface* load(std::uint64_t key, int w, int h);
  // Keeps the ARGB8888 surface made for a w x h request (the loader may
  // round its size); false when it could not be written.
  static bool store(std::uint64_t key, int w, int h, SDL_Surface* argb);
};

}  // namespace eng
