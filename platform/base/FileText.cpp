/*
 * Reads whole files under a size limit and turns foreign text into plain ASCII for messages.
 * read_file_text first refuses folders and oversized regular files by their status, then counts
 * the bytes as they arrive, because a device reports no useful size and a file may grow while it
 * is read.
 */
#include "platform/base/FileText.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <nlohmann/json.hpp>

namespace eng {

namespace {
std::string too_big(const std::string& path, std::size_t limit) {
  return path + ": larger than the " + std::to_string(limit >> 20) + " MB such a file may hold";
}
}  // namespace

FileRead read_file_text(const std::string& path, std::size_t limit, std::string& text, std::string& error) {
  text.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    error = path + ": cannot open (" + std::strerror(errno) + ")";
    return FileRead::CannotOpen;
  }
  struct stat st {};
  if (::fstat(fd, &st) == 0) {
    if (S_ISDIR(st.st_mode)) {
      ::close(fd);
      error = path + ": is a folder, not a file";
      return FileRead::CannotOpen;
    }
    if (S_ISREG(st.st_mode) && static_cast<std::uintmax_t>(st.st_size) > limit) {
      ::close(fd);
      error = too_big(path, limit);
      return FileRead::TooBig;
    }
  }
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      // A signal interrupted the read before any data came, so it is tried again.
      if (errno == EINTR) continue;
      // The message is built before the close, which may change errno.
      error = path + ": cannot read (" + std::strerror(errno) + ")";
      ::close(fd);
      return FileRead::ReadFailed;
    }
    if (n == 0) break;
    // Checked before the append, so text never holds more than limit bytes; a file of exactly
    // limit bytes still passes.
    if (text.size() + static_cast<std::size_t>(n) > limit) {
      ::close(fd);
      text.clear();
      // clear alone would keep the capacity, which may be close to the limit.
      text.shrink_to_fit();
      error = too_big(path, limit);
      return FileRead::TooBig;
    }
    text.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return FileRead::Ok;
}

std::string json_quoted(std::string_view text) {
  // Without the replace handler, dump throws on bytes that are not UTF-8.
  std::string out =
      nlohmann::json(std::string(text)).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
  // DEL is the one control character JSON leaves as it is.
  for (std::size_t at = out.find('\x7f'); at != std::string::npos; at = out.find('\x7f', at))
    out.replace(at, 1, "\\u007f");
  return out;
}

std::string printable(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Plain char may be signed, and a negative value would index outside kHex; byte 0xe9 becomes
    // \xe9.
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b < 0x7f) {
      out += c;
    } else {
      out += "\\x";
      out += kHex[b >> 4];
      out += kHex[b & 0xfu];
    }
  }
  return out;
}

}  // namespace eng
