#include "platform/native/UserSetting.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {

namespace {
std::string trimmed(const std::string& s) {
  const auto a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return {};
  const auto b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}
}  // namespace

std::string UserSetting::file_path(const char* fileName) {
  namespace fs = std::filesystem;
  fs::path base;
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x && fs::path(x).is_absolute()) {
    base = x;
  } else if (const char* h = std::getenv("HOME"); h && *h && fs::path(h).is_absolute()) {
    base = fs::path(h) / ".config";
  } else {
    return {};
  }
  return (base / "frizzle" / fileName).string();
}

namespace {

// "$HOME/Pictures" (quotes and $HOME as the folder list writes them) as a path.
std::string expand_home(std::string v, const std::string& home) {
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
  if (v.rfind("$HOME", 0) == 0) v = home + v.substr(5);
  return v;
}

}  // namespace

std::string UserSetting::pictures_folder() {
  namespace fs = std::filesystem;
  const char* h = std::getenv("HOME");
  const std::string home = h && *h && fs::path(h).is_absolute() ? h : "";
  if (const char* x = std::getenv("XDG_PICTURES_DIR"); x && *x) {
    const std::string v = expand_home(trimmed(x), home);
    if (fs::path(v).is_absolute()) return v;
  }
  if (home.empty()) return {};
  fs::path config = fs::path(home) / ".config";
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x && fs::path(x).is_absolute()) config = x;
  std::ifstream in(config / "user-dirs.dirs");
  for (std::string line; std::getline(in, line);) {
    line = trimmed(line);
    if (line.rfind("XDG_PICTURES_DIR=", 0) != 0) continue;
    const std::string v = expand_home(line.substr(17), home);
    if (fs::path(v).is_absolute() && v != home) return v;
  }
  return (fs::path(home) / "Pictures").string();
}

std::optional<std::string> UserSetting::read(const char* envName, const char* fileName) {
  if (const char* v = std::getenv(envName)) {
    std::string t = trimmed(v);
    if (!t.empty()) return t;
  }
  const std::string path = file_path(fileName);
  if (path.empty()) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream s;
  s << in.rdbuf();
  std::string t = trimmed(s.str());
  if (t.empty()) return std::nullopt;
  return t;
}

}  // namespace eng
