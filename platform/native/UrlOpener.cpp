#include "platform/native/UrlOpener.hpp"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/base/FileText.hpp"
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

std::string UrlOpener::refusal(std::string_view address) {
  if (address.empty()) return "an empty address";
  if (address.front() == '-') return "it starts with '-'";
  for (const char c : address) {
    const auto b = static_cast<unsigned char>(c);
    if (b == 0) return "it holds a NUL character";
    if (b <= 0x20 || b == 0x7f) return "it holds white space or a control character";
    if (b >= 0x80) return "it holds a character outside ASCII";
  }
  const auto colon = address.find(':');
  const std::string_view scheme = colon == std::string_view::npos ? std::string_view() : address.substr(0, colon);
  for (const std::string_view allowed : {std::string_view("https"), std::string_view("market")})
    if (scheme == allowed) return {};
  return "its scheme is not one the game opens";
}

std::string UrlOpener::percent_encoded(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' || b == '.' ||
        b == '_' || b == '~') {
      out += c;
    } else {
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 0xfu];
    }
  }
  return out;
}

std::vector<std::string> UrlOpener::child_environment(char** env) {
  static constexpr std::string_view kNames[] = {
      "PATH", "HOME", "USER", "LOGNAME", "DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS",
      "LANG", "LANGUAGE", "DESKTOP_SESSION", "BROWSER", "KDE_FULL_SESSION", "KDE_SESSION_VERSION",
      "GNOME_DESKTOP_SESSION_ID"};
  static constexpr std::string_view kPrefixes[] = {"XDG_", "LC_"};
  std::vector<std::string> out;
  for (char** e = env; e && *e; ++e) {
    const std::string_view kv(*e);
    const auto eq = kv.find('=');
    if (eq == std::string_view::npos || eq == 0) continue;
    const std::string_view name = kv.substr(0, eq);
    bool keep = false;
    for (const std::string_view n : kNames) keep = keep || name == n;
    for (const std::string_view p : kPrefixes) keep = keep || name.substr(0, p.size()) == p;
    if (keep) out.emplace_back(kv);
  }
  return out;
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
}  // namespace

// The same addresses as on the desktop, refused the same way; the browser
// opens the rest in a new tab (0 stands for the child's pid).
int UrlOpener::spawn(std::string_view address) {
  if (const std::string why = refusal(address); !why.empty()) {
    log_error("Opening an address: refused " + json_quoted(address) + ": " + why);
    return -1;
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
  if (const std::string why = refusal(address); !why.empty()) {
    log_error("Opening an address: refused " + json_quoted(address) + ": " + why);
    return -1;
  }
  std::string prog = program();
  std::string arg(address);
  std::vector<char*> argv{prog.data(), arg.data(), nullptr};
  std::vector<std::string> envText = child_environment(environ);
  std::vector<char*> envp;
  for (std::string& kv : envText) envp.push_back(kv.data());
  envp.push_back(nullptr);
  // Only the standard descriptors go to the child, and only standard error
  // is ours; the others are closed whether or not they were opened
  // close-on-exec.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  pid_t pid = -1;
  // The PATH searched is the one the child gets.
  const int rc = prog.find('/') == std::string::npos
                     ? posix_spawnp(&pid, prog.c_str(), &actions, nullptr, argv.data(), envp.data())
                     : posix_spawn(&pid, prog.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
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
