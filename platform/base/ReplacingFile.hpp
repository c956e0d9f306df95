#pragma once
// An output file that appears whole or not at all: bytes go to a new file
// beside it (made with O_EXCL and O_NOFOLLOW under a name nobody can guess)
// that is renamed over the file when everything was written, and removed
// when anything went wrong. A path naming something that is not a regular
// file (a pipe, a terminal, /dev/null) is written in place.
#include <cstdio>
#include <string>
#include <string_view>

namespace eng {

class ReplacingFile {
 public:
  ReplacingFile() = default;
  ~ReplacingFile();  // discards what was not committed
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Starts writing `path`. False, and `error` set to "<path>: cannot write
  // <what> (<reason>)", when it cannot; `what` names the output in errors
  // ("the picture", "the dump").
  bool open(const std::string& path, std::string_view what, std::string& error);
  bool is_open() const { return m_file != nullptr; }
  // The stream to write through (buffered); null when not open.
  std::FILE* stream() const { return m_file; }
  bool write(std::string_view bytes);
  // Ends the writing and puts the file in place. False (and `error` set)
  // when any write failed; nothing of it is left then.
  bool commit(std::string& error);
  // Drops what was written.
  void discard();

  // The temporary file being written (empty when writing in place).
  const std::string& temp_path() const { return m_temp; }
  // Writes all of `bytes` to `path` through a ReplacingFile.
  static bool write_all(const std::string& path, std::string_view bytes, std::string_view what, std::string& error);

 private:
  std::string failure(int err) const;

  std::FILE* m_file = nullptr;
  std::string m_path, m_temp, m_what;
};

}  // namespace eng
