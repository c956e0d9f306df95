#include "platform/native/UserSetting.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/base/Report.hpp"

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

namespace {
std::optional<std::string> read_setting(const char* envName, const char* fileName, bool secret) {
  if (const char* v = std::getenv(envName)) {
    std::string t = trimmed(v);
    if (!t.empty()) return t;
  }
  const std::string path = UserSetting::file_path(fileName);
  if (path.empty()) return std::nullopt;
  // Non-blocking, so a pipe planted there cannot hold us up. A secret is
  // treated as ssh treats a private key: a file that others may read, or
  // that is not this user's own, is refused, and the line says how to put
  // it right.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::string refused;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    refused = "Settings: ignored " + path + ": it is not a regular file";
  } else if (st.st_size > UserSetting::kMaxFileBytes) {
    refused = "Settings: ignored " + path + ": larger than " + std::to_string(UserSetting::kMaxFileBytes) + " bytes";
  } else if (secret && st.st_uid != ::geteuid()) {
    refused = "Settings: ignored " + path + ": it belongs to another user; it must be yours (chown)";
  } else if (secret && (st.st_mode & 077) != 0) {
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
    refused = "Settings: ignored " + path + ": its permissions " + mode +
              " let others read it; run chmod 600 '" + path + "'";
  }
  if (!refused.empty()) {
    ::close(fd);
    log_warning(refused);
    return std::nullopt;
  }
  std::string text;
  char buf[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0 || text.size() + static_cast<std::size_t>(n) > static_cast<std::size_t>(UserSetting::kMaxFileBytes)) break;
    text.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  std::string t = trimmed(text);
  if (t.empty()) return std::nullopt;
  return t;
}
}  // namespace

std::optional<std::string> UserSetting::read(const char* envName, const char* fileName) {
  return read_setting(envName, fileName, false);
}

std::optional<std::string> UserSetting::read_secret(const char* envName, const char* fileName) {
  return read_setting(envName, fileName, true);
}

}  // namespace eng
