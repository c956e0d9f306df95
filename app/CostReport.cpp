/*
 * Prints startup timings and memory figures, each only when its environment variable is on. The
 * steps share one steady-clock origin, which start() resets, so a step is only meaningful after
 * that call. The memory report gathers kernel, heap, art and sound figures at the moment it is
 * called and keeps nothing.
 */
#include "app/CostReport.hpp"

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/draw/Assets.hpp"
#include "platform/sound/Audio.hpp"

namespace app {

namespace {
// Unset, empty and exactly "0" mean off; other text, even "false", means on.
bool on(const char* name) {
  const char* v = std::getenv(name);
  return v && *v && std::string(v) != "0";
}
}  // namespace

// Set on first use, so without start() the count begins at the first call that reaches here.
std::chrono::steady_clock::time_point& CostReport::origin() {
  static std::chrono::steady_clock::time_point t = std::chrono::steady_clock::now();
  return t;
}

void CostReport::start() { origin() = std::chrono::steady_clock::now(); }

// The steady clock gives differences that clock changes cannot disturb; the system clock gives a
// time other processes can compare.
CostReport::Moment CostReport::now() { return Moment{std::chrono::steady_clock::now(), std::chrono::system_clock::now()}; }

void CostReport::step(std::ostream& err, const char* name) { step(err, name, now()); }

void CostReport::step(std::ostream& err, const char* name, const Moment& at) {
  if (!on("FRIZZLE_STARTUP_REPORT")) return;
  const auto us = std::chrono::duration_cast<std::chrono::microseconds>(at.steady - origin());
  // The clock time too, so a launcher can count the time before main().
  const auto epoch = std::chrono::duration_cast<std::chrono::microseconds>(at.clock.time_since_epoch());
  // The microseconds are padded to six digits: 5000042 prints as 5.000042, where unpadded it would
  // read 5.42.
  err << "frizzle: startup " << name << " after " << static_cast<double>(us.count()) / 1000.0 << " ms (at "
      << epoch.count() / 1000000 << "." << std::setw(6) << std::setfill('0') << epoch.count() % 1000000 << " s)\n";
}

void CostReport::memory(std::ostream& err) {
  if (!on("FRIZZLE_MEMORY_REPORT")) return;
  // Where this file cannot be opened the loop reads nothing and both figures stay "?".
  std::ifstream in("/proc/self/status");
  std::string line, hwm = "?", rss = "?";
  // Keeps the text from the first digit on, unit included: "VmRSS:  5120 kB" gives "5120 kB".
  auto value = [](const std::string& l) {
    const std::size_t at = l.find_first_of("0123456789");
    return at == std::string::npos ? std::string("?") : l.substr(at);
  };
  while (std::getline(in, line)) {
    if (line.rfind("VmHWM:", 0) == 0) hwm = value(line);
    if (line.rfind("VmRSS:", 0) == 0) rss = value(line);
  }
  err << "frizzle: memory VmHWM " << hwm << " VmRSS " << rss << "\n";
#if defined(__GLIBC__)
  const struct mallinfo2 mi = mallinfo2();
  constexpr double kMiB = 1024.0 * 1024.0;
  err << "frizzle: memory heap: " << static_cast<double>(mi.uordblks) / kMiB << " MB in use, "
      << static_cast<double>(mi.fordblks) / kMiB << " MB free in the arenas, " << static_cast<double>(mi.hblkhd) / kMiB
      << " MB in " << mi.hblks << " blocks of their own\n";
#endif
  const eng::Assets::Usage u = eng::Assets::instance().usage();
  constexpr double kMB = 1024.0 * 1024.0;
  // Areas are counted at four bytes a texel, so 1048576 texels show as 4 MB.
  err << "frizzle: memory art: " << u.rasterised << " of " << u.sprites << " sprites rasterised; " << u.pages
      << " atlas pages, " << static_cast<double>(u.pageArea) * 4.0 / kMB << " MB of texels, "
      << static_cast<double>(u.usedArea) * 4.0 / kMB << " MB used, " << static_cast<double>(u.pageBytes) / kMB
      << " MB kept on the CPU; " << u.ownTextures << " pictures of their own, "
      << static_cast<double>(u.ownBytes) / kMB << " MB on the CPU\n";
  const eng::Audio& audio = eng::Audio::instance();
  err << "frizzle: memory sound: " << audio.cached_clips() << " clips, "
      << static_cast<double>(audio.device_bytes()) / kMB << " MB for the device\n";
}

}  // namespace app
