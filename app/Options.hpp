#pragma once
// The command line of the `frizzle` program.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/World.hpp"

namespace app {

// "N:FILE": something to write after frame N.
struct FrameFile {
  std::uint64_t frame = 0;
  std::string file;
};

// The developer's inspector of a window run (F1): not there at all for a
// player, or there and only reading, or there and editing fields.
enum class Inspector { Off, ReadOnly, Edit };

struct RunOptions {
  bool headless = false;
  std::optional<std::uint64_t> frames;
  double dt = 1.0 / 60.0;
  bool fixedDt = false;  // --dt given: a window run steps by dt, not by the clock
  std::optional<std::uint32_t> seed;
  int width = 1280;
  int height = 720;
  std::string input;  // empty: no replay
  std::string trace;  // empty: no trace; "-": standard output
  std::vector<FrameFile> shots;
  std::vector<FrameFile> dumps;
  std::optional<int> clockHour, clockMinute;
  std::optional<int> language;
  std::string scene = "game";  // --scene: "game" or "sdk-panel"
  std::string adNetwork;      // --ad-network FILE (empty: the defaults)
  std::string adNetworkJson;  // its text, read and checked by the runner
  std::string logLevel = "error";  // --log-level: least level printed without a trace
  // --inspector / --inspector-edit, or FRIZZLE_INSPECTOR=1 / =edit.
  Inspector inspector = Inspector::Off;
  // --photos DIR: keep each photo as a PNG there. Without it a window run
  // keeps them in the pictures folder (unless the keep-photos setting says
  // no) and a headless run keeps none.
  std::string photos;
  // The ads' device settings: --live-ads takes the services out of test
  // mode (the authored ad units, high to low); --ads-off is a parent's
  // switch (no banner, no interstitial). A window run also reads them from
  // FRIZZLE_LIVE_ADS / FRIZZLE_ADS_OFF or the files "live-ads" / "ads-off"
  // in the user's config folder ("1" or "0").
  bool liveAds = false;
  bool adsOff = false;
  // --analytics FILE: where analytics events are appended besides the
  // trace. Empty: a window run uses the player's own log, a headless run
  // writes none.
  std::string analytics;

  // The device and run settings the world is made with. A headless run
  // takes fixed defaults so that it repeats; a window run reads the wall
  // clock unless --clock is given, and draws a fresh seed unless --seed is.
  eng::AppConfig app_config() const;
};

// Where a window run keeps its photos: <pictures folder>/Frizzle, or empty
// when the setting FRIZZLE_KEEP_PHOTOS (or the file keep-photos in the
// config folder) says "off", "no", "0" or "false".
std::string photo_folder();

struct ParseResult {
  std::optional<RunOptions> options;  // empty: exit with `exitCode`
  int exitCode = 0;
};

// Parses the command line. Help goes to `out` (exit 0); a bad option gives
// one line on `err` and exit status 2.
ParseResult parse_options(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace app
