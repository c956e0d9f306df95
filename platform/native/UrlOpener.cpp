#include "platform/native/UrlOpener.hpp"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/base/Report.hpp"

#if !defined(__EMSCRIPTEN__)
extern char** environ;
#endif

namespace eng {

namespace {
std::mutex& program_mutex() {
  static std::mutex m;
  return m;
}
std::string& program_name() {
  static std::string name = "xdg-open";
  return name;
}
}  // namespace

void UrlOpener::set_program(std::string program) {
  std::lock_guard<std::mutex> lock(program_mutex());
  program_name() = std::move(program);
}

std::string UrlOpener::program() {
  std::lock_guard<std::mutex> lock(program_mutex());
  return program_name();
}

#if defined(__EMSCRIPTEN__)
namespace {
// In a page the address opens in a tab of its own, which gets no hold on
// the game's page. 1 when the browser took it.
EM_JS(int, open_tab, (const char* address), {
  try {
    window.open(UTF8ToString(address), '_blank', 'noopener,noreferrer');
    return 1;
  } catch (e) {
    return 0;
  }
});

// The scheme as the browser reads it: it drops spaces and control
// characters before the ':' (tabs and line breaks anywhere), and case.
std::string scheme_of(std::string_view address) {
  std::string scheme;
  for (const char c : address) {
    if (c == ':') return scheme;
    if (static_cast<unsigned char>(c) <= 0x20) continue;
    scheme += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return {};
}
}  // namespace

int UrlOpener::spawn(std::string_view address) {
  if (address.find('\0') != std::string_view::npos) {
    log_error("Opening an address: refused an address holding a NUL character");
    return -1;
  }
  // Addresses that would run script or read local files in the new tab
  // are not opened; store and web addresses are.
  const std::string scheme = scheme_of(address);
  for (const char* refused : {"javascript", "vbscript", "data", "blob", "file"}) {
    if (scheme == refused) {
      log_error("Opening an address: refused a " + scheme + ": address");
      return -1;
    }
  }
  const std::string arg(address);
  if (open_tab(arg.c_str()) != 1) {
    log_error("Opening an address: the browser refused a new tab");
    return -1;
  }
  return 0;
}

bool UrlOpener::open(std::string_view address) { return spawn(address) >= 0; }

int UrlOpener::open_and_wait(std::string_view address) { return spawn(address) >= 0 ? 0 : -1; }
#else
int UrlOpener::spawn(std::string_view address) {
  if (address.find('\0') != std::string_view::npos) {
    log_error("Opening an address: refused an address holding a NUL character");
    return -1;
  }
  std::string prog = program();
  std::string arg(address);
  std::vector<char*> argv{prog.data(), arg.data(), nullptr};
  pid_t pid = -1;
  const int rc = prog.find('/') == std::string::npos
                     ? posix_spawnp(&pid, prog.c_str(), nullptr, nullptr, argv.data(), environ)
                     : posix_spawn(&pid, prog.c_str(), nullptr, nullptr, argv.data(), environ);
  if (rc != 0) {
    log_error("Opening an address: cannot start " + prog + ": " + std::strerror(rc));
    return -1;
  }
  return static_cast<int>(pid);
}

bool UrlOpener::open(std::string_view address) {
  const int pid = spawn(address);
  if (pid < 0) return false;
  std::thread([pid] {
    int status = 0;
    while (waitpid(static_cast<pid_t>(pid), &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

int UrlOpener::open_and_wait(std::string_view address) {
  const int pid = spawn(address);
  if (pid < 0) return -1;
  int status = 0;
  while (waitpid(static_cast<pid_t>(pid), &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

#endif

}  // namespace eng
