/*
 * Writes a file so that its target is replaced in one step or left as it was. open creates a
 * temporary file beside the target, write fills it, and commit flushes, closes and renames it over
 * the target; discard, also run by the destructor, removes a temporary file that was not
 * committed. An existing target that is neither a regular file nor a folder, such as a device, is
 * written directly, and m_temp then stays empty.
 */
#include "platform/base/ReplacingFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <utility>

namespace eng {

ReplacingFile::~ReplacingFile() { discard(); }

std::string ReplacingFile::failure(int err) const {
  // An err of 0 is reported as EIO, since a failed stdio call may leave errno unset.
  return m_path + ": cannot write " + m_what + " (" + std::strerror(err ? err : EIO) + ")";
}

bool ReplacingFile::open(const std::string& path, std::string_view what, std::string& error) {
  discard();
  m_path = path;
  m_what = std::string(what);
  struct stat st {};
  int fd = -1;
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    if (S_ISDIR(st.st_mode)) {
      error = failure(EISDIR);
      return false;
    }
    // Opened in place, because a rename would replace the device node itself with a regular file.
    fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
      error = failure(errno);
      return false;
    }
  } else {
    // Beside the file, so the rename stays on one file system; the mode is
    // what a new file gets (0666 less the umask), as when written directly.
    std::random_device random;
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
      std::string name = path + ".";
      for (int i = 0; i < 12; ++i) name += kDigits[random() % 36u];
      name += ".tmp";
      // O_EXCL fails with EEXIST when the name is taken, even by a symbolic link, and the loop
      // draws another name; a different error ends the attempt at once.
      fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
      if (fd >= 0) {
        m_temp = std::move(name);
      } else if (errno != EEXIST) {
        error = failure(errno);
        return false;
      }
    }
    if (fd < 0) {
      error = failure(EEXIST);
      return false;
    }
  }
  m_file = ::fdopen(fd, "wb");
  if (!m_file) {
    // Saved first, as close and discard may change errno.
    const int err = errno;
    ::close(fd);
    discard();
    error = failure(err);
    return false;
  }
  return true;
}

bool ReplacingFile::write(std::string_view bytes) {
  return m_file && std::fwrite(bytes.data(), 1, bytes.size(), m_file) == bytes.size();
}

bool ReplacingFile::commit(std::string& error) {
  if (!m_file) {
    error = failure(EBADF);
    return false;
  }
  // Cleared so a stale code is not reported. ferror also catches an earlier failed write whose
  // result the caller ignored; with errno still 0, that becomes EIO.
  errno = 0;
  int err = 0;
  if (std::fflush(m_file) != 0 || std::ferror(m_file)) err = errno ? errno : EIO;
  // Close reports what a full disk held back until the end.
  if (std::fclose(std::exchange(m_file, nullptr)) != 0 && !err) err = errno ? errno : EIO;
  // Renamed only after a successful flush and close, so an incomplete file never takes the
  // target's place.
  if (!err && !m_temp.empty() && std::rename(m_temp.c_str(), m_path.c_str()) != 0) err = errno;
  if (err) {
    discard();
    error = failure(err);
    return false;
  }
  // The temporary name no longer exists after the rename; clearing it keeps the destructor from
  // unlinking it.
  m_temp.clear();
  return true;
}

void ReplacingFile::discard() {
  // The pointer is nulled as the file is closed, so calling discard again does nothing.
  if (m_file) std::fclose(std::exchange(m_file, nullptr));
  if (!m_temp.empty()) ::unlink(m_temp.c_str());
  m_temp.clear();
}

bool ReplacingFile::write_all(const std::string& path, std::string_view bytes, std::string_view what,
                              std::string& error) {
  ReplacingFile f;
  if (!f.open(path, what, error)) return false;
  if (!f.write(bytes)) {
    const int err = errno;
    f.discard();
    error = f.failure(err);
    return false;
  }
  return f.commit(error);
}

}  // namespace eng
