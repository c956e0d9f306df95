#pragma once
// Hands an address to the system's opener ("xdg-open") as its one argument,
// through posix_spawn and never a shell: whatever the address holds (spaces,
// quotes, ';', '$(...)', a leading '-') it is data, passed whole.
#include <string>
#include <string_view>

namespace eng {

class UrlOpener {
 public:
  // The opener program, looked up on PATH unless it holds a '/'.
  static void set_program(std::string program);
  static std::string program();

  // Starts the opener and returns at once (the child is reaped in the
  // background). False, with an error logged, when it cannot start or the
  // address holds a NUL character.
  static bool open(std::string_view address);
  // Starts the opener and waits for it: its exit status, or -1 when it
  // could not start or did not exit normally.
  static int open_and_wait(std::string_view address);

 private:
  static int spawn(std::string_view address);  // the child's pid or -1
};

}  // namespace eng
