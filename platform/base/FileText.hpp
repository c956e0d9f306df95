#pragma once
// Reading a whole file that someone else may have written, with a bound on
// its size, and quoting what came from such a file in a message.
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// The most an input or settings file may hold.
constexpr std::size_t kMaxInputBytes = std::size_t{64} << 20;

// Reads all of `path` into `text`. Anything but Ok sets `error` to
// "<path>: <reason>"; a file that holds more than `limit` bytes (or a
// device that never ends, such as /dev/zero) stops there. On ReadFailed
// `text` keeps what was read before the failure.
enum class FileRead { Ok, CannotOpen, ReadFailed, TooBig };
FileRead read_file_text(const std::string& path, std::size_t limit, std::string& text, std::string& error);

// `text` as a JSON string, quotes included: control characters, DEL and
// everything outside ASCII escaped (bytes that are not UTF-8 as U+FFFD), so
// a message holding it stays one line of plain characters.
std::string json_quoted(std::string_view text);
// `text` with every byte outside printable ASCII written as \xNN: for a
// reader's own message that may hold a piece of the file (a JSON parser's
// "last read" token).
std::string printable(std::string_view text);

}  // namespace eng
