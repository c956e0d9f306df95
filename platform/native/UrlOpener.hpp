#pragma once
// Hands an address to the system's opener ("xdg-open") as its one argument,
// through posix_spawn and never a shell. Only addresses of the kinds the game
// builds are handed over: a scheme on the allow list ("https", and the
// store's "market"), nothing that could read as an option (a leading '-'),
// no white space, control characters or bytes outside ASCII (the game
// percent-encodes what it puts in an address). A refused address is logged
// and not opened.
//
// The opener gets a short environment (what a desktop opener needs: PATH,
// HOME, the display and session bus, XDG_*, the locale and the desktop's
// name), so no secret of ours (an access token) reaches it or the browser
// it starts, and no descriptor of ours: standard input and output are
// /dev/null, standard error is ours, every other descriptor is closed.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class UrlOpener {
 public:
  // The opener program, looked up on PATH unless it holds a '/'.
  static void set_program(std::string program);
  static std::string program();

  // Starts the opener and returns at once (the child is reaped in the
  // background). False, with an error logged, when it cannot start or the
  // address is refused.
  static bool open(std::string_view address);
  // Starts the opener and waits for it: its exit status, or -1 when it
  // could not start, the address was refused or it did not exit normally.
  static int open_and_wait(std::string_view address);

  // Why `address` is not handed over (empty: it is).
  static std::string refusal(std::string_view address);
  // `text` as it goes into an address's query: every byte but letters,
  // digits and "-._~" as %XX.
  static std::string percent_encoded(std::string_view text);
  // The environment the opener runs with, "NAME=value" each, taken from
  // `environ`.
  static std::vector<std::string> child_environment(char** environ);

 private:
  static int spawn(std::string_view address);  // the child's pid or -1
};

}  // namespace eng
