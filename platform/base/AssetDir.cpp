/*
 * Finds the asset folder by testing candidates for an "art" subfolder, and keeps the first success
 * for the life of the process.
 */
#include "platform/base/AssetDir.hpp"

#include <SDL.h>

#include <cstdlib>

#include "platform/base/AssetError.hpp"

namespace eng {

namespace {
bool is_dir(const std::filesystem::path& p) {
  // With an error_code the test does not throw, so a path that cannot be examined counts as no
  // folder.
  std::error_code ec;
  return std::filesystem::is_directory(p, ec);
}
}  // namespace

std::filesystem::path find_asset_dir(const std::filesystem::path& exeDir, const std::string& env,
                                     std::string& looked) {
  looked.clear();
  if (!env.empty()) {
    looked = env + " (FRIZZLE_ASSETS)";
    // A set variable is final: if its folder has no art/, the result is empty and the places
    // beside the executable are not tried.
    return is_dir(std::filesystem::path(env) / "art") ? std::filesystem::path(env) : std::filesystem::path();
  }
  for (const char* rel : {"assets", "../assets", "../share/frizzle/assets"}) {
    const std::filesystem::path dir = (exeDir / rel).lexically_normal();
    if (!looked.empty()) looked += ", ";
    looked += dir.string();
    if (is_dir(dir / "art")) return dir;
  }
  return {};
}

const std::filesystem::path& asset_dir() {
  // A throw leaves the static uninitialised, so the next call searches again.
  static const std::filesystem::path dir = [] {
    std::filesystem::path exeDir;
    if (char* base = SDL_GetBasePath()) {
      exeDir = base;
      SDL_free(base);
    }
    const char* env = std::getenv("FRIZZLE_ASSETS");
    std::string looked;
    std::filesystem::path found = find_asset_dir(exeDir, env ? env : "", looked);
    if (found.empty()) throw AssetError("assets", "no asset folder with art/ in it (looked at " + looked + ")");
    return found;
  }();
  return dir;
}

}  // namespace eng
