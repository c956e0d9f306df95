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
